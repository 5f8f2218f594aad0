// Opening an old company after the converter's start-up brings the field lists of the module's
// tables up to date with the extra fields the user added to the company's files: the extra
// fields found last time go, the table's own come in by their type; a company file that is
// missing, or a table that does not open, keeps only its standard fields.

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "CompanyOpening.h"
#include "FieldDictionary.h"
#include "M61Edit.Regles.h"
#include "M61TAULA.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QString LocalTaules(const QString& parNom)
{
    return CamiLocal(QStringLiteral("C:\\VELTR\\") + parNom);
}

struct TCampEsperat {
    const char* Nom;
    int Longitud;
    int Decimals;
    TM61TipusEdit Tipus;
    int Classe;
};

class ModuleTables : public StartedFramework {
protected:
    // Company 01 of module TX; slot 2 is its customers' file TXCLI with two standard fields.
    void Empresa()
    {
        Arrenca({});
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(OLDFRAMEWORK_FIXTURES "/make_company.py"), LocalTaules(QString())}),
                  0);
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(OLDFRAMEWORK_FIXTURES "/../../../oldwindows/controls/tests/fixtures/make_extra_fields.py"),
                                     LocalTaules(QString()), QStringLiteral("TXCLI01.DBF")}),
                  0);
        PreparaEmpresaInstallada();
        if (HasFatalFailure())
            return;
        Estandard(2, QStringLiteral("TXCLI"), {{QStringLiteral("C_CODIGO"), 6}, {QStringLiteral("C_NOMBRE"), 40}});
    }

    // A slot with its standard fields, and one stale extra field left from an earlier opening.
    void Estandard(int parSlot, const QString& parNom, const QList<QPair<QString, int>>& parCamps)
    {
        M61DefFitx& definicio = M61GLOB->Fitxers[size_t(parSlot)];
        definicio.Nom = parNom;
        definicio.Camps = std::make_unique<TCampoDefs>();
        for (const auto& [nom, longitud] : parCamps)
            definicio.Camps->Afegeix(nom, quint16(longitud), 0, quint8(TM61TipusEdit::tCaracter), 1);
        definicio.Camps->Afegeix(QStringLiteral("X_ANTIGUO"), 10, 0, quint8(TM61TipusEdit::tCaracter), 2);
        definicio.CampsTitolats = int(parCamps.size());
    }

    static QStringList Noms(const TCampoDefs& parCamps)
    {
        QStringList noms;
        for (int i = 0; i < parCamps.Nombre(); ++i)
            noms << parCamps.DonaCampIndex(i).Nom;
        return noms;
    }
};

TEST_F(ModuleTables, OpeningTheCompanyBringsTheExtraFieldsOfItsFilesIntoTheFieldLists)
{
    Empresa();
    // Slot 3: a company file that does not exist; slot 20: a table that does not open.
    Estandard(3, QStringLiteral("TXPRO"), {{QStringLiteral("P_CODIGO"), 6}});
    Estandard(20, QStringLiteral("TXNO"), {{QStringLiteral("N_CODIGO"), 6}});
    ASSERT_TRUE(ObreTancaEmpresa(0));

    const TCampoDefs& clients = *M61GLOB->Fitxers[2].Camps;
    const TCampEsperat esperats[] = {
        {"C_CODIGO", 6, 0, TM61TipusEdit::tCaracter, 1},   {"C_NOMBRE", 40, 0, TM61TipusEdit::tCaracter, 1},
        {"X_IMPORTE", 12, 2, TM61TipusEdit::tNumeric, 2}, {"X_ALTA", 8, 0, TM61TipusEdit::tData, 2},
        {"X_NOTAS", 10, 0, TM61TipusEdit::ttMemo, 0},      {"X_SIGLAS", 15, 0, TM61TipusEdit::tCaracter, 2},
        {"X_PESO", 8, 3, TM61TipusEdit::tNumeric, 2},
    };
    ASSERT_EQ(clients.Nombre(), int(std::size(esperats))) << Noms(clients).join(u',').toStdString();
    for (int i = 0; i < clients.Nombre(); ++i) {
        const TCampoDef& camp = clients.DonaCampIndex(i);
        const TCampEsperat& esperat = esperats[i];
        EXPECT_EQ(camp.Nom, QLatin1String(esperat.Nom));
        if (i < 2)
            continue;
        EXPECT_EQ(camp.Longitud, esperat.Longitud) << esperat.Nom;
        EXPECT_EQ(camp.Decimals, esperat.Decimals) << esperat.Nom;
        EXPECT_EQ(TM61TipusEdit(camp.EditTipus), esperat.Tipus) << esperat.Nom;
        EXPECT_EQ(camp.Classe, esperat.Classe) << esperat.Nom;
    }
    EXPECT_EQ(Noms(*M61GLOB->Fitxers[3].Camps), QStringList{QStringLiteral("P_CODIGO")});
    EXPECT_EQ(Noms(*M61GLOB->Fitxers[20].Camps), QStringList{QStringLiteral("N_CODIGO")});
    EXPECT_TRUE(ObreTancaEmpresa(1));

    // Opening again reads them afresh, once: a field the user removed meanwhile is gone.
    ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                {QStringLiteral("-c"),
                                 QStringLiteral("import dbf,sys; t=dbf.Table(sys.argv[1]); t.open(dbf.READ_WRITE); "
                                                "t.delete_fields('x_peso'); t.close()"),
                                 LocalTaules(QStringLiteral("TXCLI01.DBF"))}),
              0);
    ASSERT_TRUE(ObreTancaEmpresa(0));
    EXPECT_EQ(Noms(*M61GLOB->Fitxers[2].Camps),
              (QStringList{QStringLiteral("C_CODIGO"), QStringLiteral("C_NOMBRE"), QStringLiteral("X_IMPORTE"),
                           QStringLiteral("X_ALTA"), QStringLiteral("X_NOTAS"), QStringLiteral("X_SIGLAS")}));
    EXPECT_TRUE(ObreTancaEmpresa(1));
}

}  // namespace

// The 190's import of the previous generation's payroll ("Nóminas de la versión anterior") from
// Taxora7's own start-up (main() runs it, offscreen) on embedded Firebird or, with
// TAXORA7_PROVA_MOTOR=mysql, on the MariaDB server it uses: the return window's import goes through
// the launcher to the program of the maker's folder; the converter's main block then runs with what
// that program was handed, over old payroll tables written by python3-dbf; the 190 window shows the
// payees and totals it wrote, and the agency's file written from the model's report group carries them.
#include "OldPayrollProgram.h"

#include "DBGrid.h"
#include "DbConnection.h"
#include "M72.Finestres.Llistats.h"
#include "M72.GLOB.h"
#include "Money.h"
#include "PassiveControls.h"
#include "TX.Declaracio190.Finestra.h"
#include "TaxMainWindow.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

constexpr int kEmpresa190 = 419;
const QString kNif190 = QStringLiteral("B12345674");

// A payee row as the grid holds it and as the agency's file gives it.
struct tPerceptor190 {
    const char* Nif;
    const char* Nom;
    const char* Provincia;
    const char* Clau;
    const char* Subclau;
    const char* Diners;
    const char* Retencio;
    // Positions 82-107 of its record: the cash amount and the withholding, in cents.
    const char* ImportsFitxer;
};

// Both old companies of the NIF in one return: worker 1 paid twice, worker 3 in the second
// company, the payee of key G from the payees table.
const tPerceptor190 kPerceptors190[] = {
    {"11111111H", "GARCIA LOPEZ ANA", "50", "A", "00", "2000", "300", "0000000200000" "0000000030000"},
    {"22222222J", "PEREZ GIL LUIS", "50", "A", "00", "500", "50", "0000000050000" "0000000005000"},
    {"33333333P", "ROCA VIDAL JORDI", "22", "A", "00", "800", "96", "0000000080000" "0000000009600"},
    {"44444444A", "ASESORES DEL EBRO SL", "50", "G", "01", "300", "45", "0000000030000" "0000000004500"},
};

class OldPayroll190Program : public OldPayrollProgram {
protected:
    void TearDown() override
    {
        OldPayrollProgram::TearDown();
        if (TM72LLISTF* llistats = FinestraLlistats())
            delete llistats;
    }

    // The client company with the annual 190 and its empty return, with what its filing needs.
    void EmpresaAmb190()
    {
        for (const char* sql : {"DELETE FROM TX190A WHERE R_EMPRESA=:E", "DELETE FROM TX190 WHERE D_EMPRESA=:E",
                                "DELETE FROM TXEMP WHERE E_NUMERO=:E"})
            Connexio().ExecSQL(QLatin1String(sql), DbParams({{"E", kEmpresa190}}));
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_NIF,E_190,E_190_PER,E_TELEFONO,E_NIF_REP,"
                                          "E_REPNOMBR,E_DOM_FIS,E_LOC_FIS) VALUES (:E,'TALLERES DEL SUR SL',:N,'S','A','976123456',"
                                          "'12345678Z','IBANEZ GIL, ANGEL','AVDA DE ARAGON 12','50001 ZARAGOZA')"),
                           DbParams({{"E", kEmpresa190}, {"N", kNif190}}));
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TX190 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:E,'AN',0)"),
                           DbParams({{"E", kEmpresa190}}));
    }

    // The grid's rows by payee NIF: "name province key subkey cash withholding".
    static QMap<QString, QString> FilesReixa(tM72DBGrid* parReixa)
    {
        tM72DBGridModel& model = parReixa->Model();
        const auto columna = [&model](const char* parCamp) {
            for (int col = 0; col < model.ColCount(); ++col)
                if (model.CampColumna(col) == QLatin1String(parCamp))
                    return col;
            ADD_FAILURE() << parCamp << " is no column of the payees grid";
            return -1;
        };
        const int nif = columna("R_NIF_DEC");
        const int nom = columna("R_NOMBRE");
        const int provincia = columna("R_PROVIN");
        const int clau = columna("R_CLAVE");
        const int subclau = columna("R_SUBCLAVE");
        const int diners = columna("R_PER_DIN");
        const int retencio = columna("R_RET_PRAC");
        QMap<QString, QString> files;
        for (int fila = 0; fila < model.RowCount(); ++fila)
            files.insert(model.Text(fila, nif).trimmed(),
                         QStringList{model.Text(fila, nom).trimmed(), model.Text(fila, provincia).trimmed(),
                                     model.Text(fila, clau).trimmed(), model.Text(fila, subclau).trimmed(),
                                     Money::fromVariant(model.Valor(fila, diners)).toString(),
                                     Money::fromVariant(model.Valor(fila, retencio)).toString()}
                             .join(u' '));
        return files;
    }

    // The return presented (its date typed on the first page and saved), then the model's agency
    // file written from its report group (F4 on the emptied window): its records.
    QList<QByteArray> FitxerAgencia(TTXMantenimentDeclaracio190MF* parFinestra)
    {
        ClicaPestanya(parFinestra->PageControl, parFinestra->Pestanya1);
        EscriuCamps(parFinestra, {{QStringLiteral("D_FECHA"), QStringLiteral("21/01/2019")}});
        if (parFinestra->Estat() == etModificant)
            Clica(parFinestra->BotoFIN);
        EXPECT_EQ(parFinestra->Estat(), etMostra);
        Clica(parFinestra->BotoINT);
        Clica(parFinestra->BotoF4);
        TM72LLISTF* llistats = TriaFilaLlistats(QStringLiteral("tTXT190"));
        EXPECT_NE(llistats, nullptr);
        if (!llistats)
            return {};
        const QString fitxer = winpaths::toLocal(QStringLiteral("C:\\AEAT\\190%1.TXT").arg(kEmpresa190, 4, 10, QLatin1Char('0')));
        QFile::remove(fitxer);
        RespostaLlistat(llistats, QStringLiteral("NumeroEmpresa"), QString::number(kEmpresa190));
        CapturaFinestra(llistats, QStringLiteral("Taxora7_190_grupo_nominas_anteriores"));
        GravaLlistat(llistats);
        QFile escrit(fitxer);
        EXPECT_TRUE(escrit.open(QIODevice::ReadOnly)) << fitxer.toStdString();
        QList<QByteArray> registres;
        for (const QByteArray& linia : escrit.readAll().split('\n'))
            if (!linia.isEmpty())
                registres << QByteArray(linia).replace('\r', QByteArray());
        return registres;
    }
};

}  // namespace

TEST_F(OldPayroll190Program, TheReturnWindowImportsTheOldPayrollPayeesAndFilesThem)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    ASSERT_NO_FATAL_FAILURE(EmpresaAmb190());
    ASSERT_TRUE(EscriuNominesAntigues190(kEmpresa190, kNif190));
    ASSERT_NO_FATAL_FAILURE(ComprovaConvertidorConstruit());

    auto* finestra = dynamic_cast<TTXMantenimentDeclaracio190MF*>(ObreDeclaracio(QStringLiteral("190"), kEmpresa190, peAnual));
    ASSERT_NE(finestra, nullptr);
    Caixes caixes;
    QStringList origens;
    tConvertidorLlancat llancat;
    bool mostrat = false;
    ASSERT_NO_FATAL_FAILURE(AmbConvertidor(QStringLiteral("Taxora7_190_convertidor"), llancat, [&] {
        mostrat = ImportaAmb(finestra->Boto2LinA, QStringLiteral("SALARO7M61"), origens,
                             QStringLiteral("Taxora7_190_importar_nominas_anteriores"));
    }));
    ASSERT_TRUE(mostrat);
    EXPECT_TRUE(origens.contains(QStringLiteral("SALARO7M61"))) << origens.join(u' ').toStdString();
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();

    EXPECT_EQ(llancat.Linies,
              QStringList{QStringLiteral("TX| -o190  -j1 -a2018 -n%1 -mAN -z%2").arg(kEmpresa190).arg(Glob().LUsuari())});
    ComprovaArguments(llancat, {QStringLiteral("-o190"), QStringLiteral("-j1"), QStringLiteral("-a2018"),
                                QStringLiteral("-n%1").arg(kEmpresa190), QStringLiteral("-mAN")});
    EXPECT_EQ(llancat.Codi, 0);
    EXPECT_TRUE(llancat.Missatges.isEmpty()) << llancat.Missatges.join(u'|').toStdString();

    // The totals on the first page: four payees, their amounts and withholdings.
    EXPECT_EQ(Valor(QStringLiteral("SELECT D_USUARIO FROM TX190 WHERE D_EMPRESA=:E AND D_NUM_DEC=0"), kEmpresa190)
                  .toString()
                  .trimmed(),
              Glob().LUsuari());
    const QString totals[] = {QStringLiteral("4,00"), QStringLiteral("3.600,00"), QStringLiteral("491,00")};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(finestra->Resum[size_t(i)]->Caption().trimmed(), totals[i]) << "[0" << i + 1 << "]";
    CapturaFinestra(finestra, QStringLiteral("Taxora7_190_nominas_anteriores_totales"));

    // The payees page lists each payee once.
    ClicaPestanya(finestra->PageControl, finestra->TabSheet[0]);
    QMap<QString, QString> esperades;
    for (const tPerceptor190& p : kPerceptors190)
        esperades.insert(QLatin1String(p.Nif), QStringList{QLatin1String(p.Nom), QString::number(QString::fromLatin1(p.Provincia).toInt()),
                                                           QLatin1String(p.Clau), QString::number(QString::fromLatin1(p.Subclau).toInt()),
                                                           QLatin1String(p.Diners), QLatin1String(p.Retencio)}
                                                   .join(u' '));
    EXPECT_EQ(FilesReixa(finestra->Reixa[0]), esperades);
    CapturaFinestra(finestra, QStringLiteral("Taxora7_190_nominas_anteriores_perceptores"));

    // Presented on the first page (its date typed and saved), the return is filed. The agency's
    // file: the declarant's record with the totals, then one record per payee.
    const QList<QByteArray> registres = FitxerAgencia(finestra);
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
    ASSERT_EQ(registres.size(), 1 + int(std::size(kPerceptors190)));
    const QByteArray& declarant = registres.first();
    EXPECT_EQ(declarant.left(17), QByteArray("11902018") + kNif190.toLatin1());
    EXPECT_EQ(declarant.mid(135, 40), QByteArray("000000004" " 000000000360000" "000000000049100"));
    QMap<QByteArray, QByteArray> perceptors;
    for (const QByteArray& registre : registres.mid(1)) {
        EXPECT_EQ(registre.left(17), QByteArray("21902018") + kNif190.toLatin1());
        perceptors.insert(registre.mid(17, 9), registre);
    }
    for (const tPerceptor190& p : kPerceptors190) {
        SCOPED_TRACE(p.Nif);
        const QByteArray registre = perceptors.value(p.Nif);
        ASSERT_FALSE(registre.isEmpty());
        EXPECT_EQ(registre.mid(35, 40).trimmed(), QByteArray(p.Nom));
        EXPECT_EQ(registre.mid(75, 5), QByteArray(p.Provincia) + p.Clau + p.Subclau);
        EXPECT_EQ(registre.mid(80, 27), QByteArray(" ") + p.ImportsFitxer);
    }
    finestra->close();
    QCoreApplication::processEvents();
}

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}

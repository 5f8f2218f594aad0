#include "../../tests/LoginFixture.h"
#include "../../../app/tests/GlobProva.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.Zevu.h"
#include "M72.Operacions.TransformarEmpreses.h"
#include "M72.Tractaments.CanviNumeroEmpresa.h"

#include <QDirIterator>
#include <QFile>

namespace {

const QString cGrup = QString::fromUtf8("Sólo Lectura");

// The program's upgrade chain: counts its calls and leaves the current version.
int transformacions = 0;
tM72VerDades_ResultatTransformacio Transforma(DbConnection& parConnexio, bool parMissatges)
{
    EXPECT_FALSE(parMissatges);
    ++transformacions;
    parConnexio.ExecSQL(QStringLiteral("UPDATE TXINI SET I_VERDAT=:V"), DbParams({{"V", cVerDatProva}}));
    return tM72Transf_OkTransformades;
}

// Companies 1 and 2 of 2018 and 4 of 2017, made by a logged-in user; 2018/1 is open.
class CompanyUtilitiesDb : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The companies hold the program's access-users table.
        glob->PosaOnInicialitzaDefinicioTaulesEmpresa(&DefineixTaulesAmbUsuarisAcces);
        AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("a"));
        glob->PosaLUsuari(QStringLiteral("ANA"));
        glob->PosaNomUsuari(QStringLiteral("Ana"));
        glob->PosaDataUsuari(QDateTime(QDate(2018, 6, 15), QTime(0, 0)));
        for (const auto& [any, numero] : {std::pair{"2017", "4"}, std::pair{"2018", "2"}, std::pair{"2018", "1"}})
            glob->CreaEmpresa(QString::fromLatin1(any), QString::fromLatin1(numero), cGrup);
        ASSERT_EQ(context->NumEmpresa(), "0001");
    }
    void TearDown() override
    {
        OnTransformaVersioDades = nullptr;
        LoginFixture::TearDown();
    }
    QStringList Empreses() { return context->DonaLlistaEmpreses(QString(), QString()); }
    static QString Entrada(const char* parAny, const char* parNumero)
    {
        return QString::fromLatin1(parAny) + QChar(1) + QString::fromLatin1(parNumero) + QChar(1);
    }
    QString Zevu()
    {
        QFile fitxer(DonaRutaZevu(QString()));
        // The log is kept in Windows-1252.
        return fitxer.open(QIODevice::ReadOnly) ? QString::fromLatin1(fitxer.readAll()) : QString();
    }
    void Versio(const char* parAny, const char* parNumero, const QString& parVerDat)
    {
        DbConnection externa;
        context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QString::fromLatin1(parAny), QString::fromLatin1(parNumero),
                                          externa);
        ASSERT_TRUE(externa.Connected());
        externa.ExecSQL(QStringLiteral("UPDATE TXINI SET I_VERDAT=:V"), DbParams({{"V", parVerDat}}));
    }
    QString VersioDe(const char* parAny, const char* parNumero)
    {
        DbConnection externa;
        context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QString::fromLatin1(parAny), QString::fromLatin1(parNumero),
                                          externa);
        auto query = externa.Open(QStringLiteral("SELECT I_VERDAT FROM TXINI"));
        return query->Next() ? query->Value(0).toString().trimmed() : QString();
    }
    static tM72ParemetresProces Canvi(const char* parActual, const char* parNou)
    {
        tM72ParemetresProces p;
        p.Opcions.fPosaValorOpcio(QStringLiteral("Numero_Actual"), QString::fromLatin1(parActual));
        p.Opcions.fPosaValorOpcio(QStringLiteral("Numero_Actual.ejercicio"), QStringLiteral("2018"));
        p.Opcions.fPosaValorOpcio(QStringLiteral("Numero_Actual.TextoDescripcion"), QStringLiteral("ACME, S.L.  "));
        p.Opcions.fPosaValorOpcio(QStringLiteral("Nuevo_Numero"), QString::fromLatin1(parNou));
        p.Opcions.fPosaValorOpcio(QStringLiteral("Nuevo_Numero.ejercicio"), QStringLiteral("2018"));
        return p;
    }
};

TEST(CanviNumeroEmpresa, EachRefusalHasItsTextAndQuestion)
{
    struct Cas {
        int resultat;
        int text;
        const char* control;
    };
    for (const Cas& cas : {Cas{0, 0, ""}, Cas{1, 1174, "Nuevo_Numero"}, Cas{2, 1175, "Nuevo_Numero"},
                           Cas{3, 1176, "Numero_Actual"}, Cas{4, 1177, "Numero_Actual"}, Cas{-1, 1177, "Numero_Actual"}}) {
        SCOPED_TRACE(cas.resultat);
        const tM72RefusCanviNumero refus = DonaRefusCanviNumero(cas.resultat);
        EXPECT_EQ(refus.Text, cas.text);
        EXPECT_EQ(refus.Control, QString::fromLatin1(cas.control));
    }
}

// The open company is renamed under it and opened again under its new number, padded to four
// digits in its database and in the operations log.
TEST_P(CompanyUtilitiesDb, TheOpenCompanyReopensUnderItsNewNumber)
{
    tM72TractamentCanviNumeroEmpresa canvi;
    tM72ParemetresProces p = Canvi("1", "7");
    canvi.ExecutaProces(p);
    EXPECT_EQ(p.Resultat, rp_Ok);
    EXPECT_EQ(context->NumEmpresa(), "0007");
    EXPECT_EQ(context->Exercici(), "2018");
    EXPECT_TRUE(context->ConnexioEmpresa().Connected());
    EXPECT_EQ(Empreses(), (QStringList{Entrada("2017", "0004"), Entrada("2018", "0002"), Entrada("2018", "0007")}));
    if (GetParam() == te_FireBird) {
        QStringList fitxers;
        QDirIterator it(root.path(), {QStringLiteral("TX_2018_*.GDB")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            fitxers << QFileInfo(it.next()).fileName();
        fitxers.sort();
        EXPECT_EQ(fitxers, (QStringList{"TX_2018_0002.GDB", "TX_2018_0007.GDB"}));
    }
    const QString zevu = Zevu();
    EXPECT_TRUE(zevu.contains(QString::fromUtf8("###CAMBIO NÚMERO EMPRESA: ")));
    for (const char* linia : {"Empresa Origen: 0001 - ACME, S.L.", "Ejercicio Origen: 2018",
                              "Empresa Destino: 0007 - ACME, S.L.", "Ejercicio Destino: 2018"})
        EXPECT_TRUE(zevu.contains(QString::fromLatin1(linia))) << linia;
}

// Refusals keep the dialog open with their text, rename nothing and log nothing; another
// company's change leaves the open one as it is.
TEST_P(CompanyUtilitiesDb, ARefusalRenamesNothing)
{
    tM72TractamentCanviNumeroEmpresa canvi;
    struct Cas {
        const char* actual;
        const char* nou;
        int text;
        const char* control;
    };
    for (const Cas& cas : {Cas{" ", "7", 1178, "Numero_Actual"}, Cas{"2", "", 1179, "Nuevo_Numero"},
                           Cas{"2", "1", 1174, "Nuevo_Numero"}, Cas{"3", "8", 1176, "Numero_Actual"}}) {
        SCOPED_TRACE(std::string(cas.actual) + ">" + cas.nou);
        tM72ParemetresProces p = Canvi(cas.actual, cas.nou);
        canvi.ExecutaProces(p);
        EXPECT_EQ(p.Resultat, rp_ContinuaPreguntes);
        EXPECT_EQ(p.DialegTitol, QVariant(100));
        EXPECT_EQ(p.DialegDescripcio, QVariant(cas.text));
        EXPECT_EQ(p.ControlAEnfocar, QString::fromLatin1(cas.control));
        EXPECT_EQ(context->NumEmpresa(), "0001");
    }
    EXPECT_EQ(Empreses(), (QStringList{Entrada("2017", "0004"), Entrada("2018", "0001"), Entrada("2018", "0002")}));
    EXPECT_FALSE(Zevu().contains(QStringLiteral("CAMBIO")));

    tM72ParemetresProces p = Canvi("2", "9");
    canvi.ExecutaProces(p);
    EXPECT_EQ(p.Resultat, rp_Ok);
    EXPECT_EQ(context->NumEmpresa(), "0001");
    EXPECT_TRUE(context->ConnexioEmpresa().Connected());
    EXPECT_EQ(Empreses(), (QStringList{Entrada("2017", "0004"), Entrada("2018", "0001"), Entrada("2018", "0009")}));
}

// Every company of the open year but the open one goes through the version gate; one in use
// at another station is left as it was and listed, and so is one that does not open.
TEST_P(CompanyUtilitiesDb, TransformsTheYearsCompaniesAndListsThoseLeftBehind)
{
    transformacions = 0;
    OnTransformaVersioDades = &Transforma;
    glob->CreaEmpresa(QStringLiteral("2018"), QStringLiteral("3"), cGrup);
    glob->ObraEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false, false);
    ASSERT_EQ(context->NumEmpresa(), "0001");
    for (const auto& [any, numero] : {std::pair{"2017", "4"}, std::pair{"2018", "2"}, std::pair{"2018", "3"}})
        Versio(any, numero, QStringLiteral("17.B177"));
    DbConnection altraEstacio;
    context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("3"), altraEstacio);
    ASSERT_TRUE(altraEstacio.Connected());

    QList<int> posicions;
    QStringList etiquetes;
    const auto fallades = TransformaTotesEmpreses(*context, false, [&](int parPosicio, const QString& parText) {
        posicions << parPosicio;
        if (!parText.isEmpty())
            etiquetes << parText;
    });
    EXPECT_EQ(posicions, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(etiquetes, (QStringList{TextPrograma(1283).arg(2).arg(2018), TextPrograma(1283).arg(3).arg(2018)}));
    EXPECT_EQ(fallades, (QList<QPair<QString, QString>>{{"2018", "0003"}}));
    EXPECT_EQ(transformacions, 1);
    EXPECT_EQ(VersioDe("2018", "2"), cVerDatProva);
    EXPECT_EQ(VersioDe("2018", "3"), "17.B177");
    EXPECT_EQ(VersioDe("2017", "4"), "17.B177");
    EXPECT_EQ(MissatgeTransformarEmpreses(fallades),
              TextPrograma(1287) + "\r\n" + TextPrograma(1288).arg("0003", "2018") + "\r\n");
    altraEstacio.Disconnect();

    // With no company open, every year's; one that does not open is listed too.
    glob->TancaEmpresa(false);
    if (GetParam() == te_FireBird) {
        QDirIterator it(root.path(), {QStringLiteral("TX_2018_0002.GDB")}, QDir::Files, QDirIterator::Subdirectories);
        ASSERT_TRUE(it.hasNext());
        QFile fitxer(it.next());
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fitxer.write(QByteArray(8192, 'x'));
    }
    const auto totes = TransformaTotesEmpreses(*context, false, {});
    EXPECT_EQ(VersioDe("2017", "4"), cVerDatProva);
    EXPECT_EQ(VersioDe("2018", "3"), cVerDatProva);
    if (GetParam() == te_FireBird)
        EXPECT_EQ(totes, (QList<QPair<QString, QString>>{{"2018", "0002"}}));
    else
        EXPECT_TRUE(totes.isEmpty());
    EXPECT_EQ(MissatgeTransformarEmpreses({}), TextPrograma(1286));
}

// No to the confirmation keeps the dialog on the check box and touches nothing.
TEST_P(CompanyUtilitiesDb, NoToTheQuestionDoesNothing)
{
    transformacions = 0;
    OnTransformaVersioDades = &Transforma;
    Versio("2018", "2", QStringLiteral("17.B177"));
    tM72EntornTransformarEmpreses& entorn = EntornTransformarEmpreses();
    const tM72EntornTransformarEmpreses abans = entorn;
    QList<int> preguntes;
    QStringList missatges;
    entorn = {};
    entorn.Pregunta = [&preguntes](int parText) {
        preguntes << parText;
        return false;
    };
    entorn.Informa = [&missatges](const QString& parText) { missatges << parText; };
    tM72TransformarEmpreses transformar;
    tM72ParemetresProces p;
    p.Thread = context;
    transformar.ExecutaProces(p);
    EXPECT_EQ(p.Resultat, rp_ContinuaPreguntes);
    EXPECT_EQ(p.ControlAEnfocar, "EjercicioAnteriores");
    EXPECT_EQ(preguntes, QList<int>{1284});
    EXPECT_EQ(transformacions, 0);
    EXPECT_TRUE(missatges.isEmpty());

    entorn.Pregunta = [](int) { return true; };
    p = {};
    p.Thread = context;
    transformar.ExecutaProces(p);
    EXPECT_EQ(p.Resultat, rp_Ok);
    EXPECT_EQ(transformacions, 1);
    EXPECT_EQ(missatges, QStringList{TextPrograma(1286)});
    entorn = abans;
}

INSTANTIATE_TEST_SUITE_P(Engines, CompanyUtilitiesDb, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return parInfo.param == te_MySql ? "MySQL" : "FireBird"; });

}  // namespace

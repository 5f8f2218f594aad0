#include "FirebirdFixture.h"
#include "MariaDbFixture.h"
#include "QuestionFakeContext.h"
#include "QuestionRules.h"

#include "M72.BD.Driver.h"
#include "M72.Defs.Missatges.h"

#include <gtest/gtest.h>

namespace {

// The lookups of the accounting, tax-company, user and postcode kinds on an embedded Firebird
// file and on a database of the private MariaDB server.
class QuestionLookupsDb : public FirebirdTest, public ::testing::WithParamInterface<tM72Engine> {
protected:
    void SetUp() override
    {
        const QString taules = QStringLiteral(
            "CREATE TABLE LGSBC (S_NUMERO INTEGER NOT NULL PRIMARY KEY, S_CONCEPTO VARCHAR(30));\r\n"
            "CREATE TABLE LGDEP (D_NUMERO INTEGER NOT NULL PRIMARY KEY, D_NOMBRE VARCHAR(30));\r\n"
            "CREATE TABLE LGGSC (G_NUMERO INTEGER NOT NULL PRIMARY KEY, G_NOMBRE_1 VARCHAR(30), G_NOMBRE_2 VARCHAR(30));\r\n"
            "CREATE TABLE TXEMP (E_NUMERO INTEGER NOT NULL PRIMARY KEY, E_NOMBRE VARCHAR(40), E_303 CHAR(1),"
            " E_303_PRE CHAR(1), E_303_PER CHAR(1), E_131 CHAR(1), E_390 CHAR(1), E_180 CHAR(1), E_190 CHAR(1),"
            " E_193 CHAR(1));\r\n"
            "CREATE TABLE USUARIOS (U_CODIGO VARCHAR(10) NOT NULL PRIMARY KEY, U_NOMBRE VARCHAR(30));\r\n"
            // No key: only the rule keeps a pair from being stored twice.
            "CREATE TABLE CODPOST (C_CODPOSTA CHAR(5) NOT NULL, C_POBLACIO VARCHAR(34) NOT NULL);\r\n");
        if (GetParam() == te_MySql) {
            TAXORA_REQUIRE_MARIADB();
            connexio.Params() = mysql.Params(mysql.Prefix() + QStringLiteral("Q"));
            connexio.ExecuteScript(QStringLiteral("CREATE DATABASE `") + mysql.Prefix()
                                   + QStringLiteral("Q` DEFAULT CHARACTER SET utf8 COLLATE utf8_spanish_ci;\r\n") + taules);
        } else {
            connexio.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + root.file("Q.GDB"),
                                 QStringLiteral("User_Name=SYSDBA")};
            connexio.ExecuteScript(QStringLiteral("CREATE DATABASE '") + root.file("Q.GDB")
                                   + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n") + taules);
        }
        connexio.ExecuteScript(QStringLiteral(
            "INSERT INTO LGSBC VALUES (43000001, 'CLIENTE UNO');\r\n"
            "INSERT INTO LGSBC VALUES (41000005, 'ACREEDOR CINCO');\r\n"
            "INSERT INTO LGSBC VALUES (57200003, 'BANCO TRES');\r\n"
            "INSERT INTO LGSBC VALUES (10000000, 'CAPITAL SOCIAL');\r\n"
            "INSERT INTO LGSBC VALUES (70000000, 'VENTAS');\r\n"
            "INSERT INTO LGDEP VALUES (12, 'TALLER');\r\n"
            "INSERT INTO LGDEP VALUES (7, 'OFICINA');\r\n"
            "INSERT INTO LGGSC VALUES (430, 'CLIENTES', 'CLIENTS');\r\n"
            "INSERT INTO TXEMP VALUES (1, 'UNO, S.L.', 'S', 'P', 'T', 'N', 'N', 'S', 'N', 'N');\r\n"
            "INSERT INTO TXEMP VALUES (2, 'DOS, S.A.', 'S', 'T', 'M', 'N', 'N', 'N', 'N', 'N');\r\n"
            "INSERT INTO TXEMP VALUES (3, 'TRES, S.C.', 'N', ' ', ' ', 'N', 'S', 'N', 'N', 'S');\r\n"
            "INSERT INTO USUARIOS VALUES ('ANA', 'ANA PUIG');\r\n"
            "INSERT INTO USUARIOS VALUES ('ZOE', 'ZOE MAS');\r\n"));
        entorn.Empresa = &connexio;
        entorn.Comu = &connexio;
        entorn.Textes = &connexio;
        entorn.Textos = {{109, "TODAS"}, {334, "Subcuenta inexistente"}};
    }

    int Compte(const QString& parSQL)
    {
        auto query = connexio.Open(parSQL);
        return query->Next() ? query->Value(0).toInt() : -1;
    }

    // The kind's validation of a value, with messages; the value as it was left.
    bool Valida(tM72PregTipus parTipus, QString& parValor)
    {
        preg.PosaTipus(parTipus);
        return preg.ValidaSegonsTipus(parValor, true);
    }

    int UltimMissatgeText() const { return entorn.Missatges.isEmpty() ? 0 : int(entorn.Missatges.last().WParam); }

    MariaDbCaseDatabases mysql;
    DbConnection connexio;
    EntornProva entorn;
    tM72PregB preg;
};

INSTANTIATE_TEST_SUITE_P(Engines, QuestionLookupsDb, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return parInfo.param == te_MySql ? "MariaDB" : "Firebird"; });

TEST_P(QuestionLookupsDb, AccountRangesAndTheirMessages)
{
    const struct {
        tM72PregTipus tipus;
        const char* valor;
        bool valid;
        int missatge;  // text of the message shown, 0 none
    } casos[] = {
        {tM72PregLGSBC_347, "430.1", true, 0},
        {tM72PregLGSBC_347, "410.5", true, 0},
        {tM72PregLGSBC_347, "700", false, cTextCompteForaRang},
        {tM72PregLGSBC_347, "430.99", false, cTextCompteNoExisteix},
        {tM72PregLGSBCProveidorsAMR, "410.5", true, 0},
        {tM72PregLGSBCProveidorsAMR, "430.1", false, cTextCompteForaRang},
        {tM72PregLGSBCBancs, "572.3", true, 0},
        {tM72PregLGSBCBancs, "430.1", false, cTextCompteNoBancs},
        {tM72PregLGSBC, "100", true, 0},
        {tM72PregLGSBCambInexistents, "629.1", true, 0},
        {tM72PregLGDEP, "12", true, 0},
        {tM72PregLGDEP, "13", false, cTextDepartamentNoExisteix},
        {tM72PregLGDEPAmbAsteric, "9*", true, 0},
        {tM72PregLGGSCS, "4300", true, 0},
        {tM72PregLGGSC3, "430", true, 0},
    };
    for (const auto& c : casos) {
        entorn.Missatges.clear();
        QString valor = QString::fromLatin1(c.valor);
        EXPECT_EQ(Valida(c.tipus, valor), c.valid) << c.valor;
        EXPECT_EQ(UltimMissatgeText(), c.missatge) << c.valor;
    }
    EXPECT_EQ(DonaDescripcioSegonsTipus("572.3", tM72PregLGSBCBancs, false, {}).Descripcio, QStringLiteral("BANCO TRES"));
    EXPECT_EQ(DonaDescripcioSegonsTipus("629.1", tM72PregLGSBCambInexistents, false, {}).Descripcio,
              QStringLiteral("Subcuenta inexistente"));
    // A department pattern is looked up with LIKE and shows no description.
    const auto patro = DonaDescripcioSegonsTipus("1*", tM72PregLGDEPAmbAsteric, false, {});
    EXPECT_TRUE(patro.Valid);
    EXPECT_TRUE(patro.Descripcio.isEmpty());
    EXPECT_FALSE(DonaDescripcioSegonsTipus("9*", tM72PregLGDEPAmbAsteric, false, {}).Valid);
    entorn.Idioma = 2;
    EXPECT_EQ(DonaDescripcioSegonsTipus("430", tM72PregLGGSC3, false, {}).Descripcio, QStringLiteral("CLIENTS"));

    // Outside the accounting product the accounts live in its database; closed, nothing exists.
    DbConnection tancada;
    entorn.Comptabilitat = &tancada;
    EXPECT_FALSE(DonaDescripcioSegonsTipus("100", tM72PregLGSBC, false, {}).Valid);
    const auto inexistent = DonaDescripcioSegonsTipus("100", tM72PregLGSBCambInexistents, false, {});
    EXPECT_FALSE(inexistent.Valid);
    EXPECT_TRUE(inexistent.Descripcio.isEmpty());
    // The ranged kinds read the company's own database.
    EXPECT_TRUE(DonaDescripcioSegonsTipus("572.3", tM72PregLGSBCBancs, false, {}).Valid);
    entorn.Programa = QStringLiteral("LG");
    EXPECT_TRUE(DonaDescripcioSegonsTipus("100", tM72PregLGSBC, false, {}).Valid);
}

TEST_P(QuestionLookupsDb, TaxCompaniesUsersAndBoundCodes)
{
    const struct {
        tM72PregTipus tipus;
        const char* codi;
        bool valid;
    } casos[] = {
        {tM72PregTXEmpresa, "3", true},         {tM72PregTXEmpresa303, "1", true},   {tM72PregTXEmpresa303, "3", false},
        {tM72PregTXEmpresa303P, "1", true},     {tM72PregTXEmpresa303P, "2", false}, {tM72PregTXEmpresa303T, "2", true},
        {tM72PregTXEmpresa303T, "1", false},    {tM72PregTXEmpresaAmbPercepcions, "1", true},
        {tM72PregTXEmpresaAmbPercepcions, "2", false}, {tM72PregTXEmpresaAmbModuls, "1", true},
        {tM72PregTXEmpresaAmbModuls, "2", false}, {tM72PregTXEmpresaAmbModuls, "3", true},
        {tM72PregUSU, "ANA", true},             {tM72PregUSU, "ANA' OR '1'='1", false},
        {tM72PregTXEmpresa, "1 OR 1=1", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DonaDescripcioSegonsTipus(c.codi, c.tipus, false, {}).Valid, c.valid)
            << NomPregTipus(c.tipus).toStdString() << " " << c.codi;
    EXPECT_EQ(DonaDescripcioSegonsTipus("2", tM72PregTXEmpresa, false, {}).Descripcio, QStringLiteral("DOS, S.A."));
    EXPECT_EQ(DonaDescripcioSegonsTipus("", tM72PregTXEmpresa303, true, {}).Descripcio, QStringLiteral("TODAS"));

    // A closed connection finds nothing.
    connexio.Disconnect();
    EXPECT_FALSE(DonaDescripcioSegonsTipus("1", tM72PregTXEmpresa, false, {}).Valid);
}

TEST_P(QuestionLookupsDb, FirstAndLastValues)
{
    QString codi, descripcio;
    bool visible = false;
    const auto inicialitza = [&](tM72PregTipus parTipus, tM72TipusInicialitzacio parInici, const QVariant& parMinim = {},
                                 const QVariant& parMaxim = {}) {
        tM72PregB::InicialitzaSegonsTipusInicialitzacio(parTipus, parInici, &connexio, {}, parMinim, parMaxim, codi,
                                                        descripcio, visible);
        return codi + QStringLiteral("|") + descripcio;
    };
    EXPECT_EQ(inicialitza(tM72PregLGSBC, tM72iPrimer), QStringLiteral("10000000|CAPITAL SOCIAL"));
    EXPECT_EQ(inicialitza(tM72PregLGSBC, tM72iUltim), QStringLiteral("70000000|VENTAS"));
    EXPECT_EQ(inicialitza(tM72PregLGSBC, tM72iPrimer, QStringLiteral("410")), QStringLiteral("41000005|ACREEDOR CINCO"));
    EXPECT_EQ(inicialitza(tM72PregLGSBC, tM72iUltim, {}, QStringLiteral("572.9")), QStringLiteral("57200003|BANCO TRES"));
    EXPECT_EQ(inicialitza(tM72PregLGSBC, tM72iPrimer, QStringLiteral("ABC")), QStringLiteral("10000000|CAPITAL SOCIAL"));
    EXPECT_EQ(inicialitza(tM72PregLGDEP, tM72iUltim), QStringLiteral("12|TALLER"));
    EXPECT_EQ(inicialitza(tM72PregTXEmpresa303P, tM72iUltim), QStringLiteral("1|UNO, S.L."));
    EXPECT_EQ(inicialitza(tM72PregTXEmpresaDesc, tM72iPrimer), QStringLiteral("DOS, S.A.|"));
    EXPECT_EQ(inicialitza(tM72PregUSU, tM72iUltim), QStringLiteral("ZOE|ZOE MAS"));
    EXPECT_EQ(inicialitza(tM72PregTXEmpresa, tM72iValorActual), QStringLiteral("ZOE|"));

    tM72Opcions params;
    EXPECT_EQ(tM72PregB::ConsultaLlistaSegonsTipus(tM72PregTXDeclaracio190NifPerceptors, true, {}, {}, params),
              QStringLiteral("SELECT R_NIF_DEC,R_NOMBRE FROM TX190A ORDER BY R_NIF_DEC DESC,R_EMPRESA DESC"));

    // A question left blank gets its last value back.
    preg.PosaTipus(tM72PregTXEmpresa);
    preg.TipusInicialitzacio = tM72iUltim;
    preg.InicialitzaSegonsTipusInicialitzacio();
    EXPECT_EQ(preg.Text, QStringLiteral("3"));
    EXPECT_EQ(preg.TexteDescripcio(), QStringLiteral("TRES, S.C."));
    QString esborrat;
    EXPECT_TRUE(preg.ValidaValorPregunta(esborrat, false, {}).Valid);
    EXPECT_EQ(esborrat, QStringLiteral("3"));
    preg.PosaEnBlanc();
    EXPECT_TRUE(preg.ValorInicialPerPrimeriUltim.isEmpty());
    EXPECT_TRUE(preg.TexteDescripcio().isEmpty());
}

TEST_P(QuestionLookupsDb, PostcodesWithOneAndTwoLocalities)
{
    preg.PosaTipus(tM72PregCPLocalitat);
    QString valor = QStringLiteral("08001 BARCELONA");
    EXPECT_TRUE(preg.ValidaSegonsTipus(valor, true));
    EXPECT_EQ(valor, QStringLiteral("08001 BARCELONA"));
    // Typed again, the pair is not added twice.
    valor = QStringLiteral(" 08001   BARCELONA ");
    EXPECT_TRUE(preg.ValidaSegonsTipus(valor, true));
    EXPECT_EQ(Compte(QStringLiteral("SELECT COUNT(*) FROM CODPOST WHERE C_CODPOSTA='08001'")), 1);

    valor = QStringLiteral("08001");
    EXPECT_TRUE(preg.ValidaSegonsTipus(valor, true));
    EXPECT_EQ(valor, QStringLiteral("08001 BARCELONA"));

    valor = QStringLiteral("08001 SANT MARTI");
    EXPECT_TRUE(preg.ValidaSegonsTipus(valor, true));
    valor = QStringLiteral("08001");
    entorn.Missatges.clear();
    const auto r = preg.ValidaValorPregunta(valor, true, {});
    EXPECT_FALSE(r.Valid);
    EXPECT_FALSE(r.Buidat);
    EXPECT_FALSE(r.PostaF3);
    EXPECT_EQ(valor, QStringLiteral("08001"));
    ASSERT_EQ(entorn.Missatges.size(), 1);
    EXPECT_EQ(entorn.Missatges[0].Numero, M72MSG_Busca);
    EXPECT_EQ(entorn.Missatges[0].WParam, cCodiBuscaCodiPostal);
    EXPECT_TRUE(entorn.Missatges[0].Posat);

    // No locality on file, or not a postcode: as typed.
    for (const char* tal : {"99999", "0800", "ABCDE X"}) {
        valor = QString::fromLatin1(tal);
        EXPECT_TRUE(preg.ValidaSegonsTipus(valor, true));
        EXPECT_EQ(valor, QString::fromLatin1(tal));
    }
    // A quote in the locality is a value, not SQL.
    valor = QStringLiteral("17000 L'ESCALA");
    EXPECT_TRUE(preg.ValidaSegonsTipus(valor, true));
    valor = QStringLiteral("17000");
    EXPECT_TRUE(preg.ValidaSegonsTipus(valor, true));
    EXPECT_EQ(valor, QStringLiteral("17000 L'ESCALA"));
}

}  // namespace

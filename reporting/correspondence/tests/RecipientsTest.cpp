// The recipients of the sending page: field map, lookup, addresses, recipient kinds, groups and
// the checks before sending.

#include "Recipients.h"

#include "DbConnection.h"
#include "FirebirdFixture.h"
#include "M72.BD.Estruc.h"
#include "MariaDbFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(Destinataris, TaulaIConsultaDeCercaPerTaula)
{
    EXPECT_EQ(NomTaulaDestinatari(QStringLiteral(" TXEMP ,X|Y")), QStringLiteral("TXEMP ,X"));
    EXPECT_EQ(NomTaulaDestinatari(QStringLiteral("TXEMP,KVCLI")), QStringLiteral("TXEMP"));
    EXPECT_EQ(NomTaulaDestinatari(QStringLiteral("PYTRA")), QStringLiteral("PYTRA"));
    const struct {
        const char* taula;
        const char* sql;
    } casos[] = {
        {"TXEMP",
         "SELECT E_NUMERO,E_NOMBRE,E_PERSONA,E_E_MAIL,E_TELEFAX,E_DOMICIL,E_LOCALID,E_NOM_PAIS,E_IDIOMA FROM TXEMP "
         "WHERE E_NUMERO=:par1"},
        {"txemp|otra", "SELECT E_NUMERO,E_NOMBRE,E_PERSONA,E_E_MAIL,E_TELEFAX,E_DOMICIL,E_LOCALID,E_NOM_PAIS,E_IDIOMA "
                       "FROM txemp WHERE E_NUMERO=:par1"},
        {"PYEMP", "SELECT E_NUMERO,E_NOMBRE,E_REPNOMBR,E_E_MAIL,E_TELEFAX,E_DOM_LAB,E_LOC_LAB,' ',E_IDIOMA FROM PYEMP "
                  "WHERE E_NUMERO=:par1"},
        {"PYTRA", "SELECT T_NUMERO,T_NOMBRE,' ',T_E_MAIL,' ',T_DOMICILI,T_LOCALIDA,' ',T_IDIOMA FROM PYTRA "
                  "WHERE T_NUMERO=:par1"},
        {"LMCLI", "SELECT C_NUMERO,C_NOMBRE,' ',C_E_MAIL,C_TELEFAX,C_DOMICIL,C_LOCALID,C_PAIS,C_IDIOMA FROM LMCLI "
                  "WHERE C_NUMERO=:par1"},
        {"KVPCL", "SELECT C_NUMERO,C_EMPRESA,C_PERSONA,C_E_MAIL,C_TELEFAX,C_DOMICIL,C_LOCALID,C_PAIS,C_IDIOMA FROM KVPCL "
                  "WHERE C_NUMERO=:par1"},
        {"OTRA", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.taula);
        EXPECT_EQ(SQLBuscaDestinatari(QString::fromLatin1(c.taula), 2), QString::fromLatin1(c.sql));
    }
    EXPECT_TRUE(CampsDestinatari(QStringLiteral("OTRA")).EMail.isEmpty());
    EXPECT_EQ(CampsDestinatari(QStringLiteral("LGSBC")).Nom, QStringLiteral("S_CONCEPTO"));
}

TEST(Destinataris, IdiomaMediITitol)
{
    EXPECT_EQ(TexteIdiomaDestinatari(1), 976);
    EXPECT_EQ(TexteIdiomaDestinatari(2), 977);
    EXPECT_EQ(TexteIdiomaDestinatari(5), 975);
    EXPECT_EQ(TexteIdiomaDestinatari(0), -1);
    EXPECT_EQ(TexteIdiomaDestinatari(-3), -1);
    EXPECT_EQ(MediDestinatari(QStringLiteral(" a@b.es")), teEMail);
    EXPECT_EQ(MediDestinatari(QStringLiteral("   ")), teCarta);
    EXPECT_EQ(TitolPaginaEnvios(true, teEMail), 970);
    EXPECT_EQ(TitolPaginaEnvios(true, teCarta), 968);
    EXPECT_EQ(TitolPaginaEnvios(false, teEMail), 949);
    EXPECT_EQ(TitolPaginaEnvios(false, teCarta), 951);

    // The message's page: 29.7 cm high, no margins; 21 cm for a letter, an HTML line for e-mail.
    const rtf::PageSetup carta = PaginaMissatge(teCarta, 96);
    EXPECT_EQ(carta.PaperWidth, 11906);
    EXPECT_EQ(carta.PaperHeight, 16838);
    EXPECT_EQ(carta.MarginLeft + carta.MarginRight + carta.MarginTop + carta.MarginBottom, 0);
    EXPECT_EQ(carta.MarginHeader + carta.MarginFooter, 0);
    EXPECT_EQ(PaginaMissatge(teEMail, 96).PaperWidth, DonaAmpladaMissatgeHTML() * 15);
    EXPECT_EQ(PaginaMissatge(teEMail, 120).PaperWidth, DonaAmpladaMissatgeHTML() * 12);
    EXPECT_EQ(PaginaMissatge(teEMail, 0).PaperWidth, PaginaMissatge(teEMail, 96).PaperWidth);
}

TEST(Destinataris, AdrecesDUnText)
{
    const struct {
        const char* text;
        const char* adreces;
    } casos[] = {
        {"Ana: ana@x.es.", "ana@x.es"},
        {"ana@x.es", "ana@x.es"},
        {"Ana:ana@x.es;Luis luis@y.com ; sin correo", "ana@x.es;luis@y.com"},
        {"a@b.es;c@d.es.", "a@b.es;c@d.es"},
        {"sin correo", ""},
        {"", ""},
        {"Pep: pep@z.cat:trabajo", "pep@z.cat"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ExtreuAdrecesEMail(QString::fromUtf8(c.text)), QString::fromUtf8(c.adreces));
    }
}

TEST(Destinataris, CandidatsDelSelectorDAdreces)
{
    tM72DefinicioCamps camps;
    camps.Add(QStringLiteral("E_NUMERO"), tNumeric, tcPrimarykey, 5, 0, d_Total);
    camps.Add(QStringLiteral("E_E_MAIL"), tCaracter, tcNormal, 60, 0, d_Total);
    camps.Add(QStringLiteral("E_OBSERVA"), tMemorandum, tcNormal, 10, 0, d_Total);
    camps.Add(QStringLiteral("E_CORTO"), tCaracter, tcNormal, 20, 0, d_Total);
    camps.NumCampsNoExtra = camps.Count();
    camps.Add(QStringLiteral("X_CONTACTO"), tCaracter, tcNormal, 40, 0, d_Total);
    camps.Add(QStringLiteral("X_DIEZ"), tCaracter, tcNormal, 10, 0, d_Total);
    camps.Add(QStringLiteral("X_NUEVE"), tCaracter, tcNormal, 9, 0, d_Total);
    camps.Add(QStringLiteral("X_REPETIDO"), tCaracter, tcNormal, 40, 0, d_Total);
    const QHash<QString, QString> fila{
        {"E_E_MAIL", "Ana: ana@x.es."},
        {"E_OBSERVA", "Llamar por la tarde   \r\nLuis: luis@y.com   \r\nana@x.es"},
        {"E_CORTO", "no@extra.es"},
        {"X_CONTACTO", "Bea: bea@z.es."},
        {"X_DIEZ", "d@z.es"},
        {"X_NUEVE", "n@z.es"},
        {"X_REPETIDO", "bea@z.es"},
    };
    const QList<tM72CandidatEMail> candidats = CandidatsEMail(camps, QStringLiteral("E_E_MAIL"), QStringLiteral("E-mail"),
                                                             [&](const QString& parCamp) { return fila.value(parCamp); });
    QStringList vist;
    for (const tM72CandidatEMail& c : candidats)
        vist << c.Camp + u'=' + c.Adreces;
    EXPECT_EQ(vist, (QStringList{"E-mail=ana@x.es", "E_OBSERVA=luis@y.com", "X_CONTACTO=bea@z.es", "X_DIEZ=d@z.es"}));

    // The serial e-mail field list takes extra fields longer than 10 only.
    QStringList serie;
    for (const tM72CampEMailSerie& c : CampsEMailSerie(QStringLiteral("TXEMP"), &camps, QStringLiteral("E-mail")))
        serie << c.Titol + u'=' + c.Valor;
    EXPECT_EQ(serie, (QStringList{"E-mail=E_E_MAIL", "X_CONTACTO=X_CONTACTO", "X_REPETIDO=X_REPETIDO"}));
    EXPECT_TRUE(CampsEMailSerie(QStringLiteral("OTRA"), nullptr, QStringLiteral("E-mail")).isEmpty());
}

TEST(Destinataris, TipusDeLEnviamentEnSerie)
{
    const QList<tM72TipusDestinatariSerie> tipus =
        TipusDestinatarisSerie(QStringLiteral("Empresas|Carta a presentar|Carta presentadas"),
                               QStringLiteral("TXEMP|TXEMP,1|TXEMP,2"), QStringLiteral("| Asunto fijo |"),
                               QStringLiteral("||Carta presentadas "));
    ASSERT_EQ(tipus.size(), 3);
    EXPECT_EQ(tipus.at(1).Titol, QStringLiteral("Carta a presentar"));
    EXPECT_EQ(tipus.at(1).Valor, QStringLiteral("TXEMP,1"));
    EXPECT_EQ(tipus.at(1).Taula(), QStringLiteral("TXEMP"));
    EXPECT_EQ(tipus.at(1).Assumpte, QStringLiteral("Asunto fijo"));
    EXPECT_EQ(tipus.at(2).Informe, QStringLiteral("Carta presentadas"));
    EXPECT_TRUE(tipus.at(0).Informe.isEmpty());
    EXPECT_EQ(IndexTipusDestinatari(tipus, QStringLiteral("TXEMP,2")), 2);
    EXPECT_EQ(IndexTipusDestinatari(tipus, QStringLiteral("KVCLI")), -1);
    // Lists shorter than the captions leave the missing values empty.
    const auto curts = TipusDestinatarisSerie(QStringLiteral("A|B"), QStringLiteral("TXEMP"), {}, {});
    ASSERT_EQ(curts.size(), 2);
    EXPECT_TRUE(curts.at(1).Valor.isEmpty());
    EXPECT_TRUE(TipusDestinatarisSerie({}, QStringLiteral("TXEMP"), {}, {}).isEmpty());
}

TEST(Destinataris, ComprovacionsEnOrdre)
{
    tM72MissatgeAComprovar m;
    m.Medi = teEMail;
    EXPECT_EQ(ComprovaMissatge(m).Missatge, 963);
    EXPECT_EQ(ComprovaMissatge(m).Camp, ccMissatge);
    m.TeAdjunts = true;
    EXPECT_EQ(ComprovaMissatge(m).Missatge, 964);
    EXPECT_EQ(ComprovaMissatge(m).Camp, ccAssumpte);
    m.Assumpte = QStringLiteral("Hola");
    m.EMail = QStringLiteral("ana.x.es");
    EXPECT_EQ(ComprovaMissatge(m).Missatge, 966);
    EXPECT_EQ(ComprovaMissatge(m).Camp, ccEMail);
    m.EMail = QStringLiteral("ana@x.es");
    EXPECT_EQ(ComprovaMissatge(m).Missatge, 0);
    // Serial sending and letters need no address; letters no subject.
    m.EMail.clear();
    m.EnvioEnSerie = true;
    EXPECT_EQ(ComprovaMissatge(m).Missatge, 0);
    m.EnvioEnSerie = false;
    m.Medi = teCarta;
    m.Assumpte.clear();
    m.TeAdjunts = false;
    m.MissatgeBuit = false;
    EXPECT_EQ(ComprovaMissatge(m).Missatge, 0);

    EXPECT_TRUE(TeCompteSMTP(QStringLiteral("smtp.x.es:25"), QStringLiteral("u"), QStringLiteral("c")));
    EXPECT_FALSE(TeCompteSMTP(QStringLiteral("smtp.x.es"), QStringLiteral("u"), QStringLiteral("  ")));
    EXPECT_FALSE(TeCompteSMTP(QStringLiteral(" "), QStringLiteral("u"), QStringLiteral("c")));
    EXPECT_TRUE(ServidorSMTPSegur(QStringLiteral("smtp.x.es: 465 ")));
    EXPECT_TRUE(ServidorSMTPSegur(QStringLiteral("smtp.x.es:587:x")));
    EXPECT_FALSE(ServidorSMTPSegur(QStringLiteral("smtp.x.es:25")));
    EXPECT_FALSE(ServidorSMTPSegur(QStringLiteral("smtp.x.es")));
}

// A companies table and the groups table on an embedded Firebird file and on MariaDB.
class DestinatarisDb : public FirebirdTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        const QString taules = QStringLiteral(
            "CREATE TABLE TXEMP (E_NUMERO INTEGER NOT NULL PRIMARY KEY, E_NOMBRE VARCHAR(40), E_PERSONA VARCHAR(40),"
            " E_E_MAIL VARCHAR(60), E_TELEFAX VARCHAR(20), E_DOMICIL VARCHAR(40), E_LOCALID VARCHAR(40),"
            " E_NOM_PAIS VARCHAR(30), E_IDIOMA INTEGER);\r\n"
            "CREATE TABLE PYTRA (T_NUMERO INTEGER NOT NULL PRIMARY KEY, T_NOMBRE VARCHAR(40), T_E_MAIL VARCHAR(60),"
            " T_DOMICILI VARCHAR(40), T_LOCALIDA VARCHAR(40), T_IDIOMA INTEGER);\r\n"
            "CREATE TABLE CORRESPGES (G_USUARIO VARCHAR(10) NOT NULL, G_GRUPO INTEGER NOT NULL, G_NOMBRE VARCHAR(30),"
            " G_DESTINO VARCHAR(30), G_CONDIC VARCHAR(100), G_ASUNTO VARCHAR(100), G_CAMPO VARCHAR(30),"
            " PRIMARY KEY (G_USUARIO, G_GRUPO));\r\n");
        if (GetParam()) {
            TAXORA_REQUIRE_MARIADB();
            connexio.Params() = mysql.Params(mysql.Prefix() + QStringLiteral("D"));
            connexio.ExecuteScript(QStringLiteral("CREATE DATABASE `") + mysql.Prefix()
                                   + QStringLiteral("D` DEFAULT CHARACTER SET utf8 COLLATE utf8_spanish_ci;\r\n") + taules);
        } else {
            connexio.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + root.file("D.GDB"),
                                 QStringLiteral("User_Name=SYSDBA")};
            connexio.ExecuteScript(QStringLiteral("CREATE DATABASE '") + root.file("D.GDB")
                                   + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n") + taules);
        }
        connexio.ExecSQL(QStringLiteral("INSERT INTO TXEMP VALUES (1, 'ACME', 'Ana', ' ana@x.es ', '', 'Mayor 1',"
                                        " '08001 Barcelona', NULL, 2)"));
        connexio.ExecSQL(QStringLiteral("INSERT INTO TXEMP VALUES (2, 'Beta', 'Bea', '', '931234567', 'Sol 2',"
                                        " '28001 Madrid', 'España', 1)"));
        connexio.ExecSQL(QStringLiteral("INSERT INTO PYTRA VALUES (7, 'Carla', 'carla@y.es', 'Luna 3', 'Girona', NULL)"));
    }

    MariaDbCaseDatabases mysql;
    DbConnection connexio;
};

INSTANTIATE_TEST_SUITE_P(Engines, DestinatarisDb, ::testing::Values(false, true),
                         [](const auto& parInfo) { return parInfo.param ? "MariaDB" : "Firebird"; });

TEST_P(DestinatarisDb, BuscaUnDestinatariPerNumero)
{
    const auto acme = LlegeixDestinatari(connexio, QStringLiteral("TXEMP"), QStringLiteral(" 1 "), 1);
    ASSERT_TRUE(acme);
    EXPECT_EQ(acme->Numero, QStringLiteral("1"));
    EXPECT_EQ(acme->Nom, QStringLiteral("ACME"));
    EXPECT_EQ(acme->Persona, QStringLiteral("Ana"));
    EXPECT_EQ(acme->Localitat, QStringLiteral("08001 Barcelona"));
    EXPECT_TRUE(acme->Pais.isEmpty());
    EXPECT_EQ(acme->Idioma, 2);
    EXPECT_EQ(MediDestinatari(acme->EMail), teEMail);

    // A fax number alone gives a letter.
    const auto beta = LlegeixDestinatari(connexio, QStringLiteral("TXEMP"), QStringLiteral("2"), 1);
    ASSERT_TRUE(beta);
    EXPECT_EQ(beta->Fax, QStringLiteral("931234567"));
    EXPECT_EQ(beta->Pais, QStringLiteral("España"));
    EXPECT_EQ(MediDestinatari(beta->EMail), teCarta);

    // The fields a workers table lacks come back as a single blank.
    const auto carla = LlegeixDestinatari(connexio, QStringLiteral("PYTRA"), QStringLiteral("7"), 2);
    ASSERT_TRUE(carla);
    EXPECT_EQ(carla->Persona, QStringLiteral(" "));
    EXPECT_EQ(carla->Pais, QStringLiteral(" "));
    EXPECT_EQ(carla->Nom, QStringLiteral("Carla"));
    EXPECT_EQ(carla->EMail, QStringLiteral("carla@y.es"));

    EXPECT_FALSE(LlegeixDestinatari(connexio, QStringLiteral("TXEMP"), QStringLiteral("3"), 1));
    EXPECT_FALSE(LlegeixDestinatari(connexio, QStringLiteral("TXEMP"), QStringLiteral("1 OR 1=1"), 1));
    EXPECT_FALSE(LlegeixDestinatari(connexio, QStringLiteral("OTRA"), QStringLiteral("1"), 1));
}

TEST_P(DestinatarisDb, ElGrupEsDesaIEsTornaALlegir)
{
    EXPECT_FALSE(CarregaGrupCorrespondencia(connexio, QStringLiteral("ANA"), 4));
    tM72GrupCorrespondencia grup{QStringLiteral("ANA"), 4, QStringLiteral("Clientes de Girona"), QStringLiteral("TXEMP"),
                                 QStringLiteral("E_FECALTA>'01/02/18' AND E_LOCALID='Girona'"),
                                 QStringLiteral("Novedades"), QStringLiteral("E_E_MAIL")};
    DesaGrupCorrespondencia(connexio, grup);
    auto llegit = CarregaGrupCorrespondencia(connexio, QStringLiteral("ANA"), 4);
    ASSERT_TRUE(llegit);
    EXPECT_EQ(llegit->Nom, QStringLiteral("Clientes de Girona"));
    EXPECT_EQ(llegit->Condicions, QStringLiteral("E_FECALTA>'2018-02-01' AND E_LOCALID='Girona'"));
    EXPECT_EQ(llegit->Camp, QStringLiteral("E_E_MAIL"));

    // Saved again: the row is updated, not doubled.
    grup.Nom = QStringLiteral("Girona");
    grup.Assumpte = QStringLiteral("Cierre del ejercicio");
    DesaGrupCorrespondencia(connexio, grup);
    llegit = CarregaGrupCorrespondencia(connexio, QStringLiteral("ANA"), 4);
    ASSERT_TRUE(llegit);
    EXPECT_EQ(llegit->Nom, QStringLiteral("Girona"));
    EXPECT_EQ(llegit->Assumpte, QStringLiteral("Cierre del ejercicio"));
    auto compte = connexio.Open(QStringLiteral("SELECT COUNT(*) FROM CORRESPGES"));
    ASSERT_TRUE(compte->Next());
    EXPECT_EQ(compte->Value(0).toInt(), 1);
    compte.reset();
    // Another user's group of the same number is another row.
    EXPECT_FALSE(CarregaGrupCorrespondencia(connexio, QStringLiteral("BEA"), 4));

    // A group that can be neither inserted nor updated reports the engine's refusal.
    tM72GrupCorrespondencia massaLlarg = grup;
    massaLlarg.Grup = 5;
    massaLlarg.Nom = QString(80, u'x');
    EXPECT_THROW(DesaGrupCorrespondencia(connexio, massaLlarg), DbEngineError);
    EXPECT_FALSE(CarregaGrupCorrespondencia(connexio, QStringLiteral("ANA"), 5));
}

}  // namespace

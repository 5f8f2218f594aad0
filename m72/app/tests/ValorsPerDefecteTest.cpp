#include "../../database/tests/ContextFixture.h"
#include "M72.BD.ValorsPerDefecte.h"
#include "M72.CampsExtra.Tipus0.h"
#include "M72.Defs.Configuracions.h"
#include "Printers.h"

#include <gtest/gtest.h>

#include <QDomDocument>

namespace {

// The table's callback answers what the case puts here.
tM72Opcions gValorsCallback;
tM72Opcions CallbackProva(const QString&)
{
    return gValorsCallback;
}

// Keys and values in order, values as text with their type when it is not a text.
QStringList Entrades(const tM72Opcions& parOpcions)
{
    QStringList entrades;
    for (const tM72Opcio& opcio : parOpcions.fOpcions) {
        const QVariant& valor = opcio.Valor;
        QString text = valor.toString();
        if (valor.typeId() != QMetaType::QString)
            text += QStringLiteral(" (%1)").arg(QString::fromLatin1(valor.typeName()));
        entrades << opcio.Clau + u'=' + text;
    }
    return entrades;
}

tM72BDEstructuraTaulaCampExtraCanvi CampExtraNou(const QString& parNom, tM72TipusDada parTipus, int parLongitud)
{
    tM72BDEstructuraTaulaCampExtraCanvi camp;
    camp.NomCamp = parNom;
    camp.Tipus = parTipus;
    camp.Constraints = tcAdmetNull;
    camp.Longitud = quint16(parLongitud);
    return camp;
}

TEST(ValorsPerDefecte, OnlyOnePlainSelectIsRun)
{
    struct Cas {
        const char* sql;
        bool acceptada;
        tM72Engine engine = te_FireBird;
    };
    const Cas casos[] = {
        {"SELECT M_CONCEPTO FROM TXMOV WHERE M_ID = 1", true},
        {"  select max(M_IMP) from TXMOV  ", true},
        {"SELECT 'a;b -- c /* d # e' FROM RDB$DATABASE", true},
        {"SELECT 'it''s; fine', \"X;Y\" FROM T", true},
        {"SELECT M_INTOX FROM T ORDER BY 1 {LIMIT(1)}", true},
        {"SELECT `a;b` FROM T", true, te_MySql},
        {"DELETE FROM TXMOV WHERE M_ID IN (SELECT M_ID FROM TXMOV)", false},
        {"WITH X AS (SELECT 1 FROM T) SELECT * FROM X", false},
        {"(SELECT 1 FROM T)", false},
        {"SELECTX 1 FROM T", false},
        {"SELECT 1 FROM T; DELETE FROM T", false},
        {"SELECT 1 FROM T;", false},
        {"SELECT 1 FROM T -- nota", false},
        {"SELECT 1 /* nota */ FROM T", false},
        {"SELECT 1 FROM T # nota", false, te_MySql},
        {"SELECT 1 /*! INTO OUTFILE '/tmp/x' */ FROM T", false, te_MySql},
        {"SELECT * INTO OUTFILE '/tmp/x' FROM T", false, te_MySql},
        {"SELECT 'abc FROM T", false},
        {"SELECT 'a\\'; DELETE FROM T; SELECT '' FROM T", false, te_MySql},
        {"SELECT q'{a'; DELETE FROM T; }' FROM T", false},
        {"SELECT `a FROM T", false, te_MySql},
    };
    for (const Cas& cas : casos) {
        QString missatge;
        try {
            ComprovaSelectPredefinit("EXTREF", QString::fromUtf8(cas.sql), cas.engine);
        } catch (const EM72PredefinitCampExtra& error) {
            missatge = error.Missatge();
        }
        EXPECT_EQ(missatge.isEmpty(), cas.acceptada) << cas.sql;
        if (!cas.acceptada) {
            EXPECT_EQ(missatge, QString::fromUtf8("El valor predefinido del campo EXTREF no se aplica: sólo se admite "
                                                  "una única consulta SELECT, sin punto y coma, comentarios ni INTO."));
        }
    }
}

// TXMOV with four extra columns and one movement; a copy of its definition with the
// callback above and the extra fields' defaults of the case.
class ValorsPerDefecteDb : public ContextEmpresaFixtureP {
protected:
    void PreparaEmpresa() override
    {
        tM72CanviEstructuraCampsExtraTaula alta;
        alta.NomTaula = "TXMOV";
        alta.Camps = {CampExtraNou("EXTIMP", tNumeric, 10), CampExtraNou("EXTNOTA", tCaracter, 40),
                      CampExtraNou("EXTFECHA", tData, 8), CampExtraNou("EXTREF", tCaracter, 30)};
        alta.ExecutaCanvi();
        Empresa().ExecSQL("INSERT INTO TXMOV (M_ID, M_CONCEPTO) VALUES (1, 'Compra')");
        definicio = context->Taules.at(context->QuinaTaulaEs("TXMOV"));
        ASSERT_EQ(definicio.DefCamps->Count(), 10);
        definicio.OnCalculaCampsPerDefecte = &CallbackProva;
        definicio.cExtraControls = std::make_shared<tM72cExtraControls>("TXMOV", 1, 0, 0);
        gValorsCallback = tM72Opcions();
    }

    void TearDown() override
    {
        gValorsCallback = tM72Opcions();
        ContextEmpresaFixtureP::TearDown();
    }

    DbConnection& Empresa() { return context->ConnexioEmpresa(); }

    void PosaPredefinit(const QString& parCamp, const QString& parPredefinit)
    {
        for (tM72cExtraEstructuraCamp& camp : definicio.cExtraControls->EstructuraBD)
            if (camp.NomCamp == parCamp)
                camp.Predefinit = parPredefinit;
    }

    void GravaPredefinitsUsuari(const QString& parXml)
    {
        GravaStreamConfiguracio(tM72tc_Si_Empresa, "VPREDEF_TXMOV", QString(), nullptr, parXml.toUtf8());
    }

    tM72Opcions Calcula(const QString& parCodi = QStringLiteral("7"), bool parAmbCampsExtra = true,
                        QStringList* parAvisos = nullptr)
    {
        return CalculaValorsPerDefecteiPredefinits(definicio, parCodi, Empresa(), parAmbCampsExtra, nullptr,
                                                   parAvisos);
    }

    tM72DefTaula definicio;
};

const char* const cPredefinitsUsuari = "<VPREDEF_TXMOV><VERSION>000001</VERSION>"
                                       "<CAMPO><NOMBRE>M_ID</NOMBRE><VALOR>99</VALOR></CAMPO>"
                                       "<CAMPO><NOMBRE>M_CONCEPTO</NOMBRE><VALOR>Del usuario</VALOR></CAMPO>"
                                       "<CAMPO><NOMBRE>M_TEXTO</NOMBRE><VALOR>Excluido</VALOR></CAMPO>"
                                       "<CAMPO><NOMBRE>M_FECHA</NOMBRE><VALOR>01/02/2018</VALOR></CAMPO>"
                                       "<CAMPO><NOMBRE>NOEXISTE</NOMBRE><VALOR>x</VALOR></CAMPO>"
                                       "<CAMPO><VALOR>sin nombre</VALOR></CAMPO>"
                                       "<OTRO/>"
                                       "<CAMPO><NOMBRE>M_IMPORTE</NOMBRE><VALOR>5</VALOR></CAMPO>"
                                       "</VPREDEF_TXMOV>";

TEST_P(ValorsPerDefecteDb, CallbackThenUsersValuesThenExtraDefaults)
{
    gValorsCallback.fPosaValorOpcio("M_CONCEPTO", "Del programa");
    gValorsCallback.fPosaValorOpcio("-M_TEXTO", "");
    gValorsCallback.fPosaValorOpcio("M_IMP", "7");
    GravaPredefinitsUsuari(QString::fromUtf8(cPredefinitsUsuari));
    PosaPredefinit("EXTIMP", "M_IMP * 6");
    PosaPredefinit("EXTNOTA", "M_CONCEPTO + ' extra'");
    PosaPredefinit("EXTFECHA", "M_FECHA + 1");
    PosaPredefinit("EXTREF", "SELECT M_CONCEPTO FROM TXMOV ORDER BY M_ID {LIMIT(1)}");

    EXPECT_EQ(CarregaConfiguracioValorsPerDefecte(definicio, QString()).fOpcions.size(), 6);
    // The users' values come in after the callback's (the record code's mark with them);
    // 1 February 2018 is day 43132 of the old day count.
    EXPECT_EQ(Entrades(Calcula()),
              (QStringList{"M_CONCEPTO=Del usuario", "-M_TEXTO=", "M_IMP=7", "-M_ID=", "M_FECHA=01/02/2018",
                           "EXTIMP=42 (int)", "EXTNOTA=Del usuario extra", "EXTFECHA=43133 (double)",
                           "EXTREF=Compra"}));

    // A record without a code takes no users' values (a formula naming a missing one gives
    // its own text); without extra defaults, none of those.
    EXPECT_EQ(Entrades(Calcula(QString())),
              (QStringList{"M_CONCEPTO=Del programa", "-M_TEXTO=", "M_IMP=7", "EXTIMP=42 (int)",
                           "EXTNOTA=Del programa extra", "EXTFECHA=M_FECHA + 1", "EXTREF=Compra", "-M_ID="}));
    EXPECT_EQ(Entrades(Calcula("7", false)),
              (QStringList{"M_CONCEPTO=Del usuario", "-M_TEXTO=", "M_IMP=7", "-M_ID=", "M_FECHA=01/02/2018"}));
}

TEST_P(ValorsPerDefecteDb, UsersValuesOfAnotherVersionAreIgnored)
{
    QString xml = QString::fromUtf8(cPredefinitsUsuari);
    GravaPredefinitsUsuari(xml.replace("000001", "000002"));
    EXPECT_EQ(Entrades(CarregaConfiguracioValorsPerDefecte(definicio, "7")), QStringList{"-M_ID="});
    GravaPredefinitsUsuari(QString::fromUtf8(cPredefinitsUsuari).replace("VPREDEF_TXMOV>", "VPREDEF_TXMO>"));
    EXPECT_EQ(Entrades(CarregaConfiguracioValorsPerDefecte(definicio, "7")), QStringList{"-M_ID="});
}

TEST_P(ValorsPerDefecteDb, ExpressionsFillOnlyEmptyValuesAndSelectsOverwrite)
{
    struct Cas {
        const char* clau;
        const char* valor;
        const char* esperat;
    };
    const Cas casos[] = {
        {"EXTIMP", "5", "EXTIMP=5"},
        {"EXTIMP", "0", "EXTIMP=3 (int)"},
        {"EXTIMP", " ", "EXTIMP=3 (int)"},
        {"-EXTIMP", "0", "-EXTIMP=3 (int)"},
        {"-EXTIMP", "2", "-EXTIMP=2"},
        {"EXTNOTA", "Ya escrita", "EXTNOTA=Ya escrita"},
        {"EXTNOTA", "  ", "EXTNOTA=Nota"},
        {"EXTREF", "Anterior", "EXTREF=Compra"},
        {"-EXTREF", "Anterior", "-EXTREF=Compra"},
    };
    PosaPredefinit("EXTIMP", "1 + 2");
    PosaPredefinit("EXTNOTA", "'Nota'");
    PosaPredefinit("EXTREF", "SELECT M_CONCEPTO FROM TXMOV WHERE M_ID = 1");
    for (const Cas& cas : casos) {
        gValorsCallback = tM72Opcions();
        gValorsCallback.fPosaValorOpcio(cas.clau, cas.valor);
        const QStringList entrades = Entrades(Calcula());
        ASSERT_FALSE(entrades.isEmpty());
        EXPECT_EQ(entrades.first(), cas.esperat) << cas.clau << '=' << cas.valor;
    }

    // A default that does not compile gives its own text; a SELECT without rows, nothing.
    gValorsCallback = tM72Opcions();
    PosaPredefinit("EXTIMP", "");
    PosaPredefinit("EXTNOTA", "1 +");
    PosaPredefinit("EXTREF", "SELECT M_CONCEPTO FROM TXMOV WHERE M_ID = -1");
    EXPECT_EQ(Entrades(Calcula()), (QStringList{"-M_ID=", "EXTNOTA=1 +"}));
}

TEST_P(ValorsPerDefecteDb, SelectDefaultsAreRefusedOrRolledBack)
{
    const QString refusats[] = {"DELETE FROM TXMOV WHERE M_ID IN (SELECT M_ID FROM TXMOV)",
                                "SELECT M_ID FROM TXMOV; DELETE FROM TXMOV"};
    for (const QString& sql : refusats) {
        PosaPredefinit("EXTREF", sql);
        QStringList avisos;
        EXPECT_EQ(Entrades(Calcula("7", true, &avisos)), QStringList{"-M_ID="}) << sql.toStdString();
        ASSERT_EQ(avisos.size(), 1) << sql.toStdString();
        EXPECT_TRUE(avisos.first().startsWith("El valor predefinido del campo EXTREF no se aplica")) << sql.toStdString();
        EXPECT_EQ(Valor(Empresa(), "SELECT COUNT(*) FROM TXMOV").toInt(), 1) << sql.toStdString();
    }

    // A SELECT whose routine writes leaves nothing written.
    if (EsFireBird())
        Empresa().ExecuteScript("SET TERM ^ ;\r\n"
                                "CREATE PROCEDURE P_ESCRIU RETURNS (R INTEGER) AS\r\n"
                                "BEGIN\r\n"
                                "  INSERT INTO TXMOV (M_ID, M_CONCEPTO) VALUES (99, 'Escrito');\r\n"
                                "  R = 1;\r\n"
                                "  SUSPEND;\r\n"
                                "END^\r\n"
                                "SET TERM ; ^\r\n");
    else
        Empresa().ExecuteScript("DELIMITER |\r\n"
                                "CREATE FUNCTION P_ESCRIU() RETURNS INT MODIFIES SQL DATA\r\n"
                                "BEGIN\r\n"
                                "  INSERT INTO TXMOV (M_ID, M_CONCEPTO) VALUES (99, 'Escrito');\r\n"
                                "  RETURN 1;\r\n"
                                "END|\r\n"
                                "DELIMITER ;\r\n");
    PosaPredefinit("EXTREF", EsFireBird() ? "SELECT R FROM P_ESCRIU" : "SELECT P_ESCRIU()");
    QStringList avisos;
    Calcula("7", true, &avisos);
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_EQ(Valor(Empresa(), "SELECT COUNT(*) FROM TXMOV").toInt(), 1);
    EXPECT_FALSE(Empresa().InTransaction());

    // The same while the caller holds a transaction: the routine's row is rolled back on its
    // own, and the caller's uncommitted row and transaction are left alone.
    Empresa().StartTransaction();
    Empresa().ExecSQL("INSERT INTO TXMOV (M_ID, M_CONCEPTO) VALUES (7, 'Pendiente')");
    Calcula("7", true, &avisos);
    EXPECT_TRUE(avisos.isEmpty());
    ASSERT_TRUE(Empresa().InTransaction());
    Empresa().Commit();
    EXPECT_EQ(Valor(Empresa(), "SELECT COUNT(*) FROM TXMOV WHERE M_ID = 99").toInt(), 0);
    EXPECT_EQ(Valor(Empresa(), "SELECT COUNT(*) FROM TXMOV WHERE M_ID = 7").toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(ValorsPerDefecte, ValorsPerDefecteDb, TAXORA_ENGINES);

}  // namespace

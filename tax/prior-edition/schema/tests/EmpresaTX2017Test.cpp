// A 2017 company database made through the 2017 edition's hooks, and its data-version upgrade,
// which ends at "17.B177" and refuses a newer database. Firebird and MariaDB.

#include "Empresa2017Fixture.h"

#include "ColumnChanges.h"
#include "DbConnection.h"
#include "UpgradeChain.h"
#include "UpgradeChain2017.h"
#include "UpgradeStep.h"

namespace {

// The cases share one company database per engine, and its stored data version is part of that
// shared state. A case may set the version to whatever it needs, so TearDown puts "17.B177" back
// for the next one.
class EmpresaTX2017 : public Empresa2017Test {
protected:
    void TearDown() override
    {
        // The hook holds a reference to a list local to the test body, which is already gone here,
        // so it is cleared before anything else runs.
        OnPasTransformacioTX = nullptr;
        // GoogleTest calls TearDown even after SetUp failed or skipped; context is then null and
        // Connexio() would dereference it.
        if (context)
            EscriuVersioDadesTX(Connexio(), QStringLiteral("17.B177"), false);
    }
    QString Versio() { return Valor(QStringLiteral("SELECT I_VERDAT FROM TXINI")).toString().trimmed(); }
};

TEST_P(EmpresaTX2017, NewCompanyHasThe2017TablesAndVersion)
{
    EXPECT_EQ(Versio(), QStringLiteral("17.B177"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT I_EJERCIC FROM TXINI")).toInt(), 2017);
    const QStringList siia = ColumnesTaula(Connexio(), QStringLiteral("TXSIIA"));
    // These counts match those Taules2017Test expects of the definitions, so here they show that
    // creating the tables lost and added no field.
    EXPECT_EQ(siia.size(), 34);
    EXPECT_FALSE(siia.contains(QStringLiteral("R_PER_IVA"), Qt::CaseInsensitive));
    EXPECT_TRUE(siia.contains(QStringLiteral("R_MES_IVA"), Qt::CaseInsensitive));
    EXPECT_EQ(ColumnesTaula(Connexio(), QStringLiteral("TXSIIB")).size(), 35);
    EXPECT_EQ(ColumnesTaula(Connexio(), QStringLiteral("TX390")).size(), 562);
    EXPECT_EQ(ColumnesTaula(Connexio(), QStringLiteral("TX303")).size(), 421);
    EXPECT_FALSE(ColumnesTaula(Connexio(), QStringLiteral("TX349")).contains(QStringLiteral("D_VER2018A"), Qt::CaseInsensitive));
    // The forms rows of a new company, as 2018 loads them.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TXFOR")).toInt(), 17);
}

TEST_P(EmpresaTX2017, DeclarationDateMayStayEmptyWhereThe2017LayoutAllows)
{
    // The company row goes in first because TX111 refers to TXEMP through D_EMPRESA, and the
    // deletes run in the opposite order. D_FECHA is left out of the insert so that the column has
    // to accept null.
    tM72Opcions fila;
    fila.fPosaValorOpcio(QStringLiteral("E"), 5);
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO) VALUES (:E)"), fila);
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TX111 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (:E, '1T', 1)"), fila);
    EXPECT_TRUE(Valor(QStringLiteral("SELECT D_FECHA FROM TX111 WHERE D_EMPRESA=5")).isNull());
    Connexio().ExecSQL(QStringLiteral("DELETE FROM TX111 WHERE D_EMPRESA=5"));
    Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=5"));
}

TEST_P(EmpresaTX2017, OlderVersionsEndAt17B177WithoutThe2018Steps)
{
    // Only the version text is moved back: the tables keep their 2017 layout, so the steps run
    // over fields that are already there.
    for (const char* inicial : {"16.E", "17.B005"}) {
        SCOPED_TRACE(inicial);
        ASSERT_TRUE(EscriuVersioDadesTX(Connexio(), QString::fromLatin1(inicial), false));
        QStringList passos;
        OnPasTransformacioTX = [&passos](const QString& parPas) { passos << parPas; };
        EXPECT_EQ(OnTransformaVersioDades(Connexio(), false), tM72Transf_OkTransformades);
        EXPECT_EQ(Versio(), QStringLiteral("17.B177"));
        EXPECT_TRUE(passos.contains(QStringLiteral("tTXTransforma17B177"))) << passos.join(u' ').toStdString();
        // One comparison covers both starts: the step 16F must run from "16.E" and must not run
        // from "17.B005".
        EXPECT_EQ(passos.contains(QStringLiteral("tTXTransforma16F")), QLatin1String(inicial) == QLatin1String("16.E"));
        for (const char* pas2018 : {"tTXTransforma17B006", "tSIILGTransformaSIIVer1_1", "tTXTransforma18B189",
                                    "tTXTransforma18B18B"})
            EXPECT_FALSE(passos.contains(QString::fromLatin1(pas2018))) << pas2018;
        EXPECT_FALSE(ColumnesTaula(Connexio(), QStringLiteral("TXSIIA")).contains(QStringLiteral("R_PER_IVA"), Qt::CaseInsensitive));
    }
}

TEST_P(EmpresaTX2017, NewerDatabaseIsRefusedAndLeftAsItIs)
{
    // One newer version for each way of being newer: a later step sorted as text ("B18B" after
    // "B177"), the very next step, and a later family.
    for (const char* posterior : {"17.B18B", "17.B178", "18.A001"}) {
        ASSERT_TRUE(EscriuVersioDadesTX(Connexio(), QString::fromLatin1(posterior), false));
        QStringList passos;
        OnPasTransformacioTX = [&passos](const QString& parPas) { passos << parPas; };
        EXPECT_EQ(OnTransformaVersioDades(Connexio(), false), tM72Transf_ErrorVerssioMesModerna) << posterior;
        EXPECT_TRUE(passos.isEmpty());
        EXPECT_EQ(Versio(), QString::fromLatin1(posterior));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, EmpresaTX2017, ::testing::Values(te_FireBird, te_MySql), NomEngine2017);

TEST(VersioDades2017, ComparedByFamilyThenStep)
{
    // "17.B5" counts as "17.B005" and is older; unpadded, "B5" would sort after "B177". "17.A999"
    // is older too, since the letter decides before the digits.
    const std::pair<const char*, bool> casos[] = {
        {"17.B177", false}, {"17.B176", false}, {"17.B005", false}, {"17.B5", false}, {"16.F", false},
        {"17.A999", false}, {"17.B178", true},  {"17.B18B", true},  {"17.C001", true}, {"18.A", true},
    };
    for (const auto& [versio, mesModerna] : casos)
        EXPECT_EQ(ed2017::EsVersioMesModerna2017(QString::fromLatin1(versio)), mesModerna) << versio;
}

TEST(VersioDades2017, InstalledAsTheProgramsVersion)
{
    Programa2017();
    EXPECT_EQ(ConfiguracioContext().VerDat, QStringLiteral("17.B177"));
}

}  // namespace

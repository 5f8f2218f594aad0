#include "EmpresaTXFixture.h"
#include "M72.BD.SQL.h"
#include "TX.Defs.VarTX.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

TEST(DeclaracionsTest, ResultBoxesAndLaterDeclarationsOfEachModel)
{
    const struct {
        const char* model;
        const char* caselles;
        const char* tipus;
    } casos[] = {{"111", "D_030", "C"}, {"202", "D_003+D_034", "C"}, {"303", "D_071", "C"},
                 {"200", "D_621", "S"}, {"349", "", "C/S"},          {"390", "", "S"},
                 {"SII", "", ""}};
    for (const auto& c : casos) {
        QString tipus = "?";
        QString caselles = "?";
        DonaCasellaResultatModel(c.model, tipus, caselles);
        EXPECT_EQ(caselles, c.caselles) << c.model;
        EXPECT_EQ(tipus, c.tipus) << c.model;
    }
    QString tipus = "C";
    QString caselles = "D_999";
    DonaCasellaResultatModel("999", tipus, caselles);
    EXPECT_EQ(caselles, "");
    EXPECT_EQ(tipus, "C");
}

TEST(DeclaracionsTest, ResultBoxesAreSummedExactly)
{
    const QHash<QString, QVariant> fila = {{"D_003", QVariant::fromValue(Money::fromString(u"1200.10"))},
                                           {"D_034", QVariant::fromValue(Money::fromString(u"-0.35"))},
                                           {"D_071", QVariant()}};
    const auto valor = [&](const QString& camp) { return fila.value(camp); };
    EXPECT_EQ(SumaCampsDataset(valor, "D_003+D_034"), Money::fromString(u"1199.75"));
    EXPECT_EQ(SumaCampsDataset(valor, "D_071"), Money(0));
    EXPECT_EQ(SumaCampsDataset(valor, ""), Money(0));
}

TEST(DeclaracionsTest, QuartersAndInstalmentPeriods)
{
    const char* trimestrals[][2] = {{"1T", "1P"}, {"2T", "2P"}, {"3T", "2P"}, {"4T", "3P"}};
    for (const auto& c : trimestrals)
        EXPECT_EQ(PeriodeTrimestralAPagamentFraccionat(c[0]), c[1]) << c[0];
    const char* fraccionats[][2] = {{"1P", "1T"}, {"2P", "3T"}, {"3P", "4T"}};
    for (const auto& c : fraccionats)
        EXPECT_EQ(PeriodePagamentFraccionatATrimestral(c[0]), c[1]) << c[0];
}

TEST(DeclaracionsTest, DeductionByPreviousYearIncomeOfModel130)
{
    const char* casos[][2] = {{"12000.01", "0"}, {"12000", "25"}, {"11000.01", "25"}, {"11000", "50"},
                              {"10000", "75"},   {"9000.01", "75"}, {"9000", "100"},  {"-500", "100"}};
    for (const auto& c : casos)
        EXPECT_EQ(DeduccioRendiments130(Money::fromString(QString::fromLatin1(c[0]))),
                  Money::fromString(QString::fromLatin1(c[1])))
            << c[0];
}

TEST(DeclaracionsTest, ReportPeriodVariable)
{
    QList<int> llegits;
    const auto llegeix = [&](int numero) {
        llegits << numero;
        return QStringLiteral("Tercer trimestre");
    };
    tM72Opcions opcions;
    opcions.fPosaValorOpcio("Ejercicio", "2018");
    QString valor = "sense";
    EXPECT_FALSE(DonaVariablePeriodeInforme(opcions, llegeix, valor));
    EXPECT_EQ(valor, "sense");
    opcions.fPosaValorOpcio("PERIODO", "3T");
    ASSERT_TRUE(DonaVariablePeriodeInforme(opcions, llegeix, valor));
    EXPECT_EQ(valor, "3T-Tercer trimestre");
    EXPECT_EQ(llegits, QList<int>{20004});
}

// ---- Statements, built and run on a company database

// Field -> value of an INSERT statement built without commas inside its values.
QHash<QString, QString> ValorsInsert(const QString& parSQL)
{
    const int obre = parSQL.indexOf(u'(');
    const int tanca = parSQL.indexOf(u')');
    const QStringList camps = parSQL.mid(obre + 1, tanca - obre - 1).split(u',');
    const int obreValors = parSQL.indexOf(QLatin1String("VALUES ("));
    const QStringList valors = parSQL.mid(obreValors + 8, parSQL.size() - obreValors - 9).split(u',');
    QHash<QString, QString> resultat;
    EXPECT_EQ(camps.size(), valors.size());
    for (int i = 0; i < camps.size() && i < valors.size(); ++i)
        resultat[camps[i]] = valors[i];
    return resultat;
}

using DeclaracionsBDTest = EmpresaTXTest;

TEST_P(DeclaracionsBDTest, DeleteStatementsOfAPeriodRangeAndOfTheSii)
{
    tTXArraySQL sql;
    DonaSQLEsborraDeclaracionsPeriode("303", peTrimestre1, peTrimestre2, sql);
    EXPECT_EQ(sql, QStringList{"DELETE FROM TX303 WHERE (D_EMPRESA=:EMPRESA) AND ((D_PERIODO='1T') OR (D_PERIODO='2T'))"});

    sql.clear();
    DonaSQLEsborraDeclaracionsPeriode("340", peMes01, peMes01, sql);
    EXPECT_EQ(sql, (QStringList{"DELETE FROM TX340A WHERE (R_EMPRESA=:EMPRESA) AND ((R_PERIODO='01'))",
                                "DELETE FROM TX340B WHERE (R_EMPRESA=:EMPRESA) AND ((R_PERIODO='01'))",
                                "DELETE FROM TX340C WHERE (R_EMPRESA=:EMPRESA) AND ((R_PERIODO='01'))",
                                "DELETE FROM TX340D WHERE (R_EMPRESA=:EMPRESA) AND ((R_PERIODO='01'))",
                                "DELETE FROM TX340 WHERE (D_EMPRESA=:EMPRESA) AND ((D_PERIODO='01'))"}));

    sql.clear();
    DonaSQLEsborraDeclaracionsPeriode("SII", peAnual, peAnual, sql);
    QStringList sii = {"DELETE FROM TXSII WHERE (D_EMPRESA=:EMPRESA)"};
    for (char lletra = 'A'; lletra <= 'I'; ++lletra)
        sii << QStringLiteral("DELETE FROM TXSII%1 WHERE (R_EMPRESA=:EMPRESA)").arg(QLatin1Char(lletra));
    EXPECT_EQ(sql, sii);

    // No periods, no statement (an empty condition would fail the whole batch); the SII
    // statements have no period condition.
    sql.clear();
    DonaSQLEsborraDeclaracionsPeriode("303", peTrimestre2, peTrimestre1, sql);
    DonaSQLEsborraDeclaracionsPeriode("", peTrimestre1, peTrimestre4, sql);
    EXPECT_TRUE(sql.isEmpty());
    DonaSQLEsborraDeclaracionsPeriode("SII", peTrimestre2, peTrimestre1, sql);
    EXPECT_EQ(sql.size(), 10);
    EXPECT_THROW(DonaSQLEsborraDeclaracionsPeriode("999", peAnual, peAnual, sql), ETXDades);
}

TEST_P(DeclaracionsBDTest, InsertStatementsCarryTheDefaultsOfANewDeclaration)
{
    tTXArraySQL sql;
    DonaSQLCreaDeclaracionsPeriodes("303", peTrimestre1, peTrimestre4, sql);
    ASSERT_EQ(sql.size(), 4);
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(sql[t].startsWith("INSERT INTO TX303 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_USUARIO,"));
        const QHash<QString, QString> valors = ValorsInsert(sql[t]);
        EXPECT_EQ(valors["D_EMPRESA"], ":EMPRESA");
        EXPECT_EQ(valors["D_PERIODO"], QStringLiteral("'%1T'").arg(t + 1));
        EXPECT_EQ(valors["D_NUM_DEC"], "0");
        EXPECT_EQ(valors["D_USUARIO"], "'PROVES'");
        const char* tipus[][2] = {{"D_002", "4"},    {"D_005", "10"},   {"D_008", "21"},
                                  {"D_017", "0.50"}, {"D_020", "1.40"}, {"D_023", "5.20"}};
        for (const auto& c : tipus)
            EXPECT_EQ(valors[c[0]], c[1]) << c[0];
        EXPECT_EQ(valors["D_001"], "0");
        EXPECT_EQ(valors["D_IND_PRE"], "''");
        EXPECT_EQ(valors["D_OBSERVAC"], "''");
        EXPECT_FALSE(valors.contains("D_FECHA"));
        // Every other field of the return, dates left out.
        const tM72DefinicioCamps& camps = *context->Taules.at(context->QuinaTaulaEs("TX303")).DefCamps;
        for (int i = 0; i < camps.Count(); ++i)
            EXPECT_EQ(valors.contains(camps[i]->NomCamp), camps[i]->Tipus != tData) << camps[i]->NomCamp.toStdString();
    }

    sql.clear();
    DonaSQLCreaDeclaracionsPeriodes("390", peAnual, peAnual, sql);
    ASSERT_EQ(sql.size(), 1);
    const QHash<QString, QString> valors390 = ValorsInsert(sql[0]);
    for (const char* camp : {"D_DA00", "D_REG_DEV", "D_RG_GENT", "D_GR_DOMI", "D_GR_DEPE", "D_TRE_163", "D_AL_UPER"})
        EXPECT_EQ(valors390[camp], "'N'") << camp;
    EXPECT_EQ(valors390["D_001"], "0");
    EXPECT_EQ(valors390["D_AC00"], "''");

    sql.clear();
    DonaSQLCreaDeclaracionsPeriodes("SII", peAnual, peAnual, sql);
    EXPECT_EQ(sql, QStringList{"INSERT INTO TXSII (D_EMPRESA,D_USUARIO,D_CERTIF,D_OBSERVAC) "
                               "VALUES (:EMPRESA,'PROVES','','')"});
    sql.clear();
    DonaSQLCreaDeclaracionsPeriodes("303", peTrimestre2, peTrimestre1, sql);
    EXPECT_TRUE(sql.isEmpty());
}

TEST_P(DeclaracionsBDTest, BuiltStatementsRunAsOneBatchForTheCompany)
{
    CreaEmpresa(401);
    CreaEmpresa(402);
    // A user code with a quote stays a value.
    context->PosaLUsuari(QStringLiteral("O'NEIL"));
    const tM72Opcions empresa = DbParams({{"EMPRESA", 401}});
    tTXArraySQL sql;
    DonaSQLCreaDeclaracionsPeriodes("303", peTrimestre1, peTrimestre4, sql);
    DonaSQLCreaDeclaracionsPeriodes("390", peAnual, peAnual, sql);
    DonaSQLCreaDeclaracionsPeriodes("SII", peAnual, peAnual, sql);
    ASSERT_TRUE(ExecutaSQLAmbOpcions(sql, empresa, &Connexio()));
    ASSERT_TRUE(ExecutaSQLAmbOpcions(sql, DbParams({{"EMPRESA", 402}}), &Connexio()));

    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TX303 WHERE D_EMPRESA=401"), 4);
    auto fila = Connexio().Open("SELECT D_NUM_DEC, D_USUARIO, D_002, D_017, D_023, D_FECHA, D_IND_PRE FROM TX303 "
                                "WHERE D_EMPRESA=401 AND D_PERIODO='3T'");
    ASSERT_TRUE(fila->Next());
    EXPECT_EQ(fila->Value(0).toInt(), 0);
    EXPECT_EQ(fila->Value(1).toString().trimmed(), "O'NEIL");
    EXPECT_EQ(Money::fromVariant(fila->Value(2)), Money(4));
    EXPECT_EQ(Money::fromVariant(fila->Value(3)), Money::fromString(u"0.5"));
    EXPECT_EQ(Money::fromVariant(fila->Value(4)), Money::fromString(u"5.2"));
    EXPECT_TRUE(fila->Value(5).isNull());
    EXPECT_EQ(fila->Value(6).toString().trimmed(), "");
    fila.reset();
    EXPECT_EQ(Valor("SELECT D_DA00 FROM TX390 WHERE D_EMPRESA=401 AND D_PERIODO='AN'").toString(), "N");
    EXPECT_EQ(Valor("SELECT D_USUARIO FROM TXSII WHERE D_EMPRESA=401").toString().trimmed(), "O'NEIL");

    // Deleting the first half-year and the SII leaves the rest, and the other company alone.
    Connexio().ExecSQL("INSERT INTO TXSIIA (R_EMPRESA, R_NUM_FAC) VALUES (401, 'F-1')");
    sql.clear();
    DonaSQLEsborraDeclaracionsPeriode("303", peTrimestre1, peTrimestre2, sql);
    DonaSQLEsborraDeclaracionsPeriode("SII", peAnual, peAnual, sql);
    ASSERT_TRUE(ExecutaSQLAmbOpcions(sql, empresa, &Connexio()));
    QStringList periodes;
    auto restants = Connexio().Open("SELECT D_PERIODO FROM TX303 WHERE D_EMPRESA=401 ORDER BY D_PERIODO");
    while (restants->Next())
        periodes << restants->Value(0).toString();
    restants.reset();
    EXPECT_EQ(periodes, (QStringList{"3T", "4T"}));
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSII WHERE D_EMPRESA=401"), 0);
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIA WHERE R_EMPRESA=401"), 0);
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TX303 WHERE D_EMPRESA=402"), 4);
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSII WHERE D_EMPRESA=402"), 1);
}

TEST_P(DeclaracionsBDTest, LastDeclarationNumberOfAPeriod)
{
    CreaEmpresa(403);
    const QString insert = "INSERT INTO TX111 (D_EMPRESA, D_PERIODO, D_NUM_DEC, D_FECHA) VALUES (403, '2T', :N, :F)";
    Connexio().ExecSQL(insert, DbParams({{"N", 0}, {"F", QDate(2018, 7, 10)}}));
    Connexio().ExecSQL(insert, DbParams({{"N", 1}, {"F", QDate(2018, 7, 15)}}));
    Connexio().ExecSQL(insert, DbParams({{"N", 2}, {"F", QVariant()}}));
    const struct {
        tPeriode periode;
        QDate data;
        bool nomesPresentades;
        int ultim;
    } casos[] = {
        {peTrimestre2, QDate(), false, 2},
        {peTrimestre2, QDate(2018, 7, 10), false, 2},  // the date only counts for presented ones
        {peTrimestre2, QDate(), true, 1},
        {peTrimestre2, QDate(2018, 7, 10), true, 0},
        {peTrimestre2, QDate(2018, 1, 1), true, 0},
        {peTrimestre3, QDate(), false, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DonaUltimNumeroDeclaracio(*context, "TX111", "403", c.data, c.nomesPresentades, c.periode), c.ultim)
            << c.periode << " " << c.nomesPresentades << " " << c.data.toString(Qt::ISODate).toStdString();

    tM72DadesDeThread senseEmpresa;
    EXPECT_EQ(DonaUltimNumeroDeclaracio(senseEmpresa, "TX111", "403", QDate(), false, peTrimestre2), -1);
}

TEST_P(DeclaracionsBDTest, SecondMonthOfAQuarterWithout349OfTheMonthBefore)
{
    CreaEmpresa(404);
    // January was declared on its own; April was not, though May was.
    Connexio().ExecSQL("INSERT INTO TX349 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (404, '01', 0)");
    Connexio().ExecSQL("INSERT INTO TX349 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (404, '05', 0)");
    const struct {
        tPeriode periode;
        bool amplia;
    } casos[] = {{peMes02, false}, {peMes05, true},       {peMes08, true}, {peMes11, true},
                 {peMes01, false}, {peMes03, false},      {peMes04, false}, {peTrimestre1, false},
                 {peAnual, false}, {peAutomatic, false}};
    for (const auto& c : casos)
        EXPECT_EQ(EsSegonMesSense349("404", c.periode), c.amplia) << c.periode;
}

INSTANTIATE_TEST_SUITE_P(Engines, DeclaracionsBDTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace

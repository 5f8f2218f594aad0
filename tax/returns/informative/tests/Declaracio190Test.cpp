// Model 190 without its window, on both engines: [01] skips rows without amounts, the check
// against model 111 less key L's exempt amounts, the editor rules by key, the ledger's sums by
// modality, the payroll import summing a payee's lines return by return, last year's copy, and
// the filing file of payees of every record block, each field with a value of its own.

#include "DbConnection.h"
#include "FilingKinds.h"
#include "ImportFixture.h"
#include "TX.Declaracio190.h"
#include "TX.Importacio190.h"
#include "TX.Defs.PeriodeModel.h"
#include "TX.ImportacioRetencions.h"

#include <QBuffer>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

// Lists print as their rows joined.
inline void PrintTo(const QStringList& parLlista, std::ostream* parSortida)
{
    *parSortida << parLlista.join(u';').toStdString();
}

namespace {

// Parses amounts written with a decimal point, such as "123456.78". Rows store them through
// toVariant, so the amounts written and those expected share one representation.
Money M(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}

// Pure rules that need no database, hence a plain TEST: it runs once and not once per engine.
TEST(Declaracio190, EditorRulesByKeySubkeyAndFamilySituation)
{
    // One question to EditorActiu190: the editor, then the key, subkey and family situation typed
    // so far, any of which may still be empty.
    struct Cas {
        const char* Editor;
        const char* Clau;
        const char* Subclau;
        const char* SitFam;
        bool Actiu;
    };
    // Neighbouring cases change one condition at a time. NifCony, for instance, needs both key A
    // and situation 2: it is closed for A with 1 and also for G with 2. AnyNaix opens for subkey 3
    // of key B and stays closed for subkey 2.
    const Cas casos[] = {
        {"Subclau", "", "", "", true},          {"Subclau", "A", "", "", false},
        {"Subclau", "G", "", "", true},         {"ContracteRel", "A", "", "", true},
        {"ContracteRel", "G", "1", "", false},  {"PercepcionsIncapLab", "B", "1", "", true},
        {"PercepcionsIncapLab", "B", "2", "", false}, {"IngresACompteEfecIncapLab", "B", "1", "", false},
        {"AnyNaix", "B", "2", "", false},       {"AnyNaix", "B", "3", "", true},
        {"Fm3A", "C", "", "", true},            {"DespDedu", "E", "1", "", true},
        {"AnyNaix", "E", "1", "", false},       {"NifCony", "A", "", "2", true},
        {"NifCony", "A", "", "1", false},       {"NifCony", "G", "1", "2", false},
        {"Perceptor", "G", "1", "", true}};
    for (const Cas& c : casos)
        EXPECT_EQ(EditorActiu190(QLatin1String(c.Editor), QLatin1String(c.Clau), QLatin1String(c.Subclau),
                                 QLatin1String(c.SitFam)),
                  c.Actiu)
            << c.Editor << " " << c.Clau << c.Subclau;
    // The first pair spells out its type because the list takes its element type from it; the bare
    // braces that follow are converted to that type.
    for (const auto& [model, lletra] : {std::pair{"111", u'N'}, {"303", u'N'}, {"190", u'S'}, {"200", u'S'},
                                        {"202", u'T'}, {"340", u'R'}, {"349", u'L'}, {"130", u'Q'}})
        EXPECT_EQ(DonaTipusPeriodeModel(QLatin1String(model)), QChar(lletra)) << model;
    // The whole argument line is compared, blanks included: it starts with one and has two before
    // -j. The arguments 3, 2018, 7 and ADMIN follow -j, -a, -n and -z, the annual period becomes
    // -mAN, and the final true adds -c.
    EXPECT_EQ(LiniaConvertidor190(3, "2018", 7, peAnual, "ADMIN", true),
              QStringLiteral(" -o190  -j3 -a2018 -n7 -mAN -zADMIN -c"));
}

// The tests write rows straight into the tables with these helpers, run the import or the
// recalculation, and read the result back as text, one string per row with its columns joined by
// "|".
class Declaracio190Test : public ImportacioTest {
protected:
    // Gives each engine its own range of company numbers: E(1) is 2801 on one and 2901 on the
    // other. parN must stay below 100, or the first range would run into the second.
    int E(int parN) const { return (MySql() ? 2900 : 2800) + parN; }
    // Stores a payee of the annual return number 0 with its identifying columns, to which
    // parImports adds the amounts. A null parConnexio means this year's connection; the copy test
    // passes last year's.
    void Perceptor(int parEmpresa, const char* parNif, const char* parClau, int parSubclau,
                   const QList<std::pair<QString, QVariant>>& parImports, DbConnection* parConnexio = nullptr)
    {
        Fila(parConnexio ? *parConnexio : Connexio(), QStringLiteral("TX190A"),
             QList<std::pair<QString, QVariant>>{{"R_EMPRESA", parEmpresa},
                                                 {"R_PERIODO", "AN"},
                                                 {"R_NUM_DEC", 0},
                                                 {"R_NIF_DEC", QLatin1String(parNif)},
                                                 {"R_NOMBRE", "PERCEPTOR"},
                                                 {"R_CLAVE", QLatin1String(parClau)},
                                                 {"R_SUBCLAVE", parSubclau},
                                                 {"R_EJER_DEV", 0}}
                 + parImports);
    }
    // Adds a payment to the ledger that ImportaPercepcions sums. The subkey and the accrual year
    // are fixed at 0, so a payment can meet only payees stored with those same values.
    void Pagament(int parEmpresa, const char* parNif, int parLinia, const char* parClau, int parModalitat,
                  const char* parBase, const char* parRet)
    {
        Fila(Connexio(), QStringLiteral("TXPER"),
             {{"P_MODELO", 190}, {"P_EMPRESA", parEmpresa}, {"P_NIF_PER", QLatin1String(parNif)},
              {"P_LINEA", parLinia}, {"P_CLAVE", QLatin1String(parClau)}, {"P_SUBCLAVE", 0},
              {"P_MODALID", parModalitat}, {"P_EJER_DEV", 0}, {"P_BASE_RET", M(parBase).toVariant()},
              {"P_IMP_RET", M(parRet).toVariant()}});
    }
    // Reads the return's three totals: the number of payees, what they were paid and what was
    // withheld.
    QStringList Capcalera(int parEmpresa)
    {
        return Files("SELECT D_001,D_002,D_003 FROM TX190 WHERE D_EMPRESA=:e AND D_NUM_DEC=0", DbParams({{"e", parEmpresa}}));
    }
    // True when the totals had to change. A second call over the same rows gives false.
    bool Recalcula(int parEmpresa)
    {
        auto t = ObreDeclaracio(*context, "TX190", parEmpresa, peAnual, 0);
        return Recalcula190(*t);
    }
    // The column order is part of what the tests expect: cash and its withholding, in kind and its
    // two payments on account, then the five incapacity columns, with R_I_CTR_IL before
    // R_I_CTE_IL. Sorting by NIF and key makes the list comparable on both engines.
    QStringList Imports(int parEmpresa)
    {
        return Files("SELECT R_NIF_DEC,R_CLAVE,R_PER_DIN,R_RET_PRAC,R_PER_ESP,R_ING_CTA1,R_ING_CTA2,R_PREST_IL,"
                     "R_RPICE_IL,R_PESP_IL,R_I_CTR_IL,R_I_CTE_IL FROM TX190A WHERE R_EMPRESA=:e ORDER BY R_NIF_DEC,R_CLAVE",
                     DbParams({{"e", parEmpresa}}));
    }
    // The payroll companies table of this test's own, beside the company's tables.
    void TaulaEmpresesNomina()
    {
        // Selecting from the table is the test for its existence: an exception means it is not
        // there yet and has to be created. A table that already exists is kept with its rows.
        try {
            Connexio().Open(QStringLiteral("SELECT COUNT(*) FROM PYEMP"))->Next();
            return;
        } catch (const std::exception&) {
        }
        // The payroll import finds a company here by E_NUMERO and asks for its lines by E_NIF. The
        // tests leave E_CLAVE111 null.
        Connexio().ExecSQL("CREATE TABLE PYEMP (E_NUMERO INTEGER NOT NULL, E_NIF VARCHAR(9), E_CLAVE111 CHAR(1))");
    }
};

// The recalculated totals are then handed to the check against model 111, so the amounts of the
// 111 returns below are chosen to meet them.
TEST_P(Declaracio190Test, TotalsSkipRowsWithoutAmountsAndTheCheckAgainst111)
{
    Empresa(Connexio(), E(1));
    Declaracio(Connexio(), "190", E(1), "AN", 0);
    Perceptor(E(1), "11111111H", "A", 0, {{"R_PER_DIN", M("1000").toVariant()}, {"R_RET_PRAC", M("150").toVariant()}});
    // A negative cash payment counts in [02], not its withholding; in kind 0 brings its payment on account.
    Perceptor(E(1), "22222222J", "A", 0, {{"R_PER_DIN", M("-100").toVariant()}, {"R_RET_PRAC", M("15").toVariant()},
                                         {"R_ING_CTA1", M("7").toVariant()}, {"R_ING_CTA2", M("9").toVariant()}});
    // A payee with no amounts at all, present only to be skipped by the count.
    Perceptor(E(1), "33333333P", "G", 1, {});
    Perceptor(E(1), "44444444A", "L", 1, {{"R_PER_DIN", M("300").toVariant()}});
    EXPECT_TRUE(Recalcula(E(1)));
    // Three payees have amounts. Paid: 1000 - 100 + 300 = 1200. Withheld: 150 + 7 = 157, where the
    // 7 is R_ING_CTA1 of the negative row; its R_RET_PRAC of 15 and its R_ING_CTA2 of 9 stay out.
    EXPECT_EQ(Capcalera(E(1)), QStringList{"3|1200|157"}) << "the row without amounts is not counted";
    EXPECT_FALSE(Recalcula(E(1)));

    const QVariant base = M("1200").toVariant(), retencio = M("157").toVariant();
    // The check answers with the number of a message. Here no 111 return has been stored yet, so
    // this must run before the inserts below.
    EXPECT_EQ(ComprovaAmb111(Connexio(), E(1), "AN", 0, base, retencio), 35364) << "no model 111 return: that alone";
    // Two returns for the same quarter, number 0 and number 1. The later one stands for the
    // quarter: adding 5000 as well would spoil the agreement expected below.
    Declaracio(Connexio(), "111", E(1), "1T", 0, {{"D_002", M("5000").toVariant()}, {"D_003", M("1").toVariant()}});
    Declaracio(Connexio(), "111", E(1), "1T", 1, {{"D_002", M("600").toVariant()}, {"D_003", M("100").toVariant()}});
    // The second quarter uses another pair of boxes, which the check must add too: 600 + 300 = 900
    // paid and 100 + 57 = 157 withheld over the year.
    Declaracio(Connexio(), "111", E(1), "2T", 0, {{"D_026", M("300").toVariant()}, {"D_027", M("57").toVariant()}});
    // 35363 is the answer when both sides agree: 1200 less key L's 300 is the 900 of model 111,
    // and 157 equals 157.
    EXPECT_EQ(ComprovaAmb111(Connexio(), E(1), "AN", 0, base, retencio), 35363) << "key L's 300 is left out of [02]";
    // With 900 declared, taking off key L's 300 leaves 600 against 900, and the answer becomes the
    // one for a difference.
    EXPECT_EQ(ComprovaAmb111(Connexio(), E(1), "AN", 0, M("900").toVariant(), retencio), 35365);
}

// The payments below cover several modalities, with amounts chosen so that each sum shows which
// column a modality went to.
TEST_P(Declaracio190Test, TheLedgerSumsByModalityIntoExistingRowsOnly)
{
    Empresa(Connexio(), E(2));
    Declaracio(Connexio(), "190", E(2), "AN", 0);
    // The stored amount of 1 must be replaced and not added to: the result is 1000, not 1001.
    Perceptor(E(2), "11111111H", "A", 0, {{"R_PER_DIN", M("1").toVariant()}});
    Perceptor(E(2), "22222222J", "G", 0, {});
    Pagament(E(2), "11111111H", 1, "A", 1, "1000", "150");
    Pagament(E(2), "11111111H", 2, "A", 2, "100", "10");
    Pagament(E(2), "11111111H", 3, "A", 3, "50", "5");
    Pagament(E(2), "11111111H", 4, "A", 4, "200", "20");
    Pagament(E(2), "11111111H", 5, "A", 6, "30", "3");
    Pagament(E(2), "22222222J", 6, "G", 2, "80", "8");
    Pagament(E(2), "22222222J", 7, "G", 3, "40", "4");
    // A payee of the ledger that has no row in the return. Its 500 and 50 must appear neither in
    // the rows nor in the totals.
    Pagament(E(2), "99999999R", 8, "A", 1, "500", "50");
    tTX72ProcessosImportacio190 importador;
    ASSERT_TRUE(importador.ImportaPercepcions(*context, E(2), peAnual, false, 0, QString()));
    // For key A modality 1 fills cash, 2 and 3 add up in kind (100 + 50 = 150, and 10 + 5 = 15 on
    // account), 4 fills incapacity in cash and 6 incapacity in kind. For key G the in kind is 80 +
    // 40 = 120, but modality 3 takes its 4 to R_ING_CTA2.
    EXPECT_EQ(Imports(E(2)),
              (QStringList{"11111111H|A|1000|150|150|15|0|200|20|30|0|3",
                           "22222222J|G|0|0|120|8|4|0|0|0|0|0"}))
        << "key A's payments on account in kind go to the made ones; no row for the ledger's third payee";
    // The import also leaves the totals up to date: 1000 + 150 + 200 + 30 + 120 = 1500 paid, and
    // 150 + 15 + 20 + 3 + 8 = 196 withheld. Key G's 4 in R_ING_CTA2 is not part of the second sum.
    EXPECT_EQ(Capcalera(E(2)), QStringList{"2|1500|196"});
}

// Three companies go through a single import: E(3) is filled, E(4) has no payroll company and E(5)
// has a return with a presentation date.
TEST_P(Declaracio190Test, PayrollLinesOfAPayeeMakeOneRowReturnByReturn)
{
    // Must come before the inserts into PYEMP, as the table may not exist yet.
    TaulaEmpresesNomina();
    Empresa(Connexio(), E(3));
    Empresa(Connexio(), E(4));
    Empresa(Connexio(), E(5));
    Declaracio(Connexio(), "190", E(3), "AN", 0);
    Declaracio(Connexio(), "190", E(4), "AN", 0);
    Declaracio(Connexio(), "190", E(5), "AN", 0, {{"D_FECHA", QDate(2019, 1, 20)}});
    // A stored row keeps its relation 1 and loses last run's amounts.
    Perceptor(E(3), "11111111H", "A", 0, {{"R_PER_DIN", M("999").toVariant()}, {"R_REL_LAB", 1}});
    // This payee is in none of the payroll lines. Its row is kept, but last run's 5 must go.
    Perceptor(E(3), "77777777B", "A", 0, {{"R_PER_DIN", M("5").toVariant()}});
    // E(4) gets no row here on purpose: that absence is what leaves its return untouched.
    Connexio().ExecSQL("INSERT INTO PYEMP (E_NUMERO,E_NIF) VALUES (:e,'B33333333')", DbParams({{"e", E(3)}}));
    Connexio().ExecSQL("INSERT INTO PYEMP (E_NUMERO,E_NIF) VALUES (:e,'B55555555')", DbParams({{"e", E(5)}}));
    // Builds a payroll line. The arguments are what varies between lines; the personal data is the
    // same in all of them, so the test can tell the fields that are summed from those taken once.
    const auto linia = [](const char* parNif, const char* parClau, const char* parDin, const char* parRet, int parRelacio,
                          const char* parReduccio) {
        return QVariantMap{{"L_NIFTRA", parNif},   {"L_CLVPERC", parClau},  {"L_SUBCLAVE", 0},
                           {"L_ANODEVEN", 0},      {"L_DESCTRA", "GARCIA"}, {"L_CODPOS", "51"},
                           {"L_IMP_DIN", M(parDin).toVariant()},            {"L_RET_DIN", M(parRet).toVariant()},
                           {"L_F_NACI", 1980},     {"L_SITUFAM", 2},        {"L_NIFCON", "22222222J"},
                           {"L_RELACION", parRelacio}, {"L_REDUCCI", M(parReduccio).toVariant()},
                           {"L_RETSS", M("10").toVariant()}, {"L_TOTHIJOS", 3}, {"L_HM3", 1}};
    };
    QStringList nifs;
    // Stands in for the payroll's reader. It notes the NIF it is asked for and gives the same
    // lines whatever the company, so nifs shows which companies got as far as being read. It holds
    // nifs by reference, which must therefore outlive it.
    const tTXLiniesNomina190 linies = [&](const QString& parNif) {
        nifs << parNif;
        return QList<QVariantMap>{linia("11111111H", "A", "1000", "150", 2, "100"),
                                  linia("11111111H", "A", "500", "75", 3, "50"),
                                  linia("", "A", "1", "1", 1, "0")};
    };
    // Emptied so that the count at the end covers only this import.
    Avisos.clear();
    // With -1 in the company's place the run is not tied to one company, which is why the list of
    // written ones is checked with contains and not for equality.
    const QList<int> escrites = ImportaNomina190(*context, Connexio(), -1, false, 0, linies);
    EXPECT_TRUE(escrites.contains(E(3)));
    EXPECT_FALSE(escrites.contains(E(4))) << "no payroll company of its number: left alone";
    EXPECT_FALSE(escrites.contains(E(5))) << "a presented return is skipped";
    EXPECT_TRUE(nifs.contains("B33333333"));
    EXPECT_FALSE(nifs.contains("B55555555"));
    // Two lines make one row: 1000 + 500 = 1500, 150 + 75 = 225, reductions 100 + 50 = 150 and
    // deductible expenses 10 + 10 = 20. Relation 1 stays although the lines say 2 and 3. The
    // children are counted once, 3 - 1 = 2 and not 4. Postal code 51 gives both the province and
    // the "S" of R_CEU_MEL.
    EXPECT_EQ(Files("SELECT R_NIF_DEC,R_PER_DIN,R_RET_PRAC,R_REL_LAB,R_REDUCC,R_GAS_DED,R_CEU_MEL,R_PROVIN,R_HRES,"
                    "R_NIF_CONY FROM TX190A WHERE R_EMPRESA=:e ORDER BY R_NIF_DEC",
                    DbParams({{"e", E(3)}})),
              (QStringList{"11111111H|1500|225|1|150|20|S|51|2|22222222J",
                           "77777777B|0|0|0|0|0||0|0|"}));
    // The row left at zero is still in the table but no longer counts as a payee.
    EXPECT_EQ(Capcalera(E(3)), QStringList{"1|1500|225"});
    EXPECT_EQ(Avisos.size(), 1) << "the line without NIF is told once";
}

// The copy brings the payees over so that only the amounts remain to be typed. Both years need the
// company and its return before it runs.
TEST_P(Declaracio190Test, LastYearsCopyZeroesEveryAmount)
{
    DbConnection& anterior = ObreAnyAnterior();
    Empresa(anterior, E(6), {{"E_190", "S"}});
    Declaracio(anterior, "190", E(6), "AN", 0);
    // One ordinary amount and two of the incapacity block, so that clearing only the first group
    // would be noticed.
    Perceptor(E(6), "11111111H", "A", 0,
              {{"R_PER_DIN", M("1000").toVariant()}, {"R_PESP_IL", M("5").toVariant()}, {"R_I_CTE_IL", M("1").toVariant()}},
              &anterior);
    Empresa(Connexio(), E(6), {{"E_190", "S"}});
    Declaracio(Connexio(), "190", E(6), "AN", 0);
    tTX72ProcessosImportacio190 importador;
    // The target comes first (company, period, kind of return), then the connection and return it
    // is copied from.
    ASSERT_TRUE(importador.ImportaDePeriode(*context, E(6), peAnual, tdi_Ultima, anterior, peAnual, tdi_Normal, 0, 0));
    EXPECT_EQ(Imports(E(6)), QStringList{"11111111H|A|0|0|0|0|0|0|0|0|0|0"});
    // The copied row exists, but without amounts it is not counted. Model 193 counts such rows.
    EXPECT_EQ(Capcalera(E(6)), QStringList{"0|0|0"});
}

// Payees of the keys and subkeys that choose the personal, zero and incapacity blocks, a minor
// with a representative, a year of birth missing, Ceuta and Melilla and a row with nothing
// paid. Their amounts all differ, and the counts of the rows with personal data are such that
// any two count fields differ in one row at least, so that a field taken from another column
// changes the file.
TEST_P(Declaracio190Test, TheFilingFileOfPayeesOfEveryBlockAgainstTheFileItWrites)
{
    using Camps = QList<std::pair<QString, QVariant>>;
    const int empresa = E(90);
    Empresa(Connexio(), empresa,
            {{"E_NIF", "B12345674"}, {"E_NOMBRE", "Talleres Puig, S.L."}, {"E_NOM_FIS", "TALLERES PUIG SL"},
             {"E_TELEFONO", "93 123 45 67"}, {"E_REPNOMBR", "Puig Vila, Anna"}, {"E_E_MAIL", "anna@talleres.cat"}});
    // The totals are stored by hand and nothing recalculates them here. The 10 is the number of
    // payees below that have something paid.
    Declaracio(Connexio(), "190", empresa, "AN", 0,
               {{"D_001", 10}, {"D_002", M("123456.78").toVariant()}, {"D_003", M("23456.71").toVariant()}});
    // Payee parN's amounts; its one-digit counts ((i * parK + parD) % 19) % 10 and its two-digit
    // ones, all different; then parAltres, over those.
    const auto camps = [](int parN, int parK, int parD, const Camps& parAltres) {
        // An amount is built from parN * 1000 + i + 1, so payee 1 uses 1001 to 1014 and payee 2
        // uses 2001 to 2014: no two columns share a value, within a payee or between them.
        const char* imports[] = {"R_PER_DIN",  "R_RET_PRAC", "R_PER_ESP", "R_ING_CTA1", "R_ING_CTA2",
                                 "R_PREST_IL", "R_RPICE_IL", "R_PESP_IL", "R_I_CTE_IL", "R_I_CTR_IL",
                                 "R_REDUCC",   "R_GAS_DED",  "R_PEN_COM", "R_ANU_ALI"};
        // There are 18 fields and 19 is prime, so the remainders by 19 all differ within a row;
        // the remainder by 10 then makes some coincide. With parK 1 and parD 0, R_HM3A and
        // R_A3365ENT both get 0, but with 3 and 5 they get 5 and 6. That is why payees use
        // different factors.
        const char* uns[] = {"R_HM3A",  "R_HM3AENT", "R_COMPHIJ1", "R_COMPHIJ2", "R_COMPHIJ3", "R_AM75A",
                             "R_AM75AENT", "R_A75MA", "R_A75MAENT", "R_A3365", "R_A3365ENT", "R_AMOVR",
                             "R_AMOVRENT", "R_A65M", "R_A65MENT", "R_MINUSV", "R_REL_LAB", "R_SIT_FAM"};
        // The eight fields get the eight multiples of 11 from 11 to 88 in an order that depends on
        // parN, since 3 and 8 share no factor. For payee 1 the first is 11 + 1 * 11 = 22 and the
        // second 11 + 4 * 11 = 55.
        const char* dos[] = {"R_HRES", "R_HRESENT", "R_H3365", "R_H3365ENT", "R_HMOVR", "R_HMOVRENT", "R_H65M", "R_H65MENT"};
        // A map, so that a value given in parAltres replaces the computed one. Appending to a list
        // would name the column twice in the insert.
        QMap<QString, QVariant> valors;
        for (int i = 0; i < int(std::size(imports)); ++i)
            valors[QLatin1String(imports[i])] = Money::fromUnits(qint64(parN * 1000 + i + 1) * 10100).toVariant();
        for (int i = 0; i < int(std::size(uns)); ++i)
            valors[QLatin1String(uns[i])] = ((i * parK + parD) % 19) % 10;
        for (int i = 0; i < int(std::size(dos)); ++i)
            valors[QLatin1String(dos[i])] = 11 + (i * 3 + parN) % 8 * 11;
        // Must follow the three loops, or the computed values would overwrite the payee's own.
        for (const auto& [camp, valor] : parAltres)
            valors[camp] = valor;
        Camps resultat;
        for (auto i = valors.cbegin(); i != valors.cend(); ++i)
            resultat.append({i.key(), i.value()});
        return resultat;
    };
    // The payee of key L does not go through camps and has only a name and a cash amount. The one
    // with nothing paid does have a year of birth and a child count, which shows that personal
    // data alone does not earn a record.
    const struct {
        const char* nif;
        const char* clau;
        int subclau;
        Camps camps;
    } perceptors[] = {
        {"10000001S", "A", 1,
         camps(1, 1, 0, {{"R_NOMBRE", "Roca Serra, Joan"}, {"R_PROVIN", 52}, {"R_ANO_NAC", 1971},
                         {"R_NIF_CONY", "19283746V"}, {"R_MOVILI", "S"}, {"R_PRESVIV", "N"}})},
        // Negative in kind: no payments on account in kind; no incapacity withholding without
        // its perception; no year of birth.
        {"20000002F", "A", 1,
         camps(2, 3, 5, {{"R_NIF_REP", "90000012T"}, {"R_NOMBRE", "Vidal Mas, Pau"}, {"R_PROVIN", 8}, {"R_PRESVIV", "s"},
                         {"R_PER_ESP", M("-12.34").toVariant()}, {"R_PREST_IL", M("0").toVariant()}})},
        {"30000003E", "B", 1, camps(3, 7, 2, {{"R_NOMBRE", "Pensionista Uno"}, {"R_PROVIN", 17}, {"R_ANO_NAC", 1950}})},
        {"40000004Z", "B", 3, camps(4, 5, 11, {{"R_NOMBRE", "Pensionista Dos"}, {"R_PROVIN", 43}, {"R_ANO_NAC", 1948}})},
        {"50000005Y", "B", 2, camps(5, 1, 4, {{"R_NOMBRE", "Pensionista Tres"}, {"R_PROVIN", 25}, {"R_ANO_NAC", 1940}})},
        {"60000006K", "C", 0, camps(6, 2, 7, {{"R_NOMBRE", "Desempleo, Cuatro"}, {"R_PROVIN", 51}, {"R_ANO_NAC", 1990}})},
        {"70000007J", "E", 2, camps(7, 1, 1, {{"R_NOMBRE", "Consejero, Cinco"}, {"R_PROVIN", 7}})},
        {"71000008C", "H", 1, camps(8, 1, 2, {{"R_NOMBRE", "Agricultor, Seis"}, {"R_PROVIN", 51}})},
        {"72000009G", "L", 5, {{"R_NOMBRE", "Exentas, Siete"}, {"R_PER_DIN", M("1500.55").toVariant()}}},
        // Nothing paid: left out.
        {"73000010B", "A", 1, {{"R_NOMBRE", "Sin Importes"}, {"R_ANO_NAC", 1985}, {"R_HM3A", 1}}},
        {"B87654323", "G", 1, camps(9, 1, 3, {{"R_NOMBRE", "Serveis Tecnics, S.L."}, {"R_PROVIN", 8}})},
    };
    // Adds what identifies the row to the payee's own columns. The accrual year is 2018 for all of
    // them.
    for (const auto& p : perceptors)
        Fila(Connexio(), QStringLiteral("TX190A"),
             Camps{{"R_EMPRESA", empresa}, {"R_PERIODO", "AN"}, {"R_NUM_DEC", 0}, {"R_NIF_DEC", QLatin1String(p.nif)},
                   {"R_CLAVE", QLatin1String(p.clau)}, {"R_SUBCLAVE", p.subclau}, {"R_EJER_DEV", 2018}}
                 + p.camps);

    QBuffer escrit;
    escrit.open(QIODevice::WriteOnly);
    QString motiu;
    // The writer is looked up by its class name and writes to any device, here a buffer in memory.
    // If it refuses, motiu holds the reason and becomes the failure's text.
    ASSERT_TRUE(DonaClasseTelematic(QStringLiteral("tTXT190"))->GravaTelematic("AN", false, 0, false, empresa, escrit, &motiu))
        << motiu.toStdString();
    // The directory is a string literal set when compiling, joined to the file name by the
    // preprocessor's adjacent literals. A missing file stops the test here.
    QFile golden(QStringLiteral(TAXORA_GOLDEN_DIR "/190_blocs_de_perceptors.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray esperat = golden.readAll();
    // Eleven records of 502 bytes, 5522 in all: one for the declaring company and ten for the
    // payees with amounts.
    ASSERT_EQ(escrit.data().size(), 11 * 502);
    // Compared record by record so that a failure names the one that differs. The loop runs to the
    // longer of the two; past the end of the shorter one mid gives nothing, so a missing or extra
    // record fails as well.
    for (qsizetype i = 0; i < esperat.size() || i < escrit.data().size(); i += 502)
        EXPECT_EQ(escrit.data().mid(i, 502).toStdString(), esperat.mid(i, 502).toStdString()) << "record " << i / 502 + 1;
}

// Runs the TEST_P cases above once per engine, with NomEngine giving the suffix of each run's
// name.
INSTANTIATE_TEST_SUITE_P(Engines, Declaracio190Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace

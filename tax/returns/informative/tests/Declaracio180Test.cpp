// Model 180 without its window, on both engines: the header's totals, the check against the
// year's model 115 returns, the guard on deleting ledger-fed payees, the accounting import run
// twice, the ledger refreshing one payee, and last year's payees copied with zero amounts.

#include "DbConnection.h"
#include "ImportFixture.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Regional.h"
#include "M72.Defs.Taula.h"
#include "TX.Declaracio180.h"
#include "TX.DeclaracionsInformatives.h"
#include "TX.Importacio180.h"
#include "TX.ImportacioRetencions.h"

#include <gtest/gtest.h>

// Lists print as their rows joined.
inline void PrintTo(const QStringList& parLlista, std::ostream* parSortida)
{
    *parSortida << parLlista.join(u';').toStdString();
}

namespace {

// Amounts are written as text with a decimal point, whatever the regional format, so the tests
// hold no floating-point literals.
Money M(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}

// Covers the checks that need no database: the fields of a new payee, the postal code's form and
// the proposed withholding.
TEST(Declaracio180, NewPayeeChecksPostalCodeAndProposedWithholding)
{
    // One set of field values with the message number expected, 0 meaning accepted, and the name
    // of the field reported as wrong, empty when there is none.
    struct Cas {
        QVariantMap Valors;
        int Texte;
        const char* Editor;
    };
    const QVariantMap bo{{"NifPerceptor", "12345678Z"}, {"Modalidad", "1"}, {"Situacio", "1"}, {"CodMun", "08019"}};
    // Copies the accepted payee and replaces a single field, so each case has just one reason to
    // be refused. For example, amb("Modalidad", "3") differs from bo only there and must give
    // 31721.
    auto amb = [&](const char* parCamp, const char* parValor) {
        QVariantMap v = bo;
        v[QLatin1String(parCamp)] = QLatin1String(parValor);
        return v;
    };
    const Cas casos[] = {{bo, 0, ""},
                         {amb("NifPerceptor", "  "), 31720, "NifPerceptor"},
                         {amb("Modalidad", "3"), 31721, "Modalidad"},
                         {amb("Situacio", "4"), 31722, "Situacio"},
                         {amb("CodMun", ""), 31731, "CodMun"}};
    for (const Cas& c : casos) {
        // Declared inside the loop so that a field name reported by one case cannot pass for the
        // answer of the next.
        QString editor;
        EXPECT_EQ(ValidaNouPerceptor180(c.Valors, editor), c.Texte) << c.Editor;
        EXPECT_EQ(editor, QLatin1String(c.Editor));
    }
    // A code that lost its leading zero is filled up to five digits, a full one is left alone, and
    // blanks give an empty text rather than zeros.
    EXPECT_EQ(CodiPostal180("8001"), "08001");
    EXPECT_EQ(CodiPostal180("  "), "");
    EXPECT_EQ(CodiPostal180("28080"), "28080");
    // The amounts are texts as typed in the regional format, so the separator is read from it and
    // the test holds under either a comma or a point.
    const QChar coma = FormatRegionalActual().SeparadorDecimal;
    // 1000 x 19 / 100 = 190, and the result comes back without trailing decimals.
    EXPECT_EQ(RetencioProposada(QStringLiteral("1000") + coma + "00", QStringLiteral("19") + coma + "00"), "190");
    // The product is rounded to cents before the division: 33,33 x 19,5 = 649,935 -> 649,94 -> 6,4994.
    EXPECT_EQ(RetencioProposada(QStringLiteral("33") + coma + "33", QStringLiteral("19") + coma + "5"),
              QStringLiteral("6") + coma + "4994");
}

// Helpers that insert payees, ledger payments and returns for one company, and read the header
// back. Each test uses its own company number, so rows of one test do not enter the sums of
// another.
class Declaracio180Test : public ImportacioTest {
protected:
    // Test number to company code, in a separate range per engine: E(3) is 1803 on Firebird and
    // 1903 on MySQL.
    int E(int parN) const { return (MySql() ? 1900 : 1800) + parN; }
    // Inserts one payee row of the annual return. The rate is 19 whatever the base and withholding
    // given, so a test may pass amounts that do not match it. A null connection means the current
    // year's; another one is passed to fill last year.
    void Perceptor(int parEmpresa, const char* parNif, const char* parRefCat, const char* parBase, const char* parRet,
                   int parNumDec = 0, DbConnection* parConnexio = nullptr)
    {
        Fila(parConnexio ? *parConnexio : Connexio(), QStringLiteral("TX180A"),
             {{"R_EMPRESA", parEmpresa},
              {"R_PERIODO", "AN"},
              {"R_NUM_DEC", parNumDec},
              {"R_NIF_DEC", QLatin1String(parNif)},
              {"R_MODALID", 1},
              {"R_EJER_DEV", 0},
              {"R_REF_CAT", QLatin1String(parRefCat)},
              {"R_NOMBRE", "LLOGATER"},
              {"R_IMP_BASE", M(parBase).toVariant()},
              {"R_TPC_RET", M("19").toVariant()},
              {"R_IMP_RET", M(parRet).toVariant()}});
    }
    // Inserts one ledger payment. The line number doubles as the month of the date, so it has to
    // stay between 1 and 12, and it must differ between payments of the same payee.
    void Pagament(int parEmpresa, const char* parNif, int parLinia, const char* parRefCat, const char* parBase,
                  const char* parRet, const char* parPct)
    {
        Fila(Connexio(), QStringLiteral("TXPER"),
             {{"P_MODELO", 180},
              {"P_EMPRESA", parEmpresa},
              {"P_NIF_PER", QLatin1String(parNif)},
              {"P_LINEA", parLinia},
              {"P_FECHA", QDate(2018, parLinia, 1)},
              {"P_REF_CAT", QLatin1String(parRefCat)},
              {"P_MODALID", 1},
              {"P_EJER_DEV", 0},
              {"P_BASE_RET", M(parBase).toVariant()},
              {"P_IMP_RET", M(parRet).toVariant()},
              {"P_POR_RET", M(parPct).toVariant()}});
    }
    // Opens the return afresh and recalculates it from its payee rows. The result is true when the
    // stored totals changed, and false when they were already right.
    bool Recalcula(int parEmpresa, int parNumDec = 0)
    {
        auto t = ObreDeclaracio(*context, "TX180", parEmpresa, peAnual, parNumDec);
        return Recalcula180(*t);
    }
    // Reads the payee count, base and withholding from the database rather than from an open
    // table, so it shows what was really stored, as "2|1500.5|285.1".
    QStringList Capcalera(int parEmpresa, int parNumDec = 0)
    {
        return Files("SELECT D_001,D_002,D_003 FROM TX180 WHERE D_EMPRESA=:e AND D_NUM_DEC=:n",
                     DbParams({{"e", parEmpresa}, {"n", parNumDec}}));
    }
};

TEST_P(Declaracio180Test, TotalsFromThePayeeRowsAndTheCheckAgainstModel115)
{
    Empresa(Connexio(), E(1));
    // The header starts with stale totals and no payees, so the first recalculation has something
    // to correct; the second finds nothing to change and returns false.
    Declaracio(Connexio(), "180", E(1), "AN", 0, {{"D_001", 5}, {"D_002", M("1").toVariant()}});
    EXPECT_TRUE(Recalcula(E(1))) << "empty sums are stored as zeros";
    EXPECT_EQ(Capcalera(E(1)), QStringList{"0|0|0"});
    EXPECT_FALSE(Recalcula(E(1)));
    Perceptor(E(1), "11111111H", "REF1", "1000", "190");
    Perceptor(E(1), "22222222J", "REF2", "500.50", "95.10");
    EXPECT_TRUE(Recalcula(E(1)));
    // 1000 + 500.50 = 1500.5 and 190 + 95.10 = 285.1, over two rows.
    EXPECT_EQ(Capcalera(E(1)), QStringList{"2|1500.5|285.1"});
    EXPECT_FALSE(Recalcula(E(1)));

    const QVariant base = M("1500.50").toVariant(), retencio = M("285.10").toVariant();
    EXPECT_EQ(ComprovaAmb115(Connexio(), E(1), base, retencio), 31733) << "no model 115 return";
    // Only the last return of each period counts.
    Declaracio(Connexio(), "115", E(1), "1T", 0, {{"D_002", M("9999").toVariant()}, {"D_003", M("1").toVariant()}});
    Declaracio(Connexio(), "115", E(1), "1T", 1, {{"D_002", M("1000").toVariant()}, {"D_003", M("190").toVariant()}});
    Declaracio(Connexio(), "115", E(1), "2T", 0, {{"D_002", M("500.50").toVariant()}, {"D_003", M("95.10").toVariant()}});
    // The second 1T return and the 2T one add up to 1500.50 and 285.10, which agree with model
    // 180. Had the first 1T return counted too, the base would be 11499.50.
    EXPECT_EQ(ComprovaAmb115(Connexio(), E(1), base, retencio), 31732);
    // One cent of difference in the withholding is enough for 31734, and so is a difference in the
    // base alone, as the next line shows.
    EXPECT_EQ(ComprovaAmb115(Connexio(), E(1), base, M("285.11").toVariant()), 31734);
    EXPECT_EQ(ComprovaAmb115(Connexio(), E(1), M("1500").toVariant(), retencio), 31734);
}

// The company has a single ledger payment, for one payee. The answers are message numbers, with 0
// when the deletion may go ahead.
TEST_P(Declaracio180Test, DeletingLedgerFedPayeesIsRefusedButOnAComplementaryReturn)
{
    Empresa(Connexio(), E(2));
    Pagament(E(2), "11111111H", 1, "REF1", "100", "19", "19");
    // Asks about one payee, or about the whole grid when parTotes is true. The last two arguments
    // give the kind of return and its number; by default it is the ordinary return 0.
    const auto texte = [&](bool parTotes, const char* parNif, const char* parComSus = "", int parNumDec = 0) {
        return TexteEsborramentPerceptors(Connexio(), 180, E(2), parNumDec, QLatin1String(parComSus), parTotes,
                                          {{"P_NIF_PER", QLatin1String(parNif)}, {"P_REF_CAT", "REF1"}, {"P_MODALID", 1}});
    };
    EXPECT_EQ(texte(false, "11111111H"), 26010);
    // This payee has no payment in the ledger, so its row can go.
    EXPECT_EQ(texte(false, "22222222J"), 0);
    EXPECT_EQ(texte(true, "22222222J"), 26009) << "all rows: any payment of the company";
    // With "C" neither question is refused, although the payment is still there.
    EXPECT_EQ(texte(true, "11111111H", "C", 1), 0);
    EXPECT_EQ(texte(false, "11111111H", "C", 1), 0);
    EXPECT_EQ(texte(false, "11111111H", "S", 1), 26010) << "a substitutive return keeps the guard";
}

// Imports the same two landlords twice over a return that already has an unrelated payee. Rows are
// replaced and not added to, so the second round must leave exactly what the first did.
TEST_P(Declaracio180Test, AccountingImportTwiceGivesTheSameRows)
{
    Empresa(Connexio(), E(3));
    Declaracio(Connexio(), "180", E(3), "AN", 0);
    // This payee is not in the imported list and has to be gone after the first round.
    Perceptor(E(3), "99999999R", "VIEJA", "1", "1");
    QList<tLGLloguerLlogater> llogaters;
    tLGLloguerLlogater a;
    a.NIF = "B12345678";
    a.Nom = "ALQUILERES SL";
    // The postal code in front of the town is what yields province 8 in R_PROVIN. The second
    // landlord has only the town's name and gets 0.
    a.Localitat = "08001 BARCELONA";
    a.Base = M("2000");
    a.Percentatge = M("19");
    a.Retencio = M("380");
    a.Situacio = 1;
    a.RefCadastral = "1234567AB1234C0001XY";
    a.NomVia = "MAYOR";
    a.Numero = 3;
    a.Municipi = "BARCELONA";
    a.Provincia = 8;
    // Given as a number, so the leading zero is missing; the row must hold 08001.
    a.CodiPostal = 8001;
    a.CodiMunicipi = "08019";
    // The copy shares the property's address and differs in the payee, amounts and cadastral
    // reference, so the address columns must come out equal in both rows.
    tLGLloguerLlogater b = a;
    b.NIF = "12345678Z";
    b.Localitat = "BARCELONA";
    b.Base = M("1000.55");
    b.Retencio = M("190.10");
    b.RefCadastral = "REF2";
    llogaters << a << b;
    for (int vegada = 0; vegada < 2; ++vegada) {
        ASSERT_TRUE(EscriuLlogaters180(*context, E(3), peAnual, 0, llogaters));
        // Sorted by NIF, so the second landlord comes first: digits go before letters. The street
        // type CALLE appears although the test does not set one.
        EXPECT_EQ(Files("SELECT R_NIF_DEC,R_NIF_REP,R_PROVIN,R_MODALID,R_EJER_DEV,R_IMP_BASE,R_IMP_RET,R_V_TIPO,"
                        "R_V_NOM,R_V_NUMERO,R_PROV_ALQ,R_CP,R_COD_MU FROM TX180A WHERE R_EMPRESA=:e ORDER BY R_NIF_DEC",
                        DbParams({{"e", E(3)}})),
                  (QStringList{"12345678Z||0|1|0|1000.55|190.1|CALLE|MAYOR|3|8|08001|08019",
                               "B12345678||8|1|0|2000|380|CALLE|MAYOR|3|8|08001|08019"}))
            << "round " << vegada;
        // The import also brings the header up to date, with no separate call: 2000 + 1000.55 =
        // 3000.55 and 380 + 190.10 = 570.1.
        EXPECT_EQ(Capcalera(E(3)), QStringList{"2|3000.55|570.1"});
        EXPECT_EQ(Files("SELECT D_USUARIO FROM TX180 WHERE D_EMPRESA=:e", DbParams({{"e", E(3)}})), QStringList{"PROVES"});
    }
    // Without the return's header nothing is kept: the rows deleted come back.
    EXPECT_FALSE(EscriuLlogaters180(*context, E(3), peAnual, 5, llogaters));
    // The count takes in all the company's returns, so it also shows that no row was left under
    // number 5.
    EXPECT_EQ(Files("SELECT COUNT(*) FROM TX180A WHERE R_EMPRESA=:e", DbParams({{"e", E(3)}})), QStringList{"2"});
}

// Four payments for three payees, of whom only two have a row in the return. The import is run
// first for one payee's key and then for all.
TEST_P(Declaracio180Test, TheLedgerRefreshesOnePayeeOrAllAndInsertsNone)
{
    Empresa(Connexio(), E(4));
    Declaracio(Connexio(), "180", E(4), "AN", 0);
    Perceptor(E(4), "11111111H", "REF1", "1", "1");
    Perceptor(E(4), "22222222J", "REF2", "2", "2");
    Pagament(E(4), "11111111H", 1, "REF1", "100", "19", "19");
    Pagament(E(4), "11111111H", 2, "REF1", "100", "15", "15");
    Pagament(E(4), "22222222J", 3, "REF2", "300", "57", "19");
    Pagament(E(4), "33333333P", 4, "REF3", "50", "9.50", "19");
    tTX72ProcessosImportacio180 importador;
    // The row's key as one text: company, period, return number, NIF, modality, year and cadastral
    // reference, each at its fixed width and the whole filled with blanks to 47 characters. The
    // blanks inside count, so REF1 must start at the same column.
    const QString clau = QStringLiteral("%1AN0 11111111H10   REF1").arg(E(4)).leftJustified(47, u' ');
    ASSERT_TRUE(importador.ImportaPercepcions(*context, E(4), peAnual, false, 0, clau));
    const QString sql = "SELECT R_NIF_DEC,R_IMP_BASE,R_TPC_RET,R_IMP_RET FROM TX180A WHERE R_EMPRESA=:e ORDER BY R_NIF_DEC";
    // The first payee takes the sum of its two payments, 100 + 100 and 19 + 15, in place of its
    // old amounts. Its rate reads 19, not the 17 that 34 over 200 would give. The other payee
    // keeps its 2 and 2.
    EXPECT_EQ(Files(sql, DbParams({{"e", E(4)}})), (QStringList{"11111111H|200|19|34", "22222222J|2|19|2"}));
    EXPECT_EQ(Capcalera(E(4)), QStringList{"2|202|36"});
    // An empty key means every payee of the return. The first one is summed again from the ledger,
    // so its amounts stay at 200 and 34 and do not double.
    ASSERT_TRUE(importador.ImportaPercepcions(*context, E(4), peAnual, false, 0, QString()));
    EXPECT_EQ(Files(sql, DbParams({{"e", E(4)}})),
              (QStringList{"11111111H|200|19|34", "22222222J|300|19|57"}))
        << "the third payee has no row and gets none";
    EXPECT_EQ(Capcalera(E(4)), QStringList{"2|500|91"});
    // The kinds of import offered depend on the page: the payee page has only the accumulation
    // from the ledger, while the other page includes the accounting one.
    EXPECT_EQ(importador.DonaTipusImportacionsDisponibles(*context, E(4), peAnual, false, "TabSheetA"),
              tTXConjuntTipusImportacionsDisponibles{tTXImportacio_AcumulaPercepcions});
    EXPECT_TRUE(importador.DonaTipusImportacionsDisponibles(*context, E(4), peAnual, false, "Pestanya1")
                    .contains(tTXImportacio_LEDGA7));
}

// The payee exists only in last year's database, reached through a second connection; this year's
// return starts with a header and no rows.
TEST_P(Declaracio180Test, LastYearsPayeesCopiedWithZeroAmounts)
{
    DbConnection& anterior = ObreAnyAnterior();
    Empresa(anterior, E(5), {{"E_180", "S"}});
    Declaracio(anterior, "180", E(5), "AN", 0, {{"D_001", 1}});
    Perceptor(E(5), "11111111H", "REF1", "1200", "228", 0, &anterior);
    Empresa(Connexio(), E(5), {{"E_180", "S"}});
    Declaracio(Connexio(), "180", E(5), "AN", 0);
    tTX72ProcessosImportacio180 importador;
    ASSERT_TRUE(importador.ImportaDePeriode(*context, E(5), peAnual, tdi_Ultima, anterior, peAnual, tdi_Normal, 0, 0));
    // The NIF, cadastral reference and name are carried over. The rate is zeroed along with the
    // base and withholding, so 19 does not appear either.
    EXPECT_EQ(Files("SELECT R_NIF_DEC,R_REF_CAT,R_NOMBRE,R_IMP_BASE,R_TPC_RET,R_IMP_RET FROM TX180A WHERE R_EMPRESA=:e",
                    DbParams({{"e", E(5)}})),
              QStringList{"11111111H|REF1|LLOGATER|0|0|0"});
    // The copied payee counts in the header even with zero amounts.
    EXPECT_EQ(Capcalera(E(5)), QStringList{"1|0|0"});
}

INSTANTIATE_TEST_SUITE_P(Engines, Declaracio180Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace

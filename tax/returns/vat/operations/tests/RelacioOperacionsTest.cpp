// The relation of VAT operations built from accounting journals on both engines: invoice rows
// (merging, surcharge, customs declarations, rentals, generic suppliers, rectifying series, EU
// numbers), cash receipts above 6,000.00 and the cash-basis rows, plus the totals and the
// exercise year of a span of months.

#include "ComptabilitatFixture.h"
#include "LG.Calculs.RelacioOperacions.h"

#include <QVariantMap>

namespace {

using Files = std::vector<QVariantMap>;

// Writes small journals through the fixture, builds the relation over a span of dates and checks
// the rows that come out. Construeix does the building and copies the table into maps, which T and
// M read as trimmed text or as money; Marc is the same for March 2018. The connection of the last
// relation stays in the fixture, so a test can still ask for its totals. The journal must be
// written before Construeix is called, and a second call replaces the table of the first.
class RelacioOperacions : public ComptabilitatTest {
protected:
    Files Construeix(const QDate& parInici, const QDate& parFi, bool parSII = false, bool parTotals = false)
    {
        // Lets go of the previous relation, so a test can build several in turn.
        fConnexio.reset();
        tM72TaulaMemoria& t = CreaTaulaOperacionsIVA(*context, fConnexio, false, parInici, parFi, parTotals, parSII);
        EXPECT_EQ(t.Nom(), QStringLiteral("LGTEM"));
        Files files;
        // Issued rows (E) come before received ones (R). The number is text padded on the left to
        // seven characters, so the order of the text is that of the numbers, 2 before 10.
        auto q = fConnexio->Open(QStringLiteral("SELECT * FROM LGTEM ORDER BY R_TIPO,R_NUM_IVA"));
        while (q->Next()) {
            QVariantMap fila;
            for (int k = 0; k < q->FieldCount(); ++k)
                fila.insert(q->FieldName(k), q->Value(k));
            files.push_back(fila);
        }
        return files;
    }
    Files Marc() { return Construeix(QDate(2018, 3, 1), QDate(2018, 3, 31)); }

    // A null or absent field gives an empty text, so a comparison with QString() covers null and
    // blank alike.
    static QString T(const QVariantMap& f, const char* c) { return f.value(QLatin1String(c)).toString().trimmed(); }
    static Money M(const QVariantMap& f, const char* c) { return Money::fromVariant(f.value(QLatin1String(c))); }

    // A sales invoice of customer 43000001 (with a tax number) on 15 March.
    void Venda(int parNumero, std::initializer_list<LiniaProva> parLinies, const char* parSerie = "A")
    {
        Subcompte(43000001, QStringLiteral("B12345674"));
        Document("V", parNumero, QDate(2018, 3, 15), parLinies, parSerie);
    }

    // Outlives Construeix on purpose: DonaTotalsOperacionsIVA reads the table through it
    // afterwards.
    std::unique_ptr<tM72ConnexioTemporal> fConnexio;
};

TEST_P(RelacioOperacions, EmptyPeriodGivesAnEmptyTableOnItsOwnConnection)
{
    EXPECT_TRUE(Marc().empty());
    // A month without documents still gives a connection with its table, on which the totals can
    // be asked.
    ASSERT_NE(fConnexio, nullptr);
    tTotalsOperacionsIVA t;
    DonaTotalsOperacionsIVA(fConnexio.get(), t);
    EXPECT_EQ(t.NumEmeses + t.NumRebudes, 0);
    // A null connection is accepted and the totals read zero.
    DonaTotalsOperacionsIVA(nullptr, t);
    EXPECT_TRUE(t.TotalEmeses.isZero());
}

TEST_P(RelacioOperacions, IssuedLinesOfOneRateMergeAndOtherRatesGetTheNextNumber)
{
    // Two lines at 21 % become one row: 100 + 200 = 300 of base and 21 + 42 = 63 of VAT.
    Venda(1, {{43000001, "D", "363"}, {70000001, "H", "100"}, {47700001, "H", "21", "O", "21"},
              {70000001, "H", "200"}, {47700001, "H", "42", "O", "21"}});
    // The same customer with two rates gives two rows, numbers 2 and 3; the number therefore
    // counts rows and not invoices.
    Venda(2, {{43000001, "D", "231"}, {70000001, "H", "100"}, {47700001, "H", "21", "O", "21"},
              {70000001, "H", "100"}, {47700001, "H", "10", "O", "10"}});
    Subcompte(40000001, QStringLiteral("A11111111"));
    Document("C", 1, QDate(2018, 3, 2),
             {{60000001, "D", "100"}, {47200001, "D", "21", "O", "21"}, {40000001, "H", "121"}});
    const Files f = Marc();
    ASSERT_EQ(f.size(), 4u);
    // Compared without trimming, because the padding is part of the stored value.
    EXPECT_EQ(f[0].value("R_NUM_IVA").toString(), QStringLiteral("      1"));
    EXPECT_EQ(M(f[0], "R_B_IMPO"), Diners("300"));
    EXPECT_EQ(M(f[0], "R_IMP_IVA"), Diners("63"));
    EXPECT_EQ(M(f[0], "R_TOTAL"), Diners("363"));
    EXPECT_EQ(T(f[0], "R_NIF_DEC"), QStringLiteral("B12345674"));
    EXPECT_EQ(T(f[0], "R_CLV_OP"), QString());
    EXPECT_EQ(f[1].value("R_NUM_IVA").toString(), QStringLiteral("      2"));
    EXPECT_EQ(f[2].value("R_NUM_IVA").toString(), QStringLiteral("      3"));
    EXPECT_EQ(M(f[2], "R_POR_IVA"), Diners("10"));
    // The received book numbers from 1 again.
    EXPECT_EQ(T(f[3], "R_TIPO"), QStringLiteral("R"));
    EXPECT_EQ(f[3].value("R_NUM_IVA").toString(), QStringLiteral("      1"));
    EXPECT_EQ(f[3].value("R_SUBCTA").toLongLong(), 40000001);

    tTotalsOperacionsIVA t;
    DonaTotalsOperacionsIVA(fConnexio.get(), t);
    // Counts rows: three issued ones from two invoices.
    EXPECT_EQ(t.NumEmeses, 3);
    EXPECT_EQ(t.NumRebudes, 1);
    // 300 + 100 + 100 of base; the VAT below is 63 + 21 + 10 = 94.
    EXPECT_EQ(t.BaseEmeses, Diners("500"));
    EXPECT_EQ(t.IVAEmeses, Diners("94"));
    EXPECT_EQ(t.TotalRebudes, Diners("121"));
}

TEST_P(RelacioOperacions, SurchargeLineCompletesTheRowBeforeIt)
{
    // The class R line adds its rate and amount to the row of the VAT line before it, and the
    // total becomes 100 + 21 + 5.20 = 126.20.
    Venda(1, {{43000001, "D", "126.20"}, {70000001, "H", "100"}, {47700001, "H", "21", "O", "21"},
              {47700002, "H", "5.20", "R", "5.2"}});
    const Files f = Marc();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(M(f[0], "R_POR_REQ"), Diners("5.2"));
    EXPECT_EQ(M(f[0], "R_IMP_REQ"), Diners("5.20"));
    EXPECT_EQ(M(f[0], "R_TOTAL"), Diners("126.20"));
}

TEST_P(RelacioOperacions, CustomsDeclarationLinesMergeIntoOneRow)
{
    Subcompte(40000001, QStringLiteral("A11111111"));
    // Two rates under one declaration number give one row, unlike the issued invoice with two
    // rates above. The VAT adds up to 210 + 50 = 260, while the base remains the 1000 of the
    // expense line.
    Document("C", 1, QDate(2018, 3, 2),
             {{60000001, "D", "1000"},
              {47200001, "D", "210", "I", "21", "DUA 1234567"},
              {47200001, "D", "50", "I", "10", "DUA 1234567"},
              {40000001, "H", "1260"}});
    // The text has no declaration number, so the row shows FALTA DUA followed by the document's
    // own number.
    Document("C", 2, QDate(2018, 3, 3),
             {{60000001, "D", "100"}, {47200001, "D", "21", "I", "21", "IMPORTACION"}, {40000001, "H", "121"}});
    const Files f = Marc();
    ASSERT_EQ(f.size(), 2u);
    // Taken from the text of the VAT line, without the word DUA.
    EXPECT_EQ(T(f[0], "R_NUM_DOC"), QStringLiteral("1234567"));
    EXPECT_EQ(T(f[0], "R_NUM_FCO"), QStringLiteral("1234567"));
    EXPECT_EQ(T(f[0], "R_ESDUA"), QStringLiteral("S"));
    EXPECT_EQ(f[0].value("R_NUM_IVA").toString(), QStringLiteral("      1"));
    EXPECT_EQ(M(f[0], "R_B_IMPO"), Diners("1000"));
    EXPECT_EQ(M(f[0], "R_IMP_IVA"), Diners("260"));
    EXPECT_EQ(M(f[0], "R_TOTAL"), Diners("1260"));
    EXPECT_EQ(T(f[1], "R_NUM_DOC"), QStringLiteral("FALTA DUA 0A     2"));
    EXPECT_EQ(f[1].value("R_NUM_IVA").toString(), QStringLiteral("      2"));
}

TEST_P(RelacioOperacions, RentalWithWithholdingAndGenericSupplier)
{
    // The customer owes 1000 + 210 - 190 = 1020; the 190 on 47330001 is the withholding that goes
    // to R_RET.
    Document("V", 1, QDate(2018, 3, 10),
             {{43000002, "D", "1020"}, {75200001, "H", "1000"}, {47700001, "H", "210", "O", "21"},
              {47330001, "D", "190"}});
    // Subaccount 40000000 is given no record here, and the row takes its name from the text of the
    // VAT line.
    Document("C", 1, QDate(2018, 3, 11),
             {{60000001, "D", "100"}, {47200001, "D", "21", "O", "21", "PROVEEDOR VARIOS"}, {40000000, "H", "121"}});
    const Files f = Marc();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(T(f[0], "R_CLV_OP"), QStringLiteral("R"));
    EXPECT_EQ(f[0].value("R_SUBCTA").toLongLong(), 43000002);
    EXPECT_EQ(M(f[0], "R_RET"), Diners("190"));
    EXPECT_EQ(T(f[0], "R_CLV_REG"), QStringLiteral("11"));
    // Base and VAT below stay at 1000 and 210: the withholding has its own field and does not
    // lower them.
    EXPECT_EQ(f[0].value("R_SIT_INM").toInt(), 3);
    EXPECT_EQ(M(f[0], "R_B_IMPO"), Diners("1000"));
    EXPECT_EQ(M(f[0], "R_IMP_IVA"), Diners("210"));

    EXPECT_EQ(T(f[1], "R_TIPO"), QStringLiteral("R"));
    // Key J goes with an empty tax number and the text of the line as the name.
    EXPECT_EQ(T(f[1], "R_CLV_OP"), QStringLiteral("J"));
    EXPECT_EQ(f[1].value("R_TIP_NIF").toInt(), 1);
    EXPECT_EQ(T(f[1], "R_NIF_DEC"), QString());
    EXPECT_EQ(T(f[1], "R_NOMBRE"), QStringLiteral("PROVEEDOR VARIOS"));
}

TEST_P(RelacioOperacions, RectifyingSeriesOnlyFrom2014)
{
    for (const int any : {2013, 2018}) {
        SCOPED_TRACE(any);
        // Opens an exercise of the year under test, so the series setting and the documents are
        // written again on each pass.
        Obre(any);
        Ini({{"I_SERIE_R", QStringLiteral("R")}});
        Subcompte(43000001, QStringLiteral("B12345674"));
        Document("V", 1, QDate(any, 3, 15),
                 {{43000001, "D", "-121"}, {70000001, "H", "-100"}, {47700001, "H", "-21", "O", "21"}}, "R");
        const Files f = Construeix(QDate(any, 3, 1), QDate(any, 3, 31));
        ASSERT_EQ(f.size(), 1u);
        // The same negative invoice of series R gets key D in 2018 and an empty key in 2013.
        EXPECT_EQ(T(f[0], "R_CLV_OP"), any >= 2014 ? QStringLiteral("D") : QString());
    }
}

TEST_P(RelacioOperacions, EuCustomerNumberTakesItsPrefixOutsideSII)
{
    // The number is stored without a country prefix; the F given here comes out as FR in the row.
    Subcompte(43000003, QStringLiteral("12345678"), QStringLiteral("F"));
    Document("V", 1, QDate(2018, 3, 15),
             {{43000003, "D", "100"}, {70000001, "H", "100", "E", "0"}});
    // Both passes read the same journal, so the difference in the number comes from the flag
    // alone.
    for (const bool sii : {false, true}) {
        SCOPED_TRACE(sii);
        const Files f = Construeix(QDate(2018, 3, 1), QDate(2018, 3, 31), sii);
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(T(f[0], "R_NIF_DEC"), sii ? QStringLiteral("12345678") : QStringLiteral("FR12345678"));
        EXPECT_EQ(f[0].value("R_TIP_NIF").toInt(), 2);
        EXPECT_EQ(T(f[0], "R_PAIS"), QStringLiteral("FR"));
    }
}

TEST_P(RelacioOperacions, CashReceiptsAboveSixThousandInThePeriod)
{
    Subcompte(43000011, QStringLiteral("11111111H"));
    Subcompte(43000012, QStringLiteral("22222222J"));
    Subcompte(43000013, QStringLiteral("33333333P"));
    Subcompte(43000014, QStringLiteral("44444444A"));
    Subcompte(43000015, QStringLiteral("55555555K"));
    const QDate marc(2018, 3, 20);
    Document("B", 1, marc, {{57000001, "D", "7000"}, {43000011, "H", "7000"}});
    Document("B", 2, marc, {{57000001, "D", "7000"}, {43000012, "H", "7000"}});
    // Exactly 6000 gives no row, as the amount has to exceed the threshold.
    Document("B", 3, marc, {{57000001, "D", "6000"}, {43000013, "H", "6000"}});
    // Receipts that pass the threshold only before the period.
    Document("B", 4, QDate(2018, 1, 10), {{57000001, "D", "7000"}, {43000014, "H", "7000"}});
    // Cash of a previous exercise's operation.
    Document("B", 5, marc, {{57000001, "D", "6500", "", "0", "COBRO E:2017"}, {43000015, "H", "6500"}}, "A", "-");
    const Files f = Marc();
    ASSERT_EQ(f.size(), 3u);
    // Looked up by tax number, so the test does not depend on the order of the cash rows.
    std::map<QString, QVariantMap> perNif;
    for (const QVariantMap& fila : f)
        perNif[T(fila, "R_NIF_DEC")] = fila;
    ASSERT_EQ(perNif.count(QStringLiteral("11111111H")), 1u);
    ASSERT_EQ(perNif.count(QStringLiteral("22222222J")), 1u);
    ASSERT_EQ(perNif.count(QStringLiteral("55555555K")), 1u);
    const QVariantMap& u = perNif[QStringLiteral("11111111H")];
    EXPECT_EQ(M(u, "R_IMP_MET"), Diners("7000"));
    EXPECT_EQ(u.value("R_EJERC").toInt(), 2018);
    // The row carries the last day of the period, not the 20 March of the receipt.
    EXPECT_EQ(u.value("R_FECH_EXP").toDate(), QDate(2018, 3, 31));
    EXPECT_TRUE(M(u, "R_B_IMPO").isZero());
    // The year comes from the E:2017 in the text of the cash line, although the receipt is dated
    // in 2018.
    EXPECT_EQ(perNif[QStringLiteral("55555555K")].value("R_EJERC").toInt(), 2017);

    // With the SII flag on, the same receipts give no rows at all.
    EXPECT_TRUE(Construeix(QDate(2018, 3, 1), QDate(2018, 3, 31), true).empty());
}

TEST_P(RelacioOperacions, CashBasisPaymentsAndPreviousYearUnpaidInvoices)
{
    // Without the company's cash basis: the customer's collection gives nothing, the payment to a
    // cash-basis supplier does.
    Subcompte(40000031, QStringLiteral("A22222222"), QString(), QStringLiteral("S"));
    Subcompte(43000021, QStringLiteral("B33333333"));
    Document("C", 1, QDate(2018, 1, 10),
             {{60000001, "D", "100"}, {47200001, "D", "21", "O", "21"}, {40000031, "H", "121"}});
    // Pays the January invoice in full, in cash, within the month asked for.
    Document("P", 1, QDate(2018, 3, 5), {{40000031, "D", "121"}, {57000001, "H", "121"}});
    Document("V", 1, QDate(2018, 1, 10),
             {{43000021, "D", "121"}, {70000001, "H", "100"}, {47700001, "H", "21", "O", "21"}});
    // A collection in March from a customer, with the company outside the cash basis, so no row is
    // due.
    Document("B", 1, QDate(2018, 3, 6), {{43000021, "H", "121"}, {57000001, "D", "121"}});
    // The payment of an invoice with a line of a class that no cash-basis row takes gives none.
    Document("C", 2, QDate(2018, 1, 11),
             {{60000001, "D", "100"}, {47200001, "D", "21", "A", "21"}, {40000031, "H", "121"}});
    Document("P", 2, QDate(2018, 3, 7), {{40000031, "D", "121"}, {57000001, "H", "121"}});
    Files f = Marc();
    // Of the two payments and the collection, the payment of purchase 1 is the one that gives a
    // row.
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(T(f[0], "R_TIPO"), QStringLiteral("R"));
    EXPECT_EQ(T(f[0], "R_CLV_OP"), QStringLiteral("Z"));
    EXPECT_EQ(M(f[0], "R_TOTAL"), Diners("121"));
    // The row keeps both dates: the invoice's as the issue date and the payment's as the operation
    // date.
    EXPECT_EQ(f[0].value("R_FECH_EXP").toDate(), QDate(2018, 1, 10));
    EXPECT_EQ(f[0].value("R_FECH_OP").toDate(), QDate(2018, 3, 5));
    EXPECT_EQ(f[0].value("R_SUBCTA").toLongLong(), 40000031);

    // Under the cash basis in both years, half of last year's invoice is still unpaid at the end
    // of this year.
    ASSERT_TRUE(Anterior().Connected());
    // Set in this exercise, and in the previous one just below, as the unpaid invoices looked for
    // belong to the year before.
    Ini({{"I_IVACAJA", QStringLiteral("S")}});
    Anterior().ExecSQL(QStringLiteral("UPDATE LGINI SET I_IVACAJA='S'"));
    Subcompte(43000022, QStringLiteral("B44444444"), QString(), QString(), true);
    // The last argument, true, goes with the documents of 2017, the previous exercise.
    Document("V", 7, QDate(2017, 6, 1),
             {{43000022, "D", "1210"}, {70000001, "H", "1000"}, {47700001, "H", "210", "O", "21"}}, "A", "0", true);
    // Half of the 1210 is collected, which leaves the 605 expected in the row.
    Document("B", 7, QDate(2017, 7, 1), {{43000022, "H", "605"}, {57000001, "D", "605"}}, "A", "0", true);
    // The counterpart: this invoice is collected in full in July 2017 and must not appear.
    Document("V", 8, QDate(2017, 6, 2),
             {{43000022, "D", "121"}, {70000001, "H", "100"}, {47700001, "H", "21", "O", "21"}}, "A", "0", true);
    Document("B", 8, QDate(2017, 7, 2), {{43000022, "H", "121"}, {57000001, "D", "121"}}, "A", "0", true);
    // December closes the exercise, and the row for what is still unpaid is dated on its last day,
    // 31 December.
    f = Construeix(QDate(2018, 12, 1), QDate(2018, 12, 31));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(T(f[0], "R_CLV_OP"), QStringLiteral("Z"));
    EXPECT_EQ(T(f[0], "R_TIPO"), QStringLiteral("E"));
    EXPECT_EQ(M(f[0], "R_TOTAL"), Diners("605"));
    EXPECT_EQ(f[0].value("R_FECH_OP").toDate(), QDate(2018, 12, 31));
    EXPECT_EQ(f[0].value("R_FECH_EXP").toDate(), QDate(2017, 6, 1));
    EXPECT_EQ(T(f[0], "R_NUM_DOC"), QStringLiteral("0A     7"));
}

TEST_P(RelacioOperacions, InvoiceDescriptionFromTheSubaccountsObservationsOrTheLine)
{
    // The table's first row has observations of its own: the column is there whatever it holds.
    Subcompte(10000001);
    Subcompte(43000005, QStringLiteral("B12345674"));
    Subcompte(43000006, QStringLiteral("B33333333"));
    // The text is bound as a parameter, so its line breaks reach the column as they are.
    const auto observacions = [&](qint64 parSubcompte, const QString& parText) {
        Connexio().ExecSQL(QStringLiteral("UPDATE LGSBC SET OBSERVACIO=:OBS WHERE S_NUMERO=:NUM"),
                           DbParams({{"OBS", parText}, {"NUM", parSubcompte}}));
    };
    observacions(10000001, QStringLiteral("NOTA:Caja"));
    // The part after SII: is what the row should take; the NOTA: line before it must stay out.
    observacions(43000005, QStringLiteral("NOTA:Cliente antiguo\r\nSII:Servicios de asesoria"));
    // The same words under NOTA: do not count as a description, so the text of the invoice line is
    // used.
    observacions(43000006, QStringLiteral("NOTA:Servicios de asesoria"));
    // Two invoices of each customer, so that each text is met more than once.
    for (int n = 1; n <= 4; ++n)
        Document("V", n, QDate(2018, 3, 10 + n),
                 {{n <= 2 ? 43000005 : 43000006, "D", "121", "", "0", n <= 2 ? "FRA CLIENTE 5" : "FRA CLIENTE 6"},
                  {70000001, "H", "100"},
                  {47700001, "H", "21", "O", "21"}});
    // Built with the SII flag on, unlike most relations of these tests.
    const Files f = Construeix(QDate(2018, 3, 1), QDate(2018, 3, 31), true);
    ASSERT_EQ(f.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(T(f[std::size_t(k)], "R_DESCRIP"),
                  k < 2 ? QStringLiteral("Servicios de asesoria") : QStringLiteral("FRA CLIENTE 6"));
        // N marks a description found in the observations and S one taken from the invoice line.
        EXPECT_EQ(T(f[std::size_t(k)], "R_ERR_DESC"), k < 2 ? QStringLiteral("N") : QStringLiteral("S"));
    }
}

TEST_P(RelacioOperacions, ExerciseYearOfMonths)
{
    // The exercise is the calendar year here, so month 3 belongs to 2018.
    EXPECT_EQ(DonaAnyExercici(*context, 3, 3), 2018);
    QDate ini, fi;
    DonaDatesPeriodeMes(*context, 2, ini, fi);
    EXPECT_EQ(fi, QDate(2018, 2, 28));
    // An exercise split over two years, from July 2018 to June 2019. Month 3 now falls in 2019 and
    // month 9 in 2018.
    Ini({{"I_INI_EJER", QDate(2018, 7, 1)}, {"I_FIN_EJER", QDate(2019, 6, 30)}});
    EXPECT_EQ(DonaAnyExercici(*context, 3, 3), 2019);
    EXPECT_EQ(DonaAnyExercici(*context, 9, 9), 2018);
    DonaDatesPeriodeMes(*context, 2, ini, fi);
    // The period follows the same rule: February lies in the second half of the exercise, hence
    // 2019.
    EXPECT_EQ(ini, QDate(2019, 2, 1));
    EXPECT_EQ(fi, QDate(2019, 2, 28));
}

// Runs each test once on Firebird and once on MySQL, with the same expectations for both.
INSTANTIATE_TEST_SUITE_P(Motors, RelacioOperacions, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace

// The letters of returns due and filed through their shipped documents, on both engines.

#include "SummaryFixture.h"
#include "SummaryLetters.h"

// The correspondence window as the preparation hook sees it: its class and its recipient kind.
class TM72Correspondencia : public QObject {
    Q_OBJECT
};

namespace {

// Extends the summary fixture with three companies, but only 9103 has declarations. Whatever the
// due-returns letter lists for 9101 and 9102 therefore comes from their models and periodicities
// alone, while 9103 feeds the filed-returns letter with presented, unpresented and out-of-period
// returns.
class CartesResumTest : public ResumTest {
protected:
    void SetUp() override
    {
        ResumTest::SetUp();
        // The base may have skipped the case or failed to open the database; the inserts below
        // need its connection.
        if (IsSkipped() || HasFatalFailure())
            return;
        // One model of each periodicity: quarterly 111, monthly 303 and annual 347. On the working
        // date set below, the first two are due and the third is not.
        EmpresaAmbModels(9101, "Alfa Asesores SL", {{"111", "T"}, {"303", "M"}, {"347", "A"}});
        // Model 130 has no due date for a month, as the deadlines' tests show for March, so the
        // letter of this company rests on its 111.
        EmpresaAmbModels(9102, "Beta Comercial SL", {{"111", "T"}, {"130", "M"}});
        // The third value is the payment mode: "C" is direct debit, which prints the account, and
        // "E" a payment slip.
        EmpresaAmbModels(9103, "Gamma Servicios SL", {{"111", "T", "C"}, {"303", "T", "E"}, {"347", "A"}, {"202", "T", "E"}});
        const QVariant iban = QStringLiteral("ES9121000418450200051332");
        DeclaracioResum("111", 9103, "1T", 0, QDate(2018, 4, 15), {{"D_030", Imp("150.25")}, {"D_IBAN", iban}});
        DeclaracioResum("111", 9103, "1T", 1, QDate(2018, 4, 18), {{"D_030", Imp("20")}, {"D_IBAN", iban}});
        DeclaracioResum("111", 9103, "2T", 0, QDate(2018, 7, 10), {{"D_030", Imp("99")}});
        // No date, so this return is not presented. Its amount 77 must not turn up in a letter,
        // even when the third quarter is asked.
        DeclaracioResum("111", 9103, "3T", 0, QVariant(), {{"D_030", Imp("77")}});
        DeclaracioResum("303", 9103, "1T", 0, QDate(2018, 4, 16));
        DeclaracioResum("347", 9103, "AN", 0, QDate(2019, 2, 20));
        // Model 202 keeps its returns under its instalments.
        DeclaracioResum("202", 9103, "1P", 0, QDate(2018, 4, 10), {{"D_003", Imp("333.33")}});
        // The second instalment, filed in October, answers to the third quarter in the letters: 1T
        // maps to 1P, 3T to 2P and 4T to 3P.
        DeclaracioResum("202", 9103, "2P", 0, QDate(2018, 10, 10), {{"D_003", Imp("444.44")}});
        // Exercise 2018, 25 March 2018: first quarter and March are due on 20 April.
        DataTreball(QDate(2018, 3, 25));
    }
    // Runs the due-returns letter. An empty company means all companies, and an empty period means
    // whichever one has its filing window open on the working date.
    QStringList Pendents(const QString& parEmpresa, const QString& parPeriode = QString())
    {
        tM72Opcions o;
        o.fPosaValorOpcio("NumeroEmpresa", parEmpresa);
        o.fPosaValorOpcio("Periodo", parPeriode);
        return Certificats(tTXRSNEF(), "TXRSNE01", o);
    }
    // Runs the filed-returns letter with the same two options, so that both letters can be called
    // alike with the same values.
    QStringList Presentades(const QString& parEmpresa, const QString& parPeriode = QString())
    {
        tM72Opcions o;
        o.fPosaValorOpcio("NumeroEmpresa", parEmpresa);
        o.fPosaValorOpcio("Periodo", parPeriode);
        return Certificats(tTXRSIPF(), "TXRSIP01", o);
    }
};

TEST_P(CartesResumTest, DueReturnsAreThoseWhoseFilingWindowHoldsTheWorkingDate)
{
    // All companies are asked and the database may hold others, so the pages are picked by company
    // name below instead of by position or total count.
    QStringList planes = Pendents("");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // One letter per company: a page each.
    const QStringList alfa = AmbText(planes, "Alfa Asesores SL");
    ASSERT_EQ(alfa.size(), 1) << planes.join("\n---\n").toStdString();
    EXPECT_TRUE(alfa[0].contains("111") && alfa[0].contains("(Primer trimestre 2018)")) << alfa[0].toStdString();
    EXPECT_TRUE(alfa[0].contains("303") && alfa[0].contains("(Marzo 2018)")) << alfa[0].toStdString();
    // The 347 of 2018 is due on 28 February 2019, far from the working date of 25 March 2018.
    EXPECT_FALSE(alfa[0].contains("347")) << "the annual return's window is in February 2019";
    const QStringList beta = AmbText(planes, "Beta Comercial SL");
    ASSERT_EQ(beta.size(), 1);
    // Each page must hold one company only; a missing page break would leave both names together.
    EXPECT_FALSE(beta[0].contains("Alfa Asesores SL"));
    EXPECT_TRUE(beta[0].contains("111")) << beta[0].toStdString();

    // One company; an asked quarter outside its window gives nothing.
    planes = Pendents("9102", "1T");
    ASSERT_EQ(planes.size(), 1) << planes.join("\n---\n").toStdString();
    EXPECT_TRUE(planes[0].contains("Beta Comercial SL") && !planes[0].contains("Alfa"));
    // On 25 March 2018 the second quarter has not ended and its window is not open. Asking for a
    // period does not override the window in this letter.
    EXPECT_TRUE(Pendents("9102", "2T").isEmpty());
    // Inside February 2019 the 347 of 2018 is due, even asked as "AN".
    DataTreball(QDate(2019, 2, 10));
    planes = Pendents("9101", "AN");
    ASSERT_EQ(planes.size(), 1) << planes.join("\n---\n").toStdString();
    EXPECT_TRUE(planes[0].contains("347") && planes[0].contains("(Anual 2018)")) << planes[0].toStdString();
    // December's 303 was due on 30 January 2019, before this working date, and a monthly period
    // does not answer "AN" either.
    EXPECT_FALSE(planes[0].contains("303"));
}

TEST_P(CartesResumTest, ACompanyOfTheSecondLanguageGetsItsModelNamesAndPeriodTexts)
{
    // The company stays in the database after the first run and is not made again; the UPDATE that
    // follows sets its language every time.
    EmpresaAmbModels(9104, "Delta Catalana SL", {{"303", "M"}});
    Connexio().ExecSQL("UPDATE TXEMP SET E_IDIOMA=2 WHERE E_NUMERO=9104");
    // The expected names are read from the table of models, so the case does not depend on their
    // wording. They are trimmed because padding blanks would spoil the comparison with the page's
    // text.
    const QString nomCatala = Valor("SELECT F_NOMBRE_2 FROM TXFOR WHERE F_CODIGO='303'").toString().trimmed();
    const QString nomCastella = Valor("SELECT F_NOMBRE_1 FROM TXFOR WHERE F_CODIGO='303'").toString().trimmed();
    // Every text contains the empty string, so an empty name would let the last check pass without
    // proving anything.
    ASSERT_FALSE(nomCatala.isEmpty());
    // Only a program that works with languages follows the company's.
    QStringList planes = Pendents("9104");
    // The company's language is already 2 here, but the program does not yet work with languages,
    // so the letter stays in the first one.
    ASSERT_EQ(planes.size(), 1);
    EXPECT_TRUE(planes[0].contains("(Marzo 2018)") && planes[0].contains(nomCastella)) << planes[0].toStdString();
    // Changing the table is not enough: the context has to reread its settings before the letter
    // is run again.
    Connexio().ExecSQL("UPDATE TXINI SET I_IDIOMAS='S'");
    context->RefrescaValorsTaulaINI();
    planes = Pendents("9104");
    // The setting is put back before the assertions, because a failed ASSERT leaves the function
    // at once and would pass the 'S' on to the other cases on this database.
    Connexio().ExecSQL("UPDATE TXINI SET I_IDIOMAS='N'");
    context->RefrescaValorsTaulaINI();
    ASSERT_EQ(planes.size(), 1);
    EXPECT_TRUE(planes[0].contains(QString::fromUtf8("(Març 2018)")) && planes[0].contains(nomCatala)) << planes[0].toStdString();
}

TEST_P(CartesResumTest, FiledReturnsWithTheirResultAndPayment)
{
    // No period asked: the working date, 25 March 2018, selects the first quarter. The returns
    // themselves are dated in April and still count, since the period decides and not the day of
    // presentation.
    QStringList planes = Presentades("9103");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(planes.size(), 1) << planes.join("\n---\n").toStdString();
    // This refers to an element of planes, so it must not be used once planes is assigned the next
    // letter.
    const QString& carta = planes[0];
    // The first return and its complementary one of the current quarter; direct debit shows the account.
    EXPECT_TRUE(carta.contains("150,25") && carta.contains("20,00")) << carta.toStdString();
    EXPECT_TRUE(carta.contains("ES9121000418450200051332")) << carta.toStdString();
    EXPECT_TRUE(carta.contains("111C")) << carta.toStdString();
    EXPECT_TRUE(carta.contains("303") && carta.contains("Ingreso")) << carta.toStdString();
    // The first instalment of model 202 is the first quarter's.
    EXPECT_TRUE(carta.contains("202C") && carta.contains("1P") && carta.contains("333,33")) << carta.toStdString();
    // Another quarter, a return not presented and the annual return outside its window are not listed.
    for (const char* fora : {"99,00", "77,00", "347", "444,44"})
        EXPECT_FALSE(carta.contains(fora)) << fora << " in " << carta.toStdString();
    // The year asked: the annual returns presented, whatever the date.
    planes = Presentades("9103", "AN");
    // The working date has not moved and the 347's window is still far off, yet the return is
    // listed. Unlike the due-returns letter, this one takes an asked period without regard to its
    // window.
    ASSERT_EQ(planes.size(), 1);
    EXPECT_TRUE(planes[0].contains("347") && !planes[0].contains("150,25")) << planes[0].toStdString();
    // An asked quarter lists its returns.
    planes = Presentades("9103", "2T");
    ASSERT_EQ(planes.size(), 1);
    EXPECT_TRUE(planes[0].contains("99,00") && !planes[0].contains("150,25")) << planes[0].toStdString();
    // The third quarter asked: 202's second instalment.
    planes = Presentades("9103", "3T");
    // The 111 of this quarter has no date, so the page exists only because of the 202 kept under
    // "2P".
    ASSERT_EQ(planes.size(), 1);
    EXPECT_TRUE(planes[0].contains("444,44") && !planes[0].contains("333,33")) << planes[0].toStdString();
}

TEST_P(CartesResumTest, OnlyAWholeCompanyNumberAndAKnownPeriodReachTheQuery)
{
    // One bad value at a time, with the other left empty, run through both letters: four runs,
    // each of which must name its own refusal.
    for (const auto& [empresa, periode] : {std::pair{"1) OR (1=1", ""}, std::pair{"", "1T') OR ('1'='1"}}) {
        for (bool presentades : {false, true}) {
            errors.clear();
            QString missatge;
            try {
                // No pages alone would prove little, since a company without returns gives none
                // either; the message checked below tells a refusal from an empty result.
                EXPECT_TRUE((presentades ? Presentades(empresa, periode) : Pendents(empresa, periode)).isEmpty());
                missatge = errors.join(u'\n');
            } catch (const EM72Error& error) {
                missatge = error.Missatge();
            }
            EXPECT_TRUE(missatge.contains(QString::fromUtf8("no es válido"))) << missatge.toStdString();
        }
    }
    // The company loses its blanks, " 12 " giving 12, and the month "3" becomes the stored
    // two-character code '03'.
    const QString sql = ConsultaDeclaracionsPresentades(DbParams({{"NumeroEmpresa", " 12 "}, {"Periodo", "3"}}));
    EXPECT_TRUE(sql.contains("(D_EMPRESA=12) AND (D_PERIODO='03')")) << sql.toStdString();
    // Without a company the condition on D_EMPRESA disappears entirely, and for the 202 table the
    // fourth quarter is translated to '3P'.
    EXPECT_TRUE(ConsultaDeclaracionsPresentades(DbParams({{"Periodo", "4T"}})).contains("FROM TX202 WHERE (D_PERIODO='3P')"));
}

TEST_P(CartesResumTest, SeriesOptionsAndCorrespondenceHooks)
{
    tM72Opcions o;
    o.fPosaValorOpcio("{EnvioEnSerieIDValor}", 9103);
    tTXRSNEF().PreparaOpcionsPerEnvioSerie(1, o);
    EXPECT_EQ(o.fBuscaValorOpcio("NombreDocumento").toString(), "TXRSNE01");
    // The recipient's number from the series becomes the letter's company, so each message covers
    // just one company.
    EXPECT_EQ(o.fBuscaValorOpcio("NumeroEmpresa").toString(), "9103");
    EXPECT_EQ(o.fBuscaValorOpcio("{NoMostrarMensajeNoHayDatos}").toString(), "S");
    EXPECT_EQ(o.fBuscaValorOpcio("Periodo").toString(), "");

    // The global object is one static shared by all cases of the program, so the hooks installed
    // here stay in place afterwards.
    tM72GLOB& glob = GlobResums();
    InstallaHooksCorrespondencia(glob);
    EXPECT_EQ(glob.OnCorrespondencia_ObteLangDestinatarisSerie(), 56000);
    EXPECT_EQ(glob.OnCorrespondencia_DonaTaulesBuscar(), QStringList{"TXEMP"});
    EXPECT_EQ(glob.OnCorrespondencia_DonaClasseLlistatMerge(1), &tTXRSNEF::staticMetaObject);
    EXPECT_EQ(glob.OnCorrespondencia_DonaClasseLlistatMerge(2), &tTXRSIPF::staticMetaObject);
    // Kind 0 is the companies themselves, with no report to merge, and 3 is no known kind; both
    // give a null class.
    EXPECT_EQ(glob.OnCorrespondencia_DonaClasseLlistatMerge(0), nullptr);
    EXPECT_EQ(glob.OnCorrespondencia_DonaClasseLlistatMerge(3), nullptr);

    // Only the correspondence window gets a source; kind 3 leaves the outputs as they were.
    QObject altra;
    // The texts start with marker values, so that a hook that clears an output can be told from
    // one that leaves it alone.
    DbConnection* connexio = nullptr;
    QString taula = "X", email = "Y";
    glob.OnCorrespondencia_PreparaEnviamentSerie(&altra, connexio, taula, email);
    EXPECT_TRUE(taula.isEmpty());
    EXPECT_EQ(connexio, nullptr);
    // Q_OBJECT gives this class its own name in the meta-object, which a plain QObject such as
    // altra does not have.
    TM72Correspondencia finestra;
    for (int tipus : {0, 1, 2, 3}) {
        finestra.setProperty("DestinatarisSerie", tipus);
        // The outputs are reset on every turn, otherwise the connection found for kind 2 would
        // still be there when kind 3 is checked.
        connexio = nullptr;
        taula = "X";
        email.clear();
        glob.OnCorrespondencia_PreparaEnviamentSerie(&finestra, connexio, taula, email);
        EXPECT_EQ(connexio, tipus < 3 ? &context->ConnexioEmpresa() : nullptr) << tipus;
        // Kinds 0 to 2 all draw their recipients from TXEMP; for kind 3 the marker "X" must be
        // gone and the table empty.
        EXPECT_EQ(taula, tipus < 3 ? "TXEMP" : "") << tipus;
        // Only the two letters name an e-mail field; for the plain companies it stays empty.
        EXPECT_EQ(email, tipus == 1 || tipus == 2 ? "E_E_MAIL" : "") << tipus;
    }
}

// Both engines run every case, which matters here because the queries are built as text and each
// engine has to accept them.
INSTANTIATE_TEST_SUITE_P(Motors, CartesResumTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace

#include "SummaryLettersTest.moc"

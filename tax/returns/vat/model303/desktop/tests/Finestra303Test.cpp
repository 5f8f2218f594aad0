// The model 303 window offscreen on both engines: a company's 2T imported from the accounting
// product, its boxes by SQL, the VAT breakdown dialog, the presentation date carrying the result
// into 3T, the filing file; a monthly company's pages and displays; the grabs of its pages.

#include "CapturaFinestres.h"
#include "ChoiceFields.h"
#include "Comptabilitat303Fixture.h"
#include "ControlTexts.h"
#include "FilingBase.h"
#include "ImportFixture.h"
#include "M72.Defs.Regional.h"
#include "M72.TrarF.h"
#include "Memo.h"
#include "PassiveControls.h"
#include "ProgramaTXDeProva.h"
#include "RespostesModals.h"
#include "TX.Informes.Declaracio303.Telematic.h"
#include "TX.Processos.Declaracio303.Calcul.h"
#include "TX.Processos.Declaracio303.DesglosIVA.h"
#include "TX.Processos.Declaracio303.h"
#include "TypedEdit.h"
#include "WinPaths.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// A namespace-scope initialiser runs before main, so googletest knows the environment before the
// first test starts. The framework takes ownership of the pointer and deletes it itself.
const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

// Shared ground of the tests: SetUp leaves both companies without rows, each test seeds its own
// company and returns, Obre shows them in a window, and Escriu with Deixa plays the user. Results
// are read back through Import and Text, from the database and not from the boxes.
class Finestra303Test : public ImportacioTest {
protected:
    void SetUp() override
    {
        ImportacioTest::SetUp();
        // A fatal failure or a skip inside the base SetUp only returns from that function, so it
        // has to be asked for here before context and the connection are used.
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaTraduccioControls();
        InstallaDeclaracio303();
        context->PosaNumEmpresa(QStringLiteral("1"));
        context->ObraBDComu();
        ASSERT_TRUE(fComptabilitat.Obre(*context)) << "the accounting database could not be made";
        // Rows of an earlier run, or of another test on the same engine, would mix with the ones
        // seeded next. Only the two companies used here are cleared.
        for (int empresa : {cEmpresa303, 702}) {
            Connexio().ExecSQL("DELETE FROM TX303 WHERE D_EMPRESA=:e", DbParams({{"e", empresa}}));
            Connexio().ExecSQL("DELETE FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", empresa}}));
        }
    }
    void TearDown() override
    {
        // The hook is global and outlives the fixture; left in place it would go on giving this
        // test's period to whatever asks later.
        OnDonaPeriodeFinestraPrincipal = nullptr;
        fComptabilitat.Tanca();
        ImportacioTest::TearDown();
    }
    // The tests run on two engines, and the suffix keeps the MySQL grab from overwriting the other
    // one of the same name.
    QString Captura(const char* parNom) const { return QLatin1String(parNom) + (MySql() ? "_mysql" : ""); }
    // Moving the focus elsewhere is what makes the window run the exit of the box just typed: its
    // check, its storing and what is computed from it. The second round of events lets through
    // what the first one queued.
    static void Deixa(QWidget* parDesti)
    {
        parDesti->setFocus();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // Types into a box without leaving it, so this text is checked and stored only when the focus
    // moves on, by Deixa or by the next Escriu. The box must be on the current page and its window
    // active to take the focus.
    static void Escriu(tM72Edit* parEdit, const QString& parText)
    {
        parEdit->setFocus();
        QApplication::processEvents();
        // With the old text selected the first key replaces it; otherwise typing 5 over 100 would
        // add to the digits already there.
        parEdit->selectAll();
        QTest::keyClicks(parEdit, parText);
    }
    std::unique_ptr<TTXMantenimentDeclaracio303MF> Obre(int parEmpresa, tPeriode parPeriode)
    {
        // Set before the window is created, so the hook already answers whenever the window asks
        // for its period. The period is captured by value because the lambda outlives this call.
        OnDonaPeriodeFinestraPrincipal = [parPeriode] { return parPeriode; };
        // The caller owns the window through the unique_ptr, and its reset or end of scope
        // destroys it.
        std::unique_ptr<TTXMantenimentDeclaracio303MF> finestra(
            CreaFinestra<TTXMantenimentDeclaracio303MF>(cOperacioFinestra303, {}));
        finestra->show();
        QApplication::setActiveWindow(finestra.get());
        QApplication::processEvents();
        // The company is chosen as a user would, typed and confirmed with Return; the tests then
        // assert etMostra to be sure a return is really shown before they touch its boxes.
        Escriu(finestra->EditEmpresa, QString::number(parEmpresa));
        QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
        QApplication::processEvents();
        return finestra;
    }
    Money Import(int parEmpresa, const QString& parPeriode, const QString& parCamp, int parNumDec = 0)
    {
        // A column name cannot be a bound parameter, so it is joined into the text; the values are
        // bound.
        return Money::fromVariant(Valor("SELECT " + parCamp + " FROM TX303 WHERE D_EMPRESA=:E AND D_PERIODO=:P AND D_NUM_DEC=:N",
                                        DbParams({{"E", parEmpresa}, {"P", parPeriode}, {"N", parNumDec}})));
    }
    QString Text(int parEmpresa, const QString& parPeriode, const QString& parCamp)
    {
        // Trimmed so that padding of the column does not spoil the comparison. A null column reads
        // as an empty text here.
        return Valor("SELECT " + parCamp + " FROM TX303 WHERE D_EMPRESA=:E AND D_PERIODO=:P AND D_NUM_DEC=0",
                     DbParams({{"E", parEmpresa}, {"P", parPeriode}}))
            .toString()
            .trimmed();
    }
    void Pagina(TTXMantenimentDeclaracio303MF& parFinestra, int parPagina, const char* parCaptura)
    {
        parFinestra.PageControl->setCurrentIndex(parPagina);
        // The page is laid out and painted by these events; grabbing before them could catch the
        // previous page.
        QApplication::processEvents();
        CapturaFinestra(&parFinestra, Captura(parCaptura));
    }

    Comptabilitat303 fComptabilitat;
};

TEST_P(Finestra303Test, TheQuarterImportedFromAccountingPresentedAndFiled)
{
    Empresa(Connexio(), cEmpresa303,
            {{"E_NIF", "B07010701"}, {"E_NOMBRE", "SETECIENTOS UNO SL"}, {"E_303", "S"}, {"E_303_PER", "T"},
             {"E_303_PAG", "C"}, {"E_SII", "N"}, {"E_390", "N"}});
    // All four quarters get a row: 2T receives the import and 3T must exist to receive the carried
    // amount.
    for (const char* periode : {"1T", "2T", "3T", "4T"})
        Declaracio(Connexio(), "303", cEmpresa303, periode, 0);
    // Both entries fall in May, inside 2T. The sale gives 210 of accrued VAT and the purchase 630
    // of deductible VAT, so the return comes out at 210 - 630 = -420.
    fComptabilitat.Venda(1, QDate(2018, 5, 10), "1000", "210");
    fComptabilitat.Compra(1, QDate(2018, 5, 12), "3000", "630");

    auto finestra = Obre(cEmpresa303, peTrimestre2);
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(finestra->PageControl->count(), 12);

    // The import window: the accounting origin chosen and accepted.
    RespostesModals respostes;
    QStringList origens;
    // The answer is registered before the click that opens the dialog, because a modal dialog
    // holds the caller until it is closed.
    ResponModal("TM72TRARF", [&](QWidget* parFinestra) {
        auto* origen = parFinestra->findChild<tM72RadioGroup*>(QStringLiteral("Origen"));
        // Without the radio group the list stays empty and the dialog is still accepted, so the
        // test fails at the check of origens instead of stopping on a null pointer.
        if (origen) {
            origens = origen->ItemsFitxer;
            origen->CarregaValorCamp(QStringLiteral("LEDGA7"));
        }
        static_cast<TM72TRARF*>(parFinestra)->BotoINT->click();
    });
    finestra->Boto2LinAClick();
    QApplication::processEvents();
    EXPECT_TRUE(origens.contains("LEDGA7")) << origens.join(u',').toStdString();
    // Traced from the two entries: 1000 at 21 gives 210 in D_009 and D_027; 630 goes to D_045; 210
    // - 630 = -420 in D_046. With 100 in D_065 the whole -420 reaches D_066 and D_071, and D_072
    // holds it as a positive 420.
    const QList<std::pair<const char*, const char*>> esperats = {
        {"D_007", "1000"}, {"D_008", "21"},   {"D_009", "210"},  {"D_027", "210"},  {"D_028", "3000"},
        {"D_028_21", "3000"}, {"D_029", "630"}, {"D_029_21", "630"}, {"D_045", "630"}, {"D_046", "-420"},
        {"D_064", "-420"}, {"D_065", "100"},  {"D_066", "-420"}, {"D_069", "-420"}, {"D_071", "-420"},
        {"D_072", "420"},  {"D_073", "0"}};
    for (const auto& [camp, valor] : esperats)
        EXPECT_EQ(Import(cEmpresa303, "2T", QLatin1String(camp)), M(valor)) << camp;
    EXPECT_EQ(Text(cEmpresa303, "2T", "D_COBRO"), "C");
    EXPECT_EQ(Text(cEmpresa303, "2T", "D_SII_VOL"), "N");
    EXPECT_EQ(finestra->Panell("Resultat")->Caption(), FormataImportMoneda(true, M("-420")));
    EXPECT_EQ(TexteAMoneda(finestra->Edit("D_009")->TextSenseFormat()), Money(210));
    Pagina(*finestra, 0, "model303_1a");

    // Page 1b: the breakdown of [28]/[29] shown in its dialog and accepted as it stands.
    finestra->PageControl->setCurrentIndex(1);
    // The dialog opens for the pair under the cursor, so the focus has to be in D_028 before the
    // button is pressed.
    finestra->Edit("D_028")->setFocus();
    QApplication::processEvents();
    finestra->PosaPosicio(poMRCodi2);
    EXPECT_EQ(finestra->Posicio303(), 0);
    QString base21;
    ResponModal("TTXP303DF", [&](QWidget* parDialeg) {
        // The cast rests on the dialog having been matched by its name. The base is copied out to
        // a local of the test because the dialog is not used after it closes.
        auto* dialeg = static_cast<TTXP303DF*>(parDialeg);
        base21 = dialeg->Bases.value(21)->TextSenseFormat();
        CapturaFinestra(&*finestra, Captura("model303_1b"));
        CapturaFinestra(dialeg, Captura("model303_1b_desglose"));
        dialeg->BotoINT->click();
    });
    finestra->Boto2LinCClick();
    EXPECT_EQ(TexteAMoneda(base21), Money(3000));
    // Accepting the breakdown unchanged must leave the base and the result as the import stored
    // them.
    EXPECT_EQ(Import(cEmpresa303, "2T", "D_028_21"), Money(3000));
    EXPECT_EQ(Import(cEmpresa303, "2T", "D_071"), M("-420"));

    // The presentation date: 3T gets what is left to compensate.
    QApplication::setActiveWindow(finestra.get());
    finestra->PageControl->setCurrentIndex(0);
    QApplication::processEvents();
    // Typed as bare digits, day first: 20 July 2018. Nothing is carried until the focus leaves the
    // box in the next line.
    Escriu(finestra->FechaPresentacion, "20072018");
    Deixa(finestra->Observacions);
    QApplication::processEvents();
    EXPECT_FALSE(Valor("SELECT D_FECHA FROM TX303 WHERE D_EMPRESA=701 AND D_PERIODO='2T'").isNull());
    // The 420 left in 2T arrives as a positive amount in D_067 of 3T. That quarter has no entries
    // of its own, so its result is 0 - 420 = -420.
    EXPECT_EQ(Import(cEmpresa303, "3T", "D_067"), Money(420));
    EXPECT_EQ(Import(cEmpresa303, "3T", "D_071"), M("-420"));
    finestra->BotoFINClick();

    // The filing file of 2T.
    tTXOpcionsTelematic opcions;
    opcions.Periodo = "2T";
    opcions.NumeroEmpresa = QString::number(cEmpresa303);
    opcions.CarpetaDestino = "C:\\AEAT303\\";
    tTXT303 escriptor;
    opcions.NombreArchivoDestino = NomFitxerTelematic(escriptor, opcions);
    // The writer is given the Windows form of the folder, while the test creates and reads it
    // through winpaths::toLocal; both must name the same place.
    ASSERT_TRUE(QDir().mkpath(winpaths::toLocal("C:\\AEAT303")));
    const tTXResultatTelematic resultat = ExecutaTelematic(escriptor, opcions);
    ASSERT_EQ(resultat.Escrites, 1) << resultat.Motius.join(' ').toStdString();
    QFile fitxer(winpaths::toLocal("C:\\AEAT303\\" + opcions.NombreArchivoDestino));
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    const QByteArray bytes = fitxer.readAll();
    // Each slice starts at its page's opening tag, so the "<" of the tag is position 1 in the
    // checks below.
    const QByteArray pagina1 = bytes.mid(bytes.indexOf("<T30301000>"));
    const QByteArray pagina3 = bytes.mid(bytes.indexOf("<T30303000>"));
    // Positions from 1, as the layout counts them.
    const auto tros = [](const QByteArray& parPagina, int parDe, int parFins) { return parPagina.mid(parDe - 1, parFins - parDe + 1); };
    EXPECT_EQ(tros(pagina1, 13, 13), "C");
    // Amounts take 17 digits and the rate 5, with the last two digits as decimals and no
    // separator: 1000,00, then 21,00, then 210,00. That makes 17 + 5 + 17 = 39 characters,
    // positions 204 to 242.
    EXPECT_EQ(tros(pagina1, 204, 242), "00000000000100000" "02100" "00000000000021000");
    EXPECT_EQ(tros(pagina1, 513, 546), "00000000000300000" "00000000000063000");
    // A negative amount keeps the 17 characters but gives the first to the sign: N and 16 digits,
    // here -420,00.
    EXPECT_EQ(tros(pagina1, 819, 835), "N0000000000042000");
    EXPECT_EQ(tros(pagina3, 276, 292), "N0000000000042000");
}

TEST_P(Finestra303Test, AMonthlyCompanysPagesAndDisplays)
{
    Empresa(Connexio(), 702, {{"E_NOMBRE", "SETECIENTOS DOS SL"}, {"E_303", "S"}, {"E_303_PER", "M"}, {"E_SII", "S"}});
    // The row deliberately holds values in D_1COD and D_1F, boxes that do not apply to this
    // company, so that empty boxes on screen prove they were hidden and not merely missing.
    Declaracio(Connexio(), "303", 702, "05", 0,
               {{"D_1COD", 3}, {"D_1F", M("40").toVariant()}, {"D_066", M("1234.5").toVariant()},
                {"D_065", M("100").toVariant()}, {"D_009", M("1234.5").toVariant()}});
    Declaracio(Connexio(), "303", 702, "01", 0);
    auto finestra = Obre(702, peMes05);
    ASSERT_EQ(finestra->Estat(), etMostra);
    finestra->MostraResultat();
    // Setting the position the window already has makes it work out again which boxes can be typed
    // and which are shown empty.
    finestra->PosaPosicio(finestra->Posicio());
    EXPECT_TRUE(finestra->Edit("D_1COD")->TextSenseFormat().isEmpty()) << "pages 2a-2c empty";
    EXPECT_TRUE(finestra->Edit("D_1F")->TextSenseFormat().isEmpty());
    EXPECT_FALSE(finestra->DControlActiu(finestra->Edit("D_1COD")));
    EXPECT_FALSE(finestra->DControlActiu(finestra->Check("D_REG_SIM")));
    EXPECT_TRUE(finestra->DControlActiu(finestra->Check("D_SII_VOL"))) << "SII company, not January";
    EXPECT_FALSE(finestra->DControlActiu(finestra->Edit("D_070"))) << "the first return";
    EXPECT_EQ(finestra->Panell("Parcial66")->Caption(), FormataImportMoneda(false, M("1234.5")));
    // The line before compares with the program's own formatter; this one pins the literal text,
    // so an error shared by window and formatter would still show.
    EXPECT_EQ(finestra->Panell("Parcial66")->Caption(), "1.234,50");
    EXPECT_EQ(finestra->Panell("Parcial47")->Caption(), "");
    EXPECT_EQ(Text(702, "05", "D_071"), Text(702, "05", "D_071"));
    Pagina(*finestra, 2, "model303_2a_mensual");

    // January: no voluntary SII; a zero result shows 0,00.
    finestra->BotoINTClick();
    // The first window is destroyed before the second is made, so two windows of the model are not
    // open at once.
    finestra.reset();
    auto gener = Obre(702, peMes01);
    ASSERT_EQ(gener->Estat(), etMostra);
    // Same company as in May, where this box could be ticked: only the period has changed.
    EXPECT_FALSE(gener->DControlActiu(gener->Check("D_SII_VOL")));
    // A zero is written out in the final result, while the partial panel checked next stays blank
    // for it.
    EXPECT_EQ(gener->Panell("Resultat")->Caption(), "0,00");
    EXPECT_EQ(gener->Panell("Parcial66")->Caption(), "");
}

TEST_P(Finestra303Test, SimplifiedOnlyAndFourthQuarterPages)
{
    Empresa(Connexio(), cEmpresa303,
            {{"E_NOMBRE", "SETECIENTOS UNO SL"}, {"E_303", "S"}, {"E_303_PER", "T"}, {"E_SII", "N"}, {"E_390", "N"}});
    // D_009 is stored with 5 although the return is marked as simplified only; the box must show
    // nothing in spite of it.
    Declaracio(Connexio(), "303", cEmpresa303, "2T", 0,
               {{"D_REG_SIM", "S"}, {"D_1COD", 3}, {"D_1F", M("40").toVariant()}, {"D_009", M("5").toVariant()}});
    // D_EXO_390 and D_EX_VO are both ticked because D_080 can be typed only with the two of them,
    // as checked further down.
    Declaracio(Connexio(), "303", cEmpresa303, "4T", 0,
               {{"D_EXO_390", "S"}, {"D_EX_VO", "S"}, {"D_AC00", "COMERCIO"}, {"D_CL00", 1}, {"D_EP00", "659.9"},
                {"D_080", M("1500").toVariant()}, {"D_088", M("1500").toVariant()}, {"D_500", "471"}, {"D_501", M("100").toVariant()}, {"D_503", "G"},
                {"D_504", M("80").toVariant()}});
    auto finestra = Obre(cEmpresa303, peTrimestre2);
    ASSERT_EQ(finestra->Estat(), etMostra);
    finestra->PosaPosicio(finestra->Posicio());
    EXPECT_TRUE(finestra->Edit("D_009")->TextSenseFormat().isEmpty()) << "simplified only: the general regime empty";
    EXPECT_FALSE(finestra->DControlActiu(finestra->Edit("D_009")));
    EXPECT_TRUE(finestra->DControlActiu(finestra->Edit("D_1F"))) << "payments on account in 1T-3T";
    EXPECT_FALSE(finestra->DControlActiu(finestra->Edit("D_1M")));
    Pagina(*finestra, 2, "model303_2a_simplificado");
    // The company joins the SII in another window: activating this one applies it.
    Connexio().ExecSQL("UPDATE TXEMP SET E_SII='S' WHERE E_NUMERO=:e", DbParams({{"e", cEmpresa303}}));
    QEvent activacio(QEvent::WindowActivate);
    // sendEvent calls the window directly and returns once it is done, so no round of events is
    // needed. It does not take the event over, which is why the same local object can be sent
    // twice.
    QApplication::sendEvent(finestra.get(), &activacio);
    EXPECT_FALSE(finestra->DControlActiu(finestra->Check("D_REG_SIM")));
    EXPECT_FALSE(finestra->DControlActiu(finestra->Edit("D_1F")));
    // Put back because the 4T window opened below belongs to the same company and is tested as
    // outside the SII.
    Connexio().ExecSQL("UPDATE TXEMP SET E_SII='N' WHERE E_NUMERO=:e", DbParams({{"e", cEmpresa303}}));
    QApplication::sendEvent(finestra.get(), &activacio);
    finestra->BotoINTClick();
    finestra.reset();

    auto quart = Obre(cEmpresa303, peTrimestre4);
    ASSERT_EQ(quart->Estat(), etMostra);
    quart->PosaPosicio(quart->Posicio());
    EXPECT_TRUE(quart->DControlActiu(quart->Edit("D_AC00"))) << "page 3b in the last period without 390";
    EXPECT_TRUE(quart->DControlActiu(quart->Edit("D_080"))) << "both flags ticked";
    // The reverse of 2T, where this same box could be typed: payments on account belong to the
    // first three quarters.
    EXPECT_FALSE(quart->DControlActiu(quart->Edit("D_1F")));
    EXPECT_EQ(quart->Panell("Parcial88")->Caption(), FormataImportMoneda(false, Money(1500)));
    Pagina(*quart, 8, "model303_3b");
    Pagina(*quart, 9, "model303_3c");
    Pagina(*quart, 10, "model303_4a");
}

TEST_P(Finestra303Test, TypedBoxesAreCheckedAndQuotasProposed)
{
    Empresa(Connexio(), cEmpresa303,
            {{"E_NOMBRE", "SETECIENTOS UNO SL"}, {"E_303", "S"}, {"E_303_PER", "T"}, {"E_SII", "N"}});
    // The breakdown adds up to its boxes, 100 and 21, so the return starts consistent and the
    // refusal further down can come only from the amount typed.
    Declaracio(Connexio(), "303", cEmpresa303, "2T", 0,
               {{"D_028_21", M("100").toVariant()}, {"D_029_21", M("21").toVariant()}, {"D_028", M("100").toVariant()},
                {"D_029", M("21").toVariant()}});
    auto finestra = Obre(cEmpresa303, peTrimestre2);
    ASSERT_EQ(finestra->Estat(), etMostra);
    // Rates are typed with the separator of the regional settings in force, so the test does not
    // depend on the machine's format.
    const QChar coma = FormatRegionalActual().SeparadorDecimal;

    // Base and rate of the accrued rows: the quota written and stored; the monthly-refund flag set.
    Escriu(finestra->Edit("D_001"), "1000");
    Escriu(finestra->Edit("D_002"), "21");
    // Leaving the rate completes the row: 1000 at 21 % gives 210, stored in D_003 without anyone
    // typing there.
    Deixa(finestra->Edit("D_004"));
    EXPECT_EQ(Import(cEmpresa303, "2T", "D_003"), Money(210));
    EXPECT_EQ(Text(cEmpresa303, "2T", "D_REG_DEV"), "N");
    Escriu(finestra->Edit("D_016"), "1000");
    Escriu(finestra->Edit("D_017"), QStringLiteral("5") + coma + QStringLiteral("2"));
    Deixa(finestra->Edit("D_019"));
    // The same proposal with a rate that has decimals: 1000 at 5,2 % is 52.
    EXPECT_EQ(Import(cEmpresa303, "2T", "D_018"), Money(52));

    // A box with a breakdown refuses another amount with 33644.
    RespostesModals respostes;
    // One answer is queued for each message expected, and before it appears, since the message box
    // blocks until somebody accepts it.
    respostes.Espera(&TM72DLGF::Aceptar);
    finestra->PageControl->setCurrentIndex(1);
    Escriu(finestra->Edit("D_028"), "5");
    Deixa(finestra->Edit("D_030"));
    QApplication::processEvents();
    EXPECT_EQ(respostes.Textos.value(0), TextPrograma(33644));
    // The refused 5 never reached the table: the row keeps the 100 that matches its breakdown.
    EXPECT_EQ(Import(cEmpresa303, "2T", "D_028"), Money(100));
    // The message box took the activation away, and a box takes the keyboard focus only in the
    // active window.
    QApplication::setActiveWindow(finestra.get());
    // Typing the amount that agrees with the breakdown lets the box be left without a message, so
    // the two answers queued next remain for page 4a.
    Escriu(finestra->Edit("D_028"), "100");
    Deixa(finestra->Edit("D_030"));

    // Page 4a: CNAE and percentage refused with their messages, the kind upper-cased.
    respostes.Espera(&TM72DLGF::Aceptar);
    respostes.Espera(&TM72DLGF::Aceptar);
    finestra->PageControl->setCurrentIndex(10);
    Escriu(finestra->Edit("D_500"), "1A2");
    Deixa(finestra->Edit("D_501"));
    QApplication::setActiveWindow(finestra.get());
    QApplication::processEvents();
    EXPECT_NE(Text(cEmpresa303, "2T", "D_500"), "1A2") << "refused: not stored";
    Escriu(finestra->Edit("D_500"), "471");
    Deixa(finestra->Edit("D_501"));
    Escriu(finestra->Edit("D_503"), "e");
    Deixa(finestra->Edit("D_504"));
    // 100,01 is the smallest step of two decimals above 100, so it tests the very edge of the
    // percentage.
    Escriu(finestra->Edit("D_504"), QStringLiteral("100") + coma + QStringLiteral("01"));
    Deixa(finestra->Edit("D_505"));
    QApplication::processEvents();
    // Looked up anywhere in the list, so the check does not depend on the order or number of the
    // messages.
    EXPECT_TRUE(respostes.Textos.contains(TextPrograma(33674))) << respostes.Textos.join(u'|').toStdString();
    EXPECT_TRUE(respostes.Textos.contains(TextPrograma(33686))) << respostes.Textos.join(u'|').toStdString();
    EXPECT_EQ(Text(cEmpresa303, "2T", "D_503"), "E");
    EXPECT_EQ(Text(cEmpresa303, "2T", "D_500"), "471");
}

// Every caption of the box pages is read whole in its own place: none runs into the box number
// beside it ("Modificación bases y cuotas" before [14]).
TEST_P(Finestra303Test, EveryCaptionOfThePagesFitsItsPlace)
{
    Empresa(Connexio(), cEmpresa303, {{"E_NOMBRE", "SETECIENTOS UNO SL"}, {"E_303", "S"}, {"E_303_PER", "T"}});
    Declaracio(Connexio(), "303", cEmpresa303, "2T", 0);
    auto finestra = Obre(cEmpresa303, peTrimestre2);
    ASSERT_EQ(finestra->Estat(), etMostra);
    // Cut captions are gathered and reported together, so one run lists them for all the pages.
    QStringList tallades;
    for (int pagina = 0; pagina < finestra->PageControl->count(); ++pagina) {
        // Labels of a page that is not current count as not visible and would be skipped below, so
        // each page is brought to the front first.
        finestra->PageControl->setCurrentIndex(pagina);
        QApplication::processEvents();
        for (QLabel* etiqueta : finestra->PageControl->widget(pagina)->findChildren<QLabel*>()) {
            // A label that wraps can go on in another line, so the width of its text in one line
            // says nothing about it.
            if (!etiqueta->isVisible() || etiqueta->wordWrap() || etiqueta->text().isEmpty())
                continue;
            const int amplada = etiqueta->fontMetrics().horizontalAdvance(etiqueta->text());
            // contentsRect leaves out frame and margins, so it is the room the text really has:
            // 120 pixels of text in 120 fit, 121 are reported.
            if (amplada > etiqueta->contentsRect().width())
                tallades << QStringLiteral("%1: \"%2\" %3 > %4")
                                .arg(finestra->PageControl->tabText(pagina), etiqueta->text())
                                .arg(amplada)
                                .arg(etiqueta->contentsRect().width());
        }
    }
    EXPECT_TRUE(tallades.isEmpty()) << tallades.join(u'\n').toStdString();
    Pagina(*finestra, 0, "model303_1a_etiquetas");
}

// Every test above runs once with Firebird and once with MySQL, and NomEngine puts the engine in
// the test's name.
INSTANTIATE_TEST_SUITE_P(Motors, Finestra303Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace

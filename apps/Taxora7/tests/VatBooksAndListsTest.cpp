// The VAT return windows as an adviser meets them from the program's own start-up: the 340's books
// typed in their grids, with the identifiers and the cadastral reference checked as they are left,
// and the return blanked from its summary page; the 303's epigraph boxes with the IAE list that the
// installation lacks, and again once a list is dropped into the installation folder.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "DBGrid.h"
#include "DeclarationWindow.h"
#include "M72.Defs.Funcions.Llistes.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "ReportRender.h"
#include "TypedEdit.h"
#include "WinPaths.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

// Drives the VAT return windows with clicks and typed keys, then reads the tables back, so a check
// covers what was stored as well as what is shown. The typing helpers build on one another: a
// record needs its page clicked open first, since fields are looked up among the visible ones, and
// the two-book helper is two such records. A fatal assertion inside a helper returns from that
// helper alone, which is why the tests wrap these calls in ASSERT_NO_FATAL_FAILURE. The tests use
// different company numbers, so rows counted by company are not mixed between them.
class VatBooksAndListsTest : public PassesAssessor {
protected:
    // A field of the page (an edit, or a question's own edit) by its name, as the user finds it.
    QWidget* CampDePagina(QWidget* parPagina, const QString& parNom)
    {
        // The name may match several widgets, and a widget on a tab that is not current counts as
        // not visible. The page must therefore be showing before this is called; otherwise the
        // result is null.
        for (QWidget* w : parPagina->findChildren<QWidget*>(parNom))
            if (w->isVisible()) {
                // A question wraps its own edit, and the keys have to go to that inner edit, not
                // to the wrapper that carries the name.
                if (auto* pregunta = qobject_cast<tM72Preg*>(w))
                    return pregunta->Editor();
                return w;
            }
        return nullptr;
    }

    void ClicaPagina(TTXMantenimentDeclaracioAbs* parFinestra, int parPagina)
    {
        QTabWidget* pagines = parFinestra->PageControl;
        // Clicks the centre of the tab's rectangle, in the tab bar's coordinates, instead of
        // setting the index, so the change takes the same road as the user's click.
        QTest::mouseClick(pagines->tabBar(), Qt::LeftButton, {}, pagines->tabBar()->tabRect(parPagina).center());
        QCoreApplication::processEvents();
        // Confirms that the click really changed the page; without it a later field lookup would
        // fail with a less clear message.
        ASSERT_EQ(pagines->currentIndex(), parPagina);
    }

    // A record of a book typed as the user does: the book's tab, the new-record button, each field
    // typed and left with Tab (a box a field shows is answered with parRespostes and its text
    // kept in parTextos), then the bar's accept button.
    void EscriuRegistre(TTXMantenimentDeclaracioAbs* parFinestra, int parPagina,
                        const QList<std::pair<QString, QString>>& parCamps, QStringList* parTextos = nullptr,
                        QList<int> parRespostes = {})
    {
        // The page comes first because both the new-record button and the field lookup below work
        // on what is showing.
        ASSERT_NO_FATAL_FAILURE(ClicaPagina(parFinestra, parPagina));
        ASSERT_TRUE(parFinestra->Boto2LinB->isEnabled()) << "no new record";
        Clica(parFinestra->Boto2LinB);
        // Set up before the first field is typed and kept until the function ends, so it is in
        // place for the checks that run on leaving a field and also for the accept click.
        Caixes caixes(parRespostes);
        for (const auto& [nom, text] : parCamps) {
            QWidget* camp = CampDePagina(parFinestra->PageControl->widget(parPagina), nom);
            ASSERT_NE(camp, nullptr) << nom.toStdString();
            ASSERT_TRUE(camp->isEnabled()) << nom.toStdString();
            EscriuA(camp, text);
            // Leaving the field is what sets off its check, so the order of parCamps is also the
            // order in which boxes appear and answers are needed.
            Prem(Qt::Key_Tab);
        }
        // Copied before the accept click, so the list holds just the boxes raised while typing.
        // The assignment replaces the former content, which lets a test pass the same list for a
        // second record.
        if (parTextos)
            *parTextos = caixes.Textos;
        Clica(parFinestra->BotoFIN);
        // Back in the showing state means that the record was accepted. This is a non-fatal check,
        // so the caller still goes on to look at the tables.
        EXPECT_EQ(parFinestra->Estat(), etMostra);
    }

    // One record typed into the issued book and one into the received book.
    void EscriuLlibresAiB(TTXMantenimentDeclaracioAbs* parFinestra)
    {
        // The amounts agree, 1000 + 210 = 1210 here and 500 + 105 = 605 below, and both NIFs carry
        // their right letter. The letter follows from the number modulo 23: 12345678 leaves 14,
        // which is Z, and 11111111 leaves 18, which is H. So no correction is offered and no
        // answers are passed.
        ASSERT_NO_FATAL_FAILURE(EscriuRegistre(parFinestra, 1,
                                               {{QStringLiteral("NoIVA_FE"), QStringLiteral("1")},
                                                {QStringLiteral("IdNIF_FE"), QStringLiteral("1")},
                                                {QStringLiteral("NifDecl_FE"), QStringLiteral("12345678Z")},
                                                {QStringLiteral("Decl_FE"), QStringLiteral("GARCÍA LÓPEZ JUAN")},
                                                {QStringLiteral("BImp_FE"), QStringLiteral("1000")},
                                                {QStringLiteral("QIVA_FE"), QStringLiteral("210")},
                                                {QStringLiteral("TotFac_FE"), QStringLiteral("1210")}}));
        ASSERT_NO_FATAL_FAILURE(EscriuRegistre(parFinestra, 2,
                                               {{QStringLiteral("NoIVA_FR"), QStringLiteral("2")},
                                                {QStringLiteral("IdNIF_FR"), QStringLiteral("1")},
                                                {QStringLiteral("NifDecl_FR"), QStringLiteral("11111111H")},
                                                {QStringLiteral("Decl_FR"), QStringLiteral("SUMINISTROS ÑANDÚ SL")},
                                                {QStringLiteral("BImp_FR"), QStringLiteral("500")},
                                                {QStringLiteral("QIVA_FR"), QStringLiteral("105")},
                                                {QStringLiteral("TotFac_FR"), QStringLiteral("605")}}));
    }

    // Counts the company's rows over all periods. This equals the rows of one return here because
    // a test opens a company in a single period.
    qint64 Registres(const char* parTaula, int parEmpresa)
    {
        // A table name cannot be a bound parameter, so it is put into the text, while the company
        // is bound as :E.
        return Valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE R_EMPRESA=:E").arg(QLatin1String(parTaula)), parEmpresa)
            .toLongLong();
    }

    // The hint that a pause of the mouse over the widget shows.
    static QString Hint(QWidget* parCamp) { return parCamp->toolTip(); }

    // The hint shown beside the field as the mouse pauses over it, grabbed.
    static void GrabaHint(QWidget* parCamp, const QString& parNom)
    {
        // Shows the hint directly at the field's lower left corner, so the grab does not depend on
        // the mouse resting there for the hover delay.
        QToolTip::showText(parCamp->mapToGlobal(parCamp->rect().bottomLeft()), parCamp->toolTip(), parCamp);
        QCoreApplication::processEvents();
        // Qt draws a tooltip in a private top-level widget with no public class, so it is found by
        // its class name.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                CapturaFinestra(w, parNom);
        // Hidden at once, so that the hint does not stay up over later steps.
        QToolTip::hideText();
    }
};

// Covers both answers to an offered correction: Yes puts the corrected value in the record, No
// keeps what was typed, and in both cases the record is accepted.
TEST_F(VatBooksAndListsTest, The340sIdentifiersAndCadastralReferenceAreCheckedAsTheyAreLeft)
{
    constexpr int cEmpresa = 84;
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(cEmpresa, {{QStringLiteral("340"), cColumnaMensual}}));
    TTXMantenimentDeclaracioAbs* finestra = ObreDeclaracio(QStringLiteral("340"), cEmpresa, peMes01);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);

    // An issued invoice: a NIF with a wrong letter and a cadastral reference without its control
    // letters, each corrected on Yes as it is left.
    QStringList caixes;
    // Two answers for two faulty fields. 12345678 needs Z and is typed with A; the cadastral
    // reference is typed with 18 of its 20 characters, lacking the two control letters.
    ASSERT_NO_FATAL_FAILURE(EscriuRegistre(finestra, 1,
                                           {{QStringLiteral("NoIVA_FE"), QStringLiteral(" 1 ")},
                                            {QStringLiteral("IdNIF_FE"), QStringLiteral("1")},
                                            {QStringLiteral("NifDecl_FE"), QStringLiteral("12345678A")},
                                            {QStringLiteral("Decl_FE"), QStringLiteral("GARCÍA LÓPEZ JUAN")},
                                            {QStringLiteral("DataExp_FE"), QStringLiteral("150118")},
                                            {QStringLiteral("BImp_FE"), QStringLiteral("1000")},
                                            {QStringLiteral("QIVA_FE"), QStringLiteral("210")},
                                            {QStringLiteral("TotFac_FE"), QStringLiteral("1210")},
                                            {QStringLiteral("IdFac_FE"), QStringLiteral("F-001")},
                                            {QStringLiteral("Clau_FE"), QStringLiteral("R")},
                                            {QStringLiteral("RefCadastral_FE"), QStringLiteral("9872023VH5797S0001")}},
                                           &caixes, {mr::Yes, mr::Yes}));
    // Guards the indexing below, and also shows that the nine other fields raised no box.
    ASSERT_EQ(caixes.size(), 2) << caixes.join(u'\n').toStdString();
    EXPECT_TRUE(caixes[0].contains(u'Z')) << caixes[0].toStdString();
    // The box names the missing letters, so the user sees the correction before answering.
    EXPECT_TRUE(caixes[1].contains(QStringLiteral("WX"))) << caixes[1].toStdString();
    // Read from the table and not from the grid, to prove that the corrected letter reached the
    // stored record.
    EXPECT_EQ(Valor(QStringLiteral("SELECT R_NIF_DEC FROM TX340A WHERE R_EMPRESA=:E"), cEmpresa).toString().trimmed(),
              QStringLiteral("12345678Z"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT R_REF_CAT FROM TX340A WHERE R_EMPRESA=:E"), cEmpresa).toString().trimmed(),
              QStringLiteral("9872023VH5797S0001WX"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT R_NUM_IVA FROM TX340A WHERE R_EMPRESA=:E"), cEmpresa).toString().trimmed(),
              QStringLiteral("1"));

    // A received invoice whose representative's NIF has a wrong letter, kept as typed on No.
    ASSERT_NO_FATAL_FAILURE(EscriuRegistre(finestra, 2,
                                           {{QStringLiteral("NoIVA_FR"), QStringLiteral("2")},
                                            {QStringLiteral("IdNIF_FR"), QStringLiteral("1")},
                                            {QStringLiteral("NifRepres_FR"), QStringLiteral("11111111A")},
                                            {QStringLiteral("Decl_FR"), QStringLiteral("SUMINISTROS ÑANDÚ SL")},
                                            {QStringLiteral("BImp_FR"), QStringLiteral("500")},
                                            {QStringLiteral("QIVA_FR"), QStringLiteral("105")},
                                            {QStringLiteral("TotFac_FR"), QStringLiteral("605")}},
                                           &caixes, {mr::No}));
    // The list now holds the second record's box alone. 11111111 leaves 18 modulo 23, so the
    // letter offered is H in place of the typed A.
    ASSERT_EQ(caixes.size(), 1) << caixes.join(u'\n').toStdString();
    EXPECT_TRUE(caixes[0].contains(u'H')) << caixes[0].toStdString();
    // The number typed stays as it was, wrong letter included: No declines the correction without
    // blocking the record.
    EXPECT_EQ(Valor(QStringLiteral("SELECT R_NIF_REP FROM TX340B WHERE R_EMPRESA=:E"), cEmpresa).toString().trimmed(),
              QStringLiteral("11111111A"));
    ASSERT_EQ(Registres("TX340A", cEmpresa), 1);
    ASSERT_EQ(Registres("TX340B", cEmpresa), 1);
}

// Follows one blanking through three places that must agree: the rows of both books, the totals in
// the header, and the grid on the book's page.
TEST_F(VatBooksAndListsTest, The340BlankedFromItsSummaryFilesNoBookRecord)
{
    constexpr int cEmpresa = 86;
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(cEmpresa, {{QStringLiteral("340"), cColumnaMensual}}));
    TTXMantenimentDeclaracioAbs* finestra = ObreDeclaracio(QStringLiteral("340"), cEmpresa, peMes01);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    ASSERT_NO_FATAL_FAILURE(EscriuLlibresAiB(finestra));
    ASSERT_EQ(Registres("TX340A", cEmpresa), 1);
    ASSERT_EQ(Registres("TX340B", cEmpresa), 1);
    // One issued and one received record give 2. Without this starting value the 0 expected after
    // the blanking would prove nothing.
    EXPECT_EQ(Valor(QStringLiteral("SELECT D_NUM_REG FROM TX340 WHERE D_EMPRESA=:E AND D_PERIODO='01'"), cEmpresa).toInt(), 2);

    // Blanked from the summary page: the books' records go with the totals.
    ASSERT_NO_FATAL_FAILURE(ClicaPagina(finestra, 0));
    ASSERT_TRUE(finestra->Boto2LinD->isEnabled());
    {
        // The block limits the answers to this one click, so a box raised later is not answered
        // here by mistake.
        Caixes confirmacio({mr::Yes});
        Clica(finestra->Boto2LinD);
        ASSERT_EQ(confirmacio.Textos.size(), 1);
        // Compared with the program's own text table instead of a literal, so the check holds in
        // whatever language is loaded.
        EXPECT_EQ(confirmacio.Textos[0], TextDe(QStringLiteral("TXLANG01"), 46440));
    }
    EXPECT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(Registres("TX340A", cEmpresa), 0);
    EXPECT_EQ(Registres("TX340B", cEmpresa), 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT D_NUM_REG FROM TX340 WHERE D_EMPRESA=:E AND D_PERIODO='01'"), cEmpresa).toInt(), 0);
    // A null value also converts to 0, so the check above could not tell a blanked header from a
    // deleted one. Counting the row does.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TX340 WHERE D_EMPRESA=:E AND D_PERIODO='01'"), cEmpresa).toInt(), 1)
        << "the return itself stays";
    CapturaFinestra(finestra, QStringLiteral("Taxora7_340EnBlancoResumen"));
    ASSERT_NO_FATAL_FAILURE(ClicaPagina(finestra, 1));
    const QList<tM72DBGrid*> reixes = finestra->PageControl->widget(1)->findChildren<tM72DBGrid*>();
    ASSERT_EQ(reixes.size(), 1);
    // The table being empty is not enough: a grid that was not reloaded would still show the old
    // record.
    EXPECT_EQ(reixes.first()->Model().RowCount(), 0) << "the issued book's grid still shows records";
    CapturaFinestra(finestra, QStringLiteral("Taxora7_340EnBlancoLibroA"));
}

// A blanking whose header step the database refuses leaves the books as they were: the books and
// the header's totals go together or not at all.
TEST_F(VatBooksAndListsTest, The340BlankingRefusedOnItsHeaderKeepsTheBooks)
{
    constexpr int cEmpresa = 83;
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(cEmpresa, {{QStringLiteral("340"), cColumnaMensual}}));
    TTXMantenimentDeclaracioAbs* finestra = ObreDeclaracio(QStringLiteral("340"), cEmpresa, peMes01);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    ASSERT_NO_FATAL_FAILURE(EscriuLlibresAiB(finestra));
    // Both records must already be in the header's total, so that an unchanged 2 at the end means
    // that nothing was altered.
    ASSERT_EQ(Valor(QStringLiteral("SELECT D_NUM_REG FROM TX340 WHERE D_EMPRESA=:E AND D_PERIODO='01'"), cEmpresa).toInt(), 2);

    // The header of this company only refuses any change, as a row another user holds does.
    if (EsMariaDb()) {
        // The trigger is created after the records are typed, because typing them changes this
        // same header row. Its test on the company number leaves updates to other companies'
        // headers working.
        Connexio().ExecSQL(QStringLiteral("CREATE TRIGGER TX340_REFUSA BEFORE UPDATE ON TX340 FOR EACH ROW BEGIN "
                                          "IF NEW.D_EMPRESA=%1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT="
                                          "'Registro bloqueado por otro usuario'; END IF; END")
                               .arg(cEmpresa));
    } else {
        // Firebird raises a named exception, which has to exist before the trigger that refers to
        // it can be created.
        Connexio().ExecSQL(QStringLiteral("CREATE EXCEPTION TX340_BLOQUEADO 'Registro bloqueado por otro usuario'"));
        Connexio().ExecSQL(QStringLiteral("CREATE TRIGGER TX340_REFUSA FOR TX340 BEFORE UPDATE AS BEGIN "
                                          "IF (NEW.D_EMPRESA=%1) THEN EXCEPTION TX340_BLOQUEADO; END")
                               .arg(cEmpresa));
    }
    // Drops the trigger from a destructor, so it goes even when a fatal assertion below leaves the
    // test early. Left behind, it would go on refusing updates to this company's header.
    struct TreuDisparador {
        DbConnection& c;
        ~TreuDisparador()
        {
            // The trigger goes first, since Firebird does not drop an exception that a trigger
            // still depends on.
            c.ExecSQL(QStringLiteral("DROP TRIGGER TX340_REFUSA"));
            if (!EsMariaDb())
                c.ExecSQL(QStringLiteral("DROP EXCEPTION TX340_BLOQUEADO"));
        }
    } treu{Connexio()};

    ASSERT_NO_FATAL_FAILURE(ClicaPagina(finestra, 0));
    {
        // Yes confirms the blanking and Ok dismisses the error that follows, hence two boxes.
        Caixes respostes({mr::Yes, mr::Ok});
        Clica(finestra->Boto2LinD);
        ASSERT_EQ(respostes.Textos.size(), 2) << respostes.Textos.join(u'\n').toStdString();
        // The match is case-sensitive, so it is met by the message text and not by the upper-case
        // name of the Firebird exception.
        EXPECT_TRUE(respostes.Textos[1].contains(QStringLiteral("bloqueado"))) << respostes.Textos[1].toStdString();
    }
    // If the books were removed in a transaction of their own, these counts would be 0 while the
    // header still said 2.
    EXPECT_EQ(Registres("TX340A", cEmpresa), 1) << "the books went without their header";
    EXPECT_EQ(Registres("TX340B", cEmpresa), 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT D_NUM_REG FROM TX340 WHERE D_EMPRESA=:E AND D_PERIODO='01'"), cEmpresa).toInt(), 2);
}

// With no return shown, blanking blanks every return of the main window's period that has not
// been presented: their books' records go too, a presented return keeps its own.
TEST_F(VatBooksAndListsTest, The340sPeriodBlankedFilesNoBookRecordOfTheReturnsItBlanks)
{
    // Two companies with the same return in the same period, differing just in the presentation
    // date, so that date alone explains the different outcome.
    constexpr int cPendent = 87, cPresentada = 88;
    for (const int empresa : {cPendent, cPresentada}) {
        ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(empresa, {{QStringLiteral("340"), cColumnaMensual}}));
        // The second month keeps this test away from the '01' returns of the other 340 tests,
        // which a blanking by period would otherwise reach.
        TTXMantenimentDeclaracioAbs* finestra = ObreDeclaracio(QStringLiteral("340"), empresa, peMes02);
        ASSERT_NE(finestra, nullptr);
        ASSERT_EQ(finestra->Estat(), etMostra);
        ASSERT_NO_FATAL_FAILURE(EscriuRegistre(finestra, 1,
                                               {{QStringLiteral("NoIVA_FE"), QStringLiteral("1")},
                                                {QStringLiteral("IdNIF_FE"), QStringLiteral("1")},
                                                {QStringLiteral("NifDecl_FE"), QStringLiteral("12345678Z")},
                                                {QStringLiteral("Decl_FE"), QStringLiteral("GARCÍA LÓPEZ JUAN")},
                                                {QStringLiteral("TotFac_FE"), QStringLiteral("1210")}}));
        ASSERT_EQ(Registres("TX340A", empresa), 1);
        if (empresa == cPresentada) {
            ASSERT_NO_FATAL_FAILURE(ClicaPagina(finestra, 0));
            tM72Edit* data = EditDeCamp(finestra, QStringLiteral("D_FECHA"));
            ASSERT_NE(data, nullptr);
            EscriuA(data, QStringLiteral("200318"));
            Prem(Qt::Key_Return);
            // Return may leave the page still in edit, in which case the accept button stores the
            // date.
            if (finestra->Estat() == etModificant)
                Clica(finestra->BotoFIN);
            // The date must be in the table before the blanking, or this return would count as not
            // presented and the final check would fail for another reason.
            ASSERT_FALSE(
                Valor(QStringLiteral("SELECT D_FECHA FROM TX340 WHERE D_EMPRESA=:E AND D_PERIODO='02'"), empresa).isNull());
        }
        finestra->close();
        QCoreApplication::processEvents();
        // processEvents does not necessarily deliver deferred deletes, so they are sent explicitly
        // and the old window is gone before the next one opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TTXMantenimentDeclaracioAbs* finestra = ObreDeclaracio(QStringLiteral("340"), cPendent, peMes02);
    ASSERT_NE(finestra, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClicaPagina(finestra, 0));
    // Empties the window without closing it. The same button that blanks one shown return works on
    // the whole period in this state.
    Clica(finestra->BotoINT);
    ASSERT_EQ(finestra->Estat(), etBuit);
    ASSERT_TRUE(finestra->Boto2LinD->isEnabled());
    {
        Caixes confirmacio({mr::Ok});
        Clica(finestra->Boto2LinD);
        ASSERT_EQ(confirmacio.Textos.size(), 1) << confirmacio.Textos.join(u'\n').toStdString();
        // This question is text 25755, not the 46440 asked for a single return, so it also shows
        // that the window took the road of the whole period.
        EXPECT_EQ(confirmacio.Textos[0], TextDe(QStringLiteral("TXLANG01"), 25755));
    }
    EXPECT_EQ(Registres("TX340A", cPendent), 0);
    EXPECT_EQ(Registres("TX340A", cPresentada), 1) << "a presented return is not blanked";
    EXPECT_EQ(Valor(QStringLiteral("SELECT D_TOTAL FROM TX340 WHERE D_EMPRESA=:E AND D_PERIODO='02'"), cPendent).toInt(), 0);
}

// The 390's representatives: a valid NIF is taken as it is left, with no notice; a wrong letter is
// offered its correction.
TEST_F(VatBooksAndListsTest, The390sRepresentativeNifIsTakenWithoutANoticeAndCorrected)
{
    constexpr int cEmpresa = 89;
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(cEmpresa, {{QStringLiteral("390"), cColumnaAnual}}));
    TTXMantenimentDeclaracioAbs* finestra = ObreDeclaracio(QStringLiteral("390"), cEmpresa, peAnual);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    tM72Edit* nif = EditDeCamp(finestra, QStringLiteral("D_NIFR02"));
    ASSERT_NE(nif, nullptr);
    QTabWidget* pagines = finestra->PageControl;
    // Looks for the page that holds the field instead of fixing a tab number, so the test survives
    // a change in the order of the pages.
    for (int i = 0; i < pagines->count(); ++i)
        if (pagines->widget(i)->isAncestorOf(nif))
            ASSERT_NO_FATAL_FAILURE(ClicaPagina(finestra, i));
    {
        // No answers are given because no box is expected; the object is here to record one if it
        // appears.
        Caixes caixes;
        EscriuA(nif, QStringLiteral("12345678Z"));
        Prem(Qt::Key_Tab);
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
    }
    EXPECT_EQ(nif->TextSenseFormat().trimmed(), QStringLiteral("12345678Z"));
    {
        Caixes caixes({mr::Yes});
        EscriuA(nif, QStringLiteral("11111111A"));
        Prem(Qt::Key_Tab);
        ASSERT_EQ(caixes.Textos.size(), 1);
        EXPECT_TRUE(caixes.Textos[0].contains(u'H')) << caixes.Textos[0].toStdString();
    }
    // The Yes changed the field itself: A became H, the letter for remainder 18.
    EXPECT_EQ(nif->TextSenseFormat().trimmed(), QStringLiteral("11111111H"));
}

// The 390's heading takes what the file can hold: four characters once the dot is gone.
TEST_F(VatBooksAndListsTest, The390sEpigraphTakesOnlyWhatTheFileHolds)
{
    constexpr int cEmpresa = 82;
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(cEmpresa, {{QStringLiteral("390"), cColumnaAnual}}));
    TTXMantenimentDeclaracioAbs* finestra = ObreDeclaracio(QStringLiteral("390"), cEmpresa, peAnual);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    tM72Edit* epigraf = EditDeCamp(finestra, QStringLiteral("D_EP00"));
    ASSERT_NE(epigraf, nullptr);
    QTabWidget* pagines = finestra->PageControl;
    for (int i = 0; i < pagines->count(); ++i)
        if (pagines->widget(i)->isAncestorOf(epigraf))
            ASSERT_NO_FATAL_FAILURE(ClicaPagina(finestra, i));
    // Without its dot this is 12345, five characters and one too many. The refusal shows as the
    // focus staying in the field after Tab.
    EscriuA(epigraf, QStringLiteral("123.45"));
    Prem(Qt::Key_Tab);
    EXPECT_TRUE(epigraf->hasFocus()) << "a heading the file would cut is taken";
    // Without its dot this is 6594, exactly four characters, so the field lets the focus go.
    EscriuA(epigraf, QStringLiteral("659.4"));
    Prem(Qt::Key_Tab);
    EXPECT_FALSE(epigraf->hasFocus()) << "a heading that fits is refused";
    if (finestra->Estat() == etModificant)
        Clica(finestra->BotoFIN);
    // The dot is stored; it is left out just for measuring the length.
    EXPECT_EQ(Valor(QStringLiteral("SELECT D_EP00 FROM TX390 WHERE D_EMPRESA=:E"), cEmpresa).toString().trimmed(),
              QStringLiteral("659.4"));
}

// Goes through both situations in one open window, without reopening it, so the list has to be
// noticed when the field is next left.
TEST_F(VatBooksAndListsTest, The303TakesEpigraphsWithoutTheIaeListAndChecksThemWithIt)
{
    constexpr int cEmpresa = 85;
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(cEmpresa, {{QStringLiteral("303"), cColumnaTrimestral}}));
    const QString rutaIAE = RutaFitxerInstallacio(QString::fromLatin1(cFitxerIAE));
    // The file itself exists, as its bytes are read further down, but it does not count as an
    // available list. The first half of the test depends on this.
    ASSERT_FALSE(LlistaInstallacioDisponible(QString::fromLatin1(cFitxerIAE))) << "the installation ships no headings";
    TTXMantenimentDeclaracioAbs* finestra = ObreDeclaracio(QStringLiteral("303"), cEmpresa, peTrimestre4);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    tM72Edit* epigraf = EditDeCamp(finestra, QStringLiteral("D_EP00"));
    tM72Edit* activitat = EditDeCamp(finestra, QStringLiteral("D_AC00"));
    ASSERT_NE(epigraf, nullptr);
    ASSERT_NE(activitat, nullptr);
    QTabWidget* pagines = finestra->PageControl;
    for (int i = 0; i < pagines->count(); ++i)
        if (pagines->widget(i)->isAncestorOf(epigraf))
            ASSERT_NO_FATAL_FAILURE(ClicaPagina(finestra, i));
    ASSERT_TRUE(epigraf->isEnabled());

    // No list: a heading's form is taken as typed, with no activity, and the hint names the list.
    const QString falta = TextDe(QStringLiteral("TXLANG01"), 340);
    ASSERT_TRUE(falta.contains(QStringLiteral("M72IAE.xls"))) << falta.toStdString();
    EXPECT_EQ(Hint(epigraf), falta);
    {
        // Checks three things about a missing list: the focus moves on, no box interrupts, and the
        // activity stays empty since there is nowhere to take it from.
        Caixes caixes;
        EscriuA(epigraf, QStringLiteral("659.4"));
        Prem(Qt::Key_Tab);
        EXPECT_FALSE(epigraf->hasFocus()) << "the heading was refused";
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
    }
    EXPECT_EQ(epigraf->TextSenseFormat().trimmed(), QStringLiteral("659.4"));
    EXPECT_TRUE(activitat->TextSenseFormat().trimmed().isEmpty());
    EXPECT_EQ(Hint(epigraf), falta);
    CapturaFinestra(finestra, QStringLiteral("Taxora7_303SinListaIAE"));
    GrabaHint(epigraf, QStringLiteral("Taxora7_303SinListaIAE_Pista"));
    // The form is still checked with no list: letters are refused here, and five characters
    // without the dot are refused next.
    EscriuA(epigraf, QStringLiteral("ABC"));
    Prem(Qt::Key_Tab);
    EXPECT_TRUE(epigraf->hasFocus()) << "a code of no heading's form is taken";
    EscriuA(epigraf, QStringLiteral("123.45"));
    Prem(Qt::Key_Tab);
    EXPECT_TRUE(epigraf->hasFocus()) << "a heading the file would cut is taken";

    // A list dropped into the installation folder checks as it always did, and the hint goes.
    QFile original(rutaIAE);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // Keeps the installed bytes in memory before the file is overwritten, so the last step can put
    // them back.
    const QByteArray enviada = original.readAll();
    original.close();
    {
        auto llibre = CreaLlibreXLS97(QStringLiteral("Hoja1"));
        // One row is enough: the heading in the first column and the activity's description in the
        // second, which is the text expected in the activity field below.
        llibre->EscriuTexte(0, 0, QStringLiteral("659.4"));
        llibre->EscriuTexte(0, 1, QStringLiteral("COMERCIO MENOR DE LIBROS"));
        llibre->EscriuTexte(0, 2, QStringLiteral("1"));
        // The file object ends with this block, which closes it and flushes the workbook to disk
        // before the availability check reads it.
        QFile fitxer(rutaIAE);
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate));
        llibre->Desa(fitxer);
    }
    ASSERT_TRUE(LlistaInstallacioDisponible(QString::fromLatin1(cFitxerIAE)));
    EscriuA(epigraf, QStringLiteral("659.4"));
    Prem(Qt::Key_Tab);
    EXPECT_EQ(activitat->TextSenseFormat().trimmed(), QStringLiteral("COMERCIO MENOR DE LIBROS"));
    EXPECT_TRUE(Hint(epigraf).isEmpty());
    // Four digits and well formed, so it is refused for being absent from the list and not for its
    // form.
    EscriuA(epigraf, QStringLiteral("999.9"));
    Prem(Qt::Key_Tab);
    EXPECT_TRUE(epigraf->hasFocus()) << "a heading the list lacks is taken";
    // A listed heading replaces the refused one, so the return can be accepted and the stored
    // value checked.
    EscriuA(epigraf, QStringLiteral("659.4"));
    Prem(Qt::Key_Return);
    if (finestra->Estat() == etModificant)
        Clica(finestra->BotoFIN);
    EXPECT_EQ(Valor(QStringLiteral("SELECT D_EP00 FROM TX303 WHERE D_EMPRESA=:E AND D_PERIODO='4T'"), cEmpresa)
                  .toString()
                  .trimmed(),
              QStringLiteral("659.4"));

    // Truncating matters here, since the bytes put back may be shorter than the workbook written
    // above and its tail would remain after them.
    QFile enrere(rutaIAE);
    ASSERT_TRUE(enrere.open(QIODevice::WriteOnly | QIODevice::Truncate));
    enrere.write(enviada);
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}

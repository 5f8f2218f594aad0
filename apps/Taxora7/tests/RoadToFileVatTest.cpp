// The road of the VAT returns 303, 340, 347, 349 and 390 to the agency's file, through the screen
// only: the program's own start-up, the company's forms marked, the return typed in its window
// and saved, then F4 on the emptied window (or the "Informes" menu item) opens the model's report
// group, where the filing row is chosen, its questions typed and run, and the draft row is run to
// the preview and exported to PDF. Each test walks its road on a company of its own.

#include "AdviserSteps.h"
#include "PreviewExportSupport.h"
#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "DeclarationWindow.h"
#include "FilingRecordHelpers.h"
#include "M72.Defs.Funcions.h"
#include "M72.Finestres.Busca.h"
#include "M72.Finestres.Llistats.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "Money.h"
#include "Llistats.Preview.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "StringGrid.h"
#include "TX.Finestres.Empreses.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"
#include "WinPaths.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

// Typed as day, month and two-digit year: the 303 test reads the saved return back as QDate(2018,
// 4, 20). The same text serves as the return's D_FECHA and as the answer to the reports' Fecha
// question, so the two dates agree.
constexpr const char* cFechaPresentacion = "200418";

// The helpers chain in a fixed order: fiscal data, then the return, then a report group, then its
// questions, then the run. Those that use ASSERT_* return void, and such an assertion leaves only
// the helper, so tests wrap the calls in ASSERT_NO_FATAL_FAILURE to stop too. A new test should
// take a company number no other test uses, because the saved rows and the file names are told
// apart by it.
class RoadToFileVatTest : public PassesAssessor {
protected:
    // The company's fiscal address and its representative typed in the companies window and saved,
    // so that the agency's file has what it asks of a legal person.
    void TeclejaDadesFiscals(int parEmpresa)
    {
        TTXEMPMF* finestra = ObreEmpreses();
        ASSERT_NE(finestra, nullptr);
        MostraEmpresa(finestra, parEmpresa);
        ASSERT_EQ(finestra->Estat(), etMostra);
        for (const auto& [camp, text] : {std::pair{finestra->DOMICILIOF, QStringLiteral("Avda. de Aragón, 12")},
                                        std::pair{finestra->LOCALIDADF, QStringLiteral("50001 ZARAGOZA")},
                                        std::pair{finestra->REPRESENTANTE, QStringLiteral("IBÁÑEZ GIL, ÁNGEL")},
                                        std::pair{finestra->NIFR, QStringLiteral("12345678Z")}}) {
            EscriuA(camp, text);
        }
        Prem(Qt::Key_Return);
        Clica(finestra->BotoFIN);
        EXPECT_EQ(finestra->Estat(), etMostra);
        // Reads the table and not the window, so it proves the accept button really saved. The
        // value is trimmed so that padding in the column does not matter.
        EXPECT_EQ(Valor(QStringLiteral("SELECT E_NIF_REP FROM TXEMP WHERE E_NUMERO=:E"), parEmpresa).toString().trimmed(),
                  QStringLiteral("12345678Z"));
        finestra->close();
        QCoreApplication::processEvents();
        // processEvents alone does not carry out deletions asked for with deleteLater, so they are
        // delivered here by hand. Otherwise a closed window could still be alive, and be found, in
        // the next step.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The page of the return window that holds parCamp brought to the front with a click on its tab.
    void MostraPestanyaDe(TTXMantenimentDeclaracioAbs* parFinestra, QWidget* parCamp)
    {
        // Looks for the page by ancestry, so the caller need not know where a box lives. A field
        // that is on no page, or already on the front page, causes no click. The tab rectangle is
        // in the tab bar's own coordinates, which is why the click goes to the bar and not to the
        // tab widget.
        QTabWidget* pagines = parFinestra->PageControl;
        for (int i = 0; i < pagines->count(); ++i)
            if (pagines->widget(i)->isAncestorOf(parCamp) && pagines->currentIndex() != i) {
                QTest::mouseClick(pagines->tabBar(), Qt::LeftButton, {}, pagines->tabBar()->tabRect(i).center());
                QCoreApplication::processEvents();
            }
    }

    // The return of parModel opened from its menu on parEmpresa, its boxes typed page by page
    // (each left with Intro), its presentation date typed and the return saved with the bar's
    // accept button.
    TTXMantenimentDeclaracioAbs* EscriuDeclaracio(const QString& parModel, int parEmpresa, tPeriode parPeriode,
                                                  const QList<std::pair<QString, QString>>& parCaselles,
                                                  const std::function<void(TTXMantenimentDeclaracioAbs*)>& parLinies = {})
    {
        // Returns nullptr when the window does not open, is not showing the return, a line fails
        // or a box is missing. It has a return value, so it cannot use ASSERT_*; each case is an
        // EXPECT_* followed by a return, and callers must check the pointer.
        TTXMantenimentDeclaracioAbs* finestra = ObreDeclaracio(parModel, parEmpresa, parPeriode);
        EXPECT_NE(finestra, nullptr) << parModel.toStdString();
        if (!finestra)
            return nullptr;
        EXPECT_EQ(finestra->Estat(), etMostra) << parModel.toStdString();
        if (finestra->Estat() != etMostra)
            return nullptr;
        // A grid model's lines go in while the return is not presented yet.
        if (parLinies) {
            parLinies(finestra);
            // HasFailure also counts non-fatal failures and those recorded earlier in the same
            // test, so a single wrong EXPECT_* before this point ends the typing here.
            if (::testing::Test::HasFailure())
                return nullptr;
        }
        QList<std::pair<QString, QString>> caselles = parCaselles;
        // The date goes last, after every box of the caller has been typed. For the grid models
        // parCaselles is empty, so the date is then the only box typed in this loop.
        caselles << std::pair{QStringLiteral("D_FECHA"), QString::fromLatin1(cFechaPresentacion)};
        for (const auto& [camp, valor] : caselles) {
            tM72Edit* edit = EditDeCamp(finestra, camp);
            EXPECT_NE(edit, nullptr) << camp.toStdString();
            if (!edit)
                return nullptr;
            // The page must be in front before typing, because a widget on a hidden page cannot
            // take the focus. It is done for each box, since consecutive boxes may be on different
            // pages.
            MostraPestanyaDe(finestra, edit);
            EscriuA(edit, valor);
            Prem(Qt::Key_Return);
        }
        // Intro on the last box may have accepted already: the bar's accept button then prints.
        if (finestra->Estat() == etModificant)
            Clica(finestra->BotoFIN);
        // Whichever way the return was accepted, by the last Intro or by the button, the window
        // must be back to showing it. The pointer is returned even if this expectation fails, so
        // the test goes on and reports more.
        EXPECT_EQ(finestra->Estat(), etMostra);
        return finestra;
    }

    // A line of a grid model typed as the user does: the page's tab, the new-record button, each
    // field of the detail (an edit or a question, by its name) typed and left with Tab, then the
    // bar's accept button.
    void EscriuLinia(TTXMantenimentDeclaracioAbs* parFinestra, int parPagina, const QList<std::pair<QString, QString>>& parCamps)
    {
        // parPagina counts from 0, as QTabWidget does, so the 1 that the tests pass is the second
        // tab. The page is checked after the click, because the fields are then searched for on
        // that page only.
        QTabWidget* pagines = parFinestra->PageControl;
        QTest::mouseClick(pagines->tabBar(), Qt::LeftButton, {}, pagines->tabBar()->tabRect(parPagina).center());
        QCoreApplication::processEvents();
        ASSERT_EQ(pagines->currentIndex(), parPagina);
        // The button is checked before it is clicked, because a click on a disabled button does
        // nothing and the failure would only show later, as a field that is missing or disabled.
        ASSERT_TRUE(parFinestra->Boto2LinB->isEnabled()) << "no new record";
        Clica(parFinestra->Boto2LinB);
        for (const auto& [nom, text] : parCamps) {
            QWidget* camp = nullptr;
            // More than one widget may carry the same name, so only a visible one counts; with
            // several visible, the last one found wins.
            for (QWidget* w : pagines->widget(parPagina)->findChildren<QWidget*>(nom))
                if (w->isVisible())
                    camp = w;
            ASSERT_NE(camp, nullptr) << nom.toStdString();
            // A question is a compound control, and the keys have to go to the editor inside it. A
            // plain edit is used as it is.
            if (auto* pregunta = qobject_cast<tM72Preg*>(camp))
                camp = pregunta->Editor();
            ASSERT_TRUE(camp->isEnabled()) << nom.toStdString();
            // Declared inside the loop and before the typing, so that a message box raised by
            // entering or leaving this field is noted and reported under this field's name.
            Caixes caixes;
            EscriuA(camp, text);
            Prem(Qt::Key_Tab);
            EXPECT_TRUE(caixes.Textos.isEmpty()) << nom.toStdString() << " " << text.toStdString() << ": "
                                                 << caixes.Textos.join(u'\n').toStdString();
        }
        // Accepts the line, not the whole return: EscriuDeclaracio then goes on to type the
        // presentation date in the same window.
        Clica(parFinestra->BotoFIN);
        EXPECT_EQ(parFinestra->Estat(), etMostra);
    }

    // The window emptied with its INT button, then F4: the reports window on the model's group.
    TM72LLISTF* GrupDesDeFinestra(TTXMantenimentDeclaracioAbs* parFinestra)
    {
        // The state is checked before F4 because the road under test starts from an emptied
        // window. The result may be nullptr when no reports window opens; the tests assert on it
        // and give their own message.
        Clica(parFinestra->BotoINT);
        EXPECT_EQ(parFinestra->Estat(), etBuit);
        parFinestra->activateWindow();
        QCoreApplication::processEvents();
        Clica(parFinestra->BotoF4);
        TM72LLISTF* llistats = FinestraLlistats();
        if (llistats) {
            llistats->activateWindow();
            QCoreApplication::processEvents();
        }
        return llistats;
    }

    // The reports window closed and opened again on the model's group from its "Informes" menu item.
    TM72LLISTF* GrupDesDelMenu(int parTag)
    {
        // A reports window left from an earlier step is closed and really deleted first. Otherwise
        // FinestraLlistats could find the old one below, and the test would pass without the menu
        // item having opened anything.
        if (TM72LLISTF* oberta = FinestraLlistats()) {
            oberta->close();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        ActivaPrincipal();
        QAction* accio = principal->AccioMenu(parTag);
        // parTag is the menu number that the tests also compare with NumTagMenu after F4, so both
        // roads must lead to the same group. A missing or disabled item is reported and ends the
        // helper, since the pointer is needed right after.
        EXPECT_TRUE(accio && accio->isEnabled()) << parTag;
        if (!accio || !accio->isEnabled())
            return nullptr;
        accio->trigger();
        QCoreApplication::processEvents();
        TM72LLISTF* llistats = FinestraLlistats();
        EXPECT_NE(llistats, nullptr) << parTag;
        return llistats;
    }


    // A question of the chosen row answered as the user types it.
    void Respon(TM72LLISTF* parLlistats, const QString& parPregunta, const QString& parText, bool parSurt = true)
    {
        // The options panel is searched by name and only a visible control is taken, so a question
        // that the chosen row hides is reported as missing instead of being typed into unseen.
        QWidget* control = nullptr;
        for (QWidget* w : parLlistats->FinestraOpcions->findChildren<QWidget*>(parPregunta))
            if (w->isVisible())
                control = w;
        ASSERT_NE(control, nullptr) << parPregunta.toStdString();
        QWidget* editor = control;
        if (auto* pregunta = qobject_cast<tM72Preg*>(control))
            editor = pregunta->Editor();
        ASSERT_TRUE(editor->isEnabled()) << parPregunta.toStdString();
        // Simulated keys rely on the focus, and a message box or a preview may have taken it away
        // in the previous step, so the main window is made active before typing.
        ActivaPrincipal();
        EscriuA(editor, parText);
        // With parSurt false the caret stays in the question. The draft runs use this for the
        // company, so that the run button is pressed while the answer is still being edited and
        // the program has to take it from there.
        if (parSurt)
            Prem(Qt::Key_Tab);
        auto* edit = qobject_cast<tM72Edit*>(editor);
        ASSERT_NE(edit, nullptr);
        // Only the first two characters are compared, because the question may reformat its text:
        // a date typed as 200418 still passes if it is shown with separators, as it begins with
        // 20.
        EXPECT_TRUE(edit->text().trimmed().startsWith(parText.left(2))) << parPregunta.toStdString() << ": "
                                                                     << edit->text().toStdString();
    }
    // A question that does not exist gives an empty string, so a comparison such as the one with
    // AN fails with a readable message instead of a null pointer.
    QString Pregunta(TM72LLISTF* parLlistats, const QString& parPregunta)
    {
        auto* pregunta = parLlistats->FinestraOpcions->findChild<tM72Preg*>(parPregunta);
        return pregunta ? pregunta->Text().trimmed() : QString();
    }

    // The main window active again once a box or a preview has gone, as a desktop gives it back:
    // its windows take the keys again only then, each on the field it had.
    void ActivaPrincipal()
    {
        // Windows already closed are deleted before the active one is looked at, so that a dying
        // preview or box is not taken for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (QApplication::activeWindow() != principal) {
            principal->activateWindow();
            // Activation is asynchronous in the window system, so asking for it is not enough: the
            // call waits until the window is active, and a timeout counts as a failure.
            EXPECT_TRUE(QTest::qWaitForWindowActive(principal));
        }
        QCoreApplication::processEvents();
    }

    // The chosen row run with the window's run button; the message boxes it shows are noted.
    QStringList Executa(TM72LLISTF* parLlistats, const std::function<bool()>& parFet = {})
    {
        // Must exist before the first click, because a box can come up while Clica is still
        // running. The collected texts are returned, and each test decides whether messages are
        // allowed.
        Caixes caixes;
        // From the questions the run button runs a report with a preview at once; one that only
        // writes its file leaves the run button's place to the record button.
        Clica(parLlistats->BotoINT);
        // Three cases. If the run button is still enabled, nothing more is done. If it is disabled
        // and parFet says the report has already been shown, the record button is left alone, so
        // the report does not run twice. If it is disabled and nothing has been shown, or no
        // parFet was given, the record button does the work.
        if (!parLlistats->BotoINT->isEnabled() && !(parFet && parFet())) {
            EXPECT_TRUE(parLlistats->BotoFIN->isEnabled());
            Clica(parLlistats->BotoFIN);
        }
        QCoreApplication::processEvents();
        return caixes.Textos;
    }

    // The agency's file of a company's return in the filing folder, as the run left it.
    static QString FitxerAEAT(const QString& parModel, int parEmpresa)
    {
        // The company is padded to four digits: model 303 and company 31 give 3030031.TXT. The
        // name holds neither the period nor the kind of run, so the filing row and the printed
        // form of one company write to the same file.
        return winpaths::toLocal(DonaCarpetaAEAT() + parModel + QStringLiteral("%1").arg(parEmpresa, 4, 10, QLatin1Char('0'))
                                 + QStringLiteral(".TXT"));
    }
    static QByteArray Llegeix(const QString& parRuta)
    {
        // A missing file and an empty one both give an empty array, so the tests need only isEmpty
        // to know that nothing useful was written.
        QFile fitxer(parRuta);
        return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
    }
    // Called before a run so that a file found afterwards can only come from that run. When there
    // is no file to remove, QFile::remove returns false and that is ignored.
    static void Esborra(const QString& parModel, int parEmpresa) { QFile::remove(FitxerAEAT(parModel, parEmpresa)); }

    // The draft row run to the preview (its questions as they came), exported to PDF and read back.
    tExportacio Esborrany(TM72LLISTF* parLlistats, const QString& parCaptura)
    {
        tExportacio exportacio;
        bool mostrada = false;
        // The answer is set up before the run because the preview is modal: Executa does not come
        // back until it is closed. The lambda works on this method's local variables by reference,
        // which is sound because they outlive the run.
        ResponModal("TLLPreviewF", [&](QWidget* parModal) {
            // The cast is unchecked and relies on the class name given to ResponModal, so the two
            // must be changed together.
            auto* preview = static_cast<TLLPreviewF*>(parModal);
            mostrada = true;
            CapturaFinestra(preview, parCaptura);
            exportacio = ExportaDesDePreview(preview, fCarpeta.filePath(parCaptura + QStringLiteral(".pdf")));
            // Closing the preview is what lets the run go on; without it the modal loop would keep
            // the test waiting. The export must therefore be done before this click.
            preview->Cancelar->click();
        });
        // The flag set inside the preview is passed as parFet, so Executa knows that the first
        // click already ran the report. If no preview came up, the flag stays false and the empty
        // result is returned with a failure.
        const QStringList missatges = Executa(parLlistats, [&] { return mostrada; });
        EXPECT_TRUE(missatges.isEmpty()) << missatges.join(u'\n').toStdString();
        EXPECT_TRUE(mostrada) << "no preview";
        return exportacio;
    }

    Money Casella(const QString& parModel, const QString& parCamp, int parEmpresa, const QString& parPeriode)
    {
        // Table and column names cannot be bound as SQL parameters, so they are put into the text,
        // and only the company is bound. For example "303", "D_071", 31 and "1T" read column D_071
        // of TX303 for company 31 in period 1T.
        return Money::fromVariant(
            Valor(QStringLiteral("SELECT %1 FROM TX%2 WHERE D_EMPRESA=:E AND D_PERIODO='%3' AND D_NUM_DEC=0")
                      .arg(parCamp, parModel, parPeriode),
                  parEmpresa));
    }

    // Holds the exported PDFs. GoogleTest builds a new fixture for each test, so each one gets its
    // own folder, removed when the fixture is destroyed.
    QTemporaryDir fCarpeta;
};

// The declarant's fields that every one of the agency's layouts carries: NIF, exercise, period
// and the result amount, at positions counted from 1.
struct tCamp {
    int Posicio;
    // Its length decides how many bytes are compared, so trailing blanks in a value are part of
    // what is checked, and a shorter value checks only the start of a field.
    QByteArray Valor;
};
void EsperaCamps(const QByteArray& parRegistre, const QList<tCamp>& parCamps, const char* parNom)
{
    // Positions count from 1 and mid counts from 0, hence the minus one: position 276 with 17
    // characters compares offsets 275 to 291. A record that is too short yields fewer bytes and so
    // fails the comparison. The failure message shows the first 400 bytes.
    for (const tCamp& camp : parCamps)
        EXPECT_EQ(parRegistre.mid(camp.Posicio - 1, camp.Valor.size()), camp.Valor)
            << parNom << " at " << camp.Posicio << " in: " << parRegistre.left(400).constData();
}

TEST_F(RoadToFileVatTest, The303GoesFromItsWindowToTheAgencysFileItsDraftAndItsPrintedForm)
{
    constexpr int cEmpresa = 31;
    // The model is marked twice, in the quarterly column and in column 5. The second mark is
    // needed at the end of this test, because the printed form's row asks only for companies that
    // print it.
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(cEmpresa, {{QStringLiteral("303"), cColumnaTrimestral}, {QStringLiteral("303"), 5}}));
    ASSERT_NO_FATAL_FAILURE(TeclejaDadesFiscals(cEmpresa));
    Esborra(QStringLiteral("303"), cEmpresa);
    TTXMantenimentDeclaracioAbs* finestra =
        EscriuDeclaracio(QStringLiteral("303"), cEmpresa, peTrimestre1, {{QStringLiteral("D_007"), QStringLiteral("1000")}});
    ASSERT_NE(finestra, nullptr);
    // Only D_007 was typed, so this figure was worked out by the program: 21 % of 1000 is 210. The
    // same 210 is followed below into the file and into the draft.
    ASSERT_EQ(Casella(QStringLiteral("303"), QStringLiteral("D_071"), cEmpresa, QStringLiteral("1T")), Money(210));
    ASSERT_EQ(Valor(QStringLiteral("SELECT D_FECHA FROM TX303 WHERE D_EMPRESA=:E AND D_PERIODO='1T'"), cEmpresa).toDate(),
              QDate(2018, 4, 20));

    TM72LLISTF* llistats = GrupDesDeFinestra(finestra);
    ASSERT_NE(llistats, nullptr) << "F4 on the empty window opens no reports window";
    ASSERT_NE(llistats->Grup(), nullptr);
    // The number shows that F4 opened the group of this model and not another one; the menu road
    // below uses the same 10167.
    EXPECT_EQ(llistats->Grup()->DefineixPropietatsGrupLlistes().NumTagMenu, 10167);
    CapturaFinestra(llistats, QStringLiteral("Taxora7_Grupo303"));

    // The agency's file of one company.
    ASSERT_TRUE(TriaFilaGrup(llistats, QStringLiteral("tTXT303")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Periodo"), QStringLiteral("1T")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("NumeroEmpresa"), QString::number(cEmpresa)));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Fecha"), QString::fromLatin1(cFechaPresentacion)));
    CapturaFinestra(llistats, QStringLiteral("Taxora7_Presentacion303"));
    QStringList missatges = Executa(llistats);
    // The file is read before the messages are judged, so that if nothing was written the failure
    // shows both the expected path and what the program said.
    const QByteArray fitxer = Llegeix(FitxerAEAT(QStringLiteral("303"), cEmpresa));
    ASSERT_FALSE(fitxer.isEmpty()) << FitxerAEAT(QStringLiteral("303"), cEmpresa).toStdString() << "\n"
                                   << missatges.join(u'\n').toStdString();
    EXPECT_TRUE(missatges.isEmpty()) << missatges.join(u'\n').toStdString();
    // The opening tag joins the model 303, a 0, the year 2018, the period 1T and 0000, so this one
    // comparison also proves that the period answered reached the file.
    EXPECT_TRUE(fitxer.startsWith("<T303020181T0000><AUX>")) << fitxer.left(40).constData();
    // Each page is cut from its own tag, so the positions that follow count from the tag's opening
    // bracket and do not depend on the length of the pages before it.
    const QByteArray pagina1 = fitxer.mid(fitxer.indexOf("<T30301000>"));
    // Paid by direct debit from the company's account, as the return proposes.
    EsperaCamps(pagina1, {{13, "U"}, {14, "B12345674"}, {103, "20181T"}}, "page 1");
    const QByteArray pagina3 = fitxer.mid(fitxer.indexOf("<T30303000>"));
    // Amounts are written in cents without a decimal point and filled with zeros on the left:
    // 210.00 becomes 21000 in 17 digits. The account is followed by two blanks, which are compared
    // as well.
    EsperaCamps(pagina3, {{276, "00000000000021000"}, {319, "ES7921000813610123456789  "}}, "page 3 [71], IBAN");
    // Read after the file has been written, so it checks what the run leaves in the saved return
    // as well as what it leaves on disk.
    EXPECT_EQ(Valor(QStringLiteral("SELECT D_IND_PRE FROM TX303 WHERE D_EMPRESA=:E AND D_PERIODO='1T'"), cEmpresa)
                  .toString()
                  .trimmed(),
              QStringLiteral("S"));

    // The draft, to the preview and to PDF, from the "Informes" menu's group.
    llistats = GrupDesDelMenu(10167);
    ASSERT_NE(llistats, nullptr);
    ASSERT_TRUE(TriaFilaGrup(llistats, QStringLiteral("tTXB303F")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Periodo"), QStringLiteral("1T")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("NumeroEmpresa"), QString::number(cEmpresa), false));
    const tExportacio borrador = Esborrany(llistats, QStringLiteral("Taxora7_Borrador303Preview"));
    // Only the first 20 characters of the name are looked for, so the check still holds if the
    // form cuts a long name.
    EsperaExportacioCorrecta(borrador, cTallers.Nom.left(20));
    // The pages are joined so that the amount may stand on any of them. It is looked for with the
    // decimal comma that the draft prints.
    EXPECT_TRUE(borrador.Planes.join(u'\n').contains(QStringLiteral("210,00"))) << borrador.Planes.join(u'\n').toStdString();

    // The printed official form writes its file in the filing folder; no web address is no failure.
    Esborra(QStringLiteral("303"), cEmpresa);
    llistats = GrupDesDelMenu(10167);
    ASSERT_NE(llistats, nullptr);
    ASSERT_TRUE(TriaFilaGrup(llistats, QStringLiteral("tTXI303")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Periodo"), QStringLiteral("1T")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("NumeroEmpresa"), QString::number(cEmpresa)));
    missatges = Executa(llistats);
    // This is the same 3030031.TXT that the filing row wrote earlier. It was deleted before this
    // run, so its presence now is the printed form's doing.
    const QByteArray impres = Llegeix(FitxerAEAT(QStringLiteral("303"), cEmpresa));
    ASSERT_FALSE(impres.isEmpty()) << missatges.join(u'\n').toStdString();
    // Offset 12 from the tag is position 13 in EsperaCamps' counting, the very place where the
    // filing row's file had U.
    EXPECT_EQ(impres.mid(impres.indexOf("<T30301000>") + 12, 1), QByteArray("I")) << "a pre-declaration keeps kind I";
    // Unlike the filing row, which must be silent, this run is expected to show exactly one
    // message, and it has to name the file.
    ASSERT_EQ(missatges.size(), 1) << missatges.join(u'\n').toStdString();
    EXPECT_TRUE(missatges.first().contains(QStringLiteral("3030031.TXT"))) << missatges.first().toStdString();
}

// Every question of the 303 group's filing and printing rows typed and left as a user leaves it,
// with Tab and with Intro: each keeps what was typed, and the company answered takes the run to its
// file without asking for it again.
TEST_F(RoadToFileVatTest, TheFilingAndPrintingQuestionsKeepWhatIsTypedWhenLeftWithTabOrIntro)
{
    constexpr int cEmpresa = 43;
    // Quarterly, presented both ways (the printed form asks only for companies that print it).
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(cEmpresa, {{QStringLiteral("303"), cColumnaTrimestral}, {QStringLiteral("303"), 5}}));
    ASSERT_NO_FATAL_FAILURE(TeclejaDadesFiscals(cEmpresa));
    ASSERT_NE(EscriuDeclaracio(QStringLiteral("303"), cEmpresa, peTrimestre1, {{QStringLiteral("D_007"), QStringLiteral("1000")}}),
              nullptr);
    struct tFila {
        const char* Classe;
        bool Fitxer;  // the run writes the agency's file
    };
    // Three rows by two keys make six passes, and each reopens the group from the menu, so no
    // answer from one pass is carried into the next.
    const tFila files[] = {{"tTXT303", true}, {"tTXI303", true}, {"tTXB303F", false}};
    for (const tFila& fila : files)
        for (const Qt::Key tecla : {Qt::Key_Tab, Qt::Key_Return}) {
            SCOPED_TRACE(std::string(fila.Classe) + (tecla == Qt::Key_Tab ? ", Tab" : ", Intro"));
            TM72LLISTF* llistats = GrupDesDelMenu(10167);
            ASSERT_NE(llistats, nullptr);
            ASSERT_TRUE(TriaFilaGrup(llistats, QString::fromLatin1(fila.Classe)));
            // The list covers the questions of all three rows. A row that lacks one, or shows it
            // disabled, skips it below; that is why this loop does not use Respon, which fails in
            // both cases and leaves a question only with Tab.
            const std::pair<const char*, QString> respostes[] = {
                {"Periodo", QStringLiteral("1T")},
                {"NumeroEmpresa", QString::number(cEmpresa)},
                {"Fecha", QString::fromLatin1(cFechaPresentacion)},
            };
            for (const auto& [nom, text] : respostes) {
                QWidget* control = nullptr;
                for (QWidget* w : llistats->FinestraOpcions->findChildren<QWidget*>(QString::fromLatin1(nom)))
                    if (w->isVisible())
                        control = w;
                if (!control)
                    continue;
                QWidget* editor = control;
                if (auto* pregunta = qobject_cast<tM72Preg*>(control))
                    editor = pregunta->Editor();
                auto* edit = qobject_cast<tM72Edit*>(editor);
                ASSERT_NE(edit, nullptr) << nom;
                if (!edit->isEnabled())
                    continue;
                ActivaPrincipal();
                EscriuA(edit, text);
                Prem(tecla);
                QCoreApplication::processEvents();
                // Checked after the key and after the pending events, since leaving the question
                // is the moment when its text could be reformatted or lost.
                EXPECT_TRUE(edit->text().trimmed().startsWith(text.left(2)))
                    << nom << ": \"" << edit->text().toStdString() << "\"";
            }
            // For the draft only the questions are tested here. Running it would open a modal
            // preview, and this loop sets up nothing to answer one.
            if (!fila.Fitxer)
                continue;
            // Both rows that write a file use the same name, 3030043.TXT, and each runs twice, so
            // the file is removed before each run to prove that this pass wrote it.
            Esborra(QStringLiteral("303"), cEmpresa);
            const QStringList missatges = Executa(llistats);
            EXPECT_FALSE(Llegeix(FitxerAEAT(QStringLiteral("303"), cEmpresa)).isEmpty()) << missatges.join(u'\n').toStdString();
            // Messages are allowed, as the printed form shows one that names its file. What must
            // not appear is one holding both "empresa" and a question mark, the sign that the
            // company is being asked for again.
            for (const QString& missatge : missatges)
                EXPECT_FALSE(missatge.contains(QStringLiteral("empresa"), Qt::CaseInsensitive) && missatge.contains(u'?'))
                    << missatge.toStdString();
        }
}

// F3 on the printed form's company question opens the companies' chooser; the company picked
// there (its number typed into the chooser's filter, Intro) fills the question with its name, and
// the run takes it without asking for the company again.
TEST_F(RoadToFileVatTest, F3OnThePrintedFormsCompanyOpensTheChooserAndItsPickFillsTheQuestion)
{
    constexpr int cEmpresa = 45;
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(cEmpresa, {{QStringLiteral("303"), cColumnaTrimestral}, {QStringLiteral("303"), 5}}));
    ASSERT_NO_FATAL_FAILURE(TeclejaDadesFiscals(cEmpresa));
    ASSERT_NE(EscriuDeclaracio(QStringLiteral("303"), cEmpresa, peTrimestre1, {{QStringLiteral("D_007"), QStringLiteral("1000")}}),
              nullptr);
    TM72LLISTF* llistats = GrupDesDelMenu(10167);
    ASSERT_NE(llistats, nullptr);
    ASSERT_TRUE(TriaFilaGrup(llistats, QStringLiteral("tTXI303")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Periodo"), QStringLiteral("1T")));
    auto* pregunta = llistats->FinestraOpcions->findChild<tM72Preg*>(QStringLiteral("NumeroEmpresa"));
    ASSERT_NE(pregunta, nullptr);
    ActivaPrincipal();
    // The question is emptied first, so that whatever it holds afterwards can only come from the
    // chooser.
    EscriuA(pregunta->Editor(), QString());
    // F3 is sent as a key and acts on the field that has the focus, so the focus is made sure of
    // before pressing it.
    ASSERT_TRUE(pregunta->Editor()->hasFocus());

    // The table's name is copied out while the chooser is open, because the window may no longer
    // exist when it is compared.
    QString taula;
    // Set up before F3, as the chooser is modal and the key press does not return until it closes.
    // An ASSERT_* in here leaves only the lambda, not the test, so the outcome is checked again
    // afterwards.
    RespostaModal<TM72FinestraBuscar> cerca([&](TM72FinestraBuscar* parFinestra) {
        taula = parFinestra->TaulaActual;
        ASSERT_FALSE(parFinestra->EditsFiltre().isEmpty());
        parFinestra->EditsFiltre().at(0)->setFocus();
        QTest::keyClicks(parFinestra->EditsFiltre().at(0), QString::number(cEmpresa));
        QCoreApplication::processEvents();
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_Impresion303_BuscarEmpresa"));
        // Intro goes to whichever widget has the focus at that moment, which need not be the
        // filter any more after the typed number has been processed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    Prem(Qt::Key_F3);
    QCoreApplication::processEvents();
    // Tells a chooser that never opened apart from one that opened and filled the question
    // wrongly.
    ASSERT_TRUE(cerca.Respost()) << "F3 on the company opens no chooser";
    EXPECT_EQ(taula, QStringLiteral("TXEMP"));
    ActivaPrincipal();
    // The question has to hold the company's number as its value and show the name as its
    // description; the two are checked apart because the run needs the number.
    EXPECT_EQ(pregunta->Text().trimmed(), QString::number(cEmpresa));
    EXPECT_EQ(pregunta->TexteDescripcio(), cTallers.Nom);
    CapturaFinestra(llistats, QStringLiteral("Taxora7_Impresion303_EmpresaTriada"));

    Esborra(QStringLiteral("303"), cEmpresa);
    const QStringList missatges = Executa(llistats);
    EXPECT_FALSE(Llegeix(FitxerAEAT(QStringLiteral("303"), cEmpresa)).isEmpty()) << missatges.join(u'\n').toStdString();
    for (const QString& missatge : missatges)
        EXPECT_FALSE(missatge.contains(QStringLiteral("empresa"), Qt::CaseInsensitive) && missatge.contains(u'?'))
            << missatge.toStdString();
}

TEST_F(RoadToFileVatTest, The390GoesFromItsWindowToTheAgencysFileAndItsDraftShowsTheResult)
{
    constexpr int cEmpresa = 35;
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(cEmpresa, {{QStringLiteral("390"), cColumnaAnual}}));
    ASSERT_NO_FATAL_FAILURE(TeclejaDadesFiscals(cEmpresa));
    Esborra(QStringLiteral("390"), cEmpresa);
    TTXMantenimentDeclaracioAbs* finestra = EscriuDeclaracio(
        QStringLiteral("390"), cEmpresa, peAnual, {{QStringLiteral("D_001"), QStringLiteral("10000")}, {QStringLiteral("D_002"), QStringLiteral("2100")}});
    ASSERT_NE(finestra, nullptr);
    // [84] the year's quota, and with no share of other administrations, the settlement [86].
    ASSERT_EQ(Casella(QStringLiteral("390"), QStringLiteral("D_084"), cEmpresa, QStringLiteral("AN")), Money(2100));
    // Checked in the table before any report is run, so that a wrong figure in the file or in the
    // draft can be blamed on the report and not on the window's sums.
    ASSERT_EQ(Casella(QStringLiteral("390"), QStringLiteral("D_086"), cEmpresa, QStringLiteral("AN")), Money(2100));

    TM72LLISTF* llistats = GrupDesDeFinestra(finestra);
    ASSERT_NE(llistats, nullptr) << "F4 on the empty window opens no reports window";
    EXPECT_EQ(llistats->Grup()->DefineixPropietatsGrupLlistes().NumTagMenu, 10160);
    ASSERT_TRUE(TriaFilaGrup(llistats, QStringLiteral("tTXT390")));
    // The annual period is fixed.
    EXPECT_EQ(Pregunta(llistats, QStringLiteral("Periodo")), QStringLiteral("AN"));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("NumeroEmpresa"), QString::number(cEmpresa)));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Fecha"), QString::fromLatin1(cFechaPresentacion)));
    const QStringList missatges = Executa(llistats);
    EXPECT_TRUE(missatges.isEmpty()) << missatges.join(u'\n').toStdString();
    const QByteArray fitxer = Llegeix(FitxerAEAT(QStringLiteral("390"), cEmpresa));
    ASSERT_FALSE(fitxer.isEmpty()) << missatges.join(u'\n').toStdString();
    // Here the period inside the tag is 0A, although the screen and the table use AN for the
    // annual return, so this also checks the translation between the two.
    EXPECT_TRUE(fitxer.startsWith("<T390020180A0000><AUX>")) << fitxer.left(40).constData();
    // The closing tag repeats the opening one and must be the last thing in the file, with its
    // line end, which shows that the file was written to its end.
    EXPECT_TRUE(fitxer.endsWith("</T390020180A0000>\r\n"));
    // The tax number takes positions 14 to 22 and the name starts at 23. The expected name stops
    // before its first letter outside ASCII, so the check does not depend on how that letter is
    // encoded.
    EsperaCamps(fitxer.mid(fitxer.indexOf("<T39001000>")), {{14, "B12345674"}, {23, "TALLERES MU"}, {103, "2018"}}, "page 1");
    // Page 6: the settlement [86] in its first group.
    EsperaCamps(fitxer.mid(fitxer.indexOf("<T39006000>")), {{81, "00000000000210000"}}, "page 6 [86]");

    // The draft previews the company, the period and the result.
    llistats = GrupDesDelMenu(10160);
    ASSERT_NE(llistats, nullptr);
    ASSERT_TRUE(TriaFilaGrup(llistats, QStringLiteral("tTXB390F")));
    // The period is not answered here: for this model it comes fixed as AN, as seen above with the
    // filing row.
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("NumeroEmpresa"), QString::number(cEmpresa), false));
    const tExportacio borrador = Esborrany(llistats, QStringLiteral("Taxora7_Borrador390Preview"));
    EsperaExportacioCorrecta(borrador, QStringLiteral("Talleres Muñoz y Peña"));
    const QString text = borrador.Planes.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("AN"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2.100,00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("B12345674"))) << text.toStdString();
    // Page 6: with every share 0 the amounts go to the settlement column (7).
    const auto columna = [](const QString& parText, const char* parDes, const char* parFins) {
        // Cuts the text from the first parDes up to the next parFins, the search for the end
        // starting one character later. If either mark is missing the result is an empty string.
        const qsizetype des = parText.indexOf(QLatin1String(parDes));
        const qsizetype fins = parText.indexOf(QLatin1String(parFins), des + 1);
        return des < 0 || fins < 0 ? QString() : parText.mid(des, fins - des);
    };
    // The same amount is looked for in both columns: it must be in (7) and must not be in (8), so
    // a draft that printed it in both would fail.
    EXPECT_TRUE(columna(text, "(7)", "(8)").contains(QStringLiteral("2.100,00"))) << text.toStdString();
    EXPECT_FALSE(columna(text, "(8)", "Porcentajes").contains(QStringLiteral("2.100,00"))) << text.toStdString();
}

// With the whole quota in the common territory ([87] 100 typed in the window) the draft from the
// menu puts page 6 in the administrations' column (8) and leaves the settlement's (7) at zero.
TEST_F(RoadToFileVatTest, The390WithItsQuotaInTheCommonTerritoryDraftsPage6InTheAdministrationsColumn)
{
    constexpr int cEmpresa = 33;
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(cEmpresa, {{QStringLiteral("390"), cColumnaAnual}}));
    ASSERT_NO_FATAL_FAILURE(TeclejaDadesFiscals(cEmpresa));
    Esborra(QStringLiteral("390"), cEmpresa);
    // The first two boxes are those of the previous 390 test, so the quota is again 2100. The 100
    // in D_087 is what makes the difference in the draft.
    TTXMantenimentDeclaracioAbs* finestra = EscriuDeclaracio(QStringLiteral("390"), cEmpresa, peAnual,
                                                             {{QStringLiteral("D_001"), QStringLiteral("10000")},
                                                              {QStringLiteral("D_002"), QStringLiteral("2100")},
                                                              {QStringLiteral("D_087"), QStringLiteral("100")}});
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(Casella(QStringLiteral("390"), QStringLiteral("D_087"), cEmpresa, QStringLiteral("AN")), Money(100));
    ASSERT_EQ(Casella(QStringLiteral("390"), QStringLiteral("D_084"), cEmpresa, QStringLiteral("AN")), Money(2100));

    TM72LLISTF* llistats = GrupDesDelMenu(10160);
    ASSERT_NE(llistats, nullptr);
    ASSERT_TRUE(TriaFilaGrup(llistats, QStringLiteral("tTXB390F")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("NumeroEmpresa"), QString::number(cEmpresa), false));
    const tExportacio borrador = Esborrany(llistats, QStringLiteral("Taxora7_Borrador390Administraciones"));
    EsperaExportacioCorrecta(borrador, QStringLiteral("Talleres Muñoz y Peña"));
    // Blanks are removed because the text read back from a PDF can have them anywhere between a
    // label and its amount. Everything looked for below is therefore written without spaces.
    const QString text = borrador.Planes.join(u'\n').remove(u' ');
    const auto tros = [&](const char* parDes, const char* parFins) {
        const qsizetype des = text.indexOf(QLatin1String(parDes));
        const qsizetype fins = text.indexOf(QLatin1String(parFins), des + 1);
        return des < 0 || fins < 0 ? QString() : text.mid(des, fins - des);
    };
    const QString liquidacio = tros("(7)", "(8)");
    const QString administracions = tros("(8)", "Porcentajes");
    // The colon is needed: without it "0,00" would also match the end of "2.100,00". Three matches
    // mean that the three amounts of this column are zero.
    EXPECT_EQ(liquidacio.count(QStringLiteral(":0,00")), 3) << liquidacio.toStdString();
    for (const char* casella : {"[658]", "[84]", "[659]"})
        EXPECT_TRUE(administracions.contains(QLatin1String(casella))) << casella << " in " << administracions.toStdString();
    EXPECT_TRUE(administracions.contains(QStringLiteral(":2.100,00"))) << administracions.toStdString();
    // The colon does the same work here, as "100,00" alone would be found inside "2.100,00". The
    // search is limited to the stretch between [87] and [88].
    EXPECT_TRUE(tros("[87]", "[88]").contains(QStringLiteral(":100,00"))) << text.toStdString();
}

TEST_F(RoadToFileVatTest, The347WithADeclaredPartyTypedInItsGridGoesToTheAgencysFileAndItsDraft)
{
    constexpr int cEmpresa = 37;
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(cEmpresa, {{QStringLiteral("347"), cColumnaAnual}}));
    ASSERT_NO_FATAL_FAILURE(TeclejaDadesFiscals(cEmpresa));
    Esborra(QStringLiteral("347"), cEmpresa);
    // No box of the return itself is typed: the amounts come from the line entered in the grid,
    // and only the presentation date is added afterwards.
    TTXMantenimentDeclaracioAbs* finestra =
        EscriuDeclaracio(QStringLiteral("347"), cEmpresa, peAnual, {}, [this](TTXMantenimentDeclaracioAbs* parFinestra) {
            EscriuLinia(parFinestra, 1,
                        {{QStringLiteral("NifDeclarat"), QStringLiteral("12345678Z")},
                         {QStringLiteral("NomDeclarat"), QStringLiteral("GARCÍA LÓPEZ, JUAN")},
                         {QStringLiteral("Clau"), QStringLiteral("B")},
                         {QStringLiteral("ProvinDec"), QStringLiteral("50")},
                         {QStringLiteral("Operacions1T"), QStringLiteral("4000")}});
        });
    ASSERT_NE(finestra, nullptr);
    // The line was typed with 4000 in the first quarter only, so the line's total must be that
    // same 4000. The query needs no period because this company has a single line.
    ASSERT_EQ(Money::fromVariant(Valor(QStringLiteral("SELECT R_IMPORTE FROM TX347A WHERE R_EMPRESA=:E"), cEmpresa)), Money(4000));

    TM72LLISTF* llistats = GrupDesDeFinestra(finestra);
    ASSERT_NE(llistats, nullptr) << "F4 on the empty window opens no reports window";
    EXPECT_EQ(llistats->Grup()->DefineixPropietatsGrupLlistes().NumTagMenu, 10159);
    ASSERT_TRUE(TriaFilaGrup(llistats, QStringLiteral("tTXT347")));
    EXPECT_EQ(Pregunta(llistats, QStringLiteral("Periodo")), QStringLiteral("AN"));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("NumeroEmpresa"), QString::number(cEmpresa)));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Fecha"), QString::fromLatin1(cFechaPresentacion)));
    const QStringList missatges = Executa(llistats);
    EXPECT_TRUE(missatges.isEmpty()) << missatges.join(u'\n').toStdString();
    const QByteArray fitxer = Llegeix(FitxerAEAT(QStringLiteral("347"), cEmpresa));
    // One record for the declarant and one for the party, 502 bytes each, so 1004 in all. It is an
    // ASSERT because the checks below cut the records by these offsets. In them 4000.00 appears in
    // cents as 400000, a blank followed by 15 digits.
    ASSERT_EQ(fitxer.size(), 2 * 502) << missatges.join(u'\n').toStdString() << fitxer.constData();
    // The declarant: NIF, the count of parties and their total.
    EsperaCamps(fitxer.left(502), {{1, "13472018B12345674TALLERES MU"}, {108, "3470000000000"}, {136, "000000001"},
                                   {145, " 000000000400000"}}, "type 1");
    // The party: its NIF, name, province, key and amounts.
    EsperaCamps(fitxer.mid(502, 502), {{1, "23472018B1234567412345678Z"}, {36, "GARCIA LOPEZ"}, {76, "D50"},
                                       {82, "B 000000000400000"}, {136, " 000000000400000"}}, "type 2");

    llistats = GrupDesDelMenu(10159);
    ASSERT_NE(llistats, nullptr);
    ASSERT_TRUE(TriaFilaGrup(llistats, QStringLiteral("tTXB347F")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("NumeroEmpresa"), QString::number(cEmpresa), false));
    const tExportacio borrador = Esborrany(llistats, QStringLiteral("Taxora7_Borrador347Preview"));
    // The draft must keep the accents and the comma of the name as typed, whereas the file above
    // is expected to carry it in plain letters.
    EsperaExportacioCorrecta(borrador, QStringLiteral("GARCÍA LÓPEZ, JUAN"));
    const QString text = borrador.Planes.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("4.000,00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("12345678Z"))) << text.toStdString();
}

TEST_F(RoadToFileVatTest, The349WithAnOperationTypedInItsGridGoesToTheAgencysFileAndItsDraft)
{
    constexpr int cEmpresa = 39;
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(cEmpresa, {{QStringLiteral("349"), cColumnaTrimestral}}));
    ASSERT_NO_FATAL_FAILURE(TeclejaDadesFiscals(cEmpresa));
    Esborra(QStringLiteral("349"), cEmpresa);
    TTXMantenimentDeclaracioAbs* finestra =
        EscriuDeclaracio(QStringLiteral("349"), cEmpresa, peTrimestre1, {}, [this](TTXMantenimentDeclaracioAbs* parFinestra) {
            // The country and the number are typed in separate fields, and the file has to join
            // them: FR and 40303265045 become FR40303265045 at position 76 of the second record.
            EscriuLinia(parFinestra, 1,
                        {{QStringLiteral("PaisOpe"), QStringLiteral("FR")},
                         {QStringLiteral("NifComunitari"), QStringLiteral("40303265045")},
                         {QStringLiteral("NomOperacio"), QStringLiteral("SOCIÉTÉ LYONNAISE SA")},
                         {QStringLiteral("Clau"), QStringLiteral("E")},
                         {QStringLiteral("Operacions"), QStringLiteral("5000")}});
        });
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(Money::fromVariant(Valor(QStringLiteral("SELECT R_IMPORTE FROM TX349A WHERE R_EMPRESA=:E"), cEmpresa)), Money(5000));

    TM72LLISTF* llistats = GrupDesDeFinestra(finestra);
    ASSERT_NE(llistats, nullptr) << "F4 on the empty window opens no reports window";
    EXPECT_EQ(llistats->Grup()->DefineixPropietatsGrupLlistes().NumTagMenu, 10165);
    ASSERT_TRUE(TriaFilaGrup(llistats, QStringLiteral("tTXT349")));
    // This model is quarterly here, so the period has to be answered, unlike the annual models,
    // where it comes fixed.
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Periodo"), QStringLiteral("1T")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("NumeroEmpresa"), QString::number(cEmpresa)));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Fecha"), QString::fromLatin1(cFechaPresentacion)));
    const QStringList missatges = Executa(llistats);
    EXPECT_TRUE(missatges.isEmpty()) << missatges.join(u'\n').toStdString();
    const QByteArray fitxer = Llegeix(FitxerAEAT(QStringLiteral("349"), cEmpresa));
    ASSERT_EQ(fitxer.size(), 2 * 502) << missatges.join(u'\n').toStdString() << fitxer.constData();
    // The text at position 136 is three fields in a row: the period 1T, the count 000000001 and
    // the total 000000000500000, which is 5000.00 in cents.
    EsperaCamps(fitxer.left(502), {{1, "13492018B12345674TALLERES MU"}, {108, "3490000000000"}, {136, "1T000000001000000000500000"}},
                "type 1");
    // The operation's amount follows its key E directly, in 13 digits and not the 15 of the total
    // above.
    EsperaCamps(fitxer.mid(502, 502), {{1, "23492018B12345674"}, {76, "FR40303265045"}, {133, "E0000000500000"}}, "type 2");

    llistats = GrupDesDelMenu(10165);
    ASSERT_NE(llistats, nullptr);
    ASSERT_TRUE(TriaFilaGrup(llistats, QStringLiteral("tTXB349F")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Periodo"), QStringLiteral("1T")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("NumeroEmpresa"), QString::number(cEmpresa), false));
    const tExportacio borrador = Esborrany(llistats, QStringLiteral("Taxora7_Borrador349Preview"));
    EsperaExportacioCorrecta(borrador, QStringLiteral("SOCIÉTÉ LYONNAISE SA"));
    const QString text = borrador.Planes.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("5.000,00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("40303265045"))) << text.toStdString();
}

TEST_F(RoadToFileVatTest, The340WithAnIssuedInvoiceTypedInItsBookGoesToTheAgencysFileAndItsDraft)
{
    constexpr int cEmpresa = 41;
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(cEmpresa, {{QStringLiteral("340"), cColumnaMensual}}));
    ASSERT_NO_FATAL_FAILURE(TeclejaDadesFiscals(cEmpresa));
    Esborra(QStringLiteral("340"), cEmpresa);
    TTXMantenimentDeclaracioAbs* finestra =
        EscriuDeclaracio(QStringLiteral("340"), cEmpresa, peMes01, {}, [this](TTXMantenimentDeclaracioAbs* parFinestra) {
            // The fields are typed in this order and each is left with Tab. The amounts agree with
            // one another: 21 % of 1000 is 210, and the two add up to 1210.
            EscriuLinia(parFinestra, 1,
                        {{QStringLiteral("NoIVA_FE"), QStringLiteral("1")},
                         {QStringLiteral("IdNIF_FE"), QStringLiteral("1")},
                         {QStringLiteral("NifDecl_FE"), QStringLiteral("12345678Z")},
                         {QStringLiteral("Decl_FE"), QStringLiteral("GARCÍA LÓPEZ JUAN")},
                         {QStringLiteral("DataExp_FE"), QStringLiteral("150118")},
                         {QStringLiteral("DataOp_FE"), QStringLiteral("150118")},
                         {QStringLiteral("TpcIVA_FE"), QStringLiteral("21")},
                         {QStringLiteral("BImp_FE"), QStringLiteral("1000")},
                         {QStringLiteral("QIVA_FE"), QStringLiteral("210")},
                         {QStringLiteral("TotFac_FE"), QStringLiteral("1210")},
                         {QStringLiteral("IdFac_FE"), QStringLiteral("F-001")},
                         {QStringLiteral("NoFacs_FE"), QStringLiteral("1")},
                         {QStringLiteral("NRegs_FE"), QStringLiteral("1")}});
        });
    ASSERT_NE(finestra, nullptr);
    // R_TOTAL must be the invoice's total with the tax, 1210, and not its base of 1000.
    ASSERT_EQ(Money::fromVariant(Valor(QStringLiteral("SELECT R_TOTAL FROM TX340A WHERE R_EMPRESA=:E"), cEmpresa)), Money(1210));

    TM72LLISTF* llistats = GrupDesDeFinestra(finestra);
    ASSERT_NE(llistats, nullptr) << "F4 on the empty window opens no reports window";
    EXPECT_EQ(llistats->Grup()->DefineixPropietatsGrupLlistes().NumTagMenu, 10144);
    ASSERT_TRUE(TriaFilaGrup(llistats, QStringLiteral("tTXT340")));
    // A monthly period is answered with its two digits, and they are found again in the first
    // record at position 136, just before the count of lines.
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Periodo"), QStringLiteral("01")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("NumeroEmpresa"), QString::number(cEmpresa)));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Fecha"), QString::fromLatin1(cFechaPresentacion)));
    const QStringList missatges = Executa(llistats);
    EXPECT_TRUE(missatges.isEmpty()) << missatges.join(u'\n').toStdString();
    const QByteArray fitxer = Llegeix(FitxerAEAT(QStringLiteral("340"), cEmpresa));
    // Again two records of 502 bytes. In the first, the base, the tax and the total are blanks
    // followed by 17 digits: 1000.00, 210.00 and 1210.00 give 100000, 21000 and 121000 in cents.
    ASSERT_EQ(fitxer.size(), 2 * 502) << missatges.join(u'\n').toStdString() << fitxer.constData();
    // The declarant: NIF, the declaration's identifier and period, and the totals of its books.
    EsperaCamps(fitxer.left(502), {{1, "13402018B12345674TALLERES MU"}, {108, "3402018010001 "}, {136, "01000000001"},
                                   {147, " 00000000000100000 00000000000021000 00000000000121000"}}, "type 1");
    // The dates typed as 150118 are written with the year first, 20180115, one after the other.
    // The rate has two decimals, so 21 % is 02100, and the line's amounts take 13 digits where the
    // totals of the first record take 17.
    EsperaCamps(fitxer.mid(502, 502), {{1, "23402018B1234567412345678Z"}, {99, "E"}, {101, "2018011520180115"},
                                       {117, "02100 0000000100000 0000000021000 0000000121000"}}, "type 2");

    llistats = GrupDesDelMenu(10144);
    ASSERT_NE(llistats, nullptr);
    ASSERT_TRUE(TriaFilaGrup(llistats, QStringLiteral("tTXB340F")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("Periodo"), QStringLiteral("01")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, QStringLiteral("NumeroEmpresa"), QString::number(cEmpresa), false));
    const tExportacio borrador = Esborrany(llistats, QStringLiteral("Taxora7_Borrador340Preview"));
    // This draft is recognised by the invoice's total, which was typed as 1210 and must be printed
    // with a thousands point and two decimals.
    EsperaExportacioCorrecta(borrador, QStringLiteral("1.210,00"));
    EXPECT_TRUE(borrador.Planes.join(u'\n').contains(QStringLiteral("12345678Z"))) << borrador.Planes.join(u'\n').toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    // The result becomes the exit code of the process, which is how a test runner learns whether
    // the tests passed.
    return ExecutaProves(argc, argv);
}

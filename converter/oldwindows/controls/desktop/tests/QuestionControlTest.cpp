// The old question control in a process dialog after the converter's start-up: a client code is
// checked against the company's customers (-99999 to 99999; 100000 is cleared and searched), F3 in
// its edit or the dialog's F3 button opens the record search window on the typed code and OK
// brings back the chosen customer's number and name; a department is taken without a lookup and
// shows its section's name, and its F3 opens the grid search window of the departments, where a
// company without departments leaves one blank row that answers 2 after OK.

#include "SearchTables.h"

#include "CapturaFinestres.h"
#include "M61BOTO.h"
#include "M61BUSCA.h"
#include "M61BUSGR.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "M61PREG.h"
#include "M61SGRID.h"
#include "M61TRAR.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A process dialog asking for a client and a department, as the framework's process dialogs
// place their questions.
class TDialegPreguntes : public TTM61TRAR {
public:
    // The labels and questions are created with Panell as their Qt parent, so the dialog's widget
    // tree deletes them. setTabOrder puts the department after the client, and the tests rely on
    // this when they expect Enter in the client's edit to move the focus to the department's edit.
    TDialegPreguntes()
    {
        setWindowTitle(QStringLiteral(" Listado de Ventas"));
        Titol->setText(QStringLiteral("Listado de Ventas"));
        auto* etiqueta = new QLabel(QStringLiteral("Cliente"), Panell);
        etiqueta->setGeometry(20, 62, 90, 16);
        Client = new TGcPreg(Panell);
        Client->move(110, 60);
        Client->PosaTipusDades(TTipusDades::tdClient);
        auto* etiquetaDep = new QLabel(QStringLiteral("Departamento"), Panell);
        etiquetaDep->setGeometry(20, 92, 90, 16);
        Departament = new TGcPreg(Panell);
        Departament->move(110, 90);
        Departament->PosaTipusDades(TTipusDades::tdDepartament);
        setTabOrder(Client->EditCodi, Departament->EditCodi);
        FormCreate();
        Panell->resize(500, 130);
        AjustaFinestra();
    }
    // Plain pointers into the dialog's widget tree, usable for as long as the dialog exists.
    TGcPreg* Client;
    TGcPreg* Departament;
};

// Each test calls Prepara itself instead of relying on SetUp, because one of them needs a company
// whose department list is empty.
class QuestionControl : public SearchTables {
protected:
    void Prepara(bool parSeccionsBuides = false)
    {
        Empresa({}, parSeccionsBuides);
        // A failed ASSERT inside Empresa returns from Empresa alone, so the failure has to be
        // looked up here. The tests repeat the check after Prepara because dialeg_ is still null
        // in that case.
        if (HasFatalFailure())
            return;
        dialeg_ = std::make_unique<TDialegPreguntes>();
    }
    void TearDown() override
    {
        // The dialog is destroyed while everything the base fixture set up still stands; its
        // questions look things up in the company's tables.
        dialeg_.reset();
        SearchTables::TearDown();
    }

    // Types the answer and leaves the edit with Enter, as the dialog's user does.
    static void Respon(TM61Edit* parEdit, const QString& parText)
    {
        // The window has to be active before setFocus really gives the edit the focus, and the
        // events are processed so that both changes have taken effect before the first key
        // arrives.
        parEdit->window()->activateWindow();
        parEdit->setFocus();
        QApplication::processEvents();
        // Whatever the previous answer or lookup left is removed first, otherwise "-99999" would
        // be typed into an edit that still holds "99999".
        parEdit->selectAll();
        QTest::keyClick(parEdit, Qt::Key_Delete);
        QTest::keyClicks(parEdit, parText);
        // Leaving the edit sets off the check of the answer. When that check opens a modal window,
        // Respon does not return until the window closes, so such answers have to be given through
        // AmbFinestraModal.
        QTest::keyClick(parEdit, Qt::Key_Return);
        QApplication::processEvents();
    }

    // Runs parAccio; parDins runs from a timer inside the modal window that the action opens (its
    // own exec() loop), once there is one.
    static void AmbFinestraModal(const std::function<void()>& parAccio, const std::function<void(QWidget*)>& parDins)
    {
        // Tells whether parDins has been started. It stays false when no modal window appears, so
        // callers keep their own flag or result to notice that parDins did not run.
        bool fet = false;
        QTimer espera;
        // With interval 0 the timer fires on every turn of whichever event loop is running,
        // including the one inside the modal window's exec(), where parAccio is blocked. parDins
        // must therefore close the window, or parAccio would not return.
        espera.setInterval(0);
        QObject::connect(&espera, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || fet)
                return;
            // Set, and the timer stopped, before parDins runs: parDins may process events or open
            // a further modal window, and this timer must not start it a second time.
            fet = true;
            espera.stop();
            parDins(modal);
        });
        espera.start();
        parAccio();
        // Covers an action that returns before its window is up, for instance one that opens it
        // from a queued event. After 200 rounds without a modal window the wait is given up
        // instead of hanging the test.
        for (int i = 0; i < 200 && !fet; ++i)
            QApplication::processEvents();
        espera.stop();
    }

    std::unique_ptr<TDialegPreguntes> dialeg_;
};

TEST_F(QuestionControl, AClientCodeIsCheckedWithinItsRangeAndAnUnknownOneOpensTheSearch)
{
    Prepara();
    if (HasFatalFailure())
        return;
    TGcPreg* client = dialeg_->Client;
    // An empty department means all of them here, so leaving it asks for nothing.
    dialeg_->Departament->AceptaTots = true;
    dialeg_->show();
    QApplication::processEvents();
    CapturaFinestra(dialeg_.get(), QStringLiteral("pregunta_dialogo"));

    const struct {
        const char* Text;
        const char* Descripcio;
    } acceptats[] = {{"99999", "CLIENTES VARIOS"}, {"-99999", "AJUSTES DE SALDO"}, {"12", "TALLERES MARTIN, S.L."}};
    // The first two codes are the ends of the accepted range and the third an ordinary one. From
    // the second pass on, Respon takes the focus back from the empty department, so the focus
    // check proves a fresh move every time.
    for (const auto& cas : acceptats) {
        Respon(client->EditCodi, QLatin1String(cas.Text));
        EXPECT_EQ(client->Descripcio->Caption(), QLatin1String(cas.Descripcio)) << cas.Text;
        EXPECT_TRUE(dialeg_->Departament->EditCodi->hasFocus()) << cas.Text;
    }

    // 100000 is out of range: cleared, and the search window opens on the customers.
    QString taulaCercada;
    bool oberta = false;
    // Respon is still inside its Enter key or event processing while the second function runs;
    // done(2) ends the search without a choice and lets Respon finish. The edit is then expected
    // to be empty, not to hold 100000.
    AmbFinestraModal([&] { Respon(client->EditCodi, QStringLiteral("100000")); },
                     [&](QWidget* parModal) {
                         oberta = parModal == &Buscar();
                         if (oberta) {
                             taulaCercada = Buscar().Lista->Taula()->TableName();
                             Buscar().done(2);
                         }
                     });
    EXPECT_TRUE(oberta);
    EXPECT_EQ(taulaCercada, QStringLiteral("KVCLI01.DBF"));
    EXPECT_TRUE(client->EditCodi->text().trimmed().isEmpty());
}

TEST_F(QuestionControl, F3InTheEditAndTheDialogsF3ButtonBringBackTheChosenCustomer)
{
    Prepara();
    if (HasFatalFailure())
        return;
    TGcPreg* client = dialeg_->Client;
    dialeg_->Departament->AceptaTots = true;
    dialeg_->show();
    client->EditCodi->activateWindow();
    client->EditCodi->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(dialeg_->M61BotoF3->isEnabled());

    QString actual;
    AmbFinestraModal(
        [&] {
            // setText leaves the focus in the edit, so the code has not been checked by leaving
            // it, and F3 has to start from the text as it stands.
            client->EditCodi->setText(QStringLiteral("250"));
            QTest::keyClick(client->EditCodi, Qt::Key_F3);
        },
        [&](QWidget* parModal) {
            if (parModal != &Buscar())
                return;
            TM61Taula* taula = Buscar().Lista->Taula();
            // Read before AceptarClick, to show that the search had already placed itself on
            // customer 250 when it opened, and not merely that OK brought 250 back.
            actual = QString::number(taula->FieldByName(QStringLiteral("C_NUMERO")).AsInteger());
            CapturaFinestra(parModal, QStringLiteral("pregunta_busqueda_clientes"));
            Buscar().AceptarClick();
        });
    EXPECT_EQ(actual, QStringLiteral("250"));
    EXPECT_EQ(client->EditCodi->text().trimmed(), QStringLiteral("250"));
    EXPECT_EQ(client->Descripcio->Caption(), QStringLiteral("DISTRIBUCIONES NORTE, S.A."));

    // The dialog's F3 button: the search of the question whose edit has the focus.
    dialeg_->activateWindow();
    client->EditCodi->setFocus();
    client->EditCodi->setText(QStringLiteral("1"));
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), client->EditCodi);
    bool oberta = false;
    // The handler is called directly instead of clicking the button, so the focus stays in the
    // client's edit, which is how the dialog finds the question to search for. The ASSERT above
    // guards that condition.
    AmbFinestraModal([&] { dialeg_->M61BotoF3Click(); },
                     [&](QWidget* parModal) {
                         oberta = parModal == &Buscar();
                         if (!oberta)
                             return;
                         // The search starts from code 1 and End moves to the last customer,
                         // 99999. Getting 99999 back shows that the chosen record replaced the
                         // typed code.
                         QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
                         Buscar().AceptarClick();
                     });
    EXPECT_TRUE(oberta);
    EXPECT_EQ(client->EditCodi->text().trimmed(), QStringLiteral("99999"));
}

TEST_F(QuestionControl, AnArticleTypedAsItsSupplierReferenceBecomesItsCode)
{
    Prepara();
    if (HasFatalFailure())
        return;
    // This question is added before the dialog is shown, because a Qt child added to a parent that
    // is already visible stays hidden until it is shown itself.
    TGcPreg* article = new TGcPreg(dialeg_->Panell);
    article->move(110, 112);
    article->PosaTipusDades(TTipusDades::tdArticle);
    dialeg_->Departament->AceptaTots = true;
    dialeg_->setTabOrder(dialeg_->Departament->EditCodi, article->EditCodi);
    dialeg_->show();
    QApplication::processEvents();
    Respon(article->EditCodi, QStringLiteral("p-200"));
    EXPECT_EQ(article->EditCodi->text().trimmed(), QStringLiteral("ART002"));
    EXPECT_EQ(article->Descripcio->Caption(), QStringLiteral("ARROZ REDONDO 1KG"));
}

TEST_F(QuestionControl, ADepartmentShowsItsSectionAndItsF3ListsTheDepartments)
{
    Prepara();
    if (HasFatalFailure())
        return;
    TGcPreg* departament = dialeg_->Departament;
    dialeg_->show();
    QApplication::processEvents();
    Respon(departament->EditCodi, QStringLiteral("7"));
    EXPECT_EQ(departament->Descripcio->Caption(), QStringLiteral("DROGUERIA"));
    // Code 3 is not among the departments, so the name DROGUERIA left by the previous answer has
    // to disappear.
    Respon(departament->EditCodi, QStringLiteral("3"));
    EXPECT_TRUE(departament->Descripcio->Caption().isEmpty());

    QStringList files;
    AmbFinestraModal([&] { departament->BuscaValorPregunta(); },
                     [&](QWidget* parModal) {
                         auto* finestra = qobject_cast<TM61BUSGRF*>(parModal);
                         if (!finestra)
                             return;
                         // Row 0 is the grid's heading, so the data starts at row 1. Each entry
                         // joins code and name, as in "7 DROGUERIA".
                         for (int fila = 1; fila < finestra->GridCerca->RowCount(); ++fila)
                             files << finestra->GridCerca->Cells(0, fila) + QLatin1Char(' ') + finestra->GridCerca->Cells(1, fila);
                         CapturaFinestra(finestra, QStringLiteral("busqueda_departamentos"));
                         // Row 3 is the third department, code 7. The edit still held 3 before the
                         // search, so the 7 expected below can come only from this choice.
                         finestra->GridCerca->VesACella(0, 3);
                         finestra->AceptarClick();
                     });
    EXPECT_EQ(files, (QStringList{QStringLiteral("0 DIRECCION"), QStringLiteral("1 ALIMENTACION"), QStringLiteral("7 DROGUERIA")}));
    EXPECT_EQ(departament->EditCodi->text(), QStringLiteral("7"));
    EXPECT_EQ(departament->Descripcio->Caption(), QStringLiteral("DROGUERIA"));
}

TEST_F(QuestionControl, WithoutDepartmentsTheOneBlankRowAnswersTwoAfterOk)
{
    Prepara(true);
    if (HasFatalFailure())
        return;
    // Starts with a value so that the empty code expected at the end proves that the answer
    // overwrote it.
    QString codi = QStringLiteral("5");
    QString descripcio;
    int filesDades = 0;
    int resultat = 0;
    AmbFinestraModal([&] { resultat = MostraLlistaSeleccio(OmpleLlistaDepartaments, dialeg_.get(), codi, descripcio); },
                     [&](QWidget* parModal) {
                         auto* finestra = qobject_cast<TM61BUSGRF*>(parModal);
                         if (!finestra)
                             return;
                         filesDades = finestra->GridCerca->RowCount() - 1;
                         finestra->AceptarClick();
                     });
    EXPECT_EQ(filesDades, 1);
    EXPECT_EQ(resultat, 2);
    EXPECT_TRUE(codi.isEmpty());
    EXPECT_TRUE(descripcio.isEmpty());
}

// The recipient picker's case: more marked rows than the answer can hold keep the window open
// with message 264; fewer come back joined, each followed by the character of code 2.
TEST_F(QuestionControl, MarkedRowsBeyondTheLimitKeepTheGridSearchWindowOpen)
{
    Prepara();
    if (HasFatalFailure())
        return;
    // Fills the window in place of OmpleLlistaDepartaments: column 0 holds a code of up to 3
    // characters and column 1 an address of up to 30. PosaRowCount(4) is the heading plus three
    // data rows, hence the i + 1 below.
    auto omple = [](QWidget*, TM61BUSGRF* parFinestra) {
        parFinestra->MultiSeleccio = true;
        // With rows 1 and 2 marked, the addresses and their separators take 15 + 1 + 16 + 1 = 33
        // characters, over the limit of 20; row 1 alone takes 16 and fits. The codes would need
        // just 4, so it is the addresses that reach the limit.
        parFinestra->LongitudMaxima = 20;
        parFinestra->TipusEdit = [](TM61SGrid*, int parCol, int, TM61TipusEdit& parTipus, int& parLongitud, int&, bool&) {
            parTipus = TM61TipusEdit::tCaracter;
            parLongitud = parCol == 0 ? 3 : 30;
        };
        TM61SGrid* grid = parFinestra->GridCerca;
        grid->PosaColumnes(2, 0);
        grid->PosaRowCount(4);
        const char* adreces[] = {"ana@asesoria.es", "luis@asesoria.es", "eva@asesoria.es"};
        for (int i = 0; i < 3; ++i) {
            grid->PosaCells(0, i + 1, QString::number(i + 1));
            grid->PosaCells(1, i + 1, QLatin1String(adreces[i]));
        }
    };
    QString codi, descripcio;
    QString avis;
    bool seguiaOberta = false;
    int resultat = 0;
    AmbFinestraModal([&] { resultat = MostraLlistaSeleccio(omple, dialeg_.get(), codi, descripcio); },
                     [&](QWidget* parModal) {
                         auto* finestra = qobject_cast<TM61BUSGRF*>(parModal);
                         ASSERT_NE(finestra, nullptr);
                         finestra->GridCerca->MarcaSeleccio(1, true, true);
                         finestra->GridCerca->MarcaSeleccio(2, true, true);
                         // A second wait nested in the first, with its own timer and flag. Its
                         // timer cannot fire until AceptarClick runs an event loop, and by then
                         // the message is the active modal window, not the grid window.
                         AmbFinestraModal([&] { finestra->AceptarClick(); },
                                          [&](QWidget* parMissatge) {
                                              avis = parMissatge->objectName();
                                              CapturaFinestra(parMissatge, QStringLiteral("busqueda_lista_limite"));
                                              parMissatge->close();
                                          });
                         // Noted here, between the refused OK and the accepted one, because the
                         // window is closed by the time the outer call returns.
                         seguiaOberta = finestra->isVisible();
                         finestra->GridCerca->MarcaSeleccio(2, false, true);
                         finestra->AceptarClick();
                     });
    EXPECT_EQ(avis, QStringLiteral("TM61FDLG"));
    EXPECT_TRUE(seguiaOberta);
    EXPECT_EQ(resultat, 1);
    EXPECT_EQ(codi, QStringLiteral("1\x02"));
    EXPECT_EQ(descripcio, QStringLiteral("ana@asesoria.es\x02"));
}

}  // namespace

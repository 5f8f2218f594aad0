// The state page of the correspondence window through Taxora7's own start-up (offscreen), on
// embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server: the
// "Correspondencia" item, the "Estado" tab, then the bar's buttons and keys. The supervisor sees
// every user's messages, a user only his own (his code holds a quote); states and times in words
// and colours; a sent message goes again with the user's current account to the tests' SMTP
// server and keeps no password; one being sent cannot, until cancelled; a company backup reused
// in a new message keeps its subject and attachment locked; the purge is the supervisor's; F4
// lists the messages; the detail pane follows the row.

#include "AdviserSteps.h"
#include "CorrespondenceSteps.h"
#include "ProgramTestSupport.h"

#include "Buttons.h"
#include "DBGrid.h"
#include "GridSearch.h"
#include "GridSearchLogic.h"
#include "DbConnection.h"
#include "Llistats.Preview.h"
#include "Llistats.Preview.Widgets.h"
#include "M72.BD.h"
#include "M72.Controls.EditAdjunts.h"
#include "M72.Correspondencia.Detall.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.Finestres.Llista.h"
#include "M72.GLOB.h"
#include "M72.IDUSF.h"
#include "M72.Operacions.Correspondencia.Envios.h"
#include "M72.Operacions.Correspondencia.Estat.h"
#include "M72.Operacions.Correspondencia.h"
#include "M72.TrarF.h"
#include "MessagePackage.h"
#include "RichTextEditor.h"
#include "ServidorCorreuProva.h"
#include "Spooler.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

using Estat = TM72CorrespondenciaEstat;

// Test rows must take their S_ID from this range, both ends included. IDsMostrats ignores grid
// rows outside it, so messages already in the spooler don't disturb the compared lists. The
// DELETEs in SetUp and TearDown spell the same limits as literals, so a change here has to be made
// there too.
constexpr qint64 cPrimera = 9601, cDarrera = 9699;
// The apostrophe would end an SQL string literal early, so a user filter that pasted the code in
// unescaped would fail or match the wrong rows.
const QString cUsuariCometa = QStringLiteral("D'ANA");

// A test first inserts its rows with Fila, then logs in with EntraAmbCompte if it needs an
// ordinary user, and then calls ObreEstat. The window therefore opens on rows and rights that are
// already in place, which matters because its starting view depends on them. Finestra and the row
// helpers work on the window that ObreEstat leaves open.
class CorrespondenceStateProgramTest : public PassesCorrespondencia {
protected:
    // One server serves the whole suite, so it may already hold messages from an earlier test. The
    // tests compare its message count with one taken just before sending, not with zero.
    static void SetUpTestSuite() { servidor = new ServidorCorreuProva(ServidorCorreuProva::Smtp, {}); }
    static void TearDownTestSuite()
    {
        delete servidor;
        servidor = nullptr;
    }

    void SetUp() override
    {
        PassesCorrespondencia::SetUp();
        // A fatal failure or a skip in the base SetUp returns from that function alone, so it has
        // to be asked for here before the mail database is used.
        if (HasFatalFailure() || IsSkipped())
            return;
        // An interrupted run can leave its rows behind, and they would appear in the lists
        // compared by the next one.
        Correu().ExecSQL(QStringLiteral("DELETE FROM SPOOLER WHERE S_ID BETWEEN 9601 AND 9699"));
    }
    // GoogleTest runs this after a failed assertion as well, so the rows are deleted and the
    // supervisor's session is restored even when a test stops halfway. Tests that never log in
    // count on starting as the supervisor.
    void TearDown() override
    {
        PassesCorrespondencia::TearDown();
        Correu().ExecSQL(QStringLiteral("DELETE FROM SPOOLER WHERE S_ID BETWEEN 9601 AND 9699"));
        TornaSupervisor();
    }


    // Filled by position, so the order of the fields matters to each caller. The first three have
    // to be given; the rest default to an undated single message with no package.
    struct tFila {
        // Has to lie between cPrimera and cDarrera.
        qint64 ID;
        // The one-letter state as stored: in these tests S is sent, O failed, @ being sent and Z
        // cancelled.
        QString Estat;
        QString Usuari;
        // Year, month, day, hour, minute and second as 14 digits without separators:
        // 20180314093000 is shown in the grid as 14/03/18 09:30:00.
        QString DiaHora = QString();
        QString Assumpte = QStringLiteral("Modelo 303");
        // N puts the row among the single messages and S among the serial mailings; button D
        // switches between the two views.
        QString Serie = QStringLiteral("N");
        // Needed where a test draws, sends or reuses the message; rows that are merely listed
        // leave it empty.
        QByteArray Paquet = QByteArray();
    };
    static void Fila(const tFila& parFila)
    {
        // The program's own routine works out the sorting value from time and state, so an
        // inserted row takes the same place in the grid as one the program wrote.
        const QString ordre = tM72CorrespondenciaProcessadorSpooler::CalculaValorS_DIAHORAO(parFila.DiaHora, parFila.Estat);
        // The row carries an outdated server and account name, which lets the resend test see them
        // replaced by the current user's account. Values that vary are bound as parameters, so the
        // quote in cUsuariCometa needs no escaping here.
        Correu().ExecSQL(QStringLiteral("INSERT INTO SPOOLER (S_ID, S_ESTADO, S_DIAHORA, S_DIAHORAO, S_SERIE, S_REINT, "
                                        "S_CODUSU, S_RPERSONA, S_E_MAIL, S_SMTP_S, S_SMTP_U, S_SMTP_C, S_DEMPRESA, "
                                        "S_DPERSONA, S_DTIPO, S_DADDR, S_ASUNTO, S_MENSAJE) VALUES (:I, :E, :H, :O, :R, 1, "
                                        ":U, 'Ana', 'ana@despacho.es', 'viejo.servidor:25', 'viejo', :C, 'ACME SA', "
                                        "'Juan', 'E', 'cliente@acme.es', :A, :M)"),
                         DbParams({{"I", parFila.ID},
                                   {"E", parFila.Estat},
                                   {"H", parFila.DiaHora},
                                   {"O", ordre},
                                   {"R", parFila.Serie},
                                   {"U", parFila.Usuari},
                                   {"C", DesxifraClau(QStringLiteral("vieja"))},
                                   {"A", parFila.Assumpte},
                                   {"M", parFila.Paquet}}));
    }
    static tM72FilaSpooler Llegeix(qint64 parID)
    {
        // A row that doesn't exist comes back as a default one with an empty S_ESTADO. The purge
        // test relies on this to see that a message is gone, and the waiting loops can poll
        // without a separate check.
        const std::optional<tM72FilaSpooler> fila = LlegeixFilaSpooler(Correu(), parID);
        return fila ? *fila : tM72FilaSpooler{};
    }

    // A user with his outgoing account on the tests' server, logged in through the log-in routine
    // and the company opened again under his level.
    void EntraAmbCompte(const QString& parCodi)
    {
        // The level is defined before the user who is given it, and the user and his account exist
        // before the log-in.
        DefineixNivell(QStringLiteral("CORREO"), {});
        UsuariAmbNivell(parCodi, QStringLiteral("clave2"), QStringLiteral("CORREO"));
        CompteSortida(servidor->Servidor(), parCodi);
        // A failed ASSERT leaves this helper but not the test that called it, so callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(IdentificaUsuariAmbClau(parCodi, QStringLiteral("clave2"), false), tidIdentificat);
        ASSERT_NO_FATAL_FAILURE(ReobreEmpresa());
        ASSERT_EQ(Glob().LUsuari(), parCodi);
    }

    // "Correspondencia" from the menu, then the "Estado" tab clicked.
    Estat* ObreEstat()
    {
        // Returns null when the window didn't open; callers check for it before they use Finestra.
        TM72Correspondencia* finestra = ObreCorrespondencia();
        if (!finestra)
            return nullptr;
        ClicaPestanya(finestra->PageControl, finestra->PaginaEstat());
        Estat* estat = finestra->PaginaEstat();
        // The grid may become active some time after the tab is clicked, so the wait keeps the
        // event loop running for up to five seconds. A timeout is recorded as a failure, but the
        // helper goes on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return estat->ReixaEstado->Active(); }, 5000));
        // IDsMostrats and VesAFila walk up to RowCount, so the count has to be complete first.
        // Tests call this again after steps that change which rows are shown.
        estat->ReixaEstado->Model().CompletaCompte();
        return estat;
    }
    static QList<qint64> IDsMostrats(Estat* parEstat)
    {
        // The IDs are kept in grid order, so comparing the list checks the sorting as well as
        // which messages are shown.
        QList<qint64> ids;
        tM72DBGrid* reixa = parEstat->ReixaEstado;
        for (int fila = 0; fila < reixa->Model().RowCount(); ++fila) {
            const qint64 id = reixa->Model().Valor(fila, Estat::colS_ID).toLongLong();
            if (id >= cPrimera && id <= cDarrera)
                ids << id;
        }
        return ids;
    }
    // The row of that message made current with a click on it; its grid row.
    int VesAFila(Estat* parEstat, qint64 parID)
    {
        tM72DBGrid* reixa = parEstat->ReixaEstado;
        for (int fila = 0; fila < reixa->Model().RowCount(); ++fila) {
            if (reixa->Model().Valor(fila, Estat::colS_ID).toLongLong() != parID)
                continue;
            reixa->PosaRow(fila);
            // Pending events run before returning, so that what follows the current row, such as
            // the buttons and the detail pane, can catch up before the test looks at it.
            QCoreApplication::processEvents();
            return fila;
        }
        // This failure isn't fatal: the test continues with -1 as the row.
        ADD_FAILURE() << "message " << parID << " is not shown";
        return -1;
    }
    // Dereferences the instance without a check, so call it only once ObreEstat has returned a
    // page.
    static TM72Correspondencia& Finestra() { return *TM72Correspondencia::Instancia(); }
    static QString Text(int parNumero) { return TextDe(QStringLiteral("TXLANG01"), parNumero); }
    static QColor Fons(Estat* parEstat, int parFila)
    {
        tM72DBGrid* reixa = parEstat->ReixaEstado;
        // Asks the grid for the cell's properties with the row's key and values, as opposed to
        // reading pixels, so the result doesn't depend on the row being painted or selected.
        return reixa->ObtePropietatsDBCelda(Estat::colTextEstat, reixa->Model().Clau(parFila),
                                            reixa->Model().ValorsColumnes(parFila))
            .ColorFons;
    }

    // Static because GoogleTest builds a new fixture object for each test, while the server has to
    // outlive them.
    static ServidorCorreuProva* servidor;
};

ServidorCorreuProva* CorrespondenceStateProgramTest::servidor = nullptr;

TEST_F(CorrespondenceStateProgramTest, TheSupervisorSeesEveryonesMessagesInWordsAndColours)
{
    const QByteArray carta = EscriuPaquetMissatge("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Estimado cliente: "
                                                  "le recordamos el modelo 303 del primer trimestre.\\par}",
                                                  {});
    // The five rows hold one single message for each of the states S, O, A and Z, plus a serial
    // one. The single ones are expected as A, O, S, Z, which is 9603, 9602, 9601, 9604.
    Fila({9601, QStringLiteral("S"), QStringLiteral("X"), QStringLiteral("20180314093000"), QStringLiteral("Modelo 303"),
          QStringLiteral("N"), carta});
    Fila({9602, QStringLiteral("O"), QStringLiteral("OTRO"), QStringLiteral("20180315100000"), QStringLiteral("Modelo 111"),
          QStringLiteral("N"), carta});
    // This row has no time, so its time column shows a text instead. The @@@40@ at the start of
    // the subject isn't shown as it stands: the grid puts text 3320 in its place and keeps the
    // rest.
    Fila({9603, QStringLiteral("A"), cUsuariCometa, QString(), QStringLiteral("@@@40@TAXORA7 1 ACME (2018)")});
    Fila({9604, QStringLiteral("Z"), QStringLiteral("OTRO"), QStringLiteral("20180316120000")});
    // As a serial message it must be missing from the first list and appear once button D is
    // pressed.
    Fila({9605, QStringLiteral("S"), QStringLiteral("OTRO"), QStringLiteral("20180317120000"), QStringLiteral("Serie"),
          QStringLiteral("S")});
    Estat* estat = ObreEstat();
    ASSERT_NE(estat, nullptr);
    // Single messages by state, each state's newest first.
    EXPECT_EQ(IDsMostrats(estat), (QList<qint64>{9603, 9602, 9601, 9604}));
    tM72DBGrid* reixa = estat->ReixaEstado;
    const int enviada = VesAFila(estat, 9601);
    EXPECT_EQ(reixa->ObteValorCamp(Estat::colTextEstat, enviada), Text(934));
    EXPECT_EQ(reixa->ObteValorCamp(Estat::colTextDiaHora, enviada), QStringLiteral("14/03/18 09:30:00"));
    EXPECT_EQ(Fons(estat, enviada), QColor(213, 255, 213));
    const int copia = VesAFila(estat, 9603);
    EXPECT_EQ(reixa->ObteValorCamp(Estat::colTextDiaHora, copia), Text(932));
    EXPECT_EQ(reixa->ObteValorCamp(Estat::colTextAssumpte, copia), Text(3320) + QStringLiteral(" TAXORA7 1 ACME (2018)"));
    EXPECT_EQ(Fons(estat, VesAFila(estat, 9602)), QColor(255, 213, 213));
    EXPECT_EQ(Fons(estat, VesAFila(estat, 9604)), QColor(255, 228, 202));
    // The row number found earlier still holds, but the checks above have since made 9604 the
    // current row, so the click has to move the grid back to 9601.
    EXPECT_TRUE(Finestra().BotoSUP->isEnabled()) << "the supervisor purges";
    // A click on a row leads the focus on to the accept button.
    const QRect celda = reixa->Site()->visualRect(reixa->Model().index(enviada, Estat::colTextEstat));
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the view
    // around it.
    QTest::mouseClick(reixa->Site()->viewport(), Qt::LeftButton, {}, celda.center());
    // The focus may move on after the click has returned, so it is waited for.
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == Finestra().BotoINT; }, 2000));
    EXPECT_EQ(reixa->Row(), enviada);
    CapturaFinestra(&Finestra(), QStringLiteral("Taxora7_Correspondencia_Estado"));

    // The detail pane shows the current row and follows it; "+" zooms it.
    VesAFila(estat, 9601);
    Clica(Finestra().Boto2LinDetall);
    ASSERT_TRUE(estat->DetallMostrat());
    TM72DetallCorrespondencia* detall = Finestra().FrameDetalleCorrespondencia;
    EXPECT_EQ(detall->ID, 9601);
    EXPECT_TRUE(Finestra().BotoZoomGran->isVisible());
    VesAFila(estat, 9602);
    EXPECT_EQ(detall->ID, 9602);
    const double zoom = detall->Zoom();
    // The key goes to whichever widget has the focus, as it would for a user, so this also checks
    // that the window passes it on to the detail pane.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
    QCoreApplication::processEvents();
    EXPECT_GT(detall->Zoom(), zoom);
    // Delivers the events already posted to the pane, so that drawing it has put off is done
    // before its metafile is examined.
    QCoreApplication::sendPostedEvents(detall);
    EXPECT_FALSE(detall->Metafile().empty()) << "the detail pane draws the message";
    CapturaFinestra(&Finestra(), QStringLiteral("Taxora7_Correspondencia_Estado_Detalle"));
    Clica(Finestra().Boto2LinDetall);
    EXPECT_FALSE(estat->DetallMostrat());
    EXPECT_FALSE(Finestra().BotoZoomGran->isVisible());

    // Accept: the message's report on screen, for the current row.
    VesAFila(estat, 9601);
    qint64 mostrat = 0;
    // The answer has to be set up before the click, because a modal window holds the click until
    // it closes. The callback reads the message's ID from the report's options and then cancels,
    // which lets the test go on.
    RespostaModal<TLLPreviewF> preview([&](TLLPreviewF* parPreview) {
        mostrat = parPreview->Document()->Opcions.fBuscaValorOpcio(QStringLiteral("S_ID")).toLongLong();
        parPreview->Cancelar->click();
    });
    Clica(Finestra().BotoINT);
    EXPECT_TRUE(preview.Respost()) << "accept showed no preview";
    EXPECT_EQ(mostrat, 9601);

    // F2: the order reversed, F2 again: back.
    Clica(Finestra().BotoF2);
    // The minus stands on the first sort column alone, so it is the order of the states that turns
    // round. With one message per state, the whole list flips from A, O, S, Z to Z, S, O, A.
    EXPECT_EQ(estat->ReixaEstado->ColumnesOrdenades(), QStringLiteral("-1,4"));
    EXPECT_EQ(IDsMostrats(estat), (QList<qint64>{9604, 9601, 9602, 9603}));
    Clica(Finestra().BotoF2);
    EXPECT_EQ(IDsMostrats(estat), (QList<qint64>{9603, 9602, 9601, 9604}));

    // Button D: the serial mailings.
    Clica(Finestra().Boto2LinD);
    estat->ReixaEstado->Model().CompletaCompte();
    EXPECT_TRUE(Finestra().EnvioEnSerie());
    EXPECT_EQ(IDsMostrats(estat), (QList<qint64>{9605}));

    // F4: the list of messages, under the window's operation.
    QString document;
    // The name is copied inside the callback, while the list window is still open, and checked
    // after it has closed.
    RespostaModal<TM72LISRF> llista([&](TM72LISRF* parFinestra) {
        document = parFinestra->NomDocumentDefinicio();
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_Correspondencia_Estado_Lista"));
        parFinestra->close();
    });
    Clica(Finestra().BotoF4);
    EXPECT_TRUE(llista.Respost()) << "F4 opened no list";
    EXPECT_TRUE(document.startsWith(QStringLiteral("M72CorrLlist"))) << document.toStdString();
}

TEST_F(CorrespondenceStateProgramTest, AUserSeesOnlyHisOwnMessagesAndMayNotPurge)
{
    Fila({9611, QStringLiteral("S"), cUsuariCometa, QStringLiteral("20180314093000")});
    // User D is what remains of D'ANA when the code is cut at its quote, so this row would show up
    // if the filter lost the rest.
    Fila({9612, QStringLiteral("S"), QStringLiteral("D"), QStringLiteral("20180314093000")});
    Fila({9613, QStringLiteral("S"), QStringLiteral("X"), QStringLiteral("20180314093000")});
    Fila({9614, QStringLiteral("O"), cUsuariCometa, QStringLiteral("20180314093000"), QStringLiteral("Serie"),
          QStringLiteral("S")});
    ASSERT_NO_FATAL_FAILURE(EntraAmbCompte(cUsuariCometa));
    // His failed serial message opens the window on the serial ones.
    Estat* estat = ObreEstat();
    ASSERT_NE(estat, nullptr);
    EXPECT_TRUE(Finestra().EnvioEnSerie());
    EXPECT_EQ(IDsMostrats(estat), (QList<qint64>{9614}));
    EXPECT_FALSE(Finestra().BotoSUP->isEnabled()) << "only a supervisor purges";
    // Button D leads from the serial view back to the single messages, where the user's own sent
    // one is found.
    Clica(Finestra().Boto2LinD);
    estat->ReixaEstado->Model().CompletaCompte();
    EXPECT_FALSE(Finestra().EnvioEnSerie());
    EXPECT_EQ(IDsMostrats(estat), (QList<qint64>{9611}));

    // F3 showing the rows of a company: still his own only; F3 again ends the search.
    bool buscat = false;
    RespostaModal<TM72BuscaDinsDBGrid> busca([&](TM72BuscaDinsDBGrid* parFinestra) {
        buscat = true;
        parFinestra->RTipus->PosaItemIndex(tbd_NomesCoincidents);
        // The combo's index is a position among the searchable columns, not a grid column number,
        // so the company column has to be looked up.
        const int empresa = int(parFinestra->ColumnesBuscables().indexOf(Estat::colS_DEMPRESA));
        parFinestra->ComboCampo->setCurrentIndex(empresa);
        // Fila gives each row the company ACME SA, so the search matches the other users' messages
        // too. If it replaced the user filter instead of adding to it, 9612 and 9613 would appear
        // beside 9611.
        parFinestra->EValor->setText(QStringLiteral("ACME"));
        parFinestra->BotoINT->click();
    });
    Clica(Finestra().BotoF3);
    ASSERT_TRUE(buscat) << "F3 opened no search";
    estat->ReixaEstado->Model().CompletaCompte();
    EXPECT_TRUE(estat->ReixaEstado->EstaBuscant());
    EXPECT_EQ(IDsMostrats(estat), (QList<qint64>{9611}));
    Clica(Finestra().BotoF3);
    estat->ReixaEstado->Model().CompletaCompte();
    EXPECT_FALSE(estat->ReixaEstado->EstaBuscant());
    EXPECT_EQ(IDsMostrats(estat), (QList<qint64>{9611}));
    CapturaFinestra(&Finestra(), QStringLiteral("Taxora7_Correspondencia_Estado_Usuario"));
}

TEST_F(CorrespondenceStateProgramTest, ASentMessageGoesAgainWithTheCurrentAccountAndOneBeingSentOnlyOnceCancelled)
{
    const QByteArray paquet = EscriuPaquetMissatge("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Hola\\par}", {});
    Fila({9621, QStringLiteral("S"), cUsuariCometa, QStringLiteral("20180314093000"), QStringLiteral("Otra vez 9621"),
          QStringLiteral("N"), paquet});
    // Written directly in the state of being sent, with no sending behind it, so it stays there
    // until the test cancels it.
    Fila({9622, QStringLiteral("@"), cUsuariCometa, QStringLiteral("20180314093500"), QStringLiteral("Colgado 9622"),
          QStringLiteral("N"), paquet});
    ASSERT_NO_FATAL_FAILURE(EntraAmbCompte(cUsuariCometa));
    Estat* estat = ObreEstat();
    ASSERT_NE(estat, nullptr);
    // Taken before the click; the wait below looks for a count above this one.
    const int abans = servidor->Missatges().size();

    VesAFila(estat, 9621);
    ASSERT_TRUE(Finestra().Boto2LinA->isEnabled());
    Clica(Finestra().Boto2LinA);
    // Read straight after the click, so the account must already be in the row by then, without
    // waiting for the delivery.
    const tM72FilaSpooler fila = Llegeix(9621);
    EXPECT_EQ(fila.S_SMTP_S, servidor->Servidor());
    EXPECT_EQ(fila.S_SMTP_U, QStringLiteral("ana"));
    EXPECT_TRUE(fila.S_SMTP_C.isEmpty()) << "the row keeps no password";
    ASSERT_TRUE(QTest::qWaitFor([&] { return servidor->Missatges().size() > abans; }, 20000)) << "nothing reached the server";
    EXPECT_TRUE(servidor->Missatges().last().contains("Subject: Otra vez 9621"));
    // The server can have the message before the row is marked as sent, so the state gets a wait
    // of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Llegeix(9621).S_ESTADO == QLatin1String("S"); }, 20000));
    EXPECT_NE(Llegeix(9621).S_DIAHORA, QStringLiteral("20180314093000"));
    // The sending thread's change of state reloads the grid by itself.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The row is searched for again on every poll because a reload can move it. VesAFila
            // wouldn't do here: it would record a failure for each miss and change the current
            // row.
            tM72DBGrid* reixa = estat->ReixaEstado;
            for (int f = 0; f < reixa->Model().RowCount(); ++f)
                if (reixa->Model().Valor(f, Estat::colS_ID).toLongLong() == 9621)
                    return reixa->ObteValorCamp(Estat::colTextEstat, f) == Text(934);
            return false;
        },
        10000));

    // Being sent: neither again nor reused; cancelled, it may.
    VesAFila(estat, 9622);
    EXPECT_FALSE(Finestra().Boto2LinA->isEnabled());
    EXPECT_FALSE(Finestra().Boto2LinB->isEnabled());
    EXPECT_TRUE(Finestra().Boto2LinC->isEnabled());
    // Called directly, past the disabled button, to check that the method itself refuses a message
    // that is being sent.
    estat->ReenviaMissatge();
    EXPECT_EQ(Llegeix(9622).S_ESTADO, QStringLiteral("@"));
    // Both times are strings of 14 digits, so comparing them as text also orders them in time.
    // They may be equal when the cancelling falls within the same second, hence the check for
    // greater or equal.
    const QString abansCancelar = tM72CorrespondenciaProcessadorSpooler::DonaDiaHoraEnvio(QDateTime::currentDateTime());
    Clica(Finestra().Boto2LinC);
    const tM72FilaSpooler cancelada = Llegeix(9622);
    EXPECT_EQ(cancelada.S_ESTADO, QStringLiteral("Z"));
    EXPECT_GE(cancelada.S_DIAHORA, abansCancelar);
    // Subtracting from fourteen nines makes a later time give a smaller value, so ascending order
    // puts the newest first: 20180314093000 becomes 79819685906999, and one second later gives
    // 79819685906998.
    EXPECT_EQ(cancelada.S_DIAHORAO, QString::number(99999999999999LL - cancelada.S_DIAHORA.toLongLong()));
    // Cancelling changes the state, which the grid sorts by, so the row may have moved and is
    // looked up again.
    VesAFila(estat, 9622);
    EXPECT_EQ(estat->ReixaEstado->ObteValorCamp(Estat::colTextEstat, estat->ReixaEstado->Row()), Text(933));
    EXPECT_TRUE(Finestra().Boto2LinA->isEnabled());
    EXPECT_FALSE(Finestra().Boto2LinC->isEnabled());
    const int enviats = servidor->Missatges().size();
    Clica(Finestra().Boto2LinA);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Llegeix(9622).S_ESTADO == QLatin1String("S"); }, 20000))
        << Llegeix(9622).S_ESTADO.toStdString();
    // No wait is needed here: the row is marked as sent after the server has taken the message.
    ASSERT_GT(servidor->Missatges().size(), enviats);
    EXPECT_TRUE(servidor->Missatges().last().contains("Subject: Colgado 9622"));
}

// A message sent again to an outgoing server that refuses the connection: the sender is told
// at once by a box of the window, naming the message and why; the detail pane of its row says
// why too, and that of a message sent says nothing.
TEST_F(CorrespondenceStateProgramTest, AMessageThatCannotLeaveTellsItsSenderAtOnceAndItsDetailSaysWhy)
{
    const QByteArray paquet = EscriuPaquetMissatge("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Hola\\par}", {});
    Fila({9631, QStringLiteral("Z"), cUsuariCometa, QStringLiteral("20180314093000"), QStringLiteral("Factura 9631"),
          QStringLiteral("N"), paquet});
    Fila({9632, QStringLiteral("S"), cUsuariCometa, QStringLiteral("20180314092000"), QStringLiteral("Enviado 9632"),
          QStringLiteral("N"), paquet});
    ASSERT_NO_FATAL_FAILURE(EntraAmbCompte(cUsuariCometa));
    // Nothing listens at the account's server now.
    CompteSortida(QStringLiteral("127.0.0.1:2"), cUsuariCometa);
    // The log-in came before the account was changed, so the user's values are filled again for
    // the session to send through the new address.
    ASSERT_TRUE(Glob().ThreadPrincipal->fOmpleValorsTaulaUSU(cUsuariCometa));
    Estat* estat = ObreEstat();
    ASSERT_NE(estat, nullptr);

    // Has to exist before the click, since the box appears later, when the attempt to send has
    // failed.
    Caixes caixes;
    caixes.Captura = QStringLiteral("Taxora7_Correspondencia_EnvioFallido");
    VesAFila(estat, 9631);
    ASSERT_TRUE(Finestra().Boto2LinA->isEnabled());
    Clica(Finestra().Boto2LinA);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !caixes.Textos.isEmpty(); }, 20000)) << "the sender was told nothing";
    // By the time the box is shown, the failed state and its reason are expected in the row; the
    // box and the detail pane must both repeat that stored reason.
    const tM72FilaSpooler fallida = Llegeix(9631);
    EXPECT_EQ(fallida.S_ESTADO, QStringLiteral("O"));
    const QString motiu = fallida.S_MOTIVO;
    EXPECT_TRUE(motiu.startsWith(QStringLiteral("No se ha podido conectar con el servidor de correo 127.0.0.1:2: ")))
        << motiu.toStdString();
    // The two-argument form of arg fills both places in a single pass, so a percent sign in the
    // subject couldn't be taken for a placeholder.
    EXPECT_EQ(caixes.Textos, QStringList{Text(63489).arg(QStringLiteral("Factura 9631"), QStringLiteral("cliente@acme.es"))
                                         + u'\n' + motiu});
    // Told once: the grid's later refreshes show no other box.
    QCoreApplication::processEvents();
    EXPECT_EQ(caixes.Textos.size(), 1);

    Clica(Finestra().Boto2LinDetall);
    ASSERT_TRUE(estat->DetallMostrat());
    TM72DetallCorrespondencia* detall = Finestra().FrameDetalleCorrespondencia;
    // The state went from Z to O, so the row may have changed place and is selected by its ID
    // again.
    VesAFila(estat, 9631);
    QCoreApplication::sendPostedEvents(detall);
    EXPECT_EQ(detall->ID, 9631);
    EXPECT_TRUE(detall->EtiquetaMotiu->isVisible());
    EXPECT_EQ(detall->EtiquetaMotiu->text(), motiu);
    CapturaFinestra(&Finestra(), QStringLiteral("Taxora7_Correspondencia_Estado_MotivoError"));
    // Moving to a sent message has to hide the label, or the reason of the previous row would seem
    // to belong to this one.
    VesAFila(estat, 9632);
    EXPECT_EQ(detall->ID, 9632);
    EXPECT_FALSE(detall->EtiquetaMotiu->isVisible());
    Clica(Finestra().Boto2LinDetall);
}

TEST_F(CorrespondenceStateProgramTest, AReusedCompanyBackupKeepsItsSubjectAndAttachmentLocked)
{
    QTemporaryDir carpeta;
    const QString arxiu = carpeta.filePath(QStringLiteral("0001.ZQ9"));
    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(arxiu, "copia de la empresa"));
    tM72ArrayOfAdjunts adjunts{tM72Adjunt{QStringLiteral("0001.ZQ9"), false, {{arxiu, false, QStringLiteral("0001.ZQ9")}}, false}};
    // The footer for the last page sits in a group of its own inside the body, so the end of the
    // test can check that reusing the message drops it and keeps the text.
    const QByteArray cos = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\*\\footerlast \\pard\\f0\\fs16 Pie del correo\\par}"
                           "\\pard\\f0\\fs22 Copia adjunta.\\par}";
    Fila({9631, QStringLiteral("S"), QStringLiteral("X"), QStringLiteral("20180314093000"),
          QStringLiteral("@@@40@TAXORA7 1 ACME (2018)"), QStringLiteral("N"), EscriuPaquetMissatge(cos, adjunts)});
    Estat* estat = ObreEstat();
    ASSERT_NE(estat, nullptr);
    VesAFila(estat, 9631);
    ASSERT_TRUE(Finestra().Boto2LinB->isEnabled());
    Clica(Finestra().Boto2LinB);
    TM72Correspondencia& finestra = Finestra();
    ASSERT_EQ(finestra.PaginaActiva(), TM72Correspondencia::pgEnvios);
    TM72CorrespondenciaEnvios& envios = *finestra.PaginaEnvios();
    EXPECT_FALSE(finestra.EnvioEnSerie());
    // The new message takes the subject without its @@@40@ and without the text that the grid
    // shows in its place.
    EXPECT_EQ(envios.EAsunto()->text(), QStringLiteral("TAXORA7 1 ACME (2018)"));
    EXPECT_FALSE(envios.EAsunto()->isEnabled());
    EXPECT_FALSE(envios.Adjunts().isEnabled());
    EXPECT_EQ(finestra.TipusEnviamentAdjunts, teaCopiaSeguretat);
    ASSERT_EQ(envios.Adjunts().Count(), 1);
    const tM72Adjunt adjunt = envios.Adjunts().Adjunts().GetAdjunt(0);
    ASSERT_EQ(adjunt.FitxersAdjunts.size(), 1);
    // The file comes out of the stored package into a temporary copy. The original still exists in
    // the test's folder, so the temporary mark and the content together show that the copy is
    // used.
    EXPECT_TRUE(adjunt.FitxersAdjunts.first().NomDiscEsTemporal);
    QFile copia(adjunt.FitxersAdjunts.first().NomDisc);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), QByteArray("copia de la empresa"));
    EXPECT_EQ(envios.EEmail()->text(), QStringLiteral("cliente@acme.es"));
    EXPECT_EQ(envios.EEmpresa()->text(), QStringLiteral("ACME SA"));
    EXPECT_EQ(finestra.CorrespondenciaTipusEnviament(), teEMail);
    tM72EditorRTF& editor = envios.EditorMissatge();
    EXPECT_TRUE(editor.toPlainText().contains(QStringLiteral("Copia adjunta."))) << editor.toPlainText().toStdString();
    for (const rtf::HeaderFooter& bloc : editor.CapcaleresPeus)
        EXPECT_FALSE(bloc.Kind == rtf::HeaderFooterKind::Footer && bloc.Range == rtf::PageRange::LastPage)
            << "the mail's footer stays out of the new message";
    CapturaFinestra(&finestra, QStringLiteral("Taxora7_Correspondencia_Estado_Reutilizado"));
}

TEST_F(CorrespondenceStateProgramTest, AReusedMessageWhosePackageClaimsGigabytesIsRefusedNamingIt)
{
    // Another program's row: its one entry claims 4 GiB.
    QByteArray paquet = EscriuPaquetMissatge("{\\rtf1 Hola}", {});
    // These four bytes open an entry of the ZIP central directory. indexOf gives -1 when they are
    // missing, and the assertion then stops the test before any byte is overwritten.
    const qsizetype central = paquet.indexOf("PK\x01\x02");
    ASSERT_GT(central, 0);
    // ZIP stores an entry's uncompressed size twice: at offset 22 of its local header, here at the
    // start of the package, and at offset 24 of its central entry. Both get the bytes fe fe fe ff,
    // which read little-endian are 0xfffefefe, or 4294901502, just under 4 GiB. Four ff bytes
    // would instead be the ZIP64 mark for a size kept elsewhere.
    for (qsizetype at : {qsizetype(22), central + 24})
        for (int i = 0; i < 4; ++i)
            paquet[at + i] = char(i == 3 ? 0xff : 0xfe);
    Fila({9632, QStringLiteral("S"), QStringLiteral("X"), QStringLiteral("20180314093000"), QStringLiteral("Factura 7"),
          QStringLiteral("N"), paquet});
    Estat* estat = ObreEstat();
    ASSERT_NE(estat, nullptr);
    VesAFila(estat, 9632);
    ASSERT_TRUE(Finestra().Boto2LinB->isEnabled());
    // The box is answered with OK, so the click returns once it is closed and the texts can be
    // checked without waiting.
    Caixes caixes({mr::Ok});
    Clica(Finestra().Boto2LinB);
    ASSERT_EQ(caixes.Textos.size(), 1);
    EXPECT_TRUE(caixes.Textos.first().contains(QStringLiteral("«Factura 7» (n.º 9632)"))) << caixes.Textos.first().toStdString();
    EXPECT_TRUE(caixes.Textos.first().contains(QStringLiteral("64 MB"))) << caixes.Textos.first().toStdString();
    // A refused package must leave no attachment behind in the new message.
    EXPECT_EQ(Finestra().PaginaEnvios()->Adjunts().Count(), 0);
}

TEST_F(CorrespondenceStateProgramTest, ThePurgeDeletesTheSentMessagesAndTheGridShowsWhatStays)
{
    // The two rows share user and time and differ in state, so the state alone decides which one
    // the purge removes.
    Fila({9641, QStringLiteral("S"), QStringLiteral("OTRO"), QStringLiteral("20170101000000")});
    Fila({9642, QStringLiteral("O"), QStringLiteral("OTRO"), QStringLiteral("20170101000000")});
    Estat* estat = ObreEstat();
    ASSERT_NE(estat, nullptr);
    EXPECT_EQ(IDsMostrats(estat), (QList<qint64>{9642, 9641}));
    ASSERT_TRUE(Finestra().BotoSUP->isEnabled());
    bool preguntat = false;
    RespostaModal<TM72TRARF> purga([&](TM72TRARF* parFinestra) {
        preguntat = true;
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_Correspondencia_Estado_Borrar"));
        // No limit day; accept, then confirm the question the process asks.
        parFinestra->BotoINT->click();
        // Lets the window react to the first click. It is clicked again only if it is still
        // visible, so a purge that has already closed it isn't accepted twice.
        QCoreApplication::processEvents();
        if (parFinestra->isVisible())
            parFinestra->BotoINT->click();
    });
    Caixes caixes({mr::Ok});
    Clica(Finestra().BotoSUP);
    ASSERT_TRUE(preguntat);
    // The purge has removed a row, so the count is completed again before the grid is read.
    estat->ReixaEstado->Model().CompletaCompte();
    EXPECT_EQ(IDsMostrats(estat), (QList<qint64>{9642}));
    EXPECT_TRUE(Llegeix(9641).S_ESTADO.isEmpty()) << "the sent message is purged";
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}

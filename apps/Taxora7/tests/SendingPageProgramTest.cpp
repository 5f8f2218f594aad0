// The sending page of the correspondence window through Taxora7's own start-up (offscreen), on
// embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server: the
// "Correspondencia" item opens on the sending page; a client company looked up by number fills
// the form and chooses e-mail or letter; F3 on the e-mail offers the record's addresses; the
// checks before sending come in their order; a serial group is saved and loaded again; the
// editor's "Deshacer" empties the form; attaching a file that cannot be copied says so.

#include "AdviserSteps.h"
#include "CorrespondenceSteps.h"
#include "ProgramTestSupport.h"

#include "Buttons.h"
#include "ChoiceFields.h"
#include "DBGrid.h"
#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Controls.EditAdjunts.h"
#include "Llistats.Generador.Rtf.h"
#include "M72.Finestres.Busca.h"
#include "M72.GLOB.h"
#include "M72.Operacions.Correspondencia.Envios.h"
#include "M72.Operacions.Correspondencia.h"
#include "M72.Operacions.EditorRTF.HyperLinks.h"
#include "PassiveControls.h"
#include "RichTextEditor.h"
#include "StoredValueCombo.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

using Envios = TM72CorrespondenciaEnvios;

// The open dialog's answer as the user types it: the chosen names, quoted, in the file name edit of
// the folder that holds them, then Open (the dialog's own check of the names is not run).
void TriaFitxers(QFileDialog* parDialeg, const QStringList& parFitxers)
{
    // The folder comes from the first name alone, so the list must hold at least one file and the
    // others must lie beside it; the edit then receives bare names.
    parDialeg->setDirectory(QFileInfo(parFitxers.first()).absolutePath());
    QStringList noms;
    // Quotes keep several names apart in the one edit: the two files of the last test become
    // "certificado.rtf" "escrituras".
    for (const QString& fitxer : parFitxers)
        noms << u'"' + QFileInfo(fitxer).fileName() + u'"';
    // Qt gives this object name to the edit of its own file dialog, not of a native one. A failed
    // assertion here leaves only this helper, so the caller learns of it through the checks that
    // follow.
    auto* nom = parDialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nom, nullptr);
    nom->setText(noms.join(u' '));
    // The call goes through QDialog because done() is not public in QFileDialog; it is virtual, so
    // the file dialog's own closing still runs. accept() would enter a chosen folder instead of
    // returning it, and the test of the uncopied file needs that folder returned.
    static_cast<QDialog*>(parDialeg)->done(QDialog::Accepted);
}

// The numbers are consecutive so that one pair of bounds, 9701 and 9704, serves to clear them
// before and after a test. 9799, used below as a number without a company, must stay outside them.
constexpr int cAmbEMail = 9701, cSenseEMail = 9702, cAmbAdreces = 9703;

// Starts each test with the same three companies and without serial group 7, and takes both away
// afterwards along with the SMTP account that some tests write, so the tests can run in any order.
class SendingPageProgramTest : public PassesCorrespondencia {
protected:
    void SetUp() override
    {
        PassesCorrespondencia::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function. Without
        // this check the statements below would run on a start-up that did not finish.
        if (HasFatalFailure() || IsSkipped())
            return;
        // Rows left by a run that stopped before TearDown would otherwise clash with the inserts
        // below.
        TreuClientsProva(cAmbEMail, cAmbAdreces + 1);
        // The companies differ in number, name and e-mail alone. All have the same address and fax
        // number, so a different medium for one of them can only come from its e-mail.
        const auto client = [this](int parNumero, const char* parNom, const char* parEMail) {
            Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_PERSONA, E_E_MAIL, E_DOMICIL, "
                                              "E_LOCALID, E_TELEFAX) VALUES (:N, :M, 'Ana Ruiz', :E, 'Mayor 1', "
                                              "'17001 Girona', '972000000')"),
                               DbParams({{QStringLiteral("N"), parNumero},
                                         {QStringLiteral("M"), QString::fromUtf8(parNom)},
                                         {QStringLiteral("E"), QString::fromUtf8(parEMail)}}));
        };
        client(cAmbEMail, "ACME CORREO SL", "cliente@acme.es");
        client(cSenseEMail, "BETA CARTAS SL", "");
        // The field holds a label, an address and a full stop, not a bare address; the F3 test
        // relies on the address being picked out of it.
        client(cAmbAdreces, "GAMMA SL", "Ana: ana@x.es.");
        // The group is removed for all users, while the serial test reads back the row of the
        // current user alone.
        Comu().ExecSQL(QStringLiteral("DELETE FROM CORRESPGES WHERE G_GRUPO = 7"));
    }
    void TearDown() override
    {
        // A test may have stopped before the window existed, hence the null check. The form is
        // emptied and the window closed, with its pending events run, before the companies it may
        // be showing are deleted.
        if (TM72Correspondencia* finestra = TM72Correspondencia::Instancia()) {
            finestra->PaginaEnvios()->BuidaFormulari();
            finestra->close();
            QCoreApplication::processEvents();
        }
        TreuClientsProva(cAmbEMail, cAmbAdreces + 1);
        Comu().ExecSQL(QStringLiteral("DELETE FROM CORRESPGES WHERE G_GRUPO = 7"));
        // The check for a missing account expects these columns without values, so an account
        // written by one test must not reach the next.
        Comu().ExecSQL(QStringLiteral("UPDATE USUARIOS SET U_SMTP_S = NULL, U_SMTP_U = NULL, U_SMTP_C = NULL "
                                      "WHERE U_CODIGO = :U"),
                       DbParams({{QStringLiteral("U"), Glob().LUsuari()}}));
        // The base goes last because the statements above still use the connections and the
        // current user.
        PassesCorrespondencia::TearDown();
    }

    // Users and serial groups are reached through this common connection; the companies in TXEMP
    // go through Connexio().
    static DbConnection& Comu() { return Glob().ThreadPrincipal->ConnexioComu(); }
    // Dereferences the instance without a check, so it may be called only once ObreEnvios has
    // returned a page.
    static TM72Correspondencia& Finestra() { return *TM72Correspondencia::Instancia(); }
    // Expected messages are fetched by number from the program's own text table, so a change of
    // wording does not break a test.
    static QString Text(int parNumero) { return TextDe(QStringLiteral("TXLANG01"), parNumero); }

    // "Correspondencia" from the menu: the window opens on the sending page.
    Envios* ObreEnvios()
    {
        TM72Correspondencia* finestra = ObreCorrespondencia();
        if (!finestra)
            return nullptr;
        // The tab is clicked only when another page is active. The check after it is an EXPECT
        // because an ASSERT cannot be used in a function that returns a value; callers test the
        // returned pointer themselves.
        if (finestra->PaginaActiva() != TM72Correspondencia::pgEnvios)
            ClicaPestanya(finestra->PageControl, finestra->PaginaEnvios());
        EXPECT_EQ(finestra->PaginaActiva(), TM72Correspondencia::pgEnvios);
        return finestra->PaginaEnvios();
    }

    // The number typed and confirmed with Enter, as the adviser does.
    void TeclejaNumero(Envios* parEnvios, int parNumero)
    {
        // Typing alone is not enough: the tests read the looked-up fields after Enter has
        // confirmed the number and the pending events have run.
        EscriuA(parEnvios->ENumero(), QString::number(parNumero));
        QTest::keyClick(parEnvios->ENumero(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // Replaces the whole message, formatting included, and leaves the focus in the editor, which
    // matters to the tests that go on with keys or with the editor's menu.
    void Missatge(Envios* parEnvios, const QString& parText)
    {
        parEnvios->EditorMissatge().setFocus();
        parEnvios->EditorMissatge().setPlainText(parText);
        QCoreApplication::processEvents();
    }
};

// Goes from e-mail to letter and back on one form, so each step also shows that the fields of the
// previous medium are hidden or refilled.
TEST_F(SendingPageProgramTest, ALookedUpCompanyFillsTheFormAndChoosesTheMedium)
{
    Envios* envios = ObreEnvios();
    ASSERT_NE(envios, nullptr);
    EXPECT_EQ(envios->TaulaDestinatari(), QStringLiteral("TXEMP"));
    EXPECT_TRUE(envios->BarraBotons() && envios->BarraBotons()->isVisible()) << "the message's toolbar";

    TeclejaNumero(envios, cAmbEMail);
    EXPECT_EQ(envios->EEmpresa()->text(), QStringLiteral("ACME CORREO SL"));
    EXPECT_EQ(envios->EPersona()->text(), QStringLiteral("Ana Ruiz"));
    EXPECT_EQ(envios->EEmail()->text(), QStringLiteral("cliente@acme.es"));
    EXPECT_EQ(envios->EFax()->text(), QStringLiteral("972000000"));
    EXPECT_EQ(Finestra().CorrespondenciaTipusEnviament(), teEMail);
    EXPECT_TRUE(envios->EEmail()->isVisible());
    EXPECT_FALSE(envios->EDomicili()->isVisible());
    EXPECT_EQ(envios->LTitolEnviament()->text(), Text(949));
    EscriuA(envios->EAsunto(), QStringLiteral("Modelo 303 del primer trimestre"));
    Missatge(envios, QStringLiteral("Le adjuntamos la declaración del primer trimestre."));
    CapturaFinestra(&Finestra(), QStringLiteral("Taxora7_Correspondencia_Envio_EMail"));

    // A company without e-mail (a fax number alone) gets a letter: address, town, country.
    TeclejaNumero(envios, cSenseEMail);
    EXPECT_EQ(envios->EEmpresa()->text(), QStringLiteral("BETA CARTAS SL"));
    EXPECT_EQ(Finestra().CorrespondenciaTipusEnviament(), teCarta);
    EXPECT_FALSE(envios->EEmail()->isVisible());
    EXPECT_TRUE(envios->EDomicili()->isVisible());
    EXPECT_EQ(envios->EDomicili()->text(), QStringLiteral("Mayor 1"));
    EXPECT_EQ(envios->ELocalitat()->text(), QStringLiteral("17001 Girona"));
    EXPECT_EQ(envios->LTitolEnviament()->text(), Text(951));
    // The width is in twips, 1440 to the inch: 21 / 2.54 * 1440 = 11905.5, rounded to 11906.
    EXPECT_EQ(envios->EditorMissatge().Pagina.PaperWidth, 11906) << "a letter is 21 cm wide";
    CapturaFinestra(&Finestra(), QStringLiteral("Taxora7_Correspondencia_Envio_Carta"));

    // A number that is no company is refused and leaves the other fields as they were.
    EscriuA(envios->ENumero(), QStringLiteral("9799"));
    QTest::keyClick(envios->ENumero(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(envios->EEmpresa()->text(), QStringLiteral("BETA CARTAS SL"));
    // The same lookup called directly must report the failure by its result, not just by leaving
    // the fields alone.
    EXPECT_FALSE(envios->BuscaDestinatari(QStringLiteral("9799")));

    // Button A changes the medium back.
    Clica(Finestra().Boto2LinA);
    EXPECT_EQ(Finestra().CorrespondenciaTipusEnviament(), teEMail);
    // The page width follows the medium: after the letter's 11906 the e-mail must get its narrower
    // page back, or the message would keep the letter's layout.
    EXPECT_LT(envios->EditorMissatge().Pagina.PaperWidth, 11906);
}

TEST_F(SendingPageProgramTest, F3OnTheEMailOffersTheRecordsAddresses)
{
    Envios* envios = ObreEnvios();
    ASSERT_NE(envios, nullptr);
    TeclejaNumero(envios, cAmbAdreces);
    ASSERT_EQ(envios->EEmail()->text(), QStringLiteral("Ana: ana@x.es."));
    // Emptied so that the address found at the end can only have come from the list; the focus
    // then decides what F3 searches for.
    envios->EEmail()->clear();
    envios->EEmail()->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(Finestra().BotoF3->isEnabled()) << "F3 with a recipient number given";
    int files = 0;
    QString taula;
    // The answer must be prepared before F3 is clicked, because a modal window holds that click
    // until it closes. The lambda writes to locals by reference, which is sound since they outlive
    // the click.
    RespostaModal<TM72FinestraBuscar> cerca([&](TM72FinestraBuscar* parFinestra) {
        // The rows may take time to arrive, so the wait allows up to ten seconds. It is an EXPECT
        // so that the lambda goes on to press Enter and the modal window can still close after a
        // failure.
        EXPECT_TRUE(QTest::qWaitFor([&] { return parFinestra->DBGrid->Model().rowCount() >= 1; }, 10000));
        files = parFinestra->DBGrid->Model().rowCount();
        taula = parFinestra->TaulaActual;
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_Correspondencia_Envio_Direcciones"));
        parFinestra->DBGrid->setFocus();
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    Clica(Finestra().BotoF3);
    // Without an answer the variables below would still hold their initial values, so the test
    // stops here.
    ASSERT_TRUE(cerca.Respost());
    EXPECT_EQ(taula, QStringLiteral("EMAILS"));
    EXPECT_EQ(files, 1);
    EXPECT_EQ(envios->EEmail()->text(), QStringLiteral("ana@x.es"));
    // -1 means that no table of that name is registered any more; the definition lives only as
    // long as the search.
    EXPECT_EQ(Glob().ThreadPrincipal->QuinaTaulaEs(QStringLiteral("EMAILS")), -1) << "the list's definition goes";
}

TEST_F(SendingPageProgramTest, F3OnTheNumberLooksTheCompanyUpInTheSearchWindow)
{
    Envios* envios = ObreEnvios();
    ASSERT_NE(envios, nullptr);
    envios->ENumero()->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(Finestra().BotoF3->isEnabled()) << "F3 on the number with a company open";
    QString taula;
    bool senseBotons = false;
    RespostaModal<TM72FinestraBuscar> cerca([&](TM72FinestraBuscar* parFinestra) {
        // At least three rows, because the fixture has inserted three companies; others may be
        // present as well.
        EXPECT_TRUE(QTest::qWaitFor([&] { return parFinestra->DBGrid->Model().rowCount() >= 3; }, 10000));
        taula = parFinestra->TaulaActual;
        senseBotons = !parFinestra->MostrarF2() && !parFinestra->MostrarEsborrarRegistre();
        // The first filter takes the number. Typing 9702 there and pressing Enter accepts that
        // company, and the keys go to whichever widget holds the focus, so the events are run
        // between the steps.
        parFinestra->EditsFiltre().at(0)->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), QString::number(cSenseEMail));
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    Clica(Finestra().BotoF3);
    ASSERT_TRUE(cerca.Respost());
    EXPECT_EQ(taula, QStringLiteral("TXEMP"));
    EXPECT_TRUE(senseBotons) << "no maintenance or delete button";
    // Trimmed, so padding around the returned number does not matter; the name and the medium
    // below show that the choice also ran the lookup.
    EXPECT_EQ(envios->ENumero()->text().trimmed(), QString::number(cSenseEMail));
    EXPECT_EQ(envios->EEmpresa()->text(), QStringLiteral("BETA CARTAS SL"));
    EXPECT_EQ(Finestra().CorrespondenciaTipusEnviament(), teCarta);
}

// Every fault is present from the start, and each press must report just the first one still
// standing: message, subject, e-mail, then account.
TEST_F(SendingPageProgramTest, TheChecksBeforeSendingComeInTheirOrder)
{
    Envios* envios = ObreEnvios();
    ASSERT_NE(envios, nullptr);
    TeclejaNumero(envios, cAmbEMail);
    // Without an @ the address is already wrong at the first press, yet its notice must come
    // third, after those for the message and the subject.
    envios->EEmail()->setText(QStringLiteral("cliente.acme.es"));
    Caixes caixes({mr::Ok, mr::Ok, mr::Ok, mr::Ok});
    // hasFocus() is true only in an active window, and a message box takes the activation away;
    // the focus checks below depend on getting it back.
    caixes.TornaActivacio = true;
    caixes.Captura = QStringLiteral("Taxora7_Correspondencia_Envio_Aviso");
    Clica(Finestra().BotoFIN);
    EXPECT_TRUE(envios->EditorMissatge().hasFocus()) << "963 moves to the message";
    Missatge(envios, QStringLiteral("Adjuntamos la documentación."));
    Clica(Finestra().BotoFIN);
    EXPECT_TRUE(envios->EAsunto()->hasFocus()) << "964 moves to the subject";
    EscriuA(envios->EAsunto(), QStringLiteral("Documentación"));
    Clica(Finestra().BotoFIN);
    EXPECT_TRUE(envios->EEmail()->hasFocus()) << "966 moves to the e-mail";
    envios->EEmail()->setText(QStringLiteral("cliente@acme.es"));
    Clica(Finestra().BotoFIN);
    // Fatal, because the lines below index four texts.
    ASSERT_EQ(caixes.Textos.size(), 4);
    EXPECT_EQ(caixes.Textos.at(0), Text(963));
    EXPECT_EQ(caixes.Textos.at(1), Text(964));
    EXPECT_EQ(caixes.Textos.at(2), Text(966));
    EXPECT_EQ(caixes.Textos.at(3), Text(895)) << "no SMTP account for the user";
    EXPECT_FALSE(Finestra().BotoINT->hasFocus()) << "nothing goes without an account";

    // With an account the first press moves to the accept button.
    Comu().ExecSQL(QStringLiteral("UPDATE USUARIOS SET U_SMTP_S = 'smtp.despacho.es:25', U_SMTP_U = 'ana', "
                                  "U_SMTP_C = 'x' WHERE U_CODIGO = :U"),
                   DbParams({{QStringLiteral("U"), Glob().LUsuari()}}));
    // The program works from user values already loaded, so changing the row is not enough; they
    // have to be read again before the next press.
    Glob().ThreadPrincipal->fOmpleValorsTaulaUSU(Glob().LUsuari());
    Clica(Finestra().BotoFIN);
    // Still four texts: the fifth press raised no notice and only moved the focus, so sending
    // takes a further press.
    EXPECT_EQ(caixes.Textos.size(), 4);
    EXPECT_TRUE(Finestra().BotoINT->hasFocus());
    EXPECT_TRUE(Finestra().BotoSUP->isEnabled()) << "delete empties the form from the accept button";
}

// Saves the group by starting a mailing, then empties the form and reads the group back, so the
// values at the end can only come from the stored row.
TEST_F(SendingPageProgramTest, ASerialGroupIsSavedAndLoadedAgain)
{
    Envios* envios = ObreEnvios();
    ASSERT_NE(envios, nullptr);
    Clica(Finestra().Boto2LinD);
    ASSERT_TRUE(Finestra().EnvioEnSerie());
    EXPECT_TRUE(envios->ENumGrup()->isVisible());
    EXPECT_FALSE(envios->ENumero()->isVisible());
    EXPECT_EQ(envios->LTitolEnviament()->text(), Text(970));
    ASSERT_GE(envios->EDestinataris()->count(), 1) << "the program's recipient kinds";
    EXPECT_EQ(envios->TaulaDestinatari(), envios->ValorTipusDestinatari());
    EXPECT_EQ(envios->ECampoEMail()->currentText(), Text(971));
    EXPECT_EQ(envios->CampEMailTriat(), QStringLiteral("E_E_MAIL"));
    EXPECT_EQ(envios->MinutsTramesa(), QStringLiteral("2"));

    EscriuA(envios->ENumGrup(), QStringLiteral("7"));
    EscriuA(envios->ENomGrup(), QStringLiteral("Clientes de Girona"));
    // None of the test companies has the number -1, so the mailing started below picks none of
    // them while the group is still saved.
    EscriuA(envios->ECondicions(), QStringLiteral("E_NUMERO=-1"));
    EscriuA(envios->EAsunto(), QStringLiteral("Cierre del ejercicio"));
    Missatge(envios, QStringLiteral("Les recordamos la documentación del cierre."));
    Comu().ExecSQL(QStringLiteral("UPDATE USUARIOS SET U_SMTP_S = 'smtp.despacho.es:25', U_SMTP_U = 'ana', "
                                  "U_SMTP_C = 'x' WHERE U_CODIGO = :U"),
                   DbParams({{QStringLiteral("U"), Glob().LUsuari()}}));
    Glob().ThreadPrincipal->fOmpleValorsTaulaUSU(Glob().LUsuari());
    CapturaFinestra(&Finestra(), QStringLiteral("Taxora7_Correspondencia_Envio_Serie"));
    Caixes caixes({mr::Ok, mr::Ok, mr::Ok});
    caixes.TornaActivacio = true;
    Clica(Finestra().BotoFIN);
    // On failure the notices shown so far are printed, since one of them is the likely reason why
    // the focus did not reach the accept button.
    ASSERT_TRUE(Finestra().BotoINT->hasFocus()) << caixes.Textos.join(u'/').toStdString();
    // The first press ran the checks and moved to the accept button; this second one saves the
    // group and starts the mailing.
    Clica(Finestra().BotoFIN);
    auto fila = Comu().Open(QStringLiteral("SELECT G_NOMBRE, G_CONDIC, G_ASUNTO, G_CAMPO FROM CORRESPGES "
                                           "WHERE G_USUARIO = :U AND G_GRUPO = 7"),
                            DbParams({{QStringLiteral("U"), Glob().LUsuari()}}));
    // Next() must succeed before any value is read, as the query starts before its first row.
    ASSERT_TRUE(fila->Next()) << "the group is saved before the mailing";
    EXPECT_EQ(fila->Value(0).toString().trimmed(), QStringLiteral("Clientes de Girona"));
    EXPECT_EQ(fila->Value(1).toString().trimmed(), QStringLiteral("E_NUMERO=-1"));
    EXPECT_EQ(fila->Value(2).toString().trimmed(), QStringLiteral("Cierre del ejercicio"));
    EXPECT_EQ(fila->Value(3).toString().trimmed(), QStringLiteral("E_E_MAIL"));
    // The query is released before the form goes back to the same table.
    fila.reset();

    // Emptied, then the number and Enter bring the group back.
    envios->BuidaFormulari();
    envios->ENumGrup()->clearFocus();
    EscriuA(envios->ENumGrup(), QStringLiteral("7"));
    QTest::keyClick(envios->ENumGrup(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(envios->ENomGrup()->text(), QStringLiteral("Clientes de Girona"));
    EXPECT_EQ(envios->Condicions(), QStringLiteral("E_NUMERO=-1"));
    EXPECT_EQ(envios->EAsunto()->text(), QStringLiteral("Cierre del ejercicio"));
    EXPECT_TRUE(envios->EditorMissatge().hasFocus()) << "every field given: on to the message";

    // Letters in series show the selection "Todos" / "Sin E-mail" instead of the delay.
    Clica(Finestra().Boto2LinA);
    EXPECT_EQ(Finestra().CorrespondenciaTipusEnviament(), teCarta);
    EXPECT_TRUE(envios->SeleccionDestinatarios()->isVisible());
    EXPECT_FALSE(envios->EMintusTramesaSerie()->isVisible());
    EXPECT_EQ(envios->LTitolEnviament()->text(), Text(968));
    // Index 1 is the choice for recipients without e-mail, as the next check confirms.
    envios->SeleccionDestinatarios()->PosaItemIndex(1);
    EXPECT_TRUE(envios->SeleccioSenseEMail());
    Missatge(envios, QStringLiteral("Les recordamos la documentación del cierre."));
    CapturaFinestra(&Finestra(), QStringLiteral("Taxora7_Correspondencia_Envio_Serie_Cartas"));
}

TEST_F(SendingPageProgramTest, AKindsReportTravelsInSeriesOnlyAndTheKeysMoveBetweenFields)
{
    Envios* envios = ObreEnvios();
    ASSERT_NE(envios, nullptr);
    Clica(Finestra().Boto2LinD);
    ASSERT_TRUE(Finestra().EnvioEnSerie());
    ASSERT_GE(envios->EDestinataris()->count(), 2);
    envios->EDestinataris()->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice made by the
    // user, so the signal is emitted by hand to make the page react.
    envios->EDestinataris()->activated(1);
    QCoreApplication::processEvents();
    // A property never set would read as 0 through toInt(), so 1 here and -1 after leaving series
    // mode both prove that the page wrote it.
    EXPECT_EQ(Finestra().property("DestinatarisSerie").toInt(), 1) << "the program's serial hook reads the kind";
    const QString informe = envios->TipusDestinataris().at(1).Informe;
    ASSERT_FALSE(informe.isEmpty()) << "the second kind attaches each company's letter";
    ASSERT_EQ(envios->Adjunts().Count(), 1);
    const tM72Adjunt entrada = envios->Adjunts().GetAdjunt(0);
    EXPECT_EQ(entrada.Nom, informe);
    // The entry belongs to the chosen kind, not to the user, so it may not be deleted by hand; it
    // leaves when series mode ends.
    EXPECT_FALSE(entrada.UsuariPotEsborrar);
    ASSERT_EQ(entrada.FitxersAdjunts.size(), 1);
    EXPECT_EQ(entrada.FitxersAdjunts.at(0).NomOutlook, informe + QStringLiteral(".PDF"));
    EXPECT_TRUE(entrada.FitxersAdjunts.at(0).NomDisc.isEmpty()) << "rendered for each recipient when sent";

    // Back to single sending: the kind's report goes.
    Clica(Finestra().Boto2LinD);
    EXPECT_FALSE(Finestra().EnvioEnSerie());
    EXPECT_EQ(envios->Adjunts().Count(), 0);
    EXPECT_EQ(Finestra().property("DestinatarisSerie").toInt(), -1);

    // Backspace at the start of the message goes to the attachments; there Enter returns to the
    // message and Backspace goes to the subject.
    Missatge(envios, QStringLiteral("Texto"));
    // textCursor() returns a copy, so moving it has no effect on the editor until it is set back.
    QTextCursor inici = envios->EditorMissatge().textCursor();
    inici.movePosition(QTextCursor::Start);
    envios->EditorMissatge().setTextCursor(inici);
    QTest::keyClick(&envios->EditorMissatge(), Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), &envios->Adjunts());
    // The text is intact: at the start the key changes field and erases nothing.
    EXPECT_EQ(envios->EditorMissatge().toPlainText(), QStringLiteral("Texto"));
    QTest::keyClick(&envios->Adjunts(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &envios->EditorMissatge());
    envios->Adjunts().setFocus();
    QTest::keyClick(&envios->Adjunts(), Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), envios->EAsunto());

    // Insert in the attachment list adds the chosen files, once.
    QTemporaryDir carpeta;
    const QString fitxer = carpeta.filePath(QStringLiteral("balance.pdf"));
    // A fatal failure inside a helper returns from the helper alone; this macro makes it stop the
    // test too.
    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(fitxer, "%PDF-1.4"));
    envios->Adjunts().setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Finestra().BotoINS->isEnabled());
    {
        // Counts the dialogs, since one press of Insert must open a single one and add the file
        // once.
        int dialegs = 0;
        RespostaModal<QFileDialog> dialeg([&](QFileDialog* parDialeg) {
            ++dialegs;
            TriaFitxers(parDialeg, {fitxer});
        });
        Prem(Qt::Key_Insert);
        EXPECT_TRUE(dialeg.Respost());
        EXPECT_EQ(dialegs, 1);
    }
    // The list was empty after series mode ended, so the single entry is the file just chosen.
    ASSERT_EQ(envios->Adjunts().Count(), 1);
    EXPECT_EQ(envios->Adjunts().GetAdjunt(0).Nom, QStringLiteral("balance.pdf"));
    // The new entry is left selected.
    EXPECT_TRUE(envios->Adjunts().GetSelected(0));
}

TEST_F(SendingPageProgramTest, ThePopupsHyperlinkTurnsTheSelectionIntoALinkAndAnEmptyOneRemovesIt)
{
    Envios* envios = ObreEnvios();
    ASSERT_NE(envios, nullptr);
    Missatge(envios, QStringLiteral("Consulte la sede electrónica."));
    tM72EditorRTF& editor = envios->EditorMissatge();
    QTextCursor seleccio(editor.document());
    // Positions lie between characters. "Consulte la " takes 12, so 13 to 28 selects "ede
    // electrónica", 15 characters, and leaves out the first letter of "sede" and the full stop.
    seleccio.setPosition(13);
    seleccio.setPosition(28, QTextCursor::KeepAnchor);
    editor.setTextCursor(seleccio);
    // The signal is emitted directly, as a right click would do, and the menu's actions are then
    // checked against the current selection.
    editor.customContextMenuRequested(QPoint(10, 10));
    QCoreApplication::processEvents();
    QMenu* menu = envios->MenuEditor();
    ASSERT_NE(menu, nullptr);
    // The popup is hidden before the dialog opens, so that it does not hold the mouse and
    // keyboard; its actions remain usable.
    menu->hide();
    QAction* enllac = menu->findChild<QAction*>(QStringLiteral("mInsertarHyperLink"));
    ASSERT_TRUE(enllac && enllac->isEnabled()) << "text is selected";
    EXPECT_FALSE(menu->findChild<QAction*>(QStringLiteral("mSeleccionarTodo"))->isEnabled());
    {
        RespostaModal<TM72EditorRTFHyperLinks> dialeg([](TM72EditorRTFHyperLinks* parDialeg) {
            EXPECT_TRUE(parDialeg->Link->text().isEmpty());
            // The spaces around the address are deliberate: the link checked below must hold it
            // without them.
            parDialeg->Link->setText(QStringLiteral("  https://sede.agenciatributaria.gob.es "));
            parDialeg->BotoINT->click();
        });
        enllac->trigger();
        QCoreApplication::processEvents();
        ASSERT_TRUE(dialeg.Respost()) << "the hyperlink dialog registered at start-up";
    }
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("Consulte la sede electrónica.")) << "the selection keeps its text";
    QTextCursor dins(editor.document());
    // charFormat() describes the character before the cursor, so position 20 looks at character
    // 19, a letter of "electrónica" inside the link.
    dins.setPosition(20);
    EXPECT_TRUE(dins.charFormat().isAnchor());
    EXPECT_EQ(dins.charFormat().anchorHref(), QStringLiteral("https://sede.agenciatributaria.gob.es"));

    // On the link, an empty target removes it.
    seleccio.setPosition(15);
    seleccio.setPosition(18, QTextCursor::KeepAnchor);
    editor.setTextCursor(seleccio);
    {
        RespostaModal<TM72EditorRTFHyperLinks> dialeg([](TM72EditorRTFHyperLinks* parDialeg) {
            // The dialog must open with the target of the link under the selection, which shows
            // that it was recognised.
            EXPECT_EQ(parDialeg->Link->text(), QStringLiteral("https://sede.agenciatributaria.gob.es"));
            // Spaces alone count as an empty target.
            parDialeg->Link->setText(QStringLiteral("   "));
            parDialeg->BotoINT->click();
        });
        enllac->trigger();
        QCoreApplication::processEvents();
        ASSERT_TRUE(dialeg.Respost());
    }
    dins = QTextCursor(editor.document());
    dins.setPosition(20);
    EXPECT_FALSE(dins.charFormat().isAnchor());
}

TEST_F(SendingPageProgramTest, DeshacerEmptiesTheFormAndAnUncopiedFileIsLeftOut)
{
    Envios* envios = ObreEnvios();
    ASSERT_NE(envios, nullptr);
    TeclejaNumero(envios, cAmbEMail);
    EscriuA(envios->EAsunto(), QStringLiteral("Certificado"));
    QTemporaryDir carpeta;
    const QString fitxer = carpeta.filePath(QStringLiteral("certificado.rtf"));
    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(fitxer, "{\\rtf1 certificado}"));
    // A folder chosen as a file cannot be copied, whoever runs the program.
    const QString carpetaTriada = carpeta.filePath(QStringLiteral("escrituras"));
    ASSERT_TRUE(QDir().mkpath(carpetaTriada));
    // The answers go in the order of the boxes: Ok to the notice about the uncopied file, Yes to
    // the question asked before emptying the form.
    Caixes caixes({mr::Ok, mr::Yes});
    caixes.TornaActivacio = true;
    envios->Adjunts().setFocus();
    QCoreApplication::processEvents();
    RespostaModal<QFileDialog> dialeg([&](QFileDialog* parDialeg) { TriaFitxers(parDialeg, {fitxer, carpetaTriada}); });
    Clica(Finestra().BotoF3);
    EXPECT_TRUE(dialeg.Respost());
    // Two names were chosen and one entry remains: the failed copy leaves no entry and does not
    // stop the other file.
    ASSERT_EQ(envios->Adjunts().Count(), 1);
    const tM72Adjunt adjunt = envios->Adjunts().GetAdjunt(0);
    EXPECT_EQ(adjunt.Nom, QStringLiteral("certificado.rtf"));
    ASSERT_EQ(adjunt.FitxersAdjunts.size(), 1);
    EXPECT_TRUE(adjunt.FitxersAdjunts.at(0).NomDiscEsTemporal);
    EXPECT_NE(adjunt.FitxersAdjunts.at(0).NomDisc, fitxer) << "a copy travels";
    EXPECT_EQ(adjunt.FitxersAdjunts.at(0).NomOutlook, QStringLiteral("certificado.rtf"));
    // The path is kept now because the entry that holds it will be gone when the file's removal is
    // checked.
    const QString copia = adjunt.FitxersAdjunts.at(0).NomDisc;
    EXPECT_TRUE(QFile::exists(copia));
    ASSERT_GE(caixes.Textos.size(), 1);
    EXPECT_EQ(caixes.Textos.at(0), Text(989));

    Missatge(envios, QStringLiteral("Adjuntamos el certificado."));
    envios->EditorMissatge().customContextMenuRequested(QPoint(10, 10));
    QCoreApplication::processEvents();
    QMenu* menu = envios->MenuEditor();
    ASSERT_NE(menu, nullptr);
    QAction* deshacer = menu->findChild<QAction*>(QStringLiteral("mDeshacer"));
    ASSERT_TRUE(deshacer && deshacer->isEnabled());
    // The action is looked up and checked first, then triggered with the popup closed, so that the
    // question box does not open beneath it.
    menu->hide();
    deshacer->trigger();
    QCoreApplication::processEvents();
    // Exactly one more box than before: the question, already answered with Yes.
    ASSERT_EQ(caixes.Textos.size(), 2);
    EXPECT_EQ(caixes.Textos.at(1), Text(959));
    EXPECT_TRUE(envios->ENumero()->text().isEmpty());
    EXPECT_TRUE(envios->EEmpresa()->text().isEmpty());
    EXPECT_TRUE(envios->EAsunto()->text().isEmpty());
    EXPECT_TRUE(envios->EditorMissatge().toPlainText().isEmpty());
    EXPECT_EQ(envios->Adjunts().Count(), 0);
    EXPECT_FALSE(QFile::exists(copia)) << "the temporary copy goes with its entry";
    // The focus widget is null while no window is active, so the activation is restored after the
    // question box and its events are run before the focus is read.
    TornaActivacio();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), envios->ENumero()) << "a new message starts at the number";
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}

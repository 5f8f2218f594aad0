// The start of the old tax program after the framework's start-up: the users file, the log-in
// window answered as a user types, a first password for an account without one, the user's
// settings and company applied, and the company agenda shown after it opens.

#include "OldProgramSteps.h"

#include "CapturaFinestres.h"
#include "CompanyOpening.h"
#include "M61AGE.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61ERR.h"
#include "M61IDUS.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "OperationAccess.h"
#include "OldProgramStart.h"
#include "TM61FDLG.h"
#include "UserInitialValues.h"
#include "UsersFieldDefinitions.h"
#include "UsersFile.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTest>

namespace {

// Runs the program's start with a scripted user and checks what it leaves in M61GLOB and in the
// users file. Arrencada hands the log-in window to a callback that types through Escriu, and
// returns whether somebody logged in. Messages, the first-password dialog and the agenda open
// modally inside that call, so their answers are registered before the step that raises them.
// Companies, users and access levels must likewise be written before Arrencada. The message texts
// gather in fMissatges in the order shown.
TEST_F(OldProgramLogin, TwoWrongPasswordsAndARightOneLogInIgnoringCase)
{
    Usuari(QStringLiteral("B"), QStringLiteral("BEATRIZ SOLER"), QStringLiteral("Secreto"));
    ASSERT_TRUE(Arrencada([this](TM61FIDUS* parFinestra) {
        EXPECT_EQ(parFinestra->windowTitle(), QStringLiteral(" Programa TAXORA7"));
        EXPECT_EQ(parFinestra->Disposicio(), TM61DisposicioIdus::Escriptori);
        // The code is stored as "B" and typed as "b"; focus moving on to the password shows it was
        // accepted.
        Escriu(parFinestra, QStringLiteral("b"));
        EXPECT_EQ(parFinestra->focusWidget(), parFinestra->Password);
        CapturaFinestra(parFinestra, QStringLiteral("login_desktop"));
        // Queued before the typing, because the refusal's message opens during Escriu and would
        // block it. One answer serves one message.
        RespostaMissatge(QStringLiteral("login_refused"));
        Escriu(parFinestra, QStringLiteral("nada"));
        RespostaMissatge();
        // A trailing blank is typed, never trimmed: it does not match.
        Escriu(parFinestra, QStringLiteral("secreto "));
        // Two failures are the most that still leave the window open; the next test shows the
        // third one closing it.
        EXPECT_EQ(parFinestra->Fallades(), 2);
        // Empties the field so that only the next typing counts as the password.
        parFinestra->Password->clear();
        Escriu(parFinestra, QStringLiteral("sEcReTo"));
    }));
    ASSERT_EQ(fMissatges.size(), 2);
    EXPECT_EQ(fMissatges[0], QStringLiteral("El programa no puede admitir el Código y la Clave entrados.  \n"
                                            "Introduzca de nuevo la Clave correcta."));
    EXPECT_EQ(M61GLOB->LletraUsuari, QLatin1Char('B'));
    EXPECT_EQ(M61GLOB->NomUsuari, QStringLiteral("BEATRIZ SOLER"));
    EXPECT_FALSE(M61GLOB->UsuariSupervisor);
    // With no company open, the level in force is the default one.
    EXPECT_EQ(M61GLOB->NivellUsuari, QStringLiteral("Predeterminado"));
}

TEST_F(OldProgramLogin, TheThirdFailureCancelsAndNobodyLogsIn)
{
    Usuari(QStringLiteral("B"), QStringLiteral("BEATRIZ SOLER"), QStringLiteral("SECRETO"));
    bool tancada = false;
    EXPECT_FALSE(Arrencada([&](TM61FIDUS* parFinestra) {
        Escriu(parFinestra, QStringLiteral("b"));
        // Three wrong passwords, each with its own answer queued, since each failure shows a
        // message, the last one included.
        for (const char* clau : {"uno", "dos", "tres"}) {
            RespostaMissatge();
            Escriu(parFinestra, QLatin1String(clau));
        }
        // Read while the callback holds the window; the pointer is not used after Arrencada
        // returns.
        tancada = !parFinestra->isVisible();
    }));
    EXPECT_TRUE(tancada);
    EXPECT_EQ(fMissatges.size(), 3);
    // A blank letter stands for nobody logged in.
    EXPECT_EQ(M61GLOB->LletraUsuari, QLatin1Char(' '));
}

TEST_F(OldProgramLogin, AnAccountWithoutPasswordSetsOneFirstKeptInTheFilesForm)
{
    // The new file's supervisor "X" has no password: Enter on its code accepts at once, and the
    // first-password dialog follows.
    bool vistaClau = false;
    ResponModal("TM61FCLAUNOVA", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TM61FCLAUNOVA*>(parModal);
        vistaClau = true;
        // First round: "Nueva1" against "Otra" must be refused with a message and leave the dialog
        // open for another try.
        QTest::keyClicks(dialeg->EClave, QStringLiteral("Nueva1"));
        QTest::keyClick(dialeg->EClave, Qt::Key_Return);
        QTest::keyClicks(dialeg->ERepeticio, QStringLiteral("Otra"));
        CapturaFinestra(dialeg, QStringLiteral("first_password"));
        RespostaMissatge(QStringLiteral("first_password_differ"));
        QTest::keyClick(dialeg->ERepeticio, Qt::Key_Return);
        // Typed again without clearing, so the refusal must have emptied both fields: leftover
        // text would make "Nueva1Nueva1", and the stored password checked at the end would differ.
        QTest::keyClicks(dialeg->EClave, QStringLiteral("Nueva1"));
        QTest::keyClicks(dialeg->ERepeticio, QStringLiteral("Nueva1"));
        dialeg->BotoAceptar->click();
    });
    ASSERT_TRUE(Arrencada([](TM61FIDUS* parFinestra) { Escriu(parFinestra, QStringLiteral("x")); }));
    EXPECT_TRUE(vistaClau);
    // Exactly one message: the first round's refusal. The second round is accepted silently.
    EXPECT_EQ(fMissatges, QStringList{QStringLiteral("Las dos claves entradas no son iguales.")});
    EXPECT_EQ(M61GLOB->LletraUsuari, QLatin1Char('X'));
    EXPECT_TRUE(M61GLOB->UsuariSupervisor);
    // Scrambled as the old programs and the users transfer read it, not in the clear.
    const QString guardada = CampUsuari(QStringLiteral("X"), QStringLiteral("U_CLAVE")).trimmed();
    EXPECT_NE(guardada, QStringLiteral("Nueva1"));
    // Unscrambling the stored value gives back what was typed, case included. CampUsuari's result
    // is trimmed first, so padding in the field does not count.
    EXPECT_EQ(m61::DesxifraClau(guardada), QStringLiteral("Nueva1"));
}

TEST_F(OldProgramLogin, ASupervisorSwitchOnTheCommandLineMakesNobodySupervisor)
{
    // Set before Arrencada, so the switch is already there while the start decides the user's
    // rights.
    M61GLOB->Arguments = {QStringLiteral("/si_spr")};
    Usuari(QStringLiteral("B"), QStringLiteral("BEATRIZ SOLER"), QStringLiteral("CLAU"));
    ASSERT_TRUE(Arrencada([](TM61FIDUS* parFinestra) {
        Escriu(parFinestra, QStringLiteral("b"));
        Escriu(parFinestra, QStringLiteral("clau"));
    }));
    EXPECT_EQ(M61GLOB->LletraUsuari, QLatin1Char('B'));
    EXPECT_FALSE(M61GLOB->UsuariSupervisor);
}

TEST_F(OldProgramLogin, TheUsersSettingsAndCompanyApplyAndTheAgendaShows)
{
    Empresa(QStringLiteral("Revisar el 303."));
    // A date that is not today's, so finding today in U_FECHA afterwards proves that the start
    // wrote it.
    const QDate mesPassat = QDate::currentDate().addMonths(-1);
    // Each value has its own check below: company "1" is completed to "01", language "02" becomes
    // 2, "S" goes with the date moving to today, "00C0FFEE" is read as a hexadecimal colour, and
    // "zz", which is no hexadecimal number, leaves the other colour at 0xE1FFFF.
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"),
           {{QStringLiteral("U_EMPRESA"), QStringLiteral("1")},
            {QStringLiteral("U_IDPROG"), QStringLiteral("02")},
            {QStringLiteral("U_CAM_FE"), QStringLiteral("S")},
            {QStringLiteral("U_CACOL_FO"), QStringLiteral("00C0FFEE")},
            {QStringLiteral("U_CICOL_FO"), QStringLiteral("zz")}});
    {
        // Fields set by type, as date and whole numbers, straight in the users file. The table is
        // closed before Arrencada starts the program on the same file.
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        ASSERT_TRUE(BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QStringLiteral("A")}));
        usuaris.Edit();
        usuaris.FieldByName(QStringLiteral("U_FECHA")).SetAsDate(mesPassat);
        usuaris.FieldByName(QStringLiteral("U_HELPT")).SetAsString(QStringLiteral("D"));
        // The four numbers stand or fall together: the horizontal pair, 100 and 300, is refused,
        // so the vertical pair, 50 and 600, must come back as 0 too.
        usuaris.FieldByName(QStringLiteral("U_HELPX")).SetAsInteger(100);
        usuaris.FieldByName(QStringLiteral("U_HELPW")).SetAsInteger(300);
        usuaris.FieldByName(QStringLiteral("U_HELPY")).SetAsInteger(50);
        usuaris.FieldByName(QStringLiteral("U_HELPH")).SetAsInteger(600);
        usuaris.Post();
        usuaris.Close();
    }
    QString agenda;
    bool nomesLectura = false;
    bool rectificable = true;
    ResponModal("TM61FAGE", [&](QWidget* parModal) {
        auto* finestra = static_cast<TM61FAGE*>(parModal);
        // Copied out now, because the window is closed by the time the checks run.
        agenda = finestra->Texte->toPlainText();
        nomesLectura = finestra->Texte->isReadOnly();
        CapturaFinestra(finestra, QStringLiteral("agenda"));
        // Entering the memo turns OK and SAL off until PRN finishes.
        rectificable = finestra->Rectificar->isEnabled();
        if (!finestra->Cancelar->isEnabled())
            finestra->Finalitzar->click();
        finestra->Cancelar->click();
    });
    // A guard that stays waiting when no message comes: once this test ends it leaves the next
    // test's messages to that test's own answers.
    const auto guardaActiva = std::make_shared<bool>(true);
    // Also runs when an ASSERT leaves the test early, so the flag is lowered on each way out.
    const auto fiGuarda = qScopeGuard([guardaActiva] { *guardaActiva = false; });
    ResponModal("TM61FDLG", [guardaActiva](QWidget* parModal) {
        if (!*guardaActiva)
            return;
        ADD_FAILURE() << "unexpected message: " << static_cast<TM61FDLG*>(parModal)->Texto->toPlainText().toStdString();
        // The failure is recorded and the message still answered, so an unexpected one does not
        // hang the run.
        static_cast<TM61FDLG*>(parModal)->Ok->click();
    });
    ASSERT_TRUE(Arrencada([](TM61FIDUS* parFinestra) {
        Escriu(parFinestra, QStringLiteral("a"));
        Escriu(parFinestra, QStringLiteral("clau"));
    }));
    TM61GLOB& glob = *M61GLOB;
    EXPECT_EQ(glob.CodiEmpresa, QStringLiteral("01"));
    EXPECT_EQ(glob.CarpetaEmpresa, QStringLiteral("C:\\VELTR\\"));
    EXPECT_EQ(glob.DataTreball.date(), QDate::currentDate());
    EXPECT_EQ(CampUsuari(QStringLiteral("A"), QStringLiteral("U_FECHA")), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(glob.CodiIdioma, 2);
    // Text 5030 is checked in both languages: the user's choice becomes the main one and Spanish
    // moves to the second place.
    EXPECT_EQ(glob.Texte(5030), QStringLiteral("Clau d'Entrada nova"));
    EXPECT_EQ(glob.IdiomaSegon->LlegeixText(5030), QStringLiteral("Clave de Entrada nueva"));
    EXPECT_EQ(glob.ColorFonsCampActiu, 0x00C0FFEE);
    EXPECT_EQ(glob.ColorFonsCamp, 0xE1FFFF);
    // 100 + 300 is below 500: the placement is discarded whole.
    EXPECT_EQ(glob.PosicioAjuda[1], 0);
    EXPECT_EQ(glob.PosicioAjuda[2], 0);
    EXPECT_EQ(glob.PosicioAjuda[3], 0);
    EXPECT_EQ(glob.PosicioAjuda[4], 0);
    EXPECT_EQ(agenda, QStringLiteral("Revisar el 303."));
    // The default profile leaves operation 10199 at full rights: the agenda may be rectified.
    EXPECT_FALSE(nomesLectura);
    EXPECT_TRUE(rectificable);
}

TEST_F(OldProgramLogin, ALevelWithReadingRightsOnTheAgendaCannotRectifyIt)
{
    // Level "Consulta" gives operation 10199 (the agenda) code 1: reading only.
    Empresa(QStringLiteral("Revisar el 303."), QStringLiteral("Consulta"));
    // Reads as operation 199, that is 10199 without its leading 10000, followed by code 1.
    NivellAcces(QStringLiteral("Consulta"), QStringLiteral("1991"));
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
    QString agenda;
    bool vista = false;
    bool rectificable = true;
    bool memoEditable = false;
    ResponModal("TM61FAGE", [&](QWidget* parModal) {
        auto* finestra = static_cast<TM61FAGE*>(parModal);
        vista = true;
        // Noted before the click below, so it shows the state the window opened with.
        rectificable = finestra->Rectificar->isEnabled();
        // Clicking it anyway leaves the memo read-only.
        finestra->Rectificar->click();
        memoEditable = !finestra->Texte->isReadOnly();
        agenda = finestra->Texte->toPlainText();
        // SAL may be off while the memo has the focus; finishing first makes sure the modal window
        // can close.
        if (!finestra->Cancelar->isEnabled())
            finestra->Finalitzar->click();
        finestra->Cancelar->click();
    });
    ASSERT_TRUE(Arrencada([](TM61FIDUS* parFinestra) {
        Escriu(parFinestra, QStringLiteral("a"));
        Escriu(parFinestra, QStringLiteral("clau"));
    }));
    EXPECT_EQ(M61GLOB->NivellUsuari, QStringLiteral("Consulta"));
    EXPECT_EQ(DonaNivellAccesOperacio(10199), 1);
    EXPECT_TRUE(vista);
    EXPECT_EQ(agenda, QStringLiteral("Revisar el 303."));
    EXPECT_FALSE(rectificable);
    EXPECT_FALSE(memoEditable);
}

TEST_F(OldProgramLogin, TheAgendaPrintsItsLinesFromATableThatIsThenRemoved)
{
    Empresa(QStringLiteral("Revisar el 303."));
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
    QStringList linies;
    int titol = 0;
    QString fitxer;
    // The hook is static and the function put in it refers to this test's locals; left in place,
    // the next agenda printed would use variables that no longer exist.
    const auto restaura = qScopeGuard([] { TM61FAGE::OnExecutaLlistatAgenda = nullptr; });
    TM61FAGE::OnExecutaLlistatAgenda = [&](TM61Taula& parTaula, int parTitol) {
        titol = parTitol;
        // The table's full name is kept while the table exists, to look for its file after the
        // print.
        fitxer = parTaula.DonaNomComplet();
        // The lines are read inside the hook because the table is gone once the print ends.
        // Trimming takes off the field's padding.
        for (parTaula.First(); !parTaula.Eof(); parTaula.Next())
            linies << parTaula.FieldByName(QStringLiteral("AGENDA")).AsString().trimmed();
    };
    ResponModal("TM61FAGE", [](QWidget* parModal) {
        auto* finestra = static_cast<TM61FAGE*>(parModal);
        // Finalitzar does the printing, so the hook has run before the window is left.
        finestra->Finalitzar->click();
        finestra->Cancelar->click();
    });
    // A print that fails shows the error window: answered with retry, the test goes on.
    const auto guardaActiva = std::make_shared<bool>(true);
    const auto fiGuarda = qScopeGuard([guardaActiva] { *guardaActiva = false; });
    ResponModal("TM61ERRF", [guardaActiva](QWidget* parModal) {
        if (!*guardaActiva)
            return;
        ADD_FAILURE() << "error window: " << static_cast<TM61ERRF*>(parModal)->MemoDetallat->toPlainText().toStdString();
        // As with a message, the failure is recorded and the window answered so that the start can
        // go on.
        static_cast<TM61ERRF*>(parModal)->BotoReintentar->click();
    });
    ASSERT_TRUE(Arrencada([](TM61FIDUS* parFinestra) {
        Escriu(parFinestra, QStringLiteral("a"));
        Escriu(parFinestra, QStringLiteral("clau"));
    }));
    EXPECT_EQ(titol, 5001);
    EXPECT_EQ(linies, QStringList{QStringLiteral("Revisar el 303.")});
    // An empty name would mean the hook never ran, and the check that the file is gone would then
    // prove nothing.
    ASSERT_FALSE(fitxer.isEmpty());
    EXPECT_FALSE(ExisteixFitxer(fitxer, true)) << fitxer.toStdString();
}

TEST_F(OldProgramLogin, AMissingCompanyStartsWithoutOneAndTheDefaultProfile)
{
    // Company 5 is never created here, so the start finds no record for it. The log-in still
    // succeeds, with two blanks as the company code.
    Usuari(QStringLiteral("B"), QStringLiteral("BEATRIZ SOLER"), QStringLiteral("CLAU"),
           {{QStringLiteral("U_EMPRESA"), QStringLiteral("5")}});
    ASSERT_TRUE(Arrencada([](TM61FIDUS* parFinestra) {
        Escriu(parFinestra, QStringLiteral("b"));
        Escriu(parFinestra, QStringLiteral("clau"));
    }));
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("  "));
    EXPECT_EQ(M61GLOB->NivellUsuari, QStringLiteral("Predeterminado"));
}

}  // namespace

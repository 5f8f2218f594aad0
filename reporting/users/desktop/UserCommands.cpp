/*
 * Binds the main window's numbered commands to actions that open the users' windows and dialogs,
 * and gives the transformation of all companies its ways to ask, report and show progress. The
 * actions only run when a command is triggered, so a condition such as an open company or the
 * database engine is checked at that moment, not at start-up. The transformation's callbacks are
 * put in place before its command 1035 is bound, so they are ready for its first run.
 */
#include "UserCommands.h"

#include "M72.DretsAccesMFf.h"
#include "M72.DretsAccesUsuari.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "M72.MantTerminal.h"
#include "M72.MantUsuari.h"
#include "M72.Operacions.Suport.SQL.h"
#include "M72.Operacions.TransformarEmpreses.h"
#include "M72.Tractaments.CanviNumeroEmpresa.h"
#include "M72.TrarF.h"
#include "MessageBox.h"
#include "OperationProgressWindow.h"
#include "UserChange.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QProgressBar>

namespace {

bool EsFirebird()
{
    // A missing global object or ThreadPrincipal counts as not Firebird, so the command then does
    // nothing.
    return GLOB() && GLOB()->ThreadPrincipal && GLOB()->ThreadPrincipal->Engine == te_FireBird;
}

}  // namespace

void InstallaEntornTransformarEmpreses()
{
    // A reference to the shared set of callbacks: what is assigned here outlives this function,
    // and a second call just replaces it.
    tM72EntornTransformarEmpreses& entorn = EntornTransformarEmpreses();
    entorn.Pregunta = [](int parText) {
        return MissatgeDlg(TextPrograma(parText), mtInformation, mbYes | mbNo, 0, TextPrograma(1280), mbdYes)
               == mr::Yes;
    };
    entorn.Informa = [](const QString& parText) {
        MissatgeDlg(parText, mtInformation, mbOK, 0, TextPrograma(1280), mbdOK);
    };
    entorn.Visible = [](bool parVisible) {
        if (parVisible)
            MostraOperacioEnProces();
        else
            AmagaOperacioEnProces();
    };
    entorn.IniciaProgres = [](const QString& parTitol, int parMaxim) {
        if (TM72OENPRF* finestra = OperacioEnProcesActual()) {
            finestra->setWindowTitle(parTitol);
            finestra->MostraProgressBar();
            // A maximum of 5 gives the range 1 to 5, starting at 1. A maximum of 0 gives 0 to 1,
            // because Qt shows a bar ranged 0 to 0 as a moving busy sign.
            finestra->ProgressBar->setRange(parMaxim > 0 ? 1 : 0, std::max(parMaxim, 1));
            finestra->ProgressBar->setValue(finestra->ProgressBar->minimum());
        }
        // The work occupies the event loop's thread, so the window repaints only when events are
        // handled here.
        QApplication::processEvents();
    };
    entorn.Progres = [](int parPosicio, const QString& parText) {
        if (TM72OENPRF* finestra = OperacioEnProcesActual()) {
            finestra->ProgressBar->setValue(parPosicio);
            // An empty text leaves the last one standing while the bar moves on.
            if (!parText.isEmpty())
                finestra->Texto->setText(parText);
        }
        QApplication::processEvents();
    };
}

void InstallaComandesUsuaris(TM72MainF& parPrincipal)
{
    parPrincipal.PosaAccioComanda(1011, [](QObject*) { ObreFinestraMDISimple(M72MantUsuariMFF, 1503); });
    parPrincipal.PosaAccioComanda(1012, [](QObject*) { ObreFinestraModalSimple<TM72DretsAccesMFf>(0); });
    parPrincipal.PosaAccioComanda(1014, [](QObject*) {
        if (GLOB() && GLOB()->EmpresaOberta())
            ObreFinestraModalSimple<TM72DretsAccesUsuarimff>(0);
    });
    parPrincipal.PosaAccioComanda(1021, [](QObject*) { ObreFinestraMDISimple(M72MantTerminalMFF, 1021); });
    // Renaming a company's database exists on Firebird only, whatever reaches the command.
    parPrincipal.PosaAccioComanda(1034, [](QObject*) {
        if (EsFirebird())
            ObreDialegTractamentAjuda<tM72TractamentCanviNumeroEmpresa>(1034, 16250);
    });
    InstallaEntornTransformarEmpreses();
    parPrincipal.PosaAccioComanda(1035, [](QObject*) {
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("CaptionVentana"), TextPrograma(1282));
        ObreDialegTractamentOpcions<tM72TransformarEmpreses>(0, 0, opcions);
    });
    parPrincipal.PosaAccioComanda(1015, [](QObject*) { SeleccionaUsuari(); });
    parPrincipal.OnObreSuportSQL = [] { ObreSuportSQL(); };
}

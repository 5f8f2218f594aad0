#pragma once

// THTMLQ9HelpViewer: the program's own help viewer. Every help request (F1 on a control, a
// help context, the user guide) ends in one of the program's help windows, chosen by the active
// window: the print preview, the report designer and the text editor get the always-floating
// window without operation links, every other window the main help window. The start-up creates
// the one viewer (InicialitzaVisorAjuda) and installs it as the controls' help.

#include "HelpData.h"

#include <QString>

class QWidget;

class THTMLQ9HelpViewer {
public:
    explicit THTMLQ9HelpViewer(const TDadesHelp& parDadesHelp);
    ~THTMLQ9HelpViewer();

    // The page of a context in the window the active form asks for (context 1 is the contents).
    void DisplayHelpByContext(int parContextId, const QString& parHelpFileName = QString());
    // The user guide: the modal contents window, the main help window disabled meanwhile.
    void ShowTableOfContents();
    void CridaGuiaUsuari() { ShowTableOfContents(); }
    // Context help as F1 asks it: a field's hint first, when the help window is not open.
    void CridaHelpContext(int parHelpContext);
    void ShutDown();

    const TDadesHelp DadesHelp;
    bool FInitialized = false;
};

// Creates the viewer from the program's identity and language, installs it as the help of the
// windows and buttons (ConfiguracioAjuda) and follows the help placement the log-in reads.
void InicialitzaVisorAjuda();
THTMLQ9HelpViewer* VisorAjuda();
// "Guia del Usuario".
void CridaGuiaUsuari();

// The help hint of the focused control (its anchor's paragraph under it); true when shown.
bool MostraHintAjudaControlActiu();
void AmagaHintAjuda();
bool HiHaHintAjuda();
// The HTML of the hint shown; empty with none.
QString TexteHintAjudaMostrat();
// The HTML hint of a context: "++" + HTML, or empty.
QString DonaTexteHintAjuda(int parContext);
// The first visible window that is not a help window becomes active again.
void ActivaFinestraNoAjuda();
// A help page's operation link "#?tagmenu=...#": the menu command runs (when its item is visible
// and enabled) and the window it opens shows the link's page, field or button.
void ObreEnllacOperacio(const QString& parEnllac);

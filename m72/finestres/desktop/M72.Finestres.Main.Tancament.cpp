// Part of M72.Finestres.Main: the close query (the open windows' own questions, then those about
// pending prints and mail) and the close, which stores the user's placements, working date and
// active mark.

#include "ButtonKinds.h"
#include "M72.Finestres.Main.h"
#include "MainWindowClosing.h"
#include "MessageBox.h"

#include <QApplication>
#include <QEventLoop>
#include <QScopedValueRollback>
#include <QTimer>

bool TM72MainF::FormCloseQuery()
{
    if (fEsperantSpooler)
        return false;
    tM72GLOB* glob = GLOB();
    if (!glob || TancamentSensePreguntes(*glob, TancarProgramaSenseCapPregunta))
        return true;
    // Each open window first: a record with changes asks whether to save it, and Cancel there
    // keeps the program open with the change on screen.
    if (!glob->PotTancarEmpresa())
        return false;
    tM72ServeisTancament serveis;
    serveis.DocumentsCuaImpressio = glob->OnDonaDocumentsCuaImpressio ? glob->OnDonaDocumentsCuaImpressio() : 0;
    serveis.Spooler = CorrespondenciaProcessadorSpooler;
    // No is the default: a stray Enter keeps the prints and the mail.
    serveis.Pregunta = [glob](int parText) {
        return MissatgeDlg(TextPrograma(parText), mtInformation, mbYes | mbNo, 0, glob->Programa(), mbdNo) == mr::Yes;
    };
    serveis.Espera = [this](int parMs) {
        if (EsperaSpooler) {
            EsperaSpooler(parMs);
            return;
        }
        QEventLoop bucle;
        QTimer::singleShot(parMs, &bucle, &QEventLoop::quit);
        bucle.exec();
    };
    // A second close waits until this one has its answer.
    const QScopedValueRollback<bool> marca(fEsperantSpooler, true);
    return PotTancarFinestraPrincipal(serveis);
}

void TM72MainF::FormClose()
{
    if (GLOB())
        GravaTancamentPrograma(*GLOB(), isMaximized(), normalGeometry(), fPosicioAjuda);
    TancantPrograma = true;
    // The program ends with its main window: the help, floating or docked in its strip, and any
    // other window of its own go too, so nothing keeps the program running behind them.
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra != this && finestra->isVisible() && !finestra->isModal())
            finestra->close();
}

void TM72MainF::TancaPerSenyal()
{
    TancarProgramaSenseCapPregunta = true;
    // Open dialogs end as cancelled once their loops get back control; the window then closes as
    // "Salir del Programa" does, storing what closing stores.
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra != this && finestra->isVisible() && finestra->isModal())
            finestra->close();
    close();
}

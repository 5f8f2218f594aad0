#pragma once

// TM72IMPPANF: Print Screen. The screen is captured before the window shows (where the window
// system gives no capture, as on Wayland or offscreen, the program's own windows are drawn in
// their places), and on OK printed on the default printer across the printable width.
// TM72InfoTMacroTeclaProg: Shift+F1, what the user's programmed keys Shift+F2 to F8 hold.

#include "BaseWindow.h"
#include "ToolDialog.h"

#include <QImage>

class QPrinter;
class QTextEdit;
class tM72Button;
class tM72Descripcio;

class TM72IMPPANF : public TM72FinestraF {
    Q_OBJECT
public:
    TM72IMPPANF(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);

    QTextEdit* Texto;
    tM72Button* Aceptar;
    tM72Button* Cancelar;
    QImage Image;

    void AceptarClick();
    // Escape cancels, as the Cancel button does.
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;
    // The printer the capture goes to; none: the default printer. Tests give a PDF printer.
    static std::function<QPrinter*()> OnDonaImpressora;
    // The target rectangle (twips) of the last print.
    QRect UltimDesti;
};

// Draws the capture on the printer, answers the target rectangle in twips.
QRect ImprimeixCaptura(const QImage& parCaptura, QPrinter& parImpressora, const QString& parTitol);
// The capture of the active screen (the program's windows where the system gives none).
QImage CapturaPantalla();

class TM72InfoTMacroTeclaProg : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TM72InfoTMacroTeclaProg(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);
    QList<tM72Descripcio*> DF;  // DF2 ... DF8

protected:
    void FormCreate() override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls&) override {}
};

void ObreImprimirPantalla();
void ObreInfoTeclesProgramables();

#pragma once

// The common shape and keys of the old framework's windows: the bottom row of buttons, the
// routing of Tab, Esc, Home, End, Insert, F2, F3 and F4 to the window's button bars, the
// registry of windows, hints by text number, themes and the hand-held screen modes.

#include <QList>
#include <QString>

class QAbstractButton;
class QKeyEvent;
class QObject;
class QWidget;

// Places a window's bottom buttons (entries may be null: a 16-pixel gap): from the right edge
// right to left, then the two-line and configuration buttons from the left edge.
void ColocaBotons(const QList<QAbstractButton*>& parBotons);
// The key a control received, routed to its form's button bars; true when it was handled
// (dropped) and must not reach the control.
bool TractaTeclaControl(QWidget* parControl, QKeyEvent* parTecla);
bool EsControlEdicioActiu();
bool EsTeclaAcceleradora(QChar parCaracter, const QObject* parControl);

void TancaTotesFinestres();
QWidget* BuscaFinestraFilla(const QString& parNom);
QObject* BuscaComponentPerClasse(const QObject* parPropietari, const QString& parClasse);
// Tag := the text number, hint := its hint text.
void PosaHintIdioma(QObject* parComponent, int parNumeroTexte);

bool TemesActius();
bool TemesActiusPrograma();
// Desktop composition is not a service here.
inline bool ComposicioEscriptoriActivaM61() { return false; }

// Hand-held and terminal screen modes of ModeTerminal ("P", "S", "B", "SB").
bool EsSessioRemota();
bool EsModePDA(int parAmpladaPantalla);
bool EsModeSB(int parAmpladaPantalla);
bool EsModeSBLocal(int parAmpladaPantalla);
bool EsModeS(int parAmpladaPantalla);
bool EsModeB(int parAmpladaPantalla);
int EscalaAmpladaModeSB(int parAmplada, int parAmpladaPantalla);
int EscalaAlcadaModeSB(int parAlcada, int parAmpladaPantalla, int parAlcadaPantalla);
inline bool EsFinestraTPVActiva() { return false; }

namespace m61 {
// A $00BBGGRR colour darkened: red and blue minus the amount, green minus the amount plus 2.
qint32 EnfosqueixColor(qint32 parColor, int parQuantitat);
}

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
// Lays out a maintenance-style window for its design content parW x parH: the enclosing control
// parP (a panel, a page control or another control such as the frame), the grid parG (its
// height in whole rows, parC pixels kept below it), the buttons (as ColocaBotons), and on a page
// control the corner control parK and the last page's control parF. parF, parK, parG may be null.
void AjustaMidesManteniment(int parW, int parH, int parC, QWidget* parF, QWidget* parK,
                            const QList<QAbstractButton*>& parBotons, QWidget* parG, QWidget* parP, QWidget* parFinestra);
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

// Icons, glyphs and looks.
// The window's icon: the picture of the main form's first menu item whose Tag is the operation.
void PosaIconaFinestraMenu(QWidget* parFinestra, int parOperacio);
// The glyph and hint of the tool-button record that opens the operation ("BOTO" + its number),
// else the empty glyph and text 153; operation 10232 is "BOTO44" with text 159.
void PosaGlifBotoOperacio(QAbstractButton* parBoto, int parOperacio);
// Where a picture of that name is read: the high-colour "X" picture when there is one (unless
// 16-colour glyphs are in use), else the plain one; empty when neither exists.
QString DonaRecursBitmap(const QString& parNom);
// Loads it into the button; false when there is no such picture.
bool CarregaBitmapDeRecurs(QAbstractButton* parBoto, const QString& parNom);
int ProfunditatColor();
// A list window that is an MDI child loses its sizing frame and caption on a 1024-pixel
// monitor or in the large-screen layout, with themes.
void AjustaEstilFinestraMDI(QWidget* parFinestra);

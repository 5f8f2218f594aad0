#pragma once

// What the RTF editor's page set-up, cell and hyperlink dialogs work out without a window: the
// options they read and write (lengths come in as millimetres and go back as twips), the paper
// rule, the initial page values, the rules between the cell's controls, the cell's sample
// drawing and the button bar the three dialogs share.

#include "ButtonBarRules.h"
#include "M72.Defs.Tipus.h"

#include <QColor>
#include <QLine>
#include <QList>
#include <QRect>
#include <QString>

// --- Page set-up
// The paper combo's items.
enum tPaperRTF { paperUsuari = 0, paperA4 = 1, paperContinu = 2 };

// The page dialog's values as its controls show them (lengths as the edits' texts, millimetres).
struct tValorsPaginaRTF {
    int Papel = paperA4;
    QString Alto;
    QString Ancho;
    bool MostrarNumeroPagina = false;
    int Orientacion = 0;  // 0 vertical, 1 horizontal
    QString MargenIzquierdo;
    QString MargenDerecho;
    QString MargenSuperior;
    QString MargenInferior;
};

// An edit's millimetres as twips: the text read as a number (empty or invalid as 0), then
// round(centimetres x 566.929). 297 gives 16838, 25 gives 1417.
int TwipsDeMilimetresRTF(const QString& parText);
// The values from the caller's options: the millimetres as given; height and width only for a
// user-defined paper, the paper rule applied.
tValorsPaginaRTF ValorsPaginaDesDeOpcions(const tM72Opcions& parOpcions);
// The paper rule: a named paper empties the sizes; the user's paper fills an empty (or "0") size
// with the A4 size of the orientation.
void AplicaReglaPaperRTF(tValorsPaginaRTF& parValors);
// "Valores Iniciales": A4, no page number, margins 7, 7, 10 and 15 millimetres, vertical.
tValorsPaginaRTF ValorsInicialsPaginaRTF();
// The seven keys on accept: paper and orientation as integers, lengths in twips.
void EscriuOpcionsPaginaRTF(const tValorsPaginaRTF& parValors, tM72Opcions& parOpcions);

// --- Cell borders and shading
enum tCostatCeldaRTF { costatTop = 0, costatBottom, costatLeft, costatRight };
constexpr int cNoDefinitRTF = -1;  // a value edit left empty

struct tValorsCeldaRTF {
    bool Punteado = false;
    bool Doble = false;
    int Ancho = 0;     // twips; cNoDefinitRTF when undefined
    int Espacio = 0;   // twips; cNoDefinitRTF when undefined
    int ColorSombra = 0;  // palette index, 0 no shading
    int PorcentajeSombra = 100;  // cNoDefinitRTF when undefined
    bool Costats[4] = {false, false, false, false};  // top, bottom, left, right
    int ColorTots = 0;      // palette index; 0 black
    int Colors[4] = {0, 0, 0, 0};
};

tValorsCeldaRTF ValorsCeldaDesDeOpcions(const tM72Opcions& parOpcions);
// The sixteen keys on accept.
void EscriuOpcionsCeldaRTF(const tValorsCeldaRTF& parValors, tM72Opcions& parOpcions);
// "Punteado" checked: "Doble" off, the width limited to 1 point (20 twips).
void MarcaPunteadoRTF(tValorsCeldaRTF& parValors, bool parMarcat);
// "Doble" checked: "Punteado" off.
void MarcaDobleRTF(tValorsCeldaRTF& parValors, bool parMarcat);
// Shading index 0 sets the percentage to 0; a colour chosen over 0 % (or none) takes 100 %.
void TriaSombraRTF(tValorsCeldaRTF& parValors, int parIndex);
// "btnAll": the top side toggles and the other three follow it.
void CommutaTotsCostatsRTF(tValorsCeldaRTF& parValors);
// "btnAll" shows pressed when the four sides are on.
bool TotsCostatsRTF(const tValorsCeldaRTF& parValors);
// A colour chosen for all sides (parCostat < 0) or one; an index of 16 or more changes nothing.
void TriaColorCostatRTF(tValorsCeldaRTF& parValors, int parCostat, int parIndex);

// The sample's drawing: background, text colour, the box and the border lines.
struct tLiniaMostraRTF {
    QLine Linia;
    int Gruix = 1;
    bool Punteada = false;
    QColor Color;
};
struct tMostraCeldaRTF {
    QColor Fons;
    QColor Text;
    QRect Caixa;
    QList<tLiniaMostraRTF> Linies;
};
// parMida: the sample's size; parMidaText: "  Test  " in the 14-pixel font; parMarc: "Dibujar
// Marco" pressed (every side drawn).
tMostraCeldaRTF MostraCeldaRTF(const tValorsCeldaRTF& parValors, const QSize& parMida, const QSize& parMidaText,
                               bool parMarc);

// --- Hyperlink
// The trimmed target, as the dialog writes it back.
QString EnllacAcceptatRTF(const QString& parText);

// --- The three dialogs' button bar
// Only the start (5014, "Rectificar"), end (5018, "Final"), F1, F3 (off), accept and cancel show,
// and the page dialog's "Valores Iniciales" (675). Start is on only while accept has the focus,
// end exactly when start is off.
void PreparaBotonsDialegEditorRTF(tModificacionsAFerAControls& parModificacions, bool parAmbValorsInicials,
                                  bool parAcceptarTeFocus);

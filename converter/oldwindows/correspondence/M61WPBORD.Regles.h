#pragma once

// The widget-free rules of the old RTF editor's cell-border dialog (desktop/M61WPBORD.h): the
// dialog's values read from a cell's attributes, the rules between its controls, the sample's
// drawing and the attributes its answer writes (the word-processor pack's numbers, kept in the
// cell formats as M61RTFED.Regles.h says), together with the cell's look in the editor and in
// the RTF written.

#include <QColor>
#include <QLine>
#include <QList>
#include <QRect>
#include <QSize>
#include <QTextFormat>

// An edit left empty.
inline constexpr int kNoDefinitWP = -1;

// The dialog's values. Sides: 0 top, 1 left, 2 right, 3 bottom.
enum TM61CostatWP { kCostatWPSuperior = 0, kCostatWPEsquerre = 1, kCostatWPDret = 2, kCostatWPInferior = 3 };
struct TM61ValorsVoraWP {
    bool Costats[4] = {false, false, false, false};
    bool Marc = false;      // "Dibujar Marco"
    bool Punteat = false;   // "Punteado"
    bool Doble = false;     // "Doble"
    int Amplada = kNoDefinitWP;    // twips
    int Espai = kNoDefinitWP;      // inner spacing, twips
    int Percentatge = kNoDefinitWP;  // shading percentage
    int IndexOmbra = -1;           // palette index; 0 none, -1 unknown
    int Colors[4] = {-1, -1, -1, -1};  // palette indexes; -1 none
};

// The values of a cell's attributes: sides from the border flags (bits 2, 1, 4, 8 for top, left,
// right, bottom), type 5 dotted, 4 double, the width from 88 (else 0), the spacing from 24 when
// 25 to 27 equal it, else 91, else 0; shading from 51, else 50, else 0; percentage from 52, else
// 0; colours from 72 to 75, else all from 89.
TM61ValorsVoraWP ValorsVoraDeCellaWP(const QTextFormat& parCella);
// "Punteado" ticked: "Doble" off and a width of 40 or more becomes 20 (the width edit then
// disabled); "Doble" ticked: "Punteado" off.
void MarcaPunteatWP(TM61ValorsVoraWP& parValors, bool parMarcat);
void MarcaDobleWP(TM61ValorsVoraWP& parValors, bool parMarcat);
// "cbxAll": the four sides together (all on unless all are on).
void CommutaTotsCostatsWP(TM61ValorsVoraWP& parValors);
// A shading index; 0 also sets the percentage to 0.
void TriaOmbraWP(TM61ValorsVoraWP& parValors, int parIndex);
// A colour chosen for a side, or for all (parCostat < 0); an index outside 0-15 changes nothing.
void TriaColorWP(TM61ValorsVoraWP& parValors, int parCostat, int parIndex);

// Writes the values into the cell's attributes: shading, percentage, inner spacing, border flags
// (512 with "Dibujar Marco"), type (unless both dotted and double are set), width, colours (four
// different ones one by one, four equal as one attribute 89), then updates the cell's look.
void AplicaValorsVoraWP(const TM61ValorsVoraWP& parValors, QTextFormat& parCella);
// The RTF layer's borders and shading of a cell from its attributes (what the editor shows and the
// RTF keeps); the colours are the editor's palette (ColorPaletaRTF).
void SincronitzaCellaWP(QTextFormat& parCella);
// The attributes of a cell read from an RTF file (which keeps only the RTF layer's borders and
// shading), so that the dialog shows them; nothing for a cell that has its attributes.
void CompletaAtributsCellaWP(QTextFormat& parCella);

// The sample: ground, text colour, the box and the lines of each side.
struct TM61LiniaMostraWP {
    QLine Linia;
    int Gruix = 1;
    bool Punteada = false;
    QColor Color;
};
struct TM61DibuixVoraWP {
    QColor Fons;
    QColor Text;
    QRect Caixa;
    QList<TM61LiniaMostraWP> Linies;
};
TM61DibuixVoraWP MostraVoraWP(const TM61ValorsVoraWP& parValors, const QSize& parMida, const QSize& parMidaText);

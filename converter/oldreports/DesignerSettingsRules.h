#pragma once

// The widget-free half of the report designer's page and grid settings: the page dialog's paper
// list as report paper codes and sizes, its margins, orientation, copies and the other report
// options as the dialog shows them and as they go back into the report; the ticket printer's
// paper width; the design grid applied to every page. Typed numbers are read leniently (a
// decimal that does not convert counts as 0, an integer is its leading digits) and then limited.

#include <QString>

class TFitxerDLL;
class TInforme;

// The report's paper for an item of the paper list (0 custom, 1 A4, 2-7 continuous forms, 8 and
// above a Windows paper code item + 1).
struct TPaperInforme {
    qint32 Papel = -1;
    qint32 AltoPapel = 2970, AnchoPapel = 2100;  // tenths of a millimetre
    bool operator==(const TPaperInforme&) const = default;
};
// parAlto and parAncho: the custom size edits (millimetres, limited to 1 ... 500).
TPaperInforme PaperDeItem(int parItem, const QString& parAlto, const QString& parAncho, bool parModeProgramador);
// The paper of a report whose paper is not forced.
TPaperInforme PaperNoForcat();
// The list item a forced paper selects (-1 for an unforced paper).
int ItemDePaper(qint32 parPapel, qint32 parAltoPapel, qint32 parAnchoPapel);

// What the page dialog (TDiaOps) shows and edits.
struct TOpcionsPagina {
    bool ForzarPapel = false;
    int ItemPapel = 1;
    QString Alto, Ancho;  // custom size, millimetres
    QString MargenIz, MargenDe, MargenSup, MargenInf;  // millimetres, top and bottom positive
    bool ForzarOrientacion = false;
    int Orientacion = 0;  // 0 portrait, 1 landscape
    bool ForzarCopias = false;
    QString Copias;
    bool Fuente = false;
    QString Idioma, Registres, Decimals;
    bool RegistresDreta = true;
    int MostrarPreview = 0;
    bool PeuAbansPeuInforme = false;
};
// The dialog's values from the report; an unforced orientation and unforced copies show the
// printer's (orientation 1 portrait, 2 landscape).
TOpcionsPagina OpcionsPaginaDeInforme(const TInforme& parInforme, int parOrientacioImpressora, int parCopiesImpressora);
// The values back into the report: paper, margins whose text changed (each also the report's
// reference margin), orientation, copies, font, language, records per line, preview mode,
// decimals (raises 45017 outside 0 ... 200) and the footer order. The designer lays the sheet
// out afterwards.
void AplicaOpcionsPagina(TInforme& parInforme, const TOpcionsPagina& parOpcions);
// A margin in twips as the page dialog shows it (millimetres, up to four decimals).
QString TextMarge(qint32 parTwips);
// The current margins back to the reference margins.
void RestauraMargesReferencia(TInforme& parInforme);

// The ticket printer's paper width: shown in millimetres, stored limited to 1 ... 500 mm.
QString AmpladaTPVDeInforme(const TInforme& parInforme);
void AplicaAmpladaTPV(TInforme& parInforme, const QString& parAmplada);

// The design grid as the grid dialog shows it (the first page) and applies it (every page).
struct TReixaDisseny {
    bool Visible = false, Activa = true, Ratlles = false;
    bool RatllesVisible = false;
    qint32 Color = 0;
    QString PasX, PasY;  // millimetres
    bool PasXEditat = false, PasYEditat = false;
};
TReixaDisseny ReixaDeInforme(const TInforme& parInforme);
// Raises text 40488 for a step the conversion refuses (above 52 centimetres).
void AplicaReixaInforme(TInforme& parInforme, const TReixaDisseny& parReixa, const TFitxerDLL* parFitxer);

// Lenient numbers of the settings dialogs.
double RealTolerant(const QString& parText);
qint32 EnterTolerant(const QString& parText);

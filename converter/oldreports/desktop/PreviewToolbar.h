#pragma once

// The tool bar of the old previews (the report preview and the RTF preview) laid out as both
// lay it out: buttons of 34 pixels placed from the right edge leftwards, the page group
// (last, next, the page number box under its label, previous, first), the printer frame after
// the definition and configuration buttons on the left, and the search panel over the zoom
// buttons it covers.

#include <QString>

#include <functional>
#include <initializer_list>

class QBoxLayout;
class QLabel;
class QSplitter;
class QToolButton;
class QWidget;

// A flat button of the tool bar or of its search panel, named parNom, that takes no focus.
QToolButton* BotoPlaPreview(QWidget* parPare, const QString& parNom);
// The splitter of the thumbnails beside the page, the stretching row of parPrincipal.
QSplitter* SeparadorMiniaturesPreview(QWidget* parFinestra, QBoxLayout* parPrincipal);

// Places buttons from the right edge of a tool bar leftwards, on its bottom row.
class tColocadorBarraPreview {
public:
    // parMarcFinestra: the window style's frame width; parSalta: whether a button takes no
    // place (none by default).
    tColocadorBarraPreview(const QWidget& parBarra, int parMarcFinestra, std::function<bool(QWidget*)> parSalta = {});
    void Posa(QWidget* parBoto);
    // Each in turn, leftwards.
    void Posa(std::initializer_list<QWidget*> parBotons);
    void Espai(int parPixels) { fX -= parPixels; }
    // The left edge of the last button placed (the right one of the next).
    int Esquerra() const { return fX + 34; }
    int Y() const { return fY; }
    // The page group, with the page number box parNumero under its label parEtiqueta.
    void PosaPlanes(QWidget* parUltim, QWidget* parSeguent, QWidget* parNumero, QLabel* parEtiqueta,
                    QWidget* parAnterior, QWidget* parPrimer);

private:
    std::function<bool(QWidget*)> fSalta;
    int fX;
    int fY;
};

// The printer frame of parAmple pixels at parX (at most 333, its labels shown only then) and
// its printer, paper and orientation labels; the quality label is the caller's.
struct tMarcImpressoresPreview {
    QWidget* Marc;
    QLabel *Impressora, *Paper, *NomImpressora, *NomPaper, *Orientacio;
};
// The width the frame takes and the column of its quality label.
struct tMidesImpressoresPreview {
    int Ample;
    int Columna2;
};
tMidesImpressoresPreview ColocaImpressoresPreview(const tMarcImpressoresPreview& parMarc, int parX, int parY,
                                                  int parAmple);

// The search panel between parEsquerra and parDreta on the bottom row, its label above the box
// and the previous and next buttons after it.
struct tCercaPreview {
    QWidget* Panell;
    QLabel* Etiqueta;
    QWidget *Text, *Anterior, *Seguent;
};
void ColocaCercaPreview(const tCercaPreview& parCerca, int parEsquerra, int parDreta, int parY);

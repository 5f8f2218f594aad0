/*
 * Lays out the tool bar that the old previews share, working from the sizes of the caller's bar
 * and widgets. The placing object keeps one running left position, fX, which moves leftwards with
 * each button, so the order of the calls is the order of the buttons on screen, from right to
 * left. The printer frame and the search panel are placed by free functions that keep no state and
 * set geometry and visibility.
 */
#include "PreviewToolbar.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <utility>

QToolButton* BotoPlaPreview(QWidget* parPare, const QString& parNom)
{
    auto* boto = new QToolButton(parPare);
    boto->setObjectName(parNom);
    boto->setAutoRaise(true);
    boto->setFocusPolicy(Qt::NoFocus);
    return boto;
}

QSplitter* SeparadorMiniaturesPreview(QWidget* parFinestra, QBoxLayout* parPrincipal)
{
    auto* separador = new QSplitter(Qt::Horizontal, parFinestra);
    separador->setObjectName(QStringLiteral("ThumbsSplitter"));
    separador->setChildrenCollapsible(false);
    separador->setHandleWidth(4);
    parPrincipal->addWidget(separador, 1);
    return separador;
}

tColocadorBarraPreview::tColocadorBarraPreview(const QWidget& parBarra, int parMarcFinestra,
                                               std::function<bool(QWidget*)> parSalta)
    : fSalta(std::move(parSalta)),
      fX(parBarra.width() - (parMarcFinestra + 2) - 34),
      fY(parBarra.height() - 34 - 4)
{
}

// fX is the left edge for a 34 pixel button: a bar 1000 wide with a frame of 4 starts at 960, and
// after one such button the next goes to 926. A skipped button leaves fX as it was, so no gap
// stays.
void tColocadorBarraPreview::Posa(QWidget* parBoto)
{
    if (fSalta && fSalta(parBoto))
        return;
    parBoto->move(fX, fY);
    fX -= parBoto->width();
}

void tColocadorBarraPreview::Posa(std::initializer_list<QWidget*> parBotons)
{
    for (QWidget* boto : parBotons)
        Posa(boto);
}

void tColocadorBarraPreview::PosaPlanes(QWidget* parUltim, QWidget* parSeguent, QWidget* parNumero, QLabel* parEtiqueta,
                                        QWidget* parAnterior, QWidget* parPrimer)
{
    Posa({parUltim, parSeguent});
    fX -= 8;
    // Keeps the box's right edge where a 34 pixel button's would be: a box 50 wide moves 16
    // further left.
    fX -= parNumero->width() - 34;
    parNumero->move(fX, fY + 34 - parNumero->height());
    parEtiqueta->adjustSize();
    parEtiqueta->move(fX, parNumero->y() - parEtiqueta->height());
    fX -= 34 + 8;
    Posa({parAnterior, parPrimer});
    fX -= 16;
}

tMidesImpressoresPreview ColocaImpressoresPreview(const tMarcImpressoresPreview& parMarc, int parX, int parY,
                                                  int parAmple)
{
    const bool ambEtiquetes = parAmple > 333;
    const int ampleCaixa = ambEtiquetes ? 333 : parAmple;
    parMarc.Marc->setGeometry(parX, parY, ampleCaixa, 34);
    parMarc.Impressora->setVisible(ambEtiquetes);
    parMarc.Paper->setVisible(ambEtiquetes);
    const int col1 = ambEtiquetes ? 62 : 4;
    const int col2 = ambEtiquetes ? 251 : ampleCaixa / 2 + 4;
    parMarc.Impressora->setGeometry(4, 2, 58, 15);
    parMarc.Paper->setGeometry(4, 17, 58, 15);
    parMarc.NomImpressora->setGeometry(col1, 2, std::max(0, ampleCaixa - col1 - 4), 15);
    parMarc.NomPaper->setGeometry(col1, 17, std::max(0, col2 - col1 - 4), 15);
    parMarc.Orientacio->setGeometry(col2, 17, std::max(0, ampleCaixa - col2 - 4), 15);
    return {ampleCaixa, col2};
}

void ColocaCercaPreview(const tCercaPreview& parCerca, int parEsquerra, int parDreta, int parY)
{
    parCerca.Panell->setGeometry(parEsquerra, parY, std::max(0, parDreta - parEsquerra), 34);
    parCerca.Etiqueta->setGeometry(4, 0, std::max(0, parCerca.Panell->width() - 8), 14);
    parCerca.Text->setGeometry(4, 14, std::max(40, parCerca.Panell->width() - 8 - 44), 19);
    // QRect::right() is the last pixel inside, so + 2 leaves a one-pixel gap: a panel of 300 has
    // the box at 4 to 251 and this button at 253.
    parCerca.Anterior->setGeometry(parCerca.Text->geometry().right() + 2, 14, 20, 19);
    parCerca.Seguent->setGeometry(parCerca.Anterior->geometry().right() + 2, 14, 20, 19);
    parCerca.Panell->raise();
}

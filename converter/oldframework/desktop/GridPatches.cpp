/*
 * Paints the parts of a grid's viewport that the table leaves empty and sets the buttons of its
 * record scroll bar. PintaZonaBuidaGraella finds where the last visible row and column end, then
 * continues the grid lines below the rows and fills the band to the right. The positions are
 * viewport coordinates and follow the scrolling, so they have to be worked out again at each
 * paint.
 */
#include "GridPatches.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <QWidget>

QColor ColorLiniesDades(const QColor& parColorGrid)
{
    // Compared through rgb(), so the alpha of the background does not count.
    return parColorGrid.rgb() == QColor(0xC0, 0xC0, 0xC0).rgb() ? QColor(0x80, 0x80, 0x80) : QColor(0xC0, 0xC0, 0xC0);
}

namespace {

// Where the last row ends, in viewport coordinates (0 without rows).
int FinalFiles(const QTableView* parGrid)
{
    const int files = parGrid->model() ? parGrid->model()->rowCount() : 0;
    // Trailing hidden rows are skipped. With three visible rows of 20 pixels and no scrolling, the
    // last starts at 40 and the result is 60.
    for (int fila = files - 1; fila >= 0; --fila)
        if (!parGrid->isRowHidden(fila))
            return parGrid->rowViewportPosition(fila) + parGrid->rowHeight(fila);
    return 0;
}

// Where the last visible column ends, in viewport coordinates.
int FinalColumnes(const QTableView* parGrid)
{
    const int columnes = parGrid->model() ? parGrid->model()->columnCount() : 0;
    for (int columna = columnes - 1; columna >= 0; --columna)
        if (!parGrid->isColumnHidden(columna) && parGrid->columnWidth(columna) > 0)
            return parGrid->columnViewportPosition(columna) + parGrid->columnWidth(columna);
    return 0;
}

}  // namespace

void PintaZonaBuidaGraella(QTableView* parGrid, QPainter& parPintor)
{
    const QWidget* area = parGrid->viewport();
    const int amplada = area->width();
    const int alcada = area->height();
    // Columns wider than the viewport are cut at its edge, which leaves no band on the right.
    const int finalColumnes = std::min(FinalColumnes(parGrid), amplada);
    const int inici = FinalFiles(parGrid);
    const QColor colorGrid = parGrid->palette().color(QPalette::Base);
    const QColor linies = ColorLiniesDades(colorGrid);
    if (inici < alcada) {
        // At least 1, or the line loop below would never advance.
        const int alcadaFila = std::max(1, parGrid->verticalHeader()->defaultSectionSize());
        parPintor.fillRect(QRect(0, inici, finalColumnes, alcada - inici), colorGrid);
        parPintor.setPen(linies);
        if (parGrid->showGrid()) {
            // Each line lies on the last pixel of its row: rows ending at 60, a height of 20 and a
            // viewport of 100 give lines at 79 and 99.
            for (int y = inici + alcadaFila - 1; y < alcada; y += alcadaFila)
                parPintor.drawLine(0, y, finalColumnes - 1, y);
            const int columnes = parGrid->model() ? parGrid->model()->columnCount() : 0;
            for (int columna = 0; columna < columnes; ++columna) {
                if (parGrid->isColumnHidden(columna) || parGrid->columnWidth(columna) == 0)
                    continue;
                const int x = parGrid->columnViewportPosition(columna) + parGrid->columnWidth(columna) - 1;
                // Columns scrolled out on either side draw no line.
                if (x >= 0 && x < amplada)
                    parPintor.drawLine(x, inici, x, alcada - 1);
            }
        }
    }
    // The band takes the full height, beside the real rows too; without visible columns it covers
    // the whole viewport.
    if (finalColumnes < amplada)
        parPintor.fillRect(QRect(finalColumnes, 0, amplada - finalColumnes, alcada), parGrid->palette().color(QPalette::Button));
}

void ActualitzaBotonsBarraRegistres(QObject* parGrid, bool parHiHaDataset, bool parBOF, bool parEOF)
{
    // At both ends at once, as with an empty dataset, all six buttons go off.
    const bool enrere = !parHiHaDataset || !parBOF;
    const bool endavant = !parHiHaDataset || !parEOF;
    for (QObject* barra : parGrid->children()) {
        // The bar is recognised by its exact class name, so a class derived from it would not
        // match.
        if (QString::fromLatin1(barra->metaObject()->className()).compare(QLatin1String("TM61DBBarraScrollV"), Qt::CaseInsensitive) != 0)
            continue;
        for (QObject* boto : barra->children()) {
            auto* widget = qobject_cast<QWidget*>(boto);
            if (!widget)
                continue;
            const QString nom = widget->objectName();
            if (nom == QLatin1String("bs_Pri") || nom == QLatin1String("bs_PagAnt") || nom == QLatin1String("bs_RegAnt"))
                widget->setEnabled(enrere);
            else if (nom == QLatin1String("bs_RegSeg") || nom == QLatin1String("bs_PagSeg") || nom == QLatin1String("bs_Ult"))
                widget->setEnabled(endavant);
        }
    }
}

/*
 * Builds the grid panel: a table view fills it and shows the rows of the query model, both being
 * children that the panel destroys.
 */
#include "QueryGrid.h"

#include <QHeaderView>
#include <QVBoxLayout>

tM72DGrid::tM72DGrid(QWidget* parent)
    : tM72GridAbstracte(parent), fVista(new QTableView(this)), fQuery(new tM72QueryGridModel(this))
{
    auto* disposicio = new QVBoxLayout(this);
    disposicio->setContentsMargins(0, 0, 0, 0);
    disposicio->addWidget(fVista);
    // Titles, lines, whole-row selection shown also without focus; no editing, no row
    // indicator, no resizing by the user; clickable titles.
    fVista->setModel(fQuery);
    fVista->setShowGrid(true);
    fVista->setSelectionBehavior(QAbstractItemView::SelectRows);
    fVista->setSelectionMode(QAbstractItemView::SingleSelection);
    fVista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of moving from cell to cell.
    fVista->setTabKeyNavigation(false);
    fVista->verticalHeader()->hide();
    fVista->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fVista->horizontalHeader()->setSectionsClickable(true);
    fVista->horizontalHeader()->setHighlightSections(true);
    QPalette paleta = fVista->palette();
    // Copies the active selection colours to the inactive group, so the selected row looks the
    // same without focus.
    paleta.setColor(QPalette::Inactive, QPalette::Highlight, paleta.color(QPalette::Active, QPalette::Highlight));
    paleta.setColor(QPalette::Inactive, QPalette::HighlightedText, paleta.color(QPalette::Active, QPalette::HighlightedText));
    fVista->setPalette(paleta);
    // Focus given to the panel goes to the table, and DonaSeguentControl accordingly passes over
    // the panel.
    setFocusProxy(fVista);
}

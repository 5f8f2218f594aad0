/*
 * Builds a title label and a grid as children of the window passed in, so Qt deletes them with it.
 * Both use left edge 16 and width 728, which keeps them aligned.
 */
#include "CopiaSeguretatLlistaControls.h"

#include "PassiveControls.h"

#include <QHeaderView>
#include <QTableWidget>

tM72Label* CreaTitolLlistaCopia(QWidget* parFinestra, const QString& parText)
{
    auto* titol = new tM72Label(parFinestra);
    titol->setObjectName(QStringLiteral("Titol"));
    titol->setGeometry(16, 10, 728, 24);
    titol->setText(parText);
    titol->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    QPalette paleta = titol->palette();
    paleta.setColor(QPalette::WindowText, QColor(0x00, 0x75, 0xEA));
    titol->setPalette(paleta);
    return titol;
}

QTableWidget* CreaReixaLlistaCopia(QWidget* parFinestra, const QString& parNom, const QStringList& parTitols,
                                   int parTop, int parAlcada, const QList<QPair<int, int>>& parAmplades)
{
    auto* reixa = new QTableWidget(parFinestra);
    reixa->setObjectName(parNom);
    reixa->setGeometry(16, parTop, 728, parAlcada);
    reixa->setColumnCount(int(parTitols.size()));
    reixa->setHorizontalHeaderLabels(parTitols);
    // A hidden column keeps its index, so the positions in parAmplades count it too.
    for (int i = 0; i < parTitols.size(); ++i)
        reixa->setColumnHidden(i, parTitols.at(i).isEmpty());
    reixa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    reixa->setSelectionBehavior(QAbstractItemView::SelectRows);
    reixa->setSelectionMode(QAbstractItemView::SingleSelection);
    reixa->verticalHeader()->setVisible(false);
    // Section 1 must already exist, so the column count is set first and parTitols needs at least
    // two entries. A width given for column 1 has no lasting effect, because stretching overrides
    // it.
    reixa->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    for (const auto& [columna, amplada] : parAmplades)
        reixa->setColumnWidth(columna, amplada);
    return reixa;
}

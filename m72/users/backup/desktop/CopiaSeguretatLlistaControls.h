#pragma once

// The controls the restore's list windows share: the blue title and the grid of one row per
// archive or mail, read only, chosen by whole rows.

#include <QList>
#include <QPair>
#include <QStringList>

class QTableWidget;
class QWidget;
class tM72Label;

// The window's title in the backup windows' blue, across the window's top.
tM72Label* CreaTitolLlistaCopia(QWidget* parFinestra, const QString& parText);

// A grid of the titles (an empty title: a hidden column) at parTop, parAlcada high; column 1
// takes the room left, the others the widths given.
QTableWidget* CreaReixaLlistaCopia(QWidget* parFinestra, const QString& parNom, const QStringList& parTitols,
                                   int parTop, int parAlcada, const QList<QPair<int, int>>& parAmplades);

#pragma once

// What the windows of the grid returns 347 and 349 share: the summary page's numbered boxes, the
// grids' fixed columns, the labels of the detail editors and the values of a detail panel.

#include <QColor>
#include <QString>
#include <QVariantMap>

#include <map>
#include <utility>
#include <vector>

struct tM72GridPropietatsCelda;
class tM72DBGrid;
class tM72Descripcio;
class tM72Label;
class tM72Taula;
class QWidget;

// A label; with a buddy its "&" marks the key that focuses it.
tM72Label* EtiquetaDetall(QWidget* parPare, const QString& parText, bool parNegreta = false, QWidget* parBuddy = nullptr);

// The heading and the boxes [01].. (field, caption text) of the summary page, into parResum.
void CreaResumCaselles(QWidget* parPanell, const QColor& parColor, int parTitol,
                       const std::vector<std::pair<const char*, int>>& parCaselles,
                       std::map<QString, tM72Descripcio*>& parResum);
// D_001 and D_003 are counts, the others amounts; every panel empty without a return.
void MostraResumCaselles(std::map<QString, tM72Descripcio*>& parResum, const tM72Taula* parDeclaracio);

// The grid's columns as given (field, title, width, visibility, sorting); no cell is editable.
void PosaColumnesReixa(tM72DBGrid* parReixa, const std::vector<tM72GridPropietatsCelda>& parColumnes);
// The type, length and decimals of a field of that table's definition in the main context.
void PosaTipusCamp(tM72GridPropietatsCelda& parColumna, const QString& parTaula);

// The texts of a detail panel's editors by name: edits and questions as shown, check boxes their
// stored value.
QVariantMap ValorsEditorsDetall(const QWidget* parPanell);

#pragma once

// The base of every grid of the framework: the panel through which a grid, its painter and its
// window ask for a cell's properties, and through which the base window hands a grid the keys
// and wheel turns of its button bar while the grid does not have the focus.

#include "GridCellProperties.h"

#include <QFrame>
#include <QVariantList>

class tM72GridAbstracte : public QFrame {
    Q_OBJECT
public:
    explicit tM72GridAbstracte(QWidget* parent = nullptr);

    // The window passes its button bar's navigation keys to the first visible grid with this
    // set. Every grid sets it when created.
    bool RebreKeyDownsDeBotonera = true;

    // The properties of a cell of the string grid; row -2 is the blank area below the rows.
    // The base answers an empty record (everything 0, empty or false).
    virtual tM72GridPropietatsCelda ObtePropietatsCelda(int parCol, int parRow);
    // A database grid's cell of the row with these key and column values.
    virtual tM72GridPropietatsCelda ObtePropietatsDBCelda(int parCol, const QVariantList& parValorsClaus,
                                                           const QVariantList& parValorsColumnes);
    // A database grid's cell of its focused row.
    virtual tM72GridPropietatsCelda ObtePropietatsDBCelda(int parCol);

    // A key (virtual-key code) as if it had been pressed on the grid.
    virtual void SimulaKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors);
    // One line of scrolling, as the mouse wheel gives it.
    virtual void DesplacaUnaLinia(bool parAvall);
    // Database grids take keys and the wheel by their own rules.
    virtual bool EsReixaBaseDades() const;
    // An in-place editor (or, for a string grid, its drop-down list) is showing.
    virtual bool EditorInPlaceVisible() const;
    virtual bool ComboInPlaceVisible() const;
};

#pragma once

// tM72DGrid: the plain alternative to the database grid, a panel holding a read-only table
// view over a query whose rows are all read into the client. The search window shows its
// results in it when the program runs with "/DBGRIDVCL".

#include "AbstractGrid.h"
#include "QueryGridModel.h"

#include <QTableView>

class tM72DGrid : public tM72GridAbstracte {
    Q_OBJECT
public:
    explicit tM72DGrid(QWidget* parent = nullptr);

    QTableView* VCLDBGrid() const { return fVista; }
    // The owner sets its SQL text and connection directly.
    tM72QueryGridModel& Query() { return *fQuery; }
    bool Active() const { return fQuery->Active(); }
    void PosaActive(bool parActiu) { fQuery->PosaActive(parActiu); }
    // Kept and given back; the grid does not sort by it.
    QString ColumnesOrdenades() const { return fColumnesOrdenades; }
    void PosaColumnesOrdenades(const QString& parText) { fColumnesOrdenades = parText; }

private:
    QTableView* fVista;
    tM72QueryGridModel* fQuery;
    QString fColumnesOrdenades;
};

#pragma once

// The rows of the plain query grid: every row of a statement read into the client when it
// opens, as any dataset does, with the result's column names as titles.

#include "DbConnection.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariantList>

class tM72QueryGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit tM72QueryGridModel(QObject* parent = nullptr);

    // The owner sets both before opening.
    DbConnection* Connection = nullptr;
    QString SQL;

    bool Active() const { return fActiu; }
    // Opening reads every row; raises what the engine raises and stays closed then.
    void PosaActive(bool parActiu);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool fActiu = false;
    QStringList fCamps;
    QList<QVariantList> fFiles;
};

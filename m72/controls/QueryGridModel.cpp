#include "QueryGridModel.h"

#include "DBGridModel.h"

tM72QueryGridModel::tM72QueryGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void tM72QueryGridModel::PosaActive(bool parActiu)
{
    if (parActiu == fActiu)
        return;
    beginResetModel();
    fActiu = false;
    fCamps.clear();
    fFiles.clear();
    if (parActiu) {
        if (!Connection)
            throw EM72Error(QStringLiteral("La rejilla no tiene conexión a la base de datos."));
        try {
            Connection->Connect();
            auto query = Connection->Open(SQL);
            for (int i = 0; i < query->FieldCount(); ++i)
                fCamps << query->FieldName(i);
            while (query->Next())
                fFiles.append(query->Values());
            fActiu = true;
        } catch (...) {
            fCamps.clear();
            fFiles.clear();
            endResetModel();
            throw;
        }
    }
    endResetModel();
}

int tM72QueryGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(fFiles.size());
}

int tM72QueryGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(fCamps.size());
}

QVariant tM72QueryGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return tM72DBGridModel::TextDeValor(fFiles.value(index.row()).value(index.column()));
}

QVariant tM72QueryGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return fCamps.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

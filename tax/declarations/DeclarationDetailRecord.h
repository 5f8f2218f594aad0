#pragma once

// One record of a detail table read by its key and written back: the form of the detail frame
// that serves a string grid (the grid shows some columns; the frame reads and saves the whole
// record itself). The key comes from options (key fields the grid does not show) or from the
// grid's cells; every value goes to SQL as a parameter.

#include "M72.Defs.Funcions.h"

#include <QMap>
#include <QVariant>

#include <functional>
#include <optional>

class DbConnection;
struct tM72DefTaula;
class tM72DefinicioCamp;

class tTXRegistreDetall {
public:
    // parTaula: the detail table's definition (kept by reference).
    tTXRegistreDetall(DbConnection& parConnexio, const tM72DefTaula& parTaula);

    // The key fields in definition order (primary key, with or without generator).
    QStringList CampsClau() const;
    bool EsCampClau(const QString& parCamp) const;
    // A key text typed by its field: text and memo as strings; numbers as amounts when the
    // field has decimals, else integers; dates as dates. Raises "Tipo incorrecto en campo : "
    // + field for any other type.
    static QVariant ValorClau(const tM72DefinicioCamp& parCamp, const QString& parText);

    // Reads the record whose key parTextClau gives for each key field (none: raises "Campo no
    // hallado : " + field). True when it exists; otherwise the record is new.
    bool Carrega(const std::function<std::optional<QString>(const QString& parCamp)>& parTextClau);
    bool Trobat() const { return fTrobat; }
    // The stored value of a field; null for a new record or an unknown field.
    QVariant Valor(const QString& parCamp) const;

    // Saves the values (field -> value) into the record: an update of the changed fields of a
    // stored record, or an insert of the key and the values of a new one. False with the
    // engine's message when the engine refuses; the record is then as it was.
    bool Grava(const QMap<QString, QVariant>& parValors, QString& parError);

private:
    DbConnection& fConnexio;
    const tM72DefTaula& fTaula;
    QMap<QString, QVariant> fClau;     // key field -> typed value
    QMap<QString, QVariant> fValors;   // upper-case field -> stored value
    bool fTrobat = false;
};

#pragma once

// The SQL test of the expression builder without its window: the query runs on a connection of
// its own to the same database, inside a read-only transaction that is rolled back when the
// test ends, and is shown one hundred rows a page; a failing query gives back where its error is.

#include "DbConnection.h"

#include <QList>
#include <QStringList>

#include <memory>

// The position (from 1) in parText of the error whose message says "line L" and "column C";
// 0 when the message gives no position. A line past the text stops at its end.
int PosicioErrorSQL(const QString& parMissatge, const QString& parText);

class tM72ConsultaProvaSQL {
public:
    static constexpr int cFilesPerPagina = 100;

    // Connects as parModel does and opens the query read-only; raises DbEngineError when the
    // engine refuses it (nothing stays open then).
    tM72ConsultaProvaSQL(const DbConnection& parModel, const QString& parSQL);
    ~tM72ConsultaProvaSQL();
    tM72ConsultaProvaSQL(const tM72ConsultaProvaSQL&) = delete;
    tM72ConsultaProvaSQL& operator=(const tM72ConsultaProvaSQL&) = delete;

    // The query's field names, one per column.
    QStringList Titols;
    // The page shown, from 1; 0 before the first.
    int PaginaResultat = 0;
    // The rows of the page shown, each value as text.
    QList<QStringList> Files;

    // The next page, or the previous one when there is one.
    void MostraPagina(bool parSeguent);
    bool HiHaAnterior() const { return PaginaResultat > 1; }
    bool HiHaSeguent();

private:
    // Reads until parFiles rows are held or the data ends.
    void Llegeix(int parFiles);

    DbConnection fConnexio;
    std::unique_ptr<DbQuery> fQuery;
    QList<QStringList> fLlegides;
    bool fFi = false;
};

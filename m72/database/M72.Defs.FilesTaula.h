#pragma once

// The rows that a table has read, kept value after value in blocks of many rows: a walk
// over a large table makes one allocation per block instead of one per row, and the rows
// already read never move as more arrive. Past its first blocks, a large table takes its
// blocks from zones of memory that the system may back with large pages, so that filling
// them does not stop at every small page the first time it is written. The zones of a table
// that goes are kept, up to a limit, for the tables that come after it.

#include "M72.Defs.Tipus.h"

#include <QVariant>

#include <vector>

class DbQuery;

class tM72FilesTaula {
public:
    tM72FilesTaula() = default;
    ~tM72FilesTaula() { clear(); }
    tM72FilesTaula(const tM72FilesTaula&) = delete;
    tM72FilesTaula& operator=(const tM72FilesTaula&) = delete;

    // Rows of parCamps values, none yet.
    void Reinicia(int parCamps);
    void clear();
    int size() const { return fFiles; }
    bool empty() const { return fFiles == 0; }

    // The parCamps values of row parFila, valid until the rows change.
    const QVariant* Fila(int parFila) const
    {
        return fBlocs[std::size_t(parFila / fFilesPerBloc)].valors + std::size_t(parFila % fFilesPerBloc) * fCamps;
    }
    const QVariant& Valor(int parFila, int parCamp) const { return Fila(parFila)[parCamp]; }
    tM72ArrayOfVariant Copia(int parFila) const;

    // A new last row: the query's next one (false, with no row added, at its end), or those
    // values (NULL past the last of them).
    bool AfegeixSeguentDeQuery(DbQuery& parQuery);
    void Afegeix(tM72ArrayOfVariant&& parFila);
    void Substitueix(int parFila, const tM72ArrayOfVariant& parValors);
    // The rows after it move up one place.
    void Esborra(int parFila);

private:
    struct Bloc {
        QVariant* valors = nullptr;
        // Values made in it.
        int nombre = 0;
        bool deZona = false;
    };
    struct Zona {
        void* inici = nullptr;
        std::size_t bytes = 0;
        std::size_t usats = 0;
    };

    QVariant* Valors(int parFila) { return const_cast<QVariant*>(Fila(parFila)); }
    // Room for the next row's values, in a new block when the last one is full; the caller
    // makes them and counts the row.
    QVariant* LlocDeLaNovaFila();
    void* MemoriaDeBloc(bool& parDeZona);
    void AcabaFila(Bloc& parBloc);
    // A last block that holds no row goes (one taken for a row that did not come).
    void DeixaDarrerBlocSiBuit();

    // About 64 KiB of values a block.
    static constexpr int cValorsPerBloc = 2048;
    // A table of fewer blocks takes them from the allocator.
    static constexpr std::size_t cBlocsSenseZona = 4;
    int fCamps = 0;
    int fFilesPerBloc = 1;
    int fFiles = 0;
    std::vector<Bloc> fBlocs;
    std::vector<Zona> fZones;
};

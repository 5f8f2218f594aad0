#pragma once

// The rows a banded report walks: a query or a memory table read forward, seen through
// a window of two rows. The walk only ever steps back to the row read before (so that
// group footers show the group that ended) and forward again, so keeping the current row
// and the saved one gives the same movements as bookmarks on a scrollable dataset.

#include "Llistats.Motor.Avaluador.XprValues.h"

#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

class DbQuery;
class tM72TaulaMemoria;

// A column of the source: its name, the table it is read from (empty when unknown), the
// formula type its field function gives, and whether it gets one.
struct tLLCampFont {
    QString Nom;
    QString Origen;
    TXprDataType Tipus = rdtString;
    bool TeFuncio = true;
};

class tLLLectorRegistres {
public:
    virtual ~tLLLectorRegistres() = default;
    virtual const std::vector<tLLCampFont>& Camps() const = 0;
    // The next row into parFila; false at the end.
    virtual bool LlegeixSeguent(QVariantList& parFila) = 0;
};

// The columns of a source without any row: what formulas may name, known without the data.
std::unique_ptr<tLLLectorRegistres> LectorDeCamps(std::vector<tLLCampFont> parCamps);
// Over a forward-only query it owns.
std::unique_ptr<tLLLectorRegistres> LectorDeQuery(std::unique_ptr<DbQuery> parQuery);
// Over a memory table; parCarrega (may be empty) is asked for more rows each time the
// table's end is reached, and reading goes on when it added some.
std::unique_ptr<tLLLectorRegistres> LectorDeTaulaMemoria(tM72TaulaMemoria& parTaula,
                                                          std::function<void()> parCarrega);

class tLLCursor;

// One column of a cursor: the object a field function names by its identity.
struct tLLCampCursor {
    const tLLCursor* Cursor = nullptr;
    int Index = 0;
};

class tLLCursor {
public:
    explicit tLLCursor(std::unique_ptr<tLLLectorRegistres> parLector);

    const std::vector<tLLCampFont>& Camps() const { return fLector->Camps(); }
    const tLLCampCursor& Camp(int parIndex) const { return fCamps.at(parIndex); }

    // The first row; false when there is none.
    bool Primer();
    // The saved position becomes the current one's; false at the end.
    bool Seguent();
    // Back to the saved position (or forward again): the current and saved positions swap.
    // True when the position now current is a row.
    bool Intercanvia();

    bool Eof() const { return fActual.Eof; }
    bool SavedEof() const { return fDesat.Eof; }
    // The current row's value (the last row's at the end); NULL outside the columns.
    QVariant Valor(int parIndex) const;

private:
    struct Posicio {
        QVariantList Fila;
        bool Eof = true;
    };

    std::unique_ptr<tLLLectorRegistres> fLector;
    std::vector<tLLCampCursor> fCamps;
    Posicio fActual;
    Posicio fDesat;
    bool fEnrere = false;  // the current position is the older one
};

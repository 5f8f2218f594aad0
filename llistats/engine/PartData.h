#pragma once

// The rows a report part or an RTF merge reads: its statement opened on the part's connection, and
// the cursor over the query or, when the part has a row source, over the memory table that the
// source fills from that query.

#include "Llistats.Motor.Definicions.h"

#include <QString>

#include <functional>
#include <memory>

class DbConnection;
class DbQuery;
class tLLAvaluador;
class tLLCursor;
class tM72TaulaMemoria;

// The part's members the opening fills.
struct tLLEstatDadesPart {
    std::unique_ptr<tLLCursor>& Cursor;
    std::unique_ptr<DbQuery>& QueryPIPE;
    tM72TaulaMemoria*& TaulaPIPE;
    // Set when the opening started the transaction: the part's closing ends it.
    bool& TransaccioPropia;
};

// The part's row source (empty for none), asked for its first rows and then for more.
using tLLCarregaPart = std::function<void(tLLSalta)>;

// Opens parSentencia (already adapted) in a transaction, of its own when none is open, and points
// the evaluator at the cursor; parSQL is the statement as the part keeps it. Raises the engine's
// error, and ELLError with parSenseTaula when the row source left no memory table.
void ObreDadesPart(DbConnection& parConnexio, const QString& parSentencia, const QString& parSQL,
                   const tLLCarregaPart& parCarrega, const QString& parSenseTaula, tLLAvaluador& parAvaluador,
                   const tLLEstatDadesPart& parEstat);

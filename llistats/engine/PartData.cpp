/*
 * Opens a statement on the caller's connection and leaves the evaluator reading through a cursor,
 * either straight over the query or over a memory table filled by a loader callback.
 */
#include "PartData.h"

#include "DbConnection.h"
#include "Llistats.Motor.Avaluador.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.TaulaTemporal.h"
#include "RecordSource.h"

void ObreDadesPart(DbConnection& parConnexio, const QString& parSentencia, const QString& parSQL,
                   const tLLCarregaPart& parCarrega, const QString& parSenseTaula, tLLAvaluador& parAvaluador,
                   const tLLEstatDadesPart& parEstat)
{
    if (!parConnexio.InTransaction()) {
        parConnexio.StartTransaction();
        parEstat.TransaccioPropia = true;
    }
    auto query = parConnexio.Open(ExpandeixEscapesSQL(parSentencia, SqlDialectOf(parConnexio)));
    if (parCarrega) {
        // The loader is given only the step, so the query has to be in the part's state before the
        // first call. TaulaPIPE is looked at after it.
        parEstat.QueryPIPE = std::move(query);
        parCarrega(tLLS_Primer);
        if (!parEstat.TaulaPIPE)
            throw ELLError(parSenseTaula);
        parEstat.Cursor = std::make_unique<tLLCursor>(
            LectorDeTaulaMemoria(*parEstat.TaulaPIPE, [parCarrega] { parCarrega(tLLS_Seguent); }));
        parAvaluador.PosaTaulaPIPE(parEstat.Cursor.get());
    } else {
        parEstat.Cursor = std::make_unique<tLLCursor>(LectorDeQuery(std::move(query)));
        parAvaluador.PosaQuerySQL(parEstat.Cursor.get(), parSQL);
    }
}

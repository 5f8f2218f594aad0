// An old table's data file, and its memo file after the marker "\0MEMO\0": opened, every record
// visited and every field read, memos included.
#include "FuzzTargets.h"

#include "FuzzSupport.h"
#include "M61CB.h"

#include <QFile>

extern "C" {
CODE4* code4initP();
int code4initUndo(CODE4* code);
DATA4* d4open(CODE4* code, const char* name);
int d4close(DATA4* data);
int d4top(DATA4* data);
int d4skip(DATA4* data, long count);
int d4eof(DATA4* data);
short d4numFields(DATA4* data);
FIELD4* d4fieldJ(DATA4* data, short j);
const char* f4memoPtr(FIELD4* field);
}

int FuzzTaulaDbf(const uint8_t* parDades, size_t parMida)
{
    const QByteArray entrada(reinterpret_cast<const char*>(parDades), qsizetype(parMida));
    // The length is given because the marker starts with a NUL, which would end a plain C string
    // at once.
    static const QByteArray cMarca("\0MEMO\0", 6);
    const qsizetype marca = entrada.indexOf(cMarca);
    const QByteArray dades = marca < 0 ? entrada : entrada.left(marca);
    const QByteArray memo = marca < 0 ? QByteArray() : entrada.mid(marca + cMarca.size());
    const QString cami = FitxerFuzz(QStringLiteral("TAULA.DBF"), reinterpret_cast<const uint8_t*>(dades.constData()),
                                    size_t(dades.size()));
    const QString base = cami.left(cami.size() - 4);
    // The memo is written under both extensions, whichever the table's header calls for. The
    // folder outlives the run, so without a memo the files left by an earlier input are removed;
    // otherwise the result would depend on what was read before.
    for (const char* extensio : {".FPT", ".DBT"}) {
        if (memo.isEmpty())
            QFile::remove(base + QLatin1String(extensio));
        else
            FitxerFuzz(QStringLiteral("TAULA") + QLatin1String(extensio), reinterpret_cast<const uint8_t*>(memo.constData()),
                       size_t(memo.size()));
    }
    CODE4* code = code4initP();
    if (DATA4* taula = d4open(code, QFile::encodeName(cami).constData())) {
        int visitats = 0;
        // Stops at the first non-zero code, at the end of the table or after 200 records, which
        // bounds the time one input can take.
        for (int rc = d4top(taula); rc == 0 && !d4eof(taula) && visitats < 200; rc = d4skip(taula, 1), ++visitats)
            for (short j = 1; j <= d4numFields(taula); ++j)
                if (FIELD4* camp = d4fieldJ(taula, j))
                    (void)f4memoPtr(camp);
        // The table is closed before the CODE4 it was opened with is released.
        d4close(taula);
    }
    code4initUndo(code);
    return 0;
}

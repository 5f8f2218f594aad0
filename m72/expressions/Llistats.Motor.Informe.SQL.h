#pragma once

// The rewriting of report SQL for the print options and the database engine. It needs no report,
// so the expression builder's windows and the report engine share it.

#include "M72.Defs.Tipus.h"

#include <QString>

class tM72DadesDeThread;

class tLLInformeSQL {
public:
    // "[name]" option macros. Texts are quoted with inner quotes doubled (and, for MariaDB,
    // whose literals take backslash escapes, backslashes doubled too) and never scanned
    // again; only the program-built fragments ("sql", "expresion_...") are expanded inside,
    // at most 8 levels deep; a fragment that names itself raises ELLError. A WHERE left with
    // no condition (its macro named no option) is dropped.
    static QString AdaptaSQLSegonsOpcions(const QString& parSQL, const tM72Opcions& parOpcions, bool parMySql = false);
    static QString AdaptaSQLSegonsOpcions(const QString& parSQL, const tM72Opcions& parOpcions,
                                          tM72DadesDeThread* parContext);
    static QString AdaptaSQLaFnQ9(const QString& parSQL, tM72DadesDeThread* parContext);
    static QString AdaptaSQLaMySQL(const QString& parSQL, tM72DadesDeThread* parContext);
    // Empty unless the text is one single statement that begins with "select".
    static QString AdataSQLaNomesLectura(const QString& parSQL, tM72DadesDeThread* parContext = nullptr);
    // The four steps in order.
    static QString AdaptaSQL(const QString& parSQL, const tM72Opcions& parOpcions, tM72DadesDeThread* parContext);
};

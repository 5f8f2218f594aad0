#pragma once

// What the tests of declared dialogs share: readable texts in failures, the global object with
// the program's Spanish texts, and object records in one line.

#include "M72.DialegDef.h"
#include "M72.GLOB.h"

#include <ostream>

inline void PrintTo(const QString& parText, std::ostream* parSortida)
{
    *parSortida << '"' << parText.toStdString() << '"';
}

inline tM72GLOB& GlobDeProva()
{
    static tM72GLOB glob{QStringList{}};
    static const bool obert = glob.Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR));
    (void)obert;
    return glob;
}

inline tM72DialegDefObjecteFormulari Objecte(tM72DialegDefTipusObjecte parTipus, const QString& parNom,
                                             const QString& parCaption = QString())
{
    tM72DialegDefObjecteFormulari o;
    o.Tipus = parTipus;
    o.Name = parNom;
    o.TexteLabelSenseTag = parCaption;
    return o;
}

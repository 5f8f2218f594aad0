#pragma once

// The running program's identity as the database context reads it (filled by the global
// application object through tM72Idioma::PosaIdentitatPrograma).

#include "M72.Controls.Idioma.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

namespace programa {

inline const tM72IdentitatPrograma& Identitat()
{
    return tM72Idioma::IdentitatPrograma();
}

// Two-letter code naming the company databases and tables ("TX").
inline QString Programa2()
{
    return Identitat().Programa2;
}

// Code of the program's common database; the module code when not set apart.
inline QString Programa2B()
{
    return Identitat().Programa2B.isEmpty() ? Identitat().Programa2 : Identitat().Programa2B;
}

// Product name ("TAXORA7"); without one, the executable's name in upper case.
inline QString NomPrograma()
{
    if (!Identitat().Programa.isEmpty())
        return Identitat().Programa;
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUpper();
}

// A program argument that may be empty stands for the current program.
inline QString ProgramaOActual(const QString& parPrograma2)
{
    return parPrograma2.isEmpty() ? Programa2() : parPrograma2;
}

}  // namespace programa

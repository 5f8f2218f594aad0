#pragma once

// The running program's identity as the database context reads it (filled once at
// start-up by the global application object through tM72Idioma::PosaIdentitatPrograma).
// A step that must act as another program does so on its own thread only
// (IdentitatTemporal), never by rewriting what other threads read.

#include "M72.Controls.Idioma.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

namespace programa {

// The identity standing in for the program's own on this thread; null when none.
const tM72IdentitatPrograma* IdentitatDelFil();

// While it lives, this thread reads parIdentitat as the program's identity; the one it
// replaced comes back when it ends. Other threads keep reading the program's own.
class IdentitatTemporal {
public:
    explicit IdentitatTemporal(const tM72IdentitatPrograma& parIdentitat);
    ~IdentitatTemporal();
    IdentitatTemporal(const IdentitatTemporal&) = delete;
    IdentitatTemporal& operator=(const IdentitatTemporal&) = delete;

private:
    tM72IdentitatPrograma fIdentitat;
    const tM72IdentitatPrograma* fAnterior;
};

inline const tM72IdentitatPrograma& Identitat()
{
    const tM72IdentitatPrograma* delFil = IdentitatDelFil();
    return delFil ? *delFil : tM72Idioma::IdentitatPrograma();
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

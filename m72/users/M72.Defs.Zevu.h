#pragma once

// The operations log "C:\ZLINE72\<program code>ZEVU.TXT": one entry appended for every
// operation that copies, restores or destroys data, and one report for every unhandled error.
// Nothing reads it back; it is for support staff. Windows-1252, lines ended by CR LF, only
// ever appended to. Main thread only.

#include "M72.Defs.Errors.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class tM72Idioma;

// The log file could not be created, opened or written.
class EM72Zevu : public EM72Error {
public:
    using EM72Error::EM72Error;
};

// The log file of a program code (the running program's, Programa2B, when empty).
QString DonaRutaZevu(const QString& parPrograma);

// The heading of an entry kind 1 to 34 ("###COPIA SEGURIDAD DATOS: "...); empty for others.
QString DonaCapcaleraZevu(int parTipus);

// Appends an entry: three empty lines, the kind's heading with the date and time, the user,
// then parLinies (none when null). A kind outside 1 to 34 writes nothing, but the file is
// still created. Raises EM72Zevu.
void EscriuEntradaZevu(quint8 parTipus, const QStringList* parLinies, const QString& parPrograma,
                       const QDateTime& parMoment = QDateTime::currentDateTime());

// What the error window knows of an unhandled error.
struct tM72InformeError {
    QStringList LiniesFinestra;  // the error window's text; its first seven lines are its header
    QString ControlActiu;        // name of the focused control
    QString FinestraActiva;      // caption of the active window; empty when none is active
    bool FinestraActivaEsPrincipal = false;
    QString EmpresaExercici;     // company number and tax year joined by "/"
    QString Programa;            // the program's name
    QString ProgramaComple;      // the add-on code; empty for the program itself
    QString Usuari;
    QString DataCompilacio;
    tM72Idioma* Idioma = nullptr;  // the loaded language library, if any
};

// Appends an error report to the running program's log. Raises EM72Zevu.
void EscriuInformeErrorZevu(const tM72InformeError& parInforme,
                            const QDateTime& parMoment = QDateTime::currentDateTime());

// A label of the error report: the language library's text (at most 300 characters), else
// the built-in Spanish one; empty for a number that is not a label.
QString DonaEtiquetaInformeError(int parNumero, tM72Idioma* parIdioma);

// The text with up to two memory addresses masked ("address 0040A1B2 " becomes
// "Address ? "); "FFFFFFFF" and "00000000" are kept.
QString TreuAdrecesTextError(const QString& parText);

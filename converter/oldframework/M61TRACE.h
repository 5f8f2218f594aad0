#pragma once

// Small services of the old framework that its windows call: the trace log that an
// installation switches on by creating "C:\VELTR\HISTRACE.TXT", the running system's version
// as the old error report prints it, the scrambling of the module updater's arguments and the
// installation information file "C:\VELTR\M61ACTINFO.DAT" that the updater reads.
//
// The maker's updater is a Windows program: the arguments it would take are built here, but
// nothing starts it.

#include <QByteArray>
#include <QString>

class TM61Taula;

namespace m61 {

// Appends the text (its first 98 characters, then CR LF) to the trace log when the file
// exists. A log that cannot be opened stays off for the rest of the run; nothing is reported.
void EscriuTraca(const QString& parTexte);
// Forgets that the log was found unusable (a new run of the framework).
void ReiniciaTraca();

// One letter per known Windows version, "64" after it for a 32-bit process on 64-bit Windows;
// this system is none of them: "?". Empty when the system does not give its version.
QString DonaCodiVersioWindows();
// The name of a code ("Desconocido" for "?" or any other letter), with " (64 Bits)" when
// characters 2 and 3 are "64".
QString DonaNomVersioWindows(const QString& parCodi);

// Two upper-case hexadecimal digits of the key K, then for every byte B of the text (code
// page 1252) the two digits of (B + K + D) mod 256, D being the day of the month.
QString CodificaParametres(const QString& parTexte, quint8 parClau, int parDia);
// The same with a random key and today's day.
QString CodificaParametres(const QString& parTexte);

// The plain text of the installation information: one character of random value, then per
// field of the open company's settings table that has it "|", the category letter and the
// value with "!" for "|". parClauInicial is that first character.
QString TexteInfoActualitzacio(TM61Taula& parTaula, quint8 parClauInicial);
// Writes "C:\VELTR\M61ACTINFO.DAT" from the open company (slot 17; module "RJ" reads the "KV"
// table of the same name). Nothing without an open company; every error leaves the file as it
// was.
void GravaInfoActualitzacio();

// The updater's arguments for one module, before scrambling: "-oE -s -x" + program, " -d" +
// description (blanks as "_"), " -l" + language, " -i" + installer ("INSTTAXORA7H20..." becomes
// "INSTTXO" + the name from its thirteenth character), and " -h1" for a "TAXORA720" program.
QString ParametresActualitzacioModul(const QString& parPrograma, const QString& parDescripcio,
                                     const QString& parInstalador, int parIdioma);

}  // namespace m61

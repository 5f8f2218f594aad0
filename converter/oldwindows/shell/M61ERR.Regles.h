#pragma once

// What the old framework's error window shows and logs of an unhandled error, apart from the
// window: its texts (the language library's, or built-in ones when there is none), the message
// with its code addresses hidden, the call-stack lines, the system's description and the entry
// of the operations log.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class TM61Idioma;

// One frame of the call stack as the error window lists it.
struct TM61FramePilaError {
    QString Unitat;  // source file, with its folder
    QString Classe;  // empty for a plain routine
    QString Rutina;
    int Linia = 0;
};

// The library's text of |parNumero|; without a library the built-in text (809, 811-817), else empty.
QString DonaTexteError(int parNumero, const TM61Idioma* parIdioma);
// Every 8-digit code address after "address" (twice, as the window does) becomes "Address ? ";
// 00000000 and FFFFFFFF stay.
QString AmagaAdreces(const QString& parMissatge);
// An unmangled routine name ("bool TM61Foo::Bar<int>(QString const&) const") split into its class
// ("TM61Foo") and routine ("Bar<int>"): return type and arguments left out.
void SeparaRutinaPila(const QString& parNom, QString& parClasse, QString& parRutina);
// The unit of a stack frame: the file name without its source extension and its folders.
QString NetejaNomUnitat(const QString& parFitxer);
// The window's error block: prefix + "Error : " + message (addresses hidden), an empty line and
// at most seven frames with a line that do not lie in the unit "DB". The first block of a run
// has no prefix; every later one starts with "Multiple ".
QStringList OmplePilaCrides(const QString& parMissatge, const QList<TM61FramePilaError>& parPila);
// The prefix of the next error block, and its reset (the run's start).
QString PrefixError();
void ReiniciaPrefixError();
// "(NoFileLock) (C/S) " marks before the system's name, as they apply.
QString DonaDescripcioSistema();

// One entry of the operations log, as the error window writes it.
struct TM61EntradaError {
    QStringList Linies;       // the window's detail lines
    QString FinestraActiva;   // the program name when the main window was active
    QString ControlActiu;
    QString Missatge;
    bool Curta = false;       // no window, control and system lines
    bool TotesLesLinies = false;
};
void EscriuErrorRegistre(const TM61EntradaError& parEntrada, const TM61Idioma* parIdioma);

// The window's detail memo before the error block: the program line, company, user, date and
// time, window and control, system and an empty line.
QStringList CapcaleraDetallError(const QString& parFinestra, const QString& parControl, const QDateTime& parMoment);

// One line of the printed error page, on its row (rows are 1.5 lines of the font apart).
struct TM61LiniaImpresaError {
    int Fila = 0;
    QString Text;
};
QList<TM61LiniaImpresaError> LiniesImpressioError(const QString& parFinestra, const QString& parControl,
                                                  const QStringList& parDetall, const QString& parMissatge,
                                                  const QDateTime& parMoment);
// The lines EscriuErrorRegistre appends (for the given moment).
QStringList LiniesErrorRegistre(const TM61EntradaError& parEntrada, const TM61Idioma* parIdioma, const QDateTime& parMoment);

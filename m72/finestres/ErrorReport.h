#pragma once

// What the error window shows, logs and prints of an unhandled error, apart from the window:
// the detail lines (a header of seven lines, then the message and the program's frames of the
// stack where the error was thrown) and the lines of the printed page, each on its step.

#include "ThrowStack.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A language text by number; empty when missing.
using tM72TextIdioma = std::function<QString(int parNumero)>;

struct tM72DadesInformeError {
    QString Programa;        // program code
    QString ProgramaComple;  // add-on code; empty for the program itself
    QString Revisio;
    QString DataCompilacio;
    QString NumEmpresa;
    QString Exercici;
    QString Usuari;
    QDateTime Moment;
    QString FinestraActiva;  // caption of the active window (text 1 for the main window)
    QString ControlActiu;    // object name of the focused control
    QString VersioSistema;
    QString Missatge;
    QStringList Pila;        // formatted frames, innermost first
};

// The window's detail lines: program and edition, company, user, date and time, window and
// control, system, an empty line, the message and the stack lines.
QStringList DonaLiniesInformeError(const tM72DadesInformeError& parDades, const tM72TextIdioma& parText);

// Number of header lines of the detail lines.
constexpr int cLiniesCapcaleraInforme = 7;

struct tM72LiniaImpresa {
    int Pas;  // line n is printed at n line steps from the top
    QString Text;
    bool operator==(const tM72LiniaImpresa&) const = default;
};

// The printed report: title, the header, then the detail lines from the message on (or, when
// there are none, the message without its memory addresses), and the closing text.
QList<tM72LiniaImpresa> DonaLiniesImpressioError(const tM72DadesInformeError& parDades,
                                                  const QStringList& parLiniesDetall, const tM72TextIdioma& parText);

// The marker file "C:\ZLINE72\M72NE.TXT": when it exists no error window is shown.
bool ExisteixMarcaSenseFinestraError();

#pragma once

// What the start-up takes from the command line and the server settings before anybody logs
// in: the server, engine and SQL credentials of the main context, the user code and password
// handed over by a calling program, and the unattended mode asked for.

#include <QString>
#include <QStringList>

// The two-digit-year pivot of the program (25 for the payroll products "PY" and "LM", else
// 80); the server, engine and credentials of LlegeixConfiguracioServidor into the main
// context; the program's file prefix into the report-text language objects. Always true.
// Raises EM72ConfiguracioServidor when the server settings file cannot be read.
bool InicialitzaServidorDades(const QStringList& parArguments);

struct tM72ArgumentsInici {
    QString Usuari;           // the last argument without "/" or "-", first 10 characters
    QString Clau;             // after "/PSW=" or "/PSW:", in any case
    QString ExerciciACrear;   // "/CREAREJERCICIO:" up to its first blank: year ":" company
    QString CopiaARecuperar;  // "/RECUPERARCOPIA:" path of a backup archive, blanks kept
};

// Reads the arguments (without the program); other switches are left to their readers.
// parModul and parComple: the program's module code and the add-on it runs as.
tM72ArgumentsInici LlegeixArgumentsInici(const QStringList& parArguments, const QString& parModul,
                                         const QString& parComple);

enum tM72ModeInici {
    tmiRecuperaCopia,  // log in without a dialog, then restore the archive
    tmiCreaExercici,   // log in without a dialog, then create the company of that year
    tmiIdentificacio   // the ordinary log-in
};

// The restore and the exercise creation exist only in the tax program (module "TX").
tM72ModeInici DonaModeInici(const tM72ArgumentsInici& parArguments, const QString& parModul);

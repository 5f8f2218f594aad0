#pragma once

// The unattended backup of one company's year ("/COPIA:" on the command line): what it
// reads from the command line and the exit code it ends with.

#include <QDateTime>
#include <QString>
#include <QStringList>

class tM72DadesDeThread;

struct tM72OpcionsCopiaDirecta {
    QString Programa2;
    QString Exercici;  // a year, or "*" for the current one
    QString Empresa;
    QString Carpeta;   // destination folder
    QString Clau;      // the archive's own password; empty: none
    bool Esborrar = false;  // delete the company's older archives in the folder
};

// Exit codes of the unattended backup.
enum tM72SortidaCopiaDirecta {
    cscdFeta = 0,
    cscdFaltenOpcions = 4,
    cscdEmpresaNoTrobada = 5,
    cscdEmpresaEnUs = 6,
    cscdCancelada = 7,
    cscdNoCreada = 8
};

// "/COPIA:", "/EJERCICIO_COPIA:", "/EMPRESA_COPIA:", "/BORRAR_COPIA:" and "/PASSWORD_COPIA:"
// (a file whose first line is the password); switch names in any case, values trimmed.
// The year and company default to those given.
tM72OpcionsCopiaDirecta LlegeixOpcionsCopiaDirecta(const QStringList& parArguments, const QString& parPrograma2,
                                                   const QString& parExercici, const QString& parEmpresa);

// Writes the archive; deletes the company's older archives in the folder only once the
// new one is there. parAra: the moment that names the archive and gives "*" its year.
int ExecutaCopiaSeguretatDirecta(tM72DadesDeThread& parContext, const tM72OpcionsCopiaDirecta& parOpcions,
                                 const QDateTime& parAra = QDateTime::currentDateTime());

#pragma once

// The archives of a folder as the restore chooser lists them: which files count as archives,
// what each row shows, their order (company, then newest first), the rows that may be chosen and
// the newest archive of every company of a year.

#include <QList>
#include <QString>

struct tM72FilaCopia {
    QString Programa;     // product name, or the correspondence-texts text
    QString Descripcio;   // "0001 NAME", or the common archive's description
    QString Exercici;     // empty for a common archive
    QString Data;         // "dd/MM/yy"
    QString Hora;         // "hh:mm:ss"
    QString Mida;         // DonaTexteMida
    QString Fitxer;       // file name
    bool Comuna = false;
    bool Textos = false;  // correspondence texts: restorable from any program
    QString DataOrdre;    // "yyyymmddhhmmss"
};

// A control character ranking the unit, the size in it padded to four places, and the unit.
QString DonaTexteMida(quint64 parBytes);
// The product name of a program code; two codes name sibling products by the running program.
QString DonaNomPrograma(const QString& parCodi, bool parUsuaris, const QString& parPrograma2B);
// Whether a file name (with its extension) has the form of an archive name.
bool NomCopiaValid(const QString& parNom);

// The rows of the folder, sorted; a company archive without a company name in its summary is
// left out.
QList<tM72FilaCopia> CarregaLlistaCopies(const QString& parCarpeta, const QString& parPrograma2,
                                         const QString& parPrograma2B);
// Whether a row may be restored or deleted from the running program (parPrograma its name).
bool FilaEscollible(const tM72FilaCopia& parFila, const QString& parPrograma);
// The row to make current: the open company's newest archive of this program, else 0; -1 empty.
int FilaInicial(const QList<tM72FilaCopia>& parFiles, const QString& parPrograma2, const QString& parPrograma,
                const QString& parEmpresa, const QString& parExercici);
// All-companies mode: the newest archive of every company of this program and year.
QList<int> FilesTotesEmpreses(const QList<tM72FilaCopia>& parFiles, const QString& parPrograma,
                              const QString& parExercici);

// The tax year whose edition of the tax program restores the chosen company archive instead of
// this one, 0 when this one does: the prior-year edition hands over any other year's archive,
// the current edition only an older year's.
int ExerciciEdicioTraspas(const QString& parPrograma2, const tM72FilaCopia& parFila, const QString& parRevisioAny,
                          bool parEsProgramaHistoric);

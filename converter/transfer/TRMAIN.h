#pragma once

// TRMAIN: the converter's start-up settings and its command line. Two passes read the
// switches: the start-up pass (language, program code, database server, engine, drive) and the
// mode pass (transformation source and output, the import's model and values, the window's
// position); the mode follows from what they found.

#include <QString>
#include <QStringList>

enum class tTRMode { Importacio, Transformacio, Interactiu };

// The start-up settings, set once before any mode runs.
struct tTRConfiguracioInici {
    int Idioma = 1;                         // 1 Spanish, 2 Catalan
    QString Modul = QStringLiteral("TX");   // the module whose old data are converted
    QString Programa = QStringLiteral("TX");// selects the module of the common data
    QString Identificador = QStringLiteral("TX");  // the old framework's program identifier
    QString Host = QStringLiteral("localhost");
    QString Usuari;
    QString Clau;                           // plain, as typed or handed over
    bool ClauALaLinia = false;              // "-p" was on the command line
    bool MySql = false;
    QChar Disc = QLatin1Char('C');
    QString Executable;                     // the program's path, the command line's first item

    // The server text the engine driver expects: the host alone, or host, user and the
    // password's stored form joined by the character of code 1 when host and user are given.
    QString Servidor() const;
};

// The values of the mode pass, trimmed.
struct tTRValorsMode {
    QString Origen;          // "-transifr", upper-cased
    QString Fitxer;          // "-f": the transformation's output, the transfer's result file
    QString Model;           // "111", "190", "200" or empty
    QString FiltreEmpreses;  // "-n"
    QString Empresa;         // "-j"
    QString Exercici;        // "-a"
    QString Periode;         // "-m"
    bool Complementaria = false;  // "-c"
    QString UsuariImportacio = QStringLiteral("X");  // "-z", at most 10 characters
    int Esquerra = -1, Dalt = -1, Amplada = -1, Alcada = -1;  // "-x", "-y", "-w", "-h"
    bool ErrorsSenseCapturar = false;  // "/ERROR"
    bool ImatgesUnaAUna = false;       // "/IMG=1": the record images written one by one
};

// parArguments: the whole command line, the program's path first. parModul and
// parIdentificador are the data module and the program identifier the main block asks for.
tTRConfiguracioInici LlegeixConfiguracioInici(const QStringList& parArguments, const QString& parModul = QStringLiteral("TX"),
                                              const QString& parIdentificador = QString());
tTRValorsMode LlegeixValorsMode(const QStringList& parArguments);

// A path in this system's own form (absolute, "/..."), as the current program hands one over from
// its file dialog; any other is a path of the old program's Windows form.
bool EsCamiPrograma(const QString& parCami);
// A file path of the command line: one of this system's own form as it stands, one of the old
// program's form upper-cased as the old program wrote them.
QString CamiDeLaLinia(const QString& parCami);
tTRMode TriaMode(const tTRValorsMode& parValors);

// The company number of an import: one to four digits. The year: four digits.
bool EsNumeroEmpresaValid(const QString& parEmpresa);
bool EsExerciciValid(const QString& parExercici);
// The old file code of a company number ("-j"): padded with "0" to four and its characters
// 2 to 4 normalised as the old framework names company files ("5" gives "05", "0123" "123").
QString CodiFitxerEmpresaAntiga(const QString& parEmpresa);

// The settings key of the old data folder of an import, and the folder when none is stored.
QString ClauCarpetaImportacio(const QString& parModel);
inline const QString cCarpetaDadesAntigaDefecte = QStringLiteral("C:\\VELTR\\DATOS\\");

// How the program ends: 0 when its mode ran, else the first failure it met.
enum tTRCodiSortida {
    trs_Correcte = 0,
    trs_ValorsImportacio = 2,   // "-j" or "-a" not a company number or a year
    trs_EmpresaNoOberta = 3,    // the import's company database could not be opened
    trs_Transformacio = 4,      // the report file was not transformed or not written
    trs_ErrorInesperat = 5,     // an error no step expected, caught at the main block
    trs_ImportacioNoDisponible = 6,  // the import of that model is not in this program
    trs_TraspasIncomplet = 7,   // the interactive transfer ended with a chosen company not transferred
    trs_TraspasCancellat = 8,   // the interactive transfer was cancelled while it ran
    trs_ImportacioSenseDades = 9,     // the import found no old data to bring (its message says why)
    trs_ImportacioCancellada = 10,    // the user left the import's folder window
};

class DbConnection;

// The old data folder stored in the company's TXCNF under the key (C_DATOS of its first row);
// the default folder when no row has it, parTrobada then false.
QString LlegeixCarpetaImportacio(DbConnection& parConnexio, const QString& parClau, bool& parTrobada);
// Stores an accepted folder: a new row with C_USUARIO empty when there was none, else that row
// changed.
void GuardaCarpetaImportacio(DbConnection& parConnexio, const QString& parClau, const QString& parCarpeta,
                             bool parTrobada);

// The values of the run: set once by the main block before its mode runs.
tTRConfiguracioInici& ConfiguracioConvertidor();
tTRValorsMode& ValorsModeConvertidor();

#pragma once

// The previous generation's data converter (<installation>/VELTR/TRANS<module>M61M72), started
// for a company transfer, the withholding imports or an old report file. The database password
// never travels on its command line: it is the first line of the converter's standard input.

#include <QString>
#include <QStringList>

#include <functional>

struct tM72ResultatConvertidor {
    QString Exercici;
    QString Empresa;
};

// "C:\VELTR\TRANS" + module code + "M61M72" in the installation's mapping.
QString RutaConvertidor(const QString& parModul);
// The arguments of a transfer or an import (each switch one argument; the extra switches split
// at blanks). parEsMySql picks "-emysql", else "-efirebird" and "-d" + the company drive.
struct tM72EntradaConvertidor {
    QString FitxerResultat;
    QString Servidor, Usuari;
    bool EsMySql = false;
    QString DiscEmpreses;
    int Idioma = 1;
    int Left = -1, Top = -1, Width = -1, Height = -1;
    bool Ssl = false;
    QString Extres;
};
QStringList ArgumentsConvertidor(const tM72EntradaConvertidor& parEntrada);
// "/SSL" or "-SSL" in any case among the program's arguments.
bool TeArgumentSsl(const QStringList& parArguments);
// The converter's result lines: year and company when both are there, in that order.
tM72ResultatConvertidor LlegeixResultatConvertidor(const QStringList& parLinies);

// What the launcher asks of the windows; each may be unset.
struct tM72ServeisConvertidor {
    std::function<void(bool parActiva)> ActivaPrincipal;
    std::function<void()> DespresExecucio;  // registered pointers, the reports window, the main window active
    std::function<void(const QString& parText)> Avis;
    // A report transformation runs under the operation-in-progress window.
    std::function<void(const std::function<void()>& parFeina)> AmbOperacioEnProces;
    std::function<QStringList()> ArgumentsPrograma;
};
tM72ServeisConvertidor& ServeisConvertidor();

// Starts the program and waits for it while the windows stay alive; parEntrada goes to its
// standard input. False, with the reason, when it did not start. parCodi, when given, gets its
// exit code (-1 when it did not end by itself: it crashed or the program is closing).
bool EsperaExecucio(const QString& parPrograma, const QStringList& parArguments, const QByteArray& parEntrada,
                    QString* parError = nullptr, int* parCodi = nullptr);
// A company transfer or an import; opens the company the converter reports. False when the
// converter is missing or did not start (the user was told).
bool ExecutaConvertidorGeneracioAnterior(const QString& parModul, int parLeft, int parTop, const QString& parExtres,
                                         int parHeight, int parWidth);
// An old report file into a report document file; false when the converter is missing, did not
// start, or ended without a whole document: the reason in parError, or told to the user without
// one. A failure the converter reported itself (an exit code of its own) leaves parError empty:
// the user has seen its message.
bool ConverteixInformeGeneracioAnterior(const QString& parModul, const QString& parFitxerIfr, const QString& parFitxerDocument,
                                        QString* parError = nullptr);

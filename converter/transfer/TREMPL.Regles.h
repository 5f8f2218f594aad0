#pragma once

// The company selection's rules without its windows: the old data folder remembered between
// runs in a text file of the old root, the product name of a program code, and the marker
// files that keep the common tables from being transferred again.

#include <QList>
#include <QString>

// Root folder + the executable's name without folder and extension, upper-cased, + ".TXT".
QString FitxerCarpetaDades(const QString& parExecutable);
// The remembered folder: root + "DATOS\" when none; a folder that no longer exists on a drive
// that is not removable gives "C:\VELTR".
QString LlegeixCarpetaDades(const QString& parExecutable);
// Writes the folder when it is shorter than 1024 characters; errors are ignored.
void GravaCarpetaDades(const QString& parExecutable, const QString& parCarpeta);

// The product of a program code (its first two characters): "TAXORA7" for TX, "DURMA7" for DU,
// "SILVEX7" for SV, empty for any other. It also names the old users table.
QString DonaNomTaulaUsuaris(const QString& parCodi);

// One check box of the re-transfer window: its language text and the marker (a file, or for the
// images a mask of files) whose presence keeps the table from being transferred again.
struct tTRMarcadorRetraspas {
    QString Casella;
    int Text = 0;
    QString Marcador;
    bool EsMascara = false;
};
// In the window's order, for the root folder, data folder and program code given.
QList<tTRMarcadorRetraspas> MarcadorsRetraspas(const QString& parArrel, const QString& parCarpetaDades,
                                               const QString& parPrograma);
// Whether the marker is there (for a mask: whether any file matches it).
bool ExisteixMarcadorRetraspas(const tTRMarcadorRetraspas& parMarcador);
// Ticked: the table is transferred again (the marker goes); unticked: an empty marker file is
// made (a mask is left alone). Errors are ignored.
void AplicaMarcadorRetraspas(const tTRMarcadorRetraspas& parMarcador, bool parMarcat);

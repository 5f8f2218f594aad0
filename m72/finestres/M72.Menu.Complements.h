#pragma once

// Add-on programs of the product family hooked into the main window's "Complementos" menu: each
// is described by a small XML file in the installation folder, named by the program's two-letter
// code, "CMP_" and an identifier ("TXCMP_A5.xml"). This half reads the descriptions and builds
// the add-on's command line; the menu items and the start live in the desktop part.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct tM72Complement {
    QString Fitxer;         // the description file's name
    QString Descripcio_1;   // caption in Spanish
    QString Descripcio_2;   // caption in Catalan
    QString Modul;          // the add-on's program, a full path
    bool Exclusiu = false;  // the company is closed while it runs
    int Operacio = 0;       // its operation in the access rights

    QString Caption(int parIdioma) const { return parIdioma == 2 ? Descripcio_2 : Descripcio_1; }
};

// 100000 + 100 x the 7th character's value + the 8th's, from the file name in capitals: a digit
// counts its value in the 7th place and its value x 100 in the 8th, "A" to "Y" count 10 to 34,
// anything else 0 ("01" and "10" both give 100100, "A5" 101500, "5A" 100510).
int OperacioComplement(const QString& parNomFitxer);

// One description (a missing element leaves its field empty; each caption stands in for the
// other; a module without a folder lies in parCarpeta). None when the file is not XML.
std::optional<tM72Complement> LlegeixComplement(const QString& parFitxer, const QString& parCarpeta);

// The add-ons described in parCarpeta for program code parPrograma2, in file-name order; those
// without caption or program, or whose program does not exist, are left out.
QList<tM72Complement> DonaComplements(const QString& parCarpeta, const QString& parPrograma2);

// What the add-on's command line says of this session and the main window.
struct tM72SessioComplement {
    QStringList ArgumentsPrograma;  // this program's own arguments
    QString Usuari;
    qulonglong FinestraPare = 0;    // the application window's handle
    bool Pantalla2 = false;         // the active window lies on a second screen
    bool HiHaFinestraPrincipal = false;
    int Left = 0, Top = 0, ClientWidth = 0, ClientHeight = 0;
    bool AjudaAcoblada = false;
    bool Restaurada = false;        // neither maximised nor minimised
};

// The add-on's arguments, one list entry each; the user's password never goes on a command line
// that every local user can read, so the add-on asks for it itself.
QStringList ArgumentsComplement(const tM72SessioComplement& parSessio);

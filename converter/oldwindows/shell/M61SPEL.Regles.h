#pragma once

// The files of the old framework's spelling service (unit M61SPEL) and its rules without
// widgets: each user's configuration "M61SPEL" + user + ".CFG" (an INI file with the one section
// "M61SPEL_V1.0", keys in a fixed order), the user dictionaries "M61SPEL" + user + language +
// ".ADU" (the engine's user-dictionary block) and the main dictionaries "M61SPEL<n>.ADM" (the
// engine's main-dictionary files, naming Debian's hunspell pairs), the option value of the
// engine (bit n = option number n) and the engine's settings made from them.

#include "SpellingEngine.h"

#include <QString>
#include <QStringList>

#include <memory>

// The engine's option numbers (bit n of the option value).
enum tM61OpcioSpel : int {
    kSpelCorreccioViva = 0,      // check while typing
    kSpelCorregeixEscrivint = 1,  // correct while typing
    kSpelMajuscules = 2,
    kSpelNumeros = 3,
    kSpelEtiquetes = 4,
    kSpelInternet = 5,
    kSpelCitades = 6,
    kSpelAbreviatures = 7,
    kSpelNomesPrincipal = 8,
    kSpelRepetides = 9,
    kSpelDuesMajuscules = 10,
    kSpelUsuari1 = 11,  // to 14
};
// Check while typing, words with digits, markup, internet addresses, abbreviations, the main
// dictionary only.
constexpr quint32 kOpcionsSpelDefecte = 0x01B9;
// What the configuration window's OK keeps of the options it does not show.
constexpr quint32 kMascaraOpcionsSpelOK = 0xF901;

// The stored configuration of one user.
struct tM61ConfiguracioSpel {
    QStringList Principals;      // "_Main"
    QStringList Personals;       // "_Custom"
    QStringList PersonalsWord;   // "_MSWordCustom"
    QString PersonalActiu;       // "_ActiveCustom"
    quint32 Opcions = kOpcionsSpelDefecte;
    QString DialogX = QStringLiteral("-1");
    QString DialogY = QStringLiteral("-1");
    QStringList Carpetes;        // "_NewPaths"
    QString CaractersCita;       // "_QuoteChars"
};

QString NomSeccioConfiguracioSpel();  // "M61SPEL_V1.0"
// parCarpetaArrel + "M61SPEL" + the trimmed user code + ".CFG".
QString FitxerConfiguracioSpel(const QString& parCarpetaArrel, const QString& parUsuari);
// parCarpetaArrel + "M61SPEL" + the trimmed user code + the language number + ".ADU".
QString FitxerDiccionariUsuariSpel(const QString& parCarpetaArrel, const QString& parUsuari, int parIdioma);
// "M61SPEL" + the language number + ".ADM".
QString NomDiccionariPrincipalSpel(int parIdioma);
// The language number of a user dictionary's name: its 9th character (a one-character user
// code), 0 when that is no digit.
int IdiomaDiccionariUsuariSpel(const QString& parFitxer);
// The language number of a main dictionary's name: its 8th character, 0 when no digit.
int IdiomaDiccionariPrincipalSpel(const QString& parFitxer);

// The file's text: "_FirstRun" "+" and every key in the writing order, CR LF lines.
QByteArray TextConfiguracioSpel(const tM61ConfiguracioSpel& parConfiguracio);
// Reads the file into parConfiguracio (lists cleared first, options emptied then set from the
// keys with their read defaults). False, parConfiguracio untouched, when the file is missing or
// its "_FirstRun" is not "+". A missing or non-numeric list count gives no items; an item that
// reads empty is skipped.
bool LlegeixConfiguracioSpel(const QString& parFitxer, tM61ConfiguracioSpel& parConfiguracio);
// False when the file cannot be written (the earlier file stays as it was).
bool GravaConfiguracioSpel(const QString& parFitxer, const tM61ConfiguracioSpel& parConfiguracio);

// The dictionary folders with the program folder, then "G:\VELTR\", added when missing
// (compared without regard to case).
void CompletaCarpetesSpel(QStringList& parCarpetes, const QString& parCarpetaPrograma);
// The first folder (an old path, resolved on this system) that holds the main dictionary; empty
// when none does.
QString CarpetaAmbDiccionariSpel(const QStringList& parCarpetes, const QString& parDiccionari);

// The option value as the engine's options and back (check while typing is the value's bit 0 and
// the engine's own LiveSpelling, kept apart).
tM72OpcionsOrtografiques OpcionsMotorDeSpel(quint32 parOpcions);
quint32 OpcionsSpelDeMotor(const tM72OpcionsOrtografiques& parOpcions);
// The configuration window's OK: the options it keeps (mask 0xF901) with the ones it shows.
quint32 OpcionsSpelAcceptades(quint32 parOpcions, quint32 parMostrades);

// A user dictionary kept in the file: read when it becomes active (a missing or unreadable file
// leaves it empty), written by Save when it was modified.
std::unique_ptr<tM72DiccionariUsuari> NouDiccionariUsuariSpel(int parIdioma, const QString& parFitxer);
// False when the file cannot be written.
bool GravaDiccionariUsuariSpel(const tM72DiccionariUsuari& parDiccionari, const QString& parFitxer);

// A user dictionary kept in step with the data server: the old data are never on a data server
// here, so both do nothing.
void BaixaDiccionariUsuari(int parIdioma);
void PujaDiccionariUsuari(int parIdioma);

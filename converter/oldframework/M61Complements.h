#pragma once

// The complementary programs of the old framework's menu, described in the installation's
// complement tables (CodiModulFitxers + two characters + "_CMP.DBF" in CarpetaPrograma), the
// command line they receive and the hand-over file that tells them the application's window;
// and the program the desktop registers for a file extension.

#include <QList>
#include <QString>
#include <QStringList>

// Tags of the complement items under the menu item tagged kTagMenuComplements: at most ten.
constexpr int kTagMenuComplements = 9616;
constexpr int kPrimerTagComplement = 10240;
constexpr int kDarrerTagComplement = 10249;

struct TM61Complement {
    QString Descripcio;
    QString Modul;  // the "MODULO" value
    bool Exclusiu = false;
};

// The complements of every table in name order, at most ten. A table without its caption
// field or without "MODULO" adds none, nor does a record whose program lies outside the
// program folder.
QList<TM61Complement> LlegeixComplements();
// The program of a "MODULO" value (a leading "*" ignored) as a Windows path under
// CarpetaPrograma; empty when it leaves that folder.
QString DonaProgramaComplement(const QString& parModul);

// What the command line says of the session and the main window.
struct TM61SessioComplement {
    int Left = 0, Top = 0, ClientWidth = 0, ClientHeight = 0;
    bool Restaurada = false;
    bool Pantalla2 = false;
};
// The arguments, one entry each: user letter, company, position and size, then "/HELPDOCKED",
// "/RESTAURADA" and "/PANTALLA2" when due. The user's password is never put on a command line
// every local user can read: the complement asks for it itself.
QStringList ArgumentsComplementAntic(const TM61SessioComplement& parSessio);

// CarpetaPrograma + CodiModulFitxers + "CMP" + LletraUsuari + ".TMP"; 20 bytes, the window
// handle in decimal padded with blanks.
QString NomFitxerTraspasComplement();
bool GravaFitxerTraspasComplement(quint64 parFinestra);
void EsborraFitxerTraspasComplement();

class TM61Taula;
// Whether the typed code names an article: its own code (at most 13 characters), its supplier
// reference (tag "TAG4", any case) or, with the partner-references table open, the partner's
// reference of it; on success parCodi becomes the article's code. The additional-code steps
// read the company header table, which nothing fills here, so they never run.
bool BuscaCodiArticle(QString& parCodi, TM61Taula& parArticles, TM61Taula& parCodisAddicionals, TM61Taula* parReferencies,
                      qint32 parSoci);

// The program the desktop registers to open files of the extension (without the dot); empty
// when none, after a warning (language text 5140 for "pdf", else 597 with the extension,
// title 170) when parAvisa is set.
QString DonaProgramaAssociat(const QString& parExtensio, bool parAvisa);

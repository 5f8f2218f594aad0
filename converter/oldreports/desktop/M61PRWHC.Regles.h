#pragma once

// The preview hint files (".CNH") and the rules of a hint's lines: one XML file per table,
// image number and user letter with the chosen field names, and what one field adds to a hint
// (its caption and its value lines).

#include <QString>
#include <QStringList>

// The file's elements and version.
inline constexpr char cArrelHint[] = "HINT_A_PREVIEW";
inline constexpr char cVersioHint[] = "000001";

// The hint file of a table: data folder, table file name, image number, user letter, ".CNH".
QString NomFitxerHint(const QString& parCarpetaDades, const QString& parFitxerTaula, int parImatge,
                      const QString& parLletraUsuari);
// LlegeixCampsHint: the field list of a hint file (root HINT_A_PREVIEW, VERSION "000001", a
// CAMPOS element); false, parCamps unchanged, when the file is missing or not such a file.
bool LlegeixCampsHint(const QString& parFitxerHint, QString& parCamps);
// The XML document of a field list (ISO-8859-1).
QByteArray DocumentCampsHint(const QString& parCamps);
// What accepting the chooser does with the file: it is deleted, and written again only when the
// trimmed list is not empty and differs from the default list. False when it cannot be written.
bool GravaCampsHint(const QString& parFitxerHint, const QString& parCamps, const QString& parCampsInicials);
// A field list text split into its names (empty names dropped).
QStringList NomsLlistaCamps(const QString& parCamps);

// The caption of a table's first field: its first word and the blank (all when no blank).
QString TitolPrimerCamp(const QString& parTitol);
// Whether a field's value is hidden ("..."): a name holding "PSW" or "CLAVE", and the stored
// passwords of the old framework (U_CL_POP3, U_CL_SMTP, V_CL_FTP, V_CL_LOCAL...).
bool EsCampOcultHint(const QString& parNomCamp);
// The value lines of a memo: each line cut into trimmed pieces of 80 characters until the rest
// is empty; one empty line for a memo without text.
QStringList LiniesMemoHint(const QString& parText);
// Adds a field's caption and value lines to a hint's two lists (parValors may be null): a memo's
// further lines with empty captions; "..." for a hidden field; the invoice number field
// "L_SNUM_FAC" empty when it starts with "L", "!", "P", "@", "R", "T" or "O".
void AfegeixLiniesHint(const QString& parNomCamp, const QString& parTitol, const QString& parValor, bool parEsMemo,
                       QStringList& parTitols, QStringList* parValors);

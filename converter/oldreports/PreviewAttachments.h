#pragma once

// The attachment links of the mail-spool listing's preview: which printed texts name an
// attachment, the file name they give, and opening or saving that attachment. The message
// file is the spool's; taking an attachment out of it is the old correspondence's
// (OnExtreuAdjuntSpool). A name from page text is only ever a plain file name, put in a
// private temporary folder and handed to the program as one argument.

#include <QString>
#include <QStringList>

#include <functional>

// Takes the attachment named out of the message file into parDesti: true when the file was
// written. Set by the old correspondence; unset, no attachment opens.
extern std::function<bool(const QString& parFitxerMissatge, const QString& parNomAdjunt, const QString& parDesti)>
    OnExtreuAdjuntSpool;

// The part of language text 1368 before its "%s" (the text itself when it has none).
QString MarcaAdjunt(const QString& parText1368);
// A text record of the mail listing names an attachment: it holds one of the markers, or, in
// the program NORDIX7, "Fichero adjunto : ".
bool EsReferenciaAdjunt(const QString& parTexte, const QStringList& parMarques, const QString& parPrograma);
// The attachment's file name: the text after the marker up to ")", without its folder, in
// lower case. Empty when what is left is no plain file name ("", ".", "..", control characters).
QString NomFitxerAdjunt(const QString& parTexte, const QStringList& parMarques, const QString& parPrograma);

// Opens the attachment: taken out of the message file into a private temporary folder, the
// program given run on it and waited for, the file deleted afterwards. Returns the program's
// exit code, or -1 when nothing could be opened (no name, no program, not extracted).
int ObreAdjunt(const QString& parFitxerMissatge, const QString& parNomAdjunt, const QString& parPrograma);
// Saves the attachment as parDesti: true when written.
bool DesaAdjunt(const QString& parFitxerMissatge, const QString& parNomAdjunt, const QString& parDesti);

#pragma once

// RTF documents kept in memo fields of old tables (letter templates, letterheads, the e-mail
// footer, the annual report's texts): one zlib stream of the RTF text, its bytes escaped by
// TQ9Stream; an empty field is an empty document. The field read is "I_PPEMAIL" for the module's
// INC table (slot 18 of the table list), else the named field when the table has it, else
// "INFORME". Also the rules of merge-field names ("0012NOMBRE?": width, bare name, question
// suffix) and their placeholders, and the reader format of the rich-text control.

#include <QString>

class QIODevice;
class TM61Taula;

// The field a document of the row is read from and written to, by the rule above. Raises the
// table's field-not-found error when neither the named field nor "INFORME" exists.
QString DonaCampRTF(TM61Taula& parTaula, const QString& parCamp);

// Appends the decompressed document of the row's field to parStream (open and writable) and
// moves it to position 0. An empty INC footer reads the report library's master footer
// "M61PIE" instead. False when the compressed document is damaged: the stream then holds the
// bytes decompressed before the damage, and the caller decides what to do with the row. Raises
// the table's field-not-found error as DonaCampRTF.
bool CarregaRTFDeCamp(QIODevice& parStream, TM61Taula& parTaula, const QString& parCamp);

// Writes the document into the row's field (DonaCampRTF's rule), one zlib stream at the default
// level escaped by TQ9Stream, inside Edit and Post of the row. Raises the table's errors.
void GravaRTFACamp(TM61Taula& parTaula, const QString& parCamp, const QByteArray& parRTF);

// A merge field's name: the first four characters its width (read tolerantly: leading blanks
// and a sign, up to the first non-digit), then the bare name, then "?" or "??" for a question.
struct TCampFusio {
    int Amplada = 0;
    QString Nom;
    QString Sufix;
};
TCampFusio AnalitzaCampFusio(const QString& parNomCamp);
// The text shown for the field: the bare name, a blank, "X" up to the width less the suffix
// (or cut to it), then the suffix. "0012NOMBRE?" shows "NOMBRE XXXX?", "0004NOMBRE" "NOMB".
QString TextCampFusio(const QString& parNomCamp);

// The reader format the rich-text control loads with: the given one, a "," when it holds options
// ("-"), then "-ignoreunkownfonts" (the word processor's own spelling).
QString FormatLecturaRTF(const QString& parFormat);

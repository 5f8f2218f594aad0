#pragma once

// The rules of the old listing windows, widget-free (a split of M61LISR; the window is
// desktop/M61LISR.h): the conditions summary a listing prints from the chosen conditions, and
// in which language its captions are read.

#include <QList>
#include <QString>

// One condition of the summary: the control's tab order and its text ("Label: value",
// "-hasta 200" for a text continuing the previous one).
struct TM61EntradaCondicio {
    int Ordre = 0;
    QString Text;
};

// The entry of a control with a label and a value: "label: value", or "label value" when the
// label begins with "-"; the label loses its "&" marks and is trimmed. Empty when the value is
// blank.
QString TextCondicio(const QString& parEtiqueta, const QString& parValor);
// A caption without its "&" accelerators, trimmed.
QString NetejaCaptionCondicio(const QString& parCaption);
// The entries sorted by tab order (three-digit keys) joined with "; "; an entry beginning with
// "-" loses it, gets a leading space and goes after the previous one without separator.
QString UneixCondicionsLlistat(QList<TM61EntradaCondicio> parEntrades);
// The summary is read in the window's own captions when the listing's language index + 1 is
// the user's language, or the index is 2 and the user's language 1; otherwise every caption
// comes from the second language's text of its number.
bool ResumEnTextosPropis(int parIdiomaLlistat, int parIdiomaUsuari);

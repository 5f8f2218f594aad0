#pragma once

// The widget-free rules of the old RTF merge questions window (desktop/M61RTFPR.h): which merge
// fields are questions, the width of a question's box, the form check boxes, and how the typed
// answers go into the merge's answer list (RespostesFusio of M61MERGE.Regles.h: each entry's
// first character is the merge's marker, "-" before a proposed answer and "*" before one fixed
// for the run, the rest the answer).

#include <QList>
#include <QString>
#include <QStringList>

// A merge field is a question when its trimmed name ends in "?".
bool EsPreguntaFusioM61(const QString& parNomCamp);
// The name of a form check box.
inline const QString kCampCasellaFormulari = QStringLiteral("FORMCHECKBOX");
// The box of a question field in twips: its declared width (the name's first four characters)
// x 105, less the width its text already takes, never negative; inside a table cell whose
// attribute 29 is 2, 15 less the text's width.
int AmpladaPreguntaM61(const QString& parNomCamp, int parAmpladaTextTwips, int parAtributCella29 = 0);
// The merge's answers after the window's OK: from the entry at parComptador on, each question
// field's text (in document order) follows the entry's first character; fields beyond the
// list's end are not stored. parComptador ends past the last entry written.
void RecullRespostesFusioM61(QStringList& parRespostes, int& parComptador, const QList<QString>& parTextosPreguntes);
// A form check box shows a ballot box, ticked or not; a click swaps them (any other text becomes
// the ticked box).
inline const QString kCasellaMarcada = QStringLiteral("\u2612");
inline const QString kCasellaBuida = QStringLiteral("\u2610");
QString CommutaCasellaFormulari(const QString& parText);

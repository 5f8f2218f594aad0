#pragma once

// What the old framework's windows borrow from the current framework's controls and dialogs.
// Their headers declare picture enumerations whose member names the old framework also uses,
// so only this unit includes them.

#include <QPixmap>
#include <QString>
#include <QStringList>

class QTextEdit;

// Where a standard button picture is read, by its plain name: the high-colour "X" picture
// unless parColor16 or there is none, else the plain one; empty when neither exists.
QString DonaRutaImatgeBotoEstandard(const QString& parNom, bool parColor16);
// That picture loaded; empty when neither exists.
QPixmap CarregaImatgeBotoEstandard(const QString& parNom, bool parColor16);
// Whether a command line asks for the 16-colour pictures ("/COLOR16", any case).
bool DemanaImatgesColor16(const QStringList& parArguments);
// The big letter of a two-line button: the first character, or it, "#" and the next one.
QString NormalitzaLletraGran(const QString& parValor);
// The message boxes' marks applied to the box's text, and the box's width set.
void FormataTextMarques(QTextEdit* parCaixa, int parAmplada);

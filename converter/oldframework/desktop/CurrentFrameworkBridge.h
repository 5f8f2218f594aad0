#pragma once

// What the old framework's windows borrow from the current framework's controls and dialogs.
// Their headers declare picture enumerations whose member names the old framework also uses,
// so only this unit includes them.

#include <QPixmap>
#include <QString>

class QTextEdit;

// A standard button picture by its plain name: the high-colour "X" picture unless
// parColor16 or there is none; empty when neither exists.
QPixmap CarregaImatgeBotoEstandard(const QString& parNom, bool parColor16);
// The big letter of a two-line button: the first character, or it, "#" and the next one.
QString NormalitzaLletraGran(const QString& parValor);
// The message boxes' marks applied to the box's text, and the box's width set.
void FormataTextMarques(QTextEdit* parCaixa, int parAmplada);

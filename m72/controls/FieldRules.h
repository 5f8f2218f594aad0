#pragma once

// The arithmetic of the choice fields and the memo, without widgets: the radio group's
// columns, rows, height and button places, the values a check box or radio group stores, the
// combo's wheel stepping and the memo's End rule.

#include <QRect>
#include <QString>
#include <QStringList>

// Columns of a radio group: 1 to 16.
int LimitaColumnesRadioGroup(int parColumnes);
// ItemIndex after a write or a change of items: -1 to parNombreItems - 1.
int LimitaItemIndex(int parItemIndex, int parNombreItems);
// Rows of a radio group: items spread over the columns, rounded up.
int FilesRadioGroup(int parNombreItems, int parColumnes);

struct tFormaRadioGroup {
    int NombreItems = 0;
    int Columnes = 1;
    bool MostraTitol = true;  // the title is shown (and the caption is not empty)
    bool AmagaMarcs = false;  // flat mode
};
// The group's height: framed rows x 25 + t + 40 (at least t + 65), flat rows x 25 - 9 (at
// least 16); t is -12 without a title.
int AlcadaRadioGroup(const tFormaRadioGroup& parForma);
// The top of a row of buttons.
int DonaPosicioY_Fila(const tFormaRadioGroup& parForma, int parFila);
// The place of button parIndex in a group parAmplada wide (16 high, one column wide).
QRect PosicioBotoRadio(const tFormaRadioGroup& parForma, int parAmplada, int parIndex);

// The stored value of the item at parItemIndex; empty for -1 or past the items.
QString ValorCampAFitxer(const QStringList& parItemsFitxer, int parItemIndex, int parNombreItems);
// The item of a stored value; -1 when the values lack it.
int ItemIndexDeValor(const QStringList& parItemsFitxer, const QString& parValor);

// The combo's item after a wheel turn; the same index when it cannot move.
int ItemIndexDespresRoda(int parItemIndex, int parNombreItems, bool parAvall);

// Whether End in a memo stands at the end: the caret at the end of the text, or before a line
// break with nothing selected, or the whole text selected.
bool FiDeMemoPremBotoFIN(const QString& parText, int parCaret, int parSeleccio);

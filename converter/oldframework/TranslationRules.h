#pragma once

// The rules by which a window's controls take their texts from the language texts, apart from
// the controls themselves: the window translation (desktop/FormTranslation) applies them by class.

#include "LanguageTexts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Radio groups: item i (from 0) takes the text of number tag + i + 1.
QStringList ItemsRadioGroup(const TM61Idioma& parIdioma, int parTag, int parItems);
// TM61RadioGroup shows its caption only with MostraTitol.
QString TitolRadioGroup(const QString& parText, bool parMostraTitol);
// Tab sheets lose their caption under visual themes.
QString TitolPestanya(const QString& parText, bool parTemesActius);
// Menu items: 9608 adds the program year (2001 + AnyVersio); 10240 to 10249 keep their caption
// (the complementary programs' menu), answered as an empty optional.
std::optional<QString> TitolMenu(const TM61Idioma& parIdioma, int parTag, const QString& parAnyVersio);

// TM61Boto2Lin: in number mode the caption is emptied and the second caption shows the tag.
struct TTextsBoto2Lin {
    QString Caption;       // set only in number mode
    QString Caption2Lin;
    QString Hint;
    bool BuidaCaption = false;
};
TTextsBoto2Lin TextsBoto2Lin(const TM61Idioma& parIdioma, int parTag);

// String grids: column c's title is the text of number tag + c.
QStringList TitolsColumnes(const TM61Idioma& parIdioma, int parTag, int parColumnes);
// Combo boxes: the "|"-separated parts of the tag's whole entry.
QStringList ItemsCombo(const TM61Idioma& parIdioma, int parTag);
// TM61DCombo: numbered items ("0. ", "1. " ... or " . " first when the first item is blank);
// parts whose second character is "." go in unchanged (a leading blank turns the "." into a blank).
QStringList ItemsDCombo(const QString& parEntrada, bool parPrimerItemBlanc);
// TGcPreg of the search windows: with an empty value, a second edit reading "TODOS"/"TOTS" takes
// text 254 and "TODAS"/"TOTES" text 261; 0 when neither applies.
int TextTotsPregunta(const QString& parValor, const QString& parSegonEdit);
// TM61BotonsImprimir: each inner button's hint is the hint part of its own tag.
QStringList HintsBotonsImprimir(const TM61Idioma& parIdioma, const QList<int>& parTags);

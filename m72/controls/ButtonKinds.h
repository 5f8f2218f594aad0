#pragma once

// The kinds of the framework's buttons and their rules that need no window: which function
// key a button stands for, which key cap it paints, the caption and picture of a long button,
// the special glyph of a two-line button and how a language caption splits into its parts.
//
// Keys are the platform-neutral virtual-key codes the framework uses throughout (F1 0x70,
// Delete 0x2E, ...); VKDeTeclaQt maps a Qt key onto them.

#include "ButtonImages.h"

#include <QString>

namespace VK {
constexpr int Retorn = 0x0D, Escapada = 0x1B, Espai = 0x20, RePag = 0x21, AvPag = 0x22, Fi = 0x23,
              Inici = 0x24, Esquerra = 0x25, Amunt = 0x26, Dreta = 0x27, Avall = 0x28, Insereix = 0x2D,
              Suprimeix = 0x2E, Tab = 0x09, Retroces = 0x08, F1 = 0x70, F2 = 0x71, F12 = 0x7B;
}

// The virtual key of a Qt key (letters and digits by their character code); 0 for others.
int VKDeTeclaQt(int parTeclaQt);

enum tM72SpeedButtonTipusBoto : quint8 {
    tM72Indefinit, tM72Config,
    tM72TSB_F1, tM72TSB_F2, tM72TSB_F3, tM72TSB_F4, tM72TSB_F5, tM72TSB_F6,
    tM72TSB_F7, tM72TSB_F8, tM72TSB_F9, tM72TSB_F10, tM72TSB_F11, tM72TSB_F12,
    tM72TSB_Anterior, tM72TSB_Seguent, tM72TSB_Amunt, tM72TSB_Avall,
    tM72TSB_INS, tM72TSB_SUP, tM72TSB_INI, tM72TSB_FIN, tM72TSB_INT, tM72TSB_ESC,
};

// The function key of a kind (0 for none).
int VKDeTipusBoto(tM72SpeedButtonTipusBoto parTipus);
// The key cap a kind paints (tCap for none), the disabled twin when parDesactivat.
tM72TipusImatge TeclaDeTipusBoto(tM72SpeedButtonTipusBoto parTipus, bool parDesactivat);
// Margin of a speed button's glyph: 4 for the arrow and undefined kinds, else 6.
int MargeSpeedButton(tM72SpeedButtonTipusBoto parTipus);

enum tM72ButtonTipusBoto : quint8 { tM72TB_INT, tM72TB_ESC, tM72TB_Cap };
tM72TipusImatge TeclaDeTipusButton(tM72ButtonTipusBoto parTipus, bool parDesactivat);

enum tM72ButtonTipusBotoLlarg : quint8 {
    tM72TSBLL_Si, tM72TSBLL_No, tM72TSBLL_Cancelar, tM72TSBLL_Aceptar,
    tM72TSBLL_Ignorar, tM72TSBLL_Reintentar, tM72TSBLL_Imprimir,
};

// What a kind of long button shows and answers.
struct tM72DefinicioBotoLlarg {
    QString Caption;        // the designer's caption
    int ModalResult;        // 0 for none
    int TagText;            // the language text of its caption
    tM72TipusImatge Glyph;
};
tM72DefinicioBotoLlarg DefinicioBotoLlarg(tM72ButtonTipusBotoLlarg parTipus);

// Modal results of the message box and the long buttons.
namespace mr {
constexpr int Cap = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}

enum tM72Boto2LinGlyphEspecial : quint8 {
    tb2lg_Cap, tb2lg_RePag, tb2lg_AvPag, tb2lg_Espai, tb2lg_Asterisc, tb2lg_Reintentar, tb2lg_Ignorar,
    tb2lg_Aceptar, tb2lg_Cancelar, tb2lg_Mes, tb2lg_Menys, tb2lg_Si, tb2lg_No,
};
// The picture of a special glyph; tCap for tb2lg_Cap.
tM72TipusImatge ImatgeGlyphEspecial(tM72Boto2LinGlyphEspecial parGlyph);

// At most two characters: the first, and "#" and the character after it when that is not a
// blank ('F#2' stays, 'Filtro' gives 'F', 'AB#C' gives 'A#C').
QString NormalitzaCaptionLlGran(const QString& parValor);

// A language caption split into a two-line button's parts.
struct tM72Caption2Lin {
    bool CanviaGlyph = false;  // false: the glyph is left as it was
    tM72Boto2LinGlyphEspecial Glyph = tb2lg_Cap;
    QString LletraGran;
    QString Text;
};
// "KEY$text": AVPAG, REPAG, *, SP, + and - choose a glyph and no big letter; any other key is
// the big letter in capitals. Without "$" no big letter and the glyph stays.
tM72Caption2Lin AdaptaCaptioniGlyphSegonsLang(const QString& parText);

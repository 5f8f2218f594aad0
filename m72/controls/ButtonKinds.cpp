#include "ButtonKinds.h"

#include <Qt>

int VKDeTeclaQt(int parTeclaQt)
{
    if (parTeclaQt >= Qt::Key_F1 && parTeclaQt <= Qt::Key_F12)
        return VK::F1 + (parTeclaQt - Qt::Key_F1);
    if ((parTeclaQt >= Qt::Key_A && parTeclaQt <= Qt::Key_Z) || (parTeclaQt >= Qt::Key_0 && parTeclaQt <= Qt::Key_9))
        return parTeclaQt;
    switch (parTeclaQt) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK::Retorn;
    case Qt::Key_Escape: return VK::Escapada;
    case Qt::Key_Space: return VK::Espai;
    case Qt::Key_PageUp: return VK::RePag;
    case Qt::Key_PageDown: return VK::AvPag;
    case Qt::Key_End: return VK::Fi;
    case Qt::Key_Home: return VK::Inici;
    case Qt::Key_Left: return VK::Esquerra;
    case Qt::Key_Up: return VK::Amunt;
    case Qt::Key_Right: return VK::Dreta;
    case Qt::Key_Down: return VK::Avall;
    case Qt::Key_Insert: return VK::Insereix;
    case Qt::Key_Delete: return VK::Suprimeix;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK::Tab;
    case Qt::Key_Backspace: return VK::Retroces;
    default: return 0;
    }
}

int VKDeTipusBoto(tM72SpeedButtonTipusBoto parTipus)
{
    if (parTipus >= tM72TSB_F1 && parTipus <= tM72TSB_F12)
        return VK::F1 + (parTipus - tM72TSB_F1);
    switch (parTipus) {
    case tM72TSB_Anterior: return VK::Esquerra;
    case tM72TSB_Seguent: return VK::Dreta;
    case tM72TSB_Amunt: return VK::Amunt;
    case tM72TSB_Avall: return VK::Avall;
    case tM72TSB_INS: return VK::Insereix;
    case tM72TSB_SUP: return VK::Suprimeix;
    case tM72TSB_INI: return VK::Inici;
    case tM72TSB_FIN: return VK::Fi;
    case tM72TSB_INT: return VK::Retorn;
    case tM72TSB_ESC: return VK::Escapada;
    default: return 0;
    }
}

tM72TipusImatge TeclaDeTipusBoto(tM72SpeedButtonTipusBoto parTipus, bool parDesactivat)
{
    tM72TipusImatge tecla = tCap;
    if (parTipus >= tM72TSB_F1 && parTipus <= tM72TSB_F12)
        tecla = static_cast<tM72TipusImatge>(tTecla_F1 + 2 * (parTipus - tM72TSB_F1));
    else if (parTipus >= tM72TSB_INS && parTipus <= tM72TSB_ESC)
        tecla = static_cast<tM72TipusImatge>(tTecla_INS + 2 * (parTipus - tM72TSB_INS));
    return parDesactivat ? ImatgeTeclaDesactivada(tecla) : tecla;
}

int MargeSpeedButton(tM72SpeedButtonTipusBoto parTipus)
{
    switch (parTipus) {
    case tM72Indefinit:
    case tM72Config:
    case tM72TSB_Anterior:
    case tM72TSB_Seguent:
    case tM72TSB_Amunt:
    case tM72TSB_Avall: return 4;
    default: return 6;
    }
}

tM72TipusImatge TeclaDeTipusButton(tM72ButtonTipusBoto parTipus, bool parDesactivat)
{
    const tM72TipusImatge tecla = parTipus == tM72TB_INT ? tTecla_INT : parTipus == tM72TB_ESC ? tTecla_ESC : tCap;
    return parDesactivat ? ImatgeTeclaDesactivada(tecla) : tecla;
}

tM72DefinicioBotoLlarg DefinicioBotoLlarg(tM72ButtonTipusBotoLlarg parTipus)
{
    switch (parTipus) {
    case tM72TSBLL_Si: return {QStringLiteral("Si"), mr::Yes, 102, tBotoLlarg_Aceptar};
    case tM72TSBLL_No: return {QStringLiteral("No"), mr::No, 103, tBotoLlarg_Cancelar};
    case tM72TSBLL_Aceptar: return {QStringLiteral("Aceptar"), mr::Ok, 104, tBotoLlarg_Aceptar};
    case tM72TSBLL_Ignorar: return {QStringLiteral("Ignorar"), mr::Ignore, 106, tBotoLlarg_Aceptar};
    case tM72TSBLL_Reintentar: return {QStringLiteral("Reintentar"), mr::Retry, 107, tBotoLlarg_Reintentar};
    case tM72TSBLL_Imprimir: return {QStringLiteral("Imprimir"), mr::Cap, 112, tBotoLlarg_Imprimir};
    case tM72TSBLL_Cancelar:
    default: return {QStringLiteral("Cancelar"), mr::Cancel, 105, tBotoLlarg_Cancelar};
    }
}

tM72TipusImatge ImatgeGlyphEspecial(tM72Boto2LinGlyphEspecial parGlyph)
{
    switch (parGlyph) {
    case tb2lg_RePag: return tImatge_RePag;
    case tb2lg_AvPag: return tImatge_AvPag;
    case tb2lg_Espai: return tImatge_Espai;
    case tb2lg_Asterisc: return tImatge_Asterisc;
    case tb2lg_Reintentar:
    case tb2lg_Ignorar: return tBotoLlarg_Reintentar;
    case tb2lg_Aceptar:
    case tb2lg_Si: return tBotoLlarg_Aceptar;
    case tb2lg_Cancelar:
    case tb2lg_No: return tBotoLlarg_Cancelar;
    case tb2lg_Mes: return tBotoSigneMes;
    case tb2lg_Menys: return tBotoSigneMenys;
    default: return tCap;
    }
}

QString NormalitzaCaptionLlGran(const QString& parValor)
{
    if (parValor.isEmpty())
        return {};
    const int coixinet = int(parValor.indexOf(u'#'));
    if (coixinet >= 0 && coixinet + 1 < parValor.size() && parValor.at(coixinet + 1) != u' ')
        return parValor.left(1) + u'#' + parValor.at(coixinet + 1);
    return parValor.left(1);
}

tM72Caption2Lin AdaptaCaptioniGlyphSegonsLang(const QString& parText)
{
    tM72Caption2Lin parts;
    const int dolar = int(parText.indexOf(u'$'));
    if (dolar < 0) {
        parts.Text = parText;
        return parts;
    }
    const QString clau = parText.left(dolar);
    parts.Text = parText.mid(dolar + 1);
    parts.CanviaGlyph = true;
    const QString clauMajuscules = clau.toUpper();
    if (clauMajuscules == u"AVPAG")
        parts.Glyph = tb2lg_AvPag;
    else if (clauMajuscules == u"REPAG")
        parts.Glyph = tb2lg_RePag;
    else if (clau == u"*")
        parts.Glyph = tb2lg_Asterisc;
    else if (clauMajuscules == u"SP")
        parts.Glyph = tb2lg_Espai;
    else if (clau == u"+")
        parts.Glyph = tb2lg_Mes;
    else if (clau == u"-")
        parts.Glyph = tb2lg_Menys;
    else
        parts.LletraGran = clauMajuscules;
    return parts;
}

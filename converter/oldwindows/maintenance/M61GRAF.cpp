/*
 * Builds a chart definition's starting fonts; the title goes through a helper because its bold
 * flag is set after Amb.
 */
#include "M61GRAF.h"

namespace {

TFontInforme FontTitolGrafic()
{
    TFontInforme font = TFontInforme::Amb(QStringLiteral("Arial"), 14);
    font.Bold = true;
    return font;
}

}  // namespace

TM61GrafDef::TM61GrafDef()
    : TituloFont(FontTitolGrafic()),
      EjeVTitFon(TFontInforme::Amb(QStringLiteral("Arial"), 12)),
      EjeHTitFon(TFontInforme::Amb(QStringLiteral("Arial"), 12))
{
}

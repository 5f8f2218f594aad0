#pragma once

// Printer-resident fonts of dot-matrix and text printers ("alternative fonts"): the list of a
// printer's fonts by pitch, and the choice of one for a text item from its family and pitch.

#include <QList>
#include <QString>

enum class TPasFont { cpi20, cpi17, cpi15, cpi12, cpi10, cpi6, cpi5 };

// The face name and size (points) of a text item's font.
struct TFontText {
    QString Nom;
    int Mida = 0;
};

struct TFontImpresora {
    TFontText Font;
    TPasFont Pas = TPasFont::cpi10;
};

// One font a printer's device context enumerates, measured in twips.
struct TFontEnumerada {
    static constexpr quint32 kDispositiu = 0x2;  // device font
    static constexpr quint32 kRaster = 0x1;      // raster font
    QString Nom;
    quint32 TipusFont = 0;
    int AmpladaMitjana = 0;  // average character width
    int Alcada = 0;
};

TPasFont PasDeAmplada(int parAmpladaTwips);
// The printer's resident bitmap fonts (device and raster exactly) by pitch, then face name.
void LlistaFontsImpressora(const QList<TFontEnumerada>& parEnumerades, QList<TFontImpresora>& parLlista);
// "Courier 10cpi" gives COURIER, "Draft 17 CPI" DRAFT, "Roman" ROMAN.
QString NomBaseFont(const QString& parNom);
// A font of the family (a draft font when the family is empty) not wider than the pitch asked,
// else the first of exactly that pitch; the font is left alone when none fits.
void TriaFontImpressora(TFontText& parFont, const QList<TFontImpresora>& parLlista, TPasFont parPas,
                        const QString& parFamilia);
// Only on the printer's own canvas: the preview keeps the report's fonts.
void AjustaFontImpressora(bool parCanvasImpressora, const QList<TFontImpresora>& parLlista, const QString& parFamilia,
                          TPasFont parPas, TFontText& parFont);

#include "GridCellProperties.h"

void tM72GridPropietatsCelda::Inicialitza(bool parAmbCursorLineaEntera)
{
    *this = tM72GridPropietatsCelda();
    Enabled = true;
    Editable = !parAmbCursorLineaEntera;
    PararEnAutoIncrementa = tpaa_Si;
    Visible = true;
    PintarZero = true;
    Formatat = true;
    FontName = QStringLiteral("VeltronaFX8");
    FontSize = 9;
    ComparteixCeldaAmbColumna = -1;
}

void tM72GridPropietatsCelda::CalculaValors(int parDecimalsMoneda)
{
    if (Decimals.isNull())
        Decimals = Tipus == tMoneda ? parDecimalsMoneda : 0;
    if (Longitud.isNull()) {
        if (Tipus == tSubcompte)
            Longitud = 8;
        else if (Tipus == tData)
            Longitud = DataAmbAny4Digits ? 10 : 8;
        else
            Longitud = 30;
    }
    if (Alineacio == tM72alAlinecioSegonsTipusDada)
        Alineacio = (Tipus == tNumeric || Tipus == tNumericPositiu || Tipus == tMoneda) ? tM72alcDreta
                                                                                        : tM72alcEsquerra;
}

int tM72GridPropietatsCelda::CalculaWidth() const
{
    if (AmpladaPixelsForcada != 0)
        return AmpladaPixelsForcada == -1000 ? 0 : AmpladaPixelsForcada;
    const int longitud = Longitud.toInt();
    if (longitud == 1)
        return 12;
    if (FontName == u"VeltronaFX9")
        return longitud * 9 + 7;
    if (FontName != u"Courier New")
        return longitud * 8 + 7;
    return FontSize == 16 ? longitud * 15 : longitud * 10;
}

/*
 * Walks a ruler in steps of one millimetre, keeps the steps that carry a mark and gives each its
 * kind, label and pixel. The extent only decides where the walk stops; positions come from the
 * fixed scales.
 */
#include "Regla.Regles.h"

#include <algorithm>

namespace {

constexpr int kDecimesMaximesRegla = 5000;  // 500 mm

// Pixels to tenths of a millimetre at the screen's resolution, as the ruler's logical units.
int PixelsADecimesRegla(int parPixels, int parPixelsPerPolzada)
{
    // 96 pixels at 96 per inch give 254. The product is taken in 64 bits so that it cannot
    // overflow, and a resolution of zero or less gives 0.
    return parPixelsPerPolzada > 0 ? int(qint64(parPixels) * 254 / parPixelsPerPolzada) : 0;
}

TMarcaRegla MarcaReglaDe(int parDecimes, int parPixel)
{
    TMarcaRegla marca;
    marca.Decimes = parDecimes;
    marca.Pixel = parPixel;
    // 200 becomes a centimetre labelled "2", 150 a half centimetre, and 120 keeps the default
    // DosMm.
    if (parDecimes % 100 == 0) {
        marca.Tipus = TMarcaRegla::Centimetre;
        marca.Etiqueta = QString::number(parDecimes / 100);
    } else if (parDecimes % 100 == 50) {
        marca.Tipus = TMarcaRegla::MigCentimetre;
    }
    return marca;
}

bool TeMarcaRegla(int parDecimes) { return parDecimes % 100 == 0 || parDecimes % 100 == 50 || parDecimes % 20 == 0; }

}  // namespace

int FilaMarcaVertical(int parDecimes) { return parDecimes * 4 / 10; }

// The mark is rounded to the nearest pixel: 100 gives 9727 / 254 = 38. The origin is converted
// apart, so it moves all marks equally without changing their spacing.
int ColumnaMarcaHoritzontal(int parDecimes, int parOrigen) { return parOrigen * 96 / 254 + (parDecimes * 96 + 127) / 254; }

QList<TMarcaRegla> MarquesReglaVertical(int parAlcada, int parPixelsPerPolzadaY, int parDesplacament)
{
    QList<TMarcaRegla> marques;
    const int limit = std::min(PixelsADecimesRegla(parAlcada, parPixelsPerPolzadaY) + 100, kDecimesMaximesRegla);
    for (int m = 0; m < limit; m += 10)
        if (TeMarcaRegla(m))
            marques.append(MarcaReglaDe(m, FilaMarcaVertical(m) + parDesplacament));
    return marques;
}

QList<TMarcaRegla> MarquesReglaHoritzontal(int parAmplada, int parPixelsPerPolzadaX, int parRetallDreta, int parOrigen)
{
    QList<TMarcaRegla> marques;
    int limit = PixelsADecimesRegla(parAmplada, parPixelsPerPolzadaX);
    if (parRetallDreta >= 0 && parRetallDreta < parAmplada)
        limit = PixelsADecimesRegla(parRetallDreta, parPixelsPerPolzadaX) + 100;
    limit = std::min(limit, kDecimesMaximesRegla);
    for (int m = 0; m < limit; m += 10)
        if (TeMarcaRegla(m))
            marques.append(MarcaReglaDe(m, ColumnaMarcaHoritzontal(m, parOrigen)));
    return marques;
}

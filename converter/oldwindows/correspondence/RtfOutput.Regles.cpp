/*
 * Turns page sizes, margins, names and captions into the values the printing and export steps work
 * with. The functions keep no state and can be called in any order; results depend on the
 * arguments alone. The paper function writes into the caller's configuration, and throws before
 * its first write when a size does not fit.
 */
#include "RtfOutput.Regles.h"

#include "M72.Defs.Errors.h"

#include <QFileInfo>

#include <cmath>

namespace {

constexpr double kTwipsPerMm10 = 566.929 / 100.0;

int TwipsAMm10Rtf(int parTwips)
{
    return int(std::lround(parTwips / kTwipsPerMm10));
}

int TwipsAMmRtf(int parTwips)
{
    return int(std::lround(parTwips / (kTwipsPerMm10 * 10)));
}

}  // namespace

void AplicaPaginaRTFAConfiguracio(const TM61PaginaRTF& parPagina, TW14ConfiguracioImpressora& parConfig)
{
    const int llargada = TwipsAMm10Rtf(parPagina.AlcadaTwips);
    const int amplada = TwipsAMm10Rtf(parPagina.AmpladaTwips);
    // The device settings keep the sizes in 16 bits.
    if (llargada >= 65536 || amplada >= 65536 || llargada < 0 || amplada < 0)
        throw EM72Error(QStringLiteral("Error de rango: el papel de %1 x %2 mm no cabe en la configuración de la impresora")
                            .arg(amplada / 10.0, 0, 'f', 1)
                            .arg(llargada / 10.0, 0, 'f', 1));
    // The sides are swapped back for landscape, so A4 is recognised either way round: 16837 wide
    // by 11905 high gives costat 210 and alt 297. The stored length and width are not swapped:
    // that page keeps 2100 and 2970.
    const int costat = parPagina.Apaisada ? TwipsAMmRtf(parPagina.AlcadaTwips) : TwipsAMmRtf(parPagina.AmpladaTwips);
    const int alt = parPagina.Apaisada ? TwipsAMmRtf(parPagina.AmpladaTwips) : TwipsAMmRtf(parPagina.AlcadaTwips);
    if (parPagina.A4 || (alt == 297 && (costat == 210 || costat == 216)))
        parConfig.Paper = 9;
    else
        parConfig.Paper = 256;
    parConfig.LlargadaPaper = quint16(llargada);
    parConfig.AmpladaPaper = quint16(amplada);
    parConfig.Orientacio = parPagina.Apaisada ? 2 : 1;
}

int ArrodoneixMargeGraficTwips(int parTwips)
{
    // Rounding to four decimals first keeps a floating-point residue such as 126.99999999 from
    // losing a whole millimetre in the cut below. 1000 twips are 17.6389 mm, cut to 17, which
    // returns as 964 twips; the 128 makes the integer division round to the nearest twip.
    const double mm = std::round(std::abs(parTwips) * 2.54 / 1440.0 * 10.0 * 10000.0) / 10000.0;
    const int mmSencers = int(mm);
    return (mmSencers * 14400 + 128) / 254;
}

int PaginaInicialDialegRTF(int parPaginaActual)
{
    return parPaginaActual == -1 ? 1 : parPaginaActual;
}

QString NomFitxerExportacioRTF(const QString& parNom, const QString& parExtensio)
{
    // The extension is changed as the old file routines did: whatever follows the last "." of the
    // name (not of a folder).
    const QString sufix = QFileInfo(parNom).suffix();
    QString base = parNom;
    // The extra 1 removes the dot: "informe.pdf" loses four characters.
    if (!sufix.isEmpty())
        base.chop(sufix.size() + 1);
    return base + parExtensio;
}

QString FiltreExportacioGraficRTF(bool parCatala)
{
    // Both languages list the formats in the same order, so an index chosen in the dialog means
    // the same format in either.
    if (parCatala)
        return QStringLiteral("Document RTF (*.rtf)|*.RTF|Mapa de Bits (*.bmp)|*.BMP|Enhanced Metafiles (*.emf)|*.EMF|"
                              "Document PDF (*.pdf)|*.PDF");
    return QStringLiteral("Documento RTF (*.rtf)|*.RTF|Mapa de Bits (*.bmp)|*.BMP|Enhanced Metafiles (*.emf)|*.EMF|"
                          "Documento PDF (*.pdf)|*.PDF");
}

QString TitolExecucioFusioRTF(const QString& parTexte337, const QString& parTitol, const QString& parPlantilla)
{
    // No separator is put between the two parts, and the template is appended untrimmed.
    const QString titol = parTitol.trimmed();
    return parTexte337 + (titol.isEmpty() ? parPlantilla : titol);
}

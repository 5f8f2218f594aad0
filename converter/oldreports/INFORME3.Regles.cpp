/*
 * Turns a report's settings and the runner's options into plain values: button states, hint texts,
 * paper and page order. The functions work on their arguments and keep no memory between calls,
 * except for the hook, the picture folder and the printer settings, which are shared by the whole
 * program. For paper, PaperPerInforme merges what the report forces with what the printer has, and
 * EscriuPaperConfiguracio takes such a merged value and writes it into the shared settings.
 */
#include "INFORME3.Regles.h"

#include "Informe.h"
#include "InformeImpressio.h"
#include "M61PRNDL.Regles.h"
#include "ResourceLibrary.h"

#include <array>

// Empty until something assigns it, and calling an empty std::function throws, so test it before
// the call.
std::function<void(const QString& NomComponentInforme, TAvaluadorBasic& Avaluador)> OnPreparaVariablesInforme;

TEstatBotonsPreview EstatBotonsPreview(bool parPermetConfigurar, bool parPermetRedefinir, bool parPermetEnviar,
                                       bool parPermetExportar, int parTipusBotoFi, const QString& parPrefixModul)
{
    TEstatBotonsPreview estat;
    // A module program (the converter is always one) leaves defining and sending to its caller.
    const bool senseModul = parPrefixModul.isEmpty();
    // Final button type 1 keeps the printer set-up enabled even when parPermetConfigurar is false.
    estat.Config = parPermetConfigurar || parTipusBotoFi == 1;
    estat.DefinirLlistat = parPermetRedefinir && senseModul;
    estat.M61BotoF2 = parPermetEnviar && senseModul;
    estat.M61BotoF4 = parPermetExportar;
    return estat;
}

TBotoFiPreview BotoFiPerTipus(int parTipusBotoFi)
{
    // Each pair is picture and hint text, at the position of its type: type 3 gives picture 29 and
    // text 267.
    static constexpr std::array<TBotoFiPreview, 6> kBotons{{{27, 266}, {21, 269}, {22, 246}, {29, 267}, {23, 246},
                                                            {28, 268}}};
    // Checked before the cast below, where a negative type would become a huge index. Unknown
    // types get the defaults of the struct, 28 and 246.
    if (parTipusBotoFi < 0 || parTipusBotoFi >= int(kBotons.size()))
        return {};
    return kBotons[size_t(parTipusBotoFi)];
}

const QList<QPair<QString, int>>& HintsBotonsPreview()
{
    static const QList<QPair<QString, int>> kHints{
        {QStringLiteral("Config"), 40550},    {QStringLiteral("DefinirLlistat"), 108},
        {QStringLiteral("FerPetit"), 40551},  {QStringLiteral("FerGran"), 40552},
        {QStringLiteral("Plana"), 40553},     {QStringLiteral("Amplada"), 40554},
        {QStringLiteral("Real"), 40555},      {QStringLiteral("M61BotoF1"), 157},
        {QStringLiteral("M61BotoF2"), 143},   {QStringLiteral("M61BotoF3"), 141},
        {QStringLiteral("Primer"), 40556},    {QStringLiteral("AntPlana"), 40557},
        {QStringLiteral("SegPlana"), 40558},  {QStringLiteral("Ultim"), 40559},
        {QStringLiteral("Cancelar"), 166},    {QStringLiteral("BotoPautat"), 146},
        {QStringLiteral("BotoThumbs"), 128},  {QStringLiteral("BotoHint"), 136}};
    return kHints;
}

QString LlistaFormatsExportacio(bool parPermetXml)
{
    struct Format {
        const char* Descripcio;
        const char* Extensio;
    };
    static constexpr std::array<Format, 7> kFormats{{{"Texto", "txt"},
                                                     {"Texto Delimitado", "csv"},
                                                     {"Excel", "xls"},
                                                     {"Excel con Títulos", "xls"},
                                                     {"Documento PDF", "pdf"},
                                                     {"Facturae v3.2", "xml"},
                                                     {"Facturae v3.2 firmada", "xsig"}}};
    QString llista;
    for (const Format& format : kFormats) {
        // The whole extension is compared, so only the "xml" entry depends on parPermetXml.
        const bool xml = QLatin1String(format.Extensio) == QLatin1String("xml");
        if (xml && !parPermetXml)
            continue;
        // The line break starts a second line in the hint.
        if (xml)
            llista += QStringLiteral("\r\n");
        llista += QStringLiteral("  ") + QString::fromUtf8(format.Descripcio) + QStringLiteral(", ");
    }
    // Every entry ends in a comma and a space, so the last two characters go; trimmed then takes
    // the two leading spaces of the first entry. The list cannot be empty here, because the other
    // entries are added unconditionally.
    llista.chop(2);
    return llista.trimmed();
}

QString HintExportacioPreview(const TFitxerDLL* parFitxer, bool parPermetXml)
{
    QString hint = DonaHintORecurs(parFitxer, 471);
    return hint.replace(QStringLiteral("%1"), LlistaFormatsExportacio(parPermetXml));
}

QString LiniaIdentificacioPreview(const QString& parTaulaLlibreria, const QString& parNom,
                                  const QString& parFitxerInforme)
{
    if (!parTaulaLlibreria.isEmpty())
        return parTaulaLlibreria + QStringLiteral(" - ") + parNom;
    return parFitxerInforme;
}

bool InformeForcaPaper(const TInforme& parInforme)
{
    return parInforme.Papel != -1 || parInforme.Orientacion != TOrientacion::toNoForzarNinguna;
}

TPaperImpressora PaperPerInforme(const TInforme& parInforme, const TPaperImpressora& parActual)
{
    TPaperImpressora paper = parActual;
    if (parInforme.Papel != -1) {
        // Code and size travel together, so a report with code 0 brings its own dimensions along.
        paper.Codi = parInforme.Papel;
        paper.Ample = parInforme.AnchoPapel;
        paper.Llarg = parInforme.AltoPapel;
    }
    if (parInforme.Orientacion == TOrientacion::toForzarVertical)
        paper.Orientacio = 0;
    else if (parInforme.Orientacion == TOrientacion::toForzarApaisada)
        paper.Orientacio = 1;
    return paper;
}

void EscriuPaperConfiguracio(const TPaperImpressora& parPaper)
{
    TW14ConfiguracioImpressora& configuracio = ConfiguracioImpressoraM61();
    // Only a custom paper writes its size; for a standard code the length and width fields keep
    // what they had.
    if (parPaper.Codi == 0) {
        configuracio.Paper = quint16(m61::kPaperPersonalitzat);
        configuracio.LlargadaPaper = quint16(parPaper.Llarg);
        configuracio.AmpladaPaper = quint16(parPaper.Ample);
    } else {
        configuracio.Paper = quint16(parPaper.Codi);
    }
    // Moves from 0 and 1 to 1 and 2: landscape 1 is written as 2, anything else as 1.
    configuracio.Orientacio = parPaper.Orientacio == 1 ? 2 : 1;
}

bool EsPlanaMesNovaInforme(int parPlanesPerFull, int parProduides, int parPagina)
{
    const int perFull = parPlanesPerFull <= 0 ? 1 : parPlanesPerFull;
    if (perFull == 1)
        return parProduides == parPagina;
    // With 4 pages a sheet, page 3 is the newest once 4 x 2 + 1 = 9 pages have been produced.
    return parProduides >= perFull * (parPagina - 1) + 1;
}

QString& CarpetaImatgesInforme()
{
    static QString carpeta;
    return carpeta;
}

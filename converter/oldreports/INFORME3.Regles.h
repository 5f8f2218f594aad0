#pragma once

// The report runner's rules that need no window: the preview's buttons and the final button by
// the runner's options, their hints, the identity line, the paper and orientation a report
// forces on its printer, which rendered page is the newest one the page caches take, and the
// hook through which a data model prepares the variables of a report about to be shown.

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class TAvaluadorBasic;
class TFitxerDLL;
class TInforme;

// Called with each report the runner shows, once it is loaded and before its window opens, so
// that a data model can define variables for it: the report name of the report component that
// runs it (empty when the report belongs to no report component) and the report's evaluator.
extern std::function<void(const QString& NomComponentInforme, TAvaluadorBasic& Avaluador)> OnPreparaVariablesInforme;

// The preview's buttons as the runner's options and the module leave them.
struct TEstatBotonsPreview {
    bool Config = true;          // printer set-up
    bool DefinirLlistat = true;  // define report
    bool M61BotoF2 = true;       // e-mail and fax
    bool M61BotoF4 = true;       // export
};
// parPrefixModul: the global module's module file prefix (never empty in the converter, which
// then leaves define-report and e-mail/fax disabled).
TEstatBotonsPreview EstatBotonsPreview(bool parPermetConfigurar, bool parPermetRedefinir, bool parPermetEnviar,
                                       bool parPermetExportar, int parTipusBotoFi, const QString& parPrefixModul);

// The final button's picture and hint text by TipusBotoFi (0 print ... 5 several faxes).
struct TBotoFiPreview {
    int Imatge = 28;
    int TextHint = 246;
};
TBotoFiPreview BotoFiPerTipus(int parTipusBotoFi);

// The preview's buttons and the numbers of the texts their hints come from.
const QList<QPair<QString, int>>& HintsBotonsPreview();
// The export button's hint: text 471 with the engine's export formats (the invoice format only
// when the report allows XML export).
QString HintExportacioPreview(const TFitxerDLL* parFitxer, bool parPermetXml);
// The list of export formats as the hint shows them.
QString LlistaFormatsExportacio(bool parPermetXml);

// "library table - report name" when a library is set, else the report file.
QString LiniaIdentificacioPreview(const QString& parTaulaLlibreria, const QString& parNom,
                                  const QString& parFitxerInforme);

// A printer's paper and orientation (code 0: a custom size in tenths of a millimetre;
// orientation 0 portrait, 1 landscape).
struct TPaperImpressora {
    qint32 Codi = 9;
    qint32 Ample = 0;
    qint32 Llarg = 0;
    int Orientacio = 0;
    bool operator==(const TPaperImpressora&) const = default;
};
// Whether the report forces a paper (Papel not -1) or an orientation (not "as the printer").
bool InformeForcaPaper(const TInforme& parInforme);
// What the printer takes for the report: its forced paper and orientation, the printer's own
// for what it does not force.
TPaperImpressora PaperPerInforme(const TInforme& parInforme, const TPaperImpressora& parActual);
// The same written into the framework's printer settings: paper code (256 with length and
// width for a custom size), orientation 1 portrait or 2 landscape.
void EscriuPaperConfiguracio(const TPaperImpressora& parPaper);

// The report engine's base folder for pictures: relative picture names of a report are taken
// from it. The runner sets it before loading a report.
QString& CarpetaImatgesInforme();

// Page parPagina has just been rendered: it is the newest one (P logical pages a sheet, 0
// counting as 1: P = 1 and produced = page, or P > 1 and produced >= P x (page - 1) + 1).
bool EsPlanaMesNovaInforme(int parPlanesPerFull, int parProduides, int parPagina);

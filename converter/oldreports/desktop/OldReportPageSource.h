#pragma once

// An old report run as the preview's page source: a page is rendered on the recording canvas
// seen through the old engine's twips mapping (a preview page), with the report's margins set
// to 0 in zero-margin mode and the page's background picture drawn first at the margins; the
// report may not be interrupted while a page renders; its hint areas become the page's hinted
// fields; its question markers ("XIDENTIFXQUENTAROXPREGX" and the number) name the answers
// kept in the report.

#include "InformeImpressio.h"
#include "Llistats.Preview.FontPlanes.h"

#include <QStringList>

#include <atomic>
#include <memory>

class TInforme;

// The marker an old report prints in place of a question field, followed by its number.
inline constexpr char16_t cMarcaPreguntaInformeAntic[] = u"XIDENTIFXQUENTAROXPREGX";

class TFontPlanesInforme : public tLLFontPlanesPreview {
public:
    // The run and the report stay the caller's; parInforme may be none (a stand-in run).
    TFontPlanesInforme(TExecucioInforme& parExecucio, TInforme* parInforme);

    TExecucioInforme& Execucio() const { return fExecucio; }
    TInforme* Informe() const { return fInforme; }

    // Zero-margin mode: the four margins are 0 while a page renders.
    bool ModeSenseMarges = false;
    // Background picture files, one per page (entry n - 1 for page n).
    QStringList Fons;
    // Set while the render thread works on the report.
    bool EnFilPreview() const { return fEnFil.load(); }
    // Logical pages a sheet (labels across; 1 otherwise).
    int PlanesPerFull() const;
    // The first logical page of a sheet.
    int PrimeraPlanaLogica(int parFull) const;

    bool ImprimeixPlana(int parNumPlana, tLLCanvas& parCanvas, tLLCanvas& parCanvasPautat) override;
    int PlanesProduides() const override;
    bool EsComplet() const override;
    bool Avortat() const override;
    bool EsPlanaMesNova(int parNumPlana) const override;
    QList<tLLCampHint> CampsHintPlana() const override;
    void PosaEnFilPreview(bool parEnFil) override { fEnFil.store(parEnFil); }
    bool TePreguntes() const override;
    bool LlegeixMarcaPregunta(const QString& parTexte, tLLMarcaPregunta& parMarca) const override;
    QString RespostaPregunta(const tLLMarcaPregunta& parMarca) const override;
    bool TeLinksPropis() const override { return true; }
    bool EsReferenciaAdjunt(const QString& parTexte) const override;
    // Language text 1368 of both languages, before its name, and the program's code.
    QStringList MarquesAdjunt;
    QString Programa;

private:
    TExecucioInforme& fExecucio;
    TInforme* fInforme;
    std::atomic<bool> fEnFil{false};
    // A page failed: the run ended, no page follows.
    bool fFallada = false;
};

std::unique_ptr<TFontPlanesInforme> FontPlanesInformeAntic(TExecucioInforme& parExecucio, TInforme* parInforme);

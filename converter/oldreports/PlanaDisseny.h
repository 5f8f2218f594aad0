#pragma once

// TPlanaDisseny: one design page of an old report, a section of it (header, detail, footer,
// group page). Its Tag is its index in the report's page table. An external page (a letterhead)
// keeps its items in a file or a table blob and loads them on demand.

#include "NouControls.h"

class TInforme;

class TPlanaDisseny : public TNouCustomControl {
public:
    explicit TPlanaDisseny(TComponentInforme* parOwner);
    const TClasseInforme& Classe() const override;
    static const TClasseInforme& ClassePlanaDisseny();

    bool Alineament = true;
    qint32 Align = 0;  // alNone
    QStringList Formula;
    bool SaltPlana = false;
    bool SaltPlanaAbans = false;
    bool IniNumPlana = false;
    bool Repetir = true;
    QString Caption;
    qint32 GSizeX = 283, GSizeY = 283;
    long double GCSizeX = 0.5L, GCSizeY = 0.5L;
    bool GEnabled = true;
    bool GVisible = false;
    qint32 GColor = clBlue;
    bool GRatlles = false;
    QStringList AbansImprimir, DespresImprimir;
    bool CambioBooleano = false;
    bool Externa() const { return fExterna; }
    void SetExterna(bool parValor) { fExterna = parValor; }
    QString Fitxer, BaseDades, Taula, Camp, AliasExterna;
    QStringList Busqueda;
    QString Fondo;

    // Designer state kept with the page.
    bool ExternaCarregada = false;
    qint32 AlcadaPixelsRecordada = 0, THeightRecordada = 0;
    qint32 FilaGrisDesDe = -1, PosicioGrisDesDe = -1;

    TInforme* Informe() const;  // the parent report, when there is one

    // Grid defaults through the write accessors.
    void ReixaPerDefecte();
    // Children by Top, then Left, topmost first (the order later code walks them in).
    void OrdenaItemsPerPosicio();
    // Reloads an external page from its source; the message (empty when none) is returned.
    QString RecarregaExterna();
    // Saves an external page to its source (raises EM72Error with 45021 on failure).
    void GuardaExterna();

    // As a section of a run: the ruled-paper shading, the background picture (never on the
    // printer), the report's section hook, then the items.
    void Imprimeix(TCanvasInforme* parCanvas, qint32 parX, qint32 parY, const m61::TRect& parArea) override;
    // Whether a section of this height and index alternates the ruled-paper shading.
    static bool EsSeccioPautable(const TInforme& parInforme, int parIndex, qint32 parTHeight);

private:
    bool fExterna = false;
};

// A label, a shape or a formula on a page, at a pixel rectangle; any other class raises
// "Clase no prevista".
TItemInforme* CreaItemPlana(TPlanaDisseny& parPlana, const QByteArray& parClasse, const QRect& parRectangle);

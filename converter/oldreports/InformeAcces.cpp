// TInforme's page access (Informe split): any page on request, pages before it generated
// without a canvas (the run started again when the page is not ahead), the end test, and the
// labels-across mode in which several logical pages of a narrow report share one sheet.

#include "Formula.h"
#include "Informe.h"
#include "NouShape.h"

bool TInforme::EsUltimPeu() const
{
    return fFasePagina == PeuInforme && fPeuInformeFet && fComptadorPagines != 0;
}

void TInforme::GeneraFinsPagina(int parPagines)
{
    if (parPagines <= fComptadorPagines) {
        fComptadorPagines = 0;
        fSenseDades = false;
        PosaFontLiniaPreparada(*this, false);
        Impressio.PeticioAvortar = false;
    }
    if (FuenteAlternativa && Impressio.FontsImpressora.isEmpty())
        SetFuenteAlternativa(false);
    bool mes = true;
    while (fComptadorPagines < parPagines && mes)
        mes = GeneraPagina(nullptr);
}

bool TInforme::PaginaLogica(TCanvasInforme* parCanvas, int parPagina)
{
    if (fComptadorPagines > 0 && fComptadorPagines == parPagina - 1)
        return GeneraPagina(parCanvas);
    GeneraFinsPagina(parPagina - 1);
    if (fComptadorPagines == parPagina - 1 && parPagina >= 1)
        return GeneraPagina(parCanvas);
    return false;
}

bool TInforme::ImprimeixPagina(TCanvasInforme* parCanvas, int parPagina)
{
    AreesHint.clear();
    const QList<TComponentInforme*> components = Components();
    if (parPagina == Impressio.PaginaDesde)
        for (TComponentInforme* c : components)
            if (auto* formula = dynamic_cast<TFormula*>(c))
                formula->ComptadorImpressions = 0;
    for (TComponentInforme* c : components)
        if (auto* shape = dynamic_cast<TNouShape*>(c); shape && shape->Shape() != TMyShapeType::mstHorzLine) {
            const auto* seccio = dynamic_cast<TItemInforme*>(shape->Pare());
            shape->PreparaEstatPagina(seccio ? seccio->THeight() : 0);
        }
    if (ModePlanesPerFull == 0)
        return PaginaLogica(parCanvas, parPagina);

    const qint32 marges[4] = {MarIz(), MarDe(), MarSu(), MarIn()};
    const auto restaura = [&] {
        SetMarSu(marges[2]);
        SetMarIn(marges[3]);
        SetMarDe(marges[1]);
        SetMarIz(marges[0]);
    };
    SetMarIz(396);
    SetMarDe(396);
    SetMarSu(-566);
    SetMarIn(-850);
    // Without a paper width the logical pages would fall on one another: one page a sheet.
    const qint32 ample = DonaAmplePaperTwips();
    if (ample <= 0) {
        ModePlanesPerFull = 2;
        PlanesPerFull = 1;
    }
    bool resultat = true;
    try {
        const qint32 perFull = PlanesPerFull;
        for (qint32 i = qint32(parPagina - 1) * perFull + 1; i <= qint32(parPagina) * PlanesPerFull; ++i) {
            resultat = PaginaLogica(parCanvas, i);
            if (!resultat)
                break;
            if (ample > 0)
                SetMarIz(MarIz() + ample);
            if (ModePlanesPerFull == 1) {
                PlanesPerFull = qMax(1, (fAreaImprimible.Right - fAreaImprimible.Left) / ample);
                ModePlanesPerFull = 2;
            }
        }
    } catch (...) {
        restaura();
        throw;
    }
    restaura();
    return resultat;
}

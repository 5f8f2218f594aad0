#pragma once

// A report run for the printing and export windows' tests: a number of pages of a number of
// rows; each page drawn on a canvas writes "Pagina <n> copia <c>", and each row of a page
// generated for a text or workbook export hands the writer its two formula items (a code and an
// amount) and ends its section. A hook runs before each page (to press Esc, grab the dialog...).

#include "Formula.h"
#include "Informe.h"
#include "InformeImpressio.h"
#include "ValorAval.h"

#include <functional>

class ReportRunStandIn : public TExecucioInforme {
public:
    ReportRunStandIn(int parPlanes, int parFilesPerPlana = 1) : fPlanes(parPlanes), fFiles(parFilesPerPlana)
    {
        fInforme.InicialitzaDisseny();
        TPlanaDisseny* detall = fInforme.Plana(fInforme.Detall);
        Codi = new TFormula(&fInforme);
        Codi->SetPare(detall);
        Codi->CoordenadaExport = 10;
        Import = new TFormula(&fInforme);
        Import->SetPare(detall);
        Import->CoordenadaExport = 8;
    }

    TInforme& Informe() { return fInforme; }
    TFormula* Codi;
    TFormula* Import;
    std::function<void(int Pagina)> AbansDePlana;
    QString TitolRun = QStringLiteral("Clientes");
    const TFitxerDLL* Texts = nullptr;
    QList<TTipusCanvasInforme> Canvas;

    TEstatImpressio& Estat() override { return fInforme.Impressio; }
    void ObreExecucio() override { fObert = true; }
    void BuidaRegistresAvancats() override {}
    bool ImprimeixPagina(TCanvasInforme* parCanvas, int parPagina) override
    {
        if (AbansDePlana)
            AbansDePlana(parPagina);
        if (parPagina < 1 || parPagina > fPlanes)
            return false;
        fComptador = parPagina;
        // The first page uses up the label cells left empty, as the generator does.
        Estat().PrimeraEtiquetaColumna = Estat().PrimeraEtiquetaFila = 0;
        if (parCanvas) {
            Canvas << parCanvas->Tipus();
            const QRect on = parCanvas->Rectangle(1440, -1440, 4 * 1440, -360);
            parCanvas->Dispositiu().DrawText(on, QStringLiteral("Pagina %1 copia %2").arg(parPagina).arg(fCopia),
                                             tLLFont(), 0);
        }
        if (TSortidaExportacio* sortida = Estat().SortidaExportacio)
            for (int fila = 1; fila <= fFiles; ++fila) {
                const int n = (parPagina - 1) * fFiles + fila;
                sortida->EscriuFormula(*Codi, QStringLiteral("C%1").arg(n), TValorAval::Text(QStringLiteral("C%1").arg(n)),
                                       true);
                sortida->EscriuFormula(*Import, QString::number(n), TValorAval::Real(n), true);
                sortida->FiLiniaExportacio();
            }
        return parPagina < fPlanes;
    }
    int PlanesGenerades() const override { return fComptador; }
    bool EsUltimPeu() const override { return fComptador == fPlanes; }
    void Atura() override { fObert = false; }
    void PosaNumCopia(int parCopia) override { fCopia = parCopia; }
    QString Titol() const override { return TitolRun; }
    const TFitxerDLL* FitxerIdioma() const override { return Texts; }
    bool Obert() const { return fObert; }

private:
    TInforme fInforme;
    int fPlanes;
    int fFiles;
    int fComptador = 0;
    int fCopia = 0;
    bool fObert = false;
};

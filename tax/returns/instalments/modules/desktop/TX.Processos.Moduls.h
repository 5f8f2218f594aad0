#pragma once

// TTXModuF: the "Cálculo de Módulos" window. Company by company, each activity under the
// modules regime: its epigraph, the units of its income-tax and VAT modules with the yield,
// indices, instalments and annual yield, and the VAT quotas, commissions, payments on account
// and annual quota. The window shows the state of tTXEstatModuls in its grids and panels and
// hands it what the user types; the state computes and saves through the logic half.

#include "GridCellProperties.h"
#include "MdiChild.h"
#include "TX.Processos.Moduls.Estat.h"

#include <QPointer>
#include <functional>
#include <memory>

class QSpeedButton;
class tM72Descripcio;
class tM72Edit;
class tM72Label;
class tM72Marc;
class tM72Memo;
class tM72SpeedButton;
class tM72StringGrid;
struct tResultatRecalculModuls;

class TTXModuF : public tM72FillaMDIF {
    Q_OBJECT
public:
    TTXModuF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXModuF() override;

    tTXEstatModuls& EstatModuls() { return *fEstat; }
    bool CalMostrarLlistatModulsRecalculats = true;

    tM72Edit* Codi;
    tM72Descripcio* Descripcio;
    tM72Edit* Orden;
    tM72Edit* Epigraf;
    tM72Descripcio* NomEpigraf;
    tM72Label* TitolFitxer;
    tM72Label* LUsuari;
    tM72Label* LRendNetRed5;
    tM72Marc* MarcObservacions;
    tM72Memo* Observacions;
    tM72StringGrid* GridIRPF;
    tM72StringGrid* GridCorreccionsIRPF;
    tM72StringGrid* GridTPCPagFrac;
    tM72StringGrid* GridResumIRPF;
    tM72StringGrid* GridPagamentsIRPF;
    tM72StringGrid* GridIVA;
    tM72StringGrid* GridCorreccionsIVA;
    tM72StringGrid* GridTPCaCompte;
    tM72StringGrid* GridTPCResidus;
    tM72StringGrid* GridComissionsIVA;
    tM72StringGrid* GridSumaQuotes;
    tM72StringGrid* GridIngACompteIVA;
    tM72StringGrid* GridTPCQuotaMin;
    tM72Descripcio* RendimentAnual;
    tM72Descripcio* QuotaCorregida;
    tM72Descripcio* IngresComptePrevi;
    tM72Descripcio* OperacionsCorrents;
    tM72Descripcio* QuotaMinima;
    tM72Descripcio* QuotaAnual;
    tM72Edit* ImpQSop;
    tM72Edit* ImpDevQSopAP;
    tM72Boto2Lin* Boto2LinO;
    tM72SpeedButton* BotoAmunt;
    tM72SpeedButton* BotoAvall;

    // Opens the edition's window (ObreFinestraModulsEdicio) or brings it forward, on the company's
    // activity of that order.
    static void TXMostraActivitat(int parEmpresa, int parOrdre);
    // The recalculation of every activity under the progress window; lists the changed ones.
    void FerRecalculGlobal();
    // The activity sheet of the shown activity, with the direct-print options given.
    void ImprimeixFitxaModuls(tM72Opcions parOpcions);
    // The list of the activities a global recalculation changed, straight to the preview.
    void LlistaModulsRecalculats(const tResultatRecalculModuls& parResultat);

    // ---- The user's flow (also driven by tests)
    void CodiIntro();
    void EpigrafIntro();
    void BotoINTClick();
    void BotoINIClick();
    void BotoFINClick();
    // The activity's sheet by mail: the report straight to the correspondence form, or the
    // correspondence window itself for a user without the modules' access.
    void BotoF2Click();
    void BotoINSClick();
    void BotoSUPClick();
    void Mou(tTXModulsMoviments parMoviment);
    void Boto2LinAClick();
    void Boto2LinBClick();
    void Boto2LinCClick();
    void Boto2LinDClick();
    void Boto2LinOClick();
    // Shows the state's activity in every grid and panel.
    void MostraActivitat();
    void PosaPosicioModuls(int parPosicio);
    bool FormCloseQuery() override;

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void ObraTaules() override;
    void TancaTaules() override;
    void PosaTotEnBlanc() override;

private:
    tM72StringGrid* CreaReixa(const QString& parNom, int parColumnes, int parFiles, int parFixes, int parX, int parY,
                              int parAmplada, int parAlcada);
    void PropietatsCelda(tM72StringGrid* parReixa, int parCol, int parRow, tM72GridPropietatsCelda& p);
    bool ValidaCella(tM72StringGrid* parReixa, int parCol, int parRow, QString& parText);
    void AutoIncrementa(tM72StringGrid* parReixa, bool parEndavant, int& parCol, int& parRow);
    void SurtDeReixa(tM72StringGrid* parReixa);
    void EntraReixa(tM72StringGrid* parReixa, int parCol, int parFila);
    // Backspace: a module grid entered from behind (its last row with a module), and the
    // block before the input VAT (commissions, VAT lines, income-tax lines); false when none is open.
    void EntraReixaEnrere(tM72StringGrid* parReixa);
    bool TornaABlocAnterior();
    void EntraComCanvi();
    void MostraActivitatTrobada();
    void TornaAEmpresa();
    bool CabenObservacions() const;
    void Distribueix();
    void AplicaTitol();
    void MostraPanell(tM72Descripcio* parPanell, const Money& parImport);
    bool TeAcces(int parOperacio) const;

    TTXModulsF_B* fLogica;
    std::unique_ptr<tTXEstatModuls> fEstat;
    QWidget* PanellPrincipal;
};

extern QPointer<TTXModuF> TXModuF;

// The window's menu command, the report group and the hint that opens an activity; the
// program's start-up calls it.
void InstallaFinestraModuls();
QWidget* ObreFinestraModuls();
// The modules window of the program's edition, which its menu item opens: the one an edition
// installs in OnObreFinestraModulsEdicio, else this one.
std::function<QWidget*()>& OnObreFinestraModulsEdicio();
QWidget* ObreFinestraModulsEdicio();


#pragma once

// tM72MantMDIF: the MDI child every maintenance window derives from. A page control with the
// main tab Mant (code, title, observations), the global-edit tab EdGlo (a database grid over
// the whole table) and the tabs of the table's extra fields; the button bar per tab and state;
// the open and close protocol of its tables. Its logic half (tM72MantMDI_B) works on value
// copies of the bound controls (vLlistaObj); this window copies them to and from its widgets
// around every call.

#include "BoundControls.h"
#include "M72.CampsExtra.Tipus0.h"
#include "MaintenanceLogic.h"
#include "MdiChild.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class tM72DBGrid;
class tM72Edit;
class tM72Label;
class tM72Memo;
class tM72Pagecontrol;
struct tM72GridPropietatsCelda;
class tM72cExtraControls;
class TM72cExtraFrame;

// The extra-fields designer over a window: built by the designer's owner and installed at
// start-up; none: the configuration button of the maintenance tabs stays disabled.
using tM72ObreDissenyCampsExtra = std::function<TM72cExtraFrame*(QWidget* parFinestra, tM72cExtraControls& parControls,
                                                                 const QColor& parColorMarcs)>;
extern tM72ObreDissenyCampsExtra OnObreDissenyCampsExtra;

// The list of the global-edit grid (F4) for the window's right and help and the grid's options:
// installed at start-up by the reports' floor; none: F4 lists nothing.
using tM72ObreLlistaEdGlo = std::function<void(int parOperacio, int parHelpContext, const tM72Opcions& parOpcions)>;
extern tM72ObreLlistaEdGlo OnObreLlistaEdGlo;

// The running designer as the window sees it: its verdict (0 while designing, 1 accepted, 2
// not) and whether its host is closing. The designer posts message 1802 to the window when
// it finishes; the design surface itself derives from it.
class TM72cExtraFrame : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    int cExtraResultat = 2;
    // The host is closing: the surface leaves its events alone when it goes.
    bool TancatDesdeParent = false;
};

// The global object's supervisor, or the main context's real one without a global object.
bool EsSupervisorMant();

class tM72MantMDIF : public tM72FillaMDIF {
    Q_OBJECT
public:
    // parColorMarcs: frame and title colour of the window.
    tM72MantMDIF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions, const QColor& parColorMarcs);
    ~tM72MantMDIF() override;

    // ---- Form
    tM72Pagecontrol* PageControl;
    QWidget* Mant;
    QWidget* PanellPrincipal;
    tM72Label* LabelCodi;
    tM72Edit* Codi;
    tM72Label* TitolFitxer;
    QWidget* PanelOBSERVACIO;
    tM72Label* LOBSERVACIO;
    tM72Memo* MemoEditOBSERVACIO;
    QWidget* EdGlo;
    tM72DBGrid* DBGrid;
    tM72Label* TitolEdGlo;
    QWidget* IconoFiltreDBGRID;
    QLabel* ImatgeFiltratEdGlo;
    QMenu* PopupMenuEdGlo;
    QAction* MenuItemEdGloOrdenar;
    QAction* MenuItemEdGloBuscar;
    QAction* MenuItemEdGloCambioGlobal;
    // Created by the observations layout when the table has a second memo field.
    tM72Label* LOBSERVACIO2 = nullptr;
    tM72Memo* MemoEditOBSERVACIO2 = nullptr;

    const QColor ColorMarcs;
    QString NomFormMDIOrigen;
    tM72CacheUsuaris CacheUsuaris;
    bool NoMostrarPestanyesCampsExtra = false;
    bool fColumnesEdGloConfigurables = true;

    tM72MantMDI_B* BackEndMant() const;

    // ---- Bound controls
    tM72LlistaObj vLlistaObj;
    // Descendants add their bound controls, then call the base (the extra-field tabs').
    virtual void OmpleLlistaObjectes();
    static bool CalAfegirALlistaObjectes(QObject* parComponent);
    void AfegeixALlistaObjectes(QWidget* parComponent);
    QWidget* WidgetDeControl(const tM72ControlEnllacat* parControl) const;
    tM72ControlEnllacat* ControlDeWidget(const QWidget* parWidget) const;
    // The widgets' values into the list (before the logic half reads it).
    void ControlsALlista();
    // Hidden by the window (itself or a panel it sits on; a tab not shown hides nothing).
    bool ControlAmagat(const QWidget* parControl) const;
    // The list into the widgets (after the logic half wrote it).
    void LlistaAControls();
    // The logic half's operations on the widgets.
    bool MouRegistre(tM72MantenimentMoviment parMoviment);
    bool GravaRegistre(tM72BDError& parTipusError, QString& parCampError);
    bool GravaNouRegistre(bool parEsNou, QString& parCampError, tM72BDError& parTipusError);
    bool EsborraRegistre();
    // The record's picture fitted into the panel the image sits on; hidden without one.
    void CarregaImatge(QLabel* parImatge, tM72Taula& parTaula, bool& parHiHaAnnex);

    virtual bool EsPestanyaManteniment() const;
    void PosaTotEnBlanc() override;
    // A link's forced code: a shown record is left and the code is shown from the main tab.
    void ObertaDesDe(QObject* parCridador, const QString& parCodiForcat) override;
    void ObraTaules() override;
    bool PotTancarTaules() override;
    void TancaTaules() override;
    void PosaPosicio(tM72Posicio parPosicio) override;
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

    // ---- Tabs
    // A change of tab through the changing and change handling; false when refused.
    bool CanviaPestanya(int parIndex);
    virtual void PageControlChange();
    bool PageControlChanging();

    // ---- Global edit
    void ConstrueixReixaEdGlo();
    void GravaConfigEdGlo();
    void DBGridObtePropietatsDBCelda(tM72GridPropietatsCelda& parPropietats, int parCol, const QVariantList& parValorsClau,
                                     const QVariantList& parValorsColumnes);
    void BotoF2Click(Qt::KeyboardModifiers parModificadors);
    void BotoF3Click();
    void BotoF4Click();
    void BotoConfigClick();
    void Boto2LinAClick();
    // The options the F4 list is run with.
    tM72Opcions DonaOpcionsLlistaEdGlo() const;
    // The values of the "?" marks of the grid's added conditions, in their order.
    QVariantList ValorsFiltresEdGlo() const;
    const QStringList& LListaFieldNamesEdGlo() const { return fLListaFieldNamesEdGlo; }
    QString FiltreAfegitEdGlo() const { return fFiltreAfegit; }
    void ImatgeFiltratEdGloClick();

    // ---- Extra fields
    void ConstrueixPestanyesCampsExtra();
    // The design cycle: opens the designer, stores its result.
    void ObreDissenyCampsExtra();
    void fGravaEstructuraiPosicionamentCampsExtraSiCaliTancaFinestraDefinicio();
    TM72cExtraFrame* CExtraFrameDisseny() const { return fCExtraFrameDisseny; }
    bool HaCanviatEstructuraCampsExtra = false;
    bool HaCanviatPredefinitsCampsExtra = false;

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void PanelOBSERVACIOResize();
    void Distribueix();
    // The main tab's own controls; descendants place theirs after calling it.
    virtual void DistribueixMant();

private:
    struct tEnllac {
        QPointer<QWidget> Widget;
        std::unique_ptr<tM72ControlEnllacat> Objecte;
    };
    void PreparaReixaEdGlo();
    void LlegeixRegistreDeReixa();
    void MissatgeDescripcioExtra();
    void ColocaIconaFiltre();
    void TancaDissenyCampsExtra();
    bool EsEdGlo() const;
    QString CampColumnaActiva() const;
    const tM72DefTaula* DefTaula() const;

    std::vector<tEnllac> fEnllacos;
    QWidget* fPestanyaOrigen = nullptr;
    int fPestanyaActual = 0;
    int fNumTaula = -1;
    QString fFiltreAfegit;
    QStringList fLListaFieldNamesEdGlo;
    QList<int> fLlistaAmpladaCamps;
    bool fCalGravarConfigEdGlo = false;
    bool fCanviantPestanya = false;
    tM72cExtraControls* cExtraControls = nullptr;
    tM72cExtraEstructura cExtraEstructuraBDPreviACanvi;
    QPointer<TM72cExtraFrame> fCExtraFrameDisseny;
};

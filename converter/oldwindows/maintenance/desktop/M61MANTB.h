#pragma once

// TM61MantBotons: the button bar at the foot of the old record-maintenance windows. Bound to the
// window's data source (one TM61Taula), it drives the record-by-record maintenance: codes typed
// in "CODI", moves, insertion as a copy of the shown record, accept, cancel, delete, the search
// by typed values or through the search window, the grid sheet "EdGlo", the record picture and
// the predefined values. It owns none of the data controls: it finds them among its Owner's
// children by class and by fixed names. The unit is split: M61MANTB.cpp (buttons, modes,
// enabling), M61MANTB.Cerca.cpp (auxiliary table, searches, copy by reference),
// M61MANTB.Imatges.cpp (pictures, predefined values), M61MANTB.Accions.cpp (the buttons'
// actions and the close query); the rules without widgets are ../M61MANTB.Regles.h.

#include "DataControlBar.h"
#include "M61MANTB.Regles.h"

#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class TM61Boto2Lin;
class TM61BotoAceptar;
class TM61BotoDEL;
class TM61BotoF1;
class TM61BotoF2;
class TM61BotoF3;
class TM61BotoF4;
class TM61BotoFIN;
class TM61BotoINI;
class TM61BotoINS;
class TM61BotoAnteriorReg;
class TM61BotoSeguentReg;
class TM61BotoSalir;
class TM61DataSource;
class TM61DBGrid;
class TM61Edit;
class TM61SpeedBotoQ9;
class TM61Taula;

// The events of the bar; every one but OnActivaBotons, OnPestanya and OnPosicionaImatge takes no
// argument and answers a Boolean.
using TM61ValidaRegistreEvent = std::function<bool()>;
using TM61BorrarEvent = std::function<bool()>;
using TM61DonarAltaEvent = std::function<bool()>;
using TM61CanviarCodiEvent = std::function<bool()>;
using TM61CrearPerRefEvent = std::function<bool()>;
using TM61PulsaTabEvent = std::function<bool()>;
using TM61PulsaBuscaEvent = std::function<bool()>;
using TM61ActivaBotonsEvent = std::function<bool(TM61PosaBotons Posicio)>;
using TM61NotifyEvent = std::function<void(QObject* Sender)>;
using TW14PosicionaImatge = std::function<void(int& ALeft, int& ATop, int& AWidth, int& AHeight)>;
using tW19OnDibuixaImatge = std::function<bool()>;

class TM61MantBotons : public QFrame, public TM61BarraControlsDades {
    Q_OBJECT
    Q_PROPERTY(bool Ocupat MEMBER Ocupat)
public:
    // parOwner is the window that offers the named components (also the bar's parent).
    explicit TM61MantBotons(QWidget* parOwner);
    ~TM61MantBotons() override;

    QWidget* Owner() const { return fOwner; }

    // ---- Published properties
    TM61DataSource* DataSource() const { return fDataSource; }
    // Resets the bar (ReiniciaBotons); nullptr unbinds it.
    void PosaDataSource(TM61DataSource* parDataSource);
    // The maintained table, or null.
    TM61Taula* DataSet() const;
    TM61ValidaRegistreEvent OnValidaRegistre;
    TM61BorrarEvent OnClickBorra;
    TM61BorrarEvent OnClickBorraDesdeAlta;
    TM61DonarAltaEvent OnDonarAlta;
    TM61CanviarCodiEvent OnCanviarCodi;
    TM61CrearPerRefEvent OnCrearPerRef;
    TM61NotifyEvent OnPestanya;
    TM61PulsaTabEvent OnPulsaTab;
    TM61PulsaBuscaEvent OnPulsaBusca;
    TM61ActivaBotonsEvent OnActivaBotons;
    TW14PosicionaImatge OnPosicionaImatge;
    tW19OnDibuixaImatge OnDibuixaImatge;
    QPointer<QWidget> TxtBuscando;
    QStringList LlistaCamps;
    QStringList LlistaTags;
    QStringList LlistaCampsDefecte;
    QStringList LlistaValorsDefecte;

    // ---- State (initial values as the old bar's constructor set them)
    bool AccesComplet = false;  // level 3 of the current operation, at creation
    bool AccesLimitat = false;  // level 2
    qint32 NumeroFix = -1;
    bool PermetAlta = true;
    bool PermetBaixa = true;
    bool PermetBaixaDesDeCodi = false;
    bool Ocupat = true;
    bool ModeCerca = false;
    bool EnEdicio = false;
    bool SenseEdicioDespresAlta = false;
    bool Modificat = false;
    bool AltaPendent = false;
    bool AlPeu = false;
    quint8 AnarAlPrimerCamp = 0;
    bool ConfigurantCampsExtra = false;
    qint32 EsborratsSeguits = 0;
    bool TeFitxa = false;
    bool CampsExtraActius = false;
    bool ImatgesActives = false;
    bool PermetCodiBuit = false;
    bool SenseLimitCodi = false;
    qint32 OperacioF2 = 0, OperacioF4 = 0, OperacioFitxa = 0;
    qint32 ParametreConfig = 0;
    bool ParametreConfigSN = false;
    qint32 EsquerraBotoImatge = 51;
    qint32 EsquerraImatgeOperacio = 0;
    qint32 TopMemo = 415, EsquerraEtiquetaMemo = 32, EsquerraMemo = 121;
    QString UltimValorCerca;
    QString CondicioCerca;
    bool CercaLliure = false;
    QString CondicionsGraella;
    QString FiltreTaula;
    QString ImatgeActual;
    std::function<void(const QString& Codi)> OnValorsPredefinits;
    // The last data edit of the Owner that took the focus (the data edit sets it).
    QPointer<TM61Edit> EditActual;
    // Criteria of the last search by typed values: field names and values, line by line.
    QStringList CampsCerca;
    QStringList ValorsCerca;

    // ---- Buttons, in the order of creation
    TM61SpeedBotoQ9* BotoConfig = nullptr;
    TM61Boto2Lin* BotoCanviGlobal = nullptr;
    TM61Boto2Lin* BotoImatgeAnnexos = nullptr;
    TM61BotoF1* BotoF1 = nullptr;
    TM61BotoF2* BotoF2 = nullptr;
    TM61BotoF3* BotoF3 = nullptr;
    TM61BotoF4* BotoF4 = nullptr;
    TM61BotoAnteriorReg* BtnAnterior = nullptr;
    TM61BotoSeguentReg* BtnSiguiente = nullptr;
    TM61BotoINS* BotoINS = nullptr;
    TM61BotoDEL* BtnBorra = nullptr;
    TM61BotoINI* BtnCancelar = nullptr;
    TM61BotoFIN* BtnUltimo = nullptr;
    TM61BotoAceptar* BtnAceptar = nullptr;
    TM61BotoSalir* BtnSalir = nullptr;

    // The first bar among the form's children, or null.
    static TM61MantBotons* BuscaMantBotons(QWidget* parForm);
    // The form's data grid over the bar's data source; null without a bar or such a grid.
    static TM61DBGrid* BuscaGraellaEdicioGlobal(QWidget* parForm);

    // ---- What the data controls ask of the bar (M61MANTB.Controls.cpp)
    QWidget* WidgetBarra() override { return this; }
    TM61DretsRegistre DretsUsuariRegistre() const override;
    bool EsRegistreAcabatDeCrear() const override { return EnEdicio; }
    bool EsEntradaCodi() const override { return AltaPendent; }
    bool EsEdicioDemanada() const override { return EnEdicio; }
    bool EsAnarAlPrimerCamp() const override { return AnarAlPrimerCamp != 0; }
    bool EsPosicionant() const override { return fPosicionant; }
    void PosaPosicionant(bool parValor) override { fPosicionant = parValor; }
    bool EsSenseAcceptar() const override { return SenseEdicioDespresAlta; }
    bool EsImatgesActivades() const override { return TeImatgesActivades(this); }
    bool EsImatgesAmbMarcaEmpresa() const override;
    void PosaEditActual(QWidget* parEdit) override;
    TM61Taula* TaulaManteniment() const override { return DataSet(); }
    bool PosicionaPerCodi(const QString& parCodi) override;
    // A typed code found an existing record: no insert pending, nothing created or changed.
    void TreuMarquesAlta() override
    {
        AltaPendent = false;
        EnEdicio = false;
        Modificat = false;
    }
    bool TeDonarAlta() const override { return bool(OnDonarAlta); }
    bool DonaAltaCodi() override { return OnDonarAlta && OnDonarAlta(); }
    bool TeCanviarCodi() const override { return bool(OnCanviarCodi); }
    bool CanviaCodiRegistre() override { return OnCanviarCodi && OnCanviarCodi(); }
    QAbstractButton* Boto(TM61BotoBarra parBoto) const override;
    void PosaImatgesMemo(bool parMemoEnfocat) override;

    // ---- Modes and enabling (M61MANTB.cpp)
    void ActivaBotons(TM61PosaBotons parMode) override;
    // Enables and locks the Owner's data controls; nothing while Ocupat.
    Q_INVOKABLE void ActualitzaBotons();
    void MarcaModificat(bool parValor) override;
    void SurtEstatEspecial() override;
    void RestauraControls(bool parValor) override;
    void ReiniciaBotons();
    void VesAPestanyaMant();
    void BuidaControls();
    bool EsFullaMant(bool parSobreExtra) const;
    void LlistaGraellaEdicioGlobal();
    void CanviaModeBoto(int parRol);
    void CanviaModeBotoF4(int parRol);
    void CanviaModeBotoINS(int parRol);
    void CanviaModeBotoINI(int parRol);
    void CanviaModeBotoFIN(int parRol);
    void BotoPrimerClick();
    void BotoAnteriorClick();
    void BotoSeguentClick();
    void BotoUltimClick();
    // Places the buttons by the bar's width.
    void ColocaBotons();
    // Before the bar has been shown it takes left 4, the given top, 1002 x 34 instead.
    void SetBounds(int parEsquerra, int parDalt, int parAmplada, int parAlcada);
    // The grid listing of the global-edit grid with its conditions; set by the old listings.
    static std::function<void(TM61DBGrid* Graella, const QString& Condicions)> OnLlistaGraellaEdicioGlobal;
    // The hint text number a button shows (its Tag).
    static int HintBoto(const QWidget* parBoto);

    // ---- Auxiliary table, searches and copy (M61MANTB.Cerca.cpp)
    TM61Taula* DonaTaulaAuxiliar() override;
    void TancaTaulaAuxiliar();
    TM61DataSource* DataSourceAuxiliar() const { return fDataSourceAuxiliar.get(); }
    void PosaFiltreTaulaAuxiliar(bool parValor);
    bool MouRegistre(int parDireccio);
    // The F3 click.
    void BuscaRegistre();
    void SeleccionaTagCerca();
    bool EsUltimCodi(const QString& parCodi);
    bool EsNumeroTreballadorNou(const QString& parCodi);
    bool CreaPerReferencia(const QString& parCodi);

    // ---- Pictures and predefined values (M61MANTB.Imatges.cpp)
    static bool TeImatgesActivades(const TM61MantBotons* parBotons);
    void DibuixaImatge();
    void MarcaAnnexos();
    void SuprimeixImatge();
    void GravaValorsPredefinits();
    void EsborraValorsPredefinits();

    // ---- Actions (M61MANTB.Accions.cpp)
    void BotoConfigClick();
    void BotoCanviGlobalClick();
    void BotoImatgeAnnexosClick();
    void BotoFINClick();
    void BotoImprimirFitxaClick();
    void VesAlPrimerCamp();
    void BotoINSClick();
    void BotoDELClick();
    void AcceptaRegistre() override;
    void EsborraOCancela() override;
    void DesfesCamp();
    void BotoSalirClick();
    void BotoAceptarEnter();
    void MarcaPrimerCamp();
    // The close query of the Owner (PotTancarFinestra) and its enlarged picture.
    bool PotTancarFinestra();
    void MostraImatgeAmpliada();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void CreaBotons();
    // The blank start of a table just opened, once its opening has moved it.
    void ReiniciaPendent();
    // The Owner's component of that name, or null.
    QWidget* Component(const QString& parNom) const;
    // The active page's name of the Owner's page control "PageControl" (empty without it).
    QString FullaActiva() const;
    bool DretsRegistre() const;
    bool TeClic(const QWidget* parBoto) const;
    TM61EntradaCasBotons EntradaCas(TM61PosaBotons parMode, bool parDretsRegistre, bool parPotInserir) const;
    void AplicaCas(const TM61SortidaCasBotons& parCas);
    // The moves of the bar's buttons: to the first or last record (directions 0 and 3), or one
    // step (1 next, 2 previous) that leaves its button off when it found nothing.
    void VesAExtrem(int parDireccio);
    void PasARegistre(int parDireccio, QWidget* parBoto);
    void AplicaGraellaCasC();
    void AplicaRol(TM61BotoRol parBoto, QWidget* parControl, int parRol);
    void FocusAceptar();
    void MostraImatgeOperacio(tImatgeaPosar parGlif, int parHint);
    void AmagaImatgeOperacio();
    void ConnectaClic(QWidget* parBoto, void (TM61MantBotons::*parAccio)());
    bool ValidaRegistre() const { return !OnValidaRegistre || OnValidaRegistre(); }
    // The data controls of the Owner (M61MANTB.Controls.cpp): enabled and unlocked by the
    // rights (answers whether a focused control other than "CODI" lost its enabling), search
    // and validated marks cleared, emptied, and the criteria of a search by typed values.
    bool HabilitaControlsDades(bool parEditable, bool parNoBrowse);
    void TreuMarquesCerca();
    void TreuMarquesValidat();
    struct TCriterisCerca {
        QString Codi;
        QString Descripcio;
        QString TextInicial;
    };
    TCriterisCerca RecullCriterisCerca();
    // The steps of the F3 search (M61MANTB.Cerca.cpp).
    void CercaPerValors();
    void PreparaFinestraCerca(int parTag, const QString& parTextInicial);
    void ObreCercaPerCodi(const TCriterisCerca& parCriteris);
    void ObreCercaPerDescripcio(const TCriterisCerca& parCriteris);
    void CopiaImatgeIDocumentsPerReferencia(TM61Taula& parOrigen, TM61Taula& parDesti, const QString& parCodi);
    // The actions' steps (M61MANTB.Accions.cpp).
    void EsborraImatgesRegistre(const QString& parCodi);
    void ConfiguraCampsExtra();
    void ConfiguraGraella();
    // The record's picture and documents (M61MANTB.Imatges.cpp).
    QString BaseImatge(bool parAmbEmpresa) const;
    void AmagaPanellImatge();

    QWidget* fOwner;
    TM61DataSource* fDataSource = nullptr;
    QMetaObject::Connection fConnexioDataSource;
    QMetaObject::Connection fConnexioDestruccio;
    std::unique_ptr<TM61Taula> fTaulaAuxiliar;
    std::unique_ptr<TM61DataSource> fDataSourceAuxiliar;
    bool fEsborrant = false;
    bool fActiuVist = false;
    bool fReiniciPendent = false;
    bool fPosicionant = false;
    bool fImatgesMemo = false;
    // The handler each button's click runs now (the roles switch them).
    QHash<const QWidget*, void (TM61MantBotons::*)()> fClics;
};

// The close query of a maintenance window.
bool PotTancarFinestra(QWidget* parFinestra);
// Shows a record's picture (base path without extension) enlarged, modally.
void MostraImatgeAmpliada(const QString& parBase);

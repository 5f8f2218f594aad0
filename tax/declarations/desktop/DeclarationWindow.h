#pragma once

// TTXMantenimentDeclaracioAbs: the base window of every box-style tax return. It chooses the
// company and period, loads and moves between returns, shows the header strip and the
// presentation and payment panel, saves each box as it is left and runs the model's
// recalculation, creates, deletes and blanks returns, and searches a box by its number typed on
// the central button. A model window adds its boxes (editors named after their fields) to
// PanellCaselles or to pages of its own, and overrides Recalcula and MostraResultat.

#include "DeclarationLogic.h"
#include "MdiChild.h"
#include "TX.ProcessosImportacio.h"
#include "WindowOpening.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QToolButton;
class tM72Boto2Lin;
class tM72CheckBox;
class tM72Descripcio;
class tM72Edit;
class tM72Label;
class tM72Marc;
class tM72Memo;
class tM72Pagecontrol;
class tM72RadioGroup;
class tM72StringGrid;

// The main window's period selector as the return windows read it; installed by the shell.
// None, or peAutomatic: the period proposed for the model and company.
using tTXDonaPeriodePrincipal = std::function<tPeriode()>;
extern tTXDonaPeriodePrincipal OnDonaPeriodeFinestraPrincipal;
// Steps the main window's period (+1 next, -1 previous), as its period buttons do; installed by
// the shell. None: the arrows with no return loaded do nothing.
extern std::function<void(int)> OnMouPeriodeFinestraPrincipal;

enum TTXEstatModifGrup { mDesactivat, mModificantTot, mModificantMarc };

class TTXMantenimentDeclaracioAbs : public tM72FillaMDIF {
    Q_OBJECT
public:
    TTXMantenimentDeclaracioAbs(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXMantenimentDeclaracioAbs() override;

    // ---- Controls
    tM72Pagecontrol* PageControl;
    QWidget* Pestanya1;
    QWidget* PanellPrincipal;
    tM72Marc* MarcGeneral;
    tM72Label* LabelCodi;
    tM72Edit* EditEmpresa;
    tM72Descripcio* NomEmpresa;
    tM72Label* LPeriode;
    tM72Descripcio* PanelPeriode;
    QToolButton* PeriodeAnterior;
    QToolButton* PeriodeSeguent;
    tM72Label* LComple;
    tM72Label* LDeclaracio;
    tM72Label* DeclaracioActual;
    tM72Label* LDeclaracioDe;
    tM72Label* DeclaracionsTotal;
    tM72Label* TitolDeclaracio;
    tM72Label* LRefComple;
    tM72Edit* EditRefComple;
    QLabel* LUsuari;
    QWidget* PanellCaselles;  // the model's boxes on the first page
    QWidget* PanelPresentacio;
    tM72Marc* MarcFecha;
    tM72Label* LFecha;
    tM72Edit* FechaPresentacion;
    QLabel* DibPresentat;
    tM72RadioGroup* PagoRadioOpc;
    tM72CheckBox* PagoNRCCheck;
    tM72Label* PagoNRCLabel;
    tM72Edit* PagoNRCDEdit;
    tM72Label* PagoIBANLabel;
    tM72Edit* PagoIBANEdit;
    QLabel* PagoIBANImatge;
    tM72Marc* MarcObservacions;
    tM72Memo* Observacions;
    tM72Boto2Lin* Boto2LinO = nullptr;  // the observations window, when the frame does not fit
    QLabel* PanellNum;

    // ---- State
    QString Declaracio;
    int TagLlistats = 0;
    int TagLlistaFitxa = 0;
    bool ExerciciActual = true;
    bool TaulaDeclaracioBOF = false;
    bool TaulaDeclaracioEOF = false;
    bool TeComplementaria = false;
    int UltimNumeroDeclaracio = 0;
    tPeriode PeriodeFormulari = peAutomatic;
    int fDeclaracioDesti = 0;
    tConjuntPeriodesValids ConjuntPeriodesValids;
    tDeclTipusPagament fTipusPagament = tTipPagCap;
    tDeclOpcionsPagament fOpcionsPagament = tTipOpPag_Cap;
    TTXEstatModifGrup fPolsatModifGrup = mDesactivat;
    bool PulsatCtrlAOperacio = false;
    // The model's importer (DeclarationWindowImport.cpp); made on first use.
    std::unique_ptr<tTXProcessosImportacio> ClasseImportacio;
    int DigitsCercaPanellNum = 3;
    QString CampsDetallValorObligatori;

    tTXMantenimentDeclaracioAbsMF_B* Logica() const;

    // ---- Operations
    void BuscaiCarregaDeclaracio(tTXDecMantenimentMoviment parDireccio, tPeriode parPeriode, int parNumDec);
    virtual void CarregaDeclaracio();
    // The model's box computation on the table (a class operation of each model).
    virtual bool Recalcula(tM72Taula& parTaulaDeclaracio) = 0;
    virtual void MostraResultat();
    virtual void ExitComuEditors(QWidget* parSender);
    virtual bool DControlActiu(QWidget* parControl);
    void RefrescaPeriodesValids();
    void RefrescaControlsPresentacio();
    void PosaTipusPagament(tDeclTipusPagament parTipus);
    void ActualitzaImatgeIBAN(const QString& parIBAN);
    static QString DonaCodiPeriode(tPeriode parPeriode);
    // The main window's period, or peAutomatic.
    static tPeriode PeriodePrincipal();

    bool EsComplementaria() const;
    bool EsDeclaracioNormal() const;
    bool DeclaracioPresentada() const;
    bool EmpresaPresentaModel();
    bool EmpresaModelMarcaD();
    QVariant DonaValorCampEmpresa(const QString& parCamp);
    bool Carregada() const { return Estat() != etBuit; }

    // Commands.
    void BotoINTClick();
    void BotoINSClick();
    virtual void BotoSUPClick();
    virtual void Boto2LinDClick(bool parCtrl = false);
    // Blanks the boxes of the loaded return, or with none loaded every blankable return of the
    // main window's period (after the user confirmed); false with the message when nothing was
    // blanked. Models that keep more than boxes clear it here too.
    virtual bool CallBackPosaEnBlancCampsDeclaracio(QString& parError);
    virtual void Boto2LinAClick(bool parCtrl = false);
    // The import kinds the importer offers for the shown return or period and page.
    tTXConjuntTipusImportacionsDisponibles ImportacionsOfertes();
    // Whether the importer offered anything at the last setting of the position.
    bool HiHaImportacionsOfertes = false;
    // The importer's process window with the return's options; true when it ended OK.
    bool ObreImportacio();
    // The new later return parNumero filled from the one before it.
    void CopiaDeclaracioAnterior(bool parEraComplementaria, int parNumero);
    virtual void BotoINIClick();
    virtual void BotoFINClick();
    // The declaration lists (DeclarationWindowLists.cpp): computed periods, the draft of the
    // shown return (printed at once from FIN, in the preview on a system without printers), the
    // observations window.
    virtual void Boto2LinCClick();
    void ImprimeixEsborrany(bool parDirecte);
    void Boto2LinOClick();
    // A digit typed on BotoINT.
    void TeclejaDigit(QChar parDigit);
    QString DigitsCerca() const { return fDigits; }

    // Shows a return asked for by a hint or link: the window cleared first when it shows one,
    // then number 0 of the company and period, or its latest return when parNumDeclaracio is 1.
    void MostraDeclaracio(int parEmpresa, const QString& parPeriode, int parNumDeclaracio);
    // Shows return parNumDeclaracio itself (a hint names one): the latest of the company and
    // period, then the earlier ones down to that number.
    void MostraDeclaracioNumero(int parEmpresa, const QString& parPeriode, int parNumDeclaracio);

    // Page Up/Down between pages, the arrows over periods, Enter and Backspace walking the boxes.
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

    void PosaTotEnBlanc() override;
    void ObraTaules() override;
    void PosaPosicio(tM72Posicio parPosicio) override;
    void CarregaIdioma() override;

protected:
    // Binds a widget to a field of the return table (its value moves with the row).
    void Enllaca(QWidget* parWidget, const QString& parCamp, tM72TipusDada parTipus = tCaracter);
    // A box editor of the model: a typed edit bound to its field, named after it.
    tM72Edit* CreaCasella(QWidget* parPare, const QString& parCamp, tM72TipusDada parTipus, int parX, int parY,
                          int parAmplada = 120);
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The sum of the model's result boxes (negative: the compensate/refund choice opens).
    Money ResultatModel() const;
    tTXEstatDeclaracio EstatDeclaracio();
    // Whether the user may print under the report operation parTag (0: no operation to ask).
    static bool TeAccesLlistat(int parTag);

    // After a save that failed and was rolled back: the editors show the stored return again.
    void TornaAlGuardat();

private:
    struct tEnllac {
        QPointer<QWidget> Widget;
        std::unique_ptr<tM72ControlEnllacat> Control;
    };
    void Construeix();
    void CreaBotoObservacions();
    void RefrescaBotoObservacions();
    void Distribueix();
    tM72LlistaObj LlistaObj() const;
    void LlistaAControls();
    void WidgetAControl(tEnllac& parEnllac);
    tEnllac* EnllacDe(QWidget* parWidget);
    void EntraEditor(QWidget* parWidget);
    void CercaCasellaDigits();
    // The control the modify button walks into first (EditRefComple aside).
    QWidget* PrimerEditorEditable();
    void CanviaPagina(int parPas);
    void DeixaIPassa(QWidget* parFocus, bool parEndavant);
    // The string grid a control belongs to (its cells' view or editor); none otherwise.
    tM72StringGrid* ReixaDe(QWidget* parWidget);
    // Backspace on BotoINT with no digits: back into the form.
    void TornaAlFormulari();
    void MouPeriode(int parPas);
    // The period panel as wide as its longest text in its font.
    void AjustaAmpladaPeriode();
    void MouDeclaracio(tTXDecMantenimentMoviment parMoviment);
    void MostraError(const QString& parMissatge);

    std::vector<tEnllac> fEnllacos;
    QString fDigits;
    bool fGravant = false;
};

// Opens (or brings forward) the return window of class T and shows the return; nothing
// without access to the window's operation. Failures are swallowed: a link that cannot show
// its return leaves the window as it is.
template <typename T>
void TXMostraDeclaracio(QPointer<T>& parFormulari, int parNumFinestra, int parEmpresa, const QString& parPeriode,
                        int parNumDeclaracio)
{
    try {
        ObreFinestraMDISimple(parFormulari, parNumFinestra);
        if (parFormulari && parFormulari->DonaAccesFinestra() != AcNingun)
            parFormulari->MostraDeclaracio(parEmpresa, parPeriode, parNumDeclaracio);
    } catch (...) {
    }
}

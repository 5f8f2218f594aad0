#pragma once

// TM72MANTRF: the record window. A code field names the record: Enter shows it or, for a new
// code, inserts it at once with its default values; the buttons move through the table, insert
// (plainly or as a copy of the shown record), save, delete and search; F3 on an empty window
// opens the search window, or with criteria typed into the fields starts a sequential search.
// The users, companies, forms, initial-data and configuration windows derive from it. Its
// logic half is TM72MANTRF_B; the widgets are copied to and from it by the base window.

#include "M72.Finestres.MantenimentR_B.h"
#include "MaintenanceWindow.h"

class QFrame;
class QLabel;
class TM72FinestraBuscar;

class TM72MANTRF : public tM72MantMDIF {
    Q_OBJECT
public:
    TM72MANTRF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions, const QColor& parColorMarcs);
    ~TM72MANTRF() override;

    // ---- Form
    QFrame* MarcGeneral;
    tM72Label* LabelDescrip;
    QLabel* ImatgeProcesEnCurs;
    QLabel* ImatgeInfoCampsAfegits;
    tM72Edit* Descrip;
    QWidget* PanellImatgeFitxa;
    QLabel* ImatgeFitxa;

    bool PermetreAltes = true;
    bool PermetreBaixes = true;
    bool PermetreModificarCodi = false;
    // The table holds a single record: a blank code does not stop a save.
    bool fUnSolRegistre = false;
    bool fCalEditarTotsElsCampsAlModificar = false;
    bool BuscantSequencial = false;
    bool fCacheHiHaAlgunCampExtraPle = false;

    TM72MANTRF_B* BackEnd() const;

    // ---- Overridable steps
    // Accepts the typed code as a new record and inserts it; false when not inserted (an
    // existing code is shown instead while the window was empty).
    virtual bool AcceptaRegistre(tM72BDError& parTipusError);
    virtual void TornaACodi();
    // Saves the record when something differs from what was read: 6 saved or nothing to save,
    // 7 not saved, 2 a field refused its value or the question was dismissed.
    virtual int GravaSiCal(bool parPreguntar, bool parForzarGravacio);
    // Orders the table by the active control's field, so that moving follows it.
    virtual void OrdenaPerCampActiu();
    virtual void NotificacioLecturaRegistre();
    virtual void NotificacioGravacioRegistre(tEstat parNouEstat);
    // Sets the search window up before F3 opens it: the base offers the window's table only.
    virtual void PreparaFinestraBuscar(TM72FinestraBuscar* parFinestra);

    // The last data control of the record: Enter there completes the record.
    void SetUltimControl(QWidget* parControl);
    QWidget* UltimControl() const { return fUltimControl; }
    // The last save the user asked for failed (its message was shown).
    bool GravacioFallida() const { return fGravacioFallida; }

    // Shows the message of a refused insert or save and focuses the field at fault.
    void MostraErrorGravacio(tM72BDError parTipusError, const QString& parCampError);
    void RefrescaValorsCarregats();
    bool HiHaAlgunCampExtraPle() const;
    bool HiHaImatgesoAnnexesAnnexes() const;
    // The attachments window of the shown record, through the attachments' owner.
    void MostraAnnexos(bool parAdmetImatges);
    void AmpliaImatgeFitxa();

    void ObraTaules() override;
    bool PotTancarTaules() override;
    void TancaTaules() override;
    void PosaTotEnBlanc() override;
    // From an edit, a question or a grid cell while empty: the code field takes its code (the
    // link's forced one first) and Enter looks it up; otherwise as the base.
    void ObertaDesDe(QObject* parCridador, const QString& parCodiForcat) override;
    // Also keeps the last position that differed from the new one (a position written again
    // does not forget where the focus came from).
    void PosaPosicio(tM72Posicio parPosicio) override;
    bool FormCloseQuery() override;
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

    // ---- Buttons and fields (also the keys through the bar)
    virtual void BotoINIClick();
    virtual void BotoFINClick();
    virtual void BotoINSClick();
    virtual void BotoSUPClick();
    virtual void BotoANTERIORClick();
    virtual void BotoSeguentClick();
    virtual void BotoINTClick();
    virtual void BotoINTEnter();
    virtual void BotoF3Click();
    virtual void BotoConfigClick();
    virtual void CodiEnter();
    // Enter in the code field; true when the key was consumed.
    virtual bool CodiKeyDown();
    virtual void CodiExit();
    bool TornaEnrereDesDeMemo(tM72Memo* parMemo);
    void PassaAPestanyaExtra();

protected:
    void FormCreate() override;
    void OmpleLlistaObjectes() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void DistribueixMant() override;
    void PageControlChange() override;
    // The modal result the window's question box gave (6 Yes, 7 No, 2 other).
    int Pregunta(int parNumText);
    // Whether the control can take the focus: enabled and shown within the window, also while
    // the window itself is not shown yet.
    bool PotPrendreFocus(const QWidget* parControl) const;
    // Focuses the control when it can take the focus.
    void FocusA(QWidget* parControl);

private:
    int GravaSiCalUnCop(bool parPreguntar, bool parForzarGravacio);
    void MouRegistreAmbPregunta(tM72MantenimentMoviment parMoviment);
    bool TextCodiBuit() const;
    void ControlSeguentACodi();
    void CompletaRegistre(bool parEraAlta);
    bool EsEditAmbEnterPropi(QWidget* parControl) const;
    QString TitolCamp(const QString& parCamp) const;
    void EnfocaCampError(const QString& parCamp);
    tM72EstatBarraRegistre EstatBarra() const;
    void CarregaImatgeFitxa();
    void CancelaBuscaSequencial();
    void IniciaBuscaSequencial();
    void ObreFinestraBuscar();
    void AcabaPosicionament();

    QPointer<QWidget> fUltimControl;
    QPointer<QWidget> fZoomImatgeForm;
    bool fSemaforFentMoure = false;
    bool fGravacioFallida = false;
    bool fGravant = false;
    // The code took the focus with its window's activation (the opening): no entry of the user.
    bool fCodiPerActivacio = false;
    tM72Posicio fPosicioPrevia = poMRCodi;
};

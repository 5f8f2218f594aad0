#pragma once

// What the old data-aware controls (edits, combos, memos, check boxes, radio groups) ask of the
// maintenance button bar of their window: the rights on the record shown, the bar's states and
// mode switch, the table it maintains and its second copy, the steps of creating, positioning
// and accepting a record, its OK, exit, insert, start and end buttons, and the report of a value
// that could not be written. The bar of the maintenance windows implements it; the controls find
// it among their window's widgets.

#include "M61DEDIT.Regles.h"

#include <QList>
#include <QString>

#include <functional>

class QAbstractButton;
class QWidget;
class TM61Taula;

// What the user may do to the record shown.
enum class TM61DretsRegistre {
    Complet,           // full access: change any record
    LimitatEnCreacio,  // only the record just created may still change
    Cap,               // nothing may change
};

// The bar's buttons the controls press or redraw.
enum class TM61BotoBarra { OK, SAL, INS, INI, FIN };

class TM61BarraControlsDades {
public:
    virtual ~TM61BarraControlsDades() = default;

    // The bar as a widget; its parent's Tag is the window's title text.
    virtual QWidget* WidgetBarra() = 0;

    // ---- Rights and states
    virtual TM61DretsRegistre DretsUsuariRegistre() const = 0;
    virtual bool EsRegistreAcabatDeCrear() const = 0;  // the record shown was just created
    virtual bool EsEntradaCodi() const = 0;     // a new record's code is being typed (the insert routine)
    virtual bool EsEdicioDemanada() const = 0;  // the user asked to edit the record
    virtual bool EsAnarAlPrimerCamp() const = 0;  // Enter moves from field to field
    virtual bool EsPosicionant() const = 0;     // the bar is positioning the window
    virtual void PosaPosicionant(bool parValor) = 0;
    virtual bool EsSenseAcceptar() const = 0;   // the no-accept flag
    virtual bool EsImatgesActivades() const = 0;       // record pictures are on (TeImatgesActivades)
    virtual bool EsImatgesAmbMarcaEmpresa() const = 0;  // record pictures named with the company marker
    // Full access, or limited access while the record is the one just created.
    bool PotModificarRegistre() const
    {
        const TM61DretsRegistre drets = DretsUsuariRegistre();
        return drets == TM61DretsRegistre::Complet ||
               (drets == TM61DretsRegistre::LimitatEnCreacio && EsRegistreAcabatDeCrear());
    }

    // ---- Mode and record marks
    virtual void ActivaBotons(TM61PosaBotons parMode) = 0;
    // The record is (or is no longer) being modified; ignored while a deletion is pending.
    virtual void MarcaModificat(bool parValor) = 0;
    // The data edit that has (or last had) the focus.
    virtual void PosaEditActual(QWidget* parEdit) = 0;

    // ---- Tables
    // The table the bar maintains; null while none is bound.
    virtual TM61Taula* TaulaManteniment() const = 0;
    // A second copy of the maintained table (tag "TAG1"), opened once, on the current record.
    virtual TM61Taula* DonaTaulaAuxiliar() = 0;

    // ---- Steps of a new record and of the OK routine
    // Positions the window for a new record with that code; false when it could not.
    virtual bool PosicionaPerCodi(const QString& parCodi) = 0;
    virtual void SurtEstatEspecial() = 0;
    // Clears the just-created and modified marks (a typed code found an existing record).
    virtual void TreuMarquesAlta() = 0;
    // Restores the window's data controls when the bar leaves its special state.
    virtual void RestauraControls(bool parValor) = 0;
    virtual void AcceptaRegistre() = 0;
    // Discards the new record or leaves the code entry.
    virtual void EsborraOCancela() = 0;
    // The window's handlers (OnDonarAlta, OnCanviarCodi): whether one is set, and running it.
    // DonaAltaCodi creates the record whose code the code edit holds (true when created);
    // CanviaCodiRegistre renumbers the record shown to the code edit's value (true: accepted).
    virtual bool TeDonarAlta() const = 0;
    virtual bool DonaAltaCodi() = 0;
    virtual bool TeCanviarCodi() const = 0;
    virtual bool CanviaCodiRegistre() = 0;

    // ---- Buttons
    virtual QAbstractButton* Boto(TM61BotoBarra parBoto) const = 0;
    // While a memo has the focus, Enter and Escape are the memo's: OK and SAL show no key picture
    // (under "/COLOR16" the pictures "BOTOAC2" and "BOTOSA2"); false gives them back.
    virtual void PosaImatgesMemo(bool parMemoEnfocat) = 0;

    // ---- A value the table refused
    // The field named, the typed value kept in its control. The default shows the framework's
    // message (its text names the field and gives the engine's refusal).
    virtual void InformaErrorEscriptura(const QString& parCamp, const QString& parMissatge);
};

// A data-aware control: its link to the field it shows.
class TM61ControlAmbEnllac {
public:
    virtual ~TM61ControlAmbEnllac() = default;
    virtual TM61FieldDataLink& EnllacDades() = 0;
};

// The window (form) a control belongs to: its nearest ancestor that is a window or an MDI child.
QWidget* FormulariDeControl(QWidget* parControl);
// The form's widgets, nested ones included, in creation order. Safe while the form is being
// destroyed (its children already freed are skipped), when focus changes still reach the controls.
QList<QWidget*> ControlsFormulari(QWidget* parFormulari);
// Whether one of the control's ancestors is freeing its children now (a data source freed with
// its form still tells its controls): the controls then leave their buttons and texts alone.
bool FormulariEnDestruccio(const QWidget* parControl);
// The bars among the form's widgets, and the first of them (null when none).
QList<TM61BarraControlsDades*> BarresFormulari(QWidget* parFormulari);
TM61BarraControlsDades* BuscaBarraControls(QWidget* parFormulari);
// The framework's message for a value that could not be written, naming the field.
void MostraErrorEscripturaCamp(const QString& parCamp, const QString& parMissatge);
// Every data-aware control of the form (TM61ControlAmbEnllac) writes its pending change: the bar calls it before it
// moves the record, accepts or closes.
void EscriuCanvisPendents(QWidget* parFormulari);

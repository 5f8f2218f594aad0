#pragma once

// The controls of a declared dialog on a panel of its window: built row after row from the
// definition's object records, laid out again when formulas hide or show rows, and kept in
// step with the definition's logic (answers, formulas, validation, remembered answers), which
// works on the controls' state records.

#include "DialogControlState.h"
#include "DialogValidation.h"
#include "M72.DialegDef.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

class tM72PanellDialeg : public QObject {
    Q_OBJECT
public:
    // parPanell owns the controls; this object lives as long as the panel.
    tM72PanellDialeg(tM72DialegDEF* parDefinicio, QWidget* parPanell, bool parFinestraProces);

    // Builds the controls, restores the remembered answers and applies the formulas.
    void ConstrueixFormulari(const tM72Opcions& parOpcionsConstants);
    // With parCrear the controls are created; without it they are only placed again.
    void CreaControls(bool parCrear);

    tM72EstatDialeg LlegeixEstat() const;
    void EscriuEstat(const tM72EstatDialeg& parEstat);
    tM72Opcions ConstrueixOpcionsDialeg() const;
    void GuardaConfiguracio();

    QWidget* Panell() const { return fPanell; }
    QWidget* Control(const QString& parNom) const;
    // The first control in tab order that can take the focus; null when none.
    QWidget* DonaPrimerControl() const;
    // The state record of the control that has the focus, for the button bar.
    tM72FocusDialeg Focus(tM72EstatControl& parGuarda) const;

    // Called after every change the logic made (the window refreshes its buttons).
    std::function<void()> OnRefrescaBotons;
    tM72AvisosDialeg Avisos;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    struct tControl {
        QPointer<QWidget> Widget;
        QPointer<QWidget> Etiqueta;
        tM72ClasseControl Classe;
        int IndexObjecte;
    };
    void Afegeix(const QString& parNom, QWidget* parWidget, tM72ClasseControl parClasse, int parIndex,
                 QWidget* parEtiqueta = nullptr);
    void AplicaCanviLogica(const std::function<void(tM72EstatDialeg&)>& parCanvi, const QString& parExcepte = {});
    void CanviControl(const QString& parNom, bool parValidacioPrimer);
    bool ValidaControlWidget(const QString& parNom, QString& parText, bool parMostrarMissatges);

    tM72DialegDEF* fDefinicio;
    QWidget* fPanell;
    bool fFinestraProces;
    QHash<QString, tControl> fControls;  // lower-case name
    QStringList fOrdre;
    QList<QPointer<QWidget>> fEtiquetesCheck;
};

#pragma once

// TFPropietatsPosicio: the position dialog of the old designer's items (position, size,
// anchoring, rotation, text-mode pitch, export width and title, print condition). Every item
// and section dialog derives from it, and it also serves as the additional-data dialog that
// those dialogs open from their "Datos Adicionales" button.

#include "PAREDIA.h"

class QComboBox;
class QLabel;
class TM61ComboBox;
class TM61Edit;
class TM61Marc;

class TFPropietatsPosicio : public TFPareDia {
    Q_OBJECT
public:
    // Over values the caller keeps (null: its own TValorsPropietatsPosicio).
    explicit TFPropietatsPosicio(QWidget* parPare = nullptr, TValorsPropietatsPosicio* parValors = nullptr);
    ~TFPropietatsPosicio() override;

    TValorsPropietatsPosicio& Valors() { return static_cast<TValorsPropietatsPosicio&>(TFPareDia::Valors()); }

    TM61Marc* MarcPosicio;
    QLabel *LVertical, *Label1, *LHorizontal, *Label2;
    TM61Edit *EVertical, *EHorizontal;
    TM61Marc* MarcTamany;
    QLabel *LAltura, *Label3, *LAnchura, *Label4;
    TM61Edit *EAltura, *EAnchura;
    QLabel* LAnclatge;
    TM61ComboBox* ComboAnclatge;
    QLabel* LRotacion;
    TM61ComboBox* ComboRotacion;
    QLabel *LFuenteA, *Label5;
    TM61ComboBox* ComboPaso;
    QLabel* LCoordExp;
    TM61Edit* CoordExp;
    QLabel* LExportTitol;
    TM61Edit* EditExportTitol;
    QLabel* LimprimirCuando;
    TM61Edit* ECondicion;

    void SetFitxerIdioma(TFitxerDLL* parFitxer) override;
    // Stores the rotation and selects it in ComboRotacion.
    void PosaRotacio(TAnglesRotacionEtiqueta parRotacio);
    TAnglesRotacionEtiqueta Rotacio() const { return fRotacio; }

    void CarregaValors() override;
    void DesaValors() override;

    // The item dialogs' layout: the position and size frames hidden with their edits, and the
    // rows the additional data offers (anchoring, rotation, pitch, export); the edits keep their
    // values, which the additional data fills back.
    void AmagaMarcsPosicio();

    void FormShow();
    void BAceptarClick() override;
    void BotoINIClick() override;
    // The additional-data dialog (InfCompl's click).
    virtual void BotoPosicioClick();
    void ECondicionEnter();
    void ECondicionExit();
    void ECondicionPulsaBusca();
    void ComboRotacionChange();

protected:
    // Called once at the first show; derived dialogs lay out their own controls after it.
    void showEvent(QShowEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    bool fMostrat = false;
    bool fMarcsAmagats = false;

private:
    std::unique_ptr<TValorsPropietatsPosicio> fValorsPosicioPropis;
    TAnglesRotacionEtiqueta fRotacio = TAnglesRotacionEtiqueta::re0;
};

// A label and a combo box (21 pixels high, with its help context) of a property dialog.
QLabel* EtiquetaPosicio(QWidget* parPare, const char* parNom, const QString& parText, int parX, int parY);
TM61ComboBox* ComboPosicio(QWidget* parPare, const char* parNom, int parX, int parY, int parAmplada, int parAjuda);

// A list's values into a combo box (its entries replaced when the values carry some) and back.
void CarregaLlistaDialeg(QComboBox* parCombo, const TLlistaDialeg& parLlista);
void DesaLlistaDialeg(const QComboBox* parCombo, TLlistaDialeg& parLlista);

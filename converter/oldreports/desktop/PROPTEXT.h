#pragma once

// TFPropGenTexte: the general text page of the old designer's text items (the formula and
// label dialogs derive from it): the general font (three fixed choices or any other font), the
// alignment, the background colour, clipping, and for reports printed on a ticket printer the
// normal or expanded print, red and underlined.

#include "PROPPOS.h"

class QColorDialog;
class QFontDialog;
class QPushButton;
class TM61CheckBox;
class TM61Descripcio;
class TM61RadioGroup;

class TFPropGenTexte : public TFPropietatsPosicio {
    Q_OBJECT
public:
    explicit TFPropGenTexte(QWidget* parPare = nullptr, TValorsPropGenTexte* parValors = nullptr);
    ~TFPropGenTexte() override;

    TValorsPropGenTexte& Valors() { return static_cast<TValorsPropGenTexte&>(TFPareDia::Valors()); }

    QLabel* LAlineacion;
    TM61ComboBox* ComboAlineacion;
    TM61Marc* MarcFuente;
    TM61RadioGroup* Fuente;
    TM61Descripcio *DescFontN, *DescFontC, *DescFontE, *DescFontO;
    QPushButton* BFuente;
    QWidget* TPVPanel;
    TM61RadioGroup* TPVExpandido;
    TM61CheckBox *TPVRojo, *TPVSubrayado;
    TM61CheckBox* CheckFondo;
    QPushButton* BColorFondo;
    QWidget* Shape1;
    TM61CheckBox* CheckRecortar;

    void SetFitxerIdioma(TFitxerDLL* parFitxer) override;
    void CarregaValors() override;
    void DesaValors() override;
    void PosaFont(const TFontInforme& parFont);
    void PosaColorFons(qint32 parColor);
    void PosaAlineacio(int parIndex);
    // The colour button and the swatch follow the background box (on its click, the state it
    // is about to take).
    void ActualitzaFons(bool parOnClick);

    void FormShow();
    void BFuenteClick();
    void CheckFondoClick();
    void BColorFondoClick();
    void FuenteClick();
    void ComboAlineacionChange();
    void BotoPosicioClick() override;
    bool BotonsKeyDown(int parTecla) override;

protected:
    void showEvent(QShowEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    std::unique_ptr<TValorsPropGenTexte> fValorsTextPropis;
    bool fTextMostrat = false;
};

// The colour dialog over the framework's shared custom colours: the colour chosen (nothing
// when cancelled); the custom colours the user made are kept for the next colour dialog.
std::optional<qint32> TriaColorPersonal(QWidget* parPare, qint32 parColor, bool parComplet);

#pragma once

// TFPropietatsEAN: the properties of an old report's barcode item, its kind and the expression
// whose value is encoded; position, size, rotation and condition are edited in the
// additional-data window its extra-information button opens.

#include "PROPPOS.h"

#include "../SectionDialogRules.h"

class TFPropietatsEAN : public TFPropietatsPosicio {
    Q_OBJECT
public:
    explicit TFPropietatsEAN(QWidget* parPare = nullptr, TValorsPropietatsEAN* parValors = nullptr);
    ~TFPropietatsEAN() override;

    TValorsPropietatsEAN& Valors() { return static_cast<TValorsPropietatsEAN&>(TFPareDia::Valors()); }

    TM61Marc* MarcTipus;
    QLabel *LTipoCodigoBarras, *LExpresion;
    TM61ComboBox* ComboTipoCodigoBarras;
    TM61Edit* Expresion;

    void SetFitxerIdioma(TFitxerDLL* parFitxer) override;
    void CarregaValors() override;
    void DesaValors() override;
    void FormShow();
    void BotoINIClick() override;
    // F3 in the expression: the field chooser.
    void ExpresionPulsaBusca();

protected:
    void showEvent(QShowEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    std::unique_ptr<TValorsPropietatsEAN> fValorsEANPropis;
};

#pragma once

// TFDconfig2: "Orden y Selección" of an old report: the order in which the main file is read
// (no order, one of its indexes, or a free expression) and the condition its records meet. The
// choice goes into the main file's alias definition once the evaluator accepts it.

#include "DCONFIG2.Regles.h"
#include "PAREDIA.h"

#include <memory>

class QLabel;
class TAliasDef;
class TAvaluadorBasic;
class TFInforme;
class TLlistaAliases;
class TM61ComboBox;
class TM61Edit;

class TFDconfig2 : public TFPareDia {
    Q_OBJECT
public:
    explicit TFDconfig2(QWidget* parPare = nullptr);
    ~TFDconfig2() override;

    QLabel* LOrden = nullptr;
    TM61ComboBox* ComboOrdre = nullptr;
    QLabel* LExpr = nullptr;
    TM61Edit* Expr = nullptr;
    QLabel* LCond = nullptr;
    TM61Edit* Condic = nullptr;

    // The main alias, the report's evaluator, the designer, the report's alias list and the
    // main alias's position in it.
    void PreparaOrdre(TAliasDef& parAlias, TAvaluadorBasic& parAvaluador, TFInforme* parDissenyador,
                      TLlistaAliases* parAliases, int parPosicio);
    void SetFitxerIdioma(TFitxerDLL* parFitxer) override;
    void ComboOrdreChange();
    void BAceptarClick() override;
    void BotoINIClick() override;
    const TOrdreFitxer& Ordre() const { return fOrdre; }

private:
    void MostraLlista(TM61Edit& parEdit, bool parOrdre);
    bool RefusaEdit(TM61Edit& parEdit);
    TAliasDef* fAlias = nullptr;
    TAvaluadorBasic* fAvaluadorInforme = nullptr;
    TFInforme* fDissenyador = nullptr;
    TOrdreFitxer fOrdre;
    QString fDarreraExpressio;
    bool fExprHabilitada = false;
    std::unique_ptr<TAvaluadorBasic> fAvaluador;
    std::unique_ptr<TLlistaAliases> fAliases;
};

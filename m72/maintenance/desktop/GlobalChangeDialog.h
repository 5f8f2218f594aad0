#pragma once

// TM72CanviGlobal: the global change of one column of the global-edit grid. The user types
// a value expression and a condition; the rows are counted and, confirmed, changed. Answers
// 1 when rows were changed or both expressions were left empty.

#include "GlobalChange.h"
#include "ToolDialog.h"

#include <memory>

class tM72Descripcio;
class tM72Edit;
class tM72Label;

class TM72CanviGlobal : public TM72TRAREspecialF {
    Q_OBJECT
public:
    // Options: "taula", "camp", "filtre", "captionfinestra", "iconofinestra".
    TM72CanviGlobal(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TM72CanviGlobal() override;

    tM72Label* Lcampo;
    tM72Descripcio* Campo;
    tM72Label* LValor;
    tM72Edit* EValor;
    tM72Label* LCondiciones;
    tM72Edit* ECondiciones;

    QString fNomTaula;
    QString fNomCamp;
    QString fFiltre;

    void BotoINTClick();
    // The expression builder over the table for the focused edit (a condition for ECondiciones).
    void BotoF3Click();

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    std::unique_ptr<TM72CanviGlobal_B> fLogica;
    // The edit F3 works on: the last of the two that had the focus; none once the accept
    // button took it.
    tM72Edit* fEditEnfocat = nullptr;
};

#pragma once

// TM61UTCNF: the old framework's company number change: the current number of a company of the
// data folder (its name shown), the new number, and OK renames every file and picture of the
// company to the new number, written to the operations log.

#include "M61TRAR.h"

class QLabel;
class TM61Edit;
class TM61Marc;

class TM61UTCNF : public TTM61TRAR {
    Q_OBJECT
public:
    explicit TM61UTCNF(QWidget* parPare = nullptr);

    QLabel* LActual;
    TM61Edit* Actual;
    QLabel* LNou;
    TM61Edit* Nou;
    QLabel* NomEmp;
    TM61Marc* Marc;
    // The folder the current number was chosen in.
    QString CarpetaTriada;

    void ActualChange();
    // Leaving a number field: false when the focus must go back to it.
    bool ActualExit();
    bool NouExit();
    void BotoF3Click();
    void AceptarClick();

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void FormCreate();
    QObject* fDarrerCampNumero = nullptr;
};

#pragma once

// TTCalc, the old framework's pop-up calculator: the current framework's adding machine and
// window with the old keys E and P, the two currency buttons (166.386 pesetas to the euro) and
// the position kept per terminal in the file "m61pcal" of the common data folder.

#include "Calculator.h"

#include <QPoint>

class QToolButton;

class TTCalc : public TM72Calculadora {
    Q_OBJECT
public:
    // parCanvi: pesetas to the euro, fixed point (ten-thousandths).
    TTCalc(int parDecimals, qint64 parCanvi, qint64 parValorInicial, QWidget* parent = nullptr);

    // Opens the calculator modally with the amount and answers the accepted amount, or the
    // amount given when it is not accepted.
    static qint64 MostraCalculadora(int parDecimals, qint64 parCanvi, qint64 parValorInicial);

    QToolButton* TBotoMoneda = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // pesetas to euros
    QToolButton* SpeedButton2 = nullptr;  // euros to pesetas
    int DecimalsEdit() const { return fDecimals; }

protected:
    void done(int parResultat) override;

private:
    void ColocaTecles();
    void CanviarMoneda(bool parEurosAPessetes);
    void GravaPosicioSiMoguda();

    int fDecimals;
    QPoint fPosicioInicial;
    bool fPosicioGravada = false;
};

// The numeric edits' "+": the calculator on the edit's value, its answer written back.
class TM61Edit;
void ObreCalculadoraEdit(TM61Edit* parEdit);

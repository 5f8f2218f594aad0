#pragma once

// TM72Calculadora, the pop-up desk calculator: a display, a paper tape of the last operations
// and the keys of an adding machine over tM72LogicaCalculadora. It opens modally where it was
// last closed (remembered as a fraction of the work area for the rest of the run).

#include "CalculatorRules.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QToolButton;
class QPushButton;

class TM72Calculadora : public QDialog {
    Q_OBJECT
public:
    explicit TM72Calculadora(const Money& parValorInicial, QWidget* parent = nullptr);

    // Shows the calculator with parValorInicial (ten-thousandths) and answers the accepted
    // amount, or parValorInicial when it is closed otherwise. The decimals and the currency text
    // change nothing of what it shows.
    static qint64 MostraCalculadora(int Decimals, const QString& Moneda, qint64 ValorInicial);

    const tM72LogicaCalculadora& Logica() const { return fLogica; }
    QLabel* TLabelDisplay = nullptr;
    QListWidget* TListBoxPaper = nullptr;
    QPushButton* BotoSalir = nullptr;
    // The key button that carries parTag; none when there is none.
    QToolButton* Boto(int parTag) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int parResultat) override;
    // For windows that show the same adding machine with keys of their own.
    tM72LogicaCalculadora& LogicaEditable() { return fLogica; }
    void TBotoClick(int parTag);
    void Actualitza(int parAvisosAbans);

private:
    void RecordaPosicio();

    tM72LogicaCalculadora fLogica;
    QList<QToolButton*> fBotons;
    bool fPosicioRecordada = false;
};

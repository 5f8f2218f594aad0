#pragma once

// The breakdown frames of the SII records window's invoice details: the lines of an issued
// invoice (subject, exempt, not subject) and of a received one, shown from and collected back
// into their logic records (SII.Manteniment.Registres.h).

#include "SII.Manteniment.Registres.h"

#include <QList>
#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;
class QTableWidget;

// One breakdown of an issued invoice: subject lines, not-exempt type, exempt lines and the
// amounts not subject.
class TSII_FrameFactura : public QWidget {
    Q_OBJECT
public:
    TSII_FrameFactura(QChar parTipus, QWidget* parPare);
    tSIIMarcFacturaEmesa Dades;
    QTableWidget* ReixaFacturaSujeta = nullptr;
    QComboBox* NoExentaTipo = nullptr;
    QTableWidget* ReixaFacturaSujetaExenta = nullptr;
    QLineEdit* NoSujeta7_14 = nullptr;
    QLineEdit* NoSujetaTAI = nullptr;
    // The loaded lines into the controls, and the controls back into the lines.
    void Mostra();
    void Recull();
    void PosaActiu(bool parActiu);
    // Backspace in the subject grid's first cell: the window focuses the control before it.
    std::function<void(QWidget*)> OnControlAnterior;

protected:
    bool event(QEvent* parEvent) override;

private:
    QList<tSIILiniaIVA> fMostrades;
    // Set while the frame fills or computes its own cells.
    bool fCalculant = false;
};

// One breakdown of a received invoice.
class TSII_FrameFacturaRebuda : public QWidget {
    Q_OBJECT
public:
    TSII_FrameFacturaRebuda(QChar parTipus, QWidget* parPare);
    tSIIMarcFacturaRebuda Dades;
    QTableWidget* ReixaFactura = nullptr;
    void Mostra();
    void Recull();
    void PosaActiu(bool parActiu);
    // The grid left forward: the window focuses the accounting date; Backspace in its first
    // cell: the control before the grid.
    std::function<void()> OnDeixaReixa;
    std::function<void(QWidget*)> OnControlAnterior;

protected:
    bool event(QEvent* parEvent) override;

private:
    QList<tSIILiniaIVA> fMostrades;
    // Set while the frame fills or computes its own cells.
    bool fCalculant = false;
};

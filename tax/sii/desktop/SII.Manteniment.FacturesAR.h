#pragma once

// TSIIFacturesAR: the dialog of the lists attached to an SII invoice: the invoices a summary
// invoice groups, the invoices a rectifying invoice rectifies with the rectified amounts, and
// an issued invoice's property data. It edits the window's list in memory; the window writes it
// with the record.

#include "Money.h"
#include "SII.Manteniment.Registres.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QTableWidget;

class TSIIFacturesAR : public QDialog {
    Q_OBJECT
public:
    TSIIFacturesAR(tSIITipusRelacio parTipus, tSIILlistaDades& parLlista, bool parPermetModificar, QWidget* parPare);

    // Opens the dialog modally; with OK on a rectification the three amounts come back.
    static bool MostraRelacioFactures(tSIITipusRelacio parTipus, tSIILlistaDades& parLlista, Money& parRecBase,
                                      Money& parRecCuota, Money& parRecRecR, bool parEnabled, QWidget* parPare);

    QLabel* Titol = nullptr;
    QTableWidget* Reixa = nullptr;
    QLineEdit* ER_REC_BASE = nullptr;
    QLineEdit* ER_REC_CUOTA = nullptr;
    QLineEdit* ER_REC_RECR = nullptr;

    // The rows into the list; a repeated row refuses (62412) and selects it.
    bool Desa();

private:
    tSIITipusRelacio fTipus;
    tSIILlistaDades& fLlista;
    bool fPermetModificar;
};

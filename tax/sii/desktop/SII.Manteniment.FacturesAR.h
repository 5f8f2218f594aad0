#pragma once

// TSIIFacturesAR: the dialog of the lists attached to an SII invoice: the invoices a summary
// invoice groups, the invoices a rectifying invoice rectifies with the rectified amounts, and
// an issued invoice's property data. It edits the window's list in memory; the window writes it
// with the record. Options: "TipusRelacio", "LlistaDades" (the list's address), "Enabled" and,
// for rectifications, "R_REC_BASE", "R_REC_CUOTA", "R_REC_RECR" (given back on OK).

#include "Money.h"
#include "SII.Manteniment.Registres.h"
#include "ToolDialog.h"

class tM72Edit;
class tM72InplaceEdit;
class tM72Label;
class tM72StringGrid;
struct tM72GridPropietatsCelda;

class TSIIFacturesAR : public TM72TRAREspecialF
{
    Q_OBJECT
public:
    TSIIFacturesAR(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    // Opens the dialog modally; with OK on a rectification the three amounts come back.
    static bool MostraRelacioFactures(tSIITipusRelacio parTipus, tSIILlistaDades& parLlista, Money& parRecBase,
                                      Money& parRecCuota, Money& parRecRecR, bool parEnabled,
                                      QWidget* parPare = nullptr);

    tSIILlistaDades* LlistaDades = nullptr;
    bool PermetModificar = false;
    tSIITipusRelacio TipusRelacio = tSIITipusRelacio::AgrupadesEmeses;

    tM72StringGrid* Reixa;
    tM72Label* LR_REC_BASE;
    tM72Label* LR_REC_CUOTA;
    tM72Label* LR_REC_RECR;
    tM72Edit* ER_REC_BASE;
    tM72Edit* ER_REC_CUOTA;
    tM72Edit* ER_REC_RECR;

    // The rows into the list; an incomplete row (62413) or a repeated one (62412) refuses and
    // selects it.
    bool Desa();

    void BotoINIClick();
    void BotoFINClick();
    void BotoINTClick();
    void BotoF3Click();

protected:
    void FormCreate() override;
    void showEvent(QShowEvent* event) override;
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    bool EsImmobles() const { return TipusRelacio == tSIITipusRelacio::DatosInmuebleEmeses; }
    bool EsRectificacio() const { return EsRelacioRectificadesSII(TipusRelacio); }
    QList<QPair<QString, QString>> Files() const;
    // Every empty row but the last goes.
    void EsborraFilesBuides();
    void ReixaObtePropietatsCelda(int parCol, int parRow, tM72GridPropietatsCelda& parPropietats);
    bool ReixaValidaLinea(int parRow, bool parMostrarMissatges);
    void ReixaUsuariInsertaFila(int parRow);
    void ReixaPolsatRetroCol1Fila1();
    void ReixaShowEditor(tM72InplaceEdit* parEdit);
    void ReixaEnter();
    void BotoINTRetroces();
    void CarregaReixa();
    void SeleccionaFila(int parFila);
    bool fMostrat = false;
    bool fSenseValidarFila = false;
    int fAmpladaSituacio = 25;
};

#pragma once

// TSIIImportacio: the books and the interval of an import of SII records from
// the accounting product. It proposes the days after the last import of the
// ticked books, runs the import under the operation-in-progress window,
// advances the books' last-imported dates when the run completed, and lists
// what the import reported.

#include "SII.Processos.Importacio.h"
#include "ToolDialog.h"

class tM72CheckBox;
class tM72Edit;
class tM72Marc;

class TSIIImportacio : public TM72TRAREspecialF
{
    Q_OBJECT
public:
    // Options: "empresa", "pagina" (a book letter, "0" all), "helpcontext".
    TSIIImportacio(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);

    tM72Marc* MarcDatos;
    tM72CheckBox* CheckFacturasEmitidas;
    tM72CheckBox* CheckFacturasRecibidas;
    tM72CheckBox* CheckCobros;
    tM72CheckBox* CheckPagos;
    tM72CheckBox* CheckCobrosMetalico;
    tM72Marc* MarcInterval;
    tM72Edit* EFechaInicial;
    tM72Edit* EFechaFinal;

    // The books ticked, as tSIILlibreImportacio bits.
    int Llibres() const;
    QDate DataInicial() const;
    QDate DataFinal() const;
    void PosaDates(const QDate& parInici, const QDate& parFi);
    // The reports of the last run.
    const tSIIErrorsImportacio& Errors() const { return fErrors; }

    void BotoINTClick();

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;

private:
    int Empresa() const;
    void DatesPlenes(tM72Edit* parEdit);
    void MostraLlistatErrors();
    tSIIErrorsImportacio fErrors;
};

// The dialog for the company, opened from the records page parPagina ("A" to
// "E", "0" all).
int ExecutaDialegImportacioSII(int parEmpresa, const QString& parPagina);

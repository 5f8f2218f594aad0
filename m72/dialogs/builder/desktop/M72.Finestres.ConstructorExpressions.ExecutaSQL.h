#pragma once

// The SQL test window: the builder's query run read-only on the company database, one hundred
// rows a page with the previous and next buttons.

#include "M72.ConstructorExpressions.ExecutaSQL.h"
#include "StringGrid.h"
#include "ToolDialog.h"

#include <memory>

class TM72ConstructorExpressionsExecutaSQL : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TM72ConstructorExpressionsExecutaSQL(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TM72ConstructorExpressionsExecutaSQL() override;

    // Runs vSQL on the main context's company connection and shows it modally; a query that
    // fails is reported (text 397) and parPosicioError gets where its error is (0: unknown).
    static void Mostra(const QString& vSQL, int& parPosicioError);
    // The same on another connection (tests and tools).
    static void Mostra(const QString& vSQL, int& parPosicioError, const DbConnection& parConnexio);

    tM72Label* LMostrandoPagina;
    tM72Label* LPagina;
    tM72StringGrid* ReixaResultat;

    void PosaConsulta(std::unique_ptr<tM72ConsultaProvaSQL> parConsulta);
    tM72ConsultaProvaSQL* Consulta() const { return fConsulta.get(); }
    void MostraPagina(bool parSeguent);

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacionsAFerABotons) override;

private:
    std::unique_ptr<tM72ConsultaProvaSQL> fConsulta;
};

/*
 * Lends the caller's table to the framework's search window for one modal search and reports
 * whether a row was accepted.
 */
#include "TX200.TriaEmpresa.h"

#include "M61BUSCA.h"
#include "M61DataSource.h"
#include "M61TAULA.h"


bool TriaEmpresaM61(TM61Taula& parTXEMP, const QString& parCodi, const QString& parNom)
{
    TM61DataSource origen;
    origen.PosaDataSet(&parTXEMP);
    TBuscar& finestra = Buscar();
    finestra.DataSourceTaula1 = &origen;
    finestra.LlistaCamps = {QStringLiteral("E_NUMERO"), QStringLiteral("E_NOMBRE")};
    finestra.LlistaTags = {QStringLiteral("TAG1"), QStringLiteral("TAG2")};
    finestra.BuscarPerDescripcio = true;
    finestra.PreparaTags(&origen);
    finestra.CampObservacions = QStringLiteral("E_COMENTAR");
    finestra.TextInicial = parCodi.trimmed();
    finestra.setToolTip(parNom.trimmed());
    const bool acceptada = finestra.PresentarFinestraCerques() == 1;
    // The window is held by reference and outlives this call, so the company's name is taken off
    // it again.
    finestra.setToolTip(QString());
    origen.PosaDataSet(nullptr);
    return acceptada;
}

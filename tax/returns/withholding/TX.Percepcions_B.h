#pragma once

// tTXPERC_B: the logic half of the perceptions window over the payees ledger TXPER. One payee
// (model, company, NIF) owns its dated lines; the window moves from payee to payee of one model
// and company, shows the lines with their modality descriptions and saves them back. The
// header's model, company and NIF reach every query as parameters, never as SQL text.

#include "M72.Finestres.MantenimentG_B.h"

#include <QString>

class tM72DadesDeThread;

// The movements of the window: first, previous, next, last, search.
enum tTXMovimentPerceptor { mpPrimer, mpAnterior, mpSeguent, mpUltim, mpBuscar };

// The query (with its values in parParams) that lists the payees to move to, in the order the
// first one is the payee to show: first and last of the model and company, the typed NIF (a
// blank one: the first payee), or the ones before or after the header's NIF.
QString ConsultaPerceptor(tTXMovimentPerceptor parMoviment, int parModel, int parEmpresa, const QString& parNif,
                          tM72Opcions& parParams);

// The NIF of the payee to show; empty when there is none.
QString CercaPerceptor(tTXMovimentPerceptor parMoviment, int parModel, int parEmpresa, const QString& parNif,
                       tM72DadesDeThread* parContext = nullptr);

// The key and subkey of the payee's entry in the model's return (the lowest declaration's first;
// a subkey 0 comes back blank); false when the return has no entry for the payee.
bool ObtindreClauiSubclauPerceptors(int parModel, int parEmpresa, const QString& parNif, QString& parClau,
                                    QString& parSubclau, tM72DadesDeThread* parContext = nullptr);

// The key and order list of the perceptions window.
inline constexpr const char* cTXCampCodiPercepcions = "P_MODELO;P_EMPRESA;P_NIF_PER;*P_LINEA";
// The grid column of the modality and of its description.
inline constexpr int cTXColModalitat = 4;
inline constexpr int cTXColDescModalitat = 5;

class tTXPERC_B : public TM72MantGridF_B {
    Q_OBJECT
public:
    explicit tTXPERC_B(QObject* parOwner = nullptr, tM72DadesDeThread* parContext = nullptr);

    // The ledger's table of the main context's list, opened as the base opens it.
    void ObraTaules() override;
    // Model, then the NIF when one is typed, then company, in the header's order.
    QString PreparaFiltrePrimerUltim(const tM72LlistaObj& parLlistaObjCap, tM72Opcions& parParams) override;
    // Previous and next stay within the header's model and company.
    QString ConstrueixConsulta(tM72MantenimentMoviment parMoviment, const tM72LlistaObj& parLlistaObjCap,
                               const QString& parCampsClauiOrdre, tM72Opcions& parParams) override;
    using TM72MantGridF_B::Moure;
    // The base's move, then the descriptions of the lines read.
    bool Moure(tM72MantenimentMoviment parMoviment, const tM72LlistaObj& parLlistaObjCap, tM72StringGridModel& parGrid,
               const QString& parCampsClauiOrdre, bool parCarregaCamps) override;
    bool GravaReixa(const tM72LlistaObj& parLlistaObj, tM72StringGridModel& parGrid, const QString& parCampsClauiOrdre,
                    bool parEsborrarOriginals, tM72BDError& parTipusError, QString& parCampError) override;

    // Column 5 of every row: the description of the modality in column 4 for the header's model.
    void CarregaDescripcionsAReixa(const tM72LlistaObj& parLlistaObjCap, tM72StringGridModel& parGrid);

    // The header's model, company and NIF (0 and empty when absent).
    static QString ModelDeCapcalera(const tM72LlistaObj& parLlistaObjCap);
    static int EmpresaDeCapcalera(const tM72LlistaObj& parLlistaObjCap);
    static QString NifDeCapcalera(const tM72LlistaObj& parLlistaObjCap);
};

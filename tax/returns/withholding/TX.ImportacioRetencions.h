#pragma once

// What the importers of the periodic withholding returns share: the earlier results a later
// return deducts, the returns of a period an import fills, and one return row opened for edit.

#include "Money.h"
#include "TX.CasellesDerivades.h"
#include "TX.Defs.VarTX.h"
#include "TX.ProcessosImportacio.h"

#include <QList>
#include <QString>

#include <memory>

class DbConnection;
class tM72DadesDeThread;
class tM72Taula;
class tTXRegistre;

// The sum of the result box over the presented returns of the company and period; 0 for the
// period's first return (number 0) and when there is none; a negative sum is 0 unless
// parAdmetNegatiu.
Money ResultatsAnteriors(DbConnection& parConnexio, const QString& parTaula, const QString& parCampResultat,
                         int parEmpresa, const QString& parPeriode, int parNumDec, bool parAdmetNegatiu);

// After the base copy: the box to deduct takes the earlier results when it differs, and the
// derived boxes are computed again on the copied record. Nothing without the destination's key.
void DeduccioEnCopia(tM72DadesDeThread& parThread, const QString& parTaula, const QString& parCampResultat,
                     const QString& parCampDeduir, bool parAdmetNegatiu, tCalculaDerivades parCalcula,
                     tTXRegistre& parDesti);

// An importer of a periodic withholding return: the base's origins and the model's own; the base's
// copy, after which the header's box to deduct takes the earlier returns' results (DeduccioEnCopia).
class tTXImportadorRetencions : public tTXProcessosImportacio {
public:
    struct tDeduccio {
        QString CampResultat;
        QString CampDeduir;
        bool AdmetNegatiu;
        tCalculaDerivades Calcula;
    };

    tTXImportadorRetencions(const QString& parNom, tTXConjuntTipusImportacionsDisponibles parOrigens,
                            tDeduccio parDeduccio);

    tTXConjuntTipusImportacionsDisponibles DonaTipusImportacionsDisponibles(
        tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
        bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const override;
    void CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula, const tTXRegistre& parOrigen,
                              tTXRegistre& parDesti) const override;

private:
    tTXConjuntTipusImportacionsDisponibles fOrigens;
    tDeduccio fDeduccio;
};

// A return an import fills: its company and declaration number.
struct tDeclaracioAImportar {
    int Empresa = 0;
    int NumDec = 0;
};
// The returns of the period not presented: one company's (the destination number when
// complementary, else 0) or, with -1, number 0 of every company; in company order.
QList<tDeclaracioAImportar> DeclaracionsAImportar(tM72DadesDeThread& parThread, const QString& parTaula, int parEmpresa,
                                                  tPeriode parPeriode, bool parComplementaria, int parDeclaracioDesti);
// The return row opened on its own (for Edit, the model's Recalcula and Post).
std::unique_ptr<tM72Taula> ObreDeclaracio(tM72DadesDeThread& parThread, const QString& parTaula, int parEmpresa,
                                          tPeriode parPeriode, int parNumDec);

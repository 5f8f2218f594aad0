#pragma once

// The importer of model 111: besides the base's origins, the payroll product's database, the
// previous generation's payroll data (through the data converter) and the payees ledger; on a
// copy into a later return, [29] takes the earlier returns' results.

#include "Money.h"
#include "TX.ImportacioRetencions.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class DbConnection;

// The 21 counts and amounts of a group of payroll companies (one PYTEM row), in box order:
// [01]-[18] and [25]-[27].
struct tTXDades111 {
    std::array<Money, 21> Caselles{};
    bool TeValors() const;
};
// The box fields of tTXDades111 in its order.
const std::array<const char*, 21>& CampsCaselles111();

// The figures of the payroll companies that share the NIF and model 111 key, for the months;
// none when they add up to nothing. Every company's workers and payees count, each NIF once per
// part (image rights once for both parts); payees of key L never.
std::optional<tTXDades111> CalculaDades111(DbConnection& parNomines, const QList<int>& parMesos, const QString& parNIF,
                                           const QString& parClau111);
// The months of a quarter or month period; none for any other.
QList<int> MesosPeriode(tPeriode parPeriode);

// The data converter's command line for the previous generation's model 111 data.
QString LiniaConvertidor111(int parNumeroBD, const QString& parExercici, int parEmpresa, tPeriode parPeriode,
                            const QString& parUsuari, bool parComplementaria);
// Starts the data converter with the program code and the command line and waits for it; the
// program installs it. Unset, the import answers a Spanish message that it is not available.
using tTXExecutaConvertidor = std::function<bool(const QString& parPrograma, const QString& parLinia)>;
tTXExecutaConvertidor& ExecutaConvertidorGeneracioAnterior();

class tTX72ProcessosImportacio111 : public tTXImportadorRetencions {
public:
    tTX72ProcessosImportacio111();

    bool Importa1EmpresaDeSALARO7(int parEmpresa, tTXDadesDeThread* parDadesThread, tPeriode parPeriodeDesti,
                                  bool parEsComplementariaDesti, int parDeclaracioDesti) const override;
    bool ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode, bool parComplementaria,
                            int parDeclaracioDesti, const QString& parClauPerceptor) const override;

    // The payroll import on the main context's company database, reading the payroll database.
    void ImportaDadesSALARO7(tM72DadesDeThread& parThread, DbConnection& parNomines, int parEmpresa, tPeriode parPeriode,
                             bool parComplementaria, int parDeclaracioDesti) const;
};

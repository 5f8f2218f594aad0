#pragma once

// What the payroll imports' benchmarks share: the old payroll tables of file code 01 written by the
// old engine in the layouts of the payroll data module (index tags rebuilt), a new embedded-Firebird
// tax company beside them, a stopwatch and five timed runs of one iteration each.

#include "BenchmarkEmpresaTX.h"
#include "OldDataFixture.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "PYVAR.Claus.h"
#include "PYVAR.h"

#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"

#include <QElapsedTimer>
#include <QHash>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

const int kTreballadors = FullOrBrief(2000, 50);
constexpr int kEmpresaNomines = 1;

struct EntornImportacio {
    std::unique_ptr<OldDataFixture> Antic;
    std::unique_ptr<tM72DadesDeThread> Context;
    DbConnection* Connexio = nullptr;
};

// The slot's table in the layout of its field dictionary, empty, in the old data folder.
inline void CreaTaulaNomines(TM61Taula& parTaula, int parSlot)
{
    const M61DefFitx& definicio = M61GLOB->Fitxers[size_t(parSlot)];
    QList<M61EstrucCamp> camps;
    for (int i = 0; i < definicio.Camps->Nombre(); ++i) {
        const TCampoDef& camp = definicio.Camps->DonaCampIndex(i);
        const quint8 tipus = camp.EditTipus == 14 ? 9 : camp.EditTipus == 16 || camp.Longitud > 254 ? 16
                                                  : camp.EditTipus == 0 || camp.EditTipus == 13 || camp.EditTipus == 15 ? 1
                                                                                                                         : 3;
        camps.append({camp.Nom, tipus, camp.Longitud, camp.Decimals});
    }
    parTaula.Exclusive = true;
    parTaula.SetSubdir(OldDataFixture::Carpeta());
    parTaula.SetTableName(definicio.Nom + QStringLiteral("01.DBF"));
    parTaula.CreaTaula(camps);
}

// Cents as the text of a numeric field.
inline QString Import(int parCentims)
{
    return QStringLiteral("%1.%2").arg(parCentims / 100).arg(parCentims % 100, 2, 10, QLatin1Char('0'));
}

// The slot's table with parFiles rows, each filled by parFila (row number from 0).
inline void EscriuTaulaNomines(int parSlot, int parFiles, const std::function<void(TM61Taula&, int)>& parFila)
{
    TM61Taula taula;
    CreaTaulaNomines(taula, parSlot);
    for (int n = 0; n < parFiles; ++n) {
        taula.Append();
        parFila(taula, n);
        taula.Post();
    }
    taula.Close();
    Comprova(RegeneraIndexs(taula.TableName(), true, M61GLOB->Fitxers[size_t(parSlot)], OldDataFixture::Carpeta(), false),
             "the payroll table's index tags");
}

// The workers of company kEmpresaNomines (NIFs "00000001T" on) and their 12 salary records each,
// paid in cash with its withholding; parMes adds to a record (worker from 1, month).
inline void EscriuTreballadorsISalaris(const std::function<void(TM61Taula&, int, int)>& parMes = {})
{
    EscriuTaulaNomines(kSlotPYTRA, kTreballadors, [](TM61Taula& t, int n) {
        t.FieldByName("T_NUMERO").SetAsInteger(n + 1);
        t.FieldByName("T_NUMVAR").SetAsInteger(1);
        t.FieldByName("T_NUMEMP").SetAsInteger(kEmpresaNomines);
        t.FieldByName("T_NIF").SetAsString(QStringLiteral("%1T").arg(n + 1, 8, 10, QLatin1Char('0')));
    });
    EscriuTaulaNomines(kSlotPYSAL, kTreballadors * 12, [&parMes](TM61Taula& t, int n) {
        const int treballador = n / 12 + 1;
        const int mes = n % 12 + 1;
        t.FieldByName("S_NUMERO").SetAsInteger(treballador);
        t.FieldByName("S_NUMVAR").SetAsInteger(1);
        t.FieldByName("S_NUMEMP").SetAsInteger(kEmpresaNomines);
        t.FieldByName("S_PERIODO").SetAsString(QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')));
        t.FieldByName("S_MES_IRPF").SetAsInteger(mes);
        t.FieldByName("S_BREN_PDI").SetAsString(Import(100000 + treballador % 97 * 13));
        t.FieldByName("S_RREN_PDI").SetAsString(Import(15000 + treballador % 31));
        if (parMes)
            parMes(t, treballador, mes);
    });
}

// The slot's table opened read-only, as the bare passes read it.
inline void ObreNua(TM61Taula& parTaula, int parSlot)
{
    AssignaTaula(parTaula, parSlot);
    parTaula.SetReadOnly(true);
    parTaula.Obre();
}

// The NIF of each worker of company kEmpresaNomines by number, in the table's physical order.
inline QHash<qint64, QString> NifsTreballadors()
{
    TM61Taula treballadors;
    ObreNua(treballadors, kSlotPYTRA);
    QHash<qint64, QString> nifs;
    for (treballadors.First(); !treballadors.Eof(); treballadors.Next())
        if (treballadors.FieldByName("T_NUMEMP").AsInteger() == kEmpresaNomines)
            nifs.insert(treballadors.FieldByName("T_NUMERO").AsInteger(), treballadors.FieldByName("T_NIF").AsString());
    return nifs;
}

// The three amounts of the row parSql selects, as stored; empty without a row.
inline QList<Money> TresImports(DbConnection& parConnexio, const QString& parSql)
{
    const auto fila = parConnexio.Open(parSql);
    if (!fila->Next())
        return {};
    return {Money::fromVariant(fila->Value(0)), Money::fromVariant(fila->Value(1)), Money::fromVariant(fila->Value(2))};
}

// Made once: the tax company of 2018 with client company 1 and its empty return (parDeclaracio:
// the INSERT of its header row), and the old payroll tables parEscriuNomines writes.
inline EntornImportacio& EntornNomines(const char* parDeclaracio, const std::function<void()>& parEscriuNomines)
{
    static EntornImportacio entorn = [&] {
        EntornImportacio nou;
        nou.Antic = std::make_unique<OldDataFixture>();
        Comprova(IniciaEmpresaTXBenchmark(winpaths::installRoot(), nou.Context), "the tax company database");
        nou.Connexio = &nou.Context->ConnexioEmpresa();
        nou.Connexio->ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO) VALUES (1)"));
        nou.Connexio->ExecSQL(QLatin1String(parDeclaracio));
        OnObteClauIndex = ConstrueixClauIndexPY;
        TPYFVAR modul;
        parEscriuNomines();
        return nou;
    }();
    return entorn;
}

// The rows parSql selects, every column, as an import left them.
struct FilesEscrites {
    QStringList Columnes;
    std::vector<QVariantList> Valors;
};
inline FilesEscrites LlegeixFiles(DbConnection& parConnexio, const QString& parSql)
{
    FilesEscrites files;
    const auto consulta = parConnexio.Open(parSql);
    for (int i = 0; i < consulta->FieldCount(); ++i)
        files.Columnes << consulta->FieldName(i);
    while (consulta->Next()) {
        QVariantList fila;
        for (int i = 0; i < consulta->FieldCount(); ++i)
            fila << consulta->Value(i);
        files.Valors.push_back(fila);
    }
    return files;
}

// The bare writes of those rows: one prepared positional INSERT per row, in one transaction.
inline void InsereixFiles(DbConnection& parConnexio, const QString& parTaula, const FilesEscrites& parFiles)
{
    QStringList marques;
    for (int i = 0; i < parFiles.Columnes.size(); ++i)
        marques << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(parTaula, parFiles.Columnes.join(u','), marques.join(u','));
    DbTransactionScope transaccio(parConnexio);
    for (const QVariantList& fila : parFiles.Valors)
        parConnexio.ExecSQLPositional(sql, fila);
    transaccio.Commit();
}

inline double Segons(const std::function<void()>& parFeina)
{
    QElapsedTimer rellotge;
    rellotge.start();
    parFeina();
    return rellotge.nsecsElapsed() / 1e9;
}

inline void RepetitImportacio(benchmark::internal::Benchmark* parBenchmark)
{
    RepeticionsTempsManual(parBenchmark);
    parBenchmark->Iterations(1);
}

// The 2017 model 190 filing file of a company of 10,000 payees on embedded Firebird (the 2017
// schema, a later declaration), beside the current edition's writer on the same rows and a bare
// read of the payee table writing the same number of 502-byte lines. A writer that does not give
// the declarant's record and every payee's, or the 2017 marks, stops the run with a failure.

#include "BenchmarkMain.h"
#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "Esquema2017Install.h"
#include "FirebirdRoot.h"
#include "InformativeWriters2017.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "Money.h"
#include "ProgramSetup.h"
#include "TempInstallRoot.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>

#include <memory>

namespace {

constexpr int cPerceptors = 10000;
constexpr int cEmpresa = 1;

struct Empresa190 {
    std::unique_ptr<TempInstallRoot> Arrel;
    std::unique_ptr<tM72GLOB> Glob;
    std::unique_ptr<tM72DadesDeThread> Context;
    QString Error;
};

QString NIF(int parNumero)
{
    return QStringLiteral("%1").arg(parNumero, 8, 10, QLatin1Char('0'))
           + QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE").at(parNumero % 23);
}

// The 2017 program's set-up and its company 5 of 2017 with declaration 1 of 10,000 payees.
Empresa190& Base()
{
    static Empresa190 base = [] {
        Empresa190 b;
        b.Arrel = std::make_unique<TempInstallRoot>();
        EnsureFirebirdRoot();
        b.Glob = std::make_unique<tM72GLOB>(QStringList{});
        ConfiguraGLOBTX(*b.Glob);
        PosaVersioProgramaTX(*b.Glob, QStringLiteral("2017"));
        ed2017::InstallaEsquema2017(*b.Glob);
        b.Context = std::make_unique<tM72DadesDeThread>();
        b.Context->Engine = te_FireBird;
        b.Context->PosaLUsuari(QStringLiteral("BENCH"));
        PosaThreadPrincipal(b.Context.get());
        if (!b.Context->CreaBDEmpresa(QStringLiteral("2017"), QStringLiteral("5"), false,
                                      tM72DriverElementDefs{te_edEstructura, te_edProcessos})) {
            b.Error = QStringLiteral("the 2017 company database could not be created");
            return b;
        }
        DbConnection& c = b.Context->GetConnexioEmpresa();
        DbTransactionScope transaccio(c);
        c.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_NIF,E_NOMBRE) VALUES (1,'B12345674','TALLERES SL')"));
        c.ExecSQLPositional(QStringLiteral("INSERT INTO TX190 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_REF_COMP,D_001,D_002,D_003) "
                                           "VALUES (1,'AN',1,' 1900000000123 ',?,?,?)"),
                            {cPerceptors, Money(qint64(cPerceptors) * 21000).toVariant(),
                             Money(qint64(cPerceptors) * 3150).toVariant()});
        for (int i = 1; i <= cPerceptors; ++i)
            c.ExecSQLPositional(QStringLiteral("INSERT INTO TX190A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_CLAVE,"
                                               "R_SUBCLAVE,R_EJER_DEV,R_NOMBRE,R_PROVIN,R_PER_DIN,R_RET_PRAC,R_ANO_NAC,"
                                               "R_SIT_FAM,R_GAS_DED) VALUES (1,'AN',1,?,'A',1,2017,?,8,21000,3150,1980,3,1270)"),
                                {NIF(10000000 + i), QStringLiteral("PERCEPTOR NUMERO %1").arg(i)});
        transaccio.Commit();
        return b;
    }();
    return base;
}

constexpr qint64 cMida = qint64(cPerceptors + 1) * 502;

void BM_Escriptor190_2017(benchmark::State& parState)
{
    Empresa190& b = Base();
    if (!b.Error.isEmpty()) {
        parState.SkipWithError(b.Error.toStdString().c_str());
        return;
    }
    const ed2017::tTXT190 escriptor;
    for (auto _ : parState) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString motiu;
        if (!escriptor.GravaTelematic(QStringLiteral("AN"), true, false, cEmpresa, buffer, &motiu)
            || buffer.size() != cMida || buffer.data().mid(120, 15) != " S1900000000123") {
            parState.SkipWithError(("the 2017 writer did not write every payee with its marks: " + motiu.toStdString()).c_str());
            break;
        }
    }
    parState.SetItemsProcessed(parState.iterations() * cPerceptors);
}

// The current edition's writer on the same declaration (its marks stay blank on a 2017 table).
void BM_Escriptor190Actual(benchmark::State& parState)
{
    Empresa190& b = Base();
    if (!b.Error.isEmpty()) {
        parState.SkipWithError(b.Error.toStdString().c_str());
        return;
    }
    const ::tTXT190 escriptor;
    for (auto _ : parState) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString motiu;
        if (!escriptor.GravaTelematic(QStringLiteral("AN"), true, 1, false, cEmpresa, buffer, &motiu)
            || buffer.size() != cMida) {
            parState.SkipWithError(("the current writer did not write every payee: " + motiu.toStdString()).c_str());
            break;
        }
    }
    parState.SetItemsProcessed(parState.iterations() * cPerceptors);
}

// The floor: the payee rows read and turned into lines of the same size, with no layout.
void BM_LecturaNua190(benchmark::State& parState)
{
    Empresa190& b = Base();
    if (!b.Error.isEmpty()) {
        parState.SkipWithError(b.Error.toStdString().c_str());
        return;
    }
    for (auto _ : parState) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        buffer.write(QByteArray(500, ' ') + "\r\n");
        auto q = b.Context->GetConnexioEmpresa().Open(
            QStringLiteral("SELECT * FROM TX190A WHERE R_EMPRESA=1 AND R_PERIODO='AN' AND R_NUM_DEC=1 "
                           "ORDER BY R_NIF_DEC,R_CLAVE,R_SUBCLAVE,R_EJER_DEV"));
        while (q->Next()) {
            QString linia = QStringLiteral("2190") + q->Value(QStringLiteral("R_NIF_DEC")).toString()
                            + q->Value(QStringLiteral("R_NOMBRE")).toString()
                            + q->Value(QStringLiteral("R_PER_DIN")).toString();
            linia = linia.leftJustified(500, u' ', true) + QStringLiteral("\r\n");
            buffer.write(linia.toLatin1());
        }
        if (buffer.size() != cMida) {
            parState.SkipWithError("the bare read did not give every payee");
            break;
        }
    }
    parState.SetItemsProcessed(parState.iterations() * cPerceptors);
}

BENCHMARK(BM_Escriptor190_2017)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Escriptor190Actual)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LecturaNua190)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int resultat = RunCheckedBenchmarks(argc, argv);
    PosaThreadPrincipal(nullptr);
    Base().Context.reset();
    return resultat;
}

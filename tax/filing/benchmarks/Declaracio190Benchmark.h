#pragma once

// What the model 190 filing benchmarks of every edition share: a company database of 10,000
// payees on embedded Firebird, a writer run that must give the declarant's record and every
// payee's, and the bare read of the payee table writing the same number of 502-byte lines.
// Header-only: the benchmark targets link what it calls.

#include "BenchmarkMain.h"
#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "Money.h"
#include "TempInstallRoot.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>

#include <functional>
#include <memory>
#include <string>

namespace bench190 {

constexpr int cPerceptors = 10000;
constexpr qint64 cMida = qint64(cPerceptors + 1) * 502;

struct Empresa190 {
    std::unique_ptr<TempInstallRoot> Arrel;
    std::shared_ptr<void> Programa;  // what the edition's set-up keeps alive
    std::unique_ptr<tM72DadesDeThread> Context;
    QString Error;
};

// What an edition's declaration differs in: the company database's year and number, the
// declaration number, the payees' year and the declaration's extra columns and values.
struct Edicio190 {
    QString Exercici;
    QString NumEmpresa;
    int NumDeclaracio = 0;
    QString ColumnesExtra;  // e.g. ",D_REF_COMP"
    QString ValorsExtra;    // e.g. ",' 1900000000123 '"
};

inline QString NIF(int parNumero)
{
    return QStringLiteral("%1").arg(parNumero, 8, 10, QLatin1Char('0'))
           + QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE").at(parNumero % 23);
}

inline void OmpleDeclaracio(DbConnection& parConnexio, const Edicio190& parEdicio)
{
    DbTransactionScope transaccio(parConnexio);
    parConnexio.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_NIF,E_NOMBRE) VALUES (1,'B12345674','TALLERES SL')"));
    parConnexio.ExecSQLPositional(
        QStringLiteral("INSERT INTO TX190 (D_EMPRESA,D_PERIODO,D_NUM_DEC%1,D_001,D_002,D_003) VALUES (1,'AN',%2%3,?,?,?)")
            .arg(parEdicio.ColumnesExtra)
            .arg(parEdicio.NumDeclaracio)
            .arg(parEdicio.ValorsExtra),
        {cPerceptors, Money(qint64(cPerceptors) * 21000).toVariant(), Money(qint64(cPerceptors) * 3150).toVariant()});
    const QString perceptor = QStringLiteral("INSERT INTO TX190A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_CLAVE,"
                                             "R_SUBCLAVE,R_EJER_DEV,R_NOMBRE,R_PROVIN,R_PER_DIN,R_RET_PRAC,R_ANO_NAC,"
                                             "R_SIT_FAM,R_GAS_DED) VALUES (1,'AN',%1,?,'A',1,%2,?,8,21000,3150,1980,3,1270)")
                                  .arg(parEdicio.NumDeclaracio)
                                  .arg(parEdicio.Exercici);
    for (int i = 1; i <= cPerceptors; ++i)
        parConnexio.ExecSQLPositional(perceptor, {NIF(10000000 + i), QStringLiteral("PERCEPTOR NUMERO %1").arg(i)});
    transaccio.Commit();
}

// The edition's program set up by parPrograma on an install root of its own, then its company
// database of 10,000 payees; Error says what failed.
inline Empresa190 CreaEmpresa(const Edicio190& parEdicio, const std::function<void(Empresa190&)>& parPrograma)
{
    Empresa190 b;
    b.Arrel = std::make_unique<TempInstallRoot>();
    EnsureFirebirdRoot();
    parPrograma(b);
    b.Context = std::make_unique<tM72DadesDeThread>();
    b.Context->Engine = te_FireBird;
    b.Context->PosaLUsuari(QStringLiteral("BENCH"));
    PosaThreadPrincipal(b.Context.get());
    if (!b.Context->CreaBDEmpresa(parEdicio.Exercici, parEdicio.NumEmpresa, false,
                                  tM72DriverElementDefs{te_edEstructura, te_edProcessos})) {
        b.Error = QStringLiteral("the %1 company database could not be created").arg(parEdicio.Exercici);
        return b;
    }
    OmpleDeclaracio(b.Context->GetConnexioEmpresa(), parEdicio);
    return b;
}

// Each run writes the filing file with parEscriu, which gives whether the file is whole.
inline void MesuraEscriptor(benchmark::State& parState, const Empresa190& parBase,
                            const std::function<bool(QBuffer&, QString&)>& parEscriu, const std::string& parFalla)
{
    if (!parBase.Error.isEmpty()) {
        parState.SkipWithError(parBase.Error.toStdString().c_str());
        return;
    }
    for (auto _ : parState) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString motiu;
        if (!parEscriu(buffer, motiu)) {
            parState.SkipWithError((parFalla + motiu.toStdString()).c_str());
            break;
        }
    }
    parState.SetItemsProcessed(parState.iterations() * cPerceptors);
}

// The floor: the payee rows read and turned into lines of the same size, with no layout.
inline void MesuraLecturaNua(benchmark::State& parState, Empresa190& parBase, int parNumDeclaracio)
{
    const QString select = QStringLiteral("SELECT * FROM TX190A WHERE R_EMPRESA=1 AND R_PERIODO='AN' AND R_NUM_DEC=%1 "
                                          "ORDER BY R_NIF_DEC,R_CLAVE,R_SUBCLAVE,R_EJER_DEV")
                               .arg(parNumDeclaracio);
    MesuraEscriptor(
        parState, parBase,
        [&](QBuffer& parBuffer, QString&) {
            parBuffer.write(QByteArray(500, ' ') + "\r\n");
            auto q = parBase.Context->GetConnexioEmpresa().Open(select);
            while (q->Next()) {
                QString linia = QStringLiteral("2190") + q->Value(QStringLiteral("R_NIF_DEC")).toString()
                                + q->Value(QStringLiteral("R_NOMBRE")).toString()
                                + q->Value(QStringLiteral("R_PER_DIN")).toString();
                linia = linia.leftJustified(500, u' ', true) + QStringLiteral("\r\n");
                parBuffer.write(linia.toLatin1());
            }
            return parBuffer.size() == cMida;
        },
        "the bare read did not give every payee");
}

// The benchmarks run, then the main context closes before the install root goes.
inline int Executa(int argc, char** argv, Empresa190& (*parBase)())
{
    QCoreApplication app(argc, argv);
    const int resultat = RunCheckedBenchmarks(argc, argv);
    PosaThreadPrincipal(nullptr);
    parBase().Context.reset();
    return resultat;
}

}  // namespace bench190

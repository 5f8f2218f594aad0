#pragma once

// The set-up the tax benchmarks share: the program started on an install root of their own, a
// main context on a new embedded-Firebird tax company database, and the accounting product's
// database of a company beside it. Header-only: the benchmark targets link what it calls.

#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarTX.h"
#include "WinPaths.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

// A wrong result stops the run: the measure would mean nothing.
inline void Comprova(bool parCondicio, const char* parQue)
{
    if (!parCondicio) {
        std::fprintf(stderr, "wrong result: %s\n", parQue);
        std::abort();
    }
}

// The program started as Taxora7 of parExercici on the install root parCarpeta (its embedded
// Firebird below it), and parContext a new main context (user BENCH, on parMotor and the server
// parServidor, embedded Firebird by default) on a new tax company database of parExercici and
// parEmpresa: whether that database could be created. An edition of another year puts its schema
// in place with parEsquema once the program has started.
inline bool IniciaEmpresaTXBenchmark(const QString& parCarpeta, std::unique_ptr<tM72DadesDeThread>& parContext,
                                     const QString& parExercici = QStringLiteral("2018"),
                                     const QString& parEmpresa = QStringLiteral("1"),
                                     const std::function<void()>& parEsquema = {},
                                     tM72Engine parMotor = te_FireBird, const QString& parServidor = {})
{
    winpaths::setInstallRoot(parCarpeta);
    PrepareFirebirdRoot(parCarpeta + QStringLiteral("/firebird"));
    tM72IdentitatPrograma identitat;
    identitat.Programa = QStringLiteral("TAXORA7");
    identitat.RevisioProgramaAny = parExercici;
    tM72Idioma::PosaIdentitatPrograma(identitat);
    ConfiguracioContext().VerDat = cVersioDadesTX;
    InicialitzaProgramaTX();
    if (parEsquema)
        parEsquema();
    parContext = std::make_unique<tM72DadesDeThread>();
    parContext->Engine = parMotor;
    parContext->IPServidor = parServidor;
    parContext->PosaLUsuari(QStringLiteral("BENCH"));
    PosaThreadPrincipal(parContext.get());
    return parContext->CreaBDEmpresa(parExercici, parEmpresa, false,
                                     tM72DriverElementDefs{te_edEstructura, te_edProcessos});
}

// The accounting product's company database of 2018 for parEmpresa on parConnexio, with the
// company tables of the sibling context parGerma.
template <typename tGerma>
void CreaBDComptabilitatBenchmark(tGerma& parGerma, int parEmpresa, DbConnection& parConnexio)
{
    Comprova(parGerma.fCreaBDEmpresaSenseTaules(QStringLiteral("LG"), QStringLiteral("2018"),
                                                FormataNumEmpresa(QString::number(parEmpresa)), parConnexio),
             "the accounting database");
    for (const tM72DefTaula& taula : parGerma.Taules)
        if (taula.TipusBaseDades == tM72BD_Empresa)
            Comprova(parGerma.CreaTaula(parConnexio, taula, tM72DriverElementDefs{te_edEstructura}),
                     "an accounting table");
}

// A year of 2018 in the accounting product's company database on parLG: a sale or a purchase a
// day, three entry lines each (the sales' VAT at 21% on 100, the purchases' on 50), until
// parLinies lines; parOperacio hears of each operation (whether it is a sale, and its date). The
// subaccounts they post to are written too; the year's settings row (LGINI) is the caller's.
inline void OmpleAnyComptabilitatBenchmark(DbConnection& parLG, qint64 parLinies,
                                           const std::function<void(bool, const QDate&)>& parOperacio)
{
    QStringList sentencies;
    for (qint64 sbc : {43000001, 70000001, 47700001, 60000001, 47200001, 40000001})
        sentencies << QStringLiteral("INSERT INTO LGSBC (S_NUMERO, S_CONCEPTO) VALUES (%1, 'S%1')").arg(sbc);
    const QString linia = QStringLiteral(
        "INSERT INTO LGASS (A_CODIGO, A_CODIGOBD, A_NUM_DOCE, A_NUM_DOCS, A_NUM_DOCN, A_FECHA, A_LINEA, A_DESCRIP, "
        "A_CL_IVA, A_TC_IVA, A_IMPORTE, A_SUBCNTA, A_DEB_HAB, A_BANCO, A_USUARIO) VALUES ('%1', '%2', '0', 'A', %3, "
        "'%4', %5, '', '%6', %7, %8, %9, '%10', ' ', 'BENCH')");
    struct L {
        qint64 Sbc;
        const char *DH, *Import, *Classe, *Tipus;
    };
    const L vendes[] = {{43000001, "D", "121", "", "0"}, {70000001, "H", "100", "", "0"}, {47700001, "H", "21", "O", "21"}};
    const L compres[] = {{60000001, "D", "50", "", "0"}, {47200001, "D", "10.5", "O", "21"}, {40000001, "H", "60.5", "", "0"}};
    for (qint64 n = 0; 3 * n < parLinies; ++n) {
        const bool venda = n % 2 == 0;
        const QDate data = QDate(2018, 1, 1).addDays(n % 365);
        const L* linies = venda ? vendes : compres;
        for (int i = 0; i < 3; ++i)
            sentencies << linia.arg(venda ? "V" : "C", venda ? "A" : "C")
                              .arg(n / 2 + 1)
                              .arg(data.toString(Qt::ISODate))
                              .arg(i + 1)
                              .arg(QLatin1String(linies[i].Classe), QLatin1String(linies[i].Tipus),
                                   QLatin1String(linies[i].Import))
                              .arg(linies[i].Sbc)
                              .arg(QLatin1String(linies[i].DH));
        parOperacio(venda, data);
    }
    parLG.ExecuteScript(sentencies.join(QStringLiteral(";\n")) + u';');
}

/*
 * Builds a filled accounting database in a temporary folder and hands it to the benchmarks by its
 * number of lines. Bd is the way in: when the count is not in the map it drops the held database
 * and constructs another, whose constructor prepares the folder, creates the company and has Omple
 * write the entries. The constructor also registers its context as the main one, so the lifetimes
 * of two databases must not overlap.
 */
#pragma once

// An embedded Firebird accounting database for the benchmarks: sales and purchase documents of
// three lines each, spread over the days given from a first day, built once per line count (one
// database at a time). A check that fails stops the run.

#include "AccountingSchema.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "WinPaths.h"

#include <QDate>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace BenchmarkComptabilitat {

class Comptabilitat {
public:
    Comptabilitat(qint64 parLinies, QDate parPrimerDia, int parDies)
    {
        winpaths::setInstallRoot(fCarpeta.path());
        PrepareFirebirdRoot(fCarpeta.path() + QStringLiteral("/firebird"));
        tM72Idioma::PosaIdentitatPrograma(
            {QStringLiteral("LEDGA7"), QStringLiteral("LG"), QStringLiteral("LG"), QStringLiteral("2018"), QString()});
        ConfiguracioContext().VerDat = QStringLiteral("16.A006");
        ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa = &DefineixTaulesEmpresaLG;
        Context = std::make_unique<tM72DadesDeThread>();
        Context->Engine = te_FireBird;
        PosaThreadPrincipal(Context.get());
        if (!Context->CreaBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false,
                                    tM72DriverElementDefs{te_edEstructura, te_edProcessos})) {
            std::fprintf(stderr, "the accounting database could not be created\n");
            std::abort();
        }
        Omple(parLinies, parPrimerDia, parDies);
    }

    // The context must go before the folder: fCarpeta is declared last, so it would otherwise be
    // destroyed first and its files removed while Context was still alive. The registered main
    // context is cleared beforehand so that it does not point to a deleted one.
    ~Comptabilitat()
    {
        PosaThreadPrincipal(nullptr);
        Context.reset();
    }

    std::unique_ptr<tM72DadesDeThread> Context;
    qint64 Vendes = 0;

private:
    void Omple(qint64 parLinies, QDate parPrimerDia, int parDies)
    {
        DbConnection& c = Context->GetConnexioEmpresa();
        c.ExecSQL(QStringLiteral("UPDATE LGINI SET I_INI_EJER='2018-01-01', I_FIN_EJER='2018-12-31'"));
        QStringList sentencies;
        for (qint64 sbc : {43000001, 70000001, 47700001, 60000001, 47200001, 40000001})
            sentencies << QStringLiteral("INSERT INTO LGSBC (S_NUMERO, S_CONCEPTO) VALUES (%1, 'S%1')").arg(sbc);
        const QString linia = QStringLiteral(
            "INSERT INTO LGASS (A_CODIGO, A_CODIGOBD, A_NUM_DOCE, A_NUM_DOCS, A_NUM_DOCN, A_FECHA, A_LINEA, A_DESCRIP, "
            "A_CL_IVA, A_TC_IVA, A_IMPORTE, A_SUBCNTA, A_DEB_HAB, A_BANCO, A_USUARIO) VALUES ('%1', '%2', '0', 'A', %3, "
            "'%4', %5, '', '%6', %7, %8, %9, '%10', ' ', 'BENCH')");
        // Each turn writes a whole document, so the total is rounded up to a multiple of three: 7
        // lines asked give n = 0, 1, 2 and 9 lines written.
        for (qint64 n = 0; 3 * n < parLinies; ++n) {
            const bool venda = n % 2 == 0;
            // The dates start again after parDies documents; parDies must not be 0.
            const QString data = parPrimerDia.addDays(n % parDies).toString(Qt::ISODate);
            // A sale and the purchase after it share a number (n = 0 and 1 give 1, n = 2 and 3
            // give 2); A_CODIGOBD, part of the key, keeps them apart.
            const qint64 document = n / 2 + 1;
            struct L {
                qint64 Sbc;
                const char *DH, *Import, *Classe, *Tipus;
            };
            // Debits equal credits in both: 121 = 100 + 21 and 50 + 10.5 = 60.5.
            const L vendes[] = {{43000001, "D", "121", "", "0"}, {70000001, "H", "100", "", "0"}, {47700001, "H", "21", "O", "21"}};
            const L compres[] = {{60000001, "D", "50", "", "0"}, {47200001, "D", "10.5", "O", "21"}, {40000001, "H", "60.5", "", "0"}};
            const L* linies = venda ? vendes : compres;
            for (int i = 0; i < 3; ++i)
                sentencies << linia.arg(venda ? "V" : "C", venda ? "A" : "C")
                                  .arg(document)
                                  .arg(data)
                                  .arg(i + 1)
                                  .arg(QLatin1String(linies[i].Classe), QLatin1String(linies[i].Tipus),
                                       QLatin1String(linies[i].Import))
                                  .arg(linies[i].Sbc)
                                  .arg(QLatin1String(linies[i].DH));
            if (venda)
                ++Vendes;
        }
        c.ExecuteScript(sentencies.join(QStringLiteral(";\n")) + u';');
        Context->RefrescaValorsTaulaINI();
    }

    QTemporaryDir fCarpeta;
};

inline std::map<qint64, std::unique_ptr<Comptabilitat>>& Comptabilitats()
{
    static std::map<qint64, std::unique_ptr<Comptabilitat>> comptabilitats;
    return comptabilitats;
}

// Only the line count is the key: a call with the count already held gets that database, whatever
// first day and days it passes.
inline Comptabilitat& Bd(qint64 parLinies, QDate parPrimerDia, int parDies)
{
    auto& comptabilitats = Comptabilitats();
    if (!comptabilitats.count(parLinies)) {
        // Clearing comes before building because the old destructor sets the main context to null,
        // which afterwards would undo the new one's registration.
        comptabilitats.clear();  // one database at a time
        comptabilitats[parLinies] = std::make_unique<Comptabilitat>(parLinies, parPrimerDia, parDies);
    }
    return *comptabilitats[parLinies];
}

inline void Comprova(bool parCondicio, const char* parQue)
{
    if (!parCondicio) {
        std::fprintf(stderr, "wrong result: %s\n", parQue);
        std::abort();
    }
}

}  // namespace BenchmarkComptabilitat

// The tax program's company creation (every table of a tax company, its initial rows) in a
// process of its own, which the test kills with SIGKILL while it runs; and the same program
// started again to say what the kill left.
//
// Arguments: installation root, engine ("FireBird" or "MySql"), then
//   "crea": creates company 1 of 2018 as the program does, printing "pas 0" as it starts and
//      "pas <n>" after each step of the creation (the test kills it after one of them); prints
//      "creada <0|1> <steps>"
//      at the end; exit 0 created, 1 not created;
//   "mira": what the program finds of company 1 of 2018: prints "llistada <0|1> estat <state>
//      oberta <0|1> taules <n> ini <rows> versio <data version> formularis <rows>"; exit 0;
//   "esborra": drops company 1 of 2018; exit 0 dropped, 1 not.
// The server string (with its password) comes in TAXORA_KILL_CHILD_SERVER. Exit 2 on wrong
// arguments.

#include "DbMetadata.h"
#include "KillChildProgram.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const QString cExercici = QStringLiteral("2018");
const QString cEmpresa = QStringLiteral("1");

int Crea(tM72DadesDeThread& parContext)
{
    int passos = 0;
    OnPasCreacioEmpresa = [&passos](int parPas) {
        passos = parPas;
        std::printf("pas %d\n", parPas);
        std::fflush(stdout);
    };
    // Step 0: the creation starts (the test may kill it there, while it looks for what an
    // earlier creation left and makes the database file).
    std::printf("pas 0\n");
    std::fflush(stdout);
    bool creada = false;
    try {
        creada = parContext.CreaBDEmpresa(cExercici, cEmpresa, false,
                                          tM72DriverElementDefs{te_edEstructura, te_edProcessos});
    } catch (const EM72Error& error) {
        std::printf("error %s\n", qPrintable(error.Missatge()));
    }
    OnPasCreacioEmpresa = nullptr;
    std::printf("creada %d %d\n", creada ? 1 : 0, passos);
    return creada ? 0 : 1;
}

QVariant Valor(DbConnection& parConnexio, const QString& parSQL)
{
    try {
        auto query = parConnexio.Open(parSQL);
        return query->Next() ? query->Value(0) : QVariant();
    } catch (const EM72Error&) {
        return QVariant();
    }
}

int Mira(tM72DadesDeThread& parContext)
{
    const QStringList llista = parContext.DonaCopiaLlistaEmpreses(QStringLiteral("TX"), cExercici);
    const bool llistada = !llista.isEmpty();
    QString estat = QStringLiteral("-");
    if (llistada) {
        QStringList info{cExercici + QChar(1) + QStringLiteral("0001") + QChar(1)};
        parContext.DonaInfoEmpreses(info, QStringLiteral("TX"));
        estat = info.value(0).section(QChar(1), 3, 3).trimmed();
        if (estat.isEmpty())
            estat = QStringLiteral("?");
    }
    parContext.ObraBDEmpresa(cExercici, cEmpresa);
    DbConnection& connexio = parContext.GetConnexioEmpresa();
    const bool oberta = connexio.Connected();
    qsizetype taules = 0;
    QString ini = QStringLiteral("-"), versio = QStringLiteral("-"), formularis = QStringLiteral("-");
    if (oberta) {
        taules = DbUserTables(connexio).size();
        ini = Valor(connexio, QStringLiteral("SELECT COUNT(*) FROM TXINI")).toString();
        versio = Valor(connexio, QStringLiteral("SELECT I_VERDAT FROM TXINI")).toString().trimmed();
        formularis = Valor(connexio, QStringLiteral("SELECT COUNT(*) FROM TXFOR")).toString();
        parContext.TancaBDEmpresa();
    }
    std::printf("llistada %d estat %s oberta %d taules %lld ini %s versio %s formularis %s\n", llistada ? 1 : 0,
                qPrintable(estat), oberta ? 1 : 0, static_cast<long long>(taules), qPrintable(ini),
                qPrintable(versio.isEmpty() ? QStringLiteral("-") : versio), qPrintable(formularis));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        return 2;
    int codi = 2;
    {
        tProgramaFillTX programa(arguments[1], arguments[2]);
        if (arguments[3] == QLatin1String("crea"))
            codi = Crea(programa.Context);
        else if (arguments[3] == QLatin1String("mira"))
            codi = Mira(programa.Context);
        else if (arguments[3] == QLatin1String("esborra"))
            codi = programa.Context.EsborraBDEmpresa(QStringLiteral("TX"), cExercici, cEmpresa) ? 0 : 1;
        std::fflush(stdout);
        PosaThreadPrincipal(nullptr);
    }
    return codi;
}

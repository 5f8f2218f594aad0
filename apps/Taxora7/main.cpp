// Taxora7: the tax program. Until its main window exists it starts, opens its common
// database (made on the first run) and ends cleanly.
#include <QCoreApplication>
#include <QTextStream>

#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.GLOB.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarTX.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Taxora7"));
    tM72GLOB glob;
    glob.PosaPrograma(QStringLiteral("TAXORA7"));
    glob.PosaRevisioProgramaAny(QStringLiteral("2018"));
    glob.DataCompilacioPrograma = QStringLiteral("03/01/19");
    glob.NomInstalador = QStringLiteral("INSTTXO.EXE");
    glob.PosaVerDat(cVersioDadesTX);
    InicialitzaProgramaTX();
    try {
        EnsureFirebirdRoot();
        glob.ThreadPrincipal->ObraBDComu();
    } catch (const std::exception& error) {
        QTextStream(stderr) << "Taxora7: " << QString::fromUtf8(error.what()) << '\n';
        return 1;
    }
    DbConnection& comu = glob.ThreadPrincipal->ConnexioComu();
    if (!comu.Connected()) {
        QTextStream(stderr) << "Taxora7: no se puede abrir la base de datos común\n";
        return 1;
    }
    QTextStream(stdout) << "Taxora7 " << glob.RevisioPrograma() << ": base de datos común abierta ("
                        << comu.Param(QStringLiteral("Database")) << "); todavía no tiene ventana principal.\n";
    return 0;
}

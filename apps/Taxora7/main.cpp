// Taxora7: the tax program. Until its main window exists it starts, opens its common
// database (made on the first run) and ends cleanly.
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.GLOB.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarTX.h"

namespace {
// "Versión de los datos": the start-up line shows it, so a run proves the texts were found.
constexpr int cTextVersioDades = 760;
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Taxora7"));
    tM72GLOB glob;
    glob.PosaPrograma(QStringLiteral("TAXORA7"));
    glob.PosaRevisioProgramaAny(QStringLiteral(TAXORA7_EDICIO_ANY));
    glob.DataCompilacioPrograma = QStringLiteral("03/01/19");
    glob.NomInstalador = QStringLiteral("INSTTXO.EXE");
    glob.PosaVerDat(cVersioDadesTX);
    InicialitzaProgramaTX();
    // The program's texts, from the folder the loader's own rule gives (the edition folder
    // under the installation root). Without them every caption and message would be empty.
    if (!glob.Idioma->ObraLlibreria(glob.Programa2B(), false, 1, QString()))
        QTextStream(stderr) << "Taxora7: no se encuentran los textos del programa ("
                            << QDir(tM72Idioma::DirectoriPerDefecte())
                                   .filePath(tM72Idioma::NomLlibreria(glob.Programa2B(), false, 1))
                            << ")\n";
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
    QTextStream(stdout) << "Taxora7 " << glob.RevisioPrograma() << " (" << glob.Idioma->LlegeixText(cTextVersioDades)
                        << ' ' << glob.VerDat() << "): base de datos común abierta ("
                        << comu.Param(QStringLiteral("Database")) << "); todavía no tiene ventana principal.\n";
    return 0;
}

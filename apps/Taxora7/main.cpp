// Taxora7: the tax program. Its main block fills the program's identity into the global object
// and runs the framework's start-up: the common database, the log-in (or the unattended mode
// asked for on the command line) and the main window's message loop.
#include "FirebirdRoot.h"
#include "FrameworkApplication.h"
#include "M72.Finestres.Main.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "M72.IDUSF.h"
#include "ProgramStartup.h"
#include "ServerSettings.h"
#include "Splash.h"
#include "Startup.h"
#include "TerminationSignals.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarTX.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

void errorEstandard(const QString& parText)
{
    QTextStream(stderr) << "Taxora7: " << parText << '\n';
}

// Without a server named on the command line or in the settings file the program works on the
// embedded Firebird engine (the settings' default "localhost" would need a Firebird server).
void UsaFirebirdIntegratPerDefecte(const QStringList& parArguments, tM72GLOB& parGlob)
{
    for (const QString& argument : parArguments)
        if (argument.left(9).toUpper() == QLatin1String("/SERVIDOR") || argument.startsWith(QLatin1String("-s")))
            return;
    if (QFileInfo::exists(RutaConfiguracioServidor()))
        return;
    tM72DadesDeThread& context = *parGlob.ThreadPrincipal;
    if (context.Engine != te_FireBird)
        return;
    QStringList camps = context.IPServidor.split(QChar(1));
    camps[0].clear();
    context.IPServidor = camps.join(QChar(1));
}

int executa(tM72Aplicacio& parAplicacio, tM72GLOB& parGlob)
{
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (!PreparaAplicacio())
        return 1;
    parGlob.PosaPrograma(QStringLiteral("TAXORA7"));
    parGlob.PosaRevisioProgramaAny(QStringLiteral(TAXORA7_EDICIO_ANY));
    parGlob.DataCompilacioPrograma = QStringLiteral("03/01/19");
    parGlob.NomInstalador = QStringLiteral("INSTTXO.EXE");
    parGlob.PosaVerDat(cVersioDadesTX);
    InicialitzaProgramaTX();
    if (!InicialitzaServidorDades(arguments))
        return 1;
    UsaFirebirdIntegratPerDefecte(arguments, parGlob);
    // Without its texts every caption and message would be empty.
    if (!parGlob.Idioma->ObraLlibreria(parGlob.Programa2B(), false, 1, QString()))
        errorEstandard(QStringLiteral("no se encuentran los textos del programa (%1)")
                           .arg(QDir(tM72Idioma::DirectoriPerDefecte())
                                    .filePath(tM72Idioma::NomLlibreria(parGlob.Programa2B(), false, 1))));
    EnsureFirebirdRoot();

    InstallaDialegsIdentificacio();
    TM72FinestraSplash::MostraFinestra(true);
    TM72MainF principal;
    InstallaTerminacioOrdenada([&principal] { principal.TancaPerSenyal(); });
    const bool continua = ProcessaInici(arguments);
    TM72FinestraSplash::MostraFinestra(false);
    int codi = parGlob.CodiSortidaProces;
    if (continua) {
        principal.show();
        const int codiBucle = parAplicacio.exec();
        codi = codi != 0 ? codi : codiBucle;
    }
    FinalitzaAplicacio();
    return codi;
}

}  // namespace

int main(int argc, char** argv)
{
    tM72Aplicacio app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Taxora7"));
    tM72GLOB glob;
    try {
        return executa(app, glob);
    } catch (const EM72Error& error) {
        errorEstandard(error.Missatge());
        return 1;
    }
}

#include "ProgramStartup.h"

#include "DbConnection.h"
#include "FrameworkRights.h"
#include "M72.BD.h"
#include "M72.BD.Locks.h"
#include "M72.Defs.Regional.h"
#include "M72.GLOB.h"
#include "ControlTexts.h"
#include "CopiaSeguretatDirecta.h"
#include "M72.Operacions.CopiaSeguretatDialegs.h"
#include "M72.Controls.Hint.h"
#include "M72.Controls.Idioma.Escriptori.h"
#include "M72.Finestres.Error.h"
#include "M72.Finestres.Main.h"
#include "M72.Operacions.SeleccioServidor.h"
#include "MainWindowMessages.h"
#include "MessageBox.h"
#include "OperationProgressWindow.h"
#include "PasswordHash.h"
#include "Splash.h"
#include "Startup.h"
#include "StartupRules.h"
#include "UserLogin.h"

#include <QApplication>
#include <QFileInfo>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTextStream>

#include <future>

tM72ServeisInici& ServeisInici()
{
    static tM72ServeisInici serveis;
    return serveis;
}

namespace {

tM72BotonsDlg botonsDlg(tM72BotonsBD parBotons)
{
    tM72BotonsDlg botons = 0;
    if (parBotons.testFlag(bdOK))
        botons |= mbOK;
    if (parBotons.testFlag(bdCancel))
        botons |= mbCancel;
    if (parBotons.testFlag(bdYes))
        botons |= mbYes;
    if (parBotons.testFlag(bdNo))
        botons |= mbNo;
    return botons;
}

tM72BotoDefecteDlg botoDefecteDlg(tM72BotoBD parBoto)
{
    switch (parBoto) {
    case bdCancel: return mbdCancel;
    case bdYes: return mbdYes;
    case bdNo: return mbdNo;
    default: return mbdOK;
    }
}

// The database layer asks through the program's message box, captioned with the program code.
int preguntaBD(int parNumText, tM72BotonsBD parBotons, tM72BotoBD parBotoDefecte)
{
    return MissatgeDlg(TextPrograma(parNumText), mtConfirmation, botonsDlg(parBotons), 0, GLOB()->Programa(),
                       botoDefecteDlg(parBotoDefecte));
}

void missatgeBD(const QString& parText)
{
    MissatgeDlg(parText, mtInformation, mbOK, 0, GLOB()->Programa(), mbdOK);
}

// The pause before a hint shows; how long it stays is the hint window's own.
constexpr int cPausaHint = 1000;

class EstilPausaHints : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint parHint, const QStyleOption* parOpcio, const QWidget* parControl,
                  QStyleHintReturn* parRetorn) const override
    {
        if (parHint == SH_ToolTip_WakeUpDelay)
            return cPausaHint;
        return QProxyStyle::styleHint(parHint, parOpcio, parControl, parRetorn);
    }
};

void ConfiguraHints()
{
    if (auto* aplicacio = qobject_cast<QApplication*>(QCoreApplication::instance());
        aplicacio && !dynamic_cast<EstilPausaHints*>(aplicacio->style()))
        aplicacio->setStyle(new EstilPausaHints(QStyleFactory::create(aplicacio->style()->name())));
    TM72Hint::Instal_la();
}

}  // namespace

bool PreparaAplicacio()
{
    tM72FormatRegional format = FormatRegionalActual();
    if (format.FormatDataCurta != QLatin1String("dd/MM/yy")) {
        format.FormatDataCurta = QStringLiteral("dd/MM/yy");
        PosaFormatRegionalActual(format);
    }
    // Before the first form is translated.
    InstallaTraduccioEscriptori();
    InstallaTraduccioControls();
    OnPreguntaBD = preguntaBD;
    OnMissatgeBD = missatgeBD;
    InstallaMissatgesPrincipal();
    InstallaProgresOperacioEnProces();
    // Before the first window: a style set once windows exist polishes each of them again.
    ConfiguraHints();
    return true;
}

namespace {

void errorEstandard(const QString& parText)
{
    QTextStream(stderr) << GLOB()->Programa() << ": " << parText << '\n';
}

// The common database; false when it cannot be used even after the server selection.
bool obraBDComu(tM72GLOB& parGlob)
{
    tM72DadesDeThread& context = *parGlob.ThreadPrincipal;
    bool credencialsOk = context.ObraBDComu();
    if (context.ConnexioComu().Connected())
        return true;
    if (parGlob.Opcions.testFlag(ModeCopiaDirecta)) {
        parGlob.CodiSortidaProces = DonaCodiSortidaSenseBDComu(!credencialsOk);
        return false;
    }
    TM72FinestraSplash::MostraFinestra(false);
    MissatgeDlg(DonaMissatgeSenseBDComu(!credencialsOk, context.IPServidor), mtWarning, mbOK, 0,
                parGlob.Programa(), mbdOK);
    ObreSeleccioServidor(!credencialsOk);
    credencialsOk = context.ObraBDComu();
    if (!context.ConnexioComu().Connected()) {
        parGlob.CodiSortidaProces = 1;
        return false;
    }
    return true;
}

// "/CREAREJERCICIO:": the user named on the command line creates the company for his group.
// The edition that hands the switch over passes no password on, so without "/PSW=" the log-in
// dialog asks for it with the user's code filled in.
bool creaEmpresa(tM72GLOB& parGlob, const tM72ArgumentsInici& parArguments)
{
    if (IdentificaUsuariAmbClau(parArguments.Usuari, parArguments.Clau, false) != tidIdentificat
        && !DemanaIdentificacio(parArguments.Usuari, parArguments.Clau, true)) {
        errorEstandard(QStringLiteral("el usuario %1 no puede identificarse; no se crea el ejercicio.")
                           .arg(parArguments.Usuari));
        parGlob.CodiSortidaProces = 1;
        return false;
    }
    const tM72EmpresaACrear empresa = DonaEmpresaACrear(parArguments.ExerciciACrear);
    const QString grup = parGlob.DretsAcces ? parGlob.DretsAcces->NomGrupAcces : QString();
    ExecutaAmbOperacioEnProces(564, 111, false,
                               [&](TM72OENPRF*) { parGlob.CreaEmpresa(empresa.Exercici, empresa.Empresa, grup); });
    // Whoever asked for it on the command line learns that it is there.
    QTextStream(stdout) << QStringLiteral("Creado el ejercicio %1 de la empresa %2.").arg(empresa.Exercici, empresa.Empresa)
                        << Qt::endl;
    return true;
}

// "/RECUPERARCOPIA:": the archive handed over by another year's edition goes onto its own
// company number once somebody has logged in (with the dialog when the command line names
// nobody who can).
bool recuperaCopia(tM72GLOB& parGlob, const tM72ArgumentsInici& parArguments)
{
    const QString fitxer = parArguments.CopiaARecuperar.trimmed();
    if (!QFileInfo(fitxer).isFile()) {
        errorEstandard(QStringLiteral("no se encuentra la copia de seguridad %1.").arg(fitxer));
        parGlob.CodiSortidaProces = cSortidaCopiaNoCreada;
        return false;
    }
    if (IdentificaUsuariAmbClau(parArguments.Usuari, parArguments.Clau, false) != tidIdentificat
        && !DemanaIdentificacio(parArguments.Usuari, parArguments.Clau, true)) {
        parGlob.CodiSortidaProces = 1;
        return false;
    }
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("ruta"), QFileInfo(fitxer).absolutePath() + u'/');
    opcions.fPosaValorOpcio(QStringLiteral("OP0"), QFileInfo(fitxer).fileName());
    ObreFinestraRecuperacio(opcions);
    return true;
}

// The embedded engine: its attach either works or fails at once, so trying it early costs a
// failing start-up nothing.
bool EsFirebirdIntegrat(const tM72DadesDeThread& parContext)
{
    return parContext.Engine == te_FireBird && parContext.IPServidor.section(QChar(1), 0, 0).isEmpty();
}

// The common database's opening that AnticipaInici begins on a worker thread, with the check of
// the command line's password. Nothing else uses the common connection until it has been taken.
std::future<void> gIniciAnticipat;

// Waits for the opening begun, if any; its errors are raised here.
void EsperaIniciAnticipat()
{
    if (gIniciAnticipat.valid())
        gIniciAnticipat.get();
}

}  // namespace

void AnticipaInici(const QStringList& parArguments)
{
    tM72GLOB& glob = *GLOB();
    tM72DadesDeThread& context = *glob.ThreadPrincipal;
    if (!EsFirebirdIntegrat(context) || gIniciAnticipat.valid())
        return;
    const tM72ArgumentsInici arguments =
        LlegeixArgumentsInici(parArguments, glob.Programa2(), tM72GLOB::DonaProgramaComple());
    // Made here: the windows built meanwhile may ask for the driver too.
    context.DonaDriver();
    // A database that does not open is left to ProcessaInici, which tries again and says why.
    gIniciAnticipat = std::async(std::launch::async, [&context, usuari = arguments.Usuari, clau = arguments.Clau] {
        // Once attached, while its tables are checked: the user lock's own connection begun on
        // its thread (the log-in takes the lock right after the check), then the check of the
        // password handed over (its stored salt read first, so that the hash begins soonest).
        context.ObraBDComu([&](DbConnection& parComu) {
            tM72BDLock::AnticipaConnexioBloqueigPrograma(parComu.Params());
            if (!usuari.isEmpty())
                AnticipaIdentificacio(parComu, usuari, clau);
        });
    });
}

void AnticipaClauLiniaOrdres(int parArgc, char** parArgv)
{
    QStringList arguments;
    for (int i = 1; i < parArgc; ++i)
        arguments.append(QString::fromLocal8Bit(parArgv[i]));
    // The program's module is not known yet; it only names a default user for another program.
    const tM72ArgumentsInici inici = LlegeixArgumentsInici(arguments, QString(), QString());
    if (!inici.Usuari.isEmpty())
        AnticipaIdentificacioEstacio(inici.Usuari, inici.Clau);
}

bool ProcessaInici(const QStringList& parArguments)
{
    // A check and a lock connection begun by AnticipaInici that the log-in did not take end
    // with the start-up.
    struct OblidaAnticipada {
        ~OblidaAnticipada()
        {
            OblidaComprovacioAnticipada();
            tM72BDLock::OblidaConnexioBloqueigPrograma();
        }
    } oblida;
    // The menus' images are the same for every user: drawn while the common database finishes
    // opening and the password's check runs, before the log-in that would draw them.
    if (auto* principal = qobject_cast<TM72MainF*>(GLOB()->FormulariPrincipal()))
        principal->PreparaIconesMenus();
    EsperaIniciAnticipat();
    tM72GLOB& glob = *GLOB();
    TM72FinestraError::Instal_la();
    if (!obraBDComu(glob))
        return false;
    bool actualitzacio = false;
    if (tM72GLOB::DonaProgramaComple().isEmpty() && !glob.Opcions.testFlag(ModeCopiaDirecta) && ServeisInici().ComprovaInstalador
        && !ServeisInici().ComprovaInstalador(actualitzacio))
        return false;
    bool resultat = true;
    if (tM72GLOB::DonaProgramaComple().isEmpty()) {
        DefineixDretsAccesFramework();
        InstallaDretsAccesFramework();
    }
    const tM72ArgumentsInici arguments =
        LlegeixArgumentsInici(parArguments, glob.Programa2(), tM72GLOB::DonaProgramaComple());
    switch (DonaModeInici(arguments, glob.Programa2())) {
    case tmiRecuperaCopia:
        resultat = recuperaCopia(glob, arguments);
        break;
    case tmiCreaExercici:
        resultat = creaEmpresa(glob, arguments);
        break;
    case tmiIdentificacio:
        resultat = DemanaIdentificacio(arguments.Usuari, arguments.Clau, false);
        if (!resultat) {
            TancantPrograma = true;
            if (!glob.OnDialegIdentificacio && !glob.Opcions.testFlag(ModeCopiaDirecta))
                errorEstandard(QStringLiteral("ningún usuario se ha identificado y no hay diálogo de identificación."));
            if (glob.CodiSortidaProces == 0 && glob.Opcions.testFlag(ModeCopiaDirecta))
                glob.CodiSortidaProces = 1;
        }
        break;
    }
    if (resultat && glob.Opcions.testFlag(ModeCopiaDirecta)) {
        // The unattended backup: its exit code is the process's, and the program ends.
        const tM72DadesDeThread& context = *glob.ThreadPrincipal;
        const tM72OpcionsCopiaDirecta opcions =
            LlegeixOpcionsCopiaDirecta(parArguments, glob.Programa2(), context.Exercici(), context.NumEmpresa());
        glob.CodiSortidaProces = ExecutaCopiaSeguretatDirecta(*glob.ThreadPrincipal, opcions);
        if (glob.CodiSortidaProces != 0)
            errorEstandard(QStringLiteral("la copia de seguridad ha terminado con el código %1.").arg(glob.CodiSortidaProces));
        resultat = false;
    }
    return resultat;
}

void FinalitzaAplicacio()
{
    // An opening begun for a start-up that failed before taking it ends before the program's
    // objects do; that start-up has already said why it failed.
    try {
        EsperaIniciAnticipat();
    } catch (...) {
    }
    OblidaComprovacioAnticipada();
    tM72BDLock::OblidaConnexioBloqueigPrograma();
}

#include "CorrespondenceInstall.h"

#include "CopiaSeguretatEnviament.h"
#include "CopiaSeguretatFormat.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.FitxerTemporal.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Missatges.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "M72.Operacions.Correspondencia.h"
#include "M72.Operacions.InformacionPrograma.h"
#include "ReportRunHooks.h"
#include "Spooler.h"
#include "TrayWindow.h"
#include "WinPaths.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextStream>
#include <QTimer>

namespace {

QPointer<tM72CorrespondenciaProcessadorSpooler> spoolerPrograma;

void CopiaContext(tM72DadesDeThread& parContext)
{
    const tM72DadesDeThread* principal = GLOB() ? GLOB()->ThreadPrincipal.get() : nullptr;
    if (!principal)
        return;
    parContext.IPServidor = principal->IPServidor;
    parContext.Engine = principal->Engine;
    parContext.PosaLUsuari(principal->LUsuari());
    parContext.PosaNomUsuari(principal->NomUsuari());
    parContext.PosaExercici(principal->Exercici());
    parContext.PosaNumEmpresa(principal->NumEmpresa());
    parContext.PosaNomEmpresa(principal->NomEmpresa());
    parContext.PosaDataUsuari(principal->DataUsuari());
}

tM72CorrespondenciaProcessadorSpooler::tCompteUsuari CompteUsuari()
{
    tM72CorrespondenciaProcessadorSpooler::tCompteUsuari compte;
    const tM72DadesDeThread* principal = GLOB() ? GLOB()->ThreadPrincipal.get() : nullptr;
    if (!principal)
        return compte;
    compte.Servidor = principal->ValorUSU(QStringLiteral("U_SMTP_S")).toString().trimmed();
    compte.Usuari = principal->ValorUSU(QStringLiteral("U_SMTP_U")).toString().trimmed();
    compte.ClauDesada = principal->ValorUSU(QStringLiteral("U_SMTP_C")).toString().trimmed();
    return compte;
}

// A report's PDF as the one attachment of a message to the report's recipient; the form deletes
// the file when its attachments are emptied.
void EnviaInforme(int parIndexTaula, int parCodiDestinatari, const QString& parAssumpte, const QString& parFitxer,
                  const QString& parNomFitxer)
{
    tM72Adjunt adjunt;
    adjunt.Nom = parAssumpte;
    adjunt.UsuariPotEsborrar = true;
    adjunt.FitxersAdjunts << tM72FitxerAdjunt{parFitxer, true, parNomFitxer};
    TM72Correspondencia::Envia(parIndexTaula, parCodiDestinatari, QString(), parAssumpte, QString(), {adjunt},
                               teaNormal);
}

// Text parText of the program's language library in the recipient's language.
QString TextIdiomaDestinatari(int parText, int parIdioma)
{
    tM72GLOB* glob = GLOB();
    if (!glob)
        return {};
    tM72Idioma idioma;
    if (!idioma.ObraLlibreria(glob->Programa2B(), false, parIdioma, QString()))
        return {};
    return idioma.LlegeixSenseHint(parText);
}

// Into the file made for it (a temporary file of its owner's only).
bool CopiaContingut(const QString& parOrigen, const QString& parDesti)
{
    QFile origen(parOrigen);
    QFile desti(parDesti);
    if (!origen.open(QIODevice::ReadOnly) || !desti.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    while (!origen.atEnd()) {
        const QByteArray bloc = origen.read(1 << 20);
        if (bloc.isEmpty() || desti.write(bloc) != bloc.size())
            return false;
    }
    return desti.flush();
}

// The backup run deletes its archive when the hand-over returns: the form gets its own copy,
// which travels under the archive's name (the restore from the mailbox reads it) and which the
// form deletes when its attachments are emptied.
bool LliuraCopiaCorrespondencia(const tM72CopiaPerEnviar& parCopia, QString& parError)
{
    const QString copia = tM72FitxerTemporal::CreaFitxerTemporalManual();
    if (copia.isEmpty() || !CopiaContingut(parCopia.Fitxer, copia)) {
        QFile::remove(copia);
        parError = TextCopia(3309);
        return false;
    }
    tM72Adjunt adjunt;
    adjunt.Nom = TextCopia(3319);
    adjunt.UsuariPotEsborrar = false;
    adjunt.FitxersAdjunts << tM72FitxerAdjunt{copia, true, QFileInfo(parCopia.Fitxer).fileName()};
    const auto tipus = static_cast<tM72TipusEnviamentAdjunts>(int(parCopia.Tipus) + int(teaCopiaSeguretat));
    TM72Correspondencia::Envia(-1, -1, parCopia.Adreca, parCopia.Assumpte, QString(), {adjunt}, tipus);
    if (!TM72Correspondencia::Instancia()) {
        // No window took it (the user may not open the correspondence).
        QFile::remove(copia);
        parError = TextCopia(3309);
        return false;
    }
    return true;
}

void ComprovaCorrespondenciaPendent(const QPointer<TM72MainF>& parPrincipal)
{
    tM72GLOB* glob = GLOB();
    if (!parPrincipal || !glob || !glob->ThreadPrincipal || glob->LUsuari().trimmed().isEmpty())
        return;
    tM72DadesDeThread& context = *glob->ThreadPrincipal;
    try {
        if (!context.ConnexioCorrespondencia().Connected())
            context.ObraBDCorrespondencia();
        TestCorrespondenciaPendent(
            context.ConnexioCorrespondencia(), glob->LUsuari(), parPrincipal->Rellotge(),
            [parPrincipal](const QString& parHora) {
                if (parPrincipal)
                    parPrincipal->AvisCorrepondenciaPendent(parHora);
            },
            [](qint64 parID, bool parEnSerie) {
                tM72CorrespondenciaProcessadorSpooler::ProcessaEnviamentSpooler(parID, parEnSerie);
            });
    } catch (const EM72Error& error) {
        // The check runs from a timer: the next one tries again.
        QTextStream(stderr) << "Taxora7: " << error.Missatge() << '\n';
    }
}

// The start-up's check, once the main window has painted for the first time.
class tComprovacioDespresPrimeraPintada final : public QObject {
public:
    explicit tComprovacioDespresPrimeraPintada(TM72MainF* parPrincipal) : QObject(parPrincipal) {}

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        if (parEvent->type() == QEvent::Paint) {
            // After this paint has reached the screen.
            QTimer::singleShot(0, parObjecte, [principal = QPointer(qobject_cast<TM72MainF*>(parObjecte))] {
                ComprovaCorrespondenciaPendent(principal);
            });
            parObjecte->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

// The main window whose start-up is under way, and whether its log-in asked for the check.
QPointer<TM72MainF> principalArrencant;
bool comprovacioDemanada = false;

void InstallaCridadorsCorrespondencia()
{
    HooksLlista().Envia = EnviaInforme;
    HooksLlista().TextIdiomaDestinatari = TextIdiomaDestinatari;
    OnLliuraCopiaCorrespondencia() = LliuraCopiaCorrespondencia;
    OnEnviaEMailFabricant = [](const QString& parAdreca, const QString& parAssumpte) {
        TM72Correspondencia::Envia(-1, -1, parAdreca, parAssumpte, QString(), {}, teaNormal);
    };
}

}  // namespace

void InstallaSpoolerCorrespondencia(TM72MainF& parPrincipal, const QStringList& parArguments)
{
    bool log = false;
    for (const QString& argument : parArguments)
        log = log || argument.compare(QLatin1String("/LOGSMTP"), Qt::CaseInsensitive) == 0;
    const QPointer<TM72MainF> principal(&parPrincipal);

    tM72CorrespondenciaProcessadorSpooler::OnSpoolerPrincipal = [principal, log]() -> tM72CorrespondenciaProcessadorSpooler* {
        if (!principal)
            return nullptr;
        if (spoolerPrograma)
            return spoolerPrograma;
        auto* spooler = new tM72CorrespondenciaProcessadorSpooler(principal);
        // The hidden window that owns the icon lives as long as the spooler.
        auto* finestra = new TM72CorrespondenciaFinestraProcessadorSpooler();
        QObject::connect(spooler, &QObject::destroyed, finestra, &QObject::deleteLater);
        spooler->OnMostraIcona = [finestra = QPointer(finestra)](bool parMostra) {
            if (finestra)
                finestra->MostraIcona(parMostra);
        };
        spooler->OnCopiaContext = CopiaContext;
        spooler->OnCompteUsuari = CompteUsuari;
        spooler->LogSmtp = log;
        spooler->FitxerLogSmtp = winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\M72LOGSMTP.TXT"));
        QObject::connect(spooler, &tM72CorrespondenciaProcessadorSpooler::EstatCanviat, principal, [principal] {
            if (principal)
                QCoreApplication::postEvent(principal, new tM72Missatge(M72MSG_RefrescaCorrespondencia, 0, 0));
        });
        principal->CorrespondenciaProcessadorSpooler = spooler;
        spoolerPrograma = spooler;
        return spooler;
    };

    InstallaCridadorsCorrespondencia();

    parPrincipal.OnTestCorrespondenciaPendent = [principal] {
        if (principal && principal == principalArrencant)
            comprovacioDemanada = true;
        else
            ComprovaCorrespondenciaPendent(principal);
    };
}

tCorrespondenciaArrencada::tCorrespondenciaArrencada(TM72MainF& parPrincipal)
{
    comprovacioDemanada = false;
    // An unattended backup never shows the window: its log-in checks at once, as any other does.
    if (GLOB() && GLOB()->Opcions.testFlag(ModeCopiaDirecta))
        return;
    principalArrencant = &parPrincipal;
}

tCorrespondenciaArrencada::~tCorrespondenciaArrencada()
{
    TM72MainF* principal = principalArrencant;
    principalArrencant = nullptr;
    // A program that ends here without its window (another year's edition started for the
    // log-in's company) leaves the check to that edition's own start-up.
    if (principal && comprovacioDemanada && !TancantPrograma)
        principal->installEventFilter(new tComprovacioDespresPrimeraPintada(principal));
    comprovacioDemanada = false;
}

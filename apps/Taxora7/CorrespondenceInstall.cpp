#include "CorrespondenceInstall.h"

#include "M72.BD.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Missatges.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "Spooler.h"
#include "TrayWindow.h"
#include "WinPaths.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextStream>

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

    parPrincipal.OnTestCorrespondenciaPendent = [principal] {
        tM72GLOB* glob = GLOB();
        if (!principal || !glob || !glob->ThreadPrincipal || glob->LUsuari().trimmed().isEmpty())
            return;
        tM72DadesDeThread& context = *glob->ThreadPrincipal;
        try {
            if (!context.ConnexioCorrespondencia().Connected())
                context.ObraBDCorrespondencia();
            TestCorrespondenciaPendent(
                context.ConnexioCorrespondencia(), glob->LUsuari(), principal->Rellotge(),
                [principal](const QString& parHora) {
                    if (principal)
                        principal->AvisCorrepondenciaPendent(parHora);
                },
                [](qint64 parID, bool parEnSerie) {
                    tM72CorrespondenciaProcessadorSpooler::ProcessaEnviamentSpooler(parID, parEnSerie);
                });
        } catch (const EM72Error& error) {
            // The check runs from a timer: the next one tries again.
            QTextStream(stderr) << "Taxora7: " << error.Missatge() << '\n';
        }
    };
}

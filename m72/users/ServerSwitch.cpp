#include "ServerSwitch.h"

#include "M72.BD.Locks.h"
#include "M72.GLOB.h"
#include "UserLogin.h"

namespace {

QString Normalitzat(const QString& parServidor)
{
    return parServidor.trimmed().toLower();
}

// Everything of the main context that hangs on its server.
void TancaServidor()
{
    tM72GLOB& glob = *GLOB();
    tM72DadesDeThread& context = *glob.ThreadPrincipal;
    glob.TancaEmpresa(false);
    if (glob.LockUsuariPerThreadPrincipal)
        glob.LockUsuariPerThreadPrincipal->Release_Lock();
    context.TancaBDComu();
    context.TancaBDTextesiAnnexes();
    context.TancaBDCorrespondencia();
}

void PosaServidor(tM72Engine parEngine, const QString& parIPServidor)
{
    tM72DadesDeThread& context = *GLOB()->ThreadPrincipal;
    context.Engine = parEngine;
    context.IPServidor = parIPServidor;
    context.ObraBDComu();
}

void GravaLlistaServidors(const tM72ConfiguracioServidor& parNou, const QList<tM72ConfiguracioServidor>& parLlista)
{
    QList<tM72ConfiguracioServidor> altres;
    for (const tM72ConfiguracioServidor& servidor : parLlista)
        if (Normalitzat(servidor.Servidor) != Normalitzat(parNou.Servidor))
            altres.append(servidor);
    EscriuConfiguracioServidor(parNou, altres);
}

}  // namespace

tM72Engine DonaEngineServidor(const QString& parServidor, const QList<tM72ConfiguracioServidor>& parLlista)
{
    for (const tM72ConfiguracioServidor& servidor : parLlista)
        if (Normalitzat(servidor.Servidor) == Normalitzat(parServidor))
            return servidor.Engine;
    return te_MySql;
}

tM72CanviServidor CanviaServidor(const tM72ConfiguracioServidor& parNou,
                                 const QList<tM72ConfiguracioServidor>& parLlista,
                                 const tM72ComprovaInstalador& parComprovaInstalador)
{
    tM72GLOB& glob = *GLOB();
    tM72DadesDeThread& context = *glob.ThreadPrincipal;
    if (parNou.Servidor == context.IPServidor.section(QChar(1), 0, 0) && context.ConnexioComu().Connected())
        return {tcsSenseCanvi, {}};
    if (!glob.PotTancarEmpresa())
        return {tcsEmpresaNoEsTanca, {}};

    tM72ConfiguracioServidor nou = parNou;
    nou.Engine = DonaEngineServidor(parNou.Servidor, parLlista);
    int resposta = ProvaServidor(nou);
    if (resposta == 0) {
        nou.Engine = nou.Engine == te_MySql ? te_FireBird : te_MySql;
        resposta = ProvaServidor(nou);
    }
    if (resposta == 2)
        return {tcsClauRebutjada, TextPrograma(602).arg(nou.Servidor)};
    if (resposta != 1)
        return {tcsInabastable, TextPrograma(604).arg(nou.Servidor)};

    const QString usuari = glob.LUsuari();
    glob.GravaDataUsuari();
    glob.MarcaUsuariActiu(usuari, false);
    const tM72Engine engineAnterior = context.Engine;
    const QString ipAnterior = context.IPServidor;
    const QString exercici = context.Exercici();
    const QString empresa = context.NumEmpresa();

    TancaServidor();
    PosaServidor(nou.Engine, DonaIPServidor(nou));

    bool actualitzacioAcceptada = false;
    const bool instalacioOk = !parComprovaInstalador || parComprovaInstalador(actualitzacioAcceptada);
    if (instalacioOk) {
        // Before anybody logged in (the start-up could not reach its server) the start-up's own
        // log-in follows.
        if (!usuari.isEmpty() && !TornaAIdentificarUsuari(usuari)) {
            glob.MarcaUsuariActiu(usuari, false);
            TancaServidor();
            PosaServidor(engineAnterior, ipAnterior);
            if (!TornaAIdentificarUsuari(usuari))
                return {tcsTancaPrograma, {}};
            glob.EnviaAFormulariPrincipal(M72MSG_RefrescaCapcalera);
            glob.MarcaUsuariActiu(usuari, true);
            return {tcsRetornatAnterior, {}};
        }
        glob.EnviaAFormulariPrincipal(M72MSG_RefrescaCapcalera);
        GravaLlistaServidors(nou, parLlista);
        glob.MarcaUsuariActiu(usuari, true);
        return {tcsCanviat, {}};
    }

    // Back to the previous server, where the user is still logged in; his lock was given up
    // with the connections and is taken again before he goes on.
    context.TancaBDComu();
    PosaServidor(engineAnterior, ipAnterior);
    if (!usuari.isEmpty()
        && !glob.LockUsuariPerThreadPrincipal->Get_Lock(DonaIdLockUsuari(usuari), tM72BD_ComuPrograma,
                                                        QString(QChar(1))))
        return {tcsTancaPrograma, TextPrograma(55).arg(usuari)};
    glob.MarcaUsuariActiu(usuari, true);
    if (actualitzacioAcceptada) {
        GravaLlistaServidors(nou, parLlista);
        return {tcsActualitzacioAcceptada, {}};
    }
    if (!exercici.isEmpty() && !empresa.isEmpty())
        glob.ObraEmpresa(exercici, empresa, true, true);
    return {tcsInstalacioRefusada, TextPrograma(608).arg(ipAnterior.section(QChar(1), 0, 0))};
}

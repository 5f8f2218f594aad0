/*
 * Runs a process from the answers of a declared dialog and sets the button bar that goes with it.
 * ExecutaTractament merges the stored options with the current answers and calls
 * ExecutaProcesAmbDialegs, directly or under the progress window, until the process ends, is
 * cancelled or goes back to the questions. The inner loop repeats ExecutaProces after a
 * confirmation and returns when the progress window has to be opened or renewed. They share
 * fParametresProces, OpcionsResposta and fMostrantOpEnPro, and MarcaBotoPolsat has to be called
 * before the run for the process to see the pressed button.
 */
#include "M72.TrarDef.h"

#include "M72.BD.h"

namespace {

const QStringList cOpcionsPolsat = {QStringLiteral("{PulsadoF4EnTratamiento}"),
                                    QStringLiteral("{PulsadoBoto2LinAEnTratamiento}"),
                                    QStringLiteral("{PulsadoBoto2LinBEnTratamiento}")};

// A text is never zero here, not even "0" or an empty one, because a title may be given as a
// string. An invalid variant converts to 0 and so counts as no title.
bool EsZero(const QVariant& parValor)
{
    return parValor.typeId() != QMetaType::QString && parValor.toInt() == 0;
}

}  // namespace

// mrCancel falls to the default and gives an empty text; ExecutaProcesAmbDialegs returns on it
// before asking for a name.
QString NomModalResult(int parResultat)
{
    switch (parResultat) {
    case mrNone: return QStringLiteral("mrnone");
    case mrOk: return QStringLiteral("mrok");
    case mrAbort: return QStringLiteral("mrabort");
    case mrRetry: return QStringLiteral("mrretry");
    case mrIgnore: return QStringLiteral("mrignore");
    case mrYes: return QStringLiteral("mryes");
    case mrNo: return QStringLiteral("mrno");
    case mrClose: return QStringLiteral("mrclose");
    case mrAll: return QStringLiteral("mrall");
    case mrNoToAll: return QStringLiteral("mrnotoall");
    case mrYesToAll: return QStringLiteral("mryestoall");
    default: return {};
    }
}

tM72TrarDef::tM72TrarDef(QObject* AOwner) : tM72DialegDEF(AOwner) {}

void tM72TrarDef::ExecutaProces(tM72ParemetresProces& parParametres)
{
    parParametres.Resultat = rp_Ok;
    parParametres.ControlAEnfocar.clear();
}

void tM72TrarDef::fPreparaBotons(tModificacionsAFerAControls& parModificacions, const tM72FocusDialeg& parFocus,
                                 bool parTeBotonsF3iINT, bool parTeAjuda)
{
    tM72DialegDEF::fPreparaBotons(parModificacions, parFocus, parTeBotonsF3iINT, parTeAjuda);
    if (!parTeBotonsF3iINT)
        return;
    const tM72DialegDefObjecteFormulari* f4 = nullptr;
    const tM72DialegDefObjecteFormulari* a = nullptr;
    const tM72DialegDefObjecteFormulari* b = nullptr;
    const tM72DialegDefObjecteFormulari* iniFin = nullptr;
    // The first constant of each name wins. The pointers lead into the definition's own list,
    // which must not change before they are read below.
    for (const tM72DialegDefObjecteFormulari& objecte : Objectes()) {
        if (objecte.Tipus != tM72DialegDefTipusObjecteValorConstant)
            continue;
        if (!f4 && objecte.Name == QLatin1String("{MostrarF4enTratamiento}"))
            f4 = &objecte;
        else if (!a && objecte.Name == QLatin1String("{MostrarBoto2LinAEnTratamiento}"))
            a = &objecte;
        else if (!b && objecte.Name == QLatin1String("{MostrarBoto2LinBEnTratamiento}"))
            b = &objecte;
        else if (!iniFin && objecte.Name == QLatin1String("{MostrarINIFINenTratamiento}"))
            iniFin = &objecte;
        if (f4 && a && b && iniFin)
            break;
    }
    parModificacions[tBoto2LinA].pVisible = a;
    if (a)
        parModificacions[tBoto2LinA].pTag = a->Tag;
    parModificacions[tBoto2LinB].pVisible = b;
    if (b)
        parModificacions[tBoto2LinB].pTag = b->Tag;
    parModificacions[tBotoF2].pVisible = f4;
    parModificacions[tBotoF2].pEnabled = false;
    parModificacions[tBotoF4].pVisible = f4;
    if (f4) {
        parModificacions[tBotoF4].pTipusImatge = tBoto_F4_Exportar;
        parModificacions[tBotoF4].pTag = 5053;
    }
    parModificacions[tBotoINS].pVisible = false;
    parModificacions[tBotoSUP].pVisible = false;
    // A constant for F4 or for A brings INI and FIN with it; one for B alone does not.
    const bool ambIniFin = iniFin || f4 || a;
    parModificacions[tBotoINI].pVisible = ambIniFin;
    parModificacions[tBotoFIN].pVisible = ambIniFin;
    // F4 and INI work from the accept button, FIN from the questions.
    parModificacions[tBotoF4].pEnabled = parFocus.BotoAcceptar;
    parModificacions[tBotoINI].pEnabled = parFocus.BotoAcceptar;
    parModificacions[tBotoFIN].pEnabled = !parFocus.BotoAcceptar;
}

void tM72TrarDef::MarcaBotoPolsat(const QString& parOpcioPolsada)
{
    // All three keys are written, so that the mark of an earlier press does not survive: pressing
    // A leaves N, S, N. A name outside the list leaves three N.
    for (const QString& opcio : cOpcionsPolsat)
        OpcionsResposta.fPosaValorOpcio(opcio, opcio == parOpcioPolsada ? QStringLiteral("S") : QStringLiteral("N"));
}

int tM72TrarDef::ExecutaTractament(const tM72EntornProces& parEntorn)
{
    tM72ParemetresProces& p = fParametresProces;
    // The stored options come first and the answers overwrite them, so the button marks and
    // whatever an earlier run left stay unless an answer has the same key.
    p.Opcions = OpcionsResposta;
    if (parEntorn.Respostes) {
        const tM72Opcions respostes = parEntorn.Respostes();
        for (const tM72Opcio& opcio : respostes.fOpcions)
            p.Opcions.fPosaValorOpcio(opcio.Clau, opcio.Valor);
    }
    p.Thread = ThreadPrincipal();
    fMostrantOpEnPro = false;
    p.Resultat = rp_Ok;
    if (!p.Opcions.ExisteixOpcio(cOpcioMostrarOEnPro))
        p.Opcions.fPosaValorOpcio(cOpcioMostrarOEnPro, QString());
    // Reset once per run, unlike the dialog fields below, so that texts set by one pass of the
    // process are still there when the next pass opens the progress window.
    p.OEnproTitol = 0;
    p.OEnProDescripcio = 0;
    p.OEnProBotons = 0;
    for (;;) {
        p.Resultat = rp_Ok;
        p.ControlAEnfocar.clear();
        p.DialegTitol = 0;
        p.DialegDescripcio = 0;
        p.DialegBotons = 0;
        if (p.Opcions.fBuscaValorOpcio(cOpcioMostrarOEnPro).toString() == QLatin1String("S") && !fMostrantOpEnPro
            && parEntorn.ExecutaOEnPro) {
            fMostrantOpEnPro = true;
            try {
                parEntorn.ExecutaOEnPro(p, [&] { ExecutaProcesAmbDialegs(parEntorn); });
            } catch (...) {
                // The flag has to drop before the exception leaves, or the object would go on
                // claiming that the progress window is open.
                fMostrantOpEnPro = false;
                throw;
            }
            fMostrantOpEnPro = false;
        } else {
            ExecutaProcesAmbDialegs(parEntorn);
        }
        if (p.Resultat == rp_ContinuaPreguntes)
            return 0;
        if (p.Resultat == rp_Ok || p.Resultat == rp_Cancelat)
            break;
    }
    if (p.Resultat == rp_Ok) {
        if (parEntorn.GuardaConfiguracio)
            parEntorn.GuardaConfiguracio();
        return mrOk;
    }
    return mrCancel;
}

void tM72TrarDef::ExecutaProcesAmbDialegs(const tM72EntornProces& parEntorn)
{
    tM72ParemetresProces& p = fParametresProces;
    for (;;) {
        p.DialegTitol = 0;
        p.DialegDescripcio = 0;
        p.DialegBotons = 0;
        ExecutaProces(p);
        // Copied back after each pass, also a cancelled one, so options set by the process are the
        // starting point of the next run.
        OpcionsResposta = p.Opcions;
        if (p.Resultat == rp_Ok || p.Resultat == rp_Cancelat)
            return;
        const QString mostrar = p.Opcions.fBuscaValorOpcio(cOpcioMostrarOEnPro).toString();
        if (p.Resultat == rp_Continua && fMostrantOpEnPro) {
            // Returning with rp_Continua makes the outer loop open the progress window anew with
            // the current texts; with any value but "S" the process goes on under the window
            // already open.
            if (!p.Opcions.ExisteixOpcio(cOpcioMostrarOEnPro) || mostrar == QLatin1String("S"))
                return;
            continue;
        }
        if (p.Resultat == rp_ContinuaPreguntes && fMostrantOpEnPro && EsZero(p.DialegTitol))
            return;
        if (p.Resultat == rp_Continua) {
            if (mostrar == QLatin1String("S"))
                return;
            continue;
        }
        // rp_ContinuaPreguntes
        if (!EsZero(p.DialegTitol)) {
            if (p.DialegBotons == 0)
                p.DialegBotons = mbOK;
            const int resposta = parEntorn.Confirma ? parEntorn.Confirma(p.DialegTitol, p.DialegDescripcio, p.DialegBotons)
                                                    : int(mrCancel);
            if (resposta == mrCancel) {
                p.Resultat = rp_ContinuaPreguntes;
                return;
            }
            p.Opcions.fPosaValorOpcio(QStringLiteral("{ResultadoDialogoConfirmacion}"), NomModalResult(resposta));
            // The process has now asked for the progress window, which only the outer loop can
            // open, so the result becomes rp_Continua. Otherwise the loop repeats the process
            // here, and it finds the answer, such as "mryes", among its options.
            if (!fMostrantOpEnPro && p.Opcions.fBuscaValorOpcio(cOpcioMostrarOEnPro).toString() == QLatin1String("S")) {
                p.Resultat = rp_Continua;
                return;
            }
        }
        if (!p.ControlAEnfocar.isEmpty()) {
            if (parEntorn.Enfoca)
                parEntorn.Enfoca(p.ControlAEnfocar);
            return;
        }
    }
}

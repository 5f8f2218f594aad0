#include "MainWindowClosing.h"

#include "M72.Defs.Configuracions.h"
#include "M72.GLOB.h"

bool TancamentSensePreguntes(const tM72GLOB& parGlob, bool parTancarProgramaSenseCapPregunta)
{
    return parTancarProgramaSenseCapPregunta || parGlob.Opcions.testFlag(ModeIntegratComptabilitat)
           || parGlob.Opcions.testFlag(ModeCopiaDirecta);
}

bool PotTancarFinestraPrincipal(const tM72ServeisTancament& parServeis)
{
    const auto pregunta = [&](int parText) { return parServeis.Pregunta && parServeis.Pregunta(parText); };
    if (parServeis.DocumentsCuaImpressio > 0 && !pregunta(cTextDocumentsCuaImpressio))
        return false;
    tM72SpoolerCorrespondencia* spooler = parServeis.Spooler;
    if (!spooler || spooler->MissatgeEnCurs() == -1)
        return true;
    if (!pregunta(cTextEnviantCorrespondencia))
        return false;
    spooler->NoProcessisMesMissatges();
    for (int i = 0; i < cMaxEsperesSpooler && spooler->MissatgeEnCurs() != -1; ++i)
        if (parServeis.Espera)
            parServeis.Espera(cMsEsperaSpooler);
    return true;
}

bool GravaTancamentPrograma(tM72GLOB& parGlob, bool parMaximitzada, const QRect& parFinestra,
                            const tM72PosicioAjuda& parAjuda)
{
    tM72DadesDeThread* context = parGlob.ThreadPrincipal.get();
    if (TancamentSensePreguntes(parGlob, false) || !context || !context->ConnexioComu().Connected())
        return false;
    const QString usuari = parGlob.LUsuari();
    // Without a logged-in user there is nobody to store them for.
    if (!usuari.trimmed().isEmpty()) {
        GravaDocumentConfiguracio(tM72tc_Si_Comu_Usuari, cClauPosicioAjuda, usuari, context,
                                  DocumentPosicioAjuda(parAjuda));
        GravaDocumentConfiguracio(tM72tc_Si_Comu_Usuari, cClauPosicioFinestra, usuari, context,
                                  DocumentPosicioFinestra(parMaximitzada, parFinestra));
    }
    parGlob.GravaDataUsuari();
    parGlob.MarcaUsuariActiu(usuari, false);
    return true;
}

#include "ButtonBarRules.h"

void PosaModificacionsPerDefecte(tModificacionsAFerAControls& parModificacions)
{
    parModificacions.fill(tModificacions{});
}

bool HabilitaSegonsModificacio(const tModificacions& parModificacio, bool parTeAccesEnllac)
{
    return parModificacio.pEnabled && (parModificacio.pEnllac <= 0 || parTeAccesEnllac);
}

tPosicionsBarra CalculaPosicionsBarra(int parAmplada, int parAlcada,
                                      const std::array<tBotoBarra, NombreBotonsEstandard>& parBotons,
                                      const QString& parNomFinestra)
{
    auto boto = [&](tControlsAModificar parControl) -> const tBotoBarra& {
        return parBotons[parControl - tBotoConfig];
    };
    tPosicionsBarra posicions;
    auto left = [&](tControlsAModificar parControl) -> int& { return posicions.Left[parControl - tBotoConfig]; };

    for (int i = 0; i < NombreBotonsEstandard; ++i)
        posicions.Left[i] = parBotons[i].Left;
    posicions.Top = parAlcada - 34 - 2;
    left(tBotoESC) = parAmplada - boto(tBotoESC).Amplada - 2;
    left(tBotoINT) = left(tBotoESC) - boto(tBotoESC).Amplada;
    int x = left(tBotoINT) - boto(tBotoINT).Amplada;
    // A hidden button keeps its designed place and takes no room.
    auto colocaSiVisible = [&](tControlsAModificar parControl) {
        if (!boto(parControl).Visible)
            return;
        left(parControl) = x;
        x -= boto(parControl).Amplada;
    };
    for (tControlsAModificar control : {tBotoFIN, tBotoINI, tBotoSUP, tBotoINS})
        colocaSiVisible(control);
    x -= 16;
    colocaSiVisible(tBotoSIG);
    const QString nom = parNomFinestra.toUpper();
    if (nom == QLatin1String("PYTRAMF") || nom == QLatin1String("PYIRPFMF"))
        x -= 2 * boto(tBotoSIG).Amplada;
    colocaSiVisible(tBotoANT);
    if (boto(tBotoANT).Visible)
        x -= 16;
    for (tControlsAModificar control : {tBotoF4, tBotoF3, tBotoF2, tBotoF1})
        colocaSiVisible(control);

    x = 2;
    if (boto(tBotoConfig).Visible) {
        left(tBotoConfig) = 2;
        x = 2 + boto(tBotoConfig).Amplada + 16;
    }
    for (tControlsAModificar control : {tBoto2LinA, tBoto2LinB, tBoto2LinC, tBoto2LinD}) {
        left(control) = x;
        x += boto(control).Amplada;
    }
    return posicions;
}

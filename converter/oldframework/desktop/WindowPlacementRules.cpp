/*
 * Computes window positions and sizes as plain integer arithmetic over a tM61Pantalla, without
 * touching any widget. Small predicates first classify the screen (reduced, large, 1024 mode, main
 * window maximized); the widths, margins and usable height build on them, and the four edge
 * functions at the end add these up. The result is a frame position for a window whose client size
 * is given, so its right or bottom edge meets that of the reference window. Since nothing is
 * stored, equal snapshots give equal answers.
 */
#include "WindowPlacementRules.h"

#include <algorithm>

namespace {

int AmpladaReferencia(const tM61Pantalla& p)
{
    return p.M.HiHaFinestraPrincipal ? p.M.PrincipalClientAmplada : p.M.AreaTreball.width();
}

bool MonitorDe1024(const tM61Pantalla& p)
{
    return p.M.Monitor.width() == 1024;
}

// Allowance for the frame of a window being placed under the main window.
int MarcColocacio(const tM61Pantalla& p, int parTipusVora, bool parHoritzontal)
{
    // A resizable window gives up its full frame, a dialog one pixel less when there is no visual
    // style, and any other border type nothing.
    if (parTipusVora == tvRedimensionable)
        return parHoritzontal ? p.M.MarcRedimensionableX : p.M.MarcRedimensionableY;
    if (parTipusVora == tvDialeg)
        return (parHoritzontal ? p.M.MarcDialegX : p.M.MarcDialegY) - (p.M.EstilVisual ? 0 : 1);
    return 0;
}

// Allowance for the frame of a window aligned with the active one.
int MarcAlineacio(const tM61Pantalla& p, int parTipusVora, bool parHoritzontal)
{
    if (parTipusVora == tvRedimensionable)
        return (parHoritzontal ? p.M.MarcRedimensionableX : p.M.MarcRedimensionableY) - (p.M.EstilVisual ? 0 : 1);
    if (parTipusVora == tvDialeg)
        return (parHoritzontal ? p.M.MarcDialegX : p.M.MarcDialegY) - (p.M.EstilVisual ? 0 : 2);
    return 0;
}

bool BaseAmbMarc(const tM61Pantalla& p)
{
    // In these cases the base point is moved inwards by the main window's resizable frame before
    // anything else is added.
    return (MonitorDe1024(p) && p.M.EstilVisual) || p.Pantalla1024 || p.ModulPantallaPetita;
}

bool ReferenciaEsPrincipal(const tM61Pantalla& p)
{
    // A maximized main window is the reference even when another form is active.
    return EsFinestraMaximitzada(p) || !p.HiHaFormaActiva;
}

bool PantallaGran(const tM61Pantalla& p)
{
    // Both limits are exclusive: a monitor 1024 wide or a client height of exactly 800 is not
    // large, and gets no extra margins.
    return p.M.Monitor.width() > 1024 && p.M.PrincipalClientAlcada > 800 && !EsPantallaReduida(p) && !p.Pantalla1024 &&
           !p.ModulPantallaPetita;
}

}  // namespace

bool EsPantallaReduida(const tM61Pantalla& p)
{
    // The small-screen modules come first, so they are never reduced, even with the 1024 flag set.
    if (p.ModulPantallaPetita)
        return false;
    return p.Pantalla1024 || AmpladaReferencia(p) < AmpladaMinimaPantallaAmple;
}

int MarcReduitHoritzontal(const tM61Pantalla& p)
{
    return EsPantallaReduida(p) ? p.M.Vora3DX : 0;
}

int MarcReduitVertical(const tM61Pantalla& p)
{
    return EsPantallaReduida(p) ? p.M.Vora3DY : 0;
}

bool EsFinestraMaximitzada(const tM61Pantalla& p)
{
    // Outside complement mode a missing main window counts as maximized. In complement mode the
    // real window state is ignored and only the /RESTAURADA argument decides.
    if (!p.Complement)
        return !p.M.HiHaFinestraPrincipal || p.M.PrincipalMaximitzada;
    return !p.Restaurada;
}

int AmpladaFinestraPrincipal(const tM61Pantalla& p)
{
    return p.ModulPantallaPetita ? p.M.PrincipalClientAmplada : 1020;
}

int AmpladaPanellEsquerre(const tM61Pantalla& p)
{
    // Docked help takes what the column leaves over, whatever the screen type: an outer width of
    // 1920 gives 1920 - 1020 - 30 = 870.
    if (p.M.AjudaAcoblada)
        return p.M.PrincipalExterior.width() - AmpladaFinestraPrincipal(p) - 30;
    return p.ModulPantallaPetita || EsPantallaReduida(p) ? 0 : 191;
}

int AmpladaAreaTreball(const tM61Pantalla& p)
{
    if (p.Pantalla1024)
        return AmpladaMode1024(p);
    if (!p.Complement && p.M.HiHaFinestraPrincipal)
        return p.M.PrincipalClientAmplada;
    return p.M.AreaTreball.width();
}

int AmpladaMode1024(const tM61Pantalla& p)
{
    return 1024 + 2 * p.M.MarcRedimensionableX;
}

int AjustMarcVertical(const tM61Pantalla& p)
{
    return p.Pantalla1024 ? 0 : -p.M.MarcRedimensionableY;
}

int AlcadaAreaTreball(const tM61Pantalla& p)
{
    return p.Pantalla1024 ? 742 : p.M.AreaTreball.height();
}

int AlcadaMaximaFinestra(const tM61Pantalla& p)
{
    const QRect& monitor = p.M.Monitor;
    // On these small monitors the height follows the work area; on others it is fixed at 768 plus
    // the top and bottom frame.
    if ((monitor.width() == 1024 && monitor.height() == 768) || monitor.height() < 768)
        return p.M.AreaTreball.height();
    return 768 + 2 * p.M.MarcRedimensionableY;
}

int DesplacamentCentratHoritzontal(const tM61Pantalla& p, int parAmplada)
{
    if (MonitorDe1024(p) || p.Pantalla1024 || p.ModulPantallaPetita)
        return 0;
    // Half of the free width beside the panel, never negative. With a 1920 client width, a 2-pixel
    // 3D edge and the 191 panel, a 1020 column leaves 1920 - 4 - 191 - 1020 = 705, so the offset
    // is 352.
    const int lliure = AmpladaAreaTreball(p) - 2 * p.M.Vora3DX - AmpladaPanellEsquerre(p) - parAmplada;
    return std::max(0, lliure / 2);
}

int DesplacamentVerticalFinestres(const tM61Pantalla& p)
{
    if (!p.M.HiHaFinestraPrincipal)
        return 0;
    // Docked help cancels the reduced-screen value, and the monitor height then decides between 31
    // and 48.
    if (!p.M.AjudaAcoblada && EsPantallaReduida(p))
        return 39;
    return p.M.Monitor.height() < 768 ? 31 : 48;
}

int MargeSuperiorPantallaGran(const tM61Pantalla& p)
{
    return PantallaGran(p) ? 16 : 0;
}

int MargeInferiorPantallaGran(const tM61Pantalla& p)
{
    return PantallaGran(p) ? 12 : 0;
}

int AlcadaUtilFinestraPrincipal(const tM61Pantalla& p)
{
    // On a large 1920 x 1080 monitor with a client height of 1000 this gives 1000 - 48 - 16 - 12 =
    // 924.
    return p.M.PrincipalClientAlcada - 2 * MarcReduitVertical(p) - DesplacamentVerticalFinestres(p) - MargeSuperiorPantallaGran(p) -
           MargeInferiorPantallaGran(p);
}

int AlcadaFinestraFilla(const tM61Pantalla& p)
{
    const int maxima = 720 + DonaAjustBarraTasques(p.M) - 2 * MarcReduitVertical(p) - 4 * p.M.MarcRedimensionableY -
                       p.M.AlcadaTitolPetit - p.M.AlcadaMenu - DesplacamentVerticalFinestres(p);
    // The usable height applies until it passes the cap, which is derived from a 720-pixel design
    // height.
    return std::min(AlcadaUtilFinestraPrincipal(p), maxima);
}

int AmpladaFinestraMant(const tM61Pantalla& p)
{
    return p.M.Monitor.width() <= 1024 ? 760 : 800;
}

int DonaAlcadaMarcDialeg(const tM61Pantalla& p)
{
    return p.M.MarcDialegY + 2;
}

int LlocEsquerraFinestra(const tM61Pantalla& p, int parAmpladaClient, int parTipusVora)
{
    int x = p.M.PrincipalExterior.left() + (BaseAmbMarc(p) ? p.M.MarcRedimensionableX : 0);
    // Takes the frame off again when it carried the base point to AmpladaPantalla or past it.
    if (p.Complement && EsFinestraMaximitzada(p) && x >= p.M.AmpladaPantalla)
        x -= p.M.MarcRedimensionableX;
    const int columna = AmpladaFinestraPrincipal(p);
    // Continues the 1020 example: 0 + 352 + 191 + 1020 - 600 puts a frameless window 600 wide at
    // 963.
    return x + DesplacamentCentratHoritzontal(p, columna) + AmpladaPanellEsquerre(p) + MarcReduitHoritzontal(p) + columna -
           parAmpladaClient - MarcColocacio(p, parTipusVora, true);
}

int LlocSuperiorFinestraPrincipal(const tM61Pantalla& p, int parAlcadaClient, int parTipusVora)
{
    int y = p.M.PrincipalExterior.top() + (BaseAmbMarc(p) ? p.M.MarcRedimensionableY : 0);
    if (p.Complement) {
        // Cancels the 10,000 pixels the hidden main form stands above the screen.
        y += kDesplacamentComplement;
        if (EsFinestraMaximitzada(p) && p.M.AreaTreball.height() == p.M.Monitor.height())
            y += p.M.MarcRedimensionableY;
    }
    const int menu = p.Complement ? -p.M.AlcadaMenu : p.M.AlcadaMenu;
    // The vertical offset and the top margin also lie inside the usable height, so they cancel
    // out: what remains is the client height less one reduced edge and the bottom margin.
    return y + menu + DesplacamentVerticalFinestres(p) + MarcReduitVertical(p) + MargeSuperiorPantallaGran(p) +
           AlcadaUtilFinestraPrincipal(p) - MarcColocacio(p, parTipusVora, false) - parAlcadaClient;
}

int DonaDretaFinestra(const tM61Pantalla& p, int parAmpladaClient, int parTipusVora)
{
    if (ReferenciaEsPrincipal(p))
        return p.M.PrincipalExterior.left() + p.M.MarcRedimensionableX + p.M.PrincipalClientAmplada - p.M.Vora3DX - parAmpladaClient -
               MarcAlineacio(p, parTipusVora, true);
    // Two dialogs have the same frame, so no allowance is needed: left 200 with client width 600
    // puts a 400-wide dialog at 400.
    if (parTipusVora == tvDialeg && p.VoraFormaActiva == tvDialeg)
        return p.FormaActiva.left() + p.FormaActivaClientAmplada - parAmpladaClient;
    return p.FormaActiva.left() + p.M.MarcRedimensionableX + p.FormaActivaClientAmplada - p.M.Vora3DX - parAmpladaClient -
           MarcAlineacio(p, parTipusVora, true);
}

int LlocSuperiorFinestra(const tM61Pantalla& p, int parAlcadaClient, int parTipusVora)
{
    int y = 0;
    int client = 0;
    if (ReferenciaEsPrincipal(p)) {
        y = p.M.PrincipalExterior.top();
        client = p.M.PrincipalClientAlcada;
    } else if (parTipusVora == tvDialeg && p.VoraFormaActiva == tvDialeg) {
        // The same shortcut vertically: 100 + 400 - 300 gives a top of 200.
        return p.FormaActiva.top() + p.FormaActivaClientAlcada - parAlcadaClient;
    } else {
        y = p.FormaActiva.top();
        // For an active form the menu height is taken off its client height, which is not done for
        // the main window.
        client = p.FormaActivaClientAlcada - p.M.AlcadaMenu;
    }
    return y + p.M.AlcadaTitolPetit + p.M.MarcRedimensionableY + client - parAlcadaClient - MarcAlineacio(p, parTipusVora, false);
}

#include "M72.Defs.Constants.Pantalla.h"

#include <algorithm>

namespace {

bool monitorExacte1024(const tM72MetriquesPantalla& m)
{
    return m.Monitor.width() == AmpladaPantallaReferencia;
}

// The main window's client height; while it is maximised but not yet shown, what it will be.
int alcadaClientPrincipal(const tM72MetriquesPantalla& m, int parExtraNoVisible)
{
    if (m.PrincipalMaximitzada && !m.PrincipalVisible)
        return m.AreaTreball.height() + m.PrincipalClientAlcada - m.PrincipalExterior.height()
               + parExtraNoVisible;
    return m.PrincipalClientAlcada;
}

// Wide monitor with a tall main window: MDI children keep a top margin.
bool ambMargeMDI(const tM72MetriquesPantalla& m, int parAlcadaClient)
{
    return m.Monitor.width() > AmpladaPantallaReferencia && parAlcadaClient > 800 && !EsPantallaEstreta(m);
}

int ampladaMarc(const tM72MetriquesPantalla& m, int parTipusVora)
{
    if (parTipusVora == tvRedimensionable)
        return m.MarcRedimensionableX;
    return parTipusVora == tvDialeg ? m.MarcDialegX : 0;
}

int alcadaMarc(const tM72MetriquesPantalla& m, int parTipusVora)
{
    if (parTipusVora == tvRedimensionable)
        return m.MarcRedimensionableY;
    return parTipusVora == tvDialeg ? m.MarcDialegY : 0;
}

}  // namespace

bool EsPantallaEstreta(const tM72MetriquesPantalla& m)
{
    if (!m.HiHaFinestraPrincipal)
        return m.AreaTreball.width() < AmpladaMinimaPantallaAmple;
    if (m.PrincipalMaximitzada)
        return m.AmpladaMonitorPrincipal < AmpladaMinimaPantallaAmple;
    return m.PrincipalClientAmplada < AmpladaMinimaPantallaAmple;
}

int DonaAmpladaReferenciaAmbMarc(const tM72MetriquesPantalla& m)
{
    return AmpladaPantallaReferencia + 2 * m.MarcRedimensionableX;
}

int DonaAlcadaReferencia(const tM72MetriquesPantalla& m)
{
    const int alcada = m.Monitor.height();
    if ((monitorExacte1024(m) && alcada == AlcadaPantallaReferencia) || alcada < AlcadaPantallaReferencia)
        return m.AreaTreball.height();
    if (alcada > AlcadaPantallaReferencia)
        return AlcadaPantallaReferencia + 2 * m.MarcRedimensionableY;
    // Windows' work-area bottom is exclusive: bottom - top + 1 is one pixel more than its height.
    return m.AreaTreball.height() + 1;
}

int DonaVoraX(const tM72MetriquesPantalla& m)
{
    return EsPantallaEstreta(m) ? m.Vora3DX : 0;
}

int DonaVoraY(const tM72MetriquesPantalla& m)
{
    return EsPantallaEstreta(m) ? m.Vora3DY : 0;
}

int DonaAlcadaCapcalera(const tM72MetriquesPantalla& m)
{
    if (!m.HiHaFinestraPrincipal)
        return 0;
    if (!m.AjudaAcoblada && EsPantallaEstreta(m))
        return 39;
    return m.Monitor.height() >= AlcadaPantallaReferencia ? 48 : 31;
}

int DonaMargeSuperiorMDI(const tM72MetriquesPantalla& m)
{
    return ambMargeMDI(m, alcadaClientPrincipal(m, 0)) ? 16 : 0;
}

int DonaAlcadaClientMDI(const tM72MetriquesPantalla& m)
{
    const int alcada = alcadaClientPrincipal(m, 16);
    return alcada - DonaAlcadaCapcalera(m) - (ambMargeMDI(m, alcada) ? 32 : 0);
}

int DonaAmpladaClientPrincipal(const tM72MetriquesPantalla& m)
{
    if (m.PrincipalMaximitzada && !m.PrincipalVisible)
        return m.AreaTreball.width() + m.PrincipalClientAmplada - m.PrincipalExterior.width() + 16;
    return m.PrincipalClientAmplada;
}

int DonaAmpladaPanellLateral(const tM72MetriquesPantalla& m)
{
    if (m.AjudaAcoblada)
        return m.AmpladaPanellAjuda;
    return EsPantallaEstreta(m) ? 0 : 191;
}

int DonaLeftMDI(const tM72MetriquesPantalla& m, int parAmplada)
{
    if (monitorExacte1024(m))
        return 0;
    const int lliure = DonaAmpladaClientPrincipal(m) - 2 * m.Vora3DX - DonaAmpladaPanellLateral(m) - parAmplada;
    return std::max(0, lliure / 2);
}

int DonaAjustBarraTasques(const tM72MetriquesPantalla& m)
{
    if (!m.PosicioBarraTasquesConeguda && m.BarraTasquesAutoAmagada)
        return -(m.MarcRedimensionableY / 2);
    return 0;
}

int DonaAlcadaMaximaFinestra(const tM72MetriquesPantalla& m)
{
    const int limit = 720 + DonaAjustBarraTasques(m) - 2 * DonaVoraY(m) - 4 * m.MarcRedimensionableY
                      - m.AlcadaTitolPetit - m.AlcadaMenu - DonaAlcadaCapcalera(m);
    return std::min(DonaAlcadaClientMDI(m), limit);
}

bool FinestraPrincipalMaximitzada(const tM72MetriquesPantalla& m)
{
    if (!m.EsComplement)
        return !m.HiHaFinestraPrincipal || m.PrincipalMaximitzada;
    for (const QString& argument : m.Arguments)
        if (argument.left(11).toUpper() == QLatin1String("/RESTAURADA"))
            return false;
    return true;
}

int DonaLeftFinestra(const tM72MetriquesPantalla& m, int parAmpladaClient, int parTipusVora)
{
    int base = m.PrincipalExterior.left();
    if (monitorExacte1024(m) && m.EstilVisual)
        base += m.MarcRedimensionableX;
    if (m.EsComplement && FinestraPrincipalMaximitzada(m) && base >= m.AmpladaPantalla)
        base -= m.MarcRedimensionableX;
    return DonaLeftMDI(m, AmpladaPantallaReferencia) + base + DonaAmpladaPanellLateral(m) + DonaVoraX(m)
           + AmpladaPantallaReferencia + (EsPantallaEstreta(m) ? 0 : 2) - parAmpladaClient
           - ampladaMarc(m, parTipusVora) - 2;
}

int DonaTopFinestra(const tM72MetriquesPantalla& m, int parAlcadaClient, int parTipusVora)
{
    int base = m.PrincipalExterior.top();
    if (monitorExacte1024(m) && m.EstilVisual)
        base += m.MarcRedimensionableY;
    if (m.EsComplement) {
        base += 10000;
        if (FinestraPrincipalMaximitzada(m) && m.AreaTreball.height() == m.Monitor.height())
            base += m.MarcRedimensionableY;
    }
    const int menu = m.EsComplement ? -m.AlcadaMenu : m.AlcadaMenu;
    return base + DonaAlcadaCapcalera(m) + menu + DonaVoraY(m) + DonaMargeSuperiorMDI(m) + DonaAlcadaClientMDI(m)
           + (EsPantallaEstreta(m) ? 0 : 2) - parAlcadaClient - alcadaMarc(m, parTipusVora) - 2;
}

int DonaAjustMarcSuperior(const tM72MetriquesPantalla& m)
{
    return -m.MarcRedimensionableY;
}

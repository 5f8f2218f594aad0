#include "HelpRouting.h"

#include "OldUtilities.h"

#include <QStringList>

tM61VisorAjuda TriaVisorAjuda(const tM61FinestraAjuda& parFinestra)
{
    if (parFinestra.Cap)
        return tM61VisorAjuda::Principal;
    if (parFinestra.EsVisorFlotant)
        return tM61VisorAjuda::FlotantActiu;
    if (parFinestra.EsVisorAcoblat)
        return tM61VisorAjuda::AcoblatActiu;
    if (parFinestra.EsTPV)
        return tM61VisorAjuda::Cap;
    // The report windows keep the floating viewer: docking would cover their pages.
    static const QStringList flotants {QStringLiteral("TFPREVIEW"),  QStringLiteral("TFINFORME"),  QStringLiteral("TFINFORMECAP"),
                                       QStringLiteral("TM61RTFPWF"), QStringLiteral("TM61FLPRO3"), QStringLiteral("TM61RTFEDF")};
    if (flotants.contains(parFinestra.Classe.toUpper()) || parFinestra.EsDialegDissenyador)
        return tM61VisorAjuda::Flotant;
    return tM61VisorAjuda::Principal;
}

int ContextPaginaAjuda(const QString& parPagina)
{
    const QString tallada = parPagina.left(parPagina.indexOf(u'.') < 0 ? parPagina.size() : parPagina.indexOf(u'.'));
    return int(m61::TexteAEnter(tallada.mid(4)));
}

int EscalaAlcadaPantallaMida(int parValor, int parAmpladaPantalla, int parAlcadaPantalla)
{
    if (parAmpladaPantalla <= 320)
        return parValor;
    return int(qint64(parValor) * parAlcadaPantalla / 480);
}

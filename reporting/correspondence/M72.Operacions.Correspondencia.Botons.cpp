/*
 * Builds the shared part of the button bar in two passes around the active page's own column.
 * PreparaBotonsComunsCorrespondencia writes the common records first, the page then fills its
 * column, and CompletaBotonsComunsCorrespondencia copies what depends on that result. Layout is
 * separate: OrdreBarraCorrespondencia gives the sequence of controls for a page, and
 * ColocaElementsBarra turns widths and visibility into left edges.
 */
#include "M72.Operacions.Correspondencia.Botons.h"

void PreparaBotonsComunsCorrespondencia(const tM72EstatBarraCorrespondencia& parEstat,
                                        tModificacionsAFerAControls& parModificacions)
{
    using P = tM72PestanyaCorrespondencia;
    auto& m = parModificacions;
    m[tBotoANT].pVisible = false;
    m[tBotoSIG].pVisible = false;

    m[tModBotoConfigImpressora].pVisible = true;
    m[tModBotoConfigImpressora].pEnabled = true;
    m[tModBotoConfigImpressora].pTag = cTextCorrespondenciaConfigImpressora;
    // The printer panel is hidden on the state page, the same condition as the letterhead below.
    m[tModInfoImpre].pVisible = parEstat.Pagina != P::Estat;

    // The letterhead goes with the texts' preview and with the mailing, not with the spooler.
    m[tModBotoMembrete].pVisible = parEstat.Pagina != P::Estat;
    m[tModBotoMembrete].pEnabled = true;
    // The e-mail caption needs both the sending page and the e-mail medium; the texts page keeps
    // the ordinary caption even when the medium is e-mail.
    m[tModBotoMembrete].pTag = parEstat.Pagina == P::Envios && parEstat.Medi == teEMail ? cTextCorrespondenciaMembreteEMail : cTextCorrespondenciaMembrete;
    m[tModBotoMembrete].pTipusImatge = parEstat.MembreteActivat ? tBoto_Membret : tBoto_MembretBlanc;

    // Typing a letter must not press a two-line button.
    m[tBoto2LinA].pMostrarLletraGranABoto2Lin = !parEstat.FocusEnText;
    m[tBoto2LinD].pMostrarLletraGranABoto2Lin = !parEstat.FocusEnText;

    m[tModBotoDetall].pVisible = parEstat.Pagina != P::Envios;
    // The zoom buttons act on the detail pane, so they show only while it is open on the state
    // page.
    m[tModZoomDetall].pVisible = parEstat.Pagina == P::Estat && parEstat.DetallMostrat;
}

void CompletaBotonsComunsCorrespondencia(const tM72EstatBarraCorrespondencia& parEstat,
                                         tModificacionsAFerAControls& parModificacions)
{
    // Must run after the page's column: it replaces the enabled state set in the first pass with
    // that of tBotoF4, which is final only then.
    if (parEstat.Pagina == tM72PestanyaCorrespondencia::Textos)
        parModificacions[tModBotoMembrete].pEnabled = parModificacions[tBotoF4].pEnabled;
}

QList<tM72ElementBarraCorrespondencia> OrdreBarraCorrespondencia(tM72PestanyaCorrespondencia parPagina)
{
    using E = tM72ElementBarraCorrespondencia;
    switch (parPagina) {
    case tM72PestanyaCorrespondencia::Textos:
        return {E::Config, E::ConfigImpressora, E::InfoImpre, E::Detall, E::Membrete};
    case tM72PestanyaCorrespondencia::Envios:
        return {E::Config, E::ConfigImpressora, E::InfoImpre, E::Boto2LinA, E::Boto2LinD, E::Membrete};
    case tM72PestanyaCorrespondencia::Estat:
        return {E::ConfigImpressora, E::Boto2LinA, E::Boto2LinB, E::Boto2LinC, E::Boto2LinD,
                E::Detall,           E::ZoomPetit, E::ZoomGran};
    }
    // Reached only by a value outside the enumeration; the bar then lays out nothing.
    return {};
}

QList<int> ColocaElementsBarra(int parLeft, const QList<tM72ElementColocat>& parElements, int parSeparacio)
{
    QList<int> lefts;
    int x = parLeft;
    for (const tM72ElementColocat& element : parElements) {
        lefts << x;
        // From 10 with separation 2 and widths 24, 30 (hidden) and 24, the edges are 10, 36 and
        // 36: the hidden control shares its edge with the next one.
        if (element.Visible)
            x += element.Amplada + parSeparacio;
    }
    return lefts;
}

#include "ReportButtons.h"

namespace {

bool te(const QString& parNom, const char* parFlag)
{
    return parNom.contains(QLatin1String(parFlag), Qt::CaseInsensitive);
}

void posa(tModificacions& parBoto, tM72TipusImatge parGlif, int parTag)
{
    parBoto.pTipusImatge = parGlif;
    parBoto.pTag = parTag;
}

}  // namespace

void PreparaBotonsLlista(tModificacionsAFerAControls& parBotons, const tM72EstatBotonsLlista& e)
{
    const QString& t = e.NomDocument;
    const int p = e.Posicio;
    tModificacions& config = parBotons[tBotoConfig];
    config.pVisible = e.FinestraLlistats;
    config.pEnabled = e.FinestraLlistats && e.Rectificable && !te(t, "{NoRectificable}");
    parBotons[tBotoF2].pEnabled = p == cPosicioCap && !te(t, "{GrabacionArchivo}") && !te(t, "{SinPreview}")
                                  && !te(t, "{HaciaAEAT}") && !te(t, "{NoEMail}");
    tModificacions& f3 = parBotons[tBotoF3];
    f3.pEnabled = p == cPosicioPregunta;
    f3.pF3BuscarATaula = p == cPosicioPregunta ? quint16(e.CodiBuscaPregunta) : quint16(0);
    if (f3.pF3BuscarATaula != 0)
        f3.pF3BuscarATaulaEnllacF2 = true;
    tModificacions& f4 = parBotons[tBotoF4];
    if (p == cPosicioPregunta || p == cPosicioCap)
        posa(f4, tBoto_F4_Exportar, 5053);
    else
        posa(f4, tBoto_F4_Manteniment, 5051);
    f4.pEnabled = p != cPosicioPregunta && !te(t, "{GrabacionArchivo}") && !te(t, "{SinPreview}") && !te(t, "{HaciaAEAT}");
    parBotons[tBotoSUP].pEnabled = p != cPosicioPregunta && (!e.FinestraLlistats || e.ActivaSUP);
    tModificacions& ini = parBotons[tBotoINI];
    if (p == cPosicioPregunta)
        posa(ini, tBoto_INI_Cancelar, 5015);
    else
        posa(ini, tBoto_INI_Rectificar, 5014);
    ini.pEnabled = p == cPosicioCap && e.TePrimerControl;
    tModificacions& fin = parBotons[tBotoFIN];
    fin.pEnabled = p == cPosicioPregunta || p == cPosicioCap;
    if (p != cPosicioCap)
        posa(fin, tBoto_FIN_Final, 5018);
    else if (te(t, "{HaciaAEAT}"))
        posa(fin, tBoto_FIN_PresentarAEAT, 19222);
    else if (!te(t, "{GrabacionArchivo}"))
        posa(fin, tBoto_FIN_Impres, 5020);
    else
        posa(fin, tBoto_FIN_Gravar, 19221);
    tModificacions& intro = parBotons[tBotoINT];
    if (p != cPosicioCap) {
        posa(intro, tBoto_INT_Aceptar, 19230);
        intro.pEnabled = true;
    } else {
        posa(intro, tBoto_INT_PantallaEnfocat, 19231);
        intro.pEnabled = !te(t, "{SinPreview}");
    }
}

tM72BotonsPropisLlista EstatBotonsPropisLlista(const QString& parNomDocument, bool parIdiomaActiu, bool parProgramaPropi,
                                               bool parAccesCorrespondencia)
{
    tM72BotonsPropisLlista botons;
    botons.F2 = parProgramaPropi && parAccesCorrespondencia && !te(parNomDocument, "{NoEMail}");
    botons.Idioma = parIdiomaActiu && !te(parNomDocument, "{NoIdioma}");
    botons.Pautat = !te(parNomDocument, "{NoPautado}");
    botons.Membret = !te(parNomDocument, "{NoMembrete}");
    return botons;
}

tM72AccioBotoLlista AccioBotoLlista(const QString& parNom, int parPosicio, tM72TipusImatge parGlif, bool parSpeedButton)
{
    const QString nom = parNom.toLower();
    auto executa = [](tM72DestiLlista parDesti, bool parAmbImpressora) {
        return tM72AccioBotoLlista{tM72AccioBoto::Executa, parDesti, parAmbImpressora};
    };
    if (nom == QLatin1String("botoconfig"))
        return executa(tM72DestiLlistaGenerador, true);
    if (nom == QLatin1String("botoidioma") && parSpeedButton)
        return {tM72AccioBoto::CanviaIdioma};
    if (nom == QLatin1String("botopautat") && parSpeedButton)
        return {tM72AccioBoto::CanviaPautat};
    if (nom == QLatin1String("botomembret") && parSpeedButton)
        return {tM72AccioBoto::CanviaMembret};
    if (nom == QLatin1String("botof2"))
        return executa(tM72DestiLlistaCorrespondencia, false);
    if (nom == QLatin1String("botof4"))
        return executa(tM72DestiLlistaExporta, true);
    if (nom == QLatin1String("botoini"))
        return {tM72AccioBoto::EnfocaPrimer};
    if (nom == QLatin1String("botofin")) {
        if (parPosicio != cPosicioCap)
            return {tM72AccioBoto::EnfocaINT};
        return executa(parSpeedButton && parGlif == tBoto_FIN_Impres ? tM72DestiLlistaImpressora : tM72DestiLlistaExporta,
                       true);
    }
    if (nom == QLatin1String("botoint"))
        return parPosicio == cPosicioCap ? executa(tM72DestiLlistaPantalla, true) : tM72AccioBotoLlista{};
    if (nom == QLatin1String("botoesc"))
        return {tM72AccioBoto::Tanca};
    return {};
}

tM72TipusImatge SeguentIdioma(tM72TipusImatge parActual, bool parEmpresaAmbIdiomes,
                              const std::function<bool(int)>& parTeIdioma)
{
    auto propi = [&](int parDesDe) {
        if (parEmpresaAmbIdiomes)
            for (int idioma = parDesDe; idioma <= 6; ++idioma)
                if (parTeIdioma && parTeIdioma(idioma))
                    return static_cast<tM72TipusImatge>(tBoto_ID4 + idioma - 4);
        return tBoto_Espanyol;
    };
    switch (parActual) {
    case tBoto_Espanyol:
        return tBoto_Catala;
    case tBoto_Catala:
        return tBoto_Angles;
    case tBoto_Angles:
        return propi(4);
    case tBoto_ID4:
        return propi(5);
    case tBoto_ID5:
        return propi(6);
    default:
        return tBoto_Espanyol;
    }
}

int NumeroIdiomaDeGlif(tM72TipusImatge parGlif, bool parEmpresaAmbIdiomes, const std::function<bool(int)>& parTeIdioma)
{
    switch (parGlif) {
    case tBoto_Catala:
        return 2;
    case tBoto_Angles:
        return 3;
    case tBoto_ID4:
    case tBoto_ID5:
    case tBoto_ID6: {
        const int idioma = 4 + (parGlif - tBoto_ID4);
        return parEmpresaAmbIdiomes && parTeIdioma && parTeIdioma(idioma) ? idioma : 1;
    }
    default:
        return 1;
    }
}

// M72.Finestres.MantenimentR_B, split: the record window's button bar for a state, a position
// and a tab.

#include "M72.Finestres.MantenimentR_B.h"

namespace {

void Posa(tModificacions& parModificacio, bool parEnabled, int parTag, tM72TipusImatge parImatge = tCap)
{
    parModificacio.pEnabled = parEnabled;
    parModificacio.pTag = parTag;
    if (parImatge != tCap)
        parModificacio.pTipusImatge = parImatge;
}

void PreparaINI(const tM72EstatBarraRegistre& e, tModificacions& parIni)
{
    using C = tM72ControlActiuRegistre;
    const bool aBotons = e.Posicio == poMRBotons;
    const bool enCodi = e.ControlActiu == C::Codi;
    if (aBotons) {
        Posa(parIni, e.DretModificar, 5014, tBoto_INI_Rectificar);
    } else if ((e.Estat == etBuit && !enCodi) || e.Estat == etAltaPerReferencia || e.Estat == etAlta) {
        Posa(parIni, true, 5015, tBoto_INI_Cancelar);
    } else if (e.Estat == etModificant || e.Estat == etMostra) {
        bool enabled = true;
        if (e.ControlActiu == C::Edit || e.ControlActiu == C::EditClau || e.ControlActiu == C::Codi)
            enabled = e.EditDifereix;
        else if (e.ControlActiu == C::CheckBox)
            enabled = false;
        Posa(parIni, enabled, 5016, tBoto_INI_Cancelar_Camp);
    } else {
        Posa(parIni, e.Pestanya == tM72PestanyaRegistre::Mant && !e.TaulaBuida, 5017, tBoto_INI_Primer);
    }
}

void PreparaFIN(const tM72EstatBarraRegistre& e, bool parManteniment, tModificacions& parFin)
{
    if (e.Posicio == poMRBotons)
        Posa(parFin, parManteniment, 5020, tBoto_FIN_Impres);
    else if (e.Estat != etBuit)
        Posa(parFin, parManteniment, 5018, tBoto_FIN_Final);
    else
        Posa(parFin, parManteniment && !e.TaulaBuida, 5019, tBoto_FIN_Ultim);
}

}  // namespace

void PreparaBarraRegistre(const tM72EstatBarraRegistre& e, tModificacionsAFerAControls& m)
{
    using P = tM72PestanyaRegistre;
    using C = tM72ControlActiuRegistre;
    const bool edGlo = e.Pestanya == P::EdGlo;
    const bool manteniment = e.Pestanya == P::Mant || e.Pestanya == P::Extra;
    const bool aBotons = e.Posicio == poMRBotons;
    const bool buit = e.Estat == etBuit;

    m[tModCodi].pEnabled = buit || e.Estat == etAltaPerReferencia || e.PermetreModificarCodi;
    for (tControlsAModificar b : {tBoto2LinB, tBoto2LinC, tBoto2LinD})
        m[b].pVisible = false;
    m[tBotoANT].pEnabled = aBotons && !buit && e.TeLogica && !e.IniciTaula && manteniment;
    m[tBotoANT].pTag = 5009;
    m[tBotoSIG].pEnabled = aBotons && !buit && e.TeLogica && !e.FiTaula && manteniment;
    m[tBotoSIG].pTag = 5010;
    m[tBotoINS].pEnabled = aBotons && e.Pestanya == P::Mant && e.PermetreAltes && e.DretAlta;
    m[tBotoINS].pTag = 5011;
    m[tBotoSUP].pEnabled = e.BaseSUP && !buit && aBotons && manteniment && e.PermetreBaixes && e.DretModificar;
    m[tBotoSUP].pTag = 5013;
    m[tBotoINT].pEnabled = !buit && manteniment;
    m[tBotoINT].pTag = 5021;
    m[tBotoESC].pEnabled = buit || e.Estat == etMostra;
    m[tBotoESC].pTag = 5023;
    // The global-edit tab keeps the base's configuration, F2, F3, F4, INI and FIN.
    if (edGlo)
        return;

    m[tBoto2LinA].pVisible = false;
    tModificacions& config = m[tBotoConfig];
    config.pEnabled = (buit && e.DretModificar && e.TeLogica && e.PotTenirCampsExtra && e.HiHaDissenyCampsExtra)
                      || (e.Pestanya == P::Mant && e.Estat == etMostra && aBotons && e.DretModificar && e.TeLogica);
    config.pTag = buit && e.ControlActiu == C::Codi ? 5000 : 5001;
    config.pTipusImatge = tBoto_CampsExtra;
    Posa(m[tBotoF1], true, 5002);
    if (e.ControlActiu == C::Memo) {
        Posa(m[tBotoF2], e.TeLogica && e.MemoAccesTotal, 5046, tboto_F2_Corrector);
        m[tBotoF2].pEnllac = 0;
    } else {
        Posa(m[tBotoF2], false, 5004, tBoto_F2_EMailFax);
    }
    bool f3 = false;
    if (manteniment)
        f3 = (buit || e.BuscantSequencial) && (e.BuscantSequencial || e.ControlActiu != C::EditClau);
    f3 = f3 || (manteniment && e.ControlDinsPregunta);
    Posa(m[tBotoF3], f3, e.BuscantSequencial ? 5006 : 5005, e.BuscantSequencial ? tBoto_F3_Desactivat : tBoto_F3);
    Posa(m[tBotoF4], manteniment, buit ? 5008 : 5007, buit ? tBoto_F4 : tBoto_F4_Fitxa);
    if (!manteniment) {
        m[tBotoINI].pEnabled = false;
        m[tBotoFIN].pEnabled = false;
        return;
    }
    PreparaINI(e, m[tBotoINI]);
    PreparaFIN(e, manteniment, m[tBotoFIN]);
}

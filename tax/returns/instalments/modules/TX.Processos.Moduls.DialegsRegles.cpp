/*
 * Checks what is typed in the modules dialogs, turns annual hours into staff units and sets the
 * button bar. Start year and previous-season days exclude each other, so each check receives the
 * other field's value. Units are summed at four decimals and cut at the end, the non-salaried ones
 * through the rule shared with the rest of the regime.
 */
#include "TX.Processos.Moduls.DialegsRegles.h"

#include "ButtonImages.h"
#include "M72.Defs.Funcions.h"
#include "TX.Processos.Moduls.Comu.h"

namespace {

Money Talla(const Money& parUnitats)
{
    // Integer division drops the last two of four decimals without rounding: 1.3999 is 13999 units
    // and becomes 1.39.
    return Money::fromUnits(parUnitats.units() / 100 * 100);
}

Money Quocient(const Money& parA, const Money& parB)
{
    return parA.dividedBy(parB, MoneyRounding::HalfToEven);
}

}  // namespace

int ValidaAnyIniciActivitat(int parAny, int parExercici, int parDiesTemporadaAnterior)
{
    if (parAny == 0)
        return 0;
    // Tested before the conflict with the season days, so a year out of range gets its own
    // message.
    if (parAny != parExercici && parAny != parExercici - 1)
        return cTextAnyIniciActivitat;
    return parDiesTemporadaAnterior != 0 ? cTextAnyIniciIDies : 0;
}

tValidacioDies ValidaDiesTemporadaAnterior(int parDies, int parAnyInici)
{
    // Must come first: 200 days are emptied, so no conflict with the start year remains and the
    // field is accepted.
    if (parDies > 180)
        return {cTextDiesTemporadaAnterior, true, true};
    if (parDies >= 1 && parAnyInici != 0)
        return {cTextAnyIniciIDies, true, false};
    return {};
}

Money UnitatsPersonalAssalariatHores(int parHoresConveni, int parMajors19, int parMenors19, int parDiscapacitats)
{
    // Guards the divisions below.
    if (parHoresConveni == 0)
        return Money();
    const Money h(parHoresConveni);
    Money u = Quocient(Money(parMajors19), h);
    // With 1,800 agreement hours, 1,800 over 19, 900 under 19 and 1,000 disabled: 1 + 0.3 + 0.2222
    // = 1.5222, cut to 1.52.
    u = (Quocient(Money(parMenors19).multipliedBy(Money::fromUnits(6000), MoneyRounding::HalfToEven), h) + u);
    u = (Quocient(Money(parDiscapacitats).multipliedBy(Money::fromUnits(4000), MoneyRounding::HalfToEven), h) + u);
    return Talla(u);
}

Money UnitatsPersonalNoAssalariatHores(int parHoresConveni, int parHoresAssalariades, int parPersones, bool parEsAlta,
                                       int parFills, int parConjuge, int parTitular)
{
    Money persones;
    if (!parEsAlta && parPersones != 0)
        persones = Money(parPersones);
    else
        persones = Quocient(Money(parHoresAssalariades), Money(parHoresConveni != 0 ? parHoresConveni : 1800));
    // The persons only decide whether family hours count at half: 2,700 salaried hours over 1,800
    // make 1.5, above the limit of 1.
    return UnitatsPersonalNoAssalariatPersones(parFills, parConjuge, parTitular, persones);
}

Money UnitatsPersonalNoAssalariatPersones(int parFills, int parConjuge, int parTitular, const Money& parPersones)
{
    return Talla(CalculaUnitatsPersonalNoAssalariat(Money(parFills), Money(parConjuge), Money(parTitular), parPersones));
}

QString TexteUnitats(const Money& parUnitats)
{
    return parUnitats.isZero() ? QString() : MonedaATexte(parUnitats);
}

void PreparaBotonsDialegModuls(tModificacionsAFerAControls& m, int parPosicio, bool parTeDret)
{
    for (int b : {tBotoConfig, tBoto2LinA, tBoto2LinB, tBoto2LinC, tBoto2LinD, tBotoF2, tBotoF4, tBotoANT, tBotoSIG})
        m[b].pVisible = false;
    // Disabled but not hidden, unlike the group above.
    for (int b : {tBotoF3, tBotoINS, tBotoSUP})
        m[b].pEnabled = false;
    m[tBotoINI].pEnabled = parTeDret;
    m[tBotoINI].pTag = parPosicio == 1 ? 5014 : 5015;
    m[tBotoINI].pTipusImatge = parPosicio == 1 ? tBoto_INI_Rectificar : tBoto_INI_Cancelar;
    m[tBotoFIN].pEnabled = parPosicio != 1;
    m[tBotoFIN].pTag = 5018;
    m[tBotoFIN].pTipusImatge = tBoto_FIN_Final;
}

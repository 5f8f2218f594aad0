// TM61FDLG, the rules of the message dialog's layout and keys.

#include "TM61FDLG.Regles.h"

namespace {

constexpr int kLeftPanell = 19;
constexpr int kAmpladaPanell = 372;
constexpr int kPasNormal = 118;
constexpr int kPasCompacte = 78;

constexpr tM61BotoFDLG kOrdrePlacament[] {fdAjuda, fdOk, fdSi, fdNo, fdCancel, fdReintentar, fdRegresar};

quint16 BitDeBoto(tM61BotoFDLG parBoto)
{
    switch (parBoto) {
    case fdAjuda: return m61b::Ajuda;
    case fdOk: return m61b::Ok;
    case fdSi: return m61b::Si;
    case fdNo: return m61b::No;
    case fdCancel: return m61b::Cancel;
    case fdReintentar: return m61b::Reintentar;
    case fdRegresar: return m61b::Regresar;
    }
    return 0;
}

int DesplacamentDeTipus(tM61TipusMissatge parTipus)
{
    switch (parTipus) {
    case m61Informacio:
    case m61Personalitzat: return -5;
    case m61Error: return -3;
    default: return -2;
    }
}

}  // namespace

tM61DisposicioFDLG DisposicioFDLG(tM61TipusMissatge parTipus, quint16 parBotons, int parLinies, bool parCompacte)
{
    tM61DisposicioFDLG d;
    d.Compacte = parCompacte;
    int n = 0;
    for (tM61BotoFDLG boto : kOrdrePlacament)
        if (parBotons & BitDeBoto(boto))
            ++n;
    int left = 0;
    int pas = kPasNormal;
    if (parCompacte) {
        d.AmpladaFinestra = 240;
        d.AlcadaFinestra = 156;
        d.TopText = 19;
        d.AlcadaText = 70;
        d.AlcadaPanell = 83;
        d.TopBotons = 86;
        d.AmpladaBoto = 65;
        d.AlcadaBoto = 23;
        pas = kPasCompacte;
        left = d.AmpladaFinestra - kPasCompacte * n - 20;
        // More buttons than the compact row holds start at its left edge and overlap.
        if (left < 0)
            left = 0;
        if (n > 1 && left == 0)
            pas = qMax(d.AmpladaBoto / 2, (d.AmpladaFinestra - d.AmpladaBoto) / (n - 1));
    } else {
        d.Desplacament = DesplacamentDeTipus(parTipus);
        d.TopText = 32 + d.Desplacament;
        d.AlcadaText = 16 * (qMax(parLinies, 1) + 1);
        d.AlcadaPanell = d.AlcadaText + 44 + d.Desplacament;
        d.AlcadaFinestra = d.AlcadaPanell + 91;
        d.TopBotons = d.AlcadaText + 52 + d.Desplacament;
        left = kLeftPanell + kAmpladaPanell - kPasNormal * n - 1;
    }
    for (tM61BotoFDLG boto : kOrdrePlacament) {
        if (!(parBotons & BitDeBoto(boto)))
            continue;
        d.Botons.append({boto, left});
        left += pas;
    }
    return d;
}

int NombreLiniesFDLG(const QString& parTextNet)
{
    return int(parTextNet.count(u'\r')) + 1;
}

int ResultatBotoFDLG(tM61BotoFDLG parBoto)
{
    switch (parBoto) {
    case fdOk: return m61r::Ok;
    case fdCancel: return m61r::Cancel;
    case fdSi: return m61r::Si;
    case fdNo: return m61r::No;
    case fdReintentar:
    case fdRegresar: return m61r::Reintentar;
    case fdAjuda: return 0;
    }
    return 0;
}

tM61BotoFDLG BotoEnfocatFDLG(quint16 parBotons)
{
    for (tM61BotoFDLG boto : {fdReintentar, fdOk, fdCancel, fdSi, fdNo, fdRegresar, fdAjuda})
        if (parBotons & BitDeBoto(boto))
            return boto;
    return fdOk;
}

int ResultatEscapadaFDLG(quint16 parBotons)
{
    if (parBotons & m61b::Cancel)
        return m61r::Cancel;
    if (parBotons & m61b::No)
        return m61r::No;
    const bool ok = parBotons & m61b::Ok;
    if (ok && (parBotons & ~(m61b::Ok | m61b::Ajuda)) == 0)
        return m61r::Ok;
    if (ok && (parBotons & (m61b::Reintentar | m61b::Regresar)))
        return m61r::Ok;
    return 0;
}

tM61IconaFDLG IconaFDLG(tM61TipusMissatge parTipus, quint16 parBotons)
{
    switch (parTipus) {
    case m61Avis: return icAvis;
    case m61Error: return icError;
    case m61Informacio: return icInformacio;
    case m61Personalitzat: return parBotons == m61b::Ok ? icInformacio : icAvis;
    case m61Confirmacio: return icCap;
    }
    return icCap;
}

int SoFDLG(tM61TipusMissatge parTipus)
{
    switch (parTipus) {
    case m61Error: return 16;
    case m61Confirmacio: return 0;
    default: return 48;
    }
}

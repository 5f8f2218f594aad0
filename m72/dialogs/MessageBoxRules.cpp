#include "MessageBoxRules.h"

tM72TextDlg FormataMarquesDlg(const QString& parText)
{
    QString text = parText;
    text.replace(QStringLiteral("\\xd"), QStringLiteral("\r\n"));
    text.remove(u'\n');
    tM72TextDlg resultat;
    const QString tanca = QStringLiteral("{n}");
    int des = 0;
    for (;;) {
        const int b = int(text.indexOf(QStringLiteral("{b}"), des));
        const int s = int(text.indexOf(QStringLiteral("{s}"), des));
        if (b < 0 && s < 0)
            break;
        const bool negreta = s < 0 || (b >= 0 && b < s);
        const int obre = negreta ? b : s;
        text.remove(obre, 3);
        int fi = int(text.indexOf(tanca, obre));
        if (fi < 0)
            fi = int(text.size());
        else
            text.remove(fi, 3);
        resultat.Trams.append({negreta, obre, fi - obre});
        des = fi;
    }
    resultat.Text = text;
    return resultat;
}

tM72DisposicioDlg DisposicioDlg(tM72TipusMissatge parTipus, tM72BotonsDlg parBotons, int parLinies)
{
    tM72DisposicioDlg d;
    switch (parTipus) {
    case mtError: d.DesplacamentText = -3; break;
    case mtInformation:
    case mtCustom: d.DesplacamentText = -5; break;
    default: d.DesplacamentText = -2; break;
    }
    d.TopText = 32 + d.DesplacamentText;
    d.AlcadaText = (parLinies + 1) * 16;
    d.AlcadaPanell = d.AlcadaText + 44 + d.DesplacamentText;
    d.AlcadaFinestra = d.AlcadaPanell + 91;
    d.TopBotons = d.AlcadaText + 52 + d.DesplacamentText;

    const struct {
        tM72BotonsDlg Bits;
        tM72BotoFormDlg Boto;
    } ordre[] = {
        {mbOK, bfAceptar}, {mbYes, bfSi}, {mbNo, bfNo}, {mbCancel, bfCancelar},
        {mbAbort | mbRetry, bfReintentar}, {mbIgnore, bfIgnorar},
    };
    int n = 0;
    for (tM72BotonsDlg bit = 1; bit <= mbIgnore; bit <<= 1)
        if (parBotons & bit)
            ++n;
    // Right-aligned in the panel (left 19, width 398): 102 wide with a 16-pixel gap.
    int x = 19 + 398 - 118 * n - 6;
    for (const auto& entrada : ordre) {
        if (!(parBotons & entrada.Bits))
            continue;
        d.Botons.append({entrada.Boto, x});
        x += 118;
    }
    d.Abortar = (parBotons & mbAbort) != 0;
    return d;
}

namespace {

bool mostra(const tM72DisposicioDlg& d, tM72BotoFormDlg parBoto)
{
    for (const tM72PosicioBotoDlg& boto : d.Botons)
        if (boto.Boto == parBoto)
            return true;
    return false;
}

}  // namespace

tM72BotoFormDlg BotoEnfocatDlg(const tM72DisposicioDlg& parDisposicio, tM72BotoDefecteDlg parDefecte)
{
    tM72BotoFormDlg defecte = bfAceptar;
    bool hiHaDefecte = true;
    switch (parDefecte) {
    case mbdYes: defecte = bfSi; break;
    case mbdNo: defecte = bfNo; break;
    case mbdOK: defecte = bfAceptar; break;
    case mbdCancel: defecte = bfCancelar; break;
    case mbdAbort: defecte = bfReintentar; hiHaDefecte = parDisposicio.Abortar; break;
    case mbdRetry: defecte = bfReintentar; hiHaDefecte = !parDisposicio.Abortar; break;
    case mbdIgnore: defecte = bfIgnorar; break;
    }
    if (hiHaDefecte && mostra(parDisposicio, defecte))
        return defecte;
    for (tM72BotoFormDlg boto : {bfCancelar, bfAceptar, bfNo, bfSi, bfReintentar, bfIgnorar})
        if (mostra(parDisposicio, boto))
            return boto;
    return bfCancelar;
}

bool BotoEscapadaDlg(const tM72DisposicioDlg& parDisposicio, tM72BotoFormDlg& parBoto)
{
    for (tM72BotoFormDlg boto : {bfCancelar, bfNo})
        if (mostra(parDisposicio, boto)) {
            parBoto = boto;
            return true;
        }
    return false;
}

tM72IconaDlg IconaDlg(tM72TipusMissatge parTipus, tM72BotonsDlg parBotons)
{
    switch (parTipus) {
    case mtWarning: return idWarning;
    case mtError: return idError;
    case mtInformation: return idInformation;
    case mtConfirmation: return idQuestion;
    case mtCustom:
    default: return parBotons == mbOK ? idInformation : idWarning;
    }
}

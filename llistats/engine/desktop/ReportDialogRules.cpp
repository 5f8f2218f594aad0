/*
 * Translates the engine's button set and default button for the shared message box, and checks and
 * converts the page range typed in the export dialog. BotoEnfocatDlgLlistats searches the layout
 * that DisposicioDlgLlistats returns, so that one runs first. RangExportacioTancat converts
 * without checking and relies on RangExportacioAcceptable having passed.
 */
#include "ReportDialogRules.h"

#include "M72.Defs.Funcions.h"

tM72DisposicioDlg DisposicioDlgLlistats(tM72TipusMissatge parTipus, tLLBotonsDlg parBotons, int parLinies)
{
    // The bits go through untranslated, so both button sets must give these six the same values.
    const tM72BotonsDlg mostrats = parBotons & (lbOK | lbYes | lbNo | lbCancel | lbRetry | lbIgnore);
    tM72DisposicioDlg d = DisposicioDlg(parTipus, mostrats, parLinies);
    if (parBotons & lbHelp)
        for (tM72PosicioBotoDlg& boto : d.Botons)
            boto.Left -= 118;
    return d;
}

bool BotoEnfocatDlgLlistats(const tM72DisposicioDlg& parDisposicio, tLLBotoDefecteDlg parDefecte,
                            tM72BotoFormDlg& parBoto)
{
    tM72BotoFormDlg buscat;
    switch (parDefecte) {
    case lbdYes: buscat = bfSi; break;
    case lbdNo: buscat = bfNo; break;
    case lbdOK: buscat = bfAceptar; break;
    case lbdCancel: buscat = bfCancelar; break;
    case lbdRetry: buscat = bfReintentar; break;
    case lbdIgnore: buscat = bfIgnorar; break;
    // The remaining defaults have no button in the box; parBoto is left untouched.
    default: return false;
    }
    for (const tM72PosicioBotoDlg& boto : parDisposicio.Botons)
        if (boto.Boto == buscat) {
            parBoto = buscat;
            return true;
        }
    return false;
}

bool RangExportacioAcceptable(bool parRang, const QString& parPagIni, const QString& parPagFin, int parMaxPag)
{
    if (!parRang)
        return true;
    const int ini = TexteAEnter(parPagIni);
    const int fin = TexteAEnter(parPagFin);
    // With a maximum of 10, 3 to 7 passes, 7 to 3 fails the first test and 8 to 12 the last.
    return fin >= ini && ini <= parMaxPag && fin <= parMaxPag;
}

tLLRangExportacio RangExportacioTancat(bool parRang, const QString& parPagIni, const QString& parPagFin,
                                       int parMaxPag)
{
    tLLRangExportacio rang;
    rang.MaxPag = parMaxPag;
    if (!parRang) {
        rang.SeleccioIndex = 0;
        rang.PagIni = 1;
        rang.PagFin = parMaxPag;
        return rang;
    }
    rang.SeleccioIndex = 1;
    rang.PagIni = TexteAEnter(parPagIni);
    rang.PagFin = TexteAEnter(parPagFin);
    return rang;
}

QString TextPlanaFinalExportacio(const tLLRangExportacio& parRang)
{
    // With a maximum of 10, all pages shows "1", while a range from 4 to 10 shows "10".
    if (parRang.SeleccioIndex == 0 && parRang.PagFin == parRang.MaxPag)
        return QStringLiteral("1");
    return QString::number(parRang.PagFin);
}

#pragma once

// The rules of the report engine's two dialogs that need no window: which buttons its message
// box shows, where, which one starts with the focus; and the page range of the export dialog.

#include "MessageBoxRules.h"

#include <QString>

// The engine's buttons, a set of bits in the platform's order (yes ... help).
enum tLLBotoDlg : quint16 {
    lbYes = 1 << 0, lbNo = 1 << 1, lbOK = 1 << 2, lbCancel = 1 << 3, lbAbort = 1 << 4, lbRetry = 1 << 5,
    lbIgnore = 1 << 6, lbAll = 1 << 7, lbNoToAll = 1 << 8, lbYesToAll = 1 << 9, lbHelp = 1 << 10,
};
using tLLBotonsDlg = quint16;
// The default button: an ordinal of the same order.
enum tLLBotoDefecteDlg : int {
    lbdYes, lbdNo, lbdOK, lbdCancel, lbdAbort, lbdRetry, lbdIgnore, lbdAll, lbdNoToAll, lbdYesToAll, lbdHelp,
};

// The box shows OK, yes, no, cancel, retry and ignore only; help takes a slot although no
// button shows it, so the row sits one slot further left.
tM72DisposicioDlg DisposicioDlgLlistats(tM72TipusMissatge parTipus, tLLBotonsDlg parBotons, int parLinies);
// The button matching the default one when it is shown; false when none is (nothing focused).
bool BotoEnfocatDlgLlistats(const tM72DisposicioDlg& parDisposicio, tLLBotoDefecteDlg parDefecte,
                            tM72BotoFormDlg& parBoto);

// ---- Export dialog: the page range

struct tLLRangExportacio {
    int SeleccioIndex = 0;  // 0 all pages, 1 a range
    int PagIni = 1;
    int PagFin = 1;
    int MaxPag = 2147483647;
};

// Whether the dialog may close with these edits: the end not below the start, neither above the
// maximum (tolerant integer reading: an empty edit is 0). All pages always may.
bool RangExportacioAcceptable(bool parRang, const QString& parPagIni, const QString& parPagFin, int parMaxPag);
// What the dialog answers when it closes.
tLLRangExportacio RangExportacioTancat(bool parRang, const QString& parPagIni, const QString& parPagFin,
                                       int parMaxPag);
// What the last-page edit shows when the dialog opens: "1" instead of the maximum for all pages.
QString TextPlanaFinalExportacio(const tLLRangExportacio& parRang);

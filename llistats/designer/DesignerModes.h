#pragma once

// What the report designer is editing: a report document, or one of the company's
// letterhead and footer documents. The letterhead menu sets it; the window, its toolbar
// and its dialogs read it.

#include <QtGlobal>

enum tLLEditantMembrete : quint8 {
    tLLem_No,                // a report document
    tLLem_MembreteLlistats,  // the letterhead of reports
    tLLem_MembreteTextes,    // the letterhead of texts
    tLLem_MembreteCartes,    // the letterhead of letters
    tLLem_PeuEmail           // the footer of e-mails
};

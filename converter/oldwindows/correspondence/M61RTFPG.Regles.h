#pragma once

// The widget-free rules of the old RTF editor's page design dialog (desktop/M61RTFPG.h): the
// values it is filled with from a text's page (paper choice, sizes and margins in whole
// millimetres), its initial values, and the page its answer gives. A side of 6553.6 mm or more is
// refused (the printer configuration cannot hold it).

#include "Rtf.h"

#include <QString>

// The paper combo's choices, in this order.
enum TM61PaperRTF { kPaperRTFPersonalitzat = 0, kPaperRTFA4 = 1, kPaperRTFCarta = 2 };

// The dialog's values as its controls show them (lengths in millimetres, as texts).
struct TM61ValorsPaginaRTF {
    bool MostrarNumPag = false;
    int Paper = kPaperRTFA4;
    QString Alt;
    QString Ample;
    QString MargeEsquerre;
    QString MargeDret;
    QString MargeSuperior;
    QString MargeInferior;
    int Orientacio = 0;  // 0 upright, 1 landscape
    bool ForcarImpressora = false;
    int Copies = 1;
};

// A length in twips as whole millimetres (twips / 566.929 x 10, to the nearest).
int MilimetresDeTwipsRTF(int parTwips);
// An edit's millimetres as twips (read tolerantly, divided by 10, 566.929 twips a centimetre).
int TwipsDeMilimetresPaginaRTF(const QString& parText);
// The values of the dialog for a text's page: A4 for a page of 210 x 297 mm (297 x 210
// landscape), Letter for 216 x 279 (279 x 216), else a custom size; margins in millimetres.
TM61ValorsPaginaRTF ValorsPaginaDeTextRTF(const rtf::PageSetup& parPagina, bool parTePeu, int parCopies);
// "Valores Iniciales": A4, no page number, margins 7, 7, 10 and 15 mm, upright, the printer not
// forced, the copies given.
TM61ValorsPaginaRTF ValorsInicialsPaginaM61(int parCopies);
// The page the values give (A4 21 x 29.7 cm, Letter 21.6 x 27.9 cm, custom from the height and
// width), the margins and the orientation (landscape swaps a named paper's sides); the header and
// footer distances stay the page's.
rtf::PageSetup PaginaDeValorsRTF(const TM61ValorsPaginaRTF& parValors, const rtf::PageSetup& parPagina);
// Whether the values can make a page: no size (of a custom paper) nor margin of 6553.6 mm or more
// (the printer configuration keeps tenths of a millimetre in 16 bits).
bool ValorsPaginaRTFAcceptables(const TM61ValorsPaginaRTF& parValors);

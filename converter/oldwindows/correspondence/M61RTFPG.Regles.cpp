// The widget-free rules of the old RTF editor's page design dialog.

#include "M61RTFPG.Regles.h"

#include <QtMath>

namespace {

// An inch is 1440 twips and 2.54 cm, hence 1440 / 2.54.
constexpr double kTwipsPerCentimetreRTF = 566.929;
// The printer configuration keeps a side in tenths of a millimetre in 16 bits.
constexpr double kMaximMilimetresPaginaRTF = 6553.6;

double MilimetresDeTextRTF(const QString& parText, bool* parOk = nullptr)
{
    QString text = parText.trimmed();
    text.replace(',', '.');
    bool ok = false;
    const double valor = text.toDouble(&ok);
    if (parOk)
        *parOk = ok;
    return ok ? valor : 0.0;
}

bool MidaIgual(int parAmple, int parAlt, int parAmpleMm, int parAltMm)
{
    return parAmple == parAmpleMm && parAlt == parAltMm;
}

}  // namespace

int MilimetresDeTwipsRTF(int parTwips)
{
    // A page 11906 twips wide gives 210.009 and so 210; this rounding is what lets
    // ValorsPaginaDeTextRTF compare paper sizes exactly.
    return qRound(parTwips / kTwipsPerCentimetreRTF * 10.0);
}

int TwipsDeMilimetresPaginaRTF(const QString& parText)
{
    return rtf::CmToTwips(MilimetresDeTextRTF(parText) / 10.0);
}

TM61ValorsPaginaRTF ValorsPaginaDeTextRTF(const rtf::PageSetup& parPagina, bool parTePeu, int parCopies)
{
    TM61ValorsPaginaRTF valors;
    valors.MostrarNumPag = parTePeu;
    const int ample = MilimetresDeTwipsRTF(parPagina.PaperWidth);
    const int alt = MilimetresDeTwipsRTF(parPagina.PaperHeight);
    // A square page counts as upright.
    const bool apaisat = parPagina.PaperWidth > parPagina.PaperHeight;
    valors.Orientacio = apaisat ? 1 : 0;
    if ((!apaisat && MidaIgual(ample, alt, 210, 297)) || (apaisat && MidaIgual(ample, alt, 297, 210)))
        valors.Paper = kPaperRTFA4;
    else if ((!apaisat && MidaIgual(ample, alt, 216, 279)) || (apaisat && MidaIgual(ample, alt, 279, 216)))
        valors.Paper = kPaperRTFCarta;
    else {
        // Only a custom size fills Alt and Ample; for A4 and Letter they stay empty and
        // PaginaDeValorsRTF uses its own measures.
        valors.Paper = kPaperRTFPersonalitzat;
        valors.Alt = QString::number(alt);
        valors.Ample = QString::number(ample);
    }
    valors.MargeEsquerre = QString::number(MilimetresDeTwipsRTF(parPagina.MarginLeft));
    valors.MargeDret = QString::number(MilimetresDeTwipsRTF(parPagina.MarginRight));
    valors.MargeSuperior = QString::number(MilimetresDeTwipsRTF(parPagina.MarginTop));
    valors.MargeInferior = QString::number(MilimetresDeTwipsRTF(parPagina.MarginBottom));
    valors.ForcarImpressora = false;
    valors.Copies = parCopies;
    return valors;
}

TM61ValorsPaginaRTF ValorsInicialsPaginaM61(int parCopies)
{
    TM61ValorsPaginaRTF valors;
    valors.Paper = kPaperRTFA4;
    valors.MostrarNumPag = false;
    // Margins are texts in millimetres, as the dialog's edits hold them, and go through
    // TwipsDeMilimetresPaginaRTF like typed ones.
    valors.MargeEsquerre = QStringLiteral("7");
    valors.MargeDret = QStringLiteral("7");
    valors.MargeSuperior = QStringLiteral("10");
    valors.MargeInferior = QStringLiteral("15");
    valors.Orientacio = 0;
    valors.ForcarImpressora = false;
    valors.Copies = parCopies;
    return valors;
}

rtf::PageSetup PaginaDeValorsRTF(const TM61ValorsPaginaRTF& parValors, const rtf::PageSetup& parPagina)
{
    // Starts from a copy so that whatever the dialog does not set keeps the page's value; only the
    // paper size and the four margins are overwritten.
    rtf::PageSetup pagina = parPagina;
    int ample = 0;
    int alt = 0;
    if (parValors.Paper == kPaperRTFA4) {
        ample = rtf::CmToTwips(21.0);
        alt = rtf::CmToTwips(29.7);
    } else if (parValors.Paper == kPaperRTFCarta) {
        ample = rtf::CmToTwips(21.6);
        alt = rtf::CmToTwips(27.9);
    } else {
        ample = TwipsDeMilimetresPaginaRTF(parValors.Ample);
        alt = TwipsDeMilimetresPaginaRTF(parValors.Alt);
    }
    // Landscape lays the longer side across.
    const bool apaisat = parValors.Orientacio == 1;
    // Swaps when the sides disagree with the orientation. A4 starts as 21.0 x 29.7, so landscape
    // swaps it. A custom size obeys the same rule: 300 wide by 200 high, marked upright, becomes
    // 200 by 300.
    if (apaisat != (ample > alt))
        std::swap(ample, alt);
    pagina.PaperWidth = ample;
    pagina.PaperHeight = alt;
    pagina.MarginLeft = TwipsDeMilimetresPaginaRTF(parValors.MargeEsquerre);
    pagina.MarginRight = TwipsDeMilimetresPaginaRTF(parValors.MargeDret);
    pagina.MarginTop = TwipsDeMilimetresPaginaRTF(parValors.MargeSuperior);
    pagina.MarginBottom = TwipsDeMilimetresPaginaRTF(parValors.MargeInferior);
    return pagina;
}

bool ValorsPaginaRTFAcceptables(const TM61ValorsPaginaRTF& parValors)
{
    // Unreadable text counts as 0 here and is therefore accepted; the limit itself is already too
    // much, 6553.5 still passes.
    const auto excessiu = [](const QString& parText) { return MilimetresDeTextRTF(parText) >= kMaximMilimetresPaginaRTF; };
    // Sizes are checked only for custom paper, because PaginaDeValorsRTF ignores these texts for
    // A4 and Letter.
    if (parValors.Paper == kPaperRTFPersonalitzat && (excessiu(parValors.Alt) || excessiu(parValors.Ample)))
        return false;
    for (const QString* marge :
         {&parValors.MargeEsquerre, &parValors.MargeDret, &parValors.MargeSuperior, &parValors.MargeInferior})
        if (excessiu(*marge))
            return false;
    return true;
}

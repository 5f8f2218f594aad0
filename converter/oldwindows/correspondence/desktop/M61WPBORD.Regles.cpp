// The widget-free rules of the old RTF editor's cell-border dialog.

#include "M61WPBORD.Regles.h"

#include "M61RTFED.Regles.h"
#include "Rtf.h"
#include "RtfToolbarLogic.h"

namespace {

// Attributes of the word-processor pack.
enum : int {
    // Ranges noted by side are walked by adding 0 to 3 to the first number, so the four numbers of
    // a range must stay consecutive.
    kWPEspaiEsquerre = 24,  // 24 to 27: inner spacing by side
    kWPOmbraColor1 = 50,
    kWPOmbraColor2 = 51,
    kWPOmbraPercentatge = 52,
    kWPTipusLiniaCostat = 60,   // 60 to 63
    kWPAmpladaCostat = 66,      // 66 to 69
    kWPColorCostat = 72,        // 72 left, 73 top, 74 right, 75 bottom
    kWPTipusVora = 87,
    kWPAmpladaVora = 88,
    kWPColorVora = 89,
    kWPFlagsVora = 90,
    kWPEspaiTots = 91,
};
constexpr int kWPTipusDoble = 4;
constexpr int kWPTipusPunteat = 5;
// Lies above the four side bits, so masking with 15 separates the sides from the whole frame.
constexpr int kWPMarcSencer = 512;

// The flag bit of each side of the dialog (top, left, right, bottom).
constexpr int kBitCostatWP[4] = {2, 1, 4, 8};
// The colour attribute of each side of the dialog (top, left, right, bottom).
constexpr int kColorCostatWP[4] = {kWPColorCostat + 1, kWPColorCostat, kWPColorCostat + 2, kWPColorCostat + 3};
// The RTF layer's side of each side of the dialog.
constexpr rtf::CellSide kCostatRTF[4] = {rtf::CellTop, rtf::CellLeft, rtf::CellRight, rtf::CellBottom};

// Both ends of the range are removed too.
void TreuAtributsWP(QTextFormat& parCella, int parDesDe, int parFins)
{
    for (int a = parDesDe; a <= parFins; ++a)
        TreuAtributWP(parCella, a);
}

}  // namespace

// Reads a cell into the dialog's values, working on a copy so that completing the attributes does
// not alter the cell. Without border flags, the sides, line type, width and spacing keep the
// defaults of TM61ValorsVoraWP; Colors and Marc are not filled here in either case.
TM61ValorsVoraWP ValorsVoraDeCellaWP(const QTextFormat& parCella)
{
    QTextFormat cella = parCella;
    CompletaAtributsCellaWP(cella);
    TM61ValorsVoraWP valors;
    if (TeAtributWP(cella, kWPFlagsVora)) {
        const int flags = AtributWP(cella, kWPFlagsVora);
        // Flags of 5, for example, are left (1) plus right (4), giving top false, left true, right
        // true and bottom false.
        for (int c = 0; c < 4; ++c)
            valors.Costats[c] = flags & kBitCostatWP[c];
        const int tipus = AtributWP(cella, kWPTipusVora);
        valors.Punteat = tipus == kWPTipusPunteat;
        valors.Doble = tipus == kWPTipusDoble;
        valors.Amplada = AtributWP(cella, kWPAmpladaVora, 0);
        // The missing-value defaults differ (-1 for the left side, -2 for the others), so an
        // absent side does not match an absent left one. Four spacings of 100 give 100; with 100,
        // 100, 100 and 50 the common spacing is taken, or 0 without one.
        const int espai = AtributWP(cella, kWPEspaiEsquerre, -1);
        const bool iguals = TeAtributWP(cella, kWPEspaiEsquerre) && AtributWP(cella, kWPEspaiEsquerre + 1, -2) == espai &&
                            AtributWP(cella, kWPEspaiEsquerre + 2, -2) == espai &&
                            AtributWP(cella, kWPEspaiEsquerre + 3, -2) == espai;
        valors.Espai = iguals ? espai : AtributWP(cella, kWPEspaiTots, 0);
    }
    valors.IndexOmbra = AtributWP(cella, kWPOmbraColor2, AtributWP(cella, kWPOmbraColor1, 0));
    valors.Percentatge = AtributWP(cella, kWPOmbraPercentatge, 0);
    return valors;
}

// Dotted and double exclude each other. Marking dotted also brings a width of 40 or more down to
// 20: 60 becomes 20, 30 stays. Unmarking does not bring back the earlier width or the double line.
void MarcaPunteatWP(TM61ValorsVoraWP& parValors, bool parMarcat)
{
    parValors.Punteat = parMarcat;
    if (!parMarcat)
        return;
    parValors.Doble = false;
    if (parValors.Amplada >= 40)
        parValors.Amplada = 20;
}

void MarcaDobleWP(TM61ValorsVoraWP& parValors, bool parMarcat)
{
    parValors.Doble = parMarcat;
    if (parMarcat)
        parValors.Punteat = false;
}

// One missing side is enough to switch all four on; they go off only when all were on.
void CommutaTotsCostatsWP(TM61ValorsVoraWP& parValors)
{
    const bool tots = parValors.Costats[0] && parValors.Costats[1] && parValors.Costats[2] && parValors.Costats[3];
    for (bool& costat : parValors.Costats)
        costat = !tots;
}

// Index 0 means no shading, so its percentage goes too; another index keeps the percentage already
// chosen.
void TriaOmbraWP(TM61ValorsVoraWP& parValors, int parIndex)
{
    parValors.IndexOmbra = parIndex;
    if (parIndex == 0)
        parValors.Percentatge = 0;
}

// A negative side sets all four sides, and a side above 3 is ignored. Indexes outside 0 to 15
// change nothing.
void TriaColorWP(TM61ValorsVoraWP& parValors, int parCostat, int parIndex)
{
    if (parIndex < 0 || parIndex > 15)
        return;
    if (parCostat < 0) {
        for (int& color : parValors.Colors)
            color = parIndex;
        return;
    }
    if (parCostat < 4)
        parValors.Colors[parCostat] = parIndex;
}

// Writes the dialog's values into the cell, leaving alone what is marked kNoDefinitWP. Completing
// the attributes has to come first: that step does nothing once the flags attribute exists, and
// the flags are written below, so borders known only to the RTF layer would not be carried over.
void AplicaValorsVoraWP(const TM61ValorsVoraWP& parValors, QTextFormat& parCella)
{
    CompletaAtributsCellaWP(parCella);
    // 0 removes the shading, a positive index sets both colours, and a negative one leaves the
    // cell's shading as it was.
    if (parValors.IndexOmbra == 0) {
        TreuAtributsWP(parCella, kWPOmbraColor1, kWPOmbraPercentatge);
    } else if (parValors.IndexOmbra > 0) {
        PosaAtributWP(parCella, kWPOmbraColor1, parValors.IndexOmbra);
        PosaAtributWP(parCella, kWPOmbraColor2, parValors.IndexOmbra);
    }
    if (parValors.Percentatge != kNoDefinitWP)
        PosaAtributWP(parCella, kWPOmbraPercentatge, parValors.Percentatge);
    // The spacing is written side by side and the common value dropped, so the two forms cannot
    // disagree.
    if (parValors.Espai != kNoDefinitWP) {
        TreuAtributWP(parCella, kWPEspaiTots);
        for (int a = kWPEspaiEsquerre; a <= kWPEspaiEsquerre + 3; ++a)
            PosaAtributWP(parCella, a, parValors.Espai);
    }
    // Starts from the cell's present flags so that bits other than the sides and the frame
    // survive. Flags of 5 with only the top chosen go 7, 6, 2 and end as 2.
    int flags = AtributWP(parCella, kWPFlagsVora, 0);
    for (int c = 0; c < 4; ++c)
        flags = parValors.Costats[c] ? (flags | kBitCostatWP[c]) : (flags & ~kBitCostatWP[c]);
    flags = parValors.Marc ? (flags | kWPMarcSencer) : (flags & ~kWPMarcSencer);
    PosaAtributWP(parCella, kWPFlagsVora, flags);
    // Both marks together, which MarcaPunteatWP and MarcaDobleWP never produce, leave the cell's
    // line types untouched.
    if (!(parValors.Punteat && parValors.Doble)) {
        TreuAtributWP(parCella, kWPTipusVora);
        TreuAtributsWP(parCella, kWPTipusLiniaCostat, kWPTipusLiniaCostat + 3);
        if (parValors.Doble)
            PosaAtributWP(parCella, kWPTipusVora, kWPTipusDoble);
        else if (parValors.Punteat)
            PosaAtributWP(parCella, kWPTipusVora, kWPTipusPunteat);
    }
    if (parValors.Amplada != kNoDefinitWP) {
        TreuAtributsWP(parCella, kWPAmpladaCostat, kWPAmpladaCostat + 3);
        PosaAtributWP(parCella, kWPAmpladaVora, parValors.Amplada);
    }
    const bool iguals = parValors.Colors[0] == parValors.Colors[1] && parValors.Colors[0] == parValors.Colors[2] &&
                        parValors.Colors[0] == parValors.Colors[3];
    // Differing colours are stored by side, and a negative one removes that side's own colour. One
    // shared colour replaces the side colours with the common attribute; four equal negative
    // values change nothing.
    if (!iguals) {
        for (int c = 0; c < 4; ++c)
            if (parValors.Colors[c] >= 0)
                PosaAtributWP(parCella, kColorCostatWP[c], parValors.Colors[c]);
            else
                TreuAtributWP(parCella, kColorCostatWP[c]);
    } else if (parValors.Colors[0] >= 0) {
        TreuAtributsWP(parCella, kWPColorCostat, kWPColorCostat + 3);
        PosaAtributWP(parCella, kWPColorVora, parValors.Colors[0]);
    }
    SincronitzaCellaWP(parCella);
}

// Derives the RTF layer's properties from the attributes, the opposite direction to
// CompletaAtributsCellaWP. It must run after a change of attributes, or the cell would keep its
// earlier look.
void SincronitzaCellaWP(QTextFormat& parCella)
{
    const int flags = AtributWP(parCella, kWPFlagsVora, 0);
    // The whole-frame flag counts as all four sides: 512 gives 15, while 6 stays top and right...
    // that is, bits 2 and 4.
    const int costats = (flags & kWPMarcSencer) ? 15 : (flags & 15);
    parCella.setProperty(rtf::CellBordersProperty, costats);
    const int tipus = AtributWP(parCella, kWPTipusVora, 0);
    if (tipus == kWPTipusDoble || tipus == kWPTipusPunteat)
        parCella.setProperty(rtf::CellBorderTypeProperty, tipus);
    else
        parCella.clearProperty(rtf::CellBorderTypeProperty);
    if (TeAtributWP(parCella, kWPAmpladaVora))
        parCella.setProperty(rtf::CellBorderWidthProperty, AtributWP(parCella, kWPAmpladaVora));
    // The RTF property holds a single spacing, so the left side's value stands for the cell, then
    // the common one. With neither, the property is left as it is.
    const int espai = AtributWP(parCella, kWPEspaiEsquerre, AtributWP(parCella, kWPEspaiTots, -1));
    if (espai >= 0)
        parCella.setProperty(rtf::CellBorderSpaceProperty, espai);
    for (int c = 0; c < 4; ++c) {
        // A side's own colour wins over the common one; with neither, the property is cleared.
        const int index = AtributWP(parCella, kColorCostatWP[c], AtributWP(parCella, kWPColorVora, -1));
        const int propietat = rtf::CellBorderColourProperty(kCostatRTF[c]);
        if (index >= 0)
            parCella.setProperty(propietat, ColorPaletaRTF(index));
        else
            parCella.clearProperty(propietat);
    }
    const int ombra = AtributWP(parCella, kWPOmbraColor2, AtributWP(parCella, kWPOmbraColor1, 0));
    if (ombra > 0) {
        parCella.setProperty(rtf::CellShadingColourProperty, ColorPaletaRTF(ombra));
        parCella.setProperty(rtf::CellShadingPercentProperty, AtributWP(parCella, kWPOmbraPercentatge, 0));
    } else {
        parCella.clearProperty(rtf::CellShadingColourProperty);
        parCella.clearProperty(rtf::CellShadingPercentProperty);
    }
    // Comes last because it works from the properties set above.
    rtf::UpdateCellLook(parCella);
}

// Fills the attributes from the RTF properties, only for a cell that has borders there and no
// flags attribute yet. Existing attributes are therefore not overwritten, and calling it again is
// harmless.
void CompletaAtributsCellaWP(QTextFormat& parCella)
{
    if (TeAtributWP(parCella, kWPFlagsVora) || !parCella.hasProperty(rtf::CellBordersProperty))
        return;
    PosaAtributWP(parCella, kWPFlagsVora, parCella.intProperty(rtf::CellBordersProperty) & 15);
    const int tipus = parCella.intProperty(rtf::CellBorderTypeProperty);
    if (tipus == kWPTipusDoble || tipus == kWPTipusPunteat)
        PosaAtributWP(parCella, kWPTipusVora, tipus);
    // Testing for the property first keeps an absent width from being stored as 0.
    if (parCella.hasProperty(rtf::CellBorderWidthProperty))
        PosaAtributWP(parCella, kWPAmpladaVora, parCella.intProperty(rtf::CellBorderWidthProperty));
    if (parCella.hasProperty(rtf::CellBorderSpaceProperty))
        PosaAtributWP(parCella, kWPEspaiTots, parCella.intProperty(rtf::CellBorderSpaceProperty));
    for (int c = 0; c < 4; ++c) {
        const int propietat = rtf::CellBorderColourProperty(kCostatRTF[c]);
        if (parCella.hasProperty(propietat))
            PosaAtributWP(parCella, kColorCostatWP[c], IndexPaletaRTF(parCella.colorProperty(propietat)));
    }
    if (parCella.hasProperty(rtf::CellShadingColourProperty)) {
        PosaAtributWP(parCella, kWPOmbraColor1, IndexPaletaRTF(parCella.colorProperty(rtf::CellShadingColourProperty)));
        PosaAtributWP(parCella, kWPOmbraPercentatge, parCella.intProperty(rtf::CellShadingPercentProperty));
    }
}

// Works out the sample's colours, text box and border lines without painting, centring the box in
// the given size.
TM61DibuixVoraWP MostraVoraWP(const TM61ValorsVoraWP& parValors, const QSize& parMida, const QSize& parMidaText)
{
    TM61DibuixVoraWP mostra;
    mostra.Fons = Qt::white;
    if (parValors.IndexOmbra > 0) {
        QTextFormat ombra;
        ombra.setProperty(rtf::CellShadingColourProperty, ColorPaletaRTF(parValors.IndexOmbra));
        ombra.setProperty(rtf::CellShadingPercentProperty, qMax(0, parValors.Percentatge));
        mostra.Fons = rtf::CellShading(ombra);
    }
    mostra.Text = QColor(255 - mostra.Fons.red(), 255 - mostra.Fons.green(), 255 - mostra.Fons.blue());
    // Integer division by 20, then doubled for the two opposite sides: 100 adds 10 pixels, 30 adds
    // 2. A negative spacing counts as 0.
    const int espai = 2 * (qMax(0, parValors.Espai) / 20);
    const QSize caixa(parMidaText.width() + espai, parMidaText.height() + espai);
    mostra.Caixa = QRect(QPoint((parMida.width() - caixa.width()) / 2, (parMida.height() - caixa.height()) / 2), caixa);
    // The pen is at least 1 pixel: a width of 60 gives 3, and 10 would give 0 but is raised to 1.
    const int gruix = qMax(1, qMax(0, parValors.Amplada) / 20);
    const QRect& r = mostra.Caixa;
    // The lines follow the order of Costats and Colors (top, left, right, bottom), so one index
    // serves all of them.
    const QLine linies[4] = {QLine(r.topLeft(), r.topRight()), QLine(r.topLeft(), r.bottomLeft()),
                             QLine(r.topRight(), r.bottomRight()), QLine(r.bottomLeft(), r.bottomRight())};
    // The second line of a double border lies outside, 2 pixels plus the pen further out.
    const int fora = gruix + 2;
    const QLine exteriors[4] = {linies[0].translated(0, -fora), linies[1].translated(-fora, 0),
                                linies[2].translated(fora, 0), linies[3].translated(0, fora)};
    for (int c = 0; c < 4; ++c) {
        if (!parValors.Costats[c] && !parValors.Marc)
            continue;
        // Index 0 and undefined colours are both drawn in black.
        const QColor color = parValors.Colors[c] > 0 ? ColorPaletaRTF(parValors.Colors[c]) : QColor(Qt::black);
        mostra.Linies.append({linies[c], gruix, parValors.Punteat, color});
        if (parValors.Doble)
            mostra.Linies.append({exteriors[c], gruix, parValors.Punteat, color});
    }
    return mostra;
}

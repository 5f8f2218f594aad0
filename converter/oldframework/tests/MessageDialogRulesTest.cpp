// The message dialog's rules without a window: button slots in both layouts, Escape's answer
// for every button set the program asks for, icons and sounds by kind.

#include "TM61FDLG.Regles.h"

#include <gtest/gtest.h>

namespace {

// Takes the left edges in the order of Botons, so a comparison checks the sequence of the slots as
// well as their positions.
QList<int> Lefts(const tM61DisposicioFDLG& parDisposicio)
{
    QList<int> lefts;
    for (const tM61PosicioBotoFDLG& posicio : parDisposicio.Botons)
        lefts << posicio.Left;
    return lefts;
}

TEST(MessageDialogRules, SlotsEndAtThePanelsRightEdgeOrTheCompactFormsMargin)
{
    // In the normal layout the last button stands at 272 and the earlier ones go back 118 pixels
    // each: 272 - 118 = 154, and 154 - 118 = 36. A single button takes the last slot.
    EXPECT_EQ(Lefts(DisposicioFDLG(m61Avis, m61b::Ok, 1, false)), QList<int> {272});
    EXPECT_EQ(Lefts(DisposicioFDLG(m61Avis, m61b::Ok | m61b::Cancel | m61b::Regresar, 1, false)), (QList<int> {36, 154, 272}));
    // Help comes first, go back last, whatever the flags' values.
    const tM61DisposicioFDLG ajuda = DisposicioFDLG(m61Informacio, m61b::Ajuda | m61b::Regresar | m61b::Si, 1, false);
    // The size is asserted because the lines below index the list.
    ASSERT_EQ(ajuda.Botons.size(), 3);
    EXPECT_EQ(ajuda.Botons[0].Boto, fdAjuda);
    EXPECT_EQ(ajuda.Botons[1].Boto, fdSi);
    EXPECT_EQ(ajuda.Botons[2].Boto, fdRegresar);
    // Compact: 65 x 23 buttons at top 86, 78 apart, ending 20 pixels from the right edge.
    const tM61DisposicioFDLG compacta = DisposicioFDLG(m61Error, m61b::Si | m61b::No, 4, true);
    // The last button is at 142 and the one before it at 142 - 78 = 64.
    EXPECT_EQ(Lefts(compacta), (QList<int> {64, 142}));
    EXPECT_EQ(compacta.TopBotons, 86);
    EXPECT_EQ(compacta.AmpladaBoto, 65);
    EXPECT_EQ(compacta.AlcadaFinestra, 156);
    EXPECT_EQ(compacta.AlcadaText, 70);  // the text's lines do not change it
    // Three buttons do not fit the compact row: they start at its left edge and stay inside.
    const QList<int> tres = Lefts(DisposicioFDLG(m61Error, m61b::Si | m61b::No | m61b::Cancel, 1, true));
    ASSERT_EQ(tres.size(), 3);
    EXPECT_EQ(tres.first(), 0);
    EXPECT_LE(tres.last() + 65, 240);
}

TEST(MessageDialogRules, TheTextsLinesSizeTheNormalLayout)
{
    // One row holds the kind and line count given, then the five measures expected, in the order
    // the loop checks them.
    struct Cas {
        tM61TipusMissatge Tipus;
        int Linies, TopText, Text, Panell, Form, Botons;
    };
    // The text's top depends on the kind alone. Its height is 16 x (lines + 1), the panel adds 12
    // below it, the buttons start 8 under the panel and the form is 91 taller than the panel. For
    // m61Avis with 3 lines: 16 x 4 = 64, 30 + 64 + 12 = 106, 106 + 8 = 114 and 106 + 91 = 197.
    const Cas casos[] {
        {m61Avis, 3, 30, 64, 106, 197, 114},
        {m61Error, 1, 29, 32, 73, 164, 81},
        {m61Informacio, 2, 27, 48, 87, 178, 95},
        {m61Personalitzat, 1, 27, 32, 71, 162, 79},
        {m61Confirmacio, 5, 30, 96, 138, 229, 146},
    };
    for (const Cas& cas : casos) {
        const tM61DisposicioFDLG d = DisposicioFDLG(cas.Tipus, m61b::Ok, cas.Linies, false);
        // The kind is printed with a failure, because the loop's line number does not tell which
        // row failed.
        EXPECT_EQ(d.TopText, cas.TopText) << int(cas.Tipus);
        EXPECT_EQ(d.AlcadaText, cas.Text) << int(cas.Tipus);
        EXPECT_EQ(d.AlcadaPanell, cas.Panell) << int(cas.Tipus);
        EXPECT_EQ(d.AlcadaFinestra, cas.Form) << int(cas.Tipus);
        EXPECT_EQ(d.TopBotons, cas.Botons) << int(cas.Tipus);
    }
    // Carriage returns separate the lines: two of them make three lines, and an empty text still
    // counts as one, which gives it a height of 16 x 2 = 32.
    EXPECT_EQ(NombreLiniesFDLG(QStringLiteral("uno\rdos\rtres")), 3);
    EXPECT_EQ(NombreLiniesFDLG(QString()), 1);
}

TEST(MessageDialogRules, EscapeAndTheFirstFocusForEverySetTheProgramUses)
{
    struct Cas {
        quint16 Botons;
        int Escapada;
        tM61BotoFDLG Enfocat;
    };
    // In these rows Escape answers Cancel when the set has it, else No, else Ok, else 0. The focus
    // starts on Ok or Si, except that Si, No and Cancel together start on Cancel, and Cancel with
    // Reintentar starts on Reintentar.
    const Cas casos[] {
        {m61b::Ok, m61r::Ok, fdOk},
        {m61b::Si | m61b::No, m61r::No, fdSi},
        {m61b::Ok | m61b::Cancel, m61r::Cancel, fdOk},
        {m61b::Cancel, m61r::Cancel, fdCancel},
        {m61b::Cancel | m61b::Reintentar, m61r::Cancel, fdReintentar},
        {m61b::Ok | m61b::Regresar, m61r::Ok, fdOk},
        {m61b::Si | m61b::No | m61b::Regresar, m61r::No, fdSi},
        {m61b::Ok | m61b::Cancel | m61b::Regresar, m61r::Cancel, fdOk},
        {m61b::Si | m61b::No | m61b::Cancel, m61r::Cancel, fdCancel},
        {m61b::Ok | m61b::Ajuda, m61r::Ok, fdOk},
        {m61b::Si | m61b::Regresar, 0, fdSi},
        {m61b::Reintentar, 0, fdReintentar},
    };
    for (const Cas& cas : casos) {
        EXPECT_EQ(ResultatEscapadaFDLG(cas.Botons), cas.Escapada) << cas.Botons;
        EXPECT_EQ(BotoEnfocatFDLG(cas.Botons), cas.Enfocat) << cas.Botons;
    }
    // Go back and retry share the result 4, so a caller can tell them apart only by knowing which
    // button it asked for. Help gives 0.
    EXPECT_EQ(ResultatBotoFDLG(fdRegresar), 4);
    EXPECT_EQ(ResultatBotoFDLG(fdReintentar), 4);
    EXPECT_EQ(ResultatBotoFDLG(fdAjuda), 0);
}

TEST(MessageDialogRules, IconAndSoundByKind)
{
    // For m61Personalitzat the buttons choose the icon: Ok alone gives icInformacio, and adding
    // Cancel gives icAvis.
    EXPECT_EQ(IconaFDLG(m61Personalitzat, m61b::Ok), icInformacio);
    EXPECT_EQ(IconaFDLG(m61Personalitzat, m61b::Ok | m61b::Cancel), icAvis);
    EXPECT_EQ(IconaFDLG(m61Confirmacio, m61b::Si | m61b::No), icCap);
    EXPECT_EQ(IconaFDLG(m61Error, m61b::Ok), icError);
    EXPECT_EQ(SoFDLG(m61Error), 16);
    EXPECT_EQ(SoFDLG(m61Informacio), 48);
    EXPECT_EQ(SoFDLG(m61Confirmacio), 0);
}

}  // namespace

// The widget-free rules of the designer's sections, page, grid and section property dialogs:
// the sheet miniature scaled from the paper, the paper list, lenient numbers and their limits,
// margins left untouched, the bands applied to a report, and a section's size read back.

#include "support/ConverterTextsSuite.h"

#include "DesignerSettingsRules.h"
#include "Informe.h"
#include "OldUtilities.h"
#include "SECOPC.Regles.h"
#include "SectionDialogRules.h"
#include "TwipsMeasures.h"

#include <QPointer>

namespace {

// Each test gets a new report with its page and report header and footer pairs on, so a test may
// change bands and margins freely.
class SectionDialogRulesTest : public ConverterTextsSuite {
protected:
    void SetUp() override
    {
        fInforme = std::make_unique<TInforme>();
        fInforme->SetFitxerIdioma(sTexts);
        fInforme->InicialitzaDisseny();
        fInforme->SetCapiPeuPlana(true);
        fInforme->SetCapiPeuInforme(true);
        // This runs after the pairs are switched on, so their pages are counted too. Heights are
        // negative because vertical measures go down from zero: -567 twips is a band 10 mm high.
        // Later tests rely on this height and on the width of 10000.
        for (int i = 0; i < fInforme->count(); ++i)
            fInforme->Plana(i)->SetTBounds(0, 0, 10000, -567);
    }
    std::unique_ptr<TInforme> fInforme;
};

struct CasFull {
    const char* Nom;
    qint32 Papel, Ancho, Alto;
    TOrientacion Orientacio;
    QSize Full;
};

TEST_F(SectionDialogRulesTest, TheSheetMiniatureFollowsThePaper)
{
    // Upright sheets keep a width of 210 and let the height follow the paper, so 304.8 mm gives
    // 305, but 800 mm stops at 405. Sheets wider than high keep a height of 297 and widen instead:
    // A4 turned gives 297 x 297 / 210 = 420.
    const CasFull casos[] = {
        {"unforced", -1, 0, 0, TOrientacion::toNoForzarNinguna, {210, 297}},
        {"A4", 9, 2970, 2100, TOrientacion::toNoForzarNinguna, {210, 297}},
        {"A4 landscape", 9, 2970, 2100, TOrientacion::toForzarApaisada, {420, 297}},
        {"210 x 304.8", 0, 2100, 3048, TOrientacion::toNoForzarNinguna, {210, 305}},
        {"210 x 101.6", 0, 2100, 1016, TOrientacion::toNoForzarNinguna, {616, 297}},
        {"210 x 800", 0, 2100, 8000, TOrientacion::toNoForzarNinguna, {210, 405}},
    };
    // The report is reused between rows, so all four paper fields are set on each pass and nothing
    // carries over.
    for (const CasFull& cas : casos) {
        fInforme->Papel = cas.Papel;
        fInforme->AnchoPapel = cas.Ancho;
        fInforme->AltoPapel = cas.Alto;
        fInforme->Orientacion = cas.Orientacio;
        const TMiniaturaFull m = CalculaMiniatura(*fInforme, MostresDeCaselles({}, 1), 1);
        EXPECT_EQ(QSize(m.AmpleFull, m.AltFull), cas.Full) << cas.Nom;
    }
}

TEST_F(SectionDialogRulesTest, MarginsGiveThePrintableAreaAndNewBandsTheirMinimumHeight)
{
    // Each margin is 10 mm, with top and bottom in the signs the report uses: top and bottom are
    // negative. On the 210 x 297 miniature this leaves 210 - 20 = 190 by 297 - 20 = 277.
    fInforme->SetMarIz(567);
    fInforme->SetMarDe(567);
    fInforme->SetMarSu(-567);
    fInforme->SetMarIn(-567);
    TCasellesSeccions caselles;
    caselles.CapPlana = caselles.Detall = caselles.PeuPlana = true;
    // The page header's page is empty: a box just ticked still shows 40 pixels.
    fInforme->Plana(fInforme->CapPlana)->SetTBounds(0, 0, 10000, 0);
    const TMiniaturaFull m = CalculaMiniatura(*fInforme, MostresDeCaselles(caselles, 1), 1);
    EXPECT_EQ(m.Pagina, QRect(9, 9, 190, 277));
    EXPECT_EQ(m.CapPlana.height(), 40);
    // The 40 pixels are not a minimum for every band: the ticked detail shows 14, and the
    // letterhead, left unticked, shows 0.
    EXPECT_EQ(m.Detall.height(), 14);
    EXPECT_EQ(m.PeuPlana.height(), 40);
    EXPECT_EQ(m.Membrete.height(), 0);
}

TEST_F(SectionDialogRulesTest, TwoRecordsPerLineHideTheNamesAndKeepTheAmounts)
{
    TCasellesSeccions caselles;
    caselles.CapPlana = caselles.Detall = caselles.PeuPlana = caselles.PeuInforme = true;
    const TMostresSeccions dos = MostresDeCaselles(caselles, 2);
    // Joined with ||, the six flags must all be off; the five joined with && on the next line must
    // all be on.
    EXPECT_FALSE(dos.LNombre || dos.LFecha || dos.LPagina || dos.Nombre || dos.LTotal || dos.LSuma);
    EXPECT_TRUE(dos.Numero && dos.Importe && dos.Total && dos.Suma && dos.LNumero);
    // A records text that is no number: hidden after a validation, shown after a click.
    TMostresSeccions mostres = MostresDeCaselles(caselles, m61::TexteAEnter(QStringLiteral("x")));
    EXPECT_FALSE(mostres.LNombre);
    // The click changes the same flags in place and takes the raw text, not a converted number.
    // That is why "x" can hide the name in one path and show it in the other.
    ClicaCasellaSeccio(mostres, saCapPlana, true, QStringLiteral("x"));
    EXPECT_TRUE(mostres.LNombre);
    // The letterhead never opens section properties here.
    caselles.Membrete = true;
    // The letterhead is ticked here, so the refusal comes from the section itself and not from an
    // empty box.
    EXPECT_FALSE(InfComplActiu(saMembrete, caselles));
    EXPECT_TRUE(InfComplActiu(saPeuPlana, caselles));
}

TEST_F(SectionDialogRulesTest, UntickingAHeaderWithItsFooterTickedKeepsThePair)
{
    // This is the state when the dialog opened. Applying compares it with the present boxes, so a
    // band counts as ticked or unticked only by the difference between the two.
    const TCasellesSeccions obertura = CasellesDeInforme(*fInforme);
    ASSERT_TRUE(obertura.CapPlana && obertura.PeuPlana && obertura.CapInforme && obertura.PeuInforme);
    TCasellesSeccions ara = obertura;
    ara.CapPlana = false;
    // Header and footer exist only as a pair. While the footer stays ticked the header's page
    // cannot go, so it is flattened to height 0 and the footer keeps its -567.
    AplicaCasellesInforme(*fInforme, ara, obertura, false);
    ASSERT_TRUE(fInforme->CapiPeuPlana());
    EXPECT_EQ(fInforme->Plana(fInforme->CapPlana)->THeight(), 0);
    EXPECT_EQ(fInforme->Plana(fInforme->PeuPlana)->THeight(), -567);
    ara.PeuPlana = false;
    // With both boxes off, nothing holds the pair any longer and it is removed.
    AplicaCasellesInforme(*fInforme, ara, ara, false);
    EXPECT_FALSE(fInforme->CapiPeuPlana());
    // A band ticked anew is 50 pixels (13 mm) high and as wide as the detail.
    ara.PeuPlana = true;
    AplicaCasellesInforme(*fInforme, ara, {}, false);
    ASSERT_TRUE(fInforme->CapiPeuPlana());
    // 13 mm is 13 / 25.4 x 1440 = 737 twips, negative like the other heights.
    EXPECT_EQ(fInforme->Plana(fInforme->PeuPlana)->THeight(), -737);
    EXPECT_EQ(fInforme->Plana(fInforme->PeuPlana)->TWidth(), 10000);
}

TEST_F(SectionDialogRulesTest, UntickingABandWithSeveralItemsFreesEachOfThemOnce)
{
    const TCasellesSeccions obertura = CasellesDeInforme(*fInforme);
    TPlanaDisseny& cap = *fInforme->Plana(fInforme->CapPlana);
    // A QPointer turns null when its object is destroyed, so the list can watch the items without
    // owning them or touching freed memory.
    QList<QPointer<TItemInforme>> items;
    // The items are 3 high and 4 apart, so they do not overlap.
    for (int i = 0; i < 4; ++i)
        items << CreaItemPlana(cap, "TETiqueta", QRect(10, 2 + 4 * i, 60, 3));
    ASSERT_EQ(cap.Controls().size(), 4);
    TCasellesSeccions ara = obertura;
    ara.CapPlana = false;
    AplicaCasellesInforme(*fInforme, ara, obertura, false);
    // Both checks are needed: an emptied list could still leave the items alive, and deleted items
    // could still leave stale entries in the list.
    EXPECT_TRUE(cap.Controls().isEmpty());
    for (const QPointer<TItemInforme>& item : items)
        EXPECT_TRUE(item.isNull());
}

TEST_F(SectionDialogRulesTest, ThePaperListAndItsReverse)
{
    // With code 0 the entry is found by size. 2794 x 2100 is listed as entry 3, but 2794 x 2159 is
    // not and falls to entry 0, the custom size.
    EXPECT_EQ(ItemDePaper(0, 2794, 2100), 3);
    EXPECT_EQ(ItemDePaper(0, 2794, 2159), 0);
    EXPECT_EQ(ItemDePaper(9, 2100, 2970), 1);
    EXPECT_EQ(ItemDePaper(11, 0, 0), 10);
    EXPECT_EQ(ItemDePaper(-1, 2970, 2100), -1);
    EXPECT_EQ(PaperDeItem(1, {}, {}, false), (TPaperInforme{9, 2100, 2970}));
    // The last argument changes what entry 1 stands for: the same entry gives code 9 with its
    // size, or code 2 with no size.
    EXPECT_EQ(PaperDeItem(1, {}, {}, true), (TPaperInforme{2, 0, 0}));
    EXPECT_EQ(PaperDeItem(7, {}, {}, false), (TPaperInforme{0, 762, 2100}));
    EXPECT_EQ(PaperDeItem(10, {}, {}, false), (TPaperInforme{11, 0, 0}));
    // Custom sizes limited to 1 ... 500 mm; what does not convert counts as 0.
    EXPECT_EQ(PaperDeItem(0, QStringLiteral("0,5"), QStringLiteral("800"), false), (TPaperInforme{0, 10, 5000}));
    // Sizes are typed in millimetres and kept in tenths. "abc" counts as 0, is raised to 1 mm and
    // becomes 10; "150" becomes 1500.
    EXPECT_EQ(PaperDeItem(0, QStringLiteral("abc"), QStringLiteral("150"), false), (TPaperInforme{0, 10, 1500}));
    // This is the same triple that the reverse lookup above answers with -1, no entry.
    EXPECT_EQ(PaperNoForcat(), (TPaperInforme{-1, 2970, 2100}));
}

TEST_F(SectionDialogRulesTest, AnUntouchedMarginKeepsItsTwipsAndATypedOneIsLimited)
{
    // 301 twips is about 5.3 mm and would not survive rounding to whole millimetres, as 5 mm is
    // 283 twips. Getting 301 back shows that an untouched margin is not converted again from its
    // text.
    fInforme->SetMarIz(301);
    fInforme->SetMarSu(-301);
    TOpcionsPagina o = OpcionsPaginaDeInforme(*fInforme, 1, 1);
    o.MargenDe = QStringLiteral("900");
    AplicaOpcionsPagina(*fInforme, o);
    EXPECT_EQ(fInforme->MarIz(), 301);
    EXPECT_EQ(fInforme->MarSu(), -301);
    // The 900 mm typed is cut to 500 without an error, unlike the decimals below, which throw.
    EXPECT_EQ(fInforme->MarDe(), m61::MmATwips(500));
    // Decimals outside 0 ... 200 are refused.
    o.Decimals = QStringLiteral("201");
    EXPECT_THROW(AplicaOpcionsPagina(*fInforme, o), EM72Error);
}

TEST_F(SectionDialogRulesTest, TheTicketWidthAndTheGridStepAreLimited)
{
    // Millimetres in, tenths out, limited to 1 ... 500 mm: "0" and "x" both end at 10, and "501"
    // at 5000.
    for (auto [text, decimes] : {std::pair{"0", 10}, std::pair{"80", 800}, std::pair{"501", 5000}, std::pair{"x", 10}}) {
        AplicaAmpladaTPV(*fInforme, QString::fromLatin1(text));
        EXPECT_EQ(fInforme->AnchoPapel, decimes) << text;
    }
    TReixaDisseny reixa = ReixaDeInforme(*fInforme);
    reixa.PasX = QStringLiteral("0");
    // The step's text is applied because it is marked as edited; "0" is then raised to the
    // smallest step, 0.05 cm.
    reixa.PasXEditat = true;
    AplicaReixaInforme(*fInforme, reixa, sTexts);
    EXPECT_DOUBLE_EQ(double(fInforme->Plana(0)->GCSizeX), 0.05);
    // The step is held twice, in centimetres and in twips, and the two must agree.
    EXPECT_EQ(fInforme->Plana(0)->GSizeX, m61::CmATwips(0.05));
    // A step the pages do not note keeps them (the dialog's step edits stay hidden).
    EXPECT_DOUBLE_EQ(double(fInforme->Plana(0)->GCSizeY), 0.5);
    reixa.PasX = QStringLiteral("600");
    // Too large a step is refused with an exception, whereas too small a one was raised.
    EXPECT_THROW(AplicaReixaInforme(*fInforme, reixa, sTexts), EM72Error);
}

TEST_F(SectionDialogRulesTest, ASectionsHeightIsReadBackOnlyWhenChangedAndNeverPositive)
{
    TPlanaDisseny& detall = *fInforme->Plana(fInforme->Detall);
    TValorsPropSeccio valors;
    valors.FitxerIdioma = sTexts;
    detall.OmplePropietatsSeccio(valors, false);
    EXPECT_EQ(valors.Titol, DonaTitolORecurs(sTexts, 44005));
    EXPECT_FALSE(valors.CheckIniNumPlana.Visible);
    // The values are read back only from an accepted dialog, so this must be set before reading.
    valors.ModalResult = mrOk;
    QString missatge;
    // The message goes to a local string in place of a dialog, so its text can be checked after
    // the exception.
    valors.MostraMissatge = [&missatge](const QString&, const QString& parMissatge) { missatge = parMissatge; };
    valors.EAltura.Text = QStringLiteral("-1");
    EXPECT_THROW(detall.LlegeixPropietatsPosicio(&valors), EM72Error);
    EXPECT_EQ(missatge, DonaTitolORecurs(sTexts, 40533));
    // The refusal comes before anything is written: the band still has its old height. Zero, tried
    // next, is the limit that is accepted.
    EXPECT_EQ(detall.THeight(), -567);
    valors.EAltura.Text = QStringLiteral("0");
    detall.LlegeixPropietatsPosicio(&valors);
    EXPECT_EQ(detall.THeight(), 0);
    // A new section shows 50 pixels of the designer's scale.
    TValorsPropSeccio nova;
    detall.OmplePropietatsSeccio(nova, true);
    EXPECT_EQ(nova.EAltura.Text, QStringLiteral("13"));
    // Cancel reads nothing.
    nova.ModalResult = mrCancel;
    nova.EAltura.Text = QStringLiteral("30");
    detall.LlegeixPropietatsPosicio(&nova);
    EXPECT_EQ(detall.THeight(), 0);
}

TEST_F(SectionDialogRulesTest, TheAdvancedOptionsNeedTheChosenSource)
{
    TValorsSecAvanzada v;
    v.ModalResult = mrOk;
    // No file has been given. The check returns the message to show, and an empty text when there
    // is nothing to object to.
    v.RadioArchivo = true;
    EXPECT_EQ(ComprovaSecAvanzada(v), QStringLiteral("Debe especificarse un archivo"));
    v.RadioArchivo = false;
    v.RadioAlias = true;
    // Blanks alone do not count as an alias.
    v.EditAliasExterna = QStringLiteral("  ");
    EXPECT_EQ(ComprovaSecAvanzada(v), QStringLiteral("Debe especificarse un alias"));
    // The values are still incomplete, but a cancelled dialog is not checked.
    v.ModalResult = mrCancel;
    EXPECT_TRUE(ComprovaSecAvanzada(v).isEmpty());
    // Switching a file source to an alias leaves the file empty.
    TValorsPropSeccio seccio;
    seccio.Fitxer = QStringLiteral("C:\\VELTR\\CAP.IFC");
    OmpleSecAvanzada(seccio, v);
    EXPECT_TRUE(v.RadioArchivo);
    // Both flags are set by hand, as no radio buttons are here to switch one off when the other
    // goes on.
    v.RadioArchivo = false;
    v.RadioAlias = true;
    v.EditAliasExterna = QStringLiteral("INW.I_CPAGINA");
    // The cancel from the check above is still in these values, so acceptance is set again before
    // reading back.
    v.ModalResult = mrOk;
    LlegeixSecAvanzada(v, seccio);
    EXPECT_TRUE(seccio.Fitxer.isEmpty());
    EXPECT_EQ(seccio.AliasExterna, QStringLiteral("INW.I_CPAGINA"));
}

}  // namespace

// The items' half of the old designer's property dialogs, without windows: what an item puts
// into its dialog's values, what it takes back (and refuses) on OK, apply and cancel, the close
// handler's cycle, and the formula dialog's format composition.

#include "support/ConverterTextsSuite.h"

#include "Etiqueta.h"
#include "Formula.h"
#include "Informe.h"
#include "ItemDialogRules.h"
#include "NouImage.h"
#include "NouShape.h"
#include "TwipsMeasures.h"

#include "M72.Defs.Errors.h"

#include <gtest/gtest.h>

namespace {

class ItemDialogRules : public ConverterTextsSuite {
protected:
    // Builds a sheet whose positions can be worked out by hand: 300 twips of margin at the left
    // and top, headers and feet switched on, and all pages 567 twips (10 mm) high. The detail then
    // begins 300 + 567 + 567 = 1434 twips below the sheet's top, the figure behind the vertical
    // checks.
    void SetUp() override
    {
        informe_.SetFitxerIdioma(sTexts);
        informe_.InicialitzaDisseny();
        informe_.SetCapiPeuPlana(true);
        informe_.SetCapiPeuInforme(true);
        informe_.SetMarIz(300);
        informe_.SetMarSu(-300);
        for (int i = 0; i < informe_.count(); ++i)
            informe_.Plana(i)->SetTBounds(0, 0, 10000, -567);
        // Taken through Detall once the headers and feet are set, not by a fixed number, so the
        // tests keep to the detail if the parts are numbered otherwise.
        detall_ = informe_.Plana(informe_.Detall);
    }

    // Puts a new item on the detail page, made for the fixture's report. Measures are in twips
    // relative to the page, with tops below its edge and heights negative. A label fits its height
    // to its font, so a test should read the height back and not assume the one it passed.
    template <class T>
    T* Item(qint32 parLeft, qint32 parTop, qint32 parWidth, qint32 parHeight)
    {
        auto* item = new T(&informe_);
        item->SetPare(detall_);
        item->SetFitxerIdioma(sTexts);
        item->SetTBounds(parLeft, parTop, parWidth, parHeight);
        return item;
    }

    // The values filled by the item, with the window's message box and focus recorded.
    template <class V>
    void Omple(TItemInforme& parItem, V& parValors)
    {
        // The texts are set before filling, the message and focus hooks after it, so what the
        // tests record comes from reading the values back. The hooks hold a pointer to the
        // fixture, which outlives the values since these are locals of a test. Calling this again
        // refreshes the values from the item.
        parValors.FitxerIdioma = sTexts;
        parItem.OmplePropietatsPosicio(&parValors);
        parValors.MostraMissatge = [this](const QString& parTitol, const QString& parMissatge) {
            titols_ << parTitol;
            missatges_ << parMissatge;
        };
        parValors.EnfocaControl = [this](const QByteArray& parControl) { focus_ = parControl; };
    }

    TInforme informe_;
    TPlanaDisseny* detall_ = nullptr;
    // Both lists grow together, one title and one message for each box the dialog would have
    // shown.
    QStringList titols_, missatges_;
    // The name of the control that last got the focus; it is not reset between steps.
    QByteArray focus_;
};

// Expected texts go through the same conversion as the dialog's, so they follow its rounding and
// decimal sign: 567 twips are 10 mm.
QString Mm(qint32 parTwips)
{
    return m61::TwipsATextMm(parTwips);
}

// Each case spoils one field of an otherwise good dialog. A refused value has to show one message,
// raise the error flag, throw, and leave all four measures of the item alone, even those whose own
// field was good.
TEST_F(ItemDialogRules, PositionValuesOutsideTheirRangeAreRefusedAndChangeNothing)
{
    struct Cas {
        const char* Nom;
        bool Figura;  // a shape (its own vertical message) or a label
        // A pointer to member, so that one loop can write the text into whichever field the case
        // names.
        TCampDialeg TValorsPropietatsPosicio::*Camp;
        QString Text;
        QString Missatge;
    };
    // The detail lies 300 twips (5 mm) + the two header pages (10 mm each) below the sheet's top.
    const QString foraDeRang = TextInforme(sTexts, 40533);
    // A shape's vertical position has a message of its own that names the limits, 25 and 500 mm;
    // 25 is where the detail begins on the sheet. Its other fields share the general message with
    // the labels.
    const QString vertical = DonaTitolFormat(sTexts, 45032, {QStringLiteral("25"), QStringLiteral("500")});
    const QList<Cas> casos{
        {"vertical of a shape above its page", true, &TValorsPropietatsPosicio::EVertical, "-1", vertical},
        {"vertical of a label above its page", false, &TValorsPropietatsPosicio::EVertical, "-1", foraDeRang},
        {"horizontal left of the margin", false, &TValorsPropietatsPosicio::EHorizontal, "-2", foraDeRang},
        {"width beyond 520 mm", false, &TValorsPropietatsPosicio::EAnchura, "600", foraDeRang},
        {"height that is no number", true, &TValorsPropietatsPosicio::EAltura, "1a", foraDeRang},
        {"negative width", true, &TValorsPropietatsPosicio::EAnchura, "-3", foraDeRang},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        // The list is compared as a whole below, so a message left from the case before would make
        // this one fail.
        missatges_.clear();
        TItemInforme* item = cas.Figura ? static_cast<TItemInforme*>(Item<TNouShape>(567, -567, 2835, -567))
                                        : static_cast<TItemInforme*>(Item<TETiqueta>(567, -567, 2835, -567));
        // QRect serves merely as a holder for four numbers that can be compared at once. They are
        // read from the item because a label may have changed the height it was given.
        const QRect abans(item->TLeft(), item->TTop(), item->TWidth(), item->THeight());
        TValorsPropietatsPosicio valors;
        Omple(*item, valors);
        (valors.*cas.Camp).Text = cas.Text;
        // Without mrOk nothing would be read, and so nothing refused.
        valors.ModalResult = mrOk;
        EXPECT_THROW(item->LlegeixPropietatsPosicio(&valors), EM72Error);
        EXPECT_EQ(missatges_, QStringList{cas.Missatge});
        EXPECT_EQ(titols_.last(), TextInforme(sTexts, 40002));
        EXPECT_TRUE(valors.ErrorLectura);
        EXPECT_EQ(QRect(item->TLeft(), item->TTop(), item->TWidth(), item->THeight()), abans);
        delete item;
    }
}

TEST_F(ItemDialogRules, PositionIsShownOnTheSheetAndReadBackAtItsLimits)
{
    TETiqueta* etiqueta = Item<TETiqueta>(567, -567, 2835, -567);
    TValorsPropietatsPosicio valors;
    Omple(*etiqueta, valors);
    // 300 twips of margin, two 567-twip header pages and the item's 567 below the detail's top.
    EXPECT_EQ(OrigenVerticalPlana(*etiqueta), -300 - 567 - 567);
    EXPECT_EQ(valors.EVertical.Text, Mm(567 + 300 + 567 + 567));
    EXPECT_EQ(valors.EHorizontal.Text, Mm(300 + 567));
    EXPECT_EQ(valors.EAnchura.Text, Mm(2835));
    EXPECT_EQ(valors.EAltura.Text, Mm(-etiqueta->THeight()));  // a text is as high as its font
    EXPECT_EQ(valors.Informe, &informe_);

    // Values inside the ranges are taken: width 500 mm, the item 1 mm under the page's top.
    valors.EAnchura.Text = QStringLiteral("500");
    valors.EVertical.Text = QStringLiteral("26");
    valors.ModalResult = mrOk;
    etiqueta->LlegeixPropietatsPosicio(&valors);
    EXPECT_EQ(etiqueta->TWidth(), m61::MmATwips(500));
    // The way back takes the part above the page off again: 26 mm are about 1474 twips, 1434 of
    // them above the detail, so the top ends up near -40.
    EXPECT_EQ(etiqueta->TTop(), 300 + 567 + 567 - m61::MmATwips(26));
    EXPECT_TRUE(missatges_.isEmpty());
}

TEST_F(ItemDialogRules, ATwoLineConditionComesBackAsOneLineStartingWithABlank)
{
    TETiqueta* etiqueta = Item<TETiqueta>(0, 0, 1000, -300);
    // A condition is a list of lines in the item but one line of text in the dialog.
    etiqueta->Condicion = {QStringLiteral("CLI.SALDO > 0"), QStringLiteral(".AND. CLI.BAJA = 0")};
    TValorsPropEtiquetas valors;
    Omple(*etiqueta, valors);
    // Every line is put in with a blank before it, the first one too, which is where the leading
    // blank comes from. The blank between the lines keeps 0 and .AND. from running together.
    EXPECT_EQ(valors.ECondicion.Text, QStringLiteral(" CLI.SALDO > 0 .AND. CLI.BAJA = 0"));
    valors.ModalResult = mrOk;
    etiqueta->LlegeixPropietatsPosicio(&valors);
    // The lines are not split again: after one OK the condition is a single entry, and its leading
    // blank stays.
    EXPECT_EQ(etiqueta->Condicion, QStringList{" CLI.SALDO > 0 .AND. CLI.BAJA = 0"});

    // An emptied condition is no condition; a cancelled dialog reads nothing.
    Omple(*etiqueta, valors);
    // Blanks alone count as empty. The same text is read twice, first with cancel and then with
    // OK, so the button is the only difference between the condition that stays and the one that
    // goes.
    valors.ECondicion.Text = QStringLiteral("   ");
    valors.ModalResult = mrCancel;
    etiqueta->LlegeixPropietatsPosicio(&valors);
    EXPECT_EQ(etiqueta->Condicion.size(), 1);
    valors.ModalResult = mrOk;
    etiqueta->LlegeixPropietatsPosicio(&valors);
    EXPECT_TRUE(etiqueta->Condicion.isEmpty());
}

TEST_F(ItemDialogRules, TheCloseHandlerKeepsTheDialogOpenOnApplyAndOnARefusedValue)
{
    TETiqueta* etiqueta = Item<TETiqueta>(0, 0, 1000, -300);
    etiqueta->SetText(QStringLiteral("Cliente"));
    TValorsPropEtiquetas valors;
    Omple(*etiqueta, valors);

    // The action goes in as what the window would do by itself, hide, and the handler changes it
    // to caNone to keep the window open. It is set again before every call, since the last one may
    // have changed it.
    TAccioTanca accio = TAccioTanca::caHide;
    // mrRetry is apply: the values are read into the label as with OK, but the dialog stays.
    valors.ModalResult = mrRetry;
    valors.TexteID[0].Text = QStringLiteral("Nombre del cliente");
    TancaDialegPropietats(*etiqueta, valors, accio);
    EXPECT_EQ(accio, TAccioTanca::caNone);
    EXPECT_EQ(etiqueta->Text, QStringLiteral("Nombre del cliente"));
    // The width edit shows the width the longer text gave.
    EXPECT_EQ(valors.EAnchura.Text, Mm(etiqueta->TWidth()));
    // The label has grown to fit its longer text. The dialog is filled again after an apply, for
    // otherwise the next OK would read the old width back into the label.
    EXPECT_GT(etiqueta->TWidth(), 1000);

    accio = TAccioTanca::caHide;
    valors.EAltura.Text = QStringLiteral("x");
    valors.ModalResult = mrOk;
    // The refusal does not reach the caller as an exception here, unlike with
    // LlegeixPropietatsPosicio. The handler turns it into an open dialog with the focus on the
    // edit at fault.
    TancaDialegPropietats(*etiqueta, valors, accio);
    EXPECT_EQ(accio, TAccioTanca::caNone);
    EXPECT_EQ(focus_, QByteArray("EAltura"));

    accio = TAccioTanca::caHide;
    // Putting the one bad value right is enough to close; the failed attempt leaves nothing behind
    // that blocks the next.
    valors.EAltura.Text = Mm(300);
    TancaDialegPropietats(*etiqueta, valors, accio);
    EXPECT_EQ(accio, TAccioTanca::caHide);
}

TEST_F(ItemDialogRules, ALabelWithoutTextKeepsAnEntryForItsLanguage)
{
    TETiqueta* etiqueta = Item<TETiqueta>(0, 0, 1000, -300);
    etiqueta->SetText(QStringLiteral("Total"));
    TValorsPropEtiquetas valors;
    Omple(*etiqueta, valors);
    // The languages and the text fields go by the same index, 0 for ES and 1 for CA. There are
    // more fields than languages, and the surplus ones, such as number 5, are not shown.
    EXPECT_EQ(valors.Idiomes.mid(0, 2), (QStringList{"ES", "CA"}));
    EXPECT_EQ(valors.TexteID[0].Text, QStringLiteral("Total"));
    EXPECT_FALSE(valors.TexteID[5].Visible);
    EXPECT_TRUE(valors.HiHaText());

    // The loop takes references, as a copy would leave the fields unchanged. Blanks do not count
    // as text, so HiHaText answers false for them.
    for (TCampDialeg& text : valors.TexteID)
        text.Text = QStringLiteral(" ");
    EXPECT_FALSE(valors.HiHaText());
    for (TCampDialeg& text : valors.TexteID)
        text.Text.clear();
    valors.TexteID[1].Text = QStringLiteral("Total cat");
    valors.ModalResult = mrOk;
    etiqueta->LlegeixPropietatsPosicio(&valors);
    // The empty first entry has to stay: without it the Catalan text would move to index 0 and be
    // shown as Spanish. Text is that of the first language and so is empty.
    EXPECT_EQ(etiqueta->Cadenes, (QStringList{"", "Total cat"}));
    EXPECT_EQ(etiqueta->Text, QString());

    valors.TexteID[1].Text.clear();
    etiqueta->LlegeixPropietatsPosicio(&valors);
    // With all fields empty the list keeps one empty entry and does not become an empty list.
    EXPECT_EQ(etiqueta->Cadenes, QStringList{QString()});
}

TEST_F(ItemDialogRules, TheTextPageSetsPresetFontsAndTheTicketPrinterChoices)
{
    TETiqueta* etiqueta = Item<TETiqueta>(0, 0, 1000, -300);
    etiqueta->Font = TFontInforme::Amb(QStringLiteral("AbadiMT"), 10);
    TValorsPropEtiquetas valors;
    Omple(*etiqueta, valors);
    EXPECT_EQ(valors.Fuente.ItemIndex, 1);
    EXPECT_EQ(valors.DescripcioFontAltra(), QStringLiteral("AbadiMT 10"));

    // Another entry of the font list replaces name and size together, here by Arial Narrow 7.
    valors.Fuente.ItemIndex = 2;
    valors.CheckFondo.Checked = false;
    // A colour is chosen although the background is switched off. The check box wins, and the
    // label becomes white and not red.
    valors.PosaColorFons(clRed);
    valors.ModalResult = mrOk;
    etiqueta->LlegeixPropietatsPosicio(&valors);
    EXPECT_EQ(etiqueta->Font.Name, QStringLiteral("Arial Narrow"));
    EXPECT_EQ(etiqueta->Font.Size(), 7);
    EXPECT_EQ(etiqueta->Color, clWhite);  // no background: white

    TValorsPropEtiquetas tiquet;
    // Has to be set before filling, as it tells the item to exchange the ticket printer's choices.
    // The label's font is then set from expanded, red and underlined.
    tiquet.TPVPanelVisible = true;
    Omple(*etiqueta, tiquet);
    EXPECT_EQ(tiquet.TPVExpandido.ItemIndex, 0);
    // Expanded print stands for 6 characters per inch and Arial 14. Choosing normal print again,
    // further down, gives 15 per inch and another font, so pitch and font change together.
    tiquet.TPVExpandido.ItemIndex = 1;
    tiquet.TPVRojo.Checked = true;
    tiquet.TPVSubrayado.Checked = true;
    tiquet.ModalResult = mrOk;
    etiqueta->LlegeixPropietatsPosicio(&tiquet);
    EXPECT_EQ(etiqueta->Pas, TPasFont::cpi6);
    EXPECT_EQ(etiqueta->Font.Name, QStringLiteral("Arial"));
    EXPECT_EQ(etiqueta->Font.Size(), 14);
    EXPECT_EQ(etiqueta->Font.Color, clRed);
    EXPECT_TRUE(etiqueta->Font.Underline);
    EXPECT_TRUE(EsVermell(etiqueta->Font.Color));

    Omple(*etiqueta, tiquet);
    // Filling again finds the choice from what the label now holds, which shows that the setting
    // can be recovered from the item alone.
    EXPECT_EQ(tiquet.TPVExpandido.ItemIndex, 1);
    tiquet.TPVExpandido.ItemIndex = 0;
    etiqueta->LlegeixPropietatsPosicio(&tiquet);
    EXPECT_EQ(etiqueta->Pas, TPasFont::cpi15);
    EXPECT_EQ(etiqueta->Font.Name, QStringLiteral("VeltronaTW6"));
}

TEST(ItemDialogFormats, FormatsAreComposedFromTheDialogsChoices)
{
    struct Cas {
        TFormatAnalitzat Format;
        TNouAlignment Alineacio;
        QString Esperat;
    };
    using A = TNouAlignment;
    // 255 stands for no value: {0, .., 30, 255} has a width and no decimals, {4, .., 255, 255}
    // neither. 254 and 253 give the decimals .i and .q. The third member picks the letter, n or f
    // for numbers and M or m for money. Left and justified put a minus before the width, right and
    // centred do not, while dates and times have it whatever the alignment.
    const QList<Cas> casos{
        {{0, false, false, 30, 255}, A::taLeftJustify, "%-30s"},
        {{0, false, false, 30, 255}, A::taRightJustify, "%30s"},
        {{2, false, true, 12, 2}, A::taRightJustify, "%12.2n"},
        {{2, false, false, 8, 0}, A::taCenter, "%8.0f"},
        {{2, false, true, 10, 254}, A::taRightJustify, "%10.in"},
        {{3, false, true, 14, 253}, A::taJustify, "%-14.qM"},
        {{3, false, false, 9, 255}, A::taRightJustify, "%9m"},
        {{4, false, false, 8, 255}, A::taRightJustify, "%-8.8x"},
        {{4, false, false, 255, 255}, A::taRightJustify, "%-x"},
        {{5, false, false, 255, 255}, A::taLeftJustify, "%-h"},
        {{6, false, false, 10, 2}, A::taLeftJustify, ""},
        {{8, false, false, 10, 2}, A::taLeftJustify, ""},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.Esperat.toStdString());
        const QString format = CreaCadenaFormat(cas.Format, cas.Alineacio);
        EXPECT_EQ(format, cas.Esperat);
        // An empty format has nothing to parse, and dates and times are checked in the composing
        // direction alone. For the rest, type, separators, width and decimals have to survive the
        // way there and back.
        if (format.isEmpty() || cas.Format.Tipus == 4 || cas.Format.Tipus == 5)
            continue;
        const TFormatAnalitzat llegit = AnalitzaFormat(format);
        EXPECT_EQ(llegit.Tipus, cas.Format.Tipus);
        EXPECT_EQ(llegit.Milers, cas.Format.Milers);
        EXPECT_EQ(llegit.Amplada, cas.Format.Amplada);
        EXPECT_EQ(llegit.Decimals, cas.Format.Decimals);
    }
    // Dates and times take fixed widths; a number its digits, separators and decimal point.
    const TFontInforme arial = TFontInforme::Amb(QStringLiteral("Arial"), 9);
    // 794 twips are 14 mm and 454 are 8 mm. A text format gives 0, which means that the format
    // sets no width.
    EXPECT_EQ(AmpladaFormat(QStringLiteral("%-x"), false, arial), 794);
    EXPECT_EQ(AmpladaFormat(QStringLiteral("%-h"), false, arial), 454);
    EXPECT_EQ(AmpladaFormat(QStringLiteral("%s"), false, arial), 0);
    // Compared and not fixed, because the width of a number depends on the font's digits.
    EXPECT_GT(AmpladaFormat(QStringLiteral("%12.2n"), true, arial), AmpladaFormat(QStringLiteral("%12.2f"), false, arial));
}

TEST_F(ItemDialogRules, AFormulasFormatTravelsAsChoicesAndComesBackComposed)
{
    TFormula* formula = Item<TFormula>(0, 0, 2000, -300);
    formula->Text = QStringLiteral("CLI.SALDO");
    formula->SetFormato(QStringLiteral("%12.2n"));
    formula->SetIdentificador(QStringLiteral("SALDO"));
    formula->Alineacio = TNouAlignment::taRightJustify;
    TValorsPropFormula valors;
    Omple(*formula, valors);
    EXPECT_EQ(valors.MemoText, QStringLiteral("CLI.SALDO"));
    // The position in the list is not the type code of a parsed format, so the two numbers must
    // not be mixed.
    EXPECT_EQ(valors.ComboExpressio.ItemIndex, 1);
    EXPECT_EQ(valors.BoxLongitud.Text, QStringLiteral("12"));
    EXPECT_EQ(valors.BoxDecimals.Text, QStringLiteral("2"));
    EXPECT_TRUE(valors.CheckMilers.Checked);
    EXPECT_EQ(valors.EditIden.Text, QStringLiteral("SALDO"));
    // These entries are there without groups; index 1 among them is accumulation over the report,
    // used below.
    EXPECT_EQ(valors.ComboTipus.Items.size(), 3);  // no groups yet

    // Money in euros with the ".i" decimals, accumulated over the report, asked when previewing.
    valors.ComboExpressio.ItemIndex = 4;
    valors.BoxDecimals.ItemIndex = 2;
    // The list entry and the edit text are set together, as a user's choice in the window would
    // do; setting the index does not change the text by itself.
    valors.BoxDecimals.Text = valors.BoxDecimals.Items.at(2);
    valors.ComboTipus.ItemIndex = 1;
    valors.CheckPregUsu.Checked = true;
    valors.EditIden.Text.clear();
    valors.ModalResult = mrOk;
    formula->LlegeixPropietatsPosicio(&valors);
    // The width 12, the right alignment and the thousands separators were not touched, so they
    // come from the filling: no minus, 12 as width and the capital M.
    EXPECT_EQ(formula->Formato(), QStringLiteral("%12.iM"));
    EXPECT_EQ(formula->TipusMonedaAMostrar, TTipusMonedaAMostar::tmmEuro);
    EXPECT_EQ(formula->TipusAcum, TTipusAcum::AcumInforme);
    EXPECT_EQ(formula->TipusPreguntaUsuari, tTipusPreguntaUsuari::ttpu_Registre);
    EXPECT_EQ(formula->Identificador(), QString());
    // The width follows from the new format and the font, not from the 2000 twips the formula was
    // made with.
    EXPECT_EQ(formula->TWidth(), AmpladaFormat(QStringLiteral("%12.iM"), true, formula->Font));

    // A date of several lines: no width digits, the multi-line kind.
    Omple(*formula, valors);
    EXPECT_EQ(valors.ComboExpressio.ItemIndex, 4);
    valors.ComboExpressio.ItemIndex = 7;
    valors.ModalResult = mrOk;
    formula->LlegeixPropietatsPosicio(&valors);
    // Several lines are no format letter of their own: the format ends in s like that of a plain
    // text, and Multilinea tells the two apart.
    EXPECT_TRUE(formula->Multilinea());
    EXPECT_EQ(formula->Formato().back(), u's');
}

TEST_F(ItemDialogRules, ShapesComeBackAsTheKindOfTheirListAndRefuseABadPenWidth)
{
    TNouShape* quadrat = Item<TNouShape>(0, 0, 1000, -1000);
    quadrat->SetShape(TMyShapeType::mstSquare);
    TValorsPropDibuix valors;
    // Set before filling, because lines and closed shapes have separate lists and an index has a
    // meaning within one of them alone.
    valors.EsLinia = false;
    Omple(*quadrat, valors);
    EXPECT_EQ(valors.FormaObjeto.ItemIndex, 0);
    // A new shape's pen is 17 twips, about 0.30 mm, hence the two decimals.
    EXPECT_EQ(valors.GrosorPerfil.Text, m61::TwipsATextMmDecimals(17, 2));
    valors.ModalResult = mrOk;
    quadrat->LlegeixPropietatsPosicio(&valors);
    // A square opens as entry 0 of the closed shapes, and that entry reads back as a rectangle. OK
    // without a change therefore alters the kind.
    EXPECT_EQ(quadrat->Shape(), TMyShapeType::mstRectangle);

    valors.GrosorPerfil.Text = QStringLiteral("gruix");
    // The fill style is changed along with the bad pen width to show that the refusal comes before
    // the brush is touched. An item must not be left half changed.
    valors.EstiloRelleno.ItemIndex = 0;
    EXPECT_THROW(quadrat->LlegeixPropietatsPosicio(&valors), EM72Error);
    EXPECT_EQ(missatges_.last(), TextInforme(sTexts, 40533));
    EXPECT_EQ(focus_, QByteArray("GrosorPerfil"));
    EXPECT_EQ(quadrat->Brush().Style, TBrushStyle::bsClear);  // unchanged
}

TEST_F(ItemDialogRules, PicturesTakeTheirFittingFromTheChoice)
{
    TNouImage* imatge = Item<TNouImage>(0, 0, 1000, -1000);
    TValorsPropImatge valors;
    Omple(*imatge, valors);
    EXPECT_EQ(valors.Ajustes.ItemIndex, 0);
    EXPECT_TRUE(valors.PartsDadesAddicionals().AlturaActiva);
    valors.Ajustes.ItemIndex = 1;
    // The parts are worked out from the current choice at each call, so no new filling is needed.
    // With entry 1 the picture sets its own size, and a typed height would have no effect.
    EXPECT_FALSE(valors.PartsDadesAddicionals().AlturaActiva);
    valors.ModalResult = mrOk;
    imatge->LlegeixPropietatsPosicio(&valors);
    EXPECT_TRUE(imatge->AutoSize());
    EXPECT_FALSE(imatge->Stretch());
}

TEST(ItemDialogValues, RotationSwapsTheSizeTextsAndTheEditThatTheFontLeavesFree)
{
    TValorsPropEtiquetas valors;
    // The height starts locked, as for a text whose font decides it, and the width is free.
    valors.EAltura = {QStringLiteral("5"), false, true, 0};
    valors.EAnchura = {QStringLiteral("25"), true, true, 0};
    // A quarter turn swaps both texts, and the lock goes to the width, since the side fixed by the
    // font is now the horizontal one.
    CanviaRotacioPosicio(valors, TAnglesRotacionEtiqueta::re90);
    EXPECT_EQ(valors.EAltura.Text, QStringLiteral("25"));
    EXPECT_EQ(valors.EAnchura.Text, QStringLiteral("5"));
    EXPECT_TRUE(valors.EAltura.Enabled);
    EXPECT_FALSE(valors.EAnchura.Enabled);
    // From 90 to 270 the text stays vertical, so nothing is swapped. The values remember the last
    // rotation; swapping at every call would bring 5 back into the height.
    CanviaRotacioPosicio(valors, TAnglesRotacionEtiqueta::re270);  // vertical to vertical
    EXPECT_EQ(valors.EAltura.Text, QStringLiteral("25"));

    // The additional data of a formula offers its export width, of a label not.
    TValorsPropFormula formula;
    EXPECT_TRUE(formula.PartsDadesAddicionals().AmpladaExportVisible);
    EXPECT_FALSE(valors.PartsDadesAddicionals().AmpladaExportVisible);
    EXPECT_TRUE(valors.PartsDadesAddicionals().RotacioVisible);
    // The basic position values offer no rotation; the label's values add it.
    EXPECT_FALSE(TValorsPropietatsPosicio().PartsDadesAddicionals().RotacioVisible);
}

}  // namespace

namespace {

TEST(ItemDialogFieldSearch, AFieldsTypeCodePresetsTheFormulasChoices)
{
    struct Cas {
        const char* Codi;
        const char* L;
        const char* D;
        std::optional<TPresetCampFormula> Esperat;
    };
    // Codes with thousands separators ask for an export width above the field's length, 10 to 12
    // and 12 to 15, while code 13 keeps its 6. Code 16, the text of several lines, takes 30
    // whatever the length. An empty optional leaves that choice of the dialog unset, and an
    // unknown or blank code gives no preset at all.
    const QList<Cas> casos{
        {"0", "30", "0", TPresetCampFormula{0, QString("30"), std::nullopt, false, false, "30", 0}},
        {"5", "10", "2", TPresetCampFormula{1, QString("10"), QString("2"), false, true, "12", 1}},
        {"10", "12", "2", TPresetCampFormula{2, QString("12"), std::nullopt, true, true, "15", 1}},
        {"13", "6", "0", TPresetCampFormula{1, QString("6"), QString("0"), false, false, "6", 1}},
        {"14", "8", "0", TPresetCampFormula{5, std::nullopt, std::nullopt, false, false, "8", 0}},
        {"15", "5", "0", TPresetCampFormula{6, std::nullopt, std::nullopt, false, false, "5", 0}},
        {"16", "10", "0", TPresetCampFormula{7, std::nullopt, std::nullopt, false, false, "30", 0}},
        {"17", "8", "0", std::nullopt},
        {" ", "8", "0", std::nullopt},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.Codi);
        const auto preset = PresetCampFormula(cas.Codi, cas.L, cas.D);
        // Has to be an ASSERT: the comparisons below read both optionals, and this makes sure that
        // both hold a value or neither does.
        ASSERT_EQ(preset.has_value(), cas.Esperat.has_value());
        if (!preset)
            continue;
        EXPECT_EQ(preset->Tipus, cas.Esperat->Tipus);
        EXPECT_EQ(preset->Longitud, cas.Esperat->Longitud);
        EXPECT_EQ(preset->Decimals, cas.Esperat->Decimals);
        EXPECT_EQ(preset->DecimalsCap, cas.Esperat->DecimalsCap);
        EXPECT_EQ(preset->Milers, cas.Esperat->Milers);
        EXPECT_EQ(preset->AmpladaExport, cas.Esperat->AmpladaExport);
        EXPECT_EQ(preset->Alineacio, cas.Esperat->Alineacio);
    }
}

}  // namespace

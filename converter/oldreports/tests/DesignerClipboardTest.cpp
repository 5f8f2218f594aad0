// The old report designer's clipboard entry and its deletion step: the stream of the copied
// items, the limit of 200, the paste 3 mm off the original onto the page it grows, an external
// page owning what it receives, a damaged entry leaving nothing behind, and the questions asked
// for formulas with an identifier, from the last selected to the first.

#include "ComponentStream.h"
#include "DesignerClipboard.h"
#include "Etiqueta.h"
#include "Formula.h"
#include "Informe.h"
#include "NouShape.h"
#include "TwipsMeasures.h"

#include <gtest/gtest.h>

namespace {

// Copies report items into a byte entry, pastes that entry into a page and checks what arrives.
// The fixture prepares a report with one page 10000 wide and 1440 high; the tests place items on
// it, pass pointers to them to EscriuItemsPortapapers and give the resulting bytes to
// EnganxaItemsPortapapers. Tops and heights are negative because they run downwards, so a lower
// edge is a smaller number. The last test leaves the clipboard aside and deletes a selection
// through a callback that answers each question.
class DesignerClipboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        informe_.InicialitzaDisseny();
        plana_ = informe_.Plana(0);
        plana_->SetTBounds(0, 0, 10000, -1440);
    }

    // The report passed to the constructor counts the new item among its Components(), so the raw
    // pointer is not deleted here.
    template <class T>
    T* Item(qint32 parLeft, qint32 parTop, qint32 parWidth, qint32 parHeight)
    {
        auto* item = new T(&informe_);
        item->SetPare(plana_);
        item->SetTBounds(parLeft, parTop, parWidth, parHeight);
        return item;
    }

    // Controls that are not report items are skipped, so the counts below cover items alone.
    QList<TItemInforme*> ItemsPlana() const
    {
        QList<TItemInforme*> r;
        for (TComponentInforme* c : plana_->Controls())
            if (auto* i = dynamic_cast<TItemInforme*>(c))
                r.append(i);
        return r;
    }

    TInforme informe_;
    TPlanaDisseny* plana_ = nullptr;
};

TEST_F(DesignerClipboard, TheEntryIsAnUnnamedHolderWithTheItemsInSelectionOrder)
{
    auto* formula = Item<TFormula>(1440, -200, 2000, -300);
    formula->SetIdentificador(QStringLiteral("TOTAL"));
    auto* etiqueta = Item<TETiqueta>(100, -100, 900, -250);
    etiqueta->SetText(QStringLiteral("Importe"));
    // The formula was created first but the label is listed first, so the order of the children
    // below can only come from the list passed in.
    const std::optional<QByteArray> entrada = EscriuItemsPortapapers({etiqueta, formula});
    ASSERT_TRUE(entrada);
    EXPECT_TRUE(entrada->startsWith("TPF0"));
    QSet<QByteArray> classes = TRegistreClasses::Informe().Noms();
    classes.insert("TWinControl");
    const TObjecteStream arrel = LlegeixStreamComponents(*entrada, &classes);
    EXPECT_EQ(arrel.Classe, "TWinControl");
    EXPECT_TRUE(arrel.Nom.isEmpty());
    ASSERT_EQ(arrel.Fills.size(), 2);
    EXPECT_EQ(arrel.Fills[0].Classe, "TETiqueta");
    EXPECT_EQ(arrel.Fills[1].Classe, "TFormula");
    // A property missing from the stream gives nullopt, and value() then throws, so it fails the
    // test and cannot pass for a zero.
    const auto propietat = [](const TObjecteStream& parObjecte, const QByteArray& parNom) -> std::optional<TValorStream> {
        for (const TPropietatStream& p : parObjecte.Propietats)
            if (p.Nom == parNom)
                return p.Valor;
        return std::nullopt;
    };
    // The entry keeps the original position, 1440 and -200; the shift is applied when pasting.
    EXPECT_EQ(propietat(arrel.Fills[1], "TLeft").value().Enter, 1440);
    EXPECT_EQ(propietat(arrel.Fills[1], "TTop").value().Enter, -200);
}

TEST_F(DesignerClipboard, TwoHundredItemsAreCopiedTwoHundredAndOneNothing)
{
    QList<TItemInforme*> items;
    for (int i = 0; i < 201; ++i)
        items.append(Item<TETiqueta>(i * 10, 0, 100, -100));
    EXPECT_FALSE(EscriuItemsPortapapers(items).has_value());
    // Only the list gets shorter; the label itself stays on the page.
    items.removeLast();
    const std::optional<QByteArray> entrada = EscriuItemsPortapapers(items);
    ASSERT_TRUE(entrada);
    TInforme altre;
    altre.InicialitzaDisseny();
    EXPECT_EQ(EnganxaItemsPortapapers(*entrada, altre, *altre.Plana(0)).size(), 200);
}

TEST_F(DesignerClipboard, PastingTwiceGivesTwoCopiesEachThreeMillimetresOffTheOriginal)
{
    auto* formula = Item<TFormula>(1440, -200, 2000, -300);
    formula->SetIdentificador(QStringLiteral("TOTAL"));
    const QByteArray entrada = *EscriuItemsPortapapers({formula});
    const qint32 tres = m61::MmATwips(3);
    // Both rounds read the same bytes, which hold the original's position, so the second copy
    // lands exactly on the first and not 6 mm away.
    for (int vegada = 0; vegada < 2; ++vegada) {
        const QList<TItemInforme*> enganxats = EnganxaItemsPortapapers(entrada, informe_, *plana_);
        ASSERT_EQ(enganxats.size(), 1);
        auto* copia = dynamic_cast<TFormula*>(enganxats.first());
        ASSERT_TRUE(copia);
        EXPECT_EQ(copia->TLeft(), 1440 + tres);
        // Down is negative, so the shift is subtracted: 3 mm is 170 twips, which gives a left of
        // 1610 and a top of -370.
        EXPECT_EQ(copia->TTop(), -200 - tres);
        EXPECT_EQ(copia->TWidth(), 2000);
        // Nothing is renamed: the copy answers to the same identifier.
        EXPECT_EQ(copia->Identificador(), QStringLiteral("TOTAL"));
        EXPECT_EQ(copia->Owner(), &informe_);
        EXPECT_EQ(copia->Pare(), plana_);
        EXPECT_EQ(copia->Avaluador(), informe_.Avaluador());
        EXPECT_EQ(copia->LlistaSeleccio(), informe_.LlistaSeleccio());
    }
    EXPECT_EQ(ItemsPlana().size(), 3);
}

TEST_F(DesignerClipboard, APasteBelowThePageLowersItAndOnlyAWindowedOneWidensIt)
{
    auto* etiqueta = Item<TETiqueta>(9000, -1300, 900, -300);  // right 9900, bottom -1600 after the shift
    auto* forma = Item<TNouShape>(9500, -100, 900, -100);      // right 10400 + 170
    const QByteArray entrada = *EscriuItemsPortapapers({etiqueta, forma});
    const qint32 tres = m61::MmATwips(3);

    TInforme desti;
    desti.InicialitzaDisseny();
    TPlanaDisseny& plana = *desti.Plana(0);
    // Narrower than either item needs: the shifted label ends at 9000 + 170 + 900 = 10070 and the
    // shape at 10570.
    plana.SetTBounds(0, 0, 9500, -1440);
    const QList<TItemInforme*> enganxats = EnganxaItemsPortapapers(entrada, desti, plana);
    ASSERT_EQ(enganxats.size(), 2);
    const TItemInforme& copia = *enganxats.first();
    EXPECT_EQ(copia.TLeft(), 9000 + tres);
    EXPECT_EQ(plana.TWidth(), 9000 + tres + 900);  // the label's right edge, not the shape's
    // The new height is the label's shifted bottom edge: -1300 - 170 - 300 = -1770.
    EXPECT_EQ(plana.THeight(), copia.TTop() + copia.THeight());
    EXPECT_LT(plana.THeight(), -1440);
}

TEST_F(DesignerClipboard, AnExternalPageOwnsWhatItReceivesALabelTakesTheReportsLanguage)
{
    auto* etiqueta = Item<TETiqueta>(0, 0, 900, -300);
    etiqueta->SetText(QStringLiteral("Nombre"));
    const QByteArray entrada = *EscriuItemsPortapapers({etiqueta});
    // Set after the entry was written, so the language found on the pasted label comes from the
    // receiving report and not from the bytes.
    informe_.Setidioma(1);
    TPlanaDisseny* externa = informe_.AfegeixPlana();
    externa->SetExterna(true);
    externa->SetTBounds(0, 0, 9000, -1000);
    const QList<TItemInforme*> enganxats = EnganxaItemsPortapapers(entrada, informe_, *externa);
    ASSERT_EQ(enganxats.size(), 1);
    EXPECT_EQ(enganxats.first()->Owner(), externa);
    EXPECT_EQ(dynamic_cast<TETiqueta*>(enganxats.first())->Idioma(), 1);
}

TEST_F(DesignerClipboard, BytesThatAreNotAnEntryPasteNothingADamagedEntryLeavesNothing)
{
    const int abans = int(informe_.Components().size());
    TInforme altre;
    altre.InicialitzaDisseny();
    // The bytes of a whole saved report are turned down with an empty list, while the shortened
    // entry below throws.
    EXPECT_TRUE(EnganxaItemsPortapapers(altre.GuardaEnStream(), informe_, *plana_).isEmpty());

    QByteArray entrada = *EscriuItemsPortapapers({Item<TETiqueta>(0, 0, 900, -300), Item<TFormula>(0, 0, 900, -300)});
    // Counted once both originals exist, so a later difference could only be an item left over
    // from the failed paste.
    const int ambOriginals = int(informe_.Components().size());
    EXPECT_EQ(ambOriginals, abans + 2);
    // Only the end is lost; the start still reads as an entry, so the failure comes after reading
    // has begun.
    entrada.chop(6);
    EXPECT_THROW(EnganxaItemsPortapapers(entrada, informe_, *plana_), EStreamDanyat);
    EXPECT_EQ(informe_.Components().size(), ambOriginals);
    EXPECT_EQ(ItemsPlana().size(), 2);
}

TEST_F(DesignerClipboard, DeletionAsksForEachFormulaWithAnIdentifierFromTheLastSelected)
{
    auto* etiqueta = Item<TETiqueta>(0, 0, 900, -300);
    auto* total = Item<TFormula>(0, 0, 900, -300);
    // The blanks around the name are kept in the item but trimmed in the question, which asks for
    // "TOTAL".
    total->SetIdentificador(QStringLiteral(" TOTAL "));
    auto* senseNom = Item<TFormula>(0, 0, 900, -300);
    auto* iva = Item<TFormula>(0, 0, 900, -300);
    iva->SetIdentificador(QStringLiteral("IVA"));
    QStringList preguntes;
    // The label and the formula without an identifier go without a question and IVA goes after a
    // yes, which makes 3. The refusal for TOTAL keeps that one item and does not stop the rest.
    const int esborrats = EsborraItemsSeleccionats({etiqueta, total, senseNom, iva}, [&](const QString& parNom) {
        preguntes.append(parNom);
        return parNom == QLatin1String("IVA");
    });
    EXPECT_EQ(preguntes, (QStringList{"IVA", "TOTAL"}));
    EXPECT_EQ(esborrats, 3);
    ASSERT_EQ(ItemsPlana().size(), 1);
    EXPECT_EQ(ItemsPlana().first(), total);
}

}  // namespace

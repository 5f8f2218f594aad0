// The private clipboard text of copied report items: written from the items, read back into
// a band through the document reader.

#include "DesignerClipboard.h"
#include "DocumentStorage.h"
#include "Llistats.Motor.Informe.h"
#include "ShapeItems.h"
#include "TextItems.h"

#include <gtest/gtest.h>

namespace {

// The items are created with the band as parent and belong to it, so no test deletes them. The raw
// pointers are valid for as long as origen lives, and SetUp builds a new set before each test.
class DesignerClipboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banda = origen.Bandas()->fGetBanda(0);
        total = new tLLFormula(banda);
        total->Formula = QStringLiteral("SUM(E_IMPORTE)");
        total->TipoCampo = tLLtcpMonedaPrograma;
        total->LeftCm = 12.409;
        total->TopCm = 0.25;
        total->WidthCm = 3.5;
        total->Fuente.Bold = true;
        titol = new tLLEtiqueta(banda);
        // The accent and the inner quotes make the text pass through the writer's and the reader's
        // handling of special characters.
        titol->Textos = {QStringLiteral("Relación de facturas 'emitidas'"), QStringLiteral("Factures")};
        titol->LeftCm = 2.54;
        titol->TopCm = 1.005;
        linia = new tLLLinea(banda);
        linia->WidthCm = 18;
        linia->GrosorLineaMm1000 = 500;
    }

    tLLInforme origen;
    tLLBanda* banda = nullptr;
    tLLFormula* total = nullptr;
    tLLEtiqueta* titol = nullptr;
    tLLLinea* linia = nullptr;
};

TEST_F(DesignerClipboardTest, TextIsOneBandOfTheItemsWithCrLf)
{
    const QByteArray text = TexteClipboardItems({total, titol});
    EXPECT_TRUE(text.startsWith("object tLLBanda\r\nobject tLLFormula\r\n"));
    EXPECT_TRUE(text.endsWith("end\r\nend\r\n"));
    // The items stand between the band's opening line and its end in the order of the list, each
    // exactly as the document writer gives it. No property of the band itself is written.
    EXPECT_EQ(text, "object tLLBanda\r\n" + TexteDocumentDefinicio(*total) + TexteDocumentDefinicio(*titol) + "end\r\n");
    // Every line ends with CR LF, none with a bare LF.
    EXPECT_EQ(text.count('\n'), text.count("\r\n"));
    // A band among the objects is not an item.
    EXPECT_EQ(TexteClipboardItems({banda, linia}), "object tLLBanda\r\n" + TexteDocumentDefinicio(*linia) + "end\r\n");
    // An empty selection still gives a well-formed band, not an empty text.
    EXPECT_EQ(TexteClipboardItems({}), "object tLLBanda\r\nend\r\n");
}

TEST_F(DesignerClipboardTest, PastedItemsGiveTheSameTextByteForByte)
{
    const QByteArray text = TexteClipboardItems({total, titol, linia});
    tLLInforme desti;
    tLLBanda* bandaDesti = desti.AfegeixBanda(tLLTB_PiePagina);
    // Kind and height are set here so that any value taken over from the clipboard text would show
    // in the checks at the end.
    bandaDesti->HeightCm = 1.5;
    auto* existent = new tLLEtiqueta(bandaDesti);
    existent->Textos = {QStringLiteral("Página")};

    QString error;
    // New items go behind those the band already has, in the order of the text, and are returned
    // in that same order.
    const QList<tLLfItem*> nous = LlegeixClipboardItems(text, *bandaDesti, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(nous.size(), 3);
    EXPECT_EQ(bandaDesti->Items(), (QList<tLLfItem*>{existent, nous[0], nous[1], nous[2]}));
    for (tLLfItem* item : nous)
        EXPECT_EQ(item->parent(), bandaDesti);
    // Writing the pasted items again compares every property the writer puts out, including ones
    // this test does not name.
    EXPECT_EQ(TexteClipboardItems({nous[0], nous[1], nous[2]}), text);
    auto* formula = dynamic_cast<tLLFormula*>(nous[0]);
    // This must stop the test, since the lines below dereference the pointer.
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->Formula, QStringLiteral("SUM(E_IMPORTE)"));
    EXPECT_DOUBLE_EQ(formula->LeftCm, 12.409);
    // The band keeps its own kind and height.
    EXPECT_EQ(bandaDesti->TipoBanda, tLLTB_PiePagina);
    EXPECT_DOUBLE_EQ(bandaDesti->HeightCm, 1.5);
}

TEST_F(DesignerClipboardTest, TheTargetBandKeepsItsPropertiesWhateverTheTextSays)
{
    // The band properties here are valid and readable, so the text is accepted. They are read
    // without effect on the target band, and the label still arrives.
    const QByteArray text = "object tLLBanda\r\n  HeightCm = 25.000000000000000000\r\n  TipoBanda = tLLTB_Detalle\r\n" +
                            TexteDocumentDefinicio(*titol) + "end\r\n";
    tLLInforme desti;
    tLLBanda* peu = desti.AfegeixBanda(tLLTB_PiePagina);
    peu->HeightCm = 1.5;
    EXPECT_EQ(LlegeixClipboardItems(text, *peu).size(), 1);
    EXPECT_EQ(peu->TipoBanda, tLLTB_PiePagina);
    EXPECT_DOUBLE_EQ(peu->HeightCm, 1.5);
}

struct CasDolent {
    const char* nom;
    const char* text;
};

void PrintTo(const CasDolent& c, std::ostream* os) { *os << c.nom; }

class ClipboardDolentTest : public ::testing::TestWithParam<CasDolent> {};

// Reading is all or nothing. In "an item after a bad one" the first label is valid, yet it must
// not stay in the band once the second fails.
TEST_P(ClipboardDolentTest, NothingIsAdded)
{
    tLLInforme desti;
    tLLBanda* banda = desti.Bandas()->fGetBanda(0);
    // A label already in the band shows that a failed paste takes nothing away either.
    auto* existent = new tLLEtiqueta(banda);
    QString error;
    EXPECT_TRUE(LlegeixClipboardItems(QByteArray(GetParam().text), *banda, &error).isEmpty());
    // An empty list alone cannot tell a failure from a band without items, so the error text is
    // what marks the failure. Even an empty text counts as one.
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(banda->Items(), QList<tLLfItem*>{existent});
}

// In "no end" the single end closes the label and leaves the band open. In "trailing text" the
// first object is complete, but a second root follows it.
INSTANTIATE_TEST_SUITE_P(Taula, ClipboardDolentTest, ::testing::Values(
    CasDolent{"empty", ""},
    CasDolent{"another root", "object tLLInforme\r\nend\r\n"},
    CasDolent{"unknown class", "object tLLBanda\r\nobject TShellExecute\r\nend\r\nend\r\n"},
    CasDolent{"an item after a bad one",
              "object tLLBanda\r\nobject tLLEtiqueta\r\nend\r\nobject tLLEtiqueta\r\nNoExiste = 1\r\nend\r\nend\r\n"},
    CasDolent{"no end", "object tLLBanda\r\nobject tLLEtiqueta\r\nend\r\n"},
    CasDolent{"trailing text", "object tLLBanda\r\nend\r\nobject tLLBanda\r\nend\r\n"}));

TEST(DesignerClipboard, BoundsOfTheReaderHold)
{
    // Nesting deeper than any document may.
    QByteArray text = "object tLLBanda\r\n";
    for (int i = 0; i < 40; ++i)
        text += "object tLLBanda\r\n";
    // One root and 40 nested bands make 41 opened objects, closed by 41 ends. The text is
    // balanced, so its depth is the only reason left to refuse it.
    for (int i = 0; i < 41; ++i)
        text += "end\r\n";
    tLLInforme desti;
    tLLBanda* banda = desti.Bandas()->fGetBanda(0);
    QString error;
    EXPECT_TRUE(LlegeixClipboardItems(text, *banda, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(banda->Items().isEmpty());
    // Parts and bands inside the band are no items: they are dropped, with what they hold.
    for (const char* classe : {"tLLInforme", "tLLPDF"})
        EXPECT_TRUE(LlegeixClipboardItems("object tLLBanda\r\nobject " + QByteArray(classe) + "\r\nend\r\nend\r\n", *banda)
                        .isEmpty())
            << classe;
    EXPECT_TRUE(banda->Items().isEmpty());
    // The label sits in the inner band, not directly in the root. Dropping the inner band must
    // take the label along and not lift it into the target.
    EXPECT_TRUE(LlegeixClipboardItems("object tLLBanda\r\nobject tLLBanda\r\nobject tLLEtiqueta\r\nend\r\nend\r\nend\r\n",
                                      *banda)
                    .isEmpty());
    EXPECT_TRUE(banda->Items().isEmpty());
}

}  // namespace

/*
 * Stores report documents as text, reads them back and checks that nothing is lost on the way.
 * FillDocument builds a tree of objects, TexteDocumentDefinicio writes it and
 * CarregaDocumentDefinicio fills a fresh document from the bytes. The usual proof is to write the
 * copy again and compare it with the first text, backed by checks on single properties. Other
 * tests feed hand-made text to see what the reader repairs or refuses, and pass a second document
 * as letterheads.
 */
#include "ReportTestSupport.h"

namespace {

// A document using every kind of property its classes store.
void FillDocument(tLLDocument& parDocument)
{
    parDocument.CondicionFiltroUsuario = QStringLiteral("C_NUM > 1");
    parDocument.Copias = 2;
    // Objects are made with new and handed their parent. They hang from it as QObject children, so
    // the tree is destroyed with the document and nothing here deletes them.
    auto* informe = new tLLInforme(&parDocument);
    // Longer than 64 characters and holding apostrophes, so that the writer has to both split and
    // escape this one string.
    informe->SQL = QStringLiteral("SELECT C_NUM, C_NOMBRE, C_GRUPO, C_IMPORTE FROM CLI WHERE C_NOMBRE <> 'l''a' ORDER BY C_NUM");
    informe->Papel.Tipo = tLLTP_DINA5;
    informe->Papel.OrientacionInforme = tLLTO_Apaisado;
    informe->Papel.MargenIzquierdoCm = 1.25;
    informe->ImprimirMembretes = false;
    tLLGrupo* group = informe->AfegeixGrup();
    group->FormulaCambio = QStringLiteral("C_GRUPO");
    group->FormulaIndicaValor = false;
    // A new part already has one band. Its pointer is kept because the group header added next
    // comes ahead of it: on reading back, the header is band 0 and this one band 1.
    tLLBanda* detail = informe->Bandas()->fGetBanda(0);
    detail->HeightCm = 2.5;
    detail->NumeroEtiquetasLinea = 3;
    tLLBanda* header = informe->AfegeixBanda(tLLTB_CabeceraGrupo);
    header->CabGrupoReImprimirAlCambiarPagina = true;
    auto* label = new tLLEtiqueta(header);
    label->Textos << QStringLiteral("l'acció") << QStringLiteral("second");
    label->Fuente.Bold = true;
    label->Fuente.Italic = true;
    label->Fuente.Size = 12;
    label->Alineacion = tLLaCentrado;
    label->Rotacion = tLLr90;
    auto* formula = new tLLFormula(detail);
    formula->Formula = QStringLiteral("C_IMPORTE");
    formula->TipoCampo = tLLtcpMonedaPrograma;
    // Negative on purpose, like AnchuraAlExportar below: the sign has to survive the trip through
    // text.
    formula->Decimales = -2;
    formula->TipoSuma = tLLTipoSumaFormulaGRUPO;
    formula->GrupoSuma = 0;
    formula->MostrarSeparadorMiles = false;
    formula->AnchuraAlExportar = -12;
    formula->LeftCm = 0.1;
    formula->Tag = 7;
    auto* background = new tLLEtiqueta(informe->Fondo());
    background->Textos << QStringLiteral("BORRADOR");
}

TEST(DocumentStorageTest, AStoredDocumentReadsBackWithEveryPropertyAndWritesTheSameText)
{
    tLLDocument original;
    FillDocument(original);
    const QByteArray text = TexteDocumentDefinicio(original);
    // Pins the layout itself: CRLF line ends, two blanks for each level, and the document's own
    // properties before its children.
    EXPECT_TRUE(text.startsWith("object tLLDocument\r\n  CondicionFiltroUsuario = 'C_NUM > 1'\r\n  Copias = 2\r\n"));
    EXPECT_TRUE(text.contains("      HeightCm = 2.500000000000000000\r\n"));
    // The apostrophe and the accented letter leave the quotes as character codes 39 and 243, so
    // the stored text is plain ASCII here.
    EXPECT_TRUE(text.contains("'l'#39'acci'#243\r\n"));
    EXPECT_TRUE(text.contains("Fuente.Style = [fsBold, fsItalic]"));
    // A long string goes on its own lines in pieces of 64 characters joined by +. The first piece
    // ends inside C_NOMBRE, so pieces do not respect words.
    EXPECT_TRUE(text.contains("    SQL =\r\n      'SELECT C_NUM, C_NOMBRE, C_GRUPO, C_IMPORTE FROM CLI WHERE C_NOMB' +\r\n"));
    // No type was set on the first band and none may be written for it; the reader gets that value
    // from constructing the band.
    EXPECT_FALSE(text.contains("TipoBanda = tLLTB_Detalle"));

    tLLDocument copy;
    QString error;
    ASSERT_TRUE(CarregaDocumentDefinicio(copy, text, nullptr, true, &error)) << error.toStdString();
    // Equal text covers properties without a check of their own below, such as the paper
    // orientation. It cannot notice a property that is never written, which is why values are also
    // compared directly.
    EXPECT_EQ(TexteDocumentDefinicio(copy), text);
    ASSERT_EQ(copy.Parts().size(), 1);
    tLLInforme* informe = copy.Parts()[0];
    EXPECT_EQ(informe->SQL, original.Parts()[0]->SQL);
    EXPECT_EQ(informe->Papel.Tipo, tLLTP_DINA5);
    EXPECT_DOUBLE_EQ(informe->Papel.MargenIzquierdoCm, 1.25);
    EXPECT_FALSE(informe->ImprimirMembretes);
    ASSERT_EQ(informe->Bandas()->Count(), 2);
    EXPECT_EQ(informe->Bandas()->fGetBanda(0)->TipoBanda, tLLTB_CabeceraGrupo);
    // value(0) gives null on an empty list and the cast gives null for another class, so the
    // assertion stops the test before the pointer is used.
    auto* label = dynamic_cast<tLLEtiqueta*>(informe->Bandas()->fGetBanda(0)->Items().value(0));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Textos, (QStringList{"l'acció", "second"}));
    EXPECT_TRUE(label->Fuente.Bold && label->Fuente.Italic && !label->Fuente.Underline);
    EXPECT_EQ(label->Rotacion, tLLr90);
    auto* formula = dynamic_cast<tLLFormula*>(informe->Bandas()->fGetBanda(1)->Items().value(0));
    ASSERT_TRUE(formula);
    EXPECT_EQ(formula->Decimales, -2);
    EXPECT_EQ(formula->AnchuraAlExportar, -12);
    EXPECT_EQ(formula->Tag, 7);
    EXPECT_EQ(informe->Grupos()->fGetGrupo(0)->FormulaIndicaValor, false);
    EXPECT_EQ(informe->Fondo()->Items().size(), 1);
}

TEST(DocumentStorageTest, ReadingRepairsEachPart)
{
    // Stored without groups and with an empty band list.
    const QByteArray text = "object tLLDocument\r\n  object tLLInforme\r\n    object tLLBandas\r\n    end\r\n"
                            "  end\r\n  object tLLInforme\r\n    object tLLBandas\r\n      object tLLBanda\r\n"
                            "        HeightCm = 1.000000000000000000\r\n      end\r\n      object tLLBanda\r\n"
                            "        TipoBanda = tLLTB_PiePagina\r\n      end\r\n    end\r\n  end\r\nend\r\n";
    tLLDocument document;
    ASSERT_TRUE(CarregaDocumentDefinicio(document, text, nullptr, true));
    ASSERT_EQ(document.Parts().size(), 2);
    // The stored band list is empty, so this band comes from the repair. Its height of 2.0 appears
    // nowhere in the text.
    EXPECT_EQ(document.Parts()[0]->Bandas()->Count(), 1);
    EXPECT_DOUBLE_EQ(document.Parts()[0]->Bandas()->fGetBanda(0)->HeightCm, 2.0);
    EXPECT_EQ(document.Parts()[0]->Grupos()->Count(), 0);
    EXPECT_EQ(document.Parts()[1]->Bandas()->Count(), 2);
    // A part is constructed with its own band list, so the stored one must not end up beside it as
    // a second.
    EXPECT_EQ(document.Parts()[1]->Components<tLLBandas>().size(), 1);
    EXPECT_EQ(document.Parts()[1]->Bandas()->fGetBanda(1)->TipoBanda, tLLTB_PiePagina);
    // An empty text is an empty document.
    EXPECT_TRUE(CarregaDocumentDefinicio(document, QByteArray(), nullptr, true));
    // The same document held two parts a moment ago, so reading also discards what was there
    // before.
    EXPECT_TRUE(document.Parts().isEmpty());
}

// A banded part stored anywhere but under the document (inside a band, an item or another
// part) is repaired like the others: storing what was read gives the same text every time.
TEST(DocumentStorageTest, ANestedPartIsRepairedWhereverItStands)
{
    tLLDocument document;
    auto* part = new tLLInforme(&document);
    part->SQL = QStringLiteral("SELECT 1 FROM CLI");
    tLLBanda* band = part->Bandas()->fGetBanda(0);
    auto* label = new tLLEtiqueta(band);
    label->Textos << QStringLiteral("Fuera de sitio");
    new tLLInforme(band);
    new tLLInforme(label);
    (new tLLInforme(part))->SQL = QStringLiteral("SELECT 2 FROM CLI");
    const QByteArray first = TexteDocumentDefinicio(document);

    QByteArray text = first;
    // Each round reads what the previous one wrote, so an object added by every repair would pile
    // up. The size is compared first because it shows such growth at a glance.
    for (int round = 1; round <= 3; ++round) {
        tLLDocument read;
        ASSERT_TRUE(CarregaDocumentDefinicio(read, text, nullptr, true));
        const QByteArray again = TexteDocumentDefinicio(read);
        EXPECT_EQ(again.size(), first.size()) << "round " << round;
        EXPECT_EQ(again, first) << "round " << round;
        text = again;
    }
    tLLDocument read;
    ASSERT_TRUE(CarregaDocumentDefinicio(read, text, nullptr, true));
    QList<tLLInforme*> nested;
    // A std::function because the lambda calls itself. It descends into parts too, since a part
    // may hold another one.
    std::function<void(const QObject&)> collect = [&](const QObject& parent) {
        for (QObject* child : parent.children()) {
            if (auto* part = dynamic_cast<tLLInforme*>(child))
                nested << part;
            collect(*child);
        }
    };
    collect(read);
    // The part under the document plus the three nested in its band, in its label and in the part
    // itself.
    ASSERT_EQ(nested.size(), 4);
    for (tLLInforme* each : nested) {
        EXPECT_EQ(each->Components<tLLFondo>().size(), 1);
        EXPECT_EQ(each->Components<tLLBandas>().size(), 1);
        EXPECT_EQ(each->Components<tLLGrupos>().size(), 1);
        EXPECT_EQ(each->Bandas()->Count(), 1);
    }
}

TEST(DocumentStorageTest, LetterheadsJoinEveryPartAndAreNotStoredAgain)
{
    tLLDocument letterheads;
    auto* source = new tLLInforme(&letterheads);
    // The height of 3 and the single label mark this band, so that it can be recognised once it
    // has joined other parts.
    source->Bandas()->fGetBanda(0)->HeightCm = 3;
    new tLLEtiqueta(source->Bandas()->fGetBanda(0));
    const QByteArray letterheadText = TexteDocumentDefinicio(letterheads);

    tLLDocument original;
    FillDocument(original);
    new tLLInforme(&original);
    const QByteArray text = TexteDocumentDefinicio(original);
    tLLDocument document;
    ASSERT_TRUE(CarregaDocumentDefinicio(document, text, &letterheadText, true));
    // The letterhead band goes first in both parts, even in the one from FillDocument, where
    // ImprimirMembretes is false.
    for (tLLInforme* part : document.Parts()) {
        tLLBanda* first = part->Bandas()->fGetBanda(0);
        EXPECT_EQ(first->TipoBanda, tLLTB_MembretePagina);
        EXPECT_DOUBLE_EQ(first->HeightCm, 3);
        EXPECT_EQ(first->Items().size(), 1);
    }
    // The text was taken before any letterhead was joined, so equality means the added bands are
    // left out of what is written.
    EXPECT_EQ(QString::fromLatin1(TexteDocumentDefinicio(document)).toStdString(), QString::fromLatin1(text).toStdString());
}

TEST(DocumentStorageTest, UntrustedTextIsRefusedWithItsReason)
{
    struct Case {
        QByteArray text;
        const char* reason;
    };
    // Forty objects opened and none closed. The expected reason is the depth, not the missing end,
    // so the limit has to act while reading goes down.
    QByteArray deep = "object tLLDocument\r\n";
    for (int i = 0; i < 40; ++i)
        deep += "object tLLInforme\r\n";
    // Each reason is a fragment of the message, enough to tell one refusal from another. The block
    // 255044462 has nine hexadecimal digits, which cannot make whole bytes, so it fails earlier
    // than the check on the PDF content.
    const Case cases[] = {
        {"object tLLDocument\r\n  object TForm1\r\n  end\r\nend\r\n", "clase desconocida TForm1"},
        {"object tLLDocument\r\n  object tLLFusionRTF\r\n    object tLLRTF\r\n      Texto = {68656C6C6F}\r\n"
         "    end\r\n  end\r\nend\r\n",
         "no está en formato RTF"},
        {"object tLLDocument\r\n  object tLLPDF\r\n    Contenido = {68656C6C6F}\r\n  end\r\nend\r\n",
         "no es un documento PDF"},
        {"object tLLDocument\r\n  object tLLPDF\r\n    Contenido = {255044462}\r\n  end\r\nend\r\n",
         "bloque binario no válido"},
        {"object tLLDocument\r\n  object tLLDocument\r\n  end\r\nend\r\n", "dentro de otro"},
        {"object tLLDocument\r\n  Copias = 'x'\r\nend\r\n", "Copias"},
        {"object tLLDocument\r\n  Desconocida = 1\r\nend\r\n", "no existe"},
        {"object tLLDocument\r\n  CondicionFiltroUsuario = 'abc\r\nend\r\n", "sin cerrar"},
        {"object tLLDocument\r\n", "falta"},
        {deep, "niveles"},
        {"object tLLInforme\r\nend\r\n", "Se esperaba tLLDocument"},
    };
    for (const Case& c : cases) {
        tLLDocument document;
        QString error;
        EXPECT_FALSE(CarregaDocumentDefinicio(document, c.text, nullptr, true, &error)) << c.reason;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
    }
}

}  // namespace

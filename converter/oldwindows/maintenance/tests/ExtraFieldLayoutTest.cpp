// Extra-field layouts of old tables: the default layout of a table's added fields, the stored
// document written, read back by this reader and by python3-dbf with an XML reader, the runs of
// each element kind, the value lists, and the cleaning after a table lost fields.

#include "ExtraFieldFixture.h"
#include "ProcesPython.h"

#include "ConfigurationDocuments.h"
#include "FieldDictionary.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "W22CExtra.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

class ExtraFieldLayout : public ExtraFieldFixture {
protected:
    // The definition is the QObject parent of the sheet and deletes it, so the tests never do.
    // Children keep the order in which they were created, which is the order of the sheets.
    static tCExtra_ScrollBox* Fulla(tW22CExtra_Definicio& parDefinicio, const QString& parNom)
    {
        auto* fulla = new tCExtra_ScrollBox(&parDefinicio);
        fulla->FNombre = parNom;
        return fulla;
    }
    // Collects the direct children that are of type T or derived from it, in order of creation.
    // Asking for tCExtra_AmbEtiqueta gives the elements that can have a label, whatever their
    // kind.
    template <class T>
    static std::vector<T*> Elements(const QObject& parFulla)
    {
        std::vector<T*> elements;
        for (QObject* fill : parFulla.children())
            if (auto* element = dynamic_cast<T*>(fill))
                elements.push_back(element);
        return elements;
    }
    static std::vector<tCExtra_ScrollBox*> Fulles(const tW22CExtra_Definicio& parDefinicio)
    {
        return Elements<tCExtra_ScrollBox>(parDefinicio);
    }

    // The stored document of a key as python3-dbf and Python's XML reader see it: one line per
    // sheet, its name and its element tags.
    static QStringList LecturaPython(const QString& parClau, const OldDataFixture& parFixture)
    {
        // With -c the arguments after the program start at argv[1]: the table, then the key. The
        // key column is padded, hence the strip. A memo handed over as text is turned back into
        // Latin-1 bytes, so that the XML reader decodes it by the encoding the document itself
        // declares.
        const QString programa = QStringLiteral(
            "import dbf, sys, xml.etree.ElementTree as ET\n"
            "t = dbf.Table(sys.argv[1]); t.open(dbf.READ_ONLY)\n"
            "for r in t:\n"
            "    if r.c_ident.strip() != sys.argv[2]: continue\n"
            "    raw = r.c_datos if isinstance(r.c_datos, bytes) else r.c_datos.encode('latin-1')\n"
            "    root = ET.fromstring(raw)\n"
            "    for h in root.findall('hoja'):\n"
            "        print(h.findtext('nombre') + ':' + ','.join(e.tag for e in h if e.tag != 'nombre'))\n");
        ProcesPython python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"), programa, parFixture.Local(QStringLiteral("TXCNF01.DBF")), parClau});
        python.waitForFinished();
        return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    QObject control_;  // stands for the control the designer built for an element
};

// The added fields of a table and the elements expected for them, in order. Fewer expected
// elements than fields means that some field gets no place.
struct TCasDefecte {
    std::vector<TCampAfegit> Camps;
    // Per element: field, label text, label x, label y, x, y; a memo is marked with "M".
    std::vector<std::tuple<const char*, const char*, int, int, int, int>> Esperats;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class DefaultLayout : public ExtraFieldLayout, public ::testing::WithParamInterface<TCasDefecte> {};

TEST_P(DefaultLayout, AddedFieldsArePlacedByTheirColumnMarkers)
{
    Clients(GetParam().Camps);
    tW22CExtra_Definicio definicio;
    definicio.FNomTaula = QStringLiteral("TXCLI");
    // The sheet has to exist before the call, which places the elements on it and makes none
    // itself.
    Fulla(definicio, QStringLiteral("Campos Extra"));
    CreaCampsExtraPerDefecte(kTaulaClients, &definicio);
    const auto elements = Elements<tCExtra_AmbEtiqueta>(*Fulles(definicio).front());
    // Fatal, because the loop below uses the same index for both lists.
    ASSERT_EQ(elements.size(), GetParam().Esperats.size());
    for (size_t n = 0; n < elements.size(); ++n) {
        const auto& [camp, etiqueta, etiX, etiY, x, y] = GetParam().Esperats[n];
        SCOPED_TRACE(camp);
        EXPECT_EQ(elements[n]->FCampo, QString::fromLatin1(camp));
        // The label is the field name without its marker, in lower case after the first letter:
        // IMPORTE_12 gives "Importe".
        EXPECT_EQ(elements[n]->FEtiTexto, QString::fromLatin1(etiqueta));
        EXPECT_EQ(elements[n]->FEtiX, etiX);
        EXPECT_EQ(elements[n]->FEtiY, etiY);
        EXPECT_EQ(elements[n]->FX, x);
        EXPECT_EQ(elements[n]->FY, y);
    }
}

// A marker n puts the element at x = 8n + 5: 12 gives 101, 15 gives 125, 05 gives 45. Rows are 25
// apart and a label stands 2 lower than a field beside it, so UNO is at 11 and DOS at 36, with
// labels at 13 and 38. With A the label stays at 13 and its field drops by 20 to 31; the next row
// is then 31 + 25 = 56, where OTRO stands. In the third case OTRO follows the memo and is not
// placed.
INSTANTIATE_TEST_SUITE_P(
    Tables, DefaultLayout,
    ::testing::Values(
        // The same row while the column grows; the label above moves the next row down by 20.
        TCasDefecte{{{"IMPORTE_12", 9, 6, 12}, {"CODIGO_A15", 0, 1, 10}, {"OTRO", 0, 1, 5}},
                    {{"IMPORTE_12", "Importe", 101, 13, 181, 11},
                     {"CODIGO_A15", "Codigo ", 125, 13, 125, 31},
                     {"OTRO", "Otro", 13, 58, 101, 56}}},
        // "N" after the marker: no label, the field at its column.
        TCasDefecte{{{"VALORS_N05", 0, 1, 5}}, {{"VALORS_N05", "", 0, 0, 45, 11}}},
        // Fields without marker: one row each at column 2; a memo ends the layout.
        TCasDefecte{{{"NOTAS", 16, 16, 10}, {"OTRO", 0, 1, 5}}, {{"NOTAS", "Notas", 13, 13, 101, 11}}},
        TCasDefecte{{{"UNO", 0, 1, 5}, {"DOS", 0, 1, 5}},
                    {{"UNO", "Uno", 13, 13, 101, 11}, {"DOS", "Dos", 13, 38, 101, 36}}}));

TEST_F(ExtraFieldLayout, DefaultsNeedASheetAndAddedFields)
{
    tW22CExtra_Definicio definicio;
    CreaCampsExtraPerDefecte(kTaulaClients, &definicio);  // no sheet
    EXPECT_TRUE(definicio.children().isEmpty());
    // A null definition is accepted and does nothing.
    CreaCampsExtraPerDefecte(kTaulaClients, nullptr);
    // Now there is a sheet but the table has only its standard field, which never gets an element,
    // so the sheet stays empty.
    Clients({});
    Fulla(definicio, QStringLiteral("Campos Extra"));
    CreaCampsExtraPerDefecte(kTaulaClients, &definicio);
    EXPECT_TRUE(Fulles(definicio).front()->children().isEmpty());
}

TEST_F(ExtraFieldLayout, StoredLayoutReadsBackWithEmptySheetsLast)
{
    const QString clau = QStringLiteral("C_EXTRA_TXCLI");
    tW22CExtra_Definicio definicio;
    definicio.FNomTaula = QStringLiteral("TXCLI");
    tCExtra_ScrollBox* general = Fulla(definicio, QStringLiteral("General"));
    // Stands between two sheets with elements on purpose. The stored document has General and
    // Importes first and then an empty sheet named "Campos Extra"; the name given here is not
    // kept.
    Fulla(definicio, QStringLiteral("Vacía"));
    tCExtra_ScrollBox* importes = Fulla(definicio, QStringLiteral("Importes"));
    // The frame is created first and the label last, the reverse of the order in which they are
    // stored, so the test also shows that the writer groups the elements by kind.
    auto* marc = new tCExtra_Marc(general);
    marc->FPtrWinControl = &control_;
    marc->FX = 5, marc->FY = 6, marc->FAncho = 300, marc->FAlto = 80, marc->FTexto = QStringLiteral("Datos añadidos");
    auto* editor = new tCExtra_Editor(general);
    editor->FPtrWinControl = &control_;
    // A negative position is valid and must come back as it was.
    editor->FX = 101, editor->FY = -11, editor->FCampo = QStringLiteral("CODIGO_A15");
    editor->FEtiX = 13, editor->FEtiY = 13, editor->FEtiTexto = QStringLiteral("Código");
    // The value list opens with \x02; then each entry is the value, \x01, its text and a closing
    // \x02. Here S shows "Sí" and N shows "No".
    editor->FValores = QStringLiteral("\x02S\x01Sí\x02N\x01No\x02");
    auto* etiqueta = new tCExtra_EtiquetaSola(general);
    etiqueta->FPtrWinControl = &control_;
    etiqueta->FX = 1, etiqueta->FY = 2, etiqueta->FTexto = QStringLiteral("Nota");
    auto* sensecontrol = new tCExtra_Editor(general);  // never built: not written
    sensecontrol->FCampo = QStringLiteral("OTRO");
    auto* importe = new tCExtra_Editor(importes);
    importe->FPtrWinControl = &control_;
    importe->FCampo = QStringLiteral("IMPORTE_12");
    // -999 in both coordinates means that there is no label, which TeEtiqueta reports as false
    // after reading back.
    importe->FEtiX = -999, importe->FEtiY = -999;  // the designer removed its label

    GravaDefinicioCampsExtra(clau, definicio);
    const QByteArray bytes = BytesGuardats(clau);
    // The declared encoding and the bytes must agree: the ñ below is the single byte F1, as
    // Latin-1 has it, and not the two bytes of UTF-8.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    EXPECT_TRUE(bytes.contains("\n        <VERSION>000001</VERSION>"));
    EXPECT_TRUE(bytes.contains("<texto>Datos a\xf1""adidos</texto>"));
    // General lists one editor although two were created: the one without a control was left out.
    EXPECT_EQ(LecturaPython(clau, fixture_),
              (QStringList{QStringLiteral("General:etiqueta,editor,marco"), QStringLiteral("Importes:editor"),
                           QStringLiteral("Campos Extra:")}));

    // A fresh definition, so whatever it holds afterwards came from the stored document.
    tW22CExtra_Definicio leida;
    leida.FNomTaula = QStringLiteral("TXCLI");
    ASSERT_TRUE(CarregaDefinicioCampsExtra(clau, leida));
    const auto fulles = Fulles(leida);
    ASSERT_EQ(fulles.size(), 3u);
    EXPECT_EQ(fulles[0]->FNombre, QStringLiteral("General"));
    EXPECT_EQ(fulles[1]->FNombre, QStringLiteral("Importes"));
    EXPECT_EQ(fulles[2]->FNombre, QStringLiteral("Campos Extra"));
    ASSERT_EQ(fulles[0]->children().size(), 3);
    const auto editors = Elements<tCExtra_Editor>(*fulles[0]);
    ASSERT_EQ(editors.size(), 1u);
    EXPECT_EQ(editors[0]->FValores, editor->FValores);
    EXPECT_EQ(editors[0]->FEtiTexto, QStringLiteral("Código"));
    EXPECT_EQ(editors[0]->FY, -11);
    // Reading restores the data of an element but builds no control. As the writer skips elements
    // without one, the controls have to be built before a loaded layout is saved again.
    EXPECT_EQ(editors[0]->FPtrWinControl, nullptr);
    const auto marcs = Elements<tCExtra_Marc>(*fulles[0]);
    ASSERT_EQ(marcs.size(), 1u);
    EXPECT_EQ(marcs[0]->FTexto, QStringLiteral("Datos añadidos"));
    EXPECT_EQ(marcs[0]->FAncho, 300);
    const auto sensEtiqueta = Elements<tCExtra_Editor>(*fulles[1]);
    ASSERT_EQ(sensEtiqueta.size(), 1u);
    EXPECT_FALSE(sensEtiqueta[0]->TeEtiqueta());
    EXPECT_TRUE(fulles[2]->children().isEmpty());

    // Nothing left to write deletes the stored layout.
    tW22CExtra_Definicio buida;
    // A sheet without elements counts as nothing to write. Saving it removes the row stored above,
    // and loading the key then answers false.
    Fulla(buida, QStringLiteral("General"));
    GravaDefinicioCampsExtra(clau, buida);
    EXPECT_TRUE(BytesGuardats(clau).isEmpty());
    tW22CExtra_Definicio cap;
    EXPECT_FALSE(CarregaDefinicioCampsExtra(clau, cap));
}

TEST_F(ExtraFieldLayout, ARemovedFieldIsSkippedAloneAndOtherKindsStillRead)
{
    const QString clau = QStringLiteral("C_EXTRA_TXCLI");
    // Of the five editors two are read. BORRADO is not a field of the table and the next one names
    // no field; each is skipped without ending the run. CODIGO_A15 does exist, so the last editor
    // is missed only for its place: the reader takes each kind as one unbroken run, and the memo
    // has already ended that of the editors.
    GravaText(clau, QStringLiteral(
        "<C_EXTRA_TXCLI><VERSION>000001</VERSION><hoja><nombre>H</nombre>"
        "<etiqueta><x>1</x><y>2</y><texto>T</texto></etiqueta>"
        "<editor><x>  -7xx</x><y>3</y><campo>OTRO</campo>"
        "<Valores><item><valor></valor><texto>x</texto></item><item><valor> </valor></item>"
        "<item><valor>B</valor><texto>Bajo</texto></item></Valores></editor>"
        "<editor><x>4</x><campo>BORRADO</campo></editor>"
        "<editor><x>5</x></editor>"
        "<editor><x>6</x><campo>IMPORTE_12</campo></editor>"
        "<memo><x>9</x><w>120</w><h>40</h><campo>CODIGO_A15</campo></memo>"
        "<marco><texto>M</texto></marco>"
        "<editor><x>8</x><campo>CODIGO_A15</campo></editor>"
        "</hoja></C_EXTRA_TXCLI>"));
    tW22CExtra_Definicio definicio;
    definicio.FNomTaula = QStringLiteral("TXCLI");
    ASSERT_TRUE(CarregaDefinicioCampsExtra(clau, definicio));
    const tCExtra_ScrollBox& fulla = *Fulles(definicio).front();
    const auto editors = Elements<tCExtra_Editor>(fulla);
    ASSERT_EQ(editors.size(), 2u);  // the editor after the frame stands outside its run
    // The number is read from "  -7xx": leading blanks and whatever follows the digits are
    // ignored.
    EXPECT_EQ(editors[0]->FX, -7);
    // Of the three items two remain: the empty value becomes one blank, and the item without a
    // text is dropped. The literals are split because a hexadecimal escape takes every hex digit
    // after it, so "\x01Bajo" written in one piece would swallow the B and the a.
    EXPECT_EQ(editors[0]->FValores, QStringLiteral("\x02 \x01x\x02") + QStringLiteral("B\x01""Bajo\x02"));
    EXPECT_EQ(editors[1]->FCampo, QStringLiteral("IMPORTE_12"));
    const auto memos = Elements<tCExtra_Memo>(fulla);
    // CODIGO_A15 is a text field, yet it is read as a memo: the tag decides the kind of the
    // element, not the field.
    ASSERT_EQ(memos.size(), 1u);
    EXPECT_EQ(memos[0]->FAncho, 120);
    EXPECT_EQ(memos[0]->FAlto, 40);
    EXPECT_EQ(Elements<tCExtra_EtiquetaSola>(fulla).size(), 1u);
    EXPECT_EQ(Elements<tCExtra_Marc>(fulla).size(), 1u);
}

TEST_F(ExtraFieldLayout, OtherVersionsAndTheUsersTableReadNothing)
{
    GravaText(QStringLiteral("C_EXTRA_TXCLI"),
              QStringLiteral("<OTRA><VERSION>000002</VERSION><hoja><nombre>H</nombre></hoja></OTRA>"));
    tW22CExtra_Definicio definicio;
    definicio.FNomTaula = QStringLiteral("TXCLI");
    // True says only that a document is stored under the key. With a foreign root and version no
    // sheet is made from it, so a caller must also look at the children.
    EXPECT_TRUE(CarregaDefinicioCampsExtra(QStringLiteral("C_EXTRA_TXCLI"), definicio));
    EXPECT_TRUE(definicio.children().isEmpty());

    GravaText(QStringLiteral("C_EXTRA_M61US"),
              QStringLiteral("<C_EXTRA_M61US><VERSION>000001</VERSION><hoja><nombre>H</nombre></hoja></C_EXTRA_M61US>"));
    // This document has the current version and a sheet, and is refused all the same because of
    // its table.
    EXPECT_FALSE(CarregaDefinicioCampsExtra(QStringLiteral("C_EXTRA_M61US"), definicio));
    EXPECT_TRUE(definicio.children().isEmpty());
    EXPECT_FALSE(CarregaDefinicioCampsExtra(QStringLiteral("C_EXTRA_TXNOT"), definicio));
}

TEST_F(ExtraFieldLayout, CleaningRemovesLostFieldsAndNeverRewritesWhatItCannotRead)
{
    const QString clau = QStringLiteral("C_EXTRA_TXCLI");
    GravaText(clau, QStringLiteral(
        "<C_EXTRA_TXCLI><VERSION>000001</VERSION><hoja><nombre>H</nombre>"
        "<editor><campo>OTRO</campo></editor><editor><campo>IMPORTE_12</campo></editor><editor><x>1</x></editor>"
        "<memo><campo>NOTAS</campo></memo></hoja></C_EXTRA_TXCLI>"));
    // The table is changed after the layout was stored, so OTRO and NOTAS are now names without a
    // field.
    Clients({{"IMPORTE_12", 9, 6, 12}});
    // Takes nothing but the key, so the table whose fields decide is found from the key itself.
    NetejaDefinicioCampsExtra(clau);
    QDomDocument document;
    ASSERT_TRUE(CarregaDocumentXML(clau, document));
    const QDomElement hoja = document.documentElement().firstChildElement(QStringLiteral("hoja"));
    // The cleaning removes elements whose field is gone. One that names no field is kept here,
    // although the reader skips it.
    EXPECT_EQ(hoja.elementsByTagName(QStringLiteral("editor")).size(), 2);  // IMPORTE_12 and the one without field
    EXPECT_EQ(hoja.firstChildElement(QStringLiteral("editor")).text(), QStringLiteral("IMPORTE_12"));
    EXPECT_TRUE(hoja.firstChildElement(QStringLiteral("memo")).isNull());

    // A document of another version is left byte for byte.
    GravaText(clau, QStringLiteral("<C_EXTRA_TXCLI><VERSION>000002</VERSION><hoja><editor><campo>OTRO</campo>"
                                   "</editor></hoja></C_EXTRA_TXCLI>"));
    // This editor also names the lost OTRO, so it is the version alone that keeps it. The bytes
    // are compared because loading and writing the document again could change its layout even
    // with the same content.
    const QByteArray abans = BytesGuardats(clau);
    NetejaDefinicioCampsExtra(clau);
    EXPECT_EQ(BytesGuardats(clau), abans);
    NetejaDefinicioCampsExtra(QStringLiteral("C_EXTRA_TXINW"));  // no stored layout: nothing
}

TEST_F(ExtraFieldLayout, ALayoutRowLockedElsewhereIsToldAndLeft)
{
    const QString clau = QStringLiteral("C_EXTRA_TXCLI");
    GravaText(clau, QStringLiteral("<C_EXTRA_TXCLI><VERSION>000001</VERSION></C_EXTRA_TXCLI>"));
    const QByteArray abans = BytesGuardats(clau);
    QString missatge;
    OnMostraMissatge = [&](const QString& parText, int, int, int, const QString&) {
        missatge = parText;
        return 1;
    };
    // Another user holds the row.
    TM61Taula altra;
    altra.SetSubdir(OldDataFixture::Carpeta());
    altra.SetTableName(QStringLiteral("TXCNF01.DBF"));
    altra.Obre();
    altra.First();
    altra.Edit();
    tW22CExtra_Definicio definicio;
    auto* fulla = Fulla(definicio, QStringLiteral("H"));
    auto* etiqueta = new tCExtra_EtiquetaSola(fulla);
    // Without a control the element would not be written, and saving would take the path that
    // deletes the layout, not the one that rewrites it.
    etiqueta->FPtrWinControl = &control_;
    GravaDefinicioCampsExtra(clau, definicio);
    // Cancelled before the bytes are read, so the lock is gone and the row keeps its old content.
    altra.Cancel();
    EXPECT_EQ(missatge, M61GLOB->Texte(224));
    // If the texts had not been loaded, the comparison above could hold between two empty strings.
    EXPECT_FALSE(missatge.isEmpty());
    EXPECT_EQ(BytesGuardats(clau), abans);
}

}  // namespace

/*
 * Checks reading and writing of text, formats, fields and page setup in the rtf layer, without
 * tables. One test reads RTF as a word processor would write it, and another feeds in input that
 * must be refused. The other two start from a document built with Qt's cursor: one writes it,
 * reads it back and writes it again, and the other hands the bytes to unrtf. Formats are checked
 * by finding the fragment that holds a given text and looking at its character format.
 */
#include "Rtf.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace {

// The first fragment whose text contains parText.
QTextFragment FragmentWith(const QTextDocument& parDocument, const QString& parText)
{
    // A fragment is a run of text with one character format, so a text that spans a change of
    // format is not found and an invalid fragment comes back. The first match in document order
    // wins, so the search text has to be distinctive enough to hit the intended run.
    for (QTextBlock b = parDocument.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(parText))
                return it.fragment();
    return QTextFragment();
}

// What another program's RTF (a word processor's) holds: tables, skipped groups, escapes.
const char* const cDocumentAlie = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 "
                                  "Arial;}{\\f1\\froman{\\*\\panose 02020603}Times New Roman;}}\r\n"
                                  "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
                                  "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Novedades}{\\author "
                                  "Alguien}}{\\*\\generator Otro 1.0;}\r\n"
                                  "\\paperw11906\\paperh16838\\margl397\\margr397\\margt567\\margb850\\viewki"
                                  "nd4\\uc1\r\n"
                                  "\\pard\\qc\\f0\\fs28\\b Novedades de la revisi\\'f3n\\b0\\par\r\n"
                                  "\\pard\\li360\\sa120\\f1\\fs20 Texto {\\i cursiva}, {\\ul subrayado} y "
                                  "\\cf1 rojo\\cf0 ; euro \\u8364?, "
                                  "llaves \\{\\}.{\\*\\unknowngroup con texto oculto}{\\pict\\wmetafile8 "
                                  "0a0b0c}\\par\r\n"
                                  "Web: {\\field{\\*\\fldinst{HYPERLINK "
                                  "\"https://ejemplo.invalid/novedades\"}}{\\fldrslt{\\ul\\cf2 p\\'e1gina}}}"
                                  " y {\\field{\\*\\fldinst{ MERGEFIELD NOMBRE }}{\\fldrslt "
                                  "\\'abNOMBRE\\'bb}}\\par\r\n"
                                  "Campo sin resultado: {\\field{\\*\\fldinst MERGEFIELD NIF}}\\par\r\n}";

TEST(Rtf, ReadsFormatsFieldsAndPageAndSkipsUnknownGroups)
{
    QTextDocument document;
    rtf::PageSetup page;
    QString error;
    ASSERT_TRUE(rtf::Read(QByteArray(cDocumentAlie), document, &page, &error)) << error.toStdString();
    // The values are twips: the paper size, the two side margins, then top and bottom.
    EXPECT_EQ(page, (rtf::PageSetup{11906, 16838, 397, 397, 567, 850}));
    // The source has four \par words and gives four blocks, so the last \par closes its paragraph
    // without opening an empty fifth one.
    ASSERT_EQ(document.blockCount(), 4) << document.toPlainText().toStdString();
    EXPECT_EQ(document.begin().text(), QString::fromUtf8("Novedades de la revisión"));
    EXPECT_EQ(document.begin().next().text(), QString::fromUtf8("Texto cursiva, subrayado y rojo; euro €, llaves {}."));
    EXPECT_EQ(document.begin().next().next().text(), QString::fromUtf8("Web: página y «NOMBRE»"));
    // This field has no \fldrslt, so the visible text is made from the field's name, set in «».
    // The field in the paragraph before it shows its stored result instead.
    EXPECT_EQ(document.lastBlock().text(), QString::fromUtf8("Campo sin resultado: «NIF»"));
    // These three texts sit in an unknown \* group, in \info and in \pict. None of them may leak
    // into the body.
    EXPECT_FALSE(document.toPlainText().contains(QStringLiteral("oculto")));
    EXPECT_FALSE(document.toPlainText().contains(QStringLiteral("Alguien")));
    EXPECT_FALSE(document.toPlainText().contains(QStringLiteral("0a0b")));

    EXPECT_EQ(document.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextBlockFormat body = document.begin().next().blockFormat();
    EXPECT_EQ(rtf::UnitsToTwips(body.leftMargin()), 360);
    EXPECT_EQ(rtf::UnitsToTwips(body.bottomMargin()), 120);

    const QTextCharFormat title = FragmentWith(document, QStringLiteral("Novedades")).charFormat();
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    // \fs28 counts half points, so 28 / 2 = 14 points.
    EXPECT_EQ(title.fontPointSize(), 14.0);
    EXPECT_EQ(title.fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
    EXPECT_EQ(FragmentWith(document, QStringLiteral("Texto")).charFormat().fontFamilies().toStringList().value(0),
              QStringLiteral("Times New Roman"));
    EXPECT_TRUE(FragmentWith(document, QStringLiteral("cursiva")).charFormat().fontItalic());
    EXPECT_TRUE(FragmentWith(document, QStringLiteral("subrayado")).charFormat().fontUnderline());
    EXPECT_EQ(FragmentWith(document, QStringLiteral("rojo")).charFormat().foreground().color(), QColor(255, 0, 0));
    // \cf0 goes back to the default colour, so the property must be absent and not merely set to
    // black. An explicit black would be a colour of its own when the document is written again.
    EXPECT_FALSE(
        FragmentWith(document, QStringLiteral("; euro")).charFormat().hasProperty(QTextFormat::ForegroundBrush));

    const QTextCharFormat link = FragmentWith(document, QString::fromUtf8("página")).charFormat();
    EXPECT_TRUE(link.isAnchor());
    EXPECT_EQ(link.anchorHref(), QStringLiteral("https://ejemplo.invalid/novedades"));
    EXPECT_EQ(link.foreground().color(), QColor(0, 0, 255));
    // The name is kept as a property of the character format, apart from the visible text, so the
    // field can still be recognised whatever its result shows.
    EXPECT_EQ(FragmentWith(document, QString::fromUtf8("«NOMBRE»"))
                  .charFormat()
                  .property(rtf::MergeFieldProperty)
                  .toString(),
              QStringLiteral("NOMBRE"));
    EXPECT_EQ(FragmentWith(document, QString::fromUtf8("«NIF»"))
                  .charFormat()
                  .property(rtf::MergeFieldProperty)
                  .toString(),
              QStringLiteral("NIF"));
    // The link must cover its own field only and not the text ahead of it.
    EXPECT_FALSE(FragmentWith(document, QStringLiteral("Web: ")).charFormat().isAnchor());
}

TEST(Rtf, RefusesWhatIsNotACompleteDocument)
{
    struct Cas {
        const char* Bytes;
        const char* Missatge;
    };
    // The cases are empty input, text ahead of the opening group, and a group left open: in the
    // last one the single closing brace ends the bold group and the outer one never closes. Only
    // part of each message is compared, so the rest of its wording may change.
    const Cas casos[] = {
        {"", "no está en formato RTF"},
        {"Hola {\\rtf1 x}", "no está en formato RTF"},
        {"{\\rtf1\\ansi {\\b Hola}", "incompleto"},
    };
    for (const Cas& c : casos) {
        QTextDocument document;
        QString error;
        // The page argument may be null when the caller does not need the page setup.
        EXPECT_FALSE(rtf::Read(QByteArray(c.Bytes), document, nullptr, &error)) << c.Bytes;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.Missatge))) << error.toStdString();
    }
    QTextDocument document;
    QString error;
    // Blanks ahead of the opening brace are accepted, unlike the text in the second case above.
    EXPECT_TRUE(rtf::Read(QByteArray("  {\\rtf1 Hola}"), document, nullptr, &error)) << error.toStdString();
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Hola"));
}

// A document built here: what the editor holds after the user typed and formatted it.
void BuildDocument(QTextDocument& parDocument)
{
    // Expects an empty document, because the first format goes to the block that already exists
    // and the tests count on two paragraphs in all. The text takes in accents, the euro sign,
    // braces, a backslash and an omega, so that each way of escaping a character is used.
    QTextCursor c(&parDocument);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontPointSize(14);
    bold.setFontFamilies({QStringLiteral("Liberation Sans")});
    c.insertText(QString::fromUtf8("Declaración del ejercicio"), bold);
    QTextBlockFormat indented;
    indented.setLeftMargin(rtf::TwipsToUnits(720));
    indented.setTopMargin(rtf::TwipsToUnits(60));
    QTextCharFormat plain;
    plain.setFontPointSize(10);
    c.insertBlock(indented, plain);
    c.insertText(QString::fromUtf8("Señor/a "), plain);
    QTextCharFormat merge = plain;
    merge.setProperty(rtf::MergeFieldProperty, QStringLiteral("NOMBRE"));
    // The visible text is the bare name without «». It has to come back unchanged, because a field
    // with a result keeps that result.
    c.insertText(QStringLiteral("NOMBRE"), merge);
    c.insertText(QString::fromUtf8(": importe 1.234,56 € {con llaves} \\ y "), plain);
    QTextCharFormat link = plain;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("http://ejemplo.invalid/ayuda"));
    link.setFontUnderline(true);
    link.setForeground(QColor(255, 0, 0));
    c.insertText(QStringLiteral("ayuda"), link);
    // This has the same address as the run before it but a different format, so the link consists
    // of two fragments. That is the case in which a writer could wrongly start a second field.
    QTextCharFormat italicLink = link;
    italicLink.setFontItalic(true);
    c.insertText(QStringLiteral(" en línea"), italicLink);
    c.insertText(QString::fromUtf8(". Ω fuera de la página"), plain);
}

TEST(Rtf, WhatTheLayerWritesReadsBackWithTextFormatsFieldsAndPage)
{
    QTextDocument original;
    BuildDocument(original);
    const rtf::PageSetup a4{11906, 16838, 397, 397, 567, 850};
    const QByteArray bytes = rtf::Write(original, a4);
    // Windows-1252 where the page holds the character, \uN where it does not.
    EXPECT_TRUE(bytes.contains("Declaraci\\'f3n")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("\\'80")) << "the euro sign";
    EXPECT_TRUE(bytes.contains("\\u937?")) << "omega";
    EXPECT_TRUE(bytes.contains("\\{con llaves\\} \\\\"));
    EXPECT_TRUE(bytes.contains("\\paperw11906\\paperh16838\\margl397\\margr397\\margt567\\margb850"));
    EXPECT_EQ(bytes.count("HYPERLINK"), 1) << "both fragments of the link share one field";

    QTextDocument read;
    rtf::PageSetup page;
    QString error;
    ASSERT_TRUE(rtf::Read(bytes, read, &page, &error)) << error.toStdString();
    EXPECT_EQ(page, a4);
    // Comparing the whole text also covers the escaped braces and the backslash, which must come
    // back as single characters.
    EXPECT_EQ(read.toPlainText(), original.toPlainText());
    EXPECT_EQ(read.blockCount(), 2);
    EXPECT_EQ(read.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(rtf::UnitsToTwips(read.lastBlock().blockFormat().leftMargin()), 720);
    EXPECT_EQ(rtf::UnitsToTwips(read.lastBlock().blockFormat().topMargin()), 60);
    const QTextCharFormat title = FragmentWith(read, QStringLiteral("Declar")).charFormat();
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_EQ(title.fontPointSize(), 14.0);
    EXPECT_EQ(title.fontFamilies().toStringList().value(0), QStringLiteral("Liberation Sans"));
    // Bold belongs to the title alone and must not carry over into the next paragraph.
    EXPECT_NE(FragmentWith(read, QString::fromUtf8("Señor")).charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(FragmentWith(read, QStringLiteral("NOMBRE")).charFormat().property(rtf::MergeFieldProperty).toString(),
              QStringLiteral("NOMBRE"));
    // Both fragments are checked because they share one field in the file: each must get the
    // address back, along with its underline and colour.
    for (const char* text : {"ayuda", " en l"}) {
        const QTextCharFormat link = FragmentWith(read, QString::fromUtf8(text)).charFormat();
        EXPECT_EQ(link.anchorHref(), QStringLiteral("http://ejemplo.invalid/ayuda")) << text;
        EXPECT_TRUE(link.fontUnderline()) << text;
        EXPECT_EQ(link.foreground().color(), QColor(255, 0, 0)) << text;
    }
    EXPECT_TRUE(FragmentWith(read, QStringLiteral(" en l")).charFormat().fontItalic());
    // The text after the link must be outside it again once the field has closed.
    EXPECT_FALSE(FragmentWith(read, QString::fromUtf8(". Ω")).charFormat().isAnchor());
    // Written again, the same bytes.
    EXPECT_EQ(rtf::Write(read, page), bytes);
}

// unrtf, a reader that is not ours, finds the text and the link in what the layer writes.
TEST(Rtf, AnotherReaderReadsWhatTheLayerWrites)
{
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    ASSERT_FALSE(unrtf.isEmpty()) << "unrtf is installed by the project's package list";
    QTextDocument original;
    BuildDocument(original);
    QTemporaryDir carpeta;
    const QString fitxer = carpeta.filePath(QStringLiteral("prueba.rtf"));
    QFile f(fitxer);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rtf::Write(original, rtf::PageSetup{11906, 16838, 397, 397, 567, 850}));
    // The file has to be closed first, so that its buffered bytes are on disk when unrtf opens it.
    f.close();
    QProcess proces;
    proces.start(unrtf, {QStringLiteral("--html"), fitxer});
    // The wait is limited to 30 seconds, so a process that hangs fails the test instead of
    // blocking the whole run.
    ASSERT_TRUE(proces.waitForFinished(30000));
    EXPECT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().toStdString();
    const QString html = QString::fromUtf8(proces.readAllStandardOutput());
    // "Declaraci" stops before the accented letter, so the check does not depend on how unrtf
    // writes that letter in HTML.
    for (const char* text : {"Declaraci", "importe 1.234,56", "con llaves", "ayuda", "http://ejemplo.invalid/ayuda"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text << "\n" << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<b>"))) << html.toStdString();
}

}  // namespace

// The merge editor of the mailing builder: every merge field of the body, headers and footers
// takes the value of its callback; the correspondence callback reads the recipient's row and
// hands "??" fields the answers in order, one space when none is left.

#include "M72.Correspondencia.Enviaments.h"

#include "DbConnection.h"
#include "Llistats.Motor.Informe.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

QByteArray CampFusio(const char* parNom)
{
    return QByteArray("{\\field{\\*\\fldinst MERGEFIELD \"") + parNom + "\"}{\\fldrslt x}}";
}

}  // namespace

TEST(EditorFusioCorrespondencia, FusionaCosCapcaleresIRespostes)
{
    DbConnection connexio;
    connexio.Params() = {QStringLiteral("DriverID=SQLite")};
    connexio.Connect();
    std::unique_ptr<DbQuery> fila = connexio.Open(QStringLiteral("SELECT 'ACME SL' AS E_NOMBRE, 'Calle Mayor 1' AS E_DOMICIL"));
    ASSERT_TRUE(fila->Next());

    tM72EditorRTFambFuncioMergePerCorrespondencia editor;
    ASSERT_TRUE(editor.CarregaRTF("{\\rtf1\\ansi{\\header " + CampFusio("0040E_DOMICIL") + "\\par}" + CampFusio("0040E_NOMBRE")
                                  + " " + CampFusio("0012IMPORTE??") + " " + CampFusio("0012DIA??") + " "
                                  + CampFusio("0012RESTA??") + "\\par}"));
    EXPECT_FALSE(editor.EsBuit());
    editor.QueryMerge = fila.get();
    editor.LlistaEditPreguntesGLOBALS = {{0, 0, QString(), QStringLiteral("125,50")}, {0, 0, QString(), QStringLiteral("Lunes")}};
    editor.OnMailMergeGetText = RTFMailMergeGetTextCorrespondencia;
    editor.FesMailMerge();
    EXPECT_EQ(editor.document()->toPlainText(), QStringLiteral("ACME SL 125,50 Lunes  "));
    EXPECT_EQ(editor.IndexPreguntaGLOBAL, 2);
    ASSERT_FALSE(editor.CapcaleresPeus.isEmpty());
    EXPECT_EQ(editor.CapcaleresPeus.first().Text->toPlainText(), QStringLiteral("Calle Mayor 1"));

    // Without a callback nothing changes; a text of blanks is empty.
    tM72EditorRTFambFuncioMergePerCorrespondencia buit;
    ASSERT_TRUE(buit.CarregaRTF("{\\rtf1\\ansi  \\par \\par}"));
    EXPECT_TRUE(buit.EsBuit());
    ASSERT_TRUE(buit.CarregaRTF("{\\rtf1\\ansi " + CampFusio("0040E_NOMBRE") + "\\par}"));
    buit.FesMailMerge();
    EXPECT_EQ(buit.document()->toPlainText(), QStringLiteral("x"));
}

// A text merged on a copy of its own (as the mailing builder merges each message) writes the RTF
// the editor showing the text writes once merged: fonts, a table, a picture, headers and footers.
TEST(EditorFusioCorrespondencia, LaCopiaFusionadaDonaElRTFDeLEditor)
{
    DbConnection connexio;
    connexio.Params() = {QStringLiteral("DriverID=SQLite")};
    connexio.Connect();
    std::unique_ptr<DbQuery> fila =
        connexio.Open(QStringLiteral("SELECT 'ACME \u00d1and\u00fa SL' AS E_NOMBRE, 'Calle Mayor 1' AS E_DOMICIL"));
    ASSERT_TRUE(fila->Next());
    const QByteArray png = QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
    const QList<QByteArray> textos{
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}\\f0\\fs22 Estimado " + CampFusio("0040E_NOMBRE")
            + ":\\par {\\b\\f1 Su domicilio} " + CampFusio("0040E_DOMICIL") + " \\'80 " + CampFusio("0012IMPORTE??") + "\\par}",
        "{\\rtf1\\ansi\\paperw11906\\paperh16838\\margl1134{\\fonttbl{\\f0 Arial;}}{\\header Cabecera " + CampFusio("0040E_NOMBRE")
            + "\\par}{\\footer P\\'e1gina " + CampFusio("0040E_DOMICIL") + "\\par}\\f0 Hola " + CampFusio("0040E_NOMBRE")
            + "\\par\\trowd\\cellx2000\\cellx4000 " + CampFusio("0040E_DOMICIL") + "\\cell dos\\cell\\row\\pard "
            + "{\\pict\\pngblip\\picw1\\pich1 " + png.toHex() + "} fin\\par}",
    };
    for (const QByteArray& rtf : textos) {
        tM72EditorRTF missatge;
        ASSERT_TRUE(missatge.CarregaRTF(rtf));
        const auto prepara = [&](tM72EditorRTFambFuncioMergePerCorrespondencia& parFusio) {
            parFusio.QueryMerge = fila.get();
            parFusio.LlistaEditPreguntesGLOBALS = {{0, 0, QString(), QStringLiteral("125,50")}};
            parFusio.OnMailMergeGetText = RTFMailMergeGetTextCorrespondencia;
        };
        tM72EditorRTFambFuncioMergePerCorrespondencia editor;
        editor.PosaTextRic(missatge.TextRic());
        prepara(editor);
        editor.FesMailMerge();
        const QByteArray delEditor = editor.RTF();

        tM72EditorRTFambFuncioMergePerCorrespondencia fusio;
        prepara(fusio);
        rtf::RichText copia = missatge.TextRic().Clone();
        fusio.FesMailMerge(copia);
        EXPECT_EQ(rtf::WriteRich(copia), delEditor);
        EXPECT_TRUE(delEditor.contains("ACME")) << delEditor.constData();
        // The text itself stays as it was.
        EXPECT_EQ(missatge.RTF(), [&] {
            tM72EditorRTF original;
            original.CarregaRTF(rtf);
            return original.RTF();
        }());
    }
}

// The messages of a mailing merged one after another on its copies write, each one, the RTF of
// the text merged on a fresh copy for that recipient alone: fields side by side or formatted
// inside, in headers, footers and a table, empty values, braces and backslashes, a value with a
// paragraph break, letters outside Latin-1, and a text with a question.
TEST(EditorFusioCorrespondencia, LesCopiesDUnEnviamentDonenElRTFDUnaCopiaNova)
{
    DbConnection connexio;
    connexio.Params() = {QStringLiteral("DriverID=SQLite")};
    connexio.Connect();
    const QString files = QStringLiteral(
        "SELECT 'ACME SL' AS E_NOMBRE, 'Calle Mayor 1' AS E_DOMICIL UNION ALL SELECT 'B', '' "
        "UNION ALL SELECT 'Llave {a} \\ b', 'Calle' || char(10) || 'Segunda' UNION ALL SELECT '\u03a9mega \u00f1', 'Sol 2' "
        "UNION ALL SELECT '', 'Luna 3'");
    const QByteArray png = QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
    const QByteArray nom = CampFusio("0040E_NOMBRE");
    const QByteArray domicili = CampFusio("0040E_DOMICIL");
    struct Texte {
        const char* nom;
        QByteArray rtf;
        bool reutilitzat;
    };
    const Texte textos[] = {
        {"Fonts", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}\\f0\\fs22 Estimado " + nom
                      + ":\\par {\\b\\f1 Su domicilio} " + domicili + " \\'80\\par}", true},
        {"FieldsSideBySideAndFormattedInside",
         "{\\rtf1\\ansi " + nom + nom + domicili + " {\\b " + nom
             + "} {\\field{\\*\\fldinst MERGEFIELD \"0040E_NOMBRE\"}{\\fldrslt a{\\b b}c}} fin\\par}", true},
        {"HeaderFooterTableAndPicture",
         "{\\rtf1\\ansi\\paperw11906\\paperh16838\\margl1134{\\fonttbl{\\f0 Arial;}}{\\header Cabecera " + nom
             + "\\par}{\\footer P\\'e1gina " + domicili + "\\par}\\f0 Hola " + nom + "\\par\\trowd\\cellx2000\\cellx4000 "
             + domicili + "\\cell dos\\cell\\row\\pard {\\pict\\pngblip\\picw1\\pich1 " + png.toHex() + "} fin\\par}",
         true},
        {"Question", "{\\rtf1\\ansi " + nom + " " + CampFusio("0012IMPORTE??") + "\\par}", false},
    };
    for (const Texte& texte : textos) {
        SCOPED_TRACE(texte.nom);
        tM72EditorRTF missatge;
        ASSERT_TRUE(missatge.CarregaRTF(texte.rtf));
        const rtf::RichText original = missatge.TextRic();
        tM72CopiesFusio copies(original);
        std::unique_ptr<DbQuery> fila = connexio.Open(files);
        tM72EditorRTFambFuncioMergePerCorrespondencia fusio;
        fusio.QueryMerge = fila.get();
        fusio.OnMailMergeGetText = RTFMailMergeGetTextCorrespondencia;
        const QTextDocument* primera = nullptr;
        for (int n = 0; fila->Next(); ++n) {
            SCOPED_TRACE(n);
            fusio.LlistaEditPreguntesGLOBALS = {{0, 0, QString(), QStringLiteral("125,50")}};
            fusio.IndexPreguntaGLOBAL = 0;
            rtf::RichText nova = original.Clone();
            fusio.FesMailMerge(nova);
            fusio.IndexPreguntaGLOBAL = 0;
            rtf::RichText& copia = copies.Copia();
            if (n == 0)
                primera = copia.Body.get();
            // The second recipient's values go into the copy the first one's went into.
            if (n == 1) {
                EXPECT_EQ(copia.Body.get() == primera, texte.reutilitzat);
            }
            fusio.FesMailMerge(copia);
            EXPECT_EQ(rtf::WriteRich(copia), rtf::WriteRich(nova));
        }
    }
}

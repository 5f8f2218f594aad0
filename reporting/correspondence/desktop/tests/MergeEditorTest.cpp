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

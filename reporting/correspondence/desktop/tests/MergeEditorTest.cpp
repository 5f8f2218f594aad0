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

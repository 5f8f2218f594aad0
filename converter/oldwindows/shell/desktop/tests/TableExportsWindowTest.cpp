// The main window's two developer buttons: hidden as designed, and what they write when pressed
// (the table list's blocks into the drive map's "c:\1\", the rows of "ZPFEF" numbered in
// "export.csv" of the data folder, a value with a double quote told in a message box).

#include "OldProgramSteps.h"

#include "DataServer.h"
#include "TableExports.h"

#include <QPushButton>

namespace {

class TableExportsWindow : public OldProgramLogin {
protected:
    void TearDown() override
    {
        OblidaRespostesModals();
        OldProgramLogin::TearDown();
    }
    static QByteArray Llegeix(const QString& parFitxer)
    {
        QFile fitxer(parFitxer);
        return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
    }
};

TEST_F(TableExportsWindow, TheHiddenButtonsWriteTheStructureAndTheContents)
{
    Empresa();
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    auto* estructura = principal->findChild<QPushButton*>(QStringLiteral("ExportaStruc"));
    auto* contingut = principal->findChild<QPushButton*>(QStringLiteral("GeneraM72DBF"));
    ASSERT_NE(estructura, nullptr);
    ASSERT_NE(contingut, nullptr);
    EXPECT_FALSE(estructura->isVisible());
    EXPECT_FALSE(contingut->isVisible());
    EXPECT_EQ(estructura->text(), QStringLiteral("M72 ExportaSTRUC"));

    // The tax program's company tables from slot 17 on.
    M61GLOB->Fitxers[17].Camps = std::make_unique<TCampoDefs>();
    M61GLOB->Fitxers[17].Camps->Afegeix(QStringLiteral("I_EMPRESA"), 40, 0, 0, 2);
    estructura->click();
    const QByteArray texte = Llegeix(FitxerStrucExportacio());
    EXPECT_TRUE(texte.startsWith("// GENERAT AMB M61MAIN, ExportaStrucClick()")) << texte.left(80).constData();
    EXPECT_TRUE(texte.contains("  Taula.Nom = \"TXINI\";\r\n"));
    EXPECT_TRUE(texte.contains("    Add(\"I_ID\", tNumeric,  tcPrimaryKeyGenerator,  16,0,d_No);\r\n"));
    EXPECT_TRUE(texte.contains("    Add(\"I_EMPRESA\",  tCaracter,  tcNormal,  40,0,d_Total);\r\n"));

    TM61Taula taula;
    taula.SetSubdir(QStringLiteral("C:\\VELTR\\"));
    taula.SetTableName(QStringLiteral("ZPFEF.DBF"));
    taula.CreaTaula({{QStringLiteral("Z_TEXTO"), 1, 20, 0}});
    taula.Append();
    taula.FieldByName(QStringLiteral("Z_TEXTO")).SetAsString(QStringLiteral("Dice \"si\""));
    taula.Post();
    taula.Close();
    RespostaMissatge();
    contingut->click();
    EXPECT_EQ(fMissatges, QStringList {QStringLiteral("caracter no valido \"")});
    EXPECT_TRUE(Llegeix(LocalVeltr(QStringLiteral("export.csv"))).startsWith("53000,\"Dice \"si\""));
}

}  // namespace

// The file check's window and questions, answered from inside their own exec().

#include "OldDataFixture.h"

#include "CapturaFinestres.h"
#include "LanguageTexts.h"
#include "M61BOTO.h"
#include "M61TESTEF.h"
#include "TM61FDLG.h"

#include <QFile>
#include <QTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Runs the company file check on copies of one small table, one of them with a damaged record, and
// answers its modal windows from callbacks. SetUp puts two base names in the global table of files
// and installs the window handlers. A test hands its answer to ResponModal first, because Verifica
// then blocks inside the window's exec() until that callback presses a button. The button decides
// both the result and the lines left in the list. TearDown clears the global handlers and frees
// the pictures, so nothing carries over to the next test.
class FileCheckWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        OldDataFixture::CarregaTextsConvertidor(1);
        fixture_.Copia(QStringLiteral("FOXCLI.DBF"), QStringLiteral("TXINI01.DBF"));
        fixture_.Copia(QStringLiteral("FOXCLI.FPT"), QStringLiteral("TXINI01.FPT"));
        fixture_.Copia(QStringLiteral("FOXCLI.DBF"), QStringLiteral("TXCLI01.DBF"));
        fixture_.Copia(QStringLiteral("FOXCLI.FPT"), QStringLiteral("TXCLI01.FPT"));
        QFile fitxer(fixture_.Local(QStringLiteral("TXCLI01.DBF")));
        ASSERT_TRUE(fitxer.open(QIODevice::ReadWrite));
        fitxer.seek(520 + 69 + 5);  // record 2, inside NOMBRE
        // The seek lands on byte 594, and the tab replaces one byte there, so the record keeps its
        // length. The check reports it as row "2", "Error en NOMBRE".
        fitxer.write("\t");
        fitxer.close();
        // Only the base name is stored; with company "01" and extension "DBF" it stands for
        // TXINI01.DBF.
        M61GLOB->Fitxers[17].Nom = QStringLiteral("TXINI");
        M61GLOB->Fitxers[18].Nom = QStringLiteral("TXCLI");
        InstallaFinestresVerificacio();
        CarregaImatgesM61();
    }
    void TearDown() override
    {
        OnMostraErrorsDBF = nullptr;
        OnMostraMissatgeVerificacio = nullptr;
        AlliberaImatgesM61();
    }

    bool Verifica(QStringList& parLlista)
    {
        return VerificaFitxersEmpresa(M61GLOB->Fitxers, QStringLiteral("01"), parLlista, ProgresBuit, QStringLiteral("DBF"));
    }

    OldDataFixture fixture_;
};

TEST_F(FileCheckWindow, ListsTheFindingsAndDeletesOnRequest)
{
    // Shows that the callback ran; if no window opened, none of the checks inside it would be made
    // and nothing else would tell.
    bool vista = false;
    ResponModal([&](QWidget* parModal) {
        auto* finestra = qobject_cast<TM61TESTEF*>(parModal);
        ASSERT_NE(finestra, nullptr);
        vista = true;
        EXPECT_EQ(finestra->windowTitle(), QStringLiteral(" Verificación de Ficheros"));
        EXPECT_EQ(finestra->Titol->text(), QStringLiteral("Datos Erróneos"));
        EXPECT_TRUE(finestra->Continuar->isChecked());
        ASSERT_EQ(finestra->Llista->rowCount(), 1);
        EXPECT_EQ(finestra->Llista->item(0, 0)->text(), QStringLiteral("TXCLI01"));
        EXPECT_EQ(finestra->Llista->item(0, 1)->text(), QStringLiteral("2"));
        EXPECT_EQ(finestra->Llista->item(0, 3)->text(), QStringLiteral("Error en NOMBRE"));
        CapturaFinestra(finestra, QStringLiteral("VerificacioFitxers"));
        finestra->Borrar->click();
        // The two choices exclude each other: pressing Borrar takes the mark off Continuar, which
        // was the default.
        EXPECT_FALSE(finestra->Continuar->isChecked());
        finestra->Aceptar->click();
    });
    QStringList llista;
    EXPECT_TRUE(Verifica(llista));
    EXPECT_TRUE(vista);
    EXPECT_EQ(llista, QStringList {QStringLiteral("Registros Erróneos: BORRADOS DE TXCLI01.DBF: 1")});
}

TEST_F(FileCheckWindow, ExitCancelsAndAnUnansweredCompanyInUseStops)
{
    ResponModal([](QWidget* parModal) {
        auto* finestra = qobject_cast<TM61TESTEF*>(parModal);
        ASSERT_NE(finestra, nullptr);
        finestra->Sortida->click();
    });
    QStringList llista;
    EXPECT_FALSE(Verifica(llista));
    EXPECT_TRUE(llista.isEmpty());

    TM61Taula altra;
    altra.SetSubdir(OldDataFixture::Carpeta());
    altra.SetTableName(QStringLiteral("TXINI01.DBF"));
    // Holding the company's first table open exclusively is what makes the check find it in use;
    // it stays open until the test ends.
    altra.Exclusive = true;
    altra.Obre();
    QString text;
    ResponModal([&](QWidget* parModal) {
        auto* dialeg = qobject_cast<TM61FDLG*>(parModal);
        ASSERT_NE(dialeg, nullptr);
        text = dialeg->windowTitle() + QStringLiteral(": ") + dialeg->Texto->toPlainText();
        EXPECT_FALSE(dialeg->Retry->isHidden());
        EXPECT_FALSE(dialeg->Cancel->isHidden());
        CapturaFinestra(dialeg, QStringLiteral("EmpresaEnUs"));
        // Giving up on the retry makes the check return false, just as leaving the findings window
        // does.
        dialeg->Cancel->click();
    });
    EXPECT_FALSE(Verifica(llista));
    EXPECT_EQ(text, QStringLiteral("Atención: Empresa 01 de TAXORA7 en uso por otro usuario."));
}

}  // namespace

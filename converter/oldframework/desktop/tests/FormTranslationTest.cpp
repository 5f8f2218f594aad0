// Old windows translated from the numbers in their components' Tag.

#include "OldDataFixture.h"

#include "FormTranslation.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Puts text numbers in the Tag property of a window's widgets and checks that one PosaIdioma call
// replaces their texts from the language file. A text with a bar has two parts: "ENERO|ENE" gives
// the caption ENERO and the hint ENE. A widget without a Tag keeps its own text. The same widgets
// then go to number mode and back, and the global hook is cleared at the end.
template <class T>
T* Amb(T* parObjecte, int parTag)
{
    parObjecte->setProperty("Tag", parTag);
    return parObjecte;
}

TEST(FormTranslation, CaptionsHintsAndItemsComeFromTheTagsNumbers)
{
    OldDataFixture fixture;
    TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
    TM61Idioma& idioma = *M61GLOB->Idioma;
    idioma.Fitxer.setFitxer(QStringLiteral("TXLANG01.DLL"));  // 100 "Atención", 301 "ENERO|ENE"

    QDialog finestra;
    Amb(&finestra, 100);
    auto* disposicio = new QVBoxLayout(&finestra);
    auto* grup = Amb(new QGroupBox(&finestra), 301);
    auto* etiqueta = Amb(new QLabel(grup), 301);
    auto* senseTag = new QLabel(QStringLiteral("igual"), grup);
    // A negative number gives the same caption and hint as the positive one.
    auto* boto = Amb(new QPushButton(&finestra), -301);
    auto* combo = Amb(new QComboBox(&finestra), 301);
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    // Replacing the items' texts must not lose the user's choice, so an item other than the first
    // is chosen.
    combo->setCurrentIndex(1);
    // A table's number is that of its first column and the rest follow on: 300 plus column 1 is
    // 301, ENERO.
    auto* graella = Amb(new QTableWidget(1, 2, &finestra), 300);
    for (QWidget* widget : std::initializer_list<QWidget*> {grup, boto, combo, graella})
        disposicio->addWidget(widget);
    // This object has no text of its own; it calls its handler with itself as the sender, so a
    // window can react to the change of language.
    auto* avis = new TM61CTId(&finestra);
    QObject* avisat = nullptr;
    avis->OnCambiaIdioma = [&](QObject* parSender) { avisat = parSender; };
    CreaMenuModeNumeros(&finestra);
    InstallaTraduccioFinestres();

    PosaIdioma(idioma, &finestra);
    EXPECT_EQ(finestra.windowTitle(), QStringLiteral("Atención"));
    EXPECT_EQ(grup->title(), QStringLiteral("ENERO"));
    EXPECT_EQ(etiqueta->text() + '/' + etiqueta->toolTip(), QStringLiteral("ENERO/ENE"));
    EXPECT_EQ(senseTag->text(), QStringLiteral("igual"));
    EXPECT_EQ(boto->text() + '/' + boto->toolTip(), QStringLiteral("ENERO/ENE"));
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("ENERO"));
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(graella->horizontalHeaderItem(1)->text(), QStringLiteral("ENERO"));
    EXPECT_EQ(avisat, avis);

    // Ctrl+Alt+Z shows the numbers instead, and back.
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    finestra.activateWindow();
    QAction* mode = finestra.findChild<QAction*>(QStringLiteral("ModeNumeros"));
    ASSERT_NE(mode, nullptr);
    mode->trigger();
    EXPECT_EQ(idioma.Mode, 2);
    EXPECT_EQ(etiqueta->text(), QStringLiteral("301"));
    // In number mode the window's title also carries its class name.
    EXPECT_EQ(finestra.windowTitle(), QStringLiteral("100 QDialog"));
    mode->trigger();
    EXPECT_EQ(etiqueta->text(), QStringLiteral("ENERO"));
    OnPosaIdiomaAPrograma = nullptr;
}

}  // namespace

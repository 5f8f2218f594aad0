#include "M72.Controls.Idioma.Escriptori.h"
#include "M72.Controls.Idioma.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

void posaTag(QObject* parComponent, int parTag)
{
    parComponent->setProperty(tM72Idioma::PropietatTag, parTag);
}

class TraduccioEscriptoriTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallaTraduccioEscriptori();
        ASSERT_TRUE(fIdioma.ObraLlibreria("ZZ", false, 1, QStringLiteral(TAXORA_TEST_TEXTS_DIR)));
    }
    tM72Idioma fIdioma;
};

TEST_F(TraduccioEscriptoriTest, PlatformWidgetsTakeTextAndHintOfTheirTag)
{
    QDialog dialeg;
    posaTag(&dialeg, 57);
    auto* etiqueta = new QLabel(&dialeg);
    posaTag(etiqueta, 1210);
    auto* imatge = new QLabel(&dialeg);
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    imatge->setPixmap(pixmap);
    posaTag(imatge, 1211);
    auto* boto = new QPushButton(QStringLiteral("?"), &dialeg);
    posaTag(boto, -1210);
    auto* casella = new QCheckBox(&dialeg);
    posaTag(casella, 1210);
    auto* grup = new QGroupBox(&dialeg);
    posaTag(grup, 57);
    auto* senseTag = new QLabel(QStringLiteral("igual"), &dialeg);
    auto* pestanyes = new QTabWidget(&dialeg);
    auto* pagina = new QWidget;
    pestanyes->addTab(new QWidget, QStringLiteral("primera"));
    pestanyes->addTab(pagina, QStringLiteral("segona"));
    posaTag(pagina, 57);

    fIdioma.PosaIdioma(&dialeg);

    EXPECT_EQ(dialeg.windowTitle(), QStringLiteral("Ejercicio"));
    EXPECT_EQ(etiqueta->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(etiqueta->toolTip(), QStringLiteral("Confirma los datos"));
    // A picture keeps its picture and takes only the hint.
    EXPECT_FALSE(imatge->pixmap().isNull());
    EXPECT_EQ(imatge->toolTip(), QStringLiteral("Busca por código|Pulse F2"));
    EXPECT_EQ(boto->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(boto->toolTip(), QStringLiteral("Confirma los datos"));
    EXPECT_EQ(casella->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(grup->title(), QStringLiteral("Ejercicio"));
    EXPECT_EQ(senseTag->text(), QStringLiteral("igual"));
    EXPECT_EQ(pestanyes->tabText(0), QStringLiteral("primera"));
    EXPECT_EQ(pestanyes->tabText(1), QStringLiteral("Ejercicio"));
}

TEST_F(TraduccioEscriptoriTest, ButtonWithAPictureAndNoTextKeepsWhatItHas)
{
    QDialog dialeg;
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::blue);
    auto* boto = new QPushButton(QIcon(pixmap), QStringLiteral("Imprimir"), &dialeg);
    posaTag(boto, 9999);  // no such entry: empty text and hint

    fIdioma.PosaIdioma(&dialeg);

    EXPECT_EQ(boto->text(), QStringLiteral("Imprimir"));
}

}  // namespace

/*
 * Checks the button pictures, which come in two sets: plain resource names, and the same names
 * with an X in front. CarregaImatgesBotons picks the set from the command-line switches and
 * ImatgeBoto then serves pictures from it, while CarregaBitmapRecurs reads one bitmap by its exact
 * name, so the tests can compare the two. The chosen set outlives a test, so the fixture loads the
 * default one again after each.
 */
#include "ButtonImageTable.h"

#include "CapturaFinestres.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class ButtonImageTableTest : public ::testing::Test {
protected:
    // Without this reload, a test that ends on /COLOR16 would leave the plain set in use for the
    // tests after it.
    void TearDown() override { CarregaImatgesBotons({}); }
};

// Both picture sets ship every listed picture: a missing one fails here instead of leaving a
// button without its picture.
TEST_F(ButtonImageTableTest, EveryListedPictureIsInBothSets)
{
    // Missing names are gathered first, so one failing run reports them all together.
    QStringList absents;
    for (const QString& nom : NomsRecursosImatges() + NomsRecursosFinestraPrincipal() + NomsRecursosPreview()) {
        if (!ExisteixRecursBitmap(nom))
            absents.append(nom);
        if (!ExisteixRecursBitmap(u'X' + nom))
            absents.append(u'X' + nom);
    }
    EXPECT_TRUE(absents.isEmpty()) << absents.join(u' ').toStdString();
    EXPECT_TRUE(CarregaImatgesBotons({}).isEmpty());
    EXPECT_TRUE(CarregaImatgesBotons({QStringLiteral("/COLOR16")}).isEmpty());
}

TEST_F(ButtonImageTableTest, HighColourPicturesUnlessColor16)
{
    CarregaImatgesBotons({});
    EXPECT_EQ(ImatgeBoto(tBoto_F1).toImage(), CarregaBitmapRecurs(QStringLiteral("XBOTO_F1")).toImage());
    // Proves the two sets differ for this picture; otherwise the checks around it would pass
    // whichever set was loaded.
    EXPECT_NE(ImatgeBoto(tBoto_F1).toImage(), CarregaBitmapRecurs(QStringLiteral("BOTO_F1")).toImage());
    // The switch is in lower case here, so matching must ignore case.
    CarregaImatgesBotons({QStringLiteral("/color16")});
    EXPECT_EQ(ImatgeBoto(tBoto_F1).toImage(), CarregaBitmapRecurs(QStringLiteral("BOTO_F1")).toImage());
    EXPECT_TRUE(ImatgeBoto(tCap).isNull());
}

TEST_F(ButtonImageTableTest, MainWindowPicturesHaveTheirSizes)
{
    const struct {
        QString nom;
        QSize mida;
    } casos[] = {{QStringLiteral("M72LH"), {600, 193}}, {QStringLiteral("M72LOGO"), {120, 26}},
                 {QStringLiteral("BOTON01"), {24, 24}}, {QStringLiteral("BOTON07"), {24, 24}},
                 {QStringLiteral("BOTOF13"), {24, 24}}, {NomImatgeMenu(7), {16, 16}}};
    // Six cases under two names each: M72LOGO and XM72LOGO must both be 120 by 26.
    for (const auto& cas : casos)
        for (const QString& nom : {cas.nom, u'X' + cas.nom})
            EXPECT_EQ(CarregaBitmapRecurs(nom).size(), cas.mida) << nom.toStdString();
    EXPECT_EQ(NomImatgeMenu(3), QStringLiteral("MENU03"));
}

TEST_F(ButtonImageTableTest, FocusedMembersDrawTheSamePictureAsTheirTwins)
{
    for (auto [enfocat, pla] : {std::pair{tBoto_ESC_SalirEnfocat, tBoto_ESC_Salir},
                                {tBoto_INT_AceptarEnfocat, tBoto_INT_Aceptar},
                                {tBoto_INT_EnviaEnfocat, tBoto_INT_Envia},
                                {tBoto_INT_GravarEnfocat, tBoto_INT_Gravar},
                                {tBoto_INT_ImprimirEnfocat, tBoto_INT_Imprimir},
                                {tBoto_INT_PantallaEnfocat, tBoto_INT_Pantalla}}) {
        // Two null pictures would compare equal, so the plain member must have one before the
        // comparison means anything.
        ASSERT_FALSE(ImatgeBoto(pla).isNull());
        EXPECT_EQ(ImatgeBoto(enfocat).toImage(), ImatgeBoto(pla).toImage()) << int(enfocat);
    }
    EXPECT_NE(ImatgeBoto(tTecla_F3).toImage(), ImatgeBoto(tTecla_F3_Desactivat).toImage());
}

// A sheet of every picture of both sets, for a person to look at.
TEST_F(ButtonImageTableTest, SheetOfPictures)
{
    QWidget full;
    full.setObjectName(QStringLiteral("ImatgesBotons"));
    auto* graella = new QGridLayout(&full);
    graella->setSpacing(2);
    const QStringList noms = NomsRecursosImatges();
    for (int i = 0; i < noms.size(); ++i) {
        for (int conjunt = 0; conjunt < 2; ++conjunt) {
            auto* imatge = new QLabel;
            imatge->setPixmap(CarregaBitmapRecurs(conjunt == 0 ? noms[i] : u'X' + noms[i]));
            imatge->setToolTip(noms[i]);
            // Each block of 16 names takes two rows, the plain set above the X set: for i = 17 the
            // labels go to column 1, rows 2 and 3. Adding a label to the layout also makes it a
            // child of the sheet, which deletes it.
            graella->addWidget(imatge, (i / 16) * 2 + conjunt, i % 16);
        }
    }
    full.show();
    EXPECT_EQ(graella->count(), 2 * noms.size());
    CapturaFinestra(&full, QStringLiteral("ImatgesBotons"));
}

}  // namespace

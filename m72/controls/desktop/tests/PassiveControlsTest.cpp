#include "PassiveControls.h"

#include "BaseWindow.h"
#include "Buttons.h"
#include "CapturaFinestres.h"
#include "M72.Defs.Constants.Colors.h"
#include "QuestionControl.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>


namespace {

TEST(Frame, OutlinesInTheStrongColourAndItsTint)
{
    PosaEstilVisualActiu(false);
    tM72Marc marc;
    marc.resize(120, 60);
    EXPECT_EQ(marc.size(), QSize(120, 60));
    EXPECT_EQ(BGRDeColor(marc.ColorMarcClar()), 14540253u);
    marc.PosaColorMarc(ColorDeBGR(16512));
    EXPECT_EQ(BGRDeColor(marc.ColorMarcClar()), 13296895u);
    const QImage imatge = marc.grab().toImage();
    QFont negreta = marc.font();
    negreta.setBold(true);
    const int meitat = QFontMetrics(negreta).height() / 2;
    // The outer right and bottom edges are the tint; the inner frame is the strong colour.
    EXPECT_EQ(imatge.pixelColor(119, meitat + 10), marc.ColorMarcClar());
    EXPECT_EQ(imatge.pixelColor(118, meitat + 10), marc.ColorMarc());
    EXPECT_EQ(imatge.pixelColor(0, meitat + 10), marc.ColorMarc());
    EXPECT_EQ(imatge.pixelColor(60, 59), marc.ColorMarcClar());
}

TEST(Frame, AcceleratorFocusesItsControlAndForgetsItWhenDestroyed)
{
    QWidget finestra;
    auto* marc = new tM72Marc(&finestra);
    marc->PosaCaption(QStringLiteral("&Datos"));
    auto* edit = new QLineEdit(&finestra);
    marc->PosaFocusControl(edit);
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    EXPECT_TRUE(marc->ProcessaAccelerador(u'd'));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_FALSE(marc->ProcessaAccelerador(u'x'));
    delete edit;
    EXPECT_EQ(marc->FocusControl(), nullptr);
    EXPECT_FALSE(marc->ProcessaAccelerador(u'd'));
}

// The key letter of a label is its buddy's: without a buddy "&Hoy :" reads "Hoy :", "&&" is one
// '&', and a name such as "Pérez & Hijos" keeps its '&'.
TEST(Label, AnAmpersandWithoutABuddyIsNotShown)
{
    const auto imatge = [](const QString& parText, bool parAmbCompany = false) {
        QWidget company;
        tM72Label etiqueta;
        etiqueta.resize(120, 20);
        etiqueta.setText(parText);
        if (parAmbCompany)
            etiqueta.setBuddy(&company);
        return etiqueta.grab().toImage();
    };
    EXPECT_EQ(imatge(QStringLiteral("&Hoy :")), imatge(QStringLiteral("Hoy :")));
    EXPECT_EQ(imatge(QStringLiteral("&Tabla")), imatge(QStringLiteral("Tabla")));
    // Drawn where and as the platform's label draws it; an '&' that marks no letter stays.
    EXPECT_EQ(imatge(QStringLiteral("Pérez && Hijos")), imatge(QStringLiteral("Pérez && Hijos"), true));
    EXPECT_NE(imatge(QStringLiteral("Pérez && Hijos")), imatge(QStringLiteral("Pérez Hijos")));
    EXPECT_EQ(imatge(QStringLiteral("Pérez & Hijos")), imatge(QStringLiteral("Pérez && Hijos")));
    // With a buddy the letter is its key: the label takes the buddy's focus on Alt+letter.
    QWidget finestra;
    auto* etiqueta = new tM72Label(&finestra);
    etiqueta->setText(QStringLiteral("&Hoy :"));
    auto* edit = new QLineEdit(&finestra);
    auto* altre = new QLineEdit(&finestra);
    auto* capa = new QVBoxLayout(&finestra);
    capa->addWidget(etiqueta);
    capa->addWidget(altre);
    capa->addWidget(edit);
    etiqueta->setBuddy(edit);
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    altre->setFocus();
    QTest::keyClick(altre, Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(edit->hasFocus());
}

TEST(Bevel, ClassicOutlines)
{
    PosaEstilVisualActiu(false);
    tM72Bevel bevel;
    bevel.resize(40, 30);
    const QImage imatge = bevel.grab().toImage();
    EXPECT_EQ(imatge.pixelColor(39, 15), QColor(Qt::black));
    EXPECT_EQ(imatge.pixelColor(38, 15), QColor(128, 128, 128));
    EXPECT_EQ(imatge.pixelColor(1, 15), QColor(221, 221, 221));
    EXPECT_EQ(imatge.pixelColor(38, 1), QColor(Qt::black));
}

TEST(Description, EllipsisAndHintWhenTooLong)
{
    tM72Descripcio descripcio;
    EXPECT_EQ(descripcio.size(), QSize(121, 21));
    EXPECT_EQ(descripcio.focusPolicy(), Qt::NoFocus);
    const QString llarg = QStringLiteral("Construcciones y Reformas del Mediterráneo, Sociedad Limitada");
    descripcio.PosaCaption(llarg);
    descripcio.grab();
    EXPECT_NE(descripcio.TextDibuixat(), llarg);
    EXPECT_TRUE(descripcio.TextDibuixat().endsWith(QChar(0x2026)) || descripcio.TextDibuixat().endsWith(u"..."));
    EXPECT_EQ(descripcio.toolTip(), llarg);
    descripcio.PosaCaption(QStringLiteral("Corta"));
    descripcio.grab();
    EXPECT_EQ(descripcio.TextDibuixat(), QStringLiteral("Corta"));
    EXPECT_EQ(descripcio.toolTip(), QString());
    descripcio.SempreHintVisible = true;
    descripcio.grab();
    EXPECT_EQ(descripcio.toolTip(), QStringLiteral("Corta"));
}

TEST(PageControl, DisabledPagesCannotBeSelected)
{
    tM72Pagecontrol pagines;
    pagines.addTab(new QWidget, QStringLiteral("General"));
    pagines.addTab(new QWidget, QStringLiteral("Oculta"));
    pagines.addTab(new QWidget, QStringLiteral("Bloqueada"));
    pagines.setTabVisible(1, false);
    pagines.setTabEnabled(2, false);
    pagines.resize(300, 120);
    pagines.show();
    EXPECT_EQ(pagines.PaginaDePestanya(1), 2);
    EXPECT_EQ(pagines.PaginaDePestanya(2), -1);
    QTest::mouseClick(pagines.tabBar(), Qt::LeftButton, {}, pagines.tabBar()->tabRect(2).center());
    EXPECT_EQ(pagines.currentIndex(), 0);
    EXPECT_EQ(pagines.tabBar()->tabRect(0).height(), 20);
}

TEST(TabOrder, NextAndPreviousControl)
{
    QWidget finestra;
    auto* capa = new QVBoxLayout(&finestra);
    auto* primer = new QLineEdit;
    auto* pregunta = new tM72Preg;
    auto* editorPregunta = new QLineEdit(pregunta);
    auto* grup = new QGroupBox;
    auto* capaGrup = new QVBoxLayout(grup);
    auto* opcioA = new QRadioButton(QStringLiteral("A"));
    auto* opcioB = new QRadioButton(QStringLiteral("B"));
    capaGrup->addWidget(opcioA);
    capaGrup->addWidget(opcioB);
    auto* desactivat = new QLineEdit;
    desactivat->setEnabled(false);
    auto* ultim = new QLineEdit;
    for (QWidget* control : std::initializer_list<QWidget*>{primer, pregunta, grup, desactivat, ultim})
        capa->addWidget(control);
    grup->setFocusPolicy(Qt::TabFocus);
    grup->setObjectName(QStringLiteral("Grup"));
    finestra.show();

    EXPECT_EQ(DonaSeguentControl(&finestra, ultim, true), primer);
    EXPECT_EQ(DonaSeguentControl(&finestra, primer, false), ultim);
    EXPECT_EQ(DonaSeguentControl(&finestra, nullptr, true), primer);
    EXPECT_EQ(DonaSeguentControl(&finestra, nullptr, false), ultim);
    // The editor inside a question moves relative to the question.
    EXPECT_EQ(DonaSeguentControl(&finestra, editorPregunta, false), primer);
    // Back from a radio button starts from its group: the control before the group.
    EXPECT_EQ(DonaSeguentControl(&finestra, opcioB, false), editorPregunta);
    // Forward from the group skips its own buttons and the disabled edit.
    EXPECT_EQ(DonaSeguentControl(&finestra, grup, true), ultim);
    EXPECT_EQ(DonaSeguentControl(nullptr, primer, true), nullptr);
    QWidget buida;
    EXPECT_EQ(DonaSeguentControl(&buida, nullptr, true), nullptr);
}

// One window with the framework's controls, for a person to look at.
TEST(ControlsShowcase, CapturedWhenAsked)
{
    PosaEstilVisualActiu(false);
    TM72FinestraF finestra(nullptr, 0, tM72Opcions());
    finestra.setObjectName(QStringLiteral("Controls"));
    finestra.setWindowTitle(QStringLiteral("Controles del marco"));
    finestra.resize(560, 330);
    const tM72SpeedButtonTipusBoto tipus[] = {tM72TSB_F1, tM72TSB_F2, tM72TSB_F3, tM72TSB_F4, tM72TSB_INS,
                                              tM72TSB_SUP, tM72TSB_INI, tM72TSB_FIN, tM72TSB_Anterior,
                                              tM72TSB_Seguent, tM72TSB_INT, tM72TSB_ESC};
    const tM72TipusImatge imatges[] = {tBoto_F1, tBoto_F2, tBoto_F3, tBoto_F4, tBoto_INS_Copiar, tBoto_DEL,
                                       tBoto_INI_Primer, tBoto_FIN_Ultim, tBotoAnterior, tBotoSiguiente,
                                       tBoto_INT_Aceptar, tBoto_ESC_Salir};
    for (int i = 0; i < 12; ++i) {
        auto* boto = new tM72SpeedButton(&finestra);
        boto->PosaTipusBoto(tipus[i]);
        boto->PosaTipusImatge(imatges[i]);
        boto->move(8 + i * 36, 8);
        boto->setEnabled(i != 2);
    }
    auto* acceptar = new tM72Button(&finestra);
    acceptar->PosaTipusBoto(tM72TB_INT);
    acceptar->PosaTipusImatge(tBoto_INT_Gravar);
    acceptar->move(460, 8);
    auto* sortir = new tM72Button(&finestra);
    sortir->PosaTipusImatge(tBoto_ESC_Salir);
    sortir->move(500, 8);

    auto* marc = new tM72Marc(&finestra);
    marc->setGeometry(8, 52, 260, 130);
    marc->PosaCaption(QStringLiteral("Datos de la empresa"));
    marc->PosaColorMarc(QColor(128, 0, 128));
    auto* etiqueta = new tM72Label(&finestra);
    etiqueta->setText(QStringLiteral("Empresa:"));
    etiqueta->move(20, 80);
    auto* codi = new QLineEdit(QStringLiteral("0001"), &finestra);
    codi->setGeometry(90, 76, 50, 21);
    auto* descripcio = new tM72Descripcio(&finestra);
    descripcio->move(144, 76);
    descripcio->PosaCaption(QStringLiteral("Construcciones y Reformas del Mediterráneo, S.L."));
    auto* vertical = new tM72Label(&finestra);
    vertical->setText(QStringLiteral("Vertical"));
    vertical->Orientacio = 900;
    vertical->setGeometry(24, 104, 20, 70);
    auto* bevel = new tM72Bevel(&finestra);
    bevel->setGeometry(60, 110, 190, 60);

    const struct {
        const char* Caption;
        tM72Boto2LinGlyphEspecial Glyph;
    } dobles[] = {{"F$Filtrar#registros", tb2lg_Cap}, {"AVPAG$Página#siguiente", tb2lg_AvPag},
                  {"SP$Marcar", tb2lg_Espai}, {"+$Añadir", tb2lg_Mes}};
    for (int i = 0; i < 4; ++i) {
        auto* doble = new tM72Boto2Lin(&finestra);
        doble->AdaptaCaptioniGlyphSegonsLang(QString::fromUtf8(dobles[i].Caption));
        doble->move(290 + (i % 2) * 108, 56 + (i / 2) * 40);
        doble->setEnabled(i != 3);
    }
    auto* pagines = new tM72Pagecontrol(&finestra);
    pagines->setGeometry(8, 192, 540, 120);
    pagines->addTab(new QWidget, QStringLiteral("General"));
    pagines->addTab(new QWidget, QStringLiteral("Importes"));
    pagines->addTab(new QWidget, QStringLiteral("Bloqueada"));
    pagines->setTabEnabled(2, false);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    CapturaFinestra(&finestra, QStringLiteral("ControlsFinestraBase"));
    EXPECT_EQ(finestra.findChildren<tM72SpeedButton*>().size(), 12);
}

}  // namespace


// The old framework as the converter starts it: the start-up routine, the converter's main
// block on the landed routines, the hidden main form, and what is reached from there (window
// opening and placement, the message dialog, company opening and exclusive use).

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "CompanyOpening.h"
#include "DataServer.h"
#include "EngineBinding.h"
#include "LanguageTexts.h"
#include "M61BOTO.h"
#include "M61CTTAU.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "OldFrameworkStartup.h"
#include "OldMessages.h"
#include "PlatformPatches.h"
#include "TM61FDLG.h"
#include "TempInstallRoot.h"
#include "TimingWindows.h"
#include "WindowOpening.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QLineEdit>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A dialog of the old framework: a caption, OK and exit buttons along its bottom edge.
class TDialegProva : public QDialog {
    Q_OBJECT
public:
    explicit TDialegProva(QWidget* parPare = nullptr) : QDialog(parPare)
    {
        setObjectName(QStringLiteral("DialegProva"));
        setWindowTitle(QStringLiteral(" Datos del Ejercicio"));
        setProperty("Position", PosicioSeguent);
        resize(420, 200);
        Titol = new QLabel(QStringLiteral("Ejercicio que se convierte"), this);
        Titol->setGeometry(16, 16, 380, 24);
        Aceptar = new TM61BotoAceptar(this);
        Sortida = new TM61BotoSalir(this);
        connect(Aceptar, &QAbstractButton::clicked, this, &QDialog::accept);
        connect(Sortida, &QAbstractButton::clicked, this, &QDialog::reject);
        ColocaBotons({Sortida, Aceptar});
        OperacioCreacio = M61GLOB->OperacioActual;
    }
    QLabel* Titol;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Sortida;
    int OperacioCreacio = 0;
    static inline int PosicioSeguent = poScreenCenter;
};

TDialegProva* DialegProva = nullptr;

class OldFrameworkStart : public StartedFramework {
protected:
    // Opens the test dialog as the converter opens its dialogs; answers with OK after grabbing it.
    QRect ObreDialeg(const QString& parCaptura, int parPosicio = poScreenCenter)
    {
        TDialegProva::PosicioSeguent = parPosicio;
        QRect lloc;
        ResponModal("TDialegProva", [&](QWidget* parModal) {
            lloc = parModal->geometry();
            CapturaFinestra(parModal, parCaptura);
            static_cast<TDialegProva*>(parModal)->Aceptar->click();
        });
        EXPECT_EQ(ExecutaFinestraModal(DialegProva, 10005), QDialog::Accepted);
        EXPECT_EQ(M61GLOB->OperacioActual, 10005);
        return lloc;
    }

};

TEST_F(OldFrameworkStart, CatalanSwitchGivesTheModuleTheCatalanLibraryAndTheMessageDialog)
{
    Arrenca({QStringLiteral("-icat")});
    const TM61GLOB& glob = *M61GLOB;
    EXPECT_EQ(glob.CodiModul, QStringLiteral("TX"));
    EXPECT_EQ(glob.CodiModulFitxers, QStringLiteral("TX"));
    EXPECT_EQ(glob.CodiComplement, QStringLiteral("TX"));
    EXPECT_EQ(glob.NomAliasINI, QStringLiteral("TXINI"));
    EXPECT_EQ(glob.CodiIdioma, 2);
    EXPECT_EQ(TM61Idioma::NomLlibreria(QStringLiteral("TR"), false, glob.CodiIdioma), QStringLiteral("TRTXNG02.DLL"));
    EXPECT_EQ(glob.Texte(170), QStringLiteral("Avís"));  // the Catalan library's message caption
    EXPECT_EQ(glob.CarpetaArrel, QStringLiteral("C:\\VELTR\\"));
    EXPECT_EQ(glob.CarpetaPrograma, QStringLiteral("C:\\VELTR\\"));
    EXPECT_EQ(glob.CarpetaDadesComunes, QStringLiteral("C:\\VELTR\\DATOS\\"));
    EXPECT_EQ(glob.FontEdicio, QStringLiteral("VeltronaFX8"));
    EXPECT_FALSE(ImatgeM61(tImatgeaPosar(1)).isNull());

    // The logic's messages reach the old message dialog in the user's language.
    QString text;
    ResponModal("TM61FDLG", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TM61FDLG*>(parModal);
        text = dialeg->Texto->toPlainText();
        CapturaFinestra(dialeg, QStringLiteral("missatge_550_catala"));
        dialeg->Ok->click();
    });
    EXPECT_EQ(MostraMissatgeIdiomaM61(550, m61Error, m61b::Ok, 0, 551), m61r::Ok);
    EXPECT_EQ(text, QStringLiteral("Fitxers en ús per un altre usuari"));
}

struct TCasPrincipal {
    const char* Nom;
    QStringList Arguments;
    int Left;      // relative to the work area's left
    int Top;       // relative to the work area's top
};

class MainFormPlacement : public OldFrameworkStart, public ::testing::WithParamInterface<TCasPrincipal> {};

TEST_P(MainFormPlacement, ModalDialogPlacesTheHiddenMainFormFromTheSwitches)
{
    const TCasPrincipal& cas = GetParam();
    Arrenca(cas.Arguments);
    const QRect dialeg = ObreDialeg(QStringLiteral("dialeg_") + QString::fromLatin1(cas.Nom));
    EXPECT_EQ(principal_->frameGeometry().left(), AreaTreball().left() + cas.Left);
    EXPECT_EQ(principal_->frameGeometry().top(), AreaTreball().top() + cas.Top);
    EXPECT_EQ(principal_->size(), AreaTreball().size());
    if (cas.Arguments.isEmpty()) {
        // Back on the screen: flush with the bottom right of the main form's work column.
        EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(dialeg)) << dialeg.top() << " " << dialeg.left();
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, MainFormPlacement,
                         ::testing::Values(TCasPrincipal{"sense_interruptors", {}, -4, -10000},
                                           TCasPrincipal{"top_100", {QStringLiteral("/TOP:100")}, 0, 100 - 10000},
                                           TCasPrincipal{"left_123456", {QStringLiteral("/left:123456")}, 12345, 0}),
                         [](const auto& parInfo) { return std::string(parInfo.param.Nom); });

TEST_F(OldFrameworkStart, TopSwitchPlacesTheDialogAsForAMainFormAtThatTop)
{
    Arrenca({});
    const QRect sense = ObreDialeg(QStringLiteral("dialeg_referencia"));
    M61GLOB->Arguments = {QStringLiteral("/TOP:100")};
    principal_->setGeometry(AreaTreball());
    const QRect amb = ObreDialeg(QStringLiteral("dialeg_top_100_lloc"));
    // Without switches the main form stands over the work area, 10,000 pixels higher.
    EXPECT_EQ(amb.top() - sense.top(), 100 - AreaTreball().top());
    EXPECT_EQ(amb.left(), sense.left() + 4);
}

TEST_F(OldFrameworkStart, DesignedPositionDecidesWhetherTheDialogKeepsItsHeight)
{
    Arrenca({});
    EXPECT_EQ(ObreDialeg(QStringLiteral("posicio_4"), poScreenCenter).height(), 200);
    EXPECT_EQ(ObreDialeg(QStringLiteral("posicio_1"), poDefault).height(), principal_->height() - 36);
    EXPECT_EQ(ObreDialeg(QStringLiteral("posicio_7"), poOwnerFormCenter).height(), principal_->height() - 36);
}

TEST_F(OldFrameworkStart, ProjectorSwitchMakesAPlacedDialogTallerWithItsButtonsLower)
{
    Arrenca({});
    TDialegProva normal;
    PosicionaFinestra(&normal);
    FinalitzaMarcAntic();
    AlliberaConnexionsCB();
    Arrenca({QStringLiteral("/AUDIOVISUAL")});
    TDialegProva projector;
    PosicionaFinestra(&projector);
    EXPECT_EQ(projector.height(), normal.height() + 30);
    EXPECT_EQ(projector.Aceptar->y(), normal.Aceptar->y() + 30);
    EXPECT_EQ(projector.Sortida->y(), normal.Sortida->y() + 30);
    EXPECT_EQ(projector.Titol->y(), normal.Titol->y());
    EXPECT_EQ(projector.pos(), normal.pos());
}

TEST_F(OldFrameworkStart, ButtonRowLeavesAGapForANullEntry)
{
    PosaEstilVisualActiu(true);
    Arrenca({});
    QDialog finestra;
    finestra.resize(500, 160);
    auto* f1 = new TM61BotoF1(&finestra);
    auto* ok = new TM61BotoAceptar(&finestra);
    auto* sortida = new TM61BotoSalir(&finestra);
    ColocaBotons({f1, nullptr, ok, sortida});
    // Right to left from the first entry: F1 at the right edge, the gap, OK, then exit.
    EXPECT_EQ(f1->x() - ok->x(), 34 + 16);
    EXPECT_EQ(ok->x() - sortida->x(), 34);
    EXPECT_EQ(f1->y(), ok->y());
    finestra.show();
    CapturaFinestra(&finestra, QStringLiteral("fila_botons"));
}

TEST_F(OldFrameworkStart, TwoLineButtonsGoToTheLeftEdge)
{
    Arrenca({});
    QDialog finestra;
    finestra.resize(716, 487);
    auto* cancelar = new TM61BotoSalir(&finestra);
    auto* aceptar = new TM61BotoAceptar(&finestra);
    auto* nouNivell = new TM61Boto2Lin(&finestra);
    nouNivell->PosaCaption2Lin(QStringLiteral("Nuevo#Nivel"));
    ColocaBotons({cancelar, aceptar, nullptr, nouNivell});
    // Without themes: the right pass from the right edge (716 - 4 + 0), the left one from 4 - 0.
    EXPECT_EQ(cancelar->x(), 716 - 4 - 34);
    EXPECT_EQ(aceptar->x(), 716 - 4 - 68);
    EXPECT_EQ(nouNivell->x(), 4);
    EXPECT_EQ(nouNivell->width(), 102);
    EXPECT_EQ(nouNivell->y(), cancelar->y());
    finestra.show();
    CapturaFinestra(&finestra, QStringLiteral("fila_botons_dues_linies"));
}

// A list window of the old framework with a table controller that counts its openings.
class TLlistaProva : public QWidget {
public:
    TLlistaProva()
    {
        setObjectName(QStringLiteral("LlistaProva"));
        setWindowTitle(QStringLiteral(" Empresas a Traspasar"));
        auto* titol = new QLabel(QStringLiteral("Empresas del ejercicio 2009"), this);
        titol->move(16, 16);
        auto* controlador = new M61CtrlTaules(this);
        controlador->OnObraTaules = [](QObject*) { ++Obertures; };
        Operacio = M61GLOB->OperacioActual;
        resize(600, 300);
    }
    int Operacio = 0;
    static inline int Obertures = 0;
};

TLlistaProva* LlistaProva = nullptr;

TEST_F(OldFrameworkStart, ChildWindowOpensOnceAndIsBroughtForwardAfterwards)
{
    Arrenca({});
    QMainWindow principal;
    auto* mdi = new QMdiArea(&principal);
    principal.setCentralWidget(mdi);
    principal.resize(AreaTreball().size());
    principal.show();
    PosaFinestraPrincipalM61(&principal);
    TLlistaProva::Obertures = 0;
    LlistaProva = nullptr;

    MostraFinestraMDI(LlistaProva, 10010);
    ASSERT_NE(LlistaProva, nullptr);
    EXPECT_EQ(LlistaProva->Operacio, 10010);
    EXPECT_EQ(TLlistaProva::Obertures, 1);
    EXPECT_EQ(mdi->subWindowList().size(), 1);
    EXPECT_EQ(LlistaProva->size(), QSize(600, 300));
    EXPECT_FALSE(TeTagNegatiu(LlistaProva));

    TLlistaProva* primera = LlistaProva;
    MostraFinestraMDI(LlistaProva, 10010);
    EXPECT_EQ(LlistaProva, primera);
    EXPECT_EQ(TLlistaProva::Obertures, 1);
    EXPECT_EQ(mdi->subWindowList().size(), 1);
    CapturaFinestra(&principal, QStringLiteral("finestra_filla"));
    PosaFinestraPrincipalM61(principal_.get());
}

// The bar of a maintenance window, as the routing knows it by its class name.
class TM61MantBotons : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

bool Tecla(QWidget* parControl, int parTecla, Qt::KeyboardModifiers parModificadors = Qt::NoModifier)
{
    QKeyEvent tecla(QEvent::KeyPress, parTecla, parModificadors);
    return TractaTeclaControl(parControl, &tecla);
}

TEST_F(OldFrameworkStart, KeysGoToTheFormsButtons)
{
    Arrenca({});
    QDialog finestra;
    auto* edicio = new QLabel(&finestra);
    auto* aceptar = new TM61BotoAceptar(&finestra);
    auto* sortida = new TM61BotoSalir(&finestra);
    int sortides = 0;
    QObject::connect(sortida, &QAbstractButton::clicked, [&] { ++sortides; });

    // Esc on the OK button reaches the exit button through the buttons' own key handling.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(aceptar, &esc);
    EXPECT_EQ(sortides, 1);
    // Shift+Esc is passed on untouched; Esc on a disabled exit button is dropped unpressed.
    EXPECT_FALSE(Tecla(edicio, Qt::Key_Escape, Qt::ShiftModifier));
    sortida->setEnabled(false);
    EXPECT_TRUE(Tecla(edicio, Qt::Key_Escape));
    EXPECT_EQ(sortides, 1);
    // Shift+Tab on the OK button is dropped; a key no component takes is passed on.
    EXPECT_TRUE(Tecla(aceptar, Qt::Key_Backtab, Qt::ShiftModifier));
    EXPECT_FALSE(Tecla(edicio, Qt::Key_F3));

    // A maintenance bar takes every key: F3 without an F3 button is dropped, Home is passed on.
    auto* barra = new TM61MantBotons(&finestra);
    auto* f2 = new TM61BotoF2(barra);
    int f2Premut = 0;
    QObject::connect(f2, &QAbstractButton::clicked, [&] { ++f2Premut; });
    EXPECT_TRUE(Tecla(edicio, Qt::Key_F3));
    EXPECT_FALSE(Tecla(edicio, Qt::Key_Home));
    EXPECT_TRUE(Tecla(edicio, Qt::Key_F2));
    EXPECT_EQ(f2Premut, 1);
}

TEST_F(OldFrameworkStart, OperationButtonsTakeTheHintOfTheirToolButtonRecord)
{
    Arrenca({});
    M61GLOB->BotonsOperacio[0].TextHint = 160;
    M61GLOB->BotonsOperacio[2].Operacio = 10300;
    TM61BotoF2 boto;
    PosaGlifBotoOperacio(&boto, 10300);
    EXPECT_EQ(boto.property("Tag").toInt(), 162);
    M61GLOB->BotonsOperacio[0].TextHintAlternatiu = 240;
    PosaGlifBotoOperacio(&boto, 10300);
    EXPECT_EQ(boto.property("Tag").toInt(), 242);
    PosaGlifBotoOperacio(&boto, 10301);
    EXPECT_EQ(boto.property("Tag").toInt(), 153);
    EXPECT_TRUE(boto.icon().isNull());
    PosaGlifBotoOperacio(&boto, 10232);
    EXPECT_EQ(boto.property("Tag").toInt(), 159);
}

TEST_F(OldFrameworkStart, F1HandsTheFocusedControlsPageToTheHelpViewer)
{
    Arrenca({});
    QList<int> pagines;
    // The old help viewer comes later; here its entry point only records the pages.
    OnMostraAjudaContext = [&](int parPagina) { pagines << parPagina; };
    QDialog finestra;
    finestra.setProperty("HelpContext", 100);
    auto* grup = new QWidget(&finestra);
    grup->setProperty("HelpContext", 30);
    auto* edicio = new QLineEdit(grup);
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    edicio->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edicio);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(edicio, &f1);
    // A control without help of its own takes its parent's.
    EXPECT_EQ(pagines, QList<int>{30});
    OnMostraAjudaContext = nullptr;
}

TEST_F(OldFrameworkStart, HelpViewerWindowsStayUsableUnderAModalDialog)
{
    Arrenca({});
    QWidget ajuda, altra;
    ajuda.setObjectName(QStringLiteral("M61HELP3F"));
    altra.setObjectName(QStringLiteral("LlistaEmpreses"));
    auto* enllac = new QPushButton(QStringLiteral("Índice"), &ajuda);
    auto* boto = new QPushButton(QStringLiteral("Traspasar"), &altra);
    int enllacos = 0, premuts = 0;
    QObject::connect(enllac, &QPushButton::clicked, [&] { ++enllacos; });
    QObject::connect(boto, &QPushButton::clicked, [&] { ++premuts; });
    ajuda.setGeometry(600, 100, 200, 100);
    altra.setGeometry(600, 300, 200, 100);
    ajuda.show();
    altra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ajuda));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&altra));

    QDialog dialeg;
    dialeg.setGeometry(100, 100, 300, 200);
    ResponModal([&](QWidget* parModal) {
        // Clicks as the window system delivers them, which a modal dialog blocks.
        QTest::mouseClick(ajuda.windowHandle(), Qt::LeftButton, {}, enllac->geometry().center());
        QTest::mouseClick(altra.windowHandle(), Qt::LeftButton, {}, boto->geometry().center());
        static_cast<QDialog*>(parModal)->accept();
    });
    dialeg.exec();
    EXPECT_EQ(enllacos, 1);
    EXPECT_EQ(premuts, 0);
    // Afterwards the help window is nobody's child any more.
    EXPECT_EQ(ajuda.windowHandle()->transientParent(), nullptr);
}

TEST(OldHelp, HintMarkerGivesThePageOrAnOffsetToTheFormsOwn)
{
    EXPECT_EQ(NumeroAjudaHint(QStringLiteral("Importe del IVA+h=+5"), 30, 100), 105);
    EXPECT_EQ(NumeroAjudaHint(QStringLiteral("Importe del IVA+h=7"), 30, 100), 7);
    EXPECT_EQ(NumeroAjudaHint(QStringLiteral("Importe del IVA"), 30, 100), 30);
    EXPECT_EQ(NumeroAjudaHint(QStringLiteral("   "), 30, 100), 30);
}

TEST(OldHelp, FormatFromTheLastHelpSwitch)
{
    EXPECT_EQ(DonaFormatAjuda({QStringLiteral("/AYUDA:HLP"), QStringLiteral("/AYUDA:CHM")}), 1);
    EXPECT_EQ(DonaFormatAjuda({QStringLiteral("/AYUDA:CHM"), QStringLiteral("/ayuda:hlp")}), 0);
    EXPECT_EQ(DonaFormatAjuda({QStringLiteral("/AYUDA:CHMX")}), 2);
    EXPECT_EQ(DonaFormatAjuda({}), 2);
}

}  // namespace

#include "OldFrameworkStartupTest.moc"

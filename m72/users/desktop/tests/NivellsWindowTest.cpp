#include "../../tests/LoginFixture.h"

#include "Buttons.h"
#include "CapturaFinestres.h"
#include "FrameworkRights.h"
#include "M72.DretsAccesMFf.h"
#include "MessageBox.h"
#include "UserLogin.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>
#include <QTextEdit>

namespace {

// The levels editor of a logged-in supervisor, over the framework's operations; the services'
// correspondence's group (for the test) preselects its second child.
class NivellsWindow : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        glob->OnInicialitzaPartConstantsDretsAcces = [](tM72DretsAcces& parDrets) {
            for (int fill : {1027, 1029})
                parDrets.DefineixAcces(fill, tM72ConjuntAccessos{AcNingun, AcTotal}, AcTotal, {aoTancada, aoOberta});
            parDrets.DefineixRelacioPareFills(1044, {1027, 1029}, 1029);
        };
        InstallaDretsAccesFramework();
        AfegeixUsuari(QStringLiteral("JEFE"), QStringLiteral("j"), QStringLiteral("S"));
        PosaCamp(QStringLiteral("JEFE"), QStringLiteral("U_IDIOMA"), 1);
        ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("JEFE"), QStringLiteral("j"), false), tidIdentificat);
        glob->RecarregaDretsAcces(cPerfilSupervisor);
        noms.clear();
        TM72DretsAccesMFf::PreguntaNomNivell() = [this](const QString&) -> std::optional<QString> {
            if (noms.isEmpty())
                return std::nullopt;
            return noms.takeFirst();
        };
    }
    void TearDown() override
    {
        // A case skipped before the program's objects were made has nothing to undo.
        if (glob)
            glob->OnInicialitzaPartConstantsDretsAcces = nullptr;
        LoginFixture::TearDown();
    }
    QString Acces(const QString& parNom)
    {
        auto q = context->ConnexioComu().Open(QStringLiteral("SELECT A_ACCESO FROM ACCESOS WHERE A_NOMBRE=:N"),
                                              DbParams({{QStringLiteral("N"), parNom}}));
        return q->Next() ? q->Value(0).toString() : QStringLiteral("<sin fila>");
    }
    static int Imatge(TM72DretsAccesMFf& f, int parTag)
    {
        return DonaImatgeNode(*f.DretsAcces, parTag);
    }
    QStringList noms;
};

TEST_P(NivellsWindow, CyclesAnAccessKeepsTheWindowOnCancelAndStoresOnAccept)
{
    TM72DretsAccesMFf f(nullptr, 0, tM72Opcions{});
    f.show();
    QApplication::processEvents();
    ASSERT_EQ(f.Nivells->count(), 4);
    EXPECT_EQ(f.Nivells->item(0)->text(), TextPrograma(1210));
    QTreeWidgetItem* empresa = f.NodeDeTag(1017);
    ASSERT_NE(empresa, nullptr);
    EXPECT_EQ(Imatge(f, 1011), 4);
    EXPECT_EQ(Imatge(f, 1017), 0);
    f.Operacions->setCurrentItem(empresa);
    f.CanviaAccesATreeNode();
    EXPECT_EQ(Imatge(f, 1017), 3);
    f.CanviaAccesATreeNode();
    EXPECT_EQ(Imatge(f, 1017), 0);
    f.CanviaAccesATreeNode();
    ASSERT_TRUE(f.NodeDeTag(1029));
    EXPECT_EQ(f.NodeDeTag(1029)->data(0, tM72TreeView2Fonts::RolData).toInt(), 1);
    EXPECT_EQ(f.NodeDeTag(1027)->data(0, tM72TreeView2Fonts::RolData).toInt(), 0);
    // The predefined child loses its access: the mark goes to its sibling.
    f.Operacions->setCurrentItem(f.NodeDeTag(1029));
    f.CanviaAccesATreeNode();
    EXPECT_EQ(f.NodeDeTag(1027)->data(0, tM72TreeView2Fonts::RolData).toInt(), 1);
    f.CanviaAccesATreeNode();
    f.Operacions->setCurrentItem(f.NodeDeTag(1029));
    f.FesNodePredefinit();
    EXPECT_EQ(f.NodeDeTag(1029)->data(0, tM72TreeView2Fonts::RolData).toInt(), 1);
    f.Operacions->expandAll();
    f.Operacions->scrollToItem(f.NodeDeTag(1029));
    f.Operacions->setFocus();
    QApplication::processEvents();
    CapturaFinestra(&f, QStringLiteral("niveles_predeterminado"));
    // Leaving with changes and answering Cancel keeps the window and stores nothing.
    ResponModal([](QWidget* parModal) {
        auto* caixa = qobject_cast<TM72DLGF*>(parModal);
        ASSERT_NE(caixa, nullptr);
        caixa->BotoForm(bfCancelar)->click();
    });
    f.done(mr::Cancel);
    QApplication::processEvents();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Acces(cPerfilPredeterminat), "<sin fila>");
    f.BotoINT->click();
    QApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(Acces(cPerfilPredeterminat).contains(QStringLiteral("1017=T")));
}

TEST_P(NivellsWindow, ANewLevelNamedLikeABuiltInOneIsRefusedAndAskedAgain)
{
    TM72DretsAccesMFf f(nullptr, 0, tM72Opcions{});
    f.show();
    QApplication::processEvents();
    f.Nivells->setCurrentRow(2);
    QApplication::processEvents();
    // Read only: the access cannot change, the supervisors' operations stay theirs.
    f.Operacions->setCurrentItem(f.NodeDeTag(1017));
    f.CanviaAccesATreeNode();
    EXPECT_EQ(Imatge(f, 1017), 0);
    noms = {QStringLiteral("predeterminat"), QStringLiteral("Consulta")};
    QStringList avisos;
    ResponModal([&avisos](QWidget* parModal) {
        auto* caixa = qobject_cast<TM72DLGF*>(parModal);
        ASSERT_NE(caixa, nullptr);
        avisos << caixa->Texto->toPlainText();
        caixa->Aceptar->click();
    });
    f.NouNivell();
    QApplication::processEvents();
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0], TextPrograma(1206));
    ASSERT_EQ(f.Nivells->count(), 5);
    EXPECT_EQ(f.Nivells->currentRow(), 4);
    EXPECT_EQ(f.Nivells->item(4)->text(), "Consulta");
    EXPECT_TRUE(Acces(QStringLiteral("Consulta")).contains(QStringLiteral("1013=L")));
    CapturaFinestra(&f, QStringLiteral("niveles_nuevo"));
    // A stored level is deleted after its question.
    ResponModal([](QWidget* parModal) {
        auto* caixa = qobject_cast<TM72DLGF*>(parModal);
        ASSERT_NE(caixa, nullptr);
        caixa->Si->click();
    });
    f.EsborraNivell();
    QApplication::processEvents();
    EXPECT_EQ(Acces(QStringLiteral("Consulta")), "<sin fila>");
    EXPECT_EQ(f.Nivells->count(), 4);
    f.BotoINT->click();
}

namespace {

void Roda(QWidget* parSobre, int parPas, Qt::KeyboardModifiers parModificadors = Qt::NoModifier)
{
    const QPointF lloc(parSobre->rect().center());
    QWheelEvent roda(lloc, parSobre->mapToGlobal(lloc), QPoint(), QPoint(0, parPas), Qt::NoButton, parModificadors,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(parSobre, &roda);
}

}  // namespace

// The wheel walks the tree while it has the focus, scrolls it from the accept button, and does
// nothing with Shift; a letter of a shown button presses it; Enter accepts.
TEST_P(NivellsWindow, WheelWalksTheTreeAndKeysPressTheButtons)
{
    TM72DretsAccesMFf f(nullptr, 0, tM72Opcions{});
    f.show();
    QApplication::processEvents();
    f.Operacions->expandAll();
    QTreeWidgetItem* empresa = f.NodeDeTag(1017);
    ASSERT_NE(empresa, nullptr);
    f.Operacions->setFocus();
    f.Operacions->setCurrentItem(empresa);
    QApplication::processEvents();
    Roda(f.Operacions->viewport(), -120);
    EXPECT_EQ(f.Operacions->currentItem(), f.Operacions->itemBelow(empresa));
    Roda(f.Operacions->viewport(), 120);
    EXPECT_EQ(f.Operacions->currentItem(), empresa);
    Roda(f.Operacions->viewport(), -120, Qt::ShiftModifier);
    EXPECT_EQ(f.Operacions->currentItem(), empresa);
    // Without the focus the tree scrolls and keeps its selection.
    f.BotoINT->setFocus();
    QApplication::processEvents();
    f.Operacions->verticalScrollBar()->setValue(0);
    Roda(f.BotoINT, -120);
    EXPECT_EQ(f.Operacions->currentItem(), empresa);
    EXPECT_GT(f.Operacions->verticalScrollBar()->value(), 0);
    // The access button's letter changes the access instead of searching the tree.
    f.Operacions->setFocus();
    f.Operacions->setCurrentItem(empresa);
    QApplication::processEvents();
    ASSERT_TRUE(f.BotoTipusAcces->isVisible());
    const int abans = Imatge(f, 1017);
    QTest::keyClick(f.Operacions, f.BotoTipusAcces->text().at(0).toLower().toLatin1());
    EXPECT_NE(Imatge(f, 1017), abans);
    EXPECT_EQ(f.Operacions->currentItem(), empresa);
    QTest::keyClick(f.Operacions, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), int(mr::Ok));
}

// A click on the access badge of the selected node changes its access, and only that: the group's
// predefined child stays; a click on its text makes it predefined. The access button keeps
// working after its first use.
TEST_P(NivellsWindow, AClickOnTheBadgeChangesTheAccessAndOnTheTextPredefines)
{
    TM72DretsAccesMFf f(nullptr, 0, tM72Opcions{});
    f.resize(1000, 700);
    f.show();
    QApplication::processEvents();
    f.Operacions->expandAll();
    QTreeWidgetItem* node = f.NodeDeTag(1027);
    ASSERT_NE(node, nullptr);
    f.Operacions->setFocus();
    f.Operacions->setCurrentItem(node);
    f.Operacions->scrollToItem(node);
    QApplication::processEvents();
    ASSERT_TRUE(f.DretsAcces->EsNodePredefinitActual(1029));
    // The badge where the tree paints it: the first pixels of the row in the badge's colour.
    const QRect fila = f.Operacions->visualItemRect(node);
    // Grabbed unselected, so the badge keeps its own colour (a selected icon is tinted).
    f.Operacions->selectionModel()->clearSelection();
    const QImage vista = f.Operacions->viewport()->grab().toImage();
    f.Operacions->setCurrentItem(node);
    const QColor color = node->icon(0).pixmap(16, 16).toImage().pixelColor(3, 8);
    int esquerra = -1, dreta = -1;
    for (int x = 0; x < fila.right() && x < vista.width(); ++x)
        if (const QColor pixel = vista.pixelColor(x, fila.center().y());
            qAbs(pixel.red() - color.red()) + qAbs(pixel.green() - color.green()) + qAbs(pixel.blue() - color.blue()) < 40) {
            if (esquerra < 0)
                esquerra = x;
            dreta = x;
        }
    ASSERT_GE(esquerra, 0) << "no badge painted in the row";
    const QPoint insignia((esquerra + dreta) / 2, fila.center().y());
    const int abans = Imatge(f, 1027);
    QTest::mouseClick(f.Operacions->viewport(), Qt::LeftButton, {}, insignia);
    QApplication::processEvents();
    EXPECT_NE(Imatge(f, 1027), abans) << "the badge's click left the access";
    EXPECT_TRUE(f.DretsAcces->EsNodePredefinitActual(1029)) << "the badge's click made the node predefined";
    // The access button, twice.
    ASSERT_TRUE(f.BotoTipusAcces->isVisible() && f.BotoTipusAcces->isEnabled());
    const int primer = Imatge(f, 1027);
    f.BotoTipusAcces->click();
    QApplication::processEvents();
    EXPECT_NE(Imatge(f, 1027), primer);
    f.Operacions->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.BotoTipusAcces->isVisible() && f.BotoTipusAcces->isEnabled()) << "the access button is off after its use";
    const int segon = Imatge(f, 1027);
    f.BotoTipusAcces->click();
    QApplication::processEvents();
    EXPECT_NE(Imatge(f, 1027), segon);
    // The text: the node becomes the group's predefined child.
    f.Operacions->setFocus();
    f.Operacions->setCurrentItem(node);
    QApplication::processEvents();
    if (Imatge(f, 1027) == 0)
        f.BotoTipusAcces->click();
    f.Operacions->setFocus();
    QApplication::processEvents();
    const QRect text = f.Operacions->visualItemRect(node);
    QTest::mouseClick(f.Operacions->viewport(), Qt::LeftButton, {}, QPoint(dreta + 30, text.center().y()));
    QApplication::processEvents();
    EXPECT_TRUE(f.DretsAcces->EsNodePredefinitActual(1027));
    CapturaFinestra(&f, QStringLiteral("Niveles_Insignia"));
}

INSTANTIATE_TEST_SUITE_P(Engines, NivellsWindow, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return parInfo.param == te_MySql ? "MySQL" : "FireBird"; });

}  // namespace

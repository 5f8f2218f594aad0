// The lock keys around a window macro recorded and played through the program's own menu, on a
// real X display (an Xvfb of the case's own) with Caps Lock and Num Lock on: the program runs
// from its own start-up in a child shown there; the recording and the playback run with the lock
// keys off, and each leaves them as it found them. Without Xvfb the case is skipped.

#include "AdviserSteps.h"
#include "GestorFinestres.h"
#include "ProgramTestSupport.h"

#include "KeyLocks.h"
#include "M72.GLOB.h"
#include "M72.Macros.Motor.h"
#include "M72.Operacions.MacrosFinestra.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "TaxMainWindow.h"
#include "XvfbServer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>

using namespace programtest;

namespace {

constexpr const char* cVariableFill = "TAXORA7_PROVA_FILL";
const QString cNomMacro = QStringLiteral("Bloqueos");

// A field of the desktop where the keys land; it notes the display's lock keys as each key
// arrives.
class CampQueMiraBloqueigs : public QWidget {
public:
    CampQueMiraBloqueigs()
    {
        auto* capa = new QVBoxLayout(this);
        Edit = new QLineEdit(this);
        capa->addWidget(Edit);
        Edit->installEventFilter(this);
        resize(300, 60);
    }
    void Activa()
    {
        show();
        activateWindow();
        Edit->setFocus();
        // What the keys reach is what the cases check, not how soon the field took the focus.
        static_cast<void>(QTest::qWaitFor([this] { return QApplication::activeWindow() == this && Edit->hasFocus(); }, 5000));
    }
    QLineEdit* Edit;
    QList<std::optional<keylocks::tEstatBloqueigs>> AlRebreTecla;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        if (parObjecte == Edit && parEvent->type() == QEvent::KeyPress
            && !static_cast<QKeyEvent*>(parEvent)->text().isEmpty())
            AlRebreTecla << keylocks::LlegeixBloqueigs();
        return false;
    }
};

class MacrosFill : public PassesAssessor {};

// The child's road; run only by the case below, in a child process on its display.
TEST_F(MacrosFill, DISABLED_RecordedAndPlayedFromTheMenuWithTheLockKeysOff)
{
    OblidaRespostesModals();
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const std::optional<keylocks::tEstatBloqueigs> abans = keylocks::LlegeixBloqueigs();
    ASSERT_TRUE(abans.has_value());
    ASSERT_TRUE(abans->Majuscules) << "the case sets Caps Lock on before the program starts";
    const keylocks::tEstatBloqueigs apagats{};
    Glob().ThreadPrincipal->ConnexioComu().ExecSQL(
        QStringLiteral("DELETE FROM MACROS WHERE M_IDENT='F%1'").arg(cNomMacro));
    CampQueMiraBloqueigs camp;

    // Recording: the list of window macros from the menu, its new button, the name; then the keys
    // typed and Ctrl+Alt+F5 to stop.
    camp.Activa();
    RespostaModal<TM72MacrosFinestraNovaMacroF> nova([](TM72MacrosFinestraNovaMacroF* parNova) {
        parNova->ENomMacro->setText(cNomMacro);
        parNova->BotoINT->click();
    });
    RespostaModal<TM72MacrosFinestraF> llistaGravar([](TM72MacrosFinestraF* parLlista) {
        ASSERT_TRUE(parLlista->BotoINS->isEnabled());
        parLlista->BotoINS->click();
    });
    ASSERT_TRUE(principal->AccioMenu(1040) && principal->AccioMenu(1040)->isEnabled());
    principal->AccioMenu(1040)->trigger();
    ASSERT_TRUE(llistaGravar.Respost());
    ASSERT_TRUE(nova.Respost());
    ASSERT_EQ(Glob().MacrosEstat, tme_Gravant);
    EXPECT_EQ(keylocks::LlegeixBloqueigs(), apagats) << "a lock key stayed on while recording";
    camp.Activa();
    QTest::keyClick(camp.Edit, Qt::Key_A);
    QTest::keyClick(camp.Edit, Qt::Key_B);
    QTest::keyClick(camp.Edit, Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(Glob().MacrosEstat, tme_Inactiu);
    EXPECT_EQ(camp.Edit->text(), QStringLiteral("ab"));
    EXPECT_EQ(keylocks::LlegeixBloqueigs(), abans) << "the recording left the lock keys changed";

    // Playback: the list again, the macro's row, its play button.
    camp.Edit->clear();
    camp.AlRebreTecla.clear();
    camp.Activa();
    RespostaModal<TM72MacrosFinestraF> llistaJugar([](TM72MacrosFinestraF* parLlista) {
        const int fila = int(parLlista->Noms().indexOf(cNomMacro));
        ASSERT_GE(fila, 0) << parLlista->Noms().join(u',').toStdString();
        parLlista->Reixa->setCurrentCell(fila, 0);
        parLlista->Reixa->selectRow(fila);
        parLlista->SpeedBotoINT->click();
    });
    principal->AccioMenu(1040)->trigger();
    ASSERT_TRUE(llistaJugar.Respost());
    camp.Activa();
    ASSERT_TRUE(QTest::qWaitFor([] { return Glob().MacrosEstat == tme_Inactiu; }, 20000));
    EXPECT_EQ(camp.Edit->text(), QStringLiteral("ab"));
    ASSERT_FALSE(camp.AlRebreTecla.isEmpty()) << "no key of the macro reached the field";
    for (const std::optional<keylocks::tEstatBloqueigs>& estat : camp.AlRebreTecla)
        EXPECT_EQ(estat, apagats) << "a lock key was on while the macro typed";
    EXPECT_EQ(keylocks::LlegeixBloqueigs(), abans) << "the playback left the lock keys changed";
}

TEST(MacroLockKeysProgram, AMacroRecordedAndPlayedFromTheMenuLeavesTheLockKeysAsTheyWere)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "no Xvfb: no X display whose lock keys a program may read and set";
    // Its state kept between the clients: the lock keys set here, then the program's.
    ServidorX servidor({QStringLiteral("-noreset")});
    ASSERT_FALSE(servidor.Display().isEmpty()) << "Xvfb gave no display";
    const std::string display = servidor.Display().toStdString();
    const keylocks::tEstatBloqueigs abans{true, true, false};
    ASSERT_TRUE(keylocks::PosaBloqueigs(abans, display));

    QProcess fill;
    QProcessEnvironment entorn = QProcessEnvironment::systemEnvironment();
    entorn.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    entorn.insert(QStringLiteral("DISPLAY"), servidor.Display());
    entorn.insert(QLatin1String(cVariableFill), QStringLiteral("1"));
    fill.setProcessEnvironment(entorn);
    fill.setProcessChannelMode(QProcess::MergedChannels);
    fill.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=MacrosFill.*"), QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(fill.waitForStarted(30000));
    const bool acabat = fill.waitForFinished(180000);
    const QByteArray sortida = fill.readAll();
    if (!acabat) {
        fill.kill();
        fill.waitForFinished(10000);
    }
    ASSERT_TRUE(acabat) << sortida.right(4000).toStdString();
    EXPECT_EQ(fill.exitCode(), 0) << sortida.right(4000).toStdString();
    EXPECT_TRUE(sortida.contains("[  PASSED  ] 1 test")) << sortida.right(4000).toStdString();
    EXPECT_EQ(keylocks::LlegeixBloqueigs(display), abans);
}

}  // namespace

int main(int argc, char** argv)
{
    tArrencadaProves arrencada;
    if (qEnvironmentVariableIsSet(cVariableFill))
        arrencada.Arrencada = ArrencadaEnPantallaReal(true);
    return ExecutaProves(argc, argv, std::move(arrencada));
}

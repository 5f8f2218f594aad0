// The old keyboard macros after the converter's start-up and the log-in's ActivaTeclesMacro, on a
// main window with the tool button "SpeedButton7" of Tag 1122 and the macro commands in its
// menu: Control+Alt+F7 records macro 7 into its ".MCR" file without the releases of the hot key
// or F7, F7 plays it, Alt+F7 alone does nothing, the next two function-key events after a
// playback are ignored; Pause in an editing control pauses until the control is left; the
// recording disables menu item 10301; Shift+F2 types the user's programmable text, Shift+F4 only
// in an editing control; Shift+F1 opens the programmable-keys window; a failed write is told;
// the wheel, clicks and drags, suspension for printing, the pending macros and the old main
// window's wait and no-record requests; the keypad digits kept bare and played as keypad digits.

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "CapturaFinestres.h"
#include "M61BOTO.h"
#include "M61Edit.h"
#include "M61MACFI.h"
#include "M61MACRO.Motor.h"
#include "M61MACRO.Tecles.h"
#include "M61MACRO.h"
#include "OperationInProgress.h"
#include "TM61FDLG.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace {

const char* const kEscriuUsuarisMacro = R"(
import sys, dbf
t = dbf.Table(sys.argv[1], 'U_CODIGO C(1); U_NOMBRE C(30); U_TECPRO2 C(40); U_TECPRO3 C(40); U_TECPRO4 C(40); '
              'U_TECPRO5 C(40); U_TECPRO6 C(40); U_TECPRO7 C(40); U_TECPRO8 C(40)', dbf_type='db3', codepage='cp1252')
t.open(dbf.READ_WRITE)
t.append(('B', 'BEATRIZ', 'de B', '', '', '', '', '', ''))
t.append(('A', 'ANA GÓMEZ', 'Ü @ó', 'Asesoría López', 'Calle Mayor, 1', 'F5', 'F6', '7*', 'Hola _'))
t.close()
)";

// Every record of a macro file as "message,p1,p2" (time left out), read with Python's struct.
QString RegistresFitxerMacro(const QString& parFitxer)
{
    const char* codi = R"(
import struct, sys
data = open(sys.argv[1], 'rb').read()
print(len(data))
for i in range(0, len(data), 20):
    m, p1, p2, t, w = struct.unpack('<5i', data[i:i + 20])
    print('%d,%#x,%d' % (m, p1, p2))
)";
    ProcesPython python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(codi), parFitxer});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return QStringLiteral("ERROR ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

class MacroKeys : public StartedFramework {
protected:
    void Prepara(const QStringList& parArguments = {}, bool parAmbGanxo = true)
    {
        Arrenca(parArguments);
        TM61GLOB& glob = *M61GLOB;
        glob.LletraUsuari = QLatin1Char('A');
        const QString usuaris = CamiLocal(glob.CarpetaArrel + QStringLiteral(".DBF"));
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"), QString::fromUtf8(kEscriuUsuarisMacro), usuaris}),
                  0);
        if (QFile::exists(usuaris + QStringLiteral(".dbf")))
            QFile::rename(usuaris + QStringLiteral(".dbf"), usuaris);
        M61DefFitx definicio;
        definicio.Claus = QStringLiteral("U_CODIGO");
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral(".DBF"), true, definicio, glob.CarpetaArrel, false));

        // The old main window: the macro commands in its menu, the F7 tool button and two fields.
        finestraMain_.setObjectName(QStringLiteral("M61MainF"));
        QMenu* menu = finestraMain_.menuBar()->addMenu(QStringLiteral("&Utilidades"));
        for (int tag : {10301, 10302, 10304}) {
            QAction* item = menu->addAction(QStringLiteral("Macro %1").arg(tag));
            item->setProperty("Tag", tag);
            items_.append(item);
        }
        auto* centre = new QWidget(&finestraMain_);
        auto* columna = new QVBoxLayout(centre);
        auto* boto = new QToolButton(centre);
        boto->setObjectName(QStringLiteral("SpeedButton7"));
        boto->setProperty("Tag", 1122);
        columna->addWidget(boto);
        edit1_ = new TM61Edit(centre);
        edit1_->setObjectName(QStringLiteral("Edit1"));
        edit2_ = new TM61Edit(centre);
        edit2_->setObjectName(QStringLiteral("Edit2"));
        pla_ = new QLineEdit(centre);
        columna->addWidget(edit1_);
        columna->addWidget(edit2_);
        columna->addWidget(pla_);
        finestraMain_.setCentralWidget(centre);
        finestraMain_.setGeometry(AreaTreball().adjusted(100, 100, -300, -300));
        PosaFinestraPrincipalM61(&finestraMain_);
        finestraMain_.show();
        QApplication::setActiveWindow(&finestraMain_);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestraMain_));
        edit1_->setFocus();
        // As the old log-in does once the user is in.
        ActivaTeclesMacro();
        ASSERT_EQ(GanxoTeclesInstallat(), parAmbGanxo);
    }

    // One key event to the focused control, as the keyboard gives it (QTest would add presses
    // and releases of the modifiers around it).
    // A modal window that has just closed leaves no focus behind: the main window's then.
    void Envia(QEvent::Type parTipus, Qt::Key parTecla, Qt::KeyboardModifiers parModificadors)
    {
        QWidget* desti = QApplication::focusWidget();
        if (!desti)
            desti = finestraMain_.focusWidget() ? finestraMain_.focusWidget() : &finestraMain_;
        QKeyEvent tecla(parTipus, parTecla, parModificadors);
        QApplication::sendEvent(desti, &tecla);
    }
    // Control and Alt pressed, the function key pressed and released, Alt and Control released.
    void TeclaRapida(Qt::Key parTecla)
    {
        Envia(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
        Envia(QEvent::KeyPress, Qt::Key_Alt, Qt::ControlModifier);
        Envia(QEvent::KeyPress, parTecla, Qt::ControlModifier | Qt::AltModifier);
        Envia(QEvent::KeyRelease, parTecla, Qt::ControlModifier | Qt::AltModifier);
        Envia(QEvent::KeyRelease, Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
        Envia(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    }
    void Tecla(Qt::Key parTecla, Qt::KeyboardModifiers parModificadors = Qt::NoModifier)
    {
        Envia(QEvent::KeyPress, parTecla, parModificadors);
        Envia(QEvent::KeyRelease, parTecla, parModificadors);
    }
    // Events handled until the condition holds, ten seconds at most.
    static bool EsperaQue(const std::function<bool()>& parCondicio)
    {
        QElapsedTimer rellotge;
        rellotge.start();
        while (!parCondicio() && rellotge.elapsed() < 10000)
            QTest::qWait(5);
        return parCondicio();
    }
    static bool EsperaFinal()
    {
        return EsperaQue([] { return !MacroReproduint(); });
    }
    QString FitxerF7() const { return CamiLocal(QStringLiteral("C:\\VELTR\\TXFMT7A.MCR")); }

    QMainWindow finestraMain_;
    QList<QAction*> items_;
    TM61Edit* edit1_ = nullptr;
    TM61Edit* edit2_ = nullptr;
    QLineEdit* pla_ = nullptr;
};

TEST_F(MacroKeys, ControlAltF7RecordsMacroSevenAndF7PlaysIt)
{
    Prepara();
    TeclaRapida(Qt::Key_F7);
    ASSERT_TRUE(MacroGravant());
    EXPECT_EQ(MotorMacrosM61()->TextIconaMacros(), QStringLiteral("Grabando macro "));
    // While recording, starting a recording is forbidden (level 0 on 10301); playing is not.
    EXPECT_FALSE(items_[0]->isEnabled());
    EXPECT_TRUE(items_[1]->isEnabled());
    QTest::keyClicks(edit1_, QStringLiteral("ab"));
    TeclaRapida(Qt::Key_F7);
    ASSERT_FALSE(MacroGravant());
    EXPECT_TRUE(items_[0]->isEnabled());
    EXPECT_EQ(MotorMacrosM61()->TextIconaMacros(), QString());
    // Neither the releases of the starting hot key nor F7; the stopping combination's presses.
    EXPECT_EQ(RegistresFitxerMacro(FitxerF7()).toStdString(), std::string("120\n256,0x1e41,30\n257,0x1e41,30\n256,0x3042,48\n"
                                                         "257,0x3042,48\n256,0x1d11,29\n260,0x3812,56"));

    edit1_->clear();
    Tecla(Qt::Key_F7);
    ASSERT_TRUE(MacroReproduint());
    ASSERT_TRUE(EsperaFinal());
    EXPECT_EQ(edit1_->text(), QStringLiteral("ab"));

    // After a playback the next two function-key events are ignored, then F7 plays again.
    Tecla(Qt::Key_F7);
    EXPECT_FALSE(MacroReproduint());
    Tecla(Qt::Key_F7);
    EXPECT_TRUE(MacroReproduint());
    ASSERT_TRUE(EsperaFinal());
    EXPECT_EQ(edit1_->text(), QStringLiteral("abab"));

    // Alt+F7 without Control neither records nor plays.
    Tecla(Qt::Key_F8);
    Tecla(Qt::Key_F8);
    Envia(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    Tecla(Qt::Key_F7, Qt::AltModifier);
    Envia(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_FALSE(MacroGravant());
    EXPECT_FALSE(MacroReproduint());
    EXPECT_EQ(edit1_->text(), QStringLiteral("abab"));
}

TEST_F(MacroKeys, PauseInAnEditPausesTheRecordingUntilTheEditIsLeft)
{
    Prepara();
    TeclaRapida(Qt::Key_F7);
    ASSERT_TRUE(MacroGravant());
    QTest::keyClick(edit1_, Qt::Key_X);
    Tecla(Qt::Key_Pause);
    EXPECT_TRUE(MotorMacrosM61()->Pausat());
    QTest::keyClick(edit1_, Qt::Key_Y);
    edit2_->setFocus();
    EXPECT_FALSE(MotorMacrosM61()->Pausat());
    QTest::keyClick(edit2_, Qt::Key_Z);
    TeclaRapida(Qt::Key_F7);
    EXPECT_EQ(RegistresFitxerMacro(FitxerF7()).toStdString(), std::string("140\n256,0x2d58,45\n257,0x2d58,45\n256,0x4513,69\n"
                                                         "256,0x2c5a,44\n257,0x2c5a,44\n256,0x1d11,29\n260,0x3812,56"));
}

TEST_F(MacroKeys, APlaybackPausesBeforeARecordedPauseInAnEditAndGoesOnWhenTheEditIsLeft)
{
    Prepara();
    const EsdevenimentsMacro esdeveniments{{256, 0x1E41, 30, 0, 0}, {257, 0x1E41, 30, 0, 0}, {256, 0x4513, 69, 0, 0},
                                           {256, 0x3042, 48, 0, 0}, {257, 0x3042, 48, 0, 0}};
    ASSERT_EQ(GravaFitxerMacro(QStringLiteral("C:\\VELTR\\TXFMT7A.MCR"), true, esdeveniments), QString());
    Tecla(Qt::Key_F7);
    QTRY_VERIFY(MotorMacrosM61()->Pausat());
    EXPECT_TRUE(MacroReproduint());
    EXPECT_EQ(edit1_->text(), QStringLiteral("a"));
    edit2_->setFocus();
    ASSERT_TRUE(EsperaFinal());
    EXPECT_EQ(edit1_->text(), QStringLiteral("a"));
    EXPECT_EQ(edit2_->text(), QStringLiteral("b"));
}

TEST_F(MacroKeys, ShiftFunctionKeysTypeTheUsersProgrammableTexts)
{
    Prepara();
    // After a macro has been typed the next two function-key events are ignored: F9, which
    // does nothing here, goes by first each time.
    Tecla(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(edit1_->text(), QStringLiteral("Ü @ó"));
    Tecla(Qt::Key_F9);
    edit2_->setFocus();
    Tecla(Qt::Key_F8, Qt::ShiftModifier);
    // A final "_" keeps the blank before it.
    EXPECT_EQ(edit2_->text(), QStringLiteral("Hola "));
    Tecla(Qt::Key_F9);
    // Shift+F4 types only into an editing control of the framework.
    pla_->setFocus();
    Tecla(Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_EQ(pla_->text(), QString());
    Tecla(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(pla_->text(), QStringLiteral("Asesoría López"));
    Tecla(Qt::Key_F9);
    edit2_->clear();
    edit2_->setFocus();
    Tecla(Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_EQ(edit2_->text(), QStringLiteral("Calle Mayor, 1"));
    // A final "*" is Enter: the framework's edit moves on to the next field.
    edit1_->clear();
    edit1_->setFocus();
    Tecla(Qt::Key_F9);
    Tecla(Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(edit1_->text(), QStringLiteral("7"));
}

TEST_F(MacroKeys, ATextBeyondTheEventLimitTypesNothing)
{
    Prepara();
    // Each "Ü" is eight key events: 6,249 fit in a macro (with a Shift press after them when
    // Shift is held), 6,251 do not.
    ExecutaMacroText(QString(6249, QChar(0xDC)));
    EXPECT_EQ(edit1_->text(), QStringLiteral("Ü").repeated(6249));
    edit1_->clear();
    ExecutaMacroText(QString(6251, QChar(0xDC)));
    EXPECT_EQ(edit1_->text(), QString());
}

TEST_F(MacroKeys, WheelTurnsAreRecordedWithTheirSignReversedAndPlayedAsTheyWere)
{
    Prepara();
    auto* llista = new QTextEdit(finestraMain_.centralWidget());
    finestraMain_.centralWidget()->layout()->addWidget(llista);
    // Until the list is shown and laid out under its own centre.
    const auto centreLlista = [llista] { return llista->viewport()->mapToGlobal(llista->viewport()->rect().center()); };
    ASSERT_TRUE(EsperaQue([&] { return QApplication::widgetAt(centreLlista()) == llista->viewport(); }));
    const QPoint centre = centreLlista();
    TeclaRapida(Qt::Key_F7);
    for (int distancia : {120, -240}) {
        QWheelEvent roda(llista->viewport()->mapFromGlobal(centre), centre, QPoint(), QPoint(0, distancia), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(llista->viewport(), &roda);
    }
    TeclaRapida(Qt::Key_F7);
    const QString registres = RegistresFitxerMacro(FitxerF7());
    EXPECT_TRUE(registres.startsWith(QStringLiteral("80\n522,%1,-120\n522,%1,240\n").arg(QString::asprintf("%#x", centre.x()))))
        << registres.toStdString();

    // Played back on a widget that notes what it receives.
    class TRoda : public QObject {
    public:
        QList<int> Distancies;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Wheel)
                Distancies << static_cast<QWheelEvent*>(event)->angleDelta().y();
            return false;
        }
    } receptor;
    llista->viewport()->installEventFilter(&receptor);
    QCursor::setPos(centre);
    Tecla(Qt::Key_F8);
    Tecla(Qt::Key_F8);
    Tecla(Qt::Key_F7);
    ASSERT_TRUE(EsperaFinal());
    EXPECT_EQ(receptor.Distancies, (QList<int>{120, -240}));
}

TEST_F(MacroKeys, APrintingSuspendsThePlaybackAndThePendingMacrosFollowIt)
{
    Prepara();
    ASSERT_EQ(GravaFitxerMacro(QStringLiteral("C:\\VELTR\\TXFMT7A.MCR"), true, {{256, 0x1E41, 30, 0, 0}, {257, 0x1E41, 30, 0, 0}}),
              QString());
    ASSERT_EQ(GravaFitxerMacro(QStringLiteral("C:\\VELTR\\PEND1.MCR"), true, {{256, 0x3042, 48, 0, 0}, {257, 0x3042, 48, 0, 0}}),
              QString());
    ASSERT_EQ(GravaFitxerMacro(QStringLiteral("C:\\VELTR\\PEND2.MCR"), true, {{256, 0x2E43, 46, 0, 0}, {257, 0x2E43, 46, 0, 0}}),
              QString());
    MotorMacrosM61()->MacrosPendents = {QStringLiteral("C:\\VELTR\\PEND1.MCR"), QStringLiteral("C:\\VELTR\\PEND2.MCR")};
    Tecla(Qt::Key_F7);
    ASSERT_TRUE(MacroReproduint());
    // The print buttons suspend it around their work: nothing is typed meanwhile.
    SuspenMacro();
    // Other timers go on ticking meanwhile; the playback's does not: not even its first event,
    // the Shift release, is played.
    int tics = 0;
    QTimer sonda;
    sonda.setInterval(1);
    QObject::connect(&sonda, &QTimer::timeout, [&tics] { ++tics; });
    sonda.start();
    ASSERT_TRUE(EsperaQue([&tics] { return tics >= 20; }));
    sonda.stop();
    EXPECT_EQ(MotorMacrosM61()->Index(), 0);
    EXPECT_EQ(edit1_->text(), QString());
    EXPECT_TRUE(MacroReproduint());
    ReprenMacroSuspesa();
    ASSERT_TRUE(EsperaFinal());
    EXPECT_EQ(edit1_->text(), QStringLiteral("abc"));
    EXPECT_TRUE(MotorMacrosM61()->MacrosPendents.isEmpty());
}

TEST_F(MacroKeys, AnOperationUnderTheProgressWindowPausesThePlaybackUntilItEnds)
{
    Prepara();
    ASSERT_EQ(GravaFitxerMacro(QStringLiteral("C:\\VELTR\\TXFMT7A.MCR"), true, {{256, 0x1E41, 30, 0, 0}, {257, 0x1E41, 30, 0, 0}}),
              QString());
    Tecla(Qt::Key_F7);
    ASSERT_TRUE(MacroReproduint());
    bool pausada = false;
    ExecutaAmbFinestraProces(1200, 1202, false, [&](TM61OENPRF&) { pausada = MotorMacrosM61()->Pausat(); });
    EXPECT_TRUE(pausada);
    EXPECT_FALSE(MotorMacrosM61()->Pausat());
    // Nothing was typed while the operation ran; the rest goes where the focus is again.
    EXPECT_EQ(edit1_->text(), QString());
    edit1_->window()->activateWindow();
    edit1_->setFocus();
    ASSERT_TRUE(EsperaFinal());
    EXPECT_EQ(edit1_->text(), QStringLiteral("a"));
}

TEST_F(MacroKeys, AClickIsRecordedWhereItWasAndPlayedThere)
{
    Prepara();
    auto* boto = finestraMain_.findChild<QToolButton*>(QStringLiteral("SpeedButton7"));
    QSignalSpy clics(boto, &QToolButton::clicked);
    TeclaRapida(Qt::Key_F7);
    QTest::mouseClick(boto, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    edit1_->setFocus();
    TeclaRapida(Qt::Key_F7);
    ASSERT_EQ(clics.count(), 1);
    const QPoint punt = boto->mapToGlobal(QPoint(5, 5));
    const QString registres = RegistresFitxerMacro(FitxerF7());
    EXPECT_TRUE(registres.startsWith(QStringLiteral("80\n513,%1,%2\n514,%1,%2\n").arg(QString::asprintf("%#x", punt.x())).arg(punt.y())))
        << registres.toStdString();
    Tecla(Qt::Key_F7);
    ASSERT_TRUE(EsperaFinal());
    EXPECT_EQ(clics.count(), 2);
}

TEST_F(MacroKeys, MovesOfADragCloseTogetherArePlayedInOneTick)
{
    Prepara();
    const QPoint origen = finestraMain_.mapToGlobal(QPoint(20, 20));
    EsdevenimentsMacro moviments;
    for (int i = 0; i < 5; ++i)
        moviments.append({512, quint32(origen.x() + 10 * i), quint32(origen.y() + i), quint32(10 * i), 0});
    // A move 400 ms later belongs to the next tick.
    moviments.append({512, quint32(origen.x() + 200), quint32(origen.y() + 50), 440, 0});
    ASSERT_EQ(GravaFitxerMacro(QStringLiteral("C:\\VELTR\\TXFMT7A.MCR"), true, moviments), QString());
    Tecla(Qt::Key_F7);
    ASSERT_TRUE(MacroReproduint());
    // The timer's ticks by hand: the first releases the left Shift, the second plays the drag.
    SuspenMacro();
    TM61MotorMacros& motor = *MotorMacrosM61();
    motor.ReprodueixPas();
    EXPECT_EQ(motor.Index(), 1);
    motor.ReprodueixPas();
    EXPECT_EQ(motor.Index(), 6);
    EXPECT_EQ(QCursor::pos(), origen + QPoint(40, 4));
    motor.ReprodueixPas();
    EXPECT_EQ(QCursor::pos(), origen + QPoint(200, 50));
    ReprenMacroSuspesa();
    ASSERT_TRUE(EsperaFinal());
}

TEST_F(MacroKeys, TheMainWindowsRequestsMakePlaybackWaitAndRecordingSkip)
{
    Prepara();
    // A submenu opened with the mouse: the playback waits 30 ticks.
    ASSERT_EQ(GravaFitxerMacro(QStringLiteral("C:\\VELTR\\TXFMT7A.MCR"), true, {{256, 0x1E41, 30, 0, 0}}), QString());
    Tecla(Qt::Key_F7);
    SuspenMacro();
    TM61MotorMacros& motor = *MotorMacrosM61();
    motor.PeticioEspera = true;
    for (int tic = 0; tic <= 30; ++tic)
        motor.ReprodueixPas();
    EXPECT_EQ(motor.Index(), 0);
    motor.ReprodueixPas();
    EXPECT_EQ(motor.Index(), 1);
    ReprenMacroSuspesa();
    ASSERT_TRUE(EsperaFinal());

    // While the main window is deactivated nothing is recorded.
    Tecla(Qt::Key_F9);
    TeclaRapida(Qt::Key_F7);
    ASSERT_TRUE(MacroGravant());
    QTest::keyClick(edit1_, Qt::Key_X);
    motor.PeticioNoGravar = true;
    QTest::keyClick(edit1_, Qt::Key_Y);
    motor.PeticioNoGravar = false;
    TeclaRapida(Qt::Key_F7);
    EXPECT_EQ(RegistresFitxerMacro(FitxerF7()).toStdString(), "80\n256,0x2d58,45\n257,0x2d58,45\n256,0x1d11,29\n260,0x3812,56");
}

TEST_F(MacroKeys, KeypadDigitsAreKeptAsBareKeypadKeysAndPlayedAsKeypadDigits)
{
    Prepara();
    TeclaRapida(Qt::Key_F7);
    for (Qt::Key tecla : {Qt::Key_7, Qt::Key_Slash})
        QTest::keyClick(edit1_, tecla, Qt::KeypadModifier);
    TeclaRapida(Qt::Key_F7);
    EXPECT_EQ(RegistresFitxerMacro(FitxerF7()).toStdString(),
              "120\n256,0x67,71\n257,0x67,71\n256,0x356f,32821\n257,0x356f,32821\n256,0x1d11,29\n260,0x3812,56");
    edit1_->clear();
    Tecla(Qt::Key_F7);
    ASSERT_TRUE(EsperaFinal());
    EXPECT_EQ(edit1_->text(), QStringLiteral("7/"));
}

TEST_F(MacroKeys, AnEmptyMacroFileStillPlaysTheThreeReleases)
{
    Prepara();
    ASSERT_EQ(GravaFitxerMacro(QStringLiteral("C:\\VELTR\\TXFMT7A.MCR"), true, {}), QString());
    Tecla(Qt::Key_F7);
    ASSERT_TRUE(MacroReproduint());
    EXPECT_EQ(MotorMacrosM61()->EsdevenimentsCarregats(),
              (EsdevenimentsMacro{{257, 0x2A10, 1, 0, 0}, {257, 0x1D11, 29, 0, 0}, {261, 0x3812, 1, 0, 0}}));
    ASSERT_TRUE(EsperaFinal());
    EXPECT_EQ(edit1_->text(), QString());
}

TEST_F(MacroKeys, ARecordingThatCannotBeWrittenIsToldToTheUser)
{
    Prepara();
    ASSERT_TRUE(QDir().mkpath(FitxerF7()));
    QString text;
    ResponModal("TM61FDLG", [&text](QWidget* parModal) {
        auto* dialeg = static_cast<TM61FDLG*>(parModal);
        text = dialeg->Texto->toPlainText();
        CapturaFinestra(dialeg, QStringLiteral("macro_no_guardada"));
        dialeg->Ok->click();
    });
    TeclaRapida(Qt::Key_F7);
    ASSERT_TRUE(MacroGravant());
    QTest::keyClick(edit1_, Qt::Key_A);
    TeclaRapida(Qt::Key_F7);
    EXPECT_FALSE(MacroGravant());
    EXPECT_TRUE(text.startsWith(QStringLiteral("No se ha podido guardar la macro en el fichero:\nC:\\VELTR\\TXFMT7A.MCR\n")))
        << text.toStdString();
}

TEST_F(MacroKeys, ShiftF1ShowsTheProgrammableKeysWindow)
{
    Prepara();
    QStringList textos;
    QString titol, caption;
    bool algunActiu = false;
    int resultat = -1;
    ResponModal("TM61MACFI", [&](QWidget* parModal) {
        auto* finestra = static_cast<TM61MACFI*>(parModal);
        caption = finestra->windowTitle();
        titol = finestra->Titol->text();
        for (TM61Edit* edit : finestra->Edits) {
            textos << edit->text();
            algunActiu = algunActiu || edit->isEnabled();
        }
        EXPECT_EQ(finestra->Aceptar->geometry().right(), finestra->Requadre->geometry().right() - 1);
        EXPECT_LT(finestra->Requadre->geometry().bottom(), finestra->Aceptar->y());
        EXPECT_LE(finestra->Aceptar->geometry().bottom(), finestra->height() - 1);
        CapturaFinestra(finestra, QStringLiteral("teclas_programables"));
        QObject::connect(finestra, &QDialog::finished, [&resultat](int parResultat) { resultat = parResultat; });
        QTest::keyClick(finestra->focusWidget() ? finestra->focusWidget() : finestra, Qt::Key_Escape);
    });
    Tecla(Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(caption, QStringLiteral(" Configuración del Programa"));
    EXPECT_EQ(titol, QStringLiteral("Teclas Programables"));
    EXPECT_EQ(textos, (QStringList{QStringLiteral("Ü @ó"), QStringLiteral("Asesoría López"), QStringLiteral("Calle Mayor, 1"),
                                   QStringLiteral("F5"), QStringLiteral("F6"), QStringLiteral("7*"),
                                   QStringLiteral("Hola _")}));
    EXPECT_FALSE(algunActiu);
    EXPECT_EQ(resultat, 1);
}

TEST_F(MacroKeys, InCatalanTheWindowTakesItsTextsFromTheCatalanLibrary)
{
    Prepara({QStringLiteral("-icat")});
    QString caption, titol;
    ResponModal("TM61MACFI", [&](QWidget* parModal) {
        auto* finestra = static_cast<TM61MACFI*>(parModal);
        caption = finestra->windowTitle();
        titol = finestra->Titol->text();
        CapturaFinestra(finestra, QStringLiteral("teclas_programables_catala"));
        finestra->Aceptar->click();
    });
    Tecla(Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(caption, QStringLiteral(" Configuració del Programa"));
    EXPECT_EQ(titol, QStringLiteral("Tecles Programables"));
}

TEST_F(MacroKeys, WithTheAudiovisualSwitchNoFunctionKeyRecordsOrPlays)
{
    Prepara({QStringLiteral("/AUDIOVISUAL")}, false);
    ASSERT_TRUE(GravaFitxerMacro(QStringLiteral("C:\\VELTR\\TXFMT7A.MCR"), true, {{256, 0x1E41, 30, 0, 0}}).isEmpty());
    TeclaRapida(Qt::Key_F7);
    EXPECT_FALSE(MacroGravant());
    Tecla(Qt::Key_F7);
    Tecla(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_FALSE(MacroReproduint());
    EXPECT_EQ(edit1_->text(), QString());
}

}  // namespace

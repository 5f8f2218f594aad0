// Faults of the framework's own windows found by using the program, each through Taxora7's own
// start-up in this process (offscreen, 1024x768), on embedded Firebird or, with
// TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server: a common database file that is no
// database, the window macros list, the keys that open the programmed-keys and Print Screen
// windows, the placement of small windows and the working-date window.

#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "M72.Macros.Motor.h"
#include "M72.Operacions.CanviData.h"
#include "M72.Operacions.ImprimirPantalla.h"
#include "M72.Operacions.InformacionPrograma.h"
#include "M72.Operacions.MacrosFinestra.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "MessageBox.h"
#include "M72.Operacions.SeleccioServidor.h"
#include "Buttons.h"
#include "Calculator.h"
#include "PassiveControls.h"
#include "Taxora7Programa.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace programtest;

namespace {

QString arrelInstallacio;
// What a damaged first start finds where the common database should be.
const QByteArray bytesNoValids = QByteArray("no es una base de datos ").repeated(4096);
// The message boxes the start-up showed, in order.
QStringList missatgesArrencada;

// Every window of class T that shows while it lives: counted, and answered from its own event
// loop with parResposta (so a window that comes back never blocks the test).
template <class T>
class ObservaFinestres : public QObject {
public:
    explicit ObservaFinestres(std::function<void(T*)> parResposta) : fResposta(std::move(parResposta))
    {
        qApp->installEventFilter(this);
    }
    ~ObservaFinestres() override { qApp->removeEventFilter(this); }
    int Vegades = 0;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        if (parEvent->type() == QEvent::Show)
            if (auto* finestra = qobject_cast<T*>(parObjecte)) {
                ++Vegades;
                QPointer<T> viva(finestra);
                QTimer::singleShot(0, finestra, [this, viva] {
                    if (viva && viva->isVisible())
                        fResposta(viva);
                });
            }
        return false;
    }

private:
    std::function<void(T*)> fResposta;
};

// Pending events until parFet answers true, for at most parMs milliseconds.
bool EsperaFins(const std::function<bool()>& parFet, int parMs = 10000)
{
    const QDeadlineTimer limit(parMs);
    while (!parFet()) {
        if (limit.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The centre of a window's frame, on the screen.
QPoint CentreMarc(const QWidget* parFinestra)
{
    return parFinestra->frameGeometry().center();
}

class FrameworkWindowFaultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Programa(), nullptr) << "the start-up did not complete";
        ASSERT_NE(Programa()->Principal(), nullptr);
        principal = Programa()->Principal();
    }
    tM72DadesDeThread& Context() { return *Glob().ThreadPrincipal; }
    // A window macro of the desktop that types parText.
    void GravaMacroFinestra(const QString& parNom, const QString& parText)
    {
        tM72EventsMacro events = tM72Macro::TransformaStringAMacro(parText);
        // A recording ends with the Ctrl and Alt of the keys that stopped it; loading releases them.
        events << tM72EventMacro{MacroMsg::KeyDown, MacroKey::Control, 29, 0}
               << tM72EventMacro{MacroMsg::SysKeyDown, MacroKey::Alt, 56, 0};
        tM72Macro::GravaMacroaBD(Context().ConnexioComu(), tm_MacroFinestra, QString(), parNom, events);
    }
    void EsborraMacrosFinestra()
    {
        Context().ConnexioComu().ExecSQL(QStringLiteral("DELETE FROM MACROS WHERE M_IDENT LIKE 'F%'"));
    }
    TM72MainF* principal = nullptr;
};

// A field of the desktop where a macro's keys land: a top-level window with one typed edit.
class CampEscriptori : public QWidget {
public:
    CampEscriptori()
    {
        setObjectName(QStringLiteral("CampEscriptori"));
        auto* capa = new QVBoxLayout(this);
        Edit = new tM72Edit(this);
        Edit->setObjectName(QStringLiteral("Destinacio"));
        capa->addWidget(Edit);
        resize(300, 60);
    }
    void Activa()
    {
        show();
        activateWindow();
        Edit->setFocus();
        EsperaFins([this] { return QApplication::activeWindow() == this && Edit->hasFocus(); }, 2000);
    }
    tM72Edit* Edit;
};

// ---- The common database of a fresh installation

TEST_F(FrameworkWindowFaultsTest, ACommonDatabaseFileThatIsNoDatabaseIsSetAsideAndMadeAgain)
{
    if (EsMariaDb())
        GTEST_SKIP() << "the common database of MariaDB is no file of the installation";
    const QDir arrel(arrelInstallacio);
    // The start-up logged the supervisor in on a new common database...
    EXPECT_TRUE(Context().ConnexioComu().Connected());
    EXPECT_FALSE(Glob().NomUsuari().isEmpty());
    ASSERT_TRUE(QFileInfo(arrel.filePath(QStringLiteral("TX.GDB"))).isFile());
    EXPECT_NE(QFileInfo(arrel.filePath(QStringLiteral("TX.GDB"))).size(), bytesNoValids.size());
    // ...kept the file it found, untouched, under another name...
    const QStringList apartats = arrel.entryList({QStringLiteral("TX*.GDB")}, QDir::Files);
    QStringList ambElsBytes;
    for (const QString& nom : apartats) {
        QFile f(arrel.filePath(nom));
        if (f.open(QIODevice::ReadOnly) && f.readAll() == bytesNoValids)
            ambElsBytes << nom;
    }
    ASSERT_EQ(ambElsBytes.size(), 1) << apartats.join(u' ').toStdString();
    // ...left no half-made database behind (the installer's own database is made beside it)...
    QStringList comuns = apartats;
    comuns.removeIf([](const QString& parNom) { return parNom.startsWith(QStringLiteral("TXINSTAL")); });
    EXPECT_EQ(comuns.size(), 2) << apartats.join(u' ').toStdString();
    // ...and said so, naming both files, before anything else.
    ASSERT_FALSE(missatgesArrencada.isEmpty());
    const QString avis = missatgesArrencada.first();
    EXPECT_TRUE(avis.contains(QStringLiteral("TX.GDB"))) << avis.toStdString();
    EXPECT_TRUE(avis.contains(ambElsBytes.first())) << avis.toStdString();
    const QString plantilla = TextDe(QStringLiteral("TXLANG01"), 609);
    ASSERT_FALSE(plantilla.isEmpty());
    EXPECT_TRUE(avis.startsWith(plantilla.section(u'%', 0, 0))) << avis.toStdString();
    for (const QString& missatge : missatgesArrencada)
        EXPECT_FALSE(missatge.contains(QStringLiteral("No se puede acceder"))) << missatge.toStdString();
}

// ---- Window macros

TEST_F(FrameworkWindowFaultsTest, TheMacroListShowsItsPlayButtonAndPlaysWithItEnterOrADoubleClick)
{
    EsborraMacrosFinestra();
    GravaMacroFinestra(QStringLiteral("Saludo"), QStringLiteral("hola"));
    GravaMacroFinestra(QStringLiteral("Zeta"), QStringLiteral("zz"));
    CampEscriptori camp;
    ASSERT_TRUE(principal->AccioMenu(1040) && principal->AccioMenu(1040)->isEnabled());

    // The list as the user meets it: the play button in the bar, beside the others.
    QRect botoJugar, botoFin, botoEsc;
    bool jugarVisible = false, jugarHabilitat = false;
    camp.Activa();
    RespostaModal<TM72MacrosFinestraF> vista([&](TM72MacrosFinestraF* parLlista) {
        CapturaFinestra(parLlista, QStringLiteral("Taxora7_MacrosDeVentana"));
        // Whole on the screen, its buttons included.
        const QRect pantalla = parLlista->screen()->availableGeometry();
        EXPECT_TRUE(pantalla.contains(parLlista->frameGeometry()))
            << parLlista->frameGeometry().x() << "," << parLlista->frameGeometry().y() << " "
            << parLlista->frameGeometry().width() << "x" << parLlista->frameGeometry().height();
        jugarVisible = parLlista->SpeedBotoINT->isVisible();
        jugarHabilitat = parLlista->SpeedBotoINT->isEnabled();
        botoJugar = parLlista->SpeedBotoINT->geometry();
        botoFin = parLlista->BotoFIN->geometry();
        botoEsc = parLlista->BotoESC->geometry();
        EXPECT_EQ(parLlista->Noms(), (QStringList{QStringLiteral("Saludo"), QStringLiteral("Zeta")}));
        parLlista->BotoESC->click();
    });
    EXPECT_TRUE(principal->ExecutaComandaMenu(1040, nullptr));
    ASSERT_TRUE(vista.Respost());
    EXPECT_TRUE(jugarVisible);
    EXPECT_TRUE(jugarHabilitat);
    EXPECT_EQ(botoJugar.top(), botoFin.top());
    EXPECT_EQ(botoJugar.left(), botoFin.right() + 1);
    EXPECT_LE(botoJugar.right(), botoEsc.left() - 1) << "the play button covers the exit button";
    EXPECT_EQ(camp.Edit->text(), QString());

    // Each way of playing plays the macro of the row chosen into the field that has the focus.
    struct Manera {
        const char* Nom;
        std::function<void(TM72MacrosFinestraF*)> Juga;
    };
    const auto filaZeta = [](TM72MacrosFinestraF* parLlista) {
        parLlista->Reixa->setCurrentCell(1, 0);
        parLlista->Reixa->selectRow(1);
    };
    const Manera maneres[] = {
        {"button", [&](TM72MacrosFinestraF* l) { filaZeta(l); l->SpeedBotoINT->click(); }},
        {"Enter", [&](TM72MacrosFinestraF* l) { filaZeta(l); QTest::keyClick(l->Reixa, Qt::Key_Return); }},
        {"double click", [&](TM72MacrosFinestraF* l) {
             filaZeta(l);
             const QRect cella = l->Reixa->visualItemRect(l->Reixa->item(1, 0));
             // As the window system sends it: a click, then the second press as a double click.
             QTest::mouseClick(l->Reixa->viewport(), Qt::LeftButton, Qt::NoModifier, cella.center());
             QTest::mouseDClick(l->Reixa->viewport(), Qt::LeftButton, Qt::NoModifier, cella.center());
         }},
    };
    for (const Manera& manera : maneres) {
        SCOPED_TRACE(manera.Nom);
        camp.Edit->clear();
        camp.Activa();
        bool tancada = false;
        RespostaModal<TM72MacrosFinestraF> llista([&](TM72MacrosFinestraF* parLlista) {
            manera.Juga(parLlista);
            tancada = !parLlista->isVisible();
            if (!tancada)
                parLlista->BotoESC->click();
        });
        EXPECT_TRUE(principal->ExecutaComandaMenu(1040, nullptr));
        ASSERT_TRUE(llista.Respost());
        EXPECT_TRUE(tancada) << "playing leaves the list";
        camp.Activa();
        EXPECT_TRUE(EsperaFins([] { return Glob().MacrosEstat == tme_Inactiu; }));
        EXPECT_EQ(camp.Edit->text(), QStringLiteral("zz"));
    }
    EsborraMacrosFinestra();
}

// A macro that opens the calculator from an amount and types a sum: its keys reach the calculator
// that the macro opened, as the recording saw them.
TEST_F(FrameworkWindowFaultsTest, AMacroThatOpensTheCalculatorTypesItsKeysIntoIt)
{
    EsborraMacrosFinestra();
    GravaMacroFinestra(QStringLiteral("Calculo"), QStringLiteral("+12*3="));
    CampEscriptori camp;
    camp.Edit->PosaTipus(tMoneda);
    camp.Activa();
    QString display;
    RespostaModal<TM72Calculadora> calculadora([&](TM72Calculadora* parCalculadora) {
        EsperaFins([&] { return parCalculadora->TLabelDisplay->text().trimmed().startsWith(QStringLiteral("36")); }, 3000);
        display = parCalculadora->TLabelDisplay->text().trimmed();
        CapturaFinestra(parCalculadora, QStringLiteral("Taxora7_MacroCalculadora"));
        parCalculadora->reject();
    });
    RespostaModal<TM72MacrosFinestraF> llista([&](TM72MacrosFinestraF* parLlista) {
        parLlista->Reixa->setCurrentCell(0, 0);
        parLlista->SpeedBotoINT->click();
    });
    EXPECT_TRUE(principal->ExecutaComandaMenu(1040, nullptr));
    ASSERT_TRUE(llista.Respost());
    camp.Activa();
    EXPECT_TRUE(EsperaFins([&] { return calculadora.Respost() && Glob().MacrosEstat == tme_Inactiu; }, 5000));
    EXPECT_TRUE(display.startsWith(QStringLiteral("36"))) << display.toStdString();
    EsborraMacrosFinestra();
}

// ---- Escape in the windows the keyboard hook opens

TEST_F(FrameworkWindowFaultsTest, EscapeClosesTheProgrammedKeysAndPrintScreenWindowsOnceAndForAll)
{
    principal->activateWindow();
    ASSERT_TRUE(EsperaFins([this] { return QApplication::activeWindow() == principal; }, 2000));
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : principal;
    {
        int capturades = 0;
        ObservaFinestres<TM72InfoTMacroTeclaProg> tecles([&](TM72InfoTMacroTeclaProg* parFinestra) {
            if (capturades++ == 0)
                CapturaFinestra(parFinestra, QStringLiteral("Taxora7_TeclasProgramables"));
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : parFinestra, Qt::Key_Escape);
        });
        QTest::keyClick(focus, Qt::Key_F1, Qt::ShiftModifier);
        EsperaFins([&] { return tecles.Vegades > 0 && !QApplication::activeModalWidget(); }, 5000);
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(tecles.Vegades, 1) << "Shift+F1 opened the window again after Escape";
    }
    {
        // The capture is printed nowhere: the window is left with Escape.
        int capturades = 0;
        bool tancadaAmbEscape = true;
        ObservaFinestres<TM72IMPPANF> impressio([&](TM72IMPPANF* parFinestra) {
            if (capturades++ == 0)
                CapturaFinestra(parFinestra, QStringLiteral("Taxora7_ImprimirPantalla"));
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : parFinestra, Qt::Key_Escape);
            if (parFinestra->isVisible()) {
                tancadaAmbEscape = false;
                parFinestra->Cancelar->click();
            }
        });
        QTest::keyClick(focus, Qt::Key_Print);
        EsperaFins([&] { return impressio.Vegades > 0 && !QApplication::activeModalWidget(); }, 5000);
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(impressio.Vegades, 1) << "Print Screen opened the window again";
        EXPECT_TRUE(tancadaAmbEscape) << "Escape left the print-screen window open";
    }
}

// ---- Placement

TEST_F(FrameworkWindowFaultsTest, PrintScreenIsCentredOnTheScreenAndProgramInformationOnTheMainWindow)
{
    // A main window that does not fill the screen tells the two apart.
    const QRect geometriaPrincipal = principal->geometry();
    principal->showNormal();
    principal->setGeometry(40, 60, 800, 600);
    QCoreApplication::processEvents();
    const QPoint centrePrincipal = CentreMarc(principal);
    const QPoint centrePantalla = principal->screen()->geometry().center();

    std::optional<QPoint> centreInformacio;
    RespostaModal<TM72InformacionProgramaF> informacio([&](TM72InformacionProgramaF* parFinestra) {
        centreInformacio = CentreMarc(parFinestra);
        parFinestra->BotoESC->click();
    });
    EXPECT_TRUE(principal->ExecutaComandaMenu(1063, nullptr));
    ASSERT_TRUE(informacio.Respost());
    ASSERT_TRUE(centreInformacio);
    EXPECT_LE((*centreInformacio - centrePrincipal).manhattanLength(), 2)
        << centreInformacio->x() << "," << centreInformacio->y() << " against " << centrePrincipal.x() << ","
        << centrePrincipal.y();

    std::optional<QPoint> centreImpressio;
    RespostaModal<TM72IMPPANF> impressio([&](TM72IMPPANF* parFinestra) {
        centreImpressio = CentreMarc(parFinestra);
        parFinestra->Cancelar->click();
    });
    ObreImprimirPantalla();
    ASSERT_TRUE(impressio.Respost());
    ASSERT_TRUE(centreImpressio);
    EXPECT_LE((*centreImpressio - centrePantalla).manhattanLength(), 2)
        << centreImpressio->x() << "," << centreImpressio->y() << " against " << centrePantalla.x() << ","
        << centrePantalla.y();
    principal->setGeometry(geometriaPrincipal);
}

// ---- The working date

// How far the month caption's text, as the window draws it, stands out from the caption's
// background (its most frequent colour): the largest difference of lightness, 0 to 255.
int ContrastTitol(QWidget* parFinestra, QWidget* parTitol)
{
    const QImage imatge = parFinestra->grab(QRect(parTitol->mapTo(parFinestra, QPoint(0, 0)), parTitol->size())).toImage();
    QHash<QRgb, int> colors;
    for (int y = 0; y < imatge.height(); ++y)
        for (int x = 0; x < imatge.width(); ++x)
            ++colors[imatge.pixel(x, y)];
    QRgb fons = 0;
    for (auto it = colors.cbegin(); it != colors.cend(); ++it)
        if (it.value() > colors.value(fons))
            fons = it.key();
    const int llumFons = QColor(fons).lightness();
    int contrast = 0;
    // Between the two month buttons.
    for (int y = 0; y < imatge.height(); ++y)
        for (int x = 24; x < imatge.width() - 24; ++x)
            contrast = qMax(contrast, qAbs(imatge.pixelColor(x, y).lightness() - llumFons));
    return contrast;
}

TEST_F(FrameworkWindowFaultsTest, TheWorkingDateWindowShowsItsMonthReadablyAndNoAmpersand)
{
    const QDateTime abans = Glob().DonaDataUsuari();
    Glob().PosaDataUsuari(QDateTime(QDate(2018, 3, 20), QTime(0, 0)));
    int contrast = 0;
    QString titol;
    QImage etiquetaHoy, senseAmpersand;
    RespostaModal<TM72CanviDataF> data([&](TM72CanviDataF* parFinestra) {
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_CambioDeFecha"));
        titol = parFinestra->PanelTitulo->text();
        contrast = ContrastTitol(parFinestra, parFinestra->PanelTitulo);
        // "&Hoy :" draws as "Hoy :" would.
        etiquetaHoy = parFinestra->LHoy->grab().toImage();
        const QString text = parFinestra->LHoy->text();
        parFinestra->LHoy->setText(QString(text).remove(u'&'));
        senseAmpersand = parFinestra->LHoy->grab().toImage();
        parFinestra->LHoy->setText(text);
        parFinestra->BotoESC->click();
    });
    EXPECT_TRUE(principal->ExecutaComandaMenu(1019, nullptr));
    ASSERT_TRUE(data.Respost());
    Glob().PosaDataUsuari(abans);
    EXPECT_EQ(titol, QStringLiteral("Marzo de 2018"));
    EXPECT_GT(contrast, 150) << "the month caption hardly stands out from its background";
    EXPECT_EQ(etiquetaHoy, senseAmpersand) << "the label shows its '&'";
}

// ---- Escape in the empty main window

TEST_F(FrameworkWindowFaultsTest, EscapeInTheEmptyMainWindowAsksBeforeTheProgramEnds)
{
    principal->show();
    principal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
    ASSERT_TRUE(principal->findChildren<QMdiSubWindow*>().isEmpty() || !principal->findChild<QMdiSubWindow*>()->isVisible());
    Caixes caixes({mr::No});
    caixes.Captura = QStringLiteral("Taxora7_EscapeSalir");
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : principal, Qt::Key_Escape);
    EXPECT_EQ(caixes.Textos, QStringList{QStringLiteral("¿Desea salir del programa?")});
    EXPECT_TRUE(principal->isVisible()) << "Escape ended the program with no question";
    EXPECT_FALSE(TancantPrograma);
}

// ---- The whole program's start-up, once per process

// A fresh installation root where, on Firebird, an earlier first start that stopped half-way left
// a common database file that is no database.
void PreparaArrel(const QString& parArrel)
{
    arrelInstallacio = parArrel;
    if (EsMariaDb())
        return;
    QFile comu(QDir(parArrel).filePath(QStringLiteral("TX.GDB")));
    if (comu.open(QIODevice::WriteOnly))
        comu.write(bytesNoValids);
}

// The start-up with every message box it shows read and accepted, and the server window, if it
// came, left; then shown as main() shows it: with no company yet it asks for one, and none is chosen.
bool Arrencada(const std::function<bool()>& parInicia)
{
    ObservaFinestres<TM72DLGF> missatges([](TM72DLGF* parMissatge) {
        if (missatgesArrencada.isEmpty())
            CapturaFinestra(parMissatge, QStringLiteral("Taxora7_PrimerMissatgeArrencada"));
        missatgesArrencada << parMissatge->Texto->toPlainText();
        parMissatge->done(mr::Ok);
    });
    ObservaFinestres<TM72BD_cfgServidorF> servidor([](TM72BD_cfgServidorF* parFinestra) { parFinestra->done(mr::Cancel); });
    if (!parInicia()) {
        ADD_FAILURE() << "the start-up's messages: " << missatgesArrencada.join(u'|').toStdString();
        return false;
    }
    RespostaModal<TM72EMPLF> empresa([](TM72EMPLF* parFinestra) { parFinestra->reject(); });
    Programa()->Principal()->show();
    return QTest::qWaitForWindowExposed(Programa()->Principal())
           && EsperaFins([&] { return empresa.Respost() && !QApplication::activeModalWidget(); });
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv, {.PreparaArrel = PreparaArrel, .Arrencada = Arrencada});
}

/*
 * Tests the error window from a real failure: a key press in a small window throws, and the
 * program's own exception handling must report it. The fixture gives the program a fixed identity,
 * so that the report's lines can be compared with exact texts. Falla presses the key, copies what
 * the error window shows into a Vista and lets the test answer it with a button. Cancel ends the
 * process, so that case runs in a second copy of the test program. Printer and exception callbacks
 * are static and outlive a test, which is why TearDown replaces them.
 */
#include "M72.Finestres.Error.h"

#include "Buttons.h"
#include "CapturaFinestres.h"
#include "FrameworkApplication.h"
#include "M72.Defs.Zevu.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "TempInstallRoot.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A window whose key handler fails, as a control of the program may.
class FinestraQueFalla : public QWidget {
public:
    FinestraQueFalla()
    {
        setObjectName(QStringLiteral("FinestraQueFalla"));
        setWindowTitle(QStringLiteral("Empresas"));
        // This name and the window's title come back in the report as " Ventana : Empresas
        // Control : ECodigo".
        Edit = new QWidget(this);
        Edit->setObjectName(QStringLiteral("ECodigo"));
        // A plain QWidget takes no focus by default, and SetUp gives this one the focus before the
        // key is pressed.
        Edit->setFocusPolicy(Qt::StrongFocus);
        Edit->installEventFilter(this);
    }
    QWidget* Edit;
    static int liniaLlancament;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override
    {
        // The exception leaves through Qt's event delivery, the same way as one thrown in a
        // handler of the program.
        if (event->type() == QEvent::KeyPress)
            LlancaErrorDeTecla();
        return QWidget::eventFilter(parObjecte, event);
    }

private:
    // Not inlined, so that the function keeps a stack frame of its own; the first test looks for
    // its name in the innermost frame.
    [[gnu::noinline]] static void LlancaErrorDeTecla()
    {
        // Records the line of the throw, which must therefore stay directly below this statement;
        // anything put between the two makes the stack test fail.
        liniaLlancament = __LINE__ + 1;
        throw EM72Error(QStringLiteral("No se puede grabar el cliente 0004."));
    }
};
int FinestraQueFalla::liniaLlancament = 0;

// What a test saw of the error window before answering it.
struct Vista {
    // Stays false when no error window came up, which the tests check before they read the other
    // fields.
    bool Mostrada = false;
    QStringList Linies;
    QString Introduccio;
    QString Titol;
    QSize Mida;
    bool VisibleDespresDImprimir = false;
};

class ErrorWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first, because everything down to the language library is set through this object.
        glob = std::make_unique<tM72GLOB>(QStringList{});
        glob->PosaPrograma(QStringLiteral("TAXORA7"));
        glob->PosaPrograma2(QStringLiteral("TX"));
        glob->PosaPrograma2B(QStringLiteral("TX"));
        // The report shows this date as it is and also as the revision: 03/01/19 becomes 19.1.3.
        glob->DataCompilacioPrograma = QStringLiteral("03/01/19");
        glob->PosaLUsuari(QStringLiteral("ANA"));
        ASSERT_TRUE(glob->Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
        TM72FinestraError::Instal_la();
        finestra.show();
        finestra.activateWindow();
        finestra.Edit->setFocus();
        // The key press and the report's control name depend on the focus, so a test does not
        // begin until the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    }

    void TearDown() override
    {
        // A test's printer callback may hold references to its local variables, so it must not
        // outlive the test.
        TM72FinestraError::PosaOnDonaImpressora(nullptr);
        // Takes the place of the error window's handler: an exception that arrives after the test
        // is counted as a failure and opens no window that nobody would answer.
        tM72Aplicacio::PosaOnExcepcio([](const std::exception& parError) {
            ADD_FAILURE() << tM72Aplicacio::TextError(parError).toStdString();
        });
        glob.reset();
    }

    // Presses a key in the failing window; parResposta answers the error window.
    Vista Falla(const std::function<void(TM72FinestraError*)>& parResposta)
    {
        Vista vista;
        // Set up before the key press, because the error window is modal and the click does not
        // return until it has been answered.
        ResponModal([&](QWidget* parModal) {
            auto* error = qobject_cast<TM72FinestraError*>(parModal);
            ASSERT_NE(error, nullptr);
            vista.Mostrada = true;
            // The contents are copied before parResposta runs, since the answer normally closes
            // the window.
            vista.Linies = error->MemoDetallat->toPlainText().split(u'\n');
            vista.Introduccio = error->Introduccio->toPlainText();
            vista.Titol = error->windowTitle();
            vista.Mida = error->size();
            parResposta(error);
        });
        QTest::keyClick(finestra.Edit, Qt::Key_A);
        return vista;
    }

    QString Registre()
    {
        // Read as bytes, without text mode, so the \r\n line ends stay visible to the tests. A log
        // that cannot be opened gives an empty string, and the searches in it then fail.
        QFile fitxer(DonaRutaZevu(QString()));
        return fitxer.open(QIODevice::ReadOnly) ? QString::fromLatin1(fitxer.readAll()) : QString();
    }

    // Declared first, so the temporary installation exists before the global object and the
    // window, and is removed after them.
    TempInstallRoot root;
    std::unique_ptr<tM72GLOB> glob;
    FinestraQueFalla finestra;
};

TEST_F(ErrorWindow, AKeyHandlersErrorIsReportedWithTheStackWhereItWasThrown)
{
    const Vista vista = Falla([](TM72FinestraError* parError) {
        CapturaFinestra(parError, QStringLiteral("FinestraError"));
        parError->BotoReintentar->click();
    });
    ASSERT_TRUE(vista.Mostrada);
    EXPECT_EQ(vista.Titol, QStringLiteral(" Programa TAXORA7"));
    EXPECT_EQ(vista.Mida, QSize(463, 478));
    EXPECT_TRUE(vista.Introduccio.startsWith(QStringLiteral("Se ha producido un error durante la ejecución")));
    EXPECT_TRUE(vista.Introduccio.contains(QStringLiteral("El informe se ha guardado en el registro de operaciones")));
    EXPECT_FALSE(vista.Introduccio.contains(QStringLiteral("No se ha podido escribir")));
    // Fatal, because the checks below read up to index 8: seven heading lines, the last of them
    // empty, then the message and at least one stack frame.
    ASSERT_GE(vista.Linies.size(), 9);
    EXPECT_TRUE(vista.Linies.at(0).startsWith(QStringLiteral("TAXORA7 Revisión 19.1.3 Compilación 03/01/19")));
    EXPECT_EQ(vista.Linies.at(1), QStringLiteral("Empresa : /"));
    EXPECT_EQ(vista.Linies.at(2), QStringLiteral("Usuario : ANA"));
    EXPECT_TRUE(vista.Linies.at(3).startsWith(QStringLiteral("Fecha/Hora del error : ")));
    EXPECT_EQ(vista.Linies.at(4), QStringLiteral(" Ventana : Empresas   Control : ECodigo"));
    EXPECT_TRUE(vista.Linies.at(5).startsWith(QStringLiteral(" Sistema : ")));
    EXPECT_EQ(vista.Linies.at(6), QString());
    EXPECT_EQ(vista.Linies.at(7), QStringLiteral("No se puede grabar el cliente 0004."));
    // The innermost frame is the throw itself; Qt's and the test library's frames are gone.
    EXPECT_TRUE(vista.Linies.at(8).startsWith(QStringLiteral("ErrorWindowTest.cpp, ")));
    EXPECT_TRUE(vista.Linies.at(8).contains(QStringLiteral("LlancaErrorDeTecla")));
    // The frame ends with its source line in brackets, compared with the one noted just before the
    // throw.
    EXPECT_TRUE(vista.Linies.at(8).endsWith(QStringLiteral("(%1)").arg(FinestraQueFalla::liniaLlancament)))
        << vista.Linies.at(8).toStdString();
    // From the first frame to the end of the report, neither Qt's frames nor those of the error
    // window itself may appear.
    for (const QString& linia : vista.Linies.mid(8))
        EXPECT_FALSE(linia.contains(QStringLiteral("QApplication")) || linia.contains(QStringLiteral("M72.Finestres.Error")))
            << linia.toStdString();
    // Retrying goes on with the program, and the report is in the log.
    EXPECT_TRUE(finestra.isVisible());
    const QString registre = Registre();
    // In the log the first frame follows the message directly, on the next line.
    EXPECT_TRUE(registre.contains(QStringLiteral("No se puede grabar el cliente 0004.\r\nErrorWindowTest.cpp, ")));
}

TEST_F(ErrorWindow, WithTheMarkerFileNothingShowsAndTheLogIsWritten)
{
    // The file is left empty: its presence in the installation folder is what keeps the window
    // from showing.
    QFile marca(root.file(QStringLiteral("M72NE.TXT")));
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    marca.close();
    bool mostrada = false;
    // Closes an error window that should not be there, so that the test ends either way.
    QTimer::singleShot(0, [&] {
        if (auto* error = qobject_cast<TM72FinestraError*>(QApplication::activeModalWidget())) {
            mostrada = true;
            error->BotoReintentar->click();
        }
    });
    QTest::keyClick(finestra.Edit, Qt::Key_A);
    // With no window the key press may return before the timer has fired; this gives the timer its
    // turn, so that the check below means something.
    QCoreApplication::processEvents();
    EXPECT_FALSE(mostrada);
    EXPECT_TRUE(Registre().contains(QStringLiteral("No se puede grabar el cliente 0004.")));
}

TEST_F(ErrorWindow, ALogThatCannotBeWrittenIsToldInTheWindow)
{
    // A folder in the log file's place.
    ASSERT_TRUE(QDir().mkpath(DonaRutaZevu(QString())));
    const Vista vista = Falla([](TM72FinestraError* parError) {
        CapturaFinestra(parError, QStringLiteral("FinestraErrorSenseRegistre"));
        parError->BotoReintentar->click();
    });
    ASSERT_TRUE(vista.Mostrada);
    EXPECT_TRUE(vista.Introduccio.contains(QStringLiteral("No se ha podido escribir el informe en el registro de operaciones")))
        << vista.Introduccio.toStdString();
    // Only what happened: not also that it was saved.
    EXPECT_FALSE(vista.Introduccio.contains(QStringLiteral("El informe se ha guardado"))) << vista.Introduccio.toStdString();
    // The failed log costs the report nothing: the message is still in its usual place.
    EXPECT_EQ(vista.Linies.at(7), QStringLiteral("No se puede grabar el cliente 0004."));
}

TEST_F(ErrorWindow, PrintingToAPdfKeepsTheWindowOpen)
{
    const QString pdf = root.file(QStringLiteral("informe.pdf"));
    // Replaces the choice of a printer with one that writes a PDF into the temporary folder, where
    // its text can be read back.
    TM72FinestraError::PosaOnDonaImpressora([&] {
        auto impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
        impressora->setOutputFormat(QPrinter::PdfFormat);
        impressora->setOutputFileName(pdf);
        return impressora;
    });
    bool visible = false;
    Falla([&](TM72FinestraError* parError) {
        parError->BotoImprimir->click();
        // Noted between the two clicks: printing must leave the window open, and Reintentar then
        // closes it so that Falla can return.
        visible = parError->isVisible();
        parError->BotoReintentar->click();
    });
    EXPECT_TRUE(visible);
    QPdfDocument document;
    // Fatal, like the page count, because the text is taken from page 0.
    ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 1);
    const QString text = document.getAllText(0).text();
    EXPECT_TRUE(text.contains(QStringLiteral("INFORME DE ERROR DE EJECUCIÓN"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("No se puede grabar el cliente 0004.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Envíe este informe al servicio de asistencia técnica.")));
    // The title on step 1, the message lower down.
    EXPECT_LT(text.indexOf(QStringLiteral("INFORME DE ERROR")), text.indexOf(QStringLiteral("No se puede grabar")));
}

TEST_F(ErrorWindow, PrintingWithoutAPrinterSaysSo)
{
    // An empty pointer stands for a station without any printer.
    TM72FinestraError::PosaOnDonaImpressora([] { return std::unique_ptr<QPrinter>(); });
    QString avis;
    bool visible = false;
    Falla([&](TM72FinestraError* parError) {
        // A second answer inside the first: the warning opens on top of the error window while the
        // print click is still running, so its answer has to be ready before that click.
        ResponModal([&](QWidget* parModal) {
            if (auto* caixa = qobject_cast<TM72DLGF*>(parModal))
                avis = caixa->Texto->toPlainText();
            // Closed whatever it is, so the test does not hang; if it was not the message box,
            // avis stays empty and the comparison below fails.
            parModal->close();
        });
        parError->BotoImprimir->click();
        visible = parError->isVisible();
        parError->BotoReintentar->click();
    });
    EXPECT_EQ(avis, QStringLiteral("No hay ninguna impresora instalada: no se puede imprimir el informe."));
    EXPECT_TRUE(visible);
}

// Run in a process of its own by the test below.
TEST_F(ErrorWindow, ChildProcessCancels)
{
    // In an ordinary run this test skips itself, as Cancel would end the whole test program.
    if (qEnvironmentVariable("TAXORA_PROVA_CANCELA") != QLatin1String("1"))
        GTEST_SKIP() << "runs as a child process";
    Falla([](TM72FinestraError* parError) { parError->BotoCancelar->click(); });
    // Still here: the process was not ended.
    std::fflush(stdout);
    // Reached only if Cancel came back. The 7 differs from the 1 that the parent test expects, and
    // _Exit leaves without destructors or buffer flushing, hence the flush before it.
    std::_Exit(7);
}

TEST_F(ErrorWindow, CancelEndsTheProcessWithExitCode1)
{
    QProcess fill;
    // The child gets the whole environment plus the variable, so it finds its libraries and
    // display as the parent does.
    QProcessEnvironment entorn = QProcessEnvironment::systemEnvironment();
    entorn.insert(QStringLiteral("TAXORA_PROVA_CANCELA"), QStringLiteral("1"));
    fill.setProcessEnvironment(entorn);
    fill.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=ErrorWindow.ChildProcessCancels")});
    // Waits up to two minutes, so a child stuck in a modal window fails the test and does not
    // block it for good.
    ASSERT_TRUE(fill.waitForFinished(120000));
    // Checked before the exit code, which has no meaning after a crash.
    EXPECT_EQ(fill.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(fill.exitCode(), 1) << fill.readAllStandardOutput().toStdString()
                                  << fill.readAllStandardError().toStdString();
}

}  // namespace

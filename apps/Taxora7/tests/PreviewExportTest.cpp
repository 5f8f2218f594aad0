// Reports run to the preview from the program's own menus, then exported to PDF with the
// preview's export button, as the user does it: the program's start-up runs in this process
// (offscreen) on embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB
// server. The PDF is read back with QtPdf.

#include "CapturaFinestres.h"
#include "DbConnection.h"
#include "FrameworkApplication.h"
#include "Llistats.Preview.h"
#include "M72.DretsAccesUsuari.h"
#include "M72.Finestres.Llista.h"
#include "M72.Finestres.Main.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.GLOB.h"
#include "M72.IDUSF.h"
#include "MariaDbFixture.h"
#include "MessageBox.h"
#include "OperationProgressWindow.h"
#include "TX.Processos.Declaracio303.h"
#include "TaxMainWindow.h"
#include "Taxora7Programa.h"
#include "TypedEdit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

tM72GLOB* glob = nullptr;
tTaxora7* programa = nullptr;

bool EsMariaDb()
{
    return qEnvironmentVariable("TAXORA7_PROVA_MOTOR") == QLatin1String("mysql");
}

// Answers the first modal window of class T that shows, from the event loop that its own exec()
// runs (the shared ResponModal); remembers that it did.
template <class T>
class RespostaModal {
public:
    explicit RespostaModal(std::function<void(T*)> parResposta)
    {
        ResponModal(T::staticMetaObject.className(), [this, parResposta](QWidget* parModal) {
            fRespost = true;
            parResposta(static_cast<T*>(parModal));
        });
    }
    bool Respost() const { return fRespost; }

private:
    bool fRespost = false;
};

// What one export from the preview met: the PDF's text page by page, the messages shown, and
// what was in front once the export had returned.
struct tExportacio {
    QStringList Planes;
    QStringList Missatges;
    bool PreviewDavant = false;
    bool ProgresVisible = true;
    qint64 Milisegons = 0;
    // Where the first page's text begins, in points from the paper's left and top edges.
    QPointF IniciText;
};

// While alive, answers from a zero timer the modal windows that an export from the preview
// opens inside its exec(): the export dialog gets the file, any message box is noted and closed.
class RespostesExportacio : public QObject {
public:
    RespostesExportacio(const QString& parFitxer, QStringList& parMissatges)
        : fFitxer(parFitxer), fMissatges(parMissatges)
    {
        connect(&fTemporitzador, &QTimer::timeout, this, [this] { respon(); });
        fTemporitzador.start(0);
    }

private:
    void respon()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* dialeg = qobject_cast<QFileDialog*>(modal); dialeg && modal->inherits("tLLExportDialog")) {
            dialeg->setDirectory(QFileInfo(fFitxer).absolutePath());
            if (auto* nom = dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                nom->setText(QFileInfo(fFitxer).fileName());
            QMetaObject::invokeMethod(dialeg, &QDialog::accept);
        } else if (auto* caixa = qobject_cast<TM72DLGF*>(modal)) {
            fMissatges << caixa->Texto->toPlainText();
            CapturaFinestra(caixa, QStringLiteral("Taxora7_Exportacion_Mensaje"));
            caixa->done(mr::Ok);
        }
    }

    QString fFitxer;
    QStringList& fMissatges;
    QTimer fTemporitzador;
};

// Presses the preview's export button and reads back the PDF it wrote.
tExportacio ExportaDesDePreview(TLLPreviewF* parPreview, const QString& parFitxer)
{
    tExportacio resultat;
    QFile::remove(parFitxer);
    QElapsedTimer rellotge;
    rellotge.start();
    {
        RespostesExportacio respostes(parFitxer, resultat.Missatges);
        parPreview->M72BotoF4->click();
        QCoreApplication::processEvents();
    }
    resultat.Milisegons = rellotge.elapsed();
    resultat.PreviewDavant = parPreview->isVisible() && QApplication::activeModalWidget() == parPreview
                             && QApplication::activeWindow() == parPreview;
    resultat.ProgresVisible = EsVisibleOperacioEnProces();
    QPdfDocument lector;
    if (lector.load(parFitxer) != QPdfDocument::Error::None)
        return resultat;
    for (int p = 0; p < lector.pageCount(); ++p)
        resultat.Planes << lector.getAllText(p).text();
    if (lector.pageCount() > 0)
        resultat.IniciText = lector.getAllText(0).boundingRectangle().topLeft();
    if (!DirectoriCaptures().isEmpty() && lector.pageCount() > 0)
        lector.render(0, (lector.pagePointSize(0) * 1.5).toSize())
            .save(QDir(DirectoriCaptures()).filePath(QFileInfo(parFitxer).completeBaseName() + QStringLiteral("_PDF.png")));
    return resultat;
}

class PreviewExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(programa, nullptr) << "the start-up did not complete";
        ASSERT_NE(principal(), nullptr);
        if (!glob->EmpresaOberta())
            glob->CreaEmpresa(QStringLiteral("2018"), QStringLiteral("0003"), QString());
        ASSERT_TRUE(glob->EmpresaOberta());
        glob->DretsAcces->AjustaConfiguracioCarregada();
        if (!principal()->isVisible()) {
            principal()->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(principal()));
        }
    }
    TTXMainF* principal() const { return qobject_cast<TTXMainF*>(programa->Principal()); }
    tM72DadesDeThread& Context() { return *glob->ThreadPrincipal; }
    DbConnection& Empresa() { return Context().GetConnexioEmpresa(); }

    // In the report's options window: the preview (INT with no question focused), whose export
    // parExporta then runs; the preview is grabbed first and closed after.
    void PreviewIExporta(TM72LISRF* parOpcions, const QString& parCaptura, tExportacio& parExportacio,
                         bool& parPreviewMostrada)
    {
        ResponModal("TLLPreviewF", [&, parCaptura](QWidget* parModal) {
            auto* preview = static_cast<TLLPreviewF*>(parModal);
            parPreviewMostrada = true;
            CapturaFinestra(preview, parCaptura);
            parExportacio = ExportaDesDePreview(preview, fCarpeta.filePath(parCaptura + QStringLiteral(".pdf")));
            preview->Cancelar->click();
        });
        parOpcions->BotoINT->setFocus();
        QCoreApplication::processEvents();
        parOpcions->BotoINT->click();
        QCoreApplication::processEvents();
        parOpcions->BotoESC->click();
    }

    static void EsperaExportacioCorrecta(const tExportacio& parExportacio, const QString& parText)
    {
        EXPECT_TRUE(parExportacio.Missatges.isEmpty()) << parExportacio.Missatges.join(u'\n').toStdString();
        ASSERT_FALSE(parExportacio.Planes.isEmpty()) << "no PDF written";
        EXPECT_TRUE(parExportacio.Planes.join(u'\n').contains(parText))
            << parText.toStdString() << " not in: " << parExportacio.Planes.join(u'\n').toStdString();
        EXPECT_TRUE(parExportacio.PreviewDavant) << "the preview is no longer in front";
        EXPECT_FALSE(parExportacio.ProgresVisible) << "a progress window stays on screen";
        EXPECT_LT(parExportacio.Milisegons, 10000);
        // The documents' margin of a centimetre (28.35 points) round the page.
        EXPECT_GE(parExportacio.IniciText.x(), 28.0) << "the PDF starts at the paper's edge";
        EXPECT_GE(parExportacio.IniciText.y(), 28.0) << "the PDF starts at the paper's top";
    }

    QTemporaryDir fCarpeta;
};

// "Lista de Empresas" fills its in-memory table in the definition's own step: the export runs
// that step again and lists the open company by its name.
TEST_F(PreviewExportTest, TheCompanyListExportsThePdfOfWhatThePreviewShows)
{
    Empresa().ExecSQL(QStringLiteral("UPDATE TXINI SET I_EMPRESA='ASESORIA PDF SL'"));
    bool mostrada = false;
    tExportacio exportacio;
    RespostaModal<TM72LISRF> opcions([&](TM72LISRF* parFinestra) {
        PreviewIExporta(parFinestra, QStringLiteral("Taxora7_ListaEmpresas_Preview"), exportacio, mostrada);
    });
    ASSERT_TRUE(principal()->ExecutaComandaMenu(1033, nullptr));
    ASSERT_TRUE(opcions.Respost());
    ASSERT_TRUE(mostrada);
    EsperaExportacioCorrecta(exportacio, QStringLiteral("ASESORIA PDF SL"));
}

// The users' access list fills its table from the levels window's rows in its own step too.
TEST_F(PreviewExportTest, TheUsersAccessListExportsThePdfOfWhatThePreviewShows)
{
    bool mostrada = false;
    tExportacio exportacio;
    RespostaModal<TM72DretsAccesUsuarimff> acces([&](TM72DretsAccesUsuarimff* parFinestra) {
        RespostaModal<TM72LISRF> opcions([&](TM72LISRF* parOpcions) {
            PreviewIExporta(parOpcions, QStringLiteral("Taxora7_AccesoUsuarios_Preview"), exportacio, mostrada);
        });
        parFinestra->BotoF4->click();
        QCoreApplication::processEvents();
        parFinestra->BotoESC->click();
    });
    ASSERT_TRUE(principal()->ExecutaComandaMenu(1014, nullptr));
    ASSERT_TRUE(acces.Respost());
    ASSERT_TRUE(mostrada);
    EsperaExportacioCorrecta(exportacio, QStringLiteral("Supervisor"));
}

// The draft of a 2018 company's saved 303, from its window's F4: the draft's condition is the
// return shown, and the PDF holds the company and the return's result.
TEST_F(PreviewExportTest, TheModel303DraftOfTheReturnShownExportsItsPdf)
{
    Empresa().ExecSQL(QStringLiteral("DELETE FROM TX303 WHERE D_EMPRESA=514"));
    Empresa().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=514"));
    Empresa().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NIF, E_303, E_303_PER) "
                                     "VALUES (514, 'FERRETERIA BORRADOR SL', 'B12345674', 'S', 'T')"));
    Empresa().ExecSQL(QStringLiteral("INSERT INTO TX303 (D_EMPRESA, D_PERIODO, D_NUM_DEC, D_007, D_008, D_009, D_027, "
                                     "D_028, D_029, D_028_21, D_029_21, D_045, D_046, D_064, D_065, D_066, D_069, D_071) "
                                     "VALUES (514, '2T', 0, 1000, 21, 210, 210, 3000, 630, 3000, 630, 630, -420, -420, "
                                     "100, -420, -420, -420)"));
    principal()->SetPeriode(peTrimestre2);
    QAction* accio = principal()->AccioMenu(10147);
    ASSERT_TRUE(accio && accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXMantenimentDeclaracio303MF.isNull());
    TTXMantenimentDeclaracio303MF* finestra = TXMantenimentDeclaracio303MF.data();
    finestra->EditEmpresa->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClicks(finestra->EditEmpresa, QStringLiteral("514"));
    QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(finestra->Estat(), etMostra);
    ASSERT_TRUE(finestra->BotoF4->isEnabled());

    bool mostrada = false;
    tExportacio exportacio;
    RespostaModal<TM72LISRF> opcions([&](TM72LISRF* parOpcions) {
        PreviewIExporta(parOpcions, QStringLiteral("Taxora7_Borrador303_Preview"), exportacio, mostrada);
    });
    finestra->BotoF4->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(opcions.Respost());
    ASSERT_TRUE(mostrada);
    EsperaExportacioCorrecta(exportacio, QStringLiteral("FERRETERIA BORRADOR SL"));
    const QString text = exportacio.Planes.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("-420,00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("3.000,00"))) << "the rate breakdown of a return that has one";
    finestra->close();
    QCoreApplication::processEvents();
    Empresa().ExecSQL(QStringLiteral("DELETE FROM TX303 WHERE D_EMPRESA=514"));
    Empresa().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=514"));
}

}  // namespace

// ---- The whole program's start-up, once per process

namespace {

class ArrencadaPrograma : public ::testing::Environment {
public:
    void SetUp() override
    {
        QStringList arguments{QStringLiteral("X")};
        if (EsMariaDb()) {
            const std::optional<MariaDbServer> servidor = TestMariaDbServer();
            ASSERT_TRUE(servidor) << MariaDbMissingReason().toStdString();
            fBases.emplace();
            arguments << QStringLiteral("-s") + fBases->ServerField() << QStringLiteral("-u") + servidor->user
                      << QStringLiteral("-p") + DesxifraClauServidor(servidor->password)  // its stored form
                      << QStringLiteral("-emysql");
        }
        fPrograma = std::make_unique<tTaxora7>(*glob);
        // The first start: the supervisor chooses his password.
        RespostaModal<TM72ClauUsuariF> clau([](TM72ClauUsuariF* parFinestra) {
            parFinestra->EClave->setText(QStringLiteral("clave1"));
            if (parFinestra->ERepeticio)
                parFinestra->ERepeticio->setText(QStringLiteral("clave1"));
            parFinestra->BotoAceptar->click();
        });
        ASSERT_TRUE(fPrograma->Inicia(arguments)) << "exit code " << fPrograma->CodiSortida();
        EXPECT_TRUE(clau.Respost());
        programa = fPrograma.get();
    }
    void TearDown() override
    {
        programa = nullptr;
        fPrograma.reset();
        fBases.reset();
    }

private:
    std::optional<MariaDbCaseDatabases> fBases;
    std::unique_ptr<tTaxora7> fPrograma;
};

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A fresh installation: the program's texts and master archive in its edition folder.
    QTemporaryDir arrel;
    qputenv("TAXORA_ROOT", arrel.path().toLocal8Bit());
    const QDir textos(QStringLiteral(TAXORA_TEXTS_DIR));
    QDir(arrel.path()).mkpath(QStringLiteral("NN2018"));
    for (const QString& fitxer : textos.entryList(QDir::Files))
        QFile::copy(textos.filePath(fitxer), arrel.filePath(QStringLiteral("NN2018/") + fitxer));
    QFile::copy(QStringLiteral(TAXORA_ARXIU_MASTER), arrel.filePath(QStringLiteral("NN2018/TXlrm.zip")));
    QFile::copy(QStringLiteral(TAXORA_TXREV_RTF), arrel.filePath(QStringLiteral("NN2018/TXREV.RTF")));

    tM72Aplicacio app(argc, argv);
    tM72GLOB globPrograma;
    glob = &globPrograma;
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ArrencadaPrograma);
    return RUN_ALL_TESTS();
}

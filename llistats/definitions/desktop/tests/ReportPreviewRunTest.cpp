// A fixed report over TXEMP run to the screen: the run path opens the preview window through
// the program's hook, with the run's document started for it, and frees both once closed; and
// printed again from the preview through the run path.

#include "CapturaFinestres.h"
#include "EmpresaTXFixture.h"
#include "FakePrinterService.h"
#include "M72.Defs.CuaImpressio.h"
#include "M72.Defs.Impressores.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Preview.h"
#include "M72.FinestresDef.Llista.h"
#include "ReportPreviewDesktop.h"
#include "ReportRender.h"
#include "ReportTestDocuments.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

class ReportPreviewRunTest : public EmpresaTXTest {
protected:
    // Forty one-centimetre rows: two A4 pages (numbers below the other tests' open-ended ranges).
    void CreaEmpreses()
    {
        if (Compta(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO BETWEEN 4001 AND 4040")) == 0)
            for (int n = 4001; n <= 4040; ++n)
                CreaEmpresa(n, DbParams({{QStringLiteral("E_NOMBRE"), QStringLiteral("Forns Vidal %1 SL").arg(n)}}));
    }
    static QByteArray Master(const QString& parNom)
    {
        return parNom == QLatin1String("LISEMPRESAS01")
                   ? DocumentEmpreses(QStringLiteral("E_NUMERO BETWEEN 4001 AND 4040"), QStringLiteral("Listado de empresas"))
                   : QByteArray();
    }
    static void PosaNom(tM72Opcions& parOpcions)
    {
        parOpcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), QStringLiteral("LISEMPRESAS01"));
        parOpcions.fPosaValorOpcio(QStringLiteral("DescripcionDocumento"), QStringLiteral("Listado de empresas"));
    }
};

TEST_P(ReportPreviewRunTest, APreviewRunShowsTheReportsPagesAndFreesTheWindowWhenClosed)
{
    CreaEmpreses();
    const tM72HooksLlista abans = HooksLlista();
    tM72HooksLlista hooks;
    hooks.DonaLlistatMaster = Master;
    PosaHooksLlista(hooks);
    InstallaPreviewLlistats();
    ASSERT_TRUE(HooksLlista().CreaPreview);

    struct Vist {
        bool Visible = false;
        bool Maximitzada = false;
        QString Titol, PlanaActual, UltimaPlana;
        int Planes = -1;
        bool TotImpres = false;
        bool DocumentDeLaRun = false;
    } vist;
    bool respost = false;
    // The run goes through event loops of its own before the window's exec(): wait for it.
    QTimer resposta;
    resposta.setInterval(0);
    QObject::connect(&resposta, &QTimer::timeout, [&] {
        auto* finestra = qobject_cast<TLLPreviewF*>(QApplication::activeModalWidget());
        if (!finestra || !finestra->isVisible())
            return;
        resposta.stop();
        respost = true;
        auto* preview = dynamic_cast<tM72PreviewFinestra*>(PreviewGuardada());
        vist.DocumentDeLaRun = preview && preview->Finestra() == finestra && preview->Document() == finestra->Document();
        vist.Visible = finestra->isVisible();
        vist.Maximitzada = finestra->isMaximized();
        vist.Titol = finestra->windowTitle();
        vist.PlanaActual = finestra->EditNumPag->text();
        CapturaFinestra(finestra, QStringLiteral("PreviewLlistat"));
        finestra->Ultim->click();
        vist.UltimaPlana = finestra->EditNumPag->text();
        vist.Planes = finestra->Document()->NumPlanaDocument();
        vist.TotImpres = finestra->Document()->EstaTotImpres();
        QTest::keyClick(finestra, Qt::Key_Escape);
    });
    resposta.start();
    tM72Opcions opcions;
    PosaNom(opcions);
    tM72DestiLlista desti = tM72DestiLlistaPantalla;
    tM72LISRDef().ExecutaDocument(desti, opcions);
    resposta.stop();
    const bool guardada = PreviewGuardada() != nullptr;
    PosaHooksLlista(abans);

    ASSERT_TRUE(respost);
    EXPECT_TRUE(vist.Visible);
    EXPECT_TRUE(vist.Maximitzada);
    EXPECT_TRUE(vist.DocumentDeLaRun);
    EXPECT_TRUE(vist.Titol.endsWith(QStringLiteral("Listado de empresas"))) << vist.Titol.toStdString();
    EXPECT_EQ(vist.PlanaActual, QStringLiteral("1"));
    // The last page is the document's last, its count final.
    EXPECT_TRUE(vist.TotImpres);
    EXPECT_EQ(vist.Planes, 2);
    EXPECT_EQ(vist.UltimaPlana, QString::number(vist.Planes));
    // Closed (result 4): nothing is kept for a later return to the preview.
    EXPECT_FALSE(guardada);
}

// The preview's print button hands its document to the program's rerun service: the report
// runs again by its name, with the document's options, to the preview's printer.
TEST_P(ReportPreviewRunTest, PrintingFromThePreviewRunsTheReportAgainOnThePreviewsPrinter)
{
    CreaEmpreses();
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(QStringLiteral("preview.pdf"));
    tM72Printer impressora(std::make_shared<ServeiFals>());
    impressora.PosaFitxerPDF(pdf);
    const tM72HooksLlista abans = HooksLlista();
    {
        tM72CuaImpressio cua(nullptr, {});
        cua.Hooks.CopiaImpressora = CopiaImpressoraFalsa;
        tM72HooksLlista hooks;
        hooks.Cua = [&cua] { return &cua; };
        hooks.DonaLlistatMaster = Master;
        PosaHooksLlista(hooks);
        tLLDocument document;
        PosaNom(document.Opcions);
        document.Opcions.fPosaValorOpcio(QStringLiteral("{copiasmanual}"), 0);
        const tLLServeisPreview serveis = ServeisPreviewExecucio();
        ASSERT_TRUE(serveis.ExecutaDocument);
        serveis.ExecutaDocument(&document, tLLDestiDesDePreview::Impressora, &impressora);
        while (cua.Count() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    PosaHooksLlista(abans);
    QPdfDocument lector;
    ASSERT_EQ(lector.load(pdf), QPdfDocument::Error::None);
    EXPECT_EQ(lector.pageCount(), 2);
    const QString text = lector.getAllText(0).text();
    EXPECT_TRUE(text.contains(QStringLiteral("Forns Vidal 4001 SL"))) << text.toStdString();
}

// A definition whose own step chooses the rows: its Previ writes the condition its document reads.
class DefinicioAmbCondicio : public tM72LISRDef {
public:
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override { return std::make_unique<DefinicioAmbCondicio>(); }
    bool Previ(QObject* parPart) const override
    {
        if (auto* informe = dynamic_cast<tLLInforme*>(parPart))
            informe->Opcions.fPosaValorOpcio(QStringLiteral("Expresion_Condiciones"),
                                             QStringLiteral("E_NUMERO BETWEEN 4001 AND 4003"));
        return true;
    }
};

// The preview as the run sees it, exporting its document once it is shown, as its F4 does.
class PreviewQueExporta : public tM72PreviewLlista {
public:
    explicit PreviewQueExporta(QString parFitxer) : fFitxer(std::move(parFitxer)) {}
    tLLImpressora* Impressora() override { return nullptr; }
    void PosaDocument(std::unique_ptr<tLLDocument> parDocument) override { fDocument = std::move(parDocument); }
    tLLDocument* Document() override { return fDocument.get(); }
    std::unique_ptr<tLLDocument> TreuDocument() override { return std::move(fDocument); }
    void PosaMostrarPautat(tM72PautatPreview) override {}
    int ShowModalInicial() override
    {
        fDocument->Opcions.fPosaValorOpcio(QStringLiteral("{NombreFicheroExportacion}"), fFitxer);
        ServeisPreviewExecucio().ExecutaDocument(fDocument.get(), tLLDestiDesDePreview::Exporta, nullptr);
        return cResultatPreviewTancat;
    }
    int ShowModal() override { return cResultatPreviewTancat; }

private:
    QString fFitxer;
    std::unique_ptr<tLLDocument> fDocument;
};

// Exported from the preview, the report runs again through the definition that ran it, its
// own step included: the PDF holds what the preview showed, not the whole table.
TEST_P(ReportPreviewRunTest, ExportingFromThePreviewRunsTheDefinitionThatRanTheDocument)
{
    CreaEmpreses();
    RegistraExportacionsRender();
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(QStringLiteral("condicio.pdf"));
    const tM72HooksLlista abans = HooksLlista();
    QStringList errors;
    tM72HooksLlista hooks;
    hooks.DonaLlistatMaster = [](const QString& parNom) {
        return parNom == QLatin1String("LISCONDICIO01") ? DocumentEmpreses(QStringLiteral("[Expresion_Condiciones]"))
                                                        : QByteArray();
    };
    hooks.MissatgeError = [&errors](const QString& parText) { errors << parText; };
    hooks.CreaPreview = [&pdf](const tM72LISRDef&) -> std::unique_ptr<tM72PreviewLlista> {
        return std::make_unique<PreviewQueExporta>(pdf);
    };
    PosaHooksLlista(hooks);
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), QStringLiteral("LISCONDICIO01"));
    tM72DestiLlista desti = tM72DestiLlistaPantalla;
    DefinicioAmbCondicio().ExecutaDocument(desti, opcions);
    PosaHooksLlista(abans);

    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    QPdfDocument lector;
    ASSERT_EQ(lector.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(lector.pageCount(), 1);
    const QString text = lector.getAllText(0).text();
    for (int n : {4001, 4002, 4003})
        EXPECT_TRUE(text.contains(QStringLiteral("Forns Vidal %1 SL").arg(n))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Forns Vidal 4004 SL"))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, ReportPreviewRunTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace

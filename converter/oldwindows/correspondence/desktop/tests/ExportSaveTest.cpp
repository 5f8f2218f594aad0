// The export save dialog of the old listings with its page interval, and the page-interval
// window of a correspondence sending: a long company listing exported through F4 with a page
// interval gives those pages only; the dialog's rules for a five-page document; the window's
// refusal of a page past the last; the Catalan captions on a Catalan system.

#include "ListingSteps.h"

#include "../../../../oldreports/desktop/tests/PdfPages.h"

#include "M61BOTO.h"
#include "M61BotonsImprimir.h"
#include "M61Controls.h"
#include "M61EMPL2.h"
#include "M61EXPDL.h"
#include "M61Edit.h"

#include "Llistats.Motor.Dlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProcessEnvironment>
#include <QRadioButton>

namespace {

class ExportSave : public ListingWindowFixture {};

// The save dialog's interval, typed as the user types it: the pages radio button, the edits.
void EscriuInterval(tLLExportDialog& parDialeg, const QString& parDe, const QString& parA)
{
    parDialeg.FRadioPag->click();
    parDialeg.FEditPagIni->clear();
    QTest::keyClicks(parDialeg.FEditPagIni, parDe);
    parDialeg.FEditPagFin->clear();
    QTest::keyClicks(parDialeg.FEditPagFin, parA);
}

TEST_F(ExportSave, ALongListingExportsOnlyThePagesOfTheInterval)
{
    // 120 companies over three pages.
    PythonLlistat(QStringLiteral("import dbf,sys,os\n"
                                 "for n in range(100, 220):\n"
                                 "    t=dbf.Table(os.path.join(sys.argv[1], 'TXINI%d.DBF' % n), 'I_EMPRESA C(40); I_EJERCIC C(6)',"
                                 " dbf_type='db3', codepage='cp1252')\n"
                                 "    t.open(dbf.READ_WRITE)\n"
                                 "    t.append(('Empresa %d' % n, '2026'))\n"
                                 "    t.close()\n"),
                  {CamiLocal(QStringLiteral("C:\\VELTR\\"))});
    EscriuLlibreria({{QStringLiteral("M61EJEL"),
                      InformeDetall({QStringLiteral("M6EMPL")}, {QStringLiteral("M6EMPL.P_NUM"), QStringLiteral("M6EMPL.P_NOMBRE")},
                                    QStringLiteral("Empresas"))}});
    const QString pdf = dir_.filePath(QStringLiteral("TRAMO.PDF"));
    ResponModal("TM61Empl2F", [&](QWidget* parModal) {
        auto* finestra = static_cast<TM61Empl2F*>(parModal);
        ResponModal("QFileDialog", [&](QWidget* parDialeg) {
            auto* dialeg = static_cast<tLLExportDialog*>(parDialeg);
            dialeg->selectNameFilter(dialeg->nameFilters().at(4));
            CapturaFinestra(dialeg, QStringLiteral("TM61ExportDialog"));
            EscriuInterval(*dialeg, QStringLiteral("2"), QStringLiteral("3"));
            dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(pdf);
            static_cast<QDialog*>(dialeg)->accept();
        });
        finestra->Botons->M61BotoF4->click();
        finestra->Botons->BotoSortir->click();
    });
    ObreLlistaEmpreses();
    const QStringList planes = PlanesPDF(pdf, true);
    ASSERT_EQ(planes.size(), 2);
    // The first page's companies are not there; the second page starts further on.
    EXPECT_FALSE(planes[0].contains(QStringLiteral("Empresa 100 "))) << planes[0].toStdString();
    EXPECT_TRUE(planes[1].contains(QStringLiteral("Empresa 219"))) << planes[1].toStdString();
}

TEST_F(ExportSave, AFivePageDocumentRefusesAnIntervalPastItsLastPageAndLetters)
{
    TM61ExportDialog dialeg;
    dialeg.Filter = QStringLiteral("Texto (*.txt)|*.txt|Acrobat PDF (*.pdf)|*.pdf");
    dialeg.FilterIndex = 2;
    dialeg.FilterIndexPDF = 2;
    dialeg.MostrarSeleccio = true;
    dialeg.MaxPag = 5;
    dialeg.FileName = dir_.filePath(QStringLiteral("CINCO.PDF"));
    bool obertDespresDeSis = false;
    QString lletres;
    ResponModal("QFileDialog", [&](QWidget* parModal) {
        auto* finestra = static_cast<tLLExportDialog*>(parModal);
        EscriuInterval(*finestra, QStringLiteral("2"), QStringLiteral("6"));
        static_cast<QDialog*>(finestra)->accept();
        obertDespresDeSis = finestra->isVisible();
        // Letters do not get into a page edit; Backspace does.
        QTest::keyClicks(finestra->FEditPagFin, QStringLiteral("x"));
        QTest::keyClick(finestra->FEditPagFin, Qt::Key_Backspace);
        QTest::keyClicks(finestra->FEditPagFin, QStringLiteral("5a"));
        lletres = finestra->FEditPagFin->text();
        static_cast<QDialog*>(finestra)->accept();
    });
    ASSERT_TRUE(dialeg.Execute());
    EXPECT_TRUE(obertDespresDeSis);
    EXPECT_EQ(lletres, QStringLiteral("5"));
    EXPECT_EQ(dialeg.SeleccioIndex, 1);
    EXPECT_EQ(dialeg.PagIni, 2);
    EXPECT_EQ(dialeg.PagFin, 5);

    // All pages: 1 to the last.
    ResponModal("QFileDialog", [](QWidget* parModal) {
        auto* finestra = static_cast<tLLExportDialog*>(parModal);
        finestra->FRadioTot->click();
        static_cast<QDialog*>(finestra)->accept();
    });
    ASSERT_TRUE(dialeg.Execute());
    EXPECT_EQ(dialeg.SeleccioIndex, 0);
    EXPECT_EQ(dialeg.PagIni, 1);
    EXPECT_EQ(dialeg.PagFin, 5);
}

TEST_F(ExportSave, TheIntervalWindowOfThreePagesRefusesAFirstPageOfFour)
{
    TM61EXPDLF finestra;
    finestra.NombrePagines = 3;
    QWidget* focus = nullptr;
    bool visible = false;
    ResponModal("TM61EXPDLF", [&](QWidget* parModal) {
        auto* interval = static_cast<TM61EXPDLF*>(parModal);
        CapturaFinestra(interval, QStringLiteral("TM61EXPDLF"));
        interval->Intervalo->Boto(1)->click();
        interval->PaginaInicial->setText(QStringLiteral("4"));
        interval->PaginaFinal->setText(QStringLiteral("4"));
        interval->Aceptar->click();
        focus = QApplication::focusWidget();
        visible = interval->isVisible();
        interval->PaginaInicial->setText(QStringLiteral("1"));
        interval->PaginaFinal->setText(QStringLiteral("3"));
        interval->Aceptar->click();
    });
    EXPECT_EQ(finestra.exec(), QDialog::Accepted);
    EXPECT_TRUE(visible);
    EXPECT_EQ(focus, finestra.PaginaInicial);
}

TEST_F(ExportSave, AcceptedOverAListingWindowTheIntervalWindowDismissesItToo)
{
    bool visible = true;
    ResponModal("TM61Empl2F", [&](QWidget* parModal) {
        auto* llistat = static_cast<TM61Empl2F*>(parModal);
        TM61EXPDLF interval(llistat);
        interval.NombrePagines = 2;
        ResponModal("TM61EXPDLF", [](QWidget* parInterval) { static_cast<TM61EXPDLF*>(parInterval)->Aceptar->click(); });
        EXPECT_EQ(interval.exec(), QDialog::Accepted);
        visible = llistat->isVisible();
    });
    // The listing closed as accepted, without its exit button.
    EXPECT_EQ(ObreLlistaEmpreses(), QDialog::Accepted);
    EXPECT_FALSE(visible);
}

// Run in a child process of this binary with a Catalan system language (the dialog reads it
// once, from the environment, when the application starts).
TEST_F(ExportSave, OnACatalanSystemTheIntervalReadsInterval)
{
    if (qEnvironmentVariable("TAXORA_PROVA_CATALA") == QLatin1String("1")) {
        tLLExportDialog dialeg;
        EXPECT_EQ(dialeg.FLabel->text(), QStringLiteral("Interval:"));
        EXPECT_EQ(dialeg.FRadioPag->text(), QStringLiteral("Pàgines"));
        EXPECT_EQ(dialeg.FRadioTot->text(), QStringLiteral("Todo"));
        return;
    }
    QProcess fill;
    QProcessEnvironment entorn = QProcessEnvironment::systemEnvironment();
    entorn.insert(QStringLiteral("LC_ALL"), QStringLiteral("ca_ES.UTF-8"));
    entorn.insert(QStringLiteral("LANG"), QStringLiteral("ca_ES.UTF-8"));
    entorn.insert(QStringLiteral("TAXORA_PROVA_CATALA"), QStringLiteral("1"));
    fill.setProcessEnvironment(entorn);
    fill.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ExportSave.OnACatalanSystemTheIntervalReadsInterval")});
    ASSERT_TRUE(fill.waitForFinished(60000));
    const QString sortida = QString::fromUtf8(fill.readAllStandardOutput());
    EXPECT_EQ(fill.exitCode(), 0) << sortida.toStdString();
    EXPECT_TRUE(sortida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << sortida.toStdString();
    // The Spanish system of this run.
    tLLExportDialog dialeg;
    EXPECT_EQ(dialeg.FLabel->text(), QStringLiteral("Intervalo:"));
    EXPECT_EQ(dialeg.FRadioPag->text(), QString::fromUtf8("Páginas"));
}

}  // namespace

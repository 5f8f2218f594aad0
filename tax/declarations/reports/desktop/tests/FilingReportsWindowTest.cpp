// The returns' report groups in the reports window on the shared company database of each
// engine: a filing row shows its questions in the window's options, and the run from there
// writes the presented return's file and marks it presented.

#include "CapturaFinestres.h"
#include "DeclarationReportCommands.h"
#include "FilingFixture.h"
#include "FilingReports.h"
#include "M72.Finestres.Llista.h"
#include "M72.Finestres.Llistats.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "StringGrid.h"
#include "TX.Informes.Declaracions.h"
#include "WinPaths.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTest>
#include <QTextEdit>

namespace {


class FilingReportsWindow : public FilingBDTest {
protected:
    void TearDown() override
    {
        if (TM72LLISTF* finestra = FinestraLlistats())
            delete finestra;
        FilingBDTest::TearDown();
    }
    // The group of the model in the reports window with the row of that class selected.
    TM72LLISTF* MostraFila(const QString& parModel, const QString& parClasse)
    {
        TM72LLISTF* finestra = MostraGrupLlistes(CreaGrupInformsDeclaracio(parModel));
        if (!finestra)
            return nullptr;
        finestra->activateWindow();
        QApplication::processEvents();
        const tM72ArrayDefLlistesFixes fixes = finestra->Grup()->DefineixArrayLlistesFixes();
        for (int i = 0; i < fixes.size(); ++i)
            if (fixes[i].NomClasse == parClasse)
                finestra->ActivaReixa(finestra->ReixaFixes, i);
        return finestra;
    }
};

QString Descripcio(QWidget* parFinestra, const char* parNom)
{
    auto* d = parFinestra->findChild<tM72Descripcio*>(QString::fromLatin1(parNom));
    return d ? d->Caption() : QStringLiteral("(none)");
}

// Each model with a writer lists its kinds and form as rows that run; the others stay without.
TEST_P(FilingReportsWindow, TheReturnsGroupsRunTheirFilingRows)
{
    const struct {
        const char* Classe;
        bool Definicio;
    } casos[] = {{"tTXT111", true}, {"tTXTE111", true}, {"tTXL111", true}, {"tTXLE111", true}, {"tTXI111", true},
                 {"tTXT303", true}, {"tTXI303", true},  {"tTXI123", false}, {"tTXT999", false}};
    for (const auto& cas : casos) {
        const auto definicio = CreaLlistatTelematic(QLatin1String(cas.Classe));
        EXPECT_EQ(definicio != nullptr, cas.Definicio) << cas.Classe;
        if (definicio)
            EXPECT_EQ(definicio->NomClasse(), QLatin1String(cas.Classe));
    }
    const auto grup = CreaGrupInformsDeclaracio(QStringLiteral("303"));
    ASSERT_NE(grup, nullptr);
    int ambClasse = 0;
    for (const tM72DefLlistaFixa& fila : grup->DefineixArrayLlistesFixes())
        ambClasse += fila.Classe ? 1 : 0;
    // The draft, the form and the four kinds.
    EXPECT_EQ(ambClasse, 6);
}

// Model 115's single-file row: its questions in the window, the file name following the company,
// and FIN (the run button focused) writes company 7's file and marks the return presented.
TEST_P(FilingReportsWindow, SingleFileRowFilesFromTheWindowsOptions)
{
    EntornTelematic().Pregunta = [](const tTXMissatgeValidacio& m) {
        ADD_FAILURE() << "message " << m.NumTexte;
        return int(mrTXOk);
    };
    Empresa(7, {{"E_NIF", "B07070707"}, {"E_NOMBRE", "SIETE SL"}, {"E_TELEFONO", "931234567"}, {"E_NIF_REP", "12345678Z"},
                {"E_REPNOMBR", "ROCA, PERE"}, {"E_DOM_FIS", "MAJOR 1"}, {"E_LOC_FIS", "08001 BARCELONA"}, {"E_115", "S"}});
    Declaracio("115", 7, "2T", 0, {{"D_005", Imp("40.00")}, {"D_FECHA", QDate(2018, 7, 10)}});
    const QString fitxer = winpaths::toLocal(QStringLiteral("C:\\AEAT\\1150007.TXT"));
    QFile::remove(fitxer);
    ASSERT_TRUE(QDir().mkpath(winpaths::toLocal(QStringLiteral("C:\\AEAT"))));

    TM72LLISTF* finestra = MostraFila(QStringLiteral("115"), QStringLiteral("tTXT115"));
    ASSERT_NE(finestra, nullptr);
    ASSERT_NE(finestra->DefinicioFinestraActual(), nullptr);
    EXPECT_EQ(finestra->DefinicioFinestraActual()->NomClasse(), QStringLiteral("tTXT115"));
    QWidget* opcions = finestra->FinestraOpcions;
    EXPECT_FALSE(opcions->isHidden());
    EXPECT_EQ(Descripcio(opcions, "NombreArchivoDestino"), QStringLiteral("115eeee.TXT"));
    auto* periode = opcions->findChild<tM72Preg*>(QStringLiteral("Periodo"));
    auto* empresa = opcions->findChild<tM72Preg*>(QStringLiteral("NumeroEmpresa"));
    ASSERT_TRUE(periode && empresa);
    // Typed as the adviser does: the period, then the company, each left with Enter.
    periode->setFocus();
    periode->PosaTextSenseFormat(QString());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2T"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Descripcio(opcions, "NombreArchivoDestino"), QStringLiteral("1150007.TXT"));

    // A file recorded, not previewed: the run button is the accept one, FIN records.
    finestra->BotoINT->setFocus(Qt::OtherFocusReason);
    finestra->RefrescaBotonsSegonsPosicio();
    CapturaFinestra(finestra, QStringLiteral("ventana_listados_presentacion_115"));
    EXPECT_FALSE(finestra->BotoF4->isEnabled());
    ASSERT_TRUE(finestra->BotoFIN->isEnabled());
    EXPECT_EQ(finestra->BotoFIN->TipusImatge(), tBoto_FIN_Gravar);
    finestra->BotoFIN->click();

    QFile escrit(fitxer);
    ASSERT_TRUE(escrit.open(QIODevice::ReadOnly)) << fitxer.toStdString();
    EXPECT_EQ(escrit.readAll(), Escriu(QStringLiteral("tTXT115"), QStringLiteral("2T"), 7));
    EXPECT_EQ(Valor("SELECT D_IND_PRE FROM TX115 WHERE D_EMPRESA=7 AND D_PERIODO='2T'").toString(), QStringLiteral("S"));
}

// A period without a presented return: the program's message box says so, nothing is written
// and the return stays unpresented.
TEST_P(FilingReportsWindow, APeriodWithoutPresentedReturnsIsToldInAMessageBox)
{
    EntornTelematic().Pregunta = MostraMissatgeTelematic;
    Empresa(8, {{"E_NIF", "B08080808"}, {"E_NOMBRE", "OCHO SL"}, {"E_115", "S"}});
    Declaracio("115", 8, "3T", 0, {{"D_005", Imp("12.00")}});
    const QString fitxer = winpaths::toLocal(QStringLiteral("C:\\AEAT\\1150008.TXT"));
    QFile::remove(fitxer);
    ASSERT_TRUE(QDir().mkpath(winpaths::toLocal(QStringLiteral("C:\\AEAT"))));
    TM72LLISTF* finestra = MostraFila(QStringLiteral("115"), QStringLiteral("tTXT115"));
    ASSERT_NE(finestra, nullptr);
    auto* periode = finestra->FinestraOpcions->findChild<tM72Preg*>(QStringLiteral("Periodo"));
    ASSERT_NE(periode, nullptr);
    periode->setFocus();
    periode->PosaTextSenseFormat(QString());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3T"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("8"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    finestra->BotoINT->setFocus(Qt::OtherFocusReason);
    finestra->RefrescaBotonsSegonsPosicio();
    QString missatge;
    ResponModal([&](QWidget* parModal) {
        if (auto* text = parModal->findChild<QTextEdit*>())
            missatge = text->toPlainText();
        static_cast<QDialog*>(parModal)->done(mr::Ok);
    });
    finestra->BotoFIN->click();
    EXPECT_EQ(missatge.simplified(), TexteValidacio(40059).simplified());
    EXPECT_FALSE(missatge.isEmpty());
    EXPECT_FALSE(QFile::exists(fitxer));
    EXPECT_NE(Valor("SELECT D_IND_PRE FROM TX115 WHERE D_EMPRESA=8 AND D_PERIODO='3T'").toString(), QStringLiteral("S"));
}

INSTANTIATE_TEST_SUITE_P(Engines, FilingReportsWindow, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace

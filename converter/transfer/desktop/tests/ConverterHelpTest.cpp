// F1 in the converter's windows, from its main block: the help archive shipped beside the program
// is the one set at start-up, and each window's key opens that window's page in the help viewer
// (the selection and settings windows, and on a real run the transfer, its results and an
// import's folders).
#include "CapturaFinestres.h"
#include "CompanySelectionSteps.h"
#include "ConverterHelp.h"
#include "ConverterProgram.h"
#include "DataServer.h"
#include "EngineBinding.h"
#include "HelpRequestRouting.h"
#include "M61BOTO.h"
#include "M61HELP3F.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "M61TAULA.h"
#include "ResourceLibrary.h"
#include "TRCFG.h"
#include "TREMPL.h"
#include "TRTXImporta.h"
#include "TempInstallRoot.h"
#include "W21VisorHTML.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include "TransferRunSteps.h"

namespace {

const QString kDadesAjuda = QStringLiteral("C:\\VELTR\\DATOS\\");

class ConverterHelp : public ::testing::Test {
protected:
    void SetUp() override
    {
        TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
        PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
        QDir().mkpath(CamiLocal(kDadesAjuda));
        TaulaAntigaA(kDadesAjuda, QStringLiteral("TXINI01.DBF"),
                     {{QStringLiteral("I_EMPRESA"), 1, 40, 0}, {QStringLiteral("I_EJERCIC"), 1, 4, 0}},
                     {{QStringLiteral("ALFA SL"), QStringLiteral("2018")}});
        EscriuTaulesAntigues();
    }
    void TearDown() override
    {
        OblidaRespostesModals();
        for (TM61HELP3F* visor : {AjudaPrincipal, AjudaFlotant})
            if (visor)
                visor->close();
        QWidget finestra;
        for (Qt::Key tecla : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt})
            QTest::keyRelease(&finestra, tecla);
    }

    // F1 on the focused control of the window, as the user presses it: the page the viewer shows.
    static QString PaginaF1(QWidget* parFinestra)
    {
        QWidget* control = QApplication::focusWidget();
        if (!control || control->window() != parFinestra)
            control = parFinestra;
        QTest::keyClick(control, Qt::Key_F1);
        TM61HELP3F* visor = DarrerVisorAjuda();
        return visor && visor->VisorPagina ? visor->VisorPagina->toPlainText() : QString();
    }

    TempInstallRoot arrel_;
};

}  // namespace

TEST_F(ConverterHelp, F1OpensEachWindowsOwnPageOfTheShippedArchive)
{
    QString fitxer;
    QString seleccio;
    QString configuracio;
    QString principal;
    ResponModal("TTRFEMPLF", [&](QWidget* parModal) {
        TTRFEMPLF* llista = LlistaEmpresesCarregada(parModal);
        fitxer = FitxerAjudaAplicacioM61();
        llista->activateWindow();
        llista->NumeroEmpresa->setFocus();
        seleccio = PaginaF1(llista);
        // The program's own page, as the help's links and the program ask for it.
        if (OnAjudaAplicacioM61)
            OnAjudaAplicacioM61(kAjudaConvertidor);
        if (TM61HELP3F* visor = DarrerVisorAjuda()) {
            principal = visor->VisorPagina->toPlainText();
            visor->resize(1024, 768);
            visor->move(0, 0);
            CapturaFinestra(visor, QStringLiteral("ayuda_conversor_1024x768"));
        }
        ResponModal("TTRCFGF", [&](QWidget* parFinestra) {
            auto* finestra = static_cast<TTRCFGF*>(parFinestra);
            finestra->activateWindow();
            configuracio = PaginaF1(finestra);
            finestra->Cancelar->click();
            ResponModal("TTRFEMPLF", [](QWidget* parLlista) { static_cast<TTRFEMPLF*>(parLlista)->Cancelar->click(); });
        });
        QTest::mouseClick(llista->Aceptar, Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    });
    EXPECT_EQ(ExecutaTransTXM61M72({"/opt/VELTR/TRANSTXM61M72", "-s"}), 0);
    EXPECT_EQ(fitxer, QDir(QStringLiteral(TAXORA_CONVERTER_DIR)).filePath(QStringLiteral("TRHELP01.CHM")));
    EXPECT_TRUE(seleccio.contains(QStringLiteral("Selección de empresas a traspasar"))) << seleccio.toStdString();
    EXPECT_TRUE(configuracio.contains(QStringLiteral("Configuración del traspaso"))) << configuracio.toStdString();
    // The program's page: its three modes, its switches and what each exit code means.
    for (const char* texte : {"Traspaso de empresas", "Importación de un modelo", "Transformación de un informe", "-transifr",
                              "-o111", "Códigos de salida", "La importación no ha encontrado datos antiguos"})
        EXPECT_TRUE(principal.contains(QString::fromUtf8(texte))) << texte << "\n" << principal.toStdString();
}

namespace {

// The windows a real run shows: a transfer of two old companies (one of a year before 2016, so
// the results window lists both) and then an import on the transferred company.
class ConverterHelpRun : public FirebirdTest {
protected:
    void TearDown() override
    {
        OblidaRespostesModals();
        for (TM61HELP3F* visor : {AjudaPrincipal, AjudaFlotant})
            if (visor)
                visor->close();
    }

    // F1 on the window's focused control, once the window is the active one.
    static QString PaginaF1(QWidget* parFinestra)
    {
        parFinestra->activateWindow();
        QWidget* control = parFinestra->focusWidget() ? parFinestra->focusWidget() : parFinestra;
        QTest::keyClick(control, Qt::Key_F1);
        TM61HELP3F* visor = DarrerVisorAjuda();
        return visor && visor->VisorPagina ? visor->VisorPagina->toPlainText() : QString();
    }

    // The transfer window's page once its first company runs.
    void PaginaTraspas(QPointer<TTRTRARF> parFinestra, int parTorn)
    {
        if (!parFinestra)
            return;
        if (parFinestra->DescripcioNumEmp->text().isEmpty() && parTorn < 1000) {
            QTimer::singleShot(0, [this, parFinestra, parTorn] { PaginaTraspas(parFinestra, parTorn + 1); });
            return;
        }
        pagines_.insert(QStringLiteral("TTRTRARF"), PaginaF1(parFinestra));
    }

    QMap<QString, QString> pagines_;
    Motor motor_{te_FireBird, EmbeddedServer(), {QStringLiteral("-s")}, {}};
};

}  // namespace

TEST_F(ConverterHelpRun, F1InTheTransferResultsAndImportFoldersWindowsOpensEachOnesPage)
{
    PreparaTraspas({{"01", "ALFA SL", "2018", "17.B"}, {"02", "BETA SA", "2015", "15.C"}});
    {
        Traspas traspas;
        RespondreMissatgesTraspas(traspas);
        ResponModal("TTRFEMPLF", [this, &traspas](QWidget* parModal) {
            TTRFEMPLF* llista = LlistaEmpresesCarregada(parModal);
            if (++traspas.Llistes > 1) {
                llista->Cancelar->click();
                return;
            }
            ResponModal("TTRTRARF", [this](QWidget* parFinestra) { PaginaTraspas(static_cast<TTRTRARF*>(parFinestra), 0); });
            ResponModal("TRMultipleResultat", [this](QWidget* parFinestra) {
                auto* resultat = static_cast<TRMultipleResultat*>(parFinestra);
                pagines_.insert(QStringLiteral("TRMultipleResultat"), PaginaF1(resultat));
                resultat->BotoOk->click();
            });
            ResponModal("TTRFEMPLF", [](QWidget* parLlista) { static_cast<TTRFEMPLF*>(parLlista)->Cancelar->click(); });
            llista->GridEmp->selectAll();
            llista->Aceptar->click();
        });
        EXPECT_EQ(ExecutaTraspas(motor_), trs_TraspasIncomplet) << traspas.Missatges.join(u'|').toStdString();
    }
    {
        Traspas missatges;
        RespondreMissatgesTraspas(missatges);
        ResponModal("TTXImportaSeleccioCarpetes", [this](QWidget* parModal) {
            auto* finestra = static_cast<TTXImportaSeleccioCarpetes*>(parModal);
            pagines_.insert(QStringLiteral("TTXImportaSeleccioCarpetes"), PaginaF1(finestra));
            finestra->Cancelar->click();
        });
        ExecutaTraspas(motor_, {QStringLiteral("-o111"), QStringLiteral("-j1"), QStringLiteral("-a2018"), QStringLiteral("-m1T")});
    }
    const QList<QPair<QString, QString>> esperades{
        {QStringLiteral("TTRTRARF"), QStringLiteral("El traspaso en curso")},
        {QStringLiteral("TRMultipleResultat"), QStringLiteral("Resultado del traspaso")},
        {QStringLiteral("TTXImportaSeleccioCarpetes"), QStringLiteral("Carpetas de los datos a importar")}};
    for (const auto& [finestra, titol] : esperades)
        EXPECT_TRUE(pagines_.value(finestra).contains(titol)) << finestra.toStdString() << ": " << pagines_.value(finestra).toStdString();
}

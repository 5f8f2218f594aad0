// F1 in the converter's windows, from its main block: the help archive shipped beside the program
// is the one set at start-up, and each window's key opens that window's page in the help viewer.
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

// The interactive transfer's company selection from the converter's main block: the old
// companies of the remembered folder listed under the program's caption, a single year before
// 2016 refused before anything is transferred, the folder remembered for the next run, and the
// re-transfer window behind Shift, Alt and Ctrl on accept with its marker files.
#include "CapturaFinestres.h"
#include "CompanySelectionSteps.h"
#include "ConverterProgram.h"
#include "DataServer.h"
#include "EngineBinding.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldFrameworkStartup.h"
#include "ResourceLibrary.h"
#include "TM61FDLG.h"
#include "TRCFG.h"
#include "TREMPL.h"
#include "TempInstallRoot.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "TransferRunSteps.h"

namespace {

// The first case compares the remembered folder with this same text, final backslash included, so
// a change here has to be made there too.
const QString kDadesSeleccio = QStringLiteral("C:\\VELTR\\DATOS\\");

// A settings table of an old company: its name and year as the list reads them.
void ConfiguracioEmpresaAntiga(const QString& parNumero, const QString& parNom, const QString& parAny)
{
    // The number goes into the file name only ("01" gives TXINI01.DBF); the single row holds just
    // the name, up to 40 characters, and the year.
    TaulaAntigaA(kDadesSeleccio, QStringLiteral("TXINI") + parNumero + QStringLiteral(".DBF"),
                 {{QStringLiteral("I_EMPRESA"), 1, 40, 0}, {QStringLiteral("I_EJERCIC"), 1, 4, 0}}, {{parNom, parAny}});
}

class TransferSelection : public ::testing::Test {
protected:
    void SetUp() override
    {
        TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
        PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
        // This also makes the parent VELTR folder, where the second case creates a marker file
        // directly; QFile does not create missing folders.
        QDir().mkpath(CamiLocal(kDadesSeleccio));
        // Two old companies, written by python3-dbf.
        ConfiguracioEmpresaAntiga(QStringLiteral("01"), QStringLiteral("ALFA SL"), QStringLiteral("2018"));
        // 2015 is the last year below the limit, so this company is the refused one, while ALFA SL
        // of 2018 lies above it.
        ConfiguracioEmpresaAntiga(QStringLiteral("02"), QStringLiteral("BETA SA"), QStringLiteral("2015"));
        EscriuTaulesAntigues();
    }
    void TearDown() override
    {
        // The responders capture locals of the case by reference; one left unused must not run in
        // the next case, when those locals are gone.
        OblidaRespostesModals();
        // A click with modifiers leaves them held for the application: no key stays down for
        // the next case.
        QWidget finestra;
        for (Qt::Key tecla : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt})
            QTest::keyRelease(&finestra, tecla);
    }

    // As a member it exists before SetUp writes into it and lasts until after TearDown; gtest
    // builds a new fixture for each case, so no marker or remembered folder passes between them.
    TempInstallRoot arrel_;
};

}  // namespace

TEST_F(TransferSelection, AYearBefore2016IsRefusedAndTheFolderIsRemembered)
{
    QString titol;
    QStringList files;
    QStringList missatges;
    int mostrada = 0;
    // A named std::function, not auto, because the body registers itself again for the second
    // showing of the list.
    std::function<void(QWidget*)> respon = [&](QWidget* parModal) {
        TTRFEMPLF* llista = LlistaEmpresesCarregada(parModal);
        if (++mostrada == 1) {
            titol = llista->windowTitle();
            // Row 0 is skipped; the two companies are read from rows 1 and 2, giving for instance
            // "01 ALFA SL 2018".
            for (int fila = 1; fila < llista->GridEmp->RowCount(); ++fila)
                files << llista->GridEmp->Cells(llista->ColNumero, fila).trimmed() + u' '
                             + llista->GridEmp->Cells(llista->ColNom, fila).trimmed() + u' '
                             + llista->GridEmp->Cells(llista->ColAny, fila).trimmed();
            CapturaFinestra(llista, QStringLiteral("seleccio_empreses"));
            // Both responders are set before the click on accept, since the message and the
            // returning list can appear while that click is still being handled.
            ResponModal("TM61FDLG", [&missatges](QWidget* parMissatge) {
                auto* dialeg = static_cast<TM61FDLG*>(parMissatge);
                missatges << dialeg->Texto->toPlainText();
                dialeg->Ok->click();
            });
            ResponModal("TTRFEMPLF", respon);
            llista->NumeroEmpresa->setText(QStringLiteral("02"));
            llista->Aceptar->click();
        } else {
            // Cancelling the second showing is what ends the run; accepting 02 again would only
            // repeat the refusal.
            llista->Cancelar->click();
        }
    };
    ResponModal("TTRFEMPLF", respon);
    EXPECT_EQ(ExecutaTransTXM61M72({"/opt/VELTR/TRANSTXM61M72", "-s"}), 0);
    EXPECT_EQ(titol, QStringLiteral(" TAXORA7 : Transformación datos de ZLINE61 a ZLINE72"));
    EXPECT_EQ(files, (QStringList{"01 ALFA SL 2018", "02 BETA SA 2015"}));
    EXPECT_EQ(mostrada, 2) << "the list comes back after the refusal";
    EXPECT_EQ(missatges, QStringList{QStringLiteral("Los ejercicios anteriores al 2016 no son traspasables a la ZLINE72")});
    QFile fitxer(CamiLocal(QStringLiteral("C:\\VELTR\\TRANSTXM61M72.TXT")));
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    // The match is byte for byte, so a line end after the folder would fail. The folder is
    // remembered although the run transferred nothing.
    EXPECT_EQ(fitxer.readAll(), QByteArray("C:\\VELTR\\DATOS\\"));
}

TEST_F(TransferSelection, ShiftAltCtrlOnAcceptChoosesTheTablesTransferredAgain)
{
    const QString macros = CamiLocal(QStringLiteral("C:\\VELTR\\TXMACROS.M72"));
    const QString usuaris = CamiLocal(QStringLiteral("C:\\VELTR\\TXUSUARIOS.M72"));
    // The temporary QFile leaves an empty file and closes it at the end of the statement. Only the
    // users' marker exists beforehand, so that box alone starts unticked.
    QFile(usuaris).open(QIODevice::WriteOnly);
    QStringList caselles;
    ResponModal("TTRFEMPLF", [&](QWidget* parModal) {
        TTRFEMPLF* llista = LlistaEmpresesCarregada(parModal);
        ResponModal("TTRCFGF", [&caselles](QWidget* parFinestra) {
            auto* finestra = static_cast<TTRCFGF*>(parFinestra);
            // The texts and ticks are noted before the handler changes any box, so they show the
            // state read from the marker files.
            for (TM61CheckBox* casella : finestra->Caselles)
                caselles << casella->text() + (casella->Checked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"));
            CapturaFinestra(finestra, QStringLiteral("retraspas"));
            finestra->Caselles.at(4)->SetChecked(false);  // macros: not again
            finestra->Caselles.at(0)->SetChecked(true);   // users: again
            finestra->Aceptar->click();
            ResponModal("TTRFEMPLF", [](QWidget* parLlista) { static_cast<TTRFEMPLF*>(parLlista)->Cancelar->click(); });
        });
        // A plain click() carries no modifiers, so the mouse event is simulated with the three
        // keys held.
        QTest::mouseClick(llista->Aceptar, Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    });
    EXPECT_EQ(ExecutaTransTXM61M72({"/opt/VELTR/TRANSTXM61M72", "-s"}), 0);
    EXPECT_EQ(caselles, (QStringList{"Usuarios y Terminales [ ]", "Acceso a las Operaciones [x]", "Listas, Informes y Formatos [x]",
                                     "Imágenes y Anexos Comunes [x]", "Macros [x]", "Grupos de Envíos en Serie [x]"}));
    // A marker means "not again": unticking macros creates its file, ticking users removes the one
    // made above, and a box left ticked gets none.
    EXPECT_TRUE(QFile::exists(macros));
    EXPECT_FALSE(QFile::exists(usuaris));
    EXPECT_FALSE(QFile::exists(CamiLocal(QStringLiteral("C:\\VELTR\\TXACCESOS.M72"))));
}

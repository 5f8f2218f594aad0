// The old main window's "Macros de Ventana" (10302): the program's macro files listed, several
// chosen played one after another, a new macro's name checked and its recording started, the
// recording stopped from the list, and a user below full rights who plays but neither records
// nor deletes.

#include "CompanyUtilitySteps.h"

#include "M61BOTO.h"
#include "M61Edit.h"
#include "M61MACF.h"
#include "M61MACRO.Motor.h"
#include "M61MACRO.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "OperationAccess.h"

#include <QItemSelectionModel>

namespace {

// Drives the macro list opened by menu item 10302 and checks its buttons, the macro files in the
// companies' root folder and the engine's queue. ObreMenu triggers the item and runs a callback on
// the open list, and NomMacro prepares the answer to the name dialog that the list opens in turn.
// Recording and the queue belong to the engine and outlast the window, so TearDown stops and
// empties them for the next test.
class Macros : public CompanyUtility {
protected:
    void SetUp() override
    {
        CompanyUtility::SetUp();
        // "ALTA" is written as TXMVALTA.MCR; the list shows the name without prefix or extension.
        // An empty result from GravaFitxerMacro means it was written.
        for (const char* nom : {"ALTA", "BAJA", "COPIA"})
            ASSERT_TRUE(GravaFitxerMacro(kArrelEmpreses + QStringLiteral("TXMV") + QLatin1String(nom) + QStringLiteral(".MCR"), true, {}).isEmpty());
    }
    void TearDown() override
    {
        // Stopped before the queue is emptied. The engine may not exist if the test ended early,
        // hence the check.
        AturaMacros();
        if (TM61MotorMacros* motor = MotorMacrosM61())
            motor->MacrosPendents.clear();
        // A static, so one test's recorded name would otherwise reach the next one.
        TM61MACFIF::UltimaMacroGravada.clear();
        CompanyUtility::TearDown();
    }
    static QStringList Noms(TM61MACFIF* parLlista)
    {
        QStringList noms;
        // Row 0 is the header; the macros fill rows 1 to NombreMacros, both included.
        for (int fila = 1; fila <= parLlista->NombreMacros; ++fila)
            noms << parLlista->Llista->Cells(0, fila);
        return noms;
    }
    // The name dialog answered with parNom; the message it shows, if any, kept.
    void NomMacro(const QString& parNom, bool parAccepta)
    {
        // Must be called before the click that opens the dialog. The name is captured by value
        // because the answer runs after this method has returned.
        ResponModal("TM61MACF2F", [this, parNom, parAccepta](QWidget* parModal) {
            auto* dialeg = static_cast<TM61MACF2F*>(parModal);
            // All four bad names go through the same dialog; each must show a message, answered
            // with OK, and leave the dialog open for the next.
            for (const QString& refusat : {QStringLiteral("A:B"), QString(), QStringLiteral("../FUERA"), QStringLiteral("ALTA")}) {
                RespostaBoto(m61r::Ok);
                dialeg->NomMacro->setText(refusat);
                dialeg->Aceptar->click();
                EXPECT_TRUE(dialeg->isVisible()) << refusat.toStdString();
            }
            dialeg->NomMacro->setText(parNom);
            CapturaFinestra(dialeg, QStringLiteral("macro_name"));
            if (parAccepta)
                dialeg->Aceptar->click();
            else
                dialeg->Cancelar->click();
        });
    }
};

TEST_F(Macros, ThreeChosenMacrosPlayTheFirstAndQueueTheOthersInListOrder)
{
    TM61MainF* principal = Entra();
    ObreMenu<TM61MACFIF>(principal, 10302, "TM61MACFIF", [](TM61MACFIF* parLlista) {
        EXPECT_EQ(Noms(parLlista), (QStringList {QStringLiteral("ALTA"), QStringLiteral("BAJA"), QStringLiteral("COPIA")}));
        EXPECT_TRUE(parLlista->NovaMacro->isEnabled());
        EXPECT_TRUE(parLlista->Borrar->isEnabled());
        EXPECT_FALSE(parLlista->M61BotoFIN->isEnabled());
        CapturaFinestra(parLlista, QStringLiteral("macros_list"));
        // The model counts rows from 0 without the header, so its rows 0 to 2 are the grid's rows
        // 1 to 3.
        auto* model = parLlista->Llista->model();
        parLlista->Llista->selectionModel()->select(QItemSelection(model->index(0, 0), model->index(2, 0)),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        parLlista->Aceptar->click();
    });
    ASSERT_TRUE(MotorMacrosM61());
    // ALTA went straight to the engine and is not in the queue; the two waiting are kept with
    // their full paths.
    EXPECT_EQ(MotorMacrosM61()->MacrosPendents,
              (QStringList {kArrelEmpreses + QStringLiteral("TXMVBAJA.MCR"), kArrelEmpreses + QStringLiteral("TXMVCOPIA.MCR")}));
}

TEST_F(Macros, ANewNameIsCheckedAndTheRecordingShowsSelectedUntilItIsStopped)
{
    TM61MainF* principal = Entra();
    ObreMenu<TM61MACFIF>(principal, 10302, "TM61MACFIF", [this](TM61MACFIF* parLlista) {
        NomMacro(QStringLiteral("NUEVA"), true);
        parLlista->NovaMacro->click();
    });
    // Colon, empty, a name leaving the root folder: 1119; an existing name: 1118.
    ASSERT_EQ(fMissatges.size(), 4);
    EXPECT_EQ(fMissatges.mid(0, 3), QStringList(3, QStringLiteral("El nombre de la macro no es válido")));
    EXPECT_EQ(fMissatges.at(3), QStringLiteral("Ya existe una macro con este nombre"));
    // The recording goes on after the list window has closed.
    EXPECT_TRUE(MacroGravant());
    EXPECT_FALSE(QFileInfo::exists(CamiLocal(QStringLiteral("C:\\FUERA.MCR"))));
    ObreMenu<TM61MACFIF>(principal, 10302, "TM61MACFIF", [](TM61MACFIF* parLlista) {
        // The list opens on the macro being recorded, and while it records only the stop button is
        // of use: neither playing nor a new macro is offered.
        EXPECT_EQ(parLlista->Llista->Cells(0, parLlista->Llista->Row()), QStringLiteral("NUEVA"));
        EXPECT_FALSE(parLlista->Aceptar->isEnabled());
        EXPECT_FALSE(parLlista->NovaMacro->isEnabled());
        EXPECT_TRUE(parLlista->M61BotoFIN->isEnabled());
        CapturaFinestra(parLlista, QStringLiteral("macros_recording"));
        parLlista->M61BotoFIN->click();
        // Stopping leaves the list open and gives OK back at once.
        EXPECT_TRUE(parLlista->Aceptar->isEnabled());
        parLlista->Cancelar->click();
    });
    EXPECT_FALSE(MacroGravant());
    EXPECT_TRUE(QFileInfo::exists(CamiLocal(kArrelEmpreses + QStringLiteral("TXMVNUEVA.MCR"))));
}

TEST_F(Macros, BelowFullRightsMacrosPlayButAreNeitherRecordedNorDeleted)
{
    NivellUsuariA(QStringLiteral("Sólo Lectura"));
    TM61MainF* principal = Entra(QStringLiteral("a"));
    EXPECT_FALSE(M61GLOB->UsuariSupervisor);
    EXPECT_EQ(DonaNivellAccesOperacio(10302), 1);
    ObreMenu<TM61MACFIF>(principal, 10302, "TM61MACFIF", [](TM61MACFIF* parLlista) {
        EXPECT_EQ(parLlista->NombreMacros, 3);
        EXPECT_TRUE(parLlista->Aceptar->isEnabled());
        EXPECT_FALSE(parLlista->NovaMacro->isEnabled());
        EXPECT_FALSE(parLlista->Borrar->isEnabled());
        // Delete does nothing while its button is off.
        QTest::keyClick(parLlista->Llista, Qt::Key_Delete);
        EXPECT_EQ(parLlista->NombreMacros, 3);
        // Column 0, row 2: BAJA, played alone, so nothing is left waiting in the queue afterwards.
        parLlista->Llista->VesACella(0, 2);
        parLlista->Aceptar->click();
    });
    EXPECT_TRUE(MotorMacrosM61() && MotorMacrosM61()->MacrosPendents.isEmpty());
    // The files are counted on disk as well, since the list alone could keep a row whose file was
    // gone.
    EXPECT_EQ(Fitxers(kArrelEmpreses, QStringLiteral("TXMV*.MCR")).size(), 3);
}

}  // namespace

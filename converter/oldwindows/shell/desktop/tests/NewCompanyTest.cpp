// The old main window's "Crear / Borrar Empresa" (10305): the company list in creation mode
// (TM61FEMPC), a new number creating the company year from the module's templates and opening
// it, a number in use refused, and a company dragged onto another folder of the folder tree
// copied there, the open company closed meanwhile and opened again.

#include "CompanyUtilitySteps.h"

#include "CompanyOpening.h"
#include "M61BOTO.h"
#include "M61CMDSK.h"
#include "M61EMPC.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTreeWidgetItem>

namespace {

// Fixture for the creation form's tests. It adds to the company steps the gestures made on the
// open form: a number typed and accepted, a folder found in the tree, a company dropped on it.
// They are called from the callback given to ObreMenu, while the form is open; the results on disk
// and in M61GLOB are checked once ObreMenu has returned.
class NewCompany : public CompanyUtility {
protected:
    static void EscriuNumero(TM61FEMPC* parFinestra, const QString& parNumero)
    {
        // Focus is set first because the check below reads the form's focus widget: Return in the
        // number field must move it to Aceptar, and the second Return then accepts.
        parFinestra->NumeroEmpresa->setFocus();
        parFinestra->NumeroEmpresa->clear();
        QTest::keyClicks(parFinestra->NumeroEmpresa, parNumero);
        QTest::keyClick(parFinestra->NumeroEmpresa, Qt::Key_Return);
        ASSERT_EQ(parFinestra->focusWidget(), parFinestra->Aceptar);
        QTest::keyClick(parFinestra->Aceptar, Qt::Key_Return);
    }

    // The tree's node of folder parNom under the listed folder's node, opened first.
    static QTreeWidgetItem* NodeFill(TM61FEMPC* parFinestra, const QString& parNom)
    {
        QTreeWidgetItem* actual = parFinestra->TreeDir->currentItem();
        if (!actual)
            return nullptr;
        // The children are read only after the expansion and a pass of the event loop, so nodes
        // added when the folder opens are found too.
        parFinestra->TreeDir->expandItem(actual);
        QCoreApplication::processEvents();
        for (int i = 0; i < actual->childCount(); ++i)
            if (actual->child(i)->text(0).compare(parNom, Qt::CaseInsensitive) == 0)
                return actual->child(i);
        // Null means either that no folder is current or that none of its direct children has the
        // name; callers assert on the node before dropping.
        return nullptr;
    }

    // The grid's current company dragged over the tree node and dropped there.
    static void DeixaSobre(TM61FEMPC* parFinestra, QTreeWidgetItem* parNode)
    {
        // visualItemRect gives viewport coordinates, so both events go to the viewport and not to
        // the tree itself. The node must be showing, with its parent expanded, or it has no
        // rectangle to aim at.
        const QPoint punt = parFinestra->TreeDir->visualItemRect(parNode).center();
        QMimeData dades;
        // The dragged data is the trimmed number from the grid's current row, in UTF-8, under the
        // format name the drop carries.
        dades.setData(QStringLiteral("application/x-taxora-empresa-antiga"),
                      parFinestra->GridEmp->Cells(parFinestra->ColNumero, parFinestra->GridEmp->Row()).trimmed().toUtf8());
        QDragEnterEvent entra(punt, Qt::CopyAction, &dades, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(parFinestra->TreeDir->viewport(), &entra);
        QDropEvent deixa(QPointF(punt), Qt::CopyAction, &dades, Qt::LeftButton, Qt::NoModifier);
        // sendEvent returns only when the drop has been handled, so dades can live on the stack,
        // and answers to the messages the drop raises must be prepared before this call.
        QCoreApplication::sendEvent(parFinestra->TreeDir->viewport(), &deixa);
    }
};

TEST_F(NewCompany, ANewNumberCreatesTheCompanyYearAndOpensIt)
{
    TM61MainF* principal = Entra();
    SenseMissatges();
    ObreMenu<TM61FEMPC>(principal, 10305, "TM61FEMPC", [](TM61FEMPC* parFinestra) {
        EXPECT_TRUE(parFinestra->Aceptar->isEnabled());
        EXPECT_TRUE(parFinestra->Borrar->isEnabled());
        // Waits up to 20 seconds for CarregadorInstallat to clear, so the capture and the typing
        // come after it.
        EXPECT_TRUE(QTest::qWaitFor([parFinestra] { return !parFinestra->CarregadorInstallat; }, 20000));
        EXPECT_EQ(parFinestra->Titol->text(), QStringLiteral("Crear / Borrar Ejercicio"));
        CapturaFinestra(parFinestra, QStringLiteral("new_company"));
        EscriuNumero(parFinestra, QStringLiteral("7"));
    });
    // The typed "7" is kept as the two-character code "07", which also ends the new files' names.
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("07"));
    EXPECT_TRUE(M61GLOB->TaulaEmpresa().Active());
    // The three question marks stand for the letters between TX and the number, as ACU in TXACU07;
    // the filter then keeps the tables alone.
    EXPECT_EQ(Fitxers(kArrelEmpreses, QStringLiteral("TX???07.*")).filter(QStringLiteral(".DBF")),
              (QStringList {QStringLiteral("TXACU07.DBF"), QStringLiteral("TXINC07.DBF"), QStringLiteral("TXINI07.DBF"), QStringLiteral("TXINW07.DBF")}));
    // The new company's money settings (the work date is after 2001), as another program reads them.
    EXPECT_EQ(CampPython(kArrelEmpreses + QStringLiteral("TXINI07.DBF"), QStringLiteral("I_DEC_MON")), QStringList {QStringLiteral("2")});
    EXPECT_EQ(principal->AnyACrear, 0);
}

TEST_F(NewCompany, ANumberInUseIsRefusedWith431AndTheFormStaysOpen)
{
    TM61MainF* principal = Entra();
    // Noted inside the callback, because the form is cancelled there before the checks run.
    bool obertaDespres = false;
    ObreMenu<TM61FEMPC>(principal, 10305, "TM61FEMPC", [&](TM61FEMPC* parFinestra) {
        // Prepared before the number is typed, since the refusal appears while the last Return is
        // still being handled.
        RespostaBoto(m61r::Ok, QStringLiteral("new_company_used"));
        EscriuNumero(parFinestra, QStringLiteral("1"));
        obertaDespres = parFinestra->isVisible();
        parFinestra->Cancelar->click();
    });
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_TRUE(fMissatges.at(0).startsWith(QStringLiteral("No es posible crear el ejercicio porque ya existe"))) << fMissatges.at(0).toStdString();
    EXPECT_TRUE(obertaDespres);
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    EXPECT_TRUE(Fitxers(kArrelEmpreses, QStringLiteral("TX???07.*")).isEmpty());
}

TEST_F(NewCompany, TheOpenCompanyDraggedOntoAFolderHoldingItsNumberReplacesItThereAndIsOpenedAgain)
{
    const QString desti = Carpeta(QStringLiteral("B2017"));
    CopiaEmpresa(QStringLiteral("01"), QStringLiteral("LA DE LA CARPETA B"), desti);
    // An empty file that the source company lacks. Its absence after the drop shows that the old
    // company's files were removed, not just written over.
    QFile vell(CamiLocal(desti + QStringLiteral("TXINW01.NT1")));
    ASSERT_TRUE(vell.open(QIODevice::WriteOnly));
    vell.close();
    TM61MainF* principal = Entra();
    ObreMenu<TM61FEMPC>(principal, 10305, "TM61FEMPC", [&](TM61FEMPC* parFinestra) {
        parFinestra->Buscar->click();
        ASSERT_TRUE(parFinestra->ArbreVisible);
        CapturaFinestra(parFinestra, QStringLiteral("new_company_tree"));
        QTreeWidgetItem* node = NodeFill(parFinestra, QStringLiteral("B2017"));
        ASSERT_TRUE(node);
        // Two answers, used in order: the first message names company 01, the second warns that
        // the folder already has that number.
        RespostaBoto(m61r::Si);
        RespostaBoto(m61r::Si, QStringLiteral("new_company_overwrite"));
        DeixaSobre(parFinestra, node);
        parFinestra->Cancelar->click();
    });
    ASSERT_EQ(fMissatges.size(), 2);
    EXPECT_TRUE(fMissatges.at(0).contains(QStringLiteral("01"))) << fMissatges.at(0).toStdString();
    EXPECT_TRUE(fMissatges.at(1).contains(QStringLiteral("ya existe un ejercicio"))) << fMissatges.at(1).toStdString();
    // Both companies are number 01, so the name inside the table tells which one is there now.
    EXPECT_EQ(CampPython(desti + QStringLiteral("TXINI01.DBF"), QStringLiteral("I_EMPRESA")), QStringList {QStringLiteral("ASESORÍA LÓPEZ, S.L.")});
    EXPECT_TRUE(Fitxers(desti, QStringLiteral("TXINW01.NT1")).isEmpty());
    EXPECT_EQ(Fitxers(desti, QStringLiteral("TX???01.*")), Fitxers(kArrelEmpreses, QStringLiteral("TX???01.*")));
    EXPECT_FALSE(QFileInfo::exists(CamiLocal(desti + QStringLiteral("IMG"))));
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    EXPECT_TRUE(M61GLOB->TaulaEmpresa().Active());
}

}  // namespace

namespace {

TEST_F(NewCompany, ACopyThatFailsLeavesTheDestinationAsItWasAndTheOpenCompanyOpenAgain)
{
    const QString desti = Carpeta(QStringLiteral("B2017"));
    CopiaEmpresa(QStringLiteral("01"), QStringLiteral("LA DE LA CARPETA B"), desti);
    // A folder where the copy's TXINW01.DBF must go: that file cannot be put in place.
    QFile::remove(CamiLocal(desti + QStringLiteral("TXINW01.DBF")));
    // The file is removed first because a folder cannot be made under a name a file holds. The
    // subfolder keeps the blocking folder from being empty, so a plain folder removal cannot clear
    // it.
    ASSERT_TRUE(QDir().mkpath(CamiLocal(desti + QStringLiteral("TXINW01.DBF\\bloqueig"))));
    // Taken after the obstacle is in place, so the later comparison shows only what the copy
    // changed.
    const QStringList abans = Fitxers(desti, QStringLiteral("TX???01.*"));
    TM61MainF* principal = Entra();
    ObreMenu<TM61FEMPC>(principal, 10305, "TM61FEMPC", [this](TM61FEMPC* parFinestra) {
        parFinestra->Buscar->click();
        QTreeWidgetItem* node = NodeFill(parFinestra, QStringLiteral("B2017"));
        ASSERT_TRUE(node);
        RespostaBoto(m61r::Si);
        RespostaBoto(m61r::Si);
        // The third answer closes the failure message, which follows the same two confirmations.
        RespostaBoto(m61r::Ok, QStringLiteral("new_company_copy_failed"));
        DeixaSobre(parFinestra, node);
        parFinestra->Cancelar->click();
    });
    ASSERT_EQ(fMissatges.size(), 3);
    EXPECT_EQ(fMissatges.at(2), QStringLiteral("No se ha podido copiar el ejercicio"));
    EXPECT_EQ(Fitxers(desti, QStringLiteral("TX???01.*")), abans);
    // Equal file names alone would not prove the old company survived, as both use number 01; its
    // own name must still be in the table.
    EXPECT_EQ(CampPython(desti + QStringLiteral("TXINI01.DBF"), QStringLiteral("I_EMPRESA")), QStringList {QStringLiteral("LA DE LA CARPETA B")});
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    EXPECT_TRUE(M61GLOB->TaulaEmpresa().Active());
}

}  // namespace

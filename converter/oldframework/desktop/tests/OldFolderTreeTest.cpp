// The old folder tree and drive combo after the converter's start-up: the walk to the data
// folder that lists only the folders on its way, the drive opened in full afterwards, the same
// path not walked twice, device changes, the partly listed folder that completes instead of
// closing, the supervisors' new-folder window and its plain-name check, and the combo's
// removable drives, special entries and CD writer.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "DataServer.h"
#include "M61CDRW.h"
#include "M61CMDSK.h"
#include "M61Edit.h"
#include "M72.Defs.Entorn.h"
#include "TM61FDLG.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Returns the direct children's names in the tree's own order, so comparing the list checks the
// order of the folders as well as which ones were listed.
QStringList FillsNode(const tM72NodeCarpeta* parNode)
{
    QStringList noms;
    for (const auto& fill : parNode->Fills)
        noms << fill->NomSenseMarca();
    return noms;
}

// Finds the first direct child whose name matches exactly, case included, and returns null when
// there is none. The pointer is borrowed from the child's smart pointer in Fills, so fetch it
// again after anything that may rebuild the tree. parNode itself must not be null.
const tM72NodeCarpeta* FillNode(const tM72NodeCarpeta* parNode, const QString& parNom)
{
    for (const auto& fill : parNode->Fills)
        if (fill->NomSenseMarca() == parNom)
            return fill.get();
    return nullptr;
}

// Fixture for the tree tests. SetUp only prepares the disk; each test then calls ObreFinestra,
// because the supervisor flag differs between them and is set before the tree is built.
class OldFolderTree : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        // The folders beside the path are what make a partial listing visible: AEAT and TEMP sit
        // next to VELTR, and PROGRAMA next to DATOS. A walk to DATOS has to leave those three out,
        // while a full listing of C: has to show AEAT and TEMP.
        for (const char* carpeta : {"C:\\VELTR\\DATOS\\EMP01", "C:\\VELTR\\PROGRAMA", "C:\\AEAT", "C:\\TEMP"})
            ASSERT_TRUE(QDir().mkpath(CamiLocal(QString::fromLatin1(carpeta))));
    }
    void ObreFinestra(bool parSupervisor)
    {
        Arrenca({});
        M61GLOB->UsuariSupervisor = parSupervisor;
        finestra_ = std::make_unique<QWidget>();
        finestra_->setObjectName(QStringLiteral("TM61IMPORTF"));
        finestra_->resize(420, 330);
        arbre_ = new TM61TreeView(finestra_.get());
        arbre_->setGeometry(10, 10, 400, 310);
        finestra_->show();
        QApplication::setActiveWindow(finestra_.get());
    }
    void TearDown() override
    {
        // The tree is a child of this window and is destroyed with it, so both are gone before the
        // framework they run on is taken down.
        finestra_.reset();
        StartedFramework::TearDown();
    }
    // Goes from the root to its first child ("Drives") and looks for C: there. Call it once
    // FixaSubdirInicial has filled the tree, since front() needs at least one child.
    const tM72NodeCarpeta* UnitatC() const { return FillNode(arbre_->B.Arrel()->Fills.front().get(), QStringLiteral("C:\\")); }

    std::unique_ptr<QWidget> finestra_;
    TM61TreeView* arbre_ = nullptr;
};

TEST_F(OldFolderTree, TheWalkToTheDataFolderListsOnlyItsWay)
{
    ObreFinestra(false);
    arbre_->FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\C:\\VELTR\\DATOS\\"));
    ASSERT_TRUE(arbre_->B.Arrel());
    EXPECT_EQ(arbre_->B.Arrel()->Nom, QStringLiteral("DeskTop"));
    EXPECT_EQ(FillsNode(arbre_->B.Arrel()), QStringList{QStringLiteral("Drives")});
    const tM72NodeCarpeta* c = UnitatC();
    ASSERT_TRUE(c);
    // AEAT and TEMP exist on disk, so a single name here proves that the walk skipped them.
    EXPECT_EQ(FillsNode(c), QStringList{QStringLiteral("VELTR")});
    EXPECT_EQ(FillsNode(FillNode(c, QStringLiteral("VELTR"))), QStringList{QStringLiteral("DATOS")});
    EXPECT_EQ(arbre_->SelectedSubdir(), QStringLiteral("C:\\VELTR\\DATOS\\"));
    EXPECT_FALSE(arbre_->EsSeleccioVirtual());
    EXPECT_EQ(arbre_->DiscClient_o_Servidor(), TW14DiscClient_o_Servidor::t04DiscClient);
    CapturaFinestra(finestra_.get(), QStringLiteral("arbol_antiguo_camino"));

    // The same path again reads nothing; a device change walks it again.
    const int llegits = arbre_->B.DirectorisLlegits;
    // Written in lower case on purpose: the path must be recognised as the current one whatever
    // its case, which the unchanged read counter shows.
    arbre_->FixaSubdirInicial(QStringLiteral("desktop\\drives\\c:\\veltr\\datos\\"));
    EXPECT_EQ(arbre_->B.DirectorisLlegits, llegits);
    // Emitting the notifier's signal by hand stands in for plugging in a device. The counter has
    // to grow, and the selection has to survive the new walk.
    emit arbre_->USBNotify->OnUSBArrival(arbre_->USBNotify);
    EXPECT_GT(arbre_->B.DirectorisLlegits, llegits);
    EXPECT_EQ(arbre_->SelectedSubdir(), QStringLiteral("C:\\VELTR\\DATOS\\"));

    // C: was walked, so it is still partly listed: closing it completes it, once, and it stays open.
    c = UnitatC();
    // The node is looked up again because the walk after the device change may have replaced the
    // one fetched earlier.
    ASSERT_TRUE(c && c->Parcial());
    QTreeWidgetItem* itemC = nullptr;
    // Each item carries its node's pointer in UserRole, so the item for C: is found by identity
    // and not by its text.
    for (QTreeWidgetItemIterator it(arbre_); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).value<tM72NodeCarpeta*>() == c)
            itemC = *it;
    ASSERT_TRUE(itemC);
    arbre_->collapseItem(itemC);
    // Completing the folder can rebuild its nodes, hence another lookup before checking that C:
    // went from one child to all three, in alphabetical order.
    c = UnitatC();
    EXPECT_FALSE(c->Parcial());
    EXPECT_EQ(FillsNode(c), (QStringList{QStringLiteral("AEAT"), QStringLiteral("TEMP"), QStringLiteral("VELTR")}));
    EXPECT_EQ(arbre_->SelectedSubdir(), QStringLiteral("C:\\VELTR\\DATOS\\"));
    CapturaFinestra(finestra_.get(), QStringLiteral("arbol_antiguo_completo"));

    // A path outside the desktop clears the selection.
    arbre_->FixaSubdirInicial(QStringLiteral("C:\\VELTR\\"));
    EXPECT_EQ(arbre_->SelectedSubdir(), QString());
    // A non-supervisor has no folder menu.
    EXPECT_FALSE(arbre_->MostrarPopUpMenuCarpeta());
}

TEST_F(OldFolderTree, ASupervisorCreatesAPlainFolderInTheWindow)
{
    ObreFinestra(true);
    ASSERT_TRUE(arbre_->MostrarPopUpMenuCarpeta());
    arbre_->FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\C:\\VELTR\\DATOS\\"));
    // Inside the window's own loop: an empty name keeps it, a name confirms it.
    auto escriu = [this](const QString& parNom, bool& parSeguiaObert) {
        // Queued before the action is triggered, because trigger() does not return until the
        // window's loop ends. The name is captured by value and the flag by reference, so the
        // caller's bool must still exist when the timer fires.
        QTimer::singleShot(0, [this, parNom, &parSeguiaObert] {
            TM61FinestraCMDSK* finestra = arbre_->FinestraCarpeta();
            if (!finestra)
                return;
            // Three blanks count as an empty name: accepting them must leave the window open with
            // the focus back in the edit.
            QTest::keyClicks(finestra->Carpeta, QStringLiteral("   "));
            finestra->BotoAceptarClick();
            // Read before the second accept, which may close the window.
            parSeguiaObert = finestra->isVisible() && finestra->Carpeta->hasFocus();
            CapturaFinestra(finestra, QStringLiteral("nueva_carpeta_antigua"));
            finestra->Carpeta->setText(parNom);
            finestra->BotoAceptarClick();
        });
        arbre_->MenuItemNuevaCarpeta()->trigger();
    };
    bool seguiaObert = false;
    escriu(QStringLiteral("EMP02"), seguiaObert);
    EXPECT_TRUE(seguiaObert);
    EXPECT_TRUE(QFileInfo(CamiLocal(QStringLiteral("C:\\VELTR\\DATOS\\EMP02"))).isDir());
    EXPECT_EQ(arbre_->SelectedSubdir(), QStringLiteral("C:\\VELTR\\DATOS\\EMP02\\"));

    // A name that leads elsewhere is refused with the could-not-create message.
    for (const QString& nom : {QStringLiteral("..\\FUERA"), QStringLiteral(".."), QStringLiteral("A/B"),
                               QStringLiteral("D:X")}) {
        // Creating a folder moves the selection into it, as EMP02 showed, so each refused name
        // starts again from DATOS.
        arbre_->FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\C:\\VELTR\\DATOS\\"));
        bool missatge = false;
        // Two nested timers set the order. The outer one is queued ahead of the one in escriu, so
        // the inner one lands behind it and runs once the name has been accepted and the message
        // is the active modal window. Rejecting the message ends its loop and lets trigger()
        // return.
        QTimer::singleShot(0, [&] {
            // The new-folder window first, then the message dialog over the tree's window.
            QTimer::singleShot(0, [&] {
                if (auto* dialeg = qobject_cast<TM61FDLG*>(QApplication::activeModalWidget())) {
                    missatge = true;
                    dialeg->reject();
                }
            });
        });
        escriu(nom, seguiaObert);
        EXPECT_TRUE(missatge) << nom.toStdString();
    }
    // From DATOS, "..\FUERA" would end up as C:\VELTR\FUERA, so that is where a wrongly accepted
    // name would leave a folder.
    EXPECT_FALSE(QFileInfo(CamiLocal(QStringLiteral("C:\\VELTR\\FUERA"))).exists());
    EXPECT_EQ(CreaCarpetaNovaArbre(QStringLiteral("C:\\VELTR\\"), QStringLiteral("..\\FUERA"), false),
              kTextCarpetaNoCreada);
    // The blanks round the name are dropped before the check: " DATOS " is taken as DATOS, which
    // SetUp already created.
    EXPECT_EQ(CreaCarpetaNovaArbre(QStringLiteral("C:\\VELTR\\"), QStringLiteral(" DATOS "), false),
              kTextCarpetaJaExisteix);
}

// Fixture for the combo and the CD writer. Folders under drives/ act as drive letters, and the
// EsRemovible hook decides which of them are removable, so no real device is involved.
class OldDriveCombo : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        // Clears any writer configured in the environment and then the remembered detection, so
        // that a result from an earlier test cannot carry over into this one.
        TreuVariableEntorn("TAXORA_GRABADORA_CD");
        TreuVariableEntorn("TAXORA_GRABADORA_CD_LETRA");
        cdrw::OblidaDeteccio();
        ASSERT_TRUE(QDir().mkpath(arrel_.file(QStringLiteral("drives/E"))));
        Arrenca({});
        finestra_ = std::make_unique<QWidget>();
        finestra_->resize(320, 60);
        combo_ = new TRmvDskComboDlg(finestra_.get());
        combo_->setGeometry(10, 10, 300, 24);
        // Set before the window is shown, since the first showing fills the list. It reads
        // removibles_ on each call, so a test can add a letter later without installing the hook
        // again.
        combo_->EsRemovible = [this](const QString& parCarpeta) {
            for (const QString& lletra : removibles_)
                if (parCarpeta.endsWith(QStringLiteral("/drives/") + lletra))
                    return true;
            return false;
        };
    }
    void TearDown() override
    {
        finestra_.reset();
        TreuVariableEntorn("TAXORA_GRABADORA_CD");
        cdrw::OblidaDeteccio();
        StartedFramework::TearDown();
    }
    QStringList Items() const
    {
        QStringList items;
        for (int i = 0; i < combo_->count(); ++i)
            items << combo_->TextItem(i);
        return items;
    }
    QStringList removibles_{QStringLiteral("E")};
    std::unique_ptr<QWidget> finestra_;
    TRmvDskComboDlg* combo_ = nullptr;
};

TEST_F(OldDriveCombo, AStickAloneThenASecondStickRefills)
{
    // Filled when it is first shown: the stick, not the fixed disk C:.
    EXPECT_EQ(combo_->count(), 0);
    finestra_->show();
    // An entry is a seven-digit code, the three-character drive path, a semicolon and the visible
    // text. That is why mid(7, 3) further down yields "F:\".
    EXPECT_EQ(Items(), QStringList{QStringLiteral("0007020E:\\;Extraíble (E:)")});
    EXPECT_EQ(combo_->currentIndex(), 0);
    CapturaFinestra(finestra_.get(), QStringLiteral("combo_discos_antiguo"));

    ASSERT_TRUE(QDir().mkpath(arrel_.file(QStringLiteral("drives/F"))));
    removibles_ << QStringLiteral("F");
    // An extra entry is added and selected so the refill has something to undo: afterwards it must
    // be gone and the index back at 0.
    combo_->addItem(QStringLiteral("9994;DropBox"), QStringLiteral("9994;DropBox"));
    combo_->setCurrentIndex(1);
    emit combo_->USBNotify->OnUSBArrival(combo_->USBNotify);
    EXPECT_EQ(Items(), (QStringList{QStringLiteral("0007020E:\\;Extraíble (E:)"), QStringLiteral("0007020F:\\;Extraíble (F:)")}));
    EXPECT_EQ(combo_->currentIndex(), 0);
    EXPECT_EQ(combo_->TextItem(1).mid(7, 3), QStringLiteral("F:\\"));
}

TEST_F(OldDriveCombo, SpecialEntriesAndTheCdWriter)
{
    combo_->MostraCorreuElectronic = true;
    combo_->MostraComptabilitzacioM72 = true;
    combo_->MostraElsQueShiPotEscriure = true;
    // Changing the flags does not refill the list by itself here; the test calls OmpleUnitats
    // after each group of changes.
    combo_->OmpleUnitats();
    QStringList items = Items();
    ASSERT_EQ(items.size(), 4);
    EXPECT_TRUE(items.at(0).startsWith(QStringLiteral("9991;")));
    EXPECT_EQ(items.at(1), QStringLiteral("0008020C:\\;Disco local (C:)"));
    EXPECT_TRUE(items.last().startsWith(QStringLiteral("9999;")));
    // The owner knows the e-mail entry by its place.
    combo_->setCurrentIndex(combo_->count() - 1);
    EXPECT_EQ(combo_->count(), combo_->currentIndex() + 1);

    // A CD writer on R: ("stdio:" image) shown as "CD-RW (R:)" only while just removables show.
    ASSERT_TRUE(QDir().mkpath(arrel_.file(QStringLiteral("drives/R"))));
    PosaVariableEntorn("TAXORA_GRABADORA_CD", QFile::encodeName(QStringLiteral("stdio:") + arrel_.file(QStringLiteral("cd.iso"))));
    PosaVariableEntorn("TAXORA_GRABADORA_CD_LETRA", "R");
    // Checked first, because the entries below depend on the writer being detected under this
    // letter.
    ASSERT_EQ(DonaLletraGravadora(), QChar(u'R'));
    combo_->MostraElsQueShiPotEscriure = false;
    combo_->MostraCorreuElectronic = false;
    combo_->MostraComptabilitzacioM72 = false;
    combo_->MostraCDRW = true;
    combo_->OmpleUnitats();
    // R is not in removibles_, so its entry comes from MostraCDRW, while the fixed disk C: has
    // dropped out again.
    EXPECT_EQ(Items(), (QStringList{QStringLiteral("0007020E:\\;Extraíble (E:)"), QStringLiteral("0008020R:\\;CD-RW (R:)")}));
    combo_->MostraNomesRemovibles = false;
    combo_->OmpleUnitats();
    // The same drive with the same code now carries the ordinary disk text. Contains is used
    // because other drives may be listed too.
    EXPECT_TRUE(Items().contains(QStringLiteral("0008020R:\\;Disco local (R:)")));
}

TEST_F(OldDriveCombo, WithoutAWriterTheBurnerIsNotEquipped)
{
    QDialog propietari;
    TCDBurner gravadora(&propietari);
    EXPECT_FALSE(gravadora.Equipped());
    EXPECT_EQ(gravadora.LastError(), QStringLiteral("No CD Burner was found"));
    QList<int> fi;
    // Results are collected in a list so the check also proves that the callback ran exactly once.
    // No event loop runs in between, so StartBurn must report the -1 before it returns.
    gravadora.OnBurnDone = [&](int parResultat) { fi << parResultat; };
    gravadora.StartBurn();
    EXPECT_EQ(fi, QList<int>{-1});
    // Having no writer is reported as a blank, not as a null character.
    EXPECT_EQ(DonaLletraGravadora(), QChar(u' '));
    EXPECT_EQ(DonaTextGlobalCachejat(), QString());
}

}  // namespace

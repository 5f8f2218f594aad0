// The folder tree's folder-creation menu: a name typed on the new node makes the folder and
// selects it; Escape or an existing name leaves the disk as it was.

#include "CapturaFinestres.h"
#include "M72.Controls.TreeCarpetes.h"
#include "TempInstallRoot.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList Carpetes(const QString& parDir)
{
    return QDir(parDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(TreeCarpetes, NewFolderFromThePopupMenu)
{
    TempInstallRoot arrel;
    ASSERT_TRUE(QDir().mkpath(arrel.file(QStringLiteral("drives/C/AEAT/2018"))));
    const QString aeat = arrel.file(QStringLiteral("drives/C/AEAT"));
    QWidget finestra;
    finestra.resize(420, 260);
    auto* arbre = new tM72TreeCarpetes(&finestra);
    arbre->setGeometry(10, 10, 400, 240);
    arbre->FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\C:\\AEAT\\"));
    finestra.show();

    // Without the supervisor's menu the item does nothing.
    arbre->PosaMostrarPopUpMenuCarpeta(false);
    arbre->MenuItemNuevaCarpeta()->trigger();
    EXPECT_EQ(arbre->findChild<QLineEdit*>(), nullptr);

    arbre->PosaMostrarPopUpMenuCarpeta(true);
    auto nova = [&](const QString& parNom, Qt::Key parTecla) {
        arbre->MenuItemNuevaCarpeta()->trigger();
        auto* editor = arbre->findChild<QLineEdit*>();
        if (!editor)
            return false;
        editor->selectAll();
        QTest::keyClicks(editor, parNom);
        if (parTecla == Qt::Key_Escape)
            CapturaFinestra(&finestra, QStringLiteral("arbol_carpetas_nueva"));
        QTest::keyClick(editor, parTecla);
        // Enter commits from a queued call; the closed editor goes for good before the next
        // one is looked for.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    };

    ASSERT_TRUE(nova(QStringLiteral("BORRADOR"), Qt::Key_Escape));
    EXPECT_EQ(Carpetes(aeat), QStringList{QStringLiteral("2018")});
    EXPECT_EQ(arbre->currentItem()->text(0), QStringLiteral("AEAT"));
    EXPECT_EQ(arbre->currentItem()->childCount(), 0) << "the new node is gone";

    ASSERT_TRUE(nova(QStringLiteral("2018"), Qt::Key_Return));
    EXPECT_EQ(Carpetes(aeat), QStringList{QStringLiteral("2018")}) << "an existing name only removes the node";
    EXPECT_EQ(arbre->SelectedSubdir(), QStringLiteral("C:\\AEAT\\"));

    ASSERT_TRUE(nova(QStringLiteral("2019"), Qt::Key_Return));
    EXPECT_EQ(Carpetes(aeat), (QStringList{QStringLiteral("2018"), QStringLiteral("2019")}));
    EXPECT_EQ(arbre->SelectedSubdir(), QStringLiteral("C:\\AEAT\\2019\\"));
    EXPECT_EQ(arbre->currentItem()->text(0), QStringLiteral("2019"));
    CapturaFinestra(&finestra, QStringLiteral("arbol_carpetas_creada"));
}

}  // namespace

// The drive combo and the folder tree refill on a removable-volume event and keep their place.

#include "CapturaFinestres.h"
#include "M72.Controls.ComboDiscs.h"
#include "M72.Controls.TreeCarpetes.h"
#include "TempInstallRoot.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(ComboDiscs, VolumeEventRefillsComboAndTree)
{
    TempInstallRoot arrel;
    ASSERT_TRUE(QDir().mkpath(arrel.file(QStringLiteral("drives/C/AEAT"))));
    QWidget finestra;
    finestra.resize(420, 260);
    auto* combo = new TM72ComboDiscs(&finestra);
    combo->setGeometry(10, 10, 300, 24);
    combo->Opcions.MostraNomesRemovibles = false;
    combo->EsRemovible = [](const QString&) { return false; };
    combo->OmpleUnitats();
    auto* arbre = new tM72TreeCarpetes(&finestra);
    arbre->setGeometry(10, 44, 400, 200);
    arbre->FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\C:\\AEAT"));
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemData(0).toString(), QStringLiteral("0008020C:\\;Disco local (C:)"));

    // A stick appears as drive E.
    ASSERT_TRUE(QDir().mkpath(arrel.file(QStringLiteral("drives/E"))));
    emit combo->USBNotify->OnUSBArrival(combo->USBNotify);
    emit arbre->USBNotify->OnUSBArrival(arbre->USBNotify);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("Disco local (E:)"));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(arbre->SelectedSubdir(), QStringLiteral("C:\\AEAT\\")) << "the tree keeps its folder";
    EXPECT_EQ(arbre->currentItem()->text(0), QStringLiteral("AEAT"));
    finestra.show();
    CapturaFinestra(&finestra, QStringLiteral("discos_y_carpetas"));
}

}  // namespace

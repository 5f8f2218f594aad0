// The grid listing of an old maintenance window's global-edit sheet: the bar's listing of the
// grid (TM61MantBotons::LlistaGraellaEdicioGlobal, which the framework's start-up points at the
// grid listing window) opens TM61EGPF, whose F4 exports the generic report "M61EGP" with one
// column per visible grid column, in the grid's order, under its headers.

#include "GridListingSteps.h"

#include "../../../../oldreports/desktop/tests/PdfPages.h"

#include "M61BOTO.h"
#include "M61BotonsImprimir.h"
#include "M61EGP.Finestra.h"

#include <QLabel>

namespace {

class GridListing : public GridListingFixture {};

TEST_F(GridListing, TheGlobalEditGridExportsItsVisibleColumnsUnderTheirHeaders)
{
    TClientsLlistatF* finestra = ObreClients();
    ASSERT_NE(finestra, nullptr);
    TM61DBGrid* graella = finestra->M61DBGrid;
    ASSERT_GE(graella->Columns().Count(), 3);
    // The user hides the address: it is not listed.
    graella->Columns()[2].Visible = false;
    graella->Columns().Actualitza();
    QApplication::processEvents();
    const QString pdf = dir_.filePath(QStringLiteral("REJILLA.PDF"));
    bool iniActiu = true;
    QString titol;
    ResponModal("TM61EGPF", [&](QWidget* parModal) {
        auto* llistat = static_cast<TM61EGPF*>(parModal);
        CapturaFinestra(llistat, QStringLiteral("TM61EGPF"));
        iniActiu = llistat->Botons->M61BotoINI->isEnabled();
        titol = llistat->Titol->text();
        ResponDesaLlistat(5, pdf);
        llistat->Botons->M61BotoF4->click();
        llistat->Botons->BotoSortir->click();
    });
    finestra->M61MantBotons->LlistaGraellaEdicioGlobal();
    // Only the panel's own controls: there are no conditions to enter.
    EXPECT_FALSE(iniActiu);
    EXPECT_TRUE(titol.startsWith(M61GLOB->Texte(236).section(u'|', 0, 0))) << titol.toStdString();
    const QStringList planes = PlanesPDF(pdf, true);
    ASSERT_EQ(planes.size(), 1);
    const QString text = planes[0];
    EXPECT_TRUE(text.contains(QStringLiteral("000001 Ana Pons"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("000002 Bernat Roig"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Carrer Major"))) << text.toStdString();
    // The headers in the page header, over their columns; the hidden column has none.
    EXPECT_TRUE(text.contains(QStringLiteral("C_CODIGO C_NOMBRE 000001"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("C_DOMICIL"))) << text.toStdString();
}

}  // namespace

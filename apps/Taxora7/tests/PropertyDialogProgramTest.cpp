// The report designer's property dialog as the adviser reaches it from the program's own
// start-up: "Listados" > "Empresas" > the general company list (TXEMLG01) > the design button.
// A column label is right-aligned from its list with the keyboard and the report's top margin
// grows by "+1" typed in its paper section; the list printed afterwards shows both.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "Llistats.Generador.DlgEstructura.h"
#include "Llistats.Generador.DlgPropietats.h"
#include "Llistats.Generador.Principal.h"
#include "Llistats.Generador.PropEditors.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "M72.BD.h"
#include "M72.Finestres.Llistats.h"
#include "M72.GLOB.h"
#include "TaxMainWindow.h"
#include "TextItems.h"

#include <QAction>
#include <QApplication>
#include <QPdfDocument>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>

using namespace programtest;

namespace {

constexpr double cPuntsPerCm = 72.0 / 2.54;

class PropertyDialogProgramTest : public PassesAssessor {
protected:
    void SetUp() override
    {
        PassesAssessor::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
        Documents().ExecSQL(QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO='TXEMLG'"));
        // A few client companies for the list to print.
        PosaClientsProva(900, 905);
    }

    void TearDown() override
    {
        TreuClientsProva(900, 905);
        PassesAssessor::TearDown();
    }

    // A click on a node's row; the rows above it opened first when they are closed.
    static void ClicaNode(QTreeWidget* parArbre, QTreeWidgetItem* parItem)
    {
        ASSERT_NE(parItem, nullptr);
        for (QTreeWidgetItem* pare = parItem->parent(); pare; pare = pare->parent())
            pare->setExpanded(true);
        parArbre->scrollToItem(parItem);
        QTest::mouseClick(parArbre->viewport(), Qt::LeftButton, {}, parArbre->visualItemRect(parItem).center());
        QCoreApplication::processEvents();
    }

    template <class T>
    static T* ControlPropietat(tLLGeneradorF* parGenerador, const QString& parNom)
    {
        auto* dialeg = dynamic_cast<TLLDlgPropietatsF*>(parGenerador->DialegPropietats);
        if (!dialeg || !dialeg->ScrollBox || !dialeg->ScrollBox->widget())
            return nullptr;
        return dialeg->ScrollBox->widget()->findChild<T*>(parNom);
    }

    QString Exporta(TM72LLISTF* parFinestra, const QString& parCaptura)
    {
        tExportacio exportacio;
        bool mostrada = false;
        PreviewIExportaLlistat(parFinestra, carpeta.path(), parCaptura, exportacio, mostrada);
        EXPECT_TRUE(mostrada) << parCaptura.toStdString();
        EXPECT_TRUE(exportacio.Missatges.isEmpty()) << exportacio.Missatges.join(u'\n').toStdString();
        return carpeta.filePath(parCaptura + QStringLiteral(".pdf"));
    }

    // Where a text stands on the PDF's first page, in points from the paper's top left corner.
    static QRectF RectText(const QString& parFitxer, const QString& parText)
    {
        QPdfDocument pdf;
        if (pdf.load(parFitxer) != QPdfDocument::Error::None || pdf.pageCount() == 0)
            return {};
        const QString text = pdf.getAllText(0).text();
        const qsizetype index = text.indexOf(parText);
        if (index < 0)
            return {};
        return pdf.getSelectionAtIndex(0, int(index), int(parText.size())).boundingRectangle();
    }

    QTemporaryDir carpeta;
};

TEST_F(PropertyDialogProgramTest, AColumnLabelRightAlignedFromItsListAndTheTopMarginMovedByPlusOne)
{
    Caixes caixes;
    TM72LLISTF* finestra = ObreLlistatEmpreses();
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(finestra->BotoConfig->isEnabled());
    const QRectF abans = RectText(Exporta(finestra, QStringLiteral("Taxora7_Propiedades_Master")),
                                  QStringLiteral("Localidad"));
    ASSERT_FALSE(abans.isEmpty()) << "the master list shows no Localidad column";

    double margeAbans = 0;
    bool fet = false;
    RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* g) {
        auto accepta = qScopeGuard([g] { g->BotoINT->click(); });
        auto* estructura = g->findChild<TLLDlgEstructuraF*>();
        ASSERT_NE(estructura, nullptr);
        ASSERT_NE(g->DialegPropietats, nullptr) << "no property dialog";
        ASSERT_FALSE(g->Document()->Parts().isEmpty());
        tLLInforme* informe = g->Document()->Parts().first();
        tLLEtiqueta* localidad = nullptr;
        for (tLLBanda* banda : informe->Bandas()->Llista())
            for (tLLfItem* item : banda->Items())
                if (auto* etiqueta = dynamic_cast<tLLEtiqueta*>(item);
                    etiqueta && etiqueta->Textos.value(0) == QLatin1String("Localidad"))
                    localidad = etiqueta;
        ASSERT_NE(localidad, nullptr);
        ASSERT_EQ(localidad->Alineacion, tLLaIzquierda);

        // The label's alignment list, one entry down with the keyboard: right.
        ASSERT_NO_FATAL_FAILURE(ClicaNode(estructura->TreeView, estructura->ItemDe(localidad)));
        EXPECT_EQ(g->DialegPropietats->ObjectesReferenciats(), (QList<QObject*>{localidad}));
        auto* alineacio = ControlPropietat<tLLCombo>(g, QStringLiteral("Combo_Alineacion"));
        ASSERT_NE(alineacio, nullptr);
        EXPECT_EQ(alineacio->currentIndex(), 0);
        alineacio->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(alineacio, Qt::Key_Down);
        QCoreApplication::processEvents();
        EXPECT_EQ(alineacio->currentText(), TextDe(QStringLiteral("TXLANG01"), 4296));
        EXPECT_EQ(localidad->Alineacion, tLLaDerecha);
        CapturaFinestra(g, QStringLiteral("Taxora7_Propiedades_Etiqueta"));

        // The report's node: its paper section; "+1" on the top margin adds a centimetre.
        ASSERT_NO_FATAL_FAILURE(ClicaNode(estructura->TreeView, estructura->ItemDe(informe)));
        auto* marge = ControlPropietat<tLLPropEdit>(g, QStringLiteral("Edit_Papel.MargenSuperiorCm"));
        ASSERT_NE(marge, nullptr);
        margeAbans = informe->Papel.MargenSuperiorCm;
        marge->setFocus(Qt::MouseFocusReason);
        marge->selectAll();
        QTest::keyClicks(marge, QStringLiteral("+1"));
        QTest::keyClick(marge, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_NEAR(informe->Papel.MargenSuperiorCm, margeAbans + 1, 1e-9);
        EXPECT_EQ(marge->text(), TexteDeValor(informe->Papel.MargenSuperiorCm));
        CapturaFinestra(g, QStringLiteral("Taxora7_Propiedades_Informe"));
        fet = true;
    });
    Clica(finestra->BotoConfig);
    QCoreApplication::processEvents();
    ASSERT_TRUE(generador.Respost()) << "the design button opened no designer";
    ASSERT_TRUE(fet);
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();

    // Printed again: the label ends at its frame's right edge (3.5 cm wide) and the page
    // begins a centimetre lower.
    const QRectF despres = RectText(Exporta(finestra, QStringLiteral("Taxora7_Propiedades_Formato")),
                                    QStringLiteral("Localidad"));
    ASSERT_FALSE(despres.isEmpty());
    EXPECT_GT(despres.left(), abans.left() + 1.5 * cPuntsPerCm) << abans.left() << " " << despres.left();
    EXPECT_LT(despres.right(), abans.left() + 3.5 * cPuntsPerCm + 1);
    EXPECT_NEAR(despres.top() - abans.top(), cPuntsPerCm, 1.5);
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}

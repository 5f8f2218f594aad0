// The old company listing as the old main window's "Lista de Empresas" and the company list's F4
// open it (ObreLlistaEmpreses): the companies of the data folder, from their settings tables,
// exported to PDF through the print bar's F4 in number or in name order.

#include "ListingSteps.h"

#include "../../../../oldreports/desktop/tests/PdfPages.h"

#include "M61BotonsImprimir.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61EMPL2.h"
#include "M61LISR.h"

#include <QApplication>
#include <QRadioButton>
#include <QRegularExpression>
#include "M61BOTO.Marc.h"

namespace {

class CompanyListing : public ListingWindowFixture {
protected:
    void SetUp() override
    {
        ListingWindowFixture::SetUp();
        EscriuEmpresa(QStringLiteral("01"), QStringLiteral("Ferretería Soler"), QStringLiteral("2026"));
        EscriuEmpresa(QStringLiteral("123"), QStringLiteral("Asesoría Bosch SL"), QStringLiteral("2026"));
        // Not two or three digits: no company.
        for (const char* numero : {"1", "1234", "AB"})
            EscriuEmpresa(QLatin1String(numero), QStringLiteral("No cuenta"), QStringLiteral("2026"));
        // The layout prints the number, the name and the year of the listed company's own
        // settings table, which the listing opens under the settings alias at every step.
        EscriuLlibreria({{QStringLiteral("M61EJEL"),
                          InformeDetall({QStringLiteral("M6EMPL"), QStringLiteral("TXINI")},
                                        {QStringLiteral("M6EMPL.P_NUM"), QStringLiteral("M6EMPL.P_NOMBRE"),
                                         QStringLiteral("TXINI.I_EJERCIC"), QStringLiteral("PROGRAMA")},
                                        QStringLiteral("Empresas"), [](TInforme& parInforme) {
                                            // The conditions the window summarises, in the page header.
                                            auto* condicions = new TFormula(&parInforme);
                                            condicions->Name = QStringLiteral("Condicions");
                                            condicions->Text = QStringLiteral("CONDICIONES");
                                            condicions->SetPare(parInforme.Plana(parInforme.CapPlana));
                                            condicions->SetTBounds(5000, 0, 5000, -240);
                                        })}});
    }

    // Opens the listing as the menu does, chooses the order and exports it to PDF with F4.
    QStringList Exporta(int parOrdre, const QString& parCaptura)
    {
        const QString pdf = dir_.filePath(QStringLiteral("EMPRESAS%1.PDF").arg(parOrdre));
        ResponModal("TM61Empl2F", [&](QWidget* parModal) {
            auto* finestra = static_cast<TM61Empl2F*>(parModal);
            if (!parCaptura.isEmpty())
                CapturaFinestra(finestra, parCaptura);
            finestra->orden->PosaItemIndex(parOrdre);
            // What the listing receives as its conditions: the order under its frame's caption.
            resum_ = ResumCondicionsLlistat(finestra->Botons, finestra->Panell);
            ResponDesa(5, pdf);
            finestra->Botons->M61BotoF4->click();
            finestra->Botons->BotoSortir->click();
        });
        EXPECT_EQ(ObreLlistaEmpreses(), 2);
        return PlanesPDF(pdf, true);
    }
    QString resum_;
};

TEST_F(CompanyListing, ByNumberListsCompanies01And123Only)
{
    const QStringList planes = Exporta(0, QStringLiteral("TM61Empl2F"));
    ASSERT_EQ(planes.size(), 1);
    const QString text = planes[0];
    EXPECT_EQ(resum_, QStringLiteral("Orden: Por Numeros"));
    EXPECT_TRUE(text.contains(QStringLiteral("Empresas")));
    // The summary reaches the report as its conditions.
    EXPECT_TRUE(text.contains(QStringLiteral("Orden: Por Numeros"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("No cuenta")));
    const qsizetype u = text.indexOf(QString::fromUtf8("01 Ferretería Soler 2026 TAXORA7"));
    const qsizetype c = text.indexOf(QString::fromUtf8("123 Asesoría Bosch SL 2026 TAXORA7"));
    ASSERT_GE(u, 0) << text.toStdString();
    ASSERT_GE(c, 0) << text.toStdString();
    EXPECT_LT(u, c);
}

TEST_F(CompanyListing, ByNameTheParameterOneSortsTheNames)
{
    const QStringList planes = Exporta(1, QString());
    EXPECT_EQ(resum_, QStringLiteral("Orden: Por Nombres"));
    ASSERT_EQ(planes.size(), 1);
    const QString text = planes[0];
    const qsizetype u = text.indexOf(QString::fromUtf8("Ferretería Soler"));
    const qsizetype c = text.indexOf(QString::fromUtf8("Asesoría Bosch SL"));
    ASSERT_GE(u, 0) << text.toStdString();
    ASSERT_GE(c, 0) << text.toStdString();
    EXPECT_LT(c, u);
}

TEST_F(CompanyListing, TheFaxButtonAndTheLetterheadAreOffAndTheOrderIsPreset)
{
    int ordre = -1;
    bool f2 = true, membret = true;
    ResponModal("TM61Empl2F", [&](QWidget* parModal) {
        auto* finestra = static_cast<TM61Empl2F*>(parModal);
        ordre = finestra->orden->ItemIndex();
        f2 = finestra->Botons->M61BotoF2->isEnabled();
        membret = finestra->Botons->BotoMembret->isEnabled();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(ObreLlistaEmpreses(nullptr, 1), 2);
    EXPECT_EQ(ordre, 1);
    EXPECT_FALSE(f2);
    EXPECT_FALSE(membret);
}

}  // namespace

namespace {

TEST_F(CompanyListing, TheScreenButtonShowsTheListingInThePreview)
{
    QStringList textos;
    bool previsualitzat = false;
    ResponModal("TM61Empl2F", [&](QWidget* parModal) {
        auto* finestra = static_cast<TM61Empl2F*>(parModal);
        ResponModal("TFPreview", [&](QWidget* parPreview) {
            previsualitzat = true;
            CapturaFinestra(parPreview, QStringLiteral("TM61Empl2F_preview"));
            parPreview->close();
        });
        finestra->Botons->BotoPantalla->click();
        if (finestra->isVisible())
            finestra->Botons->BotoSortir->click();
    });
    ObreLlistaEmpreses();
    EXPECT_TRUE(previsualitzat);
}

}  // namespace

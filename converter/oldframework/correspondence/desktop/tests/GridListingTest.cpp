// The grid listing of an old maintenance window's global-edit sheet: the bar's listing of the
// grid (TM61MantBotons::LlistaGraellaEdicioGlobal, which the framework's start-up points at the
// grid listing window) opens TM61EGPF, whose F4 exports the generic report "M61EGP" with one
// column per visible grid column, in the grid's order, under its headers.

#include "ListingSteps.h"

#include "../../../maintenance/desktop/tests/ClientsCompanyFixture.h"
#include "../../../../oldreports/desktop/tests/PdfPages.h"

#include "M61BOTO.h"
#include "M61BotonsImprimir.h"
#include "M61DBGrid.h"
#include "M61EGP.Finestra.h"
#include "M61MANTB.h"
#include "M61PagCt.h"
#include "OperationAccess.h"
#include "WindowOpening.h"

#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QTabBar>

namespace {

// The window opens under the full number, while the access level is set under the number less
// 10000, here 50.
constexpr int kOperacioClientsEGP = 10050;

class TClientsLlistatF : public TClientsProvaF {
public:
    // Called from the derived constructor, once the base part of the window is fully built.
    TClientsLlistatF() { FormCreateMANTR(); }
};

// Becomes null by itself when the window is deleted, so TearDown can delete it whether or not the
// test has already closed it.
QPointer<TClientsLlistatF> FinestraClientsEGP;

class GridListing : public ClientsCompanyFixture {
protected:
    void SetUp() override
    {
        // Names StartedFramework directly, so a SetUp in ClientsCompanyFixture would not run; the
        // company is built step by step below, with an extra field and its own records.
        StartedFramework::SetUp();
        Arrenca({});
        // Must come before the layout is built further down, which takes its texts from this file.
        textos_.setFitxer(QStringLiteral("TRTXNG01.DLL"));
        // The factory now gives printers over a ServeiFals, so the listing does not depend on the
        // printers of the machine.
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(std::make_shared<ServeiFals>()); };
        EscriuEmpresaClients(false);
        M61DefFitx& clients = PosaTaulesEmpresaClients();
        // The definition gains the address field, 40 wide like the C(40) column EscriuClients
        // writes. Both must change together, and both are in place before the company is opened.
        clients.Camps->Afegeix(QStringLiteral("C_DOMICIL"), 40, 0, 0, 2);
        EscriuClients();
        ObreEmpresaClients();
        M61GLOB->NomPrograma = QStringLiteral("TAXORA7");
        // 10050 - 10000 = 50: the level 3 is stored for operation 50.
        PosaNivellOperacio(kOperacioClientsEGP - 10000, 3);
        MostraFinestraPrincipalClients();
        // The generic layout: the listed table as "TABLA", the table's description as FICHERO.
        EscriuLlibreriaLlistats({{QStringLiteral("M61EGP"),
                                  InformeDetallLlistat(textos_, {QStringLiteral("TABLA")}, {}, QStringLiteral("Rejilla"),
                                                       [](TInforme& parInforme) {
                                                           parInforme.Plana(parInforme.CapPlana)->SetTBounds(0, 0, 11000, -720);
                                                       })}});
    }
    void TearDown() override
    {
        // The client window goes first, while the main window that shows it still exists; deleting
        // a null pointer does nothing.
        delete FinestraClientsEGP.data();
        finestraPrincipal_.reset();
        // The factory outlives the test, so the plain printer is put back for whatever runs next.
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(); };
        StartedFramework::TearDown();
    }

    static void EscriuClients()
    {
        // Creates the table anew with two records. The code page is cp1252, so the ç of Plaça
        // takes one byte, and the three columns follow the order of the definition.
        PythonLlistat(QStringLiteral("import dbf, sys, os\n"
                                     "t = dbf.Table(sys.argv[1], 'C_CODIGO C(6); C_NOMBRE C(30); C_DOMICIL C(40)', "
                                     "dbf_type='db3', codepage='cp1252')\n"
                                     "t.open(dbf.READ_WRITE)\n"
                                     "t.append(('000001', 'Ana Pons', 'Carrer Major 1'))\n"
                                     "t.append(('000002', 'Bernat Roig', 'Plaça Nova 7'))\n"
                                     "t.close()\n"),
                      {LocalEmpresa(QStringLiteral("TXCLI01.DBF"))});
    }

    TClientsLlistatF* ObreClients()
    {
        TClientsLlistatF* finestra = nullptr;
        // Fills the local pointer through its reference parameter, which is why it starts null and
        // is read only afterwards.
        MostraFinestraMDI(finestra, kOperacioClientsEGP);
        FinestraClientsEGP = finestra;
        // Lets the window be shown and laid out, so that the tab's rectangle read below is the
        // real one.
        QApplication::processEvents();
        QTabBar* pestanyes = finestra->PageControl->tabBar();
        // A real click in the middle of the tab, so the sheet is entered as the user would enter
        // it, with the page change signals that go with it.
        QTest::mouseClick(pestanyes, Qt::LeftButton, Qt::NoModifier,
                          pestanyes->tabRect(finestra->PageControl->indexOf(finestra->EdGlo)).center());
        QApplication::processEvents();
        return finestra;
    }

    TFitxerDLL textos_;
    QTemporaryDir dir_;
    TVigilantModalsLlistat vigilant_;
};

// Hides one column, prints the grid through its listing window and reads the PDF back: the two
// visible columns must be there with their headers, and the hidden one must leave neither data nor
// header.
TEST_F(GridListing, TheGlobalEditGridExportsItsVisibleColumnsUnderTheirHeaders)
{
    TClientsLlistatF* finestra = ObreClients();
    ASSERT_NE(finestra, nullptr);
    TM61DBGrid* graella = finestra->M61DBGrid;
    // Guards the access to column 2 just below: with fewer than three columns the index would be
    // out of range.
    ASSERT_GE(graella->Columns().Count(), 3);
    // The user hides the address: it is not listed.
    graella->Columns()[2].Visible = false;
    // The changed flag is followed by an update of the columns, and the events are run so that the
    // grid settles before it is listed.
    graella->Columns().Actualitza();
    QApplication::processEvents();
    const QString pdf = dir_.filePath(QStringLiteral("REJILLA.PDF"));
    // Starts true so that the check after the listing fails if the modal handler never ran.
    bool iniActiu = true;
    QString titol;
    // Registered before the listing opens, since the modal window blocks the test until it closes.
    // The captures by reference hold because the handler runs during the call below, while these
    // locals are alive.
    ResponModal("TM61EGPF", [&](QWidget* parModal) {
        auto* llistat = static_cast<TM61EGPF*>(parModal);
        CapturaFinestra(llistat, QStringLiteral("TM61EGPF"));
        iniActiu = llistat->Botons->M61BotoINI->isEnabled();
        titol = llistat->Titol->text();
        // The answer for the save dialog has to be ready before F4 is clicked, because that click
        // is what opens the dialog.
        ResponDesaLlistat(5, pdf);
        llistat->Botons->M61BotoF4->click();
        // Closes the listing window; without it the modal loop would not return to the test.
        llistat->Botons->BotoSortir->click();
    });
    finestra->M61MantBotons->LlistaGraellaEdicioGlobal();
    // Only the panel's own controls: there are no conditions to enter.
    EXPECT_FALSE(iniActiu);
    // Only the part of the text before the first bar is compared: from "A|B" it takes "A". The
    // title may go on after it.
    EXPECT_TRUE(titol.startsWith(M61GLOB->Texte(236).section(u'|', 0, 0))) << titol.toStdString();
    const QStringList planes = PlanesPDF(pdf, true);
    // Stops here if the PDF has no page, since planes[0] is read next.
    ASSERT_EQ(planes.size(), 1);
    const QString text = planes[0];
    // Code and name stand side by side, which shows that the columns keep the grid's order.
    EXPECT_TRUE(text.contains(QStringLiteral("000001 Ana Pons"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("000002 Bernat Roig"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Carrer Major"))) << text.toStdString();
    // The headers in the page header, over their columns; the hidden column has none.
    EXPECT_TRUE(text.contains(QStringLiteral("C_CODIGO C_NOMBRE 000001"))) << text.toStdString();
    // The field name would appear as a header if the hidden column were only left without data.
    EXPECT_FALSE(text.contains(QStringLiteral("C_DOMICIL"))) << text.toStdString();
}

}  // namespace

// An old report printed from an old window finds the open company's settings tables under the
// module's "INI" alias and "INW": the old main window's "Lista de Empresas", exported through its
// print bar, prints a field of each.

#include "OldProgramSteps.h"

#include "../../../correspondence/desktop/tests/ListingSteps.h"
#include "../../../../oldreports/desktop/tests/PdfPages.h"

#include "M61BotonsImprimir.h"
#include "M61BOTO.h"
#include "M61EMPL2.h"
#include "M61Main.h"

#include <QAction>

namespace {

// Logs in to the old program with one company and one user, prints the company list through its
// window and reads the resulting PDF. The fixture swaps the listing printer factory for one backed
// by a fake service, and the test writes a report design whose three fields come from the company
// list and from two settings tables. The design, the company data and the modal answers must all
// be in place before the menu command is triggered.
class OldReportCompanyTables : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        textos_.setFitxer(QStringLiteral("TRTXNG01.DLL"));
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(std::make_shared<ServeiFals>()); };
    }
    void TearDown() override
    {
        // The factory is shared by the whole process, so the plain printer goes back before the
        // login is torn down; otherwise later tests would still print to the fake service.
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(); };
        OldProgramLogin::TearDown();
    }

    // The company's second settings table (slot 18) holds one record with parDada.
    static void PosaDadaINW(const QString& parDada)
    {
        // Edit rewrites the first record instead of adding one, so Empresa() must have created the
        // table with its record before this runs.
        TM61Taula inw;
        inw.SetSubdir(QStringLiteral("C:\\VELTR\\"));
        inw.SetTableName(QStringLiteral("TXINW01.DBF"));
        inw.Obre();
        inw.First();
        inw.Edit();
        inw.FieldByName(QStringLiteral("W_DATO")).SetAsString(parDada);
        inw.Post();
        inw.Close();
    }

    TFitxerDLL textos_;
    QTemporaryDir dir_;
    TVigilantModalsLlistat vigilant_;
};

}  // namespace

TEST_F(OldReportCompanyTables, TheCompanyListingPrintsFieldsOfTheOpenCompanysSettingsTables)
{
    Empresa();
    PosaDadaINW(QStringLiteral("DATO-INW"));
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
    EscriuLlibreriaLlistats({{QStringLiteral("M61EJEL"),
                              InformeDetallLlistat(textos_, {QStringLiteral("M6EMPL")},
                                                   {QStringLiteral("M6EMPL.P_NUM"), QStringLiteral("TXINI.I_EMPRESA"),
                                                    QStringLiteral("INW.W_DATO")},
                                                   QStringLiteral("Empresas"))}});
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    ASSERT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    QAction* llista = principal->ItemMenu(10301);
    ASSERT_NE(llista, nullptr);

    const QString pdf = dir_.filePath(QStringLiteral("EMPRESAS.PDF"));
    bool oberta = false;
    // The answer is registered before the trigger because the window is modal: the trigger returns
    // only after this handler has closed it.
    ResponModal("TM61Empl2F", [&](QWidget* parModal) {
        oberta = true;
        auto* finestra = static_cast<TM61Empl2F*>(parModal);
        // The answer for saving the listing has to be waiting before the print button is clicked,
        // since that click opens the dialogs.
        ResponDesaLlistat(5, pdf);
        finestra->Botons->M61BotoF4->click();
        finestra->Botons->BotoSortir->click();
    });
    llista->trigger();
    ASSERT_TRUE(oberta);
    const QStringList planes = PlanesPDF(pdf, true);
    ASSERT_EQ(planes.size(), 1);
    EXPECT_TRUE(planes[0].contains(QString::fromUtf8("01 ASESORÍA LÓPEZ, S.L. DATO-INW"))) << planes[0].toStdString();
}

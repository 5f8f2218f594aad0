// The agenda's print as a listing run: the print table the agenda writes (one AGENDA line a
// record, made as a temporary table) printed with the layout "M61AGE" through the entry
// "*KVTEM", to the listing printer (a PDF file here).

#include "ListingSteps.h"

#include "../../../../oldreports/desktop/tests/PdfPages.h"

#include "AgendaListing.h"

#include <QDialog>

namespace {

class AgendaListing : public ListingWindowFixture {};

TEST_F(AgendaListing, TheAgendaLinesPrintThroughTheSharedPrintTable)
{
    const QString pdf = dir_.filePath(QStringLiteral("AGENDA.PDF"));
    CreaImpressoraLlistat() = [pdf] {
        auto impressora = std::make_unique<tM72Printer>(std::make_shared<ServeiFals>());
        impressora->PosaFitxerPDF(pdf);
        return impressora;
    };
    EscriuLlibreria({{QStringLiteral("M61AGE"),
                      InformeDetall({QStringLiteral("KVTEM")}, {QStringLiteral("KVTEM.AGENDA")}, QStringLiteral("Agenda de la Empresa"))}});
    // The agenda's print table, as its window writes it.
    TM61Taula taula;
    QString nom = M61GLOB->CodiModulFitxers + QStringLiteral("TEM");
    taula.CreaTaulaTemporal({{QStringLiteral("AGENDA"), 1, 80, 0}}, nom, 0);
    for (const char* linia : {"Presentar el 303 del tercer trimestre", "Llamar a la gestoría"}) {
        taula.Append();
        taula.FieldByName(QStringLiteral("AGENDA")).SetAsString(QString::fromUtf8(linia));
        taula.Post();
    }
    // The print dialog the print asks first, accepted as it comes.
    QString dialeg;
    ResponModal("QPrintDialog", [&dialeg](QWidget* parModal) {
        dialeg = parModal->windowTitle();
        static_cast<QDialog*>(parModal)->accept();
    });
    ExecutaLlistatAgenda(taula, 5001);
    EXPECT_FALSE(dialeg.isEmpty());
    const QStringList planes = PlanesPDF(pdf, true);
    ASSERT_EQ(planes.size(), 1);
    EXPECT_TRUE(planes[0].contains(QStringLiteral("Agenda de la Empresa"))) << planes[0].toStdString();
    EXPECT_TRUE(planes[0].contains(QStringLiteral("Presentar el 303 del tercer trimestre"))) << planes[0].toStdString();
    EXPECT_TRUE(planes[0].contains(QString::fromUtf8("Llamar a la gestoría"))) << planes[0].toStdString();
}

}  // namespace

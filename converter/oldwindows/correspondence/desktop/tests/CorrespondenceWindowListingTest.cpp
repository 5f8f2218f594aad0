// A listing's fax and e-mail output (mode 8, the print bar's F2) after the converter's start-up:
// the listing's pages are exported under the queue's base name and the correspondence window opens
// on its sending page with that document as the message's attachment and the listing's subject.

#include "ListingRunSteps.h"

#include "ListingParameters.h"
#include "M61ADJ.h"
#include "M61Edit.h"
#include "M61MAILE.h"
#include "M61MAILT.h"
#include "PrintQueueFiles.h"

#include <QFile>

namespace {

class CorrespondenceWindowListing : public ListingRunSteps {
protected:
    void SetUp() override
    {
        ListingRunSteps::SetUp();
        EscriuClients(3);
        EscriuLlibreriaLlistats({{QStringLiteral("VENTAS"), Definicio()}});
    }
    void TearDown() override
    {
        if (M61MAILEF) {
            TM61MAILEF::Omplint = false;
            delete M61MAILEF;
        }
        OblidaRespostesModals();
        ListingRunSteps::TearDown();
    }
};

TEST_F(CorrespondenceWindowListing, TheFaxAndEmailOutputOpensTheSendingPageWithTheDocument)
{
    M61GLOB->LletraUsuari = QLatin1Char('A');
    ASSERT_EQ(M61MAILEF, nullptr);
    ExecutaLlistat(true, kLlistatCorreuFax, QStringLiteral("VENTAS"), 10301, {}, {},
                   {ParametreControl(QStringLiteral("ASUNTO_EMAIL"), QStringLiteral("Ventas de mayo"))});
    QCoreApplication::processEvents();
    ASSERT_NE(M61MAILEF, nullptr) << "the correspondence window did not open";
    EXPECT_EQ(M61MAILEF->PaginaActiva(), TM61MAILEF::kPaginaEnvio);
    TM61MAILTF* correu = M61MAILEF->FinestraCorreu;
    ASSERT_EQ(correu->EditAdjunts->Elements().size(), 1) << correu->EditAdjunts->Elements().join('|').toStdString();
    const QString entrada = correu->EditAdjunts->Elements().first();
    const QString cami = entrada.section(QChar(4), 1).section(QChar(2), 0, 0);
    EXPECT_EQ(cami, DonaNomTemporalCua());
    // The document is the listing's recorded pages under that base name (.001 onward), which the
    // spool writer takes as report pages.
    EXPECT_TRUE(QFile::exists(CamiLocal(cami + QStringLiteral(".001")))) << cami.toStdString();
    EXPECT_FALSE(QFile::exists(CamiLocal(cami + QStringLiteral(".002"))));
    EXPECT_EQ(correu->Asunto->text(), QStringLiteral("Ventas de mayo"));
    CapturaFinestra(M61MAILEF, QStringLiteral("correspondence_from_listing"));
}

}  // namespace

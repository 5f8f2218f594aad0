// The print queue's window and icon after the converter's start-up: the window there from the
// start, hidden and empty; opened by a click on the icon; the running job cannot be deleted and a
// waiting one can; closing the program with jobs queued asks, No keeps everything, Yes stops the
// running job while it prints and drops the waiting ones.

#include "ListingRunSteps.h"

#include "ListingParameters.h"

#include "INFORME3.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

constexpr quint16 kTitolCua = 10301;

class PrintQueueWindowTest : public ListingRunSteps {
protected:
    void SetUp() override
    {
        ListingRunSteps::SetUp();
        EscriuClients(3);
        EscriuLlibreriaLlistats({{QStringLiteral("VENTAS"), Definicio()}});
    }

    // A queued print whose preparation (in the job thread) holds it running until the job is
    // asked to stop or the test lets it go.
    void EncuaRetingut(std::atomic<bool>& parDeixa, std::atomic<int>& parFinals, std::atomic<bool>* parEnCurs = nullptr)
    {
        const TM61OnPrepara prepara = [&parDeixa, parEnCurs](DadesTreball& parDades) {
            if (parEnCurs)
                *parEnCurs = true;
            QElapsedTimer rellotge;
            rellotge.start();
            TInforme* informe = parDades.Informe->InformeCarregat();
            while (!parDeixa && !informe->Impressio.Cancellat && rellotge.elapsed() < 30000)
                QThread::msleep(5);
            return false;
        };
        const TM61OnFinal final = [&parFinals](DadesTreball&) { return ++parFinals, false; };
        ASSERT_EQ(ExecutaLlistat(true, kLlistatImprimir, QStringLiteral("VENTAS"), kTitolCua, {}, {}, {}, prepara, final), 0);
    }
    void Encua(std::atomic<int>& parFinals)
    {
        const TM61OnFinal final = [&parFinals](DadesTreball&) { return ++parFinals, false; };
        ASSERT_EQ(ExecutaLlistat(true, kLlistatImprimir, QStringLiteral("VENTAS"), kTitolCua, {}, {}, {}, {}, final), 0);
    }
};

TEST_F(PrintQueueWindowTest, AtStartTheWindowExistsHiddenAndTheQueueIsEmpty)
{
    ASSERT_NE(FinestraLlistatsEnCurs(), nullptr);
    EXPECT_FALSE(FinestraLlistatsEnCurs()->isVisible());
    EXPECT_TRUE(LlistaTreballsImpressio().isEmpty());
    EXPECT_EQ(IconaSafata(), nullptr);
    EXPECT_EQ(TreballPreview(), nullptr);
    // Closing with nothing queued asks nothing.
    EXPECT_TRUE(ConfirmaTancarAmbCua());
}

TEST_F(PrintQueueWindowTest, TheRunningJobCannotBeDeletedAWaitingOneCan)
{
    std::atomic<bool> deixa{false};
    std::atomic<int> finals{0};
    EncuaRetingut(deixa, finals);
    Encua(finals);
    Encua(finals);
    ASSERT_EQ(LlistaTreballsImpressio().size(), 3);
    TM61ImpThread* tercer = LlistaTreballsImpressio().at(2);

    bool esborrarPrimer = true, esborrarSegon = false;
    int filesDespres = 0;
    ResponModal("TM61FIMTH", [&](QWidget* parModal) {
        auto* finestra = static_cast<TM61FIMTH*>(parModal);
        finestra->Lista->VesACella(0, 1);
        esborrarPrimer = finestra->M61BotoDEL->isEnabled();
        // Delete on the running row does nothing.
        QTest::keyClick(finestra, Qt::Key_Delete);
        finestra->Lista->VesACella(0, 2);
        esborrarSegon = finestra->M61BotoDEL->isEnabled();
        CapturaFinestra(finestra, QStringLiteral("ColaEnEspera"));
        finestra->M61BotoDEL->click();
        filesDespres = int(LlistaTreballsImpressio().size());
        QTest::keyClick(finestra, Qt::Key_Return);
    });
    emit IconaSafata()->activated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(esborrarPrimer);
    EXPECT_TRUE(esborrarSegon);
    EXPECT_EQ(filesDespres, 2);
    ASSERT_EQ(LlistaTreballsImpressio().size(), 2);
    EXPECT_EQ(LlistaTreballsImpressio().at(1), tercer);
    // The deleted job never ran: its final callback only.
    EXPECT_EQ(finals.load(), 1);

    deixa = true;
    ASSERT_TRUE(EsperaCuaBuida());
    EXPECT_EQ(finals.load(), 3);
    EXPECT_EQ(PdfsEscrits().size(), 2);
    EXPECT_EQ(IconaSafata(), nullptr);
}

TEST_F(PrintQueueWindowTest, ClosingWithJobsNoKeepsThemYesStopsTheRunningOne)
{
    std::atomic<bool> deixa{false}, enCurs{false};
    std::atomic<int> finals{0};
    EncuaRetingut(deixa, finals, &enCurs);
    Encua(finals);
    ASSERT_TRUE(QTest::qWaitFor([&] { return enCurs.load(); }, 30000));

    QString pregunta;
    CapturaMissatge(pregunta, m61r::No);
    EXPECT_FALSE(ConfirmaTancarAmbCua());
    EXPECT_TRUE(pregunta.startsWith(QStringLiteral("Hay listados pendientes de imprimir"))) << pregunta.toStdString();
    EXPECT_EQ(LlistaTreballsImpressio().size(), 2);
    EXPECT_NE(IconaSafata(), nullptr);
    EXPECT_EQ(finals.load(), 0);

    // Yes while the first job is still running: it is stopped and waited for, the other never runs.
    CapturaMissatge(pregunta, m61r::Si);
    EXPECT_TRUE(ConfirmaTancarAmbCua());
    EXPECT_TRUE(LlistaTreballsImpressio().isEmpty());
    EXPECT_EQ(IconaSafata(), nullptr);
    EXPECT_EQ(finals.load(), 2);
    for (const QString& pdf : PdfsEscrits())
        EXPECT_TRUE(PlanesPDF(QDir(pdfs_.path()).filePath(pdf), true).isEmpty()) << pdf.toStdString();
}

}  // namespace

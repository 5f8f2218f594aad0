// The spool list by state (TM61MAILLF, "M61MAILL") reached by F4 on the correspondence window's
// "Estado" page after the old program's start: the boxes ticked choose the entries the listing
// exports (read back from its PDF), an empty choice is refused with 1830, and a user who is not
// the supervisor lists only his own entries.

#include "CorrespondenceWindowSteps.h"

#include "ListingSteps.h"

#include "../../../../oldreports/desktop/tests/PdfPages.h"

#include "M61BOTO.h"
#include "M61BotonsImprimir.h"
#include "M61Controls.h"
#include "M61MAILL.h"

#include <QRadioButton>

namespace {

class SpoolList : public CorrespondenceWindowSteps {
protected:
    void TearDown() override
    {
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(); };
        CorrespondenceWindowSteps::TearDown();
    }
    // The listing over the spool: state, send time and subject of each entry.
    void EscriuLlistat()
    {
        TFitxerDLL textos;
        textos.setFitxer(QStringLiteral("TRTXNG01.DLL"));
        EscriuLlibreriaLlistats({{QStringLiteral("M61MAILL"),
                                  InformeDetallLlistat(textos, {QStringLiteral("PSSPOOL")},
                                                       {QStringLiteral("ESTADO"), QStringLiteral("DIA_HORA"),
                                                        QStringLiteral("PSSPOOL.S_ASUNTO")},
                                                       QStringLiteral("Lista de Envíos"))}});
    }
    TM61MAILEF* ObreEstat(const QString& parUsuari)
    {
        TM61MainF* principal = EntraUsuari(parUsuari);
        // The listing's run checks for a printer first: the fake printer service's.
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(std::make_shared<ServeiFals>()); };
        EscriuSpool(QStringLiteral("A"));
        EscriuLlistat();
        return ObrePaginaEstat(principal);
    }
    // F4 on "Estado"; the list's boxes ticked (none: "Todos") and exported to PDF with its F4.
    QString Exporta(TM61MAILEF* parFinestra, const QList<int>& parCaixes, const QString& parCaptura = QString())
    {
        const QString pdf = QDir(dir_.path()).filePath(QStringLiteral("ENVIOS.PDF"));
        QFile::remove(pdf);
        bool obert = false;
        ResponModal("TM61MAILLF", [&](QWidget* parModal) {
            obert = true;
            auto* llista = static_cast<TM61MAILLF*>(parModal);
            if (parCaixes.isEmpty()) {
                llista->Estat->Boto(1)->click();
            } else {
                for (int caixa : parCaixes)
                    llista->CaixesEstat[caixa]->SetChecked(true);
            }
            if (!parCaptura.isEmpty())
                CapturaFinestra(llista, parCaptura);
            ResponDesaLlistat(5, pdf);
            llista->Botons->M61BotoF4->click();
            llista->Botons->BotoSortir->click();
        });
        Tecla(parFinestra, Qt::Key_F4);
        EXPECT_TRUE(obert) << "F4 opened no list";
        const QStringList planes = PlanesPDF(pdf, true);
        return planes.join(u'\n');
    }
    QTemporaryDir dir_;
    TVigilantModalsLlistat vigilant_;
};

TEST_F(SpoolList, SentAndReadListsOnlyTheEntriesWithTheReceipt)
{
    TM61MAILEF* finestra = ObreEstat(QStringLiteral("X"));
    ASSERT_NE(finestra, nullptr);
    const QString text = Exporta(finestra, {7}, QStringLiteral("TM61MAILLF"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Enviado y leído 07/05-15:30 Enviado leído"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Pendiente de lectura"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Fax pendiente"))) << text.toStdString();
}

TEST_F(SpoolList, PendingAndErrorListBothStatesOfSingleMailings)
{
    TM61MAILEF* finestra = ObreEstat(QStringLiteral("X"));
    ASSERT_NE(finestra, nullptr);
    const QString text = Exporta(finestra, {1, 4});
    EXPECT_TRUE(text.contains(QStringLiteral("Pendiente Inmediato Fax pendiente"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Con error"))) << text.toStdString();
    // The group mailing pending is another view's.
    EXPECT_FALSE(text.contains(QString::fromUtf8("Envío en serie"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Comunica"))) << text.toStdString();
}

TEST_F(SpoolList, AUserWhoIsNotTheSupervisorListsHisOwnEntries)
{
    TM61MAILEF* finestra = ObreEstat(QStringLiteral("B"));
    ASSERT_NE(finestra, nullptr);
    finestra->MostraPagina(TM61MAILEF::kPaginaEstado);
    const QString text = Exporta(finestra, {});
    for (const char* propi : {"Enviándose", "Cancelado", "Comunica", "Sin estado"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(propi))) << propi << text.toStdString();
    for (const char* alie : {"Enviado leído", "Fax pendiente", "Con error"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(alie))) << alie << text.toStdString();
}

TEST_F(SpoolList, NoStateChosenIsRefusedAndNothingIsListed)
{
    TM61MAILEF* finestra = ObreEstat(QStringLiteral("X"));
    ASSERT_NE(finestra, nullptr);
    bool llistat = false;
    ResponModal("TM61MAILLF", [&](QWidget* parModal) {
        auto* llista = static_cast<TM61MAILLF*>(parModal);
        // The spool keeps the receipt: its two boxes show.
        EXPECT_TRUE(llista->CaixesEstat[7]->isVisible());
        EXPECT_TRUE(llista->CaixesEstat[8]->isVisible());
        RespostaMissatge(QStringLiteral("TM61MAILLF_1830"));
        ResponModal("QFileDialog", [&](QWidget* parDialeg) {
            llistat = true;
            static_cast<QDialog*>(parDialeg)->reject();
        });
        llista->Botons->M61BotoF4->click();
        EXPECT_EQ(llista->focusWidget(), llista->CaixesEstat[0]);
        // "Todos" ticks and disables every box.
        llista->Estat->Boto(1)->click();
        for (TM61CheckBox* caixa : llista->CaixesEstat) {
            EXPECT_TRUE(caixa->Checked());
            EXPECT_FALSE(caixa->isEnabled());
        }
        llista->Botons->BotoSortir->click();
    });
    Tecla(finestra, Qt::Key_F4);
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_EQ(fMissatges.first(), TexteSenseHintM61(1830));
    EXPECT_FALSE(llistat);
}

}  // namespace

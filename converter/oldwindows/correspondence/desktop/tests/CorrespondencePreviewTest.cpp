// The message preview under the spool list ("Detalle", D on "Estado") after the old program's
// start: the current entry's first page drawn through the message report "M61MAILI", its
// attachment line a link (bounds included, the hand over it), a right click on the link showing
// the whole message instead, a left click taking the attachment out (and deleting it after its
// program ran), and an empty list an empty picture.

#include "CorrespondenceWindowSteps.h"
#include "ProcesPython.h"

#include "ListingSteps.h"

#include "MessageReportSteps.h"

#include "CorrespondencePreview.h"
#include "M61BOTO.h"
#include "MailSpool.h"

#include <QLabel>
#include <QScrollBar>

namespace {

class CorrespondencePreview : public CorrespondenceWindowSteps, protected InformesMissatgeProva {
protected:
    TVigilantModalsLlistat vigilant_;
    void TearDown() override
    {
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(); };
        OblidaMidesPaginaMissatge();
        CorrespondenceWindowSteps::TearDown();
    }
    TM61MAILEF* ObreEstat(const QString& parUsuari)
    {
        TM61MainF* principal = EntraUsuari(parUsuari);
        EscriuSpool(QStringLiteral("-"));
        // The test's message report is designed over a spool in the root folder.
        EXPECT_TRUE(ObreTaulaSpool(QStringLiteral("C:\\VELTR\\"), false, false));
        EscriuLlibreria();
        OblidaMidesPaginaMissatge();
        // The message report lays its page out for a printer: the fake printer service's.
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(std::make_shared<ServeiFals>()); };
        return ObrePaginaEstat(principal);
    }
    // The entry of that subject points at a message (written with the fixtures' writer) with an
    // text body and one attachment, whose line follows the text on the first page.
    static void MissatgeAmbAdjunt(TM61MAILEF* parFinestra, const QString& parAssumpte)
    {
        const QString fitxer = CamiLocal(NormalitzaCarpetaSpool(M61GLOB->CarpetaSpooler) + QStringLiteral("FX_0E01.TMP"));
        const QString codi = QStringLiteral("import sys\nsys.path.insert(0, sys.argv[1])\nfrom make_correspondence import message\n"
                                            "message(sys.argv[2], [(0, b'Adjuntamos el recibo.'),"
                                            " (5, b'Recibo Mayo.pdf\\0%PDF-recibo')])\n");
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"), codi, QStringLiteral(CORRESPONDENCE_FIXTURES), fitxer}), 0);
        ASSERT_TRUE(VesAFila(parFinestra, parAssumpte));
        TM61Taula& taula = *parFinestra->TaulaSpooler;
        taula.Edit();
        taula.FieldByName(QStringLiteral("S_FICH")).SetAsString(QStringLiteral("FX_0E01.TMP"));
        taula.Post();
        ASSERT_TRUE(VesAFila(parFinestra, parAssumpte));
    }
    static tW20PreviewCorrespondencia* Detalle(TM61MAILEF* parFinestra)
    {
        Tecla(parFinestra, Qt::Key_D);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return parFinestra->findChild<tW20PreviewCorrespondencia*>();
    }
};

TEST_F(CorrespondencePreview, TheFirstPageShowsItsAttachmentLineAsALink)
{
    TM61MAILEF* finestra = ObreEstat(QStringLiteral("X"));
    ASSERT_NE(finestra, nullptr);
    MissatgeAmbAdjunt(finestra, QString::fromUtf8("Enviado leído"));
    tW20PreviewCorrespondencia* preview = Detalle(finestra);
    ASSERT_NE(preview, nullptr) << "Detalle showed no preview";
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->Imatge->pixmap().size(), QSize(780, 1103));
    ASSERT_EQ(preview->Coordenades.size(), 1) << preview->DescripcioFitxerAdjunt.join(u'|').toStdString();
    EXPECT_TRUE(preview->DescripcioFitxerAdjunt.first().contains(QStringLiteral("Recibo Mayo.pdf")))
        << preview->DescripcioFitxerAdjunt.first().toStdString();
    EXPECT_EQ(preview->NumeroAdjuntSeleccionat, -1);
    const TRectEnllacPreview r = preview->Coordenades.first();
    EXPECT_GT(r.Dreta, r.Esquerra);
    EXPECT_GT(r.Baix, r.Dalt);
    // The link is drawn in blue.
    const QImage pagina = preview->Imatge->pixmap().toImage();
    bool blau = false;
    for (int x = r.Esquerra; x <= r.Dreta && !blau; ++x)
        for (int y = r.Dalt; y <= r.Baix && !blau; ++y) {
            const QColor c = pagina.pixelColor(x, y);
            blau = c.blue() > 200 && c.red() < 80 && c.green() < 80;
        }
    EXPECT_TRUE(blau) << "the link is not blue";
    // A point on the rectangle's corner is on the link: the hand shows and the link is chosen.
    QTest::mouseMove(preview->Imatge, QPoint(r.Dreta, r.Baix));
    QMouseEvent sobre(QEvent::MouseMove, QPointF(r.Dreta, r.Baix), preview->Imatge->mapToGlobal(QPointF(r.Dreta, r.Baix)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(preview->Imatge, &sobre);
    EXPECT_EQ(preview->Imatge->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(preview->NumeroAdjuntSeleccionat, 0);
    EXPECT_EQ(EnllacEnPuntPreview(preview->Coordenades, QPoint(r.Dreta + 1, r.Baix)), -1);
    CapturaFinestra(finestra->window(), QStringLiteral("correspondence_preview"));

    // The same row asked again draws nothing new; Shift+Down moves the page by 8 pixels.
    const qint32 mostrat = preview->DarrerRegistreMostrat;
    preview->MostraRegistre(finestra->TaulaSpooler.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(preview->DarrerRegistreMostrat, mostrat);
    const int abans = preview->verticalScrollBar()->value();
    Tecla(finestra, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(preview->verticalScrollBar()->value(), std::min(abans + 8, preview->verticalScrollBar()->maximum()));
}

TEST_F(CorrespondencePreview, ARightClickOnTheLinkShowsTheWholeMessage)
{
    TM61MAILEF* finestra = ObreEstat(QStringLiteral("X"));
    ASSERT_NE(finestra, nullptr);
    MissatgeAmbAdjunt(finestra, QString::fromUtf8("Enviado leído"));
    tW20PreviewCorrespondencia* preview = Detalle(finestra);
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->Coordenades.size(), 1);
    const TRectEnllacPreview r = preview->Coordenades.first();
    const QPoint enllac((r.Esquerra + r.Dreta) / 2, (r.Dalt + r.Baix) / 2);
    QStringList modals;
    ResponModal([&modals](QWidget* parModal) {
        modals << QString::fromLatin1(parModal->metaObject()->className());
        parModal->close();
    });
    QTest::mouseClick(preview->Imatge, Qt::RightButton, Qt::NoModifier, enllac);
    QCoreApplication::processEvents();
    EXPECT_EQ(modals.size(), 1) << "the right click showed nothing";
    OblidaRespostesModals();

    // A left click takes the attachment out and, no program being there for it, deletes it at once.
    const QString extret = CarpetaAdjuntsUsuari() + QStringLiteral("/Recibo_Mayo.pdf");
    modals.clear();
    ResponModal([&modals](QWidget* parModal) {
        modals << QString::fromLatin1(parModal->metaObject()->className());
        parModal->close();
    });
    QTest::mouseClick(preview->Imatge, Qt::LeftButton, Qt::NoModifier, enllac);
    QCoreApplication::processEvents();
    EXPECT_TRUE(modals.isEmpty()) << modals.join(u',').toStdString();
    EXPECT_FALSE(QFile::exists(extret));
    OblidaRespostesModals();
}

TEST_F(CorrespondencePreview, AnEmptyListIsAnEmptyPicture)
{
    TM61MainF* principal = nullptr;
    Empresa();
    Usuari(QStringLiteral("C"), QStringLiteral("CARLOS RUIZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
    principal = EntraUsuari(QStringLiteral("C"));
    EscriuSpool(QStringLiteral("-"));
    EscriuLlibreria();
    TM61MAILEF* finestra = ObreCorrespondencia(principal);
    ASSERT_NE(finestra, nullptr);
    finestra->MostraPagina(TM61MAILEF::kPaginaEstado);
    // User C has sent nothing: his own view is empty.
    ASSERT_TRUE(Files(finestra).isEmpty());
    tW20PreviewCorrespondencia* preview = Detalle(finestra);
    ASSERT_NE(preview, nullptr);
    preview->MostraRegistre(finestra->TaulaSpooler.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(preview->DarrerRegistreMostrat, -1);
    EXPECT_TRUE(preview->Imatge->pixmap().isNull() || preview->Imatge->pixmap().size() == QSize(0, 0));
    EXPECT_TRUE(preview->Coordenades.isEmpty());
}

}  // namespace

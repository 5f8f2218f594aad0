// The designer's section, page, grid and barcode dialogs as the user opens them: the sections,
// page and grid buttons of the tool bar, a double click on a page or on a barcode. What they
// apply to the report, what they refuse and how they stay open.

#include "ReportDialogSteps.h"

#include "CodiBarresEAN.h"
#include "INFOCAP.h"
#include "INFOOPS.h"
#include "INFORME3.h"
#include "INFOOPS2.TPV.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "MODIREIX.h"
#include "OldUtilities.h"
#include "PROPEAN.h"
#include "PROPSECC.h"
#include "SECOPC.h"
#include "WinPaths.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Drives the report designer's dialogs with simulated clicks and keys and checks what reaches the
// report. Most tests open a designer window with ObreClients, arm a handler with ResponModal, open
// the dialog by button, menu or double click, and check afterwards the values the handler copied
// into locals. Windows that appear while a handler is already running are answered by timers:
// RespostaNiuada, ReculCaixa and VigiaCaixes. These must be armed before the click that opens the
// window, because that click returns only when the window closes. The last two tests work on the
// separate header editor and the table field behind it.
class SectionDialogTest : public ReportDialogSteps {
protected:
    // A double click on a page, as the user opens its section properties.
    void DobleClicPlana(TPlanaDisseny& parPlana)
    {
        TVistaPlanaDisseny* vista = TVistaPlanaDisseny::De(&parPlana);
        ASSERT_TRUE(vista);
        // A point near the lower right corner, so items placed further up and left don't take the
        // click. qMax keeps it inside a very low section: with a height of 2, -1 becomes 1.
        const QPoint punt(vista->width() - 5, qMax(1, vista->height() - 3));
        QTest::mouseDClick(vista, Qt::LeftButton, Qt::NoModifier, punt);
        QApplication::processEvents();
    }
    // The page menu's "Propiedades...".
    void PropietatsPlana(TPlanaDisseny& parPlana)
    {
        TVistaPlanaDisseny* vista = TVistaPlanaDisseny::De(&parPlana);
        ASSERT_TRUE(vista);
        // The entry is found by its text from the language file, so the test does not depend on
        // the entry's position in the menu.
        const QString text = TextInforme(&textos_, 40532);
        // Armed before the event is sent: the open menu runs its own event loop, and only a timer
        // can act inside it. The text is captured by value because the lambda runs later.
        QTimer::singleShot(0, [text] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            QAction* propietats = nullptr;
            for (QAction* accio : menu->actions())
                if (accio->text() == text)
                    propietats = accio;
            ASSERT_TRUE(propietats);
            // An open popup grabs mouse and keyboard, so it is closed before the action opens the
            // properties dialog.
            menu->close();
            propietats->trigger();
        });
        const QPoint punt(vista->width() - 5, qMax(1, vista->height() - 3));
        QContextMenuEvent clic(QContextMenuEvent::Mouse, punt, vista->mapToGlobal(punt));
        // The event is sent straight to the view, which handles it before sendEvent returns.
        QApplication::sendEvent(vista, &clic);
        QApplication::processEvents();
    }
    void DobleClicItem(TItemInforme& parItem)
    {
        auto* plana = dynamic_cast<TPlanaDisseny*>(parItem.Pare());
        ASSERT_TRUE(plana);
        // The item itself is not a widget; the page's view hands out the widget that draws it, and
        // that is what gets the click.
        TVistaItemDisseny* vista = TVistaPlanaDisseny::De(plana)->VistaItem(&parItem);
        ASSERT_TRUE(vista);
        QTest::mouseDClick(vista, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QApplication::processEvents();
    }
    // The formatter takes ten-thousandths, so tenths of a millimetre are multiplied by 1000: 2794
    // becomes 2794000, which is 279.4.
    QString Mm(qint64 parDecimes) { return m61::MonedaATexte(parDecimes * 1000); }

    // parResposta on the next active modal window of class T (or derived), polled on a real timer.
    template <class T>
    static void RespostaNiuada(std::function<void(T*)> parResposta, int parIntent = 0)
    {
        // Looks every 10 ms and gives up without a word after 501 tries, about 5 seconds; the
        // caller then fails on the values its answer never set. The answer is copied into each
        // timer, but locals it holds by reference must still be alive when it runs.
        QTimer::singleShot(10, [parResposta, parIntent] {
            // The cast gives null when no modal window is active or when it is of another class,
            // such as the outer dialog, and the wait goes on.
            auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
            if (modal && modal->isVisible()) {
                parResposta(modal);
                return;
            }
            if (parIntent < 500)
                RespostaNiuada<T>(parResposta, parIntent + 1);
        });
    }

    // While it lives, every message box of the report engine is answered parResposta and its
    // text kept; it stops with its scope, so no answer outlives the test that armed it.
    struct VigiaCaixes {
        // The lambda keeps this, so the object must stay where it was built. The connection ends
        // with Rellotge, its sender.
        explicit VigiaCaixes(int parResposta)
        {
            QObject::connect(&Rellotge, &QTimer::timeout, [this, parResposta] {
                auto* caixa = qobject_cast<TStdDialog*>(QApplication::activeModalWidget());
                if (caixa && caixa->isVisible()) {
                    Textos << caixa->Texto->toPlainText().trimmed();
                    // Closing the box in the same tick in which its text is stored keeps it from
                    // being recorded twice.
                    caixa->done(parResposta);
                }
            });
            Rellotge.start(10);
        }
        std::string Llista() const { return Textos.join(QStringLiteral(" | ")).toStdString(); }
        QStringList Textos;
        // Declared after Textos and therefore destroyed before it, so no tick can write to a list
        // that is gone.
        QTimer Rellotge;
    };

    // The next message box of the report engine answered with OK, its text kept; polled on a
    // real timer, as a box shown from inside another dialog's answer is.
    static void ReculCaixa(QString& parText, int parIntent = 0)
    {
        // parText is held by reference and must outlive the wait. Each call answers one box; a
        // second box needs a new call.
        QTimer::singleShot(10, [&parText, parIntent] {
            auto* caixa = qobject_cast<TStdDialog*>(QApplication::activeModalWidget());
            if (caixa && caixa->isVisible()) {
                parText = caixa->Texto->toPlainText().trimmed();
                caixa->done(1);
                return;
            }
            if (parIntent < 500)
                ReculCaixa(parText, parIntent + 1);
        });
    }
};

TEST_F(SectionDialogTest, TheSectionsButtonShowsTheSheetAndUntickingAHeaderKeepsThePairWithItsFooter)
{
    TFInforme* finestra = ObreClients();
    ASSERT_TRUE(finestra);
    TInforme& informe = *finestra->Informe;
    QSize full;
    bool obertDespresAplicar = false;
    bool casellaCap = false, casellaPeu = false;
    ResponModal("TFSecOpc", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TFSecOpc*>(parModal);
        Captura(dialeg, QStringLiteral("TFSecOpc"));
        // The drawn sheet uses one pixel per millimetre, so its size can be compared directly with
        // the paper's.
        full = dialeg->Full->size();
        casellaCap = dialeg->CPPag->isChecked();
        casellaPeu = dialeg->PPag->isChecked();
        // The page header unticked with the user's click, then "A" applies and stays open.
        QTest::mouseClick(dialeg->CPPag, Qt::LeftButton, Qt::NoModifier, QPoint(5, dialeg->CPPag->height() / 2));
        // The plain letter works as the shortcut of the apply button while the focus is on a check
        // box.
        QTest::keyClick(dialeg->CPPag, Qt::Key_A);
        obertDespresAplicar = dialeg->isVisible();
        Captura(dialeg, QStringLiteral("TFSecOpc_SenseCapcalera"));
        dialeg->BAceptar->click();
    });
    Prem(finestra->BActivacionBandas);
    // An unforced paper is A4 upright.
    EXPECT_EQ(full, QSize(210, 297));
    EXPECT_TRUE(casellaCap);
    EXPECT_TRUE(casellaPeu);
    EXPECT_TRUE(obertDespresAplicar);
    // Header and footer exist only as a pair. With one of them unticked the pair stays and the
    // unwanted section is reduced to height 0.
    ASSERT_TRUE(informe.CapiPeuPlana());
    EXPECT_EQ(informe.Plana(informe.CapPlana)->THeight(), 0);
    EXPECT_NE(informe.Plana(informe.PeuPlana)->THeight(), 0);

    // Unticking the footer too removes the pair.
    ResponModal("TFSecOpc", [&](QWidget* parModal) {
        // This second dialog starts from the state left by the first: header at height 0, footer
        // still ticked.
        auto* dialeg = static_cast<TFSecOpc*>(parModal);
        QTest::mouseClick(dialeg->PPag, Qt::LeftButton, Qt::NoModifier, QPoint(5, dialeg->PPag->height() / 2));
        dialeg->BAceptar->click();
    });
    Prem(finestra->BActivacionBandas);
    EXPECT_FALSE(informe.CapiPeuPlana());
    TancaSenseDesar(finestra);
}

TEST_F(SectionDialogTest, ExtraDataOnANewFooterCreatesThePairAndOpensTheSectionPropertiesOfANewSection)
{
    // Opens without the pair, so the footer starts unticked and ticking it has to create both
    // sections.
    TFInforme* finestra = ObreClients([](TInforme& i) { i.SetCapiPeuPlana(false); });
    ASSERT_TRUE(finestra);
    TInforme& informe = *finestra->Informe;
    ASSERT_FALSE(informe.CapiPeuPlana());
    QString alcadaNova;
    bool infComplDesactivatMembrete = false;
    ResponModal("TFSecOpc", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TFSecOpc*>(parModal);
        // The extra data button follows the section that has the focus, so the focus is moved and
        // the events processed before its state is read.
        dialeg->C1PAG->setFocus();
        QApplication::processEvents();
        infComplDesactivatMembrete = !dialeg->InfCompl->isEnabled();
        dialeg->PPag->setFocus();
        QTest::mouseClick(dialeg->PPag, Qt::LeftButton, Qt::NoModifier, QPoint(5, dialeg->PPag->height() / 2));
        // Armed from inside the running handler, because the key D below opens this second dialog
        // on top of the first.
        ResponModal("TFPropSeccio", [&](QWidget* parSeccio) {
            auto* seccio = static_cast<TFPropSeccio*>(parSeccio);
            Captura(seccio, QStringLiteral("TFPropSeccio_Nova"));
            alcadaNova = seccio->EAltura->text();
            seccio->EAltura->setText(QStringLiteral("20"));
            seccio->BAceptar->click();
        });
        QTest::keyClick(dialeg->PPag, Qt::Key_D);
        dialeg->BAceptar->click();
    });
    Prem(finestra->BActivacionBandas);
    EXPECT_TRUE(infComplDesactivatMembrete);
    // The height, in millimetres, that the dialog offers for a section that did not exist before.
    EXPECT_EQ(alcadaNova, QStringLiteral("13"));
    ASSERT_TRUE(informe.CapiPeuPlana());
    // OK keeps the height given in the section properties (20 mm).
    EXPECT_EQ(informe.Plana(informe.PeuPlana)->THeight(), -m61::MmATwips(20));
    TancaSenseDesar(finestra);
}

TEST_F(SectionDialogTest, ThePageMenusPropertiesEditItsSizeRefusingAPositiveHeight)
{
    // A condition of two lines, to see how the single-line edit shows it and what it writes back.
    TFInforme* finestra = ObreClients([](TInforme& i) {
        i.Plana(i.Detall)->Condicion = QStringList{QStringLiteral("CLI.IMPORTE > 1"), QStringLiteral(".AND. .T.")};
    });
    ASSERT_TRUE(finestra);
    TInforme& informe = *finestra->Informe;
    TPlanaDisseny& detall = *informe.Plana(informe.Detall);
    QString missatge, condicio, pregunta;
    bool obertDespresRefus = false;
    ResponModal("TFPropSeccio", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TFPropSeccio*>(parModal);
        Captura(dialeg, QStringLiteral("TFPropSeccio"));
        condicio = dialeg->ECondicion->text();
        dialeg->EAltura->setText(QStringLiteral("-1"));
        // The wait is armed first, since the click on the next line does not return until the box
        // is closed.
        ReculCaixa(missatge);
        dialeg->BAceptar->click();
        // A refusal must leave the dialog open and put the focus back on the field at fault.
        obertDespresRefus = dialeg->isVisible() && dialeg->focusWidget() == dialeg->EAltura;
        dialeg->EAltura->setText(QStringLiteral("0"));
        // Smaller than its items: the question is answered OK.
        ReculCaixa(pregunta);
        dialeg->BAceptar->click();
    });
    PropietatsPlana(detall);
    // Each line is joined with a blank before it, which is where the leading blank comes from.
    EXPECT_EQ(condicio, QStringLiteral(" CLI.IMPORTE > 1 .AND. .T."));
    EXPECT_EQ(missatge, Text(40533));
    EXPECT_TRUE(obertDespresRefus);
    EXPECT_EQ(pregunta, Text(40535));
    // Zero is a valid height, unlike -1: it only brings up the question about the items, and
    // answering OK stores it.
    EXPECT_EQ(detall.THeight(), 0);
    // The two-line condition came back as one line that starts with a blank.
    EXPECT_EQ(detall.Condicion, QStringList{QStringLiteral(" CLI.IMPORTE > 1 .AND. .T.")});
    TancaSenseDesar(finestra);
}

TEST_F(SectionDialogTest, ABackgroundPictureFromAnotherFolderIsCopiedAndAMissingOneIsEmptied)
{
    const QString carpetaInforme = CamiLocal(QStringLiteral("C:\\VELTR\\INFORMES"));
    const QString altra = CamiLocal(QStringLiteral("C:\\VELTR\\IMATGES"));
    // Both folders must exist before the picture is saved and before the dialog copies it.
    QDir().mkpath(carpetaInforme);
    QDir().mkpath(altra);
    QImage imatge(8, 8, QImage::Format_RGB32);
    imatge.fill(Qt::red);
    ASSERT_TRUE(imatge.save(altra + QStringLiteral("/FONS.BMP"), "BMP"));
    TFInforme* finestra = ObreClients();
    ASSERT_TRUE(finestra);
    TInforme& informe = *finestra->Informe;
    // The report's file name decides which folder counts as its own, and so where the picture is
    // copied.
    informe.NomFitxerInforme = carpetaInforme + QStringLiteral("/CLIENTES.IFR");
    TPlanaDisseny& detall = *informe.Plana(informe.Detall);
    QString fonsTriat;
    bool obertAmbBuit = false;
    ResponModal("TFPropSeccio", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TFPropSeccio*>(parModal);
        dialeg->EditFondo->setText(QStringLiteral("NOHIES.BMP"));
        dialeg->BAceptar->click();
        // The missing picture does not close the dialog: the name is emptied and the user can
        // choose again.
        obertAmbBuit = dialeg->isVisible() && dialeg->EditFondo->text().isEmpty();
        RespostaNiuada<QFileDialog>([&](QFileDialog* fitxers) {
            // The user types the picture's full name in the file name edit and accepts.
            auto* nom = fitxers->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(nom);
            nom->setText(altra + QStringLiteral("/FONS.BMP"));
            // accept is protected in QFileDialog but public in QDialog, hence the cast.
            static_cast<QDialog*>(fitxers)->accept();
        });
        dialeg->BExaminarClick();
        fonsTriat = dialeg->EditFondo->text();
        dialeg->BAceptar->click();
    });
    DobleClicPlana(detall);
    EXPECT_TRUE(obertAmbBuit);
    // Once the picture lies next to the report, the bare name is enough and the path is dropped.
    EXPECT_EQ(fonsTriat, QStringLiteral("FONS.BMP"));
    EXPECT_EQ(detall.Fondo, QStringLiteral("FONS.BMP"));
    // Checks the copy on disk, since the name in the section would read the same without it.
    EXPECT_TRUE(QFileInfo::exists(carpetaInforme + QStringLiteral("/FONS.BMP")));
    TancaSenseDesar(finestra);
}

TEST_F(SectionDialogTest, TheLetterheadsAdvancedOptionsNeedAFileWhenReadFromAFile)
{
    TFInforme* finestra = ObreClients([](TInforme& i) { i.SetTeCapInformeGeneral(true); });
    ASSERT_TRUE(finestra);
    TInforme& informe = *finestra->Informe;
    ASSERT_TRUE(informe.TeCapInformeGeneral());
    TPlanaDisseny& membrete = *informe.Plana(informe.CapInformeGeneral);
    // The letterhead starts out read from a table field, so the advanced dialog must open with the
    // alias option chosen.
    membrete.AliasExterna = QStringLiteral("INW.I_CINFORME");
    QString missatge;
    bool infComplVisible = false, radioAlias = false, obertSenseFitxer = false;
    ResponModal("TFPropSeccio", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TFPropSeccio*>(parModal);
        infComplVisible = dialeg->InfCompl->isVisible();
        // This dialog is opened by the click on InfCompl further down, while the outer handler is
        // still running.
        RespostaNiuada<TFSecAvanzada>([&](TFSecAvanzada* avancada) {
            Captura(avancada, QStringLiteral("TFSecAvanzada"));
            radioAlias = avancada->RadioAlias->isChecked();
            QTest::mouseClick(avancada->RadioArchivo, Qt::LeftButton);
            ReculCaixa(missatge);
            avancada->BAceptar->click();
            // Still open after the box, so the missing file name can be given and OK pressed
            // again.
            obertSenseFitxer = avancada->isVisible();
            avancada->EditArchivo->setText(QStringLiteral("C:\\VELTR\\MEMBRETE.IFC"));
            avancada->BAceptar->click();
        });
        dialeg->InfCompl->click();
        dialeg->BAceptar->click();
    });
    DobleClicPlana(membrete);
    EXPECT_TRUE(infComplVisible);
    EXPECT_TRUE(radioAlias);
    EXPECT_EQ(missatge, QStringLiteral("Debe especificarse un archivo"));
    EXPECT_TRUE(obertSenseFitxer);
    EXPECT_EQ(membrete.Fitxer, QStringLiteral("C:\\VELTR\\MEMBRETE.IFC"));
    // File and alias exclude each other: storing the file name clears the alias set at the start.
    EXPECT_TRUE(membrete.AliasExterna.isEmpty());
    TancaSenseDesar(finestra);
}

TEST_F(SectionDialogTest, ThePageButtonShowsACustomPaperAndKeepsAnUntouchedMargin)
{
    TFInforme* finestra = ObreClients([](TInforme& i) {
        // Paper 0 stands for a size of its own, given in tenths of a millimetre: 2159 x 2794 is
        // 215.9 x 279.4 mm.
        i.Papel = 0;
        i.AnchoPapel = 2159;
        i.AltoPapel = 2794;
        // 301 twips are about 5.31 mm, not a round figure, so writing back the rounded text shown
        // could change it.
        i.SetMarIz(301);
    });
    ASSERT_TRUE(finestra);
    TInforme& informe = *finestra->Informe;
    int item = -1;
    QString alto, ancho;
    ResponModal("TDiaOps", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TDiaOps*>(parModal);
        Captura(dialeg, QStringLiteral("TDiaOps"));
        item = dialeg->ComboPapel->currentIndex();
        alto = dialeg->EAlto->text();
        ancho = dialeg->EAncho->text();
        // 800 mm would be 8000 tenths; the dialog limits it to 5000, that is 500 mm, as checked
        // below.
        dialeg->EAlto->setText(QStringLiteral("800"));
        dialeg->EMargenDe->setText(QStringLiteral("20"));
        dialeg->BAceptar->click();
    });
    Prem(finestra->BDefinirPagina);
    EXPECT_EQ(item, 0);
    EXPECT_EQ(alto, Mm(2794));
    EXPECT_EQ(ancho, Mm(2159));
    EXPECT_EQ(informe.Papel, 0);
    EXPECT_EQ(informe.AltoPapel, 5000);
    EXPECT_EQ(informe.AnchoPapel, 2159);
    // Only the fields the user edited are written back; this margin keeps its exact value while
    // the right one takes the new 20 mm.
    EXPECT_EQ(informe.MarIz(), 301);
    EXPECT_EQ(informe.MarDe(), m61::MmATwips(20));

    // The continuous form of 210 x 279.4 mm is its own item.
    informe.AnchoPapel = 2100;
    // The paper number is still 0 here, so the dialog can recognise this form only by its
    // measures.
    informe.AltoPapel = 2794;
    ResponModal("TDiaOps", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TDiaOps*>(parModal);
        item = dialeg->ComboPapel->currentIndex();
        dialeg->BCancelar->click();
    });
    Prem(finestra->BDefinirPagina);
    EXPECT_EQ(item, 3);
    TancaSenseDesar(finestra);
}

TEST_F(SectionDialogTest, ATicketPrinterReportAsksOnlyItsPaperWidthWithinLimits)
{
    TFInforme* finestra = ObreClients([](TInforme& i) { i.AnchoPapel = 800; });
    ASSERT_TRUE(finestra);
    TInforme& informe = *finestra->Informe;
    // The listing's run marks the reports of ticket-printer listings.
    informe.EsInformeTPV = true;
    QString mostrada;
    bool obertDespresAplicar = false;
    ResponModal("TDiaOpsTPV", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TDiaOpsTPV*>(parModal);
        Captura(dialeg, QStringLiteral("TDiaOpsTPV"));
        mostrada = dialeg->EAnchura->text();
        dialeg->EAnchura->setText(QStringLiteral("600"));
        dialeg->AplicaCanvis->click();
        obertDespresAplicar = dialeg->isVisible();
        // Below the lower limit: OK raises it to 10 tenths, so the report ends with a paper 1 mm
        // wide and not with none.
        dialeg->EAnchura->setText(QStringLiteral("0"));
        dialeg->BAceptar->click();
    });
    Prem(finestra->BDefinirPagina);
    EXPECT_EQ(mostrada, Mm(800));
    EXPECT_TRUE(obertDespresAplicar);
    EXPECT_EQ(informe.AnchoPapel, 10);
    TancaSenseDesar(finestra);
}

TEST_F(SectionDialogTest, TheGridButtonGivesEveryPageTheGridAndApplyStaysOpen)
{
    TFInforme* finestra = ObreClients();
    ASSERT_TRUE(finestra);
    TInforme& informe = *finestra->Informe;
    bool passosAmagats = false, obertDespresAplicar = false;
    ResponModal("TFModiReixa", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TFModiReixa*>(parModal);
        Captura(dialeg, QStringLiteral("TFModiReixa"));
        // isHidden tells that these controls were hidden themselves, which isVisible would not
        // distinguish from a hidden parent.
        passosAmagats = dialeg->Distancies->isHidden() && dialeg->CBRatlles->isHidden();
        dialeg->CBVisible->SetChecked(true);
        dialeg->CBVisible->setFocus();
        QTest::keyClick(dialeg->CBVisible, Qt::Key_A);
        obertDespresAplicar = dialeg->isVisible();
        // Changed after the apply, so the checks below need both steps: the visible grid from A
        // and the disabled one from OK.
        dialeg->CBEnabled->SetChecked(false);
        dialeg->BAceptar->click();
    });
    Prem(finestra->BCuadricula);
    EXPECT_TRUE(passosAmagats);
    EXPECT_TRUE(obertDespresAplicar);
    // The dialog is opened once for the whole report, so each section must have received the
    // settings.
    for (int i = 0; i < informe.count(); ++i) {
        EXPECT_TRUE(informe.Plana(i)->GVisible) << i;
        EXPECT_FALSE(informe.Plana(i)->GEnabled) << i;
        // 283 twips are 5 mm (5 / 25.4 * 1440 = 283.5, cut to 283).
        EXPECT_EQ(informe.Plana(i)->GSizeX, 283) << i;
    }
    TancaSenseDesar(finestra);
}

TEST_F(SectionDialogTest, ADoubleClickOnABarcodeOpensItsDialogAndTheKindIsTheListPosition)
{
    // Created without an expression, which is how the dialog recognises a new barcode on the first
    // pass.
    TFInforme* finestra = ObreClients([](TInforme& i) {
        auto* codi = new TCodiBarresEAN(&i);
        codi->Name = QStringLiteral("Codi1");
        codi->SetPare(i.Plana(i.Detall));
        codi->SetTBounds(4000, -20, 1500, -500);
    });
    ASSERT_TRUE(finestra);
    auto* codi = static_cast<TCodiBarresEAN*>(ItemDetall<TCodiBarresEAN>(*finestra));
    ASSERT_TRUE(codi);
    // Noted before the dialog opens, to compare after each pass.
    const qint32 ample = codi->TWidth(), alt = codi->THeight();
    struct Cas {
        int Posicio;
        m61::TTipCodBar Tipus;
    };
    // List position and kind are given as pairs, 23 for PDF417 and 5 for Code39. The order
    // matters: the first pass gives the barcode its expression, so only that pass sees a new one.
    for (const Cas& cas : {Cas{23, m61::tcb_psPDF417}, Cas{5, m61::tcb_tcbbcCode39}}) {
        bool modeInici = false, focusExpressio = false, posicioAmagada = false;
        ResponModal("TFPropietatsEAN", [&](QWidget* parModal) {
            auto* dialeg = static_cast<TFPropietatsEAN*>(parModal);
            if (cas.Posicio == 23)
                Captura(dialeg, QStringLiteral("TFPropietatsEAN"));
            modeInici = dialeg->ModeInici();
            focusExpressio = QApplication::focusWidget() == dialeg->Expresion;
            posicioAmagada = dialeg->EAltura->isHidden() && dialeg->EVertical->isHidden();
            dialeg->ComboTipoCodigoBarras->setCurrentIndex(cas.Posicio);
            dialeg->Expresion->setText(QStringLiteral("CLI.NOMBRE"));
            dialeg->BAceptar->click();
        });
        DobleClicItem(*codi);
        if (cas.Posicio == 23) {
            // A new barcode (no expression) starts in start mode in its expression.
            EXPECT_TRUE(modeInici);
            EXPECT_TRUE(focusExpressio);
        }
        EXPECT_TRUE(posicioAmagada);
        EXPECT_EQ(codi->TipCodBar(), cas.Tipus);
        EXPECT_EQ(codi->Expresion, QStringLiteral("CLI.NOMBRE"));
        // Position and size are not in this dialog: an unchanged item keeps them.
        EXPECT_EQ(codi->TWidth(), ample);
        EXPECT_EQ(codi->THeight(), alt);
    }
    TancaSenseDesar(finestra);
}

TEST_F(SectionDialogTest, TheHeadersEditorOpensOnALetterheadFieldSavesItAndAnUnchangedPageAsksNothing)
{
    {
        // The inner block closes and destroys this table object before the same file is opened
        // again through the report's table.
        TM61Taula taula;
        taula.SetSubdir(QStringLiteral("C:\\VELTR\\"));
        taula.SetTableName(QStringLiteral("TXINW.DBF"));
        taula.CreaTaula({{QStringLiteral("I_CODIGO"), 1, 10, 0}, {QStringLiteral("I_CINFORME"), 16, 10, 0}});
        taula.Append();
        // Only the code is filled in; I_CINFORME stays unwritten, so the editor has to cope with
        // an empty header.
        taula.FieldByName(QStringLiteral("I_CODIGO")).SetAsString(QStringLiteral("01"));
        taula.Post();
        taula.Close();
    }
    TLlistaAliases aliases(nullptr);
    auto* taula = new NouTTableInforme(&aliases);
    taula->Subdir = QStringLiteral("C:\\VELTR\\");
    taula->TableName = QStringLiteral("TXINW.DBF");
    taula->Obre();
    // Registers the open table as INW, the first part of the name INW.I_CINFORME used below.
    aliases.AfegeixAlias(QStringLiteral("INW"), taula, false);
    // The letterhead command of the old main window: its runner gives the texts and the aliases.
    TInforme3 runner;
    runner.SetFitxerIdioma(&textos_);
    runner.SetLListaAliases(&aliases);
    // No box may come: not for the field never written, not at the closing of an unchanged page.
    VigiaCaixes caixes(7);
    TFInformeCap* editor = ImprimeixCapcalera(&runner, QStringLiteral("INW.I_CINFORME"), QStringLiteral("&&Carta"), 24300);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    // The window title drops the leading ampersands, while the section's caption on the next line
    // keeps them.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Carta"));
    EXPECT_EQ(editor->Informe->Titol(0)->Caption, QStringLiteral("&&Carta"));
    // An open editor is found by its field without regard to upper or lower case.
    EXPECT_EQ(DonaEditorCapcalera(QStringLiteral("inw.i_cinforme")), editor);
    // Paper and section choices belong to a whole report, so both buttons are off when only a
    // header is edited.
    EXPECT_FALSE(editor->BDefinirPagina->isEnabled());
    EXPECT_FALSE(editor->BActivacionBandas->isEnabled());
    Captura(editor, QStringLiteral("TFInformeCap"));

    // A label drawn on the header and the save button: the field holds the page.
    TPlanaDisseny* plana = editor->PlanaCapcalera();
    ASSERT_TRUE(plana);
    CreaItemPlana(*plana, "TETiqueta", QRect(10, 10, 120, 20));
    QTest::mouseClick(editor->BGuardar, Qt::LeftButton);
    // The first editor must be gone before the same field is opened again, or the second call
    // could meet the old window.
    EsperaTancament();

    editor = ImprimeixCapcalera(&runner, QStringLiteral("INW.I_CINFORME"), QStringLiteral("&&Carta"), 24300);
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->PlanaCapcalera());
    // The label can only have come from the table field, since this is a new editor.
    EXPECT_EQ(editor->PlanaCapcalera()->Controls().size(), 1);
    Captura(editor, QStringLiteral("TFInformeCap_Desada"));
    // Closing an unchanged header asks nothing.
    editor->close();
    EsperaTancament();
    // The watch is stopped before its list is read, so the list no longer changes.
    caixes.Rellotge.stop();
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Llista();
    OblidaRespostesModals();
    // The table is closed while the alias list it was created with is still alive.
    taula->Tanca();
}

TEST_F(SectionDialogTest, TheHeadersEditorReadsBackTheFileItExportedUnderItsOwnLetterCases)
{
    {
        TM61Taula taula;
        taula.SetSubdir(QStringLiteral("C:\\VELTR\\"));
        taula.SetTableName(QStringLiteral("TXINW.DBF"));
        // The same table as in the previous test, with the header field again left unwritten.
        taula.CreaTaula({{QStringLiteral("I_CODIGO"), 1, 10, 0}, {QStringLiteral("I_CINFORME"), 16, 10, 0}});
        taula.Append();
        taula.FieldByName(QStringLiteral("I_CODIGO")).SetAsString(QStringLiteral("01"));
        taula.Post();
        taula.Close();
    }
    TLlistaAliases aliases(nullptr);
    auto* taula = new NouTTableInforme(&aliases);
    taula->Subdir = QStringLiteral("C:\\VELTR\\");
    taula->TableName = QStringLiteral("TXINW.DBF");
    taula->Obre();
    aliases.AfegeixAlias(QStringLiteral("INW"), taula, false);
    TInforme3 runner;
    runner.SetFitxerIdioma(&textos_);
    runner.SetLListaAliases(&aliases);
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    // A lower-case name, to be found again exactly as it was typed.
    const QString nom = carpeta.path() + QStringLiteral("/carta.ifc");
    // Arms the answer to the next file dialog. Export and import both use it, so they name the
    // same file; it has to be called again before each of them.
    const auto triaFitxer = [&nom] {
        RespostaNiuada<QFileDialog>([&nom](QFileDialog* parFitxers) {
            auto* edit = parFitxers->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(edit);
            edit->setText(nom);
            static_cast<QDialog*>(parFitxers)->accept();
        });
    };

    // Every box answered No: the two close questions and no error.
    VigiaCaixes caixes(7);

    // A label drawn on the header, exported to a file, and the window closed without saving.
    TFInformeCap* editor = ImprimeixCapcalera(&runner, QStringLiteral("INW.I_CINFORME"), QStringLiteral("Carta"), 24300);
    ASSERT_TRUE(editor && editor->PlanaCapcalera());
    CreaItemPlana(*editor->PlanaCapcalera(), "TETiqueta", QRect(10, 10, 120, 20));
    triaFitxer();
    editor->BExportar->click();
    // Where file names are case-sensitive, this also shows that the export did not change the case
    // of the name.
    ASSERT_TRUE(QFileInfo::exists(nom));
    // Exporting does not count as saving: the closing question still comes, and the No from caixes
    // discards the label.
    editor->close();
    EsperaTancament();

    // The field was never written: the header opens empty and the import brings the label back.
    editor = ImprimeixCapcalera(&runner, QStringLiteral("INW.I_CINFORME"), QStringLiteral("Carta"), 24300);
    ASSERT_TRUE(editor && editor->PlanaCapcalera());
    // Confirms that the No left the field unwritten, so the label found after the import comes
    // from the file.
    EXPECT_TRUE(editor->PlanaCapcalera()->Controls().isEmpty());
    triaFitxer();
    editor->BImportar->click();
    ASSERT_TRUE(editor->PlanaCapcalera());
    EXPECT_EQ(editor->PlanaCapcalera()->Controls().size(), 1);
    // Importing copies the items only; the header is not left linked to the file it came from.
    EXPECT_TRUE(editor->PlanaCapcalera()->Fitxer.isEmpty());
    // The import changed the page, so this closing asks as well and gives the second of the two
    // boxes.
    editor->close();
    EsperaTancament();
    caixes.Rellotge.stop();
    // Exactly one question for each closing; an error box from the export or the import would
    // raise the count. ASSERT, because the next line reads both entries.
    ASSERT_EQ(caixes.Textos.size(), 2) << caixes.Llista();
    EXPECT_EQ(caixes.Textos[0].toStdString(), caixes.Textos[1].toStdString());
    OblidaRespostesModals();
    taula->Tanca();
}

}  // namespace

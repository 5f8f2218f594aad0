// The old report designer's surface after the converter's start-up, reached as the listing run
// will reach it: the library's designer opener on a library row, then the mouse on the pages.
// The palette creates items, clicks and Shift-clicks select them, the frames' handles size and
// move them, the rulers mark millimetres, a field list entry drops as a formula.

#include "CapturaFinestres.h"
#include "CodiBarresEAN.h"
#include "NouImage.h"
#include "StartedFramework.h"

#include "Cuadre.h"
#include "Etiqueta.h"
#include "Formula.h"
#include "Informe.h"
#include "InformeStreaming.h"
#include "M61BOTO.h"
#include "M61TAULA.h"
#include "ModiTot.h"
#include "NouShape.h"
#include "PaletaComponents.h"
#include "Regla.h"
#include "ReportDesigner.h"
#include "ResourceLibrary.h"
#include "StdDialog.h"
#include "VistaPlanaDisseny.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QMenu>
#include <QTimer>
#include <QBuffer>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Every test opens a real designer window on a one-row library table and drives it with mouse
// events sent straight to its widgets, then reads the result from the report's items.
// ObreDissenyador must run first in a test, because Detall, Vista, Item and Seleccio all go
// through finestra_. Item positions come from the small report that Definicio builds, so a change
// there shifts the points the tests click. Modal dialogs and blocking menus are answered by
// callbacks that must be armed before the event that opens them.
class DesignSurfaceTest : public StartedFramework {
protected:
    void SetUp() override
    {
        // The base set-up comes first and the start-up after it, since the tests want the designer
        // as it is once the converter has started. The two design flags are set here so that each
        // test begins from the same values.
        StartedFramework::SetUp();
        Arrenca({});
        textos_.setFitxer(QStringLiteral("TRTXNG01.DLL"));
        NivellDisseny = 0;
        DissenyLlistatObert = false;
    }
    void TearDown() override
    {
        // Reverse order of opening: the window was given the library table and the texts, so it
        // goes before the table is closed and the framework is taken down. The QPointer is null if
        // no window was opened or it is already gone, and deleting null does nothing.
        delete finestra_.data();
        llibreria_.Close();
        StartedFramework::TearDown();
    }

    // A detail page 20 cm by 4 cm with a label, a formula and a line.
    static QByteArray Definicio()
    {
        // Measures are in twips, 567 to the centimetre, and go down the page as negative numbers:
        // the label's -170 and -340 put it about 3 mm below the top edge and make it about 6 mm
        // high.
        TInforme informe;
        informe.InicialitzaDisseny();
        informe.SetCapiPeuPlana(true);
        // Every page first gets a height of 2 cm and the detail is then enlarged to 4 cm. The test
        // that carries an item to another page needs one there with some height to drop on.
        for (int i = 0; i < informe.count(); ++i)
            informe.Plana(i)->SetTBounds(0, 0, 11340, -1134);
        TPlanaDisseny* detall = informe.Plana(informe.Detall);
        detall->SetTBounds(0, 0, 11340, -2268);
        // The label is added first and the line last. The stacking test depends on this, as it
        // needs a label that is not yet the last control before bringing it to the front.
        auto* etiqueta = new TETiqueta(&informe);
        etiqueta->SetText(QStringLiteral("Cliente"));
        etiqueta->SetPare(detall);
        etiqueta->SetTBounds(567, -170, 1701, -340);
        auto* formula = new TFormula(&informe);
        formula->Text = QStringLiteral("CLI.NOMBRE");
        // Twelve characters with two decimals: the drawing test expects this to show as the sample
        // 9.999.999,99, which is exactly twelve characters long.
        formula->SetFormato(QStringLiteral("%12.2n"));
        // Any value but 0 would do; the page menu test checks that its command brings it back to
        // 0.
        formula->CoordenadaExport = 13;
        formula->SetPare(detall);
        formula->SetTBounds(2835, -170, 2835, -340);
        auto* linia = new TNouShape(&informe);
        linia->SetPare(detall);
        linia->SetTBounds(567, -1134, 5670, -100);
        return informe.GuardaEnStream();
    }

    void ObreDissenyador()
    {
        {
            // The table that writes the row lives in its own block, so it is closed and destroyed
            // before llibreria_ opens the same table for the designer.
            TM61Taula taula;
            taula.SetSubdir(QStringLiteral("C:\\VELTR\\"));
            taula.SetTableName(QStringLiteral("TXLRU.DBF"));
            taula.CreaTaula({{QStringLiteral("NOMBRE"), 1, 20, 0}, {QStringLiteral("INFORME"), 16, 10, 0}});
            taula.Append();
            taula.FieldByName(QStringLiteral("NOMBRE")).SetAsString(QStringLiteral("CLIENTES"));
            // The definition is stored zlib-compressed in the binary field. Post must follow to
            // write the appended row, and as it is the only row appended, no search is needed
            // after Obre.
            taula.FieldByName(QStringLiteral("INFORME")).SetAsBytes(ComprimeixZlib(Definicio()));
            taula.Post();
            taula.Close();
        }
        llibreria_.SetSubdir(QStringLiteral("C:\\VELTR\\"));
        llibreria_.SetTableName(QStringLiteral("TXLRU.DBF"));
        llibreria_.Obre();
        finestra_ = ObreDissenyadorLlibreria(&textos_, nullptr, llibreria_, nullptr);
        // ASSERT_TRUE returns from the current function, so GoogleTest accepts it only in a
        // function returning void; the window is therefore kept in finestra_ and not returned.
        ASSERT_TRUE(finestra_);
        finestra_->show();
        // Lets the pending show and layout events run, so that visibility, geometry and global
        // positions are settled before a test reads them or clicks.
        QApplication::processEvents();
    }

    // Informe.Detall is the index of the detail page and not the page itself, hence the second
    // step through Plana.
    TPlanaDisseny& Detall() const { return *finestra_->Informe->Plana(finestra_->Informe->Detall); }
    TVistaPlanaDisseny& VistaDetall() const { return *TVistaPlanaDisseny::De(&Detall()); }
    TVistaItemDisseny& Vista(TItemInforme* parItem) const { return *VistaDetall().VistaItem(parItem); }
    template <class T>
    T* Item(int parOrdre = 0) const
    {
        // parOrdre counts down only on items of the wanted type, because the && stops before the
        // decrement when the cast gives null. Item<TFormula>(0) passes over the label without
        // counting it and returns the formula; Item<TFormula>(1) finds no second one and returns
        // nullptr.
        for (TComponentInforme* c : Detall().Controls())
            if (auto* item = dynamic_cast<T*>(c); item && parOrdre-- == 0)
                return item;
        return nullptr;
    }
    TLlistaSeleccio& Seleccio() const { return *Detall().LlistaSeleccio(); }
    // A fixed picture on the detail page: a bitmap of one colour.
    TNouImage* ImatgeBmp(const QSize& parMida, const QColor& parColor) const
    {
        auto* imatge = new TNouImage(finestra_->Informe);
        QImage dibuix(parMida, QImage::Format_RGB32);
        dibuix.fill(parColor);
        QByteArray bmp;
        // The bitmap is written to memory, so the picture holds the bytes of a BMP file and needs
        // no file on disk. The buffer has to be open for writing before save.
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        dibuix.save(&buffer, "BMP");
        const TImatgeInforme picture{TImatgeInforme::Bmp, bmp};
        imatge->AssignaImatge(&picture);
        // The picture joins the page without bounds; callers set them with SetTBounds and then
        // call RepintaItemsPlana before they ask for its view.
        imatge->SetPare(&Detall());
        return imatge;
    }

    static void Envia(QWidget* parDesti, QEvent::Type parTipus, const QPoint& parPunt,
                      Qt::KeyboardModifiers parModificadors = Qt::NoModifier)
    {
        // Follows Qt's convention: a move has no button of its own but reports the left one as
        // held, while a release names the left button and reports none held. Without the held
        // button a move would not count as a drag.
        const Qt::MouseButton boto = parTipus == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons botons = parTipus == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        // The global position is worked out at each call from where the widget is now. sendEvent
        // delivers at once, so the event can live on the stack and a test can check the result on
        // its next line.
        QMouseEvent event(parTipus, parPunt, parDesti->mapToGlobal(parPunt), boto, botons, parModificadors);
        QApplication::sendEvent(parDesti, &event);
    }
    // A press, moves in steps and a release, all to the widget that took the press (the grab).
    static void Arrossega(QWidget* parDesti, const QPoint& parDe, const QPoint& parA,
                          Qt::KeyboardModifiers parModificadors = Qt::NoModifier)
    {
        Envia(parDesti, QEvent::MouseButtonPress, parDe, parModificadors);
        // The halfway point gives the drag an intermediate step: from (380,120) to (480,60) it
        // passes (430,90). With equal start and end points the whole sequence amounts to a click.
        Envia(parDesti, QEvent::MouseMove, (parDe + parA) / 2, parModificadors);
        Envia(parDesti, QEvent::MouseMove, parA, parModificadors);
        Envia(parDesti, QEvent::MouseButtonRelease, parA, parModificadors);
    }
    // Goes through the button's own click, so the palette changes tool just as it does for the
    // user. Boto(-1) is the pointer.
    void Tria(int parEina) { finestra_->PaletaComponents->Boto(parEina)->click(); }

    TFitxerDLL textos_;
    TM61Taula llibreria_;
    // A QPointer turns null by itself when the window is destroyed, which is what lets TearDown
    // delete it without asking.
    QPointer<TFInforme> finestra_;
};

TEST_F(DesignSurfaceTest, ThePaletteDrawsItemsOnThePage)
{
    ObreDissenyador();
    TPaletaComponents& paleta = *finestra_->PaletaComponents;
    EXPECT_TRUE(paleta.Boto(-1)->isChecked());
    EXPECT_FALSE(paleta.Boto(6)->isVisibleTo(&paleta)) << "the circle tool is not offered";
    EXPECT_EQ(paleta.Boto(5)->toolTip(), DonaHintORecurs(&textos_, 40526));

    Tria(2);
    EXPECT_EQ(paleta.EinaActual(), 2);
    const int abans = int(Detall().Controls().size());
    // A new item's first edit is its properties dialog: cancelled here.
    bool propietatsLinia = false, propietatsEtiqueta = false;
    // Armed before the drag, because the dialog opens while the drag's events are being handled
    // and the test only gets control back once it is closed.
    ResponModal("TFPropDibuix", [&](QWidget* parModal) {
        propietatsLinia = true;
        static_cast<QDialog*>(parModal)->reject();
    });
    // From the lower left to the upper right: the ascending diagonal.
    Arrossega(&VistaDetall(), QPoint(380, 120), QPoint(480, 60));
    EXPECT_TRUE(propietatsLinia);
    // Cancelling the properties dialog does not take the new item back: the page still has one
    // control more than before.
    ASSERT_EQ(int(Detall().Controls().size()), abans + 1);
    auto* diagonal = dynamic_cast<TNouShape*>(Detall().Controls().last());
    ASSERT_NE(diagonal, nullptr);
    EXPECT_EQ(diagonal->Shape(), TMyShapeType::mstDiaLine2);
    // A tool serves for one item only, so Tria has to be called again before the next one is
    // drawn.
    EXPECT_TRUE(paleta.Boto(-1)->isChecked()) << "the pointer is down again";
    ASSERT_NE(VistaDetall().VistaItem(diagonal), nullptr);
    EXPECT_EQ(VistaDetall().VistaItem(diagonal)->geometry(),
              QRect(diagonal->Left(), diagonal->Top(), diagonal->Width(), diagonal->Height()));

    Tria(0);
    ResponModal("TFPropEtiquetas", [&](QWidget* parModal) {
        propietatsEtiqueta = true;
        static_cast<QDialog*>(parModal)->reject();
    });
    // Start and end are the same point, so there is no rectangle to take a size from and the
    // default width applies.
    Arrossega(&VistaDetall(), QPoint(500, 40), QPoint(500, 40));
    EXPECT_TRUE(propietatsEtiqueta);
    auto* etiqueta = dynamic_cast<TETiqueta*>(Detall().Controls().last());
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->Width(), 100) << "a click makes an item a hundred pixels wide";
    CapturaFinestra(finestra_, QStringLiteral("DesignSurface_Palette"));
}

TEST_F(DesignSurfaceTest, AFixedPictureAsksForItsFileAndAVariableOneDoesNot)
{
    ObreDissenyador();
    QTemporaryDir carpeta;
    const QString fitxer = carpeta.filePath(QStringLiteral("logo.bmp"));
    QImage logo(30, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkCyan);
    ASSERT_TRUE(logo.save(fitxer, "BMP"));

    Tria(4);
    bool preguntat = false;
    ResponModal("QFileDialog", [&](QWidget* parModal) {
        preguntat = true;
        auto* dialeg = static_cast<QFileDialog*>(parModal);
        CapturaFinestra(dialeg, QStringLiteral("DesignSurface_PictureFile"));
        // The name typed into the dialog's name box, as the user does.
        auto* nom = dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(nom);
        nom->setText(fitxer);
        // accept is protected in QFileDialog but public in QDialog, hence the cast; the call is
        // virtual and still runs the file dialog's own check of the name.
        static_cast<QDialog*>(dialeg)->accept();
        // A file dialog stays open when it does not take the name. Rejecting it then ends the
        // modal loop, so the test fails on its checks and does not hang.
        if (dialeg->isVisible())
            dialeg->reject();
    });
    Arrossega(&VistaDetall(), QPoint(500, 20), QPoint(560, 60));
    auto* fixa = dynamic_cast<TNouImage*>(Detall().Controls().last());
    ASSERT_NE(fixa, nullptr);
    EXPECT_TRUE(preguntat);
    EXPECT_FALSE(fixa->EsImatgeVariable);
    EXPECT_EQ(fixa->Imatge().Format, TImatgeInforme::Bmp) << "the picture is embedded";
    EXPECT_TRUE(fixa->Fichero().isEmpty());

    Tria(7);
    // A variable picture asks for its properties (its field), not for a file.
    bool propietatsVariable = false;
    ResponModal("TFPropImatge", [&](QWidget* parModal) {
        propietatsVariable = true;
        static_cast<QDialog*>(parModal)->reject();
    });
    Arrossega(&VistaDetall(), QPoint(600, 20), QPoint(660, 60));
    EXPECT_TRUE(propietatsVariable);
    auto* variable = dynamic_cast<TNouImage*>(Detall().Controls().last());
    ASSERT_NE(variable, nullptr);
    // If the second drag made nothing, last() would still be the first picture; this tells the two
    // cases apart.
    ASSERT_NE(variable, fixa);
    EXPECT_TRUE(variable->EsImatgeVariable);
    EXPECT_TRUE(variable->Imatge().EsBuida());
}

TEST_F(DesignSurfaceTest, ClicksSelectAndTheFirstOfSeveralIsMarkedRed)
{
    ObreDissenyador();
    TETiqueta* etiqueta = Item<TETiqueta>();
    TFormula* formula = Item<TFormula>();
    TNouShape* linia = Item<TNouShape>();
    ASSERT_TRUE(etiqueta && formula && linia);

    Envia(&Vista(etiqueta), QEvent::MouseButtonPress, QPoint(3, 3));
    Envia(&Vista(etiqueta), QEvent::MouseButtonRelease, QPoint(3, 3));
    ASSERT_EQ(Seleccio().count(), 1);
    auto* marc = dynamic_cast<TModiTot*>(Seleccio().Marc(0));
    ASSERT_NE(marc, nullptr);
    const QRect rect(etiqueta->Left(), etiqueta->Top(), etiqueta->Width(), etiqueta->Height());
    // A handle's place is a function of the item's rectangle alone, so three samples (the move
    // handle, a corner and an edge's middle) are compared with PosicioNansa for the same
    // rectangle.
    for (TNansa n : {TNansa::Moure, TNansa::DaltDreta, TNansa::BaixMig}) {
        ASSERT_NE(marc->Nansa(n), nullptr);
        EXPECT_TRUE(marc->Nansa(n)->isVisible());
        EXPECT_EQ(marc->Nansa(n)->geometry(), PosicioNansa(n, rect));
    }
    EXPECT_EQ(marc->Nansa(TNansa::Moure)->ColorPintat(), QColor(Qt::black));
    EXPECT_EQ(marc->parent(), etiqueta) << "the frame is owned by its item";
    EXPECT_TRUE(finestra_->BCopiar->isEnabled());
    CapturaFinestra(finestra_, QStringLiteral("DesignSurface_OneSelected"));

    Envia(&Vista(formula), QEvent::MouseButtonPress, QPoint(3, 3), Qt::ShiftModifier);
    Envia(&Vista(formula), QEvent::MouseButtonRelease, QPoint(3, 3), Qt::ShiftModifier);
    // The line is only 100 twips high against the formula's 340, so the click is made at y 1 to
    // stay inside its thin window.
    Envia(&Vista(linia), QEvent::MouseButtonPress, QPoint(3, 1), Qt::ShiftModifier);
    Envia(&Vista(linia), QEvent::MouseButtonRelease, QPoint(3, 1), Qt::ShiftModifier);
    // The selection keeps the order of the clicks, and the colours below depend on it: the first
    // item's move handle turns from black to red and the later ones are gray.
    ASSERT_EQ(Seleccio().Items(), (QList<TItemInforme*>{etiqueta, formula, linia}));
    QList<QColor> colors;
    for (TMarcSeleccio* m : Seleccio().Marcs())
        colors.append(static_cast<TModiTot*>(m)->Nansa(TNansa::Moure)->ColorPintat());
    EXPECT_EQ(colors, (QList<QColor>{Qt::red, Qt::gray, Qt::gray}));
    EXPECT_FALSE(marc->Nansa(TNansa::BaixMig)->isVisible()) << "several selected: no sizing handles";
    CapturaFinestra(finestra_, QStringLiteral("DesignSurface_ThreeSelected"));

    // The band over the page's empty right part selects nothing and clears the selection.
    Arrossega(&VistaDetall(), QPoint(700, 100), QPoint(720, 120));
    EXPECT_TRUE(Seleccio().isEmpty());
    EXPECT_FALSE(finestra_->BCopiar->isEnabled());
}

TEST_F(DesignSurfaceTest, TheMoveHandleTakesOverBeyondThreePixels)
{
    ObreDissenyador();
    TETiqueta* etiqueta = Item<TETiqueta>();
    ASSERT_NE(etiqueta, nullptr);
    const QPoint abans(etiqueta->Left(), etiqueta->Top());
    TVistaItemDisseny& vista = Vista(etiqueta);
    Envia(&vista, QEvent::MouseButtonPress, QPoint(10, 5));
    // Three pixels in both directions, six in sum, still do not start a move, while the later
    // (14,5) does with four in one direction: the distance is judged per axis and from the point
    // of the press.
    Envia(&vista, QEvent::MouseMove, QPoint(13, 8));
    auto* marc = static_cast<TModiTot*>(Seleccio().Marc(0));
    EXPECT_FALSE(marc->MouNansa()) << "3 pixels do not start a move";
    Envia(&vista, QEvent::MouseMove, QPoint(14, 5));
    EXPECT_TRUE(marc->MouNansa()) << "4 pixels do";
    // The events keep going to the item's view, which took the press, although the move handle is
    // now the one carrying the drag. From (10,5) to (50,45) is 40 pixels each way.
    Envia(&vista, QEvent::MouseMove, QPoint(50, 45));
    ASSERT_NE(marc->Cuadre(), nullptr);
    EXPECT_EQ(marc->Cuadre()->Rectangle().size(), QSize(etiqueta->Width(), etiqueta->Height()));
    Envia(&vista, QEvent::MouseButtonRelease, QPoint(50, 45));
    // The outline exists only during the drag; the release applies the move and removes it.
    EXPECT_EQ(marc->Cuadre(), nullptr);
    // 40 pixels right and down, on whole millimetres.
    EXPECT_NEAR(etiqueta->Left() - abans.x(), 40, 2);
    EXPECT_EQ((etiqueta->Top() - abans.y()) % 4, 0);
    EXPECT_NEAR(etiqueta->Top() - abans.y(), 40, 2);
    EXPECT_EQ(marc->Nansa(TNansa::Moure)->pos(), QPoint(etiqueta->Left() - 3, etiqueta->Top() - 3));
    CapturaFinestra(finestra_, QStringLiteral("DesignSurface_Moved"));
}

TEST_F(DesignSurfaceTest, AMultipleSelectionMovesTogetherAndStopsAtThePageEdge)
{
    ObreDissenyador();
    TETiqueta* etiqueta = Item<TETiqueta>();
    TFormula* formula = Item<TFormula>();
    ASSERT_TRUE(etiqueta && formula);
    Detall().GEnabled = false;
    // The casts give both pointers the common base type, without which the list would have no
    // single element type. Shift is held for the first click too, which simply selects that item.
    for (TItemInforme* item : {static_cast<TItemInforme*>(etiqueta), static_cast<TItemInforme*>(formula)}) {
        Envia(&Vista(item), QEvent::MouseButtonPress, QPoint(3, 3), Qt::ShiftModifier);
        Envia(&Vista(item), QEvent::MouseButtonRelease, QPoint(3, 3), Qt::ShiftModifier);
    }
    ASSERT_EQ(Seleccio().count(), 2);
    const QPoint etiquetaAbans(etiqueta->Left(), etiqueta->Top());
    const QPoint formulaAbans(formula->Left(), formula->Top());
    // The first item's move handle dragged 500 pixels right: the formula would leave the page.
    TNegre2* moure = static_cast<TModiTot*>(Seleccio().Marc(0))->Nansa(TNansa::Moure);
    ASSERT_TRUE(moure->isVisible());
    // Makes sure the drag really would push the formula off the page; otherwise the limit checked
    // below would not come into play.
    ASSERT_GT(formula->Left() + 500 + formula->Width(), Detall().Width());
    Arrossega(moure, QPoint(3, 3), QPoint(503, 3));
    // Each item is limited on its own: the label travels the full 500 pixels although the formula
    // beside it is stopped sooner, so the gap between them may change.
    EXPECT_NEAR(etiqueta->Left() - etiquetaAbans.x(), 500, 2);
    EXPECT_EQ(etiqueta->Top(), etiquetaAbans.y());
    EXPECT_LE(formula->Left() + formula->Width(), Detall().Width()) << "stopped at the edge";
    EXPECT_GE(formula->Left() + formula->Width(), Detall().Width() - 4);
    EXPECT_EQ(formula->Top(), formulaAbans.y());
}

TEST_F(DesignSurfaceTest, TheMoveHandleCarriesAnItemOntoAnotherPage)
{
    ObreDissenyador();
    TInforme& informe = *finestra_->Informe;
    // The first page of the report shown above the detail.
    TVistaPlanaDisseny* vistaCapcalera = nullptr;
    // Takes the first visible page other than the detail. It must be over 20 pixels high because
    // the drop ends at y 12 + 4 = 16 inside it.
    for (int i = 0; i < informe.count() && !vistaCapcalera; ++i)
        if (TVistaPlanaDisseny* v = TVistaPlanaDisseny::De(informe.Plana(i));
            v && i != informe.Detall && v->isVisible() && v->height() > 20)
            vistaCapcalera = v;
    ASSERT_NE(vistaCapcalera, nullptr);
    TPlanaDisseny& capcalera = vistaCapcalera->Plana();
    TETiqueta* etiqueta = Item<TETiqueta>();
    Envia(&Vista(etiqueta), QEvent::MouseButtonPress, QPoint(3, 3));
    Envia(&Vista(etiqueta), QEvent::MouseButtonRelease, QPoint(3, 3));
    TNegre2* moure = static_cast<TModiTot*>(Seleccio().Marc(0))->Nansa(TNansa::Moure);
    // The handle took the press and receives every later event, so the point on the other page is
    // turned into the handle's own coordinates by way of the screen's.
    const QPoint desti = moure->mapFromGlobal(vistaCapcalera->mapToGlobal(QPoint(300, 12)));
    Envia(moure, QEvent::MouseButtonPress, QPoint(3, 3));
    Envia(moure, QEvent::MouseMove, desti);
    Envia(moure, QEvent::MouseMove, desti + QPoint(8, 4));
    Envia(moure, QEvent::MouseButtonRelease, desti + QPoint(8, 4));
    EXPECT_EQ(etiqueta->Pare(), &capcalera);
    EXPECT_FALSE(Detall().Controls().contains(etiqueta));
    // The pages' item windows are looked up only after the pending events have run; the item's
    // change of page above is already visible without that.
    QApplication::processEvents();
    ASSERT_NE(vistaCapcalera->VistaItem(etiqueta), nullptr);
    EXPECT_EQ(VistaDetall().VistaItem(etiqueta), nullptr);
    // The same handle object is still in use: it has been given the new page's view as parent.
    EXPECT_EQ(moure->parentWidget(), vistaCapcalera) << "the frame follows its item";
    CapturaFinestra(finestra_, QStringLiteral("DesignSurface_OtherPage"));
}

TEST_F(DesignSurfaceTest, SizingHandlesKeepToThePageAndWholeMillimetres)
{
    ObreDissenyador();
    TFormula* formula = Item<TFormula>();
    ASSERT_NE(formula, nullptr);
    Detall().GEnabled = false;
    Envia(&Vista(formula), QEvent::MouseButtonPress, QPoint(3, 3));
    Envia(&Vista(formula), QEvent::MouseButtonRelease, QPoint(3, 3));
    auto* marc = static_cast<TModiTot*>(Seleccio().Marc(0));

    // The right edge dragged far beyond the page stops one pixel inside it.
    TNegre2* dreta = marc->Nansa(TNansa::DretaMig);
    Arrossega(dreta, QPoint(2, 2), QPoint(2000, 2));
    // Sizing stops one pixel short of the page's width, whereas a move may bring the item's right
    // edge up to the width itself.
    EXPECT_EQ(formula->Left() + formula->Width(), Detall().Width() - 1);

    // The bottom edge dragged so that the outline is 37 pixels high: 36 are applied.
    TNegre2* baix = marc->Nansa(TNansa::BaixMig);
    const int alcada = formula->Height();
    Envia(baix, QEvent::MouseButtonPress, QPoint(2, 2));
    // The pointer moves by 37 minus the present height, so the outline becomes 37 whatever that
    // height was. From 22 pixels it would go from y 2 to y 17, 15 pixels down.
    Envia(baix, QEvent::MouseMove, QPoint(2, 2 + 37 - alcada));
    ASSERT_NE(marc->Cuadre(), nullptr);
    EXPECT_EQ(marc->Cuadre()->Rectangle().height(), 37);
    Envia(baix, QEvent::MouseButtonRelease, QPoint(2, 2 + 37 - alcada));
    // While dragging, the outline follows the pointer exactly; the rounding to whole millimetres
    // comes with the release.
    EXPECT_EQ(formula->Height(), 36);
    CapturaFinestra(finestra_, QStringLiteral("DesignSurface_Sized"));
}

TEST_F(DesignSurfaceTest, AShiftDragOfAPictureCornerKeepsItsProportions)
{
    ObreDissenyador();
    TPlanaDisseny& detall = Detall();
    detall.GEnabled = false;
    // The bitmap is 80 by 40 and its frame 1200 by 600 twips, both two to one, so the proportions
    // already hold before the drag.
    TNouImage* imatge = ImatgeBmp(QSize(80, 40), Qt::blue);
    imatge->SetTBounds(7370, -170, 1200, -600);
    detall.RepintaItemsPlana();
    Envia(&Vista(imatge), QEvent::MouseButtonPress, QPoint(3, 3));
    Envia(&Vista(imatge), QEvent::MouseButtonRelease, QPoint(3, 3));
    auto* marc = static_cast<TModiTot*>(Seleccio().Marc(0));
    TNegre2* cantonada = marc->Nansa(TNansa::BaixDreta);
    Envia(cantonada, QEvent::MouseButtonPress, QPoint(2, 2), Qt::ShiftModifier);
    // The pointer goes 40 pixels right but only 10 down, against the 20 that a two-to-one picture
    // would need, so an outline that merely followed it would lose the proportions.
    Envia(cantonada, QEvent::MouseMove, QPoint(42, 12), Qt::ShiftModifier);
    ASSERT_NE(marc->Cuadre(), nullptr);
    const QSize contorn = marc->Cuadre()->Rectangle().size();
    EXPECT_NEAR(contorn.width(), 2 * contorn.height(), 1) << "the picture is twice as wide as high";
    EXPECT_NE(contorn.height(), imatge->Height() + 10 - 1) << "not the pointer's own height";
    Envia(cantonada, QEvent::MouseButtonRelease, QPoint(42, 12), Qt::ShiftModifier);
    // An edge's middle does not keep them.
    TNegre2* dreta = marc->Nansa(TNansa::DretaMig);
    Envia(dreta, QEvent::MouseButtonPress, QPoint(2, 2), Qt::ShiftModifier);
    Envia(dreta, QEvent::MouseMove, QPoint(30, 2), Qt::ShiftModifier);
    EXPECT_EQ(marc->Cuadre()->Rectangle().height(), imatge->Height());
    Envia(dreta, QEvent::MouseButtonRelease, QPoint(30, 2), Qt::ShiftModifier);
}

// The drop is handed to the view's event through a QObject reference, because event is public
// there and protected in QWidget; being virtual, it still reaches the view's own handling.
TEST_F(DesignSurfaceTest, AFieldListEntryWithABlankDropsBetweenBrackets)
{
    ObreDissenyador();
    QMimeData dades;
    dades.setData(QString::fromLatin1(kMimeCampDisseny), QByteArrayLiteral("A B"));
    QDropEvent deixa(QPointF(400, 100), Qt::CopyAction, &dades, Qt::LeftButton, Qt::NoModifier);
    const int abans = int(Detall().Controls().size());
    // Delivered as the drag manager delivers a drop to its target (sendEvent needs a live drag).
    static_cast<QObject&>(VistaDetall()).event(&deixa);
    ASSERT_EQ(int(Detall().Controls().size()), abans + 1);
    auto* formula = dynamic_cast<TFormula*>(Detall().Controls().last());
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->Text, QStringLiteral("[A B]"));
    EXPECT_NE(VistaDetall().VistaItem(formula), nullptr);
}

// The designer's drawing of every kind of item: a formula's format sample, a label without text,
// a figure in its brush, an embedded picture, a barcode's sample.
TEST_F(DesignSurfaceTest, ItemsAreDrawnAsTheDesignerShowsThem)
{
    ObreDissenyador();
    TPlanaDisseny& detall = Detall();
    TInforme& informe = *finestra_->Informe;
    auto* buida = new TETiqueta(&informe);
    buida->SetPare(&detall);
    buida->SetTBounds(567, -1417, 1701, -340);
    auto* figura = new TNouShape(&informe);
    figura->SetShape(TMyShapeType::mstRectangle);
    // Only the middle byte is set, so the colour is the same green whichever end red is on, and
    // the pixel check below does not depend on the byte order.
    figura->SetBrush({0x00C000, TBrushStyle::bsSolid});
    figura->SetPare(&detall);
    figura->SetTBounds(7370, -170, 1134, -1134);
    TNouImage* imatge = ImatgeBmp(QSize(40, 30), Qt::red);
    imatge->SetTBounds(9070, -170, 1134, -1134);
    auto* codi = new TCodiBarresEAN(&informe);
    codi->Expresion = QStringLiteral("CLI.CODIGO");
    codi->SetPare(&detall);
    codi->SetTBounds(2835, -1134, 2268, -850);
    detall.RepintaItemsPlana();
    QApplication::processEvents();

    TFormula* formula = Item<TFormula>();
    EXPECT_EQ(formula->MascaraFormat(), QStringLiteral("9.999.999,99"));
    EXPECT_EQ(Vista(formula).toolTip(), QStringLiteral("9.999.999,99")) << "the hint is the sample";
    EXPECT_EQ(buida->TextDisseny(), QString(100, QLatin1Char('?')));
    const QImage pintada = Vista(figura).grab().toImage();
    // Read at the centre, away from any border drawn along the edges.
    EXPECT_EQ(pintada.pixelColor(pintada.width() / 2, pintada.height() / 2), QColor(0, 0xC0, 0));
    const QImage foto = Vista(imatge).grab().toImage();
    EXPECT_EQ(foto.pixelColor(foto.width() / 2, foto.height() / 2), QColor(Qt::red)) << "stretched into its frame";
    EXPECT_EQ(Vista(codi).toolTip(), QStringLiteral("CLI.CODIGO"));
    const QImage barres = Vista(codi).grab().toImage();
    int negres = 0;
    // Goes along the middle row, leaving out two pixels at each side so that a border is not taken
    // for a bar. At a width of 150, more than 30 dark pixels are needed.
    for (int x = 2; x < barres.width() - 2; ++x)
        if (barres.pixelColor(x, barres.height() / 2).lightness() < 60)
            ++negres;
    EXPECT_GT(negres, barres.width() / 5) << "the EAN-13 sample's bars";
    CapturaFinestra(finestra_, QStringLiteral("DesignSurface_Items"));
}

TEST_F(DesignSurfaceTest, ThePageMenuClearsTheExportColumns)
{
    ObreDissenyador();
    TFormula* formula = Item<TFormula>();
    ASSERT_EQ(formula->CoordenadaExport, 13);
    QStringList visibles;
    // The page's menu blocks inside the context menu event below, so the work on it is queued
    // first and runs from the menu's own event loop. The captured locals stay alive because
    // sendEvent has not returned yet.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        CapturaFinestra(menu, QStringLiteral("DesignSurface_PageMenu"));
        for (QAction* a : menu->actions())
            if (a->isVisible())
                visibles.append(a->text());
        // Commands are found by the text read from the resource and not by their position, so
        // hidden entries do not matter.
        for (QAction* a : menu->actions())
            if (a->text() == TextInforme(&textos_, 40536))
                a->trigger();
        // Triggering an action from code does not close the menu; without this the menu's loop,
        // and with it sendEvent, would not end.
        menu->close();
    });
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(600, 100), VistaDetall().mapToGlobal(QPoint(600, 100)));
    QApplication::sendEvent(&VistaDetall(), &clic);
    EXPECT_EQ(visibles, (QStringList{TextInforme(&textos_, 40532), TextInforme(&textos_, 40536)}))
        << "the external page's commands stay hidden on a page of the report";
    EXPECT_EQ(formula->CoordenadaExport, 0);
}

TEST_F(DesignSurfaceTest, AnExternalPageThatCannotBeReadIsToldInTheReportEnginesMessageBox)
{
    ObreDissenyador();
    Detall().SetExterna(true);
    Detall().Fitxer = QStringLiteral("C:\\VELTR\\NOHAY.PLA");
    QString titol, missatge;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // Armed inside the menu's callback and before the trigger, since the message box opens
        // while the action is being carried out.
        ResponModal("TStdDialog", [&](QWidget* parModal) {
            auto* dialeg = static_cast<TStdDialog*>(parModal);
            titol = dialeg->windowTitle();
            missatge = dialeg->Texto->toPlainText();
            CapturaFinestra(dialeg, QStringLiteral("DesignSurface_ExternalPageUnreadable"));
            dialeg->done(1);
        });
        for (QAction* a : menu->actions())
            if (a->text() == TextInforme(&textos_, 40530))
                a->trigger();
        menu->close();
    });
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(600, 10), VistaDetall().mapToGlobal(QPoint(600, 10)));
    QApplication::sendEvent(&VistaDetall(), &clic);
    EXPECT_EQ(titol, TextInforme(&textos_, 40002));
    // RecarregaExterna returns the reason as text and an empty string on success, so a second call
    // gives the expected message. Both sides are simplified because the dialog may break lines or
    // space the text differently.
    const QString esperat = Detall().RecarregaExterna();
    ASSERT_FALSE(esperat.isEmpty());
    EXPECT_EQ(missatge.simplified(), esperat.simplified());
}

TEST_F(DesignSurfaceTest, AnItemsWindowFollowsTheControlOrder)
{
    ObreDissenyador();
    TETiqueta* etiqueta = Item<TETiqueta>();
    ASSERT_NE(etiqueta, nullptr);
    // If the label were already last, bringing it to the front would prove nothing.
    ASSERT_NE(Detall().Controls().last(), etiqueta);
    // The item's menu (the designer window's) brings it to the front.
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(4, 4), Vista(etiqueta).mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(&Vista(etiqueta), &clic);
    // Unlike the page's menu, this one does not block: sendEvent returns with the menu still open,
    // so it can be handled here without a timer.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions())
        if (a->text() == TextInforme(&textos_, 42001))
            a->trigger();
    menu->close();
    ASSERT_EQ(Detall().Controls().last(), etiqueta);
    QApplication::processEvents();
    // Qt keeps sibling widgets in stacking order in the parent's children list, the topmost last.
    // The view also holds other children, such as the selection handles, so only visible item
    // views are considered.
    const QObjectList fills = VistaDetall().children();
    int ultimItem = -1;
    for (int i = 0; i < fills.size(); ++i)
        if (auto* vista = dynamic_cast<TVistaItemDisseny*>(fills[i]); vista && vista->isVisible())
            ultimItem = i;
    ASSERT_GE(ultimItem, 0);
    EXPECT_EQ(dynamic_cast<TVistaItemDisseny*>(fills[ultimItem])->Item(), etiqueta) << "its window on top";
}

TEST_F(DesignSurfaceTest, TheRulersMarkMillimetres)
{
    ObreDissenyador();
    TRegla* regla = finestra_->ReglaVertical;
    ASSERT_NE(regla, nullptr);
    regla->SetBounds(regla->x(), regla->y(), regla->width(), 400);
    // The list of marks is filled by painting, and grab forces a paint at the new height. Decimes
    // counts tenths of a millimetre, so 1150 is 115 mm.
    regla->grab();
    ASSERT_FALSE(regla->MarquesPintades().isEmpty());
    EXPECT_EQ(regla->MarquesPintades().last().Decimes, 1150) << "a 400-pixel ruler marks to 115 mm";
    // The oversized request is dropped whole and not cut to the limit: the height stays at the 400
    // set before.
    regla->SetBounds(regla->x(), regla->y(), regla->width(), 100000);
    EXPECT_EQ(regla->height(), 400) << "taller than 32500 twips is ignored";
}

}  // namespace

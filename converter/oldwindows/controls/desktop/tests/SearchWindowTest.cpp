// The old record search window opened as its callers open it (PresentarFinestraCerques on a
// company table after the converter's start-up): typing seeks the column's tag with accents
// folded, wildcards scan from the top and Page Down goes to the next match, a "?" in a numeric
// column leaves the list where it was, Backspace in an empty code edit cancels, more than five
// fields answer 2 without showing, the height is remembered, OK moves the caller's synchronised
// table, the configuration button opens the column chooser, pictures are looked up company first.

#include "SearchTables.h"

#include "CapturaFinestres.h"
#include "ColumnLayoutsGrid.h"
#include "M61BUSCA.h"
#include "M61BUSGR.h"
#include "M61SGRID.h"
#include "M61DBGrid.h"
#include "M61DataSource.h"
#include "M61Edit.h"

#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Fixture for windows on the customers' table in slot 2. origen_ is the data source handed to the
// window, and clients_ points at the same table, so a test can read where the window's search left
// the current record.
class SearchWindow : public SearchTables {
protected:
    void SetUp() override
    {
        SearchTables::SetUp();
        Empresa();
        if (HasFatalFailure())
            return;
        clients_ = &DonaTaulaFitxer(2);
        origen_.PosaDataSet(clients_);
        // The remembered heights outlive a window, so they are reset here; otherwise a height left
        // by one test would change the opening size in the next.
        AlturesFinestraCerca() = TAlturesCerca{};
    }
    void TearDown() override
    {
        // origen_ is a member and outlives TearDown, so it lets go of the table before the base
        // class takes the framework down.
        origen_.PosaDataSet(nullptr);
        SearchTables::TearDown();
    }

    // The search columns the customers' windows offer: code by TAG1, name by TAG2.
    void Columnes(TBuscar& parFinestra)
    {
        // The two lists go by position: each field is searched through the tag at the same index.
        // They must be filled before PreparaTags, and filled again for every opening, because
        // closing the window empties them.
        parFinestra.DataSourceTaula1 = &origen_;
        parFinestra.LlistaCamps = {QStringLiteral("C_CODIGO"), QStringLiteral("C_NOMBRE")};
        parFinestra.LlistaTags = {QStringLiteral("TAG1"), QStringLiteral("TAG2")};
        parFinestra.BuscarPerDescripcio = true;
        parFinestra.PreparaTags(&origen_);
    }

    // Replaces the edit's text as a user would, key by key, so that the window's search reacts to
    // each letter. The focus is settled first, and the old text is selected and deleted, so a
    // second search does not append to the first.
    static void Escriu(TM61Edit* parEdit, const QString& parText)
    {
        parEdit->window()->activateWindow();
        parEdit->setFocus();
        QApplication::processEvents();
        parEdit->selectAll();
        QTest::keyClick(parEdit, Qt::Key_Delete);
        // QTest types ASCII only: other letters go as plain key events with their text.
        for (const QChar lletra : parText) {
            // In "garcía" five letters take this path and only the í, whose code is above 127, is
            // sent as a built event. Both ways deliver at once, so the letters keep their order.
            if (lletra.unicode() < 128) {
                QTest::keyClick(parEdit, char(lletra.unicode()));
                continue;
            }
            QKeyEvent premuda(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(lletra));
            QApplication::sendEvent(parEdit, &premuda);
            QKeyEvent deixada(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(lletra));
            QApplication::sendEvent(parEdit, &deixada);
        }
    }

    // An empty name stands for a table at its end, so a search that ran off the list cannot be
    // mistaken for one that stayed on a record.
    QString NomActual() { return clients_->Eof() ? QString() : clients_->FieldByName(QStringLiteral("C_NOMBRE")).AsString(); }

    TM61Taula* clients_ = nullptr;
    TM61DataSource origen_;
};

TEST_F(SearchWindow, TypingSeeksFoldedAndWildcardsScanFromTheTopToEachMatch)
{
    TBuscar& finestra = Buscar();
    Columnes(finestra);
    QStringList vistos;
    bool focusInicial = false;
    // Queued now, run later: the body starts once PresentarFinestraCerques below enters its loop,
    // and AceptarClick at its end lets that call return. The captured locals are still alive, as
    // the test is blocked in that call.
    Respon([&] {
        focusInicial = finestra.ConcepteBusca->hasFocus();
        // The accent and the lower case are both folded: "garcía" lands on GARCIA RUIZ, ANA.
        Escriu(finestra.ConcepteBusca, QStringLiteral("garcía"));
        vistos << NomActual();
        CapturaFinestra(&finestra, QStringLiteral("busqueda_registros"));
        // The star matches any beginning, so the first hit in name order is CABRERA ROS, EVA, with
        // the AB in its second and third letters. The scan starts from the top although the list
        // stood further down, on GARCIA.
        Escriu(finestra.ConcepteBusca, QStringLiteral("*AB"));
        vistos << NomActual();
        EXPECT_TRUE(finestra.CercaPerPatro());
        EXPECT_EQ(finestra.Lista->TexteCerca, QStringLiteral("*AB"));
        QTest::keyClick(finestra.ConcepteBusca, Qt::Key_PageDown);
        vistos << NomActual();
        QTest::keyClick(finestra.ConcepteBusca, Qt::Key_PageDown);
        vistos << NomActual();
        // Down the name order: LOPEZ ABAD, then ZABALA; at the last match the list stays.
        QTest::keyClick(finestra.ConcepteBusca, Qt::Key_PageDown);
        vistos << NomActual();
        CapturaFinestra(&finestra, QStringLiteral("busqueda_registros_patron"));
        // A "?" in the numeric code column moves nothing.
        Escriu(finestra.CodiBusca, QStringLiteral("25"));
        vistos << NomActual();
        // Moves to MARIA GIL first, so that the "?" that follows starts from a record other than
        // the one code 25 found; the same name twice at the end of the list shows that it moved
        // nothing.
        Escriu(finestra.ConcepteBusca, QStringLiteral("MAR"));
        vistos << NomActual();
        Escriu(finestra.CodiBusca, QStringLiteral("?"));
        vistos << NomActual();
        finestra.AceptarClick();
    });
    // Answers 1 for an accepted search; the cancelled ones below answer 2.
    EXPECT_EQ(finestra.PresentarFinestraCerques(), 1);
    EXPECT_TRUE(focusInicial);
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("GARCIA RUIZ, ANA"), QStringLiteral("CABRERA ROS, EVA"),
                                   QStringLiteral("LOPEZ ABAD, JUAN"), QStringLiteral("ZABALA MIR, JON"),
                                   QStringLiteral("ZABALA MIR, JON"), QStringLiteral("LOPEZ ABAD, JUAN"),
                                   QStringLiteral("MARIA GIL, S.L."), QStringLiteral("MARIA GIL, S.L.")}));
    // Closing resets the caller's lists.
    EXPECT_TRUE(finestra.LlistaCamps.isEmpty());
    EXPECT_EQ(finestra.TaulaInicial, 1);
}

TEST_F(SearchWindow, SixFieldsAnswerTwoUnshownAndBackspaceInAnEmptyCodeCancels)
{
    TBuscar& finestra = Buscar();
    finestra.DataSourceTaula1 = &origen_;
    finestra.DataSourceSincronitzar = &origen_;
    // Six entries, one over the limit. Two fields are repeated, since the number of entries is
    // what matters here.
    finestra.LlistaCamps = {QStringLiteral("C_CODIGO"), QStringLiteral("C_NOMBRE"), QStringLiteral("C_POBLAC"),
                            QStringLiteral("C_OBSERV"), QStringLiteral("C_NOMBRE"), QStringLiteral("C_CODIGO")};
    finestra.LlistaTags = QStringList(6, QString());
    finestra.PreparaTags(&origen_);
    bool mostrada = false;
    // Fires on each pass of an event loop and keeps mostrada set once the window was seen, even if
    // it has closed again by the time of the check.
    QTimer espia;
    QObject::connect(&espia, &QTimer::timeout, [&] { mostrada = mostrada || finestra.isVisible(); });
    espia.start(0);
    EXPECT_EQ(finestra.PresentarFinestraCerques(), 2);
    // If the refused call never ran a loop, the timer has not fired yet; this gives it a turn
    // before it is stopped.
    QApplication::processEvents();
    espia.stop();
    EXPECT_FALSE(mostrada);
    // Not shown, the shared window keeps none of the caller's data sources for the next caller.
    EXPECT_EQ(finestra.DataSourceTaula1, nullptr);
    EXPECT_EQ(finestra.DataSourceSincronitzar, nullptr);
    finestra.DataSourceTaula1 = &origen_;

    finestra.LlistaCamps.clear();
    finestra.LlistaTags.clear();
    Columnes(finestra);
    // Must come after Columnes, which turns the search by name on.
    finestra.BuscarPerDescripcio = false;
    Respon([&] {
        finestra.CodiBusca->setFocus();
        // The code edit is still empty, so the key has nothing to delete and closes the window
        // with answer 2.
        QTest::keyClick(finestra.CodiBusca, Qt::Key_Backspace);
    });
    EXPECT_EQ(finestra.PresentarFinestraCerques(), 2);
}

TEST_F(SearchWindow, TheHeightIsRememberedAndOkMovesTheSynchronisedTable)
{
    // A second table object on the same slot, with a position of its own. Its move to ZABALA can
    // therefore come only from the synchronising data source and not from the search on clients_.
    TM61Taula copia;
    AssignaTaula(copia, 2);
    copia.Obre();
    TM61DataSource sincronitzada;
    sincronitzada.PosaDataSet(&copia);
    TBuscar& finestra = Buscar();
    Columnes(finestra);
    finestra.DataSourceSincronitzar = &sincronitzada;
    int primeraAlcada = 0;
    Respon([&] {
        primeraAlcada = finestra.height();
        // The height to be remembered. The width is left as it is, and the first height was read
        // before this line so it can be compared with the minimum of 318.
        finestra.resize(finestra.width(), 520);
        Escriu(finestra.ConcepteBusca, QStringLiteral("zab"));
        // Return in the edit accepts the window, just as its OK button does: the answer is 1 and
        // the synchronised table moves.
        QTest::keyClick(finestra.ConcepteBusca, Qt::Key_Return);
    });
    EXPECT_EQ(finestra.PresentarFinestraCerques(), 1);
    EXPECT_GE(primeraAlcada, 318);
    EXPECT_EQ(copia.FieldByName(QStringLiteral("C_NOMBRE")).AsString(), QStringLiteral("ZABALA MIR, JON"));
    // The shared window keeps no data source of a caller that may be gone.
    EXPECT_EQ(finestra.DataSourceSincronitzar, nullptr);
    EXPECT_EQ(finestra.DataSourceTaula1, nullptr);

    // Needed again because closing cleared the fields, the tags and the data sources.
    Columnes(finestra);
    int segonaAlcada = 0;
    Respon([&] {
        // Read before anything resizes the window, so 520 can only be the height left by the
        // previous opening.
        segonaAlcada = finestra.height();
        CapturaFinestra(&finestra, QStringLiteral("busqueda_registros_520"));
        finestra.done(2);
    });
    EXPECT_EQ(finestra.PresentarFinestraCerques(), 2);
    EXPECT_EQ(segonaAlcada, 520);
    // The data source lets go of the local table before that table is closed.
    sincronitzada.PosaDataSet(nullptr);
    copia.Close();
}

TEST_F(SearchWindow, F3StepsToTheCallersNextTableAndBack)
{
    // A table with other field names (C_NUMERO, C_EMPRESA), so stepping to it changes more than
    // the file behind the list.
    TM61Taula& clientsKV = DonaTaulaFitxer(3);
    TM61DataSource segona;
    segona.PosaDataSet(&clientsKV);
    TBuscar& finestra = Buscar();
    Columnes(finestra);
    finestra.DataSourceTaula2 = &segona;
    QStringList taules;
    // Three readings: the table at opening, after the F3 key, and after a click on the F3 button.
    // With only two tables the second step wraps round, so the numbers read 2 and then 1.
    Respon([&] {
        taules << finestra.Lista->Taula()->TableName();
        // The F3 key reaches the window's F3 button.
        QTest::keyClick(finestra.CodiBusca, Qt::Key_F3);
        taules << finestra.Lista->Taula()->TableName() + QLatin1Char(' ') + QString::number(finestra.TaulaActual());
        finestra.M61BotoF3->click();
        taules << finestra.Lista->Taula()->TableName() + QLatin1Char(' ') + QString::number(finestra.TaulaActual());
        finestra.done(2);
    });
    EXPECT_EQ(finestra.PresentarFinestraCerques(), 2);
    EXPECT_EQ(taules, (QStringList{QStringLiteral("TXCLI01.DBF"), QStringLiteral("KVCLI01.DBF 2"), QStringLiteral("TXCLI01.DBF 1")}));
    EXPECT_EQ(finestra.DataSourceTaula2, nullptr);
    segona.PosaDataSet(nullptr);
}

TEST_F(SearchWindow, TheConfigurationButtonOpensTheColumnChooser)
{
    TBuscar& finestra = Buscar();
    Columnes(finestra);
    bool activat = false;
    QString obert;
    Respon([&] {
        activat = finestra.BotoConfigurar->isEnabled();
        // Queued before the click because the click does not return while the chooser is open;
        // this inner answer runs in the chooser's loop and closes it, and only then does the outer
        // answer go on to close the search window.
        Respon([&] {
            // Without a modal window obert stays empty, and the name check at the end fails
            // instead of a null pointer being used here.
            if (QWidget* selector = QApplication::activeModalWidget()) {
                obert = selector->objectName();
                CapturaFinestra(selector, QStringLiteral("busqueda_registros_columnas"));
                selector->close();
            }
        });
        finestra.BotoConfigurar->click();
        finestra.done(2);
    });
    finestra.PresentarFinestraCerques();
    EXPECT_TRUE(activat);
    EXPECT_EQ(obert, QStringLiteral("M61EGCF"));
}

TEST_F(SearchWindow, PicturesAreTheCompanysOwnFirstAndDrawnOnTheirCornerColour)
{
    // The company's code forms part of its own pictures' names: 07 gives the $Z007$$ in the second
    // file below.
    M61GLOB->CodiEmpresa = QStringLiteral("07");
    const QString carpeta = M61GLOB->DonaCarpetaDades() + QStringLiteral("IMG\\");
    ASSERT_TRUE(QDir().mkpath(CamiLocal(carpeta)));
    auto imatge = [&](const QString& parNom, QColor parColor) {
        QImage dibuix(400, 200, QImage::Format_RGB32);
        dibuix.fill(parColor);
        ASSERT_TRUE(dibuix.save(CamiLocal(carpeta + parNom), "JPG"));
    };
    // The same article in two files, told apart by colour: blue for the one common to all
    // companies, red for company 07's own. A red cell shows which was taken.
    imatge(QStringLiteral("KVARTACEITE.JPG"), QColor(0, 0, 255));
    imatge(QStringLiteral("KVART$Z007$$ACEITE.JPG"), QColor(255, 0, 0));
    TBuscar& finestra = Buscar();
    const QPixmap cella = finestra.CarregaImatgeCella(QStringLiteral("ACEITE"), QStringLiteral("KVART01.DBF"), QSize(95, 95));
    ASSERT_FALSE(cella.isNull());
    const QImage dibuixada = cella.toImage();
    // Pixel 47 is the centre of a cell of 95. The limits are loose, above 200 and below 60,
    // because JPEG does not keep the colours exactly.
    EXPECT_GT(QColor(dibuixada.pixel(47, 47)).red(), 200);    // the company's picture, in the middle
    EXPECT_LT(QColor(dibuixada.pixel(47, 47)).blue(), 60);
    EXPECT_EQ(finestra.ImatgesEnCache(), 1);
    // An article without a picture gives a null pixmap. It is asked for after the count above, so
    // it has no part in it.
    EXPECT_TRUE(finestra.CarregaImatgeCella(QStringLiteral("NOHAY"), QStringLiteral("KVART01.DBF"), QSize(95, 95)).isNull());
}

// The grid search window with its search edits: a star pattern jumps to the first matching row
// and Down steps between matching rows only; the window's width is fixed.
TEST_F(SearchWindow, TheGridSearchWindowFindsPatternsAndStepsBetweenMatches)
{
    const QStringList nombres = {QStringLiteral("ÁLVAREZ"), QStringLiteral("BENITO"), QStringLiteral("MARIANA"),
                                 QStringLiteral("NOGAL"), QStringLiteral("SANTANA")};
    // Fills the selection window: MostraLlistaSeleccio receives this function and hands it the
    // window to prepare.
    auto omple = [&](QWidget*, TM61BUSGRF* parFinestra) {
        parFinestra->AmbEditsBusca = true;
        parFinestra->ColumnaBusca = 1;
        // Gives the search edits their type and length by column: 4 characters for the code, 30
        // for the name. It captures nothing, so it can stay in the window after omple has
        // returned.
        parFinestra->TipusEdit = [](TM61SGrid*, int parCol, int, TM61TipusEdit& parTipus, int& parLongitud, int&, bool&) {
            parTipus = TM61TipusEdit::tCaracter;
            parLongitud = parCol == 0 ? 4 : 30;
        };
        TM61SGrid* grid = parFinestra->GridCerca;
        grid->PosaColumnes(2, 0);
        // One row more than the names, because row 0 holds the titles. A name at index i is thus
        // in row i + 1: MARIANA in row 3, SANTANA in row 5.
        grid->PosaRowCount(int(nombres.size()) + 1);
        grid->PosaCells(0, 0, QStringLiteral("Código"));
        grid->PosaCells(1, 0, QStringLiteral("Nombre"));
        for (int i = 0; i < nombres.size(); ++i) {
            grid->PosaCells(0, i + 1, QString::number(i + 1));
            grid->PosaCells(1, i + 1, nombres.at(i));
        }
    };
    QList<int> files;
    bool ampladaFixa = false;
    QString codi, descripcio, titols;
    Respon([&] {
        auto* finestra = qobject_cast<TM61BUSGRF*>(QApplication::activeModalWidget());
        ASSERT_NE(finestra, nullptr);
        ampladaFixa = finestra->minimumWidth() == finestra->maximumWidth();
        titols = finestra->GridCerca->Cells(0, 0) + QLatin1Char('|') + finestra->GridCerca->Cells(1, 0);
        // Finds ÁLVAREZ in row 1, so accents and case are folded here as well.
        Escriu(finestra->ConcepteBusca, QStringLiteral("alv"));
        files << finestra->GridCerca->Row();
        // "*ANA" first stops at MARIANA, row 3. The first Down passes over NOGAL in row 4 and
        // stops at SANTANA, row 5; the second finds no further match and stays there.
        Escriu(finestra->ConcepteBusca, QStringLiteral("*ANA"));
        files << finestra->GridCerca->Row();
        QTest::keyClick(finestra->ConcepteBusca, Qt::Key_Down);
        files << finestra->GridCerca->Row();
        QTest::keyClick(finestra->ConcepteBusca, Qt::Key_Down);
        files << finestra->GridCerca->Row();
        CapturaFinestra(finestra, QStringLiteral("busqueda_lista"));
        finestra->AceptarClick();
    });
    // The code and the description come back from columns 0 and 1 of the accepted row: 5 and
    // SANTANA.
    EXPECT_EQ(MostraLlistaSeleccio(omple, nullptr, codi, descripcio), 1);
    EXPECT_EQ(files, (QList<int>{1, 3, 5, 5}));
    EXPECT_TRUE(ampladaFixa);
    EXPECT_EQ(titols, QStringLiteral("Código|Nombre"));
    EXPECT_EQ(codi, QStringLiteral("5"));
    EXPECT_EQ(descripcio, QStringLiteral("SANTANA"));
}

// A company that allows pictures, with the images option saved in the articles' search layout.
class SearchWindowImages : public SearchTables {
protected:
    void SetUp() override
    {
        SearchTables::SetUp();
        Empresa({}, false, true);
        if (HasFatalFailure())
            return;
        // The company's table is assigned and opened before the layout is saved and before any
        // search window is asked for.
        AssignaTaula(M61GLOB->TaulaEmpresa(), 17);
        M61GLOB->TaulaEmpresa().Obre();
        articles_ = &DonaTaulaFitxer(9);
        origen_.PosaDataSet(articles_);
        AlturesFinestraCerca() = TAlturesCerca{};
        // A grid that is never shown. It serves only to describe three columns and save them as
        // the layout that the search window later reads.
        TM61DBGrid disseny;
        disseny.PosaDataSource(&origen_);
        // The search columns, and the supplier's reference as the user's extra column.
        for (const char* camp : {"A_CODIGO", "A_DESCRIP", "A_REF_PROV"})
            disseny.Columns().Add(QLatin1String(camp), QString(), 80);
        GravaColumnesGrid(disseny, 9, QLatin1Char('A'), true, QString(), 2, true);
        // The local grid lets go of origen_, which goes on to serve the test.
        disseny.PosaDataSource(nullptr);
        const QString carpeta = M61GLOB->DonaCarpetaDades() + QStringLiteral("IMG\\");
        ASSERT_TRUE(QDir().mkpath(CamiLocal(carpeta)));
        QImage dibuix(400, 200, QImage::Format_RGB32);
        dibuix.fill(QColor(0xC0, 0x30, 0x30));
        // The name carries company 001, the one this fixture installs, unlike the test above that
        // changes the code to 07.
        ASSERT_TRUE(dibuix.save(CamiLocal(carpeta + QStringLiteral("KVART$Z001$$ACEITE.JPG")), "JPG"));
    }
    void TearDown() override
    {
        origen_.PosaDataSet(nullptr);
        SearchTables::TearDown();
    }
    TM61Taula* articles_ = nullptr;
    TM61DataSource origen_;
};

TEST_F(SearchWindowImages, TheSavedImagesOptionShowsTheImageViewAtTheRememberedHeight)
{
    TBuscar& finestra = Buscar();
    finestra.DataSourceTaula1 = &origen_;
    // Only two fields are given here; the supplier's reference belongs to the saved layout and is
    // not one of the caller's search columns.
    finestra.LlistaCamps = {QStringLiteral("A_CODIGO"), QStringLiteral("A_DESCRIP")};
    finestra.LlistaTags = {QStringLiteral("TAG1"), QStringLiteral("TAG2")};
    finestra.PreparaTags(&origen_);
    // Each starts at the opposite of the value expected, so the test also fails if the answer
    // never ran.
    bool imatges = false, vistaVisible = false, llistaVisible = true;
    int alcada = 0;
    Respon([&] {
        imatges = finestra.ModeImatges();
        vistaVisible = finestra.DBGridAmbImatges->isVisible();
        llistaVisible = finestra.Lista->isVisible();
        alcada = finestra.height();
        // Paints the view at once instead of at the next pass of the loop, so the cells have been
        // drawn before the capture and before the window closes.
        finestra.DBGridAmbImatges->viewport()->repaint();
        CapturaFinestra(&finestra, QStringLiteral("busqueda_registros_imagenes"));
        finestra.done(2);
    });
    finestra.PresentarFinestraCerques();
    EXPECT_TRUE(imatges);
    EXPECT_TRUE(vistaVisible);
    EXPECT_FALSE(llistaVisible);
    // 650 at the first opening, less the spare space below the view.
    EXPECT_LE(alcada, 650);
    EXPECT_GT(alcada, 300);
    EXPECT_EQ(finestra.ImatgesEnCache(), 0);  // emptied at closing
}

}  // namespace

/*
 * Builds a small company on disk for each test and offers helpers that open a window on it and
 * drive its grid. SetUp runs two Python scripts for the data files, then describes the customers'
 * table by hand in the global module and indexes it from that description. A test then calls
 * ObreFinestraClients, which fills the table, window and grid members that the other helpers read,
 * so those helpers need it called first. TearDown undoes this in reverse before the base class
 * ends the framework.
 */
#pragma once

// The column tests' company: the converter started, company 01 of module TX with its customers'
// file TXCLI (slot 2, python3-dbf fixture, tags on the code and the upper-cased name), and a
// customers window holding a data grid over it with the user's saved or default columns, and the
// window's F3 button.

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "CapturaFinestres.h"
#include "ColumnLayoutsGrid.h"
#include "FieldDictionary.h"
#include "M61BOTO.h"
#include "M61DBGrid.h"
#include "M61DataSource.h"
#include "M61Edit.Regles.h"
#include "M61TAULA.h"
#include "TableList.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>

#include <memory>

class ColumnGrid : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(OLDFRAMEWORK_FIXTURES "/make_company.py"), LocalColumnes(QString())}),
                  0);
        // Both scripts write to the same folder, as an empty name makes LocalColumnes give the
        // folder itself.
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(OLDFRAMEWORK_FIXTURES "/../../../oldwindows/controls/tests/fixtures/make_column_clients.py"),
                                     LocalColumnes(QString()), QStringLiteral("TXCLI01.DBF")}),
                  0);
        PreparaEmpresaInstallada();
        // A failed ASSERT in a called function leaves only that function, so SetUp must stop here
        // itself.
        if (HasFatalFailure())
            return;
        M61DefFitx& clients = M61GLOB->Fitxers[2];
        clients.Nom = QStringLiteral("TXCLI");
        // One string holds both key expressions, parted by a null character.
        clients.Claus = QStringLiteral("C_CODIGO") + QChar(0) + QStringLiteral("UPPER(C_NOMBRE)");
        clients.Camps = std::make_unique<TCampoDefs>();
        // The chooser tests rely on this order: in the available list C_CODIGO is row 1, C_IMPORTE
        // row 3 and C_NUMERO row 5. With the title row that makes six rows, the memo C_NOTAS being
        // left out.
        clients.Camps->Afegeix(QStringLiteral("C_CODIGO"), 6, 0, quint8(TM61TipusEdit::tCaracter), 1);
        clients.Camps->Afegeix(QStringLiteral("C_NOMBRE"), 40, 0, quint8(TM61TipusEdit::tCaracter), 2);
        clients.Camps->Afegeix(QStringLiteral("C_IMPORTE"), 12, 2, quint8(TM61TipusEdit::tMoneda), 2);
        clients.Camps->Afegeix(QStringLiteral("C_ALTA"), 8, 0, quint8(TM61TipusEdit::tData), 2);
        clients.Camps->Afegeix(QStringLiteral("C_NUMERO"), 5, 0, quint8(TM61TipusEdit::tNumeric), 2);
        clients.Camps->Afegeix(QStringLiteral("C_NOTAS"), 10, 0, quint8(TM61TipusEdit::ttMemo), 0);
        for (const char* camp : {"C_NOMBRE", "C_IMPORTE", "C_ALTA", "C_NUMERO"})
            PosaAccesCamp(2, QLatin1String(camp), 2);
        // Comes after the definitions above, since the keys to index are passed in through
        // clients.
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXCLI01.DBF"), true, clients, M61GLOB->CarpetaEmpresa, false));
        // The user's layouts live in the data folder.
        QDir().mkpath(CamiLocal(M61GLOB->DonaCarpetaDades()));
        // A layout saved by an earlier test would otherwise replace the default columns.
        QFile::remove(FitxerCNG());
    }
    void TearDown() override
    {
        // The window goes first because its data source and grid still point at the table.
        finestra_.reset();
        // Null when the test opened no window or SetUp stopped early.
        if (taula_)
            taula_->Close();
        taula_.reset();
        StartedFramework::TearDown();
    }

    static QString LocalColumnes(const QString& parNom) { return CamiLocal(QStringLiteral("C:\\VELTR\\") + parNom); }
    static QString FitxerCNG() { return CamiLocal(M61GLOB->DonaCarpetaDades() + QStringLiteral("TXCLIA.CNG")); }

    // The customers window: the table open on its code tag, the grid with the saved or default
    // columns of user A, the F3 button.
    void ObreFinestraClients(bool parEdicioGlobal = false)
    {
        taula_ = std::make_unique<TM61Taula>();
        taula_->Name = QStringLiteral("TXCLI");
        ObreTaula(*taula_, 2);
        finestra_ = std::make_unique<QWidget>();
        finestra_->setObjectName(QStringLiteral("TXCLIF"));
        finestra_->setWindowTitle(QStringLiteral("Clientes"));
        finestra_->resize(820, 380);
        origen_ = new TM61DataSource(finestra_.get());
        origen_->PosaDataSet(taula_.get());
        grid_ = new TM61DBGrid(finestra_.get());
        grid_->setObjectName(QStringLiteral("DBGridClientes"));
        grid_->setGeometry(10, 10, 780, 300);
        grid_->Tag1Camp = QStringLiteral("C_CODIGO");
        grid_->Tag2Camp = QStringLiteral("C_NOMBRE");
        grid_->EsEdiGlo = parEdicioGlobal;
        if (parEdicioGlobal)
            grid_->Rectificacio = TRectificacio::reModif;
        grid_->PosaDataSource(origen_);
        botoF3_ = new TM61BotoF3(finestra_.get());
        botoF3_->move(10, 330);
        bool imatges = false;
        QString condicio;
        // SetUp removed the saved layout, so a first opening shows the default columns unless the
        // test has written a file.
        CarregaColumnesGridAmbTitols(*grid_, 2, taula_.get(), imatges, condicio, 0, false);
        finestra_->show();
        grid_->Refresca();
    }

    // Gives -1 when the grid has no such column.
    int Columna(const char* parCamp) const { return grid_->Columns().IndexDe(QLatin1String(parCamp)); }

    // A right click on the column's title and the pop-up menu's item (1 search, 2 end the search,
    // 3 replace).
    void MenuColumna(int parColumna, int parItem)
    {
        const QRect cella = grid_->RectCella(parColumna, 1);
        QContextMenuEvent clic(QContextMenuEvent::Mouse, cella.center(), grid_->mapToGlobal(cella.center()));
        // sendEvent delivers the click before returning, so the menu can be checked on the next
        // line.
        QApplication::sendEvent(grid_, &clic);
        ASSERT_TRUE(grid_->MenuCerca->isVisible());
        // The item number is a zero-based index into the actions, so 1 is the second one.
        QAction* item = grid_->MenuCerca->actions().at(parItem);
        // Triggering a disabled action does nothing, so without this check a test could go on with
        // no command run.
        ASSERT_TRUE(item->isEnabled() && item->isVisible()) << parItem;
        grid_->MenuCerca->hide();
        item->trigger();
    }

    // Reads the table's current record, so it shows where a search left the table, not what the
    // grid paints.
    QString CodiActual() const { return taula_->FieldByName(QStringLiteral("C_CODIGO")).AsString(); }

    std::unique_ptr<TM61Taula> taula_;
    std::unique_ptr<QWidget> finestra_;
    // Created on finestra_ and not deleted here; they must not be used once the window is reset.
    TM61DataSource* origen_ = nullptr;
    TM61DBGrid* grid_ = nullptr;
    TM61BotoF3* botoF3_ = nullptr;
};

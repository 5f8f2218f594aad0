/*
 * Builds a client company on disk, starts the framework over it and opens the clients' window as a
 * user would. The fixture's set-up writes the tables first, then opens the company and its main
 * window, and last writes the report library. ObreClients afterwards shows the window and leaves
 * it on its global-edit sheet. The window's pointer is kept at namespace level so that tear-down
 * can destroy the window before the main window that holds it.
 */
#pragma once

// Window tests that reach the grid listing as the user does: company 01 with its clients (code,
// name and address, written by python3-dbf), the clients' maintenance window opened through its
// operation on its global-edit sheet, and the generic layout "M61EGP" in the report library.

#include "ListingSteps.h"

#include "../../../maintenance/desktop/tests/ClientsCompanyFixture.h"

#include "M61DBGrid.h"
#include "M61MANTB.h"
#include "M61PagCt.h"
#include "OperationAccess.h"
#include "WindowOpening.h"

#include <QMdiArea>
#include <QPointer>
#include <QTabBar>

constexpr int kOperacioClientsEGP = 10050;

class TClientsLlistatF : public TClientsProvaF {
public:
    TClientsLlistatF() { FormCreateMANTR(); }
};

// A QPointer turns null when the window is destroyed elsewhere, so the delete in TearDown then
// does nothing instead of freeing it twice.
inline QPointer<TClientsLlistatF> FinestraClientsEGP;

class GridListingFixture : public ClientsCompanyFixture {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        textos_.setFitxer(QStringLiteral("TRTXNG01.DLL"));
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(std::make_shared<ServeiFals>()); };
        EscriuEmpresaClients(false);
        M61DefFitx& clients = PosaTaulesEmpresaClients();
        // The address must be described here as well as written by EscriuClients: both give it 40
        // characters, and it becomes the grid's third column.
        clients.Camps->Afegeix(QStringLiteral("C_DOMICIL"), 40, 0, 0, 2);
        EscriuClients();
        ObreEmpresaClients();
        M61GLOB->NomPrograma = QStringLiteral("TAXORA7");
        // The operation is passed without its 10000 base: 10050 gives 50.
        PosaNivellOperacio(kOperacioClientsEGP - 10000, 3);
        MostraFinestraPrincipalClients();
        // The generic layout: the listed table as "TABLA", the table's description as FICHERO.
        EscriuLlibreriaLlistats({{QStringLiteral("M61EGP"),
                                  InformeDetallLlistat(textos_, {QStringLiteral("TABLA")}, {}, QStringLiteral("Rejilla"),
                                                       [](TInforme& parInforme) {
                                                           parInforme.Plana(parInforme.CapPlana)->SetTBounds(0, 0, 11000, -720);
                                                       })}});
    }
    void TearDown() override
    {
        delete FinestraClientsEGP.data();
        finestraPrincipal_.reset();
        // The factory is shared by the whole process, so the ordinary printer is put back for the
        // tests that follow.
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(); };
        StartedFramework::TearDown();
    }

    static void EscriuClients()
    {
        PythonLlistat(QStringLiteral("import dbf, sys, os\n"
                                     "t = dbf.Table(sys.argv[1], 'C_CODIGO C(6); C_NOMBRE C(30); C_DOMICIL C(40)', "
                                     "dbf_type='db3', codepage='cp1252')\n"
                                     "t.open(dbf.READ_WRITE)\n"
                                     "t.append(('000001', 'Ana Pons', 'Carrer Major 1'))\n"
                                     "t.append(('000002', 'Bernat Roig', 'Plaça Nova 7'))\n"
                                     "t.close()\n"),
                      {LocalEmpresa(QStringLiteral("TXCLI01.DBF"))});
    }

    TClientsLlistatF* ObreClients()
    {
        TClientsLlistatF* finestra = nullptr;
        MostraFinestraMDI(finestra, kOperacioClientsEGP);
        // Recorded before events run, so TearDown can find the window whatever happens next.
        FinestraClientsEGP = finestra;
        QApplication::processEvents();
        QTabBar* pestanyes = finestra->PageControl->tabBar();
        // The tab is looked up from the sheet itself, so the click lands on it even if the order
        // of the sheets changes.
        QTest::mouseClick(pestanyes, Qt::LeftButton, Qt::NoModifier,
                          pestanyes->tabRect(finestra->PageControl->indexOf(finestra->EdGlo)).center());
        QApplication::processEvents();
        return finestra;
    }

    TFitxerDLL textos_;
    QTemporaryDir dir_;
    TVigilantModalsLlistat vigilant_;
};


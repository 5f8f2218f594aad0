#pragma once

// Steps of the listing run's window tests: the framework started as the converter starts it,
// a general report library (TXLRM.DBF in the data folder) written with report definitions over
// a client table that python3-dbf writes, the runs' printers on the fake printer service
// printing into numbered PDF files, and the readers of what they wrote.

#include "CapturaFinestres.h"
#include "ProcesPython.h"
#include "FakePrinterService.h"
#include "ListingLibrary.h"
#include "../../../../oldreports/desktop/tests/PdfPages.h"
#include "StartedFramework.h"

#include "AliasDef.h"
#include "DataServer.h"
#include "Etiqueta.h"
#include "Formula.h"
#include "Informe.h"
#include "InformeImpressio.h"
#include "InformeStreaming.h"
#include "M61IMTH.Finestra.h"
#include "M61IMTH.h"
#include "M61SGRID.h"
#include "M61TAULA.h"
#include "PrintQueuePrinters.h"
#include "TM61FDLG.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <atomic>

class ListingRunSteps : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        // The program's option (the old main window clears it; Ctrl on a print button sets it).
        DemanaDialegImpressio = false;
        ImpressoraFalsa();
    }
    void TearDown() override
    {
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(); };
        DemanaDialegImpressio = true;
        StartedFramework::TearDown();
    }

    // The runs print on the fake service, each printer into the next "impresN.pdf".
    void ImpressoraFalsa(bool parAmbImpressores = true)
    {
        auto servei = std::make_shared<ServeiFals>();
        if (!parAmbImpressores)
            servei->Noms.clear();
        CreaImpressoraLlistat() = [this, servei] {
            auto impressora = std::make_unique<tM72Printer>(servei);
            impressora->PosaFitxerPDF(pdfs_.filePath(QStringLiteral("impres%1.pdf").arg(++impressores_)));
            return impressora;
        };
    }
    QString Pdf(int parN) const { return pdfs_.filePath(QStringLiteral("impres%1.pdf").arg(parN)); }
    QStringList PdfsEscrits() const { return QDir(pdfs_.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name); }

    // The client table C:\VELTR\RUNCLI.DBF with n clients.
    static void EscriuClients(int parRegistres)
    {
        QString codi = QStringLiteral("import dbf,sys\n"
                                      "t=dbf.Table(sys.argv[1], 'NOMBRE C(20); IMPORTE N(10,3)', dbf_type='db3', "
                                      "codepage='cp1252')\n"
                                      "t.open(dbf.READ_WRITE)\n");
        for (int i = 1; i <= parRegistres; ++i)
            codi += QStringLiteral("t.append(('Cliente %1', %1.5))\n").arg(i);
        codi += QStringLiteral("t.close()\n");
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"), codi, CamiLocal(QStringLiteral("C:\\VELTR\\RUNCLI.DBF"))}),
                  0);
    }

    // A listing over RUNCLI (alias CLI): a title and a client's name a line; a page height below
    // A4's (twips) makes shorter pages.
    QByteArray Definicio(int parAlcadaPlana = 16838)
    {
        TInforme informe;
        informe.InicialitzaDisseny();
        informe.SetCapiPeuPlana(true);
        informe.SetCapiPeuInforme(false);
        for (int i = 0; i < informe.count(); ++i)
            informe.Plana(i)->SetTBounds(0, 0, 9000, -240);
        auto* taula = new NouTTableInforme(&informe);
        taula->Name = QStringLiteral("CLITaula");
        taula->Subdir = QStringLiteral("C:\\VELTR\\");
        taula->TableName = QStringLiteral("RUNCLI.DBF");
        auto* alias = new TAliasDef(&informe);
        alias->Name = QStringLiteral("AliasCLI");
        alias->Alias = QStringLiteral("CLI");
        alias->SetTaula(taula);
        informe.NomTaulaPrincipal = QStringLiteral("CLI");
        informe.SetMarIz(1134);
        informe.SetMarDe(1134);
        informe.SetMarSu(-1134);
        informe.SetMarIn(parAlcadaPlana >= 16838 ? -1134 : -(16838 - parAlcadaPlana));
        auto* etiqueta = new TETiqueta(&informe);
        etiqueta->Name = QStringLiteral("Item1");
        etiqueta->SetText(QStringLiteral("Clientes"));
        etiqueta->SetPare(informe.Plana(informe.CapPlana));
        etiqueta->SetTBounds(0, 0, 2880, -200);
        auto* nom = new TFormula(&informe);
        nom->Name = QStringLiteral("Item2");
        nom->Text = QStringLiteral("TRIM(CLI.NOMBRE)");
        nom->SetPare(informe.Plana(informe.Detall));
        nom->SetTBounds(1440, 0, 2880, -200);
        return informe.GuardaEnStream();
    }

    // Waits (serving the jobs' calls to this thread) until the queue is empty.
    static bool EsperaCuaBuida(int parMs = 60000)
    {
        return QTest::qWaitFor([] { return !HiHaTreballsImpressio(); }, parMs);
    }

    // The text of the next message box, answered with its first button (OK, Yes).
    void CapturaMissatge(QString& parText, int parResposta = m61r::Ok)
    {
        ResponModal("TM61FDLG", [&parText, parResposta](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            parText = dialeg->Texto->toPlainText();
            dialeg->done(parResposta);
        });
    }

    QTemporaryDir pdfs_;
    int impressores_ = 0;
};

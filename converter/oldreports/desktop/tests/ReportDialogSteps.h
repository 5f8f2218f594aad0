#pragma once

// Steps of the report-level dialogs' window tests: the designer opened on a library row whose
// report reads the clients file D3CLI (its alias CLI the main table, opened on reading), a
// group or many made in the definition, and the answers to the dialogs the designer's buttons
// open.

#include <QAbstractButton>
#include "ProcesPython.h"
#include <QDialog>
#include <QToolButton>

#include "M61BOTO.h"
#include "ReportDesignerSteps.h"

#include "AliasDef.h"
#include "StdDialog.h"
#include "TwipsMeasures.h"

#include <QProcess>
#include <QTextEdit>

class ReportDialogSteps : public ReportDesignerSteps {
protected:
    // An answer still waiting for a window that never came answers nothing in the next test.
    void TearDown() override
    {
        OblidaRespostesModals();
        ReportDesignerSteps::TearDown();
    }

    // D3CLI: NOMBRE C(20), IMPORTE N(12,2), FECHA D, one row per name.
    void EscriuClients(const QStringList& parNoms)
    {
        QString codi = QStringLiteral("import dbf,sys,datetime\n"
                                      "t=dbf.Table(sys.argv[1], 'NOMBRE C(20); IMPORTE N(12,2); FECHA D', "
                                      "dbf_type='db3', codepage='cp1252')\n"
                                      "t.open(dbf.READ_WRITE)\n");
        for (int i = 0; i < parNoms.size(); ++i)
            codi += QStringLiteral("t.append(('%1', %2.25, datetime.date(2026,1,%3)))\n").arg(parNoms[i]).arg(i + 1).arg(i + 1);
        codi += QStringLiteral("t.close()\n");
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"), codi, CamiLocal(QStringLiteral("C:\\VELTR\\D3CLI.DBF"))}),
                  0);
    }

    // Report and page headers and footers, the clients file as CLI (the main table, opened when
    // the definition is read), a formula of the name in the detail; parAjust changes the rest.
    QByteArray DefinicioClients(const std::function<void(TInforme&)>& parAjust = {})
    {
        TInforme informe;
        informe.SetFitxerIdioma(&textos_);
        informe.InicialitzaDisseny();
        informe.SetCapiPeuPlana(true);
        informe.SetCapiPeuInforme(true);
        for (int i = 0; i < informe.count(); ++i)
            informe.Plana(i)->SetTBounds(0, 0, 10000, -567);
        informe.SetMarIz(300);
        informe.SetMarDe(300);
        informe.SetMarSu(-300);
        informe.SetMarIn(-300);
        auto* taula = new NouTTableInforme(&informe);
        taula->Name = QStringLiteral("CLITaula");
        taula->Subdir = QStringLiteral("C:\\VELTR\\");
        taula->TableName = QStringLiteral("D3CLI.DBF");
        auto* alias = new TAliasDef(&informe);
        alias->Name = QStringLiteral("AliasCLI");
        alias->Alias = QStringLiteral("CLI");
        alias->SetTaula(taula);
        alias->PerAlias = true;
        alias->Activa = true;
        informe.NomTaulaPrincipal = QStringLiteral("CLI");
        auto* nom = new TFormula(&informe);
        nom->Name = QStringLiteral("Item1");
        nom->Text = QStringLiteral("CLI.NOMBRE");
        nom->SetPare(informe.Plana(informe.Detall));
        nom->SetTBounds(0, 0, 2880, -240);
        if (parAjust)
            parAjust(informe);
        // Written with its table open: the designer opens it again on reading.
        taula->Obre();
        return informe.GuardaEnStream();
    }

    TFInforme* ObreClients(const std::function<void(TInforme&)>& parAjust = {})
    {
        EscriuClients({QStringLiteral("ANA"), QStringLiteral("BERTA"), QStringLiteral("CARLOS")});
        EscriuLlibreria(QStringLiteral("TXLRD.DBF"), {{QStringLiteral("CLIENTES"), DefinicioClients(parAjust)}});
        TFInforme* finestra = ObreDissenyadorLlibreria(&textos_, nullptr, llibreria_, nullptr);
        EXPECT_TRUE(finestra);
        if (!finestra)
            return nullptr;
        finestra->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(finestra));
        finestra->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(finestra));
        return finestra;
    }

    TAliasDef* AliasClients(TFInforme& parFinestra)
    {
        for (const auto& [nom, alias] : parFinestra.Informe->NomsAlias)
            if (alias && alias->Alias == QLatin1String("CLI"))
                return alias;
        ADD_FAILURE() << "no alias CLI";
        return nullptr;
    }

    // The next message box of the report engine answered with OK; its text kept.
    void ResponMissatge(QString& parText)
    {
        ResponModal("TStdDialog", [&parText](QWidget* parCaixa) {
            auto* caixa = static_cast<TStdDialog*>(parCaixa);
            parText = caixa->Texto->toPlainText().trimmed();
            caixa->done(1);
        });
    }

    // A button of the designer's tool bar pressed as the user presses it.
    void Prem(QAbstractButton* parBoto)
    {
        ASSERT_TRUE(parBoto->isEnabled()) << parBoto->objectName().toStdString();
        QTest::mouseClick(parBoto, Qt::LeftButton);
        QApplication::processEvents();
    }

    QString Text(int parNumero) { return DonaTitolORecurs(&textos_, parNumero); }
};

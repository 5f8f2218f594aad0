#pragma once

// The company the window tests of the old maintenance bar and layout designer open their clients
// window in: company 01 written by the company script (record pictures on in its header table
// when asked), the tables TXINI to TXCLI in slots 17 to 22, the configuration table, the indexes,
// the company opened, and a main window with its MDI area as the old shell's. TClientsProvaF is
// a maintenance window of the shell's kind over the clients' code and name.

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "CompanyOpening.h"
#include "FieldDictionary.h"
#include "M61CTTAU.h"
#include "M61DEDIT.h"
#include "M61DataSource.h"
#include "M61MANTR.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QProcess>

#include <memory>

// Binds the clients table and its code and name; the window's own test sets its flags and ends
// its creation (FormCreateMANTR).
class TClientsProvaF : public TTM61MANTR {
public:
    TClientsProvaF()
    {
        setWindowTitle(QStringLiteral(" Fichero de Clientes"));
        Clients.Name = QStringLiteral("TXCLI");
        Clients.Tag = 1;
        ControladorTaules->Taules << &Clients;
        DataSource->PosaDataSet(&Clients);
        CODI->PosaDataField(QStringLiteral("C_CODIGO"));
        CODI->PosaDataSource(DataSource);
        DESCRIP->PosaDataField(QStringLiteral("C_NOMBRE"));
        DESCRIP->PosaDataSource(DataSource);
        TitolFitxer->setText(QStringLiteral("Clientes"));
    }
    ~TClientsProvaF() override
    {
        DataSource->PosaDataSet(nullptr);
        Clients.Close();
    }
    TM61Taula Clients;
};

class ClientsCompanyFixture : public StartedFramework {
protected:
    static constexpr int kTaulaClients = 22;

    static QString LocalEmpresa(const QString& parNom)
    {
        return CamiLocal(QStringLiteral("C:\\VELTR\\") + parNom);
    }

    // Company 01 written by the company script; parImatges turns record pictures on in its header
    // table.
    static void EscriuEmpresaClients(bool parImatges)
    {
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(OLDFRAMEWORK_FIXTURES "/make_company.py"), LocalEmpresa(QString())}),
                  0);
        if (!parImatges)
            return;
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"),
                                     QStringLiteral("import dbf,sys\nt=dbf.Table(sys.argv[1]);t.open(dbf.READ_WRITE)\n"
                                                    "t.add_fields('I_IMAGENES C(1)')\n"
                                                    "for r in t:\n    dbf.write(r, i_imagenes='S')\nt.close()\n"),
                                     LocalEmpresa(QStringLiteral("TXINI01.DBF"))}),
                  0);
    }

    // The table list from slot 17 on, the clients' fields their code and name; the clients'
    // definition is returned for the test's own fields and colours.
    static M61DefFitx& PosaTaulesEmpresaClients()
    {
        TM61GLOB& glob = *M61GLOB;
        glob.VersionsPrograma[2] = QStringLiteral("09.A100");
        glob.LletraUsuari = QLatin1Char('A');
        glob.CarpetaEmpresa = QStringLiteral("C:\\VELTR\\");
        const char* noms[] = {"TXINI", "TXINW", "TXACU", "TXCNF", "TXINC", "TXCLI"};
        const char* claus[] = {"I_EMPRESA", "W_DATO", "A_CODIGO", "C_IDENT", "", "C_CODIGO"};
        for (int n = 0; n < 6; ++n) {
            glob.Fitxers[size_t(17 + n)].Nom = QString::fromLatin1(noms[n]);
            glob.Fitxers[size_t(17 + n)].Claus = QString::fromLatin1(claus[n]);
        }
        M61DefFitx& clients = glob.Fitxers[kTaulaClients];
        clients.Camps = std::make_unique<TCampoDefs>();
        clients.Camps->Afegeix(QStringLiteral("C_CODIGO"), 6, 0, 0, 1);
        clients.Camps->Afegeix(QStringLiteral("C_NOMBRE"), 30, 0, 0, 2);
        return clients;
    }

    // The empty configuration table, the indexes of the users and of the company's tables (the
    // clients' file written before), and company 01 opened.
    static void ObreEmpresaClients()
    {
        TM61GLOB& glob = *M61GLOB;
        TM61Taula configuracio;
        configuracio.SetSubdir(QStringLiteral("C:\\VELTR\\"));
        configuracio.SetTableName(QStringLiteral("TXCNF01.DBF"));
        configuracio.CreaTaula({{QStringLiteral("C_IDENT"), 1, 20, 0}, {QStringLiteral("C_USUARIO"), 1, 1, 0},
                                {QStringLiteral("C_DATOS"), 16, 10, 0}});
        configuracio.Close();
        M61DefFitx usuaris;
        usuaris.Claus = QStringLiteral("U_CODIGO");
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral(".DBF"), true, usuaris, glob.CarpetaArrel, false));
        for (int slot = 17; slot <= kTaulaClients; ++slot)
            if (slot != 21)
                ASSERT_TRUE(RegeneraIndexs(glob.Fitxers[size_t(slot)].Nom + QStringLiteral("01"), true, glob.Fitxers[size_t(slot)],
                                           glob.CarpetaEmpresa, false));
        SeleccionaEmpresa(QStringLiteral("01"), true);
        ASSERT_TRUE(ObreTancaEmpresa(0));
    }

    // The shell's main window over the work area, shown; its MDI area is returned.
    QMdiArea* MostraFinestraPrincipalClients()
    {
        finestraPrincipal_ = std::make_unique<QMainWindow>();
        finestraPrincipal_->setObjectName(QStringLiteral("TransTXM61M72F"));
        auto* mdi = new QMdiArea(finestraPrincipal_.get());
        finestraPrincipal_->setCentralWidget(mdi);
        finestraPrincipal_->setGeometry(AreaTreball());
        finestraPrincipal_->show();
        PosaFinestraPrincipalM61(finestraPrincipal_.get());
        return mdi;
    }

    std::unique_ptr<QMainWindow> finestraPrincipal_;
};

// An old report run after the converter's start-up as its runner will drive it: the definition
// read back from its stream, its tables opened by the run, its pages asked for one by one on a
// preview canvas; and, started with "/MODOTEXTOOEM", its text-mode lines sent to a line printer
// in the DOS code page.

#include "AliasDef.h"
#include "ProcesPython.h"
#include "Etiqueta.h"
#include "Formula.h"
#include "Informe.h"
#include "StartedFramework.h"

#include "Llistats.Motor.Canvas.h"

#include <QProcess>

namespace {

// A line printer that keeps what it is sent: texts as they come, codes as "<n>".
class ImpressoraLinies : public TDispositiuDirecte {
public:
    void EnviaTexte(const QString& parText) override { Sortida += parText; }
    void EnviaCodi(int parCodi) override { Sortida += QStringLiteral("<%1>").arg(parCodi); }
    QString Sortida;
};

class ReportRunStartupTest : public StartedFramework {
protected:
    void EscriuClients()
    {
        const QString codi = QStringLiteral(
            "import dbf,sys\n"
            "t=dbf.Table(sys.argv[1], 'ZONA C(4); NOMBRE C(20)', dbf_type='db3', codepage='cp1252')\n"
            "t.open(dbf.READ_WRITE)\n"
            "t.append(('NORT', 'Camión'))\n"
            "t.append(('NORT', 'Peña'))\n"
            "t.append(('SUR', 'Sol'))\n"
            "t.close()\n");
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"), codi, CamiLocal(QStringLiteral("C:\\VELTR\\RUNCLI.DBF"))}),
                  0);
    }

    // The definition as a designer would have saved it: a group by zone, the names in the detail.
    QByteArray Definicio()
    {
        TInforme informe;
        informe.SetFitxerIdioma(&textos_);
        informe.InicialitzaDisseny();
        informe.SetCapiPeuPlana(true);
        informe.SetCapiPeuInforme(false);
        informe.AfegeixGrup();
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
        const int cap = informe.Detall - 1;
        informe.Plana(cap)->Formula = QStringList{QStringLiteral("CLI.ZONA")};
        informe.Plana(informe.Detall + 1)->Formula = QStringList{QStringLiteral("CLI.ZONA")};
        int n = 0;
        const auto item = [&](auto* parItem, int parPlana, qint32 parX) {
            parItem->Name = QStringLiteral("Item%1").arg(++n);
            parItem->SetPare(informe.Plana(parPlana));
            parItem->SetTBounds(parX, 0, 2880, -200);
        };
        auto* etiqueta = new TETiqueta(&informe);
        etiqueta->SetText(QStringLiteral("Zona"));
        item(etiqueta, cap, 0);
        auto* zona = new TFormula(&informe);
        zona->Text = QStringLiteral("CLI.ZONA");
        item(zona, cap, 1440);
        auto* nom = new TFormula(&informe);
        nom->Text = QStringLiteral("TRIM(CLI.NOMBRE)");
        item(nom, informe.Detall, 1440);
        return informe.GuardaEnStream();
    }

    std::unique_ptr<TInforme> Llegeix(const QByteArray& parDefinicio)
    {
        auto informe = std::make_unique<TInforme>();
        informe->LlegeixDeStreamTolerant(parDefinicio, QStringLiteral("RUNCLI.IFR"));
        informe->SetFitxerIdioma(&textos_);
        return informe;
    }

    TFitxerDLL textos_;
};

TEST_F(ReportRunStartupTest, ARunReadFromItsDefinitionPrintsItsGroupsOnThePreview)
{
    Arrenca({});
    textos_.setFitxer(QStringLiteral("TRTXNG01.DLL"));
    EscriuClients();
    std::unique_ptr<TInforme> informe = Llegeix(Definicio());
    tLLCanvasGravador gravador(1440);
    TCanvasInforme canvas(gravador, TTipusCanvasInforme::tciPreview);
    EXPECT_FALSE(informe->ImprimeixPagina(&canvas, 1));
    EXPECT_EQ(gravador.Textos(), (QStringList{"Zona", "NORT", QString::fromUtf8("Camión"), QString::fromUtf8("Peña"),
                                              "Zona", "SUR", "Sol"}));
    EXPECT_TRUE(informe->EsUltimPeu());
    informe->Atura();
    EXPECT_FALSE(informe->Executant());
}

TEST_F(ReportRunStartupTest, StartedForOemTextModeALinePrinterGetsTheDosLetters)
{
    Arrenca({QStringLiteral("/MODOTEXTOOEM")});
    textos_.setFitxer(QStringLiteral("TRTXNG01.DLL"));
    ASSERT_TRUE(M61GLOB->ModeTextOEM);
    EscriuClients();
    std::unique_ptr<TInforme> informe = Llegeix(Definicio());
    informe->SetCapiPeuPlana(false);
    ImpressoraLinies impressora;
    informe->Impressio.ImpressioDirecta = true;
    informe->Impressio.DispositiuDirecte = &impressora;
    EXPECT_FALSE(informe->ImprimeixPagina(nullptr, 1));
    // ó is 0xA2 and ñ 0xA4 in the DOS code page; each section one line, label and zone on one.
    EXPECT_EQ(impressora.Sortida, QStringLiteral("Zona      NORT\r\n"
                                                 "          Cami\u00A2n\r\n"
                                                 "          Pe\u00A4a\r\n"
                                                 "\r\n"
                                                 "Zona      SUR\r\n"
                                                 "          Sol\r\n"));
}

}  // namespace

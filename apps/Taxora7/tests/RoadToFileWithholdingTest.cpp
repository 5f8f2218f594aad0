// The road to the agency's file of the withholding returns 111, 115 and 123 and the instalment
// returns 130 and 131, through the screen only: each model marked on a company of its own, its
// return of the first quarter typed with its presentation date and saved, then its report group
// opened with F4 on the emptied window (or from the reports menu), the single-file row run with
// its questions typed, and the draft row run to the preview and exported to PDF.

#include "M72.Defs.Entorn.h"
#include "AdviserSteps.h"
#include "PreviewExportSupport.h"
#include "ProgramTestSupport.h"

#include "DeclarationWindow.h"
#include "FilingRecordHelpers.h"
#include "Llistats.Preview.h"
#include "M72.Defs.Funcions.h"
#include "M72.Finestres.Llista.h"
#include "M72.Finestres.Llistats.h"
#include "M72.GLOB.h"
#include "OperationProgressWindow.h"
#include "PassiveControls.h"
#include "MaintenanceLogic.h"
#include "QuestionControl.h"
#include "StringGrid.h"
#include "TX.Finestres.Empreses.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"
#include "WinPaths.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

// A return of the first quarter as the adviser types it, and where its file carries the result.
struct tCami {
    const char* Model;
    int Empresa;
    QList<std::pair<QString, QString>> Caselles;
    const char* CasellaResultat;
    Money Resultat;
    // Positions of the result and of the account on the model's page, counted from 1 at its "<".
    int PosicioResultat;
    int PosicioCompte;
};

const tCami cCami111{"111",
                     61,
                     {{"D_001", "2"}, {"D_002", "4000"}, {"D_003", "600"}, {"D_007", "1"}, {"D_008", "1000"}, {"D_009", "150"}},
                     "D_030",
                     Money(750),
                     521,
                     553};
// The same 111 of a company of its own, for the agency's page looked up through a proxy.
const tCami cCami111Proxy = [] {
    tCami cami = cCami111;
    cami.Empresa = 66;
    return cami;
}();
// The 115's withholding is proposed from its base (19 %).
const tCami cCami115{"115", 62, {{"D_001", "1"}, {"D_002", "1000"}}, "D_005", Money(190), 175, 206};
const tCami cCami123{"123", 63, {{"D_001", "1"}, {"D_002", "500"}, {"D_003", "95"}}, "D_008", Money(95), 226, 257};
// Yield 3500, 20 % of it.
const tCami cCami130{"130", 64, {{"D_001", "5000"}, {"D_002", "1500"}}, "D_019", Money(700), 415, 446};
// One activity under modules: 4 % of its net yield.
const tCami cCami131{"131", 65, {{"D_A01", "721.2"}, {"D_R01", "10000"}, {"D_P01", "4"}}, "D_015", Money(400), 562, 579};

// The return window's date takes four digits of year, the questions' date two.
const QString cDataPresentacio = QStringLiteral("20042018");
const QString cDataPregunta = QStringLiteral("200418");

// The fiscal data a company needs before any of its returns can be filed.
struct tDadesFiscals {
    QString Domicili;
    QString Localitat;
    QString Representant;
    QString NifRepresentant;
};
const tDadesFiscals cFiscalsTallers{QStringLiteral("Avda. de Aragón, 12"), QStringLiteral("50001 ZARAGOZA"),
                                     QStringLiteral("IBAÑEZ, ANGEL"), QStringLiteral("12345678Z")};

// The forms tab's presentation columns: on the agency's printed form, electronically.
constexpr int cColumnaImpres = 5;
constexpr int cColumnaTelematica = 6;

// The agency's amount in 17 positions: cents, zero-filled.
QByteArray ImportFitxer(const Money& parImport)
{
    return QByteArray::number(parImport.units() / 100).rightJustified(17, '0');
}

class RoadToFileWithholdingTest : public PassesAssessor {
protected:
    // The company typed with its fiscal data, the model marked (with its extra columns), the
    // companies window closed again.
    void EmpresaQuePresenta(int parNumero, const QList<tModelMarcat>& parModels)
    {
        ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
        TTXEMPMF* finestra = ObreEmpreses();
        ASSERT_NE(finestra, nullptr);
        EscriuA(finestra->Codi, QString::number(parNumero));
        Prem(Qt::Key_Return);
        ASSERT_EQ(finestra->Estat(), etAlta);
        const QList<std::pair<tM72Edit*, QString>> camps{
            {finestra->Descrip, cTallers.Nom},
            {finestra->PERSONA, cTallers.Persona},
            {finestra->DOMICILIO, cTallers.Domicili},
            {finestra->TELEFONO, cTallers.Telefon},
            {finestra->NOMBREFISCAL, cTallers.NomFiscal},
            {finestra->NIF, cTallers.Nif},
            {finestra->IBAN_BCO, cTallers.Iban},
            {finestra->DOMICILIOF, cFiscalsTallers.Domicili},
            {finestra->LOCALIDADF, cFiscalsTallers.Localitat},
            {finestra->REPRESENTANTE, cFiscalsTallers.Representant},
            {finestra->NIFR, cFiscalsTallers.NifRepresentant}};
        for (const auto& [camp, text] : camps) {
            ASSERT_NE(camp, nullptr);
            EscriuA(camp, text);
        }
        Prem(Qt::Key_Return);
        Clica(finestra->BotoFIN);
        ASSERT_EQ(finestra->Estat(), etMostra);
        ASSERT_EQ(Valor(QStringLiteral("SELECT E_NIF_REP FROM TXEMP WHERE E_NUMERO=:E"), parNumero).toString().trimmed(),
                  cFiscalsTallers.NifRepresentant);
        ASSERT_NO_FATAL_FAILURE(MarcaFormularis(finestra, parModels));
        finestra->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The return of the first quarter opened from its menu item, its boxes and presentation date
    // typed and saved; the window stays open on it.
    TTXMantenimentDeclaracioAbs* EscriuDeclaracio(const tCami& parCami)
    {
        TTXMantenimentDeclaracioAbs* finestra =
            ObreDeclaracio(QLatin1String(parCami.Model), parCami.Empresa, peTrimestre1);
        EXPECT_NE(finestra, nullptr);
        if (!finestra)
            return nullptr;
        EXPECT_EQ(finestra->Estat(), etMostra);
        if (finestra->Estat() != etMostra)
            return nullptr;
        QList<std::pair<QString, QString>> caselles = parCami.Caselles;
        caselles << std::pair{QStringLiteral("D_FECHA"), cDataPresentacio};
        EscriuCamps(finestra, caselles);
        if (HasFatalFailure())
            return nullptr;
        // A box entered with a click is accepted by its Intro; FIN at the buttons would print.
        if (finestra->Estat() == etModificant)
            Clica(finestra->BotoFIN);
        EXPECT_EQ(finestra->Estat(), etMostra);
        EXPECT_EQ(finestra->Posicio(), poMRBotons);
        return finestra;
    }

    Money Casella(const tCami& parCami, const char* parCamp)
    {
        return Money::fromVariant(Valor(QStringLiteral("SELECT %1 FROM TX%2 WHERE D_EMPRESA=:E AND D_PERIODO='1T' AND D_NUM_DEC=0")
                                            .arg(QLatin1String(parCamp), QLatin1String(parCami.Model)),
                                        parCami.Empresa));
    }

    // F4 on the return window emptied with its INT button: the model's report group.
    TM72LLISTF* GrupAmbF4(TTXMantenimentDeclaracioAbs* parFinestra)
    {
        Clica(parFinestra->BotoINT);
        EXPECT_EQ(parFinestra->Estat(), etBuit);
        EXPECT_TRUE(parFinestra->BotoF4->isEnabled());
        Prem(Qt::Key_F4);
        return FinestraLlistats();
    }

    // The reports menu's item of the model's group.
    TM72LLISTF* GrupDelMenu(int parTag)
    {
        QAction* accio = principal->AccioMenu(parTag);
        EXPECT_TRUE(accio && accio->isEnabled()) << parTag;
        if (!accio || !accio->isEnabled())
            return nullptr;
        accio->trigger();
        QCoreApplication::processEvents();
        return FinestraLlistats();
    }

    // A click on the fixed report of that class: its options fill the window's panel.
    void TriaFila(TM72LLISTF* parFinestra, const QString& parClasse)
    {
        TriaFilaGrup(parFinestra, parClasse);
        ASSERT_NE(parFinestra->DefinicioFinestraActual(), nullptr);
        ASSERT_EQ(parFinestra->DefinicioFinestraActual()->NomClasse(), parClasse);
    }

    // The questions answered as typed (each left with Intro), then Intro on to the run button.
    void Respon(TM72LLISTF* parFinestra, int parEmpresa, const QString& parData)
    {
        QWidget* opcions = parFinestra->FinestraOpcions;
        auto* periode = opcions->findChild<tM72Preg*>(QStringLiteral("Periodo"));
        auto* empresa = opcions->findChild<tM72Preg*>(QStringLiteral("NumeroEmpresa"));
        auto* data = opcions->findChild<tM72Edit*>(QStringLiteral("Fecha"));
        ASSERT_TRUE(periode && empresa && data);
        EscriuA(periode->Editor(), QStringLiteral("1T"));
        Prem(Qt::Key_Return);
        EscriuA(empresa->Editor(), QString::number(parEmpresa));
        Prem(Qt::Key_Return);
        EscriuA(data, parData);
        Prem(Qt::Key_Return);
        // The folder of a file is the last question; Intro there leaves the questions for the run
        // button, which a file's row without a preview does not keep enabled.
        for (int i = 0; i < 3 && opcions->isAncestorOf(QApplication::focusWidget()); ++i)
            Prem(Qt::Key_Return);
        ASSERT_FALSE(opcions->isAncestorOf(QApplication::focusWidget()));
    }

    static QString FitxerAEAT(const tCami& parCami)
    {
        return winpaths::toLocal(DonaCarpetaAEAT() + QLatin1String(parCami.Model)
                                 + QStringLiteral("%1.TXT").arg(parCami.Empresa, 4, 10, QLatin1Char('0')));
    }

    // The single-file row run with FIN: the file of the company in the filing folder, read back;
    // no message box on the way.
    QByteArray PresentaFitxer(TM72LLISTF* parFinestra, const tCami& parCami, const QString& parCaptura = QString())
    {
        const QString fitxer = FitxerAEAT(parCami);
        QFile::remove(fitxer);
        TriaFila(parFinestra, QStringLiteral("tTXT") + QLatin1String(parCami.Model));
        if (HasFatalFailure())
            return {};
        Respon(parFinestra, parCami.Empresa, cDataPregunta);
        if (HasFatalFailure())
            return {};
        if (!parCaptura.isEmpty())
            CapturaFinestra(parFinestra, parCaptura);
        EXPECT_TRUE(parFinestra->BotoFIN->isEnabled());
        EXPECT_EQ(parFinestra->BotoFIN->TipusImatge(), tBoto_FIN_Gravar);
        Caixes caixes;
        Clica(parFinestra->BotoFIN);
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
        QFile escrit(fitxer);
        EXPECT_TRUE(escrit.open(QIODevice::ReadOnly)) << fitxer.toStdString();
        return escrit.readAll();
    }

    // The declarant's record in the agency's layout: model, year and period in the header, the
    // typed NIF and the period on the page, the result where the model's page keeps it.
    void ComprovaRegistre(const QByteArray& parLinia, const tCami& parCami, const char* parTipus = "U")
    {
        const QByteArray model(parCami.Model);
        ASSERT_GT(parLinia.size(), 330);
        EXPECT_EQ(parLinia.left(12), "<T" + model + "020181T");
        EXPECT_TRUE(parLinia.endsWith("</T" + model + "020181T0000>\r\n")) << parLinia.right(20).toStdString();
        EXPECT_EQ(parLinia.count("\r\n"), 1);
        const QByteArray pagina = parLinia.mid(328);
        EXPECT_EQ(pagina.left(11), "<T" + model + "01000>");
        // A result to pay, debited to the company's account that the return proposes: kind "U"
        // ("I" on the printed form), and the account written in both.
        EXPECT_EQ(Valor(QStringLiteral("SELECT D_PAG FROM TX%1 WHERE D_EMPRESA=:E AND D_PERIODO='1T' AND D_NUM_DEC=0")
                            .arg(QLatin1String(parCami.Model)),
                        parCami.Empresa)
                      .toString()
                      .trimmed(),
                  QStringLiteral("C"));
        EXPECT_EQ(pagina.mid(12, 1), parTipus);
        EXPECT_EQ(pagina.mid(parCami.PosicioCompte - 1, 34), cTallers.Iban.toLatin1().leftJustified(34, ' '))
            << pagina.toStdString();
        EXPECT_EQ(pagina.mid(13, 9), cTallers.Nif.toLatin1());
        EXPECT_EQ(pagina.mid(102, 4), "2018");
        EXPECT_EQ(pagina.mid(106, 2), "1T");
        EXPECT_EQ(pagina.mid(parCami.PosicioResultat - 1, 17), ImportFitxer(parCami.Resultat))
            << pagina.toStdString();
    }

    // The draft row run to the preview (INT) and exported from it: the PDF's text.
    tExportacio EsborranyAPdf(TM72LLISTF* parFinestra, const tCami& parCami, const QString& parCaptura)
    {
        tExportacio exportacio;
        TriaFila(parFinestra, QStringLiteral("tTXB") + QLatin1String(parCami.Model) + u'F');
        if (HasFatalFailure())
            return exportacio;
        Respon(parFinestra, parCami.Empresa, QString());
        if (HasFatalFailure())
            return exportacio;
        QTemporaryDir carpeta;
        bool mostrada = false;
        ResponModal("TLLPreviewF", [&](QWidget* parModal) {
            auto* preview = static_cast<TLLPreviewF*>(parModal);
            mostrada = true;
            CapturaFinestra(preview, parCaptura);
            exportacio = ExportaDesDePreview(preview, QDir(carpeta.path()).filePath(parCaptura + QStringLiteral(".pdf")));
            preview->Cancelar->click();
        });
        Caixes caixes;
        EXPECT_TRUE(parFinestra->BotoINT->isEnabled());
        Clica(parFinestra->BotoINT);
        EXPECT_TRUE(mostrada) << "no preview: " << caixes.Textos.join(u'\n').toStdString();
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
        return exportacio;
    }

    // The whole road of one model: the company, the return typed and saved, the group, the file
    // and the draft.
    TM72LLISTF* Cami(const tCami& parCami, const QList<tModelMarcat>& parMarcats, bool parDelMenu, const QString& parCaptura)
    {
        EmpresaQuePresenta(parCami.Empresa, parMarcats);
        if (HasFatalFailure())
            return nullptr;
        TTXMantenimentDeclaracioAbs* finestra = EscriuDeclaracio(parCami);
        if (!finestra)
            return nullptr;
        EXPECT_EQ(Casella(parCami, parCami.CasellaResultat), parCami.Resultat);
        EXPECT_EQ(Valor(QStringLiteral("SELECT D_FECHA FROM TX%1 WHERE D_EMPRESA=:E AND D_PERIODO='1T' AND D_NUM_DEC=0")
                            .arg(QLatin1String(parCami.Model)),
                        parCami.Empresa)
                      .toDate(),
                  QDate(2018, 4, 20));
        const int tagGrup = finestra->TagLlistats;
        TM72LLISTF* llistats = parDelMenu ? GrupDelMenu(tagGrup) : GrupAmbF4(finestra);
        EXPECT_NE(llistats, nullptr);
        if (!llistats)
            return nullptr;
        EXPECT_EQ(llistats->Grup()->DefineixPropietatsGrupLlistes().NumTagMenu, tagGrup);
        if (!parCaptura.isEmpty())
            CapturaFinestra(llistats, QStringLiteral("Taxora7_Camino_Grupo%1").arg(QLatin1String(parCami.Model)));

        const QByteArray fitxer = PresentaFitxer(llistats, parCami, parCaptura);
        ComprovaRegistre(fitxer, parCami);
        EXPECT_EQ(Valor(QStringLiteral("SELECT D_IND_PRE FROM TX%1 WHERE D_EMPRESA=:E AND D_PERIODO='1T' AND D_NUM_DEC=0")
                            .arg(QLatin1String(parCami.Model)),
                        parCami.Empresa)
                      .toString()
                      .trimmed(),
                  QStringLiteral("S"));

        const tExportacio exportacio =
            EsborranyAPdf(llistats, parCami, QStringLiteral("Taxora7_Camino_Borrador%1").arg(QLatin1String(parCami.Model)));
        EsperaExportacioCorrecta(exportacio, cTallers.Nom.left(12));
        const QString text = exportacio.Planes.join(u'\n');
        EXPECT_TRUE(text.contains(FormataImportMoneda(true, parCami.Resultat))) << text.toStdString();
        EXPECT_TRUE(text.contains(cTallers.Nif)) << text.toStdString();
        return llistats;
    }
};

TEST_F(RoadToFileWithholdingTest, The111IsFiledPrintedOnTheOfficialFormAndDrafted)
{
    // Presented electronically and on the printed form: both presentation columns marked.
    TM72LLISTF* llistats = Cami(cCami111, {{"111", cColumnaTrimestral}, {"111", cColumnaImpres}, {"111", cColumnaTelematica}},
                                false, QStringLiteral("Taxora7_Camino_Presentacion111"));
    ASSERT_NE(llistats, nullptr);
    EXPECT_EQ(Valor(QStringLiteral("SELECT E_111_PRE FROM TXEMP WHERE E_NUMERO=:E"), cCami111.Empresa).toString().trimmed(),
              QStringLiteral("X"));

    // The printed form writes the same company's file in the filing folder and tells where; the
    // redirect service gives no address here, which leaves the file as it is.
    const QString fitxer = FitxerAEAT(cCami111);
    QFile::remove(fitxer);
    ASSERT_NO_FATAL_FAILURE(TriaFila(llistats, QStringLiteral("tTXI111")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, cCami111.Empresa, cDataPregunta));
    // Its questions left with Intro, FIN takes the file to the agency.
    EXPECT_TRUE(llistats->BotoFIN->isEnabled());
    EXPECT_EQ(llistats->BotoFIN->TipusImatge(), tBoto_FIN_PresentarAEAT);
    Caixes caixes;
    Clica(llistats->BotoFIN);
    ASSERT_EQ(caixes.Textos.size(), 1) << caixes.Textos.join(u'\n').toStdString();
    EXPECT_TRUE(caixes.Textos.first().contains(QStringLiteral("1110061.TXT"))) << caixes.Textos.first().toStdString();
    QFile escrit(fitxer);
    ASSERT_TRUE(escrit.open(QIODevice::ReadOnly)) << fitxer.toStdString();
    ComprovaRegistre(escrit.readAll(), cCami111, "I");
    escrit.close();

    // With the redirect service set, the lookup of the agency's page runs under the operation
    // window; a service that takes the connection and never answers is left at once by its
    // cancel, and no page opens.
    const int servei = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(servei, 0);
    sockaddr_in adreca{};
    adreca.sin_family = AF_INET;
    adreca.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t mida = sizeof adreca;
    ASSERT_EQ(::bind(servei, reinterpret_cast<sockaddr*>(&adreca), sizeof adreca), 0);
    ASSERT_EQ(::listen(servei, 4), 0);
    ::getsockname(servei, reinterpret_cast<sockaddr*>(&adreca), &mida);
    struct Tanca {
        int Socket;
        ~Tanca()
        {
            ::close(Socket);
            TreuVariableEntorn("TAXORA_REDIRECCIO_AEAT");
        }
    } tanca{servei};
    PosaVariableEntorn("TAXORA_REDIRECCIO_AEAT", QByteArray("https://127.0.0.1:") + QByteArray::number(ntohs(adreca.sin_port)));
    QString titol;
    QString text;
    QElapsedTimer rellotge;
    qint64 alCancellar = -1;
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        TM72OENPRF* operacio = OperacioEnProcesActual();
        if (alCancellar >= 0 || !operacio || operacio->Texto->text() != TextDe(QStringLiteral("TXLANG01"), 2917))
            return;
        // The user cancels once the service has the connection (waiting in its queue).
        pollfd espera{servei, POLLIN, 0};
        if (::poll(&espera, 1, 0) <= 0 || rellotge.elapsed() < 500)
            return;
        titol = operacio->windowTitle();
        text = operacio->Texto->text();
        EXPECT_TRUE(operacio->Cancelar->isVisible());
        CapturaFinestra(operacio, QStringLiteral("Taxora7_Consulta_Pagina_AEAT"));
        alCancellar = rellotge.elapsed();
        operacio->Cancelar->click();
    });
    QFile::remove(fitxer);
    ASSERT_NO_FATAL_FAILURE(TriaFila(llistats, QStringLiteral("tTXI111")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, cCami111.Empresa, cDataPregunta));
    Caixes avisos;
    vigia.start();
    rellotge.start();
    Clica(llistats->BotoFIN);
    vigia.stop();
    ASSERT_GE(alCancellar, 0) << "no lookup under the operation window reached the service";
    EXPECT_LT(rellotge.elapsed() - alCancellar, 2000) << "the cancel did not end the lookup";
    EXPECT_EQ(titol, TextDe(QStringLiteral("TXLANG01"), 2918));
    EXPECT_EQ(text, TextDe(QStringLiteral("TXLANG01"), 2917));
    // The file is written and told, as before; the cancelled lookup adds no box.
    EXPECT_EQ(avisos.Textos.size(), 1) << avisos.Textos.join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(fitxer));
    EXPECT_EQ(OperacioEnProcesActual(), nullptr);
}

// A local proxy that keeps what it is asked and refuses the tunnel.
class ProxyDeProva {
public:
    ProxyDeProva()
    {
        fServidor.listen(QHostAddress::LocalHost);
        QObject::connect(&fServidor, &QTcpServer::newConnection, [this] {
            QTcpSocket* client = fServidor.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] {
                Peticio += client->readAll();
                if (Peticio.contains("\r\n\r\n")) {
                    client->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
                    client->disconnectFromHost();
                }
            });
        });
    }
    quint16 Port() const { return fServidor.serverPort(); }
    QByteArray Peticio;

private:
    QTcpServer fServidor;
};

// The agency's page looked up when FIN takes the 111 to the agency goes through the proxy that
// the installation's "PROXY.INI" names, with its user, while the environment names another.
TEST_F(RoadToFileWithholdingTest, TheAgencysPageIsLookedUpThroughTheInstallationsProxy)
{
    TM72LLISTF* llistats = Cami(cCami111Proxy, {{"111", cColumnaTrimestral}, {"111", cColumnaImpres}, {"111", cColumnaTelematica}},
                                false, QString());
    ASSERT_NE(llistats, nullptr);
    ProxyDeProva installacio, entorn;
    ASSERT_NE(installacio.Port(), 0);
    ASSERT_NE(entorn.Port(), 0);
    const QString ini = winpaths::installPath(QStringLiteral("PROXY.INI"));
    {
        QFile fitxer(ini);
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly)) << ini.toStdString();
        fitxer.write(QStringLiteral("[proxy]\nservidor=127.0.0.1\nport=%1\nusuario=ana\nclave=secreta\n")
                         .arg(installacio.Port())
                         .toLatin1());
    }
    const QByteArray senseProxy = qgetenv("no_proxy"), senseProxyMaj = qgetenv("NO_PROXY");
    struct Restaura {
        QString Ini;
        QByteArray SenseProxy, SenseProxyMaj;
        ~Restaura()
        {
            QFile::remove(Ini);
            TreuVariableEntorn("TAXORA_REDIRECCIO_AEAT");
            TreuVariableEntorn("https_proxy");
            if (!SenseProxy.isEmpty())
                PosaVariableEntorn("no_proxy", SenseProxy);
            if (!SenseProxyMaj.isEmpty())
                PosaVariableEntorn("NO_PROXY", SenseProxyMaj);
        }
    } restaura{ini, senseProxy, senseProxyMaj};
    TreuVariableEntorn("no_proxy");
    TreuVariableEntorn("NO_PROXY");
    PosaVariableEntorn("https_proxy", QByteArray("http://127.0.0.1:") + QByteArray::number(entorn.Port()));
    PosaVariableEntorn("TAXORA_REDIRECCIO_AEAT", QByteArray("https://redireccion.taxora7.test"));
    const QString fitxer = FitxerAEAT(cCami111Proxy);
    QFile::remove(fitxer);
    ASSERT_NO_FATAL_FAILURE(TriaFila(llistats, QStringLiteral("tTXI111")));
    ASSERT_NO_FATAL_FAILURE(Respon(llistats, cCami111Proxy.Empresa, cDataPregunta));
    Caixes avisos;
    Clica(llistats->BotoFIN);
    EXPECT_TRUE(installacio.Peticio.startsWith("CONNECT redireccion.taxora7.test:443 HTTP/1.1\r\n"))
        << installacio.Peticio.constData();
    EXPECT_TRUE(installacio.Peticio.contains("Proxy-Authorization: Basic YW5hOnNlY3JldGE="))
        << installacio.Peticio.constData();
    EXPECT_TRUE(entorn.Peticio.isEmpty()) << entorn.Peticio.constData();
    // The refused tunnel opens no page; the file is written and told, as without a proxy.
    EXPECT_EQ(avisos.Textos.size(), 1) << avisos.Textos.join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(fitxer)) << fitxer.toStdString() << avisos.Textos.join(u'\n').toStdString();
}

TEST_F(RoadToFileWithholdingTest, The115IsFiledAndDrafted)
{
    ASSERT_NE(Cami(cCami115, {{"115", cColumnaTrimestral}}, false, QString()), nullptr);
    EXPECT_EQ(Casella(cCami115, "D_003"), Money(190));
}

TEST_F(RoadToFileWithholdingTest, The123IsFiledAndDraftedFromTheReportsMenu)
{
    ASSERT_NE(Cami(cCami123, {{"123", cColumnaTrimestral}}, true, QString()), nullptr);
}

TEST_F(RoadToFileWithholdingTest, The130IsFiledAndDrafted)
{
    ASSERT_NE(Cami(cCami130, {{"130", cColumnaTrimestral}}, false, QString()), nullptr);
    EXPECT_EQ(Casella(cCami130, "D_003"), Money(3500));
}

TEST_F(RoadToFileWithholdingTest, The131IsFiledAndDraftedFromTheReportsMenu)
{
    ASSERT_NE(Cami(cCami131, {{"131", cColumnaTrimestral}}, true, QString()), nullptr);
    EXPECT_EQ(Casella(cCami131, "D_I01"), Money(400));
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}

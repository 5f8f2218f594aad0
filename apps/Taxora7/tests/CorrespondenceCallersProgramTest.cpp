// Every window that hands the correspondence a message, from Taxora7's own start-up in this
// process (offscreen), on embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the private
// MariaDB server: the reports window's F2, the preview's send button and an options window run
// for a recipient put the report's PDF in the form (addressed to that recipient); the modules
// sheet's F2 does the same for the shown activity; a backup to "Correo electrónico" opens the
// form with its marked subject and its archive locked, the spooler sends it to the tests' SMTP
// server, the operations log notes it and the mailbox restore puts it back; the information
// window's mail link writes to the maker; opening the window runs the pending-mail check; the
// summary letters in series carry each company's own letter. The form is grabbed as each caller
// leaves it.

#include "AdviserSteps.h"
#include "CorrespondenceSteps.h"
#include "ProgramTestSupport.h"

#include "AttachmentList.h"
#include "CopiaSeguretatBustia.h"
#include "CopiaSeguretatFormat.h"
#include "DbConnection.h"
#include "FullesModuls.h"
#include "M72.BD.h"
#include "M72.Controls.EditAdjunts.h"
#include "M72.Controls.TreeCarpetes.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.Defs.Zevu.h"
#include "M72.Finestres.Llistats.h"
#include "M72.GLOB.h"
#include "M72.Operacions.Correspondencia.Envios.h"
#include "M72.Operacions.Correspondencia.h"
#include "M72.Operacions.CopiaSeguretatRecuperacio4.h"
#include "M72.Operacions.InformacionPrograma.h"
#include "M72.TrarF.h"
#include "Llistats.Preview.h"
#include "MessageBox.h"
#include "ServidorCorreuProva.h"
#include "Spooler.h"
#include "M72.Finestres.Llista.h"
#include "TX.Llistats.Empreses.h"
#include "TX.Processos.Moduls.Comu.h"
#include "TX.Processos.Moduls.h"
#include "TaxMainWindow.h"
#include "StoredValueCombo.h"
#include "RichTextEditor.h"
#include "TypedEdit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfDocument>
#include <QSet>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

constexpr int cOperacioModulsTX = 10137;
constexpr int cEmpresaModuls = 774;

class CorrespondenceCallersTest : public PassesCorrespondencia {
protected:
    static void SetUpTestSuite() { smtp = new ServidorCorreuProva(ServidorCorreuProva::Smtp, {}); }
    static void TearDownTestSuite()
    {
        delete smtp;
        smtp = nullptr;
    }
    void SetUp() override
    {
        PassesCorrespondencia::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        TancaFormulari();
    }
    void TearDown() override
    {
        TancaFormulari();
        PassesCorrespondencia::TearDown();
    }

    tM72DadesDeThread& Context() { return *Glob().ThreadPrincipal; }

    // The supervisor's outgoing account on the tests' SMTP server (its password stored in its
    // scrambled form) and his incoming one on parPop3 when given; his row read again.
    void CompteCorreu(const QString& parPop3 = QString())
    {
        CompteSortida(smtp->Servidor(), Glob().LUsuari());
        Context().ConnexioComu().ExecSQL(
            QStringLiteral("UPDATE USUARIOS SET U_POP3_S=:P, U_POP3_U='ana', U_POP3_C=:C WHERE U_CODIGO=:U"),
            DbParams({{"P", parPop3}, {"C", DesxifraClau(QStringLiteral("secreta"))}, {"U", Glob().LUsuari()}}));
        ASSERT_TRUE(Context().fOmpleValorsTaulaUSU(Glob().LUsuari()));
    }

    static TM72Correspondencia* Formulari() { return TM72Correspondencia::Instancia(); }
    static TM72CorrespondenciaEnvios* Envios()
    {
        return Formulari() ? Formulari()->PaginaEnvios() : nullptr;
    }
    static void TancaFormulari()
    {
        if (TM72Correspondencia* f = Formulari()) {
            Caixes caixes({mr::Yes, mr::Yes});
            f->close();
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The form's one attachment: a report's PDF, named after the subject and travelling as
    // <subject with "_">.pdf.
    static void FormulariAmbPdf(const QString& parCaptura)
    {
        TM72Correspondencia* f = Formulari();
        ASSERT_NE(f, nullptr) << "the correspondence window did not open";
        EXPECT_EQ(f->PaginaActiva(), TM72Correspondencia::pgEnvios);
        EXPECT_FALSE(f->EnvioEnSerie());
        EXPECT_EQ(f->TipusEnviamentAdjunts, teaNormal);
        tM72EditAdjunts& adjunts = Envios()->Adjunts();
        ASSERT_EQ(adjunts.Count(), 1);
        const tM72Adjunt adjunt = adjunts.GetAdjunt(0);
        ASSERT_EQ(adjunt.FitxersAdjunts.size(), 1);
        const tM72FitxerAdjunt& fitxer = adjunt.FitxersAdjunts.at(0);
        EXPECT_TRUE(fitxer.NomDiscEsTemporal);
        EXPECT_FALSE(adjunt.Nom.isEmpty());
        EXPECT_EQ(fitxer.NomOutlook, QString(adjunt.Nom).replace(u' ', u'_') + QStringLiteral(".pdf"));
        QFile pdf(fitxer.NomDisc);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << fitxer.NomDisc.toStdString();
        EXPECT_EQ(pdf.read(5), QByteArray("%PDF-"));
        EXPECT_EQ(Envios()->EAsunto()->text(), adjunt.Nom);
        CapturaFinestra(f, parCaptura);
    }

    // The form sent as the adviser does: End moves to the accept button, End again sends.
    void EnviaFormulari()
    {
        TM72Correspondencia* f = Formulari();
        ASSERT_NE(f, nullptr);
        Clica(f->BotoFIN);
        Clica(f->BotoFIN);
    }

    static ServidorCorreuProva* smtp;
};

ServidorCorreuProva* CorrespondenceCallersTest::smtp = nullptr;

// The companies list from "Listados": F2 of the reports window, then the preview's send button
// with all its pages; each leaves the list's PDF in the form.
TEST_F(CorrespondenceCallersTest, TheReportsWindowAndThePreviewPutTheReportsPdfInTheForm)
{
    PosaClientsProva(781, 784);
    TM72LLISTF* llistats = ObreLlistatEmpreses();
    ASSERT_NE(llistats, nullptr);
    // Past the questions, on the run button.
    llistats->BotoINT->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(llistats->BotoF2->isEnabled()) << "F2 sends by e-mail once the correspondence is installed";
    Clica(llistats->BotoF2);
    ASSERT_NO_FATAL_FAILURE(FormulariAmbPdf(QStringLiteral("Correspondencia_DesdeListados")));
    TancaFormulari();

    llistats = ObreLlistatEmpreses();
    ASSERT_NE(llistats, nullptr);
    bool preview = false;
    bool pagines = false;
    ResponModal("TLLPreviewF", [&](QWidget* parModal) {
        auto* finestra = static_cast<TLLPreviewF*>(parModal);
        preview = true;
        EXPECT_TRUE(finestra->M72BotoF2->isEnabled());
        // Result 13 asks the pages to send first: all of them.
        ResponModal("TM72TRARF", [&](QWidget* parPagines) {
            pagines = true;
            static_cast<TM72TRARF*>(parPagines)->BotoINT->click();
        });
        finestra->M72BotoF2->click();
    });
    llistats->BotoINT->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    Clica(llistats->BotoINT);
    ASSERT_TRUE(preview);
    EXPECT_TRUE(pagines);
    ASSERT_NO_FATAL_FAILURE(FormulariAmbPdf(QStringLiteral("Correspondencia_DesdePreview")));
    TreuClientsProva(781, 784);
}

// An options window run straight to the correspondence for a recipient of the companies table, in
// Catalan: the form is addressed to that company, its e-mail taken from its record, and the
// subject is the report's title in the recipient's language.
TEST_F(CorrespondenceCallersTest, AReportRunForARecipientAddressesTheFormToIt)
{
    PosaClientsProva(781, 784);
    Connexio().ExecSQL(QStringLiteral("UPDATE TXEMP SET E_E_MAIL='acme@cliente.es' WHERE E_NUMERO=782"));
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("{CorrespondenciaDirecta}"), QStringLiteral("S"));
    opcions.fPosaValorOpcio(QStringLiteral("{TablaDestinatarioCorrespondencia}"), QStringLiteral("TXEMP"));
    opcions.fPosaValorOpcio(QStringLiteral("{NumeroDestinatarioCorrespondencia}"), 782);
    opcions.fPosaValorOpcio(QStringLiteral("DescripcionDocumento"), QStringLiteral("Empresas"));
    // The subject in the recipient's language: Catalan.
    opcions.fPosaValorOpcio(QStringLiteral("{TagDescripcionDocumento}"), 10106);
    opcions.fPosaValorOpcio(QStringLiteral("{IdiomaDestinatarioCorrespondencia}"), 2);
    ObreDefinicioLlistaAmbOpcions(TTXEMLGF(), 10106, 0, opcions);
    QCoreApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(FormulariAmbPdf(QStringLiteral("Correspondencia_InformeDestinatario")));
    EXPECT_EQ(Envios()->ENumero()->TextSenseFormat().trimmed(), QStringLiteral("782"));
    EXPECT_EQ(Envios()->EEmpresa()->text().trimmed(), QStringLiteral("CLIENTE 782 SL"));
    EXPECT_EQ(Envios()->EEmail()->text().trimmed(), QStringLiteral("acme@cliente.es"));
    EXPECT_EQ(Envios()->EAsunto()->text(), TextDe(QStringLiteral("TXLANG02"), 10106));
    EXPECT_EQ(Envios()->Adjunts().GetAdjunt(0).FitxersAdjunts.at(0).NomOutlook,
              TextDe(QStringLiteral("TXLANG02"), 10106) + QStringLiteral(".pdf"));
    TreuClientsProva(781, 784);
}

// The modules window on a company's activity: F2 at the bar runs its sheet straight into the form.
TEST_F(CorrespondenceCallersTest, TheModulesSheetsF2PutsTheActivitysSheetInTheForm)
{
    EscriuDefinicionsDeProva();
    DbConnection& c = Connexio();
    c.ExecSQL(QStringLiteral("DELETE FROM TXMOD WHERE M_EMPRESA=774"));
    c.ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=774"));
    c.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NIF, E_131) VALUES (774, 'ROCA PUIG, JUAN', '12345678Z', 'S')"));
    tTXActivitatDades activitat;
    activitat.M_EMPRESA = cEmpresaModuls;
    activitat.M_ORDEN = 1;
    activitat.M_EPI = QStringLiteral("T1");
    activitat.M_M_UPn[0] = Money(1);
    AfegeixActivitatATaula(activitat, Context(), c);

    QAction* accio = principal->AccioMenu(cOperacioModulsTX);
    ASSERT_TRUE(accio && accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    TTXModuF* f = TXModuF.data();
    ASSERT_NE(f, nullptr);
    EscriuA(f->Codi, QString::number(cEmpresaModuls));
    Prem(Qt::Key_Return);
    ASSERT_EQ(f->EstatModuls().Estat, etMostra) << f->EstatModuls().Missatge.toStdString();
    if (f->EstatModuls().Posicio != tpmBotons)
        Clica(f->BotoFIN);
    ASSERT_EQ(f->EstatModuls().Posicio, tpmBotons);
    ASSERT_TRUE(f->BotoF2->isEnabled());
    Clica(f->BotoF2);
    ASSERT_NO_FATAL_FAILURE(FormulariAmbPdf(QStringLiteral("Correspondencia_FichaModulos")));
    TancaFormulari();
    f->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    c.ExecSQL(QStringLiteral("DELETE FROM TXMOD WHERE M_EMPRESA=774"));
    c.ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=774"));
}

// "Copia de Seguridad" to "Correo electrónico": the form takes the archive under the marked
// subject, neither editable; the adviser gives the address and sends it; the spooler delivers
// it, the operations log notes it as kind 4, and the mailbox restore finds and restores it.
TEST_F(CorrespondenceCallersTest, ABackupByEmailGoesThroughTheFormAndComesBackFromTheMailbox)
{
    ServidorCorreuProva pop3(ServidorCorreuProva::Pop3, {});
    ASSERT_NO_FATAL_FAILURE(CompteCorreu(QStringLiteral("127.0.0.1:%1").arg(pop3.port)));
    const QString log = DonaRutaZevu(QString());
    QFile::remove(log);
    const int abans = smtp->Missatges().size();

    bool correu = false;
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72TRARF*>(parModal);
        auto* arbre = f->findChild<tM72TreeCarpetes*>(QStringLiteral("subdirdestino"));
        ASSERT_NE(arbre, nullptr);
        for (const auto& node : arbre->B.Arrel()->Fills.front()->Fills)
            if (node->Imatge == cImatgeCorreu)
                arbre->FixaSubdirInicial(arbre->B.TreeNodeAPath(node.get(), false));
        correu = arbre->B.Seleccionat && arbre->B.Seleccionat->Imatge == cImatgeCorreu;
        f->BotoINT->click();
    });
    EXPECT_TRUE(principal->ExecutaComandaMenu(1041, nullptr));
    ASSERT_TRUE(correu);

    TM72Correspondencia* f = Formulari();
    ASSERT_NE(f, nullptr) << "the backup opens the correspondence form";
    EXPECT_EQ(f->PaginaActiva(), TM72Correspondencia::pgEnvios);
    EXPECT_EQ(f->TipusEnviamentAdjunts, teaCopiaSeguretat);
    EXPECT_FALSE(Envios()->EAsunto()->isEnabled());
    EXPECT_FALSE(Envios()->Adjunts().isEnabled());
    ASSERT_EQ(Envios()->Adjunts().Count(), 1);
    const tM72Adjunt adjunt = Envios()->Adjunts().GetAdjunt(0);
    EXPECT_FALSE(adjunt.Nom.isEmpty());
    EXPECT_EQ(adjunt.Nom, TextCopia(3319));
    ASSERT_EQ(adjunt.FitxersAdjunts.size(), 1);
    EXPECT_TRUE(adjunt.FitxersAdjunts.at(0).NomOutlook.endsWith(QStringLiteral(".ZQ9")));
    EXPECT_TRUE(adjunt.FitxersAdjunts.at(0).NomDiscEsTemporal);
    EXPECT_TRUE(QFileInfo::exists(adjunt.FitxersAdjunts.at(0).NomDisc));
    EXPECT_TRUE(Envios()->EEmail()->text().trimmed().isEmpty()) << "the adviser gives the address";
    CapturaFinestra(f, QStringLiteral("Correspondencia_CopiaSeguridad"));

    EscriuA(Envios()->EEmail(), QStringLiteral("ana@despacho.es"));
    ASSERT_NO_FATAL_FAILURE(EnviaFormulari());
    ASSERT_TRUE(QTest::qWaitFor([&] { return smtp->Missatges().size() > abans; }, 30000)) << "the spooler sends it";
    const QByteArray rebut = smtp->Missatges().last();
    // The spooler's row carries the archive in its package.
    {
        Context().ObraBDCorrespondencia();
        auto fila = Context().ConnexioCorrespondencia().Open(
            QStringLiteral("SELECT S_MENSAJE FROM SPOOLER WHERE S_ASUNTO LIKE '@@@40@%' ORDER BY S_ID DESC"));
        ASSERT_TRUE(fila->Next());
        tM72LlistaAdjunts paquet;
        QByteArray cos;
        ASSERT_TRUE(tM72CorrespondenciaProcessadorSpooler::DecodificaZIPEnvio(fila->Value(0).toByteArray(), &paquet, cos));
        ASSERT_EQ(paquet.Count(), 1) << "the SPOOLER row holds the archive";
    }

    QTemporaryDir privada;
    tM72MissatgeCopia llegit;
    ASSERT_TRUE(LlegeixMissatgeCopia(rebut, privada.path(), llegit));
    const QString empresa = (QString::number(Context().NumEmpresa().toInt()) + u' ' + Context().NomEmpresa()).trimmed();
    EXPECT_EQ(llegit.Assumpte, QStringLiteral("@@@40@") + Glob().Programa() + u' ' + empresa + QStringLiteral(" (2018)"));
    ASSERT_EQ(llegit.Adjunts.size(), 1) << rebut.left(3000).constData();
    EXPECT_TRUE(llegit.Adjunts.at(0).endsWith(QStringLiteral(".ZQ9")));

    QFile zevu(log);
    ASSERT_TRUE(zevu.open(QIODevice::ReadOnly)) << log.toStdString();
    const QString entrades = QString::fromLatin1(zevu.readAll());
    EXPECT_TRUE(entrades.contains(DonaCapcaleraZevu(4))) << entrades.toStdString();
    EXPECT_TRUE(entrades.contains(QStringLiteral("Ruta Destino: E-MAIL")));
    EXPECT_TRUE(entrades.contains(QStringLiteral("E-mail Destino: ana@despacho.es")));

    // The mailbox restore, from "Recuperación Copia de Seguridad", finds the mail and restores it.
    ServidorCorreuProva bustia(ServidorCorreuProva::Pop3, {rebut});
    ASSERT_NO_FATAL_FAILURE(CompteCorreu(QStringLiteral("127.0.0.1:%1").arg(bustia.port)));
    int files = -1;
    bool recuperada = false;
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* origen = static_cast<TM72TRARF*>(parModal);
        auto* arbre = origen->findChild<tM72TreeCarpetes*>(QStringLiteral("CarpetaOrigen"));
        ASSERT_NE(arbre, nullptr);
        for (const auto& node : arbre->B.Arrel()->Fills.front()->Fills)
            if (node->Imatge == cImatgeCorreu)
                arbre->FixaSubdirInicial(arbre->B.TreeNodeAPath(node.get(), false));
        ResponModal("TM72FinestraCopiaSeguretatRecuperacio4", [&](QWidget* parBustia) {
            auto* finestra = static_cast<TM72FinestraCopiaSeguretatRecuperacio4*>(parBustia);
            EXPECT_TRUE(QTest::qWaitFor([&] { return finestra->B->Estat == etVisualitzantHeaders; }, 10000))
                << "the mailbox never listed its messages";
            files = finestra->Missatges->rowCount();
            finestra->BotoINT->click();
            ResponModal("TM72TRARF", [&](QWidget* parDesti) {
                recuperada = true;
                ResponModal("TM72DLGF", [](QWidget* parCaixa) { static_cast<TM72DLGF*>(parCaixa)->Si->click(); });
                static_cast<TM72TRARF*>(parDesti)->BotoINT->click();
            });
            finestra->BotoINT->click();
        });
        origen->BotoINT->click();
    });
    EXPECT_TRUE(principal->ExecutaComandaMenu(1042, nullptr));
    EXPECT_EQ(files, 1);
    EXPECT_TRUE(recuperada);
    ASSERT_TRUE(Glob().EmpresaOberta());
    EXPECT_TRUE(bustia.Missatges().isEmpty()) << "the restored mail left the mailbox";
}

// The summary letters in series from "Correspondencia": the due-returns letter (kind 1) to three
// client companies that file the 111 quarterly, on 25 March 2018; each company's mail carries
// its own letter as a PDF, which names that company and no other.
TEST_F(CorrespondenceCallersTest, TheSummaryLettersInSeriesAttachEachCompanysOwnLetter)
{
    ASSERT_NO_FATAL_FAILURE(CompteCorreu());
    DbConnection& c = Connexio();
    const QList<int> clients{791, 792, 793};
    for (int numero : clients) {
        c.ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=:N"), DbParams({{"N", numero}}));
        c.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NIF, E_DOMICIL, E_LOCALID, E_PERSONA, "
                                 "E_E_MAIL, E_111, E_111_PER) VALUES (:N, :M, 'B11111111', 'Calle Mayor 1', "
                                 "'08001 Barcelona', 'Ana Roca', :E, 'S', 'T')"),
                  DbParams({{"N", numero},
                            {"M", QStringLiteral("CLIENTE %1 SL").arg(numero)},
                            {"E", QStringLiteral("c%1@clientes.es").arg(numero)}}));
    }
    const QDateTime data = Glob().DonaDataUsuari();
    Glob().PosaDataUsuari(QDateTime(QDate(2018, 3, 25), QTime(9, 0)));
    const int abans = smtp->Missatges().size();

    ASSERT_TRUE(principal->ExecutaComandaMenu(1044, nullptr));
    TM72Correspondencia* f = Formulari();
    ASSERT_NE(f, nullptr);
    f->ActivaPagina(TM72Correspondencia::pgEnvios);
    Clica(f->Boto2LinD);
    ASSERT_TRUE(f->EnvioEnSerie());
    TM72CorrespondenciaEnvios* envios = Envios();
    ASSERT_GE(envios->EDestinataris()->count(), 3);
    // The due-returns letter chosen in "Destinatarios" (the first entry is the companies).
    envios->EDestinataris()->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClick(envios->EDestinataris(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(envios->IndexTipusDestinatari(), 1);
    EscriuA(envios->ECondicions(), QStringLiteral("E_NUMERO BETWEEN 791 AND 793"));
    // At once rather than in two minutes.
    EscriuA(envios->EMintusTramesaSerie(), QStringLiteral("0"));
    if (envios->EAsunto()->isEnabled() && envios->EAsunto()->text().trimmed().isEmpty())
        EscriuA(envios->EAsunto(), QStringLiteral("Declaraciones del trimestre"));
    envios->EditorMissatge().setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Le recordamos las declaraciones pendientes."));
    CapturaFinestra(f, QStringLiteral("Correspondencia_CartasEnSerie"));
    {
        Caixes caixes({mr::Yes, mr::Yes});
        ASSERT_NO_FATAL_FAILURE(EnviaFormulari());
    }
    const bool enviats = QTest::qWaitFor([&] { return smtp->Missatges().size() >= abans + 3; }, 60000);
    Glob().PosaDataUsuari(data);
    ASSERT_TRUE(enviats) << "the spooler sends one mail a company: " << smtp->Missatges().size() - abans;

    const QList<QByteArray> rebuts = smtp->Missatges().mid(abans);
    QSet<int> vistes;
    for (const QByteArray& rebut : rebuts) {
        QTemporaryDir carpeta;
        tM72MissatgeCopia llegit;
        ASSERT_TRUE(LlegeixMissatgeCopia(rebut, carpeta.path(), llegit));
        QStringList pdfs;
        for (const QString& adjunt : llegit.Adjunts)
            if (adjunt.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
                pdfs << adjunt;
        ASSERT_EQ(pdfs.size(), 1) << llegit.Adjunts.join(u' ').toStdString();
        QPdfDocument pdf;
        ASSERT_EQ(pdf.load(pdfs.first()), QPdfDocument::Error::None);
        QString text;
        for (int pagina = 0; pagina < pdf.pageCount(); ++pagina)
            text += pdf.getAllText(pagina).text();
        int empresa = 0;
        for (int numero : clients)
            if (text.contains(QStringLiteral("CLIENTE %1 SL").arg(numero))) {
                EXPECT_EQ(empresa, 0) << "a letter names one company: " << text.toStdString();
                empresa = numero;
            }
        ASSERT_NE(empresa, 0) << text.toStdString();
        EXPECT_TRUE(rebut.contains(QStringLiteral("c%1@clientes.es").arg(empresa).toLatin1()))
            << "the letter goes to its own company";
        vistes << empresa;
    }
    EXPECT_EQ(vistes, QSet<int>(clients.begin(), clients.end()));
    for (int numero : clients)
        c.ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=:N"), DbParams({{"N", numero}}));
}

// Opening "Correspondencia" runs the check of the user's pending mail: a message of his due in an
// hour arms the main window's mail timer for that hour.
TEST_F(CorrespondenceCallersTest, OpeningTheWindowRunsThePendingMailCheck)
{
    constexpr qint64 cPendent = 9121;
    Context().ObraBDCorrespondencia();
    DbConnection& correu = Context().ConnexioCorrespondencia();
    correu.ExecSQL(QStringLiteral("DELETE FROM SPOOLER WHERE S_ID=9121"));
    correu.ExecSQL(
        QStringLiteral("INSERT INTO SPOOLER (S_ID, S_ESTADO, S_DIAHORA, S_DIAHORAO, S_SERIE, S_REINT, S_CODUSU, S_E_MAIL, "
                       "S_SMTP_S, S_SMTP_U, S_SMTP_C, S_DTIPO, S_DADDR, S_ASUNTO, S_MENSAJE) VALUES (:I, 'A', :H, :H, "
                       "'N', 1, :U, 'ana@despacho.es', :S, 'ana', '', 'E', 'cliente@acme.es', 'Recordatorio', NULL)"),
        DbParams({{"I", cPendent},
                  {"H", QStringLiteral("20261218160000")},
                  {"U", Glob().LUsuari()},
                  {"S", smtp->Servidor()}}));
    const auto rellotge = principal->Rellotge;
    principal->Rellotge = [] { return QDateTime(QDate(2026, 12, 18), QTime(15, 0)); };
    principal->AvisCorrepondenciaPendent(QStringLiteral("20261218170000"));
    ASSERT_EQ(principal->IntervalTimerCorrespondencia(), 2 * 3600 * 1000);

    EXPECT_TRUE(principal->ExecutaComandaMenu(1044, nullptr));
    ASSERT_NE(Formulari(), nullptr);
    EXPECT_EQ(principal->IntervalTimerCorrespondencia(), 3600 * 1000);
    principal->Rellotge = rellotge;
    correu.ExecSQL(QStringLiteral("DELETE FROM SPOOLER WHERE S_ID=9121"));
}

// "Información del programa": the maker's e-mail link opens the form addressed to the maker.
TEST_F(CorrespondenceCallersTest, TheInformationWindowsMailLinkWritesToTheMaker)
{
    QString adreca;
    RespostaModal<TM72InformacionProgramaF> informacio([&](TM72InformacionProgramaF* parFinestra) {
        EXPECT_TRUE(parFinestra->EMail->isEnabled());
        adreca = AdrecesFabricant().EMail;
        EXPECT_EQ(adreca, QStringLiteral("soporte@programasfiscales.es"));
        QTest::mouseClick(parFinestra->EMail, Qt::LeftButton);
        QCoreApplication::processEvents();
        if (parFinestra->isVisible())
            parFinestra->BotoESC->click();
    });
    EXPECT_TRUE(principal->ExecutaComandaMenu(1063, nullptr));
    ASSERT_TRUE(informacio.Respost());
    TM72Correspondencia* f = Formulari();
    ASSERT_NE(f, nullptr) << "the mail link opens the correspondence form";
    EXPECT_EQ(f->PaginaActiva(), TM72Correspondencia::pgEnvios);
    EXPECT_EQ(f->CorrespondenciaTipusEnviament(), teEMail);
    EXPECT_FALSE(adreca.isEmpty());
    EXPECT_EQ(Envios()->EEmail()->text().trimmed(), adreca);
    EXPECT_EQ(Envios()->Adjunts().Count(), 0);
    CapturaFinestra(f, QStringLiteral("Correspondencia_CorreoFabricante"));
}

}  // namespace

int main(int argc, char** argv)
{
    // The maker's addresses as the installation ships them.
    tArrencadaProves arrencada;
    arrencada.PreparaArrel = [](const QString& parArrel) {
        QFile ini(QDir(parArrel).filePath(QStringLiteral("FABRICANTE.INI")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[Fabricante]\nNombre=Programas Fiscales SL\nEMail=soporte@programasfiscales.es\n");
    };
    return ExecutaProves(argc, argv, arrencada);
}

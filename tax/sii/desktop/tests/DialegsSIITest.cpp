// The SII import and sending dialogs offscreen on both engines: the books
// ticked from the records page, the proposed interval and its advance after a
// run, the consultation's boxes and month, a provincial treasury's question
// declined, and a consultation sent to the local HTTPS stand-in with a client
// certificate.

#include "Buttons.h"
#include "CapturaFinestres.h"
#include "ChoiceFields.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "SII.Dialegs.Envio.h"
#include "SII.Dialegs.h"
#include "DBGrid.h"
#include "SII.Manteniment.Finestra.h"
#include "SII.Dialegs.Importacio.Errors.h"
#include "SII.Dialegs.Importacio.h"
#include "SII.Dialegs.Installa.h"
#include "SII.InteraccioFinestres.h"
#include "OperationProgressWindow.h"
#include "SiiTestSupport.h"
#include "StoredValueCombo.h"
#include "TX.ImportacioGermans.h"
#include "TlsTestServer.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QTimer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// The program object of this binary is the records window test's (one per process).

class DialegsSIITest : public SiiBDTest
{
protected:
    // The captures of the MySQL run get their own suffix, so that they do not overwrite those of
    // the Firebird run, which have none.
    QString Sufix() const { return MySql() ? QStringLiteral("_mysql") : QString(); }

    // Empties the books A, B and D and then the header row of one company. The rows of other
    // companies stay, so each case must work on its own company number.
    void BuidaSII(int parEmpresa)
    {
        // A table name cannot be a bound parameter, so it goes into the text with arg(), while the
        // company is bound as :e.
        for (const char* taula : {"TXSIIA", "TXSIIB", "TXSIID"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE R_EMPRESA=:e").arg(QLatin1String(taula)),
                               DbParams({{"e", parEmpresa}}));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXSII WHERE D_EMPRESA=:e"), DbParams({{"e", parEmpresa}}));
    }
    // Leaves the company existing and its books empty. parAdm counts only when the row is created
    // here: for a company already in TXEMP the stored one stays, so a case that needs a certain
    // treasury must use a number no other case uses.
    void Empresa(int parEmpresa, const QString& parAdm = QString())
    {
        if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", parEmpresa}})) == 0)
            CreaEmpresaSII(parEmpresa, QStringLiteral("EMPRESA DE PROVES SL"), parAdm);
        BuidaSII(parEmpresa);
    }
};

TEST_P(DialegsSIITest, ImportDialogProposesTheDaysAfterTheLastImportAndAdvancesThem)
{
    // One number per engine, 5611 on Firebird and 5612 on MySQL. The cases that follow take their
    // own pairs in the same way.
    const int empresa = MySql() ? 5612 : 5611;
    Empresa(empresa);
    // The accounting database of the company and exercise, empty.
    InstallaEsquemesGermans();
    auto lg = CreaContextGerma(QStringLiteral("LG"), *context);
    // The company's database is created bare. The loop after it adds only the tables declared for
    // the company's own database, with no rows, so the import finds a database it can read and
    // nothing to bring in.
    ASSERT_TRUE(lg->fCreaBDEmpresaSenseTaules(QStringLiteral("LG"), context->Exercici(),
                                              FormataNumEmpresa(QString::number(empresa)), lg->GetConnexioEmpresa()));
    for (const tM72DefTaula& taula : lg->Taules)
        if (taula.TipusBaseDades == tM72BD_Empresa)
            ASSERT_TRUE(lg->CreaTaula(lg->GetConnexioEmpresa(), taula, tM72DriverElementDefs{te_edEstructura}));
    // The LG context is released first, and only then is the fixture's context set as the main
    // thread's, which the dialog is going to run under.
    lg.reset();
    PosaThreadPrincipal(context);
    const int any = context->Exercici().toInt();
    // The received book was last imported up to 31 March, so the dialog has to propose 1 April as
    // its first day. D_FECHT_A is left null, to see later that the run does not touch it.
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXSII (D_EMPRESA, D_FECHT_B) VALUES (:e, :b)"),
                       DbParams({{"e", empresa}, {"b", QDate(any, 3, 31)}}));

    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("empresa"), empresa);
    // Page "B" must tick the received invoices alone, which the three boxes and the mask of
    // Llibres() confirm.
    opcions.fPosaValorOpcio(QStringLiteral("pagina"), QStringLiteral("B"));
    std::unique_ptr<TSIIImportacio> dialeg(CreaFinestra<TSIIImportacio>(10169, opcions));
    EXPECT_FALSE(dialeg->CheckFacturasEmitidas->Checked());
    EXPECT_TRUE(dialeg->CheckFacturasRecibidas->Checked());
    EXPECT_FALSE(dialeg->CheckCobrosMetalico->Checked());
    EXPECT_EQ(dialeg->Llibres(), sliFacturesRebudes);
    EXPECT_EQ(dialeg->DataInicial(), QDate(any, 4, 1));
    const QDate fi(any, 4, 30);
    dialeg->PosaDates(QDate(any, 4, 1), fi);

    // A blanked date becomes the working date.
    dialeg->show();
    QApplication::processEvents();
    CapturaFinestra(dialeg.get(), QStringLiteral("SIIImportacio") + Sufix());
    dialeg->EFechaInicial->setFocus();
    // Setting the text from code is not the user leaving the field, so editingFinished is emitted
    // by hand to make the dialog check the blank date.
    dialeg->EFechaInicial->PosaTextSenseFormat(QString());
    emit dialeg->EFechaInicial->editingFinished();
    // Without a valid working date the dialog falls back to today, and the expected value is
    // worked out in the same way.
    const QDate treball = GLOB()->DonaDataUsuari().date();
    EXPECT_EQ(dialeg->DataInicial(), treball.isValid() ? treball : QDate::currentDate());
    // The blank check has moved the first day, so the interval is put back before the run. The
    // dialog is then hidden because exec() shows it again as a modal window.
    dialeg->PosaDates(QDate(any, 4, 1), fi);
    dialeg->hide();

    // The answer is registered before exec(), which does not return until the dialog closes.
    ResponModal("TSIIImportacio", [&](QWidget*) { dialeg->BotoINT->click(); });
    EXPECT_EQ(dialeg->exec(), mr::Ok);
    EXPECT_TRUE(dialeg->Errors().Buida());
    // The run covered 1 to 30 April, so the last import date of book B goes from 31 March to 30
    // April. Book A was not ticked and its date stays null.
    EXPECT_EQ(Valor("SELECT D_FECHT_B FROM TXSII WHERE D_EMPRESA=:e", DbParams({{"e", empresa}})).toDate(), fi);
    EXPECT_TRUE(Valor("SELECT D_FECHT_A FROM TXSII WHERE D_EMPRESA=:e", DbParams({{"e", empresa}})).isNull());
}

TEST_P(DialegsSIITest, ImportDialogWithoutTheAccountingDatabaseChangesNoDate)
{
    const int empresa = MySql() ? 5614 : 5613;
    Empresa(empresa);
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("empresa"), empresa);
    opcions.fPosaValorOpcio(QStringLiteral("pagina"), QStringLiteral("0"));
    std::unique_ptr<TSIIImportacio> dialeg(CreaFinestra<TSIIImportacio>(10169, opcions));
    EXPECT_EQ(dialeg->Llibres(), 31);
    // This company has no row in TXSII, so there is no last import to go on from and the first day
    // is 1 January of the exercise.
    EXPECT_EQ(dialeg->DataInicial(), QDate(context->Exercici().toInt(), 1, 1));
    bool llista = false;
    // The list gets the reports of the run.
    MostraErrorsImportacioSII() = [&](const tSIIErrorsImportacio& parErrors) { llista = !parErrors.Buida(); };
    // No accounting database was created for this company, so the run must fail: the dialog closes
    // with Cancel and its errors go to the list.
    ResponModal("TSIIImportacio", [&](QWidget*) { dialeg->BotoINT->click(); });
    EXPECT_EQ(dialeg->exec(), mr::Cancel);
    // The handler holds a reference to a local of this case, so it is taken away before the case
    // ends.
    MostraErrorsImportacioSII() = nullptr;
    EXPECT_TRUE(llista);
    ASSERT_FALSE(dialeg->Errors().Buida());
    // Only the first 20 characters of the message are compared, which leaves the rest of its text
    // free. The assertion before it guards the access to the first row.
    EXPECT_TRUE(dialeg->Errors().Files()[0].Descripcio.startsWith(TexteSII(62306).left(20)));
    // A failed run must not create the header row either, not only leave its dates alone.
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSII WHERE D_EMPRESA=:e", DbParams({{"e", empresa}})), 0);
}

TEST_P(DialegsSIITest, ExportDialogProposesTheBooksFileName)
{
    const int empresa = MySql() ? 5616 : 5615;
    Empresa(empresa);
    QString nom;
    bool obert = false;
    // No class name is given here, so this answers whichever modal window opens. If the field is
    // not found, nom stays empty and the check of its prefix fails.
    ResponModal([&](QWidget* parDialeg) {
        obert = true;
        CapturaFinestra(parDialeg, QStringLiteral("SIIExportacio") + Sufix());
        if (auto* edit = parDialeg->findChild<QLineEdit*>(QStringLiteral("Nom_ArxiuDesti")))
            nom = edit->text().trimmed();
        static_cast<QDialog*>(parDialeg)->reject();
    });
    // False asks for the received invoices, hence the proposed name beginning with FRECIBIDAS.
    ExecutaDialegExportacioSII(empresa, false);
    EXPECT_TRUE(obert);
    EXPECT_TRUE(nom.startsWith(QStringLiteral("FRECIBIDAS"))) << nom.toStdString();
}

// Adds to the database fixture what a send needs: a temporary certificate folder, a local TLS
// server and a client certificate. Context() ties them together and Dialeg() opens the real dialog
// on that context, so the requests end in servidor, where the cases read them.
class EnvioSIITest : public DialegsSIITest
{
protected:
    void SetUp() override
    {
        DialegsSIITest::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function, so it has
        // to be checked here before going on.
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_TRUE(carpeta.isValid());
        QDir().mkpath(Magatzem());
        certificats = std::make_unique<CertificatsDeProva>(carpeta.path());
        // The serial of the new certificate is kept to compare it with the one the dialog selects.
        // Its password is the one that interaccio answers with below; with a different one the key
        // could not be opened.
        serial = certificats->CreaClient(Magatzem() + "/bo.p12", "EMPRESA DE PROVES", "secret",
                                         QDateTime::currentDateTime().addDays(30), true);
        certificats->GuardaPublic(Magatzem() + "/bo.p12", "secret", Magatzem() + "/bo.crt");
        servidor = std::make_unique<TlsTestServer>(certificats->FitxerServidor(), certificats->FitxerClauServidor(),
                                                   certificats->FitxerCA());
        interaccio.Contrasenya = "secret";
    }
    QString Magatzem() const { return carpeta.path() + "/magatzem"; }

    // The context holds pointers to the fixture's connection and interaction, so it must not
    // outlive the case. Only the addresses for received invoices are set here; a case that sends
    // issued ones adds theirs.
    tSIIContextEnvio Context()
    {
        tSIIContextEnvio c;
        c.CarpetaCertificats = Magatzem();
        c.ModeTest = true;
        c.Arguments = {"/SII1.1"};
        c.Exercici = 2018;
        c.Connexio = &Connexio();
        c.Interaccio = &interaccio;
        c.Settings.PosaValor("General/CA", certificats->FitxerCA());
        c.Settings.PosaValor("General/CarpetaLog", carpeta.path() + "/SII_LOG");
        c.Settings.PosaValor("General/TiempoMaximo", "20");
        for (const char* port : {"SuministroFactRecibidasPruebas", "SuministroFactRecibidas"})
            c.Settings.PosaValor(QStringLiteral("AEAT/Pruebas/") + port, servidor->URL());
        return c;
    }

    std::unique_ptr<tSIIEnvio> Dialeg(tSIIContextEnvio& parContext, int parEmpresa, const char* parPagina,
                                      bool parConsulta)
    {
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("empresa"), parEmpresa);
        opcions.fPosaValorOpcio(QStringLiteral("pagina"), QLatin1String(parPagina));
        opcions.fPosaValorOpcio(QStringLiteral("EsConsulta"), parConsulta ? "S" : "N");
        // The dialog is built directly because it takes the test's context, so the preparation of
        // a newly created window is called by hand.
        auto dialeg = std::make_unique<tSIIEnvio>(nullptr, 10169, opcions, parContext);
        WindowOpeningDetail::PreparaFinestraCreada(dialeg.get());
        return dialeg;
    }

    // Members are destroyed in reverse order: the server goes before the certificates, and the
    // temporary folder with the files they use goes last.
    QTemporaryDir carpeta;
    std::unique_ptr<CertificatsDeProva> certificats;
    std::unique_ptr<TlsTestServer> servidor;
    QString serial;
};

TEST_P(EnvioSIITest, BooksTickedFromThePageAndTheConsultation)
{
    const int empresa = MySql() ? 5622 : 5621;
    Empresa(empresa);
    tSIIContextEnvio c = Context();
    {
        auto dialeg = Dialeg(c, empresa, "1", false);
        EXPECT_EQ(dialeg->LlibresMarcats(), QStringLiteral("ABCE"));
        // The folder holds both bo.p12 and bo.crt, yet they are one certificate and must give one
        // entry in the list.
        EXPECT_EQ(dialeg->CCertificado->count(), 1);
        EXPECT_EQ(dialeg->SerialSeleccionat(), serial);
        EXPECT_TRUE(dialeg->PregContrastMES->isHidden());
        dialeg->show();
        QApplication::processEvents();
        CapturaFinestra(dialeg.get(), QStringLiteral("SIIEnvio") + Sufix());
    }
    auto dialeg = Dialeg(c, empresa, "B", true);
    EXPECT_EQ(dialeg->LlibresMarcats(), QStringLiteral("B"));
    // isHidden() is asked because the dialog is not shown yet: until then isVisible() is false for
    // every child and would tell nothing.
    EXPECT_FALSE(dialeg->Caselles[u'A']->isHidden());
    EXPECT_TRUE(dialeg->Caselles[u'C']->isHidden());
    EXPECT_FALSE(dialeg->PregContrastMES->isHidden());
    const QDate treball = GLOB()->DonaDataUsuari().date();
    EXPECT_EQ(dialeg->PregContrastMES->value(), (treball.isValid() ? treball : QDate::currentDate()).month());
    EXPECT_EQ(dialeg->Titol->text(), TexteSII(62033));
    dialeg->show();
    QApplication::processEvents();
    CapturaFinestra(dialeg.get(), QStringLiteral("SIIEnvioConsulta") + Sufix());
}

TEST_P(EnvioSIITest, ConsultingFromTheReceivedPageSendsTheReceivedQueryOnly)
{
    const int empresa = MySql() ? 5624 : 5623;
    Empresa(empresa);
    // The reply is an envelope with an empty body. It is enough for the exchange to end well, as
    // the case looks at the request and not at any records returned.
    servidor->Respon(200, "text/xml; charset=utf-8",
                     "<?xml version=\"1.0\"?><env:Envelope "
                     "xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                     "<env:Body></env:Body></env:Envelope>");
    tSIIContextEnvio c = Context();
    auto dialeg = Dialeg(c, empresa, "B", true);
    // Month 3 has to travel with two digits, as 03. The text searched for below runs from the end
    // of the opening tag to the closing one, so it matches the whole value.
    dialeg->PregContrastMES->setValue(3);
    ResponModal("tSIIEnvio", [&](QWidget*) { dialeg->BotoINT->click(); });
    EXPECT_EQ(dialeg->exec(), mr::Ok);
    const auto peticions = servidor->Peticions();
    ASSERT_EQ(peticions.size(), 1);
    EXPECT_TRUE(peticions[0].Cos.contains("ConsultaLRFacturasRecibidas")) << peticions[0].Cos.left(600).toStdString();
    EXPECT_TRUE(peticions[0].Cos.contains(">03</sii:Periodo>")) << "the month asked";
    // The name comes from the certificate the client presented to the server, so it proves that
    // the chosen one was used in the connection.
    EXPECT_EQ(peticions[0].ClientCN, QStringLiteral("EMPRESA DE PROVES"));
    EXPECT_EQ(interaccio.Contrasenyes.size(), 1) << "the password was asked once";
    EXPECT_FALSE(interaccio.Errors.contains(TexteSII(62016)));
}

TEST_P(EnvioSIITest, DecliningTheProvincialTreasurysQuestionSendsNothingAndSaysNothing)
{
    const int empresa = MySql() ? 5626 : 5625;
    // The code begins with 48, the province of Bizkaia, which is what makes the send ask before
    // going on.
    Empresa(empresa, QStringLiteral("48001"));
    Insereix("TXSIIA", DbParams({{"R_EMPRESA", empresa},
                                 {"R_EF_NIF", "B12345674"},
                                 {"R_NUM_FAC", "F-1"},
                                 {"R_FECH_FAC", QDate(2018, 3, 5)},
                                 {"R_PER_IVA", "03"}}));
    // The single answer is a refusal. The dialog still ends with Ok, one question is recorded and
    // no request reaches the server.
    interaccio.Respostes = {false};
    tSIIContextEnvio c = Context();
    auto dialeg = Dialeg(c, empresa, "A", false);
    ResponModal("tSIIEnvio", [&](QWidget*) { dialeg->BotoINT->click(); });
    EXPECT_EQ(dialeg->exec(), mr::Ok);
    ASSERT_EQ(interaccio.Confirmacions.size(), 1);
    EXPECT_TRUE(interaccio.Confirmacions[0].contains(QStringLiteral("Bizkaia")));
    EXPECT_TRUE(servidor->Peticions().isEmpty());
    EXPECT_FALSE(interaccio.Errors.contains(TexteSII(62016)));
}

TEST_P(EnvioSIITest, ACompanyWithoutNifKeepsTheDialogOpen)
{
    const int empresa = MySql() ? 5628 : 5627;
    Empresa(empresa);
    Connexio().ExecSQL(QStringLiteral("UPDATE TXEMP SET E_NIF='' WHERE E_NUMERO=:e"), DbParams({{"e", empresa}}));
    tSIIContextEnvio c = Context();
    auto dialeg = Dialeg(c, empresa, "A", false);
    dialeg->show();
    QApplication::processEvents();
    // The dialog is shown without exec(), so the click returns here and the case can see that the
    // window is still open.
    dialeg->BotoINT->click();
    EXPECT_TRUE(dialeg->isVisible());
    EXPECT_EQ(interaccio.Errors, QStringList({TexteSII(62015)}));
    // The company's row outlives the case and Empresa() does not create it again, so the NIF is
    // put back for the next run.
    Connexio().ExecSQL(QStringLiteral("UPDATE TXEMP SET E_NIF='B12345674' WHERE E_NUMERO=:e"),
                       DbParams({{"e", empresa}}));
}


// The records window's send and query go through the real dialog to the stand-in; afterwards
// the grid stands on the first rejected invoice, and after the query on the first mismatch.
TEST_P(EnvioSIITest, SendingFromTheRecordsWindowShowsTheFirstRejectedInvoice)
{
    const int empresa = MySql() ? 5630 : 5629;
    Empresa(empresa);
    // The records window loads only companies that have a header row, so one is inserted besides
    // the three invoices.
    Insereix("TXSII", DbParams({{"D_EMPRESA", empresa}}));
    for (int n = 1; n <= 3; ++n)
        Insereix("TXSIIA", DbParams({{"R_EMPRESA", empresa},
                                     {"R_EF_NIF", "B12345674"},
                                     {"R_NUM_FAC", QStringLiteral("F-%1").arg(n)},
                                     {"R_FECH_FAC", QDate(2018, 3, 5)},
                                     {"R_PER_IVA", "03"}}));
    tSIIContextEnvio c = Context();
    c.Settings.PosaValor("AEAT/Pruebas/SuministroFactEmitidasPruebas", servidor->URL());
    c.Settings.PosaValor("AEAT/Pruebas/SuministroFactEmitidas", servidor->URL());
    QFile resposta(QStringLiteral(TAXORA_SII_TEST_DATA "/emitidas_suministro.xml"));
    ASSERT_TRUE(resposta.open(QIODevice::ReadOnly));
    servidor->Respon(200, "text/xml; charset=utf-8", resposta.readAll());
    const tSIIDialegs abans = DialegsSII();
    // The window opens its send dialog through this hook. Replacing it makes the window use the
    // real dialog on the test's context, and the previous hooks are put back at the end because
    // this one refers to locals of the case.
    DialegsSII().Envio = [&](int parEmpresa, const QString& parPagina, bool parConsulta) {
        auto dialeg = Dialeg(c, parEmpresa, parPagina.toLatin1().constData(), parConsulta);
        // Month 3 is the period "03" of the three invoices inserted above.
        if (parConsulta)
            dialeg->PregContrastMES->setValue(3);
        ResponModal("tSIIEnvio", [&](QWidget*) { dialeg->BotoINT->click(); });
        return dialeg->exec();
    };
    ObreFinestraSII();
    ASSERT_FALSE(SIIMantenimentMF.isNull());
    TSIIMantenimentMF* f = SIIMantenimentMF;
    f->show();
    QApplication::processEvents();
    ASSERT_TRUE(f->CarregaEmpresa(empresa));
    f->MostraPagina(1);
    QApplication::processEvents();
    f->Envia(false);
    ASSERT_EQ(servidor->Peticions().size(), 1) << interaccio.Errors.join('\n').toStdString();
    EXPECT_EQ(servidor->Peticions()[0].ClientCN, QStringLiteral("EMPRESA DE PROVES"));
    tM72DBGrid* reixa = f->Reixa(u'A');
    // Column 1 holds the state and column 7 the invoice number: after the reply the grid must
    // stand on F-3, the first one in state "I".
    EXPECT_EQ(reixa->ObteValorDBFilaActiva(1).toString().trimmed(), QStringLiteral("I"));
    EXPECT_EQ(reixa->ObteValorDBFilaActiva(7).toString().trimmed(), QStringLiteral("F-3"));

    QFile consulta(QStringLiteral(TAXORA_SII_TEST_DATA "/emitidas_consulta.xml"));
    ASSERT_TRUE(consulta.open(QIODevice::ReadOnly));
    servidor->Respon(200, "text/xml; charset=utf-8", consulta.readAll());
    // The query addresses are added to the same context between the two runs. The hook builds a
    // new dialog each time, so the second one sees them.
    for (const char* port : {"ConsultaFactEmitidasPruebas", "ConsultaFactEmitidas"})
        c.Settings.PosaValor(QStringLiteral("AEAT/Pruebas/") + port, servidor->URL());
    f->Envia(true);
    // The server's list is cumulative: one request from the send and one from the query.
    EXPECT_EQ(servidor->Peticions().size(), 2) << interaccio.Errors.join('\n').toStdString();
    EXPECT_EQ(reixa->ObteValorDBFilaActiva(4).toString().trimmed(), QStringLiteral("4"));
    EXPECT_EQ(reixa->ObteValorDBFilaActiva(7).toString().trimmed(), QStringLiteral("F-1"));
    delete SIIMantenimentMF.data();
    QApplication::processEvents();
    DialegsSII() = abans;
}

} // namespace

// A service that takes the request and never answers: while the send waits for it, the
// operation window stays on screen and painted, and the send gives up at the settings' limit.
TEST_P(EnvioSIITest, TheOperationWindowStaysPaintedWhileAServiceNeverAnswers)
{
    const int empresa = MySql() ? 5632 : 5631;
    Empresa(empresa);
    Insereix("TXSIIA", DbParams({{"R_EMPRESA", empresa},
                                 {"R_EF_NIF", "B12345674"},
                                 {"R_NUM_FAC", "F-1"},
                                 {"R_FECH_FAC", QDate(2018, 3, 5)},
                                 {"R_PER_IVA", "03"}}));
    servidor->Calla(true);
    tSIIContextEnvio c = Context();
    // The least limit the settings take: the send waits it out whole.
    c.Settings.PosaValor("General/TiempoMaximo", "1");
    c.Settings.PosaValor("AEAT/Pruebas/SuministroFactEmitidasPruebas", servidor->URL());
    auto dialeg = Dialeg(c, empresa, "A", false);
    int pintades = 0;
    QTimer mira;
    mira.setInterval(100);
    // A tick counts only while the operation window is visible and the server already has the
    // request, that is, during the wait itself. The timer can fire then only if the send keeps
    // processing events; a blocked send would leave the count at 0.
    QObject::connect(&mira, &QTimer::timeout, [&] {
        TM72OENPRF* operacio = OperacioEnProcesActual();
        if (!operacio || !operacio->isVisible() || servidor->Peticions().isEmpty())
            return;
        // The count passes through 3 once, so a single capture is taken.
        if (++pintades == 3)
            CapturaFinestra(operacio, QStringLiteral("SIIEnvio_EsperandoRespuesta") + Sufix());
    });
    ResponModal("tSIIEnvio", [&](QWidget*) {
        // The timer starts just before the click, inside the dialog's modal loop, because the
        // click does not return until the send has ended.
        mira.start();
        dialeg->BotoINT->click();
    });
    EXPECT_EQ(dialeg->exec(), mr::Ok);
    mira.stop();
    servidor->Calla(false);
    EXPECT_EQ(servidor->Peticions().size(), 1);
    EXPECT_GE(pintades, 3) << "the operation window was not painted while the service was waited for";
    // Giving up on the silent service must be told to the user once, not once per book or attempt.
    EXPECT_EQ(interaccio.Errors.size(), 1) << interaccio.Errors.join('\n').toStdString();
}

// The send's password box says what it asks for, in its caption and beside its field.
TEST(ContrasenyaSIITest, ThePasswordBoxNamesTheCertificatesPassword)
{
    QString titol, etiqueta;
    // The box is opened by DemanaContrasenya further down, which waits for it. This answer
    // therefore runs in the middle of that call and has filled both texts by the time they are
    // compared.
    ResponModal("QInputDialog", [&](QWidget* parModal) {
        auto* caixa = static_cast<QInputDialog*>(parModal);
        titol = caixa->windowTitle();
        etiqueta = caixa->labelText();
        CapturaFinestra(caixa, QStringLiteral("SIIContrasenya"));
        caixa->setTextValue(QStringLiteral("secret"));
        caixa->accept();
    });
    tSIIInteraccioFinestres interaccio;
    EXPECT_EQ(interaccio.DemanaContrasenya(QStringLiteral("EMPRESA DE PROVES")), QStringLiteral("secret"));
    EXPECT_EQ(titol, QStringLiteral("Contraseña del certificado"));
    EXPECT_EQ(etiqueta, QStringLiteral("Contraseña del certificado \"EMPRESA DE PROVES\":"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DialegsSIITest, ::testing::Values(te_FireBird, te_MySql), NomEngine);
// The derived suite needs its own instantiation, since the one for DialegsSIITest covers only the
// cases declared on that class. Each case runs once per engine.
INSTANTIATE_TEST_SUITE_P(Engines, EnvioSIITest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

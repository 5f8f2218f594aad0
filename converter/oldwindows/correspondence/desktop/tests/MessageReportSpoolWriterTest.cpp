// The spool message writer after the old program's start and a user's log-in (the user's own
// SMTP settings, the tests' TLS mail server): a group mailing shares one message file, each entry
// sent at once; a refused send with its window hidden stays in error, with its window shown it
// leaves nothing and stops the mailing; a fax waits for a product that can send it; a preview
// spools only on its send button. Records read back with python3-dbf.

#include "../../../shell/desktop/tests/OldProgramSteps.h"
#include "ProcesPython.h"

#include "../../tests/CorrespondenceFixture.h"
#include "MessageReportSteps.h"

#include "M61SMTP.h"
#include "M61SMTP.Regles.h"
#include "OperationInProgress.h"
#include "RichTextControl.h"
#include "ServidorCorreuProva.h"
#include "SpoolEmail.h"
#include "SpoolWriter.h"

#include <QTcpServer>

namespace {

// Checks what the spool message writer leaves behind for mails, faxes, previews and letters: the
// returned file name, the message files, the table's records and what the mail server received. A
// test first calls Entra with a server address, either the tests' own server or a closed port,
// which logs user A in and opens the spool table. It then passes a message built by Correu to
// GravaMissatgeSpool and closes the table before Registres reads it from disk through Python. The
// send window and the mail product are switched by global flags, which TearDown puts back for the
// next test.
class SpoolWriting : public OldProgramLogin, protected InformesMissatgeProva, protected ImpressoresPdfProva {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        InstallaImpressoresPdf();
    }
    void TearDown() override
    {
        // The table is released first, while the program it was opened in is still up; the base
        // class's TearDown comes last.
        spool_.reset();
        MostraFinestraEnviament = true;
        M61CorreuFaxActiu = false;
        OblidaRespostesModals();
        EsborraTemporalsCua();
        OblidaMidesPaginaMissatge();
        TreuImpressoresPdf();
        OldProgramLogin::TearDown();
    }

    // User A with the mail settings of that server, logged in; the report library; the spool.
    void Entra(const QString& parServidor)
    {
        Usuari(QStringLiteral("A"), QStringLiteral("ANA"), QStringLiteral("CLAU"),
               {{QStringLiteral("U_E_MAIL"), QStringLiteral("asesoria@taxora.es")},
                {QStringLiteral("U_S_SMTP"), parServidor},
                {QStringLiteral("U_U_SMTP"), QStringLiteral("ana")},
                {QStringLiteral("U_CL_SMTP"), m61::DesxifraClauServidor(QStringLiteral("secreta"))}});
        // Qualified because this class's Entra hides the inherited one; without the qualifier the
        // function would call itself with A as the server.
        ASSERT_NE(OldProgramLogin::Entra(QStringLiteral("A")), nullptr);
        EscriuLlibreria();
        // The table the test reports walk (their runs give the records themselves).
        ASSERT_TRUE(ObreTaulaSpool(QStringLiteral("C:\\VELTR\\"), false, false));
        // The spool folder every caller passes: the mail and fax folder of the program.
        carpeta_ = NormalitzaCarpetaSpool(M61GLOB->CarpetaSpooler);
        spool_ = ObreTaulaSpool(carpeta_, false, false);
        ASSERT_TRUE(spool_ && spool_->Active());
    }
    // Gives an address where nobody listens: the system picks a free port, and closing the
    // listener at once makes a later connection fail.
    static QString ServidorTancat()
    {
        QTcpServer lliure;
        lliure.listen(QHostAddress::LocalHost);
        const QString servidor = QStringLiteral("127.0.0.1:%1").arg(lliure.serverPort());
        lliure.close();
        return servidor;
    }
    // A complete mail to one address. Medium, group, number of sendings, preview and attachments
    // keep their defaults, and a test sets just those it is about.
    static tM61EnvDadesSpooler Correu(const QString& parAdreca)
    {
        tM61EnvDadesSpooler dades;
        dades.EMail = parAdreca;
        dades.Empresa = QStringLiteral("Cliente Uno SA");
        dades.Persona = QStringLiteral("Sr. Roca");
        dades.Assumpte = QStringLiteral("Modelo 303");
        dades.Origen = QStringLiteral("asesoria@taxora.es");
        dades.Cos = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 Adjuntamos el modelo.\\par}");
        dades.DataHora = QDateTime(QDate(2026, 5, 7), QTime(15, 30));
        return dades;
    }
    // Splits the table's printed rows into columns, skipping lines without a separator. Empty
    // columns are kept, so positions stay fixed: 0 is the state, 1 the due time, 4 the message
    // file and 9 the destination.
    QList<QStringList> Registres() const
    {
        QList<QStringList> registres;
        for (const QString& linia : LlegeixTaulaPython(CamiLocal(carpeta_ + QStringLiteral("PSSPOOL2.DBF"))))
            if (linia.contains(u'|'))
                registres << linia.split(u'|');
        return registres;
    }
    // The two patterns cover both letter cases; a file that matches both is still listed once.
    static QStringList FitxersMissatge()
    {
        return QDir(CamiLocal(carpeta_)).entryList({QStringLiteral("FX_*.TMP"), QStringLiteral("fx_*.tmp")}, QDir::Files);
    }

    // Static so that the static FitxersMissatge can use it; Entra assigns it again in each test.
    static inline QString carpeta_;
    std::unique_ptr<TM61Taula> spool_;
};

TEST_F(SpoolWriting, AGroupOfThreeSharesOneFileAndEachEntryIsSentAtOnce)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    Entra(servidor.Servidor());
    MostraFinestraEnviament = false;
    // Declared outside the loop so that the name set by the first member is handed to the next two
    // calls, which is how the group comes to share one file.
    QString fitxer;
    for (const char* adreca : {"uno@cliente.es", "dos@cliente.es", "tres@cliente.es"}) {
        tM61EnvDadesSpooler dades = Correu(QString::fromLatin1(adreca));
        dades.Grup = true;
        dades.NumEnviaments = 3;
        ASSERT_TRUE(GravaMissatgeSpool(*spool_, dades, fitxer)) << adreca;
    }
    spool_->Close();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^FX_[0-9A-F]{4}\\.TMP$")).match(fitxer).hasMatch()) << fitxer.toStdString();
    EXPECT_EQ(FitxersMissatge(), QStringList{fitxer});
    const QList<QStringList> registres = Registres();
    ASSERT_EQ(registres.size(), 3);
    for (const QStringList& registre : registres) {
        // S marks an entry that was sent; the refused send in the next test ends in O.
        EXPECT_EQ(registre.at(0), QStringLiteral("S"));
        EXPECT_EQ(registre.at(2), QStringLiteral("1"));
        EXPECT_EQ(registre.at(4), fitxer);
        EXPECT_EQ(registre.at(6), QStringLiteral("A"));
    }
    // The extra parentheses keep the macro from taking the commas inside the braces as argument
    // separators.
    EXPECT_EQ((QStringList{registres[0].at(9), registres[1].at(9), registres[2].at(9)}),
              (QStringList{"uno@cliente.es", "dos@cliente.es", "tres@cliente.es"}));
    // One shared file still means one message per entry: three addresses, three messages.
    EXPECT_EQ(servidor.Missatges().size(), 3);
    // The pieces stay for the caller, which deletes them after the last member.
    EXPECT_TRUE(QFile::exists(CamiLocal(DonaNomTemporalCua() + QStringLiteral(".C01"))));
}

TEST_F(SpoolWriting, ARefusedSendStaysInErrorWithItsWindowHiddenAndLeavesNothingWhenShown)
{
    Entra(ServidorTancat());
    MostraFinestraEnviament = false;
    QString fitxer;
    // With the window hidden the call returns true although nothing was delivered; the failure
    // shows only in the record's state.
    ASSERT_TRUE(GravaMissatgeSpool(*spool_, Correu(QStringLiteral("uno@cliente.es")), fitxer));
    EXPECT_FALSE(fitxer.isEmpty());
    EXPECT_EQ(FitxersMissatge(), QStringList{fitxer});
    // Nothing is left of a single entry's pieces.
    EXPECT_FALSE(QFile::exists(CamiLocal(DonaNomTemporalCua() + QStringLiteral(".C01"))));

    // Shown, the user sees the failure: the entry goes and the mailing in progress stops.
    MostraFinestraEnviament = true;
    ResponModal("TM61SMTPF", [](QWidget* parModal) {
        auto* finestra = static_cast<TM61SMTPF*>(parModal);
        // The button is enabled only once the attempt is over, so the handler waits up to 60
        // seconds before closing the window.
        QTRY_VERIFY_WITH_TIMEOUT(finestra->BtnFi->isEnabled(), 60000);
        finestra->BtnFi->click();
    });
    QString segon;
    bool gravat = true;
    // The process window's result tells whether the run went to its end, so a false here shows
    // that the failed send also stopped the mailing around it.
    const bool sencer = ExecutaAmbFinestraProcesTexte(QStringLiteral("Envío"), QStringLiteral("Enviando"), true,
                                                      [&](TM61OENPRF&) {
                                                          gravat = GravaMissatgeSpool(*spool_, Correu(QStringLiteral("dos@cliente.es")), segon);
                                                      });
    EXPECT_FALSE(gravat);
    EXPECT_FALSE(sencer);
    EXPECT_TRUE(segon.isEmpty());
    spool_->Close();
    // The first entry's file is still the only one: the second attempt removed its own and touched
    // nothing else.
    EXPECT_EQ(FitxersMissatge(), QStringList{fitxer});
    const QList<QStringList> registres = Registres();
    ASSERT_EQ(registres.size(), 1);
    EXPECT_EQ(registres[0].at(0), QStringLiteral("O"));
    EXPECT_EQ(registres[0].at(9), QStringLiteral("uno@cliente.es"));
}

TEST_F(SpoolWriting, AFaxWaitsForAProductThatCanSendIt)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    Entra(servidor.Servidor());
    tM61EnvDadesSpooler fax = Correu(QString());
    fax.Medi = kMediFax;
    // The number carries a star, a space, a hyphen and a comma; the stored destination keeps the
    // digits and the comma, giving 9341234,5.
    fax.Fax = QStringLiteral("*93 412-34,5");
    QString fitxer;
    ASSERT_TRUE(GravaMissatgeSpool(*spool_, fax, fitxer));
    spool_->Close();
    const QList<QStringList> registres = Registres();
    ASSERT_EQ(registres.size(), 1);
    // State A is an entry that waits, and a due time of all zeros is one due at once.
    EXPECT_EQ(registres[0].mid(0, 2), (QStringList{"A", "000000000000"}));
    EXPECT_EQ(registres[0].at(9), QStringLiteral("9341234,5"));
    EXPECT_EQ(servidor.Missatges().size(), 0);
    // No session at all shows that the fax never reached the mail server, not merely that no
    // message was accepted.
    EXPECT_EQ(servidor.Sessions(), 0);
}

TEST_F(SpoolWriting, APreviewSpoolsOnlyOnItsSendButton)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    Entra(servidor.Servidor());
    MostraFinestraEnviament = false;
    // The closed preview runs first, so the counts of one record and one message after the loop
    // also prove that it left nothing.
    for (const bool enviar : {false, true}) {
        SCOPED_TRACE(enviar ? "sent" : "closed");
        QString titol;
        ResponModal("TFPreview", [&titol, enviar](QWidget* parModal) {
            auto* preview = static_cast<TFPreview*>(parModal);
            titol = preview->windowTitle();
            if (enviar) {
                CapturaFinestra(preview, QStringLiteral("SpoolWriter_preview"));
                preview->ImprimirClick();
            } else {
                preview->close();
            }
        });
        tM61EnvDadesSpooler dades = Correu(QStringLiteral("uno@cliente.es"));
        dades.Previsualitzar = true;
        dades.NumEnviaments = 1;
        QString fitxer;
        EXPECT_EQ(GravaMissatgeSpool(*spool_, dades, fitxer), enviar);
        // The number in the title comes from NumEnviaments, set to 1 above.
        EXPECT_EQ(titol, QStringLiteral(" Correo Electrónico (1 destinatarios)"));
        EXPECT_EQ(FitxersMissatge().size(), enviar ? 1 : 0);
        EXPECT_EQ(fitxer.isEmpty(), !enviar);
    }
    spool_->Close();
    EXPECT_EQ(Registres().size(), 1);
    EXPECT_EQ(servidor.Missatges().size(), 1);
}

}  // namespace

namespace {

TEST_F(SpoolWriting, WithTheMailProductAnHtmlMailWaitsAndItsEmptyEditorTextIsNoBody)
{
    // The closed port would expose an attempt to send: the entry would end in O, as in the refused
    // test, instead of waiting in A.
    Entra(ServidorTancat());
    M61CorreuFaxActiu = true;
    const QString html = CamiLocal(QStringLiteral("C:\\VELTR\\oferta.html"));
    QFile fitxerHtml(html);
    ASSERT_TRUE(fitxerHtml.open(QIODevice::WriteOnly));
    fitxerHtml.write("<html><body>Oferta</body></html>");
    fitxerHtml.close();
    tM61EnvDadesSpooler dades = Correu(QStringLiteral("*uno@cliente.es"));
    // What the mail window holds when nothing was typed.
    TM61WPRichText editor;
    // An untouched editor does not give an empty string but a small RTF document, so the writer
    // has to recognise that text as no body.
    dades.Cos = QString::fromLatin1(editor.RTF());
    EXPECT_EQ(dades.Cos, DonaRTFBuit());
    dades.Adjunts = html;
    QString fitxer;
    ASSERT_TRUE(GravaMissatgeSpool(*spool_, dades, fitxer));
    spool_->Close();
    const QList<QStringList> registres = Registres();
    ASSERT_EQ(registres.size(), 1);
    // Waiting for the product, due at once for the address's "*".
    EXPECT_EQ(registres[0].mid(0, 2), (QStringList{"A", "000000000000"}));
    EXPECT_EQ(registres[0].at(9), QStringLiteral("uno@cliente.es"));
    ProcesPython python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QDir(QStringLiteral(CORRESPONDENCE_FIXTURES)).filePath(QStringLiteral("read_spool_message.py")),
                  CamiLocal(carpeta_ + fitxer)});
    ASSERT_TRUE(python.waitForFinished(60000));
    const QStringList parts = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(parts.size(), 3) << parts.join(u'|').toStdString();
    // The HTML file has to appear on the second line of what the script prints.
    EXPECT_TRUE(parts[1].startsWith(QStringLiteral("5 ")) && parts[1].contains(QStringLiteral("oferta.html")))
        << parts[1].toStdString();
}

}  // namespace

namespace {

// A letter has no address to send to, so the message file itself is the result and the table stays
// empty.
TEST_F(SpoolWriting, ALettersFileIsWrittenInTheUsersOwnFolderAndNeedsNoRecord)
{
    Entra(ServidorTancat());
    tM61EnvDadesSpooler carta = Correu(QString());
    carta.Medi = kMediCarta;
    carta.Domicili = QStringLiteral("C/ Mayor 1");
    QString fitxer;
    ASSERT_TRUE(GravaMissatgeSpool(*spool_, carta, fitxer));
    spool_->Close();
    // Here the returned name is a full path, opened below as it stands; for a mail it is a bare
    // name inside the spool folder.
    EXPECT_TRUE(fitxer.startsWith(CarpetaTreballCorreu())) << fitxer.toStdString();
    EXPECT_TRUE(QFileInfo(fitxer).fileName().startsWith(QStringLiteral("Q9TMP")));
    QFile missatge(fitxer);
    ASSERT_TRUE(missatge.open(QIODevice::ReadOnly));
    // The file opens with an 11-byte signature, format name and version together.
    EXPECT_EQ(missatge.read(11), QByteArray("VELTRSPL2.0"));
    // Neither the group nor other users may read the folder that holds the letters.
    EXPECT_EQ(QFileInfo(CarpetaTreballCorreu()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    // The cover pages stay for the letters' print.
    EXPECT_TRUE(QFile::exists(CamiLocal(DonaNomTemporalCua() + QStringLiteral(".C01"))));
    EXPECT_TRUE(Registres().isEmpty());
    // Closed before it is removed, since some systems refuse to delete an open file.
    missatge.close();
    QFile::remove(fitxer);
}

}  // namespace

// Runs of the old RTF mail merge inside the started old program (log-in, the main window's
// "Correspondencia" item: its mail window spools the messages), over the tax program's companies
// TXEMP written by python3-dbf: a selection sent by e-mail to the companies that take it (and
// sent to the tests' mail server on one connection), a record-free template merged once for every recipient, a page interval spooled as the first
// page files, a selection without a record table that ends at once, a merged document stored
// twice under one name.

#include "OldProgramSteps.h"
#include "TxempSteps.h"

#include "DataServer.h"
#include "M61BOTO.h"
#include "M61EXPDL.h"
#include "M61Edit.h"
#include "M61Controls.h"
#include "M61MAILE.h"
#include "M61MAILT.h"
#include "M61MERGE.h"
#include "M72.Defs.Errors.h"
#include "MailSpool.h"
#include "PrintQueueFiles.h"
#include "RichTextControl.h"
#include "ServidorCorreuProva.h"
#include "Rtf.h"
#include "SpoolEmail.h"
#include "StoredRtf.h"
#include "TableList.h"

#include <QAction>
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

#include "Llistats.Motor.Canvas.h"

namespace {

class MergeRun : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        Empresa();
        ASSERT_NO_FATAL_FAILURE(EscriuTXEMP("make_merge.py", QStringLiteral("TXEMP01.DBF")));
        QMap<QString, QString> camps = fCampsCorreu;
        camps.insert(QStringLiteral("U_E_MAIL"), QStringLiteral("asesoria@taxora.es"));
        camps.insert(QStringLiteral("U_EMPRESA"), QStringLiteral("01"));
        Usuari(QStringLiteral("A"), QStringLiteral("ANA"), QStringLiteral("CLAU"), camps);
        TM61MainF* principal = Entra(QStringLiteral("A"));
        ASSERT_NE(principal, nullptr);
        QAction* item = principal->ItemMenu(10232);
        ASSERT_NE(item, nullptr);
        item->trigger();
        QCoreApplication::processEvents();
        ASSERT_NE(M61MAILEF, nullptr);
        ASSERT_FALSE(M61GLOB->CarpetaSpooler.isEmpty());
    }
    void TearDown() override
    {
        DemanaInterval = false;
        OblidaRespostesModals();
        if (M61MAILEF)
            M61MAILEF->close();
        QCoreApplication::processEvents();
        OldProgramLogin::TearDown();
    }

    // A template of the given paragraphs; "{NAME}" is the merge field NAME, "\f" a page break.
    QString Plantilla(const QString& parNom, const QStringList& parParagrafs)
    {
        rtf::RichText text;
        text.Page = PaginaRTFM61();
        QTextCursor cursor(text.Body.get());
        bool primer = true;
        bool salt = false;
        for (const QString& paragraf : parParagrafs) {
            if (paragraf == u"\f") {
                salt = true;
                continue;
            }
            QTextBlockFormat format;
            if (salt)
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            if (!primer)
                cursor.insertBlock(format);
            primer = false;
            salt = false;
            qsizetype pos = 0;
            while (pos < paragraf.size()) {
                const qsizetype obre = paragraf.indexOf(u'{', pos);
                if (obre < 0) {
                    cursor.insertText(paragraf.mid(pos), QTextCharFormat());
                    break;
                }
                cursor.insertText(paragraf.mid(pos, obre - pos), QTextCharFormat());
                const qsizetype tanca = paragraf.indexOf(u'}', obre);
                QTextCharFormat camp;
                camp.setProperty(rtf::MergeFieldProperty, paragraf.mid(obre + 1, tanca - obre - 1));
                cursor.insertText(TextCampFusio(paragraf.mid(obre + 1, tanca - obre - 1)), camp);
                pos = tanca + 1;
            }
        }
        const QString fitxer = LocalVeltr(parNom);
        QFile sortida(fitxer);
        EXPECT_TRUE(sortida.open(QIODevice::WriteOnly));
        sortida.write(rtf::WriteRich(text));
        return fitxer;
    }

    TM61Taula& Empreses() { return DonaTaulaFitxer(20); }
    // User A's mail settings, set before the log-in.
    QMap<QString, QString> fCampsCorreu;

    // The spool's entries: destination | subject | message file.
    static QStringList Spool()
    {
        QStringList registres;
        const std::unique_ptr<TM61Taula> spool = ObreTaulaSpool(M61GLOB->CarpetaSpooler, false, false);
        if (!spool)
            return registres;
        for (spool->First(); !spool->Eof(); spool->Next())
            registres << spool->FieldByName(QStringLiteral("S_TELFAX")).AsString().trimmed() + u'|'
                             + spool->FieldByName(QStringLiteral("S_ASUNTO")).AsString().trimmed() + u'|'
                             + spool->FieldByName(QStringLiteral("S_FICH")).AsString().trimmed();
        return registres;
    }
    // The letter of parLinies merged for the selection's companies and sent by e-mail, in
    // transmission mode parTransmissio, as "Recordatorio 303".
    void PreparaFusioPerCorreu(tRTFMerge& parFusio, const QStringList& parLinies, const QString& parTransmissio)
    {
        parFusio.Plantilla = Plantilla(QStringLiteral("CARTA.RTF"), parLinies);
        parFusio.TaulaRegistres = &Empreses();
        parFusio.EnviaCorrespondencia = true;
        parFusio.PerSeleccio = true;
        parFusio.ModeFusio = 6;
        parFusio.Canal = 0;
        parFusio.ModeTransmissio = parTransmissio;
        parFusio.NomDocument = QStringLiteral("Recordatorio 303");
    }

    static QStringList Columna(const QStringList& parRegistres, int parColumna)
    {
        QStringList columna;
        for (const QString& registre : parRegistres)
            columna << registre.section(u'|', parColumna, parColumna);
        return columna;
    }

    // The texts a recorded page file of the print queue holds.
    static QStringList TextsPagina(const QString& parFitxer)
    {
        QFile fitxer(CamiLocal(parFitxer));
        if (!fitxer.open(QIODevice::ReadOnly))
            return {};
        tLLPaginaGravada pagina;
        double dpi = 0;
        if (!LlegeixPaginaGravadaSpool(fitxer.readAll(), pagina, dpi))
            return {};
        QStringList textos;
        for (const tLLDrawRecord& registre : pagina)
            if (registre.Type == tLLDrawRecord::Text)
                textos << registre.Texte;
        return textos;
    }
};

TEST_F(MergeRun, ASelectionByEMailSpoolsOnlyTheCompaniesWithAnAddress)
{
    tRTFMerge fusio;
    PreparaFusioPerCorreu(fusio,
                          {QStringLiteral("Estimado cliente {0040E_NOMBRE}:"), QStringLiteral("Le recordamos el modelo 303.")},
                          QStringLiteral("B"));
    EXPECT_TRUE(fusio.Executa(nullptr));
    EXPECT_EQ(fusio.RegistresProcessats, 2);
    const QStringList spool = Spool();
    EXPECT_EQ(Columna(spool, 0), QStringList({QStringLiteral("ana@lopez.es"), QStringLiteral("marta@soler.es")}))
        << spool.join(u' ').toStdString();
    EXPECT_EQ(Columna(spool, 1), QStringList({QStringLiteral("Recordatorio 303"), QStringLiteral("Recordatorio 303")}));
    // One merged document each: two message files.
    ASSERT_EQ(spool.size(), 2);
    EXPECT_NE(Columna(spool, 2)[0], Columna(spool, 2)[1]);
}

// User A sends through the tests' mail server.
class MergeRunMailed : public MergeRun {
protected:
    void SetUp() override
    {
        CertificatServidorCorreuProva::Instancia();
        fCampsCorreu = {{QStringLiteral("U_S_SMTP"), fServidor.Servidor()},
                        {QStringLiteral("U_U_SMTP"), QStringLiteral("ana")},
                        {QStringLiteral("U_CL_SMTP"), m61::DesxifraClauServidor(QStringLiteral("secreta"))}};
        MergeRun::SetUp();
    }
    ServidorCorreuProva fServidor{ServidorCorreuProva::Smtp, {}};
};

TEST_F(MergeRunMailed, ASelectionByEMailGoesOnOneConnection)
{
    tRTFMerge fusio;
    PreparaFusioPerCorreu(fusio, {QStringLiteral("Estimado cliente {0040E_NOMBRE}:")}, QStringLiteral("A"));
    EXPECT_TRUE(fusio.Executa(nullptr));
    EXPECT_EQ(fusio.RegistresProcessats, 2);
    const std::unique_ptr<TM61Taula> spool = ObreTaulaSpool(M61GLOB->CarpetaSpooler, false, false);
    ASSERT_TRUE(spool);
    QStringList estats;
    for (spool->First(); !spool->Eof(); spool->Next())
        estats << spool->FieldByName(QStringLiteral("S_TELFAX")).AsString().trimmed() + u'|'
                      + spool->FieldByName(QStringLiteral("S_ESTADO")).AsString().trimmed();
    EXPECT_EQ(estats, QStringList({QStringLiteral("ana@lopez.es|S"), QStringLiteral("marta@soler.es|S")}));
    const QList<QByteArray> rebuts = fServidor.Missatges();
    ASSERT_EQ(rebuts.size(), 2);
    EXPECT_TRUE(rebuts.at(0).contains("To: ana@lopez.es")) << rebuts.at(0).left(400).toStdString();
    EXPECT_TRUE(rebuts.at(1).contains("To: marta@soler.es")) << rebuts.at(1).left(400).toStdString();
    // Each entry sends its own message file: its own company's letter.
    const auto saluda = [](const QByteArray& parMissatge) {
        const qsizetype inici = parMissatge.indexOf("Estimado cliente ");
        return inici < 0 ? QByteArray() : parMissatge.mid(inici, parMissatge.indexOf(':', inici) - inici);
    };
    EXPECT_FALSE(saluda(rebuts.at(0)).isEmpty()) << rebuts.at(0).toStdString();
    EXPECT_NE(saluda(rebuts.at(0)), saluda(rebuts.at(1)));
    // Both messages on one connection, ended when the run ended.
    EXPECT_EQ(fServidor.Sessions(), 1);
    EXPECT_EQ(fServidor.SessionsTls.load(), 1);
}

TEST_F(MergeRun, ARecordFreeTemplateIsMergedOnceAndItsMessageFileReused)
{
    tRTFMerge fusio;
    fusio.Plantilla = Plantilla(QStringLiteral("AVISO.RTF"), {QStringLiteral("Cerraremos el 31 de diciembre.")});
    fusio.TaulaRegistres = &Empreses();
    fusio.EnviaCorrespondencia = true;
    fusio.PerSeleccio = true;
    fusio.ModeFusio = 6;
    fusio.ModeTransmissio = QStringLiteral("B");
    fusio.NomDocument = QStringLiteral("Aviso");
    EXPECT_TRUE(fusio.Executa(nullptr));
    const QStringList spool = Spool();
    ASSERT_EQ(spool.size(), 2) << spool.join(u' ').toStdString();
    EXPECT_FALSE(fusio.HiHaCampsRegistre);
    EXPECT_EQ(Columna(spool, 2)[0], Columna(spool, 2)[1]);
}

TEST_F(MergeRun, APageIntervalIsSpooledAsTheFirstPageFiles)
{
    struct Cas {
        const char* desDe;
        const char* finsA;
        QStringList pagines;  // the pages spooled as .001, .002
        const char* titol;    // how the mail window's title ends; empty: the template itself
    };
    // A first page of 0 starts at the first page instead of spooling a blank one.
    const Cas casos[] = {
        {"2", "3", {QStringLiteral("Página 2"), QStringLiteral("Página 3")}, "2 - 3)"},
        {"0", "2", {QStringLiteral("Página 1"), QStringLiteral("Página 2")}, ""},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.desDe);
        EsborraTemporalsCua();
        tRTFMerge fusio;
        QStringList paragrafs;
        for (int pagina = 1; pagina <= 5; ++pagina) {
            if (pagina > 1)
                paragrafs << QStringLiteral("\f");
            paragrafs << QStringLiteral("Página %1 del informe").arg(pagina);
        }
        // Merged once, without records.
        const QString plantilla = Plantilla(QStringLiteral("LARGA.RTF"), paragrafs);
        fusio.Plantilla = plantilla;
        fusio.ModeFusio = 6;
        fusio.NombrePagines = 5;
        fusio.CodiDestinatari = QStringLiteral("1");
        DemanaInterval = true;
        ResponModal("TM61EXPDLF", [&cas](QWidget* parModal) {
            auto* interval = static_cast<TM61EXPDLF*>(parModal);
            interval->Intervalo->PosaItemIndex(1);
            interval->IntervaloClick();
            interval->PaginaInicial->setText(QString::fromLatin1(cas.desDe));
            interval->PaginaFinal->setText(QString::fromLatin1(cas.finsA));
            CapturaFinestra(interval, QStringLiteral("merge_page_interval_") + QString::fromLatin1(cas.desDe));
            interval->AceptarClick();
        });
        // Without an interval in its title the mail window opens on the template itself and
        // asks whether to load it as the message's text.
        QStringList preguntes;
        if (!*cas.titol)
            ResponModal("TM61FDLG", [&preguntes](QWidget* parModal) {
                auto* dialeg = static_cast<TM61FDLG*>(parModal);
                preguntes << dialeg->Texto->toPlainText();
                dialeg->Yes->click();
            });
        EXPECT_TRUE(fusio.Executa(nullptr));
        EXPECT_EQ(preguntes.size(), *cas.titol ? 0 : 1) << preguntes.join(u' ').toStdString();
        EXPECT_FALSE(DemanaInterval);
        const QString base = DonaNomTemporalCua();
        EXPECT_TRUE(TextsPagina(base + QStringLiteral(".001")).join(u' ').contains(cas.pagines[0]))
            << TextsPagina(base + QStringLiteral(".001")).join(u' ').toStdString();
        EXPECT_TRUE(TextsPagina(base + QStringLiteral(".002")).join(u' ').contains(cas.pagines[1]));
        EXPECT_FALSE(QFile::exists(CamiLocal(base + QStringLiteral(".003"))));
        // The correspondence window was opened for the recipient, an interval in its title.
        if (*cas.titol)
            EXPECT_TRUE(fusio.Plantilla.endsWith(QString::fromUtf8(cas.titol))) << fusio.Plantilla.toStdString();
        else
            EXPECT_EQ(fusio.Plantilla, plantilla);
    }
}

TEST_F(MergeRun, ASelectionWithoutARecordTableSendsNothingAndEnds)
{
    tRTFMerge fusio;
    fusio.Plantilla = Plantilla(QStringLiteral("SINTABLA.RTF"), {QStringLiteral("Estimado cliente:")});
    fusio.PerSeleccio = true;
    fusio.ModeFusio = 6;
    // A run that went on past its records would call this for ever.
    int registres = 0;
    fusio.OnRegistre = [&registres](tRTFMergeDades&) {
        if (++registres > 100)
            throw EM72Error(QStringLiteral("the selection went on past its records"));
    };
    RespostaMissatge();
    EXPECT_NO_THROW(EXPECT_FALSE(fusio.Executa(nullptr)));
    EXPECT_EQ(fusio.RegistresProcessats, 0);
    // "Nothing to send" is said once.
    EXPECT_EQ(fMissatges.size(), 1) << fMissatges.join(u' ').toStdString();
    EXPECT_TRUE(Spool().isEmpty());
}

// "Envíos en Serie" of the correspondence window: the mail window in series over the companies,
// an RTF template as its document, FIN; the merge spools one message per company with an e-mail.
TEST_F(MergeRun, TheSeriesButtonSendsTheTemplateToEveryCompanyWithAnEMail)
{
    M61MAILEF->MostraPagina(TM61MAILEF::kPaginaEnvio);
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(M61MAILEF->window());
    M61MAILEF->activateWindow();
    QCoreApplication::processEvents();
    TM61MAILTF* finestra = M61MAILEF->FinestraCorreu;
    ASSERT_NE(finestra, nullptr);
    finestra->EnviosSerie->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(finestra->Serie);
    QStringList fitxers;
    for (int i = 0; i < finestra->ComboFichero->count(); ++i)
        fitxers << finestra->ComboFichero->itemText(i);
    ASSERT_GT(finestra->ComboFichero->count(), 0);
    finestra->ComboFichero->setCurrentIndex(0);
    ASSERT_EQ(finestra->TaulaFontActual() ? finestra->TaulaFontActual()->TableName().left(5).toUpper() : QString(),
              QStringLiteral("TXEMP"))
        << fitxers.join(u',').toStdString();
    const QString plantilla = Plantilla(QStringLiteral("SERIE.RTF"), {QStringLiteral("Estimado cliente {0040E_NOMBRE}:")});
    finestra->AfegeixAdjunt(QStringLiteral("SERIE"), {plantilla});
    finestra->Asunto->setText(QStringLiteral("Carta en serie"));
    finestra->RadioGEnvio->PosaItemIndex(1);
    finestra->ActivaControls(finestra->CodiFocus);
    CapturaFinestra(M61MAILEF, QStringLiteral("merge_series_ready"));
    RespostaMissatge();
    finestra->RTFEdit->setFocus();
    QCoreApplication::processEvents();
    if (finestra->CodiFocus != 21) {
        finestra->BotoFIN->click();
        QCoreApplication::processEvents();
    }
    finestra->BotoFIN->click();
    QCoreApplication::processEvents();
    const QStringList spool = Spool();
    EXPECT_EQ(Columna(spool, 0), QStringList({QStringLiteral("ana@lopez.es"), QStringLiteral("marta@soler.es")}))
        << spool.join(u' ').toStdString() << " / " << fMissatges.join(u' ').toStdString();
    EXPECT_EQ(Columna(spool, 1), QStringList({QStringLiteral("Carta en serie"), QStringLiteral("Carta en serie")}));
}

}  // namespace

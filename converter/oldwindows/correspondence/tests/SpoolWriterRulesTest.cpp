// The spool message writer's rules: the message file built from a request and its piece files
// (read back with Python's struct), the spool record (read back with python3-dbf), the send
// times, fax numbers and file names.

#include "CorrespondenceFixture.h"
#include "ProcesPython.h"

#include "DataServer.h"
#include "M61VGLOB.h"
#include "MailSpool.h"
#include "SpoolWriter.Regles.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// An RTF document with a font table and one empty paragraph. Parts hands it to the writer as the
// model of an empty document, so a test can use the same string as a body that has to be
// recognised as empty.
const QString kRTFBuitProva = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs22\\par}");

// Each test puts the piece files it wants beside the base name, fills a tM61EnvDadesSpooler and
// lets Parts write the message and read it back with a separate script. The tests mostly compare
// the kinds of the parts in order, so a piece left out or read twice shows as a different list.
class SpoolWriterRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The paths keep the old form that the writer's functions take, and CamiLocal converts
        // them wherever Qt opens something. The closing backslash is needed because file names are
        // added straight after it.
        carpeta_ = OldDataFixture::Carpeta() + QStringLiteral("SPOOL\\");
        QDir().mkpath(CamiLocal(carpeta_));
        base_ = OldDataFixture::Carpeta() + QStringLiteral("TXEMLA");
    }
    // The flag is a global that the record test turns on, so it has to go back to false before the
    // next test.
    void TearDown() override { M61CorreuFaxActiu = false; }

    QString Local(const QString& parNom) const { return CamiLocal(OldDataFixture::Carpeta() + parNom); }
    // A piece of the base name with that extension and content.
    void Peca(const QString& parExtensio, const QByteArray& parContingut) const
    {
        // WriteOnly empties a file left by an earlier case, and the destructor closes it, so the
        // bytes are on disk before the writer looks for them. A failed ASSERT leaves only this
        // helper, not the test that called it.
        QFile fitxer(CamiLocal(base_ + parExtensio));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(parContingut);
    }
    // Gives back the local path, ready to go into Adjunts. The check is an EXPECT because ASSERT
    // needs a function that returns void.
    QString Fitxer(const QString& parNom, const QByteArray& parContingut) const
    {
        QFile fitxer(Local(parNom));
        EXPECT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(parContingut);
        return fitxer.fileName();
    }
    // The parts of the written message as the reader script prints them.
    QStringList Parts(const tM61EnvDadesSpooler& parDades) const
    {
        // A fixed name, so that a test can look at the file itself after the call, as the one for
        // an empty message does with its size.
        const QString missatge = Local(QStringLiteral("MISSATGE.TMP"));
        EXPECT_TRUE(EscriuFitxerMissatgeSpool(missatge, parDades, base_, kRTFBuitProva));
        ProcesPython python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QDir(QStringLiteral(CORRESPONDENCE_FIXTURES)).filePath(QStringLiteral("read_spool_message.py")),
                      missatge});
        // Waiting comes first, as the exit code and the whole output are there only once the
        // process has ended. The script's own error text is shown when it fails.
        EXPECT_TRUE(python.waitForFinished(60000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        // Dropping empty pieces removes the one after the final line break, which would otherwise
        // be the last element in place of the "last-next" line.
        return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
    // Leaves out the signature line and the closing "last-next" line and keeps the first word of
    // the rest. Four lines give mid(1, 2), that is two kinds; two lines give mid(1, 0), an empty
    // list.
    static QStringList Tipus(const QStringList& parParts)
    {
        QStringList tipus;
        for (const QString& linia : parParts.mid(1, parParts.size() - 2))
            tipus << linia.section(u' ', 0, 0);
        return tipus;
    }
    // One list of field texts for each record, to be read by position. Lines without a bar are not
    // records and are skipped.
    QList<QStringList> Registres() const
    {
        QList<QStringList> registres;
        for (const QString& linia : LlegeixTaulaPython(CamiLocal(carpeta_ + QStringLiteral("PSSPOOL2.DBF"))))
            if (linia.contains(u'|'))
                registres << linia.split(u'|');
        return registres;
    }

    // Built before SetUp runs, which already asks for the data folder.
    OldDataFixture fixture_;
    QString carpeta_;
    QString base_;
};

TEST_F(SpoolWriterRules, AnEmailWhoseOnlyAttachmentIsAnHtmlFileKeepsItsBodyAsHtmlWithoutPages)
{
    // The page is there on purpose: the kinds expected below have no 2, which proves that this
    // message leaves it out.
    Peca(QStringLiteral(".C01"), "page");
    const QString html = Fitxer(QStringLiteral("oferta.html"), "<html><body>Oferta</body></html>");
    tM61EnvDadesSpooler dades;
    dades.Cos = QStringLiteral("<p>Precio: 100 €</p>");
    dades.Adjunts = html;
    const QStringList parts = Parts(dades);
    // The lines below index the list directly, so a short one has to stop the test here.
    ASSERT_GE(parts.size(), 3);
    EXPECT_EQ(parts.first(), QStringLiteral("VELTRSPL2.0"));
    EXPECT_EQ(Tipus(parts), (QStringList{"0", "5"}));
    // The euro sign is Windows-1252's 0x80.
    EXPECT_TRUE(parts.at(1).contains(QStringLiteral("\\x80"))) << parts.at(1).toStdString();
    EXPECT_TRUE(parts.at(2).startsWith(QStringLiteral("5 ")) && parts.at(2).contains(QStringLiteral("oferta.html")));
    // The reader prints 0 after the last part, and None when the message has no part at all.
    EXPECT_EQ(parts.last(), QStringLiteral("last-next 0"));
}

TEST_F(SpoolWriterRules, ReportPagesFollowTheNameOfTheirPdfAndComeAfterTheText)
{
    Peca(QStringLiteral(".C01"), "{\\rtf1 cover}");
    Peca(QStringLiteral(".001"), "first page");
    Peca(QStringLiteral(".002"), "second page");
    // There is no ".003", and reading stops at the first number missing, so the lists below have
    // two report pages and not three.
    Peca(QStringLiteral(".004"), "after a gap: never read");
    const QString pdf = Fitxer(QStringLiteral("doc.pdf"), "%PDF-1.4");
    // This path is listed as an attachment but the file is never created. The first case names
    // three attachments and expects two parts of kind 5.
    const QString falta = Local(QStringLiteral("noexiste.pdf"));
    const QString xml = Fitxer(QStringLiteral("datos.xml"), "<a/>");
    // Tipus is the whole expected sequence, without the signature, and NomPdf the name expected in
    // the part of kind 7.
    struct Cas {
        const char* Nom;
        QString Adjunts;
        QString Titol;
        bool Rtf;
        QStringList Tipus;
        QString NomPdf;
    };
    // In the attachment list character 3 separates the files and character 2 separates a path from
    // its display name. What stands before character 4 is no attachment: the second case expects a
    // single part of kind 5.
    const QChar c2(2), c3(3), c4(4);
    // The cases go down the order of choice for the PDF's name: the title, then the first
    // attachment's display name, then the base name. "Resumen" wins over "Factura", and with
    // neither the name is "TXEMLA". The slash of "Factura 1/2" becomes a hyphen, since it can't be
    // part of a file name.
    for (const Cas& cas : {
             Cas{"a display name names the PDF", pdf + c2 + QStringLiteral("Factura 1/2") + c3 + falta + c3 + xml,
                 QString(), false, {"6", "2", "7", "3", "3", "5", "5"}, QStringLiteral("Factura 1-2.PDF")},
             Cas{"the title names the PDF", QStringLiteral("extra") + c4 + pdf + c2 + QStringLiteral("Factura"),
                 QStringLiteral("Resumen"), false, {"6", "2", "7", "3", "3", "5"}, QStringLiteral("Resumen.PDF")},
             Cas{"after the e-mail's RTF the pages are kind 4", QString(), QString(), true,
                 {"6", "2", "2", "7", "4", "4"}, QStringLiteral("TXEMLA.PDF")},
         }) {
        SCOPED_TRACE(cas.Nom);
        // The cases share one folder, so the signature of an earlier case has to go; its presence
        // adds a part of kind 2 and turns the pages from kind 3 into kind 4.
        QFile::remove(CamiLocal(base_ + QStringLiteral(".RTF")));
        if (cas.Rtf)
            Peca(QStringLiteral(".RTF"), "{\\rtf1 signature}");
        tM61EnvDadesSpooler dades;
        dades.Cos = QStringLiteral("{\\rtf1 Estimado cliente}");
        dades.Adjunts = cas.Adjunts;
        dades.TitolDocument = cas.Titol;
        const QStringList parts = Parts(dades);
        EXPECT_EQ(Tipus(parts), cas.Tipus);
        // The list of kinds lacks the signature line, hence the 1 added: in the first case "7" is
        // at index 2 and its line is parts.at(3). A kind that isn't found gives -1 + 1 = 0, which
        // the assertion stops.
        const int nomPdf = int(cas.Tipus.indexOf(QStringLiteral("7"))) + 1;
        ASSERT_GT(nomPdf, 0);
        // Takes the third word to the last but one, so a name with a space, such as "Factura
        // 1-2.PDF", comes out whole.
        EXPECT_EQ(parts.at(nomPdf).section(u' ', 2, -2), cas.NomPdf);
        // Only the first page has the name before it.
        EXPECT_EQ(parts.filter(QRegularExpression(QStringLiteral("^7 "))).size(), 1);
        if (cas.Tipus.count(QStringLiteral("5")) > 0) {
            const QString adjunt = parts.at(int(cas.Tipus.indexOf(QStringLiteral("5"))) + 1);
            // A display name without extension takes the file's.
            EXPECT_TRUE(adjunt.contains(QStringLiteral(".pdf"))) << adjunt.toStdString();
        }
    }
}

TEST_F(SpoolWriterRules, AnEmptyBodyTakesTheHtmlRenderingAndAFaxGetsNoAttachments)
{
    Peca(QStringLiteral(".HTM"), "<html>rendered</html>");
    Peca(QStringLiteral(".C01"), "cover");
    Peca(QStringLiteral(".C02"), "body page");
    // The file exists, so its absence from the fax's parts is due to the medium and not to a
    // missing file.
    const QString pdf = Fitxer(QStringLiteral("doc.pdf"), "%PDF-1.4");
    tM61EnvDadesSpooler fax;
    fax.Medi = kMediFax;
    fax.Cos = kRTFBuitProva;
    fax.Adjunts = pdf;
    // The body stays as kind 6, the ".HTM" follows it as kind 1 and both pages are kind 2.
    EXPECT_EQ(Tipus(Parts(fax)), (QStringList{"6", "1", "2", "2"}));

    tM61EnvDadesSpooler html;
    html.Cos = kRTFBuitProva;
    // One HTML file as the sole attachment is what selects HTML mode, and ".htm" counts as well as
    // ".html". The same pieces then give the rendering and the attachment, without the pages.
    html.Adjunts = Fitxer(QStringLiteral("a.htm"), "<html/>");
    // In HTML mode the empty document is no body at all.
    EXPECT_EQ(Tipus(Parts(html)), (QStringList{"1", "5"}));
}

TEST_F(SpoolWriterRules, AMessageWithoutPartsIsTheSignatureAlone)
{
    tM61EnvDadesSpooler dades;
    dades.Medi = kMediFax;
    const QStringList parts = Parts(dades);
    EXPECT_EQ(parts, (QStringList{"VELTRSPL2.0", "last-next None"}));
    // The eleven characters of "VELTRSPL2.0" and nothing after them, not even a terminator.
    EXPECT_EQ(QFileInfo(Local(QStringLiteral("MISSATGE.TMP"))).size(), 11);
}

TEST_F(SpoolWriterRules, SendTimesFaxNumbersAndFileNames)
{
    const QDate dia(2026, 5, 7);
    // Times are year, month, day, hour and minute in twelve digits, and twelve zeros mean at once.
    // An empty mode depends on the medium: an e-mail waits for the next even hour, a fax goes at
    // once. The next even hour is strictly later, so 9:15 gives 10:00 but 10:00 itself gives
    // 12:00.
    const struct {
        const char* Mode;
        bool EMail;
        QTime Hora;
        const char* Esperat;
    } casos[] = {
        {"A", true, QTime(9, 15), "000000000000"},  {"", true, QTime(9, 15), "202605071000"},
        {"", true, QTime(10, 0), "202605071200"},   {"C", true, QTime(21, 59), "202605072200"},
        // From 22:00 the next even hour is midnight of the next day.
        {"", true, QTime(22, 0), "202605080000"},   {"", true, QTime(23, 30), "202605080000"},
        {"B", false, QTime(9, 15), "202605072015"}, {"", false, QTime(9, 15), "000000000000"},
        {"A", false, QTime(23, 30), "000000000000"},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(DonaDiaHoraEnviament(QString::fromLatin1(cas.Mode), cas.EMail, QDateTime(dia, cas.Hora)),
                  QString::fromLatin1(cas.Esperat))
            << cas.Mode << " " << cas.EMail << " " << cas.Hora.toString().toStdString();

    // The star, the space and the hyphen go, while the comma stays.
    EXPECT_EQ(NetejaNumeroFax(QStringLiteral("*93 412-34,5")), QStringLiteral("9341234,5"));
    // Question marks and the star are removed; slashes, angle brackets and the colon each become a
    // hyphen, which is why "<a>:b" turns into "-a--b".
    EXPECT_EQ(NetejaNomFitxer(QStringLiteral("¿Factura 1/2? <a>:b\\c*")), QStringLiteral("Factura 1-2 -a--b-c"));
    // Elements count from 1 and an empty one keeps its place, so "d" is the fourth. Past the end
    // the result is empty too, so an empty answer doesn't tell whether the list has ended.
    const QString llista = QStringLiteral("a") + QChar(3) + QStringLiteral("b") + QChar(3) + QChar(3) + QStringLiteral("d");
    EXPECT_EQ(DonaElementLlista(llista, 1), QStringLiteral("a"));
    EXPECT_EQ(DonaElementLlista(llista, 2), QStringLiteral("b"));
    EXPECT_EQ(DonaElementLlista(llista, 3), QString());
    EXPECT_EQ(DonaElementLlista(llista, 4), QStringLiteral("d"));
    EXPECT_EQ(DonaElementLlista(llista, 5), QString());
}

TEST_F(SpoolWriterRules, TheRecordTellsStateTimeDestinationAndFile)
{
    std::unique_ptr<TM61Taula> spool = ObreTaulaSpool(carpeta_, false, false);
    ASSERT_TRUE(spool && spool->Active());
    // Passed as the moment of writing. It differs from the fax's own 15:30, so the record shows
    // which of the two reaches which field.
    const QDateTime tard(QDate(2026, 5, 7), QTime(23, 30));
    TRemitentSpool remitent{QStringLiteral("A"), QStringLiteral("Ana Puig"), QStringLiteral("Asesores SL")};

    tM61EnvDadesSpooler fax;
    fax.Medi = kMediFax;
    fax.Fax = QStringLiteral("*93 412-34,5");
    fax.Empresa = QStringLiteral("Cliente Uno SA");
    fax.Persona = QStringLiteral("Sr. Roca");
    fax.DataHora = QDateTime(QDate(2026, 5, 7), QTime(15, 30));
    fax.Assumpte = QStringLiteral("Modelo 303");
    ASSERT_TRUE(AfegeixRegistreSpool(*spool, fax, QStringLiteral("FX_00A1.TMP"), remitent, tard));

    tM61EnvDadesSpooler email;
    email.EMail = QStringLiteral("cliente@example.es");
    email.FitxerMajuscules = false;
    email.ConfirmarLectura = true;
    email.Grup = true;
    ASSERT_TRUE(AfegeixRegistreSpool(*spool, email, QStringLiteral("FX_00B2.TMP"), remitent, tard));

    M61CorreuFaxActiu = true;
    // Between the second and third records just the global and the receipt change: the new state
    // and time come from the first, the "N" in place of "E" from the second.
    email.ConfirmarLectura = false;
    ASSERT_TRUE(AfegeixRegistreSpool(*spool, email, QStringLiteral("FX_00B2.TMP"), remitent, tard));
    // Closed before the rows are read back from the file by other means than this object.
    spool->Close();

    const QList<QStringList> registres = Registres();
    ASSERT_EQ(registres.size(), 3);
    // S_ESTADO, S_DIAHORA, S_GRUPO, S_REINT, S_FICH, S_EMPENV, S_USUENV, S_USUENVL, S_USUREC,
    // S_TELFAX, S_EMPRESA, S_ORIGEN, S_ASUNTO, S_FECHACS, S_HORACS, S_EMAILC, S_EMAILD.
    // A fax waits for a product that can send it; its "*" makes it due at once.
    EXPECT_EQ(registres[0].mid(0, 11),
              (QStringList{"A", "000000000000", "0", "3", "FX_00A1.TMP", "Asesores SL", "A", "Ana Puig", "Sr. Roca",
                           "9341234,5", "Cliente Uno SA"}));
    EXPECT_EQ(registres[0].mid(12, 3), (QStringList{"Modelo 303", "07/05/26", "15:30"}));
    // Sent by the framework at once: written now; a lower-case file name; the receipt asked.
    EXPECT_EQ(registres[1].mid(0, 5), (QStringList{"S", "202605072330", "1", "3", "fx_00b2.tmp"}));
    EXPECT_EQ(registres[1].at(9), QStringLiteral("cliente@example.es"));
    EXPECT_EQ(registres[1].at(15), QStringLiteral("E"));
    // With the product a deferred e-mail written at 23:30 is due at midnight, the next day.
    EXPECT_EQ(registres[2].mid(0, 2), (QStringList{"A", "202605080000"}));
    EXPECT_EQ(registres[2].at(15), QStringLiteral("N"));
}

TEST_F(SpoolWriterRules, NewMessageFilesHaveFourHexDigitsAndTheCaseAsked)
{
    // The function gives the bare name and leaves the file created in the folder, so the folder is
    // added again to look for it.
    const QString gran = CreaFitxerMissatgeSpool(carpeta_, true);
    const QString petit = CreaFitxerMissatgeSpool(carpeta_, false);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^FX_[0-9A-F]{4}\\.TMP$")).match(gran).hasMatch()) << gran.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^fx_[0-9a-f]{4}\\.tmp$")).match(petit).hasMatch()) << petit.toStdString();
    EXPECT_TRUE(QFile::exists(CamiLocal(carpeta_ + gran)));
    EXPECT_TRUE(QFile::exists(CamiLocal(carpeta_ + petit)));
    // Compared in one case, because two names that differ only in case are the same file on
    // Windows.
    EXPECT_NE(gran.toUpper(), petit.toUpper());
}

}  // namespace

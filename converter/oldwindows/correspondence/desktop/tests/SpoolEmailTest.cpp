// E-mailing spool entries after the old program's start and a user's log-in, against the tests'
// TLS mail server, messages read by Python's email module and PDFs by QtPdf and libqpdf: an RTF body
// as HTML (in the 80-column table once a page follows), report pages as one PDF named by its
// part or "Documento.PDF" (pages after a text left out), pictures as inline JPEGs, attachments,
// a message file without parts (nothing sent), a lower-case file name's protected PDF, the
// receipt's Message-ID in the record, the user's mail settings, and no work file left behind.

#include "../../../shell/desktop/tests/OldProgramSteps.h"

#include "M61SMTP.Regles.h"
#include "MailSpool.h"
#include "SentMailSteps.h"
#include "ServidorCorreuProva.h"
#include "SpoolEmail.h"

#include "Llistats.Motor.Canvas.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QtEndian>

// qpdf's C interface: its C++ headers do not compile under clang 14 in C++20.
#include <qpdf/qpdf-c.h>

namespace {

// Tipus is written as the single kind byte of the header and Contingut goes into the file
// untouched, so a part that needs a closing zero or a name in front must already carry it.
struct PartMissatgeCorreu {
    quint8 Tipus;
    QByteArray Contingut;
};

// A message file as the spool writer makes it: the signature, then each part after its 5-byte
// header (the offset of the next header, 0 in the last part, and the kind).
QByteArray FitxerMissatgeCorreu(const QList<PartMissatgeCorreu>& parParts)
{
    // The signature takes 11 bytes and no closing zero, so the first header stands at offset 11.
    // With an empty list these 11 bytes are the whole file.
    QByteArray fitxer("VELTRSPL2.0");
    for (int i = 0; i < parParts.size(); ++i) {
        // Offsets count from the start of the file, and fitxer.size() is at this moment the
        // position of the current header. With a first part of 3 bytes and another after it, the
        // header at 11 holds 11 + 5 + 3 = 19, and the one at 19 holds 0.
        const qint64 seguent = i + 1 < parParts.size() ? fitxer.size() + 5 + parParts.at(i).Contingut.size() : 0;
        char capcalera[5];
        // The first four bytes are the offset, lowest byte first whatever the machine, and the
        // fifth is the kind.
        qToLittleEndian<quint32>(quint32(seguent), capcalera);
        capcalera[4] = char(parParts.at(i).Tipus);
        // The length 5 is given because the offset usually contains zero bytes, and a QByteArray
        // built from the bare pointer would stop at the first of them.
        fitxer += QByteArray(capcalera, 5) + parParts.at(i).Contingut;
    }
    return fitxer;
}

// A report page as the metafile export records it, with one text on it.
QByteArray PaginaGravadaCorreu(const QString& parText)
{
    // The same 96 is given to the recorder and to EscriuPaginaBytes below; change both together.
    tLLCanvasGravador gravador(96);
    tLLFont font;
    gravador.DrawText(QRect(96, 96, 400, 30), parText, font, 0);
    gravador.DrawLine(QPoint(96, 140), QPoint(700, 140), tLLPloma());
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The stream is prepared before anything is written to it, so that the page's bytes go out
    // with those settings.
    PreparaStreamPagina(stream);
    EscriuPaginaBytes(stream, gravador.Registres(), 96);
    return bytes;
}

// A name ended by one zero byte, as the name and attachment parts carry it. An attachment's
// content follows directly: "Balance 2009.xls" takes 16 bytes and the zero, so its content begins
// at byte 17 of the part.
QByteArray NomZeroCorreu(const QByteArray& parNom)
{
    return parNom + '\0';
}

// An RTF text with a PNG picture.
QByteArray RTFAmbImatgeCorreu(const QByteArray& parText)
{
    // The size must agree with \picw6 and \pich4 in the text below. The colour is partly
    // transparent, which PNG can hold and the JPEG that is finally sent cannot.
    QImage imatge(6, 4, QImage::Format_ARGB32);
    imatge.fill(QColor(0, 128, 0, 200));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imatge.save(&buffer, "PNG");
    // The picture goes as hexadecimal digits. The space after \pich4 ends that control word;
    // without it the digits of the PNG, which begin with 89, would be read as part of the height.
    return "{\\rtf1\\ansi " + parText + " {\\pict\\pngblip\\picw6\\pich4 " + png.toHex() + "}\\par}";
}

// What qpdf reads of a PDF's protection: encrypted, and whether printing, copying and changing
// are allowed.
struct ProteccioPDF {
    bool Xifrat = false;
    bool Imprimir = false;
    bool Copiar = false;
    bool Modificar = false;
};
// Reads the file through qpdf without a password, independently of QtPdf, and throws if it cannot
// be read, which fails the running test.
ProteccioPDF ProteccioQpdf(const QString& parFitxer)
{
    // The handle belongs to this local object, so it is released on the throw below as well as on
    // the normal return.
    struct Qpdf {
        qpdf_data Dades = qpdf_init();
        ~Qpdf() { qpdf_cleanup(&Dades); }
    } pdf;
    // The result is a set of bits: only the error bit counts here, so a file that qpdf reads with
    // mere warnings is still examined.
    if ((qpdf_read(pdf.Dades, QFile::encodeName(parFitxer).constData(), nullptr) & QPDF_ERRORS) != 0)
        throw std::runtime_error("qpdf cannot read " + parFitxer.toStdString());
    // The values fill ProteccioPDF by position. As its four fields are bool, reordering them there
    // would swap the answers without any complaint from the compiler.
    return {qpdf_is_encrypted(pdf.Dades) != QPDF_FALSE, qpdf_allow_print_high_res(pdf.Dades) != QPDF_FALSE,
            qpdf_allow_extract_all(pdf.Dades) != QPDF_FALSE, qpdf_allow_modify_other(pdf.Dades) != QPDF_FALSE};
}

// Each sending test follows the same order: a server is created, EntraAmbCompte stores its address
// in the user's account and opens the spool, Entrada writes a message file and its record, and
// EnviaEntrada sends the record the table stands on. fSpool is null until EntraAmbCompte has run,
// so the other two cannot come before it.
class SpoolEmail : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        CertificatServidorCorreuProva::Instancia();
        Empresa();
        // The flag is global, so its value is kept and put back in TearDown; the SmtpWindow tests
        // expect it to be true. Lowered, it lets a send end without a progress window that
        // somebody would have to answer.
        fMostra = MostraFinestraEnviament;
        MostraFinestraEnviament = false;
    }
    void TearDown() override
    {
        MostraFinestraEnviament = fMostra;
        // The table is released while the program set up by the base class still exists. Left to
        // the destructor, it would outlive OldProgramLogin::TearDown.
        fSpool.reset();
        OblidaRespostesModals();
        OldProgramLogin::TearDown();
    }

    // User A of the office, with the account of the server, logged in; the spool opened.
    void EntraAmbCompte(const QString& parServidor, const QString& parAdreca = QStringLiteral("asesoria@taxora.es"))
    {
        // The row must exist before Entra logs the user in. The password is stored as
        // DesxifraClauServidor turns it, and DonaDadesSMTPUsuari later gives it back as "secreta".
        Usuari(QStringLiteral("A"), QStringLiteral("ANA"), QStringLiteral("CLAU"),
               {{QStringLiteral("U_E_MAIL"), parAdreca},
                {QStringLiteral("U_S_SMTP"), parServidor},
                {QStringLiteral("U_U_SMTP"), QStringLiteral("ana")},
                {QStringLiteral("U_CL_SMTP"), m61::DesxifraClauServidor(QStringLiteral("secreta"))}});
        ASSERT_NE(Entra(QStringLiteral("A")), nullptr);
        fSpool = ObreTaulaSpool(M61GLOB->CarpetaSpooler, false, false);
        ASSERT_NE(fSpool, nullptr);
    }

    // A new entry of the spool for a message file of those parts; the table stays on it.
    void Entrada(const QString& parNomFitxer, const QList<PartMissatgeCorreu>& parParts, const QString& parAvis = QStringLiteral("N"))
    {
        // The file goes into the spool's folder, while the record below keeps only its bare name
        // in S_FICH; the two must match for the sender to find it.
        QFile fitxer(CamiLocal(NormalitzaCarpetaSpool(M61GLOB->CarpetaSpooler) + parNomFitxer));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate)) << fitxer.fileName().toStdString();
        fitxer.write(FitxerMissatgeCorreu(parParts));
        // Closing writes out what is still buffered, so the file is complete before a record
        // points to it.
        fitxer.close();
        fSpool->Append();
        // The record starts with "S", the same letter that a successful send returns. The tests
        // therefore judge by what EnviaEntrada returns and not by this field.
        fSpool->FieldByName(QStringLiteral("S_ESTADO")).SetAsString(QStringLiteral("S"));
        fSpool->FieldByName(QStringLiteral("S_FICH")).SetAsString(parNomFitxer);
        fSpool->FieldByName(QStringLiteral("S_ORIGEN")).SetAsString(QStringLiteral("asesoria@taxora.es"));
        fSpool->FieldByName(QStringLiteral("S_TELFAX")).SetAsString(QStringLiteral("cliente@empresa.es"));
        fSpool->FieldByName(QStringLiteral("S_ASUNTO")).SetAsString(QStringLiteral("Modelo 303"));
        // "N" asks for nothing; with "E" the message requests a receipt and its identifier is kept
        // in S_EMAILD.
        fSpool->FieldByName(QStringLiteral("S_EMAILC")).SetAsString(parAvis);
        fSpool->Post();
    }

    // The entry sent as the spool writer sends it: its state, the message read by Python.
    QString EnviaEntrada(ServidorCorreuProva& parServidor, QJsonObject& parRebut)
    {
        // The current record of fSpool is the one sent, so a test that wants another entry sent
        // must first move the table or add one with Entrada.
        const QString estat = EnviaEntradaSpoolDesDeCua(*fSpool);
        const QList<QByteArray> missatges = parServidor.Missatges();
        // parRebut keeps its former value when the server holds no message. The callers check the
        // returned state first, so that they do not examine the message of an earlier send.
        if (!missatges.isEmpty())
            parRebut = LlegeixCorreuPython(missatges.last(), fCarpeta.path());
        return estat;
    }

    // No work file of the sender is left: not in the user's folder, not in the system's.
    static void SenseFitxersTreball()
    {
        const QString carpeta = CarpetaTreballCorreu();
        ASSERT_FALSE(carpeta.isEmpty());
        // Of the permissions, reading by the group and reading or writing by others must be off. A
        // folder with mode 0700 passes, one with 0750 fails because the group may read it.
        EXPECT_EQ(QFileInfo(carpeta).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                  QFile::Permissions());
        for (const QString& lloc : {carpeta, QDir::tempPath()}) {
            // Only files directly in the two folders are looked at, by name pattern; a work file
            // given another kind of name would go unnoticed until its pattern is added here.
            const QStringList restes = QDir(lloc).entryList({QStringLiteral("*_FXTM*"), QStringLiteral("*IMG*.jp*")},
                                                            QDir::Files);
            EXPECT_TRUE(restes.isEmpty()) << restes.join(u' ').toStdString();
        }
    }

    // Empty until EntraAmbCompte opens the spool, and emptied again in TearDown.
    std::unique_ptr<TM61Taula> fSpool;
    // Handed to the Python reader for the received parts, and deleted with the fixture.
    QTemporaryDir fCarpeta;
    bool fMostra = true;
};

// Sends two entries in one session: the RTF body alone, then the same greeting followed by a page,
// to compare the HTML each produces.
TEST_F(SpoolEmail, ALoneRtfBodyIsHtmlAndAFollowingPageBringsTheFixedWidth)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    EntraAmbCompte(servidor.Servidor());
    Entrada(QStringLiteral("FX_0001.TMP"), {{kPartSpoolRTF, "{\\rtf1\\ansi Estimado {\\b cliente}:\\par}"}});
    QJsonObject rebut;
    ASSERT_EQ(EnviaEntrada(servidor, rebut), QStringLiteral("S"));
    // The number before each type is its depth in the message. With neither pictures nor
    // attachments, the pair of text and HTML is itself the outermost part.
    EXPECT_EQ(FormaCorreuRebut(rebut), (QStringList{"0 multipart/alternative", "1 text/plain", "1 text/html"}));
    const QString html = PartCorreuRebut(rebut, QStringLiteral("text/html"))[QStringLiteral("text")].toString();
    // Only the bold word is looked for, since formatting marks may split the sentence in the HTML.
    // The plain text below has no marks and is compared with the whole greeting.
    EXPECT_TRUE(html.contains(QStringLiteral("cliente"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("<table")));
    EXPECT_TRUE(PartCorreuRebut(rebut, QStringLiteral("text/plain"))[QStringLiteral("text")].toString().contains(
        QStringLiteral("Estimado cliente:")));

    // The \'f3 in the page is the letter ó in the ANSI code page, which is why the check further
    // down looks for "liquidación".
    Entrada(QStringLiteral("FX_0002.TMP"), {{kPartSpoolRTF, "{\\rtf1\\ansi Estimado cliente:\\par}"},
                                            {kPartSpoolPagina, "{\\rtf1\\ansi Resumen de la liquidaci\\'f3n\\par}"}});
    ASSERT_EQ(EnviaEntrada(servidor, rebut), QStringLiteral("S"));
    const QString ambPagina = PartCorreuRebut(rebut, QStringLiteral("text/html"))[QStringLiteral("text")].toString();
    // The width is asked of the program instead of being written as a number here, so the check
    // follows whatever it computes on this machine.
    const QString amplada = QStringLiteral("width: %1px;").arg(DonaAmplada80ColumnesPixels());
    EXPECT_TRUE(ambPagina.contains(QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" style=\"")
                                   + amplada))
        << ambPagina.toStdString();
    // Body and page share a single table: it is opened once, holds the greeting before the page,
    // and closes just before the end of the body.
    EXPECT_EQ(ambPagina.count(QStringLiteral("<table border=\"0\" cellpadding=\"0\"")), 1);
    EXPECT_LT(ambPagina.indexOf(QStringLiteral("Estimado")), ambPagina.indexOf(QStringLiteral("Resumen de la liquidación")));
    EXPECT_TRUE(ambPagina.contains(QStringLiteral("</td></tr></table></body>")));
    SenseFitxersTreball();
}

TEST_F(SpoolEmail, ReportPagesBecomeOnePdfAndPagesAfterATextStayBehind)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    EntraAmbCompte(servidor.Servidor());
    // Four parts give three things: the text, the name for the PDF, and two recorded pages that
    // must end in the same document.
    Entrada(QStringLiteral("FX_0003.TMP"), {{kPartSpoolHTMLFont, "Le enviamos el modelo."},
                                            {kPartSpoolNomPDF, NomZeroCorreu("Modelo 303.pdf")},
                                            {kPartSpoolInforme, PaginaGravadaCorreu(QStringLiteral("Página 1"))},
                                            {kPartSpoolInforme, PaginaGravadaCorreu(QStringLiteral("Página 2"))}});
    QJsonObject rebut;
    ASSERT_EQ(EnviaEntrada(servidor, rebut), QStringLiteral("S"));
    EXPECT_EQ(FormaCorreuRebut(rebut), (QStringList{"0 multipart/mixed", "1 multipart/alternative", "2 text/plain", "2 text/html",
                                         "1 application/pdf"}));
    const QJsonObject adjunt = PartCorreuRebut(rebut, QStringLiteral("application/pdf"));
    EXPECT_EQ(adjunt[QStringLiteral("filename")].toString(), QStringLiteral("Modelo 303.pdf"));
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(adjunt[QStringLiteral("saved")].toString()), QPdfDocument::Error::None);
    EXPECT_EQ(pdf.pageCount(), 2);
    // Pages count from 0, so 1 is the second page; this shows that the pages keep the order of
    // their parts.
    EXPECT_TRUE(pdf.getAllText(1).text().contains(QStringLiteral("Página 2")));
    // The file name is in capitals here. The lower-case name in the next test is what brings the
    // protection.
    EXPECT_FALSE(ProteccioQpdf(adjunt[QStringLiteral("saved")].toString()).Xifrat);
    // The plain text goes as HTML in Courier, one line.
    EXPECT_TRUE(PartCorreuRebut(rebut, QStringLiteral("text/html"))[QStringLiteral("text")].toString().contains(
        QStringLiteral("<body>Le enviamos el modelo.<br>")));

    // Without a name the PDF is "Documento.PDF"; the same pages after a text do not go.
    Entrada(QStringLiteral("FX_0004.TMP"), {{kPartSpoolHTMLFont, "Sin nombre."},
                                            {kPartSpoolInforme, PaginaGravadaCorreu(QStringLiteral("Hoja"))}});
    ASSERT_EQ(EnviaEntrada(servidor, rebut), QStringLiteral("S"));
    EXPECT_EQ(PartCorreuRebut(rebut, QStringLiteral("application/pdf"))[QStringLiteral("filename")].toString(),
              QStringLiteral("Documento.PDF"));
    // The page is recorded exactly as before and stands in the same place; only its kind differs,
    // and that kind is what keeps it out of the message.
    Entrada(QStringLiteral("FX_0005.TMP"), {{kPartSpoolHTMLFont, "Solo texto."},
                                            {kPartSpoolInformeDespresText, PaginaGravadaCorreu(QStringLiteral("Hoja"))}});
    ASSERT_EQ(EnviaEntrada(servidor, rebut), QStringLiteral("S"));
    // With no PDF left there is nothing to attach, so the outer multipart/mixed is gone too.
    EXPECT_EQ(FormaCorreuRebut(rebut), (QStringList{"0 multipart/alternative", "1 text/plain", "1 text/html"}));
    SenseFitxersTreball();
}

TEST_F(SpoolEmail, ALowerCaseFileNameProtectsThePdf)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    EntraAmbCompte(servidor.Servidor());
    // The kinds of part are those of FX_0004, which leaves the lower-case name as the only request
    // for protection.
    Entrada(QStringLiteral("fx_0006.tmp"), {{kPartSpoolHTMLFont, "Protegido."},
                                            {kPartSpoolInforme, PaginaGravadaCorreu(QStringLiteral("Confidencial"))}});
    QJsonObject rebut;
    ASSERT_EQ(EnviaEntrada(servidor, rebut), QStringLiteral("S"));
    const QString fitxer = PartCorreuRebut(rebut, QStringLiteral("application/pdf"))[QStringLiteral("saved")].toString();
    const ProteccioPDF proteccio = ProteccioQpdf(fitxer);
    EXPECT_TRUE(proteccio.Xifrat);
    EXPECT_TRUE(proteccio.Imprimir);
    EXPECT_TRUE(proteccio.Copiar);
    EXPECT_FALSE(proteccio.Modificar);
    // Anyone opens it: no password to read.
    QPdfDocument pdf;
    // QtPdf is given no password either; a document that needed one to be read would not load with
    // Error::None.
    ASSERT_EQ(pdf.load(fitxer), QPdfDocument::Error::None);
    EXPECT_EQ(pdf.pageCount(), 1);
}

TEST_F(SpoolEmail, PicturesGoInlineAndAttachmentsKeepTheirNames)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    EntraAmbCompte(servidor.Servidor());
    // One picture in the body, one in the page after it and one attachment, so that each lands at
    // its own level of the message.
    Entrada(QStringLiteral("FX_0007.TMP"), {{kPartSpoolRTF, RTFAmbImatgeCorreu("Logotipo")},
                                            {kPartSpoolPagina, RTFAmbImatgeCorreu("Pie")},
                                            {kPartSpoolAdjunt, NomZeroCorreu("Balance 2009.xls") + "contenido"}});
    QJsonObject rebut;
    ASSERT_EQ(EnviaEntrada(servidor, rebut), QStringLiteral("S"));
    // The pictures sit beside the text and HTML within multipart/related, since the HTML refers to
    // them; the attachment stays outside, directly under multipart/mixed.
    EXPECT_EQ(FormaCorreuRebut(rebut), (QStringList{"0 multipart/mixed", "1 multipart/related", "2 multipart/alternative",
                                         "3 text/plain", "3 text/html", "2 image/jpeg", "2 image/jpeg",
                                         "1 application/vnd.ms-excel"}));
    // The body's pictures are numbered from 1, those of the pages after it from 100.
    EXPECT_EQ(PartCorreuRebut(rebut, QStringLiteral("image/jpeg"), 0)[QStringLiteral("cid")].toString(), QStringLiteral("<Imagen1@Q9>"));
    EXPECT_EQ(PartCorreuRebut(rebut, QStringLiteral("image/jpeg"), 1)[QStringLiteral("cid")].toString(),
              QStringLiteral("<Imagen100@Q9>"));
    // The header of a picture writes its identifier between angle brackets, and the HTML refers to
    // it without them: <Imagen1@Q9> is reached as cid:Imagen1@Q9.
    const QString html = PartCorreuRebut(rebut, QStringLiteral("text/html"))[QStringLiteral("text")].toString();
    EXPECT_TRUE(html.contains(QStringLiteral("cid:Imagen1@Q9")) && html.contains(QStringLiteral("cid:Imagen100@Q9")))
        << html.toStdString();
    EXPECT_FALSE(QImage(PartCorreuRebut(rebut, QStringLiteral("image/jpeg"))[QStringLiteral("saved")].toString(), "JPEG").isNull());
    const QJsonObject adjunt = PartCorreuRebut(rebut, QStringLiteral("application/vnd.ms-excel"));
    EXPECT_EQ(adjunt[QStringLiteral("filename")].toString(), QStringLiteral("Balance 2009.xls"));
    // The 9 bytes are "contenido" alone; the name and its zero, which come before it in the part,
    // must not be counted.
    EXPECT_EQ(adjunt[QStringLiteral("size")].toInt(), 9);
    SenseFitxersTreball();
}

// A message file too big to be read at once is walked on the disc: the same parts go, its
// attachment whole.
TEST_F(SpoolEmail, AMessageFilePastTheMemoryReadIsWalkedOnTheDisc)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    EntraAmbCompte(servidor.Servidor());
    QByteArray contingut(5 * 1024 * 1024, 'x');
    // Nine bytes replace nine, so the size stays at 5,242,880. The distinct beginning makes a
    // start misplaced by even one byte visible, which a run of equal letters would show only by
    // its length.
    contingut.replace(0, 9, "contenido");
    Entrada(QStringLiteral("FX_0010.TMP"), {{kPartSpoolRTF, "{\\rtf1\\ansi Estimado cliente:\\par}"},
                                            {kPartSpoolAdjunt, NomZeroCorreu("Balance 2009.xls") + contingut}});
    QJsonObject rebut;
    ASSERT_EQ(EnviaEntrada(servidor, rebut), QStringLiteral("S"));
    EXPECT_EQ(FormaCorreuRebut(rebut), (QStringList{"0 multipart/mixed", "1 multipart/alternative", "2 text/plain",
                                         "2 text/html", "1 application/vnd.ms-excel"}));
    EXPECT_TRUE(PartCorreuRebut(rebut, QStringLiteral("text/html"))[QStringLiteral("text")].toString().contains(
        QStringLiteral("Estimado cliente:")));
    const QJsonObject adjunt = PartCorreuRebut(rebut, QStringLiteral("application/vnd.ms-excel"));
    EXPECT_EQ(adjunt[QStringLiteral("filename")].toString(), QStringLiteral("Balance 2009.xls"));
    EXPECT_EQ(adjunt[QStringLiteral("size")].toInt(), contingut.size());
    QFile desat(adjunt[QStringLiteral("saved")].toString());
    ASSERT_TRUE(desat.open(QIODevice::ReadOnly));
    // The saved file is compared byte for byte, as the right size alone would not prove that the
    // blocks were joined properly.
    EXPECT_EQ(desat.readAll(), contingut);
    SenseFitxersTreball();
}

// Calls the converter directly, without log-in or server, and repeats it with the same text,
// another font, another text and a picture, so that a result kept from an earlier call could not
// pass for the right one.
TEST_F(SpoolEmail, ABodyConvertedAgainGivesItsOwnHtmlAndWritesItsPicturesEachTime)
{
    // The names list starts empty at each call, while parImatges belongs to the caller and
    // receives the paths of the picture files written.
    const auto converteix = [](const QByteArray& parRTF, QStringList& parImatges) {
        QStringList noms;
        QString html;
        ConverteixRTFaHTML(parRTF, parImatges, noms, html, kPartSpoolRTF);
        return html;
    };
    QStringList imatges;
    const QString primera = converteix("{\\rtf1\\ansi Estimado cliente:\\par}", imatges);
    EXPECT_TRUE(primera.contains(QStringLiteral("Estimado cliente:"))) << primera.toStdString();
    EXPECT_EQ(converteix("{\\rtf1\\ansi Estimado cliente:\\par}", imatges), primera);
    {
        // The same body under another application font names that font.
        const QFont abans = QGuiApplication::font();
        QFont altraFont(QStringLiteral("Courier New"), 13);
        QGuiApplication::setFont(altraFont);
        const QString ambAltraFont = converteix("{\\rtf1\\ansi Estimado cliente:\\par}", imatges);
        // The former font is put back before the checks, because the last conversion of this block
        // must give the first HTML again.
        QGuiApplication::setFont(abans);
        // A result looked up by the text alone would be equal to primera here.
        EXPECT_NE(ambAltraFont, primera);
        EXPECT_TRUE(ambAltraFont.contains(QStringLiteral("Courier New"))) << ambAltraFont.toStdString();
        EXPECT_EQ(converteix("{\\rtf1\\ansi Estimado cliente:\\par}", imatges), primera);
    }
    const QString altra = converteix("{\\rtf1\\ansi Otro texto\\par}", imatges);
    EXPECT_TRUE(altra.contains(QStringLiteral("Otro texto")) && !altra.contains(QStringLiteral("Estimado")))
        << altra.toStdString();
    // Five conversions have shared this list; none of their texts has a picture, so nothing may
    // have been added to it.
    EXPECT_TRUE(imatges.isEmpty());
    // The first round deletes its picture file at the end. The second therefore finds one only if
    // the conversion writes it anew, even though the text is the same.
    for (int vegada = 1; vegada <= 2; ++vegada) {
        QStringList ambImatge;
        const QString html = converteix(RTFAmbImatgeCorreu("Logotipo"), ambImatge);
        ASSERT_EQ(ambImatge.size(), 1) << vegada;
        EXPECT_TRUE(QFile::exists(ambImatge.first())) << vegada;
        EXPECT_TRUE(html.contains(QStringLiteral("cid:Imagen1@Q9"))) << html.toStdString();
        // Nothing is sent here, so the file has to be removed by the test itself before the
        // folders are checked for leftovers.
        QFile::remove(ambImatge.first());
    }
    SenseFitxersTreball();
}

TEST_F(SpoolEmail, AMessageFileWithoutPartsIsNotSent)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    EntraAmbCompte(servidor.Servidor());
    // No parts leaves a file with just its 11-byte signature.
    Entrada(QStringLiteral("FX_0008.TMP"), {});
    QJsonObject rebut;
    EXPECT_EQ(EnviaEntrada(servidor, rebut), QStringLiteral("O"));
    // No session means that the entry was refused before the server was contacted, not that the
    // server rejected it.
    EXPECT_EQ(servidor.Sessions(), 0);
    // Nor a file that is not there.
    fSpool->Edit();
    // The same record now names a file that was never written, which must end in the same way.
    fSpool->FieldByName(QStringLiteral("S_FICH")).SetAsString(QStringLiteral("FX_FFFF.TMP"));
    fSpool->Post();
    EXPECT_EQ(EnviaEntrada(servidor, rebut), QStringLiteral("O"));
    EXPECT_EQ(servidor.Sessions(), 0);
}

TEST_F(SpoolEmail, AReceiptKeepsTheMessageIdInTheEntry)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    EntraAmbCompte(servidor.Servidor());
    Entrada(QStringLiteral("FX_0009.TMP"), {{kPartSpoolHTMLFont, "Con acuse."}}, QStringLiteral("E"));
    QJsonObject rebut;
    ASSERT_EQ(EnviaEntrada(servidor, rebut), QStringLiteral("S"));
    // Read from the record the table still stands on, after the send has filled it in.
    const QString id = fSpool->FieldByName(QStringLiteral("S_EMAILD")).AsString().trimmed();
    // The field keeps just the 17 characters of the identifier; the angle brackets and "@POSTRA7"
    // are added in the message's header, as the next check shows.
    ASSERT_EQ(id.size(), 17);
    EXPECT_EQ(rebut[QStringLiteral("headers")].toObject()[QStringLiteral("Message-ID")].toArray().first().toString(),
              QStringLiteral("<") + id + QStringLiteral("@POSTRA7>"));
    EXPECT_EQ(rebut[QStringLiteral("headers")].toObject()[QStringLiteral("Disposition-Notification-To")]
                  .toArray().first().toString(),
              QStringLiteral("<asesoria@taxora.es>"));
    // The length is explicit because the text contains zeros: zero, "ana", zero, "secreta" make 1
    // + 3 + 1 + 7 = 12 bytes.
    EXPECT_EQ(servidor.Credencials, QByteArray("\0ana\0secreta", 12));
    EXPECT_EQ(servidor.ClausEnClar.load(), 0);
}

TEST_F(SpoolEmail, TheUserWithoutAnAddressSendsAsNobody)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    EntraAmbCompte(servidor.Servidor(), QString());
    QString host, usuari, clau, adreca;
    // Starts false, so that true further down can only come from the call.
    bool autentica = false;
    DonaDadesSMTPUsuari(host, autentica, usuari, clau, adreca);
    EXPECT_EQ(host, servidor.Servidor());
    EXPECT_TRUE(autentica);
    EXPECT_EQ(usuari, QStringLiteral("ana"));
    EXPECT_EQ(clau, QStringLiteral("secreta"));
    // The quotation marks are part of the value that stands in for the missing address.
    EXPECT_EQ(adreca, QStringLiteral("\"Sin especificar\""));
    Entrada(QStringLiteral("FX_000A.TMP"), {{kPartSpoolHTMLFont, "Sin remitente."}});
    fSpool->Edit();
    fSpool->FieldByName(QStringLiteral("S_ORIGEN")).SetAsString(adreca);
    fSpool->Post();
    QJsonObject rebut;
    EXPECT_EQ(EnviaEntrada(servidor, rebut), QStringLiteral("O"));
    EXPECT_EQ(servidor.Sessions(), 0);
    // The details of the last send are available even though no connection was made, and they name
    // the sender that was refused.
    EXPECT_TRUE(DarrerEnviamentSMTP().Detalls.join(u'\n').contains(QStringLiteral("\"Sin especificar\"")));
}

TEST_F(SpoolEmail, AnEntryThatCannotBeReadLeavesNoQueueSendRaised)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    EntraAmbCompte(servidor.Servidor());
    Entrada(QStringLiteral("FX_000B.TMP"), {{kPartSpoolHTMLFont, "Sin tabla."}});
    // With its table closed, the record's fields can no longer be read and the send ends in an
    // exception.
    fSpool->Close();
    // The flag must be down beforehand; otherwise the check after the exception would say nothing
    // about whether the send lowered it again.
    ASSERT_FALSE(EnviamentDesDeCua);
    EXPECT_ANY_THROW(EnviaEntradaSpoolDesDeCua(*fSpool));
    // A later send from the mail window keeps its window until the adviser closes it.
    EXPECT_FALSE(EnviamentDesDeCua);
    EXPECT_EQ(servidor.Sessions(), 0);
    SenseFitxersTreball();
}

}  // namespace

// The old SMTP sender's messages as they are written: their quoted-printable texts (encoded once
// for the messages of a mailing) byte for byte as GMime encodes the same texts read from disk, and
// each multipart's boundary of its own.

#include "M61SMTP.Regles.h"
#include "OutgoingMessage.h"
#include "SenseDataNiSeparadors.h"
#include "SmtpTestMessage.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Compares outgoing messages byte for byte along two routes: texts held in memory, and the same
// texts read from files. The helpers write a message by either route, bring line ends to LF and
// pick a header line out of the result. Parts that vary between writings, such as the random
// boundaries, are taken out before messages are compared. Several tests repeat messages and return
// to earlier ones, so that anything kept from a previous message would show as a difference.
QByteArray LiniesLF(QByteArray parText)
{
    // The pairs must go first: replacing single carriage returns before them would turn each CRLF
    // into two line feeds.
    return parText.replace("\r\n", "\n").replace('\r', '\n');
}

// The message's text parts under a file name; from disk, their texts read from files.
QByteArray Escrit(tM72MissatgeSortint parMissatge, const QTemporaryDir* parCarpetaFitxers)
{
    int n = 0;
    for (tM72PartCorreu& part : parMissatge.Parts) {
        // Both routes get the same file names, since the name may be written in the part's headers
        // and would otherwise make the messages differ. The message is a copy, so the caller's one
        // stays unchanged for the next call.
        part.NomFitxer = QStringLiteral("texto%1.txt").arg(n++);
        if (!parCarpetaFitxers)
            continue;
        part.Fitxer = parCarpetaFitxers->filePath(part.NomFitxer);
        // The file object ends with each pass of the loop, which closes and flushes the file
        // before the message is written from it below.
        QFile fitxer(part.Fitxer);
        EXPECT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(LiniesLF(part.Dades));
        // With its text in memory emptied, the part can only be filled from the file.
        part.Dades.clear();
    }
    QByteArray bytes;
    EscriuMissatgeSortint(parMissatge, bytes);
    return bytes;
}

struct CasText {
    const char* Nom;
    QString Cos;
};

TEST(SmtpMessage, TheTextsAreQuotedPrintableAsGMimeEncodesThemFromDisk)
{
    // Each body aims at one encoding difficulty. The large one is 3000 characters of two UTF-8
    // bytes each, 6000 bytes, so it passes the 4 KB mark.
    const CasText casos[] = {
        {"accents, the euro, equals signs and blanks at a line's end",
         QStringLiteral("<p>Año 2026: 1.000 € = mil euros.  </p>\r\n<p>\tTabulado\t</p>\r<p>fin</p>")},
        {"a line of 600 without blanks", QString(600, u'x')},
        {"a dot alone and From at a line's start", QStringLiteral("<p>hola</p>\n.\nFrom aqui\n")},
        {"a large body (encoded over 4 KB)", QString(3000, QChar(0xF1))},
        {"a blank body", QStringLiteral(" ")},
    };
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    // The second round returns to bodies already used after others have come between, and the
    // inner loop writes the same message twice. An encoding kept for reuse must therefore match
    // its own body on first use, on reuse and after a change.
    for (int volta = 0; volta < 2; ++volta)
        for (const CasText& cas : casos) {
            const tM72MissatgeSortint missatge = MissatgeSMTPDeProva(cas.Cos);
            const QByteArray deDisc = SenseDataNiSeparadors(Escrit(missatge, &carpeta));
            for (int vegada = 0; vegada < 2; ++vegada) {
                const QByteArray deMemoria = SenseDataNiSeparadors(Escrit(missatge, nullptr));
                EXPECT_EQ(deMemoria, deDisc) << cas.Nom << " round " << volta << ", message " << vegada;
                // One for the plain text and one for the HTML, so neither part falls back to
                // another encoding.
                EXPECT_EQ(deMemoria.count("Content-Transfer-Encoding: quoted-printable\r\n"), 2) << cas.Nom;
                EXPECT_FALSE(deMemoria.contains("X-TAXORA-PART")) << cas.Nom;
            }
        }
}

TEST(SmtpMessage, EachMultipartHasABoundaryOfItsOwnAsGMimeMakesThem)
{
    const tM72MissatgeSortint missatge = MissatgeSMTPDeProva(QStringLiteral("<p>Uno</p>"));
    // The expected shape is =- followed by 20 characters of the base64 alphabet.
    static const QRegularExpression frontera(QStringLiteral("boundary=\"(=-[A-Za-z0-9+/]{20})\""));
    QSet<QString> fronteres;
    for (int n = 0; n < 50; ++n) {
        QByteArray bytes;
        EscriuMissatgeSortint(missatge, bytes);
        const QString text = QString::fromLatin1(bytes);
        const QRegularExpressionMatch trobada = frontera.match(text);
        ASSERT_TRUE(trobada.hasMatch()) << bytes.left(600).constData();
        const QByteArray separador = "--" + trobada.captured(1).toLatin1();
        // Two parts need two opening separators and one closing one, which has -- after the
        // boundary. The line break in the first search keeps the closing separator out of that
        // count.
        EXPECT_EQ(bytes.count(separador + "\r\n"), 2);
        EXPECT_EQ(bytes.count(separador + "--"), 1);
        fronteres << trobada.captured(1);
    }
    // The set drops repeats, so a size of 50 means that no boundary was used twice.
    EXPECT_EQ(fronteres.size(), 50);
}

// Returns one header line without its line break, or nothing when the header is missing. A line
// break is put before the message so that a header on the very first line is found too. That
// shifts the text by two, and the match starts two before the name, so the position fits the
// original message: a header at its start gives 0. Continuation lines of a folded header are not
// included.
QByteArray Capcalera(const QByteArray& parMissatge, const QByteArray& parNom)
{
    const qsizetype inici = ("\r\n" + parMissatge).indexOf("\r\n" + parNom + ": ");
    return inici < 0 ? QByteArray() : parMissatge.mid(inici, parMissatge.indexOf("\r\n", inici) - inici);
}

// A mailing's messages repeat their sender: each message still names its own sender and
// recipients, when the sender changes and comes back and when the same sender writes again.
TEST(SmtpMessage, EachMessageNamesItsOwnSenderAndRecipients)
{
    struct CasRemitent {
        QString De;
        QString Per;
        QByteArray CapcaleraDe;
        QByteArray CapcaleraPer;
    };
    // The accented name is expected as an encoded word in ISO-8859-1, where í is ED, é is E9 and a
    // blank is written as an underscore.
    const CasRemitent asesoria{QStringLiteral("Asesoría Pérez <asesoria@taxora.es>"), QStringLiteral("uno@acme.es"),
                               "From: =?iso-8859-1?q?Asesor=EDa_P=E9rez?= <asesoria@taxora.es>", "To: uno@acme.es"};
    const CasRemitent altre{QStringLiteral("otro@despacho.es"), QStringLiteral("dos@acme.es, tres@acme.es"),
                            "From: otro@despacho.es", "To: dos@acme.es, tres@acme.es"};
    // The order matters: the second entry repeats the sender at once and the fourth returns to it
    // after another, and both must equal the first message.
    const CasRemitent casos[] = {asesoria, asesoria, altre, asesoria};
    QList<QByteArray> escrits;
    for (const CasRemitent& cas : casos) {
        QByteArray bytes;
        EscriuMissatgeSortint(MissatgeSMTPDeProva(QStringLiteral("<p>Uno</p>"), cas.De, cas.Per), bytes);
        EXPECT_EQ(Capcalera(bytes, "From"), cas.CapcaleraDe);
        EXPECT_EQ(Capcalera(bytes, "To"), cas.CapcaleraPer);
        escrits << SenseDataNiSeparadors(bytes);
    }
    EXPECT_EQ(escrits.at(1), escrits.at(0));
    EXPECT_EQ(escrits.at(3), escrits.at(0));
}

}  // namespace

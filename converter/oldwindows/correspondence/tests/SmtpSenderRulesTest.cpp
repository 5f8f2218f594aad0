// The text rules of the old SMTP sender and of the e-mailed spool entries: long lines cut at 500,
// lines of 80 columns, plain text as HTML, header values without line breaks, the time mark.

#include "M61SMTP.Regles.h"
#include "SmtpTestMessage.h"
#include "SpoolEmail.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Checks the text handling behind sent mail, from cutting long lines and flattening header values
// to building the two body parts and turning plain text into HTML. This helper reduces a text to
// the lengths of its CRLF-separated lines, so the cutting cases can be stated as numbers. The
// later tables give each body or line with the exact result, and the body cases run twice to catch
// texts carried over from another message.
QList<int> LlargadesLinies(const QString& parText)
{
    QList<int> llargades;
    for (const QString& linia : parText.split(QStringLiteral("\r\n")))
        llargades << int(linia.size());
    return llargades;
}

struct CasTall {
    const char* Nom;
    QString Entrada;
    QList<int> Llargades;
};

TEST(SmtpSenderRules, LinesLongerThan500AreCutAfterTheLastBlankOrSemicolon)
{
    const QString x1200(1200, u'x');
    // 450 letters, a blank and 300 more make 751. The cut falls after the blank at position 451,
    // not at 500, and the blank stays at the end of the first line, giving 451 and 300.
    const QString ambEspai = QString(450, u'a') + u' ' + QString(300, u'b');
    const QString ambPuntComa = QString(499, u'a') + u';' + QString(10, u'b');
    const CasTall casos[] = {
        {"no blank: 500, 500, 200", x1200, {500, 500, 200}},
        {"a blank at 451: the line ends after it", ambEspai, {451, 300}},
        {"a semicolon at 500 stays on the first line", ambPuntComa, {500, 10}},
        {"exactly 500 is not cut", QString(500, u'z'), {500}},
        {"every line on its own", QStringLiteral("curt\r\n") + x1200, {4, 500, 500, 200}},
    };
    for (const CasTall& cas : casos)
        EXPECT_EQ(LlargadesLinies(TallaLiniesLlarguesSMTP(cas.Entrada)), cas.Llargades) << cas.Nom;
    // Taking the inserted breaks out again must give back the input, so cutting loses no
    // character.
    EXPECT_EQ(TallaLiniesLlarguesSMTP(x1200).remove(QStringLiteral("\r\n")), x1200);
}

TEST(SmtpSenderRules, HeaderValuesLoseTheirLineBreaks)
{
    // A CRLF pair becomes a single blank, and so does a lone CR or LF. Text after a break thus
    // stays inside the same header value and cannot start a header of its own.
    EXPECT_EQ(NetejaValorCapcalera(QStringLiteral("Factura\r\nBcc: espia@x.es")), QStringLiteral("Factura Bcc: espia@x.es"));
    EXPECT_EQ(NetejaValorCapcalera(QStringLiteral("a\nb\rc")), QStringLiteral("a b c"));
    EXPECT_EQ(NetejaValorCapcalera(QStringLiteral("Sin saltos")), QStringLiteral("Sin saltos"));
}

TEST(SmtpSenderRules, TheTimeMarkHasSeventeenDigits)
{
    const QString marca = DonaMarcaTemps();
    // The pattern is 20 and 15 more digits, which also fixes the century.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^20\\d{15}$")).match(marca).hasMatch()) << marca.toStdString();
}

struct CasCos {
    const char* Nom;
    QString Cos;
    QByteArray Text;
    QByteArray HTML;
};

// A mailing's messages share their body: each message still carries its own body's texts, also
// when the body changes from one message to the next and back.
TEST(SmtpSenderRules, EachMessageCarriesTheTextsOfItsOwnBody)
{
    const QString llarga = QString(450, u'a') + u' ' + QString(100, u'b');
    // The two parts treat the same body differently. In the HTML, lone CR and LF become CRLF and
    // long lines are cut, so 551 characters become 451 and 100. The plain text loses its tags and
    // keeps that line uncut, and the final line break of the first body leaves a blank. A blank
    // body gives an empty text but still a complete HTML skeleton.
    const CasCos casos[] = {
        {"a body", QStringLiteral("<p>Uno</p>\n"), "Uno ", "<p>Uno</p>\r\n"},
        {"another body", QStringLiteral("<p>Dos</p>\r<p>tres</p>"), "Dos \r\ntres", "<p>Dos</p>\r\n<p>tres</p>"},
        {"a line of 551 cut after its blank", llarga,
         (QString(450, u'a') + u' ' + QString(100, u'b')).toLatin1(),
         (QString(450, u'a') + QStringLiteral(" \r\n") + QString(100, u'b')).toLatin1()},
        {"a blank body", QStringLiteral("  "), "", "<html><head></head><body></body></html>"},
    };
    // In the second round the first body follows the blank one, so a text left over from the
    // previous message would be noticed.
    for (int volta = 0; volta < 2; ++volta)
        for (const CasCos& cas : casos) {
            const QList<tM72PartCorreu> parts = MissatgeSMTPDeProva(cas.Cos).Parts;
            // Stops the test here because the lines below index both parts, plain text first and
            // HTML second.
            ASSERT_EQ(parts.size(), 2) << cas.Nom;
            EXPECT_EQ(parts.at(0).Tipus, "text/plain; charset=utf-8") << cas.Nom;
            EXPECT_EQ(parts.at(0).Dades, cas.Text) << cas.Nom << " round " << volta;
            EXPECT_EQ(parts.at(1).Tipus, "text/html; charset=utf-8") << cas.Nom;
            EXPECT_EQ(parts.at(1).Dades, cas.HTML) << cas.Nom << " round " << volta;
        }
}

struct CasLinia {
    const char* Nom;
    QString Text;
    bool HTML;
    QString Linia;
    QString Resta;
};

TEST(SpoolEmailRules, ALineOfEightyColumnsIsCutOff)
{
    const QString a80(80, u'a');
    // The separator at the cut is consumed: with a blank at position 71, the line is the 70
    // letters before it and the rest starts after it. When there is no blank, the cut at 80 drops
    // nothing. A return at position 81 still ends a full line of 80 and leaves no empty line
    // behind. Only the HTML form appends its own line end.
    const CasLinia casos[] = {
        {"a carriage return ends the line", QStringLiteral("hola\rmundo"), false, QStringLiteral("hola"),
         QStringLiteral("mundo")},
        {"a return at 81 ends it there", a80 + u'\r' + QStringLiteral("resto"), false, a80, QStringLiteral("resto")},
        {"the last blank within 80", QString(70, u'a') + QStringLiteral(" ") + QString(20, u'b'), false,
         QString(70, u'a'), QString(20, u'b')},
        {"no blank: 80 characters", a80 + QStringLiteral("bbb"), false, a80, QStringLiteral("bbb")},
        {"a short text whole", QStringLiteral("dos palabras"), false, QStringLiteral("dos palabras"), QString()},
        {"an empty line is one blank", QStringLiteral("\rresto"), false, QStringLiteral(" "), QStringLiteral("resto")},
        {"HTML: trimmed, with <br>", QStringLiteral("hola   \rx"), true, QStringLiteral("hola<br>\r\n"),
         QStringLiteral("x")},
    };
    for (const CasLinia& cas : casos) {
        // The text is passed as a copy because the call changes it: the first line is taken off
        // into the second variable and the remainder stays, ready for another call.
        QString text = cas.Text, linia;
        PartirLinia(text, cas.HTML, linia);
        EXPECT_EQ(linia, cas.Linia) << cas.Nom;
        EXPECT_EQ(text, cas.Resta) << cas.Nom;
    }
}

TEST(SpoolEmailRules, PlainTextBecomesCourierHTMLLineByLine)
{
    const QString html = ConverteixTextaHTML(QStringLiteral("Hola mundo"));
    EXPECT_EQ(html, QStringLiteral("<html><head>\r\n<basefont face=\"Courier New\" SIZE=\"2\" COLOR=\"#000000\">\r\n"
                                   "</head>\r\n<body>Hola mundo<br>\r\n\r\n</body></html>\r\n"));
    // Two lines, double blanks kept, markup characters as text.
    const QString dues = ConverteixTextaHTML(QStringLiteral("Total:  5 < 6 & 7\r\nAdiós\n"));
    EXPECT_TRUE(dues.contains(QStringLiteral("<body>Total:&nbsp;&nbsp;5 &lt; 6 &amp; 7<br>\r\nAdiós<br>\r\n")))
        << dues.toStdString();
    // A text with links is already markup: only its line ends become <br>.
    const QString enllac = ConverteixTextaHTML(QStringLiteral("<a href=\"http://x.es\">x</a>\r\nfin"));
    EXPECT_TRUE(enllac.contains(QStringLiteral("<a href=\"http://x.es\">x</a><br>\rfin"))) << enllac.toStdString();
}

}  // namespace

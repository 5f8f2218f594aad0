/*
 * Recognises backup mails by the marker at the start of their subject and splits the rest into
 * product, company and year. Raw headers and whole messages are passed on to ModulCorreu, which is
 * given TextDeHtml to turn HTML into readable text.
 */
#include "CopiaSeguretatCorreu.h"

// The mails themselves are read by the program's mail module.
#include "ModulCorreu.h"

#include <QRegularExpression>

namespace {

const QStringList cMarques{QStringLiteral("@@@40@"), QStringLiteral("@I@40@"), QStringLiteral("@T@40@"),
                           QStringLiteral("@D@40@"), QStringLiteral("@U@40@")};

}  // namespace

bool LlegeixAssumpteCopia(const QString& parAssumpte, tM72AssumpteCopia& parResultat)
{
    parResultat = {};
    const QString marca = parAssumpte.left(6);
    // The comparison is exact and case-sensitive, and every marker has the six characters taken
    // here.
    if (!cMarques.contains(marca))
        return false;
    parResultat.Marca = marca;
    const QString resta = parAssumpte.mid(6);
    const int blanc = int(resta.indexOf(u' '));
    parResultat.Producte = blanc < 0 ? resta : resta.left(blanc);
    // "@@@40@LUMIA7 0012 ACME (2023)" gives product "LUMIA7", company "0012 ACME" and, from the
    // last six characters "(2023)", year "2023". With no blank after the product, company and year
    // stay empty.
    if (parResultat.EsEmpresa() && blanc >= 0) {
        const QString empresa = resta.mid(blanc + 1);
        const int parentesi = int(empresa.indexOf(u'('));
        parResultat.Empresa = (parentesi < 0 ? empresa : empresa.left(parentesi)).trimmed();
        parResultat.Exercici = parAssumpte.right(6).remove(u'(').remove(u')').trimmed();
    }
    return true;
}

bool LlegeixCapcaleraCopia(const QByteArray& parCapcalera, RegMiss& parReg)
{
    return ModulCorreu().LlegeixCapcalera(parCapcalera, parReg);
}

QString TextDeHtml(const QString& parHtml)
{
    QString text = parHtml;
    // Removed with their content, before the general tag pattern, which would strip only the tags
    // and leave scripts and styles as text.
    static const QRegularExpression invisibles(QStringLiteral("<(script|style|head)[^>]*>.*?</\\1\\s*>"),
                                               QRegularExpression::CaseInsensitiveOption
                                                   | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression salts(QStringLiteral("<(br|/p|/div|/tr|/h[1-6]|/li)\\b[^>]*>"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression marques(QStringLiteral("<[^>]*>"));
    static const QRegularExpression blancs(QStringLiteral("[ \\t\\r\\f]+"));
    text.remove(invisibles);
    // Line breaks of the source go first; after the next step they could not be told from those
    // made out of tags.
    text.remove(QChar(u'\n'));
    text.replace(salts, QStringLiteral("\n"));
    text.remove(marques);
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    // Must be the last entity: "&amp;lt;" has to end as "&lt;", and decoding "&amp;" earlier would
    // turn it into "<".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    // The pattern leaves out the newline, so runs of blanks shrink without joining lines.
    text.replace(blancs, QStringLiteral(" "));
    QStringList linies;
    for (const QString& linia : text.split(u'\n'))
        linies << linia.trimmed();
    return linies.join(u'\n').trimmed();
}

bool LlegeixMissatgeCopia(const QByteArray& parMissatge, const QString& parCarpeta, tM72MissatgeCopia& parResultat,
                          QString* parError)
{
    return ModulCorreu().LlegeixMissatge(parMissatge, parCarpeta, parResultat, parError, &TextDeHtml);
}

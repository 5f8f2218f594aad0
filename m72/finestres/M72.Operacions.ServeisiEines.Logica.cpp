#include "M72.Operacions.ServeisiEines.Logica.h"

#include <QSettings>
#include <QUrl>

tM72AdrecesFabricant tM72AdrecesFabricant::Llegeix(const QString& parFitxer)
{
    QSettings fitxer(parFitxer, QSettings::IniFormat);
    fitxer.beginGroup(QStringLiteral("Fabricante"));
    const auto valor = [&fitxer](const char* parClau) { return fitxer.value(QLatin1String(parClau)).toString().trimmed(); };
    tM72AdrecesFabricant a;
    a.Web = valor("Web");
    a.WebCatala = valor("WebCatalan");
    a.EMail = valor("EMail");
    a.EMailCatala = valor("EMailCatalan");
    a.EMailSuport = valor("EMailSoporte");
    a.EMailSuport48 = valor("EMailSoporte48");
    a.EMailSuggeriments = valor("EMailSugerencias");
    a.XarxaSocial = valor("RedSocial");
    a.Direccio = valor("Direccion");
    a.TelefonFax = valor("TelefonoFax");
    a.NomFabricant = valor("Nombre");
    return a;
}

QString DonaCarpetaIdiomaWeb(int parIdioma)
{
    return parIdioma == 2 ? QStringLiteral("/cat/") : QStringLiteral("/esp/");
}

bool SuggerimentsPermesos(const QString& parDataCompilacio, const QDate& parAvui)
{
    QDate compilacio = QDate::fromString(parDataCompilacio, QStringLiteral("dd/MM/yy"));
    if (compilacio.isValid() && compilacio.year() < 1980)
        compilacio = compilacio.addYears(100);
    if (!compilacio.isValid())
        compilacio = QDate::fromString(parDataCompilacio, QStringLiteral("dd/MM/yyyy"));
    return compilacio.isValid() && compilacio.daysTo(parAvui) <= 124;
}

int LimitaIntervalDies(const QString& parText)
{
    bool bo = false;
    const int dies = parText.trimmed().toInt(&bo);
    if (!bo || dies < 1)
        return 1;
    return qMin(dies, 365);
}

QString AdrecaPagina(const QString& parWeb, int parIdioma, const QString& parPagina)
{
    if (parWeb.isEmpty())
        return QString();
    QString web = parWeb;
    while (web.endsWith(u'/'))
        web.chop(1);
    return web + DonaCarpetaIdiomaWeb(parIdioma) + parPagina;
}

QString AdrecaIntraWeb(const QString& parWeb, int parIdioma)
{
    if (parWeb.isEmpty())
        return QString();
    QString web = parWeb;
    while (web.endsWith(u'/'))
        web.chop(1);
    return web + (parIdioma == 2 ? QStringLiteral("/intraweb/indexcat.php") : QStringLiteral("/intraweb"));
}

QString TextVersioServidor(bool parMySql, const tM72ArrayOfVariant& parValors, const QString& parXifratSsl)
{
    QString text = parMySql ? QStringLiteral("MY") : QStringLiteral("FB");
    if (parValors.size() >= 2)
        text += u' ' + parValors[1].toString().trimmed();
    if (!parMySql && parValors.size() >= 3 && !parValors[2].isNull())
        text += QStringLiteral(" / UDF") + QString::number(parValors[2].toInt());
    if (parMySql && !parXifratSsl.trimmed().isEmpty())
        text += QStringLiteral("-SSL");
    return text;
}

bool EnllacObrible(const QString& parAdreca)
{
    const QUrl url(parAdreca.trimmed());
    const QString esquema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (esquema == QLatin1String("http") || esquema == QLatin1String("https"));
}

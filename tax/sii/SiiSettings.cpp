#include "SiiSettings.h"

#include "M72.Defs.Errors.h"
#include "SII.Processos.Envio.h"
#include "WinPaths.h"

#include <QFileInfo>
#include <QFile>
#include <QUrl>

namespace {

const char* SeccioAdministracio(tSIIAdministracio parAdministracio)
{
    switch (parAdministracio) {
    case saAraba: return "Araba";
    case saBizkaia: return "Bizkaia";
    case saGipuzkoa: return "Gipuzkoa";
    case saNavarra: return "Navarra";
    default: return "AEAT";
    }
}

// The services of the state agency and of Bizkaia share their paths; the others have their
// own, which their settings give whole.
QString CamiPortAEAT(const QString& parPort)
{
    QString port = parPort;
    if (port.endsWith(QLatin1String("Pruebas")))
        port.chop(7);
    static const QPair<const char*, const char*> camins[] = {
        {"SuministroFactEmitidas", "fe/SiiFactFEV1SOAP"},
        {"SuministroFactRecibidas", "fr/SiiFactFRV1SOAP"},
        {"SuministroCobrosEmitidas", "fe/SiiFactCOBV1SOAP"},
        {"SuministroPagosRecibidas", "fr/SiiFactPAGV1SOAP"},
        {"SuministroBienesInversion", "bi/SiiFactBIV1SOAP"},
        {"SuministroOpIntracomunitarias", "oi/SiiFactOIV1SOAP"},
        {"SuministroOpTrascendTribu", "pm/SiiFactCMV1SOAP"},
    };
    for (const auto& cami : camins)
        if (port == QLatin1String(cami.first))
            return QString::fromLatin1(cami.second);
    return QString();
}

}  // namespace

QString NomAdministracioSII(tSIIAdministracio parAdministracio)
{
    return QString::fromLatin1(SeccioAdministracio(parAdministracio));
}

SiiSettings SiiSettings::Load(const QString& parFitxer)
{
    SiiSettings settings;
    settings.fCarpetaLog = winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\SII_LOG\\"));
    const QString fitxer = parFitxer.isEmpty() ? winpaths::installPath(QStringLiteral("SII.INI")) : parFitxer;
    if (!QFileInfo::exists(fitxer))
        return settings;
    // Read line by line: QSettings would give the keys of "[General]" without their section,
    // and take commas for lists and backslashes (every Windows path) for escapes.
    QFile ini(fitxer);
    if (!ini.open(QIODevice::ReadOnly | QIODevice::Text))
        return settings;
    QString seccio;
    while (!ini.atEnd()) {
        const QString linia = QString::fromUtf8(ini.readLine()).trimmed();
        if (linia.isEmpty() || linia.startsWith(u';') || linia.startsWith(u'#'))
            continue;
        if (linia.startsWith(u'[') && linia.endsWith(u']')) {
            seccio = linia.mid(1, linia.size() - 2).trimmed();
            continue;
        }
        const qsizetype igual = linia.indexOf(u'=');
        if (igual <= 0)
            continue;
        const QString clau = linia.left(igual).trimmed();
        settings.PosaValor(seccio.isEmpty() ? clau : seccio + u'/' + clau, linia.mid(igual + 1).trimmed());
    }
    return settings;
}

void SiiSettings::PosaValor(const QString& parClau, const QString& parValor)
{
    if (parClau.compare(QLatin1String("General/CA"), Qt::CaseInsensitive) == 0) {
        fFitxerCA = winpaths::toLocal(parValor);
        return;
    }
    if (parClau.compare(QLatin1String("General/CarpetaLog"), Qt::CaseInsensitive) == 0) {
        fCarpetaLog = winpaths::toLocal(parValor);
        return;
    }
    if (parClau.compare(QLatin1String("General/TiempoMaximo"), Qt::CaseInsensitive) == 0) {
        fTempsMaxim = qMax(1, parValor.toInt());
        return;
    }
    for (auto& valor : fValors)
        if (valor.first.compare(parClau, Qt::CaseInsensitive) == 0) {
            valor.second = parValor;
            return;
        }
    fValors.append({parClau, parValor});
}

QString SiiSettings::Valor(const QString& parClau) const
{
    for (const auto& valor : fValors)
        if (valor.first.compare(parClau, Qt::CaseInsensitive) == 0)
            return valor.second.trimmed();
    return QString();
}

QString SiiSettings::CarpetaEsquemes(tSIIAdministracio parAdministracio) const
{
    const QString seccio = NomAdministracioSII(parAdministracio);
    QString carpeta = Valor(seccio + QStringLiteral("/Esquemas"));
    if (carpeta.isEmpty()) {
        // Namespaces only: they are compared by the services, never fetched.
        switch (parAdministracio) {
        case saAraba:
            carpeta = QStringLiteral("https://web.araba.eus/documentos/");
            break;
        case saBizkaia:
            carpeta = QStringLiteral("http://www.bizkaia.eus/ogasuna/sii/documentos/");
            break;
        case saGipuzkoa:
            carpeta = QStringLiteral("https://egoitza.gipuzkoa.eus/ogasuna/sii/ficheros/");
            break;
        default:
            carpeta = QStringLiteral("https://www2.agenciatributaria.gob.es/static_files/common/internet/dep/"
                                     "aplicaciones/es/aeat/ssii/fact/ws/");
        }
    }
    if (!carpeta.endsWith(u'/'))
        carpeta += u'/';
    return carpeta;
}

QString SiiSettings::AdrecaServei(tSIIAdministracio parAdministracio, bool parProves, const QString& parPort) const
{
    const QString seccio = NomAdministracioSII(parAdministracio);
    const QString mode = parProves ? QStringLiteral("Pruebas") : QStringLiteral("Produccion");
    QString adreca = Valor(seccio + u'/' + mode + u'/' + parPort);
    if (adreca.isEmpty()) {
        QString host = Valor(seccio + QStringLiteral("/Host") + mode);
        if (host.isEmpty() && parAdministracio == saAEAT)
            host = parProves ? QStringLiteral("prewww1.aeat.es") : QStringLiteral("www1.agenciatributaria.gob.es");
        if (!host.isEmpty()) {
            switch (parAdministracio) {
            case saAEAT:
                adreca = QStringLiteral("https://") + host + QStringLiteral("/wlpl/SSII-FACT/ws/") + CamiPortAEAT(parPort);
                break;
            case saBizkaia:
                adreca = QStringLiteral("https://") + host + QStringLiteral("/SSII-FACT/ws/") + CamiPortAEAT(parPort);
                break;
            case saNavarra:
                adreca = QStringLiteral("https://") + host
                         + (parProves ? QStringLiteral("/SII_PRUEBAS.proxy/SiiMensajesXsdHandlet.ashx")
                                      : QStringLiteral("/SII_PRODUCCION.proxy/SiiMensajesXsdHandlet.ashx"));
                break;
            default:
                break;
            }
        }
    }
    if (adreca.isEmpty())
        return adreca;
    const QUrl url(adreca);
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty())
        throw EM72Error(TexteSII(62061).arg(adreca));
    return adreca;
}

// Split of the unit SII.Processos.Envio: the call, its logs and the send process.

#include "SII.Processos.Envio.Crida.h"

#include "CodePages.h"
#include "DbConnection.h"
#include "M72.Defs.Funcions.Certificats.h"
#include "SII.Defs.DatesSII.h"
#include "SII.Defs.Varini.h"
#include "SII.Processos.Envio.Respostes.h"
#include "ModulEnvios.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <openssl/crypto.h>

#include <memory>
#include <thread>

namespace {

const char* cMissatgeHTML = "Received content of invalid Content-Type setting: text/html - SOAP expects \"text/xml\"";

struct tPortSII {
    const char* Port;
};

const char* PortBase(tSIITipusMissatge parTipus)
{
    switch (parTipus) {
    case tmSuministroLRFacturasEmitidas:
    case tmBajaLRFacturasEmitidas:
    case tmConsultaLRFacturasEmitidas:
        return "SuministroFactEmitidas";
    case tmSuministroLRFacturasRecibidas:
    case tmBajaLRFacturasRecibidas:
    case tmConsultaLRFacturasRecibidas:
        return "SuministroFactRecibidas";
    case tmSuministroLRCobrosEmitidas:
        return "SuministroCobrosEmitidas";
    case tmSuministroLRPagosRecibidas:
        return "SuministroPagosRecibidas";
    case tmSuministroLRBienesInversion:
    case tmBajaLRBienesInversion:
        return "SuministroBienesInversion";
    case tmSuministroLRDetOperacionIntracomunitaria:
    case tmBajaLRDetOperacionIntracomunitaria:
        return "SuministroOpIntracomunitarias";
    default:
        return "SuministroOpTrascendTribu";
    }
}

// Logs hold the company's data: readable by their owner only.
void NomesPropietari(const QString& parFitxer)
{
    QFile::setPermissions(parFitxer, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool EscriuFitxer(const QString& parFitxer, const QByteArray& parContingut)
{
    QFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    NomesPropietari(parFitxer);
    const bool escrit = fitxer.write(parContingut) == parContingut.size();
    fitxer.close();
    return escrit;
}

struct LliuraCurl { void operator()(CURL* p) const { ModulEnvios().easy_cleanup(p); } };
struct LliuraLlista { void operator()(curl_slist* p) const { ModulEnvios().slist_free_all(p); } };

size_t EscriuResposta(char* parDades, size_t parMida, size_t parNombre, void* parFitxer)
{
    QFile* fitxer = static_cast<QFile*>(parFitxer);
    const qint64 bytes = qint64(parMida * parNombre);
    return fitxer->write(parDades, bytes) == bytes ? size_t(bytes) : 0;
}

struct tResultatCrida {
    bool Transport = false;  // an answer arrived
    QString Error;           // the message of a failed call
    long CodiHTTP = 0;
    QString TipusContingut;
};

void InicialitzaCurl()
{
    static const bool inicialitzat = ModulEnvios().global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(inicialitzat);
}

// The transfer runs on a thread of its own while the main thread keeps serving its events, so
// the windows stay painted for as long as the service takes (up to "TiempoMaximo").
CURLcode TransfereixSenseBloquejar(CURL* parCurl)
{
    QCoreApplication* aplicacio = QCoreApplication::instance();
    if (!aplicacio || QThread::currentThread() != aplicacio->thread())
        return ModulEnvios().easy_perform(parCurl);
    CURLcode codi = CURLE_OK;
    QEventLoop espera;
    std::thread fil([&] {
        codi = ModulEnvios().easy_perform(parCurl);
        QMetaObject::invokeMethod(&espera, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Input stays with the modal operation window, which has no cancel.
    espera.exec(QEventLoop::ExcludeUserInputEvents);
    fil.join();
    return codi;
}

// Posts the request as a SOAP 1.1 call; the raw answer body goes to parFitxerResposta.
tResultatCrida Posta(const QString& parURL, const QByteArray& parPeticio, const QByteArray& parPKCS12,
                     QByteArray& parContrasenya, const SiiSettings& parSettings, const QString& parFitxerResposta)
{
    tResultatCrida resultat;
    InicialitzaCurl();
    std::unique_ptr<CURL, LliuraCurl> curl(ModulEnvios().easy_init());
    QFile resposta(parFitxerResposta);
    if (!curl || !resposta.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        resultat.Error = TexteSII(62065).arg(parFitxerResposta);
        return resultat;
    }
    NomesPropietari(parFitxerResposta);
    std::unique_ptr<curl_slist, LliuraLlista> capcaleres(
        ModulEnvios().slist_append(nullptr, "Content-Type: text/xml; charset=utf-8"));
    ModulEnvios().slist_append(capcaleres.get(), "SOAPAction: \"\"");
    ModulEnvios().slist_append(capcaleres.get(), "Expect:");
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray url = parURL.toUtf8();
    const QByteArray fitxerCA = QFile::encodeName(parSettings.FitxerCA());
    curl_blob certificat{const_cast<char*>(parPKCS12.constData()), size_t(parPKCS12.size()), CURL_BLOB_COPY};
    CURL* c = curl.get();
    ModulEnvios().easy_setopt(c, CURLOPT_URL, url.constData());
    // The certificate goes only to the configured address: HTTPS, no redirections.
    ModulEnvios().easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    ModulEnvios().easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    ModulEnvios().easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    ModulEnvios().easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!fitxerCA.isEmpty())
        ModulEnvios().easy_setopt(c, CURLOPT_CAINFO, fitxerCA.constData());
    ModulEnvios().easy_setopt(c, CURLOPT_SSLCERT_BLOB, &certificat);
    ModulEnvios().easy_setopt(c, CURLOPT_SSLCERTTYPE, "P12");
    ModulEnvios().easy_setopt(c, CURLOPT_KEYPASSWD, parContrasenya.constData());
    ModulEnvios().easy_setopt(c, CURLOPT_HTTPHEADER, capcaleres.get());
    ModulEnvios().easy_setopt(c, CURLOPT_POST, 1L);
    ModulEnvios().easy_setopt(c, CURLOPT_POSTFIELDS, parPeticio.constData());
    ModulEnvios().easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(parPeticio.size()));
    ModulEnvios().easy_setopt(c, CURLOPT_WRITEFUNCTION, EscriuResposta);
    ModulEnvios().easy_setopt(c, CURLOPT_WRITEDATA, &resposta);
    ModulEnvios().easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    ModulEnvios().easy_setopt(c, CURLOPT_TIMEOUT, long(parSettings.TempsMaxim()));
    ModulEnvios().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    const CURLcode codi = TransfereixSenseBloquejar(c);
    OPENSSL_cleanse(parContrasenya.data(), size_t(parContrasenya.size()));
    resposta.close();
    if (codi != CURLE_OK) {
        const QString detall = QString::fromUtf8(*errorBuffer ? errorBuffer : ModulEnvios().easy_strerror(codi));
        resultat.Error = TexteSII(62066).arg(detall);
        return resultat;
    }
    resultat.Transport = true;
    ModulEnvios().easy_getinfo(c, CURLINFO_RESPONSE_CODE, &resultat.CodiHTTP);
    char* tipus = nullptr;
    ModulEnvios().easy_getinfo(c, CURLINFO_CONTENT_TYPE, &tipus);
    resultat.TipusContingut = tipus ? QString::fromLatin1(tipus).toLower() : QString();
    return resultat;
}

QString FaultString(const QByteArray& parResposta)
{
    const int inici = parResposta.indexOf("<faultstring>");
    const int fi = parResposta.indexOf("</faultstring>");
    if (inici < 0 || fi < inici)
        return QString();
    return QString::fromUtf8(parResposta.mid(inici + 13, fi - inici - 13)).trimmed();
}

// The message of a failed call: in the error log (the users' code page) and in a box.
void InformaError(tSIIContextEnvio& parContext, const QString& parMissatge, bool parMostra = true)
{
    EscriuFitxer(parContext.NomStream + QStringLiteral("_Error.TXT"),
                 CodificaCodePageSubstituint(parMissatge, CodePage::Windows1252));
    if (parMostra && parContext.Interaccio)
        parContext.Interaccio->MostraError(100, parMissatge);
}

// The service address, after the questions the administration's rules ask; empty when the
// call must not go ahead.
QString PreparaAdreca(tSIIContextEnvio& parContext, tSIITipusMissatge parTipus, tSIIAdministracio parAdministracio)
{
    const QDate avui = parContext.Rellotge().date();
    tSIIInteraccio* interaccio = parContext.Interaccio;
    bool proves = parContext.ModeTest;
    QString port;
    if (parAdministracio == saAEAT) {
        if (!proves) {
            if (EsAvuiVigiliaIniciSII(avui)) {
                if (interaccio)
                    interaccio->MostraInformacio(100, TexteSII(62011));
                return QString();
            }
            const int pregunta = EsAvuiAbansVigiliaIniciSII(avui) ? 62012 : 62010;
            if (interaccio && !interaccio->Confirma(100, TexteSII(pregunta)))
                return QString();
        }
        port = DonaPortSII(parTipus, proves);
    } else {
        proves = proves || EsPeriodeProvesSIIForal(avui);
        if (!proves && interaccio && !interaccio->Confirma(100, TexteSII(62010)))
            return QString();
        port = DonaPortSII(parTipus, false);
    }
    if (proves && interaccio)
        interaccio->MostraInformacio(100, TexteSII(62027));
    const QString adreca = parContext.Settings.AdrecaServei(parAdministracio, proves, port);
    if (adreca.isEmpty())
        InformaError(parContext, TexteSII(62062).arg(NomAdministracioSII(parAdministracio), port));
    return adreca;
}

}  // namespace

QString DonaPortSII(tSIITipusMissatge parTipus, bool parProves)
{
    return QString::fromLatin1(PortBase(parTipus)) + (parProves ? QStringLiteral("Pruebas") : QString());
}

QString DonaNomBaseLogSII(const QString& parCarpeta, const QDateTime& parAra)
{
    const QString base = QStringLiteral("SII_") + parAra.toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
    const QStringList existents = QDir(parCarpeta).entryList(QDir::Files);
    QString comptador;
    for (int n = 1;; ++n) {
        const QString candidat = base + comptador;
        const bool usat = std::any_of(existents.begin(), existents.end(),
                                      [&](const QString& nom) { return nom.startsWith(candidat); });
        if (!usat)
            return candidat;
        comptador = QString::number(n);
    }
}

bool EnviaMissatgeSII(tSIIContextEnvio& parContext, tSIITipusMissatge parTipus, tSIIModeEnvio parMode)
{
    const tSIIAdministracio administracio = DonaAdministracioSII(parContext.Empresa.AdmFiscal);
    if (parContext.SerialCertificat.trimmed().isEmpty())
        return false;

    const QString carpeta = parContext.Settings.CarpetaLog();
    QDir().mkpath(carpeta);
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    parContext.NomStream = QDir(carpeta).filePath(DonaNomBaseLogSII(carpeta, parContext.Rellotge()));
    const QString fitxerEnvio = parContext.NomStream + QStringLiteral("_Envio.XML");

    tSIIEntorn entorn;
    entorn.Versio = DonaVersioSII(parContext.Arguments, parContext.Rellotge());
    entorn.Exercici = parContext.Exercici;
    entorn.CarpetaEsquemes = parContext.Settings.CarpetaEsquemes(administracio);
    entorn.Interaccio = parContext.Interaccio;
    QByteArray peticio;
    GravaSobreSII(parContext.Empresa, parContext.Empresa.Numero, parMode, parContext.MesContrast, peticio, parTipus,
                  *parContext.Connexio, entorn);
    if (peticio.isEmpty())
        return false;
    if (!EscriuFitxer(fitxerEnvio, peticio))
        throw EM72Error(TexteSII(62065).arg(fitxerEnvio));

    // Declined, or nowhere to send to: nothing went out.
    const QString adreca = PreparaAdreca(parContext, parTipus, administracio);
    if (adreca.isEmpty())
        return false;

    const std::optional<tM72Certificat> certificat =
        tM72Certificats::BuscaPerSerial(parContext.SerialCertificat, parContext.CarpetaCertificats);
    if (!certificat) {
        InformaError(parContext, TexteSII(62063).arg(parContext.SerialCertificat));
        return false;
    }
    QFile fitxerCertificat(certificat->Fitxer);
    const QByteArray pkcs12 = fitxerCertificat.open(QIODevice::ReadOnly) ? fitxerCertificat.readAll() : QByteArray();
    tContrasenyaEnMemoria& guardada = *parContext.Contrasenya;
    if (guardada.Bytes().isEmpty()) {
        QString demanada = parContext.Interaccio ? parContext.Interaccio->DemanaContrasenya(certificat->Nom) : QString();
        guardada.Posa(demanada.toUtf8());
        demanada.fill(u'\0');
        demanada.clear();
        if (guardada.Bytes().isEmpty()) {
            InformaError(parContext, TexteSII(62068));
            return false;
        }
        if (!tM72Certificats::ContrasenyaCorrecta(pkcs12, QString::fromUtf8(guardada.Bytes()))) {
            guardada.Esborra();
            InformaError(parContext, TexteSII(62064).arg(certificat->Nom));
            return false;
        }
    }
    QByteArray contrasenya = guardada.Bytes();
    contrasenya.detach();

    const QString fitxerHtml = parContext.NomStream + QStringLiteral("_Recepcion.Html");
    const tResultatCrida resultat = Posta(adreca, peticio, pkcs12, contrasenya, parContext.Settings, fitxerHtml);
    QByteArray resposta;
    bool processa = false;
    bool guardaHtml = false;
    if (!resultat.Transport) {
        InformaError(parContext, resultat.Error);
    } else if (resultat.TipusContingut.startsWith(QLatin1String("text/html"))) {
        // The agency answered with a page of its own: the user reads it, no record changes.
        InformaError(parContext, QString::fromLatin1(cMissatgeHTML), false);
        guardaHtml = true;
        if (parContext.Interaccio)
            parContext.Interaccio->ObreAmbAplicacioAssociada(fitxerHtml);
    } else {
        QFile cos(fitxerHtml);
        if (cos.open(QIODevice::ReadOnly))
            resposta = cos.readAll();
        EscriuFitxer(parContext.NomStream + QStringLiteral("_Recepcion.XML"), resposta);
        const QString fault = FaultString(resposta);
        if (resultat.CodiHTTP >= 400 && !fault.isEmpty())
            InformaError(parContext, fault);
        else if (resultat.CodiHTTP >= 400)
            InformaError(parContext, TexteSII(62067).arg(resultat.CodiHTTP));
        else
            processa = true;
    }
    if (!guardaHtml)
        QFile::remove(fitxerHtml);
    if (processa)
        TractaRespostaSII(parTipus, resposta, parContext.Empresa.Numero, *parContext.Connexio, parContext.Interaccio);
    return true;
}

bool EnviaTipusMissatge(tSIIContextEnvio& parContext, tSIITipusMissatge parTipus)
{
    if (!TeSeparacioA0A1(parTipus))
        return EnviaMissatgeSII(parContext, parTipus, smSenseSeparar);
    const bool primers = EnviaMissatgeSII(parContext, parTipus, smPrimerEnvio);
    const bool modificacions = EnviaMissatgeSII(parContext, parTipus, smModificacions);
    return primers || modificacions;
}

void EnviaLlibresSeleccionats(tSIIContextEnvio& parContext, const QString& parLlibres, bool parConsulta)
{
    parContext.fEnviat = false;
    const tSIIAdministracio administracio = DonaAdministracioSII(parContext.Empresa.AdmFiscal);
    if (administracio != saAEAT && parContext.Interaccio
        && !parContext.Interaccio->Confirma(100, TexteSII(62036).arg(NomAdministracioSII(administracio)))) {
        parContext.fEnviat = true;
        return;
    }
    struct tLlibre {
        QChar Lletra;
        QList<tSIITipusMissatge> Tipus;
    };
    const tLlibre llibres[] = {
        {u'A', {tmBajaLRFacturasEmitidas, tmSuministroLRFacturasEmitidas}},
        {u'B', {tmBajaLRFacturasRecibidas, tmSuministroLRFacturasRecibidas}},
        {u'C', {tmSuministroLRCobrosEmitidas}},
        {u'D', {tmBajaLRCobrosMetalico, tmSuministroLRCobrosMetalico}},
        {u'E', {tmSuministroLRPagosRecibidas}},
        {u'F', {tmBajaLRBienesInversion, tmSuministroLRBienesInversion}},
        {u'G', {tmBajaLRDetOperacionIntracomunitaria, tmSuministroLRDetOperacionIntracomunitaria}},
        {u'H', {tmBajaLROperacionesSeguros, tmSuministroLROperacionesSeguros}},
        {u'I', {tmBajaLRAgenciasViajes, tmSuministroLRAgenciasViajes}},
    };
    for (const tLlibre& llibre : llibres) {
        if (!parLlibres.contains(llibre.Lletra, Qt::CaseInsensitive))
            continue;
        QList<tSIITipusMissatge> tipus = llibre.Tipus;
        if (parConsulta) {
            if (llibre.Lletra == u'A')
                tipus = {tmConsultaLRFacturasEmitidas};
            else if (llibre.Lletra == u'B')
                tipus = {tmConsultaLRFacturasRecibidas};
            else
                continue;
        }
        for (tSIITipusMissatge t : tipus)
            if (EnviaTipusMissatge(parContext, t))
                parContext.fEnviat = true;
    }
}

namespace {

// Only a preference for the next time: a failure is ignored.
void GuardaCertificatEmpresa(tSIIContextEnvio& parContext)
{
    if (parContext.SerialCertificat.isEmpty())
        return;
    try {
        parContext.Connexio->ExecSQL(QStringLiteral("UPDATE ") + DonaPrefixTaulesSII()
                                         + QStringLiteral("SII SET D_CERTIF=:CERTIF WHERE D_EMPRESA=:EMPRESA"),
                                     DbParams({{QStringLiteral("CERTIF"), parContext.SerialCertificat},
                                               {QStringLiteral("EMPRESA"), parContext.Empresa.Numero}}));
    } catch (const DbEngineError&) {
    }
}

}  // namespace

void tContrasenyaEnMemoria::Esborra()
{
    if (!fBytes.isEmpty())
        OPENSSL_cleanse(fBytes.data(), size_t(fBytes.size()));
    fBytes.clear();
}

bool AcceptaEnvioSII(tSIIContextEnvio& parContext, const QString& parLlibres, bool parConsulta)
{
    const tSIITitular titular = DonaTitularSII(parContext.Empresa);
    if (titular.Nom.trimmed().isEmpty() || titular.NIF.isEmpty()) {
        if (parContext.Interaccio)
            parContext.Interaccio->MostraError(62000, TexteSII(titular.Nom.trimmed().isEmpty() ? 62014 : 62015));
        return false;
    }
    struct tOblida {
        tContrasenyaEnMemoria& Contrasenya;
        ~tOblida() { Contrasenya.Esborra(); }
    } oblida{*parContext.Contrasenya};
    try {
        EnviaLlibresSeleccionats(parContext, parLlibres, parConsulta);
    } catch (const EM72Error&) {
        GuardaCertificatEmpresa(parContext);
        throw;
    }
    GuardaCertificatEmpresa(parContext);
    if (!parContext.fEnviat && parContext.Interaccio)
        parContext.Interaccio->MostraError(62000, TexteSII(62016));
    return true;
}

QString DonaLlibresMarcatsSII(const QString& parPagina, bool parConsulta)
{
    const QString pagina = parPagina.trimmed().toUpper();
    if (parConsulta)
        return pagina == QLatin1String("A") || pagina == QLatin1String("B") ? pagina : QString();
    if (pagina == QLatin1String("1"))
        return QStringLiteral("ABCE");
    return pagina.size() == 1 && pagina >= QLatin1String("A") && pagina <= QLatin1String("I") ? pagina : QString();
}

QString DonaCertificatPredeterminatSII(DbConnection& parConnexio, int parEmpresa, const QStringList& parSerials)
{
    auto query = parConnexio.Open(QStringLiteral("SELECT D_CERTIF FROM ") + DonaPrefixTaulesSII()
                                      + QStringLiteral("SII WHERE D_EMPRESA=:EMPRESA"),
                                  DbParams({{QStringLiteral("EMPRESA"), parEmpresa}}));
    const QString guardat = query->Next() ? query->Value(0).toString().trimmed() : QString();
    if (!guardat.isEmpty() && parSerials.contains(guardat, Qt::CaseInsensitive))
        return guardat;
    return parSerials.isEmpty() ? QString() : parSerials.first();
}

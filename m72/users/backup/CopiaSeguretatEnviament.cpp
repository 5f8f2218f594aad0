#include "CopiaSeguretatEnviament.h"

#include "CopiaSeguretatFormat.h"
#include "M72.Defs.Zevu.h"
#include "MailConnection.h"
#include "ModulEnvios.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include <memory>

namespace {

struct AlliberaCurl {
    void operator()(CURL* parCurl) const { ModulEnvios().easy_cleanup(parCurl); }
};
struct AlliberaMime {
    void operator()(curl_mime* parMime) const { ModulEnvios().mime_free(parMime); }
};
struct AlliberaLlista {
    void operator()(curl_slist* parLlista) const { ModulEnvios().slist_free_all(parLlista); }
};

// A header value as an encoded word when it is not plain ASCII.
QByteArray Capcalera(const QString& parText)
{
    const QByteArray utf8 = parText.toUtf8();
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80)
            return "=?UTF-8?B?" + utf8.toBase64() + "?=";
    return utf8;
}

}  // namespace

QString AssumpteCopiaCorreu(tM72TipusCopiaSeguretat parTipus, const QString& parPrograma, const QString& parEmpresa,
                            const QString& parExercici)
{
    const QString marca = DonaMarcaTipusCopia(int(parTipus));
    switch (parTipus) {
    case tcsCopiaSeguretat:
        return marca + parPrograma + u' ' + parEmpresa.trimmed() + QStringLiteral(" (") + parExercici + u')';
    case tcsCopiaSeguretat_Textos:
        return marca;
    default:
        return marca + parPrograma;
    }
}

QString UrlServidorSortida(const QString& parServidor)
{
    return DonaConnexioCorreu(tM72ProtocolCorreu::Smtp, parServidor).Url;
}

bool EnviaCorreuCopia(const tM72CompteSortida& parCompte, const QString& parDesti, const QString& parAssumpte,
                      const QString& parFitxer, QString& parError)
{
    parError.clear();
    if (parCompte.Servidor.trimmed().isEmpty() || parCompte.Adreca.trimmed().isEmpty()
        || !parDesti.contains(u'@')) {
        parError = QStringLiteral("Falta la cuenta de correo saliente o la dirección de destino.");
        return false;
    }
    ModulEnvios().global_init(CURL_GLOBAL_DEFAULT);
    std::unique_ptr<CURL, AlliberaCurl> curl(ModulEnvios().easy_init());
    if (!curl) {
        parError = QStringLiteral("No se puede preparar el envío del correo.");
        return false;
    }
    const QByteArray url = UrlServidorSortida(parCompte.Servidor).toUtf8();
    const QByteArray usuari = parCompte.Usuari.trimmed().toUtf8();
    const QByteArray clau = parCompte.Clau.toUtf8();
    const QByteArray de = '<' + parCompte.Adreca.trimmed().toUtf8() + '>';
    const QByteArray certificats = FitxerCertificatsCorreu(parCompte.Certificats).toLocal8Bit();
    std::unique_ptr<curl_slist, AlliberaLlista> destinataris(
        ModulEnvios().slist_append(nullptr, QByteArray('<' + parDesti.trimmed().toUtf8() + '>').constData()));
    curl_slist* capcaleres = nullptr;
    for (const QByteArray& linia :
         {"Date: "
              + QLocale::c().toString(QDateTime::currentDateTime().toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1()
              + " +0000",
          "From: " + de, "To: <" + parDesti.trimmed().toUtf8() + '>', "Subject: " + Capcalera(parAssumpte)})
        capcaleres = ModulEnvios().slist_append(capcaleres, linia.constData());
    std::unique_ptr<curl_slist, AlliberaLlista> llistaCapcaleres(capcaleres);

    std::unique_ptr<curl_mime, AlliberaMime> mime(ModulEnvios().mime_init(curl.get()));
    curl_mimepart* text = ModulEnvios().mime_addpart(mime.get());
    ModulEnvios().mime_data(text, QFileInfo(parFitxer).fileName().toUtf8().constData(), CURL_ZERO_TERMINATED);
    ModulEnvios().mime_type(text, "text/plain; charset=utf-8");
    curl_mimepart* adjunt = ModulEnvios().mime_addpart(mime.get());
    const QByteArray cami = parFitxer.toLocal8Bit();
    if (ModulEnvios().mime_filedata(adjunt, cami.constData()) != CURLE_OK) {
        parError = QStringLiteral("No se puede leer el archivo de la copia de seguridad.");
        return false;
    }
    ModulEnvios().mime_filename(adjunt, QFileInfo(parFitxer).fileName().toUtf8().constData());
    ModulEnvios().mime_type(adjunt, "application/octet-stream");
    ModulEnvios().mime_encoder(adjunt, "base64");

    char missatgeError[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    ModulEnvios().easy_setopt(c, CURLOPT_URL, url.constData());
    if (!usuari.isEmpty()) {
        ModulEnvios().easy_setopt(c, CURLOPT_USERNAME, usuari.constData());
        ModulEnvios().easy_setopt(c, CURLOPT_PASSWORD, clau.constData());
    }
    // The password goes only over TLS: a plain port must switch with STARTTLS first.
    ModulEnvios().easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    ModulEnvios().easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    ModulEnvios().easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!certificats.isEmpty())
        ModulEnvios().easy_setopt(c, CURLOPT_CAINFO, certificats.constData());
    ModulEnvios().easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 10L);
    ModulEnvios().easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());
    ModulEnvios().easy_setopt(c, CURLOPT_MAIL_RCPT, destinataris.get());
    ModulEnvios().easy_setopt(c, CURLOPT_HTTPHEADER, llistaCapcaleres.get());
    ModulEnvios().easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    ModulEnvios().easy_setopt(c, CURLOPT_ERRORBUFFER, missatgeError);
    const CURLcode codi = ModulEnvios().easy_perform(c);
    ModulEnvios().easy_setopt(c, CURLOPT_ERRORBUFFER, nullptr);
    if (codi == CURLE_USE_SSL_FAILED) {
        parError = MissatgeCorreuSenseXifrat();
        return false;
    }
    if (codi != CURLE_OK) {
        parError = QString::fromUtf8(missatgeError[0] ? missatgeError : ModulEnvios().easy_strerror(codi));
        return false;
    }
    return true;
}

void EscriuEntradaCorreuCopia(tM72TipusCopiaSeguretat parTipus, const QString& parPrograma2,
                              const QString& parEmpresa, const QString& parExercici, const QString& parDesti)
{
    QStringList linies;
    quint8 tipus = 4;
    switch (parTipus) {
    case tcsCopiaSeguretat_Imatges: tipus = 5; break;
    case tcsCopiaSeguretat_Textos: tipus = 6; break;
    case tcsCopiaSeguretat_Informes: tipus = 7; break;
    case tcsCopiaSeguretat_Terminals: tipus = 8; break;
    default:
        linies << QStringLiteral("Empresa: ") + parEmpresa.trimmed()
               << QStringLiteral("Ejercicio: ") + parExercici.trimmed().rightJustified(4, u'0').left(4);
        break;
    }
    linies << QStringLiteral("Ruta Destino: E-MAIL") << QStringLiteral("E-mail Destino: ") + parDesti.trimmed();
    EscriuEntradaZevu(tipus, &linies, parPrograma2);
}

#include "CopiaSeguretatEnviament.h"

#include "CopiaSeguretatFormat.h"
#include "MailConnection.h"
#include "ModulEnvios.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include <memory>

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
    tM72SessioSmtp sessio(parCompte);
    curl_mime* mime = sessio.NouMissatge();
    if (!mime) {
        parError = QStringLiteral("No se puede preparar el envío del correo.");
        return false;
    }
    curl_mimepart* text = ModulEnvios().mime_addpart(mime);
    ModulEnvios().mime_data(text, QFileInfo(parFitxer).fileName().toUtf8().constData(), CURL_ZERO_TERMINATED);
    ModulEnvios().mime_type(text, "text/plain; charset=utf-8");
    curl_mimepart* adjunt = ModulEnvios().mime_addpart(mime);
    const QByteArray cami = parFitxer.toLocal8Bit();
    if (ModulEnvios().mime_filedata(adjunt, cami.constData()) != CURLE_OK) {
        parError = QStringLiteral("No se puede leer el archivo de la copia de seguridad.");
        return false;
    }
    ModulEnvios().mime_filename(adjunt, QFileInfo(parFitxer).fileName().toUtf8().constData());
    ModulEnvios().mime_type(adjunt, "application/octet-stream");
    ModulEnvios().mime_encoder(adjunt, "base64");
    const QList<QByteArray> capcaleres{
        "Date: "
            + QLocale::c().toString(QDateTime::currentDateTime().toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1()
            + " +0000",
        "From: <" + parCompte.Adreca.trimmed().toUtf8() + '>', "To: <" + parDesti.trimmed().toUtf8() + '>',
        "Subject: " + CapcaleraCorreu(parAssumpte)};
    return sessio.Envia({parDesti}, capcaleres, parError) == tM72SessioSmtp::tResultat::Ok;
}

int TextAssumpteCopiaCorreu(tM72TipusCopiaSeguretat parTipus)
{
    switch (parTipus) {
    case tcsCopiaSeguretat_Imatges: return 3340;
    case tcsCopiaSeguretat_Textos: return 3341;
    case tcsCopiaSeguretat_Informes: return 3342;
    case tcsCopiaSeguretat_Terminals: return 3343;
    default: return 3320;
    }
}

tM72LliuraCopiaCorrespondencia& OnLliuraCopiaCorrespondencia()
{
    static tM72LliuraCopiaCorrespondencia hook;
    return hook;
}

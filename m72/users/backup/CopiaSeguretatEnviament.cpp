/*
 * Sends a backup archive as an SMTP attachment, chooses the subject text for each kind of archive,
 * and holds the hook through which the program hands an archive to its correspondence window.
 */
#include "CopiaSeguretatEnviament.h"

#include "CopiaSeguretatFormat.h"
#include "MailConnection.h"
#include "OutgoingMessage.h"

#include <QFileInfo>

QString UrlServidorSortida(const QString& parServidor)
{
    return DonaConnexioCorreu(tM72ProtocolCorreu::Smtp, parServidor).Url;
}

bool EnviaCorreuCopia(const tM72CompteSortida& parCompte, const QString& parDesti, const QString& parAssumpte,
                      const QString& parFitxer, QString& parError)
{
    parError.clear();
    // Checked before any session is made: a server, a sender and at least an "@" in the
    // destination.
    if (parCompte.Servidor.trimmed().isEmpty() || parCompte.Adreca.trimmed().isEmpty()
        || !parDesti.contains(u'@')) {
        parError = QStringLiteral("Falta la cuenta de correo saliente o la dirección de destino.");
        return false;
    }
    const QString nom = QFileInfo(parFitxer).fileName();
    tM72MissatgeSortint missatge;
    missatge.De = parCompte.Adreca;
    missatge.Per = QStringList{parDesti};
    missatge.Assumpte = parAssumpte;
    tM72PartCorreu text;
    text.Tipus = "text/plain; charset=utf-8";
    // The body is just the archive's file name, the same name the attachment carries.
    text.Dades = nom.toUtf8();
    tM72PartCorreu adjunt;
    adjunt.Tipus = "application/octet-stream";
    adjunt.Fitxer = parFitxer;
    adjunt.NomFitxer = nom;
    adjunt.Codificacio = "base64";
    missatge.Parts = {text, adjunt};
    tM72SessioSmtp sessio(parCompte);
    return sessio.Envia(missatge, parError) == tM72SessioSmtp::tResultat::Ok;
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
    // Made on the first call and shared by later ones, so assigning through the returned reference
    // installs the hook. Until then it is empty and tests as false; calling it in that state
    // throws std::bad_function_call.
    static tM72LliuraCopiaCorrespondencia hook;
    return hook;
}

#pragma once

// A backup archive sent by e-mail: the hand-over to the correspondence window (whose spooler sends it and logs it), and the
// sending over SMTP (libcurl; the message written by OutgoingMessage.h; certificates verified on TLS ports) that puts a
// mailed archive in a mailbox.

#include "CopiaSeguretatFormat.h"
#include "MailConnection.h"

#include <QString>

#include <functional>

// The URL the server setting reaches ("smtps://host:465", "smtp://host:25").
QString UrlServidorSortida(const QString& parServidor);

// Sends parFitxer attached under its own name to parDesti. False, with the reason in parError,
// when the account is incomplete or the server refuses the message.
bool EnviaCorreuCopia(const tM72CompteSortida& parCompte, const QString& parDesti, const QString& parAssumpte,
                      const QString& parFitxer, QString& parError);

// The language text of the subject under which an archive of that kind is handed over (the
// correspondence replaces it by the marked subject).
int TextAssumpteCopiaCorreu(tM72TipusCopiaSeguretat parTipus);

// An archive handed to the correspondence window: the file (the window keeps its own copy of
// it), the subject text, the kind, and the address to send it to ("" the user gives it).
struct tM72CopiaPerEnviar {
    QString Fitxer;
    QString Assumpte;
    tM72TipusCopiaSeguretat Tipus = tcsCopiaSeguretat;
    QString Adreca;
};
// Opens the correspondence window's form on the archive; false, with the reason, when it could
// not (the user may not open the window). The program installs it at start-up; without it an
// archive cannot go by e-mail.
using tM72LliuraCopiaCorrespondencia = std::function<bool(const tM72CopiaPerEnviar& parCopia, QString& parError)>;
tM72LliuraCopiaCorrespondencia& OnLliuraCopiaCorrespondencia();

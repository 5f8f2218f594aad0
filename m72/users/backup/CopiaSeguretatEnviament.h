#pragma once

// A backup archive sent by e-mail: the subject that marks it for the restore from the mailbox,
// the sending over SMTP (libcurl, MIME by curl_mime; certificates verified on TLS ports) from the
// user's outgoing account, and the log entry of a mailed archive.

#include "CopiaSeguretatFormat.h"
#include "MailConnection.h"

#include <QString>

// The subject of a mailed archive of a kind: its marker and the program's name, and for a
// company archive the company (number and name) and the year in brackets.
QString AssumpteCopiaCorreu(tM72TipusCopiaSeguretat parTipus, const QString& parPrograma, const QString& parEmpresa,
                            const QString& parExercici);

// The URL the server setting reaches ("smtps://host:465", "smtp://host:25").
QString UrlServidorSortida(const QString& parServidor);

// Sends parFitxer attached under its own name to parDesti. False, with the reason in parError,
// when the account is incomplete or the server refuses the message.
bool EnviaCorreuCopia(const tM72CompteSortida& parCompte, const QString& parDesti, const QString& parAssumpte,
                      const QString& parFitxer, QString& parError);

// The operations-log entry of a mailed archive (kinds 4 to 8 by archive kind).
void EscriuEntradaCorreuCopia(tM72TipusCopiaSeguretat parTipus, const QString& parPrograma2,
                              const QString& parEmpresa, const QString& parExercici, const QString& parDesti);

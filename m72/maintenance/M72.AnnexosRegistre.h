#pragma once

// A record's attachments follow it to a new code: the company's own ones (the module's "ANX"
// table) and the ones shared between companies ("ANEXOS" of the texts and attachments database).
// A failed statement raises with the engine's message.

#include <QString>

class tM72DadesDeThread;

// Copies every attachment of the record to the new code, in both tables.
void CopiaAnnexosRegistre(const QString& parTaula, const QString& parCodiVell, const QString& parCodiNou,
                          tM72DadesDeThread* parContext = nullptr);
// Moves the company's own attachments to the new code and copies the shared ones (the other
// companies still name the old code).
void MouAnnexosRegistre(const QString& parTaula, const QString& parCodiVell, const QString& parCodiNou,
                        tM72DadesDeThread* parContext = nullptr);

// Installs both as the maintenance windows' hooks (the program's start-up).
void InstallaAnnexosRegistre();

#include "OutgoingMessage.h"

#include "ModulCorreu.h"

QStringList EscriuMissatgeSortint(const tM72MissatgeSortint& parMissatge, const QString& parFitxer)
{
    QStringList destinataris;
    QString error;
    if (!ModulCorreu().EscriuMissatge(parMissatge, parFitxer, destinataris, error))
        throw EM72MissatgeCorreu(error);
    return destinataris;
}

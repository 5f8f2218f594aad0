/*
 * Has the mail module write the message, and turns its failure into an exception carrying the
 * module's error text.
 */
#include "OutgoingMessage.h"

#include "ModulCorreu.h"

QStringList EscriuMissatgeSortint(const tM72MissatgeSortint& parMissatge, QByteArray& parBytes)
{
    QStringList destinataris;
    QString error;
    if (!ModulCorreu().EscriuMissatge(parMissatge, parBytes, destinataris, error))
        throw EM72MissatgeCorreu(error);
    return destinataris;
}

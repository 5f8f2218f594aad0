#pragma once

// Mail messages read with GMime through the program's module libtaxora7_correo.so
// (CarregaModul.h): the backup mails' headers and messages as CopiaSeguretatCorreu.h reads them,
// and the outgoing messages of OutgoingMessage.h written.

#include <QByteArray>
#include <QString>

#include <QStringList>

struct RegMiss;
struct tM72MissatgeCopia;
struct tM72MissatgeSortint;

struct tModulCorreu {
    bool (*LlegeixCapcalera)(const QByteArray& parCapcalera, RegMiss& parReg);
    // parTextDeHtml turns the HTML parts into text.
    bool (*LlegeixMissatge)(const QByteArray& parMissatge, const QString& parCarpeta, tM72MissatgeCopia& parResultat,
                            QString* parError, QString (*parTextDeHtml)(const QString&));
    // The whole outgoing message into parBytes, its envelope's recipients in parDestinataris;
    // false with the reason in parError.
    bool (*EscriuMissatge)(const tM72MissatgeSortint& parMissatge, QByteArray& parBytes, QStringList& parDestinataris,
                           QString& parError);
};

// Loaded at the first call; raises EM72Error with the text the user is shown when it cannot be.
const tModulCorreu& ModulCorreu();

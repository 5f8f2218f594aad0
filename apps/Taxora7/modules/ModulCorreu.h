#pragma once

// Mail messages read with GMime through the program's module libtaxora7_correo.so
// (CarregaModul.h): the backup mails' headers and messages as CopiaSeguretatCorreu.h reads them.

#include <QByteArray>
#include <QString>

struct RegMiss;
struct tM72MissatgeCopia;

struct tModulCorreu {
    bool (*LlegeixCapcalera)(const QByteArray& parCapcalera, RegMiss& parReg);
    // parTextDeHtml turns the HTML parts into text.
    bool (*LlegeixMissatge)(const QByteArray& parMissatge, const QString& parCarpeta, tM72MissatgeCopia& parResultat,
                            QString* parError, QString (*parTextDeHtml)(const QString&));
};

// Loaded at the first call; raises EM72Error with the text the user is shown when it cannot be.
const tModulCorreu& ModulCorreu();

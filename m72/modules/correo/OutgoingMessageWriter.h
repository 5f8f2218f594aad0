#pragma once

// The outgoing messages of OutgoingMessage.h written with GMime's message API.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct tM72MissatgeSortint;

bool EscriuMissatgeSortintGMime(const tM72MissatgeSortint& parMissatge, QByteArray& parBytes,
                                QStringList& parDestinataris, QString& parError);

#pragma once

// What an outgoing message carries besides ordinary attachments: a backup archive of one of the
// backup kinds, sent from the backup window (subject and attachments are then fixed).

#include <QtGlobal>

enum tM72TipusEnviamentAdjunts : quint8 {
    teaNormal = 0,
    teaCopiaSeguretat = 1,
    teaCopiaSeguretat_Imatges = 2,
    teaCopiaSeguretat_Textos = 3,
    teaCopiaSeguretat_Informes = 4,
    teaCopiaSeguretat_Terminals = 5,
    teaComunicacions = 6,
    teaComptabilitzacio = 7,
};

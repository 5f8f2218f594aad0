#pragma once

// The old framework's folder tree and drive combo without their widgets: which disks a view
// shows, the new folder a supervisor asks for, and the combo's items ("iiii020X:\;caption" for
// a drive, "code;text" for the special entries 9991, 9994 to 9999) over the current drive list.

#include "DriveListLogic.h"

#include <QString>
#include <QStringList>

enum class TW14DiscClient_o_Servidor { t04DiscClient, t04DiscServidor };

// What a view's stored choice reads: the server's disks only while the data are on a server.
TW14DiscClient_o_Servidor LlegeixDiscClientServidor(TW14DiscClient_o_Servidor parGuardat);

// Language texts of the new folder's messages.
constexpr int kTextCarpetaJaExisteix = 1225;
constexpr int kTextCarpetaNoCreada = 1226;

// Creates the folder parNom (trimmed) inside parCarpeta (a real path ending in "\") through
// the old file routines. Answers 0 when it exists afterwards, 1225 when it existed already,
// 1226 when it could not be made or the name is not one plain folder name.
int CreaCarpetaNovaArbre(const QString& parCarpeta, const QString& parNom, bool parServidor);

struct tM61OpcionsComboDiscs {
    bool MostraNomesRemovibles = true;
    bool MostraCDRW = false;
    bool MostraCD = false;
    bool MostraElsQueShiPotEscriure = false;
    bool MostraCorreuElectronic = false;
    bool MostraComptabilitzacioM72 = false;
    // Texts of the first and last special entries; empty: none.
    QString TextPrimeraOpcioEspecial;
    QString TextUltimaOpcioEspecial;
    QString TextComptabilitzacio;  // language text 1202
    QString TextCorreu;            // language text 1200
};

// The combo's items in their order; parLletraCDRW is the CD writer's letter (blank: none). The
// cloud folders are the owner's to add.
QStringList ItemsComboDiscsAntic(const tM61OpcionsComboDiscs& parOpcions, const QList<tM72Unitat>& parUnitats,
                                 QChar parLletraCDRW);

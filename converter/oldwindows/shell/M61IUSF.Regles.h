#pragma once

// M61IUSF, the import of users from another program of the family (rules without widgets):
// the programs whose users file is in the root folder, and the copy of the users the running
// program lacks. Qt Core only.

#include <QString>
#include <QStringList>

class TM61Taula;

// The eleven programs whose users files an import may read, in the order offered.
QStringList ProgramesImportacioUsuaris();

// Empties the list and adds every program of ProgramesImportacioUsuaris but the running one
// whose "<root><name>.DBF" exists.
void OmpleProgramesAmbUsuaris(QStringList& parLlista);

// What an import did: the users added and, when it stopped, why.
struct TResultatImportacioUsuaris {
    int Afegits = 0;
    QString Error;
    bool Correcte() const { return Error.isEmpty(); }
};

// Copies into the running program's users file (slot 0) every user of parPrograma's file that
// it lacks: the new user's settings first, then every source field of the same name but the
// icon orders. On a failure the import stops (users copied stay), and an empty destination gets
// its first user "X" "Supervisor". Never raises.
TResultatImportacioUsuaris ImportaUsuaris(const QString& parPrograma);

#pragma once

// Which stored document a report name stands for: the DOCUMENTOS group and name of the
// user's variant, whether it is looked up, and the master layout used without one.

#include "M72.Defs.Tipus.h"

#include <QString>

enum class tM72FormaNomDocument { LlistaUsuari, FormatGuardat, Ordinari };

struct tM72NomDocumentLlista {
    tM72FormaNomDocument Forma = tM72FormaNomDocument::Ordinari;
    QString Grup;
    QString Nom;
    // The master layout used when no stored row is found.
    QString NomMaster;
    // False when the user asked for the master or the key cannot fit the table's columns.
    bool BuscaVariant = false;
    // A user list run from its master (no list name).
    bool LlistaSenseNom = false;
};

// parPrograma2: the program's two-letter code ("TX"). The options give the explicit group of
// an ordinary report and "{NoUsarFormatoModificado}".
tM72NomDocumentLlista AnalitzaNomDocument(const QString& parNomDocument, const QString& parPrograma2,
                                          const tM72Opcions& parOpcions);

#pragma once

// The reports window's logic half: the three grids of a group (fixed reports with their hot
// keys and format marks, user lists and RTF texts, user charts) loaded from the group and
// from the stored documents, and the tables a report's query reads.

#include "M72.Defs.DretsAcces.h"
#include "M72.FinestresDef.Llistats.h"

class DbConnection;

struct tM72FilaLlistaFixa {
    QString Text;  // hot key, a blank, the title
    QString Marca; // "U", "*", "N" or empty
};
struct tM72FilaLlistaUsuari {
    QString Icona;   // "0" list, "1" RTF text, "2" chart
    QString Titol;   // the group's title or the document's name
    QString Grup;    // group code
    QString EsGrup;  // "1" on a group row
    QString Acces;   // a document's access ("r": another user's read-only list)
};

struct tM72ReixesLlistats {
    QList<tM72FilaLlistaFixa> Fixes;
    QList<tM72FilaLlistaUsuari> Llistes;
    QList<tM72FilaLlistaUsuari> Grafics;
    bool FixesActiva = false;
    bool LlistesActiva = false;
    bool GrafiquesActiva = false;
    int FilaPredefinida = 0;
};

struct tM72EntornLlistats {
    QString Programa2 = QStringLiteral("TX");
    QString Programa2B = QStringLiteral("TX");
    QString Usuari;
    bool Supervisor = false;
    std::function<tM72Acces(int parTag)> Acces;
    std::function<QString(int parText)> Text;
    int FillPredefinit = 0;  // the rights registry's current default child of the group's node
};

// Hot key of a fixed report's row: "1" to "9", then "A", "B"...
QString TeclaLlistaFixa(int parFila);
// A fixed report's group code: its class name without the first and the last character.
QString CodiGrupLlistaFixa(const QString& parNomClasse);
// The tables a statement reads, upper case, joined with "$".
QString DonaTaulesConsulta(const QString& parSQL);
// The grids of the group; the documents come from one query on parConnexio (none: no documents).
tM72ReixesLlistats CarregaReixesLlistats(const tM72LlistDEFF& parGrup, const tM72EntornLlistats& parEntorn,
                                         DbConnection* parConnexio);
// Whether the user rows of that icon can be made and run (lists "0" and RTF texts "1" both can).
bool FilaUsuariDisponible(const QString& parIcona);
// The document kind of a user row: "G" on the charts' grid; on the lists' grid "T" for an RTF
// text's icon, else "L".
QChar TipusFilaUsuari(bool parGrafic, const QString& parIcona);

// The fixed grid's mark after the mark button: "*" and "N" swap, anything else stays.
QString MarcaCommutada(const QString& parMarca);

// What the selected row of the reports window allows. Reixa: 1 fixed reports, 2 user lists,
// 3 user charts, anything else none.
struct tM72SeleccioLlistats {
    int Reixa = 0;
    bool AccesTotal = false;  // full access on the last fixed report loaded
    bool TeFiles = false;
    QString Marca;            // the fixed row's mark
    bool FilaDocument = false;  // a user row that is a document, not its group
    QString Acces;            // a user document's access code
    bool Supervisor = false;
};
bool LlistatRectificable(const tM72SeleccioLlistats& parSeleccio);
bool PotEsborrarLlistat(const tM72SeleccioLlistats& parSeleccio);

// ---- Deleting from the reports window

// The DOCUMENTOS group of a user list ("L"), RTF text ("T") or chart ("G") of group code parCodi.
QString GrupDocumentUsuari(const QString& parPrograma2, QChar parTipus, const QString& parCodi);
// The groups whose rows hold the stored formats of a fixed report of group code parCodi: the
// code itself, and its siblings for the "DU" and "SV" modules.
QStringList GrupsFormatsLlistaFixa(const QString& parCodi, const QString& parPrograma2B);
// The name whose formats alone are deleted: in the payroll program the report "PYTRCR" deletes
// only the form named in its options ("Nuevo_Impreso"); empty there means nothing is deleted.
// Answers false when the click does nothing at all.
bool NomFormatsAEsborrar(const QString& parPrograma2, const QString& parCodi, const QString& parNouImpres,
                         QString& parNom);
// Deletes, in one transaction of its own, the stored formats of those groups (only the rows named
// parNom when it is not empty). False when the database refused: its message is the connection's.
bool EsborraFormatsLlistaFixa(DbConnection& parConnexio, const QStringList& parGrups, const QString& parNom);
// Deletes one user list, text or chart. False when the database refused.
bool EsborraDocumentUsuari(DbConnection& parConnexio, const QString& parGrup, const QString& parNom);

// ---- Rights and neighbouring groups

class tM72DretsAcces;
// Declares the group's access nodes: its fixed reports and its user lists as children of its
// menu node (the default report predefined), each with no, read or full access. Nothing for a
// factory that makes no group.
void CarregaEstructuraDretsAccesLlistatsGrup(tM72DretsAcces& parDrets,
                                             const std::function<std::unique_ptr<tM72LlistDEFF>()>& parClasse);

// An item of a submenu as the search for the next or previous group sees it.
struct tM72ItemMenuGrup {
    int Tag = 0;
    bool Visible = true;
    bool Enabled = true;
    bool Separador = false;
};
// The index of the item after (or before) the one at parIndex that is visible, enabled and no
// separator; -1 when the submenu ends first.
int IndexItemGrupVei(const QList<tM72ItemMenuGrup>& parItems, int parIndex, bool parSeguent);

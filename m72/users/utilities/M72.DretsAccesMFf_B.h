#pragma once

// tM72dretsaccesmff_b: the logic half of the access levels editor. The stored levels are rows
// of ACCESOS in the common database (name in its stored form, the differences from the default
// levels as text); the four built-in levels are listed first and never stored under another name.
// Beside it, the editor's rules for changing a node's access and moving a group's predefined child.

#include "M72.Defs.DretsAcces.h"
#include "MainMenuTree.h"

#include <functional>

#include <QString>
#include <QStringList>

class DbConnection;

class tM72dretsaccesmff_b {
public:
    explicit tM72dretsaccesmff_b(DbConnection& parConnexioComu);

    // Texts 1210 to 1213 of the current language, then every stored level in table order but the
    // four built-in ones.
    void CarregaLlistaNivells(QStringList& parLlista);
    // Stores the registry copy as a new level under its name (NomGrupAcces); false, storing
    // nothing, when the name is a built-in level's in either language (case and accents aside)
    // or a stored level's.
    bool CreaNivell(tM72DretsAcces& parDretsAcces);
    // Deletes the stored level of that name.
    void EsborraNivell(const QString& parNomGuardat);
    // Whether a row of that stored name exists.
    bool ExisteixNivell(const QString& parNomGuardat);

private:
    DbConnection& fConnexio;
};

// Whether the level's name is one of the four built-in ones, in their stored form.
bool EsNivellPredefinit(const QString& parNomGuardat);

// The access after parActual: the next kind, round from 4 to 0, that the operation admits.
tM72Acces SeguentAcces(tM72Acces parActual, tM72ConjuntAccessos parPossibles);

// The group's predefined child after node parTag went from parAbans to parAra, its tree
// siblings (itself included) in tree order: the node when it gained an access while none of
// its siblings has one; the first other predefinable sibling with an access when the node, the
// predefined child, lost its access; 0 when the mark stays.
int NouFillPredefinit(const tM72DretsAcces& parDretsAcces, int parTag, tM72Acces parAbans, tM72Acces parAra,
                      const QList<int>& parGermans);

// One node of the editor's operations tree: a menu entry, or a child the registry declares.
struct tM72NodeOperacio {
    QString Text;
    int Tag = 0;
    QList<tM72NodeOperacio> Fills;
};
// The main menu's entries in order (hidden ones, separators, empty captions and entries without
// operation left out; the letterheads' entries not opened), each followed by the children the
// registry declares for it, captioned by their language text (parText) without "&", "#" as a
// blank and only what follows a "$".
QList<tM72NodeOperacio> DonaArbreOperacions(const QList<tM72ItemMenu>& parMenu, const tM72DretsAcces& parDretsAcces,
                                           const std::function<QString(int)>& parText);
// The node's picture: its access when the operation admits more than one, else 4 (also for a
// menu entry without operation).
int DonaImatgeNode(const tM72DretsAcces& parDretsAcces, int parTag);
// The stored name of the level in row parFila of the list (the four built-ins first).
QString NomGuardatNivell(const QStringList& parLlista, int parFila);

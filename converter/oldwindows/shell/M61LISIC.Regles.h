#pragma once

// The rules of the operation chooser of the user's toolbar buttons (TM61LISICF): which icons of
// the global module's table become rows (an icon per enabled menu command that runs its
// operation and has a name), and how many rows the window shows on a screen.

#include <QList>
#include <QString>

#include <functional>

struct TM61BotoOperacio;

// One sub-item of the main window's menu as the chooser sees it: its Tag (the operation number)
// and whether it is enabled now.
struct TM61ItemMenuOperacio {
    int Tag = 0;
    bool Actiu = false;
};

// One row of the chooser: the icon number (1 to 45) and its name (the hint part of its text).
struct TM61FilaOperacioBoto {
    int Icona = 0;
    QString Nom;
};

// The rows in menu order: for every sub-item (parMenu: each top-level item's sub-items, in
// order) that is enabled with a non-zero Tag, every icon of parIcones (entries 1 to 45) that runs
// that Tag, is not hidden and whose name (parNom of its text number) is not blank; then icon 45
// when its operation is -1 and it is not hidden.
QList<TM61FilaOperacioBoto> FilesOperacionsBoto(const QList<QList<TM61ItemMenuOperacio>>& parMenu,
                                                const TM61BotoOperacio* parIcones, int parNombreIcones,
                                                const std::function<QString(int NumeroTexte)>& parNom);
// The rows the window shows at once: all of them, at most 22 on a screen up to 720 pixels high
// and at most 24 on one up to 768; at least one (an empty list shows one empty row).
int FilesVisiblesOperacionsBoto(int parFiles, int parAlcadaPantalla);
// The window's client height for that many visible rows (22 pixels each, 84 for the rest).
inline int AlcadaClientOperacionsBoto(int parFilesVisibles) { return parFilesVisibles * 22 + 84; }

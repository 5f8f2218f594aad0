#pragma once

// The complementary programs in the old main window's menu: the items under its top-level item
// tagged 9616, one per complement of the installation's tables, and their start with the
// session on the command line while the main window waits disabled.

#include "M61Complements.h"

#include <QAction>
#include <QPointer>

class TM61SubMenu : public QAction {
    Q_OBJECT
public:
    explicit TM61SubMenu(const QString& parCaption, QObject* parPare = nullptr);
    QString Modul;
    bool Exclusiu = false;
    // The control disabled while the program runs.
    QPointer<QWidget> ControlDesactivat;
};

// Rebuilds the complement items of the main window's menu (FinestraPrincipalM61); nothing
// without a menu bar or without a top-level item whose "Tag" is 9616.
void CarregaMenuComplements();
// Runs the item's program and waits for it. An exclusive one closes the company first (nothing
// happens when a window refuses) and reopens it afterwards.
void ExecutaComplement(TM61SubMenu* parItem);

#pragma once

// The framework's main menu as data: every item with its name, caption and command number
// (its Tag: also its access-right operation and the command tiles bind). The window builds its
// QMenuBar from this tree; the rules here decide what is shown on which engine.

#include "M72.Defs.DretsAcces.h"

#include <QList>
#include <QString>

#include <functional>

struct tM72ItemMenu {
    QString Nom;            // the item's name ("MenuEmpresa")
    QString Caption;        // shown until the language text numbered Tag replaces it
    int Tag = 0;            // 0 for separators
    int ContextAjuda = 0;
    bool Separador = false;
    bool Visible = true;
    bool NomesFirebird = false;  // does nothing on MySQL, and is hidden there
    QList<tM72ItemMenu> Fills;
};

// The top-level menus "Configuración" ... "Ayudas" with their items, in the form's order.
QList<tM72ItemMenu> DonaMenuPrincipalFramework();

// The item with that Tag, depth first; nullptr when none.
const tM72ItemMenu* BuscaItemMenu(const QList<tM72ItemMenu>& parMenu, int parTag);
tM72ItemMenu* BuscaItemMenu(QList<tM72ItemMenu>& parMenu, int parTag);

// Firebird-only items hidden on MySQL, shown on Firebird.
void AplicaMotorAMenu(QList<tM72ItemMenu>& parMenu, bool parEsMySql);

// The top-level menu holding the command one level down: its Tag (1001 gives 1074; in Catalan
// 1075 when the command's text starts with A, E, I, O or U); the number itself for 1044 or a
// command in no menu.
int DonaTagGrupMenu(const QList<tM72ItemMenu>& parMenu, int parComanda, int parIdioma,
                    const QString& parTextComanda);

// The tree as the access-rights registry sees it; parPosaActiva(Tag, on) gives each item its
// new state.
QList<tM72EntradaMenuAcces> DonaEntradesAccesMenu(const QList<tM72ItemMenu>& parMenu,
                                                  const std::function<bool(int)>& parActiva,
                                                  const std::function<void(int, bool)>& parPosaActiva);

// Items of "Ventanas" that stay when the window list is rebuilt: "Volver Última Lista", a
// separator, "Cerrar Todas", a separator.
constexpr int cItemsFixosVentanas = 4;
// A child's caption as the window list shows and compares it: without "&", trimmed.
QString DonaCaptionLlistaFinestres(const QString& parCaption);

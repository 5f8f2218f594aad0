#pragma once

// The mail window as the tests reach it: the logged-in main window's "Correspondencia" (10232)
// on its "Envío" page, active, and the mail window embedded there.

#include "M61MAILE.h"
#include "M61MAILT.h"
#include "M61Main.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

inline TM61MAILTF* ObreCorreuEnviament(TM61MainF* parPrincipal)
{
    QAction* item = parPrincipal ? parPrincipal->ItemMenu(10232) : nullptr;
    EXPECT_NE(item, nullptr);
    if (!item)
        return nullptr;
    item->trigger();
    QCoreApplication::processEvents();
    EXPECT_NE(M61MAILEF, nullptr);
    if (!M61MAILEF)
        return nullptr;
    M61MAILEF->MostraPagina(TM61MAILEF::kPaginaEnvio);
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(M61MAILEF->window());
    M61MAILEF->activateWindow();
    QCoreApplication::processEvents();
    return M61MAILEF->FinestraCorreu;
}

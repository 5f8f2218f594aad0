#pragma once

// The names under which documents store a text-mode font (tLLFuentoModoTexto), in its order.

#include <QStringList>

const QStringList kNomsModeTexte = {"tLL5cpi", "tLL6cpi", "tLL10cpi", "tLL12cpi", "tLL15cpi", "tLL17cpi", "tLL20cpi"};

#pragma once

// The window tests' check on captions: the visible labels of a holder that do not show their whole
// text (a word-wrapped one by its height).

#include "QuestionControl.h"

#include <QLabel>
#include <QStringList>

inline QStringList EtiquetesTallades(QWidget* parContenidor)
{
    QStringList tallades;
    for (QLabel* l : parContenidor->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty() || qobject_cast<tM72Preg*>(l->parentWidget()))
            continue;
        const bool cap = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                       : l->fontMetrics().horizontalAdvance(l->text()) <= l->width();
        if (!cap)
            tallades << l->text();
    }
    return tallades;
}

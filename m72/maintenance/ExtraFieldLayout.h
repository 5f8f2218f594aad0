#pragma once

// The parts of the extra-field tabs that need no widget: a field's value list and the tab
// order of a tab's controls.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// A value list ("code" char(1) "text" char(2) ...): the texts shown and the codes stored, both
// trimmed on the right; an item after the last end mark is ignored.
void DonaValorsCampExtra(const QString& parValors, QStringList& parItems, QStringList& parItemsFitxer);

// The tab order of the controls of a tab, as indexes into the list: by top (a frame's caption
// line counts 9 lower) then left, equal keys keeping their order; a frame takes no place and
// brings right after it the other controls that intersect it, sorted the same way.
struct tM72ControlTabulacio {
    QRect Rect;
    bool EsMarc = false;
};
QList<int> OrdenaTabulacioCampsExtra(const QList<tM72ControlTabulacio>& parControls);

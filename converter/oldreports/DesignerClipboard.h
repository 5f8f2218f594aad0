#pragma once

// The old report designer's clipboard entry and its deletion step: the selected items written
// as one component stream ("TPF0", an unnamed TWinControl holding the items with all their
// published properties and their own children), and read back onto a page 3 mm lower and to
// the right, the page growing to hold them. Every designer window reads and writes the same
// entry under the private MIME type below, so items move between windows and reports.

#include <QByteArray>
#include <QList>

#include <functional>
#include <optional>

class TInforme;
class TItemInforme;
class TPlanaDisseny;

inline constexpr const char* kMimeComponentsDisseny = "application/x-taxora-m61-components";
constexpr int kMaximItemsPortapapers = 200;

// The entry of the selected items in selection order; none when more than 200 are selected.
std::optional<QByteArray> EscriuItemsPortapapers(const QList<TItemInforme*>& parItems);

// Pastes an entry onto the page of the report: each item gets the report's evaluator, language
// file and selection list (a label the report's language), is owned by the page when the page
// is external (by the report otherwise) and placed on the page 3 mm down and right. A windowed
// item wider than the page widens it; any item below its bottom lowers it, and then the pages
// are laid out again. Anything that is not a report item is dropped. Answers the pasted items;
// none for bytes that are not an entry. Raises EStreamDanyat for a damaged entry (nothing of it
// stays).
QList<TItemInforme*> EnganxaItemsPortapapers(const QByteArray& parDades, TInforme& parInforme, TPlanaDisseny& parPlana);

// The deletion step: from the last selected item to the first, a formula (exactly TFormula)
// whose trimmed identifier is not empty goes only when parConfirma(identifier) says so; the
// others go at once. Answers how many were freed.
int EsborraItemsSeleccionats(const QList<TItemInforme*>& parItems, const std::function<bool(const QString&)>& parConfirma);


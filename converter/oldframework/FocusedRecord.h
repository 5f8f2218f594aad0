#pragma once

// The record the user is editing in the focused data control: the data grid that has the focus
// (itself or its cell editor), else the maintenance bar of the focused window. Field routines of
// the data models read the other fields of that record; the window layer sets the hook at
// start-up, since this layer knows no widgets.

#include <functional>
#include <optional>

// The record number of the focused grid's or bar's table; empty when nothing is focused.
extern std::function<std::optional<long>()> OnDonaRegistreControlActiu;

// Through the hook; empty while no window layer set it.
std::optional<long> DonaRegistreControlActiu();

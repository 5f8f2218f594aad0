#pragma once

// The report designer's property dialog: a page of captions and editors for the objects
// selected in the structure tree, rebuilt whenever the selection changes. What is typed,
// ticked or chosen there is applied to every selected object at once.

#include "DesignerDialogs.h"

#include <memory>

class QWidget;
class tLLGeneradorF;

// The dialog of a designer, parented to parPare (the panel it is docked in); the designer
// keeps it for as long as it lives.
std::unique_ptr<tLLDialegPropietats> CreaDialegPropietats(tLLGeneradorF& parGenerador, QWidget* parPare);

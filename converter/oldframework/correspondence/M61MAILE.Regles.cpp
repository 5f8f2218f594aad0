// The correspondence window's rules (unit M61MAILE, without widgets).

#include "M61MAILE.Regles.h"

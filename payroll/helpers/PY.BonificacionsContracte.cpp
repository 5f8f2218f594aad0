#include "PY.BonificacionsContracte.h"

bool EsReduccioConversioVigent(const tFilaPY&, int, int) { return false; }

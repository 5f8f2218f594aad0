/*
 * Preview and designer calls return 0 and leave the report as it was.
 */
#include "M61IMTH.Preview.h"

#include "M61TAULA.h"
#include "M61VGLOB.h"

int PrevisualitzaLlistat(quint8, const QString&, TInforme3&) { return 0; }
int ObreDissenyadorLlistat(quint8, TInforme3&, const QString&, TM61Taula&) { return 0; }
// M61GLOB must be set before this call. The table belongs to it, and the caller only borrows the
// reference.
TM61Taula& ObreLlibreriaLlistatsUsuari() { return M61GLOB->TaulaUsuarisInforme(); }

/*
 * Defines the window pointers, which QPointer nulls once their window is destroyed.
 */
#include "TX.PagamentsFraccionats.Finestres2017.h"

namespace ed2017 {

QPointer<TTXMantenimentDeclaracio130MF> TXMantenimentDeclaracio130MF2017;
QPointer<TTXMantenimentDeclaracio131MF> TXMantenimentDeclaracio131MF2017;

}  // namespace ed2017

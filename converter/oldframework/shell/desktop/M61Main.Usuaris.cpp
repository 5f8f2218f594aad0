// TM61MainF's commands on the installation's users (a split of unit M61Main): creating and
// deleting users, a terminal's settings and the users' access to the operations.

#include "M61Main.h"

void TM61MainF::CrearBorrarUsuario1Click() {}
void TM61MainF::ConfiguracionUsuarioGClick() {}
void TM61MainF::AccesoOperacionesGClick() {}

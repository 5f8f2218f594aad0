#pragma once

// The 2017 edition's company schema in the program: its start-up calls this where the 2018
// program's set-up installs the tax schema, once ConfiguraGLOBTX and PosaVersioProgramaTX have
// run, on the main thread before any company database opens.

class tM72GLOB;

namespace ed2017 {

// Puts the 2017 company tables (with the version-1.0 SII tables), the filling of a new 2017
// company database and the 2017 upgrade chain, which stops at "17.B177", in place of the 2018
// ones; sets the table position variables to the 2017 order and the data version the database
// layer requires to "17.B177".
void InstallaEsquema2017(tM72GLOB& parGlob);

}  // namespace ed2017

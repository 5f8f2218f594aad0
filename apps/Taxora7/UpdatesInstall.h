#pragma once

// Program and module updates, the installer kept on the server and the previous generation's
// converter, wired into the program: the start-up's installer check, the server selection's,
// the services window's update link and interval, the main window's message 1146 and its
// editions' module check, the missing-modules dialog, the withholding imports' converter and
// the report designer's old report files, the company selection's transfer button.

class TTXMainF;

void InstallaActualitzacions(TTXMainF& parPrincipal);

#pragma once

// The main menu's command numbers of the framework's own windows, and the help context of the
// companies' list: the windows answer the command their menu item sends.

constexpr int cComandaCanviData = 1019, cComandaLlistaEmpreses = 1033, cComandaMacros = 1040, cComandaMillores = 1061,
              cComandaServeis = 1062, cComandaInformacio = 1063;
constexpr int cHelpLlistaEmpreses = 385;

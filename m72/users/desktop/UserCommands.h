#pragma once

// The main window's commands of the users' own windows, installed by the program at start-up.

class TM72MainF;

// 1011 users, 1012 access levels, 1014 users' levels in the open company, 1021 terminal.
void InstallaComandesUsuaris(TM72MainF& parPrincipal);

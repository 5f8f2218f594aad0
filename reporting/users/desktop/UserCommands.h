#pragma once

// The main window's commands of the users' own windows, installed by the program at start-up.

class TM72MainF;

// 1011 users, 1012 access levels, 1014 users' levels in the open company, 1015 user change, 1021
// terminal, 1034 company number change, 1035 transformation of all companies, and the support SQL
// console of the logo.
void InstallaComandesUsuaris(TM72MainF& parPrincipal);

// The transformation of all companies talks to the user through the operation-in-progress window
// it runs under and the message box.
void InstallaEntornTransformarEmpreses();

#pragma once

// Position in the context's table list and name of every tax company table, set by
// DefineixTaulesEmpresaTX each time it builds a list; other code reaches a table's
// definition through them. -1 and empty until the first list is built.

#include <QString>

extern int IndexTaulaTXACU;
extern QString NomTaulaTXACU;
extern int IndexTaulaTXCNF;
extern QString NomTaulaTXCNF;
extern int IndexTaulaTXINI;
extern QString NomTaulaTXINI;
extern int IndexTaulaTXFOR;
extern QString NomTaulaTXFOR;
extern int IndexTaulaTXEMP;
extern QString NomTaulaTXEMP;
extern int IndexTaulaTXMOD;
extern QString NomTaulaTXMOD;
extern int IndexTaulaTX111;
extern QString NomTaulaTX111;
extern int IndexTaulaTX115;
extern QString NomTaulaTX115;
extern int IndexTaulaTX123;
extern QString NomTaulaTX123;
extern int IndexTaulaTX130;
extern QString NomTaulaTX130;
extern int IndexTaulaTX131;
extern QString NomTaulaTX131;
extern int IndexTaulaTX202;
extern QString NomTaulaTX202;
extern int IndexTaulaTX303;
extern QString NomTaulaTX303;
extern int IndexTaulaTX180;
extern QString NomTaulaTX180;
extern int IndexTaulaTX180A;
extern QString NomTaulaTX180A;
extern int IndexTaulaTX184;
extern QString NomTaulaTX184;
extern int IndexTaulaTX184A;
extern QString NomTaulaTX184A;
extern int IndexTaulaTX184B;
extern QString NomTaulaTX184B;
extern int IndexTaulaTX190;
extern QString NomTaulaTX190;
extern int IndexTaulaTX190A;
extern QString NomTaulaTX190A;
extern int IndexTaulaTX193;
extern QString NomTaulaTX193;
extern int IndexTaulaTX193A;
extern QString NomTaulaTX193A;
extern int IndexTaulaTX200;
extern QString NomTaulaTX200;
extern int IndexTaulaTX200A;
extern QString NomTaulaTX200A;
extern int IndexTaulaTX200B;
extern QString NomTaulaTX200B;
extern int IndexTaulaTX340;
extern QString NomTaulaTX340;
extern int IndexTaulaTX340A;
extern QString NomTaulaTX340A;
extern int IndexTaulaTX340B;
extern QString NomTaulaTX340B;
extern int IndexTaulaTX340C;
extern QString NomTaulaTX340C;
extern int IndexTaulaTX340D;
extern QString NomTaulaTX340D;
extern int IndexTaulaTX347;
extern QString NomTaulaTX347;
extern int IndexTaulaTX347A;
extern QString NomTaulaTX347A;
extern int IndexTaulaTX347B;
extern QString NomTaulaTX347B;
extern int IndexTaulaTX349;
extern QString NomTaulaTX349;
extern int IndexTaulaTX349A;
extern QString NomTaulaTX349A;
extern int IndexTaulaTX349B;
extern QString NomTaulaTX349B;
extern int IndexTaulaTX390;
extern QString NomTaulaTX390;
extern int IndexTaulaTXPER;
extern QString NomTaulaTXPER;
extern int IndexTaulaTXANX;
extern QString NomTaulaTXANX;
extern int IndexTaulaTXBLQ;
extern QString NomTaulaTXBLQ;

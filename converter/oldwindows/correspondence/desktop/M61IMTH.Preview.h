#pragma once

// The preview and the editing of a listing (split of unit M61IMTH): the preview of a run in
// modes 1 and 3, and the report designer opened on the right copy of the report when the user
// asks the preview to modify it. A general report is never edited in place: its first
// modification copies it into the user's own report library (module code + "LRD"); forms ("f")
// and user lists ("u") are edited in their own libraries.

#include <QString>

class TInforme3;
class TM61Taula;

// The preview's modal result (6 in mode 3 without showing anything; 8 when the preview keeps the
// job running). Posts message 1252 to the main window in mode 1.
int PrevisualitzaLlistat(quint8 parMode, const QString& parNomLlistat, TInforme3& parInforme);
// The designer on library kind 0 (user report library), 1 (forms) or 2 (user lists), again while
// it answers 5; its modal result. parLlibreria is the table the report was loaded from (its
// record is the one edited).
int ObreDissenyadorLlistat(quint8 parTipus, TInforme3& parInforme, const QString& parNomLlistat,
                           TM61Taula& parLlibreria);
// Opens the user report library of the global module (table number 1002), creating its file
// (NOMBRE C(10), INFORME memo) in the common folder when missing.
TM61Taula& ObreLlibreriaLlistatsUsuari();

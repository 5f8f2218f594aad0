#pragma once

// What the return window's buttons open of the declaration lists: the computed periods, the
// model's draft report, the observations window and the declaration-kind question.

#include "M72.Defs.Tipus.h"
#include "TX.Valida.Comu.h"

#include <QString>

// The computed-periods list of the model in a preview at once; parEmpresa < 0: every company.
void ObrePeriodesCalculats(const QString& parModel, int parEmpresa, int parOperacio);
// The model's draft report ("tTXB<model>F") with the return window's options.
void ObreEsborranyDeclaracio(const QString& parModel, int parOperacio, const tM72Opcions& parOpcions);
// The draft printed at once on the printer; on a system without printers it shows in the preview
// instead, from which it is printed or exported.
void ImprimeixEsborranyDeclaracio(const QString& parModel, int parOperacio, tM72Opcions parOpcions);
// The observations window; true, with parText the accepted text, on OK.
bool EditaObservacions(const QString& parModel, QString& parText, quint32 parColor, int parOperacio);
// "C" or "S"; empty when the user cancelled.
QString DemanaTipusDeclaracio(int parOperacio);

// Registers the returns' report groups, the perceptions list's and the summaries' under their
// menu tags for the main menu and the return windows, and shows the filing runs' messages in
// the program's message boxes; the program's start-up calls it.
void InstallaGrupsInformsDeclaracions();
// A filing run's message as the program's message box; its modal result.
int MostraMissatgeTelematic(const tTXMissatgeValidacio& parMissatge);

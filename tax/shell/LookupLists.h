#pragma once

// The tax program's own lookups, claimed through the search dispatcher's program hook: the
// companies filing a model (the companies table with conditions) and the code lists of the
// returns (keys, subkeys, modalities, periods...) built in memory from language texts, the
// payees of a withholding return, the modules regime's epigraphs and the activity sheet.

#include "SearchDispatcher.h"

// True when the code is one of the tax program's and the window is set up for it.
bool OnConfiguraBuscar(int parCodi, tM72ContextBusca& parContext);

// Sets OnConfiguraBuscarPrograma; called once at the tax program's start-up.
void InstallaOnConfiguraBuscar();

// The model of a return window's class name: characters 1 to 3 of its last five ("111" of
// "TTX111MF"); "SII" for a class name beginning with "TSII"; empty otherwise.
QString ModelDeClasseFinestra(const QString& parClasse);

// The description length of a list whose texts hold code "#" description: the longest
// description, at least 20 and at most 100.
int AmpladaAjustada(const QStringList& parTextos);

// The exercise's subfolder of the definition files: "NN" + year + "/".
QString DonaSubcarpetaExercici(int parAny);

// The rows of an activity sheet (first column not blank): first and second column. A missing
// or unreadable file gives the rows read so far (none when missing).
QList<QVariantList> CarregaActivitatsXLS(const QString& parFitxer);

/*
 * Holds the merge's shared state as globals: the question and answer lists start empty, the flags
 * false and the editor window state at 0.
 */
#include "M61MERGE.Regles.h"

#include "AliasDef.h"
#include "Avaluador.h"
#include "M61TAULA.h"

QStringList PreguntesFusio;
QStringList RespostesFusio;
bool PreguntesUnicaVegada = false;
bool ImpressioPerPagines = false;
bool ImpressioDialegPrimer = false;
bool ObreDespresExportar = false;
bool AfegeixPDF = false;
bool DesDePrevisualitzacio = false;
int EstatFinestraEditor = 0;

tRTFMergeDades::tRTFMergeDades() = default;
tRTFMergeDades::~tRTFMergeDades() = default;

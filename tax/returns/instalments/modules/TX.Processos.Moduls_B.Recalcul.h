#pragma once

// A part of the modules logic half (TX.Processos.Moduls_B): the recalculation of every stored
// activity of the company database (from the modules window and, unattended, at the next-year
// rollover) and the carry-over of a previous year's figures into the forecast.

#include "TX.Processos.Moduls.EstructuraDades.h"

#include <functional>
#include <vector>

class tM72DadesDeThread;

struct tActivitatRecalculada {
    int Empresa = 0;
    QString NomEmpresa;
    QString Epigraf;  // trimmed
    QString Motiu;    // why it was skipped or not saved; empty for a saved one
};

struct tResultatRecalculModuls {
    int Total = 0;                                 // activities read
    std::vector<tActivitatRecalculada> Canviades;  // saved with new figures
    std::vector<tActivitatRecalculada> NoGravades; // changed, but the save failed
    std::vector<tActivitatRecalculada> Omeses;     // company or epigraph could not be loaded
};

// Called after each activity with the percentage done; answers nothing.
using tProgresRecalculModuls = std::function<void(int parPercentatge)>;

// Recomputes every activity of TXMOD and saves those whose figures changed. An activity whose
// company does not qualify, whose epigraph is not in the sheets (or is excluded in 2016) or
// whose sheets cannot be read is skipped and named, never saved with blank lines.
tResultatRecalculModuls RecalculaModuls(tM72DadesDeThread& parContext,
                                        const tProgresRecalculModuls& parProgres = nullptr);

// Whether a previous year's activity holds real figures.
bool TXIndicadorCalcularSobreRealAnyAnterior(const tTXActivitatDades& parTXActivitatDadesAnyAnterior);
// Forecast units, days, activity data and hours take the previous year's real figures when it
// has any, else its forecast; nothing else changes.
void TXImportaModulsExerciciAnterior(tTXActivitatDades& parTXActivitatDades,
                                     const tTXActivitatDades& parTXActivitatDadesAnyAnterior);

#pragma once

// The page range asked before a report is sent as correspondence: all pages, or from one page
// to another.

#include "M72.TrarDef.h"

class tM72PreguntaIntervalPaginesCorrespondencia : public tM72TrarDef {
public:
    using tM72TrarDef::tM72TrarDef;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    void ExecutaProces(tM72ParemetresProces& parParametres) override;
};

// The range of the dialog's answers: "" for all pages, otherwise "from-to".
QString IntervalDeRespostes(const tM72Opcions& parRespostes);

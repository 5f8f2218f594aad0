#pragma once

// The rules of the modules window's two dialogs without their widgets: the start year and the
// previous season's days of the activity data, and the personnel units that the annual hours
// make in the personnel dialogs.

#include "ButtonBarRules.h"
#include "Money.h"

#include <QString>

// The start year typed: 0, the exercise or the one before, and never with previous-season days.
// 0 when accepted, else the message (28326, 28327); a refused year empties the field.
int ValidaAnyIniciActivitat(int parAny, int parExercici, int parDiesTemporadaAnterior);

struct tValidacioDies {
    int Missatge = 0;       // 0, 28325 or 28327
    bool Buida = false;     // the field is emptied
    bool Acceptada = true;  // the (possibly emptied) value is accepted
};
// The previous season's days typed: above 180 emptied (28325) and accepted; with a start year refused (28327).
tValidacioDies ValidaDiesTemporadaAnterior(int parDies, int parAnyInici);

// Salaried units of a column of hours: over 19 in full, under 19 or in training at 0.6, disabled
// at 0.4 of the agreement hours, each step to four decimals; cut to two decimals. 0 without
// agreement hours.
Money UnitatsPersonalAssalariatHores(int parHoresConveni, int parMajors19, int parMenors19, int parDiscapacitats);
// Non-salaried units of holder, spouse and children: the salaried persons are the activity's
// persons at the start for an existing activity that has them, else the salaried hours over
// the agreement hours (1,800 without). Cut to two decimals.
Money UnitatsPersonalNoAssalariatHores(int parHoresConveni, int parHoresAssalariades, int parPersones, bool parEsAlta,
                                       int parFills, int parConjuge, int parTitular);
// Non-salaried units of holder, spouse and children for so many salaried persons, cut to two decimals.
Money UnitatsPersonalNoAssalariatPersones(int parFills, int parConjuge, int parTitular, const Money& parPersones);
// The units as a label shows them: empty for 0, else the amount text ("1,3").
QString TexteUnitats(const Money& parUnitats);

constexpr int cTextDiesTemporadaAnterior = 28325;
constexpr int cTextAnyIniciActivitat = 28326;
constexpr int cTextAnyIniciIDies = 28327;

// The button bar of the activity-data and personnel dialogs: only INI, FIN and the accept
// button; at position 1 (the accept button) INI corrects and FIN is off, in the fields INI
// cancels and FIN ends. Without the right to modify INI is off.
void PreparaBotonsDialegModuls(tModificacionsAFerAControls& m, int parPosicio, bool parTeDret);

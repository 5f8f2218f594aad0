/*
 * Plain calendar helpers that keep no state: the date builder leans on the month-length rule, and
 * the others work only on the values or the table row they are given.
 */
#include "PYVAR.Dates.h"

#include "M61TAULA.h"

#include <algorithm>
#include <cmath>

int DonaDiesMes(int parMes, int parAny)
{
    switch (parMes) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        // The old program knew no century rule.
        return parAny % 4 == 0 ? 29 : 28;
    default:
        return 31;
    }
}

m61::TDateTime DonaDataDiaMesAny(int parDia, int parMes, int parAny)
{
    if (parMes == 0)
        return m61::TexteADataSegur(QString());
    // The day is lowered before the text is built, because 31/2/2023 is no date while 28/2/2023 is
    // one.
    const int dia = std::min(parDia, DonaDiesMes(parMes, parAny));
    return m61::TexteADataSegur(QStringLiteral("%1/%2/%3").arg(dia).arg(parMes).arg(parAny));
}

int CalculaDiesSolapats(m61::TDateTime parInici1, m61::TDateTime parFi1, m61::TDateTime parInici2,
                        m61::TDateTime parFi2)
{
    const bool obert = parFi1 == 0;
    auto dies = [](m61::TDateTime parDes, m61::TDateTime parFins) { return int(std::trunc(parFins - parDes)) + 1; };
    if (parInici1 >= parInici2) {
        if (parInici1 > parFi2)
            return 0;
        // A first period from day 10 with an open end, against days 5 to 20, shares days 10 to 20:
        // 20 - 10 + 1 = 11.
        return obert || parFi1 > parFi2 ? dies(parInici1, parFi2) : dies(parInici1, parFi1);
    }
    if (obert || parFi1 > parFi2)
        return dies(parInici2, parFi2);
    // The first period starts earlier here, so it may also finish before the second begins, and
    // then nothing is shared.
    if (parFi1 < parInici2)
        return 0;
    return dies(parInici2, parFi1);
}

int DonaExerciciTaulaINI(TM61Taula& parTaulaIni)
{
    const int any = int(parTaulaIni.FieldByName(QStringLiteral("I_EJERCIC")).AsInteger());
    if (any < 50)
        return any + 2000;
    if (any < 1000)
        return any + 1900;
    return any;
}

#pragma once

// Each edition of the tax program serves its own tax years; a company of another year is
// opened or created by that year's edition, a program of its own in the installation folder.

#include <QString>

struct tM72EdicioExercici {
    int Any = 0;         // the edition's year
    QString Executable;  // where its program is, on this machine
};

// The edition that serves tax year parAny of program parPrograma: "C:\ZLINE72\" + program +
// year, years before 2016 read as 2016 (the platform's programs carry no ".EXE").
tM72EdicioExercici DonaEdicioExercici(const QString& parPrograma, int parAny);
// Whether that edition is there to be started.
bool EdicioInstal_lada(const tM72EdicioExercici& parEdicio);

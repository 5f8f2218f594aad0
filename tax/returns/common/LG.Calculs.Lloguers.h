#pragma once

// Rents paid to landlords and the withholdings made on them, from the entries of an accounting
// company database: landlords are the subaccounts 40000000..41099999, rent the 6211 lines and
// withholding the 4753 lines of their entries. Totals of a range of months (model 115's import)
// and one row per landlord with the property's data (model 180's import).

#include "Money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class tM72DadesDeThread;

// The accounting exercise's first and last day (I_INI_EJER, I_FIN_EJER) and whether the database
// holds entries after its last day, which moves a January range to the working date's year.
struct tLGExerciciComptable {
    QDate Inici;
    QDate Fi;
};
tLGExerciciComptable DonaExerciciComptable(tM72DadesDeThread& parContext);

// The calendar year of months parPrimerMes..parDarrerMes of the accounting exercise.
int DonaAnyPeriode(const tLGExerciciComptable& parExercici, int parPrimerMes, int parDarrerMes);
// The same; a range from January takes the working date's year when the database holds entries
// after the exercise's last day.
int DonaAnyPeriodeAmbGener(tM72DadesDeThread& parContext, int parPrimerMes, int parDarrerMes);

// The computed percentage set to the legal rate it lies near, by the year and first month.
Money AjustaPercentatgeRetencioLloguer(const Money& parPercentatge, int parAny, int parPrimerMes);

// One landlord of LGTEM.
struct tLGLloguerLlogater {
    qint64 Subcompte = 0;
    QString NIF;
    QString Nom;
    QString Localitat;
    Money Base;
    Money Percentatge;
    Money Retencio;
    Money TotalBase;
    Money TotalRetencio;
    int Situacio = 1;
    QString RefCadastral;
    QString TipusVia = QStringLiteral("CALLE");
    QString NomVia;
    int Numero = 0;
    QString Municipi;
    int Provincia = 0;
    int CodiPostal = 0;
    QString CodiMunicipi;
};

struct tLGTotalsLloguers {
    Money Retencio;
    Money Lloguer;
    int Llogaters = 0;
};

// Called every 20 rows of the walk (the program processes pending window messages).
using tLGProgresLloguers = std::function<void()>;

tLGTotalsLloguers SumaLloguersRetencionsPeriode(tM72DadesDeThread& parContext, int parPrimerMes, int parDarrerMes,
                                                const tLGProgresLloguers& parProgres = {});
QList<tLGLloguerLlogater> CalculaLloguersRetencions(tM72DadesDeThread& parContext, int parPrimerMes, int parDarrerMes,
                                                    const tLGProgresLloguers& parProgres = {});

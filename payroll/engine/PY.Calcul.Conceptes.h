#pragma once

// Readings of the agreement's and the payslip's numbered concept fields and the payslip
// writes shared by the units of boxes, limits, extra pays and totals.

#include "PY.Calcul.h"

#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "PY.Calendaris.h"
#include "PY.DataSet.h"
#include "PayrollRowValues.h"

namespace conceptespy {

constexpr int cNumConceptes = 18;

inline QString TextNumerat(const tPYDataSet* parDataSet, const char* parPrefix, int parN)
{
    return tPYCalcul::LlegeixText(parDataSet, NomCampNumeratPY(parPrefix, parN));
}

// The same text seen where it stands: in the buffer for a text field, else in parCopia.
inline QStringView TextNumeratVista(const tPYDataSet* parDataSet, const char* parPrefix, int parN,
                                    tPYTextCamp& parBuffer, QString& parCopia)
{
    const char* nom = NomCampNumeratPY(parPrefix, parN);
    if (tPYCalcul::TeFilaActual(parDataSet))
        if (const tPYCamp* camp = parDataSet->FindField(nom); camp && camp->DataType() == tPYTipusCamp::String)
            return camp->TextEnRegistre(parBuffer);
    parCopia = tPYCalcul::LlegeixText(parDataSet, nom);
    return parCopia;
}

inline Money MonedaNumerada(const tPYDataSet* parDataSet, const char* parPrefix, int parN)
{
    return tPYCalcul::LlegeixMoneda(parDataSet, NomCampNumeratPY(parPrefix, parN));
}

// The same through the family's handles: the numbered names found once per layout.
template <tPYTextNomCamp P> inline QString TextNumerat(const tPYDataSet* parDataSet, int parN)
{
    if (const tPYNomCamp* camp = tPYNomsNumerats<P>::De(parN))
        return tPYCalcul::LlegeixText(parDataSet, *camp);
    return TextNumerat(parDataSet, P.Text, parN);
}

template <tPYTextNomCamp P>
inline QStringView TextNumeratVista(const tPYDataSet* parDataSet, int parN, tPYTextCamp& parBuffer, QString& parCopia)
{
    const tPYNomCamp* nom = tPYNomsNumerats<P>::De(parN);
    if (!nom)
        return TextNumeratVista(parDataSet, P.Text, parN, parBuffer, parCopia);
    if (tPYCalcul::TeFilaActual(parDataSet))
        if (const tPYCamp* camp = nom->Camp(*parDataSet); camp && camp->DataType() == tPYTipusCamp::String)
            return camp->TextEnRegistre(parBuffer);
    parCopia = tPYCalcul::LlegeixText(parDataSet, *nom);
    return parCopia;
}

template <tPYTextNomCamp P> inline Money MonedaNumerada(const tPYDataSet* parDataSet, int parN)
{
    if (const tPYNomCamp* camp = tPYNomsNumerats<P>::De(parN))
        return tPYCalcul::LlegeixMoneda(parDataSet, *camp);
    return MonedaNumerada(parDataSet, P.Text, parN);
}

// Payroll products and quotients are kept at the nearest ten-thousandth, ties to even.
inline Money Producte(const Money& parA, const Money& parB)
{
    return parA.multipliedBy(parB, MoneyRounding::HalfToEven);
}

inline Money Quocient(const Money& parDividend, const Money& parDivisor)
{
    return parDivisor.isZero() ? Money() : parDividend.dividedBy(parDivisor, MoneyRounding::HalfToEven);
}

// The agreement's field of extra pay n for pay group parClau ("1" or "8"): parTipus "CO" its
// concept list, "DI" its days.
inline QByteArray CampPaga(const QString& parClau, const char* parTipus, int parPaga)
{
    return (QLatin1String("C_PEG") + parClau + QLatin1String(parTipus) + QString::number(parPaga)).toLatin1();
}

// The handle of that field for the two pay groups' families ("CO" or "DI"); null for any other.
inline const tPYNomCamp* NomCampPaga(const QString& parClau, const char* parTipus, int parPaga)
{
    const bool conceptes = qstrcmp(parTipus, "CO") == 0;
    if (!conceptes && qstrcmp(parTipus, "DI") != 0)
        return nullptr;
    if (parClau == QLatin1String("1"))
        return conceptes ? tPYNomsNumerats<"C_PEG1CO">::De(parPaga) : tPYNomsNumerats<"C_PEG1DI">::De(parPaga);
    if (parClau == QLatin1String("8"))
        return conceptes ? tPYNomsNumerats<"C_PEG8CO">::De(parPaga) : tPYNomsNumerats<"C_PEG8DI">::De(parPaga);
    return nullptr;
}

inline QString TextPaga(const tPYDataSet* parDataSet, const QString& parClau, const char* parTipus, int parPaga)
{
    if (const tPYNomCamp* nom = NomCampPaga(parClau, parTipus, parPaga))
        return tPYCalcul::LlegeixText(parDataSet, *nom);
    return tPYCalcul::LlegeixText(parDataSet, CampPaga(parClau, parTipus, parPaga).constData());
}

inline int EnterPaga(const tPYDataSet* parDataSet, const QString& parClau, const char* parTipus, int parPaga)
{
    if (const tPYNomCamp* nom = NomCampPaga(parClau, parTipus, parPaga))
        return tPYCalcul::LlegeixEnter(parDataSet, *nom);
    return tPYCalcul::LlegeixEnter(parDataSet, CampPaga(parClau, parTipus, parPaga).constData());
}

// S_CANTn × S_VUNITn of the payslip, to cents.
inline Money ImportConcepte(const tPYDataSet* parNomina, int parN)
{
    return ArrodoneixCentims(
        Producte(MonedaNumerada<"S_CANT">(parNomina, parN), MonedaNumerada<"S_VUNIT">(parNomina, parN)));
}

// The extra pays' price entry that stands for the payslip's own unit price of the concept, and
// the eighteen entries all so.
constexpr Money cPreuDeNomina = Money::fromUnits(100);

inline tMatriuPagues PreusDeNomina()
{
    tMatriuPagues preus;
    preus.fill(cPreuDeNomina);
    return preus;
}

inline bool EsNul(const tPYDataSet* parDataSet, const char* parCamp)
{
    return !tPYCalcul::TeFilaActual(parDataSet) || parDataSet->FieldByName(parCamp).IsNull();
}

inline bool EsNul(const tPYDataSet* parDataSet, const tPYNomCamp& parCamp)
{
    return !tPYCalcul::TeFilaActual(parDataSet) || parDataSet->FieldByName(parCamp).IsNull();
}

// Writes the dataset's current row through parEscriu, in the edit the caller holds or in one of
// its own, posted.
template <typename tEscriu>
void EscriuFilaActual(tPYDataSet* parDataSet, tEscriu&& parEscriu)
{
    const bool propia = parDataSet->State() == dsBrowse;
    if (propia)
        parDataSet->Edit();
    parEscriu();
    if (propia)
        parDataSet->Post();
}

// A money field of the current row written.
inline void PosaMoneda(tPYDataSet* parDataSet, const QString& parCamp, const Money& parValor)
{
    EscriuFilaActual(parDataSet, [&] { parDataSet->FieldByName(parCamp).SetAsCurrency(parValor); });
}

inline void PosaMoneda(tPYDataSet* parDataSet, const char* parCamp, const Money& parValor)
{
    EscriuFilaActual(parDataSet, [&] { parDataSet->FieldByName(parCamp).SetAsCurrency(parValor); });
}

inline void PosaMoneda(tPYDataSet* parDataSet, const tPYNomCamp& parCamp, const Money& parValor)
{
    EscriuFilaActual(parDataSet, [&] { parDataSet->FieldByName(parCamp).SetAsCurrency(parValor); });
}

}  // namespace conceptespy

namespace conceptespy {

inline int ExerciciConceptes(const tPYCalcul& parMotor) { return parMotor.fThread->Exercici().toInt(); }

// A month's code (" 3", "12") of one or two digits told where it stands, as PeriodeSouDeCodi
// reads it; 0 for any other code.
inline int MesDeCodiNomina(QStringView parCodi)
{
    if (parCodi.isEmpty() || parCodi.size() > 2)
        return 0;
    int mes = 0;
    for (const QChar xifra : parCodi) {
        if (xifra < u'0' || xifra > u'9')
            return 0;
        mes = mes * 10 + (xifra.unicode() - u'0');
    }
    return mes >= 1 && mes <= 12 ? mes : 0;
}

// Asked for nearly every box of a pass: a month's payslip without the code copied and parsed.
inline tPeriode PeriodeNomina(const tPYDataSet* parNomina)
{
    if (tPYCalcul::TeFilaActual(parNomina))
        if (const tPYCamp* camp = "S_PERIODO"_camp.Camp(*parNomina); camp && camp->DataType() == tPYTipusCamp::String) {
            tPYTextCamp text;
            if (const int mes = MesDeCodiNomina(camp->TextEnRegistre(text).trimmed()); mes != 0)
                return tPeriode(tpMes1 + mes - 1);
        }
    return PeriodeSouDeCodi(tPYCalcul::LlegeixText(parNomina, "S_PERIODO"_camp).trimmed());
}

// Days of the payslip's month whose code in the calendar row of cPYINT is one of the letters:
// as written, or either case.
inline int DiesCodisMes(const tPYCalcul& parMotor, const QString& parLletres, bool parSenseMajuscules = false)
{
    const bool hiHaFila = tPYCalcul::TeFilaActual(parMotor.cPYINT);
    const QString dies = hiHaFila ? tPYCalcul::LlegeixText(parMotor.cPYINT, "I_DIAS"_camp) : QString();
    const int any = ExerciciConceptes(parMotor);
    const tPeriode periode = PeriodeNomina(parMotor.dPYSAL);
    return parSenseMajuscules
               ? DiesCodisMesPeriodeSenseMajuscules(any, hiHaFila ? &dies : nullptr, periode, parLletres)
               : DiesCodisMesPeriode(any, hiHaFila ? &dies : nullptr, periode, parLletres);
}

}  // namespace conceptespy

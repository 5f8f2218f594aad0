#pragma once

// What the files of the contribution settlement's unit PY.Calcul.CostosSalarials share: row
// readings, the worker's calendar, and the arguments of a worker group's bonus data. The unit is
// split in PY.Calcul.CostosSalarials.cpp (keys, sums and their writers, the proportional split,
// the bonus data) and PY.Calcul.CostosSalarials.Agrari.cpp (the agrarian reduction); the base
// lines' quotas (PY.Calcul.CostosSalarials.Linies.cpp) read the calendar from here too.

#include "PY.Calcul.CostosSalarials.h"

#include "M72.BD.h"
#include "PY.Calcul.h"
#include "PY.Calendaris.h"
#include "PY.Classificacio.h"
#include "PY.DataSet.h"
#include "PayrollEngineRows.h"
#include "PayrollLookups.h"
#include "PayrollRowValues.h"

#include <optional>

namespace costossalarialspy {

inline QString NumeroCS(int parValor, int parAmplada) { return OmpleEsquerra(QString::number(parValor), parAmplada); }

inline QString NassCS(const QString& parNass) { return OmpleEsquerra(parNass.trimmed(), 12, QStringLiteral("0")); }

inline int EnterDeCS(const QString& parText) { return TexteAEnter(parText.trimmed()); }

template <typename tNomCamp>
inline QString TextCS(const tPYDataSet* parDataSet, const tNomCamp& parCamp)
{
    return tPYCalcul::LlegeixText(parDataSet, parCamp);
}
template <typename tNomCamp>
inline int EnterCS(const tPYDataSet* parDataSet, const tNomCamp& parCamp)
{
    return tPYCalcul::LlegeixEnter(parDataSet, parCamp);
}
template <typename tNomCamp>
inline Money MonedaCS(const tPYDataSet* parDataSet, const tNomCamp& parCamp)
{
    return tPYCalcul::LlegeixMoneda(parDataSet, parCamp);
}
template <typename tNomCamp>
inline QDate DataCS(const tPYDataSet* parDataSet, const tNomCamp& parCamp)
{
    return tPYCalcul::LlegeixData(parDataSet, parCamp);
}

// The base lines of common contingencies whose amounts the bonuses are measured on.
inline bool EsBaseCCBonificableCS(const tPYDataSet* parPYLBC)
{
    const int codi = EnterCS(parPYLBC, "C_CODIGO"_camp);
    return TextCS(parPYLBC, "C_TIP_DATO"_camp).trimmed() == QLatin1String("C") && (codi == 500 || codi == 509);
}

// Keeps a dataset's filter switched as it was while a routine walks it unfiltered.
class tSenseFiltreCS {
public:
    explicit tSenseFiltreCS(tPYDataSet* parDataSet)
        : fDataSet(parDataSet), fFiltrat(parDataSet && parDataSet->Active() && parDataSet->Filtered())
    {
        if (fFiltrat)
            fDataSet->SetFiltered(false);
    }
    ~tSenseFiltreCS()
    {
        if (fFiltrat)
            fDataSet->SetFiltered(true);
    }
    tSenseFiltreCS(const tSenseFiltreCS&) = delete;
    tSenseFiltreCS& operator=(const tSenseFiltreCS&) = delete;

private:
    tPYDataSet* fDataSet;
    bool fFiltrat;
};

// I_DIAS of the worker variation's calendar row in the dataset (the current row when it is
// that one); none without the row. The position is kept.
inline std::optional<QString> DiesCalendariCS(tPYDataSet* parPYINT, int parTreballador, int parVariacio)
{
    if (!parPYINT || !parPYINT->Active())
        return std::nullopt;
    const auto esFila = [&] {
        return EnterCS(parPYINT, "I_NUMTRA"_camp) == parTreballador
               && EnterCS(parPYINT, "I_NUMVAR"_camp) == parVariacio;
    };
    if (tPYCalcul::TeFilaActual(parPYINT) && esFila())
        return TextCS(parPYINT, "I_DIAS"_camp);
    const tPosicioCachePY posicio(parPYINT);
    for (parPYINT->First(); tPYCalcul::TeFilaActual(parPYINT); parPYINT->Next())
        if (esFila())
            return TextCS(parPYINT, "I_DIAS"_camp);
    return std::nullopt;
}

// The same read from the company database.
inline QString DiesCalendariBDCS(tM72DadesDeThread* parThread, int parTreballador, int parVariacio)
{
    if (!parThread)
        return {};
    tM72Opcions parametres;
    parametres.fPosaValorOpcio(QStringLiteral("I_NUMTRA"), parTreballador);
    parametres.fPosaValorOpcio(QStringLiteral("I_NUMVAR"), parVariacio);
    const std::unique_ptr<DbQuery> q = parThread->ConnexioEmpresa().Open(
        QStringLiteral("SELECT I_DIAS FROM PYINT WHERE (I_NUMTRA = :I_NUMTRA) AND (I_NUMVAR = :I_NUMVAR)"), parametres);
    return q->Next() && !q->Value(0).isNull() ? q->Value(0).toString() : QString();
}

inline const QString cCodisIncidenciaCS = QStringLiteral("MBEIOQFAT");

// Days from parInici to parFi marked with one of the letters in the calendar (none: 0).
inline int DiesMarcatsCS(const std::optional<QString>& parDies, const QDate& parInici, const QDate& parFi,
                         const QString& parLletres)
{
    if (!parDies || !parInici.isValid() || !parFi.isValid() || parFi < parInici)
        return 0;
    return CompteDiesCodisPYINT(&*parDies, parFi, parInici, parLletres, true);
}

// The worker row is registered on the day of the month.
inline bool EstaDAltaElDiaCS(const tPYDataSet* parPYTRA, int parAny, int parMes, int parDia)
{
    if (parDia < 1 || parDia > DiesMesSou(parMes, parAny))
        return false;
    const QDate dia(parAny, parMes, parDia);
    const QDate alta = DataCS(parPYTRA, "T_F_ALTA"_camp);
    const QDate baixa = DataCS(parPYTRA, "T_F_BAJA"_camp);
    return !(alta.isValid() && alta > dia) && (!baixa.isValid() || !(baixa < dia));
}

// Days parPrimer..parDarrer of the month that the worker row is registered and whose mark is
// not a lower-case letter (a blank counts).
inline int JornadesRealsCS(const tPYDataSet* parPYTRA, const QString& parDies, int parAny, int parMes, int parPrimer,
                           int parDarrer)
{
    const QString mes = OmpleDreta(DonaCalendariMes(parMes, parAny, parDies), 31);
    int dies = 0;
    for (int dia = std::max(parPrimer, 1); dia <= std::min(parDarrer, 31); ++dia) {
        const QChar marca = mes.at(dia - 1);
        if (EstaDAltaElDiaCS(parPYTRA, parAny, parMes, dia) && marca.toUpper() == marca)
            ++dies;
    }
    return dies;
}

// The employer's common-contingency rate of the worker's regime.
inline Money TipusEmpresaCCCS(const tPYDataSet* parPYTRA, const tPYDataSet* parPYCOT)
{
    const tFilaPYDataSet treballador(*parPYTRA);
    if (EsCotitzacioTipusAoB(treballador))
        return MonedaCS(parPYCOT, DonaGrupCotitzacio(treballador) > 1 ? "C_E_AGR_CC2" : "C_E_AGR_CC1");
    return MonedaCS(parPYCOT, "C_E_COT_CC"_camp);
}

// C_STACR1 of an agreement read from the company database (empty without a connection).
inline tLlegeixEstatCriteri1PY LectorEstatCriteri1CS(DbConnection* parConnexio)
{
    return [parConnexio](int parNumConveni) {
        if (!parConnexio)
            return QString();
        tM72Opcions parametres;
        parametres.fPosaValorOpcio(QStringLiteral("C_NUMERO"), parNumConveni);
        tM72ArrayOfVariant valors;
        DonaValorsSQL(QStringLiteral("SELECT C_STACR1 FROM PYCON WHERE C_NUMERO = :C_NUMERO"), parametres,
                      parConnexio, valors);
        return valors.isEmpty() ? QString() : valors.first().toString();
    };
}
inline tLlegeixEstatCriteri1PY LectorEstatCriteri1CS(tM72DadesDeThread* parThread)
{
    return LectorEstatCriteri1CS(parThread ? &parThread->ConnexioEmpresa() : nullptr);
}

inline std::optional<tFilaPYDataSet> ConveniCS(const tPYDataSet* parPYCON)
{
    if (tPYCalcul::TeFilaActual(parPYCON))
        return tFilaPYDataSet(*parPYCON);
    return std::nullopt;
}

// The routines InicialitzaDadesPerBonificacions runs, over its arguments.
struct tArgumentsBonificacionsCS {
    tM72DadesDeThread* Thread = nullptr;
    tPYDataSet* PYTRA = nullptr;
    tPYDataSet* PYTRA_V = nullptr;
    tPYDataSet* PYLBC_V = nullptr;
    tPYDataSet* PYEMP = nullptr;
    tPYDataSet* PYCON = nullptr;
    tPYDataSet* PYINT = nullptr;
    tPYDataSet* PYCOT = nullptr;
    int AnyCot = 0;
    int MesCot = 0;

    int Treballador() const { return EnterCS(PYTRA, "T_NUMERO"_camp); }
    int Variacio() const { return EnterCS(PYTRA, "T_NUMVAR"_camp); }
    QDate PrimerDiaMes() const { return QDate(AnyCot, MesCot, 1); }
    QDate DarrerDiaMes() const { return QDate(AnyCot, MesCot, DiesMesSou(MesCot, AnyCot)); }
    std::optional<QString> Calendari() const { return DiesCalendariCS(PYINT, Treballador(), Variacio()); }
    QDate DataCot35A() const
    {
        const std::optional<tFilaPYDataSet> conveni = ConveniCS(PYCON);
        return DonaDataCotitzacio35Anys(tFilaPYDataSet(*PYTRA), conveni ? &*conveni : nullptr,
                                        LectorEstatCriteri1CS(Thread), AnyCot, MesCot);
    }
};

// The agrarian reduction's rate of the whole period (0 when it is not settled for the period).
Money CalculaReduccioSEAPeriodeCS(const tArgumentsBonificacionsCS& parArg);

}  // namespace costossalarialspy

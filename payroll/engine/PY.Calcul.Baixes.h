#pragma once

// Shared by the sickness and work-accident leave units: the fields and the money of one tranche
// of the agreement's leave table, the payslip's part-time test and the tests of a day's letter.

#include "M72.Defs.Funcions.h"
#include "Money.h"
#include "PY.Calcul.Conceptes.h"
#include "PY.Calcul.h"

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <utility>

namespace baixespy {

// The field of tranche parK of the agreement's leave table: the prefix, the payslip's group key
// for the percentages that depend on it, "_" and the tranche ("C_PENFDI_1", "C_PENFG8_2").
inline QByteArray CampTramBaixa(const char* parPrefix, const QString& parGrup, int parK)
{
    return (QLatin1String(parPrefix) + parGrup + u'_' + QString::number(parK)).toLatin1();
}

// One tranche field: its name and the handle of that name, which remembers the fields it finds
// by the name's address (the text stays with the handle).
class tCampTramBaixa {
public:
    explicit tCampTramBaixa(QByteArray parNom) : fNom(std::move(parNom)), fCamp(fNom.constData()) {}
    tCampTramBaixa(const tCampTramBaixa&) = delete;
    tCampTramBaixa& operator=(const tCampTramBaixa&) = delete;
    const tPYNomCamp& Camp() const { return fCamp; }

private:
    QByteArray fNom;
    tPYNomCamp fCamp;
};

// The agreement's fields of a leave's tranches for a pay group: the first day, the share paid
// by the social security, by the company and its hours share, of tranches 1 to 6.
struct tCampsTramsBaixa {
    std::array<std::unique_ptr<tCampTramBaixa>, 7> Inicis, SS, FG, HG;
};

// Named once for each pay group and kept for the thread with their handles, from four literal
// prefixes.
template <const char* const (&tPrefixos)[4]>
const tCampsTramsBaixa& CampsTramsBaixa(const QString& parGrup)
{
    thread_local std::map<QString, tCampsTramsBaixa> camps;
    auto [trobat, nou] = camps.try_emplace(parGrup);
    if (nou) {
        tCampsTramsBaixa& noms = trobat->second;
        for (int k = 1; k <= 6; ++k) {
            noms.Inicis[size_t(k)] = std::make_unique<tCampTramBaixa>(CampTramBaixa(tPrefixos[0], QString(), k));
            noms.SS[size_t(k)] = std::make_unique<tCampTramBaixa>(CampTramBaixa(tPrefixos[1], QString(), k));
            noms.FG[size_t(k)] = std::make_unique<tCampTramBaixa>(CampTramBaixa(tPrefixos[2], parGrup, k));
            noms.HG[size_t(k)] = std::make_unique<tCampTramBaixa>(CampTramBaixa(tPrefixos[3], parGrup, k));
        }
    }
    return trobat->second;
}

// The payslip is of a part-time worker: a part-time percentage or a part-time contract key.
inline bool EsJornadaParcialNomina(const tPYDataSet* parPYSAL)
{
    return tPYCalcul::LlegeixMoneda(parPYSAL, "S_PORCJORN"_camp) > Money()
           || tPYCalcul::EsClauContracte3Calcul(tPYCalcul::LlegeixText(parPYSAL, "S_CLV_CONT"_camp).trimmed());
}

// A complement percentage of 999 pays up to the full daily salary; as a percentage it is 100.
constexpr int cSouComplet = 999;

inline Money PercentatgeTram(int parPercentatge) { return Money(parPercentatge == cSouComplet ? 100 : parPercentatge); }

// parPercentatge % of parDies days of parBase, to cents.
inline Money PartDeBase(int parPercentatge, int parDies, const Money& parBase)
{
    using conceptespy::Producte;
    using conceptespy::Quocient;
    return ArrodoneixCentims(Quocient(Producte(Producte(PercentatgeTram(parPercentatge), Money(parDies)), parBase),
                                      Money(100)));
}

inline Money DiesDeSou(int parDies, const Money& parSou)
{
    return ArrodoneixCentims(conceptespy::Producte(Money(parDies), parSou));
}

struct tDinersTram {
    Money Complement;
    Money Prestacio;
};

// One tranche of D days, H of them in hospital: the company complement (FG on the days out of
// hospital, HG on the hospital days, 999 the full salary less the benefit) and the benefit (SS %
// of the base for every day).
inline tDinersTram DinersTramBaixa(int parFG, int parHG, int parSS, int parD, int parH, const Money& parSou,
                                   const Money& parBase)
{
    tDinersTram diners;
    if (parFG == cSouComplet) {
        diners.Complement = DiesDeSou(parD, parSou) - PartDeBase(parSS, parD, parBase);
    } else {
        diners.Complement = PartDeBase(parFG, parD - parH, parBase);
        diners.Complement += parHG == cSouComplet ? DiesDeSou(parH, parSou) - PartDeBase(parSS, parH, parBase)
                                                  : PartDeBase(parHG, parH, parBase);
    }
    diners.Prestacio = PartDeBase(parSS, parD, parBase);
    return diners;
}

// The tranche pays up to the full salary: on every day, or on its days all spent in hospital.
inline bool EsTramSouComplet(int parFG, int parHG, int parD, int parH)
{
    return parFG == cSouComplet || (parHG == cSouComplet && parH == parD);
}

inline QChar LletraMajuscula(const QString& parDies, int parPosicio)
{
    return (parPosicio >= 1 && parPosicio <= parDies.size() ? parDies.at(parPosicio - 1) : QChar(u' ')).toUpper();
}

// The same for a day of the year of parPrimerDia, whose place in the year is parPosicioPrimer:
// the day's place counted from it, without its calendar parts worked out for every day scanned.
inline QChar LletraMajusculaDesDe(const QString& parDies, const QDate& parPrimerDia, int parPosicioPrimer,
                                  const QDate& parDia)
{
    return LletraMajuscula(parDies, parPosicioPrimer + int(parPrimerDia.daysTo(parDia)));
}

}  // namespace baixespy

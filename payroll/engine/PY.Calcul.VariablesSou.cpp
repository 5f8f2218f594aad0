// The variable salary data (PYVSL) applied to the payslip being calculated: unit values and
// quantities of the agreement's criteria 2 to 18 and the payslip's fixed amounts 19 to 29.

#include "PY.Calcul.h"

#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "PY.DataSet.h"
#include "PY.Periodes.h"
#include "PayrollRowValues.h"

#include <array>
#include <optional>

namespace {

constexpr int cPrimerCriteriVariable = 2;
constexpr int cDarrerCriteriVariable = 18;
constexpr int cDarrerConcepteVariable = 30;

// The fields of the payslip that concepts 19 to 29 set.
const char* CampImportVariable(int parConcepte)
{
    static const char* const camps[] = {"S_PRORPEFI", "S_IMP_ANTI", "S_IMP_ODED", "S_BASECCFI",
                                        "S_BASEATFI", "S_BR_ENFCC", "S_BR_ENFAT", "S_BR_ACCCC",
                                        "S_BR_ACCAT", "S_BR_MATCC", "S_BR_MATAT"};
    return parConcepte >= 19 && parConcepte <= 29 ? camps[parConcepte - 19] : nullptr;
}

// What each criterion accepts.
struct tCriteriVariable {
    bool AdmetPreu = false;
    bool AdmetQuantitat = false;
    int EstatNumeric = 0;
};

// What the rows leave for each concept.
struct tValorVariable {
    std::optional<Money> Preu;
    std::optional<Money> Quantitat;
    std::optional<Money> Import;
};

// The span, period code and criteria list of the payslip's period; no span when the period
// takes no variable data.
struct tAbastVariables {
    QDate Inici;
    QDate Fi;
    QString Codi;
    bool EsPaga = false;
    QString CriterisPaga;
};

std::optional<Money> ValorOpcional(const tPYDataSet* parFila, const char* parCamp)
{
    const tPYCamp& camp = parFila->FieldByName(parCamp);
    return camp.IsNull() ? std::nullopt : std::optional<Money>(camp.AsCurrency());
}

}  // namespace

void tPYCalcul::AplicaVariablesSou(tPYCalcul_TipusCalcul parOperacio)
{
    if (parOperacio == tPYctc_Manual || parOperacio == tPYctc_Esborrar || !dPYVSL_V || !TeFilaActual(dPYSAL))
        return;
    const int any = fThread->Exercici().toInt();
    tAbastVariables abast;
    if (EsPeriodeMesPY(fPeriodeACalcular)) {
        const int mes = MesDePeriodeSou(fPeriodeACalcular);
        abast.Inici = QDate(any, mes, 1);
        abast.Fi = QDate(any, mes, DiesMesSou(mes, any));
        abast.Codi = TexteCodiPeriodeSou(tpAny);
    } else if (fPeriodeACalcular >= tpExtra1 && fPeriodeACalcular <= tpExtra6) {
        const int paga = NumeroPagaExtra(fPeriodeACalcular);
        const QDate pagament = LlegeixData(dPYTRAx, NomCampNumeratPY("C_PEFPA", paga));
        if (!pagament.isValid())
            return;
        abast.Inici = QDate(pagament.year(), pagament.month(), 1);
        abast.Fi = QDate(pagament.year(), pagament.month(), DiesMesSou(pagament.month(), pagament.year()));
        abast.Codi = TexteCodiPeriodeSou(fPeriodeACalcular);
        abast.EsPaga = true;
        const char* llista = LlegeixEnter(dPYSAL, "S_GRUPO"_camp) > 7 ? "C_PEG8CO" : "C_PEG1CO";
        abast.CriterisPaga = LlegeixText(dPYTRAx, NomCampNumeratPY(llista, paga)).trimmed();
    } else {
        return;
    }

    // Which criteria accept a unit value or a quantity.
    std::array<tCriteriVariable, cDarrerCriteriVariable + 1> criteris{};
    for (int n = cPrimerCriteriVariable; n <= cDarrerCriteriVariable; ++n) {
        QString estat = LlegeixText(dPYTRAx, NomCampNumeratPY("C_STACR", n)).trimmed();
        const QString descripcio = LlegeixText(dPYTRAx, NomCampNumeratPY("C_DESCR", n)).trimmed();
        if (estat == QLatin1String("0") && descripcio.isEmpty())
            estat.clear();
        const bool definit = !(estat + descripcio).trimmed().isEmpty();
        const bool nivellFix = !LlegeixMoneda(dPYTRAx, NomCampNumeratPY("N_IMCR", n)).isZero();
        criteris[size_t(n)] = {definit && !nivellFix,
                               definit && estat != QLatin1String("R") && estat != QLatin1String("H"),
                               TexteAEnter(estat)};
    }

    const auto aplicable = [&](const tPYDataSet* parFila) {
        if (LlegeixText(parFila, "V_TIP_PER"_camp).trimmed() != abast.Codi.trimmed())
            return false;
        const QDate inici = LlegeixData(parFila, "V_FECH_INI"_camp);
        const QDate fi = LlegeixData(parFila, "V_FECH_FIN"_camp);
        if ((inici.isValid() && inici > abast.Fi) || (fi.isValid() && fi < abast.Inici))
            return false;
        const int concepte = LlegeixEnter(parFila, "V_CONCEPTO"_camp);
        if (concepte < cPrimerCriteriVariable || concepte > cDarrerConcepteVariable)
            return false;
        if (concepte > cDarrerCriteriVariable)
            return true;
        const tCriteriVariable& criteri = criteris[size_t(concepte)];
        if (!criteri.AdmetPreu && !criteri.AdmetQuantitat)
            return false;
        if (abast.EsPaga && !abast.CriterisPaga.isEmpty())
            return concepte <= 9 && abast.CriterisPaga.contains(QString::number(concepte));
        return true;
    };

    std::array<tValorVariable, cDarrerConcepteVariable + 1> valors{};
    const auto guarda = [&](const tPYDataSet* parFila) {
        const int concepte = LlegeixEnter(parFila, "V_CONCEPTO"_camp);
        tValorVariable& valor = valors[size_t(concepte)];
        if (concepte <= cDarrerCriteriVariable) {
            const tCriteriVariable& criteri = criteris[size_t(concepte)];
            if (const auto preu = ValorOpcional(parFila, "V_VUNIT"); criteri.AdmetPreu && preu)
                valor.Preu = preu;
            if (const auto quantitat = ValorOpcional(parFila, "V_CANT"); criteri.AdmetQuantitat && quantitat)
                valor.Quantitat = quantitat;
        } else if (parOperacio == tPYctc_Calcul) {
            if (const auto import = ValorOpcional(parFila, "V_IMPORTE"))
                valor.Import = import;
        }
    };

    // The company-wide rows first, then the worker's own, each in the cache's order.
    const bool mateixConveni = LlegeixEnter(dPYTRAx, "T_NUMCON"_camp) == LlegeixEnter(cPYEMP, "E_NUMCON"_camp);
    const QByteArray marca = dPYVSL_V->GetBookmark();
    for (dPYVSL_V->First(); TeFilaActual(dPYVSL_V); dPYVSL_V->Next()) {
        if (!dPYVSL_V->FieldByName(QStringLiteral("V_NUMTRA")).IsNull() || !aplicable(dPYVSL_V))
            continue;
        const int concepte = LlegeixEnter(dPYVSL_V, "V_CONCEPTO"_camp);
        if (concepte > cDarrerCriteriVariable) {
            guarda(dPYVSL_V);
        } else if (mateixConveni) {
            const bool ambQuantitat = ValorOpcional(dPYVSL_V, "V_CANT").has_value();
            if (criteris[size_t(concepte)].EstatNumeric >= 2 && ambQuantitat) {
                if (const auto preu = ValorOpcional(dPYVSL_V, "V_VUNIT"))
                    valors[size_t(concepte)].Preu = preu;
            } else {
                guarda(dPYVSL_V);
            }
        }
    }
    for (dPYVSL_V->First(); TeFilaActual(dPYVSL_V); dPYVSL_V->Next())
        if (!dPYVSL_V->FieldByName(QStringLiteral("V_NUMTRA")).IsNull() && aplicable(dPYVSL_V))
            guarda(dPYVSL_V);
    if (!marca.isEmpty())
        dPYVSL_V->GotoBookmark(marca);

    const bool editava = dPYSAL->State() != dsBrowse;
    if (!editava)
        dPYSAL->Edit();
    for (int n = cPrimerCriteriVariable; n <= cDarrerCriteriVariable; ++n) {
        const tValorVariable& valor = valors[size_t(n)];
        if (valor.Preu)
            dPYSAL->FieldByName(CampNumeratPY("S_VUNIT", n))
                .SetAsCurrency(TexteAMoneda(FormataNumeroLimitat(12, 4, *valor.Preu)));
        if (valor.Quantitat)
            dPYSAL->FieldByName(CampNumeratPY("S_CANT", n)).SetAsCurrency(*valor.Quantitat);
    }
    for (int concepte = 19; concepte <= 29; ++concepte)
        if (const auto& import = valors[size_t(concepte)].Import)
            dPYSAL->FieldByName(QLatin1String(CampImportVariable(concepte))).SetAsCurrency(*import);
    if (!editava)
        dPYSAL->Post();
}

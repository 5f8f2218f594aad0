// The unit values of the payslip's concepts: the level's prices (or the extra pay's), the
// seniority steps of concept 3, part time, and the values carried from the payslip before.

#include "PY.Calcul.h"

#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "PY.Classificacio.h"
#include "PY.Contractes.h"
#include "PY.DataSet.h"
#include "PY.Periodes.h"
#include "PayrollEngineRows.h"

#include <QStringList>

namespace {

constexpr int cConcepteAntiguitat = 3;

// The years of one seniority step: character 20 of the concept's name, 0 when none.
int AnysPerTrieni(const QString& parNomConcepte)
{
    const int anys = TexteAEnter(parNomConcepte.mid(19, 1));
    return anys > 0 ? anys : 0;
}

// 1 when the step of the seniority anniversary does not count yet in month parMes: with "+"
// the step counts from the month after the anniversary's (from its own when it falls on day 1).
int AjustAntiguitat(const QString& parNomConcepte, const QDate& parAntiguitat, int parMes)
{
    const bool mesSeguent = parNomConcepte.mid(18, 1) == QLatin1String("+");
    if (mesSeguent && parAntiguitat.month() < parMes)
        return 0;
    if (!mesSeguent && parMes >= parAntiguitat.month())
        return 0;
    return parAntiguitat.month() == parMes && parAntiguitat.day() == 1 ? 0 : 1;
}

int Trienis(int parExercici, const QDate& parAntiguitat, int parAjust, int parAnysPerTrieni)
{
    const int anys = parExercici - parAntiguitat.year() - parAjust;
    return anys > 0 ? anys / parAnysPerTrieni : 0;
}

// The number a period code reads as (" 0" the year, " 1".."12" the months; others 0).
int NumeroCodiPeriode(const QString& parCodi) { return TexteAEnter(parCodi); }

}  // namespace

QString tPYCalcul::DonaClauTarifaPaga()
{
    if (EsPeriodePagaPY(fPeriodeACalcular))
        return LlegeixEnter(dPYSAL, "S_GRUPO"_camp) > 7 ? QStringLiteral("8") : QStringLiteral("1");
    return EsCotitzacioMensual(tFilaPYDataSet(*dPYTRAx), tFilaPYDataSet(*dPYSAL)) ? QStringLiteral("1")
                                                                                 : QStringLiteral("8");
}

int tPYCalcul::DonaMesDelPeriode() const
{
    return EsPeriodeMesPY(fPeriodeACalcular) ? MesDePeriodeSou(fPeriodeACalcular) : 12;
}

void tPYCalcul::CalculaValorsUnitaris(tPYCalcul_TipusCalcul parOperacio)
{
    if (parOperacio == tPYctc_Manual)
        return;
    const int exercici = fThread->Exercici().toInt();
    const bool esPaga = EsPeriodePagaPY(fPeriodeACalcular);
    const int paga = esPaga ? NumeroPagaExtra(fPeriodeACalcular) : 0;
    const QString llistaPaga =
        esPaga ? conceptespy::TextPaga(dPYTRAx, DonaClauTarifaPaga(), "CO", paga)
               : QString();
    const Money importPaga = esPaga ? conceptespy::MonedaNumerada<"N_IMPPAG">(dPYTRAx, paga) : Money();
    const bool importDePaga = esPaga && llistaPaga.trimmed().isEmpty() && !importPaga.isZero();
    const QString nomAntiguitat = conceptespy::TextNumerat<"C_DESCR">(dPYTRAx, cConcepteAntiguitat);
    const int anysPerTrieni = AnysPerTrieni(nomAntiguitat);
    const QDate antiguitat = LlegeixData(dPYTRAx, "T_F_ANTIG"_camp);
    const Money jornada = LlegeixMoneda(dPYSAL, "S_PORCJORN"_camp);
    const Money maternitat = LlegeixMoneda(dPYTRAx, "T_PORCJMAT"_camp);
    const bool codiO = TeCodiOTreballador();

    Money valorAntiguitat;
    std::optional<tMatriuPagues> arrossegats;
    for (int n = 1; n <= 18; ++n) {
        const bool preuPaga = n == 1 && importDePaga;
        if (esPaga && !preuPaga && !TeConcepteLlistaPY(llistaPaga, n))
            continue;
        Money valor = preuPaga ? importPaga : conceptespy::MonedaNumerada<"N_IMCR">(dPYTRAx, n);
        if (n == cConcepteAntiguitat)
            valorAntiguitat = valor;

        if (n == cConcepteAntiguitat && !valor.isZero() && fPeriodeACalcular >= tpAny
            && fPeriodeACalcular <= tpExtra6 && anysPerTrieni > 0) {
            const int mes = esPaga ? DataNumeradaPY(dPYTRAx, "C_PEFPA", paga).month() : DonaMesDelPeriode();
            if (fPeriodeACalcular == tpAny)
                valor = DonaImportMitjaAntiguitat();
            else if (antiguitat.isValid() && antiguitat.year() < exercici)
                valor = conceptespy::MonedaNumerada<"N_IMCR">(dPYTRAx, cConcepteAntiguitat)
                        * Trienis(exercici, antiguitat, AjustAntiguitat(nomAntiguitat, antiguitat, mes), anysPerTrieni);
            else
                valor = Money();
        }

        if (!conceptespy::TextNumerat<"C_DESCR">(dPYTRAx, n).trimmed().isEmpty()
            && conceptespy::TextNumerat<"C_STATPE">(dPYTRAx, n).trimmed().isEmpty()) {
            if (jornada > Money()) {
                valor = AplicaPercentatge(jornada, valor);
                if (codiO && maternitat > Money())
                    valor = AplicaPercentatge(Money(100) - maternitat, valor);
            } else if (maternitat > Money()) {
                valor = AplicaPercentatge(Money(100) - maternitat, valor);
            }
        }

        const bool antiguitatPerTrienis = n == cConcepteAntiguitat && anysPerTrieni > 0;
        const Money propi = conceptespy::MonedaNumerada<"S_VUNIT">(dPYSAL, n);
        if (valor.isZero() && !propi.isZero() && !(antiguitatPerTrienis && !valorAntiguitat.isZero()))
            valor = propi;

        if (parOperacio == tPYctc_Calcul && valor.isZero() && !antiguitatPerTrienis) {
            if (!arrossegats) {
                PosicionaPYSAL_T(cPYSAL_PV, LlegeixEnter(dPYSAL, "S_NUMVAR"_camp), fPeriodeACalcular);
                arrossegats = CarregaValorsArrossegats();
            }
            valor = (*arrossegats)[std::size_t(n - 1)];
        }

        if (!valor.isZero() || (antiguitatPerTrienis && !valorAntiguitat.isZero()))
            conceptespy::PosaMoneda(dPYSAL, CampNumeratPY("S_VUNIT", n), TexteAMoneda(FormataNumeroLimitat(12, 4, valor)));
    }
}

Money tPYCalcul::DonaImportMitjaAntiguitat()
{
    const int exercici = fThread->Exercici().toInt();
    const QDate alta = LlegeixData(dPYTRAx, "T_F_ALTA"_camp);
    const QDate baixa = LlegeixData(dPYTRAx, "T_F_BAJA"_camp);
    const QDate antiguitat = LlegeixData(dPYTRAx, "T_F_ANTIG"_camp);
    const QString nomAntiguitat = conceptespy::TextNumerat<"C_DESCR">(dPYTRAx, cConcepteAntiguitat);
    const int anysPerTrieni = AnysPerTrieni(nomAntiguitat);
    const Money preu = conceptespy::MonedaNumerada<"N_IMCR">(dPYTRAx, cConcepteAntiguitat);
    const bool altaEnExercici = alta.isValid() && alta.year() == exercici;
    const bool baixaEnExercici = baixa.isValid() && baixa.year() == exercici;
    const int primer = altaEnExercici ? alta.month() : 1;
    const int darrer = baixaEnExercici ? baixa.month() : 12;
    const bool perDies = ComCobra() == QLatin1String("D");

    int totalDies = 0;
    Money totalImport;
    for (int mes = primer; mes <= darrer; ++mes) {
        const int diesMes = DiesMesSou(mes, exercici);
        const bool parcial = (mes == primer && altaEnExercici && alta.day() > 1)
                             || (mes == darrer && baixaEnExercici && baixa.day() < 31);
        const int dies = parcial ? DiesSolapats(alta, baixa, QDate(exercici, mes, 1), QDate(exercici, mes, diesMes))
                                 : (perDies ? diesMes : 30);
        totalDies += dies;
        if (antiguitat.isValid() && antiguitat.year() < exercici && anysPerTrieni > 0) {
            const int trienis =
                Trienis(exercici, antiguitat, AjustAntiguitat(nomAntiguitat, antiguitat, mes), anysPerTrieni);
            totalImport += preu * (qint64(trienis) * dies);
        }
    }
    return totalDies == 0 ? Money() : conceptespy::Quocient(totalImport, Money(totalDies));
}

tMatriuPagues tPYCalcul::CarregaValorsArrossegats()
{
    tMatriuPagues valors{};
    if (!cPYSAL_PV || !cPYSAL_PV->Active())
        return valors;
    tPYDataSet* origen = cPYSAL_PV;
    bool mateixExercici = true;
    int variacioBuscada = LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp);
    const int treballador = LlegeixEnter(dPYTRAx, "T_NUMERO"_camp);
    const QString periode = LlegeixText(dPYSAL, "S_PERIODO"_camp);
    const int variacio = LlegeixEnter(dPYSAL, "S_NUMVAR"_camp);
    const bool esPaga = EsPeriodePagaPY(fPeriodeACalcular);

    // An earlier variation's payslip of the same period.
    bool variacioAnterior = false;
    if (!esPaga) {
        const QByteArray marca = cPYSAL_PV->GetBookmark();
        for (cPYSAL_PV->Last(); TeFilaActual(cPYSAL_PV); cPYSAL_PV->Prior()) {
            if (LlegeixText(cPYSAL_PV, "S_PERIODO"_camp) == periode
                && LlegeixEnter(cPYSAL_PV, "S_NUMVAR"_camp) < variacio) {
                variacioAnterior = true;
                break;
            }
            if (cPYSAL_PV->Bof())
                break;
        }
        if (!variacioAnterior)
            cPYSAL_PV->GotoBookmark(marca);
    }

    bool teOrigen = true;
    if (!variacioAnterior) {
        const bool anteriorConnectat = fThread->ConnexioEmpresaAnterior().Connected() && cPYSALAnt_PV
                                       && cPYSALAnt_PV->Active();
        if ((fPeriodeACalcular == tpAny || fPeriodeACalcular == tpMes1) && anteriorConnectat) {
            origen = cPYSALAnt_PV;
            teOrigen = PosicionaPYSAL_T(cPYSALAnt_PV, variacio, tpMes12);
            mateixExercici = false;
            variacioBuscada = cVariacioActualPY;
        } else if (EsPeriodeMesPY(fPeriodeACalcular)) {
            // The payslip just before this one in the order of variation and period.
            const auto clau = [](int parVariacio, const QString& parPeriode) {
                return QStringLiteral("%1").arg(parVariacio, 3, 10, QLatin1Char('0')) + parPeriode;
            };
            QStringList claus;
            for (cPYSAL_PV->First(); TeFilaActual(cPYSAL_PV); cPYSAL_PV->Next())
                claus << clau(LlegeixEnter(cPYSAL_PV, "S_NUMVAR"_camp), LlegeixText(cPYSAL_PV, "S_PERIODO"_camp));
            claus.sort();
            const qsizetype posicio = claus.indexOf(clau(variacio, periode));
            teOrigen = posicio > 0;
            if (teOrigen) {
                const QString anterior = claus.at(posicio - 1);
                teOrigen = PosicionaPYSAL_T(cPYSAL_PV, anterior.left(3).toInt(), PeriodeSouDeCodi(anterior.mid(3, 2).trimmed()));
            }
        } else if (esPaga) {
            const int paga = NumeroPagaExtra(fPeriodeACalcular);
            const QDate pagament = DataNumeradaPY(dPYTRAx, "C_PEFPA", paga);
            const QDate baixa = LlegeixData(dPYTRAx, "T_F_BAJA"_camp);
            const int causa = LlegeixEnter(dPYTRAx, "T_CAUSABAJ"_camp);
            int mesObjectiu = 0;
            if (causa > 1 && baixa.isValid() && baixa < pagament) {
                mesObjectiu = baixa.month();
            } else {
                if (causa == 1 && LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp) != cVariacioActualPY)
                    variacioBuscada = cVariacioActualPY;
                mesObjectiu = pagament.month() - 1;
            }
            const auto mesActual = [&] { return NumeroCodiPeriode(LlegeixText(cPYSAL_PV, "S_PERIODO"_camp)); };
            cPYSAL_PV->First();
            while (TeFilaActual(cPYSAL_PV) && mesActual() < mesObjectiu)
                cPYSAL_PV->Next();
            while (TeFilaActual(cPYSAL_PV) && mesActual() >= mesObjectiu
                   && LlegeixEnter(cPYSAL_PV, "S_NUMVAR"_camp) < variacioBuscada)
                cPYSAL_PV->Next();
        }
    }

    if (!teOrigen || !TeFilaActual(origen) || LlegeixEnter(origen, "S_NUMTRA"_camp) != treballador)
        return valors;
    const tPeriode periodeOrigen = PeriodeSouDeCodi(LlegeixText(origen, "S_PERIODO"_camp).trimmed());
    if (!variacioAnterior && LlegeixEnter(origen, "S_NUMVAR"_camp) != variacioBuscada)
        return valors;
    if (periodeOrigen != tpAny && !EsPeriodeMesPY(periodeOrigen))
        return valors;
    for (int n = 1; n <= 18; ++n)
        valors[std::size_t(n - 1)] = conceptespy::MonedaNumerada<"S_VUNIT">(origen, n);
    if (!mateixExercici)
        CarregaValorsSalarialsAnteriors(12, false, valors);
    else if (MesDePeriodeSou(periodeOrigen) > 0)
        CarregaValorsSalarialsAnteriors(MesDePeriodeSou(periodeOrigen), true, valors);
    return valors;
}

void tPYCalcul::MarcaMesosValorSalarial(tMarquesValorSalarial& parMarques, bool parExtra, const QDate& parIniciMes,
                                        const QDate& parFiMes, int parAny)
{
    if (PeriodeSouDeCodi(LlegeixText(dPYVSL_V, "V_TIP_PER"_camp).trimmed()) != tpAny)
        return;
    const int concepte = LlegeixEnter(dPYVSL_V, "V_CONCEPTO"_camp);
    if (concepte < 2 || concepte > (parExtra ? 9 : 18))
        return;
    const QDate inici = LlegeixData(dPYVSL_V, "V_FECH_INI"_camp);
    const QDate fi = LlegeixData(dPYVSL_V, "V_FECH_FIN"_camp);
    if ((fi.isValid() && fi < parIniciMes) || (inici.isValid() && inici > parFiMes))
        return;
    const int primer = !inici.isValid() || inici.year() < parAny ? 1 : inici.month();
    const int darrer = !fi.isValid() || fi.year() > parAny ? 12 : fi.month();
    for (int mes = primer; mes <= darrer; ++mes)
        parMarques[std::size_t(concepte)][std::size_t(mes)] = true;
}

void tPYCalcul::CarregaValorsSalarialsAnteriors(int parMes, bool parMateixExercici, tMatriuPagues& parValors)
{
    if (!dPYVSL_V || !dPYVSL_V->Active() || parMes < 1 || parMes > 12)
        return;
    const int any = fThread->Exercici().toInt() - (parMateixExercici ? 0 : 1);
    const QDate iniciMes(any, parMes, 1);
    const QDate fiMes(any, parMes, DiesMesSou(parMes, any));
    const bool esPaga = EsPeriodePagaPY(fPeriodeACalcular);
    const int empresa = LlegeixEnter(dPYTRAx, "T_NUMEMP"_camp);
    const int treballador = LlegeixEnter(dPYTRAx, "T_NUMERO"_camp);

    // Every company-wide value of the worker's company and every value of his own, wherever
    // the cache's order (V_ID) puts them.
    tMarquesValorSalarial marques{};
    bool marcat = false;
    {
        tPosicioCachePY posicio(dPYVSL_V);
        for (dPYVSL_V->First(); TeFilaActual(dPYVSL_V); dPYVSL_V->Next()) {
            const bool general = dPYVSL_V->FieldByName(QStringLiteral("V_NUMTRA")).IsNull();
            if (LlegeixEnter(dPYVSL_V, "V_NUMEMP"_camp) != empresa
                || (!general && LlegeixEnter(dPYVSL_V, "V_NUMTRA"_camp) != treballador))
                continue;
            MarcaMesosValorSalarial(marques, esPaga, iniciMes, fiMes, any);
        }
    }
    for (const auto& concepte : marques)
        for (bool mes : concepte)
            marcat = marcat || mes;
    if (!marcat)
        return;

    tPYDataSet* origen = parMateixExercici ? cPYSAL_PV : cPYSALAnt_PV;
    if (!origen || !origen->Active())
        return;
    tPosicioCachePY posicio(cPYSAL_PV);
    tPosicioCachePY posicioAnterior(cPYSALAnt_PV);
    for (int concepte = 2; concepte <= 18; ++concepte) {
        const auto& mesos = marques[std::size_t(concepte)];
        if (!mesos[std::size_t(parMes)] || (parMes < 12 && mesos[std::size_t(parMes + 1)]))
            continue;
        // The last month before the run of values; its payslip had the price before them.
        int anterior = parMes;
        while (anterior > 0 && mesos[std::size_t(anterior)])
            --anterior;
        if (anterior >= parMes)
            continue;
        origen->First();
        while (TeFilaActual(origen) && NumeroCodiPeriode(LlegeixText(origen, "S_PERIODO"_camp)) < anterior)
            origen->Next();
        if (TeFilaActual(origen) && NumeroCodiPeriode(LlegeixText(origen, "S_PERIODO"_camp)) == anterior)
            parValors[std::size_t(concepte - 1)] = conceptespy::MonedaNumerada<"S_VUNIT">(origen, concepte);
    }
}

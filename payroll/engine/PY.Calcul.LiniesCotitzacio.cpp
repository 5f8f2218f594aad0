// The contribution data lines (PYLBC) of a payslip: their writing in order, their clearing,
// the joining of a worker's continued variations, the consolidation against the previous
// month, the base codes of a kind of day range; and the clearing of the calculated quota
// lines (PYLCS).

#include "PY.Calcul.h"

#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "PY.Classificacio.h"
#include "PY.Contractes.h"
#include "PY.DataSet.h"
#include "PayrollEngineRows.h"

namespace {

// Writes, clears, joins and consolidates the contribution data lines of a payslip, working on the
// cursor of dPYLBC_V and the period held in fPeriodeACalcular. New lines are inserted in the order
// of a text key and carry a mark and a state from the start. Joining compares the current
// variation's lines with those of earlier ones, extends the current line backwards and gives the
// absorbed one code -1 until a final sweep deletes it. Consolidation compares the finished lines
// with the previous month's and then sets the mark "*" and state "R", so it needs the lines
// already written. The closing methods choose base codes and work out day ranges.
template <typename tNomCamp>
QString TextLBC(const tPYDataSet* parDataSet, const tNomCamp& parCamp)
{
    return tPYCalcul::LlegeixText(parDataSet, parCamp);
}
template <typename tNomCamp>
int EnterLBC(const tPYDataSet* parDataSet, const tNomCamp& parCamp)
{
    return tPYCalcul::LlegeixEnter(parDataSet, parCamp);
}

// The affiliation number as the settlement carries it: twelve characters, "0" on the left.
QString NassDotzeLBC(const QString& parNass) { return parNass.trimmed().rightJustified(12, u'0'); }

// The order of the lines: period, affiliation number, first day. Stored lines and new ones pad
// the number alike, or a shorter one would sort every new line before the worker's own.
QString ClauOrdreLBC(const QString& parPeriode, const QString& parNass, int parDiaIni)
{
    // The day is padded because the keys are compared as text: " 5" sorts before "12", while a
    // bare "5" would sort after it.
    return parPeriode + NassDotzeLBC(parNass) + QString::number(parDiaIni).rightJustified(2, u' ');
}

// Deletes, from the first row on, every visible row parEsborra accepts.
template <typename tCondicio>
void EsborraFilesLBC(tPYDataSet* parDataSet, tCondicio parEsborra)
{
    // A missing or closed dataset is taken as having nothing to delete.
    if (!parDataSet || !parDataSet->Active())
        return;
    parDataSet->First();
    while (tPYCalcul::TeFilaActual(parDataSet)) {
        // After a delete the dataset stands on the next visible row (or the previous one).
        if (parEsborra(parDataSet))
            parDataSet->Delete();
        else
            parDataSet->Next();
    }
    // Leaves the cursor on the first remaining row, not where the caller had it.
    parDataSet->First();
}

// The lines a training worker, a code "E" worker or an artist sends unmarked and unconsolidated.
bool EsLiniaExclosaLBC(bool parFormacio, bool parCodiE, bool parArtista, const QString& parTipus, int parCodi)
{
    // One matching pair of worker kind and line kind is enough. AfegeixLiniaPYLBC applies the
    // complementary tests when it marks the other lines of these workers.
    return (parFormacio && EsCodiRegimEspecial(parTipus, parCodi)) || (parCodiE && EsCodi563o663(parCodi))
           || (parArtista && EsCodiC300(parTipus, parCodi));
}

tPYCalcul::tDadesAfiliacioTreballador LlegeixAfiliacioLBC(const tPYDataSet* parPYTRA)
{
    using C = tPYCalcul;
    // A snapshot that stays usable after the cursor moves to another variation. A new field that
    // should prevent a joining has to be read here and also listed in CanviaDadesAfiliacio.
    tPYCalcul::tDadesAfiliacioTreballador d;
    d.Numero = C::LlegeixEnter(parPYTRA, "T_NUMERO"_camp);
    d.Contracte = C::LlegeixText(parPYTRA, "T_CLV_CONT"_camp);
    d.NomContracte = C::LlegeixText(parPYTRA, "T_NOM_CONT"_camp);
    d.GrupCotitzacio = C::LlegeixEnter(parPYTRA, "T_GRUPO"_camp);
    d.Ocupacio = C::LlegeixText(parPYTRA, "T_OCUPACIO"_camp);
    d.TpcJornada = C::LlegeixMoneda(parPYTRA, "T_PORCJORN"_camp);
    d.TpcJorMatTP = C::LlegeixMoneda(parPYTRA, "T_PORCJMAT"_camp);
    d.COT_DSMP = C::LlegeixText(parPYTRA, "T_COT_DSMP"_camp);
    d.BONI_RED = C::LlegeixText(parPYTRA, "T_BONI_RED"_camp);
    d.BAS_BONI = C::LlegeixMoneda(parPYTRA, "T_BAS_BONI"_camp);
    d.HOR_CONT = C::LlegeixMoneda(parPYTRA, "T_HOR_CONT"_camp);
    d.BONIF_1 = C::LlegeixMoneda(parPYTRA, "T_BONIF_1"_camp);
    d.BONIF_2 = C::LlegeixMoneda(parPYTRA, "T_BONIF_2"_camp);
    d.BONIF_3 = C::LlegeixMoneda(parPYTRA, "T_BONIF_3"_camp);
    d.BONIF_4 = C::LlegeixMoneda(parPYTRA, "T_BONIF_4"_camp);
    d.BRD_IMP = C::LlegeixMoneda(parPYTRA, "T_BRD_IMP"_camp);
    d.BRD_ANYS = C::LlegeixEnter(parPYTRA, "T_BRD_ANYS"_camp);
    d.BRD_FECH = C::LlegeixData(parPYTRA, "T_BRD_FECH"_camp);
    d.BRD_COLE = C::LlegeixEnter(parPYTRA, "T_BRD_COLE"_camp);
    d.MUJ_SUBR = C::LlegeixText(parPYTRA, "T_MUJ_SUBR"_camp);
    d.INCA_REA = C::LlegeixText(parPYTRA, "T_INCA_REA"_camp);
    d.TRAB_AUT = C::LlegeixText(parPYTRA, "T_TRAB_AUT"_camp);
    d.T24_MES_A = C::LlegeixText(parPYTRA, "T_24_MES_A"_camp);
    d.RE_AC_IN = C::LlegeixText(parPYTRA, "T_RE_AC_IN"_camp);
    d.CON_DES = C::LlegeixText(parPYTRA, "T_CON_DES"_camp);
    d.EXC_SOCI = C::LlegeixText(parPYTRA, "T_EXC_SOCI"_camp);
    d.GRA_MIN = C::LlegeixText(parPYTRA, "T_GRA_MIN"_camp);
    d.F_BONIF = C::LlegeixData(parPYTRA, "T_F_BONIF"_camp);
    d.F_COT35A = C::LlegeixData(parPYTRA, "T_F_COT35A"_camp);
    d.FO_PRES = C::LlegeixMoneda(parPYTRA, "T_FO_PRES"_camp);
    d.FO_DIST = C::LlegeixMoneda(parPYTRA, "T_FO_DIST"_camp);
    d.FO_TUTO = C::LlegeixMoneda(parPYTRA, "T_FO_TUTO"_camp);
    d.REL_LAB = C::LlegeixText(parPYTRA, "T_REL_LAB"_camp);
    d.INACTIV = C::LlegeixText(parPYTRA, "T_INACTIV"_camp);
    d.VINC_FAM = C::LlegeixEnter(parPYTRA, "T_VINC_FAM"_camp);
    return d;
}

bool CanviaDadesAfiliacio(const tPYCalcul::tDadesAfiliacioTreballador& a,
                          const tPYCalcul::tDadesAfiliacioTreballador& b)
{
    // The fields are compared in three tuples: texts, figures, and dates with whole numbers.
    // Numero, NomContracte and HOR_CONT are read into the snapshot but compared in none of them,
    // so a difference there alone does not stop a joining.
    const auto textos = [](const tPYCalcul::tDadesAfiliacioTreballador& d) {
        return std::tuple(d.Contracte, d.COT_DSMP, d.BONI_RED, d.MUJ_SUBR, d.INCA_REA, d.TRAB_AUT, d.T24_MES_A,
                          d.RE_AC_IN, d.CON_DES, d.GRA_MIN, d.EXC_SOCI, d.Ocupacio, d.REL_LAB, d.INACTIV);
    };
    const auto xifres = [](const tPYCalcul::tDadesAfiliacioTreballador& d) {
        return std::tuple(d.TpcJornada, d.BAS_BONI, d.BONIF_1, d.BONIF_2, d.BONIF_3, d.BONIF_4, d.TpcJorMatTP,
                          d.BRD_IMP, d.FO_PRES, d.FO_DIST, d.FO_TUTO);
    };
    const auto altres = [](const tPYCalcul::tDadesAfiliacioTreballador& d) {
        return std::tuple(d.BRD_ANYS, d.BRD_FECH, d.BRD_COLE, d.F_BONIF, d.GrupCotitzacio, d.VINC_FAM, d.F_COT35A);
    };
    return textos(a) != textos(b) || xifres(a) != xifres(b) || altres(a) != altres(b);
}

// February by the divisible-by-4 rule, as the settlement's own check counts it.
int DiesMesConsolidacio(int parMes, int parAny)
{
    // The month count of the consolidation must go through here and not through DiesMesSou, so
    // that the whole-month test follows this rule: 2016 gives 29 and 2017 gives 28.
    if (parMes == 2)
        return parAny % 4 == 0 ? 29 : 28;
    // February has been dealt with, so any year serves for the length of the other months.
    return QDate(2001, parMes, 1).daysInMonth();
}

}  // namespace

// ---- Writing a line

void tPYCalcul::AfegeixLiniaPYLBC(int parMesCot, int parDiaIni, int parDiaFin, const QString& parTipDato,
                                  int parCodigo, const QString& parValor, bool parMarcat)
{
    // A yearly line carries no days: both are stored as 0, which also makes it sort before the
    // dated lines of the same period and number.
    const bool anual = fPeriodeACalcular == tpAny;
    const int diaIni = anual ? 0 : parDiaIni;
    const int diaFin = anual ? 0 : parDiaFin;
    const QString periode = TexteCodiPeriodeSou(fPeriodeACalcular);
    const QString nass = LlegeixText(dPYTRAx, "T_NASS"_camp);

    // Where the new line goes: before the first line that sorts after it.
    const QString clau = ClauOrdreLBC(periode, nass, diaIni);
    bool trobada = false;
    for (dPYLBC_V->First(); TeFilaActual(dPYLBC_V); dPYLBC_V->Next()) {
        // The stored code is decoded and written again so that both sides of the comparison have
        // the same form.
        const QString periodeFila =
            TexteCodiPeriodeSou(PeriodeSouDeCodi(TextLBC(dPYLBC_V, "C_PERIODO"_camp).trimmed()));
        // The comparison is strict, so a line with an equal key is passed over and the new one
        // lands after it. Lines of the same worker and first day thus keep the order in which they
        // were written.
        if (ClauOrdreLBC(periodeFila, TextLBC(dPYLBC_V, "C_NASS"_camp), EnterLBC(dPYLBC_V, "C_DIA_INI"_camp)) > clau) {
            trobada = true;
            break;
        }
        if (dPYLBC_V->Eof())
            break;
    }

    // The mark of the lines these workers send apart.
    const bool formacio = EsFormacion();
    const bool codiE = EsCotitzacioE();
    const bool artista = EsArtis();
    // Marks at writing time all lines of these workers except the special one. An artist's line
    // gets "*" unless EsCodiC300 accepts it, and that one stays blank unless the caller asked for
    // the mark.
    bool marcat = parMarcat || (formacio && !EsCodiRegimEspecial(parTipDato, parCodigo))
                  || (codiE && !EsCodi563o663(parCodigo)) || (artista && !EsCodiC300(parTipDato, parCodigo));

    // Settlement type and year.
    const int exercici = fThread->Exercici().toInt();
    // Type and year are decided by comparing the contributed month with the period being
    // calculated; the tests run from the most specific case to the general one.
    QString tipus = QStringLiteral("L00");
    int any = exercici;
    if (parMesCot == 0 && anual) {
        tipus = QStringLiteral("L00");
    } else if (EsPeriodeMesPY(fPeriodeACalcular) && DonaMesDelPeriode() == parMesCot) {
        const QDate baixa = LlegeixData(dPYTRAx, "T_F_BAJA"_camp);
        // Days of the same month that start right after the leaving date are settled apart:
        // leaving on the 20th with a line from the 21st gives "L13", any other line of the month
        // stays "L00".
        if (baixa.isValid() && baixa.year() == exercici && baixa.month() == parMesCot && baixa.day() + 1 == diaIni)
            tipus = QStringLiteral("L13");
    } else if (TexteAEnter(periode) == parMesCot || EsPeriodeAtrassosPY(fPeriodeACalcular)) {
        tipus = QStringLiteral("L03");
        // Arrears belong to the exercise recorded in the payslip, not to the one being calculated.
        any = LlegeixEnter(dPYSAL, "S_EJER_ATR"_camp);
    } else {
        tipus = QStringLiteral("L13");
        // What remains is another month's contribution. January is then taken as belonging to the
        // following year: with exercise 2016, month 1 is stored as 2017.
        any = parMesCot == 1 ? exercici + 1 : exercici;
    }

    // The fields.
    if (trobada)
        dPYLBC_V->InsertaAPosicioActual();
    else
        dPYLBC_V->Append();
    // The row is already in insertion mode at this point, either at the place found or at the end,
    // and every value below goes into it until Post.
    const tFilaPYDataSet treballador(*dPYTRAx);
    const auto posa = [this](const tPYNomCamp& parCamp, const QVariant& parValor) {
        dPYLBC_V->FieldByName(parCamp).SetValue(parValor);
    };
    posa("C_PERIODO"_camp, periode);
    posa("C_NUMEMP"_camp, LlegeixEnter(dPYTRAx, "T_NUMEMP"_camp));
    posa("C_CCC_SS"_camp, DonaCCCEmpresa(treballador, LlegeixText(dPYTRAx, "T_CO_COTIZ"_camp)));
    posa("C_TIP_LIQ"_camp, tipus);
    posa("C_ANO_COT"_camp, any);
    posa("C_MES_COT"_camp, parMesCot);
    posa("C_REGIMEN"_camp, DonaCodiRegim(&treballador, treballador));
    // Written as null; the other fields get a value, if only an empty text.
    posa("C_FEC_CTL"_camp, QVariant());
    // Stored padded, because the sort key and the comparison with the previous month work on the
    // twelve-character form.
    posa("C_NASS"_camp, NassDotzeLBC(nass));
    posa("C_NUMTRA"_camp, LlegeixEnter(dPYSAL, "S_NUMTRA"_camp));
    posa("C_NUMVAR"_camp, LlegeixEnter(dPYSAL, "S_NUMVAR"_camp));
    posa("C_DIA_INI"_camp, diaIni);
    posa("C_DIA_FIN"_camp, diaFin);
    posa("C_TIP_DATO"_camp, parTipDato);
    posa("C_CODIGO"_camp, parCodigo);
    posa("C_VALOR"_camp, parValor);
    posa("C_IND_CONS"_camp, marcat ? QStringLiteral("*") : QString());
    // For code "E" workers the state follows the mark. For the rest a line starts as "R" only when
    // it is a marked "L13" of a training worker; everything else starts as "B" and may be raised
    // later by MarcaLiniesConsolidades.
    const bool registrat = codiE ? marcat : marcat && tipus == QLatin1String("L13") && formacio;
    posa("C_ESTADO"_camp, registrat ? QStringLiteral("R") : QStringLiteral("B"));
    posa("C_MARCA"_camp, QString());
    // Completes the insertion; the row is not stored as long as the edit is pending.
    dPYLBC_V->Post();
}

// ---- Clearing

void tPYCalcul::EsborraLiniesPYLBCPeriode(tPeriode parPeriode, int parNumTRA, int parNumVAR)
{
    const QString codi = TexteCodiPeriodeSou(parPeriode);
    // Lines with any other settlement type survive the clearing, even those of the same worker,
    // variation and period.
    static const QStringList tipus{QStringLiteral("L00"), QStringLiteral("L13"), QStringLiteral("L03"),
                                   QStringLiteral("V03")};
    // Period, worker, variation and type must all match, so lines of the worker's other variations
    // are kept.
    EsborraFilesLBC(dPYLBC_V, [&](const tPYDataSet* parFila) {
        return TextLBC(parFila, "C_PERIODO"_camp) == codi && EnterLBC(parFila, "C_NUMTRA"_camp) == parNumTRA
               && EnterLBC(parFila, "C_NUMVAR"_camp) == parNumVAR && tipus.contains(TextLBC(parFila, "C_TIP_LIQ"_camp));
    });
    // The training totals go back to zero together with the lines, also when no line matched.
    fHoresFormacioPresencialGravadesCreta = 0;
    fHoresFormacioADistanciaGravadesCreta = 0;
    fHoresFormacioTutoriaGravadesCreta = 0;
    fImportFormacioTutoriaGravadesCreta = Money();
}

void tPYCalcul::EsborraPYLCSCalculades(int parNumTRA, int parNumVAR)
{
    EsborraFilesLBC(dPYLCS_V, [&](const tPYDataSet* parFila) {
        // Lines without a worker number are kept, whatever number is passed, and so are those
        // whose origin is not "C".
        return !parFila->FieldByName(QStringLiteral("L_NUMTRA")).IsNull()
               && TextLBC(parFila, "L_ORIGEN"_camp) == QLatin1String("C")
               && EnterLBC(parFila, "L_NUMTRA"_camp) == parNumTRA && EnterLBC(parFila, "L_NUMVAR"_camp) == parNumVAR;
    });
}

// ---- Reading and comparing lines

void tPYCalcul::LlegeixRegistrePYLBC(const tPYDataSet* parPYLBC, tDadesRegisrePYLBC& parRegistre)
{
    // Asks for a current row before touching the field, so an empty dataset also counts as null.
    const auto nul = [&](const char* parCamp) {
        return !TeFilaActual(parPYLBC) || parPYLBC->FieldByName(parCamp).IsNull();
    };
    parRegistre.C_PERIODO = TextLBC(parPYLBC, "C_PERIODO"_camp);
    parRegistre.C_NUMEMP = EnterLBC(parPYLBC, "C_NUMEMP"_camp);
    parRegistre.C_CCC_SS = TextLBC(parPYLBC, "C_CCC_SS"_camp);
    parRegistre.C_TIP_LIQ = TextLBC(parPYLBC, "C_TIP_LIQ"_camp);
    parRegistre.C_ANO_COT = EnterLBC(parPYLBC, "C_ANO_COT"_camp);
    parRegistre.C_MES_COT = EnterLBC(parPYLBC, "C_MES_COT"_camp);
    parRegistre.C_REGIMEN = TextLBC(parPYLBC, "C_REGIMEN"_camp);
    parRegistre.C_FEC_CTL = LlegeixData(parPYLBC, "C_FEC_CTL"_camp);
    parRegistre.C_LINEA = EnterLBC(parPYLBC, "C_LINEA"_camp);
    parRegistre.C_NASS = TextLBC(parPYLBC, "C_NASS"_camp);
    // A null worker or variation becomes -1, which keeps it distinct from a stored 0 in later
    // comparisons.
    parRegistre.C_NUMTRA = nul("C_NUMTRA") ? -1 : EnterLBC(parPYLBC, "C_NUMTRA"_camp);
    parRegistre.C_NUMVAR = nul("C_NUMVAR") ? -1 : EnterLBC(parPYLBC, "C_NUMVAR"_camp);
    parRegistre.C_DIA_INI = EnterLBC(parPYLBC, "C_DIA_INI"_camp);
    parRegistre.C_DIA_FIN = EnterLBC(parPYLBC, "C_DIA_FIN"_camp);
    parRegistre.C_TIP_DATO = TextLBC(parPYLBC, "C_TIP_DATO"_camp);
    parRegistre.C_CODIGO = EnterLBC(parPYLBC, "C_CODIGO"_camp);
    parRegistre.C_VALOR = TextLBC(parPYLBC, "C_VALOR"_camp);
    parRegistre.C_IND_CONS = TextLBC(parPYLBC, "C_IND_CONS"_camp);
    parRegistre.C_ESTADO = TextLBC(parPYLBC, "C_ESTADO"_camp);
    parRegistre.C_MARCA = TextLBC(parPYLBC, "C_MARCA"_camp);
}

bool tPYCalcul::EsRegistrePYLBCContigu(const tDadesRegisrePYLBC& parActual, const tDadesRegisrePYLBC& parAnterior)
{
    // Two lines touch when they describe the same datum for different variations and the earlier
    // one ends the day before the later one begins: days 1 to 10 and 11 to 20 do, since 10 + 1 =
    // 11. The value is not compared, and the worker is not either, because the caller has
    // positioned both cursors on the same one.
    return parActual.C_NUMEMP == parAnterior.C_NUMEMP && parActual.C_CCC_SS == parAnterior.C_CCC_SS
           && parActual.C_TIP_LIQ == parAnterior.C_TIP_LIQ && parActual.C_ANO_COT == parAnterior.C_ANO_COT
           && parActual.C_MES_COT == parAnterior.C_MES_COT && parActual.C_TIP_DATO == parAnterior.C_TIP_DATO
           && parActual.C_CODIGO == parAnterior.C_CODIGO && parActual.C_NUMVAR != parAnterior.C_NUMVAR
           && parAnterior.C_DIA_INI < parActual.C_DIA_INI && parAnterior.C_DIA_FIN + 1 == parActual.C_DIA_INI;
}

// ---- Joining a worker who came back within the month

bool tPYCalcul::FusionaLiniesPYLBC()
{
    const int exercici = fThread->Exercici().toInt();
    const QDate alta = LlegeixData(dPYTRAx, "T_F_ALTA"_camp);
    // Only a registration inside the month being calculated can continue an earlier variation of
    // that same month.
    if (!EsPeriodeMesPY(fPeriodeACalcular) || !alta.isValid() || alta.year() != exercici
        || alta.month() != DonaMesDelPeriode())
        return false;

    // Taken from the worker's current row and used as the yardstick for every earlier variation,
    // not just the nearest.
    const tDadesAfiliacioTreballador actual = LlegeixAfiliacioLBC(dPYTRAx);
    const int treballador = LlegeixEnter(dPYTRAx, "T_NUMERO"_camp);
    const int variacioActual = LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp);
    bool fusionades = false;
    {
        // Remembers the place of the shared worker cache while the loop walks back; the enclosing
        // block ends its life before the lines are swept.
        const tPosicioCachePY posicioTreballador(cPYTRAx_V);
        if (!PosicionaPYTRA_T(cPYTRAx_V, variacioActual))
            return false;
        // Walks from the nearest earlier variation backwards, and the order matters because each
        // joining moves the start of the current line. With 1 to 5, 6 to 10 and 11 to 20, the
        // first step makes 6 to 20 and only then does 1 to 5 touch it.
        for (;;) {
            cPYTRAx_V->Prior();
            // The walk expects the variations of one worker to lie together in the cache and ends
            // at the first row of another worker.
            if (cPYTRAx_V->Bof() || LlegeixEnter(cPYTRAx_V, "T_NUMERO"_camp) != treballador)
                break;
            const QDate baixa = LlegeixData(cPYTRAx_V, "T_F_BAJA"_camp);
            // An earlier variation that was not closed ends the chain.
            if (!baixa.isValid())
                break;
            const bool artistaS =
                LlegeixText(cPYTRAx_V, "T_CO_COTIZ"_camp) == QLatin1String("R")
                && DonaCodiTreballador(tFilaPYDataSet(*cPYTRAx_V), QStringLiteral("6")).toUpper() == QLatin1String("S");
            // Only a leaving cause of 1 lets the chain go on, except for artists whose code "6" is
            // "S", for whom the cause is not looked at.
            if (!artistaS && LlegeixEnter(cPYTRAx_V, "T_CAUSABAJ"_camp) != 1)
                break;
            // Lines with different affiliation data must stay separate, and nothing older than the
            // change is examined.
            if (CanviaDadesAfiliacio(LlegeixAfiliacioLBC(cPYTRAx_V), actual))
                break;
            // The operator does not short-circuit, so the joining runs for every variation even
            // after one has succeeded.
            fusionades |= FusionaLiniesVariacioAnteriorPYLBC(treballador, variacioActual,
                                                             LlegeixEnter(cPYTRAx_V, "T_NUMVAR"_camp));
        }
    }
    // The absorbed lines are deleted only now, when no loop is walking over them any more. Their
    // code -1 was set through cPYLBC_PV, so this sweep relies on both datasets showing the same
    // rows.
    EsborraFilesLBC(dPYLBC_V, [](const tPYDataSet* parFila) { return EnterLBC(parFila, "C_CODIGO"_camp) == -1; });
    return fusionades;
}

bool tPYCalcul::FusionaLiniesVariacioAnteriorPYLBC(int parNumTRA, int parVariacioActual, int parVariacioAnterior)
{
    bool fusionades = false;
    // The positioning keeps a row that already matches, so the search has to start from the top or
    // earlier lines of the variation would be skipped.
    dPYLBC_V->First();
    if (!PosicionaPYLBC_T(dPYLBC_V, parNumTRA, parVariacioActual, fPeriodeACalcular, false))
        return false;
    for (; TeFilaActual(dPYLBC_V); dPYLBC_V->Next()) {
        // After each step the cursor may stand on a line of another variation; this moves on to
        // the next matching one or ends the loop.
        if (!PosicionaPYLBC_T(dPYLBC_V, parNumTRA, parVariacioActual, fPeriodeACalcular, false))
            break;
        tDadesRegisrePYLBC actual;
        LlegeixRegistrePYLBC(dPYLBC_V, actual);
        // The earlier variation's lines, anywhere in the cache (the positioning keeps a row
        // that already matches: start from the first).
        cPYLBC_PV->First();
        // Every line of the current variation is tried against all lines of the earlier one, with
        // the match repositioned after each step.
        for (bool hiHa = PosicionaPYLBC_T(cPYLBC_PV, parNumTRA, parVariacioAnterior, fPeriodeACalcular, true); hiHa;
             cPYLBC_PV->Next(), hiHa = !cPYLBC_PV->Eof()
                                       && PosicionaPYLBC_T(cPYLBC_PV, parNumTRA, parVariacioAnterior,
                                                           fPeriodeACalcular, false)) {
            tDadesRegisrePYLBC anterior;
            LlegeixRegistrePYLBC(cPYLBC_PV, anterior);
            // A line already absorbed keeps its row until the final sweep and must not be added a
            // second time.
            if (anterior.C_CODIGO == -1 || !EsRegistrePYLBCContigu(actual, anterior))
                continue;
            // Only amounts ("C") and hours ("H") are added up: 100.50 and 49.50 make 150, and 40
            // and 16 hours make 56. Type "H" with code 5 and all other types keep the current
            // line's value.
            QString valor = actual.C_VALOR;
            if (actual.C_TIP_DATO == QLatin1String("C"))
                valor = MonedaATextePunt(TexteAMonedaPunt(actual.C_VALOR) + TexteAMonedaPunt(anterior.C_VALOR));
            else if (actual.C_TIP_DATO == QLatin1String("H") && actual.C_CODIGO != 5)
                valor = QString::number(TexteAEnter(actual.C_VALOR) + TexteAEnter(anterior.C_VALOR));
            dPYLBC_V->Edit();
            // The last day is left alone, so the line now runs from the earlier variation's first
            // day to its own last one.
            dPYLBC_V->FieldByName(QStringLiteral("C_DIA_INI")).SetAsInteger(anterior.C_DIA_INI);
            dPYLBC_V->FieldByName(QStringLiteral("C_VALOR")).SetAsString(valor);
            dPYLBC_V->Post();
            cPYLBC_PV->Edit();
            // Used as a tombstone: the loop above skips this code and FusionaLiniesPYLBC deletes
            // it.
            cPYLBC_PV->FieldByName(QStringLiteral("C_CODIGO")).SetAsInteger(-1);
            cPYLBC_PV->Post();
            fusionades = true;
            // A current line absorbs at most one line of each earlier variation.
            break;
        }
        if (dPYLBC_V->Eof())
            break;
    }
    return fusionades;
}

// ---- Consolidation against the previous month

void tPYCalcul::MarcaLiniesConsolidades()
{
    // January's lines are never consolidated: December of the previous exercise is another
    // settlement's.
    if (!EsPeriodeMesPY(fPeriodeACalcular) || fPeriodeACalcular == tpMes1)
        return;
    // The period is known to be a month from February on, so the previous month is at least 1 and
    // lies in the same exercise.
    const int mes = DonaMesDelPeriode();
    const int mesAnterior = mes - 1;
    const int exercici = fThread->Exercici().toInt();
    const int treballador = LlegeixEnter(dPYSAL, "S_NUMTRA"_camp);
    const int variacio = LlegeixEnter(dPYSAL, "S_NUMVAR"_camp);
    const bool formacio = EsFormacion();
    const bool codiE = EsCotitzacioE();
    const bool artista = EsArtis();

    const QString clau = LlegeixText(dPYSAL, "S_CLV_CONT"_camp).trimmed();
    // These contract keys, the three special kinds of worker and groups under 8 qualify; other
    // groups are left unconsolidated.
    const bool grupConsolidable = clau == QLatin1String("999") || clau == QLatin1String("995") || formacio || artista
                                  || codiE || LlegeixEnter(dPYSAL, "S_GRUPO"_camp) < 8;
    // A worker with a maternity percentage for whom TeCodiOTreballador holds is ruled out whatever
    // the group.
    bool consolidable =
        grupConsolidable && !(TeCodiOTreballador() && LlegeixMoneda(dPYTRAx, "T_PORCJMAT"_camp) > Money());

    // The dataset also holds lines of other workers and variations, so every pass over it has to
    // filter with this test.
    const auto esDeLaVariacio = [&](const tPYDataSet* parFila) {
        return EnterLBC(parFila, "C_NUMTRA"_camp) == treballador && EnterLBC(parFila, "C_NUMVAR"_camp) == variacio;
    };
    // The passes below move the cursor of dPYLBC_V several times, and this object holds the
    // position from which they started.
    const tPosicioCachePY posicioActual(dPYLBC_V);
    tPYDataSet* anterior = cPYLBC_VPeriodeAnterior;
    if (!anterior || !anterior->Active())
        return;
    // The previous month's dataset is shared, so its filter is saved here and put back after the
    // comparison. An exit added between the two points would leave it narrowed for its next user.
    const QString filtreAbans = anterior->Filter();
    const bool filtratAbans = anterior->Filtered();
    // Hides the previous month's lines of later variations, which would otherwise upset the counts
    // and offer false matches.
    anterior->SetFilter(QStringLiteral("C_NUMVAR<=") + QString::number(variacio));
    anterior->SetFiltered(true);

    // A month whose first "L00" line covers it, with as many "L00" and "L13" lines as the other.
    struct tRecompte {
        // Says whether the first "L00" line met runs from day 1 to the last day of its month;
        // later "L00" lines do not change it.
        bool PrimeraL00Sencera = false;
        bool HiHaL00 = false;
        int L00 = 0;
        int L13 = 0;
    };
    // The current dataset is restricted to this worker and variation, while the previous one is
    // counted as its filter leaves it.
    const auto compta = [&](tPYDataSet* parLinies, int parMes, bool parNomesVariacio) {
        tRecompte r;
        for (parLinies->First(); TeFilaActual(parLinies); parLinies->Next()) {
            if (parNomesVariacio && !esDeLaVariacio(parLinies))
                continue;
            const QString tipus = TextLBC(parLinies, "C_TIP_LIQ"_camp);
            if (tipus == QLatin1String("L00")) {
                if (!r.HiHaL00)
                    r.PrimeraL00Sencera =
                        EnterLBC(parLinies, "C_DIA_INI"_camp) == 1
                        && EnterLBC(parLinies, "C_DIA_FIN"_camp) == DiesMesConsolidacio(parMes, exercici);
                r.HiHaL00 = true;
                ++r.L00;
            } else if (tipus == QLatin1String("L13")) {
                ++r.L13;
            }
            if (parLinies->Eof())
                break;
        }
        return r;
    };
    // Code "E" workers skip the count and are judged only by their special lines.
    if (consolidable && !codiE) {
        const tRecompte ara = compta(dPYLBC_V, mes, true);
        const tRecompte abans = compta(anterior, mesAnterior, false);
        // Both months must be whole and have the same number of lines. In 2017, March from 1 to 31
        // and February from 1 to 28 are both whole, so with equal counts the comparison goes on
        // line by line.
        consolidable = ara.PrimeraL00Sencera && abans.PrimeraL00Sencera && ara.L00 == abans.L00 && ara.L13 == abans.L13;
    }

    // Every line repeated in the previous month.
    for (dPYLBC_V->First(); consolidable && TeFilaActual(dPYLBC_V); dPYLBC_V->Next()) {
        // Lines of other workers are passed over without affecting the result, and for code "E"
        // only those accepted by EsCodi563o663 have to be repeated.
        if (esDeLaVariacio(dPYLBC_V) && (!codiE || EsCodi563o663(EnterLBC(dPYLBC_V, "C_CODIGO"_camp)))) {
            bool repetida = false;
            for (anterior->First(); !repetida && TeFilaActual(anterior); anterior->Next()) {
                // The days are deliberately absent from the test, since two whole months may
                // differ in length. Values are compared as text, so the same amount written
                // differently does not match.
                repetida = EnterLBC(anterior, "C_NUMEMP"_camp) == EnterLBC(dPYLBC_V, "C_NUMEMP"_camp)
                           && TextLBC(anterior, "C_CCC_SS"_camp) == TextLBC(dPYLBC_V, "C_CCC_SS"_camp)
                           && TextLBC(anterior, "C_TIP_LIQ"_camp) == TextLBC(dPYLBC_V, "C_TIP_LIQ"_camp)
                           && TextLBC(anterior, "C_REGIMEN"_camp) == TextLBC(dPYLBC_V, "C_REGIMEN"_camp)
                           && TextLBC(anterior, "C_NASS"_camp) == NassDotzeLBC(TextLBC(dPYLBC_V, "C_NASS"_camp))
                           && TextLBC(anterior, "C_TIP_DATO"_camp) == TextLBC(dPYLBC_V, "C_TIP_DATO"_camp)
                           && EnterLBC(anterior, "C_CODIGO"_camp) == EnterLBC(dPYLBC_V, "C_CODIGO"_camp)
                           && TextLBC(anterior, "C_VALOR"_camp) == TextLBC(dPYLBC_V, "C_VALOR"_camp);
                if (anterior->Eof())
                    break;
            }
            // One line without a counterpart settles the matter and ends the outer loop.
            consolidable = repetida;
        }
        if (dPYLBC_V->Eof())
            break;
    }

    // Has to run before the exit below, so that the filter is restored for a month that does not
    // consolidate too.
    anterior->SetFilter(filtreAbans);
    anterior->SetFiltered(filtratAbans);
    if (!consolidable)
        return;

    for (dPYLBC_V->First(); TeFilaActual(dPYLBC_V); dPYLBC_V->Next()) {
        if (esDeLaVariacio(dPYLBC_V)) {
            const QString tipusDada = TextLBC(dPYLBC_V, "C_TIP_DATO"_camp);
            const int codi = EnterLBC(dPYLBC_V, "C_CODIGO"_camp);
            // A line marked when it was written only needs its state raised from "B" to "R".
            if (TextLBC(dPYLBC_V, "C_IND_CONS"_camp) == QLatin1String("*")
                && TextLBC(dPYLBC_V, "C_ESTADO"_camp) == QLatin1String("B")) {
                PosaCampPY(dPYLBC_V, QStringLiteral("C_ESTADO"), QStringLiteral("R"));
            } else if (!EsLiniaExclosaLBC(formacio, codiE, artista, tipusDada, codi)) {
                // The other lines receive the mark and the state in a single edit, so neither is
                // stored without the other.
                dPYLBC_V->Edit();
                dPYLBC_V->FieldByName(QStringLiteral("C_IND_CONS")).SetAsString(QStringLiteral("*"));
                dPYLBC_V->FieldByName(QStringLiteral("C_ESTADO")).SetAsString(QStringLiteral("R"));
                dPYLBC_V->Post();
            }
        }
        if (dPYLBC_V->Eof())
            break;
    }
}

// ---- Base codes and day ranges

int tPYCalcul::DonaCodiBaseCC(int parTipus)
{
    // The codes returned here must stay in step with EsCodiBaseCC, which recognises the same four.
    switch (parTipus) {
    case 3:
    case 4:
        return 509;
    case 5:
        return 535;
    case 6:
        return 536;
    default:
        return 500;
    }
}

int tPYCalcul::DonaCodiBaseAT(int parTipus)
{
    // A non-zero ILT in the worker's row chooses the first code of each pair below.
    const bool ambIlt = !LlegeixMoneda(dPYTRAx, "ILT"_camp).isZero();
    if (parTipus >= 1 && parTipus <= 4)
        return ambIlt ? 603 : 613;
    // The order of the pair flips between the two kinds: type 5 with ILT gives 635 and without it
    // 634, while type 6 gives 636 with it and 637 without.
    if (parTipus == 5)
        return ambIlt ? 635 : 634;
    if (parTipus == 6)
        return ambIlt ? 636 : 637;
    return ambIlt ? 601 : 611;
}

bool tPYCalcul::EsCodiBaseCC(int parCodi)
{
    return parCodi == 500 || parCodi == 509 || parCodi == 535 || parCodi == 536;
}

bool tPYCalcul::EsCodiBaseAT(int parCodi)
{
    // The range 634 to 637 covers both codes of types 5 and 6; a code added to DonaCodiBaseAT has
    // to be accepted here too.
    return parCodi == 601 || parCodi == 603 || parCodi == 611 || parCodi == 613 || (parCodi >= 634 && parCodi <= 637);
}

void tPYCalcul::DonaDiesIniciFiVariacio(int& parPrimer, int& parDarrer, int parDies, const QDate& parData)
{
    const int mes = DonaMesDelPeriode();
    const int any = fThread->Exercici().toInt();
    // An invalid date, or the same month of another year, counts as outside the period.
    const auto dinsMes = [&](const QDate& parDia) {
        return parDia.isValid() && parDia.month() == mes && parDia.year() == any;
    };
    const QDate alta = LlegeixData(dPYTRAx, "T_F_ALTA"_camp);
    const QDate baixa = LlegeixData(dPYTRAx, "T_F_BAJA"_camp);
    // The starting range is the part of the month in which the worker is registered: the whole
    // month unless a registration or leaving date falls inside it.
    parPrimer = dinsMes(alta) ? alta.day() : 1;
    parDarrer = dinsMes(baixa) ? baixa.day() : DiesMesSou(mes, any);
    // With a maternity percentage, or without a date to start from, the range is not narrowed by
    // the days passed in.
    if (!LlegeixMoneda(dPYTRAx, "T_PORCJMAT"_camp).isZero() || !parData.isValid())
        return;
    // Only a later date moves the start; one before the registration day leaves it where it is.
    if (dinsMes(parData))
        parPrimer = std::max(parPrimer, parData.day());
    // For a date before this month the days are counted from the first day of the range: 10 days
    // from day 1 end on day 10.
    if (parData < QDate(any, mes, 1))
        parDarrer = std::min(parDarrer, parDies + parPrimer - 1);
    // For a date inside the month they are counted from that date: 10 days from the 5th end on the
    // 14th. A date earlier than the registration does not shorten the range, and the minimum keeps
    // the end within the leaving day or the month.
    if (!(alta.isValid() && parData < alta) && dinsMes(parData))
        parDarrer = std::min(parDarrer, parData.day() + parDies - 1);
}

void tPYCalcul::DonaTramsDiesPYLBC(tMatriuTramsDiesPYLBC& parTrams)
{
    // Unused places stay at 0 and 0, which is how a caller can tell where the ranges end.
    parTrams = {};
    const tPosicioCachePY posicio(dPYLBC_V);
    int n = 0;
    // Stops when the array is full, so further ranges are not collected.
    for (dPYLBC_V->First(); n < int(parTrams.size()) && TeFilaActual(dPYLBC_V); dPYLBC_V->Next()) {
        if (TextLBC(dPYLBC_V, "C_TIP_DATO"_camp) == QLatin1String("C")) {
            const std::array<int, 2> tram {EnterLBC(dPYLBC_V, "C_DIA_INI"_camp), EnterLBC(dPYLBC_V, "C_DIA_FIN"_camp)};
            // Only the places filled so far are searched, and a range already there is not
            // repeated. Lines for 1 to 10, 1 to 10 and 11 to 30 give two ranges, in the order of
            // the lines.
            if (std::find(parTrams.begin(), parTrams.begin() + n, tram) == parTrams.begin() + n)
                parTrams[size_t(n++)] = tram;
        }
        if (dPYLBC_V->Eof())
            break;
    }
}

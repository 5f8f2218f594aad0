/*
 * Checks what is typed into a variable pay line against the agreement that governs it, and decides
 * which of its fields may be edited. Entry routines find the line through the focused control,
 * activation routines get it as an argument. Both rely on the two Comprova functions, which
 * position the shared company and worker tables from the line before reading the agreement. A
 * check leaves those shared tables on other records, and the helpers count on the position set
 * just before them. Accepting a concept, price or quantity can also edit and post the line.
 */
#include "PYVAR.ValidacionsVSL.h"

#include "FieldLists.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OldRecordAccess.h"
#include "OldUtilities.h"
#include "PYVAR.Dates.h"
#include "PYVAR.Registres.h"
#include "PYVAR.Rutines.h"
#include "PYVAR.Validacions.h"
#include "PYVAR.h"
#include "TableList.h"

namespace {

// Concepts 2 to 18 are paid as price by quantity, 19 to 30 as an amount typed directly. Concept 1
// is in neither range and is refused on entry.
constexpr int kDarrerConcepteAmbPreu = 18;
constexpr int kDarrerConcepte = 30;
constexpr int kConcepteSenseDataFi = 30;
// The T_NUMVAR of a worker's current record; with T_NUMERO it makes the key sought in PYTRA.
constexpr int kVariacioActual = 999;

// A zero worker number means the line belongs to the company as a whole, and the rules below then
// read the company's agreement.
bool EsLiniaTreballador(TM61Taula& parLinia)
{
    return EnterCampPY(parLinia, QStringLiteral("V_NUMTRA")) != 0;
}

bool TeConcepteAmbPreu(int parConcepte)
{
    return parConcepte >= 2 && parConcepte <= kDarrerConcepteAmbPreu;
}

// The line's company and, for a worker line, his current variation on the shared tables.
void PosicionaEmpresaITreballador(TM61Taula& parLinia)
{
    const qint64 empresa = EnterCampPY(parLinia, QStringLiteral("V_NUMEMP"));
    TM61Taula& empreses = DonaTaulaFitxer(kSlotPYEMP);
    // The seek is skipped when the shared table already stands on the company. End of file is
    // tested first because there is no record to compare there.
    if (empreses.Eof() || EnterCampPY(empreses, QStringLiteral("E_NUMERO")) != empresa)
        BuscaRegistre(empreses, QStringLiteral("TAG1"), {QStringLiteral("E_NUMERO")}, {QString::number(empresa)});
    if (!EsLiniaTreballador(parLinia))
        return;
    const qint64 treballador = EnterCampPY(parLinia, QStringLiteral("V_NUMTRA"));
    TM61Taula& treballadors = DonaTaulaFitxer(kSlotPYTRA);
    // Both key parts are compared: the same worker on another variation could bring a different
    // group, agreement or level.
    if (treballadors.Eof() || EnterCampPY(treballadors, QStringLiteral("T_NUMERO")) != treballador
        || EnterCampPY(treballadors, QStringLiteral("T_NUMVAR")) != kVariacioActual)
        BuscaRegistre(treballadors, QStringLiteral("TAG1"), {QStringLiteral("T_NUMERO"), QStringLiteral("T_NUMVAR")},
                      {QString::number(treballador), QString::number(kVariacioActual)});
}

// A company's own conditions are kept in the agreements table under "E" and its number, beside the
// collective agreements under "C". This seek moves the shared table off the collective agreement,
// so whatever is needed from that one must be read before.
bool BuscaConveniEmpresa(qint64 parEmpresa)
{
    return BuscaRegistre(DonaTaulaFitxer(kSlotPYCON), QStringLiteral("TAG1"),
                         {QStringLiteral("C_CLAVE"), QStringLiteral("C_NUMERO")}, {QStringLiteral("E"), QString::number(parEmpresa)});
}

// The concepts the agreement allows in the extra period (digits of the concepts, blank for
// all); a company line without its own conditions allows none.
QString LlistaPeriodeExtra(TM61Taula& parLinia, QChar parPeriode)
{
    TM61Taula& convenis = DonaTaulaFitxer(kSlotPYCON);
    // The period's digit completes the field name: "E3" reads C_PEG1CO3 or C_PEG8CO3.
    const QString camp1 = QStringLiteral("C_PEG1CO") + parPeriode;
    const QString camp8 = QStringLiteral("C_PEG8CO") + parPeriode;
    if (EsLiniaTreballador(parLinia)) {
        TM61Taula& treballadors = DonaTaulaFitxer(kSlotPYTRA);
        BuscaConveniTreballador(convenis, DonaTaulaFitxer(kSlotPYEMP), treballadors);
        // The worker must already be positioned, as his group picks the list: group 7 reads
        // C_PEG1CO, group 8 reads C_PEG8CO.
        return TextCampPY(convenis, EnterCampPY(treballadors, QStringLiteral("T_GRUPO")) > 7 ? camp8 : camp1);
    }
    // "0" is a list that is not blank but holds no digit from 1 to 9, so the caller finds nothing
    // allowed. An empty text would mean the opposite.
    if (!BuscaConveniEmpresa(EnterCampPY(parLinia, QStringLiteral("V_NUMEMP"))))
        return QStringLiteral("0");
    // A company line has no group to choose by, so a digit in either list is enough.
    return TextCampPY(convenis, camp1) + TextCampPY(convenis, camp8);
}

// Only concepts 1 to 9 can be named by the list's digits.
bool PeriodePermetConcepte(TM61Taula& parLinia, int parConcepte, const QString& parTipus)
{
    if (parConcepte > 9)
        return false;
    // back() needs at least one character; both callers have already accepted blank kinds as
    // ordinary. With the list "235", concept 3 passes and concept 4 does not.
    const QString llista = LlistaPeriodeExtra(parLinia, parTipus.back());
    return m61::TreuEspais(llista).isEmpty() || llista.contains(QString::number(parConcepte));
}

bool EsPeriodeOrdinari(const QString& parTipus)
{
    const QString tipus = m61::TreuEspais(parTipus);
    return tipus.isEmpty() || tipus == QLatin1String("0");
}

// Whether a level of the agreement fixes the concept's amount.
bool NivellFixaImport(TM61Taula& parLinia, int parConcepte)
{
    // Depends on the position ComprovaConcepteConveni has just set: the worker's record for a
    // worker line, the collective agreement in PYCON for a company line.
    TM61Taula& nivells = DonaTaulaFitxer(kSlotPYNIV);
    const QString import = QStringLiteral("C_IMCR%1").arg(parConcepte);
    if (EsLiniaTreballador(parLinia)) {
        TM61Taula& treballador = DonaTaulaFitxer(kSlotPYTRA);
        const qint64 conveni = EnterCampPY(treballador, QStringLiteral("T_NUMCON"));
        const QString nivell = TextCampPY(treballador, QStringLiteral("T_NUMCAT"));
        if (nivells.Eof() || EnterCampPY(nivells, QStringLiteral("C_NUMCON")) != conveni || TextCampPY(nivells, QStringLiteral("C_NUMNIV")) != nivell)
            if (!BuscaRegistre(nivells, QStringLiteral("TAG1"), {QStringLiteral("C_NUMCON"), QStringLiteral("C_NUMNIV")},
                               {QString::number(conveni), nivell}))
                return false;
        return nivells.FieldByName(import).AsMoney().units() != 0;
    }
    const qint64 conveni = EnterCampPY(DonaTaulaFitxer(kSlotPYCON), QStringLiteral("C_NUMERO"));
    // A company line has no single level, so the agreement's levels are walked from the first one;
    // a single level with an amount is enough to close the price.
    BuscaRegistreAproximat(nivells, QStringLiteral("TAG1"), {QStringLiteral("C_NUMCON")}, {QString::number(conveni)});
    for (; !nivells.Eof() && EnterCampPY(nivells, QStringLiteral("C_NUMCON")) == conveni; nivells.Next())
        if (nivells.FieldByName(import).AsMoney().units() != 0)
            return true;
    return false;
}

// Both factors are in ten-thousandths, so the product is divided by 10000 once: 12.5 by 3 is
// 125000 * 30000 / 10000 = 375000, or 37.5. The 128-bit step keeps the product from overflowing
// before the division, which drops the remainder.
qint64 Producte(qint64 parPreu, qint64 parQuantitat)
{
    return qint64(static_cast<__int128>(parPreu) * parQuantitat / 10000);
}

// Needs the line already in edit state and leaves the posting to the caller.
void RecalculaImport(TM61Taula& parLinia)
{
    const qint64 import = Producte(parLinia.FieldByName(QStringLiteral("V_VUNIT")).AsMoney().units(),
                                   parLinia.FieldByName(QStringLiteral("V_CANT")).AsMoney().units());
    parLinia.FieldByName(QStringLiteral("V_IMPORTE")).SetAsMoney(Money::fromUnits(import));
}

bool ValidaConcepteVariable(const QString& parSender, QString& parText)
{
    const int concepte = m61::TexteAEnter(parText);
    TM61Taula* linia = pyvar::TaulaRegistreActiu(kSlotPYVSL);
    if (TeConcepteAmbPreu(concepte)) {
        const bool preu = linia && ComprovaConcepteConveni(*linia, concepte, 0);
        const bool quantitat = linia && ComprovaConcepteConveni(*linia, concepte, 1);
        // One of the two is enough to accept the concept. Past this point linia cannot be null,
        // because without a line both tests are false.
        if (!preu && !quantitat) {
            if (parSender != pyvar::kSubstitucioGlobal)
                MostraMissatgeIdiomaM61(26839, m61Informacio, m61b::Ok, 0, 179);
            return false;
        }
        const bool ambPreu = !linia->FieldByName(QStringLiteral("V_VUNIT")).IsEmpty();
        const bool ambQuantitat = !linia->FieldByName(QStringLiteral("V_CANT")).IsEmpty();
        // V_CONCEPTO still holds the previous concept here. Coming from one above 18, the amount
        // was typed by hand and must become price by quantity; otherwise the line is touched only
        // if it holds a price or quantity the new concept does not allow. Going from 20 to 5
        // recalculates, while going from 4 to 5 with both allowed changes nothing.
        if (EnterCampPY(*linia, QStringLiteral("V_CONCEPTO")) > kDarrerConcepteAmbPreu || (!preu && ambPreu)
            || (!quantitat && ambQuantitat)) {
            if (PosaEnEdicio(*linia, 0)) {
                if (!preu)
                    linia->FieldByName(QStringLiteral("V_VUNIT")).Clear();
                if (!quantitat)
                    linia->FieldByName(QStringLiteral("V_CANT")).Clear();
                RecalculaImport(*linia);
                linia->Post();
            }
        }
        return true;
    }
    if (concepte > kDarrerConcepteAmbPreu && concepte <= kDarrerConcepte) {
        if (linia) {
            const qint64 anterior = EnterCampPY(*linia, QStringLiteral("V_CONCEPTO"));
            // Price and quantity mean nothing for an amount concept, so they are cleared when the
            // line leaves 1 to 18. The amount stays as a starting value for the user.
            if (anterior >= 1 && anterior <= kDarrerConcepteAmbPreu && PosaEnEdicio(*linia, 0)) {
                linia->FieldByName(QStringLiteral("V_VUNIT")).Clear();
                linia->FieldByName(QStringLiteral("V_CANT")).Clear();
                linia->Post();
            }
        }
        return true;
    }
    if (parSender != pyvar::kSubstitucioGlobal)
        MostraMissatgeIdiomaM61(26838, m61Informacio, m61b::Ok, 0, 179);
    return false;
}

// The grid passes the column's field as the caller's name: the typed value is the price in the
// price column, the quantity in any other.
bool ValidaPreuQuantitatVariable(const QString& parSender, QString& parText)
{
    TM61Taula* linia = pyvar::TaulaRegistreActiu(kSlotPYVSL);
    if (!linia)
        return true;
    // The limits are 9,999,999 and -999,999 in ten-thousandths. In euros they shrink a
    // hundredfold, to 99,999.99 and -9,999.99.
    qint64 superior = 9999999LL * 10000, inferior = -999999LL * 10000;
    if (M61GLOB->Euros) {
        superior /= 100;
        inferior /= 100;
    }
    const qint64 escrit = m61::TexteAMonedaSimple(parText);
    const bool esPreu = parSender == QLatin1String("V_VUNIT");
    const qint64 preu = esPreu ? escrit : linia->FieldByName(QStringLiteral("V_VUNIT")).AsMoney().units();
    const qint64 quantitat = esPreu ? linia->FieldByName(QStringLiteral("V_CANT")).AsMoney().units() : escrit;
    // The typed value is combined with the other factor as stored on the line. The limits are
    // checked on the unrounded product; only the amount written below is rounded.
    const qint64 import = Producte(preu, quantitat);
    if (import < inferior || import > superior) {
        pyvar::AvisaRefus(parSender, 26836);
        return false;
    }
    if (PosaEnEdicio(*linia, 0)) {
        linia->FieldByName(QStringLiteral("V_IMPORTE")).SetAsMoney(Money::fromUnits(ArrodoneixImport(import)));
        linia->Post();
    }
    return true;
}

// The last character gives the period, so "E6" passes and "E7" does not. A blank text is refused
// here, although the agreement check takes it as ordinary.
bool TeFormaTipusPeriode(const QString& parTipus)
{
    if (parTipus == QLatin1String("0"))
        return true;
    if (!parTipus.startsWith(u'E'))
        return false;
    const int periode = m61::TexteAEnter(parTipus.right(1));
    return periode >= 1 && periode <= 6;
}

bool ValidaTipusPeriodeVariable(const QString& parSender, QString& parText)
{
    // The normalised text goes back to the caller even when the value is then refused.
    parText = pyvar::Normalitza(parText);
    if (!TeFormaTipusPeriode(parText)) {
        pyvar::AvisaRefus(parSender, 26837);
        return false;
    }
    if (parText == QLatin1String("0"))
        return true;
    TM61Taula* linia = pyvar::TaulaRegistreActiu(kSlotPYVSL);
    // The form was checked first, so only "E" kinds reach the agreement, tested with the concept
    // already on the line. Without a focused line there is nothing to compare and the kind is
    // accepted.
    if (!linia || ComprovaTipusPeriodeConveni(*linia, int(EnterCampPY(*linia, QStringLiteral("V_CONCEPTO"))), parText))
        return true;
    pyvar::AvisaRefus(parSender, 26840, m61Informacio);
    return false;
}

// A blank date is the user's accumulation month of the company's year, when he has one.
m61::TDateTime DataDelMes(const QString& parText, bool parDarrerDia)
{
    int mes = 0, any = 0;
    TM61Taula& empresa = M61GLOB->TaulaEmpresa();
    if (m61::TreuEspais(parText).isEmpty() && empresa.Active()) {
        const int periode = m61::TexteAEnter(pyvar::PeriodeAcumulacioModul());
        // A yearly or longer period names no month: the text is taken as the others are.
        if (periode >= 1 && periode <= 12) {
            mes = periode;
            any = DonaExerciciTaulaINI(empresa);
        }
    }
    // Month 0 means the accumulation period gave no month, so the typed date supplies month and
    // year.
    if (mes == 0) {
        const m61::TDateTime data = m61::TexteADataSegur(parText);
        mes = m61::MesDeData(data);
        any = m61::AnyDeData(data);
    }
    // The typed day is dropped: 15/02/2024 becomes the 1st or the 29th of February.
    return m61::DataADies(QDate(any, mes, parDarrerDia ? DonaDiesMes(mes, any) : 1));
}

TM61ValidaEvent PosaDiaMes(bool parDarrerDia)
{
    return [parDarrerDia](const QString&, QString& parText) {
        const QString data = m61::DataATexteDDMMAAAA(DataDelMes(parText, parDarrerDia));
        // Drops the century from the ten-character date: "29/02/2024" gives "29/02/" and "24", so
        // "29/02/24". The routine rewrites the text and accepts it in every case.
        parText = data.left(6) + data.mid(8, 2);
        return true;
    };
}

int ConcepteLinia(TM61Taula& parTaula)
{
    return int(EnterCampPY(parTaula, QStringLiteral("V_CONCEPTO")));
}

}  // namespace

bool ComprovaTipusPeriodeConveni(TM61Taula& parLinia, int parConcepte, const QString& parTipus)
{
    // Ordinary kinds and concepts above 9 are settled before any shared table moves.
    if (EsPeriodeOrdinari(parTipus))
        return true;
    if (parConcepte > 9)
        return false;
    PosicionaEmpresaITreballador(parLinia);
    return PeriodePermetConcepte(parLinia, parConcepte, m61::TreuEspais(parTipus));
}

bool ComprovaConcepteConveni(TM61Taula& parLinia, int parConcepte, int parModus)
{
    PosicionaEmpresaITreballador(parLinia);
    TM61Taula& convenis = DonaTaulaFitxer(kSlotPYCON);
    if (EsLiniaTreballador(parLinia)) {
        BuscaConveniColectiuTreballador(convenis, DonaTaulaFitxer(kSlotPYTRA));
    } else {
        const qint64 conveni = EnterCampPY(DonaTaulaFitxer(kSlotPYEMP), QStringLiteral("E_NUMCON"));
        // The "C" test matters because an extra-period check may have left the table on a
        // company's "E" record, whose number could equal the agreement's.
        if (convenis.Eof() || TextCampPY(convenis, QStringLiteral("C_CLAVE")) != QLatin1String("C")
            || EnterCampPY(convenis, QStringLiteral("C_NUMERO")) != conveni)
            BuscaRegistre(convenis, QStringLiteral("TAG1"), {QStringLiteral("C_CLAVE"), QStringLiteral("C_NUMERO")},
                          {QStringLiteral("C"), QString::number(conveni)});
    }
    QString estat = TextCampPY(convenis, QStringLiteral("C_STACR%1").arg(parConcepte));
    const QString descripcio = TextCampPY(convenis, QStringLiteral("C_DESCR%1").arg(parConcepte));
    // State "0" without a description counts as an undefined concept; with a description it is
    // usable.
    if (estat == QLatin1String("0") && m61::TreuEspais(descripcio).isEmpty())
        estat.clear();
    bool usable = !m61::TreuEspais(estat + descripcio).isEmpty();
    // States "R" and "H" close the quantity but not the price.
    if (parModus == 1)
        usable = usable && estat != QLatin1String("R") && estat != QLatin1String("H");
    // Must run before the extra-period check below, which for a company line moves PYCON to the
    // "E" record; C_NUMERO would then be the company's number and the wrong levels would be
    // walked.
    if (parModus == 0 && usable && NivellFixaImport(parLinia, parConcepte))
        usable = false;
    const QString tipus = m61::TreuEspais(TextCampPY(parLinia, QStringLiteral("V_TIP_PER")));
    if (usable && !EsPeriodeOrdinari(tipus))
        usable = PeriodePermetConcepte(parLinia, parConcepte, tipus);
    return usable;
}

void RegistraRutinesCampsVSL()
{
    auto& validacions = RutinesValidacioCamps();
    auto& activacions = RutinesActivacioCamps();
    // The keys must match the names used in the field lists letter for letter, as the routines are
    // found by text.
    validacions[QStringLiteral("ValidaConcepteVariable")] = ValidaConcepteVariable;
    validacions[QStringLiteral("ValidaPreuQuantitatVariable")] = ValidaPreuQuantitatVariable;
    validacions[QStringLiteral("ValidaTipusPeriodeVariable")] = ValidaTipusPeriodeVariable;
    validacions[QStringLiteral("PosaPrimerDiaMes")] = PosaDiaMes(false);
    validacions[QStringLiteral("PosaUltimDiaMes")] = PosaDiaMes(true);
    activacions[QStringLiteral("ActivaPreuUnitari")] = [](const QString&, TM61Taula* parTaula) {
        // The range test comes first, so the agreement's fields are looked up only for concepts 2
        // to 18. Without a record the field is open. Asking this question can move the shared
        // tables.
        return !parTaula || (TeConcepteAmbPreu(ConcepteLinia(*parTaula)) && ComprovaConcepteConveni(*parTaula, ConcepteLinia(*parTaula), 0));
    };
    activacions[QStringLiteral("ActivaQuantitat")] = [](const QString&, TM61Taula* parTaula) {
        return !parTaula || (TeConcepteAmbPreu(ConcepteLinia(*parTaula)) && ComprovaConcepteConveni(*parTaula, ConcepteLinia(*parTaula), 1));
    };
    activacions[QStringLiteral("ActivaImport")] = [](const QString&, TM61Taula* parTaula) {
        // Without a record, concept 30 stands in and leaves the amount open. For 2 to 18 it stays
        // closed because it is calculated from price and quantity.
        const int concepte = parTaula ? ConcepteLinia(*parTaula) : kDarrerConcepte;
        return concepte > kDarrerConcepteAmbPreu && concepte <= kDarrerConcepte;
    };
    activacions[QStringLiteral("ActivaDataFi")] = [](const QString&, TM61Taula* parTaula) {
        return !parTaula || ConcepteLinia(*parTaula) != kConcepteSenseDataFi;
    };
}

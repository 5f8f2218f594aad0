/*
 * Computes the boxes of a 390 return and writes them to its row only if something differs. A pass
 * collects results in a tTXPas390, which lays the boxes computed so far over the stored ones, so
 * each formula sees the earlier results and the order of the steps counts: accrued totals,
 * deductible subtotals, box 64, then the results. EscriuPas390 compares the finished pass with the
 * row and writes the targets together. The remaining functions serve the window's editors and the
 * importer, with base and quota pairs, checks of typed values, company data and the splitting of
 * names.
 */
#include "TX.Processos.Declaracio390.Calcul.h"

#include "DbConnection.h"
#include "FilingRecordHelpers.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "ReturnImportSteps.h"
#include "TX.Processos.Declaracio303.Calcul.h"

#include <QHash>

namespace {

// The targets of one pass, in the order they are written.
const QStringList& Objectius()
{
    // Every box listed here must receive a value in each pass, through Posa or Deixa. Calculat
    // returns an empty amount for a box the pass never set, and EscriuPas390 would write that over
    // the stored value.
    static const QStringList objectius = [] {
        QStringList o;
        for (int c : {643, 644, 645, 646, 647, 648, 653, 654, 655, 656, 657, 33, 34, 47, 48, 49, 512, 513, 50, 51, 520,
                      521, 52, 53, 54, 55, 56, 57, 58, 59, 597, 598, 64, 65, 74, 75, 79, 82, 83, 84, 85, 86, 87, 88, 89,
                      90, 91, 92, 93, 94, 108, 155, 172, 189})
            o << CampCasella390(c);
        return o;
    }();
    return objectius;
}

// Ties the member a caller asks for to its subtotal box and to the three per-rate boxes that add
// up to it; box 48, for instance, is 190 + 603 + 605.
struct tSubtotal {
    tTX390Subtotal Membre;
    int Casella;
    int Tipus[3];  // 4 %, 10 %, 21 %
};
// The order is part of the data: each bases entry is followed directly by the quotas entry of the
// same block, and SubtotalsDeCasella390 walks the table two by two.
const tSubtotal cSubtotals[] = {
    {ts390_048, 48, {190, 603, 605}}, {ts390_049, 49, {191, 604, 606}}, {ts390_512, 512, {506, 607, 609}},
    {ts390_513, 513, {507, 608, 610}}, {ts390_050, 50, {196, 611, 613}}, {ts390_051, 51, {197, 612, 614}},
    {ts390_520, 520, {514, 615, 617}}, {ts390_521, 521, {515, 616, 618}}, {ts390_052, 52, {202, 619, 621}},
    {ts390_053, 53, {203, 620, 622}}, {ts390_054, 54, {208, 623, 625}}, {ts390_055, 55, {209, 624, 626}},
    {ts390_056, 56, {214, 627, 629}}, {ts390_057, 57, {215, 628, 630}}, {ts390_058, 58, {220, 631, 633}},
    {ts390_059, 59, {221, 632, 634}}, {ts390_597, 597, {587, 635, 637}}, {ts390_598, 598, {588, 636, 638}},
};

bool EsS(const tTXFila390& parFila, const char* parCamp)
{
    return EsValorS(parFila.Valor(QLatin1String(parCamp)).toString().trimmed());
}

void CalculaObjectius(const tTXFila390& parFila, const tTX390Subtotals& parSubtotals, tTXPas390& v)
{
    CalculaMeritats390(parFila, v);
    // A subtotal nobody asked for still goes through Deixa, since it is a target and must keep its
    // value. The loop has to come before box 64, which adds the quota subtotals.
    for (const tSubtotal& s : cSubtotals)
        parSubtotals.count(s.Membre) ? v.Posa(s.Casella, v.Suma({s.Tipus[0], s.Tipus[1], s.Tipus[2]}))
                                     : v.Deixa(s.Casella);
    v.Posa(64, v.Suma({61, 49, 513, 51, 521, 53, 55, 57, 59, 598, 661, 652, 62, 63, 522}));
    CalculaResultats390(parFila, v);
}

}  // namespace

QString CampCasella390(int parCasella)
{
    return QStringLiteral("D_%1").arg(parCasella, 3, 10, QLatin1Char('0'));
}

// ---- The frame of a pass

tTXPas390::tTXPas390(const tTXFila390& parFila) : fFila(parFila) {}

Money tTXPas390::operator()(const QString& parCamp) const
{
    // Fields outside the three-digit numbering, such as D_1J_00, are never computed and so come
    // straight from the row.
    const auto it = fCalculats.constFind(parCamp);
    return it != fCalculats.constEnd() ? *it : Money::fromVariant(fFila.Valor(parCamp));
}

void tTXPas390::Posa(int parCasella, const Money& parValor)
{
    fCalculats.insert(CampCasella390(parCasella), parValor);
}

void CalculaMeritats390(const tTXFila390& parFila, tTXPas390& v)
{
    const bool caixa = EsS(parFila, "D_IVA_CAJ");
    // Outside the cash-basis regime a stored amount is dropped: a 643 of 1000 becomes 0 and no
    // longer counts in 33. Box 653 has a later effect too, as 108 adds it.
    for (int c : {643, 644, 645, 646, 647, 648, 653, 654, 655})
        caixa ? v.Deixa(c) : v.Posa(c, Money());
    // The accrued totals take the cash-basis boxes as this pass left them.
    v.Posa(33, v.Suma({1, 3, 5, 500, 502, 504, 643, 645, 647, 7, 9, 11, 13, 21, 23, 25, 545, 547, 551, 27, 29, 649, 31}));
    // Mirrors the list of 33 position by position, each quota being the base's number plus one. A
    // base added there needs its quota here.
    v.Posa(34, v.Suma({2, 4, 6, 501, 503, 505, 644, 646, 648, 8, 10, 12, 14, 22, 24, 26, 546, 548, 552, 28, 30, 650, 32}));
    v.Posa(47, v.Suma({34, 36, 600, 602, 42, 44, 46}));
}

void CalculaResultats390(const tTXFila390& parFila, tTXPas390& v)
{
    const bool caixa = EsS(parFila, "D_IVA_CAJ");
    const bool destinatari = EsS(parFila, "D_DIVA_CAJ");
    // Both come through the pass. If the caller has not put 64 in yet, the stored one is used
    // without notice.
    v.Posa(65, v(47) - v(64));
    Money moduls;
    for (int a = 1; a <= 4; ++a)
        moduls += v(QStringLiteral("D_%1J_00").arg(a));
    v.Posa(74, moduls);
    Money agricoles;
    for (int k = 1; k <= 5; ++k)
        agricoles += v(QStringLiteral("D_AAK_%1").arg(k, 2, 10, QLatin1Char('0')));
    v.Posa(75, agricoles);
    v.Posa(79, v.Suma({76, 74, 75, 77, 78}));
    v.Posa(82, v.Suma({80, 81}));
    v.Posa(83, v(79) - v(82));

    // Takes 65 and 83 from just above, so it must follow them; both branches below start from this
    // value.
    v.Posa(84, v(658) + v(65) + v(83));
    // Box 87 alone decides, and each branch clears the other's boxes. With 84 = 1000, 87 = 60, 659
    // = 10 and 93 = 50, box 92 is 600 and 94 is 560, while 85 and 86 become 0. With 87 = 0 and 85
    // = 200, box 86 is 10 + 1000 - 200 = 810 and 87 to 94 become 0.
    if (!v(87).isZero()) {
        v.Posa(85, Money());
        v.Posa(86, Money());
        for (int c : {87, 88, 89, 90, 91, 93})
            v.Deixa(c);
        v.Posa(92, PartAtribuible303(v(84), v(87)));
        v.Posa(94, v(659) + v(92) - v(93));
    } else {
        v.Deixa(85);
        v.Posa(86, v(659) + v(84) - v(85));
        for (int c : {87, 88, 89, 90, 91, 92, 93, 94})
            v.Posa(c, Money());
    }
    v.Posa(108, v.Suma({99, 653, 103, 104, 105, 110, 112, 100, 101, 102, 227, 228}) - v(106) - v(107));
    // Either regime is enough to keep these two, unlike the boxes in CalculaMeritats390, which
    // depend on D_IVA_CAJ alone.
    for (int c : {656, 657})
        caixa || destinatari ? v.Deixa(c) : v.Posa(c, Money());
    // None of the boxes added in 155, 172 and 189 is a target, so these sums rest on the stored
    // row and do not depend on their place in the pass.
    v.Posa(155, v.Suma({140, 142, 144, 146, 148, 150, 152, 153, 154}));
    v.Posa(172, v.Suma({157, 159, 161, 163, 165, 167, 169, 170, 171}));
    v.Posa(189, v.Suma({174, 176, 178, 180, 182, 184, 186, 187, 188}));
}

bool EscriuPas390(tTXFila390& parFila, const tTXPas390& v)
{
    bool canvia = false;
    // A null box counts as a difference even if the pass gives zero, so a row with gaps gets them
    // filled with amounts. When nothing differs the row never enters edit state.
    for (const QString& camp : Objectius())
        if (parFila.Valor(camp).isNull() || Money::fromVariant(parFila.Valor(camp)) != v.Calculat(camp)) {
            canvia = true;
            break;
        }
    if (!canvia)
        return false;
    // Asked before Edita, which would change the answer. A row the caller was already editing or
    // inserting is left unposted for the caller to finish.
    const bool editant = parFila.Editant();
    if (!editant)
        parFila.Edita();
    // Calculat looks only at the pass's own results, so overwriting the row here cannot alter the
    // values still to be written.
    for (const QString& camp : Objectius())
        parFila.Posa(camp, v.Calculat(camp).toVariant());
    if (!editant)
        parFila.Grava();
    return true;
}

// ---- This edition's computation

QVariant tTXFila390Taula::Valor(const QString& parCamp) const
{
    return fTaula.FieldByName(parCamp);
}
void tTXFila390Taula::Posa(const QString& parCamp, const QVariant& parValor)
{
    fTaula.SetFieldByName(parCamp, parValor);
}
bool tTXFila390Taula::Editant() const
{
    return fTaula.State() == dsEdit || fTaula.State() == dsInsert;
}
void tTXFila390Taula::Edita()
{
    fTaula.Edit();
}
void tTXFila390Taula::Grava()
{
    fTaula.Post();
}

bool CalculaCaselles390(tTXFila390& parFila, const tTX390Subtotals& parSubtotals)
{
    // The pass keeps a reference to the row and reads stored boxes when asked, so the row must
    // outlive it and stay unchanged until the computation ends.
    tTXPas390 v(parFila);
    CalculaObjectius(parFila, parSubtotals, v);
    return EscriuPas390(parFila, v);
}

bool CalculaCaselles390(tM72Taula& parTaula, const tTX390Subtotals& parSubtotals)
{
    // A closed or empty table gives the same answer as a row that needed no change.
    if (!parTaula.Active() || parTaula.IsEmpty())
        return false;
    tTXFila390Taula fila(parTaula);
    return CalculaCaselles390(fila, parSubtotals);
}

bool Recalcula390(tM72Taula& parTaulaDeclaracio)
{
    // With the empty set, box 64 adds the subtotals as stored, even where they do not match their
    // per-rate boxes.
    return CalculaCaselles390(parTaulaDeclaracio, {});
}

void RecalculaDeclaracioImportada390(tM72DadesDeThread& parThread, DbConnection& parConnexio, int parEmpresa,
                                     const QString& parPeriode, int parNumDec)
{
    RecomptaDeclaracioImportada(parThread, parConnexio, QStringLiteral("TX390"), parEmpresa, parPeriode, parNumDec,
                                &Recalcula390);
}

const QList<tParellaQuota390>& ParellesQuota390()
{
    // Built once and never changed, which keeps the pointers handed out by ParellaDeBase390 valid
    // for the rest of the run.
    static const QList<tParellaQuota390> parelles = [] {
        QList<tParellaQuota390> p;
        auto afegeix = [&p](const char* parTipus, std::initializer_list<std::pair<int, int>> parParelles) {
            // The rate is parsed from text, so that values such as 1.4 or 5.2 do not pass through
            // binary floating point.
            for (const auto& [base, quota] : parParelles)
                p.append(tParellaQuota390{base, quota, Money::fromString(QString::fromLatin1(parTipus))});
        };
        afegeix("4", {{1, 2}, {500, 501}, {643, 644}, {7, 8}, {21, 22}, {545, 546}, {190, 191}, {506, 507}, {196, 197},
                      {514, 515}, {202, 203}, {208, 209}, {214, 215}, {220, 221}, {587, 588}});
        afegeix("10", {{3, 4}, {502, 503}, {645, 646}, {9, 10}, {23, 24}, {547, 548}, {603, 604}, {607, 608},
                       {611, 612}, {615, 616}, {619, 620}, {623, 624}, {627, 628}, {631, 632}, {635, 636}});
        afegeix("21", {{5, 6}, {504, 505}, {647, 648}, {11, 12}, {13, 14}, {25, 26}, {551, 552}, {605, 606},
                       {609, 610}, {613, 614}, {617, 618}, {621, 622}, {625, 626}, {629, 630}, {633, 634},
                       {637, 638}});
        afegeix("0.5", {{35, 36}});
        afegeix("1.4", {{599, 600}});
        afegeix("5.2", {{601, 602}});
        afegeix("1.75", {{41, 42}});
        return p;
    }();
    return parelles;
}

const tParellaQuota390* ParellaDeBase390(int parCasella)
{
    for (const tParellaQuota390& p : ParellesQuota390())
        if (p.Base == parCasella)
            return &p;
    return nullptr;
}

Money QuotaAutomatica390(const Money& parBase, const Money& parTipus)
{
    // Shares its rounding with box 92. A base of 1234.56 at 21 gives 259.2576 and then 259.26.
    return PartAtribuible303(parBase, parTipus);
}

// Box 607 is a per-rate base of 512, so the answer is 512 and 513. Passed to CalculaCaselles390,
// it rebuilds that block and leaves the other subtotals alone. A subtotal box itself, such as 48,
// gives the empty set.
tTX390Subtotals SubtotalsDeCasella390(int parCasella)
{
    // The subtotals come in pairs (bases, quotas) of one block.
    for (size_t i = 0; i + 1 < std::size(cSubtotals); i += 2) {
        const tSubtotal& bases = cSubtotals[i];
        const tSubtotal& quotes = cSubtotals[i + 1];
        for (int k = 0; k < 3; ++k)
            if (bases.Tipus[k] == parCasella || quotes.Tipus[k] == parCasella)
                return {bases.Membre, quotes.Membre};
    }
    return {};
}

int NumeroCasella390(const QString& parCamp)
{
    // Told without a pattern: the accumulations ask it for every box of every row they walk.
    if (parCamp.size() != 5 || (parCamp.at(0) != u'D' && parCamp.at(0) != u'd') || parCamp.at(1) != u'_')
        return 0;
    int numero = 0;
    // For D_605 the number grows 6, 60, 605. D_000 gives 0 as well, so 0 always means that there
    // is no box to work with.
    for (int i = 2; i < 5; ++i) {
        const char16_t c = parCamp.at(i).unicode();
        if (c < u'0' || c > u'9')
            return 0;
        numero = numero * 10 + (c - u'0');
    }
    return numero;
}

bool ValidaIndexCorrector390(const QString& parValor)
{
    // Compared as amounts, not as text, so the way a value is written does not decide. 1.25 passes
    // and 1.3 does not.
    const Money index = TexteAMoneda(parValor);
    for (const char* valid : {"0", "1", "1.25", "1.35", "1.5"})
        if (index == Money::fromString(QString::fromLatin1(valid)))
            return true;
    return false;
}

bool ValidaIndexAgricola390(const QString& parValor, const QString& parCodi)
{
    // Both must be blank to skip the range check; an index typed without a code is still checked.
    // 0.999 is accepted, 0 and 1 are not.
    if (parValor.trimmed().isEmpty() && parCodi.trimmed().isEmpty())
        return true;
    const Money index = TexteAMoneda(parValor);
    return index > Money() && index <= Money::fromString(u"0.999");
}

bool EsClau390Valida(const QString& parText)
{
    const int clau = TexteAEnter(parText);
    return clau >= 0 && clau <= 6;
}

bool EsImport390Positiu(const QString& parText)
{
    return ValidaImportPositiu303(parText);
}

void DonaDadesEmpresa390(DbConnection& parConnexio, int parEmpresa, tM72Opcions& parDades)
{
    // Cleared before the query, so that a company without a row does not keep the data of the one
    // read before.
    parDades.Clear();
    auto query = parConnexio.Open(QStringLiteral("SELECT E_NIF,E_NOMBRE,E_SII FROM TXEMP WHERE E_NUMERO=:par0"),
                                  DbParams({{QStringLiteral("par0"), parEmpresa}}));
    // Names are stored in upper case because EsEmpresaSII390 looks for E_SII under that spelling.
    if (query->Next())
        for (int i = 0; i < query->FieldCount(); ++i)
            parDades.fPosaValorOpcio(query->FieldName(i).toUpper(), query->Value(i));
}

bool EsEmpresaSII390(DbConnection& parConnexio, int parEmpresa, tM72Opcions& parDades)
{
    // parDades is the cache and does not record which company it holds, so one object serves one
    // company until it is cleared. A company without a row leaves it empty, is queried again at
    // each call and counts as not SII.
    if (parDades.Count() == 0)
        DonaDadesEmpresa390(parConnexio, parEmpresa, parDades);
    return parDades.Count() > 0 && EsValorS(parDades.fBuscaValorOpcio(QStringLiteral("E_SII")).toString().trimmed());
}

void SeparaNomCognoms390(const QString& parNom, QString& parNomPropi, QString& parCognoms)
{
    const int coma = parNom.indexOf(u',');
    // Emptied at the start so that a name without a comma does not leave the surnames of an
    // earlier call. Only the first comma splits: "A, B, C" gives the surnames "A" and the name "B,
    // C".
    parCognoms.clear();
    if (coma < 0) {
        parNomPropi = NormalitzaLletresTelematic(parNom).trimmed();
        return;
    }
    parNomPropi = NormalitzaLletresTelematic(parNom.mid(coma + 1)).trimmed();
    parCognoms = NormalitzaLletresTelematic(parNom.left(coma)).trimmed();
}

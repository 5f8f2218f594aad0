// A split of the unit TX.Processos.Declaracio390.Importacio: the walk of the year's 303 returns
// that accumulates them into the 390 boxes or checks a stored 390 against them, and the empty
// boxes every import starts from.

#include "TX.Processos.Declaracio390.Importacio.h"

#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "TX.Processos.Declaracio390.Calcul.h"

#include <exception>
#include <vector>

namespace {

// "D_001" .. "D_999", made once: the walk names boxes thousands of times per company.
const QString& C(int parCasella)
{
    // The list has 1000 entries, so parCasella must be between 0 and 999. A name is returned by
    // reference to this static list and stays valid.
    static const QStringList camps = [] {
        QStringList c;
        for (int i = 0; i < 1000; ++i)
            c << CampCasella390(i);
        return c;
    }();
    return camps.at(parCasella);
}
// Puts a number of two digits into the pattern: NN("D_AAC_%1", 3) gives "D_AAC_03".
QString NN(const char* parPatro, int parN)
{
    return QString::fromLatin1(parPatro).arg(parN, 2, 10, QLatin1Char('0'));
}

// The accumulated boxes in the order they are first set; by name in a hash, since a year's walk
// adds to them thousands of times.
class tSumes {
public:
    // A box that is set again keeps its first position and changes only its value, so the order of
    // the output does not depend on how many times a box is touched.
    void Posa(const QString& parCamp, const QVariant& parValor)
    {
        if (!fValors.contains(parCamp))
            fOrdre << parCamp;
        fValors.insert(parCamp, parValor);
    }
    void Posa(int parCasella, const Money& parValor) { Posa(C(parCasella), parValor.toVariant()); }
    // Adding zero to a box that already exists is skipped, which saves most of the work on sparse
    // returns. Adding zero to a box that does not exist creates it, so it still reaches the
    // output.
    void Suma(int parCasella, const Money& parValor)
    {
        if (!parValor.isZero() || !fValors.contains(C(parCasella)))
            Posa(parCasella, (*this)[parCasella] + parValor);
    }
    Money operator[](int parCasella) const { return Money::fromVariant(fValors.value(C(parCasella))); }
    Money Suma(std::initializer_list<int> parCaselles) const
    {
        Money s;
        for (int c : parCaselles)
            s += (*this)[c];
        return s;
    }
    void Buida()
    {
        fOrdre.clear();
        fValors.clear();
    }
    // The target is emptied first, so it ends with exactly these boxes, each one once.
    void Copia(tM72Opcions& parOpcions) const
    {
        parOpcions.Clear();
        for (const QString& camp : fOrdre)
            parOpcions.fOpcions.append(tM72Opcio{camp, fValors.value(camp)});
    }
    // Goes through Posa, so if a name is repeated in the options the last value wins and the first
    // position is kept.
    void Carrega(const tM72Opcions& parOpcions)
    {
        Buida();
        for (const tM72Opcio& o : parOpcions.fOpcions)
            Posa(o.Clau, o.Valor);
    }

private:
    QStringList fOrdre;
    QHash<QString, QVariant> fValors;
};

using tColumnes303 = tTX72ProcessosImportacio390::tColumnes303;

// The 303 row being taken, by upper-case field name.
class tFila303 {
public:
    // The values are held in the object, but the columns only by reference: the tColumnes303 must
    // outlive the row. It is built once per query, so each row is read without searching the names
    // again.
    tFila303(const DbQuery& parQuery, const tColumnes303& parColumnes) : fColumnes(parColumnes), fValors(parQuery.Values())
    {
    }
    Money operator[](const QString& parCamp) const { return Money::fromVariant(Valor(parCamp)); }
    Money operator[](int parCasella) const { return (*this)[C(parCasella)]; }
    // A column that the table does not have gives a null value instead of an error, so the amount
    // operators can be used on it. Names must be passed in upper case, as the index stores them.
    QVariant Valor(const QString& parCamp) const
    {
        const int index = fColumnes.Index(parCamp);
        return index < 0 ? QVariant() : fValors.at(index);
    }
    QString Text(const QString& parCamp) const { return Valor(parCamp).toString().trimmed(); }

private:
    const tColumnes303& fColumnes;
    tM72ArrayOfVariant fValors;
};

// Fields loaded in both modes. Every field that TeResultats, EsCriteriCaixa and
// EsRegistreDevolucioMensual read must be here, because one that was not selected comes back as a
// null value.
const QString cCampsResultats = QStringLiteral("D_REG_DEV,D_IVA_CAJ,D_047,D_065,D_1J_00,D_2J_00,D_3J_00,D_4J_00,D_079,"
                                               "D_083,D_084,D_095,D_099");
// Fields added only for a check. A box that Compara reads from the stored return must be in this
// list or in the one above, otherwise it would be compared as if it had no value.
const QString cCampsComparats = QStringLiteral(
    "D_001,D_002,D_003,D_004,D_005,D_006,D_021,D_022,D_023,D_024,D_025,D_026,"
    "D_027,D_028,D_029,D_030,D_035,D_036,D_041,D_042,D_043,D_044,D_048,D_049,"
    "D_050,D_051,D_052,D_053,D_054,D_055,D_056,D_057,D_058,D_059,D_061,D_062,"
    "D_063,D_074,D_075,D_076,D_077,D_078,D_080,D_081,D_085,D_095,D_096,D_097,"
    "D_098,D_103,D_104,D_110,D_522,D_597,D_598,D_599,D_600,D_601,D_602,D_639,"
    "D_643,D_644,D_645,D_646,D_647,D_648,D_653,D_654,D_655,D_656,D_657,D_658,D_659");

// The company's 390 of the period, read at first need (and again while it is not found).
class tDeclaracio390 {
public:
    tDeclaracio390(DbConnection& parConnexio, int parEmpresa, tPeriode parPeriode, int parNumDec, bool parComparats)
        : fConnexio(parConnexio), fEmpresa(parEmpresa), fPeriode(parPeriode), fNumDec(parNumDec),
          fComparats(parComparats)
    {
    }
    Money operator[](int parCasella) { return Money::fromVariant(Valor(C(parCasella))); }
    Money Suma(std::initializer_list<int> parCaselles)
    {
        Money s;
        for (int c : parCaselles)
            s += (*this)[c];
        return s;
    }
    bool EsCriteriCaixa() { return EsValorS(Valor(QStringLiteral("D_IVA_CAJ")).toString().trimmed()); }
    bool EsRegistreDevolucioMensual() { return EsValorS(Valor(QStringLiteral("D_REG_DEV")).toString().trimmed()); }
    // Tells whether the stored return already holds amounts. It stops at the first one that is not
    // zero. An import uses it to refuse writing over them.
    bool TeResultats()
    {
        for (const char* camp : {"D_047", "D_065", "D_1J_00", "D_2J_00", "D_3J_00", "D_4J_00", "D_079", "D_083",
                                 "D_084", "D_095", "D_099"})
            if (!Money::fromVariant(Valor(QLatin1String(camp))).isZero())
                return true;
        return false;
    }

private:
    QVariant Valor(const QString& parCamp)
    {
        // One query loads all the fields, and later calls are answered from the hash. With no row
        // the hash stays empty and null values are returned, so a missing return behaves as one
        // without amounts.
        if (fValors.isEmpty()) {
            const QString camps = fComparats ? cCampsResultats + u',' + cCampsComparats : cCampsResultats;
            auto query = fConnexio.Open(QStringLiteral("SELECT ") + camps
                                            + QStringLiteral(" FROM TX390 WHERE (D_EMPRESA=:par0) AND (D_PERIODO=:par1) "
                                                             "AND (D_NUM_DEC=:par2)"),
                                        DbParams({{QStringLiteral("par0"), fEmpresa},
                                                  {QStringLiteral("par1"), TexteCodiPeriode(fPeriode)},
                                                  {QStringLiteral("par2"), fNumDec}}));
            if (query->Next())
                for (int i = 0; i < query->FieldCount(); ++i)
                    fValors.insert(query->FieldName(i).toUpper(), query->Value(i));
        }
        return fValors.value(parCamp);
    }

    DbConnection& fConnexio;
    int fEmpresa;
    tPeriode fPeriode;
    int fNumDec;
    bool fComparats;
    QHash<QString, QVariant> fValors;
};

// The differences' table of one check.
class tDiferencies {
public:
    // In import mode no table is made, and the null fTaula makes Mostra do nothing. Afegeix needs
    // the table, so it may be called only while verifying.
    explicit tDiferencies(bool parVerificant)
    {
        if (parVerificant)
            fTaula = &tTXLlistatErrorVerificar390_303::CreaTaulaTemporalErrors(fConnexio);
    }
    // fFiles numbers the rows from 1 and also tells Mostra whether there is something to list. The
    // text is cut to 70 characters.
    void Afegeix(const QString& parText, const QString& parCasella, const Money& par390, const Money& par303)
    {
        fTaula->Append();
        fTaula->SetFieldValue(QStringLiteral("NUMERO"), ++fFiles);
        fTaula->SetFieldValue(QStringLiteral("ERROR"), parText.left(70));
        fTaula->SetFieldValue(QStringLiteral("CASILLA"), parCasella);
        fTaula->SetFieldValue(QStringLiteral("VALOR390"), par390.toVariant());
        fTaula->SetFieldValue(QStringLiteral("VALOR303"), par303.toVariant());
        fTaula->Post();
    }
    // The closing step: the list, or the note that nothing differs.
    void Mostra()
    {
        if (!fTaula)
            return;
        if (fFiles == 0) {
            if (EntornImportacio().Avis)
                EntornImportacio().Avis(TextImportacio(33455));
        } else if (MostraDiferencies390()) {
            // If a display function has been registered it receives the connection with the rows;
            // otherwise the standard list is shown.
            MostraDiferencies390()(*fConnexio);
        } else {
            tTXLlistatErrorVerificar390_303::MostraLlistaErrors(*fConnexio);
        }
        // The connection and the table pointer are dropped together, so the pointer is never left
        // without its table and a second call returns at once.
        fConnexio.reset();
        fTaula = nullptr;
    }

private:
    std::unique_ptr<tM72ConnexioTemporal> fConnexio;
    tM72TaulaMemoria* fTaula = nullptr;
    int fFiles = 0;
};

// Always runs the closing step, also when the walk raises (then the walk's error is the one that
// goes on, not one of the list's).
struct tTancament {
    tDiferencies& Diferencies;
    // Holds the number of exceptions in flight when the guard is created. If the destructor sees
    // the same number, the scope ended normally, also by a return. If it went from 0 to 1, the
    // walk raised. Comparing counts also works when the whole check runs during another unwinding,
    // where a plain yes or no would mislead.
    const int Pendents = std::uncaught_exceptions();
    // Destructors do not let exceptions out by default. noexcept(false) allows an error of the
    // list to reach the caller on a normal exit; during an unwinding it would end the program,
    // which is why that path catches everything.
    ~tTancament() noexcept(false)
    {
        if (std::uncaught_exceptions() == Pendents) {
            Diferencies.Mostra();
            return;
        }
        try {
            Diferencies.Mostra();
        } catch (...) {
        }
    }
};

bool EsMes(tPeriode parPeriode)
{
    // Relies on the twelve months being consecutive in tPeriode.
    return parPeriode >= peMes01 && parPeriode <= peMes12;
}

// Joins one base and quota pair of the 303 with its boxes in the 390. The arrays have one position
// per rate, in the same order as cSufixos.
struct tParellaDeduible {
    int Base303, Quota303;
    int Base[3], Quota[3];  // 4 %, 10 %, 21 %
    int TotalBase, TotalQuota;
};
// In the first entry, box 28 of the 303 is a base and 29 its quota. Their parts at 21 % go to 605
// and 606 of the 390, and their totals to 48 and 49.
const tParellaDeduible cDeduibles[] = {
    {28, 29, {190, 603, 605}, {191, 604, 606}, 48, 49}, {30, 31, {196, 611, 613}, {197, 612, 614}, 50, 51},
    {32, 33, {202, 619, 621}, {203, 620, 622}, 52, 53}, {34, 35, {208, 623, 625}, {209, 624, 626}, 54, 55},
    {36, 37, {214, 627, 629}, {215, 628, 630}, 56, 57}, {38, 39, {220, 631, 633}, {221, 632, 634}, 58, 59},
};
const char* const cSufixos[3] = {"_4", "_10", "_21"};

// The 303 fields of each deductible pair by rate ("D_028_4" ...), made once: the walk reads
// them on every row.
struct tCampsDeduible {
    QString Base[3], Quota[3];
};
// The result has the same order and size as cDeduibles, so the walk uses one index for both. For
// the first entry the names go from D_028_4 and D_029_4 to D_028_21 and D_029_21.
const std::vector<tCampsDeduible>& CampsDeduibles()
{
    static const std::vector<tCampsDeduible> camps = [] {
        std::vector<tCampsDeduible> c;
        for (const tParellaDeduible& d : cDeduibles) {
            tCampsDeduible noms;
            for (int k = 0; k < 3; ++k) {
                const QString sufix = QLatin1String(cSufixos[k]);
                noms.Base[k] = QStringLiteral("D_%1").arg(d.Base303, 3, 10, QLatin1Char('0')) + sufix;
                noms.Quota[k] = QStringLiteral("D_%1").arg(d.Quota303, 3, 10, QLatin1Char('0')) + sufix;
            }
            c.push_back(noms);
        }
        return c;
    }();
    return camps;
}

// One taken row; false stops the walk (import mode, a general-regime rate that has no box).
bool Acumula(const tFila303& f, tPeriode parPeriode, bool parVerificant, bool parCaixa, bool parPrimera,
             bool parQuartTrimestre, tDeclaracio390& parDesada, tSumes& s, Money& parSuma10, Money& parSuma11)
{
    // A year can be filed by quarters or by months, so either the fourth quarter or the twelfth
    // month closes it.
    const bool ultim = parPeriode == peTrimestre4 || parPeriode == peMes12;
    // A. The period's result; refunds of the register's months before the last one go to [96]
    // (the last period's refund is in [98]).
    const Money resultat = f[69];
    // Positive results are added to [95]. A refund is added to [96] only when both the stored 390
    // and the 303 row have D_REG_DEV set. It is added without sign: a March result of -150.00
    // increases [96] by 150.00.
    if (resultat > Money())
        s.Suma(95, resultat);
    else if (!ultim && parDesada.EsRegistreDevolucioMensual() && EsMes(parPeriode)
             && EsValorS(f.Text(QStringLiteral("D_REG_DEV"))) && f.Text(QStringLiteral("D_COBRO")) == QLatin1String("D"))
        s.Suma(96, resultat < Money() ? -resultat : resultat);

    // B. General regime by rate.
    const int normal[3][2] = {{1, 2}, {3, 4}, {5, 6}};
    // Each row is a rate and holds the base box and the quota box. Companies under the cash
    // criterion use this second set in place of the normal one, never both for the same line.
    const int caixa[3][2] = {{643, 644}, {645, 646}, {647, 648}};
    for (const auto& [base, tipus, quota] : {std::tuple{1, 2, 3}, std::tuple{4, 5, 6}, std::tuple{7, 8, 9}}) {
        const Money t = f[tipus];
        int fila = t == Money(4) ? 0 : t == Money(10) ? 1 : t == Money(21) ? 2 : -1;
        // A rate other than 4, 10 or 21 has no box. When importing, a line with zero quota is
        // skipped, base included, and one with a quota stops the walk after a warning. When
        // verifying it is put in the first row, which changes nothing in the result, because
        // Compara adds the three rates together before comparing.
        if (fila < 0) {
            if (!parVerificant) {
                if (f[quota].isZero())
                    continue;
                if (EntornImportacio().Avis)
                    EntornImportacio().Avis(TextImportacio(33453));
                return false;
            }
            fila = 0;
        }
        const auto& caselles = parCaixa ? caixa[fila] : normal[fila];
        s.Suma(caselles[0], f[base]);
        s.Suma(caselles[1], f[quota]);
    }
    // C.
    s.Suma(27, f[12]);
    s.Suma(28, f[13]);
    s.Suma(29, f[14]);
    s.Suma(30, f[15]);
    // D. Equivalence surcharge by its rate.
    for (const auto& [base, tipus, quota] : {std::tuple{16, 17, 18}, std::tuple{19, 20, 21}, std::tuple{22, 23, 24}}) {
        const Money t = f[tipus];
        // The rate decides the boxes, not the line where it was declared: 5.2 goes to 601 and 602
        // from any of the three lines. The rates are kept as text and turned into Money, so the
        // equality test is not affected by binary rounding. A line with another rate adds nothing.
        const std::pair<const char*, std::pair<int, int>> recarrecs[] = {
            {"0.5", {35, 36}}, {"1.4", {599, 600}}, {"5.2", {601, 602}}, {"1.75", {41, 42}}};
        for (const auto& [valor, caselles] : recarrecs)
            if (t == Money::fromString(QString::fromLatin1(valor))) {
                s.Suma(caselles.first, f[base]);
                s.Suma(caselles.second, f[quota]);
            }
    }
    // E.
    s.Suma(43, f[25]);
    s.Suma(44, f[26]);
    // F. Intra-community acquisitions by rate; a return without breakdown gives its totals to
    // the 21 % boxes in both modes, so an import does not lose them.
    bool senseDesglos = true;
    // The breakdown counts as missing only if all twelve fields are zero. One field with an amount
    // is enough to use the breakdown and leave the totals of boxes 10 and 11 out of the 390 boxes,
    // which avoids counting them twice.
    for (const char* camp : {"D_036_4", "D_036_10", "D_036_21", "D_037_4", "D_037_10", "D_037_21", "D_038_4",
                             "D_038_10", "D_038_21", "D_039_4", "D_039_10", "D_039_21"})
        senseDesglos = senseDesglos && f[QLatin1String(camp)].isZero();
    if (senseDesglos) {
        s.Suma(25, f[10]);
        s.Suma(26, f[11]);
    } else {
        const int intra[3][2] = {{21, 22}, {23, 24}, {25, 26}};
        // Two pairs of the 303 end in one pair of the 390: with 100 in D_036_10 and 40 in
        // D_038_10, box 23 increases by 140. The quotas do the same from D_037 and D_039.
        for (int k = 0; k < 3; ++k) {
            const QString sufix = QLatin1String(cSufixos[k]);
            s.Suma(intra[k][0], f[QStringLiteral("D_036") + sufix] + f[QStringLiteral("D_038") + sufix]);
            s.Suma(intra[k][1], f[QStringLiteral("D_037") + sufix] + f[QStringLiteral("D_039") + sufix]);
        }
    }
    // G.
    parSuma10 += f[10];
    parSuma11 += f[11];
    // H. Deductible quotas.
    for (size_t i = 0; i < std::size(cDeduibles); ++i) {
        const tParellaDeduible& d = cDeduibles[i];
        const tCampsDeduible& camps = CampsDeduibles()[i];
        for (int k = 0; k < 3; ++k) {
            s.Suma(d.Base[k], f[camps.Base[k]]);
            s.Suma(d.Quota[k], f[camps.Quota[k]]);
        }
        // The totals are read from their own boxes and not added up from the rates, so a return
        // without breakdown by rate still gives its totals.
        s.Suma(d.TotalBase, f[d.Base303]);
        s.Suma(d.TotalQuota, f[d.Quota303]);
    }
    // I.
    s.Suma(61, f[42]);
    s.Suma(639, f[40]);
    s.Suma(62, f[41]);
    s.Suma(63, f[43]);
    s.Suma(522, f[44]);
    // J. The modules section, from the fourth quarter's return.
    if (parQuartTrimestre) {
        Money m74, m75;
        for (int a = 1; a <= 4; ++a) {
            const auto d = [a](const char* parPatro) { return QString::fromLatin1(parPatro).arg(a); };
            s.Posa(d("D_E%1_66"), f.Text(d("D_E%1IAE")));
            for (int m = 1; m <= 7; ++m) {
                const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
                s.Posa(d("D_MO%1U") + mm, f[d("D_M%1U") + mm].toVariant());
                s.Posa(d("D_MO%1I") + mm, f[d("D_M%1I") + mm].toVariant());
            }
            // The letters differ between the two forms from the second line on: for activity 1,
            // D_1G of the 303 goes to D_1D_00 of the 390, and D_1M to D_1J_00.
            const std::pair<const char*, const char*> linies[] = {{"C", "C"}, {"D", "G"}, {"E", "H"}, {"F", "I"},
                                                                  {"G", "J"}, {"H", "K"}, {"I", "L"}, {"J", "M"}};
            for (const auto& [desti, origen] : linies)
                s.Posa(QStringLiteral("D_%1%2_00").arg(a).arg(QLatin1String(desti)),
                       f[QStringLiteral("D_%1%2").arg(a).arg(QLatin1String(origen))].toVariant());
            s.Posa(NN("D_AAC_%1", a), TexteAEnter(f.Text(d("D_%1COD"))));
            s.Posa(NN("D_AAV_%1", a), f[d("D_%1VI")].toVariant());
            s.Posa(NN("D_AAI_%1", a), f[d("D_%1IC")].toVariant());
            s.Posa(NN("D_AAD_%1", a), f[d("D_%1CD")].toVariant());
            s.Posa(NN("D_AAS_%1", a), f[d("D_%1CSOC")].toVariant());
            s.Posa(NN("D_AAK_%1", a), f[d("D_%1CARS_B")].toVariant());
            // Totals over the four activities. With D_1M at 100, D_3M at 50 and the others at
            // zero, box 74 gets 150. They are set after the loop, once complete.
            m74 += f[d("D_%1M")];
            m75 += f[d("D_%1CARS_B")];
        }
        s.Posa(74, m74);
        s.Posa(75, m75);
    }
    // K.
    for (const auto& [casella, camp] : {std::pair{76, 51}, std::pair{77, 53}, std::pair{78, 52}, std::pair{80, 55},
                                        std::pair{81, 56}, std::pair{103, 59}, std::pair{104, 60}, std::pair{658, 76},
                                        std::pair{659, 77}})
        s.Suma(casella, f[camp]);
    // L. The offset of the previous year, from the year's first return.
    if (parPrimera)
        s.Posa(85, f[67]);
    // M.
    s.Suma(110, f[61]);
    // Box 62 of the 303 feeds two boxes here: 653, which CalculaDerivades adds into 108, and 654.
    s.Suma(653, f[62]);
    s.Suma(654, f[62]);
    s.Suma(655, f[63]);
    s.Suma(656, f[74]);
    s.Suma(657, f[75]);
    // N.
    if (ultim) {
        // Taken from the closing return alone, so an intermediate period never reaches these two
        // boxes.
        s.Posa(97, f[72]);
        s.Posa(98, f[73]);
    }
    return true;
}

// Computes the total boxes of an import once the year has been added up. The order matters,
// because each step reads boxes set by earlier ones: 47 needs 34, 65 needs 47 and 64, 84 needs 65
// and 83, and 108 needs 99. Boxes that the walk does not fill count with their initial zero.
void CalculaDerivades(tSumes& s, bool parCaixa)
{
    s.Posa(33, s.Suma({1, 3, 5, 21, 23, 25, 27, 29}));
    s.Posa(34, s.Suma({2, 4, 6, 22, 24, 26, 28, 30}));
    s.Posa(47, s.Suma({34, 36, 600, 602, 42, 44}));
    s.Posa(64, s.Suma({49, 51, 53, 55, 57, 59, 598, 61, 62, 522}));
    s.Posa(65, s[47] - s[64]);
    s.Posa(79, s.Suma({74, 75, 76, 77, 78}));
    s.Posa(83, s[79] - s.Suma({93, 94}));
    s.Posa(84, s.Suma({65, 83, 658}));
    // With [47] at 2100 and [64] at 1500, [65] is 600. If [83] and [658] are zero, [84] is also
    // 600, and with 200 in [85] and nothing in [659], [86] is 400.
    s.Posa(86, s[84] + s[659] - s[85]);
    s.Posa(99, s[33] - s.Suma({21, 23, 25, 545, 547, 551, 27, 29}));
    // For a company that is not under the cash criterion itself, amounts in 656 or 657 set the
    // mark to S. Otherwise it gets a blank, which replaces any earlier value. For a company under
    // the criterion the field is not touched.
    if (!parCaixa)
        s.Posa(QStringLiteral("D_DIVA_CAJ"),
               !s[656].isZero() || !s[657].isZero() ? QStringLiteral("S") : QStringLiteral(" "));
    s.Posa(108, s.Suma({99, 653, 103, 104, 105, 110, 112, 100, 101, 102, 227, 228}) - s[106] - s[107]);
}

// Numbers below 10 get a leading zero: {1, 3, 5} gives "[01]+[03]+[05]" and {643} gives "[643]".
QString Etiqueta(std::initializer_list<int> parCaselles)
{
    QStringList parts;
    for (int c : parCaselles)
        parts << QStringLiteral("[%1]").arg(c < 10 ? QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0')) : QString::number(c));
    return parts.join(u'+');
}

// Compares the stored 390 with the sums of the 303 returns and adds a row to the list for each
// difference. Only boxes that come directly from the returns take part, since CalculaDerivades
// does not run when verifying.
void Compara(tSumes& s, tDeclaracio390& d, tDiferencies& dif, bool parCaixa, const Money& parSuma10,
             const Money& parSuma11)
{
    const QString text = TextImportacio(33452);
    const auto linia = [&](const QString& parEtiqueta, const Money& par390, const Money& par303) {
        if (par390 != par303)
            dif.Afegeix(text, parEtiqueta, par390, par303);
    };
    // Compares groups as one amount, so a different split among the rates with the same total is
    // not reported.
    const auto suma = [&](std::initializer_list<int> parCaselles) {
        linia(Etiqueta(parCaselles), d.Suma(parCaselles), s.Suma(parCaselles));
    };
    if (parCaixa) {
        suma({643, 645, 647});
        suma({644, 646, 648});
    } else {
        suma({1, 3, 5});
        suma({2, 4, 6});
    }
    // Bases and quotas are decided separately, each by its own yearly total.
    if (parSuma10.isZero())
        suma({21, 23, 25});
    if (parSuma11.isZero())
        suma({22, 24, 26});
    // The negative numbers mark two boxes that need a special comparison. Acumula puts the whole
    // amount in 56 and 57, while the 390 may split it with 597 and 598. With 800 in [56] and 200
    // in [597], a sum of 1000 from the 303 gives no difference.
    for (int c : {27, 28, 29, 30, 35, 36, 599, 600, 601, 602, 41, 42, 43, 44, 48, 49, 50, 51, 52, 53, 54, 55, -56, -57, 58,
                  59, 61, 639, 62, 63, 522, 74, 75, 76, 77, 78, 80, 81, 658, 659, 85, 95, 96, 97, 98, 653, 103, 104, 110,
                  654, 655, 656, 657}) {
        if (c == -56)
            linia(Etiqueta({56, 597}), d.Suma({56, 597}), s[56]);
        else if (c == -57)
            linia(Etiqueta({57, 598}), d.Suma({57, 598}), s[57]);
        else
            suma({c});
    }
}

}  // namespace

tTX72ProcessosImportacio390::tColumnes303::tColumnes303(const DbQuery& parQuery)
{
    // Names are stored in upper case so that tFila303 finds them whatever case the database
    // returns. The positions are valid only for queries with the same column order as this one.
    for (int i = 0; i < parQuery.FieldCount(); ++i)
        fIndexs.insert(parQuery.FieldName(i).toUpper(), i);
}

// Sets every box listed here to empty and returns them in the order in which they are named.
// Entries that already were in parOpcions keep their position: those named here are reset and the
// others keep their value, ahead of the new ones.
void InicialitzaCaselles390(tM72Opcions& parOpcions)
{
    tSumes s;
    s.Carrega(parOpcions);
    const auto rang = [&s](int parDe, int parFins) {
        for (int c = parDe; c <= parFins; ++c)
            s.Posa(c, Money());
    };
    const auto caselles = [&s](std::initializer_list<int> parCaselles) {
        for (int c : parCaselles)
            s.Posa(c, Money());
    };
    // The sequence of these calls fixes the order of the output, so moving one changes the order
    // of the fields, though not their values.
    rang(1, 6);
    rang(500, 505);
    rang(643, 648);
    rang(7, 14);
    rang(21, 26);
    caselles({545, 546, 547, 548, 551, 552});
    rang(27, 30);
    caselles({649, 650, 31, 32, 35, 36});
    rang(599, 602);
    rang(41, 46);
    caselles({190, 191});
    rang(603, 606);
    caselles({506, 507});
    rang(607, 610);
    caselles({196, 197});
    rang(611, 614);
    caselles({514, 515});
    rang(615, 618);
    caselles({202, 203});
    rang(619, 622);
    caselles({208, 209});
    rang(623, 626);
    caselles({214, 215});
    rang(627, 630);
    caselles({220, 221});
    rang(631, 634);
    caselles({587, 588});
    rang(635, 638);
    caselles({60, 61, 651, 652, 639, 62, 63, 522});
    for (int a = 1; a <= 4; ++a) {
        // Texts start as empty strings and amounts as 0, so that each field gets a value of its
        // own kind.
        s.Posa(QStringLiteral("D_E%1_66").arg(a), QString());
        for (int m = 1; m <= 7; ++m) {
            s.Posa(QStringLiteral("D_MO%1U%2").arg(a).arg(m, 2, 10, QLatin1Char('0')), 0);
            s.Posa(QStringLiteral("D_MO%1I%2").arg(a).arg(m, 2, 10, QLatin1Char('0')), 0);
        }
        for (const char* l : {"C", "D", "E", "F", "G", "H", "I", "J"})
            s.Posa(QStringLiteral("D_%1%2_00").arg(a).arg(QLatin1String(l)), 0);
    }
    // Five activities are emptied here, while Acumula fills only the first four. The fifth
    // therefore stays at zero after the walk.
    for (int k = 1; k <= 5; ++k)
        for (const char* p : {"D_AAC_%1", "D_AAV_%1", "D_AAI_%1", "D_AAD_%1", "D_AAS_%1", "D_AAK_%1"})
            s.Posa(NN(p, k), 0);
    rang(74, 81);
    caselles({82, 83, 658, 84, 659});
    rang(85, 96);
    caselles({524, 97, 98, 525, 526, 99, 653, 103, 104, 105, 110, 112, 100, 101, 102, 227, 228, 106, 107, 108, 230, 109,
              231, 232, 111, 113, 523});
    rang(654, 657);
    // The nine lines mix texts and numbers: D_AD, 114 and 117 start as text, and 115, 116 and 118
    // as numbers.
    for (int j = 1; j <= 9; ++j) {
        s.Posa(QStringLiteral("D_AD%1_00").arg(j), QString());
        s.Posa(QStringLiteral("D_%1_114").arg(j), QString());
        s.Posa(QStringLiteral("D_%1_115").arg(j), 0);
        s.Posa(QStringLiteral("D_%1_116").arg(j), 0);
        s.Posa(QStringLiteral("D_%1_117").arg(j), QString());
        s.Posa(QStringLiteral("D_%1_118").arg(j), 0);
    }
    rang(139, 152);
    s.Posa(640, Money());
    rang(153, 169);
    s.Posa(641, Money());
    rang(170, 186);
    caselles({642, 187, 188, 189});
    rang(48, 59);
    s.Posa(598, Money());
    s.Copia(parOpcions);
}

// The form without a row function; the empty one passed here is tested before each call in the
// walk.
bool tTX72ProcessosImportacio390::Verifica303(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                              int parNumDec, bool parVerificant, tM72Opcions& parParams)
{
    return Verifica303(parThread, parEmpresa, parPeriode, parNumDec, parVerificant, parParams, {});
}

// Reads the 303 returns of the company, one per period, and leaves the resulting boxes in
// parParams. False is returned only when importing: the stored 390 already has amounts, or a rate
// has no box. Without any return the result is true and parParams stays empty. Differences found
// while verifying do not change the result; they are only listed.
bool tTX72ProcessosImportacio390::Verifica303(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                              int parNumDec, bool parVerificant, tM72Opcions& parParams,
                                              const tFila303Llegida& parFilaLlegida)
{
    DbConnection& connexio = parThread.GetConnexioEmpresa();
    tDiferencies diferencies(parVerificant);
    tDeclaracio390 desada(connexio, parEmpresa, parPeriode, parNumDec, parVerificant);
    bool resultat = true;
    bool caixa = desada.EsCriteriCaixa();
    // Cleared before anything can return, so the caller never reads values from an earlier call.
    parParams.Clear();
    // Within a period the highest number comes first, and the walk takes only that row. The order
    // by period also decides which return counts as the first of the year.
    auto query = connexio.Open(QStringLiteral("SELECT * FROM TX303 \r\nWHERE (D_EMPRESA=:par0) \r\nORDER BY "
                                              "D_EMPRESA,D_PERIODO,D_NUM_DEC DESC"),
                               DbParams({{QStringLiteral("par0"), parEmpresa}}));
    // Declared after diferencies, so it is destroyed before it and can still show the list. From
    // here on, every exit runs the closing step, including the early returns below.
    tTancament tancament{diferencies};
    if (!query->Next()) {
        if (parVerificant)
            diferencies.Afegeix(TextImportacio(33451), QString(), Money(), Money());
        return true;
    }
    // Checked before any sum is made, so a 390 with amounts is not replaced. A check skips this
    // test because it needs those amounts.
    if (!parVerificant && desada.TeResultats()) {
        if (EntornImportacio().Avis)
            EntornImportacio().Avis(TextImportacio(33457));
        return false;
    }
    // The empty boxes are the same for every company: made once, copied on write.
    static const tSumes inicials = [] {
        tM72Opcions buides;
        InicialitzaCaselles390(buides);
        tSumes sumes;
        sumes.Carrega(buides);
        return sumes;
    }();
    tSumes s = inicials;
    Money suma10, suma11;
    bool primera = true;
    tPeriode ultim = peAutomatic;
    const tColumnes303 columnes(*query);
    do {
        // Called for every row read, also for the earlier returns of a period that the test below
        // skips.
        if (parFilaLlegida)
            parFilaLlegida(*query, columnes);
        const tFila303 fila(*query, columnes);
        const tPeriode periode = PeriodeDeCodi(fila.Text(QStringLiteral("D_PERIODO")));
        // For a period with returns 2, 1 and 0, number 2 is taken and the other two are skipped,
        // so a replaced return is not added on top of its substitute.
        if (periode == ultim)
            continue;
        ultim = periode;
        const bool quartTrimestre = periode == peTrimestre4;
        // Once a return has the mark, the criterion stays on for the rest of the walk, even if a
        // later return lacks it. Returns already added keep the boxes they went to.
        if (!caixa && EsValorS(fila.Text(QStringLiteral("D_IVA_CAJ"))))
            caixa = true;
        if (!Acumula(fila, periode, parVerificant, caixa, primera, quartTrimestre, desada, s, suma10, suma11)) {
            // The boxes added up to this point are still handed over, without totals, so the
            // caller must look at the result before using them.
            s.Copia(parParams);
            return false;
        }
        // Cleared only after a row has been taken, so skipped rows do not matter for the first
        // return of the year.
        primera = false;
    } while (query->Next());
    if (parVerificant)
        Compara(s, desada, diferencies, caixa, suma10, suma11);
    else
        CalculaDerivades(s, caixa);
    // Done in both modes: after a check, parParams holds the sums of the 303 returns without the
    // computed totals.
    s.Copia(parParams);
    return resultat;
}

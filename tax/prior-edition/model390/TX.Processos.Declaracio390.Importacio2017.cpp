/*
 * Fills the 2017 model 390 from the company's 303 returns, from the accounting or from another
 * period. The current importer does the reading and writing; the overrides here add the 7, 8, 16
 * and 18 % lines, choose the declaration number from the later-return flag and run the 2017
 * computation. For the 303 returns, tDesglos303 sums the extra lines during the current walk, the
 * sums are written, and tFila390Acumulada lets the computation work on the written row in memory
 * with one UPDATE at the end. For the accounting, the boxes are set to 0, filled and then written.
 */
#include "TX.Processos.Declaracio390.Importacio2017.h"

#include "DbConnection.h"
#include "DeclarationLogic2017.h"
#include "FilingRecordHelpers.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "TX.ImportacioGermans.h"
#include "TX.Processos.Declaracio390.Calcul2017.h"

#include <vector>

namespace ed2017 {

namespace {

// The deductible lines of the rates the current form does not have, by 303 box and rate.
struct tLiniaDeduible {
    // The name of the source, despite the 303 in it: a column of TX303 in cLinies303, a key of the
    // accounting's VAT values in cLiniesComptables.
    const char* Base303;
    const char* Quota303;
    // The numbers of the 390 boxes that receive the two amounts.
    int Base390, Quota390;
};
// The position in this table is also the position in tDesglos303: line i has its base at 2i and
// its quota at 2i + 1 of the columns and sums. The 24 lines cover six groups; for groups 2, 4 and
// 9 nothing comes from a 303 and the boxes stay at 0.
const tLiniaDeduible cLinies303[] = {
    {"D_028_7", "D_029_7", 192, 193},    {"D_028_8", "D_029_8", 555, 556},    {"D_028_16", "D_029_16", 194, 195},
    {"D_028_18", "D_029_18", 557, 558},  {"D_030_7", "D_031_7", 198, 199},    {"D_030_8", "D_031_8", 563, 564},
    {"D_030_16", "D_031_16", 200, 201},  {"D_030_18", "D_031_18", 565, 566},  {"D_032_7", "D_033_7", 204, 205},
    {"D_032_8", "D_033_8", 571, 572},    {"D_032_16", "D_033_16", 206, 207},  {"D_032_18", "D_033_18", 573, 574},
    {"D_034_7", "D_035_7", 210, 211},    {"D_034_8", "D_035_8", 575, 576},    {"D_034_16", "D_035_16", 212, 213},
    {"D_034_18", "D_035_18", 577, 578},  {"D_036_7", "D_037_7", 216, 217},    {"D_036_8", "D_037_8", 579, 580},
    {"D_036_16", "D_037_16", 218, 219},  {"D_036_18", "D_037_18", 581, 582},  {"D_038_7", "D_039_7", 222, 223},
    {"D_038_8", "D_039_8", 583, 584},    {"D_038_16", "D_039_16", 224, 225},  {"D_038_18", "D_039_18", 585, 586},
};

// The same lines as the accounting product's VAT table names them, services included.
const tLiniaDeduible cLiniesComptables[] = {
    {"INTERCORB7", "INTERCORQ7", 192, 193}, {"INTERCORB8", "INTERCORQ8", 555, 556},
    {"INTERCOB16", "INTERCOQ16", 194, 195}, {"INTERCOB18", "INTERCOQ18", 557, 558},
    {"INTERINVB7", "INTERINVQ7", 198, 199}, {"INTERINVB8", "INTERINVQ8", 563, 564},
    {"INTERINB16", "INTERINQ16", 200, 201}, {"INTERINB18", "INTERINQ18", 565, 566},
    {"IMPORCORB7", "IMPORCORQ7", 204, 205}, {"IMPORCORB8", "IMPORCORQ8", 571, 572},
    {"IMPORCOB16", "IMPORCOQ16", 206, 207}, {"IMPORCOB18", "IMPORCOQ18", 573, 574},
    {"IMPORINVB7", "IMPORINVQ7", 210, 211}, {"IMPORINVB8", "IMPORINVQ8", 575, 576},
    {"IMPORINB16", "IMPORINQ16", 212, 213}, {"IMPORINB18", "IMPORINQ18", 577, 578},
    {"INTRACORB7", "INTRACORQ7", 216, 217}, {"INTRACORB8", "INTRACORQ8", 579, 580},
    {"INTRACOB16", "INTRACOQ16", 218, 219}, {"INTRACOB18", "INTRACOQ18", 581, 582},
    {"INTRAINVB7", "INTRAINVQ7", 222, 223}, {"INTRAINVB8", "INTRAINVQ8", 583, 584},
    {"INTRAINB16", "INTRAINQ16", 224, 225}, {"INTRAINB18", "INTRAINQ18", 585, 586},
    {"BISINTRA7", "IVASINTRA7", 589, 590},  {"BISINTRA8", "IVASINTRA8", 591, 592},
    {"BISINTRA16", "IVASINTR16", 593, 594}, {"BISINTRA18", "IVASINTR18", 595, 596},
};

void PosaOpcio(tM72Opcions& parOpcions, int parCasella, const Money& parValor)
{
    parOpcions.fPosaValorOpcio(CampCasella390(parCasella), parValor.toVariant());
}

// The 72 boxes of the 7, 8, 16 and 18 % lines at 0.
void InicialitzaCaselles2017(tM72Opcions& parOpcions)
{
    // Positions 1, 2, 4 and 5 are the rates 7, 8, 16 and 18 in the group's order. Nine groups with
    // four bases and four quotas make the 72 boxes; those of 4, 10 and 21 % are not touched.
    for (const tGrup390& grup : Grups390())
        for (size_t k : {size_t(1), size_t(2), size_t(4), size_t(5)}) {
            PosaOpcio(parOpcions, grup.Bases[k], Money());
            PosaOpcio(parOpcions, grup.Quotes[k], Money());
        }
}

Money Opcio(const tM72Opcions& parOpcions, int parCasella)
{
    return Money::fromVariant(parOpcions.fBuscaValorOpcio(CampCasella390(parCasella)));
}

// The number of a box named "D_ddd" as CampCasella390 names the boxes below 1000; -1 for any
// other name ("D_000" included, which is no box and goes by its name).
int CasellaNumerada390(const QString& parCamp)
{
    const int numero = NumeroCasella390(parCamp);
    return numero > 0 ? numero : -1;
}

// One place for each number that three digits can write, 0 to 999.
constexpr int cCasellesNumerades = 1000;

// A walk's boxes by number: the walk leaves some 800 of them, looked for here a hundred times.
class tCasellesPerNom {
public:
    explicit tCasellesPerNom(tM72Opcions& parOpcions) : fOpcions(parOpcions)
    {
        // Takes note of positions, not of values. While this object lives, boxes may be added only
        // through Posa, as an entry added elsewhere would not be found, and removing an entry
        // would shift those behind it.
        for (int i = 0; i < fOpcions.fOpcions.size(); ++i) {
            const int numero = CasellaNumerada390(fOpcions.fOpcions.at(i).Clau);
            if (numero >= 0)
                fIndexs[size_t(numero)] = i;
        }
    }
    Money operator[](int parCasella) const
    {
        const int index = Index(parCasella);
        return Money::fromVariant(index < 0 ? QVariant(QString()) : fOpcions.fOpcions.at(index).Valor);
    }
    // As fPosaValorOpcio: the value in place, or the box appended.
    void Posa(int parCasella, const Money& parValor)
    {
        const int index = Index(parCasella);
        if (index >= 0) {
            fOpcions.fOpcions[index].Valor = parValor.toVariant();
            return;
        }
        // The size before the append is the position the new entry gets: with 800 entries, the new
        // box is at 800.
        fIndexs[size_t(parCasella)] = int(fOpcions.fOpcions.size());
        fOpcions.fOpcions.append(tM72Opcio{CampCasella390(parCasella), parValor.toVariant()});
    }

private:
    int Index(int parCasella) const
    {
        // The assertion disappears from release builds, so callers must pass a number from 0 to
        // 999 themselves.
        Q_ASSERT(parCasella >= 0 && parCasella < cCasellesNumerades);
        return fIndexs[size_t(parCasella)];
    }

    tM72Opcions& fOpcions;
    // -1 marks a box that the options do not hold.
    std::vector<int> fIndexs = std::vector<int>(cCasellesNumerades, -1);
};

// The 7, 8, 16 and 18 % split of the company's 303 returns (of each period the highest number),
// summed from the rows the walk reads: the walk orders them by period and number descending.
class tDesglos303 {
public:
    void Llegeix(const DbQuery& parQuery, const tTX72ProcessosImportacio390::tColumnes303& parColumnes)
    {
        // The columns are looked up on the first row alone and used by position afterwards, so all
        // the rows given to one object must come from queries with the same columns.
        if (fIndexs.empty())
            TrobaColumnes(parQuery, parColumnes);
        const QString periode = parQuery.Value(fIndexPeriode).toString().trimmed();
        // The highest number of a period comes first and the others are passed over: of 2T/1, 2T/0
        // and 1T/0, the first and the last are summed. fPrimer keeps the very first row from being
        // compared with a period that is not set yet.
        if (!fPrimer && periode == fUltim)
            return;
        fPrimer = false;
        fUltim = periode;
        // Base and quota columns alternate in fIndexs, and fSumes follows the same order.
        for (size_t i = 0; i < fSumes.size(); ++i)
            fSumes[i] += Money::fromVariant(parQuery.Value(fIndexs[i]));
    }
    // The 72 boxes of those lines at 0, then the split added to its boxes.
    void Afegeix(tM72Opcions& parParams) const
    {
        // Works on parParams itself, so each Posa below changes the caller's options. It must be
        // made after the walk has filled them, since it records positions at this moment.
        tCasellesPerNom caselles(parParams);
        for (const tGrup390& grup : Grups390())
            for (size_t k : {size_t(1), size_t(2), size_t(4), size_t(5)}) {
                caselles.Posa(grup.Bases[k], Money());
                caselles.Posa(grup.Quotes[k], Money());
            }
        for (size_t i = 0; i < std::size(cLinies303); ++i) {
            // The box was put at 0 just above, so a base of 100 in 1T and 50 in 2T leaves 150 in
            // it.
            caselles.Posa(cLinies303[i].Base390, caselles[cLinies303[i].Base390] + fSumes[2 * i]);
            caselles.Posa(cLinies303[i].Quota390, caselles[cLinies303[i].Quota390] + fSumes[2 * i + 1]);
        }
    }

private:
    // A column the rows lack is an error of the schema, raised as the SELECT naming it raised.
    static int Index(const DbQuery& parQuery, const tTX72ProcessosImportacio390::tColumnes303& parColumnes,
                     const char* parCamp)
    {
        const int index = parColumnes.Index(QLatin1String(parCamp));
        if (index < 0)
            parQuery.Value(QLatin1String(parCamp));
        return index;
    }
    void TrobaColumnes(const DbQuery& parQuery, const tTX72ProcessosImportacio390::tColumnes303& parColumnes)
    {
        // The period is looked up apart from the amounts, so that the positions in fIndexs match
        // those in fSumes one to one.
        fIndexPeriode = Index(parQuery, parColumnes, "D_PERIODO");
        for (const tLiniaDeduible& l : cLinies303) {
            fIndexs.push_back(Index(parQuery, parColumnes, l.Base303));
            fIndexs.push_back(Index(parQuery, parColumnes, l.Quota303));
        }
    }

    // Being empty also tells Llegeix that the columns have not been looked up yet.
    std::vector<int> fIndexs;
    int fIndexPeriode = -1;
    // Two sums for each line of cLinies303, 48 in all, starting at zero.
    std::vector<Money> fSumes = std::vector<Money>(2 * std::size(cLinies303));
    QString fUltim;
    bool fPrimer = true;
};

// A box of the 390 by its name ("D_033").
bool EsCasella390(const QString& parCamp)
{
    // Only a capital "D_" matches, so the constructor that uses it turns the name into capitals
    // first.
    return parCamp.size() == 5 && parCamp.startsWith(QLatin1String("D_")) && parCamp.at(2).isDigit()
           && parCamp.at(3).isDigit() && parCamp.at(4).isDigit();
}

// The 390 row just written as the computation sees it: the amounts the accumulation holds, every
// other column as the row stores it. What the computation writes is kept for one UPDATE. The
// numbered boxes are kept by number, every other column by its name in capitals.
class tFila390Acumulada : public tTXFila390 {
public:
    explicit tFila390Acumulada(const tM72Opcions& parValors)
    {
        for (const tM72Opcio& o : parValors.fOpcions) {
            // Only amounts are taken from the accumulation. Any other value is left out, so Te
            // answers no for its column and the value is read from the row, as the database stored
            // it.
            if (o.Valor.metaType() != QMetaType::fromType<Money>())
                continue;
            const int numero = CasellaNumerada390(o.Clau);
            if (numero >= 0)
                PosaCasella(numero, o.Valor);
            else if (const QString camp = o.Clau.toUpper(); EsCasella390(camp))
                fAltres.insert(camp, o.Valor);
        }
    }
    bool Te(const QString& parCamp) const
    {
        const int numero = CasellaNumerada390(parCamp);
        // Decides which columns still have to be read: a box already held is not asked for again.
        return numero >= 0 ? fTeCasella[size_t(numero)] : fAltres.contains(parCamp.toUpper());
    }
    void Llegeix(const DbQuery& parQuery)
    {
        // Goes through PosaValor and not through Posa, since a value that was only read must not
        // end up in the UPDATE.
        for (int i = 0; i < parQuery.FieldCount(); ++i)
            PosaValor(parQuery.FieldName(i), parQuery.Value(i));
    }
    QVariant Valor(const QString& parCamp) const override
    {
        const int numero = CasellaNumerada390(parCamp);
        if (numero < 0)
            return fAltres.value(parCamp.toUpper());
        // A box that was never set gives an invalid QVariant, as a column by name does when it is
        // missing.
        return fTeCasella[size_t(numero)] ? fCaselles[size_t(numero)] : QVariant();
    }
    void Posa(const QString& parCamp, const QVariant& parValor) override
    {
        PosaValor(parCamp, parValor);
        // The value is kept twice: in the row, where later steps of the computation read it, and
        // in fEscrites, which becomes the UPDATE.
        fEscrites.fPosaValorOpcio(parCamp.toUpper(), parValor);
    }
    // The row counts as being edited already, so the computation has no need to open or post it,
    // and Edita and Grava can stay empty.
    bool Editant() const override { return true; }
    void Edita() override {}
    void Grava() override {}
    const tM72Opcions& Escrites() const { return fEscrites; }

private:
    void PosaCasella(int parNumero, const QVariant& parValor)
    {
        fCaselles[size_t(parNumero)] = parValor;
        fTeCasella[size_t(parNumero)] = true;
    }
    void PosaValor(const QString& parCamp, const QVariant& parValor)
    {
        const int numero = CasellaNumerada390(parCamp);
        if (numero >= 0)
            PosaCasella(numero, parValor);
        else
            fAltres.insert(parCamp.toUpper(), parValor);
    }

    std::vector<QVariant> fCaselles = std::vector<QVariant>(cCasellesNumerades);
    // Kept apart from the values because a box can be held with a null value, which is not the
    // same as not being held.
    std::vector<bool> fTeCasella = std::vector<bool>(cCasellesNumerades);
    QHash<QString, QVariant> fAltres;
    tM72Opcions fEscrites;
};

// Shared by the query for the column names and the one for the row; both take the parameters E, P
// and N.
const QString cClauTX390 = QStringLiteral(" WHERE (D_EMPRESA=:E) AND (D_PERIODO=:P) AND (D_NUM_DEC=:N)");

}  // namespace

void InicialitzaCaselles390(tM72Opcions& parOpcions)
{
    ::InicialitzaCaselles390(parOpcions);
    InicialitzaCaselles2017(parOpcions);
}

tM72Opcions CarregaDadesEmpresa390(DbConnection& parConnexio, int parEmpresa)
{
    tM72Opcions dades;
    auto query = parConnexio.Open(QStringLiteral("SELECT E_NIF,E_NOMBRE,E_340,E_340_PER FROM TXEMP WHERE E_NUMERO=:par0"),
                                  DbParams({{QStringLiteral("par0"), parEmpresa}}));
    // A company that does not exist leaves the options empty, and callers recognise it by a count
    // of 0. The names go in as capitals, so the later searches do not depend on how an engine
    // spells them.
    if (query->Next())
        for (int i = 0; i < query->FieldCount(); ++i)
            dades.fPosaValorOpcio(query->FieldName(i).toUpper(), query->Value(i));
    return dades;
}

bool EsEmpresaDevolucioMensual(DbConnection& parConnexio, int parEmpresa, tM72Opcions& parDadesEmpresa)
{
    // The options are input and output: they are loaded only when empty, and the caller can go on
    // using them, as the accounting import does for the tax number and the name.
    if (parDadesEmpresa.Count() == 0)
        parDadesEmpresa = CarregaDadesEmpresa390(parConnexio, parEmpresa);
    if (parDadesEmpresa.Count() == 0)
        return false;
    // Both conditions are needed: "S" with "T" is a quarterly 340 and gives false. The period must
    // be a capital "M".
    return EsValorS(parDadesEmpresa.fBuscaValorOpcio(QStringLiteral("E_340")).toString().trimmed())
           && parDadesEmpresa.fBuscaValorOpcio(QStringLiteral("E_340_PER")).toString().trimmed() == QLatin1String("M");
}

void OmpleDeduibles390DeComptabilitat(const QHash<QString, QVariant>& parIVA, tM72Opcions& parValors)
{
    for (const tLiniaDeduible& l : cLiniesComptables) {
        // A key missing from the hash gives an invalid QVariant to convert, so every box of the
        // table is set whether or not the accounting has the line.
        PosaOpcio(parValors, l.Base390, Money::fromVariant(parIVA.value(QLatin1String(l.Base303))));
        PosaOpcio(parValors, l.Quota390, Money::fromVariant(parIVA.value(QLatin1String(l.Quota303))));
    }
    // Group 9 has its totals made here, since the recount of an import runs without group bits and
    // keeps the totals as they are stored.
    const tGrup390& serveis = Grups390()[8];
    Money bases, quotes;
    // Adds all seven rates, so the 4, 10 and 21 % boxes must already be in parValors. Bases of 100
    // at 10 % and 50 at 18 % give 150 in box 597.
    for (size_t k = 0; k < 7; ++k) {
        bases += Opcio(parValors, serveis.Bases[k]);
        quotes += Opcio(parValors, serveis.Quotes[k]);
    }
    PosaOpcio(parValors, serveis.TotalBase, bases);
    PosaOpcio(parValors, serveis.TotalQuota, quotes);
}

bool tTX72ProcessosImportacio390::Verifica303(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                              bool parComplementariaFormulari, bool parVerificant,
                                              tM72Opcions& parParams)
{
    tDesglos303 desglos;
    ::tTX72ProcessosImportacio390::tFila303Llegida llegida;
    // When only verifying, no callback is handed over and nothing is summed. The callback holds
    // desglos by reference, so it may only be used while this method runs.
    if (!parVerificant)
        llegida = [&desglos](const DbQuery& parQuery, const tTX72ProcessosImportacio390::tColumnes303& parColumnes) {
            desglos.Llegeix(parQuery, parColumnes);
        };
    if (!::tTX72ProcessosImportacio390::Verifica303(parThread, parEmpresa, parPeriode, NumeroDeclaracio2017(parComplementariaFormulari),
                                                    parVerificant, parParams, llegida))
        return false;
    // Without any 303 return the import has nothing to write.
    if (parVerificant || parParams.Count() == 0)
        return true;
    // The walk already set and summed every other box.
    desglos.Afegeix(parParams);
    return true;
}

bool tTX72ProcessosImportacio390::ImportaAcumula303(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                                    bool parComplementariaFormulari, int) const
{
    // The number the caller passes is ignored: in this edition it follows from the later-return
    // flag alone.
    const int numDec = NumeroDeclaracio2017(parComplementariaFormulari);
    // The current walk over every company's return of the period not presented yet comes back
    // here for each one.
    if (parEmpresa == -1)
        return ::tTX72ProcessosImportacio390::ImportaAcumula303(parThread, parEmpresa, parPeriode,
                                                                parComplementariaFormulari, numDec);
    tM72Opcions valors;
    if (!Verifica303(parThread, parEmpresa, parPeriode, parComplementariaFormulari, false, valors))
        return false;
    // Empty means there was no 303 to add up. Verifica303 does not add its 72 zero boxes in that
    // case; if it did, this test would pass and a return of zeros would be written.
    if (valors.Count() == 0)
        return true;
    return EscriuIRecalculaAcumulat303(parThread, valors, parEmpresa, parPeriode, numDec);
}

bool tTX72ProcessosImportacio390::EscriuIRecalculaAcumulat303(tM72DadesDeThread& parThread, tM72Opcions& parValors,
                                                              int parEmpresa, tPeriode parPeriode, int parNumDec) const
{
    QString periode;
    // Comes first because it writes the row that the rest reads back and fills in periode, the
    // text used in the key from here on.
    if (!EscriuSumes303(parThread, parValors, parEmpresa, parPeriode, parNumDec, periode))
        return false;
    DbConnection& connexio = parThread.GetConnexioEmpresa();
    const tM72Opcions clau = DbParams({{QStringLiteral("E"), parEmpresa}, {QStringLiteral("P"), periode},
                                       {QStringLiteral("N"), parNumDec}});
    // The column names are read once and kept in the importer for the companies that follow. They
    // come from the result's description, so they are there even when the key finds no row.
    if (fColumnes390.isEmpty()) {
        auto totes = connexio.Open(QStringLiteral("SELECT * FROM TX390") + cClauTX390, clau);
        for (int i = 0; i < totes->FieldCount(); ++i)
            fColumnes390 << totes->FieldName(i).toUpper();
    }
    // The row as written: the amounts held here, the rest (texts as the columns cut them) read.
    tFila390Acumulada fila(parValors);
    QStringList altres;
    // The list cannot be empty, which would break the SELECT: the key columns, such as D_EMPRESA,
    // are no boxes and so are never among the amounts held.
    for (const QString& columna : fColumnes390)
        if (!fila.Te(columna))
            altres << columna;
    auto query = connexio.Open(QStringLiteral("SELECT ") + altres.join(u',') + QStringLiteral(" FROM TX390") + cClauTX390,
                               clau);
    // Without a row there is nothing to recount, and that is not counted as a failure.
    if (!query->Next())
        return true;
    fila.Llegeix(*query);
    // Closes the reading before the same connection writes to the same row.
    query.reset();
    // When the computation finds no difference it returns false, and the UPDATE is skipped without
    // an error. No group bit is set, so the group totals stay as they were accumulated.
    if (CalculaCaselles390(fila, quint32(0))
        && !ActualitzaDeclaracio390(connexio, fila.Escrites(), parEmpresa, periode, parNumDec, false))
        return false;
    // Read after the computation, so it is the final amount that counts. The notice is given only
    // if the environment has somewhere to send it, and it does not change the result.
    if (!Money::fromVariant(fila.Valor(QStringLiteral("D_025"))).isZero() && EntornImportacio().Avis)
        EntornImportacio().Avis(TextImportacio(33458));
    return true;
}

bool tTX72ProcessosImportacio390::Importa1EmpresaDeModuls(tM72DadesDeThread& parThread, int parEmpresa,
                                                          tPeriode parPeriode, const QList<tTXRegistre>& parModuls,
                                                          int& parFila, int, bool parComplementaria) const
{
    // The unnamed number of the caller is replaced here as well, so rows from modules go to the
    // same declaration as those of the other imports.
    return ::tTX72ProcessosImportacio390::Importa1EmpresaDeModuls(parThread, parEmpresa, parPeriode, parModuls, parFila,
                                                                  NumeroDeclaracio2017(parComplementaria), parComplementaria);
}

bool tTX72ProcessosImportacio390::ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa,
                                                   tPeriode parPeriodeOrigen,
                                                   tTXTipusDeclaracioaImportar parEsComplementariaOrigen,
                                                   DbConnection& parConnexioOrigen, tPeriode parPeriodeDesti,
                                                   tTXTipusDeclaracioaImportar parEsComplementariaDesti, int,
                                                   int) const
{
    // The two numbers of the caller are ignored; 0 and 1 are passed in their place, the only
    // declaration numbers this edition uses.
    return ::tTX72ProcessosImportacio390::ImportaDePeriode(parThread, parEmpresa, parPeriodeOrigen,
                                                           parEsComplementariaOrigen, parConnexioOrigen, parPeriodeDesti,
                                                           parEsComplementariaDesti, 0, 1);
}

bool tTX72ProcessosImportacio390::Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7,
                                                          tPeriode parPeriodeDesti, bool parEsComplementariaDesti, int,
                                                          tTXErrorsImportacio& parTaulaTemporalErrors) const
{
    // The return is written through the main thread's connection; parDadesThreadLEDGA7 is only the
    // source of the accounting. Without a main thread nothing is imported.
    tM72DadesDeThread* principal = ThreadPrincipal();
    if (!principal)
        return false;
    QDate primera, darrera;
    // A period for which the year gives no dates ends the import before anything is read or
    // written.
    if (!DonaDatesPeriode(principal->Exercici().toInt(), parPeriodeDesti, primera, darrera))
        return false;
    tTXEntornImportacio& entorn = EntornImportacio();
    if (entorn.ProgresText)
        entorn.ProgresText(TextImportacio(33276));
    DbConnection& connexio = principal->GetConnexioEmpresa();
    tM72Opcions empresa;
    // Also fills empresa, which is why it must come before the tax number and the name are taken
    // from it below.
    const bool mensual = EsEmpresaDevolucioMensual(connexio, parEmpresa, empresa);

    // The source is read once; its VAT values serve both the current boxes and the 2017 lines.
    const tOrigenComptable390 origen = LlegeixOrigenComptable390(parDadesThreadLEDGA7, mensual);

    tM72Opcions valors;
    // The qualifier picks this namespace's version, which sets the 72 extra boxes too; the global
    // function has the same name and argument. It has to run before the amounts are filled in, or
    // it would wipe them.
    ed2017::InicialitzaCaselles390(valors);
    QStringList linies;
    OmpleCaselles390DeComptabilitat(origen, empresa.fBuscaValorOpcio(QStringLiteral("E_NIF")).toString(),
                                    principal->LUsuari(), valors, linies);
    // Follows OmpleCaselles390DeComptabilitat because the totals of group 9 also add the boxes of
    // the current rates.
    OmpleDeduibles390DeComptabilitat(origen.IVA, valors);
    AfegeixLiniesEmpresa390(parTaulaTemporalErrors, parEmpresa,
                            empresa.fBuscaValorOpcio(QStringLiteral("E_NOMBRE")).toString(), linies);

    // The result of the import is the result of this write; up to here the amounts exist only in
    // valors.
    return EscriuDeclaracioComptable(*principal, connexio, valors, parEmpresa, parPeriodeDesti,
                                     NumeroDeclaracio2017(parEsComplementariaDesti));
}

void tTX72ProcessosImportacio390::RecalculaImportada(tM72DadesDeThread& parThread, DbConnection& parConnexio,
                                                     int parEmpresa, const QString& parPeriode, int parNumDec) const
{
    // The imports inherited from the current class get the 2017 computation through this override;
    // the qualifier keeps the call from going to the global function of the same name.
    ed2017::RecalculaDeclaracioImportada390(parThread, parConnexio, parEmpresa, parPeriode, parNumDec);
}

void InstallaImportador390()
{
    // A factory and not an object: each call makes a new importer, so the column names kept in
    // fColumnes390 last only as long as that importer.
    RegistraImportadorModel(QStringLiteral("390"), [] { return std::make_unique<tTX72ProcessosImportacio390>(); });
}

}  // namespace ed2017

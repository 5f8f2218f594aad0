#pragma once

// VAT totals of a period computed from the accounting product's entries: the entry lines of
// the span are grouped into documents and their bases and quotas put into buckets by kind of
// operation and rate (with the cash-basis rules), then written as the one row of the memory
// table "LGTEM" that the model 303 and 390 importers read by column name. Everything is read
// through a database context whose company connection is the accounting database of the
// exercise (and whose previous-year connection, when connected, that of the exercise before).

#include "AccountingSettings.h"
#include "LG.Calculs.PagamentFraccionat.h"
#include "M72.BD.Estruc.h"
#include "M72.Defs.TaulaTemporal.h"
#include "Money.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

class tM72DadesDeThread;

// The entry lines of an accounting database read once for the computations of one import
// that would each read them again (the VAT totals of the period and of the year, the model
// 347 test). The database itself answers, line by line, the tests on codes that those
// computations' queries make, so that each takes from here exactly the lines its own query
// would give, in the same order.
class tLiniesComptabilitatLG {
public:
    // Every line of LGASS of the context's company connection, with the columns of the
    // period computation's lines. Database errors rise.
    explicit tLiniesComptabilitatLG(tM72DadesDeThread& parContext);

    // The lines of the period computation from parInici to parFi (A_CODIGOBD other than "Z"),
    // given one at a time while this object lives.
    tFontLiniesLG DelPeriode(const QDate& parInici, const QDate& parFi) const;
    // The lines of every code dated up to parFi, but the opening ones (A_NUM_DOCS "_").
    tFontLiniesLG FinsA(const QDate& parFi) const;
    // A subaccount's third-party columns as a walk takes them from the subaccounts themselves
    // (nullptr: no such subaccount).
    using tTercerLG = std::function<const tLiniaAssentamentLG*(const QString& parSubcompte)>;
    // The lines of FinsA with LGASS's columns, no rectifying mark, and the columns NIF to
    // Observacions of parTercer's line for their subaccount (empty without one); parTercer is
    // asked once for each distinct third party of the lines.
    tFontLiniesLG FinsA(const QDate& parFi, tTercerLG parTercer) const;
    // Whether a line of code "C" or "V" is dated after parData (DonaAnyPeriode's question).
    bool HiHaCompraOVendaDespresDe(const QDate& parData) const;
    // Whether the lines were read with the rectifying mark of their header (LGASC.RECTIFICA).
    bool AmbRectifica() const { return fAmbRectifica; }

private:
    // A line kept in a few bytes: its amounts and numbers, and its texts as the positions of
    // the distinct values kept once (a year repeats its codes, subaccounts and third parties).
    struct tLinia {
        qint64 Import = 0;    // units of Money
        qint64 TipusIVA = 0;
        qint64 NumDocN = 0;
        qint64 Linia = 0;
        qint32 Data = 0;      // Julian day; 0 with no date
        quint32 Codis = 0;    // Codi, CodiBD, NumDocE, NumDocS, ClasseIVA, DebitHaver, Rectifica
        quint32 Tercer = 0;   // Subcompte and the subaccount's columns
        quint32 Textos = 0;   // Descripcio, Observacions
    };
    // Distinct tuples of N texts by position, looked up on the line's own texts: a tuple is
    // copied only the first time it is seen, and a line of the same tuple as the one before
    // (a document's lines often share theirs) is told without hashing its texts.
    template <std::size_t N>
    class tValors {
    public:
        using tTupla = std::array<QString, N>;
        using tVista = std::array<const QString*, N>;
        tValors() = default;
        tValors(const tValors&) = delete;
        tValors& operator=(const tValors&) = delete;
        quint32 Posicio(const tVista& parValors)
        {
            if (fDarrera < fValors.size() && Iguals(Vista(fValors[fDarrera]), parValors))
                return fDarrera;
            const auto trobada = fIndex.find(parValors);
            if (trobada != fIndex.end())
                return fDarrera = trobada->second;
            const quint32 posicio = quint32(fValors.size());
            tTupla& tupla = fValors.emplace_back();
            for (std::size_t i = 0; i < N; ++i)
                tupla[i] = *parValors[i];
            fIndex.emplace(Vista(tupla), posicio);
            return fDarrera = posicio;
        }
        const tTupla& At(quint32 parPosicio) const { return fValors.at(parPosicio); }

    private:
        static tVista Vista(const tTupla& parTupla)
        {
            tVista vista;
            for (std::size_t i = 0; i < N; ++i)
                vista[i] = &parTupla[i];
            return vista;
        }
        static bool Iguals(const tVista& parA, const tVista& parB)
        {
            for (std::size_t i = 0; i < N; ++i)
                if (*parA[i] != *parB[i])
                    return false;
            return true;
        }
        struct tHash {
            std::size_t operator()(const tVista& parVista) const
            {
                std::size_t h = 0;
                // Each text hashed with the hash of those before it as its seed.
                for (const QString* t : parVista)
                    h = qHash(*t, h);
                return h;
            }
        };
        struct tIgual {
            bool operator()(const tVista& parA, const tVista& parB) const { return Iguals(parA, parB); }
        };
        // The index's keys point into the kept tuples, which a deque never moves.
        std::deque<tTupla> fValors;
        std::unordered_map<tVista, quint32, tHash, tIgual> fIndex;
        quint32 fDarrera = 0;
    };
    // The line's texts are shared, not moved out: the next line read over them keeps those of
    // the same characters (a document's lines share their codes), so that equal texts of a year
    // are mostly one copy and the lines rebuilt from the tuples find them in place.
    void Desa(const tLiniaAssentamentLG& parLinia, std::uint8_t parMarques);
    void Recupera(const tLinia& parLinia, tLiniaAssentamentLG& parDesti) const;
    void RecuperaAssentament(const tLinia& parLinia, tLiniaAssentamentLG& parDesti) const;
    tFontLiniesLG Font(std::uint8_t parMarca, const QDate& parInici, const QDate& parFi) const;

    // In blocks: a year is never copied to grow.
    std::deque<tLinia> fLinies;
    std::deque<std::uint8_t> fMarques;  // per line, which of the two tests it passes
    tValors<7> fCodis;
    tValors<9> fTercers;
    tValors<2> fTextos;
    bool fAmbRectifica = false;
};

// The balances of the subaccounts from parPrimer to parDarrer read once, on the first question,
// for the questions of one computation that would each run a query of their own: each answered
// as CalculaSubcomptes answers it on the same rows, without the group's title. A question with another set than 0, a
// department, or accounts outside the rows read is asked of CalculaSubcomptes itself.
class tSaldosComptesLG {
public:
    tSaldosComptesLG(tM72DadesDeThread& parContext, qint64 parPrimer, qint64 parDarrer);
    void Calcula(qint64 parCompte, int parPrimerMes, int parUltimMes, int parJoc, int parTipus, int parIdioma,
                 tResultatCalculaSubcomptes& parResultat);

private:
    struct tFila {
        qint64 Numero = 0;
        std::array<Money, 13> Deure, Haver;  // S_SUMA00_D..S_SUMA12_D, S_SUMA00_H..S_SUMA12_H
        Money AnteriorDeure, AnteriorHaver;
    };
    void Llegeix();

    tM72DadesDeThread& fContext;
    const qint64 fPrimer, fDarrer;
    bool fLlegides = false;
    std::vector<tFila> fFiles;
};

// The 316 columns of the bucket table, in order.
const QStringList& ColumnesTaulaIVA();
// The definition of the bucket table under that name ("LGTEM", or "LGTEMP" for the second
// part of an annual computation): amounts money 17.2, rates money 5.2, FALTA_IBAN a letter.
tM72DefTaula DefinicioTaulaIVA(const QString& parNom = QStringLiteral("LGTEM"));

// The period computation: fills the current record of the table (being appended or edited;
// COMP_ANTER already written) for the months of the year and posts it. Mode 0 a return
// period, 1 the annual summary. parCaixa becomes true when a collection or payment of the span
// was matched with its cash-basis invoice. With parGravaProrrata the definitive pro-rata
// computed for December is stored in the accounting settings (I_PROR_SIG). With parLinies the
// span's lines are taken from them instead of being read again. Database errors rise.
void CalculaIVAPeriode(tM72DadesDeThread& parContext, tM72TaulaMemoria& parTaula, int parAny, int parPrimerMes,
                       int parUltimMes, int parMode, int parIdioma, bool& parCaixa, bool parGravaProrrata = false,
                       const tLiniesComptabilitatLG* parLinies = nullptr);

// A span of CalculaIVAPeriodesJunts: computed as CalculaIVAPeriode computes it, into its
// table (being appended or edited, COMP_ANTER written), or without one into Fila (with
// COMP_ANTER, as CalculaFilaIVAPeriode gives it), Compensacio being COMP_ANTER.
struct tPeriodeIVAJunt {
    tM72TaulaMemoria* Taula = nullptr;
    int Any = 0;
    int PrimerMes = 1;
    int UltimMes = 12;
    int Mode = 0;
    bool GravaProrrata = false;
    bool SensePost = false;       // the table's row left being appended or edited, to be posted
    Money Compensacio;
    bool Caixa = false;           // as CalculaIVAPeriode's parCaixa
    QHash<QString, Money> Fila;   // without a table
};
// The spans computed on one walk of the lines read once, each with its own rules, each row as
// its own walk gives it: all are set up in their order, then walked, then written in order.
void CalculaIVAPeriodesJunts(tM72DadesDeThread& parContext, std::vector<tPeriodeIVAJunt>& parPeriodes, int parIdioma,
                             const tLiniesComptabilitatLG& parLinies);

// The row CalculaIVAPeriode writes for a return period (mode 0) of that year, kept without a
// table, with COMP_ANTER as given; a column it does not write reads 0, as the table's NULL.
QHash<QString, Money> CalculaFilaIVAPeriode(tM72DadesDeThread& parContext, int parAny, int parPrimerMes,
                                            int parUltimMes, const Money& parCompensacio, int parIdioma,
                                            const tLiniesComptabilitatLG* parLinies = nullptr);
// DonaDadesIVAComptabilitat's row of a return period (mode 0) without its table: the same
// year and COMP_ANTER, the columns as CalculaFilaIVAPeriode gives them.
QHash<QString, Money> DonaFilaIVAPeriode(tM72DadesDeThread& parContext, const QString& parPeriode, int parPrimerMes,
                                         int parUltimMes, int parIdioma, const tLiniesComptabilitatLG* parLinies = nullptr);

// The entry point: creates the table in parConnexio (a new connection the caller frees),
// appends its row and computes it. Mode 0 a return period ("1".."4" quarters, "1".."12"
// months), 1 the whole year (period "1"); any other mode gives the table without a row. In
// mode 1 with parXifresLiquidacions the year's settlement figures are added (RELI_*,
// FALTA_IBAN, RESLIQ_*). parGravaProrrata and parLinies: see CalculaIVAPeriode (the importers'
// path only; the settlement figures' periods take their lines from parLinies too).
tM72TaulaMemoria& DonaDadesIVAComptabilitat(tM72DadesDeThread& parContext,
                                            std::unique_ptr<tM72ConnexioTemporal>& parConnexio,
                                            const QString& parPeriode, int parPrimerMes, int parUltimMes,
                                            const QString& parTipusPeriode, bool parDevolucionsMensuals, int parMode,
                                            int parIdioma, bool& parCaixa, bool parXifresLiquidacions,
                                            bool parGravaProrrata = false,
                                            const tLiniesComptabilitatLG* parLinies = nullptr);

// The bases the importers need for the volume of operations, from the table's row.
void DonaBasesIVAComptabilitat(tM72TaulaMemoria& parTaula, tM72DadesDeThread& parContext, Money& parBases,
                               Money& parBasesCaixa, Money& parExemptesIntracomunitaries, Money& parExemptes,
                               Money& parExemptesSenseDeduccio, Money& parInversioSubjecteVendes,
                               Money& parEntregaBensInversio);

// The year of a return period (exercises not starting in January, entries after the end);
// with parLinies the entries after the end are looked for among them.
int DonaAnyPeriode(tM72DadesDeThread& parContext, const QString& parPeriode, int parPrimerMes, int parUltimMes,
                   const tLiniesComptabilitatLG* parLinies = nullptr);
// The year of I_INI_EJER.
int DonaAnyExercici(tM72DadesDeThread& parContext);
// COMP_ANTER of the table's record: the VAT to compensate from earlier periods (accounts 47000).
// With parSaldos the accounts' balances are taken from them.
void CalculaCompensacioAnterior(tM72DadesDeThread& parContext, tM72TaulaMemoria& parTaula, const QString& parPeriode,
                                int parPrimerMes, int parUltimMes, const QDate& parIniciPeriode, int parJoc,
                                int parIdioma, tSaldosComptesLG* parSaldos = nullptr);
// The result of the year's last period (from its first month to December); parLinies as in
// CalculaIVAPeriode.
Money CalculaResultatUltimPeriode(tM72DadesDeThread& parContext, int parPeriode, int parPrimerMes, int parIdioma,
                                  const tLiniesComptabilitatLG* parLinies = nullptr);
// The settlements' figures of the year; true when a refund can be paid. With parSaldos the
// accounts' balances are taken from them.
bool CalculaRelacioLiquidacions(tM72DadesDeThread& parContext, const QString& parIBAN, bool parDevolucionsMensuals,
                                int parIdioma, const Money& parUltimResultat, Money& parRELI_IIVA,
                                Money& parRELI_DEVM, Money& parRELI_ACOM, Money& parRELI_ADEV,
                                tSaldosComptesLG* parSaldos = nullptr);
// The periods' results recomputed (RESLIQ_95 to RESLIQ_98); parLinies as in CalculaIVAPeriode.
// With parUltimResultat, also CalculaResultatUltimPeriode's answer, from the same last period.
void CalculaResultatsLiquidacions(tM72DadesDeThread& parContext, const QString& parTipusPeriode,
                                  bool parDevolucionsMensuals, int parIdioma, Money& parRESLIQ_95,
                                  Money& parRESLIQ_96, Money& parRESLIQ_97, Money& parRESLIQ_98,
                                  const tLiniesComptabilitatLG* parLinies = nullptr, Money* parUltimResultat = nullptr);

// A text without "E:" passes; with it, the four characters after it must be the year before
// the exercise's last year.
bool EsDescripcioExerciciAnterior(tM72DadesDeThread& parContext, const QString& parText);

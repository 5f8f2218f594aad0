#pragma once

// Model 190 lines of one worker from the old payroll data: each monthly row of the worker group
// (an accumulation up to 2017, a salary record from 2018, copied into the import's work table) is
// classified and added into the worker accumulator, which is then written as the worker's lines
// of the payee work table REGIS. Both kinds of row are read through one field-name set; only the
// Social Security contributions come from elsewhere (the accumulation's own six fields, or the
// salary's own amount and else the settlement lines of PYLCS).

#include "M61TAULA.h"
#include "Money.h"
#include "OldUtilities.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>


// The field names of one kind of work-table row.
struct tFont190 {
    bool Salaris = false;
    QString NIFEMP, NIFTRA, CT_INF_1, ADMINIST, NUMERO, NUMVAR, Periode, NUMEMP;
    QStringList VUNIT, CANT;  // concepts 1 to 18
    QString BREN_PDI, BREN_PES, RREN_PDI, RREN_PES, BEXENTA;
    QString P_ENF_CC, P_ENFACC, P_ENF_IM, P_ENFAIM, P_ENFEIM, P_ACC_IM, P_ACCAIM, P_ACCEIM;
    QString RET_IRPF, MES_IRPF;
    QStringList Cotitzacions;  // the accumulation's contribution fields
    QString RETCC_M, MANUAL;   // the salary's
    // The work table's number of the record a row was copied from, whose concepts (VUNIT, CANT)
    // are read there; empty when the work table holds them (the accumulations).
    QString Registre;
};
// Accumulations (A_ fields, PYTRX up to 2017) and salaries (S_ fields, PYSAL from 2018).
const tFont190& FontAcumulats190();
const tFont190& FontSalaris190();

// A number field's amount, read straight from its bytes when they are a plain number (blanks, an
// optional minus, digits and at most four decimals): the amount AsMoney gives, which reads
// every other form and raises for what is no amount.
Money ImportCamp190(const TM61Camp& parCamp);
// A number field's whole value, read straight from its bytes when they are blanks around an
// optional minus and at most 18 digits: the value AsInteger gives, which reads every other form.
qint64 EnterCamp190(const TM61Camp& parCamp);

// The fields every row of a worker group is read by, found once on the open work table: a
// year's rows read them thousands of times.
struct tCampsFont190 {
    tCampsFont190(const tFont190& parFont, TM61Taula& parOrigen);
    TM61Camp NIFEMP, NIFTRA, CT_INF_1, ADMINIST, NUMERO, NUMVAR, Periode;
    TM61Camp BREN_PDI, RREN_PDI, BREN_PES, RREN_PES, BEXENTA, MES_IRPF;
    std::array<TM61Camp, 6> IT;  // P_ENF_IM, P_ENFAIM, P_ENFEIM, P_ACC_IM, P_ACCAIM, P_ACCEIM
    // The row's own contributions: the accumulation's fields, or the salary's one; and the
    // salary's mark of one entered by hand.
    std::vector<TM61Camp> Cotitzacions;
    std::optional<TM61Camp> MANUAL;
    // Whether some field of IT holds an amount other than zero.
    bool AmbIT() const;

private:
    // With the six numbers side by side in the record, the bytes of all six at zero; else empty.
    QByteArray fZerosIT;
};

// The fields of an open table found once each, by the address of the name a call writes: every
// worker's lines write the same fields of REGIS. Numbers are assigned with the decimals found
// with the field.
class tCampsTaula190 {
public:
    explicit tCampsTaula190(TM61Taula& parTaula) : fTaula(parTaula) {}
    // parNom: a name with static storage (a literal, or a text made once and kept).
    TM61Camp& operator()(const char* parNom);
    TM61Camp& operator()(const QString& parNom);
    // Values given to the engine's assignment without the fields' checks around it (a text is
    // padded with blanks or cut to the width, a number right-aligned); a value the field would
    // refuse, a memo or a field of another kind goes through the field's assignment. The record
    // must be being edited.
    void PosaText(const char* parNom, const QString& parValor);
    void PosaEnter(const char* parNom, qint64 parValor);
    void PosaImport(const char* parNom, const Money& parValor);
    void PosaImport(const QString& parNom, const Money& parValor);
    // parNom: a text made once and kept. parBytes: already in the table's code page.
    void PosaBytes(const QString& parNom, QByteArrayView parBytes);
    void PosaEnter(const QString& parNom, qint64 parValor);

private:
    struct tCamp {
        TM61Camp Camp;
        int Decimals;
        const void* Clau;
        FIELD4* Motor;
        qsizetype Amplada;
        // A text or a number of the record's bytes, written in place.
        bool Text, Numero;
    };
    void PosaBytes(tCamp& parCamp, QByteArrayView parValor);
    // parLatin1 names the field unless parNom does. The lines ask their fields in the same
    // order each time: the one after the last asked is tried first.
    tCamp& Camp(const void* parClau, const char* parLatin1, const QString* parNom)
    {
        if (fSeguent < fCamps.size() && fCamps[fSeguent]->Clau == parClau)
            return *fCamps[fSeguent++];
        return BuscaCamp(parClau, parLatin1, parNom);
    }
    tCamp& BuscaCamp(const void* parClau, const char* parLatin1, const QString* parNom);
    TM61Taula& fTaula;
    // In the order first asked, each where it was made as the list grows.
    std::vector<std::unique_ptr<tCamp>> fCamps;
    std::unordered_map<const void*, size_t> fPosicions;
    size_t fSeguent = 0;
};

// The tables a worker group is read and written with. PYLCS is needed for salaries only.
struct tTaulesTreballador190 {
    TM61Taula& Origen;  // the work table, on the group's current row
    TM61Taula& PYINI;
    TM61Taula& PYEMP;
    TM61Taula& PYTRA;
    TM61Taula& PYCON;
    TM61Taula& PYINT;
    TM61Taula* PYLCS;
    TM61Taula* Mensuals;  // the salaries the rows were copied from, for salaries only
    TM61Taula& PYINIAnterior;
    TM61Taula& PYTRAAnterior;
    TM61Taula& PYINTAnterior;
    TM61Taula& REGIS;
    tCampsTaula190& CampsREGIS;
    tCampsTaula190& CampsPYTRA;
};

// One ordinary block of the accumulator.
struct tBloc190 {
    Money Diners, RetencioDiners, Especie, IngresEspecie, IngresRepercutit, Cotitzacions, PrestacionsIT, RetencioIT;
    std::array<Money, 12> RetencionsMes{};
    // Whether any of the eight amounts is not zero (the monthly withholdings do not count).
    bool TeImports() const;
};

// Key ("A", or "E" for the rules of the withholding rate and contract) and subkey of the worker.
struct tClau190 {
    QString Clau;
    int Subclau = 0;
};

// The blocks of one worker group: arrears and current year, each with relation 1 and 2; and the
// exempt income of key L (subkeys 01, 05 and 24), for arrears and for the current year.
class AcumuladorTreballador190 {
public:
    static constexpr int kAtrasos = 0, kActual = 1;
    static constexpr int kGeneral = 0, kSeverance = 1, kClasseP = 2;
    tBloc190& Bloc(int parExercici, bool parRelacio2) { return fBlocs[size_t(parExercici * 2 + (parRelacio2 ? 1 : 0))]; }
    Money& Exempt(int parExercici, int parTipus) { return fExempts[size_t(parExercici * 3 + parTipus)]; }
    void Buida();
    // DonaClauPercepcio190 of the worker record PYTRA is on, worked out once for its rows.
    const tClau190& ClauTreballador(TM61Taula& parPYINI, TM61Taula& parPYTRA);

    // Beside the blocks: the worker record's contribution revision waiting for the first
    // current-year row, and the group's worker record (the last to leave) with its leaving date.
    Money Pendent;
    long RegistreTreballador = 0;
    m61::TDateTime BaixaTreballador = 0;

private:
    std::array<tBloc190, 4> fBlocs{};
    std::array<Money, 6> fExempts{};
    const TM61Taula* fTaulaClau = nullptr;
    long fRegistreClau = 0;
    tClau190 fClau;
};

tClau190 DonaClauPercepcio190(TM61Taula& parPYINI, TM61Taula& parPYTRA);
// "L_RET_M1" .. "L_RET_M12", made once: every line writes and reads the twelve of them.
const QString& CampRetencioMes190(int parMes);

// Whether a contract shorter than a year is not followed, the next day, by a general contract of
// the same worker in the work table (through a chain of short contracts). The work table and
// PYTRA go back where they were.
bool EsContracteCurtSenseContinuitat(const tFont190& parFont, TM61Taula& parPYTRA, TM61Taula& parOrigen);
// "2" for a short contract without continuity, else "1"; parCurt: the work table's short-contract
// field, found once (every row asks it).
QString DonaTipusRelacio190(const tFont190& parFont, const TM61Camp& parCurt, TM61Taula& parPYTRA, TM61Taula& parOrigen);
// Whether the field reads as parText (plain ASCII), told from its bytes when it is a text of
// the record (without their trailing blanks: plain ASCII reads the same in every code page).
bool EsText190(const TM61Camp& parCamp, QLatin1StringView parText);
// Whether the field reads as "S".
bool EsMarcaS190(const TM61Camp& parCamp);
// Whether the field's text without the blanks around it is parText (plain ASCII), told from its
// bytes when they are plain ASCII text of the record, else from the field's text.
bool EsTextSenseBlancs190(const TM61Camp& parCamp, QLatin1StringView parText);
// Whether the field's text holds the letter (plain ASCII), told from its bytes when they are
// plain ASCII text of the record, else from the field's text.
bool TeLletra190(const TM61Camp& parCamp, char parLletra);
// Whether any concept of the worker's agreement is of class "E" (in kind).
bool ConveniTeConcepteEspecie(TM61Taula& parPYCON, TM61Taula& parPYTRA);

// Adds the work table's current row into the accumulator.
void AcumulaRegistreTreballador190(const tFont190& parFont, const tCampsFont190& parCamps,
                                   AcumuladorTreballador190& parAcumulador, const tTaulesTreballador190& parTaules);
// Writes the group's lines into REGIS and clears what it wrote; PYTRA and PYEMP go back.
void GravaLiniesTreballador190(AcumuladorTreballador190& parAcumulador, const tTaulesTreballador190& parTaules);

// Family counts of the worker (selectors as the REGIS fields list them, 0 to 11).
int CompteDescendents(TM61Taula& parPYTRA, int parAny, int parSelector);
int CompteAscendents(TM61Taula& parPYTRA, int parAny, int parSelector);
// How the k-th descendant (1 to 3, by year of birth) is computed: 1 whole, 2 half, 0 none.
int DonaComputFill(TM61Taula& parPYTRA, int parAny, int parK);
// The spouse's NIF right-aligned in 9 characters for family situation 2, else nine blanks.
QString DonaNIFConjuge(TM61Taula& parPYTRA);
// The province of a locality text: its first two characters when both are digits, else blanks.
QString DonaProvincia190(const QString& parLocalitat);

#pragma once

// Model 390 (annual VAT summary), the logic half of its window: the box computation that the
// window and every import run on a row of TX390, the automatic quotas and deductible blocks of
// the window's exits, the checks of typed boxes and the small routines the importer shares. A
// split of the unit TX.Processos.Declaracio390 that links no widgets.

#include "DeclarationLogic.h"
#include "M72.Defs.Tipus.h"
#include "Money.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <set>

class tM72Taula;
class tM72DadesDeThread;
class DbConnection;

class tTXMantenimentDeclaracio390_B : public tTXMantenimentDeclaracioAbsMF_B {
    Q_OBJECT
public:
    explicit tTXMantenimentDeclaracio390_B(QObject* aOwner, tM72DadesDeThread* parContext = nullptr)
        : tTXMantenimentDeclaracioAbsMF_B(aOwner, QStringLiteral("390"), parContext)
    {
    }
};

// Operation numbers of the model's window, report group and draft sheet.
constexpr int cOperacioFinestra390 = 10130;
constexpr int cTagLlistats390 = 10160;
constexpr int cTagLlistaFitxa390 = 10180;

// "D_033" for box 33.
QString CampCasella390(int parCasella);

// One TX390 row as the computation sees it: fields by name, and the edit state of its dataset.
class tTXFila390 {
public:
    virtual ~tTXFila390() = default;
    virtual QVariant Valor(const QString& parCamp) const = 0;
    virtual void Posa(const QString& parCamp, const QVariant& parValor) = 0;
    // In edit or insert state.
    virtual bool Editant() const = 0;
    virtual void Edita() = 0;
    virtual void Grava() = 0;
};

// The current row of an open table.
class tTXFila390Taula : public tTXFila390 {
public:
    explicit tTXFila390Taula(tM72Taula& parTaula) : fTaula(parTaula) {}
    QVariant Valor(const QString& parCamp) const override;
    void Posa(const QString& parCamp, const QVariant& parValor) override;
    bool Editant() const override;
    void Edita() override;
    void Grava() override;

private:
    tM72Taula& fTaula;
};

// ---- The frame of a pass, shared by this edition's computation and the earlier editions'
// The values of one pass: a box computed earlier in the pass, else the stored one.
class tTXPas390 {
public:
    explicit tTXPas390(const tTXFila390& parFila);
    Money operator()(const QString& parCamp) const;
    Money operator()(int parCasella) const { return (*this)(CampCasella390(parCasella)); }
    template <class tCaselles>
    Money Suma(const tCaselles& parCaselles) const
    {
        Money suma;
        for (int c : parCaselles)
            suma += (*this)(c);
        return suma;
    }
    Money Suma(std::initializer_list<int> parCaselles) const { return Suma<std::initializer_list<int>>(parCaselles); }
    void Posa(int parCasella, const Money& parValor);
    // The box keeps its value (computed or stored) as a result of the pass.
    void Deixa(int parCasella) { Posa(parCasella, (*this)(parCasella)); }
    Money Calculat(const QString& parCamp) const { return fCalculats.value(parCamp); }

private:
    const tTXFila390& fFila;
    QHash<QString, Money> fCalculats;
};
// The head of a pass: the cash-basis boxes cleared outside that regime, the accrued totals [33],
// [34] and [47].
void CalculaMeritats390(const tTXFila390& parFila, tTXPas390& v);
// The tail of a pass, once the edition's deductible total [64] is in it: [65], the modules and
// agricultural results, [84], the common territory's shares or [85]/[86], [108], the cash-basis
// recipient's boxes and [155], [172], [189].
void CalculaResultats390(const tTXFila390& parFila, tTXPas390& v);
// Writes the pass's boxes into the row when one differs from (or is missing in) the stored row,
// posting it unless the caller had it in edit or insert; false when nothing differed.
bool EscriuPas390(tTXFila390& parFila, const tTXPas390& v);

// The deductible subtotals a computation may rebuild from their per-rate boxes.
enum tTX390Subtotal {
    ts390_048, ts390_049, ts390_512, ts390_513, ts390_050, ts390_051, ts390_520, ts390_521, ts390_052,
    ts390_053, ts390_054, ts390_055, ts390_056, ts390_057, ts390_058, ts390_059, ts390_597, ts390_598
};
using tTX390Subtotals = std::set<tTX390Subtotal>;

// Derives every total, subtotal asked for and result of the row and clears the boxes its
// regime rules out. Nothing is touched when every target already holds its value (false);
// otherwise all targets are written and the row is posted unless the caller had it in edit.
bool CalculaCaselles390(tTXFila390& parFila, const tTX390Subtotals& parSubtotals);
bool CalculaCaselles390(tM72Taula& parTaula, const tTX390Subtotals& parSubtotals);
// The model's computation after an edit or an import: no subtotal rebuilt.
bool Recalcula390(tM72Taula& parTaulaDeclaracio);

// Reads a written 390 back and runs the model's computation on it.
void RecalculaDeclaracioImportada390(tM72DadesDeThread& parThread, DbConnection& parConnexio, int parEmpresa,
                                     const QString& parPeriode, int parNumDec);

// ---- Exits of the window's editors
// The quota box proposed for a base box (base x rate / 100, to four decimals ties to even,
// then to cents); 0 for a box that is not an automatic base.
struct tParellaQuota390 {
    int Base, Quota;
    Money Tipus;
};
const QList<tParellaQuota390>& ParellesQuota390();
// The pair of the base box parCasella; nullptr when it has none.
const tParellaQuota390* ParellaDeBase390(int parCasella);
Money QuotaAutomatica390(const Money& parBase, const Money& parTipus);
// The two subtotals of the deductible block a box belongs to; empty for other boxes.
tTX390Subtotals SubtotalsDeCasella390(int parCasella);
// The box number of "D_605" (the letter in either case, three ASCII digits); 0 for a field of
// another shape.
int NumeroCasella390(const QString& parCamp);

// ---- Checks of typed boxes (true: accepted)
// 0, 1, 1.25, 1.35 or 1.5 exactly.
bool ValidaIndexCorrector390(const QString& parValor);
// Agricultural index: empty while the row's code is empty; otherwise 0 < index <= 0.999.
bool ValidaIndexAgricola390(const QString& parValor, const QString& parCodi);
// A key of activity from 0 to 6 (empty is 0).
bool EsClau390Valida(const QString& parText);
// Not below zero (empty or unreadable is 0).
bool EsImport390Positiu(const QString& parText);

// ---- The company row, read once per run
// E_NIF, E_NOMBRE, E_SII of the company into parDades (empty when there is no row).
void DonaDadesEmpresa390(DbConnection& parConnexio, int parEmpresa, tM72Opcions& parDades);
// E_SII = "S", reading the row into parDades when it is still empty.
bool EsEmpresaSII390(DbConnection& parConnexio, int parEmpresa, tM72Opcions& parDades);

// The holder's name "SURNAMES, NAME" split for a representative line: the name after the first
// comma (all of it without comma) and the surnames before it, letters normalised and trimmed.
void SeparaNomCognoms390(const QString& parNom, QString& parNomPropi, QString& parCognoms);

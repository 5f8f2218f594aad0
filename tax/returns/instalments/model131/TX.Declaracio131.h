#pragma once

// Model 131 (quarterly income-tax instalment under objective estimation, modules): its logic
// half, the box computation, a line's result when its percentage or net yield changes, the
// reference magnitude of the deduction, the validations of boxes 09 and 11, and the importer,
// which fills the five activity lines from the modules activities of the company or of the
// partnership it belongs to.

#include "DeclarationLogic.h"
#include "Money.h"
#include "TX.ProcessosImportacio.h"

#include <array>

class tM72Taula;

class tTXMantenimentDeclaracio131_B : public tTXMantenimentDeclaracioAbsMF_B {
    Q_OBJECT
public:
    explicit tTXMantenimentDeclaracio131_B(QObject* aOwner, tM72DadesDeThread* parContext = nullptr)
        : tTXMantenimentDeclaracioAbsMF_B(aOwner, QStringLiteral("131"), parContext)
    {
    }
};

struct tLinia131 {
    QString Activitat;  // epigraph without capital "A"
    Money Rendiment;
    Money Percentatge;
    Money Resultat;
};

struct tCaselles131 {
    std::array<tLinia131, 5> Linies{};
    std::array<Money, 16> Caselles{};  // boxes 01 to 15 (index 0 unused)
};

// Boxes 01, 02, 04, 06, 07, 10, 13 and 15 from the lines and the typed boxes.
void CalculaCaselles131(tCaselles131& parDeclaracio);
// The same on a return row: the computed boxes recomputed from its lines and typed boxes.
void RecalculaRegistre131(tTXRegistre& parDesti);
bool Recalcula131(tM72Taula& parTaulaDeclaracio);

// A line's result after its percentage or net yield is typed: the automatic result follows the
// new value; a result typed by hand becomes 0.
Money ResultatLinia131(const Money& parPercentatge, const Money& parRendiment, const Money& parResultat,
                       const Money& parNouPercentatge, const Money& parNouRendiment);
// The same on the return row for line 1 to 5, parCampCanviat "D_Pnn" or "D_Rnn" typed as text;
// false when the typed value equals the stored one (nothing written).
bool RecalculaLinia131(tM72Taula& parTaulaDeclaracio, int parLinia, bool parPercentatge, const QString& parText);

// The previous year's four quarters' yields; the sentinel when that database is not open or
// they add up to 0.
Money MagnitutReferencia131(tM72DadesDeThread& parContext, int parEmpresa);
// Box 09 typed: between 0 and 100; blank becomes the deduction for the reference magnitude.
bool ValidaDeduccio131(tM72DadesDeThread& parContext, int parEmpresa, QString& parText);
// Box 11 against box 10.
bool ValidaNegatius131(const Money& parCasella10, const QString& parText);

class tTX72ProcessosImportacio131 : public tTXProcessosImportacio {
public:
    tTX72ProcessosImportacio131() : tTXProcessosImportacio(QStringLiteral("tTX72ProcessosImportacio131")) {}

    tTXConjuntTipusImportacionsDisponibles DonaTipusImportacionsDisponibles(
        tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
        bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const override;
    void CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula, const tTXRegistre& parOrigen,
                              tTXRegistre& parDesti) const override;
    bool Importa1EmpresaDeModuls(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                 const QList<tTXRegistre>& parModuls, int& parFila, int parDeclaracioDesti,
                                 bool parComplementaria) const override;
    // The partnership dialog for one company (OnDemanaDadesSocietat131); false when cancelled.
    bool DemanaDadesSocietatModuls(int parEmpresa, int& parEmpresaSocietat, Money& parPercentatge) const override;
};

constexpr int cOperacioFinestra131 = 10122;
constexpr int cTagLlistats131 = 10152;
constexpr int cTagLlistaFitxa131 = 10052;
constexpr int cTextDeduccio131 = 31230;
constexpr int cTextNegatius131 = 31231;
constexpr int cTextEpigrafsNoCarregats131 = 28450;
constexpr int cTextModulsNoCarregats131 = 28451;

// Registers the importer of model 131; the program's start-up calls it.
void InstallaImportador131();

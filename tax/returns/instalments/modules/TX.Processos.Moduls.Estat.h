#pragma once

// A part of the modules window (TX.Processos.Moduls) without its widgets: the company, epigraph
// and activity shown, the window's state and counters, what an edit or a command does to the
// activity before it is recomputed and saved, and the button records of each position. The
// window shows this state in its grids and forwards the user's typing here.

#include "ButtonBarRules.h"
#include "TX.Processos.Moduls_B.Calcul.h"
#include "TX.Processos.Moduls_B.h"

#include "M72.Defs.Tipus.h"

// The focus positions of the window (40: the button bar).
enum tTXPosicioModuls : int {
    tpmCodi = 0, tpmEpigraf = 1, tpmIRPFPrevist = 2, tpmIRPFReal = 3, tpmIVAPrevist = 4, tpmIVAReal = 5,
    tpmComissions = 6, tpmQuotesSuportades = 7, tpmDevolucio = 8, tpmObservacions = 9, tpmBotons = 40,
};

// What came of showing an activity.
enum class tTXResultatMostra {
    NoTrobada,  // no activity for the movement
    Mostrada,
    NoMostrada,  // found, but its company or epigraph cannot be loaded: nothing is shown
};

enum class tTXResultatEpigraf { Trobat, NoTrobat, Exclos2016 };

class tTXEstatModuls {
public:
    explicit tTXEstatModuls(TTXModulsF_B& parLogica);

    tEstat Estat = etBuit;
    int Posicio = tpmCodi;
    bool TeDretModificar = true;
    bool Recalculant = false;
    int NumeroActivitatsEmpresa = 1;
    int PrimeraEmpresaDeclaracio = -1;
    int UltimaEmpresaDeclaracio = -1;
    bool CalcularSobreReal = false;
    bool Moduls_IRPF_IVA_Iguals = false;
    tTXEmpresaDades TXEmpresaDades;
    tTXModulsEpigraf Moduls;  // the epigraph shown and its module lines
    tTXActivitatDades TXActivitatDades;
    // Why the last activity could not be shown or saved.
    QString Missatge;

    TTXModulsF_B& Logica() { return fLogica; }
    bool TeComissions() const { return !Moduls.TpcComissionsEpigraf.isZero(); }
    bool TeModulIRPF(int parFila) const;
    bool TeModulIVA(int parFila) const;

    // The window emptied; the company bounds stay.
    void PosaTotEnBlanc();
    bool MostraEmpresa(int parEmpresa);
    tTXResultatEpigraf MostraEpigraf(const QString& parEpigraf);
    // Loads by the movement from the company, epigraph and order given (the window's fields).
    tTXResultatMostra MostraActivitatMoviment(tTXModulsMoviments parMoviment, int parEmpresa, const QString& parEpigraf,
                                              int parOrdre);
    void ActualitzaCalcularSobreReal();
    // The activity's results from its units and data.
    void Recalcula();
    // Saves (insert in state etAlta) and keeps the counters; false with Missatge set.
    bool GravaActivitatActual();

    void CalculaPrimeraUltimaEmpresa();
    int DonaNumeroActivitats(int parEmpresa);
    int DonaSeguentOrdre(int parEmpresa);
    bool HiHaMaximActivitats() const { return NumeroActivitatsEmpresa == 4; }
    // " name " of the user, or " code " when unknown.
    QString DonaNomUsuari(const QString& parCodi);
    // Defaults of a new activity: 5 % reduction, single premises, the quarters' days, 1,800 hours.
    void InicialitzaActivitatNova();

    // ---- Typing: the value stored, the activity recomputed.
    void PosaUnitatsIRPF(int parFila, bool parReal, const Money& parUnitats);
    void PosaUnitatsIVA(int parFila, bool parReal, const Money& parUnitats);
    void PosaComissio(int parTrimestre, const Money& parImport);
    void PosaQuotesSuportades(const Money& parImport);
    void PosaDevolucioAltresPaisos(const Money& parImport);
    // IRPF personnel units copied into the VAT lines (module 26, or the same module).
    void CopiaUnitatsIRPFAIVA(int parFila);

    // ---- Commands
    // Real units and data dropped (real mode), or the forecast spread over the forecast days
    // into the real figures (forecast mode); the activity recomputed.
    void CanviaPrevistosReals();
    // The options of the activity data dialog and their answers applied.
    tM72Opcions OpcionsDadesActivitat() const;
    void AplicaDadesActivitat(const tM72Opcions& parRespostes);
    // The extended personnel dialog: a VAT line of module 27, 56 or 59.
    bool UsaDetallPersonalE() const;
    tM72Opcions OpcionsDetallPersonal() const;
    void AplicaDetallPersonal(const tM72Opcions& parRespostes);

    // The minimum VAT quota on the real figures (0 on the forecast) and the input VAT shown.
    Money QuotaMinima() const;
    Money OperacionsCorrents() const;
    Money SumaQuotes() const;

    // ---- Button records of the position (access: the profile's right to an operation).
    void PreparaBotons(tModificacionsAFerAControls& parModificacions,
                       const std::function<bool(int parOperacio)>& parTeAcces) const;

private:
    void RecalculaAmbModeCanviat(bool parModeAnterior);
    TTXModulsF_B& fLogica;
};

constexpr int cOperacioModuls = 10137;
constexpr int cTagMenuLlistatsModuls = 10173;
constexpr int cOperacioFitxaModuls = 28580;
constexpr int cOperacioCorrespondencia = 1044;
constexpr int cTextEpigrafSenseModulsFinestra = 28225;
constexpr int cTextEpigrafExclos2016Finestra = 28226;
// An activity found whose company or epigraph cannot be loaded: shown empty, never saved over.
constexpr int cTextActivitatNoMostrada = 48802;

#pragma once

// tTXProcessosImportacio: the common base of every return model's importer. An importer is a
// stateless object of its model's class (tTX72ProcessosImportacio111...): every hook is a
// const virtual operation, so one object serves any number of runs and keeps nothing between
// calls. The base decides which origins a return offers, copies returns between periods and
// declaration numbers, and hands the sibling products' data to the model's per-company hooks.
// Every value reaches SQL as a parameter; a copy writes the header and the detail rows of a
// return in one transaction, so a failure leaves the destination as it was.

#include "M72.BD.h"
#include "M72.Defs.TaulaTemporal.h"
#include "Money.h"
#include "TX.Defs.VarTX.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <set>

class DbConnection;
class DbQuery;
class tTXDadesDeThread;

// The origins of an import; the ordinal is the origin's bit in the offered set.
enum tTXTipusImportacionsDisponibles {
    tTXImportacio_Original,
    tTXImportacio_PeriodeAnterior,
    tTXImportacio_LEDGA7,
    tTXImportacio_LEDGA7_200_PatrimoniNet1,
    tTXImportacio_KORVA7,
    tTXImportacio_SALARO7M61,
    tTXImportacio_SALARO7,
    tTXImportacio_PLEXORA7_200_PatrimoniNet1,
    tTXImportacio_PLEXORA7_200_PatrimoniNet2,
    tTXImportacio_AcumulaPercepcions,
    tTXImportacio_Moduls,
    tTXImportacio_Acumula303,
    tTXImportacio_200_PagamentsFraccionats202
};
constexpr int cNumTipusImportacio = 13;
using tTXConjuntTipusImportacionsDisponibles = std::set<tTXTipusImportacionsDisponibles>;

// Which return of a period a copy reads or writes.
enum tTXTipusDeclaracioaImportar { tdi_Normal, tdi_ComplementariaoSustitutiva, tdi_Ultima };

// One origin: the answer of the question "Origen" and the language text of its item.
struct tTXOrigenImportacio {
    tTXTipusImportacionsDisponibles Tipus;
    const char* Resposta;
    int Text;
};
// In the order of the enumeration.
const std::array<tTXOrigenImportacio, cNumTipusImportacio>& OrigensImportacio();
// The item text of an origin: 25816 instead of 25801 when the period is the second instalment.
int TextOrigenImportacio(tTXTipusImportacionsDisponibles parTipus, tPeriode parPeriode);

// One row by field name (names compared in upper case). Values set with Posa are the ones
// a copy writes.
class tTXRegistre {
public:
    tTXRegistre() = default;
    // The current row of the query.
    static tTXRegistre DeConsulta(const DbQuery& parQuery);

    bool Te(const QString& parCamp) const { return fValors.contains(parCamp.toUpper()); }
    QVariant Valor(const QString& parCamp) const { return fValors.value(parCamp.toUpper()); }
    void Posa(const QString& parCamp, const QVariant& parValor);
    // A value the copy hooks may read (the destination's key) that is not written.
    void PosaLectura(const QString& parCamp, const QVariant& parValor) { fValors.insert(parCamp.toUpper(), parValor); }
    // The fields given a value with Posa, in the order they were first set.
    const QStringList& Escrits() const { return fEscrits; }

private:
    QHash<QString, QVariant> fValors;
    QStringList fEscrits;
};

// The error table of an import: "TEMPORAL" (NUMERO, ERRORES) in a local connection of its own.
struct tTXErrorsImportacio {
    std::unique_ptr<tM72ConnexioTemporal> Connexio;
    tM72TaulaMemoria* Taula = nullptr;
    // Adds one problem.
    void Afegeix(int parNumero, const QString& parError);
    bool Buida() const { return !Taula || Taula->RecordCount() == 0; }
};
// The definition of the error table.
tM72DefTaula DefinicioTaulaErrorsImportacio();
// Builds the table in a new local connection.
void CreaTaulaTemporalErrors(tTXErrorsImportacio& parErrors);

// What an import needs of the desktop. The program installs the windows' half at start-up;
// left empty, no message is shown, no progress window exists and nothing is cancelled.
struct tTXEntornImportacio {
    // A warning with OK, caption text 100.
    std::function<void(const QString& parText)> Avis;
    // The process protocol's progress window: whether it is shown, its bar's maximum (made
    // visible), one step, its text, whether Cancel was pressed, and moving it off screen.
    std::function<bool()> HiHaProgres;
    std::function<void(int parMaxim)> ProgresMaxim;
    std::function<void()> ProgresAvanca;
    std::function<void(const QString& parText)> ProgresText;
    std::function<bool()> Cancelat;
    std::function<void()> AmagaProgres;
    // Pending window messages, once per row of a walk.
    std::function<void()> ProcessaMissatges;
    // The error list in the preview, for the model.
    std::function<void(const QString& parModel, tTXErrorsImportacio& parErrors)> MostraLlistaErrors;
};
tTXEntornImportacio& EntornImportacio();

// The language text of that number with each "%s" replaced in turn.
QString TextImportacio(int parNumero, const QStringList& parArguments = {});

// The base importer. NomClasse ends in the model code ("tTX72ProcessosImportacio111").
class tTXProcessosImportacio {
public:
    explicit tTXProcessosImportacio(const QString& parNomClasse);
    virtual ~tTXProcessosImportacio() = default;
    tTXProcessosImportacio(const tTXProcessosImportacio&) = delete;
    tTXProcessosImportacio& operator=(const tTXProcessosImportacio&) = delete;

    const QString& NomClasse() const { return fNomClasse; }
    // The last three characters of the class name.
    QString Model() const { return fNomClasse.right(3); }
    QString TaulaCapcalera() const { return QStringLiteral("TX") + Model(); }

    // ---- Operations of the base
    // The company filed the model in the previous exercise (E_<model> = "S" there); false
    // when that database is not open.
    bool ExisteixDeclaracioEnExerciciAnterior(tM72DadesDeThread& parThread, int parEmpresa) const;
    // The first return of that company and period copied into parDesti (nothing when the
    // header table is not defined or there is no such return).
    void CopiaValorsDeclaracioARegistreDesti(tM72DadesDeThread& parThread, int parEmpresaOrigen,
                                             tPeriode parPeriodeOrigen, tTXRegistre& parDesti) const;
    // "TX" + model + "A" .. "K", as far as they are defined.
    QStringList DonaTaulesDetallDeclaracio(tM72DadesDeThread& parThread) const;
    // One detail table's copy, inside the caller's transaction on the company connection.
    void CopiaRegistresDetall(tM72DadesDeThread& parThread, const QString& parTaula, int parEmpresa,
                              int parNumDecOrigen, tPeriode parPeriodeOrigen, DbConnection& parConnexioOrigen,
                              int parNumDecDesti, tPeriode parPeriodeDesti) const;
    // False for the key, presentation and payment fields that a copy never carries.
    static bool EsCampCopiableDeclaracio(const QString& parNomCamp);

    // ---- Hooks
    virtual tTXConjuntTipusImportacionsDisponibles DonaTipusImportacionsDisponibles(
        tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
        bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const;
    // The fields of the named table from parOrigen into parDesti (CopiaCampsSegonsDefinicio).
    virtual void CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula,
                                      const tTXRegistre& parOrigen, tTXRegistre& parDesti) const;
    virtual bool Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7, tPeriode parPeriodeDesti,
                                         bool parEsComplementariaDesti, int parDeclaracioDesti,
                                         tTXErrorsImportacio& parTaulaTemporalErrors) const;
    virtual bool Importa1EmpresaDeLEDGA7Comunera(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7,
                                                 tPeriode parPeriodeDesti, bool parEsComplementariaDesti,
                                                 int parDeclaracioDesti, int parEmpresaComunera,
                                                 const Money& parPercentatge, const QString& parModalitat,
                                                 const QString& parTipus,
                                                 tTXErrorsImportacio& parTaulaTemporalErrors) const;
    virtual bool Importa1EmpresaDeLEDGA7Pagina(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7,
                                               tPeriode parPeriodeDesti, bool parEsComplementariaDesti,
                                               int parDeclaracioDesti, tTXErrorsImportacio& parTaulaTemporalErrors,
                                               const QString& parNomPestanya) const;
    virtual bool Importa1EmpresaDeKORVA7(int parEmpresa, tTXDadesDeThread& parDadesThreadKORVA7, tPeriode parPeriodeDesti,
                                         bool parEsComplementariaDesti, int parDeclaracioDesti,
                                         tTXErrorsImportacio& parTaulaTemporalErrors) const;
    // parDadesThread is none for the previous product generation's payroll data.
    virtual bool Importa1EmpresaDeSALARO7(int parEmpresa, tTXDadesDeThread* parDadesThread, tPeriode parPeriodeDesti,
                                          bool parEsComplementariaDesti, int parDeclaracioDesti) const;
    // parModuls are the modules rows of the period, parFila the current one. True when the
    // hook consumed its company's rows and left parFila on the next company's first row;
    // on false the caller moves one row on.
    virtual bool Importa1EmpresaDeModuls(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                         const QList<tTXRegistre>& parModuls, int& parFila, int parDeclaracioDesti,
                                         bool parComplementaria) const;
    virtual bool ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                    bool parComplementaria, int parDeclaracioDesti, const QString& parClauPerceptor) const;
    virtual bool DemanaDadesComunera(int parEmpresa, int& parEmpresaComunera, Money& parPercentatge,
                                     QString& parModalitat, QString& parTipus) const;
    virtual bool DemanaDadesSocietatModuls(int parEmpresa, int& parEmpresaSocietat, Money& parPercentatge) const;
    virtual bool ImportaDeModuls(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                 bool parComplementaria, int parDeclaracioDesti) const;
    virtual bool ImportaAcumula303(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                   bool parComplementariaFormulari, int parDeclaracioDesti) const;
    virtual bool Importa1EmpresaDePLEXORA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7,
                                           tPeriode parPeriodeDesti, bool parEsComplementariaDesti,
                                           int parDeclaracioDesti, tTXErrorsImportacio& parTaulaTemporalErrors,
                                           const QString& parNomPestanya) const;
    virtual bool ImportaAcumula202(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                   bool parComplementaria, int parDeclaracioDesti, const tM72Opcions& parOpcions) const;
    // Called for each destination return a copy wrote (parDesti: its row before the copy), inside
    // the transaction that wrote it, so that what the model derives from the copied return is
    // stored with it.
    virtual void AcabaDeclaracioCopiada(tM72DadesDeThread& parThread, DbConnection& parConnexio,
                                        const tTXRegistre& parDesti) const;
    // Copies the returns of a period (or one company's) into another period or number. False
    // when a destination return had no origin: one company, or the companies named by
    // message 25734 for every company. Raises the database layer's errors; a failed company
    // keeps its destination return as it was.
    virtual bool ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriodeOrigen,
                                  tTXTipusDeclaracioaImportar parEsComplementariaOrigen, DbConnection& parConnexioOrigen,
                                  tPeriode parPeriodeDesti, tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                                  int parNumeroDecOrigen, int parNumeroDecDesti) const;

private:
    QString fNomClasse;
};

// The field copy of one table definition: copiable fields the origin has, a NULL clearing the
// destination, Booleans never. A "3P" row's D_FINI_PIM of TX202 moves a year on (29 February
// becomes 28 February). D_USUARIO takes parUsuari when the definition has it.
void CopiaCampsSegonsDefinicio(const tM72DefTaula& parTaula, const tTXRegistre& parOrigen, tTXRegistre& parDesti,
                               const QString& parUsuari);

// The importers of the models. A model registers the factory of its own importer at start-up;
// a model without one gets the base importer, which offers the period copies.
using tTXFabricaImportador = std::function<std::unique_ptr<tTXProcessosImportacio>()>;
void RegistraImportadorModel(const QString& parModel, tTXFabricaImportador parFabrica);
std::unique_ptr<tTXProcessosImportacio> CreaImportadorModel(const QString& parModel);

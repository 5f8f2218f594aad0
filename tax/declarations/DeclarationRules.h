#pragma once

// The rules of the return window that need no window and no database: the periods a model
// admits, the payment kind shown, the account mark, which editors may be edited, the button
// bar per position, the box search and the fields blanking clears. The window and the logic
// half apply them.

#include "ButtonBarRules.h"
#include "M72.BD.Estruc.h"
#include "MdiChildLogic.h"
#include "TX.Defs.VarTX.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// ---- Periods

// The periods of a periodicity ("A", "T", "M") for a model: model 202's quarters are its
// instalments. Model 349's months come from its normal returns instead (parPeriodesNormals349).
tConjuntPeriodesValids PeriodesDePeriodicitat(const QString& parModel, const QString& parPeriodicitat,
                                              const tConjuntPeriodesValids& parPeriodesNormals349 = {});
// The periods of the forms table's flags F_PER_A, F_PER_T, F_PER_M.
tConjuntPeriodesValids PeriodesDeFormulari(const QString& parModel, bool parAnual, bool parTrimestral,
                                           bool parMensual);
// The valid period after (before) parPeriode in the set, not past peP3; peAutomatic when none.
tPeriode PeriodeValidSeguent(const tConjuntPeriodesValids& parPeriodes, tPeriode parPeriode);
tPeriode PeriodeValidAnterior(const tConjuntPeriodesValids& parPeriodes, tPeriode parPeriode);

// ---- Models

// Models whose later returns are complementary or substitutive ("180", "184", "190", "193",
// "347", "349").
bool EsModelInformatiu(const QString& parModel);

// ---- Payment

enum tDeclTipusPagament { tTipPagCap, tTipPagEfectiu, tTipPagNRC, tTipPagIBAN };
enum tDeclOpcionsPagament { tTipOpPag_Cap, tTipOpPag_CompensarDevolver, tTipOpPag_DevolverRenuncia };

// The payment code that counts: the return's own D_PAG once presented, else the company's default.
QString CodiPagamentDeclaracio(bool parTeCampPAG, bool parPresentada, const QString& parPAG,
                               const QString& parPagamentEmpresa);
// The kind a payment code shows.
tDeclTipusPagament TipusPagamentDeCodi(const QString& parCodi, bool parEsNormal, bool parOpcioPagamentActiva);

// The account as compared: a domestic 20-digit account (its first four characters a non-zero
// number) becomes its Spanish IBAN; anything else stays as it is.
QString NormalitzaCompteIBAN(const QString& parCompte);
// The mark of an account that differs from the company's.
bool IBANDiferentEmpresa(const QString& parIBAN, const QString& parIBANEmpresa);
// The company account is proposed once into a blank D_IBAN, only on a return the user may
// change: not presented, in the current exercise, with the modify right and the model not
// marked "D".
bool CalProposarIBAN(const QString& parIBAN, bool parPresentada, const QString& parIBANEmpresa,
                     bool parExerciciActual, bool parTeDretModificar, bool parModelMarcaD);

// ---- Editors

// What decides whether an editor may be edited.
struct tTXEstatDeclaracio {
    bool Carregada = false;          // a return is loaded
    bool ExerciciActual = true;
    bool EmpresaPresentaModel = false;
    bool ModelMarcaD = false;
    bool TeDretModificar = true;
    bool Presentada = false;         // FechaPresentacion not empty
    bool EsComplementaria = false;
};
enum class tTXTipusEditor { Empresa, Presentacio, Casella };
// The base rule of DControlActiu.
bool DControlActiuBase(tTXTipusEditor parTipus, const tTXEstatDeclaracio& parEstat);
// The observations memo stays editable on a presented return.
bool ObservacionsActives(const tTXEstatDeclaracio& parEstat);

// ---- Button bar

struct tTXEstatBotonsDeclaracio {
    tTXEstatDeclaracio Declaracio;
    tM72Posicio Posicio = poMRCodi;
    tEstat Estat = etBuit;
    bool PrimeraPagina = true;
    bool PeriodeValid = false;            // PeriodeFormulari (loaded) or the main period in the set
    bool PeriodePrincipalAutomatic = false;
    bool TaulaBuida = true;
    bool HiHaImportacions = false;        // the importer offers an import kind
    bool BOF = false;
    bool EOF_ = false;
    bool TeComplementaria = false;
    int NumeroMostrat = 0;                // D_NUM_DEC + 1
    int UltimNumeroDeclaracio = 0;
    bool LCompleC = true;                 // LComple reads "C"
    bool AccesEmpreses = true;            // access to operation 10102
    int TagLlistats = 0;
    bool AccesTagLlistats = true;
    int TagLlistaFitxa = 0;
    bool AccesTagLlistaFitxa = true;
};
// The base button table: fills the records of the standard buttons.
void PreparaBotonsDeclaracio(const tTXEstatBotonsDeclaracio& parEstat, tModificacionsAFerAControls& parModificacions);
// BotoSUP: only on the latest later return of the period.
bool PotEsborrarDeclaracio(const tTXEstatBotonsDeclaracio& parEstat);

// ---- Box search

// What the search looks at on one page.
struct tTXPaginaCerca {
    QStringList Editors;                // names of the typed edits on the page
    QStringList EditorsActius;          // those that can take the focus
    QStringList Etiquetes;              // captions of the labels ("[07]")
    QList<QList<QStringList>> Reixes;   // enabled string grids: rows of cells
};
struct tTXResultatCerca {
    bool Trobat = false;
    int Pagina = -1;
    QString Editor;   // an editor found by name (focus it when it is in EditorsActius)
    int Reixa = -1;   // a grid cell found: grid, row and the column to focus
    int Fila = -1;
    int Columna = -1;
};
// Digits typed on BotoINT: appended while fewer than parMaxDigits.
QString AfegeixDigitCerca(const QString& parDigits, QChar parDigit, int parMaxDigits);
// Searches box parDigits over the active page first, then the others in order.
tTXResultatCerca CercaCasella(const QString& parDigits, int parMaxDigits, const QString& parModel,
                              const QList<tTXPaginaCerca>& parPagines, int parPaginaActiva);

// ---- Keys

// What a key does on the return window, before the focused control sees it.
enum class tTXAccioTecla {
    Cap,                       // left to the control
    Consumida,                 // swallowed, nothing else
    PaginaSeguent,             // the next enabled, visible page
    PaginaAnterior,
    PeriodePrincipalSeguent,   // the main window's period moves (no return loaded)
    PeriodePrincipalAnterior,
    ObservacionsAvall,         // the observations scroll one line
    ObservacionsAmunt,
    PeriodeSeguent,            // the same company's next period
    PeriodeAnterior,
    SeguentControl,            // the focused control is left, the next one takes the focus
    ControlAnterior,           // the focused control is left, the previous one takes the focus
    AObservacions,             // the focus goes to the observations, text selected
    Accepta,                   // the return is accepted (BotoINT, poMRBotons)
};
struct tTXEstatTeclat {
    int Tecla = 0;                          // virtual-key code
    bool Shift = false;
    bool Carregada = false;
    tM72Posicio Posicio = poMRCodi;
    tEstat Estat = etBuit;
    bool PrimeraPagina = true;
    bool PeriodeSeguentActiu = false;
    bool PeriodeAnteriorActiu = false;
    bool FocusEnMemo = false;
    bool ModificantTot = false;             // walking the editors after the modify button
    bool FocusEnDataPresentacio = false;
    bool ObservacionsVisibles = false;
    bool FocusAlInici = false;              // an edit or memo, whole text selected or caret at its start
    bool FocusSenseTornada = false;         // EditRefComple, or the first editable box when it cannot be reached
    bool ReixaUltimaCelda = false;          // a string grid stands on its last cell
    bool ReixaPrimeraCelda = false;         // a grid's cell editor stands on cell (0, 0)
};
tTXAccioTecla AccioTeclaDeclaracio(const tTXEstatTeclat& parEstat);

// ---- Blanking

// The fields blanking clears in a return table and the value each takes ("''", "0", "NULL",
// "'N'"): keys, user fields, the kind of a later return (D_COM_SUS, which no editor sets
// again and the informative files write), 303's rate boxes and the fields named in
// parCampsObligatoris (";"-separated) stay.
QList<std::pair<QString, QString>> AssignacionsPosaEnBlanc(const tM72DefTaula& parTaula,
                                                          const QString& parCampsObligatoris);

// Later returns go up to 98.
constexpr int cMaxNumeroDeclaracio = 98;

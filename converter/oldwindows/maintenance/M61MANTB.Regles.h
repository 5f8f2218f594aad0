#pragma once

// M61MANTB, the rules without widgets (a split of the maintenance button bar's unit; the bar is
// desktop/M61MANTB.h): the bar's modes and the table of which buttons each mode and dataset
// state enables, the buttons' roles, the search by typed values, the copy of a record by
// reference, the record picture's names and fit, and the predefined-values document. Qt Core.

#include "M61BOTO.Imatges.h"
#include "M61DEDIT.Regles.h"
#include "M61TAULA.h"

#include <QDomDocument>
#include <QRect>
#include <QString>
#include <QStringList>

struct M61DefFitx;

// ---- Which buttons a mode enables

// What ActivaBotons weighs for the case table (the terms of the table, already evaluated).
struct TM61EntradaCasBotons {
    TM61PosaBotons Mode = bBlanc;
    TDataSetState Estat = TDataSetState::dsInactive;
    bool EnEdicio = false;
    bool AltaPendent = false;
    bool ModeCerca = false;
    bool AccesComplet = false;
    bool DretsRegistre = false;
    bool PotInserir = false;
    bool Supervisor = false;
    bool CampsExtraActius = false;
    bool EmpresaOberta = false;
    bool PermetBaixa = true;
    bool PermetBaixaDesDeCodi = false;
    bool TeFitxa = false;
    bool ImatgeMant = false;        // pictures on and the sheet "Mant" active
    bool FullaMantActiva = false;   // the active sheet of "PageControl" is "Mant"
    bool EsFullaMant = false;       // EsFullaMant (true)
    bool F2Def = false;
    bool F2Op = false;
    bool F2Graella = false;
    bool F4Op = false;
    bool FitxaOp = false;           // OperacioFitxa is not 0 and its level is not 0
    bool HiHaRegistres = false;
    bool ControlActiuMemo = false;  // the screen's active control is a memo
    bool ValorsPredefinits = false; // OnValorsPredefinits is assigned
    bool InsercioQD = true;         // module "QD": the window's data source has index definitions
    bool AnarAlPrimerCamp = false;
};

// A button's enabling or visibility after a case: left as it is, off or on.
enum class TM61Canvi : qint8 { Igual, Off, On };

struct TM61SortidaCasBotons {
    char Cas = 0;  // 'A' to 'H'; 0 when no case applies (nothing changes)
    TM61Canvi Config = TM61Canvi::Igual;
    TM61Canvi CanviGlobal = TM61Canvi::Igual, CanviGlobalVisible = TM61Canvi::Igual;
    TM61Canvi Imatges = TM61Canvi::Igual, ImatgesVisible = TM61Canvi::Igual;
    TM61Canvi F1 = TM61Canvi::Igual, F2 = TM61Canvi::Igual, F3 = TM61Canvi::Igual, F4 = TM61Canvi::Igual;
    TM61Canvi Anterior = TM61Canvi::Igual, Seguent = TM61Canvi::Igual;
    TM61Canvi INS = TM61Canvi::Igual, DEL = TM61Canvi::Igual, INI = TM61Canvi::Igual, FIN = TM61Canvi::Igual;
    TM61Canvi OK = TM61Canvi::Igual, Salir = TM61Canvi::Igual;
    int RolINS = -1, RolINI = -1, RolFIN = -1;  // -1: role unchanged
    bool F2Ordre = false;       // case C: F2 takes glyph tboto_F2_Ordre and hint 133
    bool Graella = false;       // case C: insert and global change follow the global-edit grid
    bool FletxesCasH = false;   // case H: previous and next by FletxesCasHM61
    bool FocusOK = false;       // cases E and H: the focus goes to OK when it can take it
};

// The first case of the table that applies to the entry.
TM61SortidaCasBotons CasBotonsM61(const TM61EntradaCasBotons& parEntrada);

// Case H's previous and next: the warning sound when the dataset stands at the end a still
// enabled button points to; then each enabled in browse state off editing and off its end.
struct TM61FletxesCasH {
    bool So = false;
    bool Anterior = false;
    bool Seguent = false;
};
TM61FletxesCasH FletxesCasHM61(bool parBof, bool parEof, bool parBrowse, bool parEnEdicio, bool parAnteriorActiu,
                               bool parSeguentActiu);

// OK's hint: 147 in modes bBlanc, bBlancNoINS and bGlobal, 95 otherwise.
int HintAceptarM61(TM61PosaBotons parMode);

// ---- Roles of the buttons

struct TM61RolBoto {
    tImatgeaPosar Glif = tCap;
    int Hint = 0;
};
enum class TM61BotoRol : quint8 { F3, F4, INS, INI, FIN };
// Glyph and hint of a role (0 to 2, INI 0 to 3); the empty role for one the button has not.
TM61RolBoto RolBotoM61(TM61BotoRol parBoto, int parRol);
// F3's role: 2 with an open search, 1 in bGlobal, else 0.
int RolF3M61(TM61PosaBotons parMode, bool parCercaOberta);
// F4's role: 2 with a record sheet off bEsCodi, 1 in bGlobal, else 0.
int RolF4M61(TM61PosaBotons parMode, bool parTeFitxa, const QString& parFullaActiva);

// ---- Sheets

// Whether a page name is one of the three extra-field sheets.
bool EsFullaCampsAfegitsM61(const QString& parNom);
// EsFullaMant on a page name: parSobreExtra on an extra-field sheet, else whether the upper-
// cased name begins with "MANT".
bool EsNomFullaMantM61(const QString& parNom, bool parSobreExtra);
// VesAlPrimerCamp's record sheet: "MANT...", an extra-field sheet, or "MAN2..." for module "QD".
bool EsFullaRegistreM61(const QString& parNom, bool parModulQD);

// ---- The search by typed values

// How a field's value is tested against a typed criterion.
enum class TM61TipusCriteri : quint8 { Text, Enter, Real, Data, Cap };
// By the engine's letter: C and M text, N and F with no decimals integer, with decimals
// floating point, D date, any other no test.
TM61TipusCriteri TipusCriteriCampM61(QChar parTipus, int parDecimals);
// A text criterion against a field's text, both folded (TreuAccents): "*rest" anywhere,
// with "?" position by position, otherwise the field's first characters.
bool CoincideixCriteriTextM61(const QString& parCriteri, const QString& parText);
// One field of the current record against its criterion; a field the table lacks passes.
bool CoincideixCriteriCampM61(TM61Taula& parTaula, const QString& parCamp, const QString& parCriteri);
// Steps from the current record (directions 0 first, 1 next, 2 previous, 3 last) to the next
// one whose every field passes; with no fields it just moves. Answers whether one matched;
// when none did the table goes back to where it stood.
bool BuscaRegistrePerValors(int parDireccio, const QStringList& parCamps, const QStringList& parValors,
                            TM61Taula& parTaula);

// Whether a key expression uses the field, also inside UPPER(, STR(, LEFT( or DTOS(.
bool ConteFuncioClau(const QString& parExpressio, const QString& parCamp);

// Leaves the blank record of the insert state without storing it (a move from insert state
// would store it); nothing in any other state.
void SurtDeInsercioM61(TM61Taula& parTaula);

// ---- The copy by reference

// The maintained table's slot in the table list: by its component name, for the program
// "QUELDA7" (or without a name) by its file name without extension; -1 in no slot.
int SlotTaulaMantenimentM61(TM61Taula& parTaula);
// The same slot's definition; null in no slot.
const M61DefFitx* DefinicioTaulaMantenimentM61(TM61Taula& parTaula);

// Copies the fields of the source's current record into the destination's (in edit or insert
// state) by position: with a slot, its fields but the first and then the extra fields from the
// registered ones on (each field once); without, every field but the first. An "_o_Null" field within the
// registered ones stays empty when its source text is empty.
void CopiaCampsPerReferenciaM61(TM61Taula& parOrigen, TM61Taula& parDesti, const M61DefFitx* parSlot);
// What a table completes after the copy, by its first five characters (upper-cased): "PYTRA",
// "VQSBC" with both S_NUMERO beginning "430", "NXIND", "NXMIL", "NXGAR" (with CUAREGM72 and
// the digits given). Answers true when the table's completion ends the creation at once.
bool CompletaCopiaPerTaulaM61(const QString& parTaula, TM61Taula& parOrigen, TM61Taula& parDesti,
                              const QString& parDigits);

// ---- Record pictures

// A picture fitted into a W x H area keeping its proportions (scale in thousandths, integer
// division), placed at the area's bottom right.
QRect AjustaImatgePanellM61(int parAmplada, int parAlcada, int parAmpladaImatge, int parAlcadaImatge);
// The same size centred on a screen.
QRect AjustaImatgePantallaM61(int parAmplada, int parAlcada, int parAmpladaImatge, int parAlcadaImatge);

// ---- Predefined values

// "VPREDEF_" + the first five characters of the dataset's name.
QString IdentificadorValorsPredefinitsM61(const QString& parNomDataset);
// The document of the current record: root, VERSION "000001", one CAMPO per field written
// (the slot's fields, or every field, by the rules of LlistaCampsDefecte; then the extra
// fields from the registered ones on, each field once),
// "null_value" for an empty "_o_Null" field within the registered ones.
QDomDocument DocumentValorsPredefinitsM61(TM61Taula& parTaula, const QString& parNomDataset, const M61DefFitx* parSlot,
                                          const QStringList& parCampsDefecte, const QStringList& parValorsDefecte);
// Adds one CAMPO with NOMBRE and VALOR to the document's root.
void AfegeixCampValorPredefinit(QDomDocument& parDocument, const QString& parNom, const QString& parValor);

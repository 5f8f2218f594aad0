#pragma once

// Part of the unit TX.Defs.VarTX: the models grid (tTXReixaFormularis). The forms window shows
// which periodicities, presentations and payments each return model offers (TXFOR); the
// companies window shows, per model, the company's choice among them (E_nnn, E_nnn_PER, _PRE and
// _PAG of TXEMP). Both add a one-row grid for the SII. The rules work on the grids' models.

#include "StringGridModel.h"

#include <QVariantMap>

#include <functional>

class DbConnection;
class DbQuery;

enum tTXTipusManteniment { tmFOR, tmEMP };

// Whether the mark of the grid's current cell may be removed; may be unset.
using tTXFuncioDesmarcaFormulari = std::function<bool(QObject* parPropietari)>;

// The columns of the models grid.
constexpr int cColCodiFormulari = 0;
constexpr int cColNomFormulari = 1;
constexpr int cColPrimeraPeriodicitat = 2;   // annual, quarterly, monthly: 2 to 4
constexpr int cColPrimeraPresentacio = 5;    // P, T: 5 and 6
constexpr int cColPrimerPagament = 7;        // E, C, N: 7 to 9
constexpr int cColumnesReixaFormularis = 10;
constexpr int cFilesReixaFormularis = 16;

class tTXReixaFormularis {
public:
    // Empties every cell of the grids given and moves each to column 0.
    static void PosaTotEnBlanc(tM72StringGridModel* parReixa, tM72StringGridModel* parReixaSII);
    // Gives TXFOR its SII row when it has none (an error of that insert is ignored), then shapes
    // the grids given: 10 columns by 16 rows, and 3 columns by 1 row for the SII.
    static void Inicialitza(tM72StringGridModel* parReixa, tM72StringGridModel* parReixaSII, DbConnection* parConnexio);
    // Fills the grids from the TXFOR rows still to read in parTXFOR and, in the companies window,
    // from the company's row (nothing without it). parIdioma 2 shows the Catalan names.
    static void CarregaDades(tM72StringGridModel* parReixa, tM72StringGridModel* parReixaSII, DbQuery& parTXFOR,
                             tTXTipusManteniment parTipusManteniment, const QVariantMap* parTXEMP, int parIdioma = 1);
    // The grids' cell properties (titles, fields, widths, mark values, editability). Colours are
    // the window's.
    static void OnObtePropietatsCeldaReixaFormularis(const tM72StringGridModel& parReixa, int parCol, int parRow,
                                                     tTXTipusManteniment parTipusManteniment, bool parEsSII,
                                                     tM72GridPropietatsCelda& parPropietatsCelda, int parIdioma = 1);
    // Toggles the current cell's mark, keeping a company's choice consistent; parIBAN is the
    // company's bank account (a payment by account is preferred when it has one).
    static void MarcaDesmarcaCellaActiva(tM72StringGridModel& parReixa, tTXTipusManteniment parTipusManteniment,
                                         const tTXFuncioDesmarcaFormulari& parDesmarcaCallBack,
                                         const QString& parIBAN, QObject* parPropietari = nullptr);
    static bool ValidaDesmarcatgeSiCal(const tM72StringGridModel& parReixa, tTXTipusManteniment parTipusManteniment,
                                       const tTXFuncioDesmarcaFormulari& parDesmarcaCallBack,
                                       QObject* parPropietari = nullptr);
    // True when every model of the grid is consistent; otherwise parMostraMissatge gets the text
    // number (25150 periodicity, 25151 presentation, 25152 payment missing) and parCol, parRow
    // the cell to fill.
    static bool VerificaReixa(const tM72StringGridModel& parReixa, tTXTipusManteniment parTipusManteniment,
                              bool parEsSII, int& parCol, int& parRow,
                              const std::function<void(int parNumText)>& parMostraMissatge);

    // Whether a cell can be marked in that window: companies, not "N"; forms, not empty.
    static bool CeldaEditable(const QString& parValor, tTXTipusManteniment parTipusManteniment);
};

// Whether the companies table defines the model's fields E_nnn, E_nnn_PER, E_nnn_PRE, E_nnn_PAG.
bool EmpresaTeCampsModel(const QString& parCodi);

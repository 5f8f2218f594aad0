#pragma once

// Part of the companies window's logic half (TX.Finestres.Empreses_B), kept apart: the forms
// tab. It loads the company's model settings into the two models grids, keeps a snapshot of
// them, and on saving writes the settings to TXEMP while keeping the return tables in step:
// empty returns for newly filed periods, returns of models no longer filed deleted or kept
// (asked when they hold data), periods rebuilt after a change of periodicity, and model 349
// switched to monthly from a month the adviser chooses. Questions go through callbacks so
// that the rules run without a window.

#include "TX.Defs.VarTX.ReixaFormularis.h"
#include "TX.Finestres.Empreses_B.h"

#include <functional>
#include <optional>

// The state of the grids when the company was read: codes one per entry, and one periodicity
// letter ("A", "T", "M" or a blank) per models-grid row, then one for the SII row when shown.
struct tTXLlistesFormularis {
    QStringList SiMarcats;
    QStringList NoMarcats;
    QStringList NoMarcatsAmbDades;
    QString Periodes;
};

enum class tTXRespostaDades { Cap, Si, No, Cancela };

// The questions and notices of a save; an unset question takes its default answer (Yes,
// keep, accept, first month offered).
struct tTXPreguntesFormularis {
    // Text 25461: deselected models that hold data (Yes keeps their returns, No deletes them).
    std::function<tTXRespostaDades(const QStringList& parCodis)> DeseleccionatsAmbDades;
    // Text 25462: true (Yes) keeps the company's modules activities.
    std::function<bool()> ConservaModuls;
    // Text 25463: models whose returns already fit the new periodicity.
    std::function<void(const QStringList& parCodis)> Compatibles;
    // Text 25466: a modules company files 131, 303 or 390 periodically for the first time.
    std::function<void()> AvisModuls;
    // The 349 monthly switch: the first monthly month among those offered; none refuses.
    std::function<std::optional<QString>(const QStringList& parMesos)> PrimerMes349;
    // No month can be offered (every quarter up to the last holds data): 349 stays quarterly.
    std::function<void()> Sense349Mensual;
    // Text 25464: models whose periodicity changed and whose returns hold data (true: Yes).
    std::function<bool(const QStringList& parCodis)> CanviatsAmbDades;
    // Texts 25150 to 25152: a grid that does not verify.
    std::function<void(int parNumText)> Verificacio;
};

enum class tTXResultatGravacio {
    NoVerifica,  // a grid does not verify: ColError, FilaError, ErrorEnSII name the cell
    Cancelat,    // the adviser cancelled: nothing written, the company is read again
    Gravat,
    Error        // the statements failed and were rolled back: MissatgeError, grids kept
};

// A cell of the forms tab: of the models grid or of the SII grid.
struct tTXCellaFormularis {
    bool SII = false;
    int Col = -1;
    int Row = -1;
    bool operator==(const tTXCellaFormularis&) const = default;
};

// The moves between the tab's editable cells: Enter or Right, Backspace or Left, Up, Down.
enum class tTXMovimentFormularis { Seguent, Anterior, Amunt, Avall };

class tTXFormularisEmpresa {
public:
    tM72StringGridModel* Formularis = nullptr;
    tM72StringGridModel* FormularisSII = nullptr;
    bool SIIVisible = true;
    tM72DadesDeThread* Context = nullptr;
    int Empresa = 0;
    int Idioma = 1;

    // The snapshot of the last read.
    tTXLlistesFormularis Llistes;
    QString MissatgeError;
    int ColError = 0;
    int FilaError = 0;
    bool ErrorEnSII = false;

    // Blanks both grids, loads them from TXFOR and the company's row, and takes the snapshot.
    void Carrega(int parEmpresa);
    // The lists of the grids as they are now.
    tTXLlistesFormularis CalculaLlistesFormularis();
    // The query of the company's returns of the model that hold data (parameter EMPRESA).
    QString DonaSQLPeriodeAmbDades(const QString& parCodi) const;
    // The periods, in period order, of the returns with data; empty when none.
    QList<tPeriode> PeriodesAmbDades(const QString& parCodi);
    tTXResultatGravacio GravaFormularis(const tTXPreguntesFormularis& parPreguntes);

    // The months the 349 monthly switch may start at: those of the dialog's list after the last
    // quarter holding data (peAutomatic: no quarter holds data).
    static QStringList MesosOferts349(tPeriode parDarrerTrimestreAmbDades);
    // The row of a model code in the models grid, -1 when absent.
    int FilaDeCodi(const QString& parCodi) const;

    // Whether a cell can be marked: a mark column of a model's row whose option is offered.
    bool CellaEditable(const tTXCellaFormularis& parCella) const;
    // Where a move from parDes lands: the next or previous editable cell, row by row and on from
    // the models grid to the SII grid (when shown); or the nearest editable cell of the row above
    // or below (the same column, else the nearest to its left, else to its right), skipping rows
    // with none. None past the first or the last.
    std::optional<tTXCellaFormularis> CellaDesti(const tTXCellaFormularis& parDes, tTXMovimentFormularis parMoviment) const;
    // The first editable cell of a row; none when the row has none.
    std::optional<tTXCellaFormularis> PrimeraCellaEditable(bool parSII, int parRow) const;
    // The tab's last editable cell (the SII grid's when shown); none without any.
    std::optional<tTXCellaFormularis> UltimaCellaEditable() const;

private:
    // The editable cells in the order Enter visits them.
    QList<tTXCellaFormularis> CellesEditables() const;
    const tM72StringGridModel* Reixa(bool parSII) const { return parSII ? FormularisSII : Formularis; }
    bool SIIMostrat() const { return SIIVisible && FormularisSII; }
    DbConnection& Connexio() const;
    tM72DadesDeThread* ContextActiu() const;
    QVariantMap LlegeixEmpresa() const;
};

// The months of the 349 monthly-switch dialog (no quarter-end month), as "01".."11".
const QStringList& MesosDialeg349();

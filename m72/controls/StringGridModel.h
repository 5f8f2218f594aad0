#pragma once

// The logic half of the editable string grid: the cells as text, rows in display order, the
// sort order, the focused cell, the two selection modes, row deletion and emptiness, the
// automatic advance and the stepping of mark cells. It asks the window for every cell's
// properties through a handler and caches nothing. The widget (desktop/M72.StringGrid) draws
// it and hands it keys and clicks; the in-place editors reach it through tM72StringGridEditors.

#include "GridCellProperties.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>

#include <functional>
#include <initializer_list>

enum tM72StringGridOpcio : quint8 {
    toGrid_CursorLineaEntera,
    toGrid_NoMostrarMaiCursor,
    toGrid_MostrarCursorQuanNoEnfocat,
    toGrid_PermetSelect,
    toGrid_MultiSelect,
    toGrid_PermetCanviarTamanyColumnes,
    toGrid_PermetMoureColumnes,
    toGrid_PermetCreixer,
    toGrid_PermetInsertar,
    toGrid_PermetEsborrar,
    toGrid_PermetFilesEnBlanc,
    toGrid_MostraLiniesV,
    toGrid_MostraLiniesH,
    toGrid_ClickCeldaActivaEntraAEditor,
};

// A set of grid options, bit 0 the first option.
class tM72StringGridOpcions {
public:
    tM72StringGridOpcions() = default;
    tM72StringGridOpcions(std::initializer_list<tM72StringGridOpcio> parOpcions);
    bool Te(tM72StringGridOpcio parOpcio) const { return (fBits >> parOpcio) & 1u; }
    void Posa(tM72StringGridOpcio parOpcio, bool parValor = true);
    bool operator==(const tM72StringGridOpcions&) const = default;
    // PermetEsborrar, MostraLiniesV, MostraLiniesH, ClickCeldaActivaEntraAEditor.
    static tM72StringGridOpcions PerDefecte();

private:
    quint32 fBits = 0;
};

// What the grid needs of its in-place editors while it advances or changes rows.
class tM72StringGridEditors {
public:
    virtual ~tM72StringGridEditors() = default;
    virtual bool EditMostrat() const = 0;
    virtual bool ComboMostrat() const = 0;
    // The shown edit's text; empty when it is hidden.
    virtual QString TextEdit() const = 0;
    // Hides the shown editor; the edit validates and writes unless parAcceptaCanvis is false,
    // which restores its initial text first. False when the edit refused and stays shown.
    virtual bool AmagaEditor(bool parAcceptaCanvis) = 0;
    // Opens the editor on the focused cell.
    virtual void MostraEditor() = 0;
};

// Properties of the columns after their set-up: width (0 for an automatic one before sizing),
// visibility, caption and whether the user may sort by them.
struct tM72StringGridColumna {
    bool Visible = true;
    bool Ordenable = false;
    QString Titol;
    int Amplada = 0;
};

class tM72StringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit tM72StringGridModel(QObject* parent = nullptr);

    // ---- Window handlers
    std::function<void(int parCol, int parRow, tM72GridPropietatsCelda& parPropietats)> OnObtePropietatsCelda;
    // Before the cursor leaves a non-empty row; false keeps it there.
    std::function<bool(int parRowAValidar, bool parMostrarMissatges)> OnValidaLinea;
    std::function<void(int parCol, int parRow)> OnCellSelect;
    std::function<void(int parRow)> OnUsuariInsertaFila;
    // False cancels the user's deletion.
    std::function<bool()> OnUsuariEsborraFilesSeleccionades;
    std::function<void(bool parEndavant, int& parCol, int& parRow)> OnExecutaAutoIncrementa;
    std::function<void()> OnPolsatINTROUltimaCasella;
    std::function<void()> OnPolsatRetroCol1Fila1;
    // Titles given by text number; without it the number's text is empty.
    std::function<QString(int parNumero)> TextIdioma;

    // The framework's currency decimals (for CalculaValors).
    int DecimalsMoneda = 2;
    // The in-place editors, set by the widget; none for a grid used without a window.
    tM72StringGridEditors* Editors = nullptr;

    // ---- Cell properties (asked afresh every time)
    tM72GridPropietatsCelda ObtePropietatsCelda(int parCol, int parRow) const;
    // Whether a column named as partner of a two-line cell is valid.
    bool TeSegonaLinia(int parColumna) const;

    // ---- Structure
    int RowCount() const { return int(fFiles.size()); }
    void PosaRowCount(int parRows);
    int ColCount() const { return fColumnes; }
    void PosaColCount(int parCols);
    // Text of the cell at display row parRow; empty out of range.
    QString Cells(int parCol, int parRow) const;
    // Ignored out of range.
    void PosaCells(int parCol, int parRow, const QString& parText);
    int FixedRows() const { return fFixedRows; }
    void PosaFixedRows(int parFixedRows) { fFixedRows = parFixedRows; }
    int FixedCols() const { return fFixedCols; }
    // Clamped to 0 .. ColCount - 1.
    void PosaFixedCols(int parFixedCols);
    tM72StringGridOpcions Opcions() const { return fOpcions; }
    void PosaOpcions(const tM72StringGridOpcions& parOpcions);

    // Titles, visibility, sorting and widths of the columns; an automatic column takes the
    // client width less the scroll bar's and the others' widths.
    QList<tM72StringGridColumna> AplicaColWidthsiTitols(int parAmpladaClient, int parAmpladaScrollBar) const;

    // ---- Rows
    // An empty row before the one shown at parRow (at the end past the last); the cursor stays.
    void InsertaFila(int parRow);
    // Deletes rows parFila1 .. parFila2 and focuses parFila1 (or the last row).
    void EsborraFiles(int parFila1, int parFila2);
    void EsborraFiles(int parFila) { EsborraFiles(parFila, parFila); }
    void EsborraFilesSeleccionades();
    // Every visible, non-mark cell is empty (a zero or a blank is content), and so is a shown edit.
    bool EstaFilaBuida(int parRow) const;
    bool EstaReixaBuida() const;

    // ---- Focus and selection
    int Row() const { return fRow; }
    int Col() const { return fCol; }
    // Moves the focus to a row as the view would: the target must hold a focusable cell and the
    // row left must validate; an empty row left behind is dropped without PermetFilesEnBlanc.
    // False when the cursor stays.
    bool CanviaFila(int parRow, Qt::KeyboardModifiers parModificadors = Qt::NoModifier);
    // Focuses a column of the focused row (the cell must be enabled unless positioning).
    bool CanviaColumna(int parCol);
    // Focuses an enabled cell without asking the row left; false moves nothing.
    bool Posiciona(int parColumna, int parFila);
    bool Seleccionant() const { return fSeleccionant; }
    // Row-selection mode with the focused row the only selected row.
    void EntraModeSeleccio();
    // Back to cell mode (a whole-line cursor grid stays in row selection).
    void ReiniciaModeSeleccio();
    void SeleccionaFila(int parRow, bool parSeleccionada);
    int NumFilesSeleccionades() const;
    bool EstaFilaSeleccionada(int parRow) const;
    bool EstaCeldaSeleccionada(int parCol, int parRow) const { return parCol == fCol && parRow == fRow; }
    // The first selected row and that row plus the count less one; -1 and -2 when none.
    QPair<int, int> Selection() const;

    // ---- Sorting: "2,-0" sorts by column 2 ascending, then column 0 descending.
    QString ColumnesOrdenades() const;
    void PosaColumnesOrdenades(const QString& parText);
    // 1 ascending, -1 descending, 0 not sorted.
    int OrdreColumna(int parCol) const;
    // A header click: sorts by that column alone, reversing it when it was the only one.
    void OrdenaPerColumna(int parCol);
    // Compares two cell texts of a column by the column's type (numbers by value, dates as dates).
    int ComparaValors(int parCol, int parRow, const QString& parA, const QString& parB) const;

    // ---- Navigation
    bool UsuariHaModificat = false;
    bool fEditantNovaFilaInsertada = false;
    bool fEditantEditSegonDeCelda = false;
    bool fNoVerificaCeldaCorrecta = false;
    // While set the in-place edit accepts at once and writes nothing.
    bool fSemaforNoValidaCelda = false;

    // Hides the editor accepting its text, then asks the window about the focused row.
    bool ValidaLineaActual(bool parMostrarMissatges);
    // Focuses row 0 at its first visible, enabled column from FixedCols on.
    bool EntraAPrimeraCell();
    // The automatic advance forward or backward to the next cell that stops it.
    void AutoIncrementa(bool parEndavant);
    // Appends a row after the last when the window accepts the row being left; its number, or -1.
    int AfegeixFilaUsuari();
    // Inserts a row before the focused row (Ctrl+Insert); its number, or -1.
    int InsertaFilaUsuari();
    // Deletes the focused or selected rows (Ctrl+Delete); false when the window refused.
    bool EsborraFilesUsuari();

    // ---- Mark cells
    // The first selectable value from parInici (1-based), wrapping; values marked with the
    // character of code 2 are skipped. Empty when none.
    static QString SeguentValorMarca(const QString& parValors, int parInici);
    // Steps the focused mark cell to its next value; false when it is not an editable mark cell.
    bool PasValorMarca();
    // The glyph index drawn for a mark cell's text, -1 for none.
    static int GlyphMarca(const QString& parValors, const QString& parText);

    // ---- In-place combo items: pieces separated by "|", each cut to 1000 characters.
    static QStringList ItemsDeCombo(const QString& parItems);

    // ---- Display text of a cell by its type (thousands separators, decimals, zero blanked).
    QString TextMostrat(int parCol, int parRow) const;
    static QString FormataTextCelda(const QString& parText, const tM72GridPropietatsCelda& parPropietats);

    // ---- QAbstractTableModel: the cell texts, for the view.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // The focus or the selection moved; the view follows.
    void CursorCanviat();

private:
    struct Fila {
        QStringList Valors;
        bool Seleccionada = false;
    };
    void Reordena();
    void EsborraUnaFila(int parRow);
    void MouCursor(int parCol, int parRow);
    bool FilaTeCeldaEnfocable(int parRow) const;
    bool CeldaAturaAvanc(const tM72GridPropietatsCelda& parPropietats, bool parEndavant) const;
    int UltimaColumna() const { return fColumnes - 1; }
    tM72TipusDada TipusPerOrdenar(int parCol, int parRow) const;

    int fColumnes = 0;
    QList<Fila> fFiles;  // in display order
    QList<QPair<int, bool>> fOrdenacio;  // column, descending
    int fFixedRows = 1;
    int fFixedCols = 0;
    tM72StringGridOpcions fOpcions = tM72StringGridOpcions::PerDefecte();
    int fRow = -1;
    int fCol = -1;
    bool fSeleccionant = false;
};

#pragma once

// TM61SGrid: the old framework's editable string grid. Row 0 is the title row (the header),
// rows 1 on are the data rows; all data lives in the cells as text. The window answers each
// cell's type through OnGetEditType and the grid runs the typing cycle itself: an in-place typed
// editor on the current cell, validation, storing, moving on, row validation, blank rows removed,
// growth at the end. Marks, selection and sorting are in M61SGRID.Marques.cpp, drawing in
// M61SGRID.Dibuix.cpp.

#include <QToolButton>  // M61Edit.h keeps a guarded pointer to one

#include "M61Edit.h"
#include "M61SGRID.Regles.h"

#include <QCursor>
#include <QHash>
#include <QStyle>
#include <QTableWidget>

#include <functional>

class TM61SGrid;
class TM61SGridDragObject;

// The character that opens the editor on the current cell.
inline constexpr QChar kObreEditor = QChar(10);

enum class TSAutoPos : quint8 { apNo, apEsParaAlFinal, apContinuaAlFinal, apSgGuio };
enum class TW17TipusOrdreSGrid : quint8 { tosg_Cap, tosg_Ascendent, tosg_Descendent };
enum class TM61TipusAlineacio : quint8 { taEsquerra, taCentrat, taDreta };
// dmAutomatic: pressing the left button on a cell and moving starts a drag.
enum class TDragMode : quint8 { dmManual, dmAutomatic };
enum class TDragState : quint8 { dsDragEnter, dsDragLeave, dsDragMove };

// The picture of a cell: where it goes inside the cell (a negative left puts it against the
// right edge), the language text whose hint part shows over it and whose text part captions
// the operation window of its action, its mouse cursor and the action run by a click on it.
struct TInfoImatgeCella {
    QPixmap Imatge;
    QRect Rect;
    int Tag = 0;
    QCursor Cursor;
    std::function<void(TM61SGrid* Sender)> CallBack;
};

// The grid's in-place editor: a typed edit that validates before the value goes to the cell.
class TM61SInplaceEdit : public TM61Edit {
    Q_OBJECT
public:
    explicit TM61SInplaceEdit(TM61SGrid* parGrid);

    bool Valida(bool parPerEnter);
    void Repinta();

    int Fila = 0;
    int Columna = 0;
    bool Validat = false;
    bool ValidacioOK = false;
    // The line of a two-line cell being edited (1 or 2).
    int LiniaActual = 1;

protected:
    void keyPressEvent(QKeyEvent* parEvent) override;
    void focusOutEvent(QFocusEvent* parEvent) override;
    bool event(QEvent* parEvent) override;

private:
    friend class TM61SGrid;
    void GuardaValor();
    // Two-line cells: the edited line goes into the cell, and the editor moves to the other line.
    void GuardaLinia();
    void PassaALinia(int parLinia);
    bool ValidaData(bool parPerEnter);
    TM61SGrid* grid_;
};

class TM61SGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TM61SGrid(QWidget* parParent = nullptr);
    // A drag still running ends without a drop.
    ~TM61SGrid() override;

    // Settings.
    bool Escritura = false;
    bool PermetInserir = true;
    bool PermetCreixer = true;
    bool PermetEnBlanc = false;
    bool PermetUltimaEnBlanc = false;
    bool AnarAlFinal = false;
    bool FixarRowSelect = false;
    bool NoTreuElsGuions = false;
    TSAutoPos AutoPos = TSAutoPos::apContinuaAlFinal;
    TSAutoPos AutoRetro = TSAutoPos::apNo;
    int ColumnaMarca = -1;
    int ColumnaSeleccio = -1;
    bool PermetSeleccioRang = true;
    bool PermetSeleccioFila = true;
    bool MantenirAlcadaFila = false;
    bool CellaDibuixada = false;
    QString TextCerca;
    int ColumnaCerca = -1;
    int TipusLletra = 2;
    QDateTime DataReferencia;
    bool DataBuidaAcceptada = false;
    bool HiHaMarques = false;
    // Per-column line counts (1 by default). LiniesCella above 1: the cell holds two lines
    // (separated by a carriage return) edited in turn; SegonaLinia above 1: its single value is
    // shown and edited in the lower half of a double-height row.
    void PosaLiniesCella(int parCol, int parLinies) { liniesCella_[parCol] = parLinies; }
    int LiniesCella(int parCol) const { return liniesCella_.value(parCol, 1); }
    void PosaSegonaLinia(int parCol, int parLinies) { segonaLinia_[parCol] = parLinies; }
    int SegonaLinia(int parCol) const { return segonaLinia_.value(parCol, 1); }
    bool ColumnaDuesLinies(int parCol) const { return LiniesCella(parCol) > 1 || SegonaLinia(parCol) > 1; }

    // Events.
    std::function<void(TM61SGrid* Sender, int ACol, int ARow, TSTipusCella& Tipus)> OnGetEditType;
    std::function<bool(TM61SGrid* Sender)> OnPreValida;
    std::function<bool(TM61SGrid* Sender, QString& StringAValidar)> OnValida;
    std::function<bool(TM61SGrid* Sender, int ACol, int ARow, QString& TexteAValidar)> OnValidaEspecialData;
    std::function<bool(TM61SGrid* Sender, int& ColumnaAPosicionar, bool EsparaGuio)> OnValidaLinea;
    std::function<void(TM61SGrid* Sender, int ACol, int ARow)> OnEntraLinea;
    std::function<void(TM61SGrid* Sender, QString& StringAValidar)> OnMostrarEditor;
    std::function<bool(TM61SGrid* Sender)> OnInserta;
    std::function<bool(TM61SGrid* Sender)> OnEsborra;
    std::function<bool(TM61SGrid* Sender)> OnDEspresEsborra;
    std::function<bool(TM61SGrid* Sender)> OnAutoIncrementa;
    std::function<bool(TM61SGrid* Sender)> OnAutoDecrementa;
    std::function<void(TM61SGrid* Sender)> OnPolsatRetroCol1Fila1;
    std::function<void(TM61SGrid* Sender, int ACol, int ARow, TM61TipusAlineacio& Alineacio)> OnGetAlineacio;
    std::function<QColor(int ACol, int ARow)> OnObteColor;
    std::function<QColor(int ACol, int ARow)> OnObteColorFont;
    std::function<TW17TipusOrdreSGrid(int ACol)> OnInformaSiColumnaOrdenada;
    std::function<void(int Columna)> OnTitolClick;
    // Extra pictures drawn after a cell's text, on the grid's canvas.
    std::function<void(TM61SGrid* Sender, int ACol, int ARow, QPainter& Canvas, const QRect& Rect, QStyle::State State)>
        OnDrawCellAfegeixImatges;
    // One picture per cell; Info.Rect comes as the cell's own rectangle (0, 0, width, height).
    std::function<void(TM61SGrid* Sender, int ACol, int ARow, TInfoImatgeCella& Info)> OnCellGetInfoImatge;

    // Dragging rows to another grid (M61SGRID.Arrossega.cpp). Positions are in the cell area's
    // coordinates (negative above the first visible row); the drag object is the source.
    TDragMode DragMode = TDragMode::dmManual;
    std::function<void(TM61SGrid* Sender, TM61SGridDragObject*& DragObject)> OnStartDrag;
    std::function<void(TM61SGrid* Sender, QObject* Source, int X, int Y, TDragState State, bool& Accept)> OnDragOver;
    std::function<void(TM61SGrid* Sender, QObject* Source, int X, int Y)> OnDragDrop;
    void BeginDrag();
    bool Dragging() const { return arrossegament_ != nullptr; }
    // The cell at a cell-area position in the old numbering: row 0 above the rows, -1 past them.
    void MouseToCell(int parX, int parY, int& parCol, int& parRow) const;
    // The picture of a cell where it lies on screen, in the coordinates of the view that shows
    // the cell (the title row's header viewport, or the grid's viewport); empty without one.
    TInfoImatgeCella ImatgeDeCella(int parCol, int parRow, QRect* parRectPantalla = nullptr);
    // A cell's rectangle on screen, in the same coordinates.
    QRect RectCellaPantalla(int parCol, int parRow) const;
    // Over a cell's picture (parPunt in parVista, the view that shows the cell): its hint and
    // cursor; a click there runs its action (true: the click goes no further).
    void MostraHintImatge(QWidget* parVista, const QPoint& parPunt, int parCol, int parRow);
    bool ClicAImatge(const QPoint& parPunt, int parCol, int parRow);

    // The cells in the old numbering: row 0 is the title row; hidden columns follow the visible.
    QString Cells(int parCol, int parRow) const;
    // The reserved column -123456 stops (row -1) and resumes (row -2) the repainting of writes.
    void PosaCells(int parCol, int parRow, const QString& parText);
    int RowCount() const { return rowCount() + 1; }
    void PosaRowCount(int parFiles);
    int ColCount() const { return columnCount() - ColumnesNoVisibles_; }
    void PosaColumnes(int parVisibles, int parNoVisibles);
    int Col() const { return currentColumn(); }
    int Row() const { return currentRow() + 1; }
    void VesACella(int parCol, int parRow);
    int TopRow() const;
    void PosaTopRow(int parFila);
    bool Bloquejat() const { return bloquejat_; }
    void PosaEnabled(bool parEnabled);

    void InsereixFilaA(int parFila);
    void InsereixFila() { InsereixFilaA(Row()); }
    bool EsborraFiles(int parDe, int parFins);
    void AjustaUltimaColumna();
    void VesAInici();
    void PremEnter();
    bool ValidaEditor();
    bool FilaEnBlanc(int parFila);
    void InvalidaCella(int parCol, int parRow);
    bool EditorVisible() const;
    TM61SInplaceEdit* Editor() const { return editor_; }
    // The cell's type with the money decimals adjusted.
    TSTipusCella TipusDeCella(int parCol, int parRow, quint16 parLongitud = 0) const;

    // Marks and selection (rows from 1).
    void MarcaFila(int parFila, bool parMarca, bool parRepinta);
    bool FilaMarcada(int parFila) const;
    void MarcaSeleccio(int parFila, bool parMarca, bool parRepinta);
    bool FilaSeleccionada(int parFila) const;
    void EsborraSeleccio();
    bool HiHaSeleccio() const;
    int PrimeraSeleccionada() const;
    int FilaSeleccionadaVeina(int parFila) const;
    // The grid's own two-colour border (no own border while ColorVora is 0).
    void PosaColorVora(quint32 parColor);
    void PosaColorVoraInterior(quint32 parColor);
    quint32 ColorVora() const { return colorVora_; }
    quint32 ColorVoraInterior() const { return colorVoraInterior_; }
    // Sorting.
    void OrdenaPerColumna(int parCol, bool parDescendent);
    void BloquejaRepintat(bool parAllibera);
    bool RepintatBloquejat() const { return repintatBloquejat_; }

    bool Avanca();
    void Retrocedeix();
    bool ValidaLinia();

protected:
    void keyPressEvent(QKeyEvent* parEvent) override;
    void keyReleaseEvent(QKeyEvent* parEvent) override;
    void mousePressEvent(QMouseEvent* parEvent) override;
    void mouseReleaseEvent(QMouseEvent* parEvent) override;
    void mouseMoveEvent(QMouseEvent* parEvent) override;
    void wheelEvent(QWheelEvent* parEvent) override;
    void focusInEvent(QFocusEvent* parEvent) override;
    void focusOutEvent(QFocusEvent* parEvent) override;
    void paintEvent(QPaintEvent* parEvent) override;
    bool event(QEvent* parEvent) override;
    void scrollContentsBy(int parDx, int parDy) override;
    bool focusNextPrevChild(bool parNext) override;

private:
    friend class TM61SInplaceEdit;
    void ObreEditor(QChar parTecla);
    // Enter on the last cell of a grid that cannot grow: the form's next control.
    void PassaAlControlSeguent();
    bool SeleccionaCella(int parCol, int parRow);
    void MouFilesAmunt(int parDe, int parFins);
    void BuidaFila(int parFila);
    void AfegeixFilaAlFinal();
    void RefrescaColumna();
    int UltimaColumnaEditable();
    void ActualitzaBotoINS(bool parActiva);
    bool TeclaSeleccioLectura(QKeyEvent* parEvent);
    void SeleccionaRangFins(int parFila);
    bool EditorRefusat();
    void AplicaTipusLletra();
    // Dragging.
    void MouArrossegament(const QPoint& parGlobal);
    void AcabaArrossegament(const QPoint& parGlobal);
    void AvisaDesti(TM61SGrid* parDesti, const QPoint& parGlobal, TDragState parEstat, bool& parAccepta);

    TM61SInplaceEdit* editor_ = nullptr;
    int ColumnesNoVisibles_ = 0;
    bool bloquejat_ = false;
    bool repintatBloquejat_ = false;
    bool entrada_ = false;
    bool reposicionantClic_ = false;
    bool seleccionant_ = false;
    int filaAbansClic_ = 0;
    quint32 colorVora_ = 0;
    quint32 colorVoraInterior_ = 0xC0C0C0;
    QHash<int, int> liniesCella_;
    QHash<int, int> segonaLinia_;
    TM61SGridDragObject* arrossegament_ = nullptr;
    TM61SGrid* destiArrossegament_ = nullptr;
    bool arrossegamentAcceptat_ = false;
    bool potArrossegar_ = false;
    QPoint puntPremut_;
};

// One of the old grid fonts by kind (0 to 5).
QFont FontDeTipusLletra(int parTipus);
// Gives the grid its cell painting (the grid's constructor calls it).
void InstallaDibuixGrid(TM61SGrid* parGrid);

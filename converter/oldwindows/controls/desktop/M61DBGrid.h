#pragma once

// TM61DBGrid: the old framework's data grid over a TM61Taula (through a TM61DataSource). It shows
// only the rows around the table's current record, as the platform's data grid did, with the
// record bar TM61DBBarraScrollV at its right edge instead of a vertical scroll bar; knows the
// field dictionary (edit types, lengths, decimals, global editing); freezes leading columns;
// edits cells with the typed edit (M61DBGrid.Edicio.cpp); paints rows, titles and search matches
// (M61DBGrid.Dibuix.cpp); orders the table by a column (M61DBGrid.Ordre.cpp); opens the column
// search and replace window through the hooks its unit sets. The rules without widgets are in
// M61DBGrid.Regles.h.

#include "M61BarraScrollV.h"
#include "M61CTTAU.h"
#include "M61DBGrid.Regles.h"
#include "M61DataSource.h"
#include "M61Edit.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <memory>
#include <vector>

class TM61DBGrid;
class TM61DBInplaceEdit;
class TM61Taula;

// The platform grid's options the old windows set.
enum TM61OpcioGrid : quint32 {
    dgEditing = 0x1,
    dgAlwaysShowEditor = 0x2,
    dgTitles = 0x4,
    dgIndicator = 0x8,
    dgColumnResize = 0x10,
    dgColLines = 0x20,
    dgRowLines = 0x40,
    dgTabs = 0x80,
    dgRowSelect = 0x100,
    dgAlwaysShowSelection = 0x200,
    dgConfirmDelete = 0x400,
    dgCancelOnExit = 0x800,
    dgMultiSelect = 0x1000,
};
using TM61OpcionsGrid = quint32;

// One column of the grid: its field, title, width, alignment, colours and display format.
class TM61Column {
public:
    QString FieldName;
    struct TTitol {
        QString Caption;
        Qt::Alignment Alignment = Qt::AlignLeft;
        QFont Font;
        QColor Color;  // invalid: the grid's FixedColor
    } Title;
    int Width = 64;
    Qt::Alignment Alignment = Qt::AlignLeft;
    QColor Color = Qt::white;
    QColor FontColor;  // invalid: the grid's font colour
    QFont Font;
    bool Visible = true;
    bool ReadOnly = false;
    // The numbers' display format of the old field ("###,###,###,###0.00;;#"); empty: as stored.
    QString DisplayFormat;
    int Tag = 0;
};

// The grid's columns, in their order.
class TM61Columns {
public:
    explicit TM61Columns(TM61DBGrid* parGrid) : fGrid(parGrid) {}
    int Count() const { return int(fColumnes.size()); }
    TM61Column& operator[](int parIndex) { return *fColumnes.at(size_t(parIndex)); }
    const TM61Column& operator[](int parIndex) const { return *fColumnes.at(size_t(parIndex)); }
    // Adds a column at the end (for a field, with its title when given) and answers it.
    TM61Column& Add(const QString& parCamp = QString(), const QString& parTitol = QString(), int parAmplada = 64);
    void Clear();
    void Delete(int parIndex);
    void Move(int parDe, int parA);
    // The index of the first column of that field name (without regard to case), -1 when none.
    int IndexDe(const QString& parCamp) const;
    // Call after changing columns by hand: the grid lays them out and repaints.
    void Actualitza();

private:
    TM61DBGrid* fGrid;
    std::vector<std::unique_ptr<TM61Column>> fColumnes;
};

// What the column search and replace window does for a grid. The window (its own unit) derives
// from it; the grid keeps it in FinestraCerca once the window has been made.
class IM61FinestraCercaGrid {
public:
    virtual ~IM61FinestraCercaGrid() = default;
    // The grid column being searched, -1 when no search is active.
    virtual int ColumnaActiva() const = 0;
    virtual void PosaColumnaActiva(int parColumna) = 0;
    virtual bool ModeSubstitucio() const = 0;
    // A search is running now.
    virtual bool Ocupat() const = 0;
    // Up and Down in the grid: the active search goes on backwards or forwards.
    virtual void ContinuaCerca(bool parEndavant) = 0;
    // Closes the window's copy of the table.
    virtual void TancaTaulaCopia() = 0;
};

class TM61DBBarraScrollV : public TM61BarraScrollV {
    Q_OBJECT
public:
    explicit TM61DBBarraScrollV(TM61DBGrid* parGrid);
    void PagAntExec() override;
    void RegAntExec() override;
    void RegSegExec() override;
    void PagSegExec() override;
    void UltExec() override;
    void PriExec() override;

private:
    bool PotMoure() const;
    TM61DBGrid* fGrid;
};

class TM61DBGrid : public QTableView, public IM61ComponentTaules {
    Q_OBJECT
public:
    explicit TM61DBGrid(QWidget* parPare = nullptr);
    ~TM61DBGrid() override;

    // Event types.
    using TValidaEvent = std::function<bool(const QString& Camp, QString& StringAValidar)>;
    using TPreValidaEvent = std::function<bool(const QString& Camp)>;
    using TBuscaEvent = std::function<void(const QString& Camp, QString& StringABuscar)>;
    using TInsertaEvent = std::function<bool(TM61DBGrid* Sender)>;
    using TW17DBGridOrdreCanviaEvent = std::function<bool(bool NomesTest, TM61DBGrid* DBGrid, int NumColumna)>;
    using TW15IdentificaColumnaOrdenadaEvent = std::function<void(TM61DBGrid* Sender, QString& CampColumna)>;
    using TPosaTitolsEvent = std::function<void()>;
    using TObteColorLineaEvent = std::function<QColor(TM61DBGrid* Sender)>;
    using TDBMostrarEditorEvent = std::function<void(TM61DBGrid* Sender, TM61Edit* Editor)>;
    using TNotifyEvent = std::function<void(TM61DBGrid* Sender)>;
    using TTitleClickEvent = std::function<void(TM61DBGrid* Sender, int Columna)>;
    // Cells drawn by the owner (after the grid's own painting of the cell; the table stands on
    // the row being drawn for the time of the call).
    using TDrawColumnCellEvent =
        std::function<void(TM61DBGrid* Sender, QPainter& Canvas, const QRect& Rect, int Columna, bool Seleccionada)>;
    using TMouseEvent = std::function<void(TM61DBGrid* Sender, QMouseEvent* Event)>;
    using TKeyPressEvent = std::function<void(TM61DBGrid* Sender, QChar& Tecla)>;

    // Published properties.
    int FixedCols() const { return fFixedCols; }
    virtual void SetFixedCols(int parValor);
    bool EsEdiGlo = false;
    bool DeixaMarcar = false;
    TRectificacio Rectificacio = TRectificacio::reCap;
    TAutoPos AutoPos = TAutoPos::apContinuaAlFinal;
    TAutoPos AutoRetro = TAutoPos::apNo;
    QString Tag1Camp, Tag2Camp, Tag3Camp, Tag4Camp, Tag5Camp;
    QStringList CampsVisibles;
    TM61OpcionsGrid Options() const { return fOpcions; }
    void PosaOptions(TM61OpcionsGrid parOpcions);
    bool ReadOnly = true;
    QFont TitleFont;
    QColor FixedColor;
    // The column titles are translated again when the window's language changes.
    bool TradueixColumnes = false;

    TValidaEvent OnValida;
    TPreValidaEvent OnPreValida;
    TBuscaEvent OnBusca;
    TInsertaEvent OnInserta;
    TW17DBGridOrdreCanviaEvent OnOrdreCanvia;
    TW15IdentificaColumnaOrdenadaEvent OnOrdreIdentificaColumnaOrdenada;
    TPosaTitolsEvent OnPosaTitolsColumnes;
    TObteColorLineaEvent OnObteColorLinea;
    TDBMostrarEditorEvent OnMostrarEditor;
    TTitleClickEvent OnTitleClick;
    TNotifyEvent OnColEnter;
    TNotifyEvent OnDblClick;
    TKeyPressEvent OnKeyPress;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseMove;
    TNotifyEvent OnEnter;
    TDrawColumnCellEvent OnDrawColumnCell;

    TM61Columns& Columns() { return fColumnes; }
    const TM61Columns& Columns() const { return fColumnes; }
    TM61DataSource* DataSource() const { return fDataSource; }
    // Writing nil while a table is attached first clears its descending reading and drops its
    // temporary index, selecting "TAG1" again.
    void PosaDataSource(TM61DataSource* parDataSource);
    // The attached table, when there is one (null without a data source).
    TM61Taula* Taula() const;
    // Shows or hides the record bar with the grid.
    void setVisible(bool parVisible) override;

    // Public state.
    bool BarraNomesFiltrat = false;
    int ColumnaPintada = -1000;
    int ColumnesFixesActuals = 0;
    bool CanviFixes = false;
    TM61DBBarraScrollV* BarraRegistres = nullptr;
    QMenu* MenuCerca = nullptr;
    QColor ColorVora = QColor(0, 0, 0);
    QColor ColorVoraInterior = QColor(0xC0, 0xC0, 0xC0);
    bool MostraMenu = true;
    bool PermetOrdenar = false;
    TM61DBInplaceEdit* EditorCellaActual = nullptr;
    TM61DBInplaceEdit* EditorCellaTexte = nullptr;
    TM61DBInplaceEdit* EditorCellaNumeric = nullptr;
    int ColumnaCerca = 0;
    TM61ValidaEvent ValidaCampDiccionari;
    QString TexteCerca;
    int ColumnaTexteCerca = -1;
    int AjudaCerca = 0;
    int TitolCerca = 0;
    // Set once the global-editing grid has taken its rectification mode from the window's bar.
    bool EdiGloIniciat = false;
    bool ColumnesCanviades = false;
    IM61FinestraCercaGrid* FinestraCerca = nullptr;
    int TipusFont = 2;

    // The grid column of the cursor and of the current row on screen (0 = first data row).
    int SelectedIndex() const;
    void PosaSelectedIndex(int parColumna);
    int FilaActiva() const { return fFilaActiva; }
    // How many data rows fit, and how many the table gives now.
    int FilesVisibles() const;
    int FilesMostrades() const { return int(fFiles.size()); }
    // The record number shown on a row, 0 past the rows shown.
    long RegistreFila(int parFila) const;
    // The displayed text of a cell.
    QString TextCella(int parFila, int parColumna) const;
    int AlcadaFila() const { return fAlcadaFila; }
    void PosaAlcadaFila(int parAlcada);
    // What the titles show now: the picture (0 to 4) and the caption as shortened to fit.
    int ImatgeTitol(int parColumna) const { return fImatgeTitol.value(parColumna, -1); }
    QString TitolMostrat(int parColumna) const { return fTitolsMostrats.value(parColumna); }
    // The background of a data cell (the owner's row colour, the read-only colour...).
    QColor ColorFila(int parFila, int parColumna);
    // The records marked with Shift (multi-selection, with DeixaMarcar), in marking order.
    QList<long> RegistresMarcats() const { return fMarcats; }
    void TreuMarques();
    // Reads the rows around the current record again and repaints.
    void Refresca();
    // The table's slot in the table list (from its component or file name), -1 outside it.
    int IndexTaulaLlista() const;

    virtual void AplicaColumnesFixes(int parValor);
    void PosaColorVora(const QColor& parColor);
    void PosaColorVoraInterior(const QColor& parColor);
    void AjustaUltimaColumna();
    bool PreValidaColumna(int parColumna);
    bool PreValida(int parColumna) { return PreValidaColumna(parColumna); }
    // Validates and hides an open cell editor; true without one (and when the check raised).
    bool AcabaEdicio();
    void AplicaFiltre(TM61Taula& parTaula, const QString& parFiltre);
    // Ends the column search and closes the search window's copy of the table.
    void Tanca();
    void MouseSobreTitol(Qt::KeyboardModifiers parShift, int parX, int parY);
    bool ColumnaOrdenable(int parColumna);
    void AplicaIdiomaColumnes();
    // The column titles' fonts back to black.
    void PosaTitolsNegres();
    // The rectangle of a cell on screen (column, row from 0 = the title row).
    QRect RectCella(int parColumna, int parFila) const;
    // Paging, as the record bar and Page Up/Down do it.
    void PaginaAnterior();
    void PaginaSeguent();
    // One record forward or back (the key's work, with the warning sound at the ends).
    void RegistreSeguent();
    void RegistreAnterior();
    // Inserts (Ctrl+Insert) or appends (Down at the end) a row when Rectificacio is reAlta.
    void InsereixFila(bool parAlFinal);

    // The column search window (its unit sets these at start-up): opened on a column for a
    // search or a replacement.
    static std::function<void(TM61DBGrid* Grid, int Columna, bool Substituir)> OnObreCercaColumna;
    // The column layouts' titles (from column parPrimera on) for the table's slot: what a change
    // of language applies again; the layouts' unit sets it at start-up.
    static std::function<void(TM61DBGrid& Grid, int Slot, TM61Taula* Taula, int Primera)> OnAplicaTitolsColumnes;

    // Table controller of the owner form: the grid's search table closes with the form's tables.
    void TaulesObertes() override {}
    void TaulesTancades() override { Tanca(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The title row's margin, then the room of the horizontal bar and the record bar.
    void updateGeometries() override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class TM61DBInplaceEdit;
    friend class TM61DBBarraScrollV;
    friend class TM61DBGridModel;
    friend class TM61DBGridDelegat;
    friend class TM61DBGridTitols;
    friend class TM61Columns;
    friend bool OrdenaPerColumna(TM61DBGrid* Grid, bool NomesTest, int Columna);

    struct TFila {
        long Registre = 0;
        QStringList Textos;
        QList<bool> Buits;
    };
    void ActualitzaColumnes();
    void LlegeixFiles();
    void DadesCanviades(bool parMoviment);
    void ActualitzaBotonsBarra();
    void EsborraFilesMarcades();
    void MouCursor(int parColumna);
    void MouRegistres(int parDelta);
    bool Avanca();
    bool Retrocedeix();
    void Posiciona(bool parEndavant);
    void CaracterTeclejat(QChar parTecla);
    void ObreEditor(QChar parTecla);
    void PremBotoPropietari(bool parCanviGlobal);
    // The keys of keyPressEvent that move between records or change the current cell.
    void TeclaAmuntAvall(bool parAvall, Qt::KeyboardModifiers parMods);
    void TeclaIniciFinal(bool parFinal, Qt::KeyboardModifiers parMods);
    void TeclaSuprimir();
    void TeclaInserir(Qt::KeyboardModifiers parMods);
    void PreparaMenu(int parColumna);
    void AccioMenu(int parAccio);
    void ColocaBarra();
    void ColocaBarraHoritzontal();
    void AplicaTipusFont();
    void PintaVora();
    // On the first painting with an open table: the global-editing grid's rectification mode.
    void PreparaEdicioGlobal();
    void TitolClicat(int parColumna);
    bool EsTaulaBuida() const;
    void InstallaDibuixGrid();
    void SoAvisGrid() const;
    bool AmagaTextCella(int parFila, int parColumna) const;
    bool EsCellaSeleccionada(int parFila, int parColumna) const;
    void DibuixaCellaPropietari(QPainter& parCanvas, const QRect& parRect, int parFila, int parColumna, bool parSeleccionada);

    TM61Columns fColumnes;
    QPointer<TM61DataSource> fDataSource;
    QMetaObject::Connection fConnexioDades;
    class TM61DBGridModel* fModel = nullptr;
    TM61OpcionsGrid fOpcions = dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines | dgTabs
                               | dgConfirmDelete | dgCancelOnExit;
    int fFixedCols = 0;
    int fLeftCol = 0;
    int fColumnaActual = 0;
    int fFilaActiva = 0;
    int fAlcadaFila = 18;
    std::vector<TFila> fFiles;
    QScrollBar* fBarraHoritzontal = nullptr;
    bool fLlegint = false;
    bool fMultiSeleccio = false;
    QList<long> fMarcats;
    mutable QHash<int, int> fImatgeTitol;
    mutable QHash<int, QString> fTitolsMostrats;
};

// The cell editor of the grid: the typed edit placed over the cell (M61DBGrid.Edicio.cpp).
class TM61DBInplaceEdit : public TM61Edit {
    Q_OBJECT
public:
    TM61DBInplaceEdit(TM61DBGrid* parGrid, TM61TipusEdit parTipus);

    std::function<void(TM61Taula&)> AnteriorBeforeScroll;
    TM61DBGrid* Grid;
    bool Validat = false;
    bool ValorCorrecte = false;
    QChar TipusDadaCamp;
    QString TexteOriginal;
    // The field being edited.
    QString Camp;
    bool Valida();
    void Amaga();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class TM61DBGrid;
    bool Escriu();
    void ReseleccionaColumna();
    // Set while the value's check runs: a message it shows takes the focus, and that focus change
    // must not check (and write) the value a second time.
    bool fValidant = false;
};

// Free routines of the grid's unit.
void PosaFiltreGrid(TM61DBGrid* parGrid, TM61Taula& parTaula, const QString& parFiltreCerca, const QString& parFiltreUsuari);
// Opens the column search window on a column (nothing on the record search window's grid).
void ObreCercaColumna(TM61DBGrid* parGrid, int parColumna, bool parSubstituir);
// Ends the grid's column search.
void RestauraCercaGrid(TM61DBGrid* parGrid);
// Orders the table by the column, or with NomesTest answers whether it could.
bool OrdenaPerColumna(TM61DBGrid* parGrid, bool parNomesTest, int parColumna);
// Whether the table's current index is a temporary index on the column's field.
bool ColumnaIndexTemporal(TM61DBGrid* parGrid, int parColumna);
// The rectangle of a cell (column, row from 0 = the title row).
void DonaRectCella(TM61DBGrid* parGrid, int parCol, int parFila, QRect& parRect);
// Writes a cell text (alignment 0 left, 1 right, 2 centre) as the old grids did.
void DibuixaTexteCella(QPainter& parCanvas, const QRect& parRect, int parDesplX, bool parAmbOmbra, int parAlineacio,
                       const QString& parTexte, int parDesplY);
// Redraws in parColor the part of a cell text that matches a search pattern (column may be
// null: the record search window's image view).
void DibuixaCoincidencia(const QString& parTexte, const QString& parPatro, const QColor& parColor,
                         const TM61Column* parColumna, const QRect& parRect, QPainter& parCanvas);

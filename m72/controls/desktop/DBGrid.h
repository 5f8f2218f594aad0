#pragma once

// tM72DBGrid: the framework's database grid. A panel holding a container (the grid control)
// with two table views over one paged model (tM72DBGridModel): the frozen band 0 at the left
// and the site (tQ9DBGridSite) with the other columns, scrolled in step. Columns ask the owner
// for their properties; cells are edited in a typed edit placed over the focused cell, whose
// value is written back to the database by the row key.

#include "AbstractGrid.h"
#include "DBGridModel.h"
#include "TypedEdit.h"

#include <QSet>
#include <QTableView>

#include <functional>
#include <optional>

class tM72DBGrid;

enum tM72DBGridOpcio : quint8 {
    todbGrid_CursorLineaEntera,
    todbGrid_PermetCanviarTamanyColumnes,
    todbGrid_PermetMoureColumnes,
    todbGrid_PermetOrdenarColumnes,
    todbGrid_PostRetardat,
};
// A set of database grid options, bit n the option of value n.
class tM72DBGridOpcions {
public:
    tM72DBGridOpcions() = default;
    tM72DBGridOpcions(std::initializer_list<tM72DBGridOpcio> parOpcions)
    {
        for (const tM72DBGridOpcio o : parOpcions)
            Posa(o);
    }
    bool Te(tM72DBGridOpcio parOpcio) const { return (fBits >> parOpcio) & 1u; }
    void Posa(tM72DBGridOpcio parOpcio, bool parValor = true)
    {
        fBits = parValor ? fBits | (1u << parOpcio) : fBits & ~(1u << parOpcio);
    }

private:
    quint32 fBits = 0;
};

// The in-place editor over the focused cell.
class tM72InplaceDBEdit : public tM72Edit {
    Q_OBJECT
public:
    explicit tM72InplaceDBEdit(tM72DBGrid* parGrid);
    tM72DBGrid* DBGrid;
    QString CampReferenciat;
    tM72ValidaEvent ValidacioReferenciadaPerCamp = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// A view of the grid: the site, or band 0 (the frozen columns).
class tQ9DBGridSite : public QTableView {
    Q_OBJECT
public:
    tQ9DBGridSite(tM72DBGrid* parGrid, QWidget* parent, bool parBanda0);
    tM72DBGrid* Grid() const { return fGrid; }
    // The view's own handling of a press, after the grid's.
    void PremsaBase(QMouseEvent* parEvent) { QTableView::mousePressEvent(parEvent); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    tM72DBGrid* fGrid;
    bool fBanda0;
};

class tM72DBGrid : public tM72GridAbstracte {
    Q_OBJECT
    friend class tQ9DBGridSite;
    friend class tM72InplaceDBEdit;

public:
    explicit tM72DBGrid(QWidget* parent = nullptr);
    ~tM72DBGrid() override;

    tM72DBGridModel& Model() { return *fModel; }
    tQ9DBGridSite* Site() const { return fSite; }
    tQ9DBGridSite* VistaBanda0() const { return fBanda0; }
    QWidget* Control() const { return fControl; }
    tM72InplaceDBEdit* InplaceDBEdit() const { return fEdit; }

    // ---- Events of the owner
    std::function<void(tM72DBGrid* parGrid, tM72GridPropietatsCelda& parPropietats, int parCol,
                       const QVariantList& parValorsClau, const QVariantList& parValorsColumnes)>
        OnObtePropietatsDBCelda;
    std::function<void(tM72DBGrid* parGrid, int parNumItem, const QVariantList& parValors, QString& parText)> OnCalculaCamps;
    // Draws a cell itself when it sets parFet.
    std::function<void(QPainter& parCanvas, const QRect& parRect, int parCol, int parRow, const QVariantList& parClaus,
                       const QVariantList& parValors, bool& parFet)>
        OnDrawCelda;
    std::function<void(tM72DBGrid* parGrid, tM72InplaceDBEdit* parEdit)> OnShowEditor;
    std::function<void(tM72DBGrid* parGrid, int parColAnterior, int parRowAnterior)> OnCellSelect;
    std::function<void(tM72DBGrid* parGrid)> OnDblClick;
    std::function<void(QWidget* parSite)> fOnMouseDownPreviCanvi;
    // How a database error of a write reaches the user (the text, caption text number);
    // by default a warning box.
    static std::function<void(QWidget* parPare, const QString& parText, int parNumCaption)> OnMostraErrorBD;

    // ---- Search hooks, installed by the grid-search window
    std::function<bool(tM72DBGrid* parGrid, const tM72Opcions& parOpcions)> OnDBGRIDBuscaEdGlo_IniciaBusqueda;
    std::function<bool(tM72DBGrid* parGrid, bool parCapEndavant)> OnDBGRIDBuscaEdGlo_ContinuaBusqueda;
    std::function<bool(tM72DBGrid* parGrid)> OnDBGRIDBuscaEdGlo_EstaBuscant;
    std::function<void(tM72DBGrid* parGrid)> OnDBGRIDBuscaEdGlo_CancelaBusqueda;
    bool IniciaBusqueda(const tM72Opcions& parOpcions);
    bool ContinuaBusqueda(bool parCapEndavant);
    bool EstaBuscant();
    void CancelaBusqueda();
    bool EstaDinsFinestraBuscar = false;

    // ---- Source
    DbConnection* Connection() const { return fModel->Connexio(); }
    void PosaConnection(DbConnection* parConnexio);
    QString NomTaula() const { return fModel->NomTaula(); }
    void PosaNomTaula(const QString& parNomTaula);
    QString SQL() const { return fModel->SQL(); }
    void PosaSQL(const QString& parSQL);
    QString KeyFieldNames() const { return fModel->KeyFieldNames(); }
    void PosaKeyFieldNames(const QString& parNoms) { fModel->PosaKeyFieldNames(parNoms); }
    bool Active() const { return fModel->Active(); }
    // Raises what the engine raises.
    void PosaActive(bool parActiu);
    QString NomTaulaSegonsNomTaulaoSQL() const { return fModel->NomTaulaSegonsNomTaulaoSQL(); }
    QString& FiltreAfegit() { return fModel->Consulta().FiltreAfegit; }
    QVariantList& ValorsFiltreAfegit() { return fModel->Consulta().ValorsFiltreAfegit; }
    QString& FiltreAfegit2() { return fModel->Consulta().FiltreAfegit2; }
    QVariantList& ValorsFiltreAfegit2() { return fModel->Consulta().ValorsFiltreAfegit2; }

    // ---- Columns and layout
    int ColCount() const { return fModel->ColCount(); }
    void PosaColCount(int parCols);
    int FixedCols() const;
    void PosaFixedCols(int parFixedCols);
    int ColWidths(int parCol) const;
    int VisibleColCount() const;
    int ColIndex(int parVisibleIndex) const;
    int VisibleColIndex(int parColIndex) const;
    int DonaIndexDeIndexVisible(int parVisibleIndex) const;
    int CalculaGridWidth() const;
    QString DonaLlistaColumnes(const QString& parSeparador) const;
    QString DonaLlistaColumnesVisiblesPantalla(const QString& parSeparador) const;
    // The layout pass for one column, or all with -1.
    void AplicaColWidthsiTitols(int parColumna = -1);
    QString TitolColumna(int parCol) const { return fTitols.value(parCol); }
    bool ColumnaVisible(int parCol) const;
    // Whether column parCol is in band 0.
    bool ABanda0(int parCol) const { return fBandes.value(parCol) == 0; }
    // A column moved by the user to a band at a position of it; the frozen count follows.
    void MouColumna(int parCol, int parBanda, int parPosicio);
    tM72DBGridOpcions Opcions() const { return fOpcions; }
    void PosaOpcions(tM72DBGridOpcions parOpcions);
    QColor Color() const { return fColor; }
    void PosaColor(const QColor& parColor);
    void PosaMostraScrollBarHoritzontal(bool parMostra);
    void SetDefaultRowHeight(int parAlcada);
    int DefaultRowHeight() const;

    // ---- Cell properties
    tM72GridPropietatsCelda ObtePropietatsDBCelda(int parCol, const QVariantList& parValorsClaus,
                                                   const QVariantList& parValorsColumnes) override;
    tM72GridPropietatsCelda ObtePropietatsDBCelda(int parCol) override;
    QString ObteValorCamp(int parCol, int parRecordIndex);

    // ---- Rows and focus
    int Row() const;
    int Col() const;
    void PosaRow(int parRow);
    int ColumnaActiva() const;
    bool TeDades() const { return Row() >= 0; }
    QVariant ObteValorDBFilaActiva(int parCol, int parRow = -1);
    // Written at once, or pending on the row with todbGrid_PostRetardat. Raises what the engine raises.
    void GravaValorDBFilaActiva(int parCol, const QVariant& parValor, int parRow = -1);
    tM72ArrayOfVariant ObteClauRegistreActual();
    QVariant q9GetRowKey(int parRow);
    int TopRow() const;
    int VisibleRowCount() const;
    void CentraView();

    // ---- Data operations of the windows; database errors rise.
    void Post();
    void Cancel();
    void Refresh();
    // Focuses the first row whose column meets the condition; false when none.
    bool Localitza(int parCol, const QVariant& parValor, tM72CondicioFiltre parCondicio = tcf_Igual);
    // Inserts a row and focuses it.
    void Insereix(const QStringList& parCamps, const QVariantList& parValors);
    QList<int> FilesSeleccionades() const;
    void SeleccionaTot();
    void EsborraFilesSeleccionades();

    // ---- Filters and sort
    void AplicaFiltre(const QList<tM72ConficioFiltreBusca>& parFiltres);
    void AplicaFiltre(const QList<tM72ConficioFiltreBusca>& parFiltres1, tM72OperadorBooleaCondicioFiltre parOperador,
                      const QList<tM72ConficioFiltreBusca>& parFiltres2);
    QString ColumnesOrdenades() const { return fModel->ColumnesOrdenades(); }
    void PosaColumnesOrdenades(const QString& parText);

    // ---- Editing
    void MostraEditor();
    void AutoIncrementa(bool parEndavant);
    bool EditorInPlaceVisible() const override { return fEdit && fEdit->isVisible(); }

    // ---- Keys from the window
    void DoKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors);
    void SimulaKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;
    void DesplacaUnaLinia(bool parAvall) override;
    bool EsReixaBaseDades() const override { return true; }
    void setFocus();

    // ---- Drawing
    void PintaCelda(QPainter& parCanvas, const QRect& parRect, int parCol, int parRow);
    void PintaCapcalera(QPainter& parCanvas, const QRect& parRect, int parCol);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void MostraBanda0(bool parMostrada);
    void ColocaBandes();
    QList<int> OrdreBanda(int parBanda) const;
    QList<int> ColumnesVisibles() const;
    void SeccioMogudaPerUsuari(tQ9DBGridSite* parVista);
    void SincronitzaScroll();
    void MantéFocusEnPantalla();
    bool VistaKeyDown(QKeyEvent* parEvent);
    void VistaMouseDown(tQ9DBGridSite* parVista, QMouseEvent* parEvent);
    // The write-back when the editor is left; false keeps the editor open.
    bool SortidaEditor();
    void AmagaEditor();
    void MostraErrorBD(const EM72Error& parError);
    void PostSegur();
    void CanviFocus(const QModelIndex& parActual, const QModelIndex& parAnterior);
    void ClicCapcalera(int parCol);
    QRect RectangleCelda(int parCol, int parRow) const;

    std::unique_ptr<tM72DBGridModel> fModel;
    QWidget* fControl = nullptr;
    tQ9DBGridSite* fBanda0 = nullptr;
    tQ9DBGridSite* fSite = nullptr;
    tM72InplaceDBEdit* fEdit = nullptr;
    tM72DBGridOpcions fOpcions;
    QColor fColor;
    QList<int> fBandes;  // per column: 0 frozen, 1 not
    QSet<int> fOcultes;  // columns the layout pass hid
    QList<int> fAmplades;
    QList<int> fOrdre;  // the columns in the order shown, band by band
    bool fAjustantColumnes = false;
    QStringList fTitols;
    bool fSortintEditor = false;
    bool fAjustantScroll = false;
    // While a view paints: the key and column values of the row last painted, which each of
    // its cells would otherwise ask the model again.
    struct FilaPintada {
        int Fila = -1;
        QVariantList Valors;
        QVariantList Claus;
    };
    std::optional<FilaPintada> fFilaPintada;
};

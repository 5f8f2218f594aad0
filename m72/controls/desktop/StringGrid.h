#pragma once

// tM72StringGrid: the framework's editable grid of text cells, a panel holding one table view
// (its site, tQ9GridSite) over the grid's logic (tM72StringGridModel). Every cell is drawn and
// edited as its properties say; the in-place edit and drop-down list lie over the focused cell.

#include "AbstractGrid.h"
#include "StringGridModel.h"
#include "TypedEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QTableView>

#include <functional>

class tM72StringGrid;

// The in-place edit: the typed edit, configured from the cell's properties, whose Enter,
// Backspace, arrows and leaving are the grid's.
class tM72InplaceEdit : public tM72Edit {
    Q_OBJECT
public:
    explicit tM72InplaceEdit(tM72StringGrid* parReixa);
    tM72StringGrid* Reixa() const { return fReixa; }

    // Type, button, length, decimals, font, options and value from the cell's properties.
    void Configura(const tM72GridPropietatsCelda& parPropietats, const QString& parValor);

    bool fSemaforNoActualitzarReixa = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    tM72StringGrid* fReixa;
};

// The in-place drop-down list of a cell with a fixed set of texts.
class tM72InplaceComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit tM72InplaceComboBox(tM72StringGrid* parReixa);
    tM72StringGrid* Reixa() const { return fReixa; }
    void PosaItemsAEditCombo(const QString& parItems);
    void hidePopup() override;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    tM72StringGrid* fReixa;
};

// The focusable view of the grid: keys, mouse and the blank area below the rows.
class tQ9GridSite : public QTableView {
    Q_OBJECT
public:
    explicit tQ9GridSite(tM72StringGrid* parReixa);
    tM72StringGrid* Reixa() const { return fReixa; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    tM72StringGrid* fReixa;
    // A press not yet released: the double click that follows is its own.
    bool fPremut = false;
};

class tM72StringGrid : public tM72GridAbstracte, private tM72StringGridEditors {
    Q_OBJECT
    friend class tM72InplaceEdit;
    friend class tM72InplaceComboBox;
    friend class tQ9GridSite;

public:
    explicit tM72StringGrid(QWidget* parent = nullptr);
    ~tM72StringGrid() override;

    tM72StringGridModel& Dades() { return *fDades; }
    const tM72StringGridModel& Dades() const { return *fDades; }
    tQ9GridSite* Site() const { return fSite; }

    // ---- Window handlers beyond those of the logic
    // The in-place edit validates its text for the focused cell; the handler may correct it.
    std::function<bool(int parCol, int parRow, QString& parText, bool parMostrarMissatges)> OnValidaCell;
    // Enter pressed; setting parQuedarse keeps the cursor where it is.
    std::function<void(bool& parQuedarse)> OnPolsatINTRO;
    std::function<void(tM72InplaceEdit* parEdit)> OnShowEditor;
    std::function<void(int parCol, int parRow, Qt::MouseButton parBoto, Qt::KeyboardModifiers parShift)> OnCellClick;
    std::function<void(int parCol, int parRow, Qt::MouseButton parBoto, Qt::KeyboardModifiers parShift)> OnCellDblClick;
    std::function<void(Qt::MouseButton parBoto, Qt::KeyboardModifiers parShift, const QPoint& parPunt)> OnMouseDown;
    // Drops every handler of the grid and of its logic (the texts' lookup stays), the window's
    // event filters on the grid and its view, and the window's connections to them. A window
    // that set handlers calls it from its destructor: a shown window hides its grid while it
    // goes, and the grid then asks the handlers for its cells.
    void DropWindowHandlers(QObject* parFinestra);

    // Images for cells with UsarImageList; the text is the index.
    QList<QPixmap> ImageList;
    int ColumnaMostrantEditor = -1;

    // ---- Structure (the logic's, applied to the view)
    int RowCount() const { return fDades->RowCount(); }
    void PosaRowCount(int parRows) { fDades->PosaRowCount(parRows); }
    int ColCount() const { return fDades->ColCount(); }
    void PosaColCount(int parCols);
    QString Cells(int parCol, int parRow) const { return fDades->Cells(parCol, parRow); }
    void PosaCells(int parCol, int parRow, const QString& parText) { fDades->PosaCells(parCol, parRow, parText); }
    int Row() const { return fDades->Row(); }
    int Col() const { return fDades->Col(); }
    void PosaOpcions(const tM72StringGridOpcions& parOpcions);
    QColor Color() const { return fColor; }
    void PosaColor(const QColor& parColor);
    int DefaultRowHeight() const;
    void PosaDefaultRowHeight(int parAlcada);
    // Titles, visibility and widths of the columns from their properties for row 0.
    void AplicaColWidthsiTitols();
    tM72GridPropietatsCelda ObtePropietatsCelda(int parCol, int parRow) override;

    // ---- Editors
    void EntraACellActual() { MostraEditor(); }
    // Hides the shown editor; the edit validates and writes unless changes are dropped.
    bool AmagaEditor(bool parAcceptaCanvis) override;
    bool MostrantInplaceEdit() const;
    bool MostrantInplaceComboBox() const;
    QString ValorInplaceEdit() const;
    tM72InplaceEdit* InplaceEdit() const { return fEdit; }
    tM72InplaceComboBox* InplaceComboBox() const { return fCombo; }
    void PosaValorACeldaActiva(const QString& parValor);
    QString ObteValorDeCeldaActiva() const;
    // For windows before saving: the shown edit's own check, then the line's.
    bool ValidaEditoriLinea(bool parMostrarMissatges);
    void EntraAPrimeraCell() { fDades->EntraAPrimeraCell(); }
    // The rectangle of a cell in the grid panel's coordinates.
    QRect RectangleCelda(int parCol, int parRow) const;
    // The rectangle of the whole row (the column is not used); empty past the last row.
    QRect CellRect(int parCol, int parRow) const;
    // The cell under a point of the grid panel; both -1 off the cells.
    void MouseToCell(int X, int Y, int& ACol, int& ARow) const;
    int TopRow() const;
    void PosaTopRow(int parRow);
    // Rows that fit in the view; 0 without a row height.
    int VisibleRowCount() const;

    // ---- The abstract grid's key and wheel entry points
    void SimulaKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;
    void DesplacaUnaLinia(bool parAvall) override;
    bool EditorInPlaceVisible() const override { return MostrantInplaceEdit(); }
    bool ComboInPlaceVisible() const override { return MostrantInplaceComboBox(); }

    // ---- Drawing, bound to the view
    void PintaCelda(QPainter& parCanvas, const QRect& parRect, int parCol, int parRow);
    void PintaCapcalera(QPainter& parCanvas, const QRect& parRect, int parCol);
    // The colour of the blank area below the rows for a column.
    QColor ColorAreaBuida(int parCol);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // tM72StringGridEditors
    bool EditMostrat() const override { return MostrantInplaceEdit(); }
    bool ComboMostrat() const override { return MostrantInplaceComboBox(); }
    QString TextEdit() const override { return ValorInplaceEdit(); }
    void MostraEditor() override;

    // A key in the view; false when it was not taken.
    bool VistaKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors, const QString& parText, bool parDelSite);
    void VistaMouseDown(QMouseEvent* parEvent);
    bool EditKeyDown(QKeyEvent* parEvent);
    // The edit's validation and writing back; false keeps it shown.
    bool ValidaIEscriuEdit(bool parMostrarMissatges);
    // The edit's own check asks the window about the focused cell.
    bool ValidaCeldaEditor(QString& parText, bool parMostrarMissatges);
    void EscriuCombo();
    void EnfocaSite();
    void SegueixCursor();
    void Intro();

    std::unique_ptr<tM72StringGridModel> fDades;
    tQ9GridSite* fSite = nullptr;
    tM72InplaceEdit* fEdit = nullptr;
    tM72InplaceComboBox* fCombo = nullptr;
    QColor fColor;
    bool fAmagant = false;
    bool fComboTriat = false;
};

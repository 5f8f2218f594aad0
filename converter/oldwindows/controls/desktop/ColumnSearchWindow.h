#pragma once

// TM61FinestraBusca: the data grid's column search and replace window. F3 on a column (or the
// grid's pop-up menu) searches that column for a value or a pattern; Ctrl+F3 (global editing)
// replaces the column's value in every record that meets a condition. The window works on a
// second copy of the grid's table, so that scanning and rewriting never move the grid's own
// cursor; a record found is then shown in the grid by its record number. The rules that need
// no window are in ColumnSearchRules.h.

#include "M61DBGrid.h"

#include <QDialog>

#include <memory>

class NouTTableInforme;
class QLabel;
class QKeyEvent;
class TAval3;
class TCampoDef;
class TLlistaAliases;
class TM61Bevel;
class TM61BotoAceptar;
class TM61BotoF1;
class TM61BotoF3;
class TM61BotoSalir;
class TM61CheckBox;
class TM61ComboBox;
class TM61DatePicker;
class TM61Edit;
class TM61Taula;
class QFrame;

class TM61FinestraBusca : public QDialog, public IM61FinestraCercaGrid {
    Q_OBJECT
public:
    explicit TM61FinestraBusca(TM61DBGrid& parGrid);
    ~TM61FinestraBusca() override;

    TM61BotoF3* BotoF3;
    TM61BotoF1* BotoF1;
    TM61Bevel* Requadre;
    QFrame* Panel;
    QLabel* Titol;
    QLabel* LCamp;
    TM61ComboBox* ComboDescCamps;
    QLabel* LValor;
    TM61Edit* EditorAlfaNumeric;
    TM61Edit* EditorNumeric;
    TM61DatePicker* DatePickerBusca;
    TM61CheckBox* CheckMarcaBanc;
    TM61Edit* Substituir;
    QLabel* LCondicions;
    TM61Edit* Condicions;
    TM61CheckBox* CheckOrdenacion;
    TM61CheckBox* CheckDesdeInicio;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Cancelar;

    // The grid that owns the window.
    TM61DBGrid* Grid;
    // The table copy (null until the first search opens it); its folder and file are the grid
    // table's.
    TM61Taula* Taula() const;
    // Closes the table copy when it is open.
    void TancaTaula();

    // The window replaces instead of searching; the grid column being searched (-1 when no
    // search is active); a search is running.
    bool ModeSubstitucio() const override { return fModeSubstitucio; }
    void PosaModeSubstitucio(bool parSubstituir) { fModeSubstitucio = parSubstituir; }
    int ColumnaActiva() const override { return fColumnaActiva; }
    void PosaColumnaActiva(int parColumna) override { fColumnaActiva = parColumna; }
    bool Ocupat() const override { return fOcupat; }
    void ContinuaCerca(bool parEndavant) override;
    void TancaTaulaCopia() override { TancaTaula(); }

    // The grid column of the entry chosen in the field combo.
    int DonaCampTriat() const;
    // Adapts the value controls to the chosen column.
    void PreparaEditors();
    // Searches the active column: mode 0 first search forwards, 1 on forwards, 2 on backwards;
    // parDesDelPrincipi starts from the copy's first record.
    void Busca(TM61DBGrid& parGrid, quint8 parMode, bool parDesDelPrincipi);
    // The OK action of replace mode.
    void Substitueix();

    // The opener's steps: the window prepared on a column of a table of the list (slot, or the
    // spool table), and what follows an OK in search mode.
    void Obre(int parColumna, bool parSubstituir, int parNumeroTaula, bool parSpool);
    void DespresAcceptar(TM61DBGrid& parGrid);
    // The grid's border colours, handed on to the field pick list.
    void PosaColorsLlista(const QColor& parTitol, const QColor& parVora);

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    enum class TResultatRegistre { Saltat, Escrit, Fallit };
    bool PreparaCopia(TM61Taula& parTaulaGrid);
    void OmpleCamps(int parColumna);
    void OmpleLlistaCampsTaula();
    void PosaTitolIAjuda(TM61Taula& parTaulaGrid);
    void ColocaControls();
    QWidget* PrimerControlValor() const;
    void EnviaMostrarEditor();
    void CampCanviat();
    void TriaCampLlista();
    void AceptarClick();
    QWidget* ControlAnterior(QWidget* parControl) const;
    bool TractaTecla(QWidget* parControl, QKeyEvent* parTecla);
    bool CopiaOrdenadaPer(TM61DBGrid& parGrid, const QString& parCamp) const;
    QString TextCampCopia(TM61Taula& parCopia, const QString& parCamp, QChar parTipus) const;
    bool BuscaPerClau(TM61Taula& parCopia, const QString& parCamp, QChar parTipus, QString parValor, bool* parInvalid);
    bool Escaneja(TM61Taula& parCopia, const QString& parCamp, QChar parTipus, bool parSubcompte, const QString& parValor,
                  bool parPatro, bool parOrdenat, quint8 parMode, bool parDesDelPrincipi, bool* parInvalid);
    // Every record of the copy that meets the condition takes the replacement; answers how many
    // refused it (validation, lock or write failure).
    int SubstitueixRegistres(TM61Taula& parCopia, const QString& parCamp, QChar parTipus, const TCampoDef* parDefinicio,
                             const QString& parCondicio, const QString& parSubstitucio, bool parBuida);
    TResultatRegistre SubstitueixRegistre(TM61Taula& parCopia, const QString& parCamp, QChar parTipus,
                                          const TCampoDef* parDefinicio, const QString& parCondicio,
                                          const QString& parSubstitucio, bool parBuida);

    bool fModeSubstitucio = false;
    int fColumnaActiva = -1;
    bool fOcupat = false;
    struct Privat;
    std::unique_ptr<Privat> d;
};

// Opens the search window on a grid column (replace mode with parSubstituir), as the grid's menu
// and its owner's F3 and Ctrl+F3 buttons ask through ObreCercaColumna (M61DBGrid.h). Nothing
// happens for a table outside the table list, for the record search window's own grid or for a
// column without a field.
void ObreCercaColumnaGrid(TM61DBGrid& parGrid, int parColumna, bool parSubstituir);
// Makes the grids open this window: sets TM61DBGrid::OnObreCercaColumna.
void InstallaCercaColumnesGrid();

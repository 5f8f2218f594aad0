#pragma once

// TM61EGCF: the modal window "Configuración de la Edición Global" in which the user chooses the
// columns a data grid shows (which fields, in which order, how many fixed at the left) and,
// for the global-edit grid, the condition of the records it shows. OK saves the layout
// (ColumnLayoutsGrid.h) from a hidden grid built from the visible list. The rules without the
// window are in M61EGC.Regles.h.

#include "M61MantG.h"

#include <QStringList>

class QLabel;
class TM61Bevel;
class TM61Boto2Lin;
class TM61BotoAceptar;
class TM61BotoDEL;
class TM61BotoF1;
class TM61BotoF3;
class TM61BotoFIN;
class TM61BotoINI;
class TM61BotoINS;
class TM61BotoSalir;
class TM61DBGrid;
class TM61Edit;
class TM61Marc;
class TM61SGrid;
class TM61SGridDragObject;

class TM61EGCF : public TM61MantGF {
    Q_OBJECT
public:
    explicit TM61EGCF(QWidget* parPare = nullptr);
    ~TM61EGCF() override;

    TM61Bevel* Requadre;
    QLabel* Titol;
    QLabel* LDisponibles;
    TM61SGrid* Disponibles;
    QLabel* LPresentados;
    TM61SGrid* Presentados;
    TM61Marc* MarcCondicions;
    QLabel* LCondicions;
    TM61Edit* EditCondiciones;
    TM61Boto2Lin* BotoCampsIni;
    TM61Boto2Lin* BotoCampoFijo;
    TM61BotoINS* BotoINS;
    TM61BotoDEL* BotoDEL;
    TM61BotoINI* BotoINI;
    TM61BotoFIN* BotoFIN;
    TM61BotoF1* BotoF1;
    TM61BotoF3* BotoF3;
    TM61BotoAceptar* BotoOK;
    TM61BotoSalir* BotoESC;

    TM61DBGrid* Grid = nullptr;
    int ColumnesFixes = 0;
    int ColumnesFixesInicials = 0;
    int AlcadaReservada = 17;
    // 0 in the available list, 1 in the visible list, 2 in the condition, 3 on OK.
    int Mode = 0;
    bool ModeInsercio = false;
    QStringList InfoCamps;

    // Fills the window for a grid's table slot: its visible columns from parPrimeraColumna on,
    // the fixed count, and the condition when shown.
    void Configura(TM61DBGrid* parGrid, int parSlot, int parColumnesFixes, bool parMostraCondicio,
                   const QString& parCondicio, int parPrimeraColumna = 0);
    // Where the layout is saved: the search window's ".CNB" (its images option kept) instead of
    // the grid's ".CNG".
    void PosaDestiCerca(bool parImatges) { fDestiCerca = true; fImatgesCerca = parImatges; }

    void BotoOKClick();
    void BotoCampsIniClick();
    void BotoCampoFijoClick();
    void BotoINSClick();
    void BotoDELClick();
    void BotoINIClick();
    void BotoFINClick();
    void BotoF3Click();

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;
    void showEvent(QShowEvent* parEvent) override;

private:
    void PosaMode(int parMode);
    void ActualitzaBotonsFila();
    void AfegeixCampsSeleccionats();
    bool PresentadosEsborra(TM61SGrid* parGrid);
    void PintaFixes();
    bool CondicioValida();
    int UltimaFila() const;
    void DragOverPresentados(TM61SGrid* parGrid, QObject* parOrigen, int parX, int parY, bool& parAccepta);
    void DragDropPresentados(TM61SGrid* parGrid, QObject* parOrigen, int parX, int parY);
    int fSlot = -1;
    int fPrimeraColumna = 0;
    bool fMostraCondicio = false;
    bool fDestiCerca = false;
    bool fImatgesCerca = false;
    int fFilaDesti = -1;
};

// The search window's configuration button: the chooser over its list (the columns before
// parCampsTreball are the window's own search columns and stay out), saved to the ".CNB".
// Answers whether the user confirmed.
bool ConfiguraColumnesCerca(TM61DBGrid& parGrid, int parSlot, bool& parMostrarImatges, bool parImatgesDisponibles,
                            int parCampsCridador, int parCampsTreball);

#pragma once

// TM72BuscaDinsDBGrid: the tool dialog that asks for a column, a value and the kind of search
// inside a database grid, and the class-level operations that carry the search out on the grid
// (installed as its search hooks). Showing only the matching rows filters the grid's query with
// the value as a parameter; the other kinds locate the matching row from the current or the
// first one and go on from there with the grid's Up and Down.

#include "ChoiceFields.h"
#include "DBGrid.h"
#include "StoredValueCombo.h"
#include "ToolDialog.h"
#include "TypedEdit.h"

class TM72BuscaDinsDBGrid : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TM72BuscaDinsDBGrid(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    tM72RadioGroup* RTipus;
    tM72Label* LTipus;
    tM72ComboBox* ComboCampo;
    tM72Label* LCamp;
    tM72Edit* EValor;
    tM72Label* LValor;
    tM72CheckBox* ECheckValor;
    QWidget* PanellSII;
    QList<tM72CheckBox*> CheckSII_Estat;  // P, C, I, E, B, X
    tM72RadioGroup* RadioSII;
    QWidget* PanellSIIContrast;
    QList<tM72CheckBox*> CheckSII_Constrast;  // 1..5, blank (P)
    tM72RadioGroup* RadioSIIContrast;
    tM72DBGrid* DBGrid = nullptr;
    int NumTaula = -1;

    // The searchable columns, in combo order.
    QList<int> ColumnesBuscables() const { return fColumnes; }
    void ComboCampoChange();
    void BotoINTClick();

    // ---- Class-level operations on a grid
    static void ActivaBusquedaTipusEdGloADBGrid(tM72DBGrid* parGrid);
    static bool IniciaBusqueda(tM72DBGrid* parGrid, const tM72Opcions& parOpcions);
    static bool ContinuaBusqueda(tM72DBGrid* parGrid, bool parCapEndavant);
    static bool EstaBuscant(tM72DBGrid* parGrid);
    static void CancelaBusqueda(tM72DBGrid* parGrid);

protected:
    void FormCreate() override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls&) override {}
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

private:
    void RTipusClick();
    void MostraControlsSII();
    int ColumnaTriada() const { return fColumnes.value(ComboCampo->currentIndex(), -1); }

    QList<int> fColumnes;
    QString fValorsColumnaMarca;
    enum class CampSII { Cap, Estat, Contrast } fCampSII = CampSII::Cap;
};

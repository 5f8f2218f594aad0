#pragma once

// The expression builder window: four tabs (tables and fields, parameters, report functions,
// SQL functions) over the logic half, the expression edit checked while typed, insertion by
// double click or the insert button, and in query mode a multi-line edit whose F4 tests the
// query. Opened with ObreFinestraModal; "#expresion#" holds the result on OK.

#include "M72.ConstructorExpressions.h"
#include "Memo.h"
#include "StoredValueCombo.h"
#include "StringGrid.h"
#include "ToolDialog.h"
#include "TypedEdit.h"

#include <memory>

class TM72ConstructorExpressionsF : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TM72ConstructorExpressionsF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TM72ConstructorExpressionsF() override;

    tM72Pagecontrol* PageControl;
    QWidget* TabTaulesiCamps;
    QWidget* TabParametres;
    QWidget* TabFuncions;
    QWidget* TabFuncionsSQL;
    tM72Label* LExpressio;
    tM72Edit* EExpressio;
    // The query text of "#select_sql#" (several lines); the single-line edit is hidden then.
    tM72Memo* EExpressioSQL = nullptr;
    tM72StringGrid* ReixaTaulesiCamps;
    tM72Label* LTaula;
    tM72ComboBox* ComboTaula;
    tM72StringGrid* ReixaParametres;
    tM72StringGrid* ReixaFuncions;
    tM72StringGrid* ReixaFuncionsSQL;
    tM72ComboBox* ComboFamiliaFuncions;
    tM72Label* LComboFamiliaFuncions;
    tM72Label* LFamiliaFuncionsSQL;
    tM72ComboBox* ComboFamiliaFuncionsSQL;

    tM72ConstructorExpressions_B& Logica() { return *fLogica; }

    // The expression as the caller gets it (query lines end with CR LF).
    QString TextExpressio() const;
    void PosaTextExpressio(const QString& parText);
    // Caret position in the expression text (CR LF counted as two).
    void PosaCursor(int parPosicio);
    int Cursor() const;

    void InsereixSeleccio();
    void BotoINTClick();
    void BotoF4Click();
    // INI back to the expression edit, FIN to the accept button.
    void BotoINIClick();
    void BotoFINClick();
    bool ExpressioValida() const { return fValida; }

    // The length question of the rich-text mode; none asks the process window.
    std::function<std::optional<int>()> OnPreguntaLongitud;

protected:
    void FormCreate() override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls&) override {}
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;
    // Message 2024: the focus back to the expression edit with its selection.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    tM72StringGrid* CreaReixa(QWidget* parPare, int parColumnes);
    void OmpleReixa(tM72StringGrid* parReixa, const tM72ReixaConstructor& parDades);
    void OmpleTot();
    void OmpleCombo(tM72ComboBox* parCombo, const tM72ComboConstructor& parDades);
    tM72StringGrid* ReixaActiva() const;
    void SincronitzaFila();
    void EExpressioChange();
    void TornaFocusAExpressio();
    QWidget* EditActiu() const;
    // The edit's selection, kept while the grids and combos have the focus (widget positions).
    void DesaSeleccio();
    void RestauraSeleccio();
    void RetornaFocusAExpressio();
    bool EsReixa(const QObject* parObjecte) const;
    bool EsLlistaCombo(const QObject* parObjecte) const;
    // INI only while the accept button has the focus, FIN only while it has not.
    void ActualitzaBotons();
    std::optional<int> PreguntaLongitud();

    std::unique_ptr<tM72ConstructorExpressions_B> fLogica;
    bool fValida = true;
    bool fOmplint = false;
    int fSelInici = 0;
    int fSelLongitud = 0;
};

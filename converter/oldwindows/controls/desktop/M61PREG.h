#pragma once

// TGcPreg: the old framework's question control for the code of a master record (article, client,
// supplier, section, department, seller or framework user) or, in its description kinds, for the
// record's description. An edit for the code and the record's description beside it; a typed code
// is checked against the kind's table, and F3 (or a code not found) opens the record search window
// on what was typed, or for departments the grid search window. The kinds' rules are in
// M61PREG.Regles.h.

#include "M61PREG.Regles.h"
#include "M61TAULA.h"

#include <QWidget>

class TM61BUSGRF;
class TM61DataSource;
class TM61Descripcio;
class TM61Edit;
class TM61SGrid;

class TGcPreg : public QWidget {
    Q_OBJECT
public:
    explicit TGcPreg(QWidget* parPare = nullptr);
    ~TGcPreg() override;

    bool AceptaTots = false;
    bool MostraCondicions = true;
    bool NomesPositius() const { return fNomesPositius; }
    void PosaNomesPositius(bool parValor);
    TTipusDades TipusDades() const { return fTipusDades; }
    // Rebuilds the control for the kind: its table, its edit and the layout.
    void PosaTipusDades(TTipusDades parValor);
    bool Enabled() const { return isEnabled(); }
    void PosaEnabled(bool parValor);

    TM61Edit* EditText;
    TM61Edit* EditNumeric;
    // The edit in use for the current kind.
    TM61Edit* EditCodi;
    TM61Descripcio* Descripcio;
    TM61DataSource* DataSource;
    TM61Taula Taula;
    TM61Taula TaulaAux;

    // The F3 search: the record search window on the kind's table (the grid search window for
    // departments); on OK the edit takes the chosen record's code.
    void BuscaValorPregunta();
    // The edits' validation: whether the typed answer is accepted (Text may be changed).
    bool ValidaCodi(const QString& parSender, QString& parText);
    // Whether the record exists, by kind (an article found by another code gives its own code).
    bool BuscaCodi(QString& parText);
    void PosaDescripcio();

protected:
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void ObreTaules();
    void ColocaEdits();
    bool PotPrendreFocus() const;
    void BuscaDesDeValidacio();
    void ActivaBotoF3Propietari(bool parActiva);
    TTipusDades fTipusDades = TTipusDades::tdArticle;
    bool fNomesPositius = false;
};

// The department list's fill routine of the grid search window, and its columns' edit types.
void OmpleLlistaDepartaments(QWidget* parPropietari, TM61BUSGRF* parFinestra);
void TipusEditDepartaments(TM61SGrid* parGrid, int parColumna, int parFila, TM61TipusEdit& parTipus, int& parLongitud,
                           int& parDecimals, bool& parFormatat);

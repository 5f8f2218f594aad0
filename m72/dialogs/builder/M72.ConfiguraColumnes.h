#pragma once

// The column configuration's logic half: which fields of one table a grid shows and in which
// order (the search window's result grid, or the global-edit grid with its frozen columns and
// its record filter), stored as a per-user settings document. The window
// (desktop/M72.Finestres.ConfiguraColumnes) shows the two lists and forwards its events.

#include "M72.Defs.Tipus.h"

#include <QDomDocument>
#include <QList>
#include <QString>

class tM72DadesDeThread;

enum tPosicio { poDisponibles, poVisibles, poCondicions, poBotons };
enum tM72TipusConfiguracioColumnes { kConfigEdGlo, kConfigBusca };

struct tM72CampConfiguracio {
    QString Nom;
    QString Descripcio;
    bool operator==(const tM72CampConfiguracio&) const = default;
};

// The table's default number of frozen columns: its key fields, but 2 for a single key; 2 for
// an index outside the definitions.
int DonaNumColumnesFixesPerDefecte(int parNumTaula, tM72DadesDeThread* parContext = nullptr);

class tM72FinestraCFGCol_B {
public:
    // Raises EM72Error "No se ha indicado la tabla" without options and "Tabla no reconocida : "
    // for a table that is not defined.
    explicit tM72FinestraCFGCol_B(const tM72Opcions& parOpcions, tM72DadesDeThread* parContext = nullptr);

    QString fNomTaula;
    int fNumTaula = -1;
    int fNumCampsFixes = 0;
    bool fEstaEnInsercio = false;
    tM72TipusConfiguracioColumnes fTipusConfiguracio = kConfigBusca;
    tPosicio Posicio = poBotons;
    QString Condicio;
    bool ImatgesMarcades = false;

    QList<tM72CampConfiguracio> Disponibles;
    // Always ends with the empty row (no name).
    QList<tM72CampConfiguracio> Visibles;

    bool MostraCheckImatges() const;
    bool EsFilaFixa(int parFila) const { return parFila < fNumCampsFixes; }
    bool EsUltimaFila(int parFila) const { return parFila == Visibles.size() - 1; }
    // The first row the user may configure.
    int PrimeraConfigurable() const { return fTipusConfiguracio == kConfigBusca ? fNumCampsFixes : 0; }
    bool EsVisible(const QString& parNom) const;

    // Adds the available rows at a visible row (past the end or below 0: before the empty row).
    void MouCampsSeleccionats(const QList<int>& parDisponibles, int parFilaDesti);
    // Removes the visible rows given (the empty and, in search, the fixed ones stay).
    void TreuCampsVisibles(const QList<int>& parFiles);
    // An empty place at the row, waiting for a field; leaving it empty takes it away again.
    void InsereixLloc(int parFila);
    void CancelaInsercio();
    // The visible list as it starts: the fixed columns only (search), or every field (global edit).
    void CampsInicials();
    // Moves the frozen-column boundary at the current row (global edit).
    void CampFix(int parFilaActual);
    // Drag of a visible row to another; false when the search's fixed rows forbid it.
    bool MouFilaVisible(int parOrigen, int parDesti);
    // Whether a drop of a field from the available list is accepted at that visible row.
    bool AcceptaDrop(int parFila) const;

    bool LlistaVisiblesIgualQueDisponibles() const;
    // Empty condition, or one the engine runs (read-only, rolled back) for its first row.
    bool ValidaCondicio() const;
    QString IdentificadorDocument() const;
    QDomDocument Document() const;
    // Stores the document for the current user; raises what the settings layer raises.
    void Grava() const;

private:
    void OmpleCampsDisponibles();
    QString DescripcioCamp(const QString& parNom) const;
    tM72DadesDeThread* fContext = nullptr;
    int fNumCampsFixesAbansInsercio = 0;
    int fFilaInsercio = -1;
};

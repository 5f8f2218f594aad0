#pragma once

// TM72FinestraBuscar: the framework's lookup window. The rows of one table (or of a caller's
// SELECT) in a database grid, one filter edit above each column; typing in the first column's
// edit of a number positions the grid, typing elsewhere filters (a value as long as the field
// matches exactly, a shorter one matches the beginning). Enter or a double-click chooses, Esc
// leaves, F3 goes to the next table, F2 opens the table's maintenance window.

#include "DBGrid.h"
#include "QueryGrid.h"
#include "SearchDispatcher.h"
#include "ToolDialog.h"
#include "TypedEdit.h"

#include <QList>
#include <QPointer>

class QTimer;

class TM72FinestraBuscar : public TM72TRAREspecialF, public tM72FinestraBuscarB {
    Q_OBJECT
public:
    TM72FinestraBuscar(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    tM72DBGrid* DBGrid = nullptr;
    // The plain grid shown instead when the program runs with "/DBGRIDVCL"; none otherwise.
    tM72DGrid* DGrid = nullptr;
    // Refreshes the rows every 3000 ms while RefrescAutomatic is set and the window shows.
    QTimer* TimerRefrescAutomatic;
    QString TaulaActual;
    // Out: the field of the filter edit that has the focus.
    QString CampActiuCerca;

    // Whether the company shows pictures (default: its initial data says so).
    std::function<bool()> ImatgesActivades;
    bool MostraImatges() const { return fMostrarImatges; }
    const QList<tM72Label*>& Etiquetes() const { return fEtiquetes; }

    // The table definitions the window reads (default: the main context's).
    tM72DefTaules* DefTaules = nullptr;

    bool MostrarF2() const override;
    void PosaMostrarF2(bool parMostrar) override;
    bool MostrarEsborrarRegistre() const override;
    void PosaMostrarEsborrarRegistre(bool parMostrar) override;
    // Raises EM72Error "Búsqueda en 0 tablas" without tables, "Tabla desconocida : X" for a
    // table without definition.
    int MostraFinestra(const QString& parCampOnBuscar, const QString& parValorABuscarPredefinit,
                       const QString& parValorTaulaPredefinida) override;
    QString ValorResultat() const override;
    QString ValorResultatColumna2() const override;
    QString ValorResultatColumnaPYCTR_C_LINEA() const override;
    QString ValorResultatTaula() const override { return TaulaActual; }
    void TancaFinestra() override;

    const QList<tM72Edit*>& EditsFiltre() const { return fEdits; }
    // By grid column; hidden columns have no edit (a null entry).
    const QStringList& CampsColumnes() const { return fLListaFieldNames; }
    const QStringList& CampsOcults() const { return fOcults; }
    int NumCampsFixes() const { return fNumCampsFixes; }

protected:
    void FormCreate() override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls&) override {}
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PreparaTaula();
    void RefrescaAutomatic();
    void PreparaColumnes(const tM72DefTaula& parDef);
    void EditCanviat(tM72Edit* parEdit);
    // Entering a filter edit: it orders the rows; another edit than the last one empties the
    // typed values (with Ctrl held, the positioning ones only).
    void EditEnter(tM72Edit* parEdit);
    // Positions or filters the rows by the edit of that column.
    void ExecutaConsultaLocal(int parNumColumna);
    // The first column of numbers, accounts or record codes, or of text in an in-memory list:
    // typing there positions the grid instead of filtering it.
    bool EsColumnaDeLocalitzacio(int parNumColumna) const;
    void AplicaFiltres();
    void Accepta();
    void EsborraRegistre();
    void SeguentTaula();
    void RecolocaBotons();
    // Plain-grid mode: reads the rows (ordered by the edit's field) and keeps those that meet
    // the caller's conditions and the typed value of that edit.
    void ObreDGrid(int parColumnaOrdre);
    void FiltraDGrid(int parColumna);
    bool TeDades() const;
    // The picture layout's cells: the record's picture in column 0, every value in column 1.
    bool DibuixaCelda(QPainter& parCanvas, const QRect& parRect, int parCol, int parRow, const QVariantList& parValors);
    // The record's picture of a code, read with those of the rows on screen the first time one
    // of them is drawn; null when it has none.
    QImage ImatgeFila(const QString& parClau, int parRow);
    // Grouping of the commercial tables: F4 lists the sections (articles) or salespeople
    // (clients, pre-clients); choosing one shows its rows only; F4 again shows them all.
    void BotoF4Click();
    bool MostrantGrups() const;
    void TriaGrup();
    void CancelaLlistaGrups();
    void AcabaPasAgrupacio();
    // The column configuration window over the current table; its document reloads the columns.
    void BotoConfigClick();
    // The edit of the second column, else the third.
    tM72Edit* DonaEditAEnfocar() const;
    // The edit that takes the focus for a field; parSenseValor: no value to search.
    tM72Edit* BuscaEditCamp(const QString& parCamp, bool parSenseValor) const;
    DbConnection* ConnexioDeTaula(const tM72DefTaula& parDef) const;
    QString Columna(int parCol) const;

    QStringList fLListaFieldNames;
    QStringList fOcults;
    int fNumCampsFixes = 0;
    QList<tM72Edit*> fEdits;
    QList<int> fLongituds;
    bool fMostrarImatges = false;
    // The pictures read for the picture column, by code; emptied when the rows are read again.
    QHash<QString, QImage> fImatgesFiles;
    int fAlcadaFila = 0;
    QList<tM72Label*> fEtiquetes;
    // The plain grid's SELECT before its order.
    QString fSQLBase;
    int fNumTaula = -1;
    bool fProcessant = false;
    // The field whose edit had the focus when the group list was opened.
    QString fCampAEnfocarAlRetornardeF4;
    bool fPassantTecla = false;
    bool SemaforDinsEditChange = false;
    // Until the first filter edit is entered (again after F3).
    bool fPrimeraVegada = true;
    QPointer<tM72Edit> fUltimEditEnfocat;
};

// Whether the program runs with "/DBGRIDVCL" (the plain grid); read once from the command line.
bool& ModeReixaSimple();

// A new search window (the remembered height of the last one, when there was one).
TM72FinestraBuscar* CreaFinestraBuscar();

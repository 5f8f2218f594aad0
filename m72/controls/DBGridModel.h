#pragma once

// The rows of the database grid: a table model over one table or query of a connection that
// reads a page of rows at a time (the grid's columns and key only, never BLOBs), keeps a
// bounded number of pages, and writes edited values back by the row key. Filters, extra
// conditions and the sort order are its SQL builder's (tM72DBGridSQL); every change of them
// reads the rows again from the server. Errors of the engine rise as DbEngineError.
//
// Counting the rows of a large table takes far longer than reading the screen of them, so a
// view is not kept waiting for it: right after opening (or a change of the rows) the views see
// the rows of the first page, the count runs from a zero timer once they have painted, and the
// rows it adds (or takes away) are announced as inserted (removed) at the end. RowCount() is
// always the exact count: it runs the count first when it has not run yet.

#include "DBGridSQL.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QMap>
#include <QTimer>

#include <functional>
#include <optional>

class tM72DBGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit tM72DBGridModel(QObject* parent = nullptr);

    // ---- Source (changing it closes the grid)
    DbConnection* Connexio() const { return fConnexio; }
    void PosaConnexio(DbConnection* parConnexio);
    QString NomTaula() const { return fSQL.NomTaula; }
    // Table mode; "NXGAR_VIEW" is keyed by "REGISTRE".
    void PosaNomTaula(const QString& parNomTaula);
    QString SQL() const { return fSQL.SQL; }
    // Query mode: the rows of the statement.
    void PosaSQL(const QString& parSQL);
    bool ModeConsulta() const { return !fSQL.SQL.isEmpty(); }
    // Key fields separated by ";". Empty: the primary key of the table's definition.
    QString KeyFieldNames() const { return fKeyFieldNames; }
    void PosaKeyFieldNames(const QString& parNoms);
    QString NomTaulaSegonsNomTaulaoSQL() const { return fSQL.NomTaulaEfectiva(); }

    // ---- Columns: each shows one field ("" for none)
    int ColCount() const { return int(fSQL.CampsColumnes.size()); }
    void PosaColCount(int parCols);
    QString CampColumna(int parCol) const { return fSQL.CampsColumnes.value(parCol); }
    void PosaCampColumna(int parCol, const QString& parCamp);
    // Calculated columns ask their text here (values of the row in column order).
    std::function<void(int parCol, const QVariantList& parValors, QString& parText)> OnCalculaCamps;
    QList<bool> ColumnesCalculades;

    // ---- Opening. Raises what the engine raises; a failed opening leaves it closed.
    bool Active() const { return fActiu; }
    void PosaActive(bool parActiu);

    // ---- Paging
    int FilesPerPagina() const { return fFilesPerPagina; }
    // At least one row; drops the pages kept.
    void PosaFilesPerPagina(int parFiles);
    int MaxPagines = 6;
    int PaginesGuardades() const { return int(fPagines.size()); }
    // Statements that read rows since opening (for the tests of paging).
    int LecturesPagina() const { return fLectures; }

    // ---- Rows
    // The exact count (run now when it has not run yet).
    int RowCount() const;
    // Whether the views already have the exact count (otherwise they have the first page's rows
    // and the count is due).
    bool CompteExacte() const { return !fActiu || fCompte == Compte::Exacte; }
    // Runs the count now when it is due.
    void CompletaCompte() const;
    // The value of a column (an edit pending on the row wins); invalid for a column without field.
    QVariant Valor(int parRow, int parCol) const;
    QVariantList ValorsColumnes(int parRow) const;
    QVariantList Clau(int parRow) const;
    // The row with this key; -1 when the filter leaves it out or it does not exist.
    int FilaDeClau(const QVariantList& parClau);
    // The text shown: the value's text, passed through OnCalculaCamps for calculated columns.
    QString Text(int parRow, int parCol) const;
    static QString TextDeValor(const QVariant& parValor);

    // ---- Filter, extra conditions and sort: each reads the rows again.
    tM72DBGridSQL& Consulta() { return fSQL; }
    const tM72DBGridSQL& Consulta() const { return fSQL; }
    void AplicaFiltre(const QList<tM72ConficioFiltreBusca>& parFiltres1, tM72OperadorBooleaCondicioFiltre parOperador,
                      const QList<tM72ConficioFiltreBusca>& parFiltres2);
    QString ColumnesOrdenades() const { return fSQL.ColumnesOrdenades(); }
    void PosaColumnesOrdenades(const QString& parText);
    // 1 ascending, -1 descending, 0 not sorted.
    int OrdreColumna(int parCol) const;
    // Reads the rows again, and counts them again (the position is the caller's): the views
    // keep the rows they had until the count says otherwise.
    void Refresh();

    // ---- Locating: the first row from parDesDe on (backward: the last one up to it), in the
    // grid's order, where the column meets the condition, as a filter condition compares
    // (search markers included); -1 when none.
    int Localitza(int parCol, tM72CondicioFiltre parCondicio, const QVariant& parValor, int parDesDe = 0,
                  bool parEndavant = true);

    // ---- Writes (by the row key; in query mode on the query's table)
    // With PostRetardat the value waits on its row until Post; otherwise it is written at once.
    bool PostRetardat = false;
    void GravaValor(int parRow, int parCol, const QVariant& parValor);
    bool TeCanvisPendents() const { return fFilaPendent >= 0; }
    int FilaPendent() const { return fFilaPendent; }
    // Writes the pending row; on an error the changes stay pending and the error rises.
    void Post();
    void Cancel();
    // Inserts a row (fields and values); answers its index in the grid's order, -1 when the
    // filter leaves it out.
    int Insereix(const QStringList& parCamps, const QVariantList& parValors);
    // Deletes the rows in one transaction.
    void EsborraFiles(const QList<int>& parFiles);

    // ---- QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    using Fila = QVariantList;  // the values of CampsLlegits
    struct Pagina {
        QList<Fila> Files;
    };
    const Fila* FilaLlegida(int parRow) const;
    // The place in the order of the first row (the last with parInvers) that meets the condition.
    int FilaDeLaPrimera(const tM72SentenciaSQL& parCondicio, bool parInvers);
    // The types of the first page's columns; its rows too when it reads no large column (they
    // are then the first page).
    std::optional<Pagina> LlegeixTipus();
    // Whether the table's definition tells that none of the fields read is a memo.
    bool LlegeixSenseCampsGrans() const;
    // The rows the views see: right after a reset the first page decides them (the count is
    // then due unless the page was not full).
    void OblidaFiles();
    void AsseguraFilesVistes() const;
    void ProgramaCompte() const;
    void ResolClau();
    void ReconstrueixIndexos();
    void Tanca();
    void Rellegeix();
    DbConnection& ConnexioOberta() const;

    tM72DBGridSQL fSQL;
    DbConnection* fConnexio = nullptr;
    QString fKeyFieldNames;
    bool fActiu = false;
    // The rows the views see, and what they are: none asked yet since the last reset, the
    // first page's (or those of before a refresh) with the count due, or the count.
    mutable qint64 fFiles = 0;
    enum class Compte { Desconegut, Provisional, Exacte };
    mutable Compte fCompte = Compte::Desconegut;
    mutable QTimer fTemporitzadorCompte;
    // The count statement of the rows the views have.
    mutable tM72SentenciaSQL fCompteDe;
    int fFilesPerPagina = 40;
    // Places in a row read of each column's value (-1 none) and of the key's values.
    QList<int> fIndexColumna;
    QList<int> fIndexClau;
    mutable QHash<int, Pagina> fPagines;
    mutable QList<int> fUsPagines;  // most recent last
    mutable int fLectures = 0;
    int fFilaPendent = -1;
    QVariantList fClauPendent;
    QMap<int, QVariant> fValorsPendents;
};

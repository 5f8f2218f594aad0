#pragma once

// The support console's logic: any statement typed by a supervisor, run on one of the program's
// databases. Whether a text is a query is the engine's answer once it has prepared it, never a
// guess from its first word: a query's rows are read in a read-only transaction on a connection
// of their own; anything else runs as one statement in a transaction of its own. A result row can
// be changed only when the query reads one table and holds its whole primary key: one UPDATE with
// bound values on that key, kept when it touched exactly one row, else rolled back.

#include "DbConnection.h"
#include "M72.Defs.Tipus.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

class tM72DadesDeThread;

// The rows of a query shown in a page, read a hundred at a time as the grid scrolls. Its cells
// are editable only where the write can be made safely (above).
class tM72ResultatSuportSQL : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int cFilesPerLectura = 100;

    // Opens parSQL read-only on a new connection like parModel's; a change is written on
    // parModel itself. Raises DbEngineError when the engine refuses it.
    tM72ResultatSuportSQL(DbConnection& parModel, const QString& parSQL, QObject* parent = nullptr);
    ~tM72ResultatSuportSQL() override;

    // The table whose rows can be changed; empty when the result is read-only.
    QString TaulaEditable() const { return fTaula; }
    bool ColumnaEditable(int parCol) const;
    QVariant Valor(int parFila, int parCol) const { return fFiles.value(parFila).value(parCol); }

    // Writes the value in its row (text as the editor gives it; empty is NULL except for a text
    // column). Raises EM72Error with text 6700 and the reason when nothing was kept.
    void ModificaValor(int parFila, int parCol, const QString& parText);
    // How a failed edit in the grid reaches the user.
    std::function<void(const QString& parMissatge)> OnErrorEdicio;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    void ResolTaulaEditable();
    QVariant ValorDeText(int parCol, const QString& parText) const;

    DbConnection& fEscriptura;
    DbConnection fLectura;
    std::unique_ptr<DbQuery> fQuery;
    QStringList fTitols;
    QList<DbColumnType> fTipus;
    QList<QVariantList> fFiles;
    bool fFi = false;
    QString fTaula;
    // The table's column each result column shows (empty: not editable), and the places of the key.
    QStringList fColumnesTaula;
    QList<int> fColumnesClau;
};

class tM72SuportSQL_B {
public:
    // The databases the console works on; the values of the database question.
    enum tTipusBD { tbdEmpresa = 0, tbdComu = 1, tbdTextesiAnnexes = 2, tbdCorrespondencia = 3 };
    static constexpr int cPagines = 2;

    explicit tM72SuportSQL_B(tM72DadesDeThread& parContext);
    ~tM72SuportSQL_B();

    int TipusBD() const { return fTipusBD; }
    // Closes both pages' results and takes the database of that value (any other than 1 to 3 is
    // the company's), opening it when needed.
    void CanviaTipusBD(int parTipus);
    DbConnection& Connexio();

    enum tResultat { trFiles, trExecutada, trError };
    struct tExecucio {
        tResultat Resultat = trError;
        QString Missatge;  // on an error: text 6701 and the engine's message
    };
    // Runs the page's text (0 or 1). A query leaves its rows in Resultat(parPagina).
    tExecucio Executa(int parPagina, const QString& parText);
    tM72ResultatSuportSQL* Resultat(int parPagina) const;
    void TancaResultat(int parPagina);

    // The expression builder's tables: the definitions of the console's database, joined by ",".
    QString TaulesConstructor() const;

private:
    tM72DadesDeThread& fContext;
    int fTipusBD = tbdEmpresa;
    std::unique_ptr<tM72ResultatSuportSQL> fResultats[cPagines];
};

#pragma once

// The statements with which the engine writes its results (PY.Calcul.BD.cpp implements the
// writing section of tPYCalcul with them), and the transaction every writing runs in.

#include "PY.Calcul.h"

#include <QString>
#include <QStringList>
#include <QVector>

class DbConnection;
struct tM72DefTaula;

// Workers whose previous results one delete script removes.
constexpr int cPYFilesLotEsborrat = 1000;
// One batch of worker or seizure-value updates.
constexpr int cPYFilesLotActualitzacio = 500;

// The first row and the row count of each batch of parMida rows over parFiles rows.
struct tPYLotFiles {
    int Primera = 0;
    int Files = 0;
};
QVector<tPYLotFiles> DonaLotsFiles(int parFiles, int parMida);

// The previous results of one batch of workers of one company and period: the three DELETE
// statements (PYSAL, PYLBC, PYLCS). parTreballadors: T_NUMERO; parVariacions: T_NUMERO * 1000
// + T_NUMVAR. A removal deletes contribution lines of every origin, a calculation only "C".
QStringList DonaSentenciesEsborratResultats(tPYCalcul_TipusCalcul parOperacio, tPeriode parPeriode, int parExercici,
                                            int parEmpresa, const QList<qint64>& parTreballadors,
                                            const QList<qint64>& parVariacions);

// The settlements of the company and period with their count of rows, of rows in state "B" and
// of rows not reconciled; parameters pC_PERIODO and pC_NUMEMP.
QString DonaConsultaEstatLiquidacions(tPeriode parPeriode);

// The work of one writing as a unit: a savepoint inside the transaction the connection already
// holds (that transaction stays the caller's, never committed here), or a transaction of its
// own. Leaving it without Accepta() undoes what it covered.
class tPYTransaccioEscriptura {
public:
    // parNom names the savepoint; nested units need different names.
    tPYTransaccioEscriptura(DbConnection& parConnexio, const QString& parNom);
    ~tPYTransaccioEscriptura();
    tPYTransaccioEscriptura(const tPYTransaccioEscriptura&) = delete;
    tPYTransaccioEscriptura& operator=(const tPYTransaccioEscriptura&) = delete;

    // Commits its own transaction or releases the savepoint. Raises the engine's error.
    void Accepta();
    // Undoes the work now; a failure of the undo itself leaves the error that caused it to rise.
    void Desfes();

private:
    DbConnection& fConnexio;
    QString fNom;
    bool fPropia = false;
    bool fAcabada = false;
};

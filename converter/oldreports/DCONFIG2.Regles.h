#pragma once

// The widget-free half of the data order and conditions dialog (DCONFIG2): the order entries a
// report's main file offers (no order, its framework keys, its further indexes, an expression),
// the entry its alias definition stands on, and the choice written back into the alias
// (IndexName "TAGn" or OrdreTemporal).

#include <QList>
#include <QString>

class TAliasDef;

struct TEntradaOrdre {
    QString Text;
    QString Expressio;  // empty for "no order" and "expression"
};

struct TOrdreFitxer {
    QList<TEntradaOrdre> Entrades;
    int Slot = 1001;          // the file's slot in the framework's table list, 1001 outside it
    bool SenseCinquena = false;  // the fifth key of KVART left out
    int IndexosFitxer = 0;    // the indexes the open file carries
    int Seleccio = 0;         // the entry the alias stands on
    QString Expressio;        // the free expression shown
    bool EsExpressio(int parEntrada) const { return parEntrada == Entrades.size() - 1 && parEntrada > 0; }
};

// The entries of parAlias's file and the one it stands on (the table opened to learn its other
// indexes, as PreparaOrdre does). Texts 44049 and 44050 from parTextos.
TOrdreFitxer PreparaOrdreFitxer(const TAliasDef& parAlias, const QString& parSenseOrdre, const QString& parExpressio);

// The entry an IndexName "TAGn" selects (n, n - 1 above 5 without the fifth key; 0 when the
// number does not convert).
int EntradaDeIndexName(const QString& parIndexName, bool parSenseCinquena);

// The alias's IndexName and OrdreTemporal for entry parEntrada (not the expression entry).
void AplicaEntradaOrdre(TAliasDef& parAlias, const TOrdreFitxer& parOrdre, int parEntrada);

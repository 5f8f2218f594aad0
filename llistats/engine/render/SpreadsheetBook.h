#pragma once

// A workbook held in memory until it is written: sheets of cells, the columns that show
// dates, and column widths. The xlsx and the 97-2003 writers derive from it.

#include "ExportOutputs.h"

#include <map>
#include <set>
#include <variant>
#include <vector>

class tLLLlibreEnMemoria : public tLLLlibreCalcul {
public:
    using Valor = std::variant<QString, double, QDate>;

    struct Fulla {
        QString Nom;
        std::map<std::pair<int, int>, Valor> Celles;  // (row, column)
        std::set<int> ColumnesData;
        std::map<int, double> Amplades;  // in characters
    };

    // A cell past parMaxFiles rows or parMaxColumnes columns raises ELLError.
    tLLLlibreEnMemoria(const QString& parPrimeraFulla, int parMaxFiles, int parMaxColumnes);

    int NombreFulles() const override { return int(fFulles.size()); }
    void AfegeixFulla(const QString& parNom) override;
    void EscriuTexte(int parFila, int parColumna, const QString& parTexte) override;
    void EscriuNumero(int parFila, int parColumna, double parValor) override;
    void EscriuData(int parFila, int parColumna, const QDate& parData) override;
    void FormatDataColumna(int parColumna) override;
    void AmpladaAutomatica(int parColumnes, bool parAmpliaDates) override;

    const std::vector<Fulla>& Fulles() const { return fFulles; }

private:
    void escriu(int parFila, int parColumna, Valor parValor);

    std::vector<Fulla> fFulles;
    int fMaxFiles;
    int fMaxColumnes;
};

#pragma once

// The 20 box lists of model 200 (numbered 1 to 20), each a list of entries that hold
// five-character box codes at positions 1, 7, 13, 19, 25 and 31 separated by blanks. They are
// read from the installation's file "model200/listas_casillas.txt" beside the program (the
// setting TAXORA_LISTAS_CASILLAS_200 names another file); its format is told in its header.

#include <QString>
#include <QStringList>

#include <array>

class tTX200LlistesCaselles {
public:
    static constexpr int kNombreLlistes = 20;

    // The lists of FitxerLlistesCaselles200(): empty when the file does not exist. Raises
    // EM72Error when it cannot be read or a line is not a list number 1 to 20, a tab and an entry.
    tTX200LlistesCaselles();
    // The lists of the file given.
    explicit tTX200LlistesCaselles(const QString& parFitxer);

    // The entries of list parNumero (1 to 20); empty outside that range.
    const QStringList& Llista(int parNumero) const;
    // Position of the first entry of the list that starts with parText, -1 when none.
    int BuscaPrefixLlista(int parNumero, const QString& parText) const;
    // The first entry in which parText first occurs at parPosicio (counted from 0); empty when none.
    QString BuscaTextEnPosicio(int parNumero, const QString& parText, int parPosicio) const;

private:
    std::array<QStringList, kNombreLlistes> fLlistes;
};

// The box lists file the program reads: the setting's file, else the one beside the program.
QString FitxerLlistesCaselles200();

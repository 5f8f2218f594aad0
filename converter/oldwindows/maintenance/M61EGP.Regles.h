#pragma once

// The grid listing's lists and parameters, widget-free: the fields read from a global-edit grid
// and the fifteen parameters the listing run is given.

#include <QString>
#include <QStringList>

// What the grid listing reads from a grid; the lists are texts of lines separated by carriage
// returns, paired by position (Visibles has one entry per grid column).
struct TM61ColumnesGraella {
    QString Condicions;
    QString Filtre;
    int Fitxer = -1;
    QString Amplades;
    QString NumerosCamp;
    QString TitolsCastella;
    QString TitolsCatala;
    QString Visibles;
    QString Ordre;
    bool Descendent = false;
};

// A column's width in characters: the field's display width, or, for a column the user
// resized, (width - overhang - 4) / (width of "0" - overhang).
int AmpladaCaractersColumna(int parAmpladaColumna, int parAmpladaDefecte, int parAmpladaCamp, int parSobresortint,
                            int parAmpladaZero);
// A column's header in one language: past the described fields, or without texts, its title;
// else the trimmed hint part of its text, else its caption part.
QString TitolColumnaGraella(int parNumeroCamp, int parCampsAmbText, const QString& parText, const QString& parTitolColumna);
// The sort of the ordered column: "TAG1" to "TAG5" for a tag's field, the field name when its
// definition keeps case, else "UPPER(" + name + ")".
QString OrdreColumnaGraella(int parTag, const QString& parCamp, bool parSensMajuscules);
// The fifteen parameters of the listing run.
QStringList ParametresLlistatGraella(const TM61ColumnesGraella& parColumnes, const QString& parTitolCastella,
                                     const QString& parTitolCatala, const QString& parPrograma, const QString& parTaula);

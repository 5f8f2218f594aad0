#pragma once

// The field pick list without its window: what its header line asks for (window and grid
// sizes, the caption and column titles by text number) and the two cells of each entry.
//   header 314              the data-type letters (descriptions texts 314 on)
//   header holding char 1   descriptions written in the entries themselves
//   header n                the description of entry b is text n + b
// An entry is a name, or a name, the character 2 and its description.

#include <QString>
#include <QStringList>

#include <functional>

struct tM61DisposicioLSCF {
    int AlcadaFinestra = 336;
    int AmpladaGrid = 360;
    int AlcadaGrid = 0;  // 0: the layout gives it
    int AmpladaColumna0 = 88;
    int TextCaption = 305;
    int TextTitol0 = 306;
    int TextTitol1 = 307;
};

tM61DisposicioLSCF DisposicioLlistaCamps(const QString& parCapcalera);

struct tM61FilaLSCF {
    QString Nom;
    QString Descripcio;
};

// The rows of lines 1 on; parText answers the caption part of a language text.
QList<tM61FilaLSCF> FilesLlistaCamps(const QStringList& parLlista, const std::function<QString(int)>& parText);

// The window's width for its grid: 53 pixels more, and 2 more without themes.
int AmpladaFinestraLlistaCamps(int parAmpladaGrid, bool parTemes);

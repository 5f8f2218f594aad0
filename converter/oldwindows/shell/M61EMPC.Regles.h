#pragma once

// The rules of the company-creation form TM61FEMPC that need no window: the copy of one company
// from a data folder to another, with its pictures when the company keeps them. The copy goes
// to temporary names beside the destination's files and takes their place only once it is
// whole, so that a company already in the destination keeps its files when the copy fails.

#include <QString>
#include <QStringList>

#include <functional>

struct TM61CopiaEmpresa {
    QString Origen;   // source data folder, ending in "\"
    QString Desti;    // destination data folder, ending in "\"
    QString Empresa;  // company number, normalised
    bool AmbImatges = false;
    // Called between files; may process window messages.
    std::function<void()> OnPas;
    // Called before the source's settings table is copied (the caller closes it there).
    std::function<void()> AbansConfiguracio;
};

enum class TM61ResultatCopia { Copiada, Fallada };

struct TM61InformeCopia {
    TM61ResultatCopia Resultat = TM61ResultatCopia::Fallada;
    // The destination files written (their final names) when the copy succeeded.
    QStringList Copiats;
    // What failed: the file that could not be copied, moved or deleted.
    QString FitxerFallat;
};

// Copies every file of the company's tables (last slot first, the settings table last) and,
// with pictures, the pictures of its image-bearing tables (into destination + "IMG\", made when
// missing). The destination's own files of that number are replaced only after every file is
// copied; on failure every temporary file is removed and the destination is as it was. A
// destination company in use (its settings table does not open exclusively) fails the copy
// before anything is copied.
TM61InformeCopia CopiaFitxersEmpresa(const TM61CopiaEmpresa& parCopia);

// The picture files of one image-bearing table's records in the source folder: for each record
// key, IMG\ + table + "$Z" + three-digit number + "$$" + key + "*" and IMG\ + table + key + "*".
// parClaus are the records' keys as they stand (trimmed and made safe for file names here).
QStringList ImatgesRegistresTaula(const QString& parCarpeta, const QString& parTaula, const QString& parEmpresa,
                                  const QStringList& parClaus);
// The keys of a table's records for its pictures; empty when the table cannot be opened.
QStringList ClausImatgesTaula(const QString& parCarpeta, const QString& parTaula, const QString& parEmpresa);

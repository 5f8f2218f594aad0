#pragma once

// The rules of the company number change TM61UTCNF that need no window: every file of the
// company and every picture carrying its number renamed to the new number, undone whole when a
// file cannot be renamed, and the operations-log entry of the change.

#include <QString>
#include <QStringList>

#include <functional>

struct TM61CanviNumero {
    QString Carpeta;  // data folder, ending in "\"
    QString Actual;   // current number, normalised
    QString Nou;      // new number, normalised
    std::function<void()> OnPas;
};

struct TM61ResultatCanviNumero {
    bool Fet = false;
    // The file whose rename failed (the change was undone).
    QString FitxerFallat;
    // The files renamed, by their new names.
    QStringList Renombrats;
};

// A file's name for another number: its first five characters + the number + its last four
// (dot and extension) ("TXINI01.DBF" to "TXINI05.DBF"); parCami keeps its folder.
QString NomFitxerNouNumero(const QString& parCami, const QString& parNumero);
// A picture's path with "$Z" + old three digits + "$$" replaced by the new three digits.
QString NomImatgeNouNumero(const QString& parCami, const QString& parActual, const QString& parNou);

// Renames the company's table files (last slot first, the settings table last) and then its
// pictures. A file already holding a new name (left by an earlier company) is moved aside
// first and put back when the change is undone; the aside copies are deleted once the change
// is whole, and the tables' indexes are built again under the new names. Any failed rename, of a table file or of a picture, undoes every rename and names
// the file.
TM61ResultatCanviNumero CanviaNumeroFitxersEmpresa(const TM61CanviNumero& parCanvi);

// The four detail lines of the log entry (kind 19).
QStringList LiniesRegistreCanviNumero(const QString& parCarpeta, const QString& parActual, const QString& parNou,
                                      const QString& parNom);

#pragma once

// The deletion of one old company from the company list, apart from its window: whether the
// company's data duplicate describes it, the check that every table of the company opens
// exclusively, and the deletion of its tables, pictures and (on request) its duplicate.

#include <QString>
#include <QStringList>

#include <functional>

// The duplicate's base name: folder + "DUP\" + module code + "DUP" + number.
QString NomBaseDuplicatEmpresa(const QString& parCarpeta, const QString& parEmpresa);
// The name and year a duplicate's ".DIR" description gives (lines "KEY value", read up to the
// key "FICHEROS"; "FICHERO" gives the name too for the program "QUELDA7"); at most 61,440 bytes.
struct TM61DescripcioDuplicat {
    QString Empresa;
    QString Exercici;
};
TM61DescripcioDuplicat LlegeixDescripcioDuplicat(const QByteArray& parText, bool parQuelda);
// True when the company has duplicate files and their description names this company (name)
// and year, both compared trimmed.
bool ExisteixDuplicatEmpresa(const QString& parCarpeta, const QString& parEmpresa, const QString& parNom,
                             const QString& parAny);

struct TM61EsborraEmpresa {
    QString Carpeta;
    QString Empresa;
    bool AmbDuplicat = false;
    std::function<void()> OnPas;
};
struct TM61ResultatEsborra {
    // A table could not be opened exclusively: nothing was deleted.
    bool EnUs = false;
    // The files that were there to delete and are still there.
    QStringList FitxersRestants;
    bool Fet() const { return !EnUs && FitxersRestants.isEmpty(); }
};
// Every table of the company (the settings table first, then the rest, whatever their memo
// form) must open exclusively before anything is deleted; then the tables with their memos and
// indexes, the pictures and, when asked, the duplicate are deleted.
TM61ResultatEsborra EsborraFitxersEmpresaCarpeta(const TM61EsborraEmpresa& parEsborra);

// The log entry's two detail lines (kind 20).
QStringList LiniesRegistreEsborrat(const QString& parNumero, const QString& parNom, const QString& parCarpeta);

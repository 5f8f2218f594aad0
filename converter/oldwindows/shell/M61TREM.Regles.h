#pragma once

// The rules of the transformation of all companies of a folder (TM61FTREM) that need no window:
// per-year folders, the grid's cells of a company line, the explanation's year suffix and the
// walk over a company list that brings each company's files to the running program's format.

#include <QString>
#include <QStringList>

#include <functional>

// A folder whose last six characters are "\" + four-digit year + "\"; the year, or 0.
int AnyCarpetaExercici(const QString& parCarpeta);
// The same path for another year (only for a per-year folder).
QString CarpetaAltreExercici(const QString& parCarpeta, int parAny);
// The suffix of text 460: " <year>" for a prior-year build, " (<2000 + first two digits of the
// version> <text 462>)" for TAXORA7, else empty.
QString SufixExercicisTransformacio(const QString& parPrograma, int parAnyHistoric, const QString& parVersio,
                                    const QString& parTexte462);
// The company number of a list line: positions 1-3 trimmed, with at least two digits ("5" is "05").
QString NumeroLiniaTransformacio(const QString& parLinia);

struct TM61TransformaEmpreses {
    QString Carpeta;          // the data folder of the list
    QStringList Linies;       // company lines of the list reader
    bool NomesExistents = false;
    bool AmbAny = false;      // the earlier-years box is shown and ticked: the year goes in the report
    // Brings the current company's files to the current format; true when it can be used.
    std::function<bool(const QString& Empresa)> Transforma;
    // The hosting program's upgrade check (null when it has none); false refuses the company.
    std::function<bool(const QString& Empresa)> ActualitzaEmpresa;
};
// Walks the lines; answers the report lines of the companies that failed.
QStringList TransformaEmpresesLlista(const TM61TransformaEmpreses& parTreball);

#pragma once

// The export of the issued or received invoice book of one company and VAT period to a
// semicolon-separated file (Windows-1252) that a spreadsheet opens: a header line, one line
// per invoice with its VAT lines spread over fixed column groups, and a line of totals. The
// dialog comes later; this is its logic half.

#include "SII.Processos.Envio.h"

#include <QDate>
#include <QString>

class DbConnection;

// The answers of the export's questions.
struct tSIIRespostesExportacio {
    bool FacturesEmeses = true;  // "FacturesEmeses": the issued book, else the received one
    int NumeroEmpresa = 0;       // "NumeroEmpresa"
    QString Periode;             // "Periode": "01" to "12"
    QString CarpetaDesti;        // "Carpeta_Desti": a folder of the program or of this machine
    QString NomArxiuDesti;       // "Nom_ArxiuDesti": the file name without ".csv"
};

class TSIIExportacio {
public:
    // The month before the working date's, "01" to "12" (January proposes December).
    static QString PeriodePerDefecte(const QDate& parDataTreball);
    // "FEMITIDAS" or "FRECIBIDAS" followed by the period.
    static QString NomArxiuPerDefecte(bool parFacturesEmeses, const QString& parPeriode = QString());
    // The file the answers name: the folder (the folder tree's "DESKTOP\DRIVES\" form
    // allowed) joined with the name and ".csv".
    static QString DonaFitxerDesti(const tSIIRespostesExportacio& parRespostes);

    // Writes the file; its path, or empty when nothing was written (no records: message
    // 62510; a bad period or name, or a file that cannot be written: the error box).
    // parExercici is the working exercise written in every line.
    static QString ExecutaProces(const tSIIRespostesExportacio& parRespostes, const QString& parExercici,
                                 DbConnection& parConnexio, tSIIInteraccio* parInteraccio);
};

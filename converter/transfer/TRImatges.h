#pragma once

// The old records' pictures and attached files in the transfer: the files of the old data
// folder's IMG sub-folder ("TXEMP$Z001$$12$$Logo.BMP" of company 1, "TXEMP12$$Logo.BMP" shared by
// every company) become rows of the company's attachments table and, once for all companies
// (the marker "IMG\TXEMP.M72"), of the common table ANEXOS.

#include <QDateTime>
#include <QString>
#include <QStringList>

class DbConnection;

enum class tTRFitxersImatge { Empresa, Comuns };

// 1 when the command line has "/IMG=1" (every file written on its own, the user asked after a
// failure), else 100.
int DonaMidaLotImatges();

// One attachment file read from its name: the record's code and the title decoded, the
// extension, "S" for the record's picture (title "IMG"). False when the name gives no code or a
// code longer than 13 characters.
struct tTRFitxerAnnex {
    QString Codi;
    QString Nom;
    QString Extensio;
    QString Fitxa;
};
bool LlegeixNomFitxerAnnex(const QString& parFitxer, const QString& parTaula, tTRFitxersImatge parTipus,
                           tTRFitxerAnnex& parAnnex);

// The colour pair of a record picture of 1 by 2 pixels: "$00BBGGRR|$00BBGGRR" (upper pixel first,
// red in the low byte); empty for any other picture.
QString ParellColorsImatge(const QString& parFitxer);

// The files of the tables' records for the company (number as an integer), each table in one
// transaction of its destination. Raises a database error (the step's rows rolled back).
void TraspassaImatgesIAnnexos(const QStringList& parTaules, const QString& parCarpeta, DbConnection& parConnexio,
                              int parEmpresa);
void TraspassaImatgesTaula(const QString& parCarpeta, const QString& parTaula, int parEmpresa, const QString& parDesti,
                           DbConnection& parConnexio, tTRFitxersImatge parTipus);

#pragma once

// Duplicates of a company's year made and restored by the Firebird server's own backup and
// restore services, in the duplicates folder of a server drive; the logic behind the duplicate
// and duplicate-recovery windows. Only Firebird has them.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class tM72DadesDeThread;

// Each character's code as upper-case hexadecimal, at least two digits ("ACME" -> "41434D45").
QString CodificaHexaDuplicat(const QString& parText);

// Database name (program, year and company joined by "_"), "#", the hexadecimal company name,
// "#", the moment as "yyyyMMddhhmmss" and ".dup".
QString NomFitxerDuplicat(const QString& parNomBD, const QString& parNomEmpresa, const QDateTime& parMoment);

// The size as the recovery grid shows it: a sort character (1 bytes, 2 KB, 3 MB, 4 GB), the
// whole part right-aligned in four, a blank and the unit (two blanks for bytes).
QString TextMidaDuplicat(qint64 parMida);

// One entry of the server's list of duplicates: database name, code 1, company name, code 1,
// the fourteen-digit moment, code 2, the size in bytes.
struct tM72EntradaDuplicat {
    QString NomBD;
    QString NomEmpresa;
    QString Moment;
    qint64 Mida = 0;
    QString Entrada;  // the whole entry

    QString Empresa() const { return NomBD.mid(8, 4); }
    QString Exercici() const { return NomBD.mid(3, 4); }
    QString Data() const;  // "dd/MM/yy"
    QString Hora() const;  // "hh:mm:ss"
    QString NomFitxer() const;
    // The entry up to the size: what tells two duplicates apart.
    QString Identitat() const { return Entrada.section(QChar(2), 0, 0); }
};

tM72EntradaDuplicat LlegeixEntradaDuplicat(const QString& parEntrada);

// The table a line of the service's verbose output is about, after the marker ("writing
// table", 14; "restoring data for table", 25); empty for other lines.
QString TaulaLiniaServei(const QString& parLinia, const QString& parMarca, int parDesplacament);

// The memo line for a table line of the service: parText, a blank and the table's title
// when the program defines the table with one; empty otherwise.
QString LiniaTaulaDuplicat(tM72DadesDeThread& parContext, const QString& parTaula, const QString& parText);

// The years of the entries, distinct and ascending.
QStringList ExercicisDuplicats(const QList<tM72EntradaDuplicat>& parEntrades);

using tM72LiniaDuplicat = std::function<void(const QString& parLinia)>;

enum tM72ResultatDuplicat {
    rdFet,
    rdCarpetaNoCreada,  // a level of the duplicates folder could not be created
    rdErrorServei,      // the server's service failed
    rdEnUs,             // the company's database is in use: it can be retried
};

class tM72Duplicats {
public:
    // parContext: the context with the open company (duplicate) or the common database
    // (recovery); parPrograma2 the program code of the company databases.
    tM72Duplicats(tM72DadesDeThread& parContext, const QString& parPrograma2);

    // Makes the duplicate of the open company in the drive's duplicates folder; parLinia gets
    // each line of the service's output, and the folder that failed.
    tM72ResultatDuplicat FesDuplicat(const QString& parDisc, const QDateTime& parMoment, const tM72LiniaDuplicat& parLinia);
    // After a good duplicate: the drive becomes the user's, the log gets its entry and the older
    // duplicates of the same database are deleted.
    void ConsolidaDuplicat(const QString& parDisc);

    QList<tM72EntradaDuplicat> LlistaDuplicats(const QString& parDisc);

    // Restores the duplicate over its company: into the temporary database first, then in the
    // company's place (the company set aside and dropped last). The company must be closed.
    tM72ResultatDuplicat RecuperaDuplicat(const QString& parDisc, const tM72EntradaDuplicat& parEntrada,
                                          const tM72LiniaDuplicat& parLinia);
    // parActiva: "0001 NAME" of the company that was open (empty for none), parExerciciActiu its year.
    void EscriuLogRecuperacio(const QString& parDisc, const tM72EntradaDuplicat& parEntrada, const QString& parActiva,
                              const QString& parExerciciActiu);
    // Deletes the duplicate's file and writes the log entry; false when it could not be deleted.
    bool EsborraDuplicat(const QString& parDisc, const tM72EntradaDuplicat& parEntrada);

    QString FitxerFet;  // the file name of the last duplicate made
    QString Error;      // the server's message of the last failure

private:
    tM72DadesDeThread& fContext;
    QString fPrograma2;
    QString fEmpresa;
    QString fNomEmpresa;
    QString fExercici;
};

// Repairs and sweeps the open company's database with the server's validation service. The
// company is closed meanwhile and reopened after. 0 done; otherwise the text of the failure
// (3204: the server cannot open the database; 3205: other).
int ReconstrueixEmpresa(tM72DadesDeThread& parContext, const std::function<void()>& parTancaEmpresa,
                        const std::function<void()>& parObraEmpresa, QString* parError = nullptr);

// The log entry of a rebuild of the open company.
void EscriuLogReconstruccio(const QString& parEmpresa, const QString& parNomEmpresa, const QString& parExercici);

#pragma once

// Backup archives that came by e-mail: which mails carry one (by their subject's marker) and
// what their list shows, and a downloaded message read into its text and its attachments.

#include <QByteArray>
#include <QString>
#include <QStringList>

// The list's reading of a backup mail's subject: the six-character marker of the archive
// kind, the product name (from the seventh character to the first blank), and for a company
// archive the company text (up to the first "(") and the year (the last six characters
// without the brackets).
struct tM72AssumpteCopia {
    QString Marca;
    QString Producte;
    QString Empresa;
    QString Exercici;
    bool EsEmpresa() const { return Marca == QLatin1String("@@@40@"); }
};

// False for a subject without a backup marker: the mail is not listed.
bool LlegeixAssumpteCopia(const QString& parAssumpte, tM72AssumpteCopia& parResultat);

// A downloaded message: its readable text (plain parts; HTML parts as text) and the paths of
// its attachments (at most ten) saved in the folder.
struct tM72MissatgeCopia {
    QString Assumpte;  // encoded words decoded
    QString Text;
    QStringList Adjunts;
};

// Reads the raw message and saves its attachments in parCarpeta (a folder of the caller's own)
// under the base of their names: a name cannot place a file anywhere else. A file of that
// name is replaced. False, with the reason in parError, when the message cannot be read or an
// attachment cannot be saved (those already saved are deleted).
bool LlegeixMissatgeCopia(const QByteArray& parMissatge, const QString& parCarpeta, tM72MissatgeCopia& parResultat,
                          QString* parError = nullptr);

// A message's header as the mailbox list shows it.
struct RegMiss {
    QString Data;     // "dd/MM/yy", local time
    QString Hora;     // "HH:mm:ss"
    QString From;     // the first sender's address
    QString Subject;  // encoded words decoded
    QString NumMissatge;
};

// Reads a raw header (the lines before the body); false when it cannot be read.
bool LlegeixCapcaleraCopia(const QByteArray& parCapcalera, RegMiss& parReg);

// The text of an HTML part, without its markup.
QString TextDeHtml(const QString& parHtml);

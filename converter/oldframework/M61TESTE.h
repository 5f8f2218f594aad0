#pragma once

// The record-by-record test of a company's DBF files: every data file is read directly (not
// through the engine, so damage the engine would hide or refuse is seen), each finding goes to
// an error file of fixed 69-byte records, the findings are gathered in a temporary error table,
// shown, and the damaged records may be marked deleted. The header repair of the same unit is
// ReparaCapcaleraDBF (M61TAULA.Creacio.cpp).

#include "M61TAULA.h"
#include "M61VGLOB.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Error numbers of the findings; each is also the number of the language text describing it.
constexpr int kErrorDBFNoExisteix = 4210;
constexpr int kErrorDBFCurt = 4211;
constexpr int kErrorDBFCapcalera = 4212;
constexpr int kErrorDBFCamp = 4213;
constexpr int kErrorDBFNoObert = 4214;

// Answers of the verification window.
constexpr int kResultatEsborraErronis = 9;
constexpr int kResultatContinua = 10;
constexpr int kResultatCancel = 2;
// Answers and button sets of the message dialog used here.
constexpr int kBotonsCancel = 8;
constexpr int kBotonsCancelReintentar = 40;
constexpr int kResultatReintentar = 4;

// One record of an error file: 69 bytes, strings length-prefixed, numbers little-endian.
struct TErrorDBF {
    QByteArray Fitxer;  // name without folder nor extension, at most 8 bytes
    qint32 Registre = 0;  // 0 for findings about the whole file
    QByteArray Text;      // the record without its deletion flag, at most 40 bytes
    qint32 Error = 0;
    QByteArray Camp;  // the damaged field's name, at most 10 bytes
};
constexpr int kMidaErrorDBF = 69;
QByteArray CodificaErrorDBF(const TErrorDBF& parError);
TErrorDBF DescodificaErrorDBF(const QByteArray& parRegistre);

// 0 for a sound or deleted record, -1 for an invalid deletion flag, else the number (from 1)
// of the first invalid field. parDescriptors holds parNombreCamps descriptors of 32 bytes.
int ComprovaRegistreDBF(const QByteArray& parRegistre, const QByteArray& parDescriptors, int parNombreCamps);

// Checks one data file (old Windows path) and appends its findings to the error file, which
// must exist. Never raises for a damaged or unreadable data file.
void ComprovaFitxerDBF(const QString& parFitxer, const QString& parFitxerErrors);

// The findings gathered by one verification; null when there are none.
extern std::unique_ptr<TM61Taula> TaulaErrorsDBF;
// Appends the error file's records to TaulaErrorsDBF, creating it at the first record.
void CarregaErrorsDBF(const QString& parFitxerErrors);
// Closes the error table and deletes its files.
void AlliberaTaulaErrorsDBF();
// One finding as the verification window lists it.
struct TFilaErrorDBF {
    QString Fitxer;
    qint32 Registre = 0;
    QString Descripcio;
    QString Error;
};
// The error table's findings in table order.
QList<TFilaErrorDBF> DonaFilesErrorsDBF(TM61Taula& parErrors);
// The window's answer: delete the damaged records, or continue without deleting them.
inline int ResultatVerificacio(bool parEsborra) { return parEsborra ? kResultatEsborraErronis : kResultatContinua; }
// Marks deleted every record the error table lists (never packs) and writes the outcome lines.
void EsborraRegistresErronis(TM61Taula& parErrors, const QString& parExtensio, QStringList& parLlista);

// The product whose files carry the name's first two letters as module code; empty when none.
QString DonaProgramaDeFitxer(const QString& parNom);
// The module code of each product's image folder, in the order of DonaProgramaDeFitxer's table.
QString DonaModulImatgesPrograma(int parIndex);
// The module code of each product in the same order; empty past the last.
QString DonaModulPrograma(int parIndex);

// Checks every company file of the table list from slot 17 on (parExtensio "DBF" for a
// company, "RCF" for a copy being restored), shows the findings and acts on the user's choice.
// False when the user cancelled or a table is in use.
bool VerificaFitxersEmpresa(const M61Fitxers& parDefs, const QString& parSufix, QStringList& parLlista,
                            const std::function<void(const QString&)>& parProgres, const QString& parExtensio);
inline void ProgresBuit(const QString&) {}

// The message dialog: text, kind, button set and title; answers the button chosen. Unset, every
// question is answered Cancel.
extern std::function<int(const QString& Text, int Tipus, int Botons, const QString& Titol)> OnMostraMissatgeVerificacio;
// The verification window over the error table: answers 9, 10 or Cancel. Unset: Cancel.
extern std::function<int(TM61Taula& Errors)> OnMostraErrorsDBF;

#pragma once

// The tables and first rows that an engine driver creates with the common databases of a
// program (users with the supervisor, documents, settings...), the installer's database and
// the family's texts and correspondence databases.

#include "M72.BD.Estruc.h"
#include "M72.BD.Modul.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <utility>

class DbConnection;

using tValorsFila = QList<std::pair<QString, QVariant>>;

// USUARIOS of a module code (TX, LG, KV...).
tM72DefTaula DonaTaulaUSUARIOS(const QString& parModul);
// The program-common tables a module's database gets after USUARIOS, in creation order.
QStringList DonaNomsTaulesBDComuPrograma(const QString& parModul);
// A table of the common databases by name (DOCUMENTOS, TEXTOS, SPOOLER...).
tM72DefTaula DonaTaulaBDComuna(const QString& parNom);
// CONFIG or INSTAL of the installer's database.
tM72DefTaula DonaTaulaInstalador(const QString& parNom);

// The supervisor's row of a module, only with the columns its USUARIOS has.
tValorsFila DonaValorsSupervisor(const QString& parModul, const tM72DefTaula& parUsuaris);
// The one row of the installer's CONFIG.
tValorsFila DonaValorsConfigInstalador();

// A table of a common database and the row it starts with (none when empty).
struct tTaulaBDComuna {
    tM72DefTaula Definicio;
    tValorsFila PrimeraFila;
};
// The tables of each common database, in creation order.
QList<tTaulaBDComuna> DonaTaulesBDComu(const QString& parModul);
QList<tTaulaBDComuna> DonaTaulesBDInstalador();
QList<tTaulaBDComuna> DonaTaulesBDTextesiAnnexes();
QList<tTaulaBDComuna> DonaTaulesBDCorrespondencia();

// INSERT with the values as parameters.
void InsereixFilaBD(DbConnection& parConnexio, const QString& parTaula, const tValorsFila& parValors);

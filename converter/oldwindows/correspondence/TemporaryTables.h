#pragma once

// Temporary tables and temporary indexes of the old framework, shared by several users (the code
// that fills a table, the report that reads it, the copies a queued print job opens on its own
// connection) and counted, so that their files go when the last user lets go.
// TM61TaulaAmbTemporal is the table class that carries the two counters; the tables the
// creation routines make are owned by a TM61PropietariTemporals (the application's unless the
// caller names another: a report, a print job).

#include "Noutable.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class NouTTableInforme;
class TLlistaAliases;
class TM61PropietariTemporals;

// The users of one temporary file set (a temporary table's files, or one temporary index).
// Counted in 32 bits: the old one-byte count wrapped at 256 users to 0 and deleted files still
// in use.
class TM61ExistenciaFitxerTemporal {
public:
    quint32 Usuaris = 0;
};

class TM61TaulaAmbTemporal : public NouTTable {
public:
    TM61TaulaAmbTemporal();
    // Deletes no file: a table freed without its releases leaves its files in the data folder.
    ~TM61TaulaAmbTemporal() override;

    // The users of the table's temporary index; null while it has none.
    std::shared_ptr<TM61ExistenciaFitxerTemporal> ExistenciaIndex;
    // The users of the temporary files this object shows; null for an ordinary table. Every
    // object opened on the same temporary files holds the same counter.
    std::shared_ptr<TM61ExistenciaFitxerTemporal> ExistenciaTaula;

    // Builds the temporary index on the xBase key expression (a leading "*" makes its tag unique:
    // a record whose key is already in the index is left out of it) or, when the table already
    // has one, counts one more user and selects it again; stores the key kind (OrdreTemporal),
    // which the key-builder hook reads to lay out seeks on it. Raises the table's error when the
    // first build fails (the table is then left without a temporary index).
    void ActivaIndexTemporal(const QString& parExpressio, quint16 parTipusClau);

    // Who owns the object (null for a table the caller owns itself).
    TM61PropietariTemporals* Propietari() const { return fPropietari; }
    // The dataset through which an alias list of the old reports shows this table (made on first
    // use, freed with the table).
    NouTTableInforme& DataSetInforme();

private:
    friend class TM61PropietariTemporals;
    TM61PropietariTemporals* fPropietari = nullptr;
    std::unique_ptr<NouTTableInforme> fDataSet;
};

// Owns temporary-table objects until they are released (or until it goes: then they are freed
// without deleting any file, as when their owner component went in the old framework).
class TM61PropietariTemporals {
public:
    TM61PropietariTemporals() = default;
    ~TM61PropietariTemporals();
    TM61PropietariTemporals(const TM61PropietariTemporals&) = delete;
    TM61PropietariTemporals& operator=(const TM61PropietariTemporals&) = delete;

    // A new table object owned here.
    TM61TaulaAmbTemporal& Crea();
    // Frees the object (which must be one of its own).
    void Allibera(TM61TaulaAmbTemporal* parTaula);
    int Nombre() const { return int(fTaules.size()); }
    // Frees every object still owned (their files stay), as the program's end does.
    void BuidaTaules();

    // The application's owner, for the whole run.
    static TM61PropietariTemporals& Aplicacio();

private:
    std::vector<std::unique_ptr<TM61TaulaAmbTemporal>> fTaules;
};

// Creates and opens a temporary table (fields up to the first whose trimmed name is empty) in
// the framework's data folder, counted with one user, and registers it in the alias list under
// the alias (not visible); an empty alias stands for the program's module code + "TMP". When the
// list already holds that alias, parTaula receives its table, nothing is counted (the caller
// must not release it) and the answer is false. True when a table was created. Raises the
// table's error when it cannot be created.
bool CreaTaulaAmbTemporal(TM61TaulaAmbTemporal*& parTaula, const QString& parAlias, TLlistaAliases* parLlista,
                          const QList<M61EstrucCamp>& parCamps,
                          TM61PropietariTemporals& parPropietari = TM61PropietariTemporals::Aplicacio());
// The same, leaving a newly created table open in exclusive mode.
bool CreaTaulaAmbTemporalExclusiva(TM61TaulaAmbTemporal*& parTaula, const QString& parAlias, TLlistaAliases* parLlista,
                                   const QList<M61EstrucCamp>& parCamps,
                                   TM61PropietariTemporals& parPropietari = TM61PropietariTemporals::Aplicacio());
// Turns an exclusive table into a shared one, open again on the index it had (its temporary
// index too). Nothing for a null or non-exclusive table; a closed one only loses the exclusive
// mode. Raises when the kept index cannot be selected even after its ".CDX" is attached again.
void ObreCompartidaTemporal(TM61TaulaAmbTemporal* parTaula);
// Gives up one use of the table's temporary index; the last use deletes it. Nothing when it has
// none.
void AlliberaIndexTemporal(TM61TaulaAmbTemporal& parTaula);
// Gives up one use of the temporary table and closes it; the last use deletes its files (a
// failure to delete them is ignored). The object is freed and the variable cleared. Nothing for a
// null variable.
void AlliberaTaulaTemporal(TM61TaulaAmbTemporal*& parTaula);
// The same for the table registered under the alias (nothing when none is), except that a
// failure to delete the files is raised. The alias entry stays in the list, without its table.
void AlliberaTaulaTemporalAlias(const QString& parAlias, TLlistaAliases& parLlista);

// Another object on the same temporary table (its folder, file and placeholder name), opened,
// sharing the table's counter (one more user) and owned by parPropietari; released like the first.
TM61TaulaAmbTemporal& ComparteixTaulaTemporal(TM61TaulaAmbTemporal& parOrigen, TM61PropietariTemporals& parPropietari);
// The new object also shares the origin's temporary index: the same counter (one more user) and
// placeholder, selected on it when it is open.
void ComparteixIndexTemporal(TM61TaulaAmbTemporal& parDesti, TM61TaulaAmbTemporal& parOrigen);

// Registers the table in an alias list under the alias (upper case), through its dataset.
void RegistraTaulaAlias(TLlistaAliases& parLlista, const QString& parAlias, TM61TaulaAmbTemporal& parTaula,
                        bool parVisible);
// The temporary-table object registered under the alias; null when the alias is absent or names
// another kind of dataset.
TM61TaulaAmbTemporal* DonaTaulaAmbTemporalAlias(const TLlistaAliases& parLlista, const QString& parAlias);

/*
 * Creates working tables and keeps them alive. An owner stores each table it makes and hands out a
 * plain reference, while the table keeps a pointer back to its owner and builds its report dataset
 * when first asked. The calls that create a table by name report false, and those that release or
 * index one leave it as it is.
 */
#include "TemporaryTables.h"

#include "AliasDef.h"

TM61TaulaAmbTemporal::TM61TaulaAmbTemporal() = default;
TM61TaulaAmbTemporal::~TM61TaulaAmbTemporal() = default;
void TM61TaulaAmbTemporal::ActivaIndexTemporal(const QString&, quint16) {}
NouTTableInforme& TM61TaulaAmbTemporal::DataSetInforme()
{
    // Built on the first call and kept, so later calls return the same dataset and references to
    // it stay good while the table lives.
    if (!fDataSet)
        fDataSet = std::make_unique<NouTTableInforme>(nullptr);
    return *fDataSet;
}
TM61PropietariTemporals::~TM61PropietariTemporals() = default;
TM61TaulaAmbTemporal& TM61PropietariTemporals::Crea()
{
    // Each table has its own heap object, so a reference given out earlier still holds when the
    // list grows.
    fTaules.push_back(std::make_unique<TM61TaulaAmbTemporal>());
    // A plain pointer that does not own: the table belongs to the list and goes with its owner.
    fTaules.back()->fPropietari = this;
    return *fTaules.back();
}
void TM61PropietariTemporals::Allibera(TM61TaulaAmbTemporal*) {}
TM61PropietariTemporals& TM61PropietariTemporals::Aplicacio()
{
    // Built on the first call and destroyed at program exit, together with the tables it still
    // holds.
    static TM61PropietariTemporals propietari;
    return propietari;
}
bool CreaTaulaAmbTemporal(TM61TaulaAmbTemporal*&, const QString&, TLlistaAliases*, const QList<M61EstrucCamp>&,
                          TM61PropietariTemporals&)
{
    // The table pointer is not assigned, so the caller must look at the result before using it.
    return false;
}
bool CreaTaulaAmbTemporalExclusiva(TM61TaulaAmbTemporal*&, const QString&, TLlistaAliases*,
                                   const QList<M61EstrucCamp>&, TM61PropietariTemporals&)
{
    return false;
}
void ObreCompartidaTemporal(TM61TaulaAmbTemporal*) {}
void AlliberaIndexTemporal(TM61TaulaAmbTemporal&) {}
void AlliberaTaulaTemporal(TM61TaulaAmbTemporal*&) {}
void AlliberaTaulaTemporalAlias(const QString&, TLlistaAliases&) {}
TM61TaulaAmbTemporal& ComparteixTaulaTemporal(TM61TaulaAmbTemporal&, TM61PropietariTemporals& parPropietari)
{
    // The new table belongs to the owner passed in and takes nothing from the first argument.
    return parPropietari.Crea();
}
void ComparteixIndexTemporal(TM61TaulaAmbTemporal&, TM61TaulaAmbTemporal&) {}
void RegistraTaulaAlias(TLlistaAliases&, const QString&, TM61TaulaAmbTemporal&, bool) {}
TM61TaulaAmbTemporal* DonaTaulaAmbTemporalAlias(const TLlistaAliases&, const QString&) { return nullptr; }

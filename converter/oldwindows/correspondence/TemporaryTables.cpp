/*
 * Creates temporary tables, lets several table objects share the same files, and deletes the files
 * when the last user lets go. Each object belongs to a TM61PropietariTemporals, while the data
 * files and the temporary index have separate user counts held in common by the sharing tables.
 * Releasing a table lowers its count, closes it, deletes the files at zero and then frees the
 * object; the index is let go through AlliberaIndexTemporal. Alias lists know a table by its
 * report dataset, from which the lookup finds the way back.
 */
#include "TemporaryTables.h"

#include "AliasDef.h"
#include "DataServer.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

QString IndexTemporalCDX(const TM61Taula& parTaula)
{
    return (parTaula.Subdir() + TreuExtensio(parTaula.IndexTemporal) + QStringLiteral(".CDX")).toUpper();
}

// Attaches the table's temporary ".CDX" again (it leaves the index files when the table
// closes) and selects its tag.
void ReafegeixIndexTemporalTaules(TM61Taula& parTaula)
{
    // The order matters: the old selection is cleared, the file is attached, the index definitions
    // are refreshed, and only then can the tag be found by name.
    parTaula.SetIndexName(QString());
    parTaula.AfegeixFitxerIndex(IndexTemporalCDX(parTaula));
    ActualitzaIndexDefs(parTaula);
    parTaula.SetIndexName(DonaTagTemporal(parTaula));
}

// The last user of a temporary table deletes its placeholder, ".DBF" and ".FPT"; false when the
// data file is still there afterwards.
bool EsborraFitxersTemporalsTaules(TM61TaulaAmbTemporal& parTaula)
{
    EsborraFitxersTaula(parTaula);
    return !ExisteixFitxer(parTaula.DonaNomComplet(), parTaula.ServidorDades);
}

// One use less of the table's files, the table closed, and its files deleted by the last user;
// false when they had to go and could not.
bool DeixaTaulaTemporalTaules(TM61TaulaAmbTemporal& parTaula)
{
    // The count is lowered before closing, so an error in Close does not leave this user counted.
    // With two users the first takes it from 2 to 1 and only closes; the second takes it to 0 and
    // deletes, which needs the table closed. A table without a count is closed and its files stay.
    const std::shared_ptr<TM61ExistenciaFitxerTemporal> comptador = parTaula.ExistenciaTaula;
    if (comptador && comptador->Usuaris > 0)
        --comptador->Usuaris;
    parTaula.Close();
    if (!comptador || comptador->Usuaris > 0)
        return true;
    parTaula.ExistenciaTaula.reset();
    return EsborraFitxersTemporalsTaules(parTaula);
}

void LliuraTaulaTaules(TM61TaulaAmbTemporal*& parTaula)
{
    // The caller's pointer is cleared before the object is freed, so it never points at a dead
    // table. The argument must not be null.
    TM61TaulaAmbTemporal* taula = parTaula;
    parTaula = nullptr;
    if (TM61PropietariTemporals* propietari = taula->Propietari())
        propietari->Allibera(taula);
}

}  // namespace

TM61TaulaAmbTemporal::TM61TaulaAmbTemporal() = default;

TM61TaulaAmbTemporal::~TM61TaulaAmbTemporal()
{
    // The dataset goes first: it only points at this table.
    fDataSet.reset();
}

void TM61TaulaAmbTemporal::ActivaIndexTemporal(const QString& parExpressio, quint16 parTipusClau)
{
    if (!ExistenciaIndex) {
        try {
            CreaIndexTemporal(*this, parExpressio);
        } catch (const EM72Error&) {
            // A creation that fails halfway may have left a file and a name. Both go, so that the
            // table does not seem to have a temporary index, and the error continues to the
            // caller.
            if (!IndexTemporal.isEmpty()) {
                EsborraFitxer(Subdir() + IndexTemporal, ServidorDades);
                IndexTemporal.clear();
            }
            throw;
        }
        ExistenciaIndex = std::make_shared<TM61ExistenciaFitxerTemporal>();
        ExistenciaIndex->Usuaris = 1;
    } else {
        // The index exists already: the use is counted and its tag selected, and parExpressio is
        // not looked at.
        ++ExistenciaIndex->Usuaris;
        try {
            SetIndexName(DonaTagTemporal(*this));
        } catch (const EM72Error&) {
            try {
                ReafegeixIndexTemporalTaules(*this);
            } catch (const EM72Error&) {
                // The table stays on the index it had.
            }
        }
    }
    OrdreTemporal = parTipusClau;
}

NouTTableInforme& TM61TaulaAmbTemporal::DataSetInforme()
{
    // The dataset is made on first request and kept, so later calls and alias lists get the same
    // one. It is valid only as long as this table.
    if (!fDataSet) {
        fDataSet = std::make_unique<NouTTableInforme>(nullptr);
        fDataSet->MostraTaula(this);
    }
    return *fDataSet;
}

TM61PropietariTemporals::~TM61PropietariTemporals() { BuidaTaules(); }

TM61TaulaAmbTemporal& TM61PropietariTemporals::Crea()
{
    // The list holds pointers, so the reference returned stays valid when the list grows. The
    // owner noted in the table is how LliuraTaulaTaules finds its way back here.
    fTaules.push_back(std::make_unique<TM61TaulaAmbTemporal>());
    fTaules.back()->fPropietari = this;
    return *fTaules.back();
}

void TM61PropietariTemporals::Allibera(TM61TaulaAmbTemporal* parTaula)
{
    const auto it = std::find_if(fTaules.begin(), fTaules.end(),
                                 [parTaula](const std::unique_ptr<TM61TaulaAmbTemporal>& t) { return t.get() == parTaula; });
    // A table that is not in this list is left alone.
    if (it == fTaules.end())
        return;
    // Taken out of the list before it goes: its destructor may reach the list no more.
    std::unique_ptr<TM61TaulaAmbTemporal> taula = std::move(*it);
    fTaules.erase(it);
}

void TM61PropietariTemporals::BuidaTaules()
{
    // Each table leaves the list before it is destroyed, the newest first.
    while (!fTaules.empty()) {
        std::unique_ptr<TM61TaulaAmbTemporal> taula = std::move(fTaules.back());
        fTaules.pop_back();
    }
}

TM61PropietariTemporals& TM61PropietariTemporals::Aplicacio()
{
    static TM61PropietariTemporals propietari;
    return propietari;
}

bool CreaTaulaAmbTemporal(TM61TaulaAmbTemporal*& parTaula, const QString& parAlias, TLlistaAliases* parLlista,
                          const QList<M61EstrucCamp>& parCamps, TM61PropietariTemporals& parPropietari)
{
    const QString alias =
        parAlias.isEmpty() ? (M61GLOB ? M61GLOB->CodiModulFitxers : QString()) + QStringLiteral("TMP") : parAlias;
    // An alias already in the list is handed out again without raising its user count. parTaula
    // becomes null when that alias stands for something other than a temporary table.
    if (parLlista && parLlista->BuscaTaula(alias.toUpper())) {
        parTaula = DonaTaulaAmbTemporalAlias(*parLlista, alias);
        return false;
    }
    TM61TaulaAmbTemporal* taula = &parPropietari.Crea();
    // Until the files exist and are counted, an exception frees the new object; after that the
    // owner keeps it, even if registering the alias fails.
    auto allibera = qScopeGuard([&] { parPropietari.Allibera(taula); });
    QString nom;
    taula->CreaTaulaTemporal(parCamps, nom, 0);
    taula->ExistenciaTaula = std::make_shared<TM61ExistenciaFitxerTemporal>();
    taula->ExistenciaTaula->Usuaris = 1;
    allibera.dismiss();
    if (parLlista)
        RegistraTaulaAlias(*parLlista, alias, *taula, false);
    parTaula = taula;
    return true;
}

bool CreaTaulaAmbTemporalExclusiva(TM61TaulaAmbTemporal*& parTaula, const QString& parAlias, TLlistaAliases* parLlista,
                                   const QList<M61EstrucCamp>& parCamps, TM61PropietariTemporals& parPropietari)
{
    const bool creada = CreaTaulaAmbTemporal(parTaula, parAlias, parLlista, parCamps, parPropietari);
    // A table found under its alias keeps the mode it has. For a new one the mode is changed while
    // closed, because it takes effect on opening.
    if (creada && !parTaula->Exclusive) {
        const bool oberta = parTaula->Active();
        if (oberta)
            parTaula->Close();
        parTaula->Exclusive = true;
        if (oberta)
            parTaula->Obre();
    }
    return creada;
}

void ObreCompartidaTemporal(TM61TaulaAmbTemporal* parTaula)
{
    if (!parTaula || !parTaula->Exclusive)
        return;
    const bool oberta = parTaula->Active();
    QString index;
    if (oberta) {
        // The index name is read before closing, to be selected again after the table is reopened.
        index = parTaula->IndexName();
        parTaula->Close();
    }
    parTaula->Exclusive = false;
    if (!oberta)
        return;
    ObreTaula(*parTaula, 1001);
    if (index.trimmed().isEmpty())
        return;
    // Closing dropped the temporary index file, so it has to be attached before its tag can be
    // selected.
    if (!parTaula->IndexTemporal.isEmpty()) {
        parTaula->AfegeixFitxerIndex(IndexTemporalCDX(*parTaula));
        ActualitzaIndexDefs(*parTaula);
    }
    try {
        parTaula->SetIndexName(index);
    } catch (const EM61TaulaError&) {
        // The name may belong to an index file of its own that is not attached: "X1" is then
        // looked for as "X1.CDX" in the table's folder. A second failure goes to the caller.
        parTaula->AfegeixFitxerIndex(parTaula->Subdir() + index + QStringLiteral(".CDX"));
        ActualitzaIndexDefs(*parTaula);
        parTaula->SetIndexName(index);
    }
}

void AlliberaIndexTemporal(TM61TaulaAmbTemporal& parTaula)
{
    if (!parTaula.ExistenciaIndex)
        return;
    if (parTaula.ExistenciaIndex->Usuaris > 0)
        --parTaula.ExistenciaIndex->Usuaris;
    // The index file goes with its last user; until then this table keeps its share of the count
    // object.
    if (parTaula.ExistenciaIndex->Usuaris > 0)
        return;
    EsborraIndexTemporal(parTaula);
    parTaula.ExistenciaIndex.reset();
}

void AlliberaTaulaTemporal(TM61TaulaAmbTemporal*& parTaula)
{
    if (!parTaula)
        return;
    try {
        DeixaTaulaTemporalTaules(*parTaula);
    } catch (const EM72Error&) {
        // Files that cannot be deleted stay in the data folder; the table goes all the same.
    }
    LliuraTaulaTaules(parTaula);
}

void AlliberaTaulaTemporalAlias(const QString& parAlias, TLlistaAliases& parLlista)
{
    TM61TaulaAmbTemporal* taula = DonaTaulaAmbTemporalAlias(parLlista, parAlias);
    if (!taula)
        return;
    // The guard frees the table on both ways out. When deletion fails, the message is built from
    // the table's name first and the object goes afterwards. Unlike AlliberaTaulaTemporal, this
    // function reports the failure.
    auto lliura = qScopeGuard([&taula] { LliuraTaulaTaules(taula); });
    if (!DeixaTaulaTemporalTaules(*taula))
        throw EM61TaulaError(QStringLiteral("No se puede borrar la tabla temporal ") + taula->DonaNomComplet());
}

TM61TaulaAmbTemporal& ComparteixTaulaTemporal(TM61TaulaAmbTemporal& parOrigen, TM61PropietariTemporals& parPropietari)
{
    TM61TaulaAmbTemporal* taula = &parPropietari.Crea();
    auto allibera = qScopeGuard([&] { parPropietari.Allibera(taula); });
    // Server, folder and name must be set before opening, as they say which files to open.
    taula->AssignaServidor(parOrigen.ServidorDades);
    taula->SetSubdir(parOrigen.Subdir());
    taula->SetTableName(parOrigen.TableName());
    taula->NomTemporal = parOrigen.NomTemporal;
    taula->Obre();
    // The use is counted only after the table has opened, so a failed open frees the new object
    // and leaves the origin's count unchanged.
    taula->ExistenciaTaula = parOrigen.ExistenciaTaula;
    if (taula->ExistenciaTaula)
        ++taula->ExistenciaTaula->Usuaris;
    allibera.dismiss();
    return *taula;
}

void ComparteixIndexTemporal(TM61TaulaAmbTemporal& parDesti, TM61TaulaAmbTemporal& parOrigen)
{
    if (!parOrigen.ExistenciaIndex)
        return;
    parDesti.ExistenciaIndex = parOrigen.ExistenciaIndex;
    ++parDesti.ExistenciaIndex->Usuaris;
    parDesti.IndexTemporal = parOrigen.IndexTemporal;
    parDesti.OrdreTemporal = parOrigen.OrdreTemporal;
    // A closed table only takes over the count, the name and the order; the index file is attached
    // to an open one.
    if (parDesti.Active())
        ReafegeixIndexTemporalTaules(parDesti);
}

void RegistraTaulaAlias(TLlistaAliases& parLlista, const QString& parAlias, TM61TaulaAmbTemporal& parTaula,
                        bool parVisible)
{
    NouTTableInforme& dataset = parTaula.DataSetInforme();
    // Capitals here and in the lookup make aliases independent of case.
    dataset.Name = parAlias.toUpper();
    parLlista.AfegeixAlias(parAlias.toUpper(), &dataset, parVisible);
}

TM61TaulaAmbTemporal* DonaTaulaAmbTemporalAlias(const TLlistaAliases& parLlista, const QString& parAlias)
{
    // An unknown alias, a dataset of another kind and a table that is not temporary all give null.
    auto* dataset = dynamic_cast<NouTTableInforme*>(parLlista.BuscaTaula(parAlias.toUpper()));
    return dataset ? dynamic_cast<TM61TaulaAmbTemporal*>(dataset->Taula()) : nullptr;
}

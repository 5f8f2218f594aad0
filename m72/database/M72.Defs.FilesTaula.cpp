#include "M72.Defs.FilesTaula.h"

#include "DbConnection.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

// A zone is one large page of the system.
constexpr std::size_t cBytesZona = std::size_t(2) << 20;

// A zone aligned to its size, which the system is asked to back with one large page;
// nothing when it cannot be had.
void* NovaZona()
{
#ifdef __linux__
    const std::size_t demanats = 2 * cBytesZona;
    void* memoria = mmap(nullptr, demanats, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memoria == MAP_FAILED)
        return nullptr;
    const auto adreca = reinterpret_cast<std::uintptr_t>(memoria);
    const std::uintptr_t alineada = (adreca + cBytesZona - 1) & ~(std::uintptr_t(cBytesZona) - 1);
    if (alineada > adreca)
        munmap(memoria, alineada - adreca);
    const std::uintptr_t fi = adreca + demanats;
    if (fi > alineada + cBytesZona)
        munmap(reinterpret_cast<void*>(alineada + cBytesZona), fi - alineada - cBytesZona);
    void* zona = reinterpret_cast<void*>(alineada);
    madvise(zona, cBytesZona, MADV_HUGEPAGE);
    return zona;
#else
    return nullptr;
#endif
}

void AlliberaZona(void* parZona)
{
#ifdef __linux__
    munmap(parZona, cBytesZona);
#else
    (void)parZona;
#endif
}

// The zones of the tables that went, kept for the next ones: a table read or written after
// another finds its memory in place instead of having the system clear and map it again.
// Shared by every thread; what passes the limit goes back to the system.
class ZonesLliures {
public:
    // Never destroyed: a table that outlives the others at the program's end still gives
    // its zones back.
    static ZonesLliures& Totes()
    {
        static ZonesLliures* const zones = new ZonesLliures;
        return *zones;
    }

    void* Pren()
    {
        {
            const std::lock_guard<std::mutex> bloqueig(fMutex);
            if (!fZones.empty()) {
                void* zona = fZones.back();
                fZones.pop_back();
                return zona;
            }
        }
        return NovaZona();
    }

    void Torna(void* parZona)
    {
        {
            const std::lock_guard<std::mutex> bloqueig(fMutex);
            if (fZones.size() < cZonesGuardades) {
                fZones.push_back(parZona);
                return;
            }
        }
        AlliberaZona(parZona);
    }

private:
    ZonesLliures() = default;

    // 32 MiB: a table of a hundred thousand rows of ten fields.
    static constexpr std::size_t cZonesGuardades = 16;
    std::mutex fMutex;
    std::vector<void*> fZones;
};

}  // namespace

void tM72FilesTaula::Reinicia(int parCamps)
{
    clear();
    fCamps = std::max(parCamps, 1);
    fFilesPerBloc = std::max(1, cValorsPerBloc / fCamps);
}

void tM72FilesTaula::clear()
{
    for (Bloc& bloc : fBlocs) {
        std::destroy_n(bloc.valors, bloc.nombre);
        if (!bloc.deZona)
            ::operator delete(bloc.valors);
    }
    fBlocs.clear();
    for (const Zona& zona : fZones)
        ZonesLliures::Totes().Torna(zona.inici);
    fZones.clear();
    fFiles = 0;
}

tM72ArrayOfVariant tM72FilesTaula::Copia(int parFila) const
{
    const QVariant* valors = Fila(parFila);
    return tM72ArrayOfVariant(valors, valors + fCamps);
}

void* tM72FilesTaula::MemoriaDeBloc(bool& parDeZona)
{
    const std::size_t bytes = std::size_t(fFilesPerBloc) * std::size_t(fCamps) * sizeof(QVariant);
    parDeZona = false;
    if (fBlocs.size() < cBlocsSenseZona || bytes > cBytesZona)
        return ::operator new(bytes);
    if (fZones.empty() || fZones.back().bytes - fZones.back().usats < bytes) {
        void* zona = ZonesLliures::Totes().Pren();
        if (!zona)
            return ::operator new(bytes);
        fZones.push_back({zona, cBytesZona, 0});
    }
    Zona& zona = fZones.back();
    void* memoria = static_cast<char*>(zona.inici) + zona.usats;
    zona.usats += bytes;
    parDeZona = true;
    return memoria;
}

QVariant* tM72FilesTaula::LlocDeLaNovaFila()
{
    if (std::size_t(fFiles) == fBlocs.size() * std::size_t(fFilesPerBloc)) {
        Bloc bloc;
        bloc.valors = static_cast<QVariant*>(MemoriaDeBloc(bloc.deZona));
        fBlocs.push_back(bloc);
    }
    Bloc& bloc = fBlocs.back();
    return bloc.valors + bloc.nombre;
}

void tM72FilesTaula::AcabaFila(Bloc& parBloc)
{
    parBloc.nombre += fCamps;
    ++fFiles;
}

bool tM72FilesTaula::AfegeixSeguentDeQuery(DbQuery& parQuery)
{
    QVariant* lloc = LlocDeLaNovaFila();
    bool llegida = false;
    try {
        llegida = parQuery.NextInto(lloc, fCamps);
    } catch (...) {
        DeixaDarrerBlocSiBuit();
        throw;
    }
    if (!llegida) {
        DeixaDarrerBlocSiBuit();
        return false;
    }
    AcabaFila(fBlocs.back());
    return true;
}

void tM72FilesTaula::Afegeix(tM72ArrayOfVariant&& parFila)
{
    QVariant* lloc = LlocDeLaNovaFila();
    const int valors = std::min(fCamps, int(parFila.size()));
    // Moved when the list is the only holder of its values, copied otherwise.
    if (parFila.isDetached()) {
        QVariant* fila = parFila.data();
        for (int i = 0; i < valors; ++i)
            new (lloc + i) QVariant(std::move(fila[i]));
    } else {
        for (int i = 0; i < valors; ++i)
            new (lloc + i) QVariant(parFila.at(i));
    }
    for (int i = valors; i < fCamps; ++i)
        new (lloc + i) QVariant();
    AcabaFila(fBlocs.back());
}

void tM72FilesTaula::Substitueix(int parFila, const tM72ArrayOfVariant& parValors)
{
    QVariant* valors = Valors(parFila);
    for (int i = 0; i < fCamps; ++i)
        valors[i] = i < parValors.size() ? parValors.at(i) : QVariant();
}

void tM72FilesTaula::Esborra(int parFila)
{
    for (int fila = parFila; fila + 1 < fFiles; ++fila)
        std::move(Valors(fila + 1), Valors(fila + 1) + fCamps, Valors(fila));
    Bloc& darrer = fBlocs.back();
    darrer.nombre -= fCamps;
    std::destroy_n(darrer.valors + darrer.nombre, fCamps);
    --fFiles;
    DeixaDarrerBlocSiBuit();
}

void tM72FilesTaula::DeixaDarrerBlocSiBuit()
{
    if (fBlocs.empty() || fBlocs.back().nombre > 0)
        return;
    // A zone's blocks are taken in order: the last one gives its room back to the zone.
    const Bloc& darrer = fBlocs.back();
    if (darrer.deZona)
        fZones.back().usats -= std::size_t(fFilesPerBloc) * std::size_t(fCamps) * sizeof(QVariant);
    else
        ::operator delete(darrer.valors);
    fBlocs.pop_back();
}

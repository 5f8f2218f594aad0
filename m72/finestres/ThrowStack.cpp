#include "ThrowStack.h"

#define BOOST_STACKTRACE_USE_BACKTRACE
#include <boost/stacktrace.hpp>

#include <dlfcn.h>

#include <QDir>
#include <QFileInfo>

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace {

constexpr std::size_t cMaximFrames = 64;
constexpr std::size_t cLlancamentsRecordats = 8;

struct Llancament {
    const void* Objecte = nullptr;
    std::size_t NumFrames = 0;
    std::array<boost::stacktrace::frame::native_frame_ptr_t, cMaximFrames> Frames{};
};

// Per thread, so that a throw on a worker never takes the place of the main thread's.
struct Llancaments {
    std::array<Llancament, cLlancamentsRecordats> Anell;
    std::size_t Seguent = 0;
};

thread_local Llancaments llancaments;

void Registra(const void* parObjecte)
{
    Llancament& llancament = llancaments.Anell[llancaments.Seguent];
    llancaments.Seguent = (llancaments.Seguent + 1) % cLlancamentsRecordats;
    llancament.Objecte = parObjecte;
    // Async-signal-safe and free of allocations: it runs inside every throw. The hook's own
    // frames are cut off when the stack is read (inlining decides how many there are).
    llancament.NumFrames = boost::stacktrace::safe_dump_to(0, llancament.Frames.data(),
                                                           llancament.Frames.size() * sizeof(void*));
}

// Whether the address lies in the module this code was linked into (the program), not in a
// shared library.
bool MateixModul(const void* parAdreca)
{
    static const void* const base = [] {
        Dl_info propi{};
        return dladdr(reinterpret_cast<const void*>(&DonaPilaActual), &propi) ? propi.dli_fbase : nullptr;
    }();
    Dl_info info{};
    return base && dladdr(parAdreca, &info) && info.dli_fbase == base;
}

QList<tM72FramePila> Simbolitza(const boost::stacktrace::frame::native_frame_ptr_t* parFrames, std::size_t parNum)
{
    QList<tM72FramePila> pila;
    for (std::size_t i = 0; i < parNum; ++i) {
        // Each address is where a call returns to, which may already be the next line's code
        // (or the routine's end): the call itself is the byte before.
        const auto adreca = reinterpret_cast<std::uintptr_t>(parFrames[i]);
        const boost::stacktrace::frame frame(reinterpret_cast<const void*>(adreca ? adreca - 1 : 0));
        tM72FramePila element;
        element.Rutina = QString::fromStdString(frame.name());
        element.Fitxer = QString::fromStdString(frame.source_file());
        element.Linia = int(frame.source_line());
        element.DelModulPrograma = MateixModul(parFrames[i]);
        pila.append(element);
    }
    return pila;
}

// The frames from the one that threw on.
QList<tM72FramePila> SenseElGanxo(QList<tM72FramePila> parPila)
{
    for (qsizetype i = 0; i < parPila.size(); ++i)
        if (parPila.at(i).Rutina == QLatin1String("__cxa_throw"))
            return parPila.mid(i + 1);
    return parPila;
}

QString RutinaLlegible(QString parRutina)
{
    const qsizetype clon = parRutina.indexOf(QLatin1String(" [clone"));
    if (clon >= 0)
        parRutina.truncate(clon);
    return parRutina.replace(QLatin1String("::"), QLatin1String("."));
}

bool EsDelPrograma(const QString& parLinia, const tM72FramePila& parFrame, const tM72IdentitatPila& parIdentitat)
{
    const QString majuscules = parLinia.toUpper();
    for (const QString& marca : {QStringLiteral("M72."), parIdentitat.Programa2.toUpper(),
                                 parIdentitat.Programa2B.toUpper(), QStringLiteral("LLISTATS.")})
        if (!marca.isEmpty() && majuscules.contains(marca))
            return true;
    // Most of the program's files are not named after a unit with the program's prefix. Its
    // build records them relative to the build folder; the system's headers have whole paths.
    static const QString arrel = QDir::cleanPath(QStringLiteral(TAXORA_SOURCE_DIR)) + u'/';
    return parFrame.DelModulPrograma
           && (QDir::isRelativePath(parFrame.Fitxer) || QDir::cleanPath(parFrame.Fitxer).startsWith(arrel));
}

}  // namespace

// Every throw of the program passes here before the runtime's own: its stack is recorded with
// the thrown object, by which the report finds it again. clang holds the definition to the
// runtime's header (the thrown type as a std::type_info); GCC knows the function itself, with a
// plain pointer there.
#if defined(__clang__)
using tTipusLlancat = std::type_info;
#else
using tTipusLlancat = void;
#endif
extern "C" void __cxa_throw(void* parObjecte, tTipusLlancat* parTipus, void (*parDestructor)(void*))
{
    using tThrow = void (*)(void*, tTipusLlancat*, void (*)(void*));
    static const tThrow original = reinterpret_cast<tThrow>(dlsym(RTLD_NEXT, "__cxa_throw"));
    Registra(parObjecte);
    original(parObjecte, parTipus, parDestructor);
    __builtin_unreachable();
}

QList<tM72FramePila> DonaPilaExcepcio(const std::exception& parError)
{
    // The thrown object is the most derived one; a reference to a base may point inside it.
    const void* objecte = dynamic_cast<const void*>(&parError);
    for (std::size_t i = 0; i < cLlancamentsRecordats; ++i) {
        // Newest first: an object's address may be reused by a later throw.
        const std::size_t index = (llancaments.Seguent + cLlancamentsRecordats - 1 - i) % cLlancamentsRecordats;
        const Llancament& llancament = llancaments.Anell[index];
        if (llancament.Objecte == objecte && llancament.NumFrames > 0)
            return SenseElGanxo(Simbolitza(llancament.Frames.data(), llancament.NumFrames));
    }
    return {};
}

QList<tM72FramePila> DonaPilaActual()
{
    std::array<boost::stacktrace::frame::native_frame_ptr_t, cMaximFrames> frames{};
    const std::size_t num = boost::stacktrace::safe_dump_to(1, frames.data(), frames.size() * sizeof(void*));
    return Simbolitza(frames.data(), num);
}

QStringList FormataPilaCrides(const QList<tM72FramePila>& parPila, const tM72IdentitatPila& parIdentitat)
{
    QStringList linies;
    for (const tM72FramePila& frame : parPila) {
        if (frame.Linia <= 0)
            continue;
        const QString fitxer = QFileInfo(frame.Fitxer).fileName();
        QString rutina = RutinaLlegible(frame.Rutina);
        const QString unitat = QFileInfo(fitxer).completeBaseName();
        if (!unitat.isEmpty() && rutina.toUpper().startsWith(unitat.toUpper() + u'.'))
            rutina = rutina.mid(unitat.size() + 1);
        const QString linia = QStringLiteral("%1, %2(%3)").arg(fitxer, rutina).arg(frame.Linia);
        if (linia.toLower().contains(QLatin1String("m72.finestres.error")))
            continue;
        if (EsDelPrograma(linia, frame, parIdentitat))
            linies.append(linia);
    }
    return linies;
}

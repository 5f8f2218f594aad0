/*
 * Loads one build of the data engine with dlopen and turns its exported names into typed function
 * pointers. The constructor gets the file from NomLlibreria and DonaCamiLlibreriaCB, collects the
 * addresses in record order, then copies them by name into the members that callers use. A load or
 * lookup failure goes to Atura, which reports through OnMissatgePlataforma and ends the process.
 * The folder given to PosaCarpetaLlibreriesCB is read when a path is built, so it has to be set
 * before the object is constructed.
 */
#include "EngineBinding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <dlfcn.h>
#include <unistd.h>

// Atura calls this without testing it, so a replacement must be callable.
std::function<void(const QString&)> OnMissatgePlataforma = [](const QString& parText) {
    std::fprintf(stderr, "%s\n", parText.toLocal8Bit().constData());
};

namespace {

// One row of the record: the exported name and whether it is looked up in the client/server build
// alone.
struct NomEntrada {
    const char* nom;
    bool nomesClientServidor;
};

// The record, in order: the families, the second slots and the client/server group.
const NomEntrada kEntrades[] = {
#define CB_ENTRY(name, kind) {#name, false},
#define CB_SECOND(name) {#name, false},
#define CB_SERVER(name) {#name, true},
#include "EntryPoints.def"
};

// A function-local static is built on first use, so the folder can be set or read even while other
// globals are being initialised.
QString& carpetaLlibreries()
{
    static QString carpeta;
    return carpeta;
}

QString carpetaExecutable()
{
    // applicationDirPath needs the application object. Before that exists the folder comes from
    // the link the system keeps to the running executable.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    char buffer[4096];
    // readlink adds no terminator, so the length travels with the buffer; 0 or -1 gives an empty
    // folder.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return length > 0 ? QFileInfo(QString::fromLocal8Bit(buffer, int(length))).absolutePath() : QString();
}

// Ends the process without running static destructors or exit handlers.
[[noreturn]] void Atura(const QString& parMissatge)
{
    OnMissatgePlataforma(parMissatge);
    // _exit does not flush the stdio buffers, so without this call pending output would be lost.
    std::fflush(nullptr);
    ::_exit(1);
}

// ".DLL" of the old name becomes the platform's suffix.
QString NomFitxerPlataforma(const QString& parNom)
{
    QString nom = parNom;
    // "M61CB04.DLL" gives "M61CB04.so"; a name without that ending just gets the suffix added.
    if (nom.endsWith(QLatin1String(".DLL"), Qt::CaseInsensitive))
        nom.chop(4);
    return nom + QStringLiteral(".so");
}

}  // namespace

void PosaCarpetaLlibreriesCB(const QString& parCarpeta)
{
    carpetaLlibreries() = parCarpeta;
}

void AturaAmbMissatgePlataforma(const QString& parMissatge)
{
    Atura(parMissatge);
}

QString DonaCarpetaLlibreriesCB()
{
    return carpetaLlibreries().isEmpty() ? carpetaExecutable() : carpetaLlibreries();
}

QByteArray DonaCamiLlibreriaCB(const QString& parNomDLL)
{
    const QString fitxer = NomFitxerPlataforma(parNomDLL);
    const QString carpeta = DonaCarpetaLlibreriesCB();
    const QString alCostat = QDir(carpeta).filePath(fitxer);
    // A bare name has no slash, which makes dlopen use the system's library search. The path with
    // the folder is used only when the file exists there.
    return QFile::encodeName(!carpeta.isEmpty() && QFile::exists(alCostat) ? alCostat : fitxer);
}

QString TW14PtrCBDLL::NomLlibreria(bool parClientServidor)
{
    return parClientServidor ? QStringLiteral("M61CB05.DLL") : QStringLiteral("M61CB04.DLL");
}

TW14PtrCBDLL::TW14PtrCBDLL(bool parClientServidor)
{
    const QString nom = NomLlibreria(parClientServidor);
    const QByteArray cami = DonaCamiLlibreriaCB(nom);
    // RTLD_NOW makes unresolved symbols fail here instead of at a later call. RTLD_LOCAL keeps the
    // engine's names out of the global scope, so two builds exporting the same names do not mix.
    if (!::dlopen(cami.constData(), RTLD_NOW | RTLD_LOCAL))
        Atura(QStringLiteral("CB : Error inicializando libreria : ") + nom);
    // The handle of the library just loaded, by the same name. The library stays loaded until
    // the process ends, as the old program kept it.
    fModul = ::dlopen(cami.constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!fModul)
        Atura(QStringLiteral("CB : Error inicializando módulo-Handle libreria : ") + nom);

    fEntrades.reserve(std::size(kEntrades));
    for (const NomEntrada& entrada : kEntrades) {
        if (entrada.nomesClientServidor && !parClientServidor) {
            // The null keeps fEntrades aligned with kEntrades; the lookup below and Entrada both
            // rely on equal positions.
            fEntrades.push_back(nullptr);
            continue;
        }
        void* adreca = ::dlsym(fModul, entrada.nom);
        if (!adreca)
            Atura(QStringLiteral("CB : Error al inicializar CB en función : ") + QLatin1String(entrada.nom));
        fEntrades.push_back(adreca);
    }

    // Finds an address by name through the shared index of the two lists. A name that is not in
    // the record yields null, so each name used below must appear in EntryPoints.def.
    auto slot = [this](const char* parNom) -> void* {
        for (size_t i = 0; i < std::size(kEntrades); ++i)
            if (std::strcmp(kEntrades[i].nom, parNom) == 0)
                return fEntrades[i];
        return nullptr;
    };
// The cast takes its type from the member's declaration. Nothing checks it against the library, so
// the Fn_ type in the header must match the engine's real signature.
#define CB_TYPED(member, name) member = reinterpret_cast<decltype(member)>(slot(name))
    CB_TYPED(code4initP, "code4initP");
    CB_TYPED(code4initUndo, "code4initUndo");
    CB_TYPED(code4errorCode, "code4errorCode");
    CB_TYPED(code4safety, "code4safety");
    CB_TYPED(code4codePage, "code4codePage");
    CB_TYPED(code4collatingSequence, "code4collatingSequence");
    CB_TYPED(code4errCreate, "code4errCreate");
    CB_TYPED(code4errDefaultUnique, "code4errDefaultUnique");
    CB_TYPED(code4lockAttempts, "code4lockAttempts");
    CB_TYPED(code4accessMode, "code4accessMode");
    CB_TYPED(code4readOnly, "code4readOnly");
    CB_TYPED(code4autoOpen, "code4autoOpen");
    CB_TYPED(d4open, "d4open");
    CB_TYPED(d4create, "d4create");
    CB_TYPED(d4close, "d4close");
    CB_TYPED(d4append, "d4append");
    CB_TYPED(d4appendStart, "d4appendStart");
    CB_TYPED(d4blank, "d4blank");
    CB_TYPED(d4flush, "d4flush");
    CB_TYPED(d4top, "d4top");
    CB_TYPED(d4bottom, "d4bottom");
    CB_TYPED(d4skip, "d4skip");
    CB_TYPED(d4seek, "d4seek");
    CB_TYPED(d4seekDouble, "d4seekDouble");
    CB_TYPED(d4goEof, "d4goEof");
    CB_TYPED(d4eof, "d4eof");
    CB_TYPED(d4bof, "d4bof");
    CB_TYPED(d4deleted, "d4deleted");
    CB_TYPED(d4delete, "d4delete");
    CB_TYPED(d4recall, "d4recall");
    CB_TYPED(d4recNoLow, "d4recNoLow");
    CB_TYPED(d4recCountDo, "d4recCountDo");
    CB_TYPED(d4recordLow, "d4recordLow");
    CB_TYPED(d4refresh, "d4refresh");
    CB_TYPED(d4refreshRecord, "d4refreshRecord");
    CB_TYPED(d4lockFile, "d4lockFile");
    CB_TYPED(d4unlock, "d4unlock");
    CB_TYPED(d4memoCompress, "d4memoCompress");
    CB_TYPED(d4pack, "d4pack");
    CB_TYPED(d4optimizeWrite, "d4optimizeWrite");
    CB_TYPED(d4remove, "d4remove");
    CB_TYPED(d4changed, "d4changed");
    CB_TYPED(d4tagSelected, "d4tagSelected");
    CB_TYPED(d4index, "d4index");
    CB_TYPED(d4tag, "d4tag");
    CB_TYPED(d4tagNext, "d4tagNext");
    CB_TYPED(d4tagSelectP, "d4tagSelectP");
    CB_TYPED(d4fieldJ, "d4fieldJ");
    CB_TYPED(d4fieldNumber, "d4fieldNumber");
    CB_TYPED(d4numFields, "d4numFields");
    CB_TYPED(d4positionSet, "d4positionSet");
    CB_TYPED(f4type, "f4type");
    CB_TYPED(f4decimals, "f4decimals");
    CB_TYPED(f4len, "f4len");
    CB_TYPED(f4name, "f4name");
    CB_TYPED(f4str, "f4str");
    CB_TYPED(f4ptr, "f4ptr");
    CB_TYPED(f4assignN, "f4assignN");
    CB_TYPED(f4assignDouble, "f4assignDouble");
    CB_TYPED(f4double2, "f4double2");
    CB_TYPED(f4true, "f4true");
    CB_TYPED(f4blank, "f4blank");
    CB_TYPED(f4memoAssignN, "f4memoAssignN");
    CB_TYPED(f4memoLen, "f4memoLen");
    CB_TYPED(f4memoPtr, "f4memoPtr");
    CB_TYPED(i4open, "i4open");
    CB_TYPED(i4create, "i4create");
    CB_TYPED(i4close, "i4close");
    CB_TYPED(t4alias, "t4alias");
    CB_TYPED(t4exprCB, "t4exprCB");
    CB_TYPED(t4unique, "t4unique");
    CB_TYPED(expr4str, "expr4str");
    CB_TYPED(expr4true, "expr4true");
    CB_TYPED(expr4lenCB, "expr4lenCB");
    // These go to private members because the inline wrappers of the class supply their fixed
    // arguments; d4go, for example, adds a final 1.
    CB_TYPED(fD4goLow, "d4goLow");
    CB_TYPED(fD4lockInternal, "d4lockInternal");
    CB_TYPED(fD4writeLow, "d4writeLow");
    CB_TYPED(fD4position2, "d4position2");
    CB_TYPED(fExpr4double2, "expr4double2");
    CB_TYPED(fExpr4typeCB, "expr4typeCB");
    CB_TYPED(fExpr4freeCB, "expr4freeCB");
    CB_TYPED(fExpr4parseLow, "expr4parseLow");
#undef CB_TYPED
}

double TW14PtrCBDLL::d4position(DATA4* parTaula) const
{
    // The floating-point flags are sticky: without clearing, an invalid operation done earlier
    // would be taken for a failure of this call.
    std::feclearexcept(FE_INVALID);
    double resultat = 0;
    fD4position2(parTaula, &resultat);
    // Either sign of failure is enough, the raised flag or a NaN in the result.
    if (std::fetestexcept(FE_INVALID) || std::isnan(resultat))
        return 1.0;
    return resultat;
}

double TW14PtrCBDLL::expr4double(EXPR4* parExpressio) const
{
    // Starts at 0, which is the answer if the engine leaves the result unwritten; its return code
    // is not looked at.
    double resultat = 0;
    fExpr4double2(parExpressio, &resultat);
    return resultat;
}

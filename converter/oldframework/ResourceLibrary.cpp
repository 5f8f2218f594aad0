/*
 * Loads shared libraries of numbered texts and splits their entries into a title and a hint at the
 * first bar. TFitxerDLL owns the open library; the free functions read through it, or through
 * OnTextRecursPropi where a null component is accepted. A component gives texts after setFitxer
 * has succeeded. CarregaNomsDates uses the same reading path to fill the shared NomsDates.
 */
#include "ResourceLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <climits>

std::function<QString(int)> OnTextRecursPropi;
TNomsDates NomsDates;

namespace {

// Every text library exports this one function: the UTF-8 entry of a number, or null.
constexpr const char* kFuncioText = "TaxoraText";
using TFuncioText = const char* (*)(int);
// Texts were read into a buffer of 1,024 bytes.
constexpr int kMidaMaximaText = 1023;
constexpr int kBaseNomsDates = 42500;
constexpr int kTextsNomsDates = 38;

QString& carpetaLlibreriesRecursos()
{
    // A static inside the function is built on first use, so it is ready even for a call made
    // during another file's static initialisation.
    static QString carpeta;
    return carpeta;
}

// "X.DLL" (any case) is the shared library "X.so".
QString NomPlataforma(const QString& parFitxer)
{
    // The base name keeps its case, which matters on a case-sensitive file system.
    if (parFitxer.endsWith(QLatin1String(".DLL"), Qt::CaseInsensitive))
        return parFitxer.left(parFitxer.size() - 4) + QStringLiteral(".so");
    return parFitxer;
}

QStringList Candidats(const QString& parFitxer)
{
    const QString nom = NomPlataforma(parFitxer);
    if (nom.contains(QLatin1Char('/')) || nom.contains(QLatin1Char('\\')))
        return {nom};
    QStringList candidats;
    if (!carpetaLlibreriesRecursos().isEmpty())
        candidats << QDir(carpetaLlibreriesRecursos()).filePath(nom);
    // applicationDirPath needs an application object, so this folder is left out while there is
    // none.
    if (QCoreApplication::instance())
        candidats << QDir(QCoreApplication::applicationDirPath()).filePath(nom);
    candidats << nom;
    return candidats;
}

QString Titol(const QString& parText)
{
    return parText.section(QLatin1Char('|'), 0, 0);
}

QString Hint(const QString& parText)
{
    const int barra = parText.indexOf(QLatin1Char('|'));
    QString hint = barra < 0 ? parText : parText.mid(barra + 1);
    // In the program named here a leading "+" marks a hint to shorten: the sign goes, and so does
    // everything from the first carriage return. "Save|+Store\rmore" gives "Store". Elsewhere the
    // hint stays whole.
    if (QCoreApplication::instance() && hint.startsWith(QLatin1Char('+'))
        && QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUpper() == QLatin1String("VANTIX7"))
        hint = hint.mid(1).section(QLatin1Char('\r'), 0, 0);
    return hint;
}

void ComprovaComponent(const TFitxerDLL* parFitxer)
{
    if (!parFitxer)
        throw EM72Error(QStringLiteral("Error fichero DLL nil"));
}

QString TextRecursPropi(int parNumero)
{
    return OnTextRecursPropi ? OnTextRecursPropi(parNumero) : QString();
}

}  // namespace

// Text points into the code held by Handle, so the two live and die together: destroying this
// object closes the library and ends the pointer's use.
struct TFitxerDLL::TLlibreria {
    struct TDlClose {
        void operator()(void* parHandle) const { ::dlclose(parHandle); }
    };
    std::unique_ptr<void, TDlClose> Handle;
    TFuncioText Text = nullptr;
};

TFitxerDLL::TFitxerDLL() = default;
TFitxerDLL::~TFitxerDLL() = default;

void TFitxerDLL::PosaCarpetaLlibreries(const QString& parCarpeta)
{
    carpetaLlibreriesRecursos() = parCarpeta;
}

void TFitxerDLL::setFitxer(const QString& parFitxer)
{
    fFitxer = parFitxer;
    // Released before loading, because dlopen returns the library already in memory while the same
    // file is still open. It also means that a failed load leaves nothing loaded.
    fLlibreria.reset();
    if (parFitxer.isEmpty())
        return;
    for (const QString& candidat : Candidats(parFitxer)) {
        // A bare name cannot be checked this way, since dlopen looks for it in the system's own
        // search order.
        if (candidat.contains(QLatin1Char('/')) && !QFileInfo::exists(candidat))
            continue;
        // RTLD_NOW makes a library with unresolved functions fail here and not at its first text.
        // RTLD_LOCAL keeps its symbols to itself, as several loaded libraries export the same
        // function name.
        std::unique_ptr<void, TLlibreria::TDlClose> handle(::dlopen(QFile::encodeName(candidat).constData(), RTLD_NOW | RTLD_LOCAL));
        if (!handle)
            continue;
        auto text = reinterpret_cast<TFuncioText>(::dlsym(handle.get(), kFuncioText));
        // A library without the text function is closed by its unique_ptr on leaving this pass,
        // and the next candidate is tried.
        if (!text)
            continue;
        fLlibreria = std::make_unique<TLlibreria>();
        fLlibreria->Handle = std::move(handle);
        fLlibreria->Text = text;
        return;
    }
    throw EM72Error(QStringLiteral("Imposible abrir librería : ") + parFitxer);
}

bool TFitxerDLL::Carregada() const
{
    return fLlibreria != nullptr;
}

QString TFitxerDLL::Text(int parNumero) const
{
    if (!fLlibreria || parNumero < 0)
        return QString();
    const char* entrada = fLlibreria->Text(parNumero);
    // The limit applies after decoding, so it counts UTF-16 units and cannot split a UTF-8
    // sequence. The result is a copy that outlives the library.
    return entrada ? QString::fromUtf8(entrada).left(kMidaMaximaText) : QString();
}

void DonaTitol(const TFitxerDLL* parFitxer, int parNumero, QString& parText)
{
    ComprovaComponent(parFitxer);
    // An unloaded library leaves parText alone, but a loaded one without this number empties it.
    if (parFitxer->Carregada())
        parText = Titol(parFitxer->Text(parNumero));
}

void DonaHint(const TFitxerDLL* parFitxer, int parNumero, QString& parText)
{
    ComprovaComponent(parFitxer);
    if (parFitxer->Carregada())
        parText = Hint(parFitxer->Text(parNumero));
}

namespace {

using TLectorText = void (*)(const TFitxerDLL*, int, QString&);

// A text of the component, or of the program's own string table when there is none.
QString TextORecurs(TLectorText parLector, const TFitxerDLL* parFitxer, int parNumero)
{
    // Starts empty, so a component without a loaded library gives an empty text; the program's own
    // table is for a null component alone.
    QString text;
    if (parFitxer)
        parLector(parFitxer, parNumero, text);
    else
        text = TextRecursPropi(parNumero);
    return text;
}

}  // namespace

QString DonaTitolORecurs(const TFitxerDLL* parFitxer, int parNumero)
{
    return TextORecurs(DonaTitol, parFitxer, parNumero);
}

QString DonaHintORecurs(const TFitxerDLL* parFitxer, int parNumero)
{
    return TextORecurs(DonaHint, parFitxer, parNumero);
}

QString DonaTitolFormat(const TFitxerDLL* parFitxer, int parNumero, const QStringList& parArguments)
{
    QString text = DonaTitolORecurs(parFitxer, parNumero);
    // QString::arg fills the lowest-numbered marker still present, so the first argument takes %1
    // and the next %2.
    for (const QString& argument : parArguments)
        text = text.arg(argument);
    return text;
}

void CarregaNomsDates(const TFitxerDLL* parFitxer, int parIdioma)
{
    // INT_MIN makes the first call load. Later calls compare language and file name, where a null
    // component counts as an empty name.
    static int darrerIdioma = INT_MIN;
    static QString darrerFitxer;
    const QString fitxer = parFitxer ? parFitxer->fitxer() : QString();
    if (parIdioma == darrerIdioma && fitxer == darrerFitxer)
        return;
    darrerIdioma = parIdioma;
    darrerFitxer = fitxer;
    // Language 1 has base 42,538: short months at 42,539 to 42,550, long months from 42,551, short
    // weekdays from 42,563 and long ones from 42,570 to 42,576.
    const int base = kBaseNomsDates + kTextsNomsDates * parIdioma;
    auto text = [&](int parPosicio) {
        QString valor;
        if (parFitxer)
            DonaTitol(parFitxer, base + parPosicio, valor);
        else
            valor = Titol(TextRecursPropi(base + parPosicio));
        return valor;
    };
    for (int i = 0; i < 12; ++i) {
        NomsDates.MesosCurts[size_t(i)] = text(1 + i);
        NomsDates.MesosLlargs[size_t(i)] = text(13 + i);
    }
    for (int i = 0; i < 7; ++i) {
        NomsDates.DiesCurts[size_t(i)] = text(25 + i);
        NomsDates.DiesLlargs[size_t(i)] = text(32 + i);
    }
}

/*
 * Loads numbered texts from a shared library and applies them to a tree of objects. Reads go
 * through LlegeixEntrada, which opens the library on demand with the program and language last
 * asked for; the other readers split the entry or add its number. PosaIdioma walks the tree, and
 * TradueixComponent picks the rule registered for the object's class. The program identity and the
 * rules are shared by the whole process, so they must be set before the first translation that
 * depends on them.
 */
#include "M72.Controls.Idioma.h"

#include "M72.Defs.FuncionsSistema.h"
#include "M72.Defs.Missatges.h"
#include "WinPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QVariant>

#include <dlfcn.h>

#include <climits>
#include <vector>

namespace {

// ".DLL" of the library names becomes the platform's suffix.
const QString kSufixLlibreria = QStringLiteral(".so");
// What one read takes of an entry.
constexpr int kMidaMaximaEntrada = 999;

// Every text library exports this one function: the UTF-8 entry of a number, or null.
constexpr const char* kFuncioText = "TaxoraText";
using tFuncioText = const char* (*)(int);

tM72IdentitatPrograma& identitat()
{
    static tM72IdentitatPrograma valor;
    return valor;
}

struct tRegla {
    const QMetaObject* Classe;
    tM72ReglaTraduccio Regla;
    bool TambeSenseTag;
};

struct tReglesTraduccio {
    std::vector<tRegla> PerClasse;
    tM72Idioma::tM72EsFormulari EsFormulari = nullptr;
    tM72Idioma::tM72ComponentsPropis ComponentsPropis = nullptr;
    tM72ReglaTraduccio ReglaFormulari = nullptr;
};

// Created on the first call, so a registration made from another file's static initialiser finds
// it ready.
tReglesTraduccio& regles()
{
    static tReglesTraduccio valor;
    return valor;
}

const tRegla* reglaDe(const QObject* parComponent)
{
    // Goes from the object's own class up to its bases, so the rule of the nearest class wins
    // whatever the order of registration.
    for (const QMetaObject* classe = parComponent->metaObject(); classe;
         classe = classe->superClass()) {
        for (const tRegla& regla : regles().PerClasse)
            if (regla.Classe == classe)
                return &regla;
    }
    return nullptr;
}

bool esFormulari(const QObject* parComponent)
{
    return regles().EsFormulari && regles().EsFormulari(parComponent);
}

// Until RegistraFormularis supplies a function, the plain QObject children are used and nothing
// counts as a form.
QObjectList componentsPropis(const QObject* parObjecte)
{
    return regles().ComponentsPropis ? regles().ComponentsPropis(parObjecte)
                                     : parObjecte->children();
}

// The program runs from its development build folder when its executable lies under the
// build folder of the product ("C:\ZLINE72\M72VER_ACT\" and the first six letters of its name).
bool executaDesDeCarpetaDesenvolupament()
{
    // applicationDirPath needs an application object.
    if (!QCoreApplication::instance())
        return false;
    const QString carpeta = winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\M72VER_ACT\\")
                                              + identitat().Programa.left(6));
    const QString executable = QDir::cleanPath(QCoreApplication::applicationDirPath());
    return executable.startsWith(QDir::cleanPath(carpeta), Qt::CaseInsensitive);
}

// A name built from program codes must stay a plain file name inside its folder.
bool esNomFitxerSimple(const QString& parNom)
{
    return !parNom.contains(u'/') && !parNom.contains(u'\\') && !parNom.startsWith(u'.');
}

}  // namespace

// Text points into the loaded library, so it is valid only as long as Handle keeps that library
// open.
struct tM72Idioma::tLlibreria {
    struct tDlClose {
        void operator()(void* parHandle) const { ::dlclose(parHandle); }
    };
    std::unique_ptr<void, tDlClose> Handle;
    tFuncioText Text = nullptr;

    QString Entrada(qint64 parNum) const
    {
        // The number arrives as 64 bits because LlegeixEntrada takes its absolute value: INT_MIN
        // becomes 2147483648, one more than an int holds, and gives an empty text here instead of
        // overflowing.
        if (parNum < 1 || parNum > INT_MAX)
            return QString();
        const char* entrada = Text(int(parNum));
        return entrada ? QString::fromUtf8(entrada).left(kMidaMaximaEntrada) : QString();
    }

    static std::unique_ptr<tLlibreria> Carrega(const QString& parFitxer)
    {
        std::unique_ptr<void, tDlClose> handle(
            ::dlopen(QFile::encodeName(parFitxer).constData(), RTLD_NOW | RTLD_LOCAL));
        if (!handle)
            return nullptr;
        auto text = reinterpret_cast<tFuncioText>(::dlsym(handle.get(), kFuncioText));
        // Leaving here closes the library again through the local handle.
        if (!text)
            return nullptr;
        auto llibreria = std::make_unique<tLlibreria>();
        llibreria->Handle = std::move(handle);
        llibreria->Text = text;
        return llibreria;
    }
};

tM72Idioma::tM72Idioma(QObject* AOwner) : QObject(AOwner) {}

tM72Idioma::~tM72Idioma() = default;

void tM72Idioma::PosaIdentitatPrograma(const tM72IdentitatPrograma& parIdentitat)
{
    identitat() = parIdentitat;
}

const tM72IdentitatPrograma& tM72Idioma::IdentitatPrograma()
{
    return identitat();
}

// Program "AB" in language 2 gives "ABLANG02.so", and languages 0 or 5 fall back to "ABLANG01.so".
// List libraries are not limited to 1 and 2: language 12 gives "ABLANL12.so".
QString tM72Idioma::NomLlibreria(const QString& parPrograma2, bool parDeLListat, int parNumIdioma)
{
    int numero = parNumIdioma;
    if (!parDeLListat && (numero < 1 || numero > 2))
        numero = 1;
    const QString digits = (QStringLiteral("0") + QString::number(numero)).right(2);
    QString nom = parPrograma2 + (parDeLListat ? QStringLiteral("LANL") : QStringLiteral("LANG"))
                  + digits;
    const tM72IdentitatPrograma& programa = identitat();
    // Replaces the third and fourth characters with the complement, for the running program's own
    // library alone: "ABLANG02" with "XY" becomes "ABXYNG02".
    if (!programa.ProgramaComple.isEmpty() && parPrograma2 == programa.Programa2B)
        nom = nom.left(2) + programa.ProgramaComple + nom.mid(4);
    return nom + kSufixLlibreria;
}

// An empty result is a valid answer: it tells ObraLlibreria to look beside the executable and then
// in the system's search order.
QString tM72Idioma::DirectoriPerDefecte()
{
    const tM72IdentitatPrograma& programa = identitat();
    if (programa.Programa2 == QLatin1String("TX") && programa.ProgramaComple.isEmpty()
        && !executaDesDeCarpetaDesenvolupament())
        return winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\NN") + programa.RevisioProgramaAny
                                 + QStringLiteral("\\"));
    return QString();
}

bool tM72Idioma::ObraLlibreria(const QString& parPrograma2, bool parDeLListat, int parNumIdioma,
                               const QString& parDirectori)
{
    if (parNumIdioma == NumIdioma && parPrograma2 == Programa2B && Obert())
        return true;
    if (parPrograma2.isEmpty())
        return false;
    TancaLlibreria();
    // Stored before the load is tried, so a later read can ask for the same program and language
    // again after a failure.
    NumIdioma = parNumIdioma;
    Programa2B = parPrograma2;

    const QString nom = NomLlibreria(parPrograma2, parDeLListat, parNumIdioma);
    if (!esNomFitxerSimple(nom))
        return false;
    const QString carpeta =
        parDirectori.isEmpty() ? DirectoriPerDefecte() : winpaths::toLocal(parDirectori);
    // Once a folder is known it is the only place tried; a library missing there is not looked for
    // elsewhere.
    if (!carpeta.isEmpty()) {
        fDLLHInstance = tLlibreria::Carrega(QDir(carpeta).filePath(nom));
    } else {
        // No folder: the executable's own first, then the system's search order.
        if (QCoreApplication::instance()) {
            const QString alCostat = QDir(QCoreApplication::applicationDirPath()).filePath(nom);
            if (QFileInfo::exists(alCostat))
                fDLLHInstance = tLlibreria::Carrega(alCostat);
        }
        if (!fDLLHInstance)
            fDLLHInstance = tLlibreria::Carrega(nom);
    }
    return Obert();
}

void tM72Idioma::TancaLlibreria()
{
    fDLLHInstance.reset();
}

bool tM72Idioma::Obert() const
{
    return fDLLHInstance != nullptr;
}

// False means number 0 or a library that cannot be opened. A number without an entry returns true
// with an empty text, so callers cannot take true as proof that there is something to show.
bool tM72Idioma::LlegeixEntrada(int Num, QString& parEntrada)
{
    parEntrada.clear();
    if (Num == 0)
        return false;
    if (!Obert() && !ObraLlibreria(Programa2B, DeLlistat, NumIdioma, QString()))
        return false;
    parEntrada = fDLLHInstance->Entrada(qAbs(qint64(Num)));
    return true;
}

// Mode 1 shows the number in place of the text, without opening the library; mode 2 puts it before
// the text and drops the hint. Otherwise the first bar splits the entry: "Save|Saves the record"
// gives "Save" and "Saves the record", and further bars stay in the hint.
tM72TextiHint tM72Idioma::LlegeixTextiHintSeparats(int Num)
{
    if (fMostraIDEnllocLang == 1)
        return {QString::number(Num), QString()};
    QString entrada;
    if (!LlegeixEntrada(Num, entrada))
        return {};
    tM72TextiHint resultat;
    const qsizetype separador = entrada.indexOf(u'|');
    if (separador >= 0) {
        resultat.Text = entrada.left(separador);
        resultat.Hint = entrada.mid(separador + 1);
    } else {
        resultat.Text = entrada;
    }
    if (fMostraIDEnllocLang == 2)
        return {QString::number(Num) + u' ' + resultat.Text, QString()};
    return resultat;
}

QString tM72Idioma::LlegeixText(int Num)
{
    return LlegeixTextiHintSeparats(Num).Text;
}

QString tM72Idioma::LlegeixSenseHint(int Num)
{
    return LlegeixText(Num);
}

QString tM72Idioma::LlegeixHint(int Num)
{
    // In mode 2 the split reader returns no hint, so the number is built here: entry 120 gives
    // "120 ".
    if (fMostraIDEnllocLang == 2) {
        QString entrada;
        return LlegeixEntrada(Num, entrada) ? QString::number(Num) + u' ' : QString();
    }
    return LlegeixTextiHintSeparats(Num).Hint;
}

QString tM72Idioma::LlegeixTextiHint(int Num, bool parMostraIDEnllocLangQuanCalgui)
{
    if (fMostraIDEnllocLang == 1)
        return QString::number(Num);
    QString entrada;
    if (!LlegeixEntrada(Num, entrada))
        return QString();
    // The parameter holds back the number in mode 2 only; mode 1 has already returned above.
    if (fMostraIDEnllocLang == 2 && parMostraIDEnllocLangQuanCalgui)
        return QString::number(Num) + u' ' + entrada;
    return entrada;
}

void tM72Idioma::PosaMostraIDEnllocLang(int parMode)
{
    if (parMode == fMostraIDEnllocLang)
        return;
    fMostraIDEnllocLang = parMode;
    PosaIdiomaAPrograma();
}

void tM72Idioma::VariaMostraIDEnllocLang(QObject* Sender)
{
    Q_UNUSED(Sender);
    if (!EsEntornDesenvolupament())
        return;
    // Steps 0, 1, 2 and back to 0; a mode outside that range also goes to 0.
    const int seguent = fMostraIDEnllocLang >= 0 && fMostraIDEnllocLang < 2
                            ? fMostraIDEnllocLang + 1
                            : 0;
    PosaMostraIDEnllocLang(seguent);
}

void tM72Idioma::PosaIdiomaAPrograma()
{
    if (QCoreApplication::instance())
        PosaIdioma(QCoreApplication::instance());
}

// Translates the object and then its components, depth first. A form found below is sent a message
// and not entered, so translating its contents is left to its own handler. sendEvent delivers
// before it returns, which is why the message can live on the stack.
void tM72Idioma::PosaIdioma(QObject* parObjecte)
{
    if (!parObjecte)
        return;
    TradueixComponent(parObjecte);
    for (QObject* propi : componentsPropis(parObjecte)) {
        if (esFormulari(propi)) {
            tM72Missatge missatge(M72MSG_CarregaIdioma);
            QCoreApplication::sendEvent(propi, &missatge);
        } else {
            PosaIdioma(propi);
        }
    }
}

void tM72Idioma::TradueixComponent(QObject* parComponent)
{
    const int tag = parComponent->property(PropietatTag).toInt();
    // The sign of the tag is ignored: -120 and 120 both give entry 120. INT_MIN has no positive
    // counterpart in an int, so it becomes 0.
    const int numero = tag == INT_MIN ? 0 : qAbs(tag);
    if (esFormulari(parComponent)) {
        // A form uses the form rule alone, even if a rule is registered for its class.
        if (tag != 0 && regles().ReglaFormulari)
            regles().ReglaFormulari(*this, parComponent, numero);
        return;
    }
    const tRegla* regla = reglaDe(parComponent);
    // A rule registered with TambeSenseTag also runs for untagged components and must accept
    // number 0.
    if (regla && (tag != 0 || regla->TambeSenseTag))
        regla->Regla(*this, parComponent, numero);
}

void tM72Idioma::RegistraReglaTraduccio(const QMetaObject& parClasse, tM72ReglaTraduccio parRegla,
                                        bool parTambeSenseTag)
{
    // Registering a class again replaces its rule, so there is one entry per class.
    for (tRegla& regla : regles().PerClasse) {
        if (regla.Classe == &parClasse) {
            regla.Regla = parRegla;
            regla.TambeSenseTag = parTambeSenseTag;
            return;
        }
    }
    regles().PerClasse.push_back({&parClasse, parRegla, parTambeSenseTag});
}

void tM72Idioma::RegistraFormularis(tM72EsFormulari parEsFormulari,
                                    tM72ComponentsPropis parComponentsPropis,
                                    tM72ReglaTraduccio parReglaFormulari)
{
    regles().EsFormulari = parEsFormulari;
    regles().ComponentsPropis = parComponentsPropis;
    regles().ReglaFormulari = parReglaFormulari;
}

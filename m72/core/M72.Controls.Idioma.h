#pragma once

// Numbered language texts. Every caption, hint and message of the program is an entry of a text
// library (one shared library per product, kind and language, e.g. TXLANG01.so); an entry is the
// text, optionally followed by "|" and a hint. Components carry the number of their text in the
// dynamic property "Tag" and are translated from it.
//
// Main thread only: a background job that needs texts creates its own tM72Idioma.

#include <QObject>
#include <QObjectList>
#include <QString>

#include <memory>

// What the loader needs to know of the running program. The global object sets it at start-up;
// until then no product is known and libraries are looked for next to the executable.
struct tM72IdentitatPrograma {
    QString Programa;            // product name ("TAXORA7")
    QString Programa2;           // module code ("TX")
    QString Programa2B;          // file prefix of the product's libraries ("TX")
    QString RevisioProgramaAny;  // edition year ("2018")
    QString ProgramaComple;      // add-on code this process runs as; empty for the program itself
};

struct tM72TextiHint {
    QString Text;
    QString Hint;
};

class tM72Idioma;

// Sets the texts of one kind of component; parTag is the component's |Tag|.
using tM72ReglaTraduccio = void (*)(tM72Idioma& parIdioma, QObject* parComponent, int parTag);

class tM72Idioma : public QObject {
    Q_OBJECT
public:
    // The name of the dynamic property that holds a component's text number.
    static constexpr const char* PropietatTag = "Tag";

    explicit tM72Idioma(QObject* AOwner = nullptr);
    ~tM72Idioma() override;

    // Loads the library of the product prefix, kind and language from parDirectori (a folder of
    // the program, "C:\..." or local, with or without its final separator); an empty folder
    // takes the program's own. Program texts take a language outside 1-2 as 1, but NumIdioma
    // keeps the number asked for. True when a library is loaded; failures are not reported.
    bool ObraLlibreria(const QString& parPrograma2, bool parDeLListat, int parNumIdioma,
                       const QString& parDirectori);
    void TancaLlibreria();
    bool Obert() const;

    // Text and hint of entry |Num| (negative numbers ask for the same entry). An entry that is
    // missing, or a library that cannot be loaded, reads as empty. Mode 1 gives the number
    // itself; mode 2 puts the number and a blank in front of the text.
    QString LlegeixText(int Num);
    QString LlegeixSenseHint(int Num);
    QString LlegeixHint(int Num);
    // The whole entry, "|" and hint included.
    QString LlegeixTextiHint(int Num, bool parMostraIDEnllocLangQuanCalgui);
    tM72TextiHint LlegeixTextiHintSeparats(int Num);

    // Translates the component and everything it owns; owned forms are not entered but sent
    // message 1527, so each reloads its own texts.
    void PosaIdioma(QObject* parObjecte);
    // PosaIdioma on the application, which re-translates every form.
    void PosaIdiomaAPrograma();
    // Cycles the display mode 0, 1, 2 in the development environment; does nothing elsewhere.
    void VariaMostraIDEnllocLang(QObject* Sender);

    // 0 shows the texts, 1 the text numbers instead, 2 the number, a blank and the text.
    int MostraIDEnllocLang() const { return fMostraIDEnllocLang; }
    // A different mode re-translates the whole program.
    void PosaMostraIDEnllocLang(int parMode);

    int NumIdioma = -1;      // language asked for last
    QString Programa2B;      // product prefix asked for last
    bool DeLlistat = false;  // report texts; set by the owner after creation

    // File name of a library, with the platform's suffix ("TXLANG01.so").
    static QString NomLlibreria(const QString& parPrograma2, bool parDeLListat, int parNumIdioma);
    // The folder taken when none is given: the edition folder for the tax program itself,
    // else empty (the executable's folder, then the system's search order).
    static QString DirectoriPerDefecte();

    static void PosaIdentitatPrograma(const tM72IdentitatPrograma& parIdentitat);
    static const tM72IdentitatPrograma& IdentitatPrograma();

    // How components are translated. A component takes the rule of the nearest class of its
    // inheritance chain that has one; components with Tag 0 are left alone unless their rule
    // says otherwise. The widget library registers the platform's controls, the framework's
    // controls their own.
    static void RegistraReglaTraduccio(const QMetaObject& parClasse, tM72ReglaTraduccio parRegla,
                                       bool parTambeSenseTag = false);
    // Which components are forms, how a form takes its caption, and which components an object
    // owns (the application owns its top-level forms).
    using tM72EsFormulari = bool (*)(const QObject*);
    using tM72ComponentsPropis = QObjectList (*)(const QObject*);
    static void RegistraFormularis(tM72EsFormulari parEsFormulari,
                                   tM72ComponentsPropis parComponentsPropis,
                                   tM72ReglaTraduccio parReglaFormulari);

private:
    struct tLlibreria;

    bool LlegeixEntrada(int Num, QString& parEntrada);
    void TradueixComponent(QObject* parComponent);

    int fMostraIDEnllocLang = 0;
    std::unique_ptr<tLlibreria> fDLLHInstance;
};

#pragma once

// The spell checker a user works with: the main dictionaries in use (hunspell under each), the
// active user dictionary, the options and the words a text stops on; its stored configuration
// (the user's "M72SPEL" document of CONFIG) read and written; and one check of a text, word by
// word, with the commands of the check dialog.

#include "SpellingDictionaries.h"

#include <QDomDocument>
#include <QSet>

#include <map>

// What the checker stops on in a text.
struct tM72ParaulaErronia {
    int Posicio = 0;   // of the word (the second one of a repetition)
    int Llargada = 0;
    QString Paraula;
    bool Repetida = false;
    int PosicioRepeticio = 0;  // repeated word: where the blank before it starts
};

class tM72MotorOrtografic {
public:
    tM72MotorOrtografic();
    ~tM72MotorOrtografic();

    QString CarpetaDiccionaris;           // the only dictionary folder
    QStringList DiccionarisPrincipals;    // file names in use, in order
    tM72OpcionsOrtografiques Opcions;
    int DialogX = -1, DialogY = -1;
    QString QuoteChars = QStringLiteral(">");
    bool LiveSpelling = false;

    // The defaults: live spelling, ignore words with numbers, mark-up, internet addresses and
    // abbreviations, the primary dictionary only.
    static tM72OpcionsOrtografiques OpcionsPerDefecte();

    // Creates the user dictionary of a language when one becomes active.
    std::function<std::unique_ptr<tM72DiccionariUsuari>()> OnCreaDiccionariUsuari;
    // The active user dictionary (that of the first main dictionary's language), created and
    // loaded on first need; none without the creation hook.
    tM72DiccionariUsuari* DiccionariUsuariActiu();
    // Drops the user dictionaries (the main dictionary list changed); they are not saved.
    void BuidaDiccionarisUsuari();

    QString TitolPrimerDiccionari();
    // Words ignored for the rest of the run (Ignore All).
    QSet<QString> IgnoradesSessio;

    bool Correcta(const QString& parParaula);
    QStringList Suggeriments(const QString& parParaula);
    // Every word the options do not skip that is wrong, and every repeated word when the
    // option asks; from parDes on.
    QList<tM72ParaulaErronia> Errades(const QString& parText, int parDes = 0);

private:
    const tM72Hunspell* Hunspell(const QString& parFitxer);
    // The main dictionaries opened, by file name, in folder fCarpetaHunspells.
    std::map<QString, std::unique_ptr<tM72Hunspell>> fHunspells;
    QString fCarpetaHunspells;
    std::unique_ptr<tM72DiccionariUsuari> fDiccionariUsuari;
};

// The stored configuration: applied when its root is "cfg_m72spel", its version is not blank
// and not after "40.A" and "_FirstRun" is "+" (false otherwise, the checker untouched); no main
// dictionary in it gives "M72SPEL1.ADM".
bool AplicaDocumentConfiguracio(const QDomDocument& parDocument, tM72MotorOrtografic& parMotor);
QDomDocument DocumentConfiguracio(const tM72MotorOrtografic& parMotor);

// One check of a text: the words it stops on one after another and the dialog's commands.
// The text is read and changed through the two hooks (the control's own text).
class tM72ControladorCorreccio {
public:
    tM72ControladorCorreccio(tM72MotorOrtografic& parMotor, std::function<QString()> parText,
                             std::function<void(int parPosicio, int parLlargada, const QString& parNou)> parSubstitueix);

    // The next word to show from the current place; false at the end of the text.
    bool Seguent();
    const tM72ParaulaErronia& Actual() const { return fActual; }
    bool Acabat() const { return fAcabat; }
    // The line of the current word and the word's place in it.
    QString Linia() const;
    int PosicioALinia() const;
    // A repeated word: the word twice ("de de"); otherwise the word.
    QString TextReportat() const;

    QStringList Suggest();
    bool PotDesfer() const { return !fDesfer.isEmpty(); }
    bool PotAfegir() { return fMotor.DiccionariUsuariActiu() != nullptr; }

    void Ignore();
    void IgnoreAll();
    void Add();
    void Change(const QString& parNou);
    void ChangeAll(const QString& parNou);
    void AutoCorrect(const QString& parNou);
    // The current word's whole line replaced by the user's text; the check goes on from the
    // line's start.
    void ChangeLine(const QString& parNou);
    void RepeatIgnore();
    void RepeatDelete();
    void Undo();
    void Cancel() { fAcabat = true; }

private:
    struct tPas {
        int Posicio;            // where the check goes back to
        int Llargada = 0;       // of the text that replaced...
        QString Anterior;       // ...this one
        QString Afegida;        // a word added to the user dictionary
        QString Ignorada;       // a word ignored for the run
    };
    void Substitueix(int parPosicio, int parLlargada, const QString& parNou, tPas& parPas);

    tM72MotorOrtografic& fMotor;
    std::function<QString()> fText;
    std::function<void(int, int, const QString&)> fSubstitueix;
    tM72ParaulaErronia fActual;
    int fPosicio = 0;
    bool fAcabat = false;
    QList<tPas> fDesfer;
};

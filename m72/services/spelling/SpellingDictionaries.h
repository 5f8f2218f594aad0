#pragma once

// The dictionaries of the spell checker. A main dictionary is a small file "M72SPEL<n>.ADM" of
// the installation folder (n the language number: 1 Spanish, 2 Catalan) that gives the
// language's title and the hunspell pair (affixes, words) it stands for. A user dictionary
// holds one user's words of one language: added words (correct), excluded words (always
// wrong) and auto-correct pairs; it is kept as a binary block in CONFIG.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <bitset>
#include <functional>
#include <memory>
#include <optional>

class Hunspell;

// The spelling options, in the order of their elements in the stored configuration.
enum tM72OpcioOrtografica {
    soUpcase, soNumbers, soHTML, soInternet, soQuoted, soAbbreviations, soPrimaryOnly, soRepeated,
    soDualCaps, soLiveSpelling, soLiveCorrect, soUser1, soUser2, soUser3, soUser4, cNumOpcionsOrtografiques
};
using tM72OpcionsOrtografiques = std::bitset<cNumOpcionsOrtografiques>;
// "soUpcase", "soNumbers"... in the enum's order.
const QStringList& NomsOpcionsOrtografiques();

struct tM72DiccionariPrincipal {
    QString Fitxer;  // "M72SPEL1.ADM"
    QString Titol;   // the language's name as the dictionary gives it
    QString Afixos;  // the hunspell pair, absolute paths
    QString Paraules;
};

// The main dictionary parNom of parCarpeta; none when the file is missing or names no pair.
std::optional<tM72DiccionariPrincipal> LlegeixDiccionariPrincipal(const QString& parCarpeta, const QString& parNom);
// Every "M72SPEL?.ADM" (or the files of another mask) of the folder that reads, by name.
QList<tM72DiccionariPrincipal> DiccionarisDisponibles(const QString& parCarpeta,
                                                      const QString& parMascara = QStringLiteral("M72SPEL?.ADM"));
// The last character of the name without extension as a number ("M72SPEL1.ADM" gives 1), 0 when
// it is no digit.
int NumeroIdiomaDiccionari(const QString& parFitxer);
// The 8th character of the name as a number, 0 when it is no digit.
int NumeroIdiomaPosicio8(const QString& parFitxer);

// One hunspell dictionary, open for the life of the object.
class tM72Hunspell {
public:
    // Raises EM72Error when the pair cannot be opened.
    explicit tM72Hunspell(const tM72DiccionariPrincipal& parDiccionari);
    ~tM72Hunspell();
    // Hunspell's answer for a word is kept: the pair never changes while it is open, and live
    // spelling asks the same words again at every change of the text or the options.
    bool Correcta(const QString& parParaula) const;
    QStringList Suggeriments(const QString& parParaula) const;

private:
    std::unique_ptr<Hunspell> fHunspell;
    mutable QHash<QString, bool> fRespostes;
};

class tM72DiccionariUsuari {
public:
    explicit tM72DiccionariUsuari(int parNumIdioma = 0) : NumIdioma(parNumIdioma) {}

    int NumIdioma;
    QStringList Afegides;
    QStringList Excloses;
    QList<QPair<QString, QString>> AutoCorreccions;
    bool Modificat = false;

    // Raised to fill the dictionary when it becomes active, and by Save when it was modified.
    std::function<void(tM72DiccionariUsuari&)> OnCarrega;
    std::function<void(tM72DiccionariUsuari&)> OnDesa;
    void Carrega();
    void Save();

    // Whether the word is one of the three lists (case-insensitive).
    bool EsAfegida(const QString& parParaula) const;
    bool EsExclosa(const QString& parParaula) const;
    bool EsAutoCorreccio(const QString& parParaula) const;
    QString AutoCorreccio(const QString& parParaula) const;
    // Each answers whether the list changed (a word already there, or missing, changes nothing).
    bool AfegeixParaula(const QString& parParaula);
    bool TreuParaula(const QString& parParaula);
    bool AfegeixExclosa(const QString& parParaula);
    bool TreuExclosa(const QString& parParaula);
    bool AfegeixAutoCorreccio(const QString& parParaula, const QString& parSubstitut);
    bool TreuAutoCorreccio(const QString& parParaula);

    // The stored block: five 32-bit counts (ignored words, excluded words, auto-correct pairs,
    // words, hash-table size n), n 32-bit hash-table entries, the 32-bit size of the word area
    // and the word area.
    QByteArray Bloc() const;
    // False, leaving the dictionary empty, when the block is not one.
    bool CarregaBloc(const QByteArray& parBloc);
};

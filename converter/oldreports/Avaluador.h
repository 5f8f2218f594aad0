#pragma once

// The old formula evaluator: reads an xBase-like formula and computes it in one pass by
// recursive descent, with a table of named identifiers (built-in functions and constants,
// memory variables "M.NAME", callers' functions) and an alias list for ALIAS.FIELD.

#include "AliasDef.h"
#include "Identificadors.h"

#include <QHash>
#include <QPointer>

#include <map>
#include <memory>

class TFitxerDLL;
class TLlistaAliases;

// The scanner over one formula.
class TAnalitzador {
public:
    enum TTipusToken { tkFi = 0, tkNom = 1, tkText = 2, tkEnter = 3, tkReal = 4, tkOperador = 5 };
    static constexpr int kLongitudToken = 255;

    void Inicia(const QString& parFormula);
    // Moves to the next token; raises on an unclosed string (41005) or bracket (41004).
    void Seguent();

    TTipusToken Tipus = tkFi;
    QString Token;      // names and operators as written, strings decoded
    qint32 Inici = 0;   // 0-based offset of the token
    qint32 Linia = 1;
    const TFitxerDLL* FitxerIdioma = nullptr;

private:
    void LlegeixText();
    void LlegeixNumero();
    QString fText;
    qsizetype fPos = 0;
};

// The identifier table: sorted, names compared without regard to case, a name entered once.
class TTaulaIdentificadors {
public:
    // Raises EM72Error when the name is present.
    void Afegeix(const QString& parNom, TIdentificador* parIden);
    TIdentificador* Busca(const QString& parNom) const;
    void Esborra(const QString& parNom);
    int Nombre() const { return int(fEntrades.size()); }
    // The names entered, in the table's order.
    QStringList Noms() const;
    // Changes whenever a name is entered or taken out; no two tables, nor two states of one
    // table, share a value, so a caller may keep what it found while the value stays.
    quint64 Versio() const { return fVersio; }

private:
    struct tMenorSenseCas {
        bool operator()(const QString& a, const QString& b) const
        {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        }
    };
    std::map<QString, TIdentificador*, tMenorSenseCas> fEntrades;
    // The answers already given, by the name exactly as asked (a run asks the same few names for
    // every record); emptied whenever the table changes.
    static constexpr qsizetype kMaximRespostes = 4096;
    mutable QHash<QString, TIdentificador*> fRespostes;
    quint64 fVersio = NovaVersio();
    static quint64 NovaVersio();
};

class TAvaluadorBasic {
public:
    TAvaluadorBasic();
    virtual ~TAvaluadorBasic();
    TAvaluadorBasic(const TAvaluadorBasic&) = delete;
    TAvaluadorBasic& operator=(const TAvaluadorBasic&) = delete;

    qint32 ProfunditatIIF = 0;
    QString MissatgeError;
    quint16 CodiError = 0;
    qint32 PosicioError = 0;
    quint16 LiniaError = 0;
    bool RefusaNomsAmbPunt = false;

    const QString& Formula() const { return fFormula; }
    // Raises "Se intento modificar una formula" while evaluating.
    void SetFormula(const QString& parFormula);
    void Avalua();
    const TValorAval& Resultat() const { return fResultat; }
    TValorAval AvaluaFormula(const QString& parFormula);

    // Under "M." and the upper-cased name; the evaluator does not take ownership.
    void AfegeixIdentificador(const QString& parNom, TIdentificador* parIden);
    // Raises "Variable ya definida<name>" when the name is found.
    void DefineixVariable(const QString& parNom, const TValorAval& parValor);
    TIdentificador* BuscaIdentificador(const QString& parNom);
    // Callers' functions under plain names; ownership stays with the caller unless adopted.
    TTaulaIdentificadors& Identificadors() { return *fIdentificadors; }
    void AdoptaIdentificador(std::unique_ptr<TIdentificador> parIden);

    const TFitxerDLL* FitxerIdioma() const { return fFitxerIdioma; }
    void SetFitxerIdioma(const TFitxerDLL* parFitxer);
    TLlistaAliases* LlistaAliases() const { return fLlistaAliases; }
    void SetLlistaAliases(TLlistaAliases* parLlista) { fLlistaAliases = parLlista; }
    bool Avaluant() const { return fAvaluant; }

    // The report run this evaluator belongs to, when one: RECNO and CANT_LETRAS read it.
    struct TContextInforme {
        std::function<qint32()> RecNoTaulaPrincipal;  // empty when no main table is open
        int Idioma = 0;                              // 0 Spanish, 1 Catalan, 2 the third
        bool EurosGuardats = true, EurosMostrats = true;
    };
    TContextInforme* ContextInforme = nullptr;

private:
    explicit TAvaluadorBasic(bool parAmbFuncions);
    void RegistraFuncions();
    void AvaluaExpressio();
    [[noreturn]] void Error(quint16 parCodi, const QString& parMissatge, const QString& parToken);
    QString TextError(quint16 parCodi) const;
    bool EsOperador(const char* parOperador) const;
    void ComprovaOperador(quint16 parCodi, const QString& parToken);

    TValorAval NivellAssignacio();
    TValorAval NivellO();
    TValorAval NivellI();
    TValorAval NivellSequencia();
    TValorAval NivellComparacio();
    TValorAval NivellSuma();
    TValorAval NivellProducte();
    TValorAval NivellUnari();
    TValorAval NivellPrimari();
    TValorAval Crida(TIdentificador& parIden);
    TValorAval FormaIIF();

    TAnalitzador fLexer;
    QString fFormula;
    TValorAval fResultat;
    std::unique_ptr<TTaulaIdentificadors> fIdentificadorsPropis;
    TTaulaIdentificadors* fIdentificadors;
    std::vector<std::unique_ptr<TIdentificador>> fPropis;
    const TFitxerDLL* fFitxerIdioma = nullptr;
    QPointer<TLlistaAliases> fLlistaAliases;
    bool fNoCalcula = false;
    bool fAvaluant = false;
    // "M." and the name last looked for as a variable, its room kept from call to call.
    QString fNomVariable;
};

// The evaluator as a form component: nothing of its own.
class TAval3 : public TAvaluadorBasic {};

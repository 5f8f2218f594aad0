/*
 * Computes a formula while reading it, with no tree in between: Avalua fetches the first token,
 * and each Nivell method asks the next tighter one for its operands. A level starts with the lexer
 * on the first token of its part and returns with it just past the last, and the levels rely on
 * this to hand over to each other. Since both parts of an IIF must be read, fNoCalcula holds back
 * operators and assignments in the part not chosen. Names are resolved by BuscaIdentificador,
 * first in the identifier table and then in the alias list. AvaluaExpressio records the code and
 * position of an error before passing it on.
 */
#include "Avaluador.h"

#include "AvaluadorFuncions.h"
#include "CodePages.h"
#include "ResourceLibrary.h"

#include <atomic>

namespace {

// Decides what can start a name. Digits and the dot are accepted by Seguent only from the second
// character on, so 2A is read as the number 2 and then the name A.
bool avalEsLletraNom(QChar c)
{
    static const QString accentuades = QStringLiteral("Ñàáèéíñòóú");
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || accentuades.contains(c);
}

bool avalEsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Words the scanner turns into operators, compared in upper case. A field or variable called Y or
// O is therefore reached only in brackets, as [Y], because the bracket branch of Seguent skips
// this list.
const QStringList& avalParaulesClau()
{
    static const QStringList paraules{QStringLiteral("OR"), QStringLiteral("O"), QStringLiteral("NOT"), QStringLiteral("NO"),
                                      QStringLiteral("I"),  QStringLiteral("Y"), QStringLiteral("AND"), QStringLiteral("IIF")};
    return paraules;
}

// Character codes in formulas are Windows-1252 bytes, not Unicode values: #128 gives the euro
// sign, U+20AC.
QChar avalCaracterDeCodi(quint8 parCodi)
{
    const QString t = DescodificaCodePage(QByteArray(1, char(parCodi)), CodePage::Windows1252);
    return t.isEmpty() ? QChar(0) : t.at(0);
}

// ProfunditatIIF back to its value when the form ends, also by an error.
class tAvalProfunditat {
public:
    // Keeps the depth found before raising it, so nested forms go 1, 2 and back to 1. FormaIIF
    // relies on this to know the outermost form.
    explicit tAvalProfunditat(qint32& parProfunditat) : fProfunditat(parProfunditat), fAnterior(parProfunditat)
    {
        ++fProfunditat;
    }
    ~tAvalProfunditat() { fProfunditat = fAnterior; }

private:
    qint32& fProfunditat;
    qint32 fAnterior;
};

}  // namespace

// --- Lexer ---------------------------------------------------------------------------------

void TAnalitzador::Inicia(const QString& parFormula)
{
    // Only rewinds: no token is read yet, so Seguent must be called before Tipus and Token mean
    // anything. FitxerIdioma is kept from formula to formula.
    fText = parFormula;
    fPos = 0;
    Linia = 1;
    Tipus = tkFi;
    Token.clear();
    Inici = 0;
}

void TAnalitzador::Seguent()
{
    // Reading beyond the end gives character 0, which ends the scanning loops without a separate
    // length test.
    const auto at = [this](qsizetype i) { return i < fText.size() ? fText.at(i) : QChar(0); };
    while (fPos < fText.size() && at(fPos).unicode() >= 1 && at(fPos).unicode() <= 32) {
        if (at(fPos) == u'\n')
            ++Linia;
        ++fPos;
    }
    Inici = qint32(fPos);
    Token.clear();
    const QChar c = at(fPos);
    // Character 0 ends the formula, whether it stands for the end of the text or is embedded in
    // it; anything after an embedded one is not read.
    if (c.unicode() == 0) {
        Tipus = tkFi;
        return;
    }
    if (avalEsLletraNom(c)) {
        qsizetype fi = fPos + 1;
        while (avalEsLletraNom(at(fi)) || avalEsDigit(at(fi)) || at(fi) == u'.')
            ++fi;
        // The token is cut to 255 characters but the position moves past the whole name, so the
        // tail is not read as a second token.
        Token = fText.mid(fPos, fi - fPos).left(kLongitudToken);
        fPos = fi;
        Tipus = avalParaulesClau().contains(Token.toUpper()) ? tkOperador : tkNom;
        return;
    }
    // Bracketed names may hold spaces or be equal to a keyword: [OR] is a name, while OR is an
    // operator. There is no way to write a closing bracket inside.
    if (c == u'[') {
        const qsizetype fi = fText.indexOf(u']', fPos + 1);
        if (fi < 0)
            throw EM72Error(DonaTitolFormat(FitxerIdioma, 41004, {QStringLiteral("]")}));
        Token = fText.mid(fPos + 1, fi - fPos - 1).left(kLongitudToken);
        fPos = fi + 1;
        Tipus = tkNom;
        return;
    }
    if (avalEsDigit(c)) {
        LlegeixNumero();
        return;
    }
    if (c == u'$') {
        qsizetype fi = fPos + 1;
        while (QStringLiteral("0123456789ABCDEFabcdef").contains(at(fi)))
            ++fi;
        Token = fText.mid(fPos, fi - fPos);
        fPos = fi;
        Tipus = tkEnter;
        return;
    }
    if (c == u'"' || c == u'\'' || c == u'#') {
        LlegeixText();
        return;
    }
    // Takes the longest operator, so <= is one token and never < followed by =. The pairs are :=,
    // <=, >=, ==, <> and ><.
    if (QStringLiteral("()*+,-/:;<=>").contains(c)) {
        const QChar d = at(fPos + 1);
        const bool doble = (d == u'=' && QStringLiteral(":<>=").contains(c)) || (c == u'>' && d == u'<') ||
                           (c == u'<' && d == u'>');
        Token = fText.mid(fPos, doble ? 2 : 1);
        fPos += Token.size();
        Tipus = tkOperador;
        return;
    }
    // An unknown character becomes a one-character name, so it is not refused here but by the
    // lookup, with 41010 when nothing answers to it.
    Token = QString(c);
    ++fPos;
    Tipus = tkNom;
}

void TAnalitzador::LlegeixNumero()
{
    const auto at = [this](qsizetype i) { return i < fText.size() ? fText.at(i) : QChar(0); };
    qsizetype fi = fPos;
    while (avalEsDigit(at(fi)))
        ++fi;
    bool real = false;
    // The dot belongs to the number only when a digit follows: 12.5 is one real, while 12.A gives
    // the integer 12 and leaves the dot for the next token.
    if (at(fi) == u'.' && avalEsDigit(at(fi + 1))) {
        real = true;
        fi += 1;
        while (avalEsDigit(at(fi)))
            ++fi;
    }
    // An exponent counts only with at least one digit, and makes the number real even without a
    // dot: 2E3 is the real 2000, but 2E is the integer 2 followed by the name E.
    if (at(fi) == u'E' || at(fi) == u'e') {
        qsizetype e = fi + 1;
        if (at(e) == u'+' || at(e) == u'-')
            ++e;
        if (avalEsDigit(at(e))) {
            real = true;
            fi = e;
            while (avalEsDigit(at(fi)))
                ++fi;
        }
    }
    Token = fText.mid(fPos, fi - fPos).left(kLongitudToken);
    fPos = fi;
    Tipus = real ? tkReal : tkEnter;
}

void TAnalitzador::LlegeixText()
{
    const auto at = [this](qsizetype i) { return i < fText.size() ? fText.at(i) : QChar(0); };
    QString valor;
    // Joins adjacent quoted pieces and character codes into one text: 'A'#66'C' gives ABC. It
    // stops at the first character that is neither a quote nor #.
    for (;;) {
        const QChar c = at(fPos);
        if (c == u'#') {
            ++fPos;
            quint32 codi = 0;
            while (avalEsDigit(at(fPos)))
                codi = codi * 10 + quint32(at(fPos++).digitValue());
            // Only the low byte counts: #321 gives 321 - 256 = 65, the letter A. Overflow of the
            // 32-bit sum does not alter that byte.
            valor += avalCaracterDeCodi(quint8(codi & 0xFF));
        } else if (c == u'"' || c == u'\'') {
            ++fPos;
            for (;;) {
                const QChar d = at(fPos);
                // A text cannot run past the end of its line. The error carries what was read so
                // far, and Inici still points at the start of the whole token.
                if (d.unicode() == 0 || d == u'\n' || d == u'\r') {
                    Token = valor.left(kLongitudToken);
                    throw TAvalException(DonaTitolORecurs(FitxerIdioma, 41005), Token, Linia, Inici, 41005);
                }
                ++fPos;
                if (d == c) {
                    const QChar seguent = at(fPos);
                    // A quote of either kind right after the closing one is taken as a character
                    // and the text goes on, so 'it''s' gives it's.
                    if (seguent == u'"' || seguent == u'\'') {
                        valor += seguent;
                        ++fPos;
                        continue;
                    }
                    break;
                }
                valor += d;
            }
        } else {
            break;
        }
    }
    // Code 0 ends the text: 'ab'#0'cd' gives ab, although the scanner has already moved past all
    // three pieces.
    const qsizetype zero = valor.indexOf(QChar(0));
    if (zero >= 0)
        valor.truncate(zero);
    Token = valor.left(kLongitudToken);
    Tipus = tkText;
}

// --- Identifier table ------------------------------------------------------------------------

void TTaulaIdentificadors::Afegeix(const QString& parNom, TIdentificador* parIden)
{
    // The map compares without case, so Total and TOTAL collide. A refused name leaves the table,
    // its answers and its version as they were.
    if (!fEntrades.emplace(parNom, parIden).second)
        throw EM72Error(QStringLiteral("Duplicates not allowed"));
    // A cached answer may be a null for the very name just entered, so the answers have to go
    // whenever the table changes.
    fRespostes.clear();
    fVersio = NovaVersio();
}

quint64 TTaulaIdentificadors::NovaVersio()
{
    // One counter serves all tables, which is what keeps versions distinct between them; it is
    // atomic so that tables in different threads do not draw the same number.
    static std::atomic<quint64> comptador{0};
    return ++comptador;
}

QStringList TTaulaIdentificadors::Noms() const
{
    QStringList noms;
    for (const auto& [nom, iden] : fEntrades)
        noms.append(nom);
    return noms;
}

TIdentificador* TTaulaIdentificadors::Busca(const QString& parNom) const
{
    // Keys here are the exact spelling, so Total and TOTAL take two answers for one entry. Misses
    // are kept too, as null. Although const, this method writes the cache, so a table searched
    // from several threads needs a lock around it.
    if (const auto resposta = fRespostes.constFind(parNom); resposta != fRespostes.cend())
        return resposta.value();
    const auto it = fEntrades.find(parNom);
    TIdentificador* iden = it == fEntrades.end() ? nullptr : it->second;
    if (fRespostes.size() >= kMaximRespostes)
        fRespostes.clear();
    fRespostes.insert(parNom, iden);
    return iden;
}

void TTaulaIdentificadors::Esborra(const QString& parNom)
{
    // Only the name is taken out; the identifier belongs to someone else and is not freed. An
    // absent name is no error, but still gives a new version.
    fEntrades.erase(parNom);
    fRespostes.clear();
    fVersio = NovaVersio();
}

// --- Evaluator -----------------------------------------------------------------------------

TAvaluadorBasic::TAvaluadorBasic() : TAvaluadorBasic(true) {}

// Without functions the own table stays empty; AvaluaFormula uses this form and then points
// fIdentificadors at the table of the running evaluator. The initialisers depend on
// fIdentificadorsPropis being declared before fIdentificadors.
TAvaluadorBasic::TAvaluadorBasic(bool parAmbFuncions)
    : fIdentificadorsPropis(std::make_unique<TTaulaIdentificadors>()), fIdentificadors(fIdentificadorsPropis.get())
{
    if (parAmbFuncions)
        RegistraFuncions();
}

TAvaluadorBasic::~TAvaluadorBasic() = default;

void TAvaluadorBasic::RegistraFuncions()
{
    for (auto& funcio : CreaFuncionsAvaluador()) {
        // The table gets the bare pointer first, since funcio is empty after the move. The object
        // itself does not move, so the pointer stays good while fPropis holds it.
        fIdentificadors->Afegeix(funcio->Nom, funcio.get());
        fPropis.push_back(std::move(funcio));
    }
}

void TAvaluadorBasic::AdoptaIdentificador(std::unique_ptr<TIdentificador> parIden)
{
    // Takes ownership only. The caller must also enter the name through Identificadors() for
    // formulas to find it.
    fPropis.push_back(std::move(parIden));
}

void TAvaluadorBasic::SetFormula(const QString& parFormula)
{
    if (fAvaluant)
        throw EM72Error(QStringLiteral("Se intento modificar una formula"));
    fFormula = parFormula;
}

void TAvaluadorBasic::SetFitxerIdioma(const TFitxerDLL* parFitxer)
{
    fFitxerIdioma = parFitxer;
    // The scanner raises 41004 and 41005 on its own, so it needs the same language file as the
    // evaluator.
    fLexer.FitxerIdioma = parFitxer;
}

void TAvaluadorBasic::AfegeixIdentificador(const QString& parNom, TIdentificador* parIden)
{
    fIdentificadors->Afegeix(QStringLiteral("M.") + parNom.toUpper(), parIden);
}

void TAvaluadorBasic::DefineixVariable(const QString& parNom, const TValorAval& parValor)
{
    // The search covers functions, variables and alias fields alike, so a variable cannot take the
    // name of a field that is visible at that moment.
    if (BuscaIdentificador(parNom))
        throw EM72Error(QStringLiteral("Variable ya definida") + parNom);
    auto variable = std::make_unique<TIdenVariable>();
    variable->Nom = parNom;
    variable->AssignaValor(parValor);
    AfegeixIdentificador(parNom, variable.get());
    fPropis.push_back(std::move(variable));
}

// A plain name is tried as written, then as a variable, then as a field of any dataset, so a
// function or variable hides a field of the same name. A field comes back as the one object of the
// alias list, pointed anew by each search: read its value before looking up another.
TIdentificador* TAvaluadorBasic::BuscaIdentificador(const QString& parNom)
{
    bool ambigu = false;
    const qsizetype punt = parNom.indexOf(u'.');
    if (punt < 0) {
        if (TIdentificador* iden = fIdentificadors->Busca(parNom))
            return iden;
        fNomVariable.resize(0);
        fNomVariable.append(QLatin1StringView("M.")).append(parNom);
        if (TIdentificador* iden = fIdentificadors->Busca(fNomVariable))
            return iden;
        if (fLlistaAliases)
            return fLlistaAliases->BuscaCamp(parNom, QString(), ambigu);
        return nullptr;
    }
    if (RefusaNomsAmbPunt)
        throw EM72Error(QStringLiteral("En esta expresión no se acepta el caracter \".\""));
    // Split at the first dot: CLI.NOM looks for field NOM under alias CLI. The alias M is reserved
    // for variables, whose table key includes the prefix, so the whole name is searched.
    const QString alias = parNom.left(punt);
    if (alias == QLatin1String("M"))
        return fIdentificadors->Busca(parNom);
    if (fLlistaAliases)
        return fLlistaAliases->BuscaCamp(parNom.mid(punt + 1), alias, ambigu);
    return nullptr;
}

QString TAvaluadorBasic::TextError(quint16 parCodi) const { return DonaTitolORecurs(fFitxerIdioma, parCodi); }

// Does not return. The position recorded is that of the current token, which may stand after the
// operand that caused the error.
void TAvaluadorBasic::Error(quint16 parCodi, const QString& parMissatge, const QString& parToken)
{
    MissatgeError = TextError(parCodi);
    CodiError = parCodi;
    PosicioError = fLexer.Inici;
    LiniaError = quint16(fLexer.Linia);
    throw TAvalException(parMissatge, parToken, fLexer.Linia, fLexer.Inici, parCodi);
}

bool TAvaluadorBasic::EsOperador(const char* parOperador) const
{
    // The kind is tested as well as the spelling, so the text 'OR' and the name [OR] are not taken
    // for the operator.
    return fLexer.Tipus == TAnalitzador::tkOperador &&
           fLexer.Token.compare(QLatin1String(parOperador), Qt::CaseInsensitive) == 0;
}

void TAvaluadorBasic::ComprovaOperador(quint16 parCodi, const QString& parToken)
{
    if (fLexer.Tipus != TAnalitzador::tkOperador)
        Error(parCodi, TextError(parCodi), parToken);
}

void TAvaluadorBasic::Avalua()
{
    fLexer.Inicia(fFormula);
    fNoCalcula = false;
    fLexer.Seguent();
    // A blank formula yields True. The literal '' also has an empty token, but its kind is text,
    // so it is evaluated and gives an empty text.
    if (fLexer.Token.isEmpty() && fLexer.Tipus != TAnalitzador::tkText) {
        fResultat = TValorAval::Boolea(true);
        return;
    }
    AvaluaExpressio();
}

void TAvaluadorBasic::AvaluaExpressio()
{
    // Lowers the flag on errors too; otherwise SetFormula would refuse every later formula.
    struct tAvaluant {
        bool& fFlag;
        explicit tAvaluant(bool& parFlag) : fFlag(parFlag) { fFlag = true; }
        ~tAvaluant() { fFlag = false; }
    } avaluant(fAvaluant);
    try {
        TValorAval valor = NivellAssignacio();
        // Whatever is left over is an error: in 1 2 the levels stop after 1 and the 2 raises
        // 41005. The result is stored only after this test, so a failed evaluation keeps the
        // previous one.
        if (fLexer.Tipus != TAnalitzador::tkFi)
            Error(41005, TextError(41005) + fLexer.Token, fLexer.Token);
        fResultat = valor;
    } catch (const TAvalException& e) {
        MissatgeError = TextError(e.Codi);
        CodiError = e.Codi;
        PosicioError = e.Posicio;
        LiniaError = quint16(e.Linia);
        throw;
    } catch (const TMathException& e) {
        Error(e.Codi, TextError(e.Codi) + QStringLiteral(" '") + e.Nom + u'\'', fLexer.Token);
    } catch (const EValorAval& e) {
        // Error throws, so no case falls into the next. What it throws leaves the function
        // directly, as handlers of the same try do not catch it.
        switch (e.Tipus()) {
        case EValorAval::TTipus::DivisioPerZero: Error(41006, TextError(41006), fLexer.Token);
        case EValorAval::TTipus::ConversioInvalida: Error(41007, TextError(41007), fLexer.Token);
        case EValorAval::TTipus::OperacioInvalida: Error(41009, TextError(41009), fLexer.Token);
        }
        throw;
    } catch (...) {
        CodiError = 41005;
        PosicioError = fLexer.Inici;
        LiniaError = quint16(fLexer.Linia);
        throw;
    }
}

TValorAval TAvaluadorBasic::AvaluaFormula(const QString& parFormula)
{
    // When idle, this replaces the evaluator's own formula and result. During an evaluation, as
    // when a function evaluates a text, a second evaluator does the work, so the outer scanner
    // keeps its place. It shares the table, so variables it assigns are seen outside.
    if (!fAvaluant) {
        SetFormula(parFormula);
        Avalua();
        return fResultat;
    }
    TAvaluadorBasic temporal(false);
    temporal.SetFitxerIdioma(fFitxerIdioma);
    temporal.fIdentificadors = fIdentificadors;
    temporal.fLlistaAliases = fLlistaAliases;
    temporal.ContextInforme = ContextInforme;
    temporal.SetFormula(parFormula);
    temporal.Avalua();
    return temporal.fResultat;
}

TValorAval TAvaluadorBasic::NivellAssignacio()
{
    if (fLexer.Tipus == TAnalitzador::tkNom) {
        TIdentificador* iden = BuscaIdentificador(fLexer.Token);
        if (!iden)
            Error(41010, TextError(41010) + fLexer.Token, fLexer.Token);
        if (iden->Tipus == TIdentificador::tiVariable) {
            // Looks one token ahead on a copy of the scanner; without := the original has not
            // moved and the name is read again as an operand.
            TAnalitzador mira = fLexer;
            mira.Seguent();
            if (mira.Tipus == TAnalitzador::tkOperador && mira.Token == QLatin1String(":=")) {
                fLexer = mira;
                fLexer.Seguent();
                // Recursion makes it group from the right: A := B := 5 sets B, then A, to 5. The
                // variable must already exist, as assignment never creates one.
                const TValorAval valor = NivellAssignacio();
                if (!fNoCalcula)
                    iden->AssignaValor(valor);
                return valor;
            }
        }
    }
    return NivellO();
}

TValorAval TAvaluadorBasic::NivellO()
{
    TValorAval valor = NivellI();
    while (EsOperador("OR") || EsOperador("O")) {
        fLexer.Seguent();
        // The right side is read and computed whatever the left one gave; only IIF leaves a part
        // uncalculated.
        const TValorAval dreta = NivellI();
        if (!fNoCalcula)
            valor = OperaO(valor, dreta);
    }
    return valor;
}

TValorAval TAvaluadorBasic::NivellI()
{
    TValorAval valor = NivellSequencia();
    while (EsOperador("AND") || EsOperador("Y") || EsOperador("I")) {
        fLexer.Seguent();
        const TValorAval dreta = NivellSequencia();
        if (!fNoCalcula)
            valor = OperaI(valor, dreta);
    }
    return valor;
}

TValorAval TAvaluadorBasic::NivellSequencia()
{
    TValorAval valor = NivellComparacio();
    // Gives the value of the last part. It binds tighter than AND and :=, so with A at 4, A := 1;
    // A + 1 computes 4 + 1 and stores 5, while (A := 1); A + 1 gives 2.
    while (EsOperador(";")) {
        fLexer.Seguent();
        valor = NivellComparacio();
    }
    return valor;
}

TValorAval TAvaluadorBasic::NivellComparacio()
{
    using tComparacio = bool (*)(const TValorAval&, const TValorAval&);
    // The operators = and == go to different functions and are not interchangeable. Whole tokens
    // are compared, so at most one row matches and the order of rows is free.
    static const std::pair<const char*, tComparacio> comparacions[] = {
        {"=", ComparaIgualPrefix}, {"<>", ComparaDiferent},    {"><", ComparaDiferent}, {">=", ComparaMajorIgual},
        {"<=", ComparaMenorIgual}, {">", ComparaMajor},        {"<", ComparaMenor},     {"==", ComparaIgual}};
    TValorAval valor = NivellSuma();
    for (;;) {
        tComparacio compara = nullptr;
        for (const auto& [operador, funcio] : comparacions)
            if (EsOperador(operador))
                compara = funcio;
        if (!compara)
            return valor;
        fLexer.Seguent();
        const TValorAval dreta = NivellSuma();
        // The result becomes the left side of the next comparison: 1 < 2 = B compares True with B.
        if (!fNoCalcula)
            valor = TValorAval::Boolea(compara(valor, dreta));
    }
}

TValorAval TAvaluadorBasic::NivellSuma()
{
    TValorAval valor = NivellProducte();
    while (EsOperador("+") || EsOperador("-")) {
        // Noted before Seguent replaces the token. The loop groups from the left: 10 - 3 - 2 is 7
        // - 2 = 5.
        const bool suma = EsOperador("+");
        fLexer.Seguent();
        const TValorAval dreta = NivellProducte();
        if (!fNoCalcula)
            valor = suma ? OperaSuma(valor, dreta) : OperaResta(valor, dreta);
    }
    return valor;
}

TValorAval TAvaluadorBasic::NivellProducte()
{
    TValorAval valor = NivellUnari();
    while (EsOperador("*") || EsOperador("/")) {
        const bool producte = EsOperador("*");
        fLexer.Seguent();
        const TValorAval dreta = NivellUnari();
        if (!fNoCalcula)
            valor = producte ? OperaProducte(valor, dreta) : OperaDivisio(valor, dreta);
    }
    return valor;
}

TValorAval TAvaluadorBasic::NivellUnari()
{
    if (EsOperador("+") || EsOperador("-") || EsOperador("NOT") || EsOperador("NO")) {
        const bool menys = EsOperador("-"), no = EsOperador("NOT") || EsOperador("NO");
        fLexer.Seguent();
        // The operand is a primary, so NOT A = B means (NOT A) = B, and a second sign needs
        // parentheses, as in -(-3).
        const TValorAval operand = NivellPrimari();
        if (fNoCalcula)
            return operand;
        return menys ? OperaCanviSigne(operand) : (no ? OperaNo(operand) : operand);
    }
    if (EsOperador("IIF"))
        return FormaIIF();
    if (fLexer.Tipus == TAnalitzador::tkNom) {
        TIdentificador* iden = BuscaIdentificador(fLexer.Token);
        if (!iden)
            Error(41010, TextError(41010) + fLexer.Token, fLexer.Token);
        if (iden->Tipus == TIdentificador::tiFuncio) {
            // A function without arguments is written as a bare name; parentheses after it would
            // be left over and raise an error.
            if (iden->MaxArguments == 0) {
                fLexer.Seguent();
                TValorAval valor;
                iden->NumArgumentsDonats = 0;
                iden->Avaluador = this;
                iden->DonaValor(valor);
                return valor;
            }
            return Crida(*iden);
        }
    }
    return NivellPrimari();
}

TValorAval TAvaluadorBasic::NivellPrimari()
{
    TValorAval valor;
    switch (fLexer.Tipus) {
    case TAnalitzador::tkOperador:
        if (fLexer.Token != QLatin1String("("))
            Error(41005, TextError(41005) + fLexer.Token, fLexer.Token);
        fLexer.Seguent();
        // Parentheses open a complete expression, so an assignment may stand inside a larger
        // formula.
        valor = NivellAssignacio();
        if (!EsOperador(")"))
            Error(41012, TextError(41012), QString());
        break;
    case TAnalitzador::tkNom: {
        TIdentificador* iden = BuscaIdentificador(fLexer.Token);
        if (!iden)
            Error(41010, TextError(41010) + fLexer.Token, fLexer.Token);
        iden->NumArgumentsDonats = 0;
        iden->Avaluador = this;
        iden->DonaValor(valor);
        break;
    }
    case TAnalitzador::tkText: valor = TValorAval::Text(fLexer.Token); break;
    case TAnalitzador::tkEnter: {
        bool ok = false;
        qint64 n = 0;
        if (fLexer.Token.startsWith(u'$')) {
            n = fLexer.Token.mid(1).toLongLong(&ok, 16);
            ok = ok && n <= 0xFFFFFFFFLL;
            // Hexadecimal covers all 32 bits and wraps into the signed range: $FFFFFFFF is -1,
            // while $100000000 is refused.
            n = qint32(quint32(n));
        } else {
            n = fLexer.Token.toLongLong(&ok);
            // The sign is a separate operator, so the literal itself must fit: 2147483647 passes
            // and 2147483648 raises, even after a minus.
            ok = ok && n <= std::numeric_limits<qint32>::max();
        }
        if (!ok)
            throw EM72Error(QStringLiteral("'%1' is not a valid integer value").arg(fLexer.Token));
        valor = TValorAval::Enter(qint32(n));
        break;
    }
    case TAnalitzador::tkReal: valor = TValorAval::Real(fLexer.Token.toDouble()); break;
    case TAnalitzador::tkFi: Error(41005, TextError(41005) + fLexer.Token, fLexer.Token);
    }
    // Each kind of operand leaves the scanner on its last token, the closing parenthesis included;
    // this step moves past it.
    fLexer.Seguent();
    return valor;
}

TValorAval TAvaluadorBasic::Crida(TIdentificador& parIden)
{
    fLexer.Seguent();
    if (fLexer.Tipus != TAnalitzador::tkOperador)
        Error(41012, TextError(41012) + QStringLiteral(" (") + fLexer.Token, QStringLiteral(" ( ") + fLexer.Token);
    if (fLexer.Token != QLatin1String("("))
        Error(41012, TextError(41012) + fLexer.Token, QStringLiteral("(") + fLexer.Token);
    // Every call starts from empty slots: a slot this call does not fill never keeps an
    // earlier call's value.
    std::array<TValorAval, TIdentificador::kNombreArguments> arguments;
    qint32 donats = 0;
    // With limits 2 and 3, F(1) raises 41005, F(1, 2) stops at the parenthesis with two given, and
    // in F(1, 2, 3, 4) the third comma raises 41012 after the loop. A negative minimum accepts any
    // count from one up to the maximum.
    const qint32 maxim = std::min<qint32>(parIden.MaxArguments, TIdentificador::kNombreArguments);
    for (qint32 i = 0; i < maxim; ++i) {
        fLexer.Seguent();
        if (i == 0 && parIden.MinArguments == 0 && EsOperador(")"))
            break;
        donats = i + 1;
        arguments[i] = NivellAssignacio();
        if (i + 1 < maxim) {
            if (fLexer.Tipus != TAnalitzador::tkOperador)
                Error(41005, TextError(41005) + fLexer.Token, fLexer.Token);
            if (EsOperador(","))
                continue;
            if (EsOperador(")") && (parIden.MinArguments < 0 || i + 1 >= parIden.MinArguments))
                break;
            Error(41005, TextError(41005) + fLexer.Token, fLexer.Token);
        }
    }
    if (!EsOperador(")"))
        Error(41012, TextError(41012) + QStringLiteral(" )") + fLexer.Token, QStringLiteral(" ) ") + fLexer.Token);
    fLexer.Seguent();
    // Handed over only once all arguments are read: in F(1, F(2, 3)) both calls use the same
    // identifier, and the inner one would overwrite the outer's 1. Avaluador is set for each call
    // because nested evaluators share these identifiers.
    parIden.Arguments = arguments;
    parIden.NumArgumentsDonats = donats;
    parIden.Avaluador = this;
    TValorAval valor;
    parIden.DonaValor(valor);
    return valor;
}

TValorAval TAvaluadorBasic::FormaIIF()
{
    const tAvalProfunditat profunditat(ProfunditatIIF);
    const bool exterior = ProfunditatIIF == 1;
    fLexer.Seguent();
    if (!EsOperador("("))
        Error(41012, TextError(41012), QStringLiteral("("));
    fLexer.Seguent();
    const TValorAval condicio = NivellAssignacio();
    if (exterior) {
        // Only the outermost form insists on a Boolean; inner ones convert with ComBoolea. In a
        // part being skipped the operators were not applied, so the condition's type means nothing
        // and is not tested.
        if (!fNoCalcula && condicio.Tipus() != TTipusVariant::Boolean)
            Error(41007, TextError(41007), QStringLiteral("IIF"));
        ComprovaOperador(41005, QStringLiteral("IIF"));
    }
    if (!EsOperador(","))
        Error(41005, TextError(41005), QStringLiteral("IIF"));
    fLexer.Seguent();
    const bool anterior = fNoCalcula;
    // Inside a skipped part the condition is not converted, and both halves stay uncalculated
    // because anterior is true.
    const bool pren = fNoCalcula || condicio.ComBoolea();
    TValorAval resultat;
    const auto llegeixPart = [&](bool parCalcula, TValorAval* parDesti) {
        // With N at 0, IIF(N = 0, 0, 10 / N) computes the first part and reads the second with
        // fNoCalcula set, so the division is not done. Names there must still exist, since they
        // are looked up while reading.
        fNoCalcula = !parCalcula || anterior;
        const TValorAval valor = NivellAssignacio();
        if (parDesti)
            *parDesti = valor;
    };
    try {
        llegeixPart(pren, pren ? &resultat : nullptr);
        if (exterior)
            ComprovaOperador(41005, QStringLiteral("IIF"));
        if (!EsOperador(","))
            Error(41005, TextError(41005), QStringLiteral("IIF"));
        fLexer.Seguent();
        llegeixPart(!pren, pren ? nullptr : &resultat);
    } catch (...) {
        // Restored on errors as well, so the flag never outlasts the form that set it.
        fNoCalcula = anterior;
        throw;
    }
    fNoCalcula = anterior;
    if (!EsOperador(")"))
        Error(41012, TextError(41012), QStringLiteral(")"));
    fLexer.Seguent();
    return resultat;
}

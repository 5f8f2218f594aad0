/*
 * Supplies the functions that report formulas can call and turns an amount into words. Free bodies
 * are listed in a table, and CreaFuncionsAvaluador wraps each row in an identifier object. When
 * the evaluator asks for a value, the wrapper passes itself to the body, which reads its argument
 * slots through checking helpers and writes the result. Helpers raise the argument error for a
 * wrong kind, so bodies can use what they return directly. Month and day names, the program's name
 * and module code, and the opened word libraries are shared state outside the identifiers.
 */
#include "AvaluadorFuncions.h"

#include "Avaluador.h"
#include "CodePages.h"
#include "LanguageTexts.h"
#include "Llistats.Motor.FuncionsInforme.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.ImportEnLletres.h"
#include "OldUtilities.h"
#include "Noutable.h"
#include "ResourceLibrary.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <map>

namespace {

using tCosFuncio = void (*)(TIdentificador& parIden, TValorAval& parValor);

// One library function: its body reads the slots the evaluator has just filled.
class tIdenLlibreria : public TIdenFuncio {
public:
    // The limits are only stored here. No body checks the argument count against them.
    tIdenLlibreria(const char* parNom, qint32 parMin, qint32 parMax, tCosFuncio parCos) : fCos(parCos)
    {
        Nom = QString::fromUtf8(parNom);
        MinArguments = parMin;
        MaxArguments = parMax;
    }
    void DonaValor(TValorAval& parValor) override { fCos(*this, parValor); }
    // Public so that the free bodies can raise this identifier's argument error.
    [[noreturn]] void Falla() const { ErrorArgument(); }

private:
    tCosFuncio fCos;
};

// Hoy, Hora, Ahora: constants computed when read.
class tIdenConstantData : public TIdenConstant {
public:
    tIdenConstantData(const char* parNom, double (*parValor)()) : fValor(parValor) { Nom = QString::fromUtf8(parNom); }
    // Computed on each read, so two uses of Ahora in one formula may differ by milliseconds.
    void DonaValor(TValorAval& parValor) override { parValor = TValorAval::Data(fValor()); }

private:
    double (*fValor)();
};

// The cast holds because bodies are run only from tIdenLlibreria::DonaValor, which passes itself.
// Calling a body with another kind of identifier would break it.
[[noreturn]] void fnFalla(TIdentificador& i) { static_cast<tIdenLlibreria&>(i).Falla(); }

// Does not look at how many arguments were given. For an optional one, test NumArgumentsDonats
// first.
const TValorAval& fnArg(TIdentificador& i, int n) { return i.Arguments[size_t(n)]; }

// Gives a reference into the argument slot, so it holds only as long as that slot is left
// unchanged.
const QString& fnText(TIdentificador& i, int n)
{
    if (!fnArg(i, n).EsText())
        fnFalla(i);
    return fnArg(i, n).Texte();
}

// Small or integer kinds only.
qint32 fnEnterPetit(TIdentificador& i, int n)
{
    if (!fnArg(i, n).EsEnterPetit())
        fnFalla(i);
    return qint32(fnArg(i, n).EnterCru());
}

// Narrower than EsNumeric: of the real kinds it admits Single and Double, and a Date is not among
// them.
bool fnEsReal(const TValorAval& v) { return v.Tipus() == TTipusVariant::Single || v.Tipus() == TTipusVariant::Double; }

double fnNumeric(TIdentificador& i, int n)
{
    if (!fnArg(i, n).EsNumeric())
        fnFalla(i);
    return fnArg(i, n).ComReal();
}

// Accepts the Date kind alone, with no conversion from text or number. The result is a day count
// whose fraction is the time of day.
double fnData(TIdentificador& i, int n)
{
    if (fnArg(i, n).Tipus() != TTipusVariant::Date)
        fnFalla(i);
    return fnArg(i, n).RealCru();
}

// Cuts every character up to code 32, so tabs and line ends go as well as blanks. QString::trimmed
// would also take a non-breaking space (160), which stays here.
QString fnTreuFinal(const QString& t)
{
    qsizetype n = t.size();
    while (n > 0 && t.at(n - 1).unicode() <= 32)
        --n;
    return t.left(n);
}

QString fnTreuInici(const QString& t)
{
    qsizetype n = 0;
    while (n < t.size() && t.at(n).unicode() <= 32)
        ++n;
    return t.mid(n);
}

// Whole days plus the elapsed part of today, in milliseconds over the 86400000 of a day: at 18:00
// the fraction is 0.75.
double fnAra() { return m61::DataADies(QDate::currentDate()) + QTime::currentTime().msecsSinceStartOfDay() / 86400000.0; }
double fnAvui() { return m61::DataADies(QDate::currentDate()); }
double fnHora() { return QTime::currentTime().msecsSinceStartOfDay() / 86400000.0; }

void fnStrTran(TIdentificador& i, TValorAval& r)
{
    const QString& s = fnText(i, 0);
    const QString& a = fnText(i, 1);
    const QString& b = fnText(i, 2);
    QString t = s;
    // The empty search text must be kept out: Qt would insert the replacement around every
    // character. With this test the text comes back unchanged.
    if (!s.isEmpty() && !a.isEmpty() && a != b)
        t.replace(a, b);
    r = TValorAval::Text(t);
}

void fnDayOfWeek(TIdentificador& i, TValorAval& r)
{
    const QString& t = fnText(i, 0);
    // Characters past the eighth are ignored. A short or non-numeric text gives zeros for the
    // missing parts, hence an invalid date and the error below.
    const QDate d(t.mid(0, 4).toInt(), t.mid(4, 2).toInt(), t.mid(6, 2).toInt());
    if (!d.isValid())
        throw EM72Error(QStringLiteral("'%1' is not a valid date").arg(t));
    // Qt counts Monday 1 to Sunday 7, while the result counts Sunday 1 to Saturday 7. Monday gives
    // 1 % 7 + 1 = 2 and Sunday 7 % 7 + 1 = 1.
    r = TValorAval::DeEnter(TTipusVariant::Word, d.dayOfWeek() % 7 + 1);
}

void fnTrim(TIdentificador& i, TValorAval& r) { r = TValorAval::Text(fnTreuFinal(fnText(i, 0))); }
void fnLTrim(TIdentificador& i, TValorAval& r) { r = TValorAval::Text(fnTreuInici(fnText(i, 0))); }
void fnAllTrim(TIdentificador& i, TValorAval& r) { r = TValorAval::Text(m61::TreuEspais(fnText(i, 0))); }

// A fill of several characters may pass the length: it is added whole each time.
QString fnOmple(TIdentificador& i, bool parDavant)
{
    const QString& s = fnText(i, 0);
    const qint32 n = fnEnterPetit(i, 1);
    if (n <= 0)
        fnFalla(i);
    // The length wraps at 16 bits after the sign test: 65540 becomes 4, and 65536 becomes 0, which
    // gives an empty text.
    const qint32 longitud = n % 65536;
    QString farcit = QStringLiteral(" ");
    // A missing fill and an empty one both mean a blank, so the repeat below always has something
    // to add.
    if (i.NumArgumentsDonats >= 3) {
        farcit = fnText(i, 2);
        if (farcit.isEmpty())
            farcit = QStringLiteral(" ");
    }
    // Padding also cuts, and keeps the left part on either side: 'abcdef' to 4 is 'abcd' for PADL
    // too.
    if (s.size() >= longitud)
        return s.left(longitud);
    // The fill goes in once for every missing character, so a longer fill passes the length.
    const QString omplert = farcit.repeated(longitud - s.size());
    // PADL('7', 3, '0') adds two zeros in front and gives '007'.
    return parDavant ? omplert + s : s + omplert;
}

void fnPad(TIdentificador& i, TValorAval& r) { r = TValorAval::Text(fnOmple(i, false)); }
void fnPadL(TIdentificador& i, TValorAval& r) { r = TValorAval::Text(fnOmple(i, true)); }

// A Date, or the Integer 0; the empty text for either zero.
bool fnDataOZero(TIdentificador& i, QDate& parData)
{
    const TValorAval& v = fnArg(i, 0);
    // The zero is tested before the kind, since any other Integer must fail as an argument that is
    // not a Date. parData is left untouched when the result is false.
    if (v.Tipus() == TTipusVariant::Integer && v.EnterCru() == 0)
        return false;
    if (v.Tipus() != TTipusVariant::Date)
        fnFalla(i);
    if (v.RealCru() == 0)
        return false;
    parData = m61::DiesAData(v.RealCru());
    return true;
}

void fnDtoS(TIdentificador& i, TValorAval& r)
{
    QDate d;
    r = TValorAval::Text(fnDataOZero(i, d) ? d.toString(QStringLiteral("yyyyMMdd")) : QString());
}

void fnDtoC(TIdentificador& i, TValorAval& r)
{
    QDate d;
    r = TValorAval::Text(fnDataOZero(i, d) ? avalDataDDMMAA(d) : QString());
}

// Reads day/month/year. Blank text is the zero date, but text that cannot be read as a date gives
// the present date and time, not zero or an error.
void fnCtoD(TIdentificador& i, TValorAval& r)
{
    const QString t = fnText(i, 0).trimmed();
    if (t.isEmpty() || t == QLatin1String("/ /")) {
        r = TValorAval::Data(0);
        return;
    }
    QStringList parts = t.split(u'/');
    if (parts.size() == 3) {
        // The strict dd/MM/yyyy format below needs two digits for day and month, so '1/3/2024' is
        // first made '01/03/2024'.
        for (int p = 0; p < 2; ++p)
            if (parts[p].size() == 1)
                parts[p].prepend(u'0');
        if (parts[2].size() == 2) {
            // Two-digit years above the pivot belong to 19xx and the rest to 20xx. With 80, '81'
            // is 1981 and '80' is 2080; with SALARO7's 25, '26' is already 1926.
            const int pivot = M61GLOB && M61GLOB->NomPrograma.compare(QLatin1String("SALARO7"), Qt::CaseInsensitive) == 0 ? 25 : 80;
            parts[2] = (parts[2].toInt() > pivot ? QStringLiteral("19") : QStringLiteral("20")) + parts[2];
        }
        const QDate d = QDate::fromString(parts.join(u'/'), QStringLiteral("dd/MM/yyyy"));
        if (d.isValid()) {
            r = TValorAval::Data(m61::DataADies(d));
            return;
        }
    }
    r = TValorAval::Data(fnAra());
}

void fnRound(TIdentificador& i, TValorAval& r)
{
    const double x = fnNumeric(i, 0);
    qint32 decimals = 0;
    if (i.NumArgumentsDonats >= 2) {
        const TValorAval& d = fnArg(i, 1);
        // The number of decimals may come as a real, provided it is whole: 2.0 is accepted and 2.5
        // fails.
        if (!d.EsNumeric() || d.ComReal() != std::trunc(d.ComReal()))
            fnFalla(i);
        decimals = qint32(d.ComReal());
    }
    // Halves away from zero, as the current engine rounds: -2.6 is -3.
    r = TValorAval::Real(ArrodoneixDecimal(x, decimals));
}

// Cuts towards zero, so -2.6 gives -2 where Round gives -3. The result is a real even for an
// integer argument.
void fnInt(TIdentificador& i, TValorAval& r) { r = TValorAval::Real(std::trunc(fnNumeric(i, 0))); }
void fnAbs(TIdentificador& i, TValorAval& r) { r = TValorAval::Real(std::fabs(fnNumeric(i, 0))); }

void fnSqrt(TIdentificador& i, TValorAval& r)
{
    const TValorAval& v = fnArg(i, 0);
    if (!v.EsEnterPetit() && !fnEsReal(v))
        fnFalla(i);
    // Tested first because std::sqrt would return NaN for a negative number and carry it silently
    // through the formula.
    if (v.ComReal() < 0)
        throw EM72Error(QStringLiteral("Invalid floating point operation"));
    r = TValorAval::Real(std::sqrt(v.ComReal()));
}

void fnStr(TIdentificador& i, TValorAval& r)
{
    const TValorAval& v = fnArg(i, 0);
    if (v.EsText())
        fnFalla(i);
    QString t = v.ComText();
    if (i.NumArgumentsDonats >= 2) {
        const qint32 n = qint32(fnNumeric(i, 1));
        // The width is exact: 12 in width 5 gets three blanks in front, and 1234 in width 2 is cut
        // to '12'. The qMax matters for a negative width, since QString::left would return the
        // whole text.
        t = t.size() > n ? t.left(qMax(n, 0)) : QString(n - t.size(), u' ') + t;
    }
    r = TValorAval::Text(t);
}

void fnChr(TIdentificador& i, TValorAval& r)
{
    const TValorAval& v = fnArg(i, 0);
    if (v.EsText())
        fnFalla(i);
    const double codi = v.ComReal();
    QString t;
    // The range test comes before the narrowing to one byte, otherwise 256 would wrap to 0. The
    // byte is read as Windows-1252, so 128 gives the euro sign.
    if (codi >= 0 && codi <= 255)
        t = DescodificaCodePage(QByteArray(1, char(quint8(codi))), CodePage::Windows1252);
    r = TValorAval::Text(t);
}

void fnVal(TIdentificador& i, TValorAval& r)
{
    bool ok = false;
    // The default locale decides the decimal and group separators, so the same text can read
    // differently under another locale. Text that is not a number gives 0, with no error.
    const double v = QLocale().toDouble(fnText(i, 0).trimmed(), &ok);
    r = TValorAval::Real(ok ? v : 0);
}

void fnLen(TIdentificador& i, TValorAval& r) { r = TValorAval::Enter(qint32(fnText(i, 0).size())); }

void fnLeft(TIdentificador& i, TValorAval& r)
{
    const QString& s = fnText(i, 0);
    const TValorAval& n = fnArg(i, 1);
    qint64 quants = 0;
    // Reals are cut to whole characters: 1.9 takes one. Numeric kinds that are neither real nor
    // small integer fail.
    if (fnEsReal(n))
        quants = qint64(std::trunc(n.RealCru()));
    else if (n.EsEnterPetit())
        quants = n.EnterCru();
    else
        fnFalla(i);
    // Zero or less gives an empty text, unlike Right. The test is needed because QString::left
    // returns the whole text for a negative count.
    r = TValorAval::Text(quants <= 0 ? QString() : s.left(quants));
}

void fnRight(TIdentificador& i, TValorAval& r)
{
    const QString& s = fnText(i, 0);
    const TValorAval& n = fnArg(i, 1);
    qint64 quants = 0;
    // A count below 1 fails instead of giving an empty text, so Right('abc', 0) is an error and
    // Left('abc', 0) is not.
    if (fnEsReal(n) && n.RealCru() >= 1)
        quants = qint64(std::trunc(n.RealCru()));
    else if (n.EsEnterPetit() && n.EnterCru() >= 1)
        quants = n.EnterCru();
    else
        fnFalla(i);
    r = TValorAval::Text(s.right(quants));
}

void fnSubstr(TIdentificador& i, TValorAval& r)
{
    const QString& s = fnText(i, 0);
    const TValorAval& inici = fnArg(i, 1);
    const TValorAval& quants = fnArg(i, 2);
    // Start and count must both be small integers of at least 1. Reals are refused, even whole
    // ones.
    if (!inici.EsEnterPetit() || inici.EnterCru() <= 0 || !quants.EsEnterPetit() || quants.EnterCru() <= 0)
        fnFalla(i);
    // The start counts from 1: Substr('abcdef', 2, 3) calls mid(1, 3) and gives 'bcd'. A start
    // past the end gives an empty text, not an error.
    r = TValorAval::Text(inici.EnterCru() > s.size() ? QString() : s.mid(inici.EnterCru() - 1, quants.EnterCru()));
}

void fnAt(TIdentificador& i, TValorAval& r)
{
    const QString& a = fnText(i, 0);
    const QString& s = fnText(i, 1);
    // Positions count from 1, and the -1 of a failed search becomes 0. An empty search text is
    // answered with 0 here, while RAT answers with the length plus 1.
    r = TValorAval::Enter(a.isEmpty() ? 0 : qint32(s.indexOf(a) + 1));
}

void fnRat(TIdentificador& i, TValorAval& r)
{
    const QString& a = fnText(i, 0);
    const QString& s = fnText(i, 1);
    if (a.isEmpty())
        r = TValorAval::Enter(qint32(s.size() + 1));
    else
        r = TValorAval::Enter(a.size() > s.size() ? 0 : qint32(s.lastIndexOf(a, s.size() - a.size()) + 1));
}

qint64 fnEnterSencer(TIdentificador& i, int n)
{
    const TValorAval& v = fnArg(i, n);
    if (v.EsEnterPetit())
        return v.EnterCru();
    if (!v.EsNumeric() || v.ComReal() != std::trunc(v.ComReal()))
        fnFalla(i);
    return qint64(v.ComReal());
}

void fnMod(TIdentificador& i, TValorAval& r)
{
    const qint64 a = fnEnterSencer(i, 0);
    const qint64 b = fnEnterSencer(i, 1);
    if (b == 0)
        throw EM72Error(QStringLiteral("Division by zero"));
    // The remainder keeps the sign of the first number: -7 and 3 give -1.
    r = TValorAval::Enter(qint32(a % b));
}

// The names of the report's language once loaded, else the system's.
void fnMes(TIdentificador& i, TValorAval& r)
{
    const int mes = m61::DiesAData(fnData(i, 0)).month();
    // The list is indexed from 0 and months from 1. An entry still empty falls back to the
    // locale's name, which is asked for by the month number itself.
    const QString& nom = NomsDates.MesosLlargs[size_t(mes - 1)];
    r = TValorAval::Text(nom.isEmpty() ? QLocale().standaloneMonthName(mes) : nom);
}
void fnMonth(TIdentificador& i, TValorAval& r) { r = TValorAval::DeEnter(TTipusVariant::Word, m61::DiesAData(fnData(i, 0)).month()); }
void fnYear(TIdentificador& i, TValorAval& r) { r = TValorAval::DeEnter(TTipusVariant::Word, m61::DiesAData(fnData(i, 0)).year()); }
void fnDay(TIdentificador& i, TValorAval& r) { r = TValorAval::DeEnter(TTipusVariant::Word, m61::DiesAData(fnData(i, 0)).day()); }

void fnDiaSemana(TIdentificador& i, TValorAval& r)
{
    const int dia = m61::DiesAData(fnData(i, 0)).dayOfWeek();
    // The list starts on Sunday, so Qt's 7 wraps to index 0. QLocale takes Qt's own numbering,
    // hence dia without the remainder below.
    const QString& nom = NomsDates.DiesLlargs[size_t(dia % 7)];
    r = TValorAval::Text(nom.isEmpty() ? QLocale().standaloneDayName(dia) : nom);
}

// Gives null unless the data set is a NouTTableInforme holding an active table, so callers need
// one test before reading records.
TM61Taula* fnTaulaDe(TDataSetInforme* parTaula)
{
    auto* taula = dynamic_cast<NouTTableInforme*>(parTaula);
    return taula && taula->Taula() && taula->Taula()->Active() ? taula->Taula() : nullptr;
}

void fnRecNo(TIdentificador& i, TValorAval& r)
{
    TAvaluadorBasic* avaluador = i.Avaluador;
    // The report's own counter comes first when it is set. Failing that, the first table in the
    // alias list is read, and with neither the result is a Byte 0.
    if (avaluador && avaluador->ContextInforme && avaluador->ContextInforme->RecNoTaulaPrincipal) {
        r = TValorAval::Enter(avaluador->ContextInforme->RecNoTaulaPrincipal());
        return;
    }
    TLlistaAliases* llista = avaluador ? avaluador->LlistaAliases() : nullptr;
    if (llista && !llista->Lista.isEmpty())
        if (TM61Taula* taula = fnTaulaDe(llista->Lista.first().Taula)) {
            r = TValorAval::Enter(qint32(DonaRecNo(*taula)));
            return;
        }
    r = TValorAval::DeEnter(TTipusVariant::Byte, 0);
}

void fnEof(TIdentificador& i, TValorAval& r)
{
    const QString alias = fnText(i, 0).toUpper();
    TLlistaAliases* llista = i.Avaluador ? i.Avaluador->LlistaAliases() : nullptr;
    TM61Taula* taula = llista ? fnTaulaDe(llista->BuscaTaula(alias)) : nullptr;
    // An unknown alias or a table that is not active counts as being at its end.
    r = TValorAval::Boolea(!taula || taula->Eof());
}

void fnUpper(TIdentificador& i, TValorAval& r) { r = TValorAval::Text(m61::TreuAccents(fnArg(i, 0).ComText())); }
// Like fnUpper, converts its argument with ComText and makes no test of its kind, so it does not
// insist on text as fnText does.
void fnLower(TIdentificador& i, TValorAval& r) { r = TValorAval::Text(QLocale().toLower(fnArg(i, 0).ComText())); }

void fnEsNulo(TIdentificador& i, TValorAval& r)
{
    const QString& nom = fnText(i, 0);
    const qsizetype punt = nom.indexOf(u'.');
    // The field may come as ALIAS.FIELD or alone. Without an alias every table in the list is
    // tried, and the first one that has the field decides.
    const QString alias = punt < 0 ? QString() : nom.left(punt).toUpper();
    const QString camp = punt < 0 ? nom : nom.mid(punt + 1);
    r = TValorAval::Boolea(false);
    TLlistaAliases* llista = i.Avaluador ? i.Avaluador->LlistaAliases() : nullptr;
    if (!llista)
        return;
    for (const TLlistaAliasItem& item : std::as_const(llista->Lista)) {
        if (!alias.isEmpty() && item.Alias() != alias)
            continue;
        TM61Taula* taula = fnTaulaDe(item.Taula);
        if (!taula || !taula->DonaCampMotor(camp))
            continue;
        // Blank counts as null: a field holding only spaces gives true. If no table has the field,
        // the false set above stands.
        r = TValorAval::Boolea(taula->FieldByName(camp).AsString().trimmed().isEmpty());
        return;
    }
}

// The words of a language's report texts, each library opened once.
QString fnTextLletres(int parIdioma, int parNumero)
{
    // A library that could not be opened is tried again on the next call, not kept empty.
    static std::map<int, std::unique_ptr<TM61Idioma>> idiomes;
    // This lookup inserts an empty entry for a new language. A failed load must erase it and
    // return at once, because the reference dies with the entry.
    auto& idioma = idiomes[parIdioma];
    if (!idioma) {
        auto nou = std::make_unique<TM61Idioma>();
        try {
            nou->ObraLlibreria(QStringLiteral("TX"), true, parIdioma);
        } catch (const EM72Error&) {
        }
        // The error swallowed above is not the test of success. The library is kept only if its
        // file reports itself loaded.
        if (!nou->Fitxer.Carregada()) {
            idiomes.erase(parIdioma);
            return QString();
        }
        idioma = std::move(nou);
    }
    return idioma->LlegeixText(parNumero);
}

// Chooses the word library, 1 to 3. The context counts languages from 0, so one is added, and no
// context or a number out of range gives 1.
int fnIdiomaLletres(TAvaluadorBasic* parAvaluador)
{
    const int idioma = (parAvaluador && parAvaluador->ContextInforme ? parAvaluador->ContextInforme->Idioma : 0) + 1;
    if (idioma < 1 || idioma > 3)
        return 1;
    if (idioma < 3)
        return idioma;
    const QString modul = M61GLOB ? M61GLOB->CodiModul.toUpper() : QString();
    if (modul == QLatin1String("VQ")) {
        // parAvaluador cannot be null here: reaching language 3 needs a context with Idioma 2,
        // which was read through it.
        TLlistaAliases* llista = parAvaluador->LlistaAliases();
        TM61Taula* vqini = llista ? fnTaulaDe(llista->BuscaTaula(QStringLiteral("VQINI"))) : nullptr;
        const QString angles = vqini && vqini->DonaCampMotor(QStringLiteral("I_IDIOMA3"))
                                   ? vqini->FieldByName(QStringLiteral("I_IDIOMA3")).AsString().trimmed().toUpper()
                                   : QString();
        static const QStringList noms{QStringLiteral("ENGLISH"), QStringLiteral("INGLES"), QStringLiteral("ANGLES"),
                                      QStringLiteral("INGLÉS"), QStringLiteral("ANGLÈS")};
        // The third language is used for VQ only if its VQINI table names English in one of these
        // spellings. Otherwise, including when the table or field is absent, the words are those
        // of language 1.
        return noms.contains(angles) ? 3 : 1;
    }
    return modul == QLatin1String("KV") || modul == QLatin1String("LG") ? 3 : 1;
}

constexpr double kPessetesPerEuro = 166.386;

void fnCantLetras(TIdentificador& i, TValorAval& r)
{
    double x = fnNumeric(i, 0);
    const qint32 linia = qint32(fnNumeric(i, 1));
    // The width is kept to 16 bits without sign, so 65576 becomes 40. It is 55 when not given.
    const qint32 amplada = i.NumArgumentsDonats >= 3 ? qint32(quint16(qint32(fnNumeric(i, 2)))) : 55;
    const TAvaluadorBasic::TContextInforme* context = i.Avaluador ? i.Avaluador->ContextInforme : nullptr;
    const bool guardatsEuros = context ? context->EurosGuardats : true;
    const bool euros = context ? context->EurosMostrats : true;
    // Converts only when the stored and shown currencies differ. 10 euros become 1663.86 pesetas,
    // and QuantitatEnLletres then rounds that to 1664.
    if (guardatsEuros && !euros)
        x = x * kPessetesPerEuro;
    else if (!guardatsEuros && euros)
        x = ArrodoneixDecimal(x / kPessetesPerEuro, 4);
    const int idioma = fnIdiomaLletres(i.Avaluador);
    // The whole text is built again for each line asked for, so a report printing both lines calls
    // this twice with the same amount and width.
    const QString text = QuantitatEnLletres(x, euros, [idioma](int n) { return fnTextLletres(idioma, n); });
    r = TValorAval::Text(LiniaQuantitatEnLletres(text, amplada, linia));
}

// A library function: its name, the fewest arguments (-1 none declared), the most, its body.
struct tFuncioLlibreria {
    const char* Nom;
    // Copied unchanged into MinArguments. Functions with an optional last argument state a real
    // minimum, and their bodies test NumArgumentsDonats.
    qint32 Min;
    qint32 Max;
    tCosFuncio Cos;
};

// In registration order.
constexpr tFuncioLlibreria kFuncionsLlibreria[] = {
    {"STRTRAN", -1, 3, fnStrTran},
    {"DAYOFWEEK", -1, 1, fnDayOfWeek},
    {"TRIM", -1, 1, fnTrim},
    {"LTRIM", -1, 1, fnLTrim},
    {"PAD", 2, 3, fnPad},
    {"PADL", 2, 3, fnPadL},
    {"DTOS", -1, 1, fnDtoS},
    {"DTOC", -1, 1, fnDtoC},
    {"CTOD", -1, 1, fnCtoD},
    {"ALLTRIM", -1, 1, fnAllTrim},
    {"Round", 1, 2, fnRound},
    {"Int", -1, 1, fnInt},
    {"ABS", -1, 1, fnAbs},
    {"Sqrt", -1, 1, fnSqrt},
    {"Str", 1, 2, fnStr},
    {"CHR", 1, 1, fnChr},
    {"Val", -1, 1, fnVal},
    {"LEN", -1, 1, fnLen},
    {"Left", -1, 2, fnLeft},
    {"Mod", -1, 2, fnMod},
    {"Mes", -1, 1, fnMes},
    {"Month", -1, 1, fnMonth},
    {"Year", -1, 1, fnYear},
    {"DIA_SEMANA", -1, 1, fnDiaSemana},
    {"Day", -1, 1, fnDay},
    {"Right", -1, 2, fnRight},
    {"Substr", -1, 3, fnSubstr},
    {"RAT", -1, 2, fnRat},
    {"AT", -1, 2, fnAt},
    {"RECNO", -1, 0, fnRecNo},
    {"EOF", -1, 1, fnEof},
    {"UPPER", -1, 1, fnUpper},
    {"LOWER", -1, 1, fnLower},
    {"CANT_LETRAS", 2, 3, fnCantLetras},
    {"ES_NULO", 1, 1, fnEsNulo},
};

}  // namespace

// The caller owns the objects. A new function needs a body with the tCosFuncio signature and a row
// in the table.
std::vector<std::unique_ptr<TIdentificador>> CreaFuncionsAvaluador()
{
    std::vector<std::unique_ptr<TIdentificador>> r;
    r.push_back(std::make_unique<TIdenVerdader>());
    r.push_back(std::make_unique<TIdenFals>());
    r.push_back(std::make_unique<tIdenConstantData>("Hoy", fnAvui));
    r.push_back(std::make_unique<tIdenConstantData>("Hora", fnHora));
    r.push_back(std::make_unique<tIdenConstantData>("Ahora", fnAra));
    for (const tFuncioLlibreria& funcio : kFuncionsLlibreria)
        r.push_back(std::make_unique<tIdenLlibreria>(funcio.Nom, funcio.Min, funcio.Max, funcio.Cos));
    return r;
}

// --- Amount in words -------------------------------------------------------------------------

namespace {

// Builds the words for one group of three digits. All texts come by number from fText, and
// fMasculi picks between the two sets where gender changes the word.
class tLletres {
public:
    tLletres(bool parMasculi, const std::function<QString(int)>& parText) : fMasculi(parMasculi), fText(parText) {}

    QString T(int n) const { return fText(n); }
    // Called for digits 1 to 9 only. One has its own masculine text, the rest follow in sequence,
    // so 4 is text 30014.
    QString Unitat(int d) const { return d == 1 && fMasculi ? T(30057) : T(30010 + d); }

    QString Centenes(int h, int seguents) const
    {
        QString r;
        if (h == 0)
            return r;
        // A hundred has one form standing alone and another when tens or units follow: 100 takes
        // 30040 and 101 takes 30041.
        if (h == 1)
            return T(seguents != 0 ? 30041 : 30040);
        if (h == 5 || h == 7 || h == 9) {
            // 500, 700 and 900 have texts of their own, stored in a row: masculine 700 is 30050 +
            // 1. The other hundreds join the digit's word and a common ending.
            const int index = h == 5 ? 0 : (h == 7 ? 1 : 2);
            r = T((fMasculi ? 30050 : 30042) + index);
        } else {
            r = Unitat(h) + T(fMasculi ? 30053 : 30045);
        }
        if (seguents != 0)
            r += T(30055);
        return r;
    }

    // parCalla: the group's magnitude word carries the number alone.
    QString DesenesUnitats(int t, int u, bool parCalla) const
    {
        // 11 to 19 are single texts (15 is 30025), and 20 differs from the start of 21 to 29. From
        // 30 on, tens and unit are joined by text 30048: 45 is 30034, 30048 and the word for 5.
        switch (t) {
        case 0: return u == 0 || parCalla ? QString() : Unitat(u) + u' ';
        case 1: return u > 0 ? T(30020 + u) + u' ' : T(30031) + u' ';
        case 2: return u == 0 ? T(30046) : T(30047) + Unitat(u) + u' ';
        default: return T(30030 + t) + (u > 0 ? T(30048) + Unitat(u) + u' ' : QStringLiteral(" "));
        }
    }

private:
    bool fMasculi;
    // A reference, not a copy, so the function given to the constructor must outlive this object.
    const std::function<QString(int)>& fText;
};

}  // namespace

QString QuantitatEnLletres(double parImport, bool parEuros, const std::function<QString(int)>& parText)
{
    const tLletres w(parEuros, parText);
    // Rounding comes before the split, so that a carry reaches the whole part: 1.999 euros becomes
    // 2 with no cents.
    const double x = ArrodoneixDecimal(parImport, parEuros ? 2 : 0);
    const double enter = std::trunc(std::fabs(x));
    // Right-aligned in ten places, which fixes each digit's meaning: d[1] thousands of millions,
    // d[2] to d[4] millions, d[5] to d[7] thousands, d[8] to d[10] units. For 1234567, d[4] is 1,
    // then come 234 and 567.
    const QString xifres = QStringLiteral("%1").arg(QString::number(qint64(enter)), 10, QChar(u' ')).right(10);
    std::array<int, 14> d{};
    for (int p = 1; p <= 10; ++p)
        d[p] = xifres.at(p - 1).isDigit() ? xifres.at(p - 1).digitValue() : 0;
    // Pieces in reading order: hundreds in 2, 5 and 8, tens with units in 3, 6 and 9, group words
    // in 4 and 7, the currency in 10, cents in 12 and their word in 13.
    std::array<QString, 14> slot;
    QString inicial;
    if (d[1] == 1)
        inicial = w.T(30006);
    else if (d[1] > 1)
        inicial = w.Unitat(d[1]) + w.T(30006);
    for (int p : {2, 5, 8})
        slot[p] = w.Centenes(d[p], d[p + 1] * 10 + d[p + 2]);
    for (int p : {3, 6, 9}) {
        // For 1000 the thousands group is 001: its unit word is left out and slot[7] gets text
        // 30054 alone. One and two million work the same way through slot[4].
        const bool calla = d[p - 1] == 0 && d[p] == 0 &&
                           ((d[p + 1] == 1 && (p == 6 || p == 3)) || (d[p + 1] == 2 && p == 3));
        slot[p] = w.DesenesUnitats(d[p], d[p + 1], calla);
        slot[p + 1].clear();
    }
    const int milions = d[2] * 100 + d[3] * 10 + d[4];
    if (milions == 0 && d[1] == 0)
        slot[4].clear();
    else if (milions == 1 && d[1] == 0)
        slot[4] = w.T(30007);
    else if (milions == 2 && d[1] == 0)
        slot[4] = w.T(30056);
    else
        slot[4] = w.T(30008);
    const int milers = d[5] * 100 + d[6] * 10 + d[7];
    slot[7] = milers == 0 ? QString() : w.T(milers == 1 ? 30054 : 30005);
    // With no whole part there is no currency word, so 0.50 is written as cents only and zero
    // gives an empty text. Euros distinguish one (303) from more (301).
    if (enter > 0)
        slot[10] = parEuros ? w.T(enter > 1 ? 301 : 303) : w.T(300);
    const double fraccio = std::fabs(x) - enter;
    // The small threshold keeps the binary residue of the subtraction from counting as cents.
    if (parEuros && fraccio > 0.000001) {
        if (enter > 0)
            slot[10] += w.T(30059);
        // Rounded, not cut: 12.34 - 12 may come out just under 0.34, and cutting would lose a
        // cent. The 34 then goes through the same tens and units as the groups.
        const int centims = int(std::lround(fraccio * 100));
        slot[12] = w.DesenesUnitats(centims / 10, centims % 10, false);
        slot[13] = w.T(30010);
    }
    QString text = inicial;
    for (int p = 1; p <= 13; ++p)
        text += slot[p];
    return text;
}

QString LiniaQuantitatEnLletres(const QString& parText, int parAmplada, int parLinia)
{
    return LiniaImportEnLletres(parText, parAmplada, parLinia);
}

// --- Users' names ----------------------------------------------------------------------------

TW18IdenNOMBRE_USUARIO::TW18IdenNOMBRE_USUARIO()
{
    Nom = QStringLiteral("NOMBRE_USUARIO");
    MaxArguments = 1;
}

void TW18IdenNOMBRE_USUARIO::DonaValor(TValorAval& parValor)
{
    // Stands outside the try, so a wrong argument kind is reported while table errors end as an
    // empty name.
    if (!Arguments[0].EsText())
        ErrorArgument();
    // Set before the table is touched, so an unknown code or a failed opening leaves the empty
    // text as the answer.
    parValor = TValorAval::Text(QString());
    try {
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        if (BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {Arguments[0].Texte()}))
            parValor = TValorAval::Text(usuaris.FieldByName(QStringLiteral("U_NOMBRE")).AsString());
        usuaris.Close();
    } catch (const EM72Error&) {
    }
}

void AfegeixNombreUsuari(TAvaluadorBasic& parAvaluador)
{
    auto iden = std::make_unique<TW18IdenNOMBRE_USUARIO>();
    // Entered by raw pointer before ownership moves on the next line. After the move iden is null,
    // so the order cannot be swapped.
    parAvaluador.Identificadors().Afegeix(iden->Nom, iden.get());
    parAvaluador.AdoptaIdentificador(std::move(iden));
}

// --- Kept differences from the current report engine ------------------------------------------

const std::array<TDiferenciaMotors, 17> kDiferenciesMotorActual{{
    {"text \"=\" is a prefix test", "'ABCDEF' = 'ABC'", "true", "'ABCDEF' = 'ABC'", "false"},
    {"\"==\" compares whole texts", "'ABCD' == 'ABC'", "false", "'ABCD' == 'ABC'", "error"},
    {"\"><\" is not equal", "'A' >< 'B'", "true", "'A' >< 'B'", "error"},
    {"text order by bytes, not the language's", "'a' < 'B'", "false", "'a' < 'B'", "true"},
    {"32-bit overflow becomes Double", "2147483647 + 1", "2147483648 Double", "2147483647 + 1", "-2147483648 Integer"},
    {"TRIM cuts the end only", "TRIM('  a  ')", "'  a'", "TRIM('  a  ')", "'a'"},
    {"DAYOFWEEK takes \"yyyymmdd\"", "DAYOFWEEK('20240101')", "2 Word", "DAYOFWEEK(CTOD('01/01/2024'))", "2 Integer"},
    {"Mes in the report's language", "Mes(CTOD('01/03/2024'))", "'març'", "Mes(CTOD('01/03/2024'))", "'Marzo'"},
    {"DIA_SEMANA in the report's language", "DIA_SEMANA(CTOD('01/03/2024'))", "'divendres'", "DIA_SEMANA(CTOD('01/03/2024'))", "'Viernes'"},
    {"Int, ABS give Double", "Int(7) + ABS(-2)", "9 Double", "Int(7) + ABS(-2)", "9 Integer"},
    {"Substr, Right with 0 fail 41007", "Substr('abc', 0, 2) + Right('abc', 0)", "error 41007",
     "Substr('abc', 0, 2) + Right('abc', 0)", "'ab'"},
    {"CHR(256) is empty", "CHR(256)", "''", "CHR(256)", "'\u0100'"},
    {"PAD's fill goes in once a missing character", "PAD('abc', 5, 'ab')", "'abcabab'", "PAD('abc', 5)", "'abc  '"},
    {"DTOS(0) is empty", "DTOS(0)", "''", "DTOS(0)", "'18991230'"},
    {"IIF calls the functions of both branches", "IIF(1 = 1, 'a', Substr('abc', 0, 1))", "error 41007",
     "IIF(1 = 1, 'a', Substr('abc', 0, 1))", "'a'"},
    {"\"10\"+5 is 15", "'10' + 5", "15 Double", "'10' + 5", "error"},
    // M.VACIA: a memory variable defined with no value.
    {"Null and Empty: a value never set is Empty and adds as 0", "M.VACIA + 1", "1 Integer", "VACIA + 1", "error"},
}};

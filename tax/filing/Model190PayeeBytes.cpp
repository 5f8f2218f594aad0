#include "Model190PayeeBytes.h"

#include "DbRowView.h"
#include "TX.Valida.NIF.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

namespace {

// The columns of TX190A in the order of the enumeration.
constexpr const char16_t* cColumnes190A[] = {
    u"R_NIF_DEC",  u"R_NIF_REP",  u"R_NOMBRE",   u"R_PROVIN",   u"R_CLAVE",    u"R_SUBCLAVE", u"R_PER_DIN",
    u"R_RET_PRAC", u"R_PER_ESP",  u"R_ING_CTA1", u"R_ING_CTA2", u"R_EJER_DEV", u"R_ANO_NAC",  u"R_SIT_FAM",
    u"R_NIF_CONY", u"R_MINUSV",   u"R_REL_LAB",  u"R_MOVILI",   u"R_PRESVIV",  u"R_REDUCC",   u"R_GAS_DED",
    u"R_PEN_COM",  u"R_ANU_ALI",  u"R_HM3A",     u"R_HM3AENT",  u"R_HRES",     u"R_HRESENT",  u"R_H3365",
    u"R_H3365ENT", u"R_HMOVR",    u"R_HMOVRENT", u"R_H65M",     u"R_H65MENT",  u"R_AM75A",    u"R_AM75AENT",
    u"R_A75MA",    u"R_A75MAENT", u"R_A3365",    u"R_A3365ENT", u"R_AMOVR",    u"R_AMOVRENT", u"R_A65M",
    u"R_A65MENT",  u"R_COMPHIJ1", u"R_COMPHIJ2", u"R_COMPHIJ3", u"R_PREST_IL", u"R_RPICE_IL", u"R_PESP_IL",
    u"R_I_CTE_IL", u"R_I_CTR_IL"};

constexpr qint64 cDeuALes13 = 10'000'000'000'000;

// What QString::trimmed drops at either end, among ASCII characters.
bool EsBlancAscii(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view RetallatAscii(std::string_view t)
{
    while (!t.empty() && EsBlancAscii(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && EsBlancAscii(t.back()))
        t.remove_suffix(1);
    return t;
}

char MajusculaAscii(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : c;
}

// A column's whole number and amount as the row reads them (EnterA, ImportA), the values the
// table mostly holds (none, whole numbers, money) read with one question to the value. A typed
// NULL holds its type's zero, which is what those read.
qint64 EnterColumna(const tTXFilaTelematic& f, int parPosicio)
{
    const QVariant* valor = f.ValorA(parPosicio);
    const int tipus = valor ? valor->typeId() : QMetaType::UnknownType;
    if (tipus == QMetaType::UnknownType)
        return 0;
    if (tipus == QMetaType::LongLong)
        return *static_cast<const qlonglong*>(valor->constData());
    return f.EnterA(parPosicio);
}

Money ImportColumna(const tTXFilaTelematic& f, int parPosicio)
{
    static const int tipusMoney = QMetaType::fromType<Money>().id();
    const QVariant* valor = f.ValorA(parPosicio);
    const int tipus = valor ? valor->typeId() : QMetaType::UnknownType;
    if (tipus == QMetaType::UnknownType)
        return Money();
    if (tipus == tipusMoney)
        return *static_cast<const Money*>(valor->constData());
    return f.ImportA(parPosicio);
}

// A column's text as the row reads it (texts as they stand, whole numbers as their digits, ""
// for NULL), in ASCII bytes of its own room.
class TextAscii {
public:
    // False for a character beyond ASCII, a text longer than the room or a value of another kind.
    bool Llegeix(const tTXFilaTelematic& parFila, int parPosicio)
    {
        fN = 0;
        const QVariant* valor = parFila.ValorA(parPosicio);
        const int tipus = valor ? valor->typeId() : QMetaType::UnknownType;
        if (tipus == QMetaType::UnknownType)
            return true;
        // A text's NULL holds an empty text; a number's must be told.
        if (tipus == QMetaType::QString) {
            const QString& text = *static_cast<const QString*>(valor->constData());
            if (text.size() > qsizetype(sizeof fDades))
                return false;
            for (const QChar c : text) {
                if (c.unicode() >= 0x80)
                    return false;
                fDades[fN++] = char(c.unicode());
            }
            return true;
        }
        if (tipus == QMetaType::LongLong) {
            if (valor->isNull())
                return true;
            const auto fi = std::to_chars(fDades, fDades + sizeof fDades, *static_cast<const qlonglong*>(valor->constData()));
            fN = int(fi.ptr - fDades);
            return true;
        }
        return false;
    }
    // The same from what a row view gives: a text's UTF-8 bytes or a whole number.
    bool Llegeix(const DbRowView& parVista, int parPosicio)
    {
        fN = 0;
        if (parPosicio < 0)
            return true;
        if (const std::optional<QByteArrayView> text = parVista.Utf8(parPosicio)) {
            if (text->size() > qsizetype(sizeof fDades))
                return false;
            for (const char c : *text)
                if (static_cast<unsigned char>(c) >= 0x80)
                    return false;
            std::memcpy(fDades, text->data(), std::size_t(text->size()));
            fN = int(text->size());
            return true;
        }
        if (parVista.IsNull(parPosicio))
            return true;
        if (const std::optional<qint64> enter = parVista.Integer(parPosicio)) {
            const auto fi = std::to_chars(fDades, fDades + sizeof fDades, *enter);
            fN = int(fi.ptr - fDades);
            return true;
        }
        return false;
    }
    std::string_view Tot() const { return {fDades, std::size_t(fN)}; }
    std::string_view Retallat() const { return RetallatAscii(Tot()); }

private:
    char fDades[256];
    int fN = 0;
};

// The record being written, from its first byte.
class RegistreBytes {
public:
    explicit RegistreBytes(char* parInici) : fInici(parInici), fC(parInici) {}

    void Bytes(std::string_view t)
    {
        std::memcpy(fC, t.data(), t.size());
        fC += t.size();
    }
    void Repeteix(char parCaracter, std::size_t parN)
    {
        std::memset(fC, parCaracter, parN);
        fC += parN;
    }
    void Caracter(char c) { *fC++ = c; }
    // The magnitude zero-filled on the left to the width (it fits); most boxes are zero.
    void Digits(quint64 parValor, int parAmplada)
    {
        int i = parAmplada;
        for (; parValor != 0; parValor /= 10)
            fC[--i] = char('0' + parValor % 10);
        std::memset(fC, '0', std::size_t(i));
        fC += parAmplada;
    }
    // The text cut to the width or padded on the right with blanks.
    void TextDreta(std::string_view t, std::size_t parAmplada)
    {
        const std::size_t n = std::min(t.size(), parAmplada);
        Bytes(t.substr(0, n));
        Repeteix(' ', parAmplada - n);
    }
    // A trimmed code of up to parAmplada characters padded on the left with blanks.
    bool Codi(std::string_view parValor, std::size_t parAmplada)
    {
        if (parValor.size() > parAmplada)
            return false;
        Repeteix(' ', parAmplada - parValor.size());
        Bytes(parValor);
        return true;
    }
    // A signed amount of 14 positions: " " or "N", then the cents' magnitude on 13 digits.
    bool Signat(const Money& parValor)
    {
        const qint64 unitats = parValor.units();
        if (unitats <= -cDeuALes13 * 100 || unitats >= cDeuALes13 * 100)
            return false;
        const quint64 magnitud = quint64(unitats < 0 ? -unitats : unitats);
        const quint64 centims = magnitud / 100 + ((magnitud % 100) * 2 >= 100 ? 1 : 0);
        if (centims >= quint64(cDeuALes13))
            return false;
        Caracter(unitats < 0 ? 'N' : ' ');
        Digits(centims, 13);
        return true;
    }
    // An unsigned amount of 13 positions in cents; a negative one is refused.
    bool Centims(const Money& parValor)
    {
        const qint64 unitats = parValor.units();
        if (unitats < 0 || unitats >= cDeuALes13 * 100)
            return false;
        const quint64 centims = quint64(unitats) / 100 + ((quint64(unitats) % 100) * 2 >= 100 ? 1 : 0);
        if (centims >= quint64(cDeuALes13))
            return false;
        Digits(centims, 13);
        return true;
    }
    // Those cents when the amount is to be filed, else thirteen zeros.
    bool CentimsSi(bool parEsFila, const Money& parValor)
    {
        if (parEsFila)
            return Centims(parValor);
        Repeteix('0', 13);
        return true;
    }
    // The same of a value the row may not give as an amount (then refused).
    bool Signat(const std::optional<Money>& parValor) { return parValor && Signat(*parValor); }
    bool Centims(const std::optional<Money>& parValor) { return parValor && Centims(*parValor); }
    bool CentimsSi(bool parEsFila, const std::optional<Money>& parValor) { return parValor && CentimsSi(parEsFila, *parValor); }
    // A whole number zero-filled on the left (up to four digits); refused when negative or wider
    // than the field.
    bool Enter(qint64 parValor, int parAmplada)
    {
        static constexpr qint64 cLimits[] = {1, 10, 100, 1000, 10000};
        if (parValor < 0 || parValor >= cLimits[parAmplada])
            return false;
        Digits(quint64(parValor), parAmplada);
        return true;
    }
    bool Enter(const std::optional<qint64>& parValor, int parAmplada) { return parValor && Enter(*parValor, parAmplada); }
    std::ptrdiff_t Longitud() const { return fC - fInici; }

private:
    char* fInici;
    char* fC;
};

// A payee's NIF as the builder writes it: trimmed, capitals, at most nine characters and
// passing the NIF check, zero-filled on the right to nine.
bool NIFAscii(RegistreBytes& c, std::string_view parNIF)
{
    const std::string_view nif = RetallatAscii(parNIF);
    if (nif.size() > 9)
        return false;
    char16_t lletres[9];
    char bytes[9];
    for (std::size_t i = 0; i < nif.size(); ++i) {
        bytes[i] = MajusculaAscii(nif[i]);
        lletres[i] = char16_t(bytes[i]);
    }
    const QStringView text(lletres, qsizetype(nif.size()));
    if (!EsDNIAmbLletraCorrecta(text)) {
        QString comprovat = text.toString();
        QString control;
        if (!ValidaNIF(comprovat, false, control))
            return false;
    }
    c.Bytes({bytes, nif.size()});
    c.Repeteix('0', 9 - nif.size());
    return true;
}

// The characters a name of the kind keeps (the ASCII ones of the filing's text rules).
bool EsDeTipusAscii(char c, bool parAlfanumeric)
{
    if ((c >= 'A' && c <= 'Z') || c == ' ' || c == '-')
        return true;
    return parAlfanumeric && ((c >= '0' && c <= '9') || std::string_view("&,.:;_").find(c) != std::string_view::npos);
}

// The name cleaned as the filing's name rule cleans an ASCII one, cut or padded to 40; a
// name left blank is refused.
bool NomAscii(RegistreBytes& c, std::string_view parNom, bool parPersonaFisica)
{
    char nom[256];
    std::size_t n = 0;
    bool blanc = false;
    for (char u : parNom) {
        u = MajusculaAscii(u);
        if (parPersonaFisica && (u == ',' || u == '_'))
            u = ' ';
        if (!EsDeTipusAscii(u, !parPersonaFisica))
            continue;
        if (u == ' ') {
            blanc = n > 0;
            continue;
        }
        if (blanc)
            nom[n++] = ' ';
        blanc = false;
        nom[n++] = u;
    }
    if (n == 0)
        return false;
    c.TextDreta({nom, n}, 40);
    return true;
}

// A natural person's NIF or a foreigner's NIE: the trimmed id starts with a digit, X, Y or Z.
bool EsPersonaFisicaAscii(std::string_view parNIF)
{
    const std::string_view nif = RetallatAscii(parNIF);
    if (nif.empty())
        return false;
    const char c = MajusculaAscii(nif.front());
    return (c >= '0' && c <= '9') || c == 'X' || c == 'Y' || c == 'Z';
}

// A two-digit code of a whole-number column (a province, a subkey): "00" for none; false for
// a value outside 0 to 99 or of another kind.
bool DuesXifres(const tTXFilaTelematic& f, int parPosicio, qint64& parValor)
{
    const QVariant* valor = f.ValorA(parPosicio);
    if (!valor || !valor->isValid() || valor->isNull()) {
        parValor = 0;
        return true;
    }
    if (valor->typeId() != QMetaType::LongLong)
        return false;
    parValor = *static_cast<const qlonglong*>(valor->constData());
    return parValor >= 0 && parValor <= 99;
}

// "1" for a yes ("S" in either case) in a text column, else "0".
template <typename tFila>
bool SenyalAscii(const tFila& f, int parPosicio, char& parSenyal)
{
    TextAscii t;
    if (!t.Llegeix(f, parPosicio))
        return false;
    const std::string_view s = t.Tot();
    parSenyal = s.size() == 1 && MajusculaAscii(s.front()) == 'S' ? '1' : '0';
    return true;
}

// The payee table's row as a row of values holds it: every value reads as an amount and a
// whole number.
class ColumnesFila {
public:
    explicit ColumnesFila(const tTXFilaTelematic& parFila) : fFila(parFila) {}
    bool Nul(int parPosicio) const
    {
        const QVariant* valor = fFila.ValorA(parPosicio);
        return !valor || !valor->isValid() || valor->isNull();
    }
    std::optional<qint64> Enter(int parPosicio) const { return EnterColumna(fFila, parPosicio); }
    std::optional<Money> Import(int parPosicio) const { return ImportColumna(fFila, parPosicio); }
    bool Text(int parPosicio, TextAscii& parText) const { return parText.Llegeix(fFila, parPosicio); }
    bool DuesXifres(int parPosicio, qint64& parValor) const { return ::DuesXifres(fFila, parPosicio, parValor); }
    const tTXFilaTelematic& Fila() const { return fFila; }

private:
    const tTXFilaTelematic& fFila;
};

// The same row as a view of the query gives it: NULL and no column read as none, a whole
// number and an amount as their own kind only (any other kind leaves the row to the values).
// The numbers of the row's columns are read at once.
class ColumnesVista {
public:
    ColumnesVista(const DbRowView& parVista, std::span<const int> parPosicions) : fVista(parVista)
    {
        fEnLot = parVista.Count() <= int(std::size(fCeles));
        if (fEnLot)
            parVista.Cells(parPosicions, fCeles);
    }
    bool Nul(int parPosicio) const
    {
        if (parPosicio < 0)
            return true;
        return fEnLot ? fCeles[parPosicio].Is == DbCell::Null : fVista.IsNull(parPosicio);
    }
    std::optional<qint64> Enter(int parPosicio) const
    {
        const DbCell cela = Cela(parPosicio);
        if (cela.Is == DbCell::Integer)
            return cela.Value;
        if (cela.Is == DbCell::Null)
            return 0;
        return std::nullopt;
    }
    std::optional<Money> Import(int parPosicio) const
    {
        const DbCell cela = Cela(parPosicio);
        if (cela.Is == DbCell::Amount)
            return Money::fromUnits(cela.Value);
        if (cela.Is == DbCell::Null)
            return Money();
        return std::nullopt;
    }
    bool Text(int parPosicio, TextAscii& parText) const { return parText.Llegeix(fVista, parPosicio); }
    bool DuesXifres(int parPosicio, qint64& parValor) const
    {
        parValor = 0;
        const DbCell cela = Cela(parPosicio);
        if (cela.Is == DbCell::Null)
            return true;
        if (cela.Is != DbCell::Integer)
            return false;
        parValor = cela.Value;
        return parValor >= 0 && parValor <= 99;
    }
    const DbRowView& Fila() const { return fVista; }

private:
    DbCell Cela(int parPosicio) const
    {
        if (parPosicio < 0)
            return {};
        if (fEnLot)
            return fCeles[parPosicio];
        if (fVista.IsNull(parPosicio))
            return {};
        if (const std::optional<qint64> enter = fVista.Integer(parPosicio))
            return {DbCell::Integer, *enter};
        if (const std::optional<Money> import = fVista.Amount(parPosicio))
            return {DbCell::Amount, import->units()};
        return {DbCell::Other, 0};
    }

    const DbRowView& fVista;
    bool fEnLot = false;
    // By the query's column (those of the payee's record read).
    DbCell fCeles[128];
};

}  // namespace

Model190PayeeBytes::Model190PayeeBytes(const tTXNomsFila* parTaula, const QByteArray& parCapcalera)
    : fCapcalera(parCapcalera)
{
    static_assert(std::size(cColumnes190A) == cColumnes);
    for (int i = 0; i < cColumnes; ++i) {
        const char16_t* nom = cColumnes190A[i];
        const QString text = QString::fromRawData(reinterpret_cast<const QChar*>(nom),
                                                  qsizetype(std::char_traits<char16_t>::length(nom)));
        fPosicions[std::size_t(i)] = parTaula ? parTaula->Posicio(text) : -1;
        if (fPosicions[std::size_t(i)] >= 0)
            fColumnesLlegides.push_back(fPosicions[std::size_t(i)]);
    }
}

bool Model190PayeeBytes::Escriu(const tTXFilaTelematic& parFila, char* parDesti) const
{
    return EscriuDe(ColumnesFila(parFila), parDesti);
}

bool Model190PayeeBytes::Escriu(const DbRowView& parFila, char* parDesti) const
{
    return EscriuDe(ColumnesVista(parFila, fColumnesLlegides), parDesti);
}

std::optional<bool> Model190PayeeBytes::TotZero(const DbRowView& parFila) const
{
    for (const Columna columna : {cPerDin, cRetPrac, cPerEsp, cIngCta1, cIngCta2, cPrestIL, cRpiceIL, cPespIL, cICteIL, cICtrIL}) {
        const int posicio = Posicio(columna);
        if (posicio < 0)
            continue;
        if (const std::optional<Money> import = parFila.Amount(posicio)) {
            if (import->units() != 0)
                return false;
        } else if (!parFila.IsNull(posicio)) {
            return std::nullopt;
        }
    }
    return true;
}

template <typename tColumnes>
bool Model190PayeeBytes::EscriuDe(const tColumnes& f, char* parDesti) const
{
    if (fCapcalera.size() != 17)
        return false;
    RegistreBytes c(parDesti);
    c.Bytes({fCapcalera.constData(), 17});
    TextAscii nif, representant, nom, clauText;
    if (!f.Text(Posicio(cNif), nif) || !f.Text(Posicio(cNifRep), representant) || !f.Text(Posicio(cNom), nom)
        || !f.Text(Posicio(cClau), clauText))
        return false;
    const bool senseNIF = nif.Retallat().empty();
    const bool senseRepresentant = representant.Retallat().empty();
    // A minor without a NIF of his own is filed by his representative's; anyone else by his own.
    if (senseNIF && senseRepresentant)
        return false;
    if (senseNIF)
        c.Repeteix(' ', 9);
    else if (!NIFAscii(c, nif.Tot()))
        return false;
    if (senseRepresentant)
        c.Repeteix(' ', 9);
    else if (!NIFAscii(c, representant.Tot()))
        return false;
    if (!NomAscii(c, nom.Tot(), EsPersonaFisicaAscii(senseNIF ? representant.Tot() : nif.Tot())))
        return false;
    qint64 provincia = 0, subclau = 0;
    if (!f.DuesXifres(Posicio(cProvincia), provincia) || !f.DuesXifres(Posicio(cSubclau), subclau))
        return false;
    c.Digits(quint64(provincia), 2);
    const std::string_view clauRetallada = clauText.Retallat();
    if (clauRetallada.size() != 1)
        return false;
    const char clau = MajusculaAscii(clauRetallada.front());
    if (clau < 'A' || clau > 'L')
        return false;
    c.Caracter(clau);
    c.Digits(quint64(subclau), 2);

    const std::optional<Money> perDin = f.Import(Posicio(cPerDin));
    const std::optional<Money> perEsp = f.Import(Posicio(cPerEsp));
    // Withholding only on a monetary perception above zero; payments on account in kind
    // whenever the perception in kind is not negative.
    if (!c.Signat(perDin))
        return false;
    if (!c.CentimsSi(perDin->units() > 0, f.Import(Posicio(cRetPrac))) || !c.Signat(perEsp)
        || !c.CentimsSi(perEsp->units() >= 0, f.Import(Posicio(cIngCta1))))
        return false;
    if (!c.Centims(f.Import(Posicio(cIngCta2))) || !c.Enter(f.Enter(Posicio(cExercici)), 4))
        return false;
    const bool rendaSenseResidencia = clau >= 'H';
    c.Caracter(!rendaSenseResidencia && (provincia == 51 || provincia == 52) ? '1' : '0');

    if (clau == 'A' || clau == 'C' || (clau == 'B' && (subclau == 1 || subclau == 3))) {
        // The personal data: birth year, family situation, spouse, disability, relation,
        // mobility, reductions and expenses, descendants and ascendants, the housing loan.
        if (f.Nul(Posicio(cAnyNaix))) {
            c.Repeteix(' ', 4);
        } else {
            const std::optional<qint64> any = f.Enter(Posicio(cAnyNaix));
            if (!any || *any < 0 || *any > 9999)
                return false;
            char digits[8];
            const auto fi = std::to_chars(digits, digits + sizeof digits, *any);
            if (!c.Codi({digits, std::size_t(fi.ptr - digits)}, 4))
                return false;
        }
        TextAscii text;
        if (!f.Text(Posicio(cSitFam), text) || !c.Codi(text.Retallat(), 1))
            return false;
        if (!f.Text(Posicio(cNifCony), text) || !c.Codi(text.Retallat(), 9))
            return false;
        if (!f.Text(Posicio(cMinusv), text) || !c.Codi(text.Retallat(), 1))
            return false;
        if (!c.Enter(f.Enter(Posicio(cRelLab)), 1))
            return false;
        c.Caracter(' ');
        char senyal = '0';
        if (!SenyalAscii(f.Fila(), Posicio(cMovili), senyal))
            return false;
        c.Caracter(senyal);
        for (const Columna columna : {cReduc, cGasDed, cPenCom, cAnuAli})
            if (!c.Centims(f.Import(Posicio(columna))))
                return false;
        for (const Columna columna : {cHM3A, cHM3AEnt})
            if (!c.Enter(f.Enter(Posicio(columna)), 1))
                return false;
        for (const Columna columna : {cHRes, cHResEnt, cH3365, cH3365Ent, cHMovr, cHMovrEnt, cH65M, cH65MEnt})
            if (!c.Enter(f.Enter(Posicio(columna)), 2))
                return false;
        for (const Columna columna : {cAM75A, cAM75AEnt, cA75MA, cA75MAEnt, cA3365, cA3365Ent, cAMovr, cAMovrEnt,
                                      cA65M, cA65MEnt, cCompHij1, cCompHij2, cCompHij3})
            if (!c.Enter(f.Enter(Posicio(columna)), 1))
                return false;
        if (!SenyalAscii(f.Fila(), Posicio(cPresviv), senyal))
            return false;
        c.Caracter(senyal);
    } else {
        c.Repeteix('0', 5);
        c.Repeteix(' ', 9);
        c.Repeteix('0', 2);
        c.Caracter(' ');
        c.Repeteix('0', 1 + 13);
        // Key E keeps its deductible expenses in the additional data.
        if (clau == 'E' && (subclau == 1 || subclau == 2)) {
            if (!c.Centims(f.Import(Posicio(cGasDed))))
                return false;
        } else {
            c.Repeteix('0', 13);
        }
        c.Repeteix('0', 13 + 13 + 1 + 1 + 16 + 14);
    }

    // The incapacity amounts, of key A and of key B subkey 1.
    if (clau == 'A' || (clau == 'B' && subclau == 1)) {
        const std::optional<Money> prestacio = f.Import(Posicio(cPrestIL));
        if (!c.Signat(prestacio))
            return false;
        if (!c.CentimsSi(prestacio->units() > 0, f.Import(Posicio(cRpiceIL))))
            return false;
    } else {
        c.Caracter(' ');
        c.Repeteix('0', 13 + 13);
    }
    if (clau == 'A') {
        if (!c.Signat(f.Import(Posicio(cPespIL))) || !c.Centims(f.Import(Posicio(cICteIL)))
            || !c.Centims(f.Import(Posicio(cICtrIL))))
            return false;
    } else {
        c.Caracter(' ');
        c.Repeteix('0', 13 + 13 + 13);
    }
    const std::ptrdiff_t longitud = c.Longitud();
    if (longitud > 500)
        return false;
    c.Repeteix(' ', std::size_t(500 - longitud));
    c.Bytes("\r\n");
    return true;
}

#include "ComponentStream.h"

#include "CodePages.h"

#include <QtEndian>

#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <vector>

namespace {

const QByteArray kSignaturaStream("TPF0");

// Bytes in, bounds checked at every step.
class LectorBytesStream {
public:
    LectorBytesStream(const QByteArray& parDades, const QSet<QByteArray>* parClasses, const TLimitsStream& parLimits)
        : fDades(parDades), fClasses(parClasses), fLimits(parLimits)
    {
    }

    qint64 Offset() const { return fPos; }
    bool AlFinal() const { return fPos >= fDades.size(); }

    [[noreturn]] void Falla(const QString& parFalta, qint64 parOffset = -1) const
    {
        throw EStreamDanyat(parOffset < 0 ? fPos : parOffset, parFalta);
    }

    void Necessita(qint64 parBytes) const
    {
        if (parBytes < 0 || parBytes > fDades.size() - fPos)
            Falla(QStringLiteral("longitud %1 mayor que lo que queda (%2)").arg(parBytes).arg(fDades.size() - fPos));
    }

    quint8 Byte()
    {
        Necessita(1);
        return static_cast<quint8>(fDades[fPos++]);
    }
    quint8 MiraByte() const
    {
        Necessita(1);
        return static_cast<quint8>(fDades[fPos]);
    }
    QByteArray Bytes(qint64 parN)
    {
        Necessita(parN);
        QByteArray r = fDades.mid(fPos, parN);
        fPos += parN;
        return r;
    }
    template <class T>
    T Numero()
    {
        Necessita(sizeof(T));
        T v = qFromLittleEndian<T>(fDades.constData() + fPos);
        fPos += sizeof(T);
        return v;
    }
    QByteArray CadenaCurta() { return Bytes(Byte()); }
    // A short string that repeats from object to object (a class, a property or an identifier):
    // allocated once, then shared.
    QByteArray NomRepetit()
    {
        const int n = Byte();
        Necessita(n);
        const char* nom = fDades.constData() + fPos;
        QByteArray& entrada = fNoms[qHash(QByteArrayView(nom, n)) % fNoms.size()];
        if (entrada.size() != n || std::memcmp(entrada.constData(), nom, n) != 0)
            entrada = QByteArray(nom, n);
        fPos += n;
        return entrada;
    }
    qint64 LongitudLlarga()
    {
        const qint64 offset = fPos;
        const qint32 n = Numero<qint32>();
        if (n < 0)
            Falla(QStringLiteral("longitud negativa %1").arg(n), offset);
        return n;
    }

    void Entra()
    {
        if (++fProfunditat > fLimits.ProfunditatMaxima)
            Falla(QStringLiteral("anidamiento mayor que %1").arg(fLimits.ProfunditatMaxima));
    }
    void Surt() { --fProfunditat; }

    TValorStream Valor()
    {
        const qint64 inici = fPos;
        TValorStream v;
        const quint8 tipus = Byte();
        if (tipus > static_cast<quint8>(TTipusValor::vaDouble))
            Falla(QStringLiteral("tipo de valor desconocido %1").arg(tipus), inici);
        v.Tipus = static_cast<TTipusValor>(tipus);
        switch (v.Tipus) {
        case TTipusValor::vaNull:
            Falla(QStringLiteral("fin de lista donde se esperaba un valor"), inici);
        case TTipusValor::vaList:
            Entra();
            while (MiraByte() != 0)
                v.Llista.append(Valor());
            Byte();
            Surt();
            break;
        case TTipusValor::vaInt8: v.Enter = static_cast<qint8>(Byte()); break;
        case TTipusValor::vaInt16: v.Enter = Numero<qint16>(); break;
        case TTipusValor::vaInt32: v.Enter = Numero<qint32>(); break;
        case TTipusValor::vaInt64:
        case TTipusValor::vaCurrency: v.Enter = Numero<qint64>(); break;
        case TTipusValor::vaExtended: v.Bytes = Bytes(10); break;
        case TTipusValor::vaSingle: v.Bytes = Bytes(4); break;
        case TTipusValor::vaDate:
        case TTipusValor::vaDouble: v.Bytes = Bytes(8); break;
        case TTipusValor::vaString: v.Bytes = CadenaCurta(); break;
        case TTipusValor::vaIdent: v.Bytes = NomRepetit(); break;
        case TTipusValor::vaFalse:
        case TTipusValor::vaTrue:
        case TTipusValor::vaNil: break;
        case TTipusValor::vaBinary:
        case TTipusValor::vaLString:
        case TTipusValor::vaUTF8String: v.Bytes = Bytes(LongitudLlarga()); break;
        case TTipusValor::vaWString: {
            const qint64 n = LongitudLlarga();
            if (n > (fDades.size() - fPos) / 2)
                Falla(QStringLiteral("longitud %1 mayor que lo que queda (%2)").arg(n * 2).arg(fDades.size() - fPos));
            v.Bytes = Bytes(n * 2);
            break;
        }
        case TTipusValor::vaSet:
            for (QByteArray m = NomRepetit(); !m.isEmpty(); m = NomRepetit())
                v.Membres.append(m);
            break;
        case TTipusValor::vaCollection:
            Entra();
            while (MiraByte() != 0) {
                TElementColeccio e;
                const quint8 k = MiraByte();
                if (k == static_cast<quint8>(TTipusValor::vaInt8) || k == static_cast<quint8>(TTipusValor::vaInt16)
                    || k == static_cast<quint8>(TTipusValor::vaInt32))
                    e.Index = Valor();
                if (Byte() != static_cast<quint8>(TTipusValor::vaList))
                    Falla(QStringLiteral("elemento de colección sin marca de lista"), fPos - 1);
                e.Propietats = Propietats();
                v.Coleccio.append(std::move(e));
            }
            Byte();
            Surt();
            break;
        }
        return v;
    }

    // Gathered in a buffer kept for each nesting level, then moved into a list of the exact
    // size: a list grown one property at a time reallocates several times an object.
    QList<TPropietatStream> Propietats()
    {
        NivellBorrador nivell(*this);
        std::vector<TPropietatStream>& borrador = nivell.Borrador();
        while (MiraByte() != 0) {
            TPropietatStream p;
            p.Nom = NomRepetit();
            p.Valor = Valor();
            borrador.push_back(std::move(p));
        }
        Byte();
        QList<TPropietatStream> r;
        r.reserve(qsizetype(borrador.size()));
        for (TPropietatStream& p : borrador)
            r.append(std::move(p));
        return r;
    }

    TObjecteStream Objecte()
    {
        Entra();
        TObjecteStream o;
        o.Offset = fPos;
        if ((MiraByte() & 0xF0) == 0xF0) {
            o.Prefix = Byte();
            if (*o.Prefix & 0x02) {
                o.Posicio = Valor();
                if (!o.Posicio->EsEnter())
                    Falla(QStringLiteral("posición de hijo no entera"));
            }
        }
        const qint64 offsetClasse = fPos;
        o.Classe = NomRepetit();
        if (o.Classe.isEmpty())
            Falla(QStringLiteral("nombre de clase vacío"), offsetClasse);
        if (fClasses && !fClasses->contains(o.Classe))
            Falla(QStringLiteral("clase desconocida %1").arg(QString::fromLatin1(o.Classe)), offsetClasse);
        o.Nom = CadenaCurta();
        o.Propietats = Propietats();
        while (MiraByte() != 0) {
            if (!fParcial) {
                o.Fills.append(Objecte());
                continue;
            }
            // Reading what can be read: a child that fails is left out and the reading stops,
            // every object read before it kept.
            try {
                o.Fills.append(Objecte());
            } catch (const EStreamDanyat& error) {
                fFallada = error;
            }
            if (fFallada)
                return o;
        }
        Byte();
        Surt();
        return o;
    }

    void PosaParcial() { fParcial = true; }
    const std::optional<EStreamDanyat>& Fallada() const { return fFallada; }

private:
    class NivellBorrador {
    public:
        explicit NivellBorrador(LectorBytesStream& parLector) : fLector(parLector)
        {
            if (fLector.fBorradors.size() <= fLector.fNivellBorrador)
                fLector.fBorradors.emplace_back();
            fBorrador = &fLector.fBorradors[fLector.fNivellBorrador++];
        }
        ~NivellBorrador()
        {
            fBorrador->clear();
            --fLector.fNivellBorrador;
        }
        std::vector<TPropietatStream>& Borrador() { return *fBorrador; }

    private:
        LectorBytesStream& fLector;
        std::vector<TPropietatStream>* fBorrador;
    };

    // std::deque keeps each level's buffer in place while deeper levels are added.
    std::deque<std::vector<TPropietatStream>> fBorradors;
    size_t fNivellBorrador = 0;
    std::array<QByteArray, 256> fNoms;
    const QByteArray& fDades;
    const QSet<QByteArray>* fClasses;
    TLimitsStream fLimits;
    qint64 fPos = 0;
    int fProfunditat = 0;
    bool fParcial = false;
    std::optional<EStreamDanyat> fFallada;
};

void EscriuCadenaCurta(QByteArray& parSortida, const QByteArray& parBytes)
{
    const qsizetype n = qMin<qsizetype>(parBytes.size(), 255);
    parSortida.append(static_cast<char>(n));
    parSortida.append(parBytes.constData(), n);
}

template <class T>
void EscriuNumero(QByteArray& parSortida, T parValor)
{
    char buffer[sizeof(T)];
    qToLittleEndian<T>(parValor, buffer);
    parSortida.append(buffer, sizeof(T));
}

void EscriuPropietats(QByteArray& parSortida, const QList<TPropietatStream>& parPropietats)
{
    for (const TPropietatStream& p : parPropietats)
        EscriuPropietatStream(parSortida, p.Nom, p.Valor);
    parSortida.append('\0');
}

void EscriuObjecte(QByteArray& parSortida, const TObjecteStream& parObjecte)
{
    if (parObjecte.Prefix) {
        parSortida.append(static_cast<char>(*parObjecte.Prefix));
        if ((*parObjecte.Prefix & 0x02) && parObjecte.Posicio)
            EscriuValorStream(parSortida, *parObjecte.Posicio);
    }
    EscriuCapcaleraObjecte(parSortida, parObjecte.Classe, parObjecte.Nom);
    EscriuPropietats(parSortida, parObjecte.Propietats);
    for (const TObjecteStream& f : parObjecte.Fills)
        EscriuObjecte(parSortida, f);
    parSortida.append('\0');
}

}  // namespace

EStreamDanyat::EStreamDanyat(qint64 parOffset, const QString& parFalta)
    : EM72Error(QStringLiteral("Posición %1: %2").arg(parOffset).arg(parFalta)), fOffset(parOffset), fFalta(parFalta)
{
}

TValorStream TValorStream::DeEnter(qint64 parValor)
{
    TValorStream v;
    v.Enter = parValor;
    if (parValor >= -128 && parValor <= 127)
        v.Tipus = TTipusValor::vaInt8;
    else if (parValor >= -32768 && parValor <= 32767)
        v.Tipus = TTipusValor::vaInt16;
    else if (parValor >= INT32_MIN && parValor <= INT32_MAX)
        v.Tipus = TTipusValor::vaInt32;
    else
        v.Tipus = TTipusValor::vaInt64;
    return v;
}

TValorStream TValorStream::DeBoolea(bool parValor)
{
    TValorStream v;
    v.Tipus = parValor ? TTipusValor::vaTrue : TTipusValor::vaFalse;
    return v;
}

TValorStream TValorStream::DeIdentificador(const QByteArray& parNom)
{
    TValorStream v;
    v.Tipus = TTipusValor::vaIdent;
    v.Bytes = parNom;
    return v;
}

TValorStream TValorStream::DeCadena(const QString& parText)
{
    TValorStream v;
    if (CapEnCodePage(parText, CodePage::Windows1252)) {
        v.Bytes = CodificaCodePage(parText, CodePage::Windows1252);
        v.Tipus = v.Bytes.size() <= 255 ? TTipusValor::vaString : TTipusValor::vaLString;
    } else {
        // What the ANSI page cannot hold goes as a wide string, as the old writer did.
        v.Tipus = TTipusValor::vaWString;
        for (QChar c : parText)
            EscriuNumero<quint16>(v.Bytes, c.unicode());
    }
    return v;
}

TValorStream TValorStream::DeLlistaCadenes(const QStringList& parLinies)
{
    TValorStream v;
    v.Tipus = TTipusValor::vaList;
    for (const QString& l : parLinies)
        v.Llista.append(DeCadena(l));
    return v;
}

TValorStream TValorStream::DeBinari(const QByteArray& parDades)
{
    TValorStream v;
    v.Tipus = TTipusValor::vaBinary;
    v.Bytes = parDades;
    return v;
}

TValorStream TValorStream::DeConjunt(const QList<QByteArray>& parMembres)
{
    TValorStream v;
    v.Tipus = TTipusValor::vaSet;
    v.Membres = parMembres;
    return v;
}

// 80-bit extended: 64-bit mantissa with its integer bit, 15-bit exponent biased by 16383.
TValorStream TValorStream::DeExtended(long double parValor)
{
    TValorStream v;
    v.Tipus = TTipusValor::vaExtended;
    quint64 mantissa = 0;
    quint16 exponent = 0;
    if (parValor != 0) {
        const bool negatiu = parValor < 0;
        int e = 0;
        const long double f = std::frexp(std::fabs(parValor), &e);  // f in [0.5, 1)
        mantissa = static_cast<quint64>(std::ldexp(f, 64));
        exponent = static_cast<quint16>(e - 1 + 16383) | (negatiu ? 0x8000 : 0);
    }
    EscriuNumero<quint64>(v.Bytes, mantissa);
    EscriuNumero<quint16>(v.Bytes, exponent);
    return v;
}

bool TValorStream::EsEnter() const
{
    return Tipus == TTipusValor::vaInt8 || Tipus == TTipusValor::vaInt16 || Tipus == TTipusValor::vaInt32
           || Tipus == TTipusValor::vaInt64;
}

bool TValorStream::EsBoolea() const { return Tipus == TTipusValor::vaFalse || Tipus == TTipusValor::vaTrue; }

bool TValorStream::EsCadena() const
{
    return Tipus == TTipusValor::vaString || Tipus == TTipusValor::vaLString || Tipus == TTipusValor::vaWString
           || Tipus == TTipusValor::vaUTF8String;
}

bool TValorStream::EsFloat() const
{
    return EsEnter() || Tipus == TTipusValor::vaExtended || Tipus == TTipusValor::vaSingle
           || Tipus == TTipusValor::vaDate || Tipus == TTipusValor::vaDouble;
}

QString TValorStream::Cadena() const
{
    switch (Tipus) {
    case TTipusValor::vaString:
    case TTipusValor::vaLString: return DescodificaCodePage(Bytes, CodePage::Windows1252);
    case TTipusValor::vaUTF8String: return QString::fromUtf8(Bytes);
    case TTipusValor::vaWString: {
        QString r;
        for (qsizetype i = 0; i + 1 < Bytes.size(); i += 2)
            r.append(QChar(qFromLittleEndian<quint16>(Bytes.constData() + i)));
        return r;
    }
    default: return {};
    }
}

QStringList TValorStream::LlistaCadenes() const
{
    QStringList r;
    for (const TValorStream& v : Llista) {
        if (!v.EsCadena())
            throw EValorStream(QStringLiteral("se esperaba un texto en la lista"));
        r.append(v.Cadena());
    }
    return r;
}

long double TValorStream::Float() const
{
    switch (Tipus) {
    case TTipusValor::vaExtended: {
        const quint64 mantissa = qFromLittleEndian<quint64>(Bytes.constData());
        const quint16 se = qFromLittleEndian<quint16>(Bytes.constData() + 8);
        if (mantissa == 0)
            return 0;
        const long double r = std::ldexp(static_cast<long double>(mantissa), int(se & 0x7FFF) - 16383 - 63);
        return (se & 0x8000) ? -r : r;
    }
    case TTipusValor::vaSingle: {
        float f;
        const quint32 b = qFromLittleEndian<quint32>(Bytes.constData());
        std::memcpy(&f, &b, 4);
        return f;
    }
    case TTipusValor::vaDate:
    case TTipusValor::vaDouble: {
        double d;
        const quint64 b = qFromLittleEndian<quint64>(Bytes.constData());
        std::memcpy(&d, &b, 8);
        return d;
    }
    default: return static_cast<long double>(Enter);
    }
}

bool TValorStream::operator==(const TValorStream& parAltre) const
{
    return Tipus == parAltre.Tipus && Enter == parAltre.Enter && Bytes == parAltre.Bytes && Membres == parAltre.Membres
           && Llista == parAltre.Llista && Coleccio == parAltre.Coleccio;
}

void EscriuValorStream(QByteArray& parSortida, const TValorStream& parValor)
{
    parSortida.append(static_cast<char>(parValor.Tipus));
    switch (parValor.Tipus) {
    case TTipusValor::vaNull:
    case TTipusValor::vaFalse:
    case TTipusValor::vaTrue:
    case TTipusValor::vaNil: break;
    case TTipusValor::vaList:
        for (const TValorStream& v : parValor.Llista)
            EscriuValorStream(parSortida, v);
        parSortida.append('\0');
        break;
    case TTipusValor::vaInt8: parSortida.append(static_cast<char>(static_cast<qint8>(parValor.Enter))); break;
    case TTipusValor::vaInt16: EscriuNumero<qint16>(parSortida, static_cast<qint16>(parValor.Enter)); break;
    case TTipusValor::vaInt32: EscriuNumero<qint32>(parSortida, static_cast<qint32>(parValor.Enter)); break;
    case TTipusValor::vaInt64:
    case TTipusValor::vaCurrency: EscriuNumero<qint64>(parSortida, parValor.Enter); break;
    case TTipusValor::vaExtended:
    case TTipusValor::vaSingle:
    case TTipusValor::vaDate:
    case TTipusValor::vaDouble: parSortida.append(parValor.Bytes); break;
    case TTipusValor::vaString:
    case TTipusValor::vaIdent: EscriuCadenaCurta(parSortida, parValor.Bytes); break;
    case TTipusValor::vaBinary:
    case TTipusValor::vaLString:
    case TTipusValor::vaUTF8String:
        EscriuNumero<qint32>(parSortida, static_cast<qint32>(parValor.Bytes.size()));
        parSortida.append(parValor.Bytes);
        break;
    case TTipusValor::vaWString:
        EscriuNumero<qint32>(parSortida, static_cast<qint32>(parValor.Bytes.size() / 2));
        parSortida.append(parValor.Bytes);
        break;
    case TTipusValor::vaSet:
        for (const QByteArray& m : parValor.Membres)
            EscriuCadenaCurta(parSortida, m);
        parSortida.append('\0');
        break;
    case TTipusValor::vaCollection:
        for (const TElementColeccio& e : parValor.Coleccio) {
            if (e.Index)
                EscriuValorStream(parSortida, *e.Index);
            parSortida.append(static_cast<char>(TTipusValor::vaList));
            EscriuPropietats(parSortida, e.Propietats);
        }
        parSortida.append('\0');
        break;
    }
}

TObjecteStream LlegeixStreamComponents(const QByteArray& parDades, const QSet<QByteArray>* parClasses,
                                       const TLimitsStream& parLimits)
{
    LectorBytesStream lector(parDades, parClasses, parLimits);
    if (!parDades.startsWith(kSignaturaStream))
        lector.Falla(QStringLiteral("falta la firma TPF0"), 0);
    lector.Bytes(kSignaturaStream.size());
    TObjecteStream arrel = lector.Objecte();
    if (!lector.AlFinal())
        lector.Falla(QStringLiteral("datos después del objeto raíz"));
    return arrel;
}

TObjecteStream LlegeixStreamComponentsParcial(const QByteArray& parDades, const QSet<QByteArray>* parClasses,
                                              std::optional<EStreamDanyat>& parFallada)
{
    LectorBytesStream lector(parDades, parClasses, {});
    lector.PosaParcial();
    parFallada.reset();
    try {
        if (!parDades.startsWith(kSignaturaStream))
            lector.Falla(QStringLiteral("falta la firma TPF0"), 0);
        lector.Bytes(kSignaturaStream.size());
        TObjecteStream arrel = lector.Objecte();
        parFallada = lector.Fallada();
        if (!parFallada && !lector.AlFinal())
            lector.Falla(QStringLiteral("datos después del objeto raíz"));
        return arrel;
    } catch (const EStreamDanyat& error) {
        parFallada = error;
        return {};
    }
}

void EscriuSignaturaStream(QByteArray& parSortida) { parSortida.append(kSignaturaStream); }

void EscriuCapcaleraObjecte(QByteArray& parSortida, const QByteArray& parClasse, const QByteArray& parNom)
{
    EscriuCadenaCurta(parSortida, parClasse);
    EscriuCadenaCurta(parSortida, parNom);
}

void EscriuPropietatStream(QByteArray& parSortida, const QByteArray& parNom, const TValorStream& parValor)
{
    EscriuCadenaCurta(parSortida, parNom);
    EscriuValorStream(parSortida, parValor);
}

QByteArray EscriuStreamComponents(const TObjecteStream& parArrel)
{
    QByteArray r = kSignaturaStream;
    EscriuObjecte(r, parArrel);
    return r;
}

/*
 * Reads and writes a tree of components in the binary TPF0 form. Impl holds one cursor over the
 * input and consumes it strictly forward: the signature, then for an object its header, its
 * properties up to a zero byte and its children up to another. A caller either pulls these parts
 * one by one or lets Objecte build the whole tree, or SaltaObjecte check it. The writers produce
 * the same layout, from a tree or property by property. Damage met while reading surfaces as
 * EStreamDanyat with the offset.
 */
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

}  // namespace

// Bytes in, bounds checked at every step.
class TLectorStream::Impl {
public:
    // The bytes and the class set are kept by reference and by pointer, not copied: both must
    // outlive the reader.
    Impl(const QByteArray& parDades, const QSet<QByteArray>* parClasses, const TLimitsStream& parLimits)
        : fDades(parDades), fClasses(parClasses), fLimits(parLimits)
    {
    }

    qint64 Offset() const { return fPos; }
    bool AlFinal() const { return fPos >= fDades.size(); }

    void Signatura()
    {
        if (!fDades.startsWith(kSignaturaStream))
            Falla(QStringLiteral("falta la firma TPF0"), 0);
        Salta(kSignaturaStream.size());
    }

    // A negative offset stands for the current position; callers pass their own when the cursor
    // has already moved past the faulty field.
    [[noreturn]] void Falla(const QString& parFalta, qint64 parOffset = -1) const
    {
        throw EStreamDanyat(parOffset < 0 ? fPos : parOffset, parFalta);
    }

    void Necessita(qint64 parBytes) const
    {
        // Compares with what is left instead of adding parBytes to fPos, so a huge length cannot
        // overflow the sum. A negative length fails too.
        if (parBytes < 0 || parBytes > fDades.size() - fPos) [[unlikely]]
            FallaLongitud(parBytes);
    }
    // Kept out of line so that the message building does not weigh on Necessita, which runs before
    // every read.
    [[noreturn, gnu::noinline, gnu::cold]] void FallaLongitud(qint64 parBytes) const
    {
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
    // Into a value's buffer, keeping its allocation when it is its own.
    void BytesA(QByteArray& parDesti, qint64 parN)
    {
        // The check comes before the resize, so a damaged length fails without allocating a buffer
        // of that size.
        Necessita(parN);
        parDesti.resize(parN);
        std::memcpy(parDesti.data(), fDades.constData() + fPos, size_t(parN));
        fPos += parN;
    }
    void Salta(qint64 parN)
    {
        Necessita(parN);
        fPos += parN;
    }
    template <class T>
    T Numero()
    {
        Necessita(sizeof(T));
        T v = qFromLittleEndian<T>(fDades.constData() + fPos);
        fPos += sizeof(T);
        return v;
    }
    QByteArrayView VistaCurta()
    {
        // One length byte, so 0 to 255 characters. The view points into the input and copies
        // nothing; it stays valid only as long as the input's bytes do.
        const int n = Byte();
        Necessita(n);
        const QByteArrayView r(fDades.constData() + fPos, n);
        fPos += n;
        return r;
    }
    // A short string that repeats from object to object (a class, a property or an identifier):
    // allocated once, then shared.
    QByteArray NomRepetit()
    {
        const int n = Byte();
        Necessita(n);
        const char* nom = fDades.constData() + fPos;
        // A cache of 256 slots picked by hash. On a collision the slot takes a new array instead
        // of being overwritten in place, so names handed out earlier keep their contents; the
        // displaced name is simply allocated again the next time it comes.
        QByteArray& entrada = fNoms[qHash(QByteArrayView(nom, n)) % fNoms.size()];
        if (entrada.size() != n || std::memcmp(entrada.constData(), nom, n) != 0)
            entrada = QByteArray(nom, n);
        fPos += n;
        return entrada;
    }
    qint64 LongitudLlarga()
    {
        // Remembered before the read so that a negative length is reported at its own field. The
        // result is widened to 64 bits, which lets a caller double it without overflow.
        const qint64 offset = fPos;
        const qint32 n = Numero<qint32>();
        if (n < 0)
            Falla(QStringLiteral("longitud negativa %1").arg(n), offset);
        return n;
    }

    void Entra()
    {
        // Objects, lists and collections all count as levels. They are read by recursion, so this
        // limit also bounds the stack; a depth equal to the limit is still accepted. Each call
        // needs its Surt when the closing zero byte is consumed.
        if (++fProfunditat > fLimits.ProfunditatMaxima)
            Falla(QStringLiteral("anidamiento mayor que %1").arg(fLimits.ProfunditatMaxima));
    }
    void Surt() { --fProfunditat; }

    // One value: kept in *parValor (its buffers reused) when kGuarda, else only checked. Both
    // ways meet the same faults at the same offsets.
    template <bool kGuarda>
    void Valor(TValorStream* parValor)
    {
        const qint64 inici = fPos;
        const quint8 tipus = Byte();
        // The switch below has no default and relies on this test to keep out kind bytes beyond
        // the last known one.
        if (tipus > static_cast<quint8>(TTipusValor::vaDouble))
            Falla(QStringLiteral("tipo de valor desconocido %1").arg(tipus), inici);
        const auto t = static_cast<TTipusValor>(tipus);
        if constexpr (kGuarda)
            Buida(*parValor, t);
        switch (t) {
        case TTipusValor::vaNull:
            Falla(QStringLiteral("fin de lista donde se esperaba un valor"), inici);
        case TTipusValor::vaList: {
            Entra();
            qsizetype n = 0;
            while (MiraByte() != 0) {
                if constexpr (kGuarda) {
                    parValor->Llista.emplaceBack();
                    // Buida emptied the list, so n advances in step with the added elements. The
                    // element is read in place, with no temporary to copy.
                    Valor<true>(&parValor->Llista[n++]);
                } else {
                    Valor<false>(nullptr);
                }
            }
            Byte();
            Surt();
            break;
        }
        // The cast to qint8 keeps the sign: byte 0xFF becomes -1, not 255.
        case TTipusValor::vaInt8: Enter<kGuarda>(parValor, static_cast<qint8>(Byte())); break;
        case TTipusValor::vaInt16: Enter<kGuarda>(parValor, Numero<qint16>()); break;
        case TTipusValor::vaInt32: Enter<kGuarda>(parValor, Numero<qint32>()); break;
        // A currency value keeps its raw 64-bit integer, with no scaling applied.
        case TTipusValor::vaInt64:
        case TTipusValor::vaCurrency: Enter<kGuarda>(parValor, Numero<qint64>()); break;
        // Floating kinds stay as raw bytes, so writing them back loses nothing. Float() decodes
        // them later and counts on these exact lengths.
        case TTipusValor::vaExtended: Dades<kGuarda>(parValor, 10); break;
        case TTipusValor::vaSingle: Dades<kGuarda>(parValor, 4); break;
        case TTipusValor::vaDate:
        case TTipusValor::vaDouble: Dades<kGuarda>(parValor, 8); break;
        case TTipusValor::vaString:
        case TTipusValor::vaIdent: Dades<kGuarda>(parValor, Byte()); break;
        case TTipusValor::vaFalse:
        case TTipusValor::vaTrue:
        case TTipusValor::vaNil: break;
        case TTipusValor::vaBinary:
        case TTipusValor::vaLString:
        case TTipusValor::vaUTF8String: Dades<kGuarda>(parValor, LongitudLlarga()); break;
        case TTipusValor::vaWString: {
            const qint64 n = LongitudLlarga();
            // The length counts 16-bit units, not bytes: 3 units need 6 bytes. The test is made in
            // units and the fault reports the length in bytes.
            if (n > (fDades.size() - fPos) / 2)
                FallaLongitud(n * 2);
            Dades<kGuarda>(parValor, n * 2);
            break;
        }
        case TTipusValor::vaSet:
            if constexpr (kGuarda) {
                // A set has no count: members are short strings, and an empty one, a single zero
                // byte, ends it.
                for (QByteArray m = NomRepetit(); !m.isEmpty(); m = NomRepetit())
                    parValor->Membres.append(m);
            } else {
                while (!VistaCurta().isEmpty()) {
                }
            }
            break;
        case TTipusValor::vaCollection:
            Entra();
            while (MiraByte() != 0) {
                TElementColeccio e;
                // An item may start with an integer value, its index. The kind byte is only peeked
                // at, because Valor reads it again as part of that value; an item without index
                // starts directly with the list mark.
                const quint8 k = MiraByte();
                if (k == static_cast<quint8>(TTipusValor::vaInt8) || k == static_cast<quint8>(TTipusValor::vaInt16)
                    || k == static_cast<quint8>(TTipusValor::vaInt32)) {
                    e.Index.emplace();
                    Valor<kGuarda>(&*e.Index);
                }
                // The mark has been consumed by now, hence fPos - 1 in the fault.
                if (Byte() != static_cast<quint8>(TTipusValor::vaList))
                    Falla(QStringLiteral("elemento de colección sin marca de lista"), fPos - 1);
                if constexpr (kGuarda) {
                    // Propietats consumes the zero byte that ends the item; the one that ends the
                    // collection is left for the Byte() after the loop.
                    e.Propietats = Propietats();
                    parValor->Coleccio.append(std::move(e));
                } else {
                    while (SaltaPropietat()) {
                    }
                }
            }
            Byte();
            Surt();
            break;
        }
    }

    // Gathered in a buffer kept for each nesting level, then moved into a list of the exact
    // size: a list grown one property at a time reallocates several times an object.
    QList<TPropietatStream> Propietats()
    {
        // Takes this level's buffer and gives it back on leaving, also by exception. A property
        // that holds a collection calls Propietats again, which must not write into the buffer
        // still being filled here.
        NivellBorrador nivell(*this);
        std::vector<TPropietatStream>& borrador = nivell.Borrador();
        while (MiraByte() != 0) {
            TPropietatStream p;
            p.Nom = NomRepetit();
            Valor<true>(&p.Valor);
            borrador.push_back(std::move(p));
        }
        Byte();
        QList<TPropietatStream> r;
        r.reserve(qsizetype(borrador.size()));
        for (TPropietatStream& p : borrador)
            r.append(std::move(p));
        return r;
    }

    bool Propietat(QByteArrayView& parNom, TValorStream& parValor)
    {
        // The closing zero byte is consumed before returning false, so the cursor then stands at
        // the first child or at the end of the children.
        if (MiraByte() == 0) {
            Byte();
            return false;
        }
        // The name is a view into the input and the value reuses the caller's buffers, so one
        // value object can serve a whole loop of properties.
        parNom = VistaCurta();
        Valor<true>(&parValor);
        return true;
    }

    bool SaltaPropietat()
    {
        if (MiraByte() == 0) {
            Byte();
            return false;
        }
        VistaCurta();
        Valor<false>(nullptr);
        return true;
    }

    void Capcalera(TCapcaleraObjecte& parCapcalera)
    {
        // Left open on purpose: the matching Surt comes in Fill or Objecte, once the children end.
        Entra();
        parCapcalera.Offset = fPos;
        parCapcalera.Prefix.reset();
        parCapcalera.Posicio.reset();
        // A first byte from 0xF0 up is a prefix, not the length of a class name. Its bit 0x02
        // announces a position: 0xF2 is followed by an integer value and then the class, 0xF1 by
        // the class at once. A class name of 240 bytes or more could not be told from a prefix.
        if ((MiraByte() & 0xF0) == 0xF0) {
            parCapcalera.Prefix = Byte();
            if (*parCapcalera.Prefix & 0x02) {
                parCapcalera.Posicio.emplace();
                Valor<true>(&*parCapcalera.Posicio);
                if (!parCapcalera.Posicio->EsEnter())
                    Falla(QStringLiteral("posición de hijo no entera"));
            }
        }
        const qint64 offsetClasse = fPos;
        parCapcalera.Classe = NomRepetit();
        if (parCapcalera.Classe.isEmpty())
            Falla(QStringLiteral("nombre de clase vacío"), offsetClasse);
        // Compares buffer addresses, not text. NomRepetit returns the same shared buffer for a
        // repeated class, and fClasseAdmesa keeps that buffer alive, so its address cannot pass to
        // another name. If the cache slot was replaced meanwhile, the only cost is one more
        // lookup.
        if (fClasses && parCapcalera.Classe.constData() != fClasseAdmesa.constData()) {
            if (!fClasses->contains(parCapcalera.Classe))
                Falla(QStringLiteral("clase desconocida %1").arg(QString::fromLatin1(parCapcalera.Classe)), offsetClasse);
            // The shared name of a class found in the set: the next object of that class is not looked up.
            fClasseAdmesa = parCapcalera.Classe;
        }
        parCapcalera.Nom = VistaCurta();
    }

    bool Fill()
    {
        // When a child follows, nothing is consumed: the caller must read its header next.
        // Otherwise the end is consumed and the level opened by Capcalera is closed.
        if (MiraByte() != 0)
            return true;
        Byte();
        Surt();
        return false;
    }

    void SaltaObjecte()
    {
        // One header is shared by the whole recursion. Nested objects overwrite it, which does no
        // harm because nothing reads it after this call.
        Capcalera(fCapcaleraSaltada);
        while (SaltaPropietat()) {
        }
        while (Fill())
            SaltaObjecte();
    }

    TObjecteStream Objecte()
    {
        TCapcaleraObjecte capcalera;
        Capcalera(capcalera);
        TObjecteStream o;
        o.Offset = capcalera.Offset;
        o.Prefix = capcalera.Prefix;
        o.Posicio = std::move(capcalera.Posicio);
        o.Classe = std::move(capcalera.Classe);
        o.Nom = capcalera.Nom.toByteArray();
        // Properties come before children in the stream, so this call has to run before the loop.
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
            // After a fault the cursor stands somewhere inside the failed child, so no further
            // sibling can be read. The enclosing levels see fFallada too: each adds the child it
            // was given and returns at once, with no exception passing through them.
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
    // A value read into an object that held another: only what the new kind sets stays.
    static void Buida(TValorStream& parValor, TTipusValor parTipus)
    {
        parValor.Tipus = parTipus;
        parValor.Enter = 0;
        if (!parValor.Bytes.isEmpty()) {
            // When the buffer is not shared, resize(0) keeps its allocation for the next value. A
            // shared one belongs to copies as well, so it is let go instead of being detached
            // first.
            if (parValor.Bytes.isDetached())
                parValor.Bytes.resize(0);
            else
                parValor.Bytes = QByteArray();
        }
        parValor.Membres.clear();
        parValor.Llista.clear();
        parValor.Coleccio.clear();
    }
    template <bool kGuarda>
    static void Enter(TValorStream* parValor, qint64 parEnter)
    {
        if constexpr (kGuarda)
            parValor->Enter = parEnter;
    }
    template <bool kGuarda>
    void Dades(TValorStream* parValor, qint64 parN)
    {
        // Salta makes the same bounds check as BytesA, which is why a check-only pass fails at the
        // same place as a real read.
        if constexpr (kGuarda)
            BytesA(parValor->Bytes, parN);
        else
            Salta(parN);
    }

    class NivellBorrador {
    public:
        explicit NivellBorrador(Impl& parLector) : fLector(parLector)
        {
            // A buffer is added only the first time a depth is reached; later objects at that
            // depth find it with its capacity grown.
            if (fLector.fBorradors.size() <= fLector.fNivellBorrador)
                fLector.fBorradors.emplace_back();
            fBorrador = &fLector.fBorradors[fLector.fNivellBorrador++];
        }
        ~NivellBorrador()
        {
            // clear() destroys the properties but keeps the vector's capacity. Levels are released
            // in reverse order of taking, so the decrement frees exactly this one.
            fBorrador->clear();
            --fLector.fNivellBorrador;
        }
        std::vector<TPropietatStream>& Borrador() { return *fBorrador; }

    private:
        Impl& fLector;
        std::vector<TPropietatStream>* fBorrador;
    };

    // std::deque keeps each level's buffer in place while deeper levels are added.
    std::deque<std::vector<TPropietatStream>> fBorradors;
    size_t fNivellBorrador = 0;
    std::array<QByteArray, 256> fNoms;
    QByteArray fClasseAdmesa;
    TCapcaleraObjecte fCapcaleraSaltada;
    const QByteArray& fDades;
    // Null admits any class name.
    const QSet<QByteArray>* fClasses;
    TLimitsStream fLimits;
    qint64 fPos = 0;
    int fProfunditat = 0;
    bool fParcial = false;
    std::optional<EStreamDanyat> fFallada;
};

namespace {

void EscriuCadenaCurta(QByteArray& parSortida, QByteArrayView parBytes)
{
    // The length has to fit in one byte, so a longer text is cut to its first 255 bytes.
    const qsizetype n = qMin<qsizetype>(parBytes.size(), 255);
    AfegeixAStream(parSortida, static_cast<char>(n));
    AfegeixAStream(parSortida, parBytes.constData(), n);
}

template <class T>
void EscriuNumero(QByteArray& parSortida, T parValor)
{
    char buffer[sizeof(T)];
    qToLittleEndian<T>(parValor, buffer);
    AfegeixAStream(parSortida, buffer, sizeof(T));
}

void EscriuPropietats(QByteArray& parSortida, const QList<TPropietatStream>& parPropietats)
{
    for (const TPropietatStream& p : parPropietats)
        EscriuPropietatStream(parSortida, p.Nom, p.Valor);
    EscriuFiLlistaStream(parSortida);
}

void EscriuObjecte(QByteArray& parSortida, const TObjecteStream& parObjecte)
{
    // Mirrors Objecte: optional prefix and position, class and name, properties with their end
    // mark, children with theirs. An object without properties or children still writes both end
    // marks.
    if (parObjecte.Prefix) {
        parSortida.append(static_cast<char>(*parObjecte.Prefix));
        if ((*parObjecte.Prefix & 0x02) && parObjecte.Posicio)
            EscriuValorStream(parSortida, *parObjecte.Posicio);
    }
    EscriuCapcaleraObjecte(parSortida, parObjecte.Classe, parObjecte.Nom);
    EscriuPropietats(parSortida, parObjecte.Propietats);
    for (const TObjecteStream& f : parObjecte.Fills)
        EscriuObjecte(parSortida, f);
    EscriuFiLlistaStream(parSortida);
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
    // Picks the narrowest kind that holds the value: 127 goes as vaInt8, 128 as vaInt16 and 40000
    // as vaInt32. EscriuPropietatEnter uses the same limits, and both must stay equal for the two
    // ways of writing to give the same bytes.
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
    // The limit applies to encoded bytes: 255 still fit the one-byte length of vaString, 256 need
    // the 32-bit length of vaLString.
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
    // Members must not be empty, since an empty name is written as the zero byte that ends the
    // set.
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
    // For -2.5, frexp gives f = 0.625 and e = 2: the mantissa is 0.625 * 2^64 = 0xA000000000000000
    // and the exponent 2 - 1 + 16383 = 0x4000, or 0xC000 with the sign bit. Zero skips this and is
    // stored as ten zero bytes, because it has no leading mantissa bit.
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
    // Integers count as floats, and Float() converts them in its default branch. Currency is not
    // accepted here.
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
        // Stops before a last odd byte, which cannot form a 16-bit unit.
        for (qsizetype i = 0; i + 1 < Bytes.size(); i += 2)
            r.append(QChar(qFromLittleEndian<quint16>(Bytes.constData() + i)));
        return r;
    }
    // Kinds that are not text, identifiers included, give an empty string; EsCadena tells them
    // from a text that is really empty.
    default: return {};
    }
}

QStringList TValorStream::LlistaCadenes() const
{
    QStringList r;
    for (const TValorStream& v : Llista) {
        // One element that is not text fails the whole list instead of being dropped. A value
        // without elements gives an empty list.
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
        // Needs the 10 bytes that Valor and DeExtended store: the mantissa in the first 8, sign
        // and exponent in the last 2.
        const quint64 mantissa = qFromLittleEndian<quint64>(Bytes.constData());
        const quint16 se = qFromLittleEndian<quint16>(Bytes.constData() + 8);
        if (mantissa == 0)
            return 0;
        // The mantissa is taken as a whole number, so its 63 bits below the integer bit come off
        // the exponent as well. For 1.0 it is 2^63 with exponent 16383: 2^63 * 2^(16383 - 16383 -
        // 63) = 1.
        const long double r = std::ldexp(static_cast<long double>(mantissa), int(se & 0x7FFF) - 16383 - 63);
        return (se & 0x8000) ? -r : r;
    }
    case TTipusValor::vaSingle: {
        float f;
        const quint32 b = qFromLittleEndian<quint32>(Bytes.constData());
        // Copies the bit pattern once the byte order is settled; a numeric cast would convert the
        // integer's value instead.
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
    // Compares the stored form, not the meaning: 5 as vaInt8 differs from 5 as vaInt16, and floats
    // are equal only when their bytes are.
    return Tipus == parAltre.Tipus && Enter == parAltre.Enter && Bytes == parAltre.Bytes && Membres == parAltre.Membres
           && Llista == parAltre.Llista && Coleccio == parAltre.Coleccio;
}

void EscriuValorStream(QByteArray& parSortida, const TValorStream& parValor)
{
    // The counterpart of Impl::Valor: the kind byte, then exactly the payload Valor expects for
    // it. A change of layout in one has to be made in the other.
    parSortida.append(static_cast<char>(parValor.Tipus));
    switch (parValor.Tipus) {
    case TTipusValor::vaNull:
    case TTipusValor::vaFalse:
    case TTipusValor::vaTrue:
    case TTipusValor::vaNil: break;
    case TTipusValor::vaList:
        for (const TValorStream& v : parValor.Llista)
            EscriuValorStream(parSortida, v);
        EscriuFiLlistaStream(parSortida);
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
        // Bytes holds two bytes per character, while the stream's length counts characters.
        EscriuNumero<qint32>(parSortida, static_cast<qint32>(parValor.Bytes.size() / 2));
        parSortida.append(parValor.Bytes);
        break;
    case TTipusValor::vaSet:
        for (const QByteArray& m : parValor.Membres)
            EscriuCadenaCurta(parSortida, m);
        EscriuFiLlistaStream(parSortida);
        break;
    case TTipusValor::vaCollection:
        for (const TElementColeccio& e : parValor.Coleccio) {
            if (e.Index)
                EscriuValorStream(parSortida, *e.Index);
            // This mark separates the optional index from the properties and lets the reader see
            // where an item without index begins.
            parSortida.append(static_cast<char>(TTipusValor::vaList));
            EscriuPropietats(parSortida, e.Propietats);
        }
        EscriuFiLlistaStream(parSortida);
        break;
    }
}

TLectorStream::TLectorStream(const QByteArray& parDades, const QSet<QByteArray>* parClasses,
                             const TLimitsStream& parLimits)
    : d(std::make_unique<Impl>(parDades, parClasses, parLimits))
{
}

// Defined here because unique_ptr needs the complete Impl to delete it.
TLectorStream::~TLectorStream() = default;

qint64 TLectorStream::Offset() const { return d->Offset(); }

void TLectorStream::Signatura() { d->Signatura(); }

void TLectorStream::Final()
{
    // A root object that ends before the data does is a fault, not something to ignore.
    if (!d->AlFinal())
        d->Falla(QStringLiteral("datos después del objeto raíz"));
}

void TLectorStream::Capcalera(TCapcaleraObjecte& parCapcalera) { d->Capcalera(parCapcalera); }

bool TLectorStream::Propietat(QByteArrayView& parNom, TValorStream& parValor) { return d->Propietat(parNom, parValor); }

bool TLectorStream::Fill() { return d->Fill(); }

void TLectorStream::SaltaObjecte() { d->SaltaObjecte(); }

TObjecteStream TLectorStream::Objecte() { return d->Objecte(); }

void TLectorStream::PosaParcial() { d->PosaParcial(); }

const std::optional<EStreamDanyat>& TLectorStream::Fallada() const { return d->Fallada(); }

TObjecteStream LlegeixStreamComponents(const QByteArray& parDades, const QSet<QByteArray>* parClasses,
                                       const TLimitsStream& parLimits)
{
    TLectorStream lector(parDades, parClasses, parLimits);
    lector.Signatura();
    TObjecteStream arrel = lector.Objecte();
    lector.Final();
    return arrel;
}

void ComprovaStreamComponents(const QByteArray& parDades, const QSet<QByteArray>* parClasses,
                              const TLimitsStream& parLimits)
{
    TLectorStream lector(parDades, parClasses, parLimits);
    lector.Signatura();
    // Walks the same path as a full read, header checks and depth limit included, but builds no
    // tree.
    lector.SaltaObjecte();
    lector.Final();
}

TObjecteStream LlegeixStreamComponentsParcial(const QByteArray& parDades, const QSet<QByteArray>* parClasses,
                                              std::optional<EStreamDanyat>& parFallada)
{
    TLectorStream lector(parDades, parClasses, {});
    lector.PosaParcial();
    parFallada.reset();
    try {
        lector.Signatura();
        TObjecteStream arrel = lector.Objecte();
        parFallada = lector.Fallada();
        // The end is tested only after a complete read: once a child has failed, the cursor is not
        // at the end and the first fault is the one to report. A fault in the root's own header or
        // properties arrives as an exception and gives an empty object.
        if (!parFallada)
            lector.Final();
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

namespace {

// A property's name and the first byte of its value, gathered before a single append: most
// properties are a name, a kind and a few bytes.
class CapPropietat {
public:
    CapPropietat(QByteArrayView parNom, TTipusValor parTipus)
    {
        const qsizetype n = qMin<qsizetype>(parNom.size(), 255);
        fBytes[0] = char(n);
        std::memcpy(fBytes + 1, parNom.data(), size_t(n));
        fMida = n + 1;
        fBytes[fMida++] = char(parTipus);
    }
    template <class T>
    CapPropietat& Numero(T parValor)
    {
        qToLittleEndian<T>(parValor, fBytes + fMida);
        fMida += sizeof(T);
        return *this;
    }
    CapPropietat& Curta(QByteArrayView parBytes)
    {
        const qsizetype n = qMin<qsizetype>(parBytes.size(), 255);
        fBytes[fMida++] = char(n);
        // An empty view may carry a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (n)
            std::memcpy(fBytes + fMida, parBytes.data(), size_t(n));
        fMida += n;
        return *this;
    }
    void A(QByteArray& parSortida) const { AfegeixAStream(parSortida, fBytes, fMida); }

private:
    // Room for the longest case: name length, 255 bytes of name, kind, value length and 255 bytes
    // of value. It holds one value after the name, so Numero or Curta may be called once at most.
    char fBytes[1 + 255 + 1 + 1 + 255];
    qsizetype fMida = 0;
};

bool EsAscii(const QString& parText)
{
    for (QChar c : parText)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// A text of the ANSI page's ASCII half is written from its characters; any other goes through
// DeCadena's conversion.
void EscriuValorCadena(QByteArray& parSortida, const QString& parText)
{
    // ASCII characters are the same single bytes in Windows-1252, so the character count is
    // already the byte count and no conversion is needed. Kind and length follow the limits of
    // DeCadena, so both branches give the form a tree would.
    if (EsAscii(parText)) {
        const qsizetype n = parText.size();
        if (n <= 255) {
            const char cap[2] = {char(TTipusValor::vaString), char(n)};
            AfegeixAStream(parSortida, cap, 2);
        } else {
            AfegeixAStream(parSortida, char(TTipusValor::vaLString));
            EscriuNumero<qint32>(parSortida, qint32(n));
        }
        char* d = EstenStream(parSortida, n);
        const char16_t* t = reinterpret_cast<const char16_t*>(parText.constData());
        for (qsizetype i = 0; i < n; ++i)
            d[i] = char(t[i]);
        return;
    }
    EscriuValorStream(parSortida, TValorStream::DeCadena(parText));
}

}  // namespace

void EscriuCapcaleraObjecte(QByteArray& parSortida, const QByteArray& parClasse, const QString& parNom)
{
    EscriuCadenaCurta(parSortida, parClasse);
    const qsizetype n = qMin<qsizetype>(parNom.size(), 255);
    char* d = EstenStream(parSortida, 1 + n);
    *d++ = char(n);
    const char16_t* t = reinterpret_cast<const char16_t*>(parNom.constData());
    // One byte for each character, so the length written above holds. Characters up to 0xFF keep
    // their code; the euro sign, U+20AC, becomes '?'.
    for (qsizetype i = 0; i < n; ++i)
        d[i] = t[i] > 0xFF ? '?' : char(t[i]);
}

void EscriuPropietatEnter(QByteArray& parSortida, QByteArrayView parNom, qint64 parValor)
{
    // The value 300 becomes the name, the kind vaInt16 and the bytes 2C 01.
    if (parValor >= -128 && parValor <= 127)
        CapPropietat(parNom, TTipusValor::vaInt8).Numero<qint8>(qint8(parValor)).A(parSortida);
    else if (parValor >= -32768 && parValor <= 32767)
        CapPropietat(parNom, TTipusValor::vaInt16).Numero<qint16>(qint16(parValor)).A(parSortida);
    else if (parValor >= INT32_MIN && parValor <= INT32_MAX)
        CapPropietat(parNom, TTipusValor::vaInt32).Numero<qint32>(qint32(parValor)).A(parSortida);
    else
        CapPropietat(parNom, TTipusValor::vaInt64).Numero<qint64>(parValor).A(parSortida);
}

void EscriuPropietatBoolea(QByteArray& parSortida, QByteArrayView parNom, bool parValor)
{
    // The kind byte alone carries the value; no payload follows.
    CapPropietat(parNom, parValor ? TTipusValor::vaTrue : TTipusValor::vaFalse).A(parSortida);
}

void EscriuPropietatIdentificador(QByteArray& parSortida, QByteArrayView parNom, QByteArrayView parIdentificador)
{
    CapPropietat(parNom, TTipusValor::vaIdent).Curta(parIdentificador).A(parSortida);
}

void EscriuPropietatCadena(QByteArray& parSortida, QByteArrayView parNom, const QString& parText)
{
    // Not gathered in a CapPropietat, because a text may be longer than its buffer.
    EscriuCadenaCurta(parSortida, parNom);
    EscriuValorCadena(parSortida, parText);
}

void EscriuPropietatLlistaCadenes(QByteArray& parSortida, QByteArrayView parNom, const QStringList& parLinies)
{
    CapPropietat(parNom, TTipusValor::vaList).A(parSortida);
    for (const QString& l : parLinies)
        EscriuValorCadena(parSortida, l);
    EscriuFiLlistaStream(parSortida);
}

void EscriuPropietatConjunt(QByteArray& parSortida, QByteArrayView parNom, std::initializer_list<QByteArrayView> parMembres)
{
    CapPropietat(parNom, TTipusValor::vaSet).A(parSortida);
    // A null member is left out, so a caller can pass one for an option that is off; written, it
    // would be a zero length and end the set early.
    for (QByteArrayView m : parMembres)
        if (!m.isNull())
            EscriuCadenaCurta(parSortida, m);
    EscriuFiLlistaStream(parSortida);
}

void EscriuPropietatStream(QByteArray& parSortida, const QByteArray& parNom, const TValorStream& parValor)
{
    EscriuCadenaCurta(parSortida, parNom);
    EscriuValorStream(parSortida, parValor);
}

QByteArray EscriuStreamComponents(const TObjecteStream& parArrel)
{
    // The copy shares the constant's buffer until the first append detaches it, so the signature
    // itself does not change.
    QByteArray r = kSignaturaStream;
    EscriuObjecte(r, parArrel);
    return r;
}

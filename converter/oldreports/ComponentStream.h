#pragma once

// The binary component stream of the old report engine ("TPF0"): objects with a class name, a
// name, a property list and a child list; every value starts with its kind byte (0-21), every
// number is little-endian. This unit turns bytes into a tree of objects and back, and nothing
// else: which classes and properties exist is the class registry's business (ReportComponent.h).
// Reading is bounded: no length may pass the bytes that remain, nesting stops at a set depth,
// and a fault names the offset where it was found.

#include "M72.Defs.Errors.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>

enum class TTipusValor : quint8 {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21,
};

struct TPropietatStream;
struct TElementColeccio;

// One value as it stands in the stream. Bytes keeps strings, identifiers and binary data as
// stored (ANSI bytes; UTF-16LE for wide strings), and the raw bytes of the float kinds, so a
// value read and written again gives the same bytes.
struct TValorStream {
    TTipusValor Tipus = TTipusValor::vaNil;
    qint64 Enter = 0;                   // integer kinds and currency (value x 10000)
    QByteArray Bytes;                   // strings, identifier, binary, float kinds (raw)
    QList<QByteArray> Membres;          // set
    QList<TValorStream> Llista;         // list
    QList<TElementColeccio> Coleccio;   // collection

    // Constructors of the form the old writer uses: the smallest integer kind, a short string
    // up to 255 bytes and a long one beyond, one string value per line in a list.
    static TValorStream DeEnter(qint64 parValor);
    static TValorStream DeBoolea(bool parValor);
    static TValorStream DeIdentificador(const QByteArray& parNom);
    static TValorStream DeCadena(const QString& parText);
    static TValorStream DeLlistaCadenes(const QStringList& parLinies);
    static TValorStream DeBinari(const QByteArray& parDades);
    static TValorStream DeConjunt(const QList<QByteArray>& parMembres);
    static TValorStream DeExtended(long double parValor);

    bool EsEnter() const;    // kinds 2, 3, 4 (and 19)
    bool EsBoolea() const;   // kinds 8, 9
    bool EsCadena() const;   // kinds 6, 12, 18, 20
    bool EsFloat() const;    // kinds 5, 15, 17, 21 and the integer kinds
    // The text of a string kind (ANSI in Windows-1252, wide in UTF-16, UTF-8); empty otherwise.
    QString Cadena() const;
    // The lines of a list of strings; raises EValorStream when an element is not a string.
    QStringList LlistaCadenes() const;
    long double Float() const;

    bool operator==(const TValorStream& parAltre) const;
};

struct TPropietatStream {
    QByteArray Nom;  // may be a dotted path: "Font.Name", "Condicion.Strings"
    TValorStream Valor;
    bool operator==(const TPropietatStream& parAltre) const = default;
};

struct TElementColeccio {
    std::optional<TValorStream> Index;
    QList<TPropietatStream> Propietats;
    bool operator==(const TElementColeccio& parAltre) const = default;
};

struct TObjecteStream {
    std::optional<quint8> Prefix;  // the 0xF0.. flags byte when the stream carried one
    std::optional<TValorStream> Posicio;  // child position (prefix flag 2)
    QByteArray Classe;
    QByteArray Nom;
    QList<TPropietatStream> Propietats;
    QList<TObjecteStream> Fills;
    qint64 Offset = 0;  // where the object began in the stream (reading only)
};

// Qt's containers and the standard optional hold no pointer into themselves: a list of these
// grows by moving the bytes, not each element in turn.
Q_DECLARE_TYPEINFO(TValorStream, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(TPropietatStream, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(TElementColeccio, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(TObjecteStream, Q_RELOCATABLE_TYPE);

// A value that is not of the kind a property takes.
class EValorStream : public EM72Error {
public:
    using EM72Error::EM72Error;
};

// A stream that cannot be read: Offset() is the byte where the fault was found, Falta() says
// what it was ("longitud 2147483647 mayor que lo que queda", "clase desconocida TMemo", ...).
class EStreamDanyat : public EM72Error {
public:
    EStreamDanyat(qint64 parOffset, const QString& parFalta);
    qint64 Offset() const { return fOffset; }
    const QString& Falta() const { return fFalta; }

private:
    qint64 fOffset;
    QString fFalta;
};

// The same, keeping what precedes a fault: the objects read before it, without the one being
// read when it was found (a root whose own properties fail gives an empty object); parFallada
// holds the fault, empty when the whole stream was read.
TObjecteStream LlegeixStreamComponentsParcial(const QByteArray& parDades, const QSet<QByteArray>* parClasses,
                                              std::optional<EStreamDanyat>& parFallada);

struct TLimitsStream {
    int ProfunditatMaxima = 64;   // objects, lists and collections nested in each other
};

// Reads a whole stream: the signature and one root object, nothing after it. Class names are
// checked against parClasses (when given) as each object begins. Raises EStreamDanyat.
TObjecteStream LlegeixStreamComponents(const QByteArray& parDades, const QSet<QByteArray>* parClasses = nullptr,
                                       const TLimitsStream& parLimits = {});

// An object's start as the stream holds it: where it began, the prefix byte and child position
// when present, the class (shared between objects of the same class) and the name (a view into
// the stream's bytes).
struct TCapcaleraObjecte {
    qint64 Offset = 0;
    std::optional<quint8> Prefix;
    std::optional<TValorStream> Posicio;
    QByteArray Classe;
    QByteArrayView Nom;
};

// The stream read piece by piece for a reader that builds its own objects, with the bounds,
// nesting limit, class check and fault messages of LlegeixStreamComponents (which reads through
// it). Reading with the Salta functions checks the same and keeps nothing.
class TLectorStream {
public:
    TLectorStream(const QByteArray& parDades, const QSet<QByteArray>* parClasses, const TLimitsStream& parLimits = {});
    ~TLectorStream();
    TLectorStream(const TLectorStream&) = delete;
    TLectorStream& operator=(const TLectorStream&) = delete;

    qint64 Offset() const;
    // The "TPF0" in front; raises when it is missing.
    void Signatura();
    // Raises when bytes follow the root object.
    void Final();
    // An object's start, entering its nesting level.
    void Capcalera(TCapcaleraObjecte& parCapcalera);
    // The next property of the object into parNom (a view into the stream) and parValor (its
    // buffers reused); false after the zero that ends the properties.
    bool Propietat(QByteArrayView& parNom, TValorStream& parValor);
    // True when another child follows; false after the zero that ends the children, the object's
    // nesting level left.
    bool Fill();
    // A whole object, its properties and its children.
    void SaltaObjecte();

    // The whole-tree reading (LlegeixStreamComponents and its partial form).
    TObjecteStream Objecte();
    void PosaParcial();
    const std::optional<EStreamDanyat>& Fallada() const;

private:
    class Impl;
    std::unique_ptr<Impl> d;
};

// Checks a whole stream as LlegeixStreamComponents reads it, building nothing: the same faults
// at the same offsets. Raises EStreamDanyat.
void ComprovaStreamComponents(const QByteArray& parDades, const QSet<QByteArray>* parClasses = nullptr,
                              const TLimitsStream& parLimits = {});

// The signature and the root object, as the old writer lays it out (no prefix byte unless the
// object carries one).
QByteArray EscriuStreamComponents(const TObjecteStream& parArrel);
void EscriuValorStream(QByteArray& parSortida, const TValorStream& parValor);

// The same layout written piece by piece, without a tree: the signature, an object's class and
// name (no prefix byte), one property, and the zero that ends a property or child list.
void EscriuSignaturaStream(QByteArray& parSortida);
void EscriuCapcaleraObjecte(QByteArray& parSortida, const QByteArray& parClasse, const QByteArray& parNom);
void EscriuPropietatStream(QByteArray& parSortida, const QByteArray& parNom, const TValorStream& parValor);
// Bytes at the end of a stream being written: copied straight into the room already there,
// else appended as QByteArray::append grows it (most writes are a few bytes into room left by
// the growth before, where append's checks and call cost more than the copy).
inline void AfegeixAStream(QByteArray& parSortida, const char* parBytes, qsizetype parN)
{
    QByteArray::DataPointer& d = parSortida.data_ptr();
    if (!d.needsDetach() && d.freeSpaceAtEnd() > parN) {
        std::memcpy(d.data() + d.size, parBytes, size_t(parN));
        d.size += parN;
        d.data()[d.size] = '\0';
    } else {
        parSortida.append(parBytes, parN);
    }
}
inline void AfegeixAStream(QByteArray& parSortida, char parByte) { AfegeixAStream(parSortida, &parByte, 1); }
// The same for n bytes the caller fills in: where they start.
inline char* EstenStream(QByteArray& parSortida, qsizetype parN)
{
    QByteArray::DataPointer& d = parSortida.data_ptr();
    const qsizetype inici = d.size;
    if (!d.needsDetach() && d.freeSpaceAtEnd() > parN) {
        d.size += parN;
        d.data()[d.size] = '\0';
    } else {
        parSortida.resize(inici + parN);
    }
    return parSortida.data_ptr().data() + inici;
}
inline void EscriuFiLlistaStream(QByteArray& parSortida) { AfegeixAStream(parSortida, '\0'); }
// An object's header with its name as QString::toLatin1 gives it.
void EscriuCapcaleraObjecte(QByteArray& parSortida, const QByteArray& parClasse, const QString& parNom);

// A property written straight from what it holds: the bytes EscriuPropietatStream writes for
// the value the TValorStream::De... constructors make of it.
void EscriuPropietatEnter(QByteArray& parSortida, QByteArrayView parNom, qint64 parValor);
void EscriuPropietatBoolea(QByteArray& parSortida, QByteArrayView parNom, bool parValor);
void EscriuPropietatIdentificador(QByteArray& parSortida, QByteArrayView parNom, QByteArrayView parIdentificador);
void EscriuPropietatCadena(QByteArray& parSortida, QByteArrayView parNom, const QString& parText);
void EscriuPropietatLlistaCadenes(QByteArray& parSortida, QByteArrayView parNom, const QStringList& parLinies);
// A set of the members given, null ones left out.
void EscriuPropietatConjunt(QByteArray& parSortida, QByteArrayView parNom, std::initializer_list<QByteArrayView> parMembres);

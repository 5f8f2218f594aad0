#pragma once

// The components of an old report definition and their published properties. Every class
// that may stand in a definition stream has a TClasseInforme: its name, its parent class, its
// own published properties in stream order and a factory. Writing walks a component's class
// chain from the root class down and writes each property whose value is not its default;
// reading looks a property name up along the same chain. The registry holds the classes a
// stream may name; any other class name is a fault of the stream.

#include "ComponentStream.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

class TAliasDef;
class TComponentInforme;
class TControlInforme;
class TFormula;
class TInforme;
class TItemInforme;
class TPlanaDisseny;

// One published property: how it is written (nothing when at its default) and read back.
// Carrega raises EValorStream for a value of the wrong kind. Escriu, when given, writes the
// property's name and value into a stream straight from the component's fields, the bytes
// Desa's value would give; a property without it is written through Desa.
struct TDefPropietat {
    QByteArray Nom;
    std::function<std::optional<TValorStream>(const TComponentInforme&)> Desa;
    std::function<void(TComponentInforme&, const TValorStream&)> Carrega;
    std::function<void(QByteArray& parSortida, const QByteArray& parNom, const TComponentInforme&)> Escriu;

    // The property into the stream when it is not at its default.
    void EscriuA(QByteArray& parSortida, const TComponentInforme& parComponent) const;
};

struct TClasseInforme;

// The properties of a class's chain by name, made once for the class: each name with what
// TClasseInforme::Busca gives for it, in the order of Totes(), which is the order the stream
// holds them in. Reading an object's properties in that order, each is found by comparing the
// name at the cursor; a name in another case or order is found through the names in lower case.
class TIndexPropietats {
public:
    explicit TIndexPropietats(const TClasseInforme& parClasse);
    // What TClasseInforme::Busca gives for the name. parCursor is where the search starts and
    // is left just past the property found (0 for an object's first property).
    const TDefPropietat* Busca(QByteArrayView parNom, qsizetype& parCursor) const;

private:
    // A name's length and first sixteen bytes settle most comparisons without a call.
    struct TEntrada {
        qsizetype Mida;
        quint64 Cap, Cap2;
        const char* Nom;  // the property's own name
        const TDefPropietat* Def;
    };
    static quint64 Bytes8(const char* parBytes, qsizetype parMida);
    std::vector<TEntrada> fEntrades;
    QHash<QByteArray, const TDefPropietat*> fPerMinuscules;
};

// A class's index, made at its first use; a copy of a class makes its own.
class TIndexClasse {
public:
    TIndexClasse() = default;
    TIndexClasse(const TIndexClasse&) {}
    TIndexClasse& operator=(const TIndexClasse&) = delete;
    const TIndexPropietats& De(const TClasseInforme& parClasse) const;

private:
    mutable std::once_flag fFet;
    mutable std::unique_ptr<const TIndexPropietats> fIndex;
};

struct TClasseInforme {
    QByteArray Nom;
    const TClasseInforme* Pare = nullptr;
    QList<TDefPropietat> Propietats;  // this class's own, in stream order
    std::function<TComponentInforme*(TComponentInforme* parOwner)> Crea;
    TIndexClasse IndexPropietats;

    // The property of that name along the chain (the class's own first), whatever the case of
    // its letters; null when none.
    const TDefPropietat* Busca(QByteArrayView parNom) const;
    // Every property, the root class's first.
    QList<const TDefPropietat*> Totes() const;
    bool DerivaDe(const TClasseInforme& parAltra) const;
    const TIndexPropietats& Index() const { return IndexPropietats.De(*this); }
};

// The classes a definition stream may name, by name.
class TRegistreClasses {
public:
    void Registra(const TClasseInforme* parClasse);
    const TClasseInforme* Busca(const QByteArray& parNom) const;
    QSet<QByteArray> Noms() const;
    // The nineteen classes of the report unit.
    static const TRegistreClasses& Informe();
    // The ten the converter's reading of old reports accepts. Where it differs from the report
    // unit: "NouTDataSet" is the converter's alone; ValorInicial and ValorFinal of an alias are
    // read, never written; GCSizeX and GCSizeY of a page are always written (0.5 when absent).
    static const TRegistreClasses& Convertidor();

private:
    QHash<QByteArray, const TClasseInforme*> fClasses;
};

// Filled by the item units (label, formula, shape, image, barcode): registers their classes
// into the report unit's registry.
void RegistraClassesItemsInforme(TRegistreClasses& parRegistre);

// Base of every component of a definition. The owner frees what it owns (the QObject parent
// is the owner); the control parent and the control order are kept apart, as a control can be
// placed on a page while the report owns it.
class TComponentInforme : public QObject {
    // Its meta-object tells a component among an owner's children (selection frames are
    // children too) without a dynamic_cast walking each child's bases.
    Q_OBJECT

public:
    explicit TComponentInforme(TComponentInforme* parOwner);
    ~TComponentInforme() override;

    virtual const TClasseInforme& Classe() const = 0;

    QString Name;
    qint32 Tag = 0;
    // Design position of a non-visual component (written after its published properties).
    qint32 DesignLeft = 0, DesignTop = 0;

    TComponentInforme* Owner() const;
    void CanviaOwner(TComponentInforme* parOwner);
    // Owned components in order of ownership.
    QList<TComponentInforme*> Components() const;
    TComponentInforme* BuscaComponent(const QString& parNom) const;  // case-insensitive

    // Control tree: the parent control and the children in control order.
    TComponentInforme* Pare() const { return fPare; }
    void SetPare(TComponentInforme* parPare);
    const QList<TComponentInforme*>& Controls() const { return fControls; }
    // The component as a control, an item or a report (null when it is none): what a dynamic_cast
    // to each gives, without walking the type's bases by name for every component and record.
    virtual TControlInforme* ComControl() { return nullptr; }
    virtual TItemInforme* ComItem() { return nullptr; }
    virtual TInforme* ComInforme() { return nullptr; }
    // The same for a page, an alias and a formula (classes none derives from), where a
    // qobject_cast would reach the component's private data for its meta-object.
    virtual TPlanaDisseny* ComPlana() { return nullptr; }
    virtual TAliasDef* ComAlias() { return nullptr; }
    virtual TFormula* ComFormula() { return nullptr; }
    void EnviaAlFons(TComponentInforme* parControl);  // first in control order
    // The same children in the order given (a permutation of Controls()).
    void PosaOrdreControls(QList<TComponentInforme*> parOrdre);
    void PortaAlDavant(TComponentInforme* parControl);

    // True between the start of reading a stream into the component and Loaded().
    bool Carregant() const { return fCarregant; }
    void PosaCarregant(bool parCarregant) { fCarregant = parCarregant; }
    // After the whole tree is read: references by name are bound (a name that matches nothing
    // stays unset) and the class finishes its loading.
    virtual void ResolReferencies(const TComponentInforme& parArrel);
    virtual void Loaded() { fCarregant = false; }

    // Values of the classes' property tables that are not part of the class itself: any class
    // may declare "defined" properties written after the published ones.
    virtual QList<TPropietatStream> PropietatsDefinides() const;
    virtual bool LlegeixPropietatDefinida(const TPropietatStream& parPropietat);

    static const TClasseInforme& ClasseBase();  // "TComponent": Tag

private:
    TComponentInforme* fPare = nullptr;
    QList<TComponentInforme*> fControls;
    bool fCarregant = false;
};

// Helpers for the property tables. Each takes the component class and reads or writes a value
// through a getter and a setter; a default (when given) is not written.
template <class C>
using TGetter = std::function<qint64(const C&)>;

namespace PropInforme {

// The integer and logical properties of a class through any reader and writer: its getter and
// setter, or the member it stands for read in place.
template <class C, class Get, class Set>
TDefPropietat EnterAmb(const char* parNom, Get parGet, Set parSet, std::optional<qint64> parDefecte)
{
    return {parNom,
            [=](const TComponentInforme& parC) -> std::optional<TValorStream> {
                const qint64 v = parGet(static_cast<const C&>(parC));
                if (parDefecte && v == *parDefecte)
                    return std::nullopt;
                return TValorStream::DeEnter(v);
            },
            [=](TComponentInforme& parC, const TValorStream& parV) {
                if (!parV.EsEnter())
                    throw EValorStream(QStringLiteral("se esperaba un entero"));
                parSet(static_cast<C&>(parC), parV.Enter);
            },
            [=](QByteArray& parSortida, const QByteArray& parNomP, const TComponentInforme& parC) {
                const qint64 v = parGet(static_cast<const C&>(parC));
                if (!parDefecte || v != *parDefecte)
                    EscriuPropietatEnter(parSortida, parNomP, v);
            }};
}

template <class C>
TDefPropietat Enter(const char* parNom, std::function<qint64(const C&)> parGet, std::function<void(C&, qint64)> parSet,
                    std::optional<qint64> parDefecte)
{
    return EnterAmb<C>(parNom, std::move(parGet), std::move(parSet), parDefecte);
}

template <class C>
TDefPropietat Enter(const char* parNom, qint32 C::*parCamp, std::optional<qint64> parDefecte)
{
    return EnterAmb<C>(
        parNom, [=](const C& c) -> qint64 { return c.*parCamp; },
        [=](C& c, qint64 v) { c.*parCamp = static_cast<qint32>(v); }, parDefecte);
}

template <class C, class Get, class Set>
TDefPropietat BooleaAmb(const char* parNom, Get parGet, Set parSet, std::optional<bool> parDefecte)
{
    return {parNom,
            [=](const TComponentInforme& parC) -> std::optional<TValorStream> {
                const bool v = parGet(static_cast<const C&>(parC));
                if (parDefecte && v == *parDefecte)
                    return std::nullopt;
                return TValorStream::DeBoolea(v);
            },
            [=](TComponentInforme& parC, const TValorStream& parV) {
                if (!parV.EsBoolea())
                    throw EValorStream(QStringLiteral("se esperaba un valor lógico"));
                parSet(static_cast<C&>(parC), parV.Tipus == TTipusValor::vaTrue);
            },
            [=](QByteArray& parSortida, const QByteArray& parNomP, const TComponentInforme& parC) {
                const bool v = parGet(static_cast<const C&>(parC));
                if (!parDefecte || v != *parDefecte)
                    EscriuPropietatBoolea(parSortida, parNomP, v);
            }};
}

template <class C>
TDefPropietat Boolea(const char* parNom, std::function<bool(const C&)> parGet, std::function<void(C&, bool)> parSet,
                     std::optional<bool> parDefecte)
{
    return BooleaAmb<C>(parNom, std::move(parGet), std::move(parSet), parDefecte);
}

template <class C>
TDefPropietat Boolea(const char* parNom, bool C::*parCamp, std::optional<bool> parDefecte)
{
    return BooleaAmb<C>(
        parNom, [=](const C& c) { return c.*parCamp; }, [=](C& c, bool v) { c.*parCamp = v; }, parDefecte);
}

// An enumeration: written as the identifier of its member (index into parMembres).
template <class C>
TDefPropietat Enum(const char* parNom, QList<QByteArray> parMembres, std::function<int(const C&)> parGet,
                   std::function<void(C&, int)> parSet, std::optional<int> parDefecte)
{
    return {parNom,
            [=](const TComponentInforme& parC) -> std::optional<TValorStream> {
                const int v = parGet(static_cast<const C&>(parC));
                if (parDefecte && v == *parDefecte)
                    return std::nullopt;
                return TValorStream::DeIdentificador(parMembres.value(v));
            },
            [=](TComponentInforme& parC, const TValorStream& parV) {
                const int i = parV.Tipus == TTipusValor::vaIdent ? parMembres.indexOf(parV.Bytes) : -1;
                if (i < 0)
                    throw EValorStream(QStringLiteral("valor de enumeración no válido"));
                parSet(static_cast<C&>(parC), i);
            },
            [=](QByteArray& parSortida, const QByteArray& parNomP, const TComponentInforme& parC) {
                const int v = parGet(static_cast<const C&>(parC));
                if (!parDefecte || v != *parDefecte)
                    EscriuPropietatIdentificador(parSortida, parNomP,
                                                 v >= 0 && v < parMembres.size() ? QByteArrayView(parMembres[v])
                                                                                 : QByteArrayView());
            }};
}

template <class C, class E>
TDefPropietat Enum(const char* parNom, QList<QByteArray> parMembres, std::type_identity_t<E> C::*parCamp, E parDefecte)
{
    return Enum<C>(parNom, parMembres, [=](const C& c) { return static_cast<int>(c.*parCamp); },
                   [=](C& c, int v) { c.*parCamp = static_cast<E>(v); }, static_cast<int>(parDefecte));
}

// A text, written only when it is not empty.
template <class C, class Get, class Set>
TDefPropietat CadenaAmb(const char* parNom, Get parGet, Set parSet)
{
    return {parNom,
            [=](const TComponentInforme& parC) -> std::optional<TValorStream> {
                const QString& v = parGet(static_cast<const C&>(parC));
                if (v.isEmpty())
                    return std::nullopt;
                return TValorStream::DeCadena(v);
            },
            [=](TComponentInforme& parC, const TValorStream& parV) {
                if (!parV.EsCadena())
                    throw EValorStream(QStringLiteral("se esperaba un texto"));
                parSet(static_cast<C&>(parC), parV.Cadena());
            },
            [=](QByteArray& parSortida, const QByteArray& parNomP, const TComponentInforme& parC) {
                const QString& v = parGet(static_cast<const C&>(parC));
                if (!v.isEmpty())
                    EscriuPropietatCadena(parSortida, parNomP, v);
            }};
}

template <class C>
TDefPropietat Cadena(const char* parNom, std::function<QString(const C&)> parGet, std::function<void(C&, const QString&)> parSet)
{
    return CadenaAmb<C>(parNom, std::move(parGet), std::move(parSet));
}

template <class C>
TDefPropietat Cadena(const char* parNom, QString C::*parCamp)
{
    return CadenaAmb<C>(
        parNom, [=](const C& c) -> const QString& { return c.*parCamp; },
        [=](C& c, QString v) { c.*parCamp = std::move(v); });
}

// A string list: stored under the name followed by ".Strings", only when it has lines.
template <class C, class Get, class Set>
TDefPropietat LlistaAmb(const char* parNom, Get parGet, Set parSet)
{
    return {QByteArray(parNom) + ".Strings",
            [=](const TComponentInforme& parC) -> std::optional<TValorStream> {
                const QStringList& v = parGet(static_cast<const C&>(parC));
                if (v.isEmpty())
                    return std::nullopt;
                return TValorStream::DeLlistaCadenes(v);
            },
            [=](TComponentInforme& parC, const TValorStream& parV) {
                if (parV.Tipus != TTipusValor::vaList)
                    throw EValorStream(QStringLiteral("se esperaba una lista de textos"));
                parSet(static_cast<C&>(parC), parV.LlistaCadenes());
            },
            [=](QByteArray& parSortida, const QByteArray& parNomP, const TComponentInforme& parC) {
                const QStringList& v = parGet(static_cast<const C&>(parC));
                if (!v.isEmpty())
                    EscriuPropietatLlistaCadenes(parSortida, parNomP, v);
            }};
}

template <class C>
TDefPropietat Llista(const char* parNom, std::function<QStringList(const C&)> parGet,
                     std::function<void(C&, const QStringList&)> parSet)
{
    return LlistaAmb<C>(parNom, std::move(parGet), std::move(parSet));
}

template <class C>
TDefPropietat Llista(const char* parNom, QStringList C::*parCamp)
{
    return LlistaAmb<C>(
        parNom, [=](const C& c) -> const QStringList& { return c.*parCamp; },
        [=](C& c, QStringList v) { c.*parCamp = std::move(v); });
}

}  // namespace PropInforme

// Colours: the platform's colour names where a colour has one ("clWhite", "clWindow"), else
// the number. Reading accepts both.
TValorStream ValorColor(qint32 parColor);
qint32 ColorDeValor(const TValorStream& parValor);  // raises EValorStream
constexpr qint32 clBlack = 0x000000, clWhite = 0xFFFFFF, clBlue = 0xFF0000, clRed = 0x0000FF;
// System colours of the platform the definitions were written with (clSystemColor $FF000000).
constexpr qint32 clWindow = qint32(0xFF000005), clWindowText = qint32(0xFF000008);
constexpr qint32 clActiveBorder = qint32(0xFF00000A), clBtnShadow = qint32(0xFF000010);

// The same, written straight into a stream as a property.
void EscriuPropietatColor(QByteArray& parSortida, QByteArrayView parNom, qint32 parColor);

namespace PropInforme {
template <class C>
TDefPropietat Color(const char* parNom, qint32 C::*parCamp, std::optional<qint32> parDefecte)
{
    return {parNom,
            [=](const TComponentInforme& parC) -> std::optional<TValorStream> {
                const qint32 v = static_cast<const C&>(parC).*parCamp;
                if (parDefecte && v == *parDefecte)
                    return std::nullopt;
                return ValorColor(v);
            },
            [=](TComponentInforme& parC, const TValorStream& parV) { static_cast<C&>(parC).*parCamp = ColorDeValor(parV); },
            [=](QByteArray& parSortida, const QByteArray& parNomP, const TComponentInforme& parC) {
                const qint32 v = static_cast<const C&>(parC).*parCamp;
                if (!parDefecte || v != *parDefecte)
                    EscriuPropietatColor(parSortida, parNomP, v);
            }};
}
}  // namespace PropInforme

// Cursors: "crHandPoint" and the other names, else the number.
TValorStream ValorCursor(qint32 parCursor);
qint32 CursorDeValor(const TValorStream& parValor);
void EscriuPropietatCursor(QByteArray& parSortida, QByteArrayView parNom, qint32 parCursor);
constexpr qint32 crDefault = 0, crArrow = -2, crVSplit = -15, crDrag = -12, crHandPoint = -21;

// A font as the stream holds it: Charset, Color, Height, Name, Pitch, Style (the sub-properties
// of "Font.", "Font2.").
struct TFontInforme {
    qint32 Charset = 1;  // DEFAULT_CHARSET
    qint32 Color = clWindowText;
    qint32 Height = -11;
    QString Name = QStringLiteral("MS Sans Serif");
    qint32 Pitch = 0;    // fpDefault
    bool Bold = false, Italic = false, Underline = false, StrikeOut = false;

    // Size in points at the pixels per inch of the writing screen (96).
    qint32 Size() const;
    void SetSize(qint32 parPunts);
    static TFontInforme Amb(const QString& parNom, qint32 parPunts);
    bool operator==(const TFontInforme& parAltra) const = default;
};

namespace PropInforme {
// The sub-properties of a font stored under parPrefix ("Font"), all of them but Pitch at its
// default written whenever parDesa says the font is stored.
QList<TDefPropietat> Font(const char* parPrefix, std::function<TFontInforme&(TComponentInforme&)> parFont,
                          std::function<bool(const TComponentInforme&)> parDesa);
}  // namespace PropInforme

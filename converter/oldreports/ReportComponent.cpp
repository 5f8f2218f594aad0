/*
 * Holds the property tables through which components are read from and written to a definition
 * stream, and the component tree itself. A class table lists its own properties and points to its
 * parent's table; lookups climb that chain, and an index built from it speeds up reading. Writing
 * goes through each property's direct writer or, failing that, through a value object, so both
 * must produce the same result. Components keep two separate relations: the owner, which deletes
 * them, and the visual parent, whose list gives the stacking order.
 */
#include "ReportComponent.h"

#include <cmath>
#include <cstring>

namespace {

struct NomValor {
    QByteArrayView Nom;  // its length known, so most names are passed over without comparing
    qint32 Valor;
};

// Colours keep red in the low byte, so clRed is 0x0000FF and clBlue 0xFF0000. The entries from
// 0xFF000000 upwards need the cast, because they do not fit a qint32 and braces refuse a narrowing
// conversion.
const NomValor kColorsAmbNom[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000}, {"clPurple", 0x800080}, {"clTeal", 0x808000}, {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF}, {"clLime", 0x00FF00}, {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
    {"clNone", 0x1FFFFFFF}, {"clDefault", 0x20000000},
    {"clScrollBar", qint32(0xFF000000)}, {"clBackground", qint32(0xFF000001)},
    {"clActiveCaption", qint32(0xFF000002)}, {"clInactiveCaption", qint32(0xFF000003)},
    {"clMenu", qint32(0xFF000004)}, {"clWindow", qint32(0xFF000005)}, {"clWindowFrame", qint32(0xFF000006)},
    {"clMenuText", qint32(0xFF000007)}, {"clWindowText", qint32(0xFF000008)},
    {"clCaptionText", qint32(0xFF000009)}, {"clActiveBorder", qint32(0xFF00000A)},
    {"clInactiveBorder", qint32(0xFF00000B)}, {"clAppWorkSpace", qint32(0xFF00000C)},
    {"clHighlight", qint32(0xFF00000D)}, {"clHighlightText", qint32(0xFF00000E)},
    {"clBtnFace", qint32(0xFF00000F)}, {"clBtnShadow", qint32(0xFF000010)}, {"clGrayText", qint32(0xFF000011)},
    {"clBtnText", qint32(0xFF000012)}, {"clInactiveCaptionText", qint32(0xFF000013)},
    {"clBtnHighlight", qint32(0xFF000014)}, {"cl3DDkShadow", qint32(0xFF000015)},
    {"cl3DLight", qint32(0xFF000016)}, {"clInfoText", qint32(0xFF000017)}, {"clInfoBk", qint32(0xFF000018)},
    {"clHotLight", qint32(0xFF00001A)}, {"clGradientActiveCaption", qint32(0xFF00001B)},
    {"clGradientInactiveCaption", qint32(0xFF00001C)}, {"clMenuHighlight", qint32(0xFF00001D)},
    {"clMenuBar", qint32(0xFF00001E)},
};

const NomValor kCursorsAmbNom[] = {
    {"crDefault", 0}, {"crNone", -1}, {"crArrow", -2}, {"crCross", -3}, {"crIBeam", -4}, {"crSize", -5},
    {"crSizeNESW", -6}, {"crSizeNS", -7}, {"crSizeNWSE", -8}, {"crSizeWE", -9}, {"crUpArrow", -10},
    {"crHourGlass", -11}, {"crDrag", -12}, {"crNoDrop", -13}, {"crHSplit", -14}, {"crVSplit", -15},
    {"crMultiDrag", -16}, {"crSQLWait", -17}, {"crNo", -18}, {"crAppStart", -19}, {"crHelp", -20},
    {"crHandPoint", -21}, {"crSizeAll", -22},
};

const NomValor kCharsetsAmbNom[] = {
    {"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2}, {"MAC_CHARSET", 77},
    {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129}, {"JOHAB_CHARSET", 130}, {"GB2312_CHARSET", 134},
    {"CHINESEBIG5_CHARSET", 136}, {"GREEK_CHARSET", 161}, {"TURKISH_CHARSET", 162},
    {"VIETNAMESE_CHARSET", 163}, {"HEBREW_CHARSET", 177}, {"ARABIC_CHARSET", 178}, {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222}, {"EASTEUROPE_CHARSET", 238}, {"OEM_CHARSET", 255},
};

// Gives the name as an identifier when the table has one and the plain number otherwise, so a
// value without a name is not lost.
template <size_t N>
TValorStream ValorAmbNom(const NomValor (&parTaula)[N], qint32 parValor)
{
    for (const NomValor& e : parTaula)
        if (e.Valor == parValor)
            return TValorStream::DeIdentificador(e.Nom.toByteArray());
    return TValorStream::DeEnter(parValor);
}

// The reverse of ValorAmbNom: accepts a number as it stands or an identifier found in the table,
// matched with its exact case. Anything else throws, with parQue opening the message, as in "color
// no válido".
template <size_t N>
qint32 ValorDeNom(const NomValor (&parTaula)[N], const TValorStream& parValor, const char* parQue)
{
    if (parValor.EsEnter())
        return static_cast<qint32>(parValor.Enter);
    // The test for empty bytes comes first because back() needs at least one. Length and last
    // letter then rule out most entries before the full comparison.
    if (parValor.Tipus == TTipusValor::vaIdent && !parValor.Bytes.isEmpty())
        for (const NomValor& e : parTaula)
            if (e.Nom.size() == parValor.Bytes.size() && e.Nom.back() == parValor.Bytes.back() && parValor.Bytes == e.Nom)
                return e.Valor;
    throw EValorStream(QStringLiteral("%1 no válido").arg(QString::fromLatin1(parQue)));
}

// Makes the same choice between name and number as ValorAmbNom, but appends to the output without
// building a value. The two have to stay in step, since a property can be written either way.
template <size_t N>
void EscriuAmbNom(QByteArray& parSortida, QByteArrayView parNom, const NomValor (&parTaula)[N], qint32 parValor)
{
    for (const NomValor& e : parTaula)
        if (e.Valor == parValor) {
            EscriuPropietatIdentificador(parSortida, parNom, e.Nom);
            return;
        }
    EscriuPropietatEnter(parSortida, parNom, parValor);
}

}  // namespace

// Climbs from this class to the root, so a property declared again in a derived class hides its
// parent's. Setting bit 0x20 is only a rough way to ignore case, which lets a few unequal
// characters through; the final comparison decides. The pointer returned leads into the class's
// own list, which must therefore not change afterwards.
const TDefPropietat* TClasseInforme::Busca(QByteArrayView parNom) const
{
    for (const TClasseInforme* c = this; c; c = c->Pare)
        for (const TDefPropietat& p : c->Propietats)
            // Names of another length, first or last letter cannot match: most are passed over
            // without comparing.
            if (p.Nom.size() == parNom.size() && !parNom.isEmpty()
                && (p.Nom.front() | 0x20) == (parNom.front() | 0x20) && (p.Nom.back() | 0x20) == (parNom.back() | 0x20)
                && p.Nom.compare(parNom, Qt::CaseInsensitive) == 0)
                return &p;
    return nullptr;
}

// The direct writer has priority. Without one, an empty result from Desa means that the property
// is not stored and nothing is written.
void TDefPropietat::EscriuA(QByteArray& parSortida, const TComponentInforme& parComponent) const
{
    if (Escriu)
        Escriu(parSortida, Nom, parComponent);
    else if (auto v = Desa(parComponent))
        EscriuPropietatStream(parSortida, Nom, *v);
}

namespace {

// Property names are ASCII: their case folds as the case-insensitive comparison does.
QByteArray EnMinuscules(QByteArrayView parNom)
{
    QByteArray r(parNom.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < parNom.size(); ++i) {
        const char c = parNom[i];
        r[i] = c >= 'A' && c <= 'Z' ? char(c | 0x20) : c;
    }
    return r;
}

}  // namespace

// Lists the whole chain's properties, root first, with up to sixteen bytes of each name packed
// into two numbers. Each name is resolved again through Busca, so an entry from a parent class
// leads to the derived definition when there is one. The entries point at the name bytes in the
// class tables, which must stay in place while the index is used.
TIndexPropietats::TIndexPropietats(const TClasseInforme& parClasse)
{
    for (const TDefPropietat* p : parClasse.Totes()) {
        const TDefPropietat* trobada = parClasse.Busca(p->Nom);
        const qsizetype mida = p->Nom.size();
        fEntrades.push_back({mida, Bytes8(p->Nom.constData(), mida),
                             mida > 8 ? Bytes8(p->Nom.constData() + 8, mida - 8) : 0, p->Nom.constData(), trobada});
        fPerMinuscules.insert(EnMinuscules(p->Nom), trobada);
    }
}

// Up to eight bytes as one number, zeros past the end.
quint64 TIndexPropietats::Bytes8(const char* parBytes, qsizetype parMida)
{
    // "Tag" gives 0x676154, its first letter in the lowest byte. Names of eight bytes or more are
    // copied in the machine's own order instead. That does no harm, because only names of equal
    // length are compared and these always take the same branch.
    quint64 r = 0;
    if (parMida >= 8) {
        std::memcpy(&r, parBytes, 8);
        return r;
    }
    for (qsizetype i = 0; i < parMida; ++i)
        r |= quint64(quint8(parBytes[i])) << (8 * i);
    return r;
}

// Finds a property by name, starting where the caller's previous search ended. When a stream names
// properties in table order, each search hits at its first try. parCursor belongs to the caller,
// must not be negative and starts sensibly at 0; it moves past each exact match and stays put
// otherwise.
const TDefPropietat* TIndexPropietats::Busca(QByteArrayView parNom, qsizetype& parCursor) const
{
    const qsizetype mida = parNom.size();
    if (mida == 0)
        return nullptr;
    const quint64 cap = Bytes8(parNom.data(), mida);
    const quint64 cap2 = mida > 8 ? Bytes8(parNom.data() + 8, mida - 8) : 0;
    // Two numbers cover names of up to sixteen bytes completely, so memcmp is needed only for what
    // lies beyond. This comparison respects case.
    auto es = [&](const TEntrada& e) {
        return e.Mida == mida && e.Cap == cap && e.Cap2 == cap2
               && (mida <= 16 || std::memcmp(e.Nom + 16, parNom.data() + 16, size_t(mida - 16)) == 0);
    };
    const qsizetype n = qsizetype(fEntrades.size());
    for (qsizetype i = parCursor; i < n; ++i)
        if (es(fEntrades[size_t(i)])) {
            parCursor = i + 1;
            return fEntrades[size_t(i)].Def;
        }
    // The name was not ahead, so the entries before the cursor are tried, which covers properties
    // that come out of order.
    for (qsizetype i = 0; i < parCursor && i < n; ++i)
        if (es(fEntrades[size_t(i)])) {
            parCursor = i + 1;
            return fEntrades[size_t(i)].Def;
        }
    // Last resort for a name written in another case; an unknown name gives null.
    return fPerMinuscules.value(EnMinuscules(parNom));
}

const TIndexPropietats& TIndexClasse::De(const TClasseInforme& parClasse) const
{
    // The index is built at the first request, once even when several threads ask together. Later
    // calls return that same index whatever class they pass, so one TIndexClasse must serve a
    // single class.
    std::call_once(fFet, [&] { fIndex = std::make_unique<const TIndexPropietats>(parClasse); });
    return *fIndex;
}

// Gives the properties from the root class down to this one, each class's in declared order. A
// property declared again further down appears twice; Busca is what settles which one applies.
QList<const TDefPropietat*> TClasseInforme::Totes() const
{
    QList<const TClasseInforme*> cadena;
    for (const TClasseInforme* c = this; c; c = c->Pare)
        cadena.prepend(c);
    QList<const TDefPropietat*> r;
    for (const TClasseInforme* c : cadena)
        for (const TDefPropietat& p : c->Propietats)
            r.append(&p);
    return r;
}

// Compares table addresses, not names, so two tables with the same name are different classes. A
// class counts as deriving from itself.
bool TClasseInforme::DerivaDe(const TClasseInforme& parAltra) const
{
    for (const TClasseInforme* c = this; c; c = c->Pare)
        if (c == &parAltra)
            return true;
    return false;
}

// Keeps the pointer and not a copy, so the table must outlive the registry.
void TRegistreClasses::Registra(const TClasseInforme* parClasse) { fClasses.insert(parClasse->Nom, parClasse); }

const TClasseInforme* TRegistreClasses::Busca(const QByteArray& parNom) const { return fClasses.value(parNom); }

QSet<QByteArray> TRegistreClasses::Noms() const
{
    QSet<QByteArray> r;
    for (auto it = fClasses.cbegin(); it != fClasses.cend(); ++it)
        r.insert(it.key());
    return r;
}

TComponentInforme::TComponentInforme(TComponentInforme* parOwner) : QObject(parOwner) {}

// Cuts the visual links in both directions before QObject's destructor deletes the owned
// components. A component both owned by and placed in this one would otherwise call SetPare from
// its own destructor and reach into a list that is already gone. Controls placed here but owned
// elsewhere survive without a parent.
TComponentInforme::~TComponentInforme()
{
    SetPare(nullptr);
    // Writes fPare directly, because SetPare would remove items from the list being walked.
    for (TComponentInforme* c : std::as_const(fControls))
        c->fPare = nullptr;
}

// The unchecked cast holds only while the QObject parent is a TComponentInforme. The constructor
// and CanviaOwner guarantee that by their parameter type; a bare setParent with another object
// would break it.
TComponentInforme* TComponentInforme::Owner() const { return static_cast<TComponentInforme*>(parent()); }

// Moves ownership, and so who deletes the component, but leaves the visual parent alone. The
// component goes to the end of the new owner's list.
void TComponentInforme::CanviaOwner(TComponentInforme* parOwner) { setParent(parOwner); }

QList<TComponentInforme*> TComponentInforme::Components() const
{
    QList<TComponentInforme*> r;
    r.reserve(children().size());
    for (QObject* o : children())
        if (auto* c = qobject_cast<TComponentInforme*>(o))
            r.append(c);
    return r;
}

// Looks only at directly owned components and ignores case; the first match wins. An empty name
// finds the first component that has none.
TComponentInforme* TComponentInforme::BuscaComponent(const QString& parNom) const
{
    for (TComponentInforme* c : Components())
        if (c->Name.compare(parNom, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

// Keeps fPare and the parent's list in agreement. Setting the same parent again returns at once,
// so the control keeps its place in the stacking order; under a new parent it goes last, which is
// the front.
void TComponentInforme::SetPare(TComponentInforme* parPare)
{
    if (fPare == parPare)
        return;
    if (fPare)
        fPare->fControls.removeOne(this);
    fPare = parPare;
    if (fPare)
        fPare->fControls.append(this);
}

// The list runs from back to front, so the first place is the back. A control that is not in this
// list is ignored.
void TComponentInforme::EnviaAlFons(TComponentInforme* parControl)
{
    if (fControls.removeOne(parControl))
        fControls.prepend(parControl);
}

void TComponentInforme::PosaOrdreControls(QList<TComponentInforme*> parOrdre)
{
    // The new list must hold the same controls in another order. Only the count is checked, and
    // only in debug builds; the controls' own fPare is not touched.
    Q_ASSERT(parOrdre.size() == fControls.size());
    fControls = std::move(parOrdre);
}

void TComponentInforme::PortaAlDavant(TComponentInforme* parControl)
{
    if (fControls.removeOne(parControl))
        fControls.append(parControl);
}

void TComponentInforme::ResolReferencies(const TComponentInforme&) {}

// The design position is stored only where it is not zero, so a component at 0, 0 writes neither
// entry.
QList<TPropietatStream> TComponentInforme::PropietatsDefinides() const
{
    QList<TPropietatStream> r;
    if (DesignLeft != 0)
        r.append({"Left", TValorStream::DeEnter(DesignLeft)});
    if (DesignTop != 0)
        r.append({"Top", TValorStream::DeEnter(DesignTop)});
    return r;
}

// The counterpart of PropietatsDefinides. The result tells whether the property was taken: false
// for another name or for a value that is not an integer, with the position unchanged.
bool TComponentInforme::LlegeixPropietatDefinida(const TPropietatStream& parPropietat)
{
    if (!parPropietat.Valor.EsEnter())
        return false;
    if (parPropietat.Nom == "Left")
        DesignLeft = static_cast<qint32>(parPropietat.Valor.Enter);
    else if (parPropietat.Nom == "Top")
        DesignTop = static_cast<qint32>(parPropietat.Valor.Enter);
    else
        return false;
    return true;
}

// The root of the class chain: its null parent is what ends the walks up. Being a local static, it
// is built at first use, so other tables can take its address whatever order the files are
// initialised in.
const TClasseInforme& TComponentInforme::ClasseBase()
{
    static const TClasseInforme classe{
        "TComponent", nullptr, {PropInforme::Enter<TComponentInforme>("Tag", &TComponentInforme::Tag, 0)}, {}};
    return classe;
}

// 0x0000FF becomes the identifier clRed, while 0x0000FE has no name and goes out as the integer
// 254. ColorDeValor accepts both forms.
TValorStream ValorColor(qint32 parColor) { return ValorAmbNom(kColorsAmbNom, parColor); }
qint32 ColorDeValor(const TValorStream& parValor) { return ValorDeNom(kColorsAmbNom, parValor, "color"); }
TValorStream ValorCursor(qint32 parCursor) { return ValorAmbNom(kCursorsAmbNom, parCursor); }
qint32 CursorDeValor(const TValorStream& parValor) { return ValorDeNom(kCursorsAmbNom, parValor, "cursor"); }

void EscriuPropietatColor(QByteArray& parSortida, QByteArrayView parNom, qint32 parColor)
{
    EscriuAmbNom(parSortida, parNom, kColorsAmbNom, parColor);
}

void EscriuPropietatCursor(QByteArray& parSortida, QByteArrayView parNom, qint32 parCursor)
{
    EscriuAmbNom(parSortida, parNom, kCursorsAmbNom, parCursor);
}

// Height and size at the 96 pixels per inch of the screen the definitions were written on,
// rounded as the platform's MulDiv does.
qint32 TFontInforme::Size() const { return -static_cast<qint32>(std::lround(Height * 72.0 / 96.0)); }

void TFontInforme::SetSize(qint32 parPunts) { Height = -static_cast<qint32>(std::lround(parPunts * 96.0 / 72.0)); }

TFontInforme TFontInforme::Amb(const QString& parNom, qint32 parPunts)
{
    TFontInforme f;
    f.Name = parNom;
    f.SetSize(parPunts);
    return f;
}

// Makes the stream properties of a font held inside a component, named with the prefix, as in
// "Font.Color" for "Font". parFont reaches the font and parDesa tells whether it is stored at all.
// Each definition carries a getter, a setter and a direct writer. They keep their own copies of
// both functions, because they outlive this call.
QList<TDefPropietat> PropInforme::Font(const char* parPrefix, std::function<TFontInforme&(TComponentInforme&)> parFont,
                                       std::function<bool(const TComponentInforme&)> parDesa)
{
    const QByteArray prefix = QByteArray(parPrefix) + '.';
    // parFont takes only a component that can be changed, so constness is cast away for the call
    // and put back on the result. Readers must not alter the font through it.
    auto font = [parFont](const TComponentInforme& c) -> const TFontInforme& {
        return parFont(const_cast<TComponentInforme&>(c));
    };
    // The getters' common condition: an empty result when the font is not stored, otherwise the
    // value that parValor draws from it.
    auto desa = [parDesa, font](const TComponentInforme& c, auto parValor) -> std::optional<TValorStream> {
        if (!parDesa(c))
            return std::nullopt;
        return parValor(font(c));
    };
    // Written straight into the stream: the font's field through parEscriu when the font is stored.
    auto escriu = [parDesa, font](auto parEscriu) {
        // EscriuA prefers this writer over the getter, so it has to test the same condition and
        // write the same value.
        return [parDesa, font, parEscriu](QByteArray& parSortida, const QByteArray& parNom, const TComponentInforme& c) {
            if (parDesa(c))
                parEscriu(parSortida, parNom, font(c));
        };
    };
    QList<TDefPropietat> r;
    r.append({prefix + "Charset",
              [=](const TComponentInforme& c) {
                  return desa(c, [](const TFontInforme& f) { return ValorAmbNom(kCharsetsAmbNom, f.Charset); });
              },
              [=](TComponentInforme& c, const TValorStream& v) {
                  parFont(c).Charset = ValorDeNom(kCharsetsAmbNom, v, "juego de caracteres");
              },
              escriu([](QByteArray& s, const QByteArray& n, const TFontInforme& f) {
                  EscriuAmbNom(s, n, kCharsetsAmbNom, f.Charset);
              })});
    r.append({prefix + "Color",
              [=](const TComponentInforme& c) {
                  return desa(c, [](const TFontInforme& f) { return ValorColor(f.Color); });
              },
              [=](TComponentInforme& c, const TValorStream& v) { parFont(c).Color = ColorDeValor(v); },
              escriu([](QByteArray& s, const QByteArray& n, const TFontInforme& f) { EscriuPropietatColor(s, n, f.Color); })});
    r.append({prefix + "Height",
              [=](const TComponentInforme& c) {
                  return desa(c, [](const TFontInforme& f) { return TValorStream::DeEnter(f.Height); });
              },
              [=](TComponentInforme& c, const TValorStream& v) {
                  // The kind is checked before the assignment, so a refused value leaves the
                  // height as it was.
                  if (!v.EsEnter())
                      throw EValorStream(QStringLiteral("se esperaba un entero"));
                  parFont(c).Height = static_cast<qint32>(v.Enter);
              },
              escriu([](QByteArray& s, const QByteArray& n, const TFontInforme& f) { EscriuPropietatEnter(s, n, f.Height); })});
    r.append({prefix + "Name",
              [=](const TComponentInforme& c) {
                  return desa(c, [](const TFontInforme& f) { return TValorStream::DeCadena(f.Name); });
              },
              [=](TComponentInforme& c, const TValorStream& v) {
                  if (!v.EsCadena())
                      throw EValorStream(QStringLiteral("se esperaba un texto"));
                  parFont(c).Name = v.Cadena();
              },
              escriu([](QByteArray& s, const QByteArray& n, const TFontInforme& f) { EscriuPropietatCadena(s, n, f.Name); })});
    // The place in this list is the number kept in Pitch. Being static, it can be used by the
    // functions below without being captured.
    static const QList<QByteArray> kPitch{"fpDefault", "fpVariable", "fpFixed"};
    r.append({prefix + "Pitch",
              [=](const TComponentInforme& c) -> std::optional<TValorStream> {
                  // A pitch of 0, the default, is left out even when the rest of the font is
                  // stored. The direct writer repeats this test.
                  if (!parDesa(c) || font(c).Pitch == 0)
                      return std::nullopt;
                  return TValorStream::DeIdentificador(kPitch.value(font(c).Pitch));
              },
              [=](TComponentInforme& c, const TValorStream& v) {
                  // Only one of the three identifiers is accepted. Unlike the character set and
                  // the colour, a plain number is an error here.
                  const int i = v.Tipus == TTipusValor::vaIdent ? kPitch.indexOf(v.Bytes) : -1;
                  if (i < 0)
                      throw EValorStream(QStringLiteral("valor de enumeración no válido"));
                  parFont(c).Pitch = i;
              },
              escriu([](QByteArray& s, const QByteArray& n, const TFontInforme& f) {
                  if (f.Pitch != 0)
                      EscriuPropietatIdentificador(s, n, kPitch.value(f.Pitch));
              })});
    r.append({prefix + "Style",
              [=](const TComponentInforme& c) {
                  // The set is written even with no style on, so a stored font always states its
                  // style in full.
                  return desa(c, [](const TFontInforme& f) {
                      QList<QByteArray> m;
                      if (f.Bold)
                          m.append("fsBold");
                      if (f.Italic)
                          m.append("fsItalic");
                      if (f.Underline)
                          m.append("fsUnderline");
                      if (f.StrikeOut)
                          m.append("fsStrikeOut");
                      return TValorStream::DeConjunt(m);
                  });
              },
              [=](TComponentInforme& c, const TValorStream& v) {
                  if (v.Tipus != TTipusValor::vaSet)
                      throw EValorStream(QStringLiteral("se esperaba un conjunto"));
                  TFontInforme& f = parFont(c);
                  // The set is the whole style and not an addition: reading only fsItalic into a
                  // bold font leaves it italic and not bold. Since the flags are cleared first, an
                  // unknown member throws with the font already partly changed.
                  f.Bold = f.Italic = f.Underline = f.StrikeOut = false;
                  for (const QByteArray& m : v.Membres) {
                      if (m == "fsBold")
                          f.Bold = true;
                      else if (m == "fsItalic")
                          f.Italic = true;
                      else if (m == "fsUnderline")
                          f.Underline = true;
                      else if (m == "fsStrikeOut")
                          f.StrikeOut = true;
                      else
                          throw EValorStream(QStringLiteral("estilo de fuente no válido"));
                  }
              },
              escriu([](QByteArray& s, const QByteArray& n, const TFontInforme& f) {
                  // A style that is off is passed as an empty view, with the names in the same
                  // order as in the getter.
                  EscriuPropietatConjunt(s, n,
                                         {f.Bold ? QByteArrayView("fsBold") : QByteArrayView(),
                                          f.Italic ? QByteArrayView("fsItalic") : QByteArrayView(),
                                          f.Underline ? QByteArrayView("fsUnderline") : QByteArrayView(),
                                          f.StrikeOut ? QByteArrayView("fsStrikeOut") : QByteArrayView()});
              })});
    return r;
}

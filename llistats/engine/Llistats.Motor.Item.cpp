/*
 * Converts report properties between component fields and typed stored values, and works out paper
 * sizes and item rectangles from them. On writing, a component passes its fields to the writer's
 * typed methods, most of which leave out a value equal to its default unless AmbValorsPerDefecte
 * is set; what remains goes to Propietat. On reading, a property name goes to LlegeixPropietat or
 * a similar reader, which converts the value with a checked accessor: a wrong kind raises
 * EConvertError, while an unknown name returns false. A property left out on writing is not seen
 * on reading, so its field keeps the value it already had.
 */
#include "Llistats.Motor.Item.h"

#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Informe.h"

#include <QSize>

#include <cmath>

// Accepts only a value stored as an integer: a real such as 2.0 raises the error instead of being
// truncated.
qint64 tLLValorStream::ComEnter() const
{
    if (Kind != Enter)
        throw EConvertError(QStringLiteral("Se esperaba un número entero"));
    return Int;
}

double tLLValorStream::ComReal() const
{
    // An integer is a valid real, so a stored 3 gives 3.0; the reverse conversion does not exist
    // in ComEnter.
    if (Kind == Enter)
        return double(Int);
    if (Kind != Real)
        throw EConvertError(QStringLiteral("Se esperaba un número real"));
    return Float;
}

// Booleans travel as the identifiers True and False, in any letter case; the numbers 0 and 1 are
// rejected.
bool tLLValorStream::ComBoolea() const
{
    if (Kind == Identificador && Text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (Kind == Identificador && Text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    throw EConvertError(QStringLiteral("Se esperaba True o False"));
}

// The reference points into this value, so it must not outlive it. The same holds for
// ComIdentificador.
const QString& tLLValorStream::ComTexte() const
{
    if (Kind != Texte)
        throw EConvertError(QStringLiteral("Se esperaba un texto"));
    return Text;
}

const QString& tLLValorStream::ComIdentificador() const
{
    if (Kind != Identificador)
        throw EConvertError(QStringLiteral("Se esperaba un identificador"));
    return Text;
}

// Accepts both forms that the writer's Color produces: a plain number, or one of the platform
// colour names.
quint32 tLLValorStream::ComColor() const
{
    if (Kind == Enter)
        return quint32(Int);
    // The name is fetched through ComIdentificador so that a text, a real or a set raises the
    // wrong-kind error; only an identifier missing from the table reaches the unknown colour error
    // below.
    for (const auto& [name, value] : kNomsColorPlataforma)
        if (ComIdentificador() == QLatin1String(name))
            return value;
    throw EConvertError(QStringLiteral("Color desconocido: ") + Text);
}

// Prefers a name to a number: the value starts as an integer and becomes an identifier if the
// table has that colour. When two names share a colour, the first in the table is written, and
// both read back as the same number.
void tLLEscriptorPropietats::Color(const QString& parNom, quint32 parValor, quint32 parDefecte)
{
    if (parValor == parDefecte && !AmbValorsPerDefecte)
        return;
    tLLValorStream value;
    value.Kind = tLLValorStream::Enter;
    value.Int = parValor;
    for (const auto& [name, color] : kNomsColorPlataforma)
        if (color == parValor) {
            value.Kind = tLLValorStream::Identificador;
            value.Text = QString::fromLatin1(name);
            break;
        }
    Propietat(parNom, value);
}

// Has no default to compare with, so the property is written even when the byte array is empty.
void tLLEscriptorPropietats::Binari(const QString& parNom, const QByteArray& parValor)
{
    tLLValorStream value;
    value.Kind = tLLValorStream::Binari;
    value.Bytes = parValor;
    Propietat(parNom, value);
}

namespace {
// Null except while PosicioEnumeracio runs; then it points to that call's local variable. Being
// per thread, a lookup in one thread can't pick up an enumeration read in another.
thread_local int* tPosicioEnumeracio = nullptr;
}

// Gives the position of an enumeration value in its list of names, which callers cast straight to
// the enum. Names must match exactly, including case, unlike True and False.
int ValorEnumeracio(const QStringList& parNoms, const tLLValorStream& parValor)
{
    int index = -1;
    if (parValor.Kind == tLLValorStream::Enter) {
        // The range is checked on the 64-bit value before narrowing, so a huge number can't wrap
        // into a valid position. With four names, 0 to 3 pass and 4 raises the error.
        if (parValor.Int >= 0 && parValor.Int < parNoms.size())
            index = int(parValor.Int);
    } else {
        index = int(parNoms.indexOf(parValor.ComIdentificador()));
    }
    if (index < 0)
        throw EConvertError(QStringLiteral("Valor de enumeración desconocido: ") +
                            (parValor.Kind == tLLValorStream::Enter ? QString::number(parValor.Int) : parValor.Text));
    // Reports the position to a waiting PosicioEnumeracio; ordinary reads find the pointer null
    // and skip this.
    if (tPosicioEnumeracio)
        *tPosicioEnumeracio = index;
    return index;
}

// Finds the number behind an enumeration value without knowing which list of names the property
// uses: it lets the component read the property and catches the position that ValorEnumeracio
// resolves. The component is really changed by the read. The result is -1 when the property is
// unknown or is not read through ValorEnumeracio.
int PosicioEnumeracio(tLLComponent& parComponent, const QString& parNom, const tLLValorStream& parValor)
{
    int posicio = -1;
    tPosicioEnumeracio = &posicio;
    try {
        parComponent.LlegeixPropietat(parNom, parValor);
    } catch (...) {
        // The pointer must be cleared before the exception leaves, or the next enumeration read in
        // this thread would write into a stack variable that no longer exists.
        tPosicioEnumeracio = nullptr;
        throw;
    }
    tPosicioEnumeracio = nullptr;
    return posicio;
}

void tLLEscriptorPropietats::Enter(const QString& parNom, qint64 parValor, qint64 parDefecte)
{
    if (parValor == parDefecte && !AmbValorsPerDefecte)
        return;
    tLLValorStream value;
    value.Kind = tLLValorStream::Enter;
    value.Int = parValor;
    Propietat(parNom, value);
}

// The default is fixed at 0, so a measure of 0 is left out and any other value, negative ones
// included, is written.
void tLLEscriptorPropietats::Real(const QString& parNom, double parValor)
{
    if (parValor == 0 && !AmbValorsPerDefecte)
        return;
    tLLValorStream value;
    value.Kind = tLLValorStream::Real;
    value.Float = parValor;
    Propietat(parNom, value);
}

void tLLEscriptorPropietats::Boolea(const QString& parNom, bool parValor, bool parDefecte)
{
    // Both value and default become identifiers, so the omission test in Identificador compares
    // True with False as texts.
    Identificador(parNom, parValor ? QStringLiteral("True") : QStringLiteral("False"),
                  parDefecte ? QStringLiteral("True") : QStringLiteral("False"));
}

void tLLEscriptorPropietats::Texte(const QString& parNom, const QString& parValor)
{
    if (parValor.isEmpty() && !AmbValorsPerDefecte)
        return;
    tLLValorStream value;
    value.Kind = tLLValorStream::Texte;
    value.Text = parValor;
    Propietat(parNom, value);
}

void tLLEscriptorPropietats::Identificador(const QString& parNom, const QString& parValor, const QString& parDefecte)
{
    if (parValor == parDefecte && !AmbValorsPerDefecte)
        return;
    tLLValorStream value;
    value.Kind = tLLValorStream::Identificador;
    value.Text = parValor;
    Propietat(parNom, value);
}

void tLLEscriptorPropietats::Llista(const QString& parNom, const QStringList& parValor)
{
    if (parValor.isEmpty() && !AmbValorsPerDefecte)
        return;
    tLLValorStream value;
    value.Kind = tLLValorStream::Llista;
    value.Items = parValor;
    Propietat(parNom, value);
}

// Writes the font as four properties under the given prefix, such as Font.Size for the prefix
// Font. None has a default, so all four are written each time, an empty style set included.
void tLLEscriptorPropietats::Font(const QString& parNom, const tLLFont& parFont)
{
    tLLValorStream color;
    color.Kind = tLLValorStream::Enter;
    color.Int = parFont.Color;
    Propietat(parNom + QStringLiteral(".Color"), color);
    tLLValorStream size;
    size.Kind = tLLValorStream::Enter;
    size.Int = parFont.Size;
    Propietat(parNom + QStringLiteral(".Size"), size);
    tLLValorStream name;
    name.Kind = tLLValorStream::Texte;
    name.Text = parFont.Name;
    Propietat(parNom + QStringLiteral(".Name"), name);
    tLLValorStream style;
    style.Kind = tLLValorStream::Conjunt;
    if (parFont.Bold)
        style.Items << QStringLiteral("fsBold");
    if (parFont.Italic)
        style.Items << QStringLiteral("fsItalic");
    if (parFont.Underline)
        style.Items << QStringLiteral("fsUnderline");
    if (parFont.StrikeOut)
        style.Items << QStringLiteral("fsStrikeOut");
    Propietat(parNom + QStringLiteral(".Style"), style);
}

// Takes the name without the prefix that the writer puts before it: Size, not Font.Size. Returns
// false for a name that is not part of a font, leaving the font untouched.
bool LlegeixFont(tLLFont& parFont, const QString& parNom, const tLLValorStream& parValor)
{
    if (parNom == QLatin1String("Color")) {
        // Colour is read as a number only, which is how the writer's Font stores it; a colour name
        // raises an error here.
        parFont.Color = quint32(parValor.ComEnter());
    } else if (parNom == QLatin1String("Size")) {
        // An out-of-range size is brought to the nearest limit instead of failing: 0 or -12 gives
        // 1, and 5000 gives 1638.
        parFont.Size = int(std::clamp<qint64>(parValor.ComEnter(), 1, 1638));
    } else if (parNom == QLatin1String("Name")) {
        parFont.Name = parValor.ComTexte();
    } else if (parNom == QLatin1String("Style")) {
        if (parValor.Kind != tLLValorStream::Conjunt)
            throw EConvertError(QStringLiteral("Se esperaba un conjunto"));
        // The set replaces the whole style: a member that is absent turns its flag off, and an
        // unknown member is ignored.
        parFont.Bold = parValor.Items.contains(QStringLiteral("fsBold"));
        parFont.Italic = parValor.Items.contains(QStringLiteral("fsItalic"));
        parFont.Underline = parValor.Items.contains(QStringLiteral("fsUnderline"));
        parFont.StrikeOut = parValor.Items.contains(QStringLiteral("fsStrikeOut"));
    } else {
        return false;
    }
    return true;
}

tLLComponent::tLLComponent(QObject* parOwner) : QObject(parOwner) {}

void tLLComponent::EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const
{
    parEscriptor.Enter(QStringLiteral("Tag"), Tag, 0);
}

// End of the chain for derived readers: false from here means that no class recognised the name.
bool tLLComponent::LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor)
{
    if (parNom == QLatin1String("Tag")) {
        Tag = int(parValor.ComEnter());
        return true;
    }
    // Components are stored unnamed; a name read is accepted and not kept.
    return parNom == QLatin1String("Name");
}

QList<tLLComponent*> tLLComponent::FillsStream() const
{
    return Components<tLLComponent>();
}

// --- Paper --------------------------------------------------------------------------------

namespace {

// The position of each name is the numeric value of its enum member, used with at() to write and
// with a cast to read. Reordering or inserting names without changing the enum alters the meaning
// of stored reports.
const QStringList kNomsMedida = {"tLLTP_NoForzado", "tLLTP_DefUsuario", "tLLTP_DINA4", "tLLTP_DINA5"};
const QStringList kNomsOrientacio = {"tLLTO_NoForzado", "tLLTO_Vertical", "tLLTO_Apaisado"};

}  // namespace

// The report's own orientation wins; otherwise the printer decides, and with no printer the page
// is vertical.
tLLEnumPapelOrientacion tLLPapel::Orientacion(const tLLImpressora* parImpressora) const
{
    if (OrientacionInforme != tLLTO_NoForzado)
        return OrientacionInforme;
    if (!parImpressora)
        return tLLTO_Vertical;
    return parImpressora->Apaisada() ? tLLTO_Apaisado : tLLTO_Vertical;
}

// Returns height first and then width, for the sheet held upright. AltoCm and AnchoCm swap them
// when the page is landscape, so this must not apply the orientation itself.
std::pair<double, double> tLLPapel::fullaVertical(const tLLImpressora* parImpressora) const
{
    switch (Tipo) {
    case tLLTP_DefUsuario:
        // The user's measures are taken as given, even if the height is smaller than the width.
        return {AltoDefUsuarioCm, AnchoDefUsuarioCm};
    case tLLTP_DINA4:
        return {29.7, 21.0};
    case tLLTP_DINA5:
        return {21.0, 14.85};
    case tLLTP_NoForzado:
        break;
    }
    // With neither a forced size nor a printer, the sheet is DIN A4.
    if (!parImpressora)
        return {29.7, 21.0};
    const QSize physical = parImpressora->MidaFisicaTwips();
    const double widthCm = TwipsACm(physical.width());
    const double heightCm = TwipsACm(physical.height());
    // A landscape printer gives its physical size already turned, so its width is the upright
    // height. For A4 it reports 29.7 wide by 21.0 high, and this returns 29.7 by 21.0; swapping
    // later for a landscape page gives a height of 21.0.
    if (parImpressora->Apaisada())
        return {widthCm, heightCm};
    return {heightCm, widthCm};
}

double tLLPapel::AltoCm(const tLLImpressora* parImpressora) const
{
    const auto [height, width] = fullaVertical(parImpressora);
    return Orientacion(parImpressora) == tLLTO_Apaisado ? width : height;
}

double tLLPapel::AnchoCm(const tLLImpressora* parImpressora) const
{
    const auto [height, width] = fullaVertical(parImpressora);
    return Orientacion(parImpressora) == tLLTO_Apaisado ? height : width;
}

// Measures the strip on each side that the printer can't reach. Without a printer it returns the
// margins as constructed.
tLLMargenesCm tLLPapel::MargesFisicsImpressoraCm(const tLLImpressora* parImpressora) const
{
    tLLMargenesCm margins;
    if (!parImpressora)
        return margins;
    const QSize physical = parImpressora->MidaFisicaTwips();
    const QSize printable = parImpressora->MidaImprimibleTwips();
    const QPoint origin = parImpressora->OrigenImprimibleTwips();
    margins.IzquierdoCm = TwipsACm(origin.x());
    margins.SuperiorCm = TwipsACm(origin.y());
    // What remains after the left offset and the printable width: 11906 - 240 - 11400 leaves 266
    // twips, about 0.47 cm. The floor of 0 covers drivers whose figures add up to more than the
    // sheet.
    margins.DerechoCm = std::max(0.0, TwipsACm(physical.width() - origin.x() - printable.width()));
    margins.InferiorCm = std::max(0.0, TwipsACm(physical.height() - origin.y() - printable.height()));
    return margins;
}

void tLLPapel::EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const
{
    // Names are written with the Papel prefix, but LlegeixPropietat below compares them without
    // it, so the caller has to remove it first.
    parEscriptor.Identificador(QStringLiteral("Papel.Tipo"), kNomsMedida.at(Tipo), kNomsMedida.at(0));
    parEscriptor.Real(QStringLiteral("Papel.AltoDefUsuarioCm"), AltoDefUsuarioCm);
    parEscriptor.Real(QStringLiteral("Papel.AnchoDefUsuarioCm"), AnchoDefUsuarioCm);
    parEscriptor.Identificador(QStringLiteral("Papel.OrientacionInforme"), kNomsOrientacio.at(OrientacionInforme),
                               kNomsOrientacio.at(0));
    parEscriptor.Real(QStringLiteral("Papel.MargenIzquierdoCm"), MargenIzquierdoCm);
    parEscriptor.Real(QStringLiteral("Papel.MargenSuperiorCm"), MargenSuperiorCm);
    parEscriptor.Real(QStringLiteral("Papel.MargenDerechoCm"), MargenDerechoCm);
    parEscriptor.Real(QStringLiteral("Papel.MargenInferiorCm"), MargenInferiorCm);
}

bool tLLPapel::LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor)
{
    if (parNom == QLatin1String("Tipo"))
        Tipo = tLLEnumPapelMedida(ValorEnumeracio(kNomsMedida, parValor));
    else if (parNom == QLatin1String("AltoDefUsuarioCm"))
        AltoDefUsuarioCm = parValor.ComReal();
    else if (parNom == QLatin1String("AnchoDefUsuarioCm"))
        AnchoDefUsuarioCm = parValor.ComReal();
    else if (parNom == QLatin1String("OrientacionInforme"))
        OrientacionInforme = tLLEnumPapelOrientacion(ValorEnumeracio(kNomsOrientacio, parValor));
    else if (parNom == QLatin1String("MargenIzquierdoCm"))
        MargenIzquierdoCm = parValor.ComReal();
    else if (parNom == QLatin1String("MargenSuperiorCm"))
        MargenSuperiorCm = parValor.ComReal();
    else if (parNom == QLatin1String("MargenDerechoCm"))
        MargenDerechoCm = parValor.ComReal();
    else if (parNom == QLatin1String("MargenInferiorCm"))
        MargenInferiorCm = parValor.ComReal();
    else
        return false;
    return true;
}

// --- Printable item ---------------------------------------------------------------------

const QStringList& NomsRotacio()
{
    // Positions match the tLLRotacion values, since they index this list on writing and are cast
    // back on reading. The list is built on the first call and lives until the program ends, so
    // the reference can be kept.
    static const QStringList names = {"tLLr0", "tLLr90", "tLLr180", "tLLr270"};
    return names;
}

const QStringList& NomsAlineacio()
{
    static const QStringList names = {"tLLaIzquierda", "tLLaDerecha", "tLLaCentrado", "tLLaJustificado"};
    return names;
}

tLLfItem::tLLfItem(QObject* parOwner) : tLLComponent(parOwner) {}

// No formula, or only blanks, means the item prints. A formula that fails also counts as true, so
// an error shows the item instead of hiding it. The compiled expression's number is kept in the
// item for later calls.
bool tLLfItem::AvaluaCondicionImpresion(tLLInforme* parInforme)
{
    if (FormulaCondicionImpresion.trimmed().isEmpty())
        return true;
    return parInforme->AvaluaBoolea(FormulaCondicionImpresion, FormulaCondicionImpresion_NumExpressio, true);
}

// Computes the item's rectangle in device pixels from centimetres relative to the area, with the
// zoom as a percentage. At zoom 50 and 96 dpi, an area and item offset adding up to 2.54 cm is
// 1440 twips, then 720, then pixel 48; a width of 5.08 cm puts the right edge at 2160 twips, pixel
// 144.
QRect tLLfItem::Marc(const tLLCanvas& parCanvas, const tLLTamanyPlana& parArea, int parZoom) const
{
    const qint64 left = qint64(parZoom) * CmATwips(parArea.LeftCm + LeftCm) / 100;
    const qint64 top = qint64(parZoom) * CmATwips(parArea.TopCm + TopCm) / 100;
    const qint64 right = left + qint64(parZoom) * CmATwips(WidthCm) / 100;
    const qint64 bottom = top + qint64(parZoom) * CmATwips(HeightCm) / 100;
    // Edges are rounded, not sizes, so the pixel width can vary by one with the position. Each
    // axis uses its own resolution, since the two may differ on a printer.
    auto px = [](qint64 twips, double dpi) { return int(std::lround(twips * dpi / 1440.0)); };
    const int x1 = px(left, parCanvas.DpiX());
    const int y1 = px(top, parCanvas.DpiY());
    const int x2 = px(right, parCanvas.DpiX());
    const int y2 = px(bottom, parCanvas.DpiY());
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

// The base item only paints its background; without a canvas it does nothing.
void tLLfItem::Imprimir(tLLInforme*, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int parZoom, bool)
{
    if (parCanvas)
        parCanvas->FillRect(Marc(*parCanvas, parArea, parZoom), ColorFondo);
}

void tLLfItem::OblidaExpressions()
{
    // The value -1 means not compiled, so the next evaluation compiles the formula again rather
    // than using a number from an earlier evaluator.
    FormulaCondicionImpresion_NumExpressio = -1;
}

void tLLfItem::escriuComuns(tLLEscriptorPropietats& parEscriptor, bool parAmbRotacio) const
{
    parEscriptor.Real(QStringLiteral("LeftCm"), LeftCm);
    parEscriptor.Real(QStringLiteral("TopCm"), TopCm);
    parEscriptor.Real(QStringLiteral("HeightCm"), HeightCm);
    parEscriptor.Real(QStringLiteral("WidthCm"), WidthCm);
    // Callers whose items do not store a rotation pass false, and the property is then left out
    // entirely.
    if (parAmbRotacio)
        parEscriptor.Identificador(QStringLiteral("Rotacion"), NomsRotacio().at(Rotacion), NomsRotacio().at(0));
    // The defaults differ by side: an item anchored only at top and left writes no anchor at all.
    parEscriptor.Boolea(QStringLiteral("AnclajeT"), AnclajeT, true);
    parEscriptor.Boolea(QStringLiteral("AnclajeL"), AnclajeL, true);
    parEscriptor.Boolea(QStringLiteral("AnclajeB"), AnclajeB, false);
    parEscriptor.Boolea(QStringLiteral("AnclajeR"), AnclajeR, false);
}

// Derived items can pass on the names they don't handle themselves; what is not common to items
// goes on to tLLComponent, which knows Tag and Name.
bool tLLfItem::llegeixComuns(const QString& parNom, const tLLValorStream& parValor)
{
    if (parNom == QLatin1String("FormulaCondicionImpresion"))
        FormulaCondicionImpresion = parValor.ComTexte();
    else if (parNom == QLatin1String("LeftCm"))
        LeftCm = parValor.ComReal();
    else if (parNom == QLatin1String("TopCm"))
        TopCm = parValor.ComReal();
    else if (parNom == QLatin1String("HeightCm"))
        HeightCm = parValor.ComReal();
    else if (parNom == QLatin1String("WidthCm"))
        WidthCm = parValor.ComReal();
    else if (parNom == QLatin1String("Rotacion"))
        Rotacion = tLLRotacion(ValorEnumeracio(NomsRotacio(), parValor));
    else if (parNom == QLatin1String("AnclajeT"))
        AnclajeT = parValor.ComBoolea();
    else if (parNom == QLatin1String("AnclajeL"))
        AnclajeL = parValor.ComBoolea();
    else if (parNom == QLatin1String("AnclajeB"))
        AnclajeB = parValor.ComBoolea();
    else if (parNom == QLatin1String("AnclajeR"))
        AnclajeR = parValor.ComBoolea();
    else
        return tLLComponent::LlegeixPropietat(parNom, parValor);
    return true;
}

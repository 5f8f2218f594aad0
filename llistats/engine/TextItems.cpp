/*
 * Prints the text items of a report: labels with fixed texts per language, and fields whose text
 * comes from an evaluated expression or a running sum. A field's value is turned into text by
 * TexteFormula, may then be replaced by an answer typed in the preview or by a callback, and
 * finally goes to a serialised record, a CSV or TXT line, a spreadsheet cell or the canvas. Sums
 * are kept by ReiniciaSuma and AcumulaSuma before printing, with the total before the last
 * addition held beside the current one. The exports share the report's line and column state, so
 * fields must be printed in output order.
 */
#include "TextItems.h"

#include "CodePages.h"
#include "EngineDateBase.h"
#include "ExportOutputs.h"
#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Banda.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Regional.h"
#include "RecordSource.h"
#include "TextModeNames.h"

#include <QCoreApplication>
#include <QDebug>

#include <cmath>

namespace {

// Names by enumeration value, for writing and reading properties. Position is the value, and entry
// 0 is the default passed when writing, so entries must not be reordered.
const QStringList kNomsRetall = {"tLLRtSi", "tLLRtNo", "tLLRtAjustarFuente"};
const QStringList kNomsTipoCampo = {"tLLtcpCaracter", "tLLtcpNumerico", "tLLtcpMonedaPrograma",
                                    "tLLtcpFecha",    "tLLtcpHora",     "tLLtcpMemorandum"};
const QStringList kNomsTipoSuma = {"tLLTipoSumaFormulaNO", "tLLTipoSumaFormulaGENERAL", "tLLTipoSumaFormulaPAGINA",
                                   "tLLTipoSumaFormulaGRUPO"};
constexpr quint32 kVermell = 0x0000FF;  // red in the low byte

// Justified text has no flag of its own and is drawn as left-aligned. The switch lists the values
// without a default, which lets a compiler point out a new alignment.
int flagAlineacio(tLLAlineacion parAlineacio)
{
    switch (parAlineacio) {
    case tLLaDerecha:
        return tllTextRight;
    case tLLaCentrado:
        return tllTextCenter;
    case tLLaIzquierda:
    case tLLaJustificado:
        break;
    }
    return tllTextLeft;
}

// Null when the item has no parent or its parent is not a band; callers have to allow for both.
tLLBanda* bandaDe(const tLLfItem* parItem)
{
    return dynamic_cast<tLLBanda*>(parItem->parent());
}

bool esExportacioCamps(const tLLInforme* parInforme)
{
    return EsDestiExportacioCamps(parInforme->TipusDestiImpressio);
}

// Fifteen significant digits hide the noise of binary fractions, so 0.1 + 0.2 gives "0.3" before
// the point is replaced by the regional separator. Whole numbers get no decimals.
QString numeroCurt(double parValor)
{
    return QString::number(parValor, 'g', 15).replace(u'.', SeparadorDecimal());
}

// Red sits in the low byte, so 0x0000FF becomes "FF0000". The top byte is ignored, and the caller
// adds the "#" where it is wanted.
QString colorRGB(quint32 parColor)
{
    const int red = parColor & 0xFF;
    const int green = (parColor >> 8) & 0xFF;
    const int blue = (parColor >> 16) & 0xFF;
    return QStringLiteral("%1%2%3")
        .arg(red, 2, 16, QChar(u'0'))
        .arg(green, 2, 16, QChar(u'0'))
        .arg(blue, 2, 16, QChar(u'0'))
        .toUpper();
}

QString jsonText(const QString& parText)
{
    QString out;
    out.reserve(parText.size() + 2);
    out += u'"';
    for (QChar c : parText) {
        switch (c.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 32)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

// Gives a letter only when exactly one style is set. Bold with italic gives an empty string, just
// like a plain font.
QString estilFont(const tLLFont& parFont)
{
    const int count = int(parFont.Bold) + int(parFont.Italic) + int(parFont.Underline) + int(parFont.StrikeOut);
    if (count != 1)
        return {};
    if (parFont.Bold)
        return QStringLiteral("B");
    if (parFont.Italic)
        return QStringLiteral("I");
    if (parFont.Underline)
        return QStringLiteral("U");
    return QStringLiteral("S");
}

// A formatted amount: thousands separator (none when null), decimal separator, decimals
// 0..4 or -1 for the shortest form; halves away from zero.
QString formataImport(const Money& parValor, int parDecimals, QChar parMilers, QChar parDecimal)
{
    // The shortest form returns here, so it has no thousands separator even when one is passed.
    if (parDecimals < 0)
        return parValor.toString(parDecimal);
    // Money counts ten-thousandths, so rounding stops at four decimals and further ones are filled
    // with zeros: 1.2345 with six decimals and a comma gives "1,234500".
    const int decimals = std::min(parDecimals, 4);
    const Money rounded = parValor.roundedTo(decimals);
    // The sign is taken after rounding, so an amount that rounds to zero shows no minus.
    qint64 units = rounded.units();
    const bool negative = units < 0;
    // Subtracting in unsigned arithmetic also works for the lowest qint64, whose positive
    // counterpart does not fit in a signed value.
    const quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);
    const quint64 whole = magnitude / 10000;
    const quint64 fraction = magnitude % 10000;
    QString digits = QString::number(whole);
    // Separators go in from the right so that earlier positions stay valid: "1234567" becomes
    // "1234.567" and then "1.234.567". Stopping at i > 0 avoids one in front of the first digit.
    if (!parMilers.isNull())
        for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
            digits.insert(i, parMilers);
    QString text = negative ? QStringLiteral("-") + digits : digits;
    if (decimals > 0) {
        // The fraction is padded to four figures before it is cut, or leading zeros would be lost:
        // 0.05 is 500 units, "0500", and two decimals give "05". The value is already rounded, so
        // the cut removes only zeros.
        QString frac = QStringLiteral("%1").arg(fraction, 4, 10, QChar(u'0')).left(decimals);
        for (int extra = decimals; extra < parDecimals; ++extra)
            frac += u'0';
        text += parDecimal + frac;
    }
    return text;
}

}  // namespace

// --- Shared drawing ----------------------------------------------------------------------

void DibuixaTexteItem(const QString& parTexte, tLLCanvas& parCanvas, const QRect& parMarc, int parFlags,
                      tLLAlineacion parAlineacio, tLLRotacion parRotacio, tLLFont parFont,
                      tLLTipusRecortarTexto parRecortar, bool parDisseny)
{
    QString text = parTexte;
    // The extra space keeps the slant of the last italic letter clear of the frame's right edge.
    if ((parFlags & tllTextRight) && parFont.Italic && !text.isEmpty())
        text += u' ';
    if (parRotacio == tLLr0) {
        // Drops a point at a time until the text is narrower than the frame, ending at size 6 at
        // the lowest; a font that starts below 7 is left alone. The font was passed by value, so
        // the item's own stays as it was. In design the real size is shown.
        if (parRecortar == tLLRtAjustarFuente && !parDisseny)
            while (parCanvas.TextWidth(text, parFont) >= parMarc.width() && parFont.Size >= 7)
                --parFont.Size;
        parCanvas.DrawText(parMarc, text, parFont, parFlags);
        return;
    }
    // The start point depends on the measured width, so outer spaces, including the one added for
    // italics, are removed before measuring.
    text = text.trimmed();
    const int width = parCanvas.TextWidth(text, parFont);
    const QRect& r = parMarc;
    QPoint start;
    const bool right = parAlineacio == tLLaDerecha;
    const bool centred = parAlineacio == tLLaCentrado;
    switch (parRotacio) {
    // The text climbs along the left edge, so a right-aligned one must end at the top and starts
    // its own width below it. With top 0, height 100 and a text of 40, right starts at 40, centred
    // at 30 + 40 = 70 and left at the bottom, 99.
    case tLLr90:
        start = right ? QPoint(r.left(), r.top() + width)
                      : centred ? QPoint(r.left(), r.top() + (r.height() - width) / 2 + width)
                                : QPoint(r.left(), r.bottom());
        break;
    // The text runs leftwards and upside down: right-aligned starts one text width from the left
    // edge and ends on it, while left-aligned starts at the right edge.
    case tLLr180:
        start = right ? QPoint(r.left() + width, r.bottom())
                      : centred ? QPoint(r.left() + (r.width() - width) / 2 + width, r.bottom())
                                : QPoint(r.right(), r.bottom());
        break;
    // The text descends along the right edge, so a right-aligned one starts its width above the
    // bottom and a left-aligned one at the top.
    case tLLr270:
    default:
        start = right ? QPoint(r.right(), r.bottom() - width)
                      : centred ? QPoint(r.right(), r.top() + (r.height() - width) / 2) : QPoint(r.right(), r.top());
        break;
    }
    // The angle in degrees relies on the rotation values counting quarter turns.
    parCanvas.DrawTextRotated(start, text, parFont, int(parRotacio) * 90);
}

// Shared with the shape items so that their records write numbers in the same form as the labels.
QString NumeroSerialitzat(double parValor)
{
    return numeroCurt(parValor);
}

QString ColorSerialitzat(quint32 parColor)
{
    return colorRGB(parColor);
}

// Keeps the order of the pairs and writes the values as quoted strings, numbers included. Keys are
// read as Latin-1; an empty list gives "{}".
QString ObjecteJSON(const QList<std::pair<const char*, QString>>& parParelles)
{
    QStringList pairs;
    for (const auto& [key, value] : parParelles)
        pairs << jsonText(QString::fromLatin1(key)) + u':' + jsonText(value);
    return u'{' + pairs.join(u',') + u'}';
}

QByteArray ObjecteSerialitzatEtiqueta(const QString& parTipus, const tLLfItem& parItem, const tLLTamanyPlana& parArea,
                                      const QString& parTexte, tLLAlineacion parAlineacio, const tLLFont& parFont,
                                      int parZoom)
{
    // One letter for each alignment, taken by the value of tLLAlineacion.
    static const QStringList aligns = {"I", "D", "C", "J"};
    // Points to pixels at 96 per inch, negative as Windows font heights are when they mean the
    // character height: 9 points give -12.
    const int height = -int(std::lround(parFont.Size * 96.0 / 72.0));
    QStringList pairs;
    auto add = [&](const char* key, const QString& value) {
        pairs << jsonText(QString::fromLatin1(key)) + u':' + jsonText(value);
    };
    add("tipus", parTipus);
    // Position is absolute on the page, the area's origin plus the item's, and is not zoomed.
    add("left", numeroCurt(parArea.LeftCm + parItem.LeftCm));
    add("top", numeroCurt(parArea.TopCm + parItem.TopCm));
    add("width", numeroCurt(parItem.WidthCm));
    add("height", numeroCurt(parItem.HeightCm));
    add("text", parTexte);
    add("align", aligns.at(parAlineacio));
    add("fontn", parFont.Name);
    add("fonts", QString::number(parFont.Size));
    add("fontStyle", estilFont(parFont));
    add("fontc", u'#' + colorRGB(parFont.Color));
    // Only this height follows the zoom; "fonts" keeps the item's size in points. The integer
    // division truncates towards zero: -12 at 90 % gives -10.
    add("fonth", QString::number(parZoom * height / 100));
    return CodificaTexteAnsi(QStringLiteral(",\r\n{") + pairs.join(u',') + QStringLiteral("}\r\n"));
}

// --- Label -------------------------------------------------------------------------------

tLLEtiqueta::tLLEtiqueta(QObject* parOwner) : tLLfItem(parOwner)
{
    WidthCm = 2;
    HeightCm = 0.5;
}

// Languages count from 1, so language 2 takes the second text. A number outside the list falls
// back to the first text, a missing report counts as language 1, and a label without texts gives
// an empty string.
QString tLLEtiqueta::TexteSegonsIdiomaActiu(const tLLInforme* parInforme) const
{
    if (Textos.isEmpty())
        return {};
    const int language = parInforme ? parInforme->NumeroIdioma : 1;
    if (language <= 0 || language > Textos.size())
        return Textos.first();
    return Textos.at(language - 1);
}

void tLLEtiqueta::Imprimir(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int parZoom,
                           bool parDisseny)
{
    if (!parInforme)
        throw ELLError(QStringLiteral("tLLEtiqueta.Imprimir sin TLLInforme"));
    const tLLTipusDestiImpressio desti = parInforme->TipusDestiImpressio;
    if (desti == tLLTDIExporSerialitzat) {
        // value(0) is used rather than first() because it gives an empty string for a label
        // without texts.
        if (parInforme->ExportStream)
            parInforme->ExportStream->write(ObjecteSerialitzatEtiqueta(QStringLiteral("etiqueta"), *this, parArea,
                                                                       Textos.value(0), Alineacion, Fuente, parZoom));
        return;
    }
    // Labels add nothing to CSV and TXT lines. On spreadsheets their texts can still appear as
    // column titles, which tLLFormula::ExportaXLS looks up for itself.
    if (desti == tLLTDIExportCSV || desti == tLLTDIExportTXT || !parCanvas)
        return;
    tLLFont font = Fuente;
    // The integer division could reach 0 at small zooms, as with 8 points at 10 %, so one point is
    // the least.
    font.Size = std::max(1, parZoom * font.Size / 100);
    int flags = flagAlineacio(Alineacion) | tllTextNoPrefix;
    // Clipping applies only to tLLRtSi without rotation. With tLLRtAjustarFuente a text still too
    // wide at the smallest size therefore runs past the frame instead of being cut.
    if (RecortarTexto != tLLRtSi || Rotacion != tLLr0)
        flags |= tllTextNoClip;
    DibuixaTexteItem(TexteSegonsIdiomaActiu(parInforme), *parCanvas, Marc(*parCanvas, parArea, parZoom), flags,
                     Alineacion, Rotacion, font, RecortarTexto, parDisseny);
}

// The defaults passed here have to agree with the values a new label starts with, since loading
// leaves an absent property untouched.
void tLLEtiqueta::EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const
{
    tLLComponent::EscriuPropietats(parEscriptor);
    parEscriptor.Texte(QStringLiteral("FormulaCondicionImpresion"), FormulaCondicionImpresion);
    escriuComuns(parEscriptor, true);
    parEscriptor.Llista(QStringLiteral("Textos.Strings"), Textos);
    parEscriptor.Identificador(QStringLiteral("Alineacion"), NomsAlineacio().at(Alineacion), NomsAlineacio().at(0));
    parEscriptor.Font(QStringLiteral("Fuente"), Fuente);
    parEscriptor.Identificador(QStringLiteral("FuenteModoTexto"), kNomsModeTexte.at(FuenteModoTexto),
                               kNomsModeTexte.at(tLL10cpi));
    parEscriptor.Identificador(QStringLiteral("RecortarTexto"), kNomsRetall.at(RecortarTexto), kNomsRetall.at(0));
}

bool tLLEtiqueta::LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor)
{
    // The prefix is seven characters long with its dot, so "Fuente.Size" hands "Size" to the font
    // reader, while "FuenteModoTexto" does not match and is treated further down.
    if (parNom.startsWith(QLatin1String("Fuente.")))
        return LlegeixFont(Fuente, parNom.mid(7), parValor);
    if (parNom == QLatin1String("Textos.Strings")) {
        // A value of another kind is refused with an error, so it cannot quietly replace the texts
        // with an empty list.
        if (parValor.Kind != tLLValorStream::Llista)
            throw EConvertError(QStringLiteral("Se esperaba una lista"));
        Textos = parValor.Items;
    } else if (parNom == QLatin1String("Alineacion")) {
        Alineacion = tLLAlineacion(ValorEnumeracio(NomsAlineacio(), parValor));
    } else if (parNom == QLatin1String("FuenteModoTexto")) {
        FuenteModoTexto = tLLFuentoModoTexto(ValorEnumeracio(kNomsModeTexte, parValor));
    } else if (parNom == QLatin1String("RecortarTexto")) {
        RecortarTexto = tLLTipusRecortarTexto(ValorEnumeracio(kNomsRetall, parValor));
    } else {
        return llegeixComuns(parNom, parValor);
    }
    return true;
}

// --- Formula -----------------------------------------------------------------------------

tLLFormula::tLLFormula(QObject* parOwner) : tLLfItem(parOwner)
{
    WidthCm = 2;
    HeightCm = 0.5;
}

// Looks at the condition as written and does not evaluate it: only the literal words, in upper or
// lower case, hide the field. An expression that would turn out false still shows it.
bool tLLFormula::CalMostrarFormulaaGenerador() const
{
    const QString condition = FormulaCondicionImpresion.toLower();
    return condition != QLatin1String("false") && condition != QLatin1String("falso");
}

// The stored numbers belong to expressions the evaluator has prepared, and -1 means not resolved
// yet. They must be dropped together with those expressions, or a field could go on using a number
// that no longer stands for its text. Clearing fHintFallit gives the item's hints another chance.
void tLLFormula::OblidaExpressions()
{
    tLLfItem::OblidaExpressions();
    Formula_NumExpressio = -1;
    fIndexColumnaQuery = -1;
    ValorInicialSuma_NumExpressio = -1;
    HintAPreviewFormula_NumExpressio = -1;
    fHintAPreviewCacheNumTaula = -1;
    fHintFallit = false;
}

QVariant tLLFormula::Avalua(tLLInforme* parInforme)
{
    // The flag marks the evaluation in progress. The small guard lowers it when the scope ends,
    // both on a normal return and when an exception passes through.
    EstaAvaluant = true;
    struct Reset {
        bool& Flag;
        ~Reset() { Flag = false; }
    } reset{EstaAvaluant};
    try {
        // The field's stored expression number and query column go along with the text;
        // OblidaExpressions puts both back to -1.
        return parInforme->AvaluaFormulaCamp(Formula, Formula_NumExpressio, fIndexColumnaQuery);
    } catch (const EM72Error& error) {
        // Never a made-up 0 on a return: the field prints nothing.
        parInforme->UltimError = Formula + QStringLiteral(": ") + error.Missatge();
        qWarning().noquote() << "Informe: fórmula" << Formula << ":" << error.Missatge();
        return {};
    }
}

// A failure is logged and gives an empty text, so the sum's restart goes on; unlike Avalua, it
// does not set UltimError.
QVariant tLLFormula::AvaluaValorInicialSuma(tLLInforme* parInforme)
{
    try {
        return parInforme->AvaluaFormula(ValorInicialSuma, ValorInicialSuma_NumExpressio);
    } catch (const EM72Error& error) {
        qWarning().noquote() << "Informe: valor inicial" << ValorInicialSuma << ":" << error.Missatge();
        return QString();
    }
}

namespace {

// Reduces null values, unreadable texts and EM72Error to one answer, "no amount", so callers need
// a single test. Texts are read by TexteAMonedaPunt; other types go through a double.
std::optional<Money> importDe(const QVariant& parValor)
{
    if (!parValor.isValid() || parValor.isNull())
        return std::nullopt;
    try {
        if (parValor.typeId() == QMetaType::QString)
            return TexteAMonedaPunt(parValor.toString());
        return Money::fromDouble(ValorReal(parValor));
    } catch (const EM72Error&) {
        return std::nullopt;
    }
}

// A date field's text: day, month and the year's last two digits, each of two figures,
// between "/" (whatever the settings' separator).
QString texteDDMMAA(const QDate& parData)
{
    int year = 0, month = 0, day = 0;
    parData.getDate(&year, &month, &day);
    // The remainder of a negative year is negative too and cannot be split into two digit
    // characters below, so this case is formatted by arg().
    if (year < 0)
        return QStringLiteral("%1/%2/%3")
            .arg(day, 2, 10, QChar(u'0'))
            .arg(month, 2, 10, QChar(u'0'))
            .arg(year % 100, 2, 10, QChar(u'0'));
    // The text starts as eight slashes and the digits overwrite positions 0-1, 3-4 and 6-7,
    // leaving those at 2 and 5: 7 March 2024 gives "07/03/24".
    const int parts[] = {day, month, year % 100};
    QString text(8, u'/');
    for (int i = 0; i < 3; ++i) {
        text[i * 3] = QChar(u'0' + parts[i] / 10);
        text[i * 3 + 1] = QChar(u'0' + parts[i] % 10);
    }
    return text;
}

}  // namespace

// Starts the total again from the initial value and adds the current row at once, so a start of
// 100 and a row of 20 leave 120. The same row must not be passed to AcumulaSuma afterwards, or it
// would count twice.
void tLLFormula::ReiniciaSuma(tLLInforme* parInforme)
{
    const QString initial = ValorInicialSuma.trimmed();
    // An empty or "0" initial value is the common case and is settled without calling the
    // evaluator.
    if (!initial.isEmpty() && initial != QLatin1String("0")) {
        if (const auto value = importDe(AvaluaValorInicialSuma(parInforme)))
            ValorSumat = *value;
    } else {
        ValorSumat = Money();
    }
    try {
        if (const auto value = importDe(Avalua(parInforme)))
            ValorSumat += value->roundedTo(4);
    } catch (const EM72Error&) {
    }
    // After a restart both totals are equal, so a band that reads the previous one does not show
    // the sum from before it.
    ValorAnteriorAUltimaSuma = ValorSumat;
}

void tLLFormula::AcumulaSuma(tLLInforme* parInforme)
{
    // Saved before adding: with a total of 100 and a row of 20, ValorSumat becomes 120 while this
    // stays at 100, for the bands that must not count the newest row. A row without an amount
    // leaves both at 100.
    ValorAnteriorAUltimaSuma = ValorSumat;
    try {
        if (const auto value = importDe(Avalua(parInforme)))
            ValorSumat += value->roundedTo(4);
    } catch (const EM72Error&) {
    }
}

// Decides which total TexteFormula prints: the current one in the detail and report-start bands,
// or for an item outside a band, and the one before the last addition elsewhere.
bool tLLFormula::EsEnBandaDeSumaActual() const
{
    const tLLBanda* band = bandaDe(this);
    return !band || band->TipoBanda == tLLTB_InicioInforme || band->TipoBanda == tLLTB_Detalle;
}

QString tLLFormula::formataNumero(const QVariant& parValor, tLLInforme* parInforme, bool& parNegatiu, bool& parBuit)
{
    // Set first so that each early return below reports an empty text.
    parBuit = true;
    const tLLTipusDestiImpressio desti = parInforme->TipusDestiImpressio;
    const bool fieldExport = esExportacioCamps(parInforme);
    if (!parValor.isValid() || parValor.isNull())
        return {};
    std::optional<Money> amount;
    // A text is read here directly and not through importDe, so an EM72Error raised while reading
    // it would leave this method. A boolean has no amount and prints nothing.
    if (parValor.typeId() == QMetaType::QString)
        amount = TexteAMonedaPunt(parValor.toString());
    else if (parValor.typeId() != QMetaType::Bool)
        amount = importDe(parValor);
    if (!amount)
        return {};
    parNegatiu = amount->units() < 0;
    // Hiding zeros is a matter of the page; exports of fields still receive the zero.
    if (!MostrarValorNumerico0 && amount->isZero() && !fieldExport)
        return {};
    parBuit = false;
    // The separators are fixed and do not follow the regional settings: 1234.5 with two decimals
    // is "1.234,50" on the page and "1234.50" in CSV and TXT, where thousands are never separated.
    const bool plain = desti == tLLTDIExportCSV || desti == tLLTDIExportTXT;
    const QChar decimal = plain ? QChar(u'.') : QChar(u',');
    QChar thousands = (MostrarSeparadorMiles && !plain) ? QChar(u'.') : QChar();
    int decimals = Decimales;
    // Negative values are codes. -1 means two decimals for tLLtcpMonedaPrograma and otherwise the
    // shortest form without thousands; -2 and -3 take the document's decimals for unit prices and
    // for quantities, or two when there is no document or it gives no value.
    if (Decimales == -1) {
        if (TipoCampo == tLLtcpMonedaPrograma) {
            decimals = 2;
        } else {
            thousands = QChar();
            decimals = -1;
        }
    } else if (Decimales == -2 || Decimales == -3) {
        tLLDocument* document = parInforme->Document();
        const QVariant count = document ? (Decimales == -2 ? document->DecimalsPreuUnitariKORVA7
                                                          : document->DecimalsQuantitatKORVA7)
                                        : QVariant();
        decimals = count.isValid() && !count.isNull() ? count.toInt() : 2;
    }
    return formataImport(*amount, decimals, thousands, decimal);
}

// Besides the text it hands back the value behind it for the exports: a QDate for date fields, a
// Money for numeric ones, invalid when nothing is printed. Hour and character fields leave it
// invalid. In design the formula itself is the text and nothing is evaluated.
QString tLLFormula::TexteFormula(tLLInforme* parInforme, bool parDisseny, QVariant& parValorNumeric, bool& parNegatiu)
{
    parNegatiu = false;
    parValorNumeric = QVariant();
    if (parDisseny)
        return Formula;
    switch (TipoCampo) {
    case tLLtcpHora: {
        const QVariant value = Avalua(parInforme);
        if (!value.isValid() || value.isNull())
            return {};
        if (value.typeId() != QMetaType::QString) {
            // The time is the fraction of a day: 0.75 is 1080 minutes, "18:00". A value of exactly
            // 0 counts as no time and prints nothing, whereas 1.0 prints "00:00".
            const double real = ValorReal(value);
            if (real == 0)
                return {};
            const double fraction = real - std::floor(real);
            // The remainder handles rounding up to a full day: 0.9999 rounds to 1440 minutes and
            // becomes 00:00 instead of 24:00.
            const int minutes = int(std::lround(fraction * 1440)) % 1440;
            return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
        }
        const QString text = value.toString();
        if (text.isEmpty())
            return {};
        // Takes the first and last two characters, so "0930" and "09:30" both give "09:30".
        return OmpleEsquerra(text.left(2), 2, QStringLiteral("0")) + u':' + OmpleEsquerra(text.right(2), 2, QStringLiteral("0"));
    }
    case tLLtcpFecha: {
        const QVariant value = Avalua(parInforme);
        QDate date;
        // Dashes are removed before reading, so "2024-03-07" and "20240307" are the same date. A
        // number counts days from kDateBase; its time of day is dropped by floor, and 0 means no
        // date.
        if (value.typeId() == QMetaType::QString) {
            QString text = value.toString();
            if (!text.isEmpty())
                date = TexteAAAAMMDDAData(text.remove(u'-'));
        } else if (value.isValid() && !value.isNull()) {
            const double real = ValorReal(value);
            if (real != 0)
                date = kDateBase.addDays(qint64(std::floor(real)));
        }
        if (!date.isValid())
            return {};
        parValorNumeric = date;
        return texteDDMMAA(date);
    }
    default:
        break;
    }
    QVariant value;
    // A summed field is not evaluated while printing: its rows were added by ReiniciaSuma and
    // AcumulaSuma, and here one of the two totals is just read.
    if (TipoSuma == tLLTipoSumaFormulaNO)
        value = Avalua(parInforme);
    else
        value = (EsEnBandaDeSumaActual() ? ValorSumat : ValorAnteriorAUltimaSuma).toVariant();
    // Text fields show numbers with the regional decimal separator, not with the fixed comma of
    // formataNumero, and ignore Decimales. The Money type is tested first so that an amount is
    // written by its own conversion.
    if (TipoCampo == tLLtcpCaracter || TipoCampo == tLLtcpMemorandum) {
        if (value.metaType() == QMetaType::fromType<Money>())
            return value.value<Money>().toString(SeparadorDecimal().at(0));
        if (value.typeId() == QMetaType::Double)
            return QString::number(value.toDouble(), 'g', 15).replace(u'.', SeparadorDecimal());
        return value.toString();
    }
    bool empty = true;
    const QString text = formataNumero(value, parInforme, parNegatiu, empty);
    // The value is handed back only along with a text, so a hidden zero also leaves its
    // spreadsheet cell blank.
    if (!empty)
        parValorNumeric = importDe(value).value_or(Money()).toVariant();
    return text;
}

namespace {

// An amount typed over a field: a number cell when it reads as one in the regional format,
// the text as typed otherwise, nothing when blank.
QVariant celaDImportEscrit(const QString& parText)
{
    // Spaces and thousands separators go before parsing, which is told only the decimal separator:
    // with "." and "," as separators, "1.234,5" gives 1234.5. A text that is no number is returned
    // as it was typed, spaces included.
    QString text = TreuEspais(parText);
    if (text.isEmpty())
        return {};
    const tM72FormatRegional format = FormatRegionalActual();
    text.remove(format.SeparadorMilers);
    if (const std::optional<Money> amount = Money::tryFromString(text, format.SeparadorDecimal))
        return amount->toDouble();
    return parText;
}

}  // namespace

void tLLFormula::Imprimir(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int parZoom,
                          bool parDisseny)
{
    if (!parInforme)
        throw ELLError(QStringLiteral("tLLFormula.Imprimir sin TLLInforme"));
    // A field never stops the report: the item prints nothing more (a cell outside the sheet
    // included), and the report keeps the first such error for the run's caller.
    try {
        imprimeix(parInforme, parCanvas, parArea, parZoom, parDisseny);
    } catch (const EM72Error& error) {
        // Only EM72Error is held back; other exceptions go on to the caller.
        parInforme->RegistraErrorItem(Formula, error.Missatge());
    }
}

// The order of the steps matters. Repetition is judged on the field's own text, before an answer
// or callback changes it, and the split by destination comes after both, so exports and canvas
// receive the changed text alike.
void tLLFormula::imprimeix(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int parZoom,
                           bool parDisseny)
{
    const tLLTipusDestiImpressio desti = parInforme->TipusDestiImpressio;
    QVariant numeric;
    bool negative = false;
    QString text = TexteFormula(parInforme, parDisseny, numeric, negative);
    // Whether text is still the one written from the value (no answer or adaptation changed it).
    bool ownText = true;

    // Repeats are left out only where the report is drawn; exported rows stay complete. As this
    // comes before the questions, a suppressed repeat neither adds an entry nor counts as a
    // printing.
    if (!MostrarValoresRepetidos && !parDisseny && EsDestiDibuix(desti) && text == fUltimTexteImpres)
        return;
    fUltimTexteImpres = text;

    tLLDocument* document = parInforme->Document();
    // With this option set to "S" the question handling is skipped and the field keeps its
    // evaluated text.
    const bool generator = document
                           && document->Opcions.fBuscaValorOpcio(QStringLiteral("{MostrarGenerador}")).toString()
                                  == QLatin1String("S");
    int questionEntry = -1;
    if (!generator && PREGF_IdFormula > 0) {
        // The preview adds an entry with the text for each printing of the field and remembers its
        // index for the marker drawn below.
        if (EsDestiPreview(desti)) {
            PreguntesList entry;
            entry.PREGF_IdFormula = QString::number(PREGF_IdFormula);
            entry.Valor = text;
            parInforme->LlistaEditPreguntesINDIVIDUALS << entry;
            questionEntry = int(parInforme->LlistaEditPreguntesINDIVIDUALS.size()) - 1;
        } else {
            // Elsewhere the printings are matched by count: the third printing of a field takes
            // the third entry with its id, and keeps its own text if there are fewer. The counter
            // therefore has to start at zero for the run, and the rows must come in the order of
            // the preview.
            ++PREGF_VegadesImpresa;
            int seen = 0;
            for (const PreguntesList& entry : parInforme->LlistaEditPreguntesINDIVIDUALS)
                if (entry.PREGF_IdFormula == QString::number(PREGF_IdFormula) && ++seen == PREGF_VegadesImpresa) {
                    // An answer left as it was printed still stands for the value.
                    ownText = ownText && entry.Valor == text;
                    text = entry.Valor;
                    break;
                }
        }
    }
    if (OnAdaptaTexteFormula) {
        // The callback works on a copy, so what it writes counts only when it returns true.
        QString adapted = text;
        if (OnAdaptaTexteFormula(this, parInforme, adapted)) {
            ownText = ownText && adapted == text;
            text = adapted;
        }
    }

    const bool numericKind = TipoCampo == tLLtcpNumerico || TipoCampo == tLLtcpMonedaPrograma;
    if (desti == tLLTDIExporSerialitzat) {
        if (parInforme->ExportStream)
            parInforme->ExportStream->write(
                ObjecteSerialitzatEtiqueta(QStringLiteral("formula"), *this, parArea, text, Alineacion, Fuente, parZoom));
        return;
    }
    if (desti == tLLTDIExportCSV || desti == tLLTDIExportTXT) {
        // The date itself is passed on while the text is still the field's own, because "07/03/24"
        // has lost its century.
        const bool ownDate = ownText && TipoCampo == tLLtcpFecha && numeric.typeId() == QMetaType::QDate;
        ExportaTXTiCSV(text, parInforme, ownDate ? numeric.toDate() : QDate());
        return;
    }
    if (EsDestiFullCalcul(desti)) {
        // The cell holds what the page shows: the field's own value, or the answer typed over it
        // read as the CSV reads it.
        QVariant cell;
        if (TipoCampo == tLLtcpFecha)
            cell = ownText || text.trimmed().isEmpty() ? numeric : QVariant(TexteADataSegurSenseHora(text));
        else if (numericKind && ownText)
            cell = numeric.isValid() ? QVariant(numeric.value<Money>().toDouble()) : QVariant();
        else if (numericKind)
            cell = celaDImportEscrit(text);
        else
            cell = text;
        ExportaXLS(cell, parInforme);
        return;
    }
    if (!parCanvas)
        return;
    tLLFont font = Fuente;
    if (!parDisseny && FontNegretaObligada)
        font.Bold = true;
    // Red needs an output that can show it: destinations other than the printer, and a missing
    // printer object, count as colour. The command-line switch turns it off for the preview too.
    // The sign is that of the evaluated value, not of an answer typed over it.
    if (negative && numericKind) {
        const bool colour = desti != tLLTDIImpressora || !parInforme->Impressora || parInforme->Impressora->Color();
        // arguments() needs a running application object, hence the test before it.
        const bool monochrome = QCoreApplication::instance()
                                && QCoreApplication::arguments().contains(QStringLiteral("/IMPRESORA_MONOCROMO"),
                                                                          Qt::CaseInsensitive);
        if (colour && !monochrome)
            font.Color = kVermell;
    }
    font.Size = std::max(1, parZoom * font.Size / 100);
    int flags = flagAlineacio(Alineacion) | tllTextNoPrefix;
    if (RecortarTexto != tLLRtSi || Rotacion != tLLr0)
        flags |= tllTextNoClip;
    // Only memo fields wrap their text over several lines.
    if (TipoCampo == tLLtcpMemorandum)
        flags |= tllTextWordBreak;
    // For a field with a question the preview draws a marker instead of the text, ending for
    // instance in "3#0" for entry 3 of the first part. The text shown to the user is in that
    // entry's Valor, so index and list must stay in step.
    if (EsDestiPreview(desti) && questionEntry >= 0) {
        const int part = document ? int(document->Components<tLLComponent>().indexOf(parInforme)) : 0;
        text = QStringLiteral("XIDENTIFXVELTRSETXPREGX%1#%2").arg(questionEntry).arg(part);
    }
    const QRect frame = Marc(*parCanvas, parArea, parZoom);
    DibuixaTexteItem(text, *parCanvas, frame, flags, Alineacion, Rotacion, font, RecortarTexto, parDisseny);
    // Hints are added after drawing and only for tLLTDIPreview itself, with the frame the text was
    // drawn in.
    if (!parDisseny && desti == tLLTDIPreview && !fHintFallit && OnHintPreviewFormula)
        afegeixHint(parInforme, frame, text);
}

void tLLFormula::afegeixHint(tLLInforme* parInforme, const QRect& parMarc, const QString& parTexte)
{
    // A sum has no single record behind it, so it gets a hint only from an explicit hint
    // expression.
    if (TipoSuma != tLLTipoSumaFormulaNO && HintAPreviewFormula.isEmpty())
        return;
    tLLDocument* document = parInforme->Document();
    if (!document)
        return;
    try {
        // The callback receives either the field's formula with the text just drawn or, if there
        // is one, the hint expression with its evaluated value.
        QString source = Formula;
        QVariant value = parTexte;
        if (!HintAPreviewFormula.isEmpty()) {
            source = HintAPreviewFormula;
            value = parInforme->AvaluaFormula(HintAPreviewFormula, HintAPreviewFormula_NumExpressio);
        }
        if (source.startsWith(QLatin1String("S_"))
            && document->Opcions.fBuscaValorOpcio(QStringLiteral("NombreDocumento")).toString().toLower()
                   == QLatin1String("m72corrllist"))
            return;
        QString key;
        // The table number is kept in the item between calls and starts again from -1 after
        // OblidaExpressions. When the callback accepts, the frame is stored in the document with
        // that number and the key.
        if (OnHintPreviewFormula(source, value, parInforme->Avaluador.get(), fHintAPreviewCacheNumTaula, key))
            document->cLlistaCamps << tLLCampHint{parMarc, fHintAPreviewCacheNumTaula, key};
    } catch (const EM72Error& error) {
        // Hints stop for this item only.
        fHintFallit = true;
        qWarning().noquote() << "Informe: indicación de" << Formula << ":" << error.Missatge();
    }
}

void tLLFormula::ExportaTXTiCSV(const QString& parTexte, tLLInforme* parInforme, const QDate& parData)
{
    // A width of 0 keeps the field out of the export. Leaving before ExportLineaPlena is set means
    // that it brings no separator either.
    if (AnchuraAlExportar == 0 || !parInforme->ExportStream)
        return;
    QString text = parTexte;
    if ((TipoCampo == tLLtcpNumerico || TipoCampo == tLLtcpMonedaPrograma) && text.isEmpty()
        && parInforme->TipusDestiImpressio == tLLTDIExportTXT)
        text = QString();
    QByteArray bytes;
    if (parInforme->TipusDestiImpressio == tLLTDIExportTXT) {
        // Widths count the file's bytes: a replacement ("EUR") is cut or padded like the rest.
        const int width = std::abs(AnchuraAlExportar);
        // Cut first and then padded, so the number of spaces is never negative: with width 5,
        // "abcdefg" gives "abcde" and "abc" gets two spaces. A negative width counts by its size,
        // and columns follow one another without a separator.
        bytes = parInforme->CodificaTexteExportat(text).left(width);
        bytes.append(QByteArray(width - bytes.size(), ' '));
    } else {
        QString field;
        QString separator = QStringLiteral(",");
        // The report's own option replaces the comma.
        if (parInforme->Opcions.ExisteixOpcio(QStringLiteral("{CaracterSeparadorCSV}")))
            separator = parInforme->Opcions.fBuscaValorOpcio(QStringLiteral("{CaracterSeparadorCSV}")).toString();
        // Inner quotes are doubled before the field is wrapped in quotes, so a separator or a
        // quote in the text does not end the field.
        if (TipoCampo == tLLtcpCaracter) {
            QString quoted = text;
            quoted.replace(u'"', QStringLiteral("\"\""));
            field = u'"' + quoted + u'"';
        } else if (TipoCampo == tLLtcpFecha && !text.isEmpty()) {
            // The field's own date as it is, as the spreadsheets write it; a text put in its
            // place is read as a date (its two-digit year under the century pivot, today for a
            // text that is no date).
            field = DataATexteAAAAMMDD(parData.isValid() ? parData : TexteADataSegurSenseHora(text));
        } else {
            field = text;
        }
        // The separator goes in front of a field when the line already holds one, so neither the
        // start nor the end of a line has a spare one. Whoever ends the line has to lower
        // ExportLineaPlena again.
        if (parInforme->ExportLineaPlena)
            field.prepend(separator);
        bytes = parInforme->CodificaTexteExportat(field);
    }
    parInforme->ExportStream->write(bytes);
    parInforme->ExportLineaPlena = true;
}

void tLLFormula::ExportaXLS(const QVariant& parValor, tLLInforme* parInforme)
{
    tLLDocument* document = parInforme->Document();
    tLLLlibreCalcul* book = parInforme->ExportXLS;
    // A field left out here does not advance the column, so the next one takes its place.
    if (!document || !book || AnchuraAlExportar == 0)
        return;
    const bool titles = EsDestiAmbTitols(parInforme->TipusDestiImpressio);
    const int column = parInforme->ExportXLSColumnaActual;
    // With titles, row 0 is reserved for them and the data move down one row. The titles are
    // written while the first record is exported.
    const int row = parInforme->ExportXLSFilaActual + (titles ? 1 : 0);
    if (titles && parInforme->ExportXLSFilaActual == 0) {
        const tLLBanda* own = bandaDe(this);
        const tLLTipoBanda ownKind = own ? own->TipoBanda : tLLTB_Detalle;
        const tLLEtiqueta* nearest = nullptr;
        for (tLLBanda* band : parInforme->Bandas()->Llista()) {
            // Only bands of an earlier kind than the field's own can give its title. Stopping at
            // the first later one relies on the list being ordered by TipoBanda.
            if (band->TipoBanda >= ownKind)
                break;
            // Texts of the page letterhead and of the report's start are not column titles.
            if (band->TipoBanda == tLLTB_MembretePagina || band->TipoBanda == tLLTB_InicioInforme)
                continue;
            // The label whose left edge is nearest gives the title: for a field at 4.2 cm, one at
            // 5 cm wins over one at 3 cm. The strict comparison keeps the first of two equally
            // near.
            for (tLLfItem* item : band->Items())
                if (auto* label = dynamic_cast<tLLEtiqueta*>(item);
                    label && (!nearest || std::abs(label->LeftCm - LeftCm) < std::abs(nearest->LeftCm - LeftCm)))
                    nearest = label;
        }
        if (nearest)
            book->EscriuTexte(0, column, nearest->TexteSegonsIdiomaActiu(parInforme));
    }
    if (TipoCampo == tLLtcpFecha) {
        // The whole column is formatted as dates, so doing it for the first records is enough.
        if (parInforme->ExportXLSFilaActual <= 1)
            book->FormatDataColumna(column);
        if (parValor.typeId() == QMetaType::QDate && parValor.toDate().isValid())
            book->EscriuData(row, column, parValor.toDate());
    } else if (parValor.typeId() == QMetaType::Double) {
        // A zero is written only if ExportarValorNumerico0 asks for it.
        if (parValor.toDouble() != 0 || ExportarValorNumerico0)
            book->EscriuNumero(row, column, parValor.toDouble());
    } else if (parValor.isValid() && !parValor.isNull()) {
        // An answer that could not be read as a number arrives here as text, even in a numeric
        // field.
        book->EscriuTexte(row, column, parValor.toString());
    }
    // The column moves on even when the cell was left blank, which keeps the following fields
    // under their titles. The count remembers the widest row.
    ++parInforme->ExportXLSColumnaActual;
    parInforme->ExportXLSColumnesCount = std::max(parInforme->ExportXLSColumnesCount, parInforme->ExportXLSColumnaActual);
    parInforme->ExportLineaPlena = true;
}

// As with the label, the defaults must match a new field's initial values: changing one of them
// alone would alter reports whose stream omits the property.
void tLLFormula::EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const
{
    tLLComponent::EscriuPropietats(parEscriptor);
    parEscriptor.Texte(QStringLiteral("FormulaCondicionImpresion"), FormulaCondicionImpresion);
    parEscriptor.Texte(QStringLiteral("Formula"), Formula);
    parEscriptor.Identificador(QStringLiteral("TipoCampo"), kNomsTipoCampo.at(TipoCampo), kNomsTipoCampo.at(0));
    parEscriptor.Enter(QStringLiteral("Longitud"), Longitud, 25);
    parEscriptor.Enter(QStringLiteral("Decimales"), Decimales, -1);
    parEscriptor.Identificador(QStringLiteral("TipoSuma"), kNomsTipoSuma.at(TipoSuma), kNomsTipoSuma.at(0));
    parEscriptor.Enter(QStringLiteral("GrupoSuma"), GrupoSuma, -1);
    parEscriptor.Texte(QStringLiteral("ValorInicialSuma"), ValorInicialSuma);
    parEscriptor.Texte(QStringLiteral("Identificador"), Identificador);
    parEscriptor.Boolea(QStringLiteral("MostrarSeparadorMiles"), MostrarSeparadorMiles, true);
    parEscriptor.Boolea(QStringLiteral("MostrarValorNumerico0"), MostrarValorNumerico0, true);
    parEscriptor.Boolea(QStringLiteral("MostrarValoresRepetidos"), MostrarValoresRepetidos, true);
    parEscriptor.Boolea(QStringLiteral("PreguntarAlImprimir"), PreguntarAlImprimir, false);
    parEscriptor.Enter(QStringLiteral("AnchuraAlExportar"), AnchuraAlExportar, 0);
    parEscriptor.Texte(QStringLiteral("HintAPreviewFormula"), HintAPreviewFormula);
    escriuComuns(parEscriptor, true);
    parEscriptor.Identificador(QStringLiteral("Alineacion"), NomsAlineacio().at(Alineacion), NomsAlineacio().at(0));
    parEscriptor.Font(QStringLiteral("Fuente"), Fuente);
    parEscriptor.Identificador(QStringLiteral("FuenteModoTexto"), kNomsModeTexte.at(FuenteModoTexto),
                               kNomsModeTexte.at(tLL10cpi));
    parEscriptor.Identificador(QStringLiteral("RecortarTexto"), kNomsRetall.at(RecortarTexto), kNomsRetall.at(0));
}

bool tLLFormula::LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor)
{
    if (parNom.startsWith(QLatin1String("Fuente.")))
        return LlegeixFont(Fuente, parNom.mid(7), parValor);
    // Numbers from the stream are limited while still 64 bits wide, so a huge one cannot wrap when
    // narrowed. Decimales of 30 becomes 18, and -9 becomes -3, the lowest code formataNumero
    // knows.
    auto integer = [&](qint64 low, qint64 high) { return qint32(std::clamp<qint64>(parValor.ComEnter(), low, high)); };
    if (parNom == QLatin1String("Formula"))
        Formula = parValor.ComTexte();
    else if (parNom == QLatin1String("TipoCampo"))
        TipoCampo = tLLTipoCampoFormula(ValorEnumeracio(kNomsTipoCampo, parValor));
    else if (parNom == QLatin1String("Longitud"))
        Longitud = integer(-1000000, 1000000);
    else if (parNom == QLatin1String("Decimales"))
        Decimales = integer(-3, 18);
    else if (parNom == QLatin1String("TipoSuma"))
        TipoSuma = tLLTipoSumaFormula(ValorEnumeracio(kNomsTipoSuma, parValor));
    else if (parNom == QLatin1String("GrupoSuma"))
        GrupoSuma = integer(-1, 1000000);
    else if (parNom == QLatin1String("ValorInicialSuma"))
        ValorInicialSuma = parValor.ComTexte();
    else if (parNom == QLatin1String("Identificador"))
        Identificador = parValor.ComTexte();
    else if (parNom == QLatin1String("MostrarSeparadorMiles"))
        MostrarSeparadorMiles = parValor.ComBoolea();
    else if (parNom == QLatin1String("MostrarValorNumerico0"))
        MostrarValorNumerico0 = parValor.ComBoolea();
    else if (parNom == QLatin1String("MostrarValoresRepetidos"))
        MostrarValoresRepetidos = parValor.ComBoolea();
    else if (parNom == QLatin1String("PreguntarAlImprimir"))
        PreguntarAlImprimir = parValor.ComBoolea();
    else if (parNom == QLatin1String("AnchuraAlExportar"))
        AnchuraAlExportar = integer(-100000, 100000);
    else if (parNom == QLatin1String("HintAPreviewFormula"))
        HintAPreviewFormula = parValor.ComTexte();
    else if (parNom == QLatin1String("Alineacion"))
        Alineacion = tLLAlineacion(ValorEnumeracio(NomsAlineacio(), parValor));
    else if (parNom == QLatin1String("FuenteModoTexto"))
        FuenteModoTexto = tLLFuentoModoTexto(ValorEnumeracio(kNomsModeTexte, parValor));
    else if (parNom == QLatin1String("RecortarTexto"))
        RecortarTexto = tLLTipusRecortarTexto(ValorEnumeracio(kNomsRetall, parValor));
    else
        return llegeixComuns(parNom, parValor);
    // Reached only when one of the names above matched; other names have already returned the
    // result of llegeixComuns.
    return true;
}

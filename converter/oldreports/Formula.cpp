/*
 * Registers the formula's stored properties, keeps its format and the facts derived from it in
 * step, writes text into text-mode lines and produces the designer's sample and field-based size.
 * Properties are described once in ClasseFormula, whose Formato entry goes through SetFormato;
 * Loaded then settles the expression and applies the format again when the parent is known.
 * MascaraFormat reads that format together with the report's decimals and currency, and
 * TextDisseny shows the result. AjustaAlCamp works the other way, deriving format and width from a
 * table field. EscriuColumnaText is independent of any formula object and edits the line it is
 * given.
 */
#include "Formula.h"
#include "FormulaCompilada.h"

#include "AliasDef.h"
#include "Avaluador.h"
#include "Noutable.h"

#include "Informe.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "TextModeCharacters.h"

#include <typeinfo>

namespace {

// These names stand in the declaration order of their enums; keep both in step when adding a
// member.
const QList<QByteArray> kMembresTipusAcum {"Acumno", "AcumInforme", "AcumPlana", "AcumGrup"};
const QList<QByteArray> kMembresMoneda {"tmmDefProg", "tmmPts", "tmmEuro"};
const QList<QByteArray> kMembresPregunta {"ttpu_Cap", "ttpu_Registre"};

// Characters per inch of each pitch as a fraction f / e.
struct TFraccioPas {
    qint64 f;
    qint64 e;
};

TFraccioPas FraccioPas(TPasFont parPas)
{
    switch (parPas) {
    case TPasFont::cpi20: return {20, 1};
    case TPasFont::cpi17: return {2040, 119};
    case TPasFont::cpi15: return {15, 1};
    case TPasFont::cpi12: return {12, 1};
    case TPasFont::cpi10: return {10, 1};
    case TPasFont::cpi6: return {15, 2};
    case TPasFont::cpi5: return {5, 1};
    }
    return {10, 1};
}

bool EsPlanaDInforme(const TComponentInforme* parPlana)
{
    // Exactly a report, not a class derived from it.
    const TComponentInforme* informe = parPlana ? parPlana->Pare() : nullptr;
    return informe && typeid(*informe) == typeid(TInforme);
}

}  // namespace

TFormula::TFormula(TComponentInforme* parOwner) : TNouCustomEdit(parOwner) {}

// The kind and the money flag are derived here, so assigning fFormato directly would leave them
// stale. The flag also depends on the parent, which is why Loaded calls this again.
void TFormula::SetFormato(const QString& parFormat)
{
    fFormato = parFormat;
    fTipusFormato = AnalitzaFormat(parFormat).Tipus;
    fEsMoneda = (parFormat.contains(u'M') || parFormat.contains(u'm')) && EsPlanaDInforme(Pare());
}

void TFormula::Loaded()
{
    TNouCustomEdit::Loaded();
    // Text wins when both are present; Lines is emptied either way, so the expression lives in one
    // place.
    if (Text.isEmpty())
        Text = Lines.join(QStringLiteral("\r\n"));
    Lines.clear();
    // The page may have been given after the format was read.
    SetFormato(fFormato);
}

// Overwrites the line in place and keeps what lies on either side, so items can be written in any
// order as long as they do not overlap.
void EscriuColumnaText(qint32 parX, QString& parLinia, TPasFont parPas, TNouAlignment parAlineacio,
                       const QString& parText, qint32 parAmplada)
{
    const auto [f, e] = FraccioPas(parPas);
    // The first form rounds to the nearest column, the second adds a few twips and truncates. At
    // cpi10, 1400 twips gives (14000 + 720) / 1440 = column 10 in the first and 1405 * 10 / 1440 =
    // column 9 in the second.
    const qint64 columna = DonaProgramaDades() == QLatin1String("SALARO7")
                               ? (qint64(parX) * f / e + 720) / 1440
                               : (qint64(parX) + f / (2 * e)) * f / e / 1440;
    const qint64 amplada = qint64(parAmplada) * f / e / 1440;
    // Division truncates towards zero, so an item less than a column left of the margin still
    // lands in column 0; one further out is not written.
    if (columna < 0)
        return;
    QString text = m61::TreuEspais(parText);
    switch (parAlineacio) {
    // Left and right alignment only pad: a text longer than its width is kept whole and runs into
    // the following columns.
    case TNouAlignment::taLeftJustify:
        if (text.size() < amplada)
            text = text.leftJustified(amplada);
        break;
    case TNouAlignment::taRightJustify:
        if (text.size() < amplada)
            text = text.rightJustified(amplada);
        // At this pitch the text gains a leading space even when it already fills its width, so it
        // ends one column further right.
        if (parPas == TPasFont::cpi6)
            text.prepend(u' ');
        break;
    case TNouAlignment::taCenter:
        // Centring, unlike the other alignments, cuts to the width. Four characters in 10 columns
        // get 3 spaces before and 3 after.
        text = QString(qMax<qint64>(0, (amplada - text.size()) / 2), u' ') + text;
        text = text.leftJustified(qMax<qint64>(0, amplada), u' ', true);
        break;
    case TNouAlignment::taJustify:
        break;
    }
    if (M61GLOB && M61GLOB->ModeTextOEM)
        text = m61::ConverteixAOEM(text);
    // A short line is padded first, otherwise the text would slide left of its column.
    if (parLinia.size() < columna)
        parLinia = parLinia.leftJustified(columna);
    // Writing "xy" at column 2 of "ABCDEFGH" gives "ABxyEFGH".
    parLinia = parLinia.left(columna) + text + parLinia.mid(columna + text.size());
}

const TClasseInforme& TFormula::Classe() const
{
    return ClasseFormula();
}

const TClasseInforme& TFormula::ClasseFormula()
{
    using C = TFormula;
    // Built on the first call and shared by every formula afterwards.
    static const TClasseInforme classe {
        "TFormula",
        &TNouCustomEdit::ClasseNouCustomEdit(),
        [] {
            // Identificador and Formato go through their setters, so that reading a property also
            // updates what depends on it; the plain members are set directly.
            QList<TDefPropietat> p {
                PropInforme::Enum<C>("TipusAcum", kMembresTipusAcum, &C::TipusAcum, TTipusAcum::Acumno),
                PropInforme::Llista<C>("VInicial", &C::VInicial),
                PropInforme::Cadena<C>("Grupo", &C::Grupo),
                PropInforme::Cadena<C>("Identificador", [](const C& c) { return c.Identificador(); },
                                       [](C& c, const QString& v) { c.SetIdentificador(v); }),
                PropInforme::Cadena<C>("Formato", [](const C& c) { return c.Formato(); },
                                       [](C& c, const QString& v) { c.SetFormato(v); }),
                PropInforme::Boolea<C>("Manual", &C::Manual, false),
                PropInforme::Boolea<C>("ImpREpetits", &C::ImpREpetits, true),
                PropInforme::Boolea<C>("ImpNuls", &C::ImpNuls, true),
            };
            p += PropInforme::Font(
                "Font", [](TComponentInforme& c) -> TFontInforme& { return static_cast<C&>(c).Font; },
                [](const TComponentInforme& c) { return !static_cast<const C&>(c).ParentFont; });
            // Kept so that reports with the older storage can still be read; Loaded moves the
            // contents into Text.
            p.append(PropInforme::Llista<C>("Lines", &C::Lines));
            p.append(PropInforme::Enter<C>("TabOrder", &C::TabOrder, -1));
            p.append(PropInforme::Color<C>("Color", &C::Color, clWindow));
            p.append(PropInforme::Cadena<C>("Text", &C::Text));
            p.append(PropInforme::Enter<C>("CoordenadaExport", &C::CoordenadaExport, 0));
            p.append(PropInforme::Enum<C>("TipusMonedaAMostrar", kMembresMoneda, &C::TipusMonedaAMostrar,
                                          TTipusMonedaAMostar::tmmDefProg));
            p.append(PropInforme::Enum<C>("TipusPreguntaUsuari", kMembresPregunta, &C::TipusPreguntaUsuari,
                                          tTipusPreguntaUsuari::ttpu_Cap));
            p.append(PropInforme::Cadena<C>("HintAPreviewExpressio", &C::HintAPreviewExpressio));
            return p;
        }(),
        [](TComponentInforme* parOwner) -> TComponentInforme* { return new TFormula(parOwner); }};
    return classe;
}

namespace {

// Integer digits in groups of three, as many as fit parAmplada characters.
QString XifresMascaraFormula(int parAmplada, bool parMilers)
{
    QString r;
    int xifres = 0;
    const QString milers = m61::SeparadorMilers();
    while (r.size() < parAmplada) {
        if (parMilers && xifres > 0 && xifres % 3 == 0) {
            // Stops when the separator would take the last place, so the sample never begins with
            // one.
            if (r.size() + milers.size() >= parAmplada)
                break;
            r.prepend(milers);
        }
        r.prepend(QLatin1Char('9'));
        ++xifres;
    }
    return r;
}

}  // namespace

QString TFormula::MascaraFormat() const
{
    const TFormatAnalitzat f = AnalitzaFormat(fFormato);
    const QString formato = fFormato.trimmed();
    const QChar lletra = formato.isEmpty() ? QChar() : formato.back();
    // A format without a width is sampled at 200 characters.
    const int amplada = f.Amplada == 255 ? 200 : f.Amplada;
    const TInforme* informe = nullptr;
    // The report supplies the decimals and the currency. It is looked for up the chain of parents
    // and then as the owner; without it the ".i" and ".q" marks give no decimals.
    for (const TComponentInforme* c = Pare(); c && !informe; c = c->Pare())
        informe = dynamic_cast<const TInforme*>(c);
    if (!informe)
        informe = dynamic_cast<const TInforme*>(Owner());
    switch (f.Tipus) {
    case 0: return QString(amplada, QLatin1Char('X'));
    case 2:
        if (lletra == u'd')
            return QString(amplada, QLatin1Char('9'));
        [[fallthrough]];
    case 3: {
        int decimals = f.Decimals;
        if (decimals == 254)
            decimals = informe ? informe->DecimalsImport : 0;
        else if (decimals == 253)
            decimals = informe ? informe->DecimalsQuantitat : 0;
        else if (decimals == 255) {
            // Without stated decimals, money in euros gets two, whether chosen in the formula or
            // taken from the report's default; everything else gets none.
            const bool euros = TipusMonedaAMostrar == TTipusMonedaAMostar::tmmEuro ||
                               (TipusMonedaAMostrar == TTipusMonedaAMostar::tmmDefProg && informe &&
                                informe->MonedaMostradaEuros);
            decimals = f.Tipus == 3 && euros ? 2 : 0;
        }
        const QString part = decimals > 0 ? m61::SeparadorDecimal() + QString(decimals, QLatin1Char('9')) : QString();
        // The decimals are taken out of the total width, leaving at least one integer digit. Width
        // 12 with 2 decimals and thousands leaves 9 places: 9.999.999,99 with "." and "," as
        // separators.
        return XifresMascaraFormula(std::max(1, amplada - int(part.size())), f.Milers) + part;
    }
    case 4: return QStringLiteral("00/00/00");
    case 5: return QStringLiteral("00:00");
    case 7: return QString(100, QLatin1Char('9'));
    default: return QString(100, QLatin1Char('?'));
    }
}

QString TFormula::TextDisseny() const { return MascaraFormat(); }

namespace {

// Characters per inch of each pitch, in the order of TPasFont.
constexpr int kCaractersPerPolzadaFormula[] = {20, 17, 15, 12, 10, 6, 5};

}  // namespace

// Looks the text up as an identifier and follows it to an open table's field; if any link of that
// chain is absent, the item stays untouched.
void TFormula::AjustaAlCamp()
{
    if (Multilinea() || Carregant() || !Avaluador())
        return;
    TIdentificador* identificador = nullptr;
    try {
        identificador = Avaluador()->BuscaIdentificador(Text);
    } catch (const EM72Error&) {
        return;
    }
    auto* camp = dynamic_cast<TIdenCamp*>(identificador);
    auto* definicio = camp ? dynamic_cast<NouTTableInforme*>(camp->Taula) : nullptr;
    TM61Taula* taula = definicio && definicio->Oberta() ? definicio->Taula() : nullptr;
    if (!taula || !taula->DonaCampMotor(camp->Camp))
        return;
    const TM61Camp field = taula->FieldByName(camp->Camp);
    // Dates and unlisted field types keep these 10 characters and an empty format.
    int mida = 10;
    QString format;
    bool memo = false;
    switch (field.DataType().toUpper().unicode()) {
    case u'C':
        mida = field.Size();
        format = QStringLiteral("%s");
        break;
    case u'N':
    case u'F': {
        const int l = field.Size(), d = field.Decimals();
        // Leaves room for the thousands separators and the decimal mark: size 10 with 2 decimals
        // gives 10 + 3 + 2 + 1 = 16.
        mida = l + (l - 1) / 3 + d + (d > 0 ? 1 : 0);
        if (mida < 2)
            mida = 12;
        format = QStringLiteral("%%1.%2n").arg(mida).arg(d);
        break;
    }
    case u'D': break;
    case u'M':
        memo = true;
        format = QStringLiteral("%s");
        break;
    default: break;
    }
    mida = std::min(mida, 255);
    // Characters to twips at the item's pitch: 16 characters at cpi10 give 16 * 1440 / 10 = 2304.
    // Pas is used as the index, so the table must follow TPasFont.
    qint32 amplada = mida * 1440 / kCaractersPerPolzadaFormula[int(Pas)];
    if (const auto* plana = dynamic_cast<const TItemInforme*>(Pare()); plana && plana->TWidth() > 0)
        amplada = std::min(amplada, plana->TWidth());
    SetFormato(format);
    SetTBounds(TLeft(), TTop(), amplada, memo ? THeight() * 2 : THeight());
}

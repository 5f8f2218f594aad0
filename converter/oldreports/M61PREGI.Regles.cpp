/*
 * Turns the question marks of a filter condition into prompts and later weaves the answers back
 * into the text. The constructor scans the condition once, filling fReescrita and fPreguntes
 * together; LocalitzaCamp supplies the field type that later decides how an answer is written.
 * Composa then walks the prompts in order, cuts the text between markers by their Posicio and
 * takes each piece from CondicioPregunta. Posicio is an index into fReescrita, so the two must
 * stay in step.
 */
#include "M61PREGI.Regles.h"

#include "AliasDef.h"
#include "OldUtilities.h"
#include "TableList.h"

#include <QRegularExpression>

#include <utility>

namespace {

// Must equal the length of the marker the constructor inserts: Composa skips this many characters
// after each Posicio.
constexpr int kLongitudMarcaPregunta = 6;  // "CIERTO"
// Compared with the text before its quotes are doubled and the outer ones added.
constexpr int kLongitudLiteralCondicio = 255;

// The characters a prompt's name is made of.
bool EsCaracterNomPregunta(QChar c)
{
    // The dot is included so that ALIAS.FIELD is taken whole; a blank, an operator or a bracket
    // ends the name.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
           || QStringLiteral("áàéèíóòúÑñ_.").contains(c);
}

// The slot of an alias's table, or -1 when the table list has none of that name.
int SlotAliasPregunta(const QString& parAlias)
{
    // DonaIndexFitxer reports an unknown alias by raising; here that is an ordinary outcome, so it
    // becomes -1.
    try {
        return DonaIndexFitxer(parAlias);
    } catch (const EM72Error&) {
        return -1;
    }
}

int CampDeSlotPregunta(int parSlot, const QString& parCamp)
{
    // Accepts the -1 of SlotAliasPregunta, so callers can chain the two without a test between
    // them.
    if (parSlot < 0 || !M61GLOB)
        return -1;
    const TCampoDefs* camps = M61GLOB->Fitxers[size_t(parSlot)].Camps.get();
    return camps ? camps->IndexDe(parCamp) : -1;
}

bool EsTipusNumericPregunta(quint8 parTipus)
{
    return parTipus >= 1 && parTipus <= 12;
}

constexpr quint8 kTipusDataCondicio = 14;
constexpr quint8 kTipusCaracterCondicio = 0;

}  // namespace

std::optional<QString> LiteralTexteCondicio(const QString& parTexte)
{
    if (parTexte.size() > kLongitudLiteralCondicio || parTexte.contains(QChar(0)) || parTexte.contains(u'\r')
        || parTexte.contains(u'\n'))
        return std::nullopt;
    // Doubling keeps an inner quote from ending the literal: d'or becomes 'd''or'.
    return QLatin1Char('\'') + QString(parTexte).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

std::optional<QString> LiteralNumeroCondicio(const QString& parTexte)
{
    QString text = parTexte.trimmed();
    // Blanks inside the number go too, so "1 234" reads as 1234.
    text.remove(QLatin1Char(' '));
    const QString decimal = m61::SeparadorDecimal();
    if (decimal != QLatin1String("."))
        text.replace(decimal, QStringLiteral("."));
    // Digits are required on both sides of the point, so ".5" and "5." are refused, as is an empty
    // text.
    static const QRegularExpression numero(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    if (!numero.match(text).hasMatch())
        return std::nullopt;
    // Only a plus sign is dropped; "-7" keeps its minus.
    if (text.startsWith(u'+'))
        text.remove(0, 1);
    return text;
}

TM61PregInterrogant::TM61PregInterrogant(QString& parCondicio, const TLlistaAliases* parAlias) : fAlias(parAlias)
{
    // The caller's string is read throughout the scan and replaced only at the end, so the indexes
    // hold.
    const QString& c = parCondicio;
    for (qsizetype i = 0; i < c.size(); ++i) {
        const QChar car = c.at(i);
        if (car == u'\'') {
            // A quoted part is copied as it stands: its question marks ask nothing.
            const qsizetype fi = c.indexOf(u'\'', i + 1);
            // A quote left open runs to the end of the condition. The index stops one short
            // because the loop adds one.
            const qsizetype fins = fi < 0 ? c.size() : fi + 1;
            fReescrita += c.mid(i, fins - i);
            i = fins - 1;
            continue;
        }
        if (car != u'?') {
            fReescrita += car;
            continue;
        }
        qsizetype inici = fReescrita.size();
        while (inici > 0 && EsCaracterNomPregunta(fReescrita.at(inici - 1)))
            --inici;
        const QString nom = fReescrita.mid(inici);
        fReescrita.truncate(inici);
        fReescrita += QStringLiteral("CIERTO");
        const int posicio = int(fReescrita.size()) - kLongitudMarcaPregunta;
        if (LocalitzaCamp(nom).second < 0)
            fReescrita = QStringLiteral("!!");
        // A double mark gives two neighbouring prompts with the same position, which is how
        // Composa recognises a range; the extra step skips the second mark.
        if (i + 1 < c.size() && c.at(i + 1) == u'?') {
            AfegeixPregunta(nom, TTipusPregunta::Desde, posicio);
            AfegeixPregunta(nom, TTipusPregunta::Fins, posicio);
            ++i;
        } else {
            AfegeixPregunta(nom, TTipusPregunta::Igual, posicio);
        }
    }
    parCondicio = fReescrita;
}

std::pair<int, int> TM61PregInterrogant::LocalitzaCamp(const QString& parNom) const
{
    if (!fAlias)
        return {-1, -1};
    const qsizetype punt = parNom.indexOf(u'.');
    if (punt >= 0) {
        // Only the typed alias is put in upper case before comparing. The first item with that
        // alias decides, whether or not its table has the field.
        const QString alias = parNom.left(punt).toUpper();
        for (const TLlistaAliasItem& item : fAlias->Lista)
            if (item.Alias() == alias) {
                const int slot = SlotAliasPregunta(item.Alias());
                const int camp = CampDeSlotPregunta(slot, parNom.mid(punt + 1));
                return camp < 0 ? std::pair{-1, -1} : std::pair{slot, camp};
            }
        return {-1, -1};
    }
    // Without an alias, the first item whose table is found decides; the tables after it are not
    // searched.
    for (const TLlistaAliasItem& item : fAlias->Lista) {
        const int slot = SlotAliasPregunta(item.Alias());
        if (slot < 0)
            continue;
        const int camp = CampDeSlotPregunta(slot, parNom);
        return camp < 0 ? std::pair{-1, -1} : std::pair{slot, camp};
    }
    return {-1, -1};
}

void TM61PregInterrogant::AfegeixPregunta(const QString& parNom, TTipusPregunta parTipus, int parPosicio)
{
    TMatPreg pregunta;
    pregunta.Nom = parNom;
    pregunta.Tipus = parTipus;
    pregunta.Posicio = parPosicio;
    std::tie(pregunta.Fitxer, pregunta.Camp) = LocalitzaCamp(parNom);
    // A field index of 0 or more implies that M61GLOB and the table's field list exist, so both
    // are used here untested. Otherwise the type stays 0 and the answer is handled as text.
    if (pregunta.Camp >= 0) {
        const TCampoDef& camp = M61GLOB->Fitxers[size_t(pregunta.Fitxer)].Camps->DonaCampIndex(pregunta.Camp);
        pregunta.EditTipus = camp.EditTipus;
        pregunta.Longitud = camp.Longitud;
        pregunta.Decimals = camp.Decimals;
    }
    fPreguntes.push_back(pregunta);
}

QString TM61PregInterrogant::CondicioPregunta(int parPregunta, const QString& parResposta) const
{
    const TMatPreg& p = fPreguntes.at(size_t(parPregunta));
    QString resposta = parResposta.trimmed();
    if (resposta.isEmpty())
        return QString();
    const QString operador = p.Tipus == TTipusPregunta::Igual   ? QStringLiteral("=")
                             : p.Tipus == TTipusPregunta::Desde ? QStringLiteral(">=")
                                                                : QStringLiteral("<=");
    // The exception carries the prompt's number, so whoever catches it knows which answer to ask
    // for again.
    auto refusa = [&]() -> EM61RespostaRefusada {
        return EM61RespostaRefusada(M61GLOB ? M61GLOB->Texte(3044) : QString(), parPregunta);
    };
    QString literal;
    QString nom = p.Nom;
    // Both sides become yyyymmdd texts, whose alphabetical order is also their date order, so >=
    // and <= work.
    if (p.EditTipus == kTipusDataCondicio) {
        nom = QStringLiteral("DTOS(") + p.Nom + QLatin1Char(')');
        literal = QLatin1Char('\'') + m61::DataATexteAAAAMMDD(m61::TexteADataSegur(resposta)) + QLatin1Char('\'');
    } else if (EsTipusNumericPregunta(p.EditTipus)) {
        const std::optional<QString> numero = LiteralNumeroCondicio(resposta);
        if (!numero)
            throw refusa();
        literal = *numero;
    } else {
        // Up to: every text that begins with the answer qualifies.
        if (p.Tipus == TTipusPregunta::Fins && p.EditTipus == kTipusCaracterCondicio)
            resposta += QChar(0xFF);
        // A character added above counts toward the limit, so an up-to answer on such a field may
        // have 254 characters at most.
        const std::optional<QString> texte = LiteralTexteCondicio(resposta);
        if (!texte)
            throw refusa();
        literal = *texte;
    }
    return QLatin1Char('(') + nom + operador + literal + QLatin1Char(')');
}

QString TM61PregInterrogant::Composa(const QStringList& parRespostes) const
{
    QString resultat;
    int finalAnterior = 0;
    bool primera = true;
    for (size_t i = 0; i < fPreguntes.size(); ++i) {
        const TMatPreg& p = fPreguntes[i];
        const bool rang = p.Tipus == TTipusPregunta::Desde && i + 1 < fPreguntes.size()
                          && fPreguntes[i + 1].Tipus == TTipusPregunta::Fins && fPreguntes[i + 1].Posicio == p.Posicio;
        // A missing entry of the list reads as an empty text, that is, as no answer.
        QString condicio = CondicioPregunta(int(i), parRespostes.value(int(i)));
        if (rang) {
            const QString fins = CondicioPregunta(int(i + 1), parRespostes.value(int(i + 1)));
            // With both ends answered the pair is bracketed as one condition; with one, that end
            // stands alone.
            if (!condicio.isEmpty() && !fins.isEmpty())
                condicio = QLatin1Char('(') + condicio + QStringLiteral(" AND ") + fins + QLatin1Char(')');
            else if (condicio.isEmpty())
                condicio = fins;
            ++i;
        }
        const QString separador = fReescrita.mid(finalAnterior, p.Posicio - finalAnterior);
        // Advanced for unanswered prompts too, which drops the text before them. For "A? AND B?"
        // with only B answered as 5 on a numeric field, " AND " goes as well and "(B=5)" remains.
        finalAnterior = p.Posicio + kLongitudMarcaPregunta;
        const bool esPrimera = std::exchange(primera, false);
        if (condicio.isEmpty())
            continue;
        // The first prompt keeps the text before it; later ones only after something composed.
        if (esPrimera || !resultat.isEmpty())
            resultat += separador;
        resultat += condicio;
    }
    // The text after the last prompt is kept whatever the answers; without prompts this is the
    // whole condition.
    return resultat + fReescrita.mid(finalAnterior);
}

QString TM61PregInterrogant::Etiqueta(int parPregunta) const
{
    const TMatPreg& p = fPreguntes.at(size_t(parPregunta));
    const int text = p.Tipus == TTipusPregunta::Igual ? 3040 : p.Tipus == TTipusPregunta::Desde ? 3041 : 3042;
    // A table whose fields have no caption in the language texts shows the name as written.
    QString descripcio = p.Camp >= 0 ? DonaTitolCamp(p.Fitxer, p.Camp) : QString();
    if (descripcio.trimmed().isEmpty())
        descripcio = p.Nom;
    return descripcio + QLatin1Char(' ') + (M61GLOB ? M61GLOB->Texte(text) : QString());
}

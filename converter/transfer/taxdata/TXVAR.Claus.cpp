/*
 * Turns the values given for an index's fields into the key text for that index. ConstrueixClau
 * picks the layout in steps: an index whose name does not start with TAG goes by the table's
 * OrdreTemporal, then the sibling products' tables are tried by name, then the table list by slot,
 * and a table found nowhere gets a general key. The layouts end in Composa or ComposaDesDelPrimer,
 * which differ only in what happens when no value counts. The two public functions share this path
 * and differ in one flag.
 */
#include "TXVAR.Claus.h"

#include "IndexKeyLayouts.h"
#include "M61TAULA.h"
#include "OldUtilities.h"
#include "TableList.h"

#include <initializer_list>

namespace {

using namespace keyparts;

// The key of a layout as far as the values given go; the first value as given when none counts.
QString Composa(const KeyValues& v, std::initializer_list<KeyPart> parParts)
{
    // With nothing counted, the first value goes back without its layout applied, so a blank value
    // is not widened into a padded key.
    return v.Counted() == 0 ? v.Value(1) : ComposeKey({parParts}, v);
}

// The hand-written tags lay their first part out even when no value counts.
QString ComposaDesDelPrimer(const KeyValues& v, std::initializer_list<KeyPart> parParts)
{
    // There is no early return for a zero count here. Type 21 depends on this: PrimerOUn turns a
    // blank first value into "1", whereas Composa would hand the blank back.
    return ComposeKey({parParts, -1, true}, v);
}

QString PrimerCaracter(const QString& parValor)
{
    // Empty text stays empty, with no filler, unlike CodiArticleKV, which puts a blank in the
    // first position.
    return parValor.left(1);
}

// The first character of the trimmed value, "1" for a blank one.
QString PrimerOUn(const QString& parValor)
{
    // Filling to a width of 1 covers both cases: "25" gives "2" and blanks give "1".
    return m61::OmpleDreta(m61::TreuEspais(parValor), 1, QStringLiteral("1"));
}

// An article code of the commercial lines: its first character, then characters 2 to 7
// right-justified in 6.
QString CodiArticleKV(const QString& parValor)
{
    // The blank stands in for an empty code so that the first position is always taken and the
    // rest stays aligned. "A123" gives "A" and then 123 right-justified in 6, seven characters in
    // all; anything after the seventh character is dropped, so "A1234567" keeps only 123456 after
    // the "A".
    const QString valor = parValor.isEmpty() ? QStringLiteral(" ") : parValor;
    return valor.left(1) + m61::OmpleEsquerra(valor.mid(1, 6), 6);
}

// The accounting entries' first tag reads the sign of the trimmed amount.
QString SigneIValorAssentament(const QString& parValor)
{
    // Only the test uses the trimmed text; the value is appended as it came, with its own sign and
    // blanks. "12.50" becomes "012.50" and "-12.50" becomes "--12.50".
    return (m61::TreuEspais(parValor).startsWith(u'-') ? QStringLiteral("-") : QStringLiteral("0")) + parValor;
}

// The sign of a commercial line's number, then its digits right-justified in 6.
QString SigneINumeroKV(const QString& parValor)
{
    // -42 gives "-" and then 42 right-justified in 6; zero counts as positive and starts with "0".
    return (m61::TexteAEnter(parValor) < 0 ? QStringLiteral("-") : QStringLiteral("0")) + m61::SeparaSigneNumero(parValor, 6);
}

// Keys of the indexes without a TAG name. The type alone decides the layout, whatever the table,
// so a type must mean the same field order wherever it is set.
QString ClauIndexTemporal(quint16 parTipus, const KeyValues& v, bool parVariant200)
{
    switch (parTipus) {
    case 1:
        return Composa(v, {V(1), L(2, 3), R(3, 9)});
    case 2:
        return Composa(v, {L(1, 3), R(2, 9), L(3, 5), L(4, 3)});
    case 3: case 4: case 7: case 8: case 16: case 17:
        return Composa(v, {R(1, 9), R(2, 9)});
    case 5: case 10:
        return Composa(v, {R(1, 9)});
    case 6:
        return Composa(v, {R(1, 9), V(2), R(3, 9), U(V(4)), R(5, 2), L(6, 4)});
    case 9:
        return Composa(v, {R(1, 9), R(2, 9), R(3, 25), L(4, 4)});
    case 11: case 13: case 15:
        return Composa(v, {R(1, 3)});
    case 12:
        return Composa(v, {L(1, 3), L(2, 2), L(3, 1)});
    case 14:
        return Composa(v, {L(1, 3), L(2, 2), L(3, 1), V(4), R(5, 9), U(V(6)), R(7, 2), L(8, 4)});
    case 18:
        // For model 200 this type takes the first value untouched and ignores the others; type 26
        // does the same.
        return parVariant200 ? v.Value(1) : Composa(v, {V(1), L(2, 2), V(3), V(4)});
    case 21:
        return ComposaDesDelPrimer(v, {E(1, PrimerOUn), Lt(2, 4), Lt(3, 6)});
    case 22:
        return Composa(v, {Rt(1, 1), Lt(2, 2), V(3)});
    case 23:
        return Composa(v, {L(1, 3), L(2, 2)});
    case 24: case 25:
        return Composa(v, {L(1, 3), L(2, 2), L(3, 1), V(4)});
    case 26:
        return parVariant200 ? v.Value(1) : Composa(v, {L(1, 3), L(2, 2), L(3, 1), R(4, 25)});
    default:
        // An unknown type is no error: the first value is returned as it is and the rest are
        // ignored.
        return v.Value(1);
    }
}

// The tag must arrive in upper case, as ConstrueixClau passes it, since the comparisons are exact.
QString ClauAssentamentsLG(const QString& parTag, const KeyValues& v)
{
    // TAG1 and TAG3 lay out their first part even with no counted value, while TAG2 returns the
    // raw first value in that case. TAG2 and TAG3 also read the line kind through different
    // functions, so their layouts cannot be merged.
    if (parTag == QLatin1String("TAG1"))
        return ComposaDesDelPrimer(v, {E(1, FirstCharacterOrBlank), E(2, SigneIValorAssentament), V(3)});
    if (parTag == QLatin1String("TAG2"))
        return Composa(v, {V(1), E(2, EntryLineKind), V(3)});
    if (parTag == QLatin1String("TAG3"))
        return ComposaDesDelPrimer(v, {Lt(1, 8), V(2), E(3, EntryLineKindTrimmed), V(4)});
    return v.Value(1);
}

QString ClauLiniesKV(const QString& parTag, const KeyValues& v)
{
    // The article code is the first value in TAG1 and the fifth in TAG4, but both pass it through
    // CodiArticleKV so that the same code is written the same way in either index.
    if (parTag == QLatin1String("TAG1"))
        return ComposaDesDelPrimer(v, {E(1, CodiArticleKV), Lt(2, 6), Lt(3, 10)});
    if (parTag == QLatin1String("TAG2"))
        return ComposaDesDelPrimer(v, {R(1, 2), E(2, SigneINumeroKV), Lt(3, 6), Lt(4, 10)});
    if (parTag == QLatin1String("TAG3"))
        return Composa(v, {V(1), R(2, 13), V(3)});
    if (parTag == QLatin1String("TAG4"))
        return Composa(v, {Lt(1, 1), E(2, PrimerCaracter), Lt(3, 6), V(4), E(5, CodiArticleKV)});
    return v.Value(1);
}

// The sibling products' tables the tax module reads, by the first five letters of their names;
// false when the table is none of them.
bool ClauTaulaGermana(const QString& parTaula, const QString& parTag, const KeyValues& v, QString& parClau)
{
    const bool tag1 = parTag == QLatin1String("TAG1");
    const bool tag2 = parTag == QLatin1String("TAG2");
    const bool tag3 = parTag == QLatin1String("TAG3");
    const bool tag4 = parTag == QLatin1String("TAG4");
    // The names compared have exactly five letters because the caller cuts the upper-case table
    // name to five: a table called lgass01 arrives as LGASS.
    if (parTaula == QLatin1String("LGASS"))
        parClau = ClauAssentamentsLG(parTag, v);
    else if (parTaula == QLatin1String("LGASC"))
        parClau = tag1 ? Composa(v, {E(1, FirstCharacterOrBlank), V(2), V(3)}) : v.Value(1);
    else if (parTaula == QLatin1String("LGSBC"))
        parClau = tag1 ? v.Value(1) : Composa(v, {U(V(1))});
    else if (parTaula == QLatin1String("LGRMP"))
        parClau = tag1 ? Composa(v, {Lt(1, 1), Lt(2, 5)}) : v.Value(1);
    else if (parTaula == QLatin1String("PYCON"))
        parClau = tag1 ? ComposaDesDelPrimer(v, {R(1, 1), E(2, AgreementNumber)}) : Composa(v, {U(R(1, 20))});
    else if (parTaula == QLatin1String("PYEMP"))
        parClau = tag1 || tag3 ? Composa(v, {L(1, 3)}) : tag2 ? Composa(v, {U(R(1, 30))}) : v.Value(1);
    else if (parTaula == QLatin1String("PYTRA"))
        parClau = tag1   ? Composa(v, {L(1, 5), L(2, 3)})
                  : tag2 ? Composa(v, {U(R(1, 30))})
                  : tag3 ? Composa(v, {L(1, 3), L(2, 5), L(3, 3)})
                         : v.Value(1);
    else if (parTaula == QLatin1String("PYTRX"))
        parClau = tag1   ? Composa(v, {L(1, 5), L(2, 3), L(3, 2)})
                  : tag2 ? Composa(v, {L(1, 2), L(2, 3), L(3, 5), L(4, 3)})
                         : v.Value(1);
    else if (parTaula == QLatin1String("PYINT"))
        parClau = tag1 ? Composa(v, {L(1, 5), L(2, 3)}) : v.Value(1);
    else if (parTaula == QLatin1String("PYPER") || parTaula == QLatin1String("KVCLI"))
        parClau = tag1 ? Composa(v, {L(1, 5)}) : Composa(v, {U(R(1, 30))});
    else if (parTaula == QLatin1String("KVPRO"))
        parClau = tag1 ? Composa(v, {L(1, 5)}) : tag2 ? Composa(v, {U(R(1, 30))}) : v.Value(1);
    else if (parTaula == QLatin1String("KVLIN"))
        parClau = ClauLiniesKV(parTag, v);
    else if (parTaula == QLatin1String("KVFAC"))
        parClau = tag1 || tag4 ? Composa(v, {V(1), Lt(2, 6)})
                  : tag2       ? Composa(v, {V(1), Lt(2, 6), V(3)})
                  : tag3       ? Composa(v, {V(1), V(2), Lt(3, 6)})
                               : v.Value(1);
    else
        return false;
    // The result, not the text, tells the caller that the table was recognised: parClau may
    // rightly be empty here, and it is left untouched when the answer is false.
    return true;
}

// The tables of the tax module's table list, by slot.
QString ClauTaulaLlista(int parSlot, const QString& parTag, const KeyValues& v, bool parVariant200)
{
    const bool tag1 = parTag == QLatin1String("TAG1");
    const bool tag2 = parTag == QLatin1String("TAG2");
    const bool tag3 = parTag == QLatin1String("TAG3");
    const bool tag4 = parTag == QLatin1String("TAG4");
    // Where a slot tests only tag1, every other tag shares the second layout, so TAG2 and TAG3 of
    // slot 6 give the same key. Slots that do not look at the tag use one layout for all their
    // indexes.
    switch (parSlot) {
    case 4:
        return Composa(v, {R(1, 25)});
    case 5:
        return Composa(v, {V(1), V(2)});
    case 6:
        return tag1 ? v.Value(1) : Composa(v, {U(V(1))});
    case 7:
        // Four tags have layouts here; a fifth falls through to the raw first value.
        return tag1   ? Composa(v, {R(1, 3)})
               : tag2 ? Composa(v, {U(R(1, 20))})
               : tag3 ? Composa(v, {R(1, 2)})
               : tag4 ? Composa(v, {L(1, 3)})
                      : v.Value(1);
    case 8:
        return tag1 ? Composa(v, {V(1), R(2, 5)}) : tag2 ? Composa(v, {V(1), R(2, 40)}) : v.Value(1);
    case 21:
        return Composa(v, {R(1, 3)});
    case 22:
        return tag1   ? Composa(v, {L(1, 3)})
               : tag2 ? Composa(v, {U(R(1, 30))})
               : tag3 ? Composa(v, {U(R(1, 40))})
                      : v.Value(1);
    case 23:
        return Composa(v, {L(1, 3), L(2, 1), R(3, 6)});
    case 24: case 25: case 26: case 27: case 28: case 29: case 30: case 31:
    case 33: case 35: case 37: case 42: case 45: case 48: case 49: case 52:
        // The numbers 3, 2 and 1 are the widths of company, period and return number in
        // kClauDeclaracio and kClauDetall. Most detail slots below begin with the same three
        // parts, so a change of width there has to be made in all of them.
        return Composa(v, {L(1, 3), L(2, 2), L(3, 1)});
    case 32:
        // The three indexes start from different fields, so the position of a value depends on the
        // tag: the Nif part reads value 4 in TAG1, value 2 in TAG2 and value 1 in the rest. Values
        // must come in the order of the index's own fields.
        return tag1   ? Composa(v, {L(1, 3), L(2, 2), L(3, 1), Nif(4), R(5, 25), L(6, 1), L(7, 4)})
               : tag2 ? Composa(v, {L(1, 3), Nif(2), R(3, 25), L(4, 1), L(5, 4)})
                      : Composa(v, {Nif(1), L(2, 3), R(3, 25), L(4, 1)});
    case 34:
        return tag1   ? Composa(v, {L(1, 3), L(2, 2), L(3, 1), Nif(4), V(5), L(6, 2), L(7, 4)})
               : tag2 ? Composa(v, {L(1, 3), Nif(2), V(3), L(4, 2), L(5, 4)})
                      : Composa(v, {Nif(1), L(2, 3), V(3)});
    case 36:
        // As slot 34, with one more part of width 1 before the closing one of width 4 in TAG1 and
        // TAG2.
        return tag1   ? Composa(v, {L(1, 3), L(2, 2), L(3, 1), Nif(4), V(5), L(6, 2), L(7, 1), L(8, 4)})
               : tag2 ? Composa(v, {L(1, 3), Nif(2), V(3), L(4, 2), L(5, 1), L(6, 4)})
                      : Composa(v, {Nif(1), L(2, 3), V(3)});
    case 38: case 39: case 40: case 41:
        return Composa(v, {L(1, 3), L(2, 2), L(3, 1), L(4, 7)});
    case 43:
        return Composa(v, {L(1, 3), L(2, 2), L(3, 1), L(4, 1), R(5, 9)});
    case 44:
        return Composa(v, {L(1, 3), L(2, 2), L(3, 1), R(4, 9)});
    case 46: case 47:
        return Composa(v, {L(1, 3), L(2, 2), L(3, 1), R(4, 2), R(5, 15)});
    case 50:
        return Composa(v, {L(1, 3), L(2, 2), L(3, 1), R(4, 3), L(5, 3)});
    case 51:
        // TAG1 leads with the key of the return; the other tags use a single value of width 9.
        return tag1 ? Composa(v, {L(1, 3), L(2, 2), L(3, 1), R(4, 9), R(5, 3), L(6, 3)}) : Composa(v, {R(1, 9)});
    case 53: case 54:
        return Composa(v, {L(1, 3), L(2, 2), L(3, 1), V(4)});
    case 55:
        return Composa(v, {L(1, 3), L(2, 3), R(3, 9), L(4, 4)});
    case 58:
        // The variant is tested before the tag, so for model 200 every index of this slot gets the
        // raw first value.
        return parVariant200 ? v.Value(1) : tag1 ? Composa(v, {R(1, 5)}) : Composa(v, {U(R(1, 15))});
    case 59:
        return tag1 ? Composa(v, {R(1, 4)}) : Composa(v, {U(R(1, 20))});
    case 60:
        return tag1 ? Composa(v, {R(1, 4)}) : Composa(v, {U(R(1, 120))});
    case 61:
        return tag1 ? Composa(v, {R(1, 6)}) : tag2 || tag3 ? Composa(v, {U(R(1, 85))}) : v.Value(1);
    case 62: case 63:
        return Composa(v, {R(1, 6), L(2, 1)});
    default:
        // The users table, the report libraries, TXACU, TXCNF and the tables without rules.
        return v.Value(1);
    }
}

QString ConstrueixClau(TM61Taula& parTaula, const QStringList& parCamps, const QStringList& parValors, bool parVariant200)
{
    const KeyValues valors(parCamps, parValors);
    const QString tag = parTaula.IndexName().toUpper();
    // Decided before the table name is looked at: a temporary index on a sibling table also goes
    // by its type and not by the layouts of that table.
    if (!tag.startsWith(QLatin1String("TAG")))
        return ClauIndexTemporal(parTaula.OrdreTemporal, valors, parVariant200);
    const QString nom = parTaula.TableName().toUpper();
    QString clau;
    // Tried before the table list because DonaIndexFitxer raises EM72Error for a table outside it.
    if (ClauTaulaGermana(nom.left(5), tag, valors, clau))
        return clau;
    int slot = 0;
    try {
        slot = DonaIndexFitxer(parTaula.TableName());
    } catch (const EM72Error&) {
        // A table outside the list: the spool table has its own key, any other its values joined.
        if (nom.startsWith(QLatin1String("PSSPOOL")))
            return ConstrueixClauIndexComuna(parTaula, tag, valors.CountedValues());
        // At most five values enter this key; a sixth would be left out.
        return Composa(valors, {V(1), V(2), V(3), V(4), V(5)});
    }
    return ClauTaulaLlista(slot, tag, valors, parVariant200);
}

}  // namespace

// Without the variant, types 18 and 26 and slot 58 get their composed layouts.
QString ConstrueixClauIndexTX(TM61Taula& parTaula, const QStringList& parCamps, const QStringList& parValors)
{
    return ConstrueixClau(parTaula, parCamps, parValors, false);
}

// Differs from ConstrueixClauIndexTX only for temporary types 18 and 26 and for slot 58, where the
// first value is returned as it is. A table opened for one variant must be searched with the same
// one, or those keys will not match.
QString ConstrueixClauIndexTX200(TM61Taula& parTaula, const QStringList& parCamps, const QStringList& parValors)
{
    return ConstrueixClau(parTaula, parCamps, parValors, true);
}

/*
 * Composes index seek keys by laying out a layout's parts one after another until the counted
 * values run out. The special-part functions at the end recode single values and can be plugged
 * into a layout.
 */
#include "IndexKeyLayouts.h"

#include "OldUtilities.h"

KeyValues::KeyValues(const QStringList& parFields, const QStringList& parValues) : values_(parValues)
{
    counted_ = int(parValues.size());
    // Only trailing unnamed fields are dropped: names A, blank, C count three values, while A,
    // blank, blank count one. A missing name reads as blank.
    while (counted_ > 0 && parFields.value(counted_ - 1).isEmpty())
        --counted_;
}

namespace {

QString LayOutPart(const KeyPart& parPart, const KeyValues& parValues)
{
    const QString given = parValues.Value(parPart.Value);
    // A special part skips trimming, padding and case altogether.
    if (parPart.Special)
        return parPart.Special(given);
    QString text = parPart.Trimmed ? m61::TreuEspais(given) : given;
    // With width 9, a last value B12 stays three characters long; once a further value counts it
    // is padded to nine.
    const bool unfilled = parPart.UnfilledWhenLast && parPart.Value == parValues.Counted();
    if (parPart.Padding == KeyPadding::Left && !unfilled)
        text = m61::OmpleEsquerra(text, parPart.Width);
    else if (parPart.Padding == KeyPadding::Right && !unfilled)
        text = m61::OmpleDreta(text, parPart.Width);
    if (parPart.Case == KeyCase::Upper)
        return text.toUpper();
    if (parPart.Case == KeyCase::UpperFolded)
        return m61::TreuAccents(text);
    return text;
}

// With FirstStepped at 2, parts 0, 1 and 2 need 1, 2 and 4 values.
int ValuesNeeded(const KeyLayout& parLayout, int parPart)
{
    if (parPart == 0 && parLayout.FirstAlways)
        return 0;
    const bool stepped = parLayout.FirstStepped >= 0 && parPart >= parLayout.FirstStepped;
    return parPart + 1 + (stepped ? 1 : 0);
}

}  // namespace

QString ComposeKey(const KeyLayout& parLayout, const KeyValues& parValues)
{
    QString key;
    for (int k = 0; k < int(parLayout.Parts.size()); ++k) {
        // Stops instead of skipping, as a key with a gap would not be a leading part.
        if (parValues.Counted() < ValuesNeeded(parLayout, k))
            break;
        key += LayOutPart(parLayout.Parts[size_t(k)], parValues);
    }
    return key;
}

QString FirstCharacterOrBlank(const QString& parValue)
{
    return parValue.isEmpty() ? QStringLiteral(" ") : parValue.left(1);
}

QString AgreementNumber(const QString& parValue)
{
    return m61::TreuEspais(parValue).isEmpty() ? QStringLiteral("  0") : m61::OmpleEsquerra(parValue, 3);
}

namespace {

QString RecodedLineKind(const QString& parValue, bool parBlank)
{
    if (parBlank)
        return QStringLiteral("Z");
    return parValue == QLatin1String("V") ? QStringLiteral("A") : parValue;
}

}  // namespace

QString EntryLineKind(const QString& parValue)
{
    // Only a single space is blank here; an empty value comes back unchanged, whereas the trimmed
    // form turns it into "Z".
    return RecodedLineKind(parValue, parValue == QLatin1String(" "));
}

QString EntryLineKindTrimmed(const QString& parValue)
{
    return RecodedLineKind(parValue, m61::TreuEspais(parValue).isEmpty());
}

/*
 * Derives the number and date settings from a locale and keeps one process-wide copy of them. The
 * copy is filled on the first read unless a caller has set it before, and the mutex guards both
 * paths. Readers receive a copy, so a later replacement does not change what they hold.
 */
#include "M72.Defs.Regional.h"

#include <mutex>
#include <optional>

namespace {

std::mutex gMutex;
std::optional<tM72FormatRegional> gActual;

QChar firstCharOr(const QString& text, QChar fallback)
{
    return text.isEmpty() ? fallback : text.at(0);
}

QChar dateSeparatorOf(const QString& format)
{
    // The first character that is no letter, quote or blank wins: "dd-MM-yyyy" gives "-", and a
    // format without one gives "/".
    for (QChar c : format)
        if (!c.isLetter() && c != u'\'' && !c.isSpace())
            return c;
    return u'/';
}

}  // namespace

tM72FormatRegional FormatRegionalEspanyol()
{
    return tM72FormatRegional{};
}

tM72FormatRegional FormatRegionalDeLocale(const QLocale& parLocale)
{
    if (parLocale.language() == QLocale::C || parLocale.language() == QLocale::English)
        return FormatRegionalEspanyol();
    tM72FormatRegional format;
    format.SeparadorDecimal = firstCharOr(parLocale.decimalPoint(), u',');
    format.SeparadorMilers = firstCharOr(parLocale.groupSeparator(), u'.');
    format.FormatDataCurta = parLocale.dateFormat(QLocale::ShortFormat);
    format.SeparadorData = dateSeparatorOf(format.FormatDataCurta);
    return format;
}

tM72FormatRegional FormatRegionalActual()
{
    std::lock_guard lock(gMutex);
    if (!gActual)
        gActual = FormatRegionalDeLocale(QLocale::system());
    return *gActual;
}

void PosaFormatRegionalActual(const tM72FormatRegional& parFormat)
{
    std::lock_guard lock(gMutex);
    gActual = parFormat;
}

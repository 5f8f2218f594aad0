#pragma once

// The current number and date format settings: read from the user's locale once, the
// first time a routine needs them, and replaceable at start-up (and by tests).

#include <QChar>
#include <QLocale>
#include <QString>

struct tM72FormatRegional {
    QChar SeparadorDecimal = u',';
    QChar SeparadorMilers = u'.';
    QChar SeparadorData = u'/';
    // A QDate format ("dd/MM/yyyy").
    QString FormatDataCurta = QStringLiteral("dd/MM/yyyy");

    friend bool operator==(const tM72FormatRegional&, const tM72FormatRegional&) = default;
};

// Spanish settings: "," decimals, "." thousands, "dd/MM/yyyy".
tM72FormatRegional FormatRegionalEspanyol();

// The settings of a locale. The program is Spanish: a C/POSIX or English locale (the
// usual default of a bare system) gives the Spanish settings.
tM72FormatRegional FormatRegionalDeLocale(const QLocale& parLocale);

// The current settings; the first call reads them from the system's locale.
tM72FormatRegional FormatRegionalActual();
void PosaFormatRegionalActual(const tM72FormatRegional& parFormat);

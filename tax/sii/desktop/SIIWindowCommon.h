#pragma once

// What the SII windows share: the operation of the SII books (its access right), the blue of
// their titles, and the user's working date (today while none is set).

#include "M72.GLOB.h"

#include <QColor>
#include <QDate>

constexpr int cOperacioSII = 10169;

inline const QColor& BlauTitol()
{
    static const QColor color(0, 117, 234);
    return color;
}

inline QDate DataTreball()
{
    const QDate data = GLOB() ? GLOB()->DonaDataUsuari().date() : QDate();
    return data.isValid() ? data : QDate::currentDate();
}

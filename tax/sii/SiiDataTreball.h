#pragma once

// The user's working date of the SII dialogs and windows: today while none is set.

#include "M72.GLOB.h"

#include <QDate>

inline QDate DataTreball()
{
    const QDate data = GLOB() ? GLOB()->DonaDataUsuari().date() : QDate();
    return data.isValid() ? data : QDate::currentDate();
}

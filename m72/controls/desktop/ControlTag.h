#pragma once

// The text tag of a control: the number its language text, access right and command are known by.

#include "M72.Controls.Idioma.h"

#include <QObject>

inline int tagDe(const QObject* parControl)
{
    return parControl->property(tM72Idioma::PropietatTag).toInt();
}

inline void PosaTag(QObject* parControl, int parTag)
{
    parControl->setProperty(tM72Idioma::PropietatTag, parTag);
}

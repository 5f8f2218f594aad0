#pragma once

// The frame and title colour of the modules' windows.

#include <QColor>

const QColor cColorModuls(128, 64, 0);

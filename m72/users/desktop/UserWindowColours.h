#pragma once

// The frame colour of the users', terminals' and access rights' windows.

#include <QColor>

const QColor cColorMarcs(0x00, 0x75, 0xEA);  // $EA7500

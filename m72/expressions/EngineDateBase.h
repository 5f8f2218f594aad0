#pragma once

// Day 0 of the dates that the engine's expressions and documents hold as reals: days from
// 30 December 1899, the time of day as the fraction.

#include <QDate>

const QDate kDateBase(1899, 12, 30);

#pragma once

// The separator of the fields of a company list's entries (exercise, number, name, state), as
// the company selection and the companies' lists build and read them.

#include <QChar>

const QChar cCodi1(1);

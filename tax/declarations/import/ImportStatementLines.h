#pragma once

// The line break between the clauses of the statements the imports build.

#include <QString>

const QString cCRLF = QStringLiteral("\r\n");

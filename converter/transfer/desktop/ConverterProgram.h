#pragma once

// The converter's main block: the old framework started, the hooks filled, the start-up
// settings read, the old data opened, and one mode run (a return model imported from old data,
// an old report file transformed, or companies transferred); answers the program's exit code.

#include <QString>
#include <QStringList>

#include <functional>

// parArguments: the whole command line, the program's path first. parLlegeixClauEntrada gives
// the first line of standard input when it is no terminal (the password when "-p" is absent);
// unset, no password is read.
int ExecutaTransTXM61M72(const QStringList& parArguments, const std::function<QString()>& parLlegeixClauEntrada = {});

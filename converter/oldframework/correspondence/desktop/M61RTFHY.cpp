// M61RTFHY: the old RTF editor's hyperlink dialog TM61RTFHYF.

#include "M61RTFHY.h"

#include <QTextEdit>

TM61RTFHYF::TM61RTFHYF(QWidget* parPare) : QDialog(parPare) {}
TM61RTFHYF::~TM61RTFHYF() = default;
bool TM61RTFHYF::EditaHiperenllac(QTextEdit*, const QString&, const QIcon&) { return false; }
QString AdrecaHiperenllacCursor(const QTextEdit&) { return {}; }
void PosaHiperenllacCursor(QTextEdit&, const QString&) {}

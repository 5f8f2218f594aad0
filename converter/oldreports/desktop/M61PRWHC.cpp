#include "M61PRWHC.h"

TM61PRWHCF::TM61PRWHCF(QWidget* parPare) : TM61MantGF(parPare)
{
    setObjectName(QStringLiteral("M61PRWHCF"));
}

TM61PRWHCF::~TM61PRWHCF() = default;

void TM61PRWHCF::resizeEvent(QResizeEvent* event)
{
    TM61MantGF::resizeEvent(event);
}

void TM61PRWHCF::keyPressEvent(QKeyEvent* event)
{
    TM61MantGF::keyPressEvent(event);
}

bool TM61PRWHCF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    return TM61MantGF::eventFilter(parObjecte, parEvent);
}

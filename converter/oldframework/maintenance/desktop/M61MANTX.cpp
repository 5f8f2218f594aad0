#include "M61MANTX.h"

#include "W22CExtra.h"

TM61MANTXF::TM61MANTXF(QWidget* parPropietari, tW22CExtra_Definicio* parDefinicio, QWidget* parHost)
    : QFrame(parHost ? parHost : parPropietari), fHost(parHost ? parHost : parPropietari), fPropietari(parPropietari),
      fDefinicio(parDefinicio)
{
}

TM61MANTXF::~TM61MANTXF() = default;

void TM61MANTXF::AjustaDisseny() {}
bool TM61MANTXF::event(QEvent* event) { return QFrame::event(event); }
bool TM61MANTXF::eventFilter(QObject* parObjecte, QEvent* event) { return QFrame::eventFilter(parObjecte, event); }
void TM61MANTXF::resizeEvent(QResizeEvent* event) { QFrame::resizeEvent(event); }
void TM61MANTXF::wheelEvent(QWheelEvent* event) { QFrame::wheelEvent(event); }

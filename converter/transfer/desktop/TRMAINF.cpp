/*
 * Keeps an off-screen main window registered with the framework for as long as the object lives,
 * the destructor withdrawing the pointer.
 */
#include "TRMAINF.h"

#include "ConverterHelp.h"
#include "M61VGLOB.h"
#include "WindowPlacement.h"

#include <QScreen>
#include <QStyle>

TMainFormF::TMainFormF(QWidget* parPare) : QWidget(parPare)
{
    setObjectName(QStringLiteral("MainFormF"));
    setWindowTitle(QStringLiteral("FormTraspas"));
    setProperty("HelpContext", kAjudaConvertidor);
    FormCreate();
    PosaFinestraPrincipalM61(this);
}

TMainFormF::~TMainFormF()
{
    PosaFinestraPrincipalM61(nullptr);
}

void TMainFormF::FormCreate()
{
    const QScreen* monitor = DonaMonitorActiu();
    if (!monitor)
        return;
    const QRect area = monitor->availableGeometry();
    const int marc = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // With a work area starting at 40 the top becomes -9960; a work area lower than its monitor
    // raises it by one title bar more.
    int dalt = area.top() - 10000;
    if (area.height() < monitor->geometry().height())
        dalt -= style()->pixelMetric(QStyle::PM_TitleBarHeight);
    setGeometry(area.left() - marc, dalt, area.width(), area.height());
}

/*
 * Puts up and takes down a notification-area icon on request. fIcona doubles as the state, null
 * while no icon is shown, so repeating a call with the same value does nothing, and the destructor
 * removes the icon through the same method.
 */
#include "TrayWindow.h"

#include "M72.GLOB.h"

#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>

TM72CorrespondenciaFinestraProcessadorSpooler::TM72CorrespondenciaFinestraProcessadorSpooler(QWidget* parParent)
    : QWidget(parParent)
{
    setWindowTitle(QString());
}

TM72CorrespondenciaFinestraProcessadorSpooler::~TM72CorrespondenciaFinestraProcessadorSpooler()
{
    MostraIcona(false);
}

QString TM72CorrespondenciaFinestraProcessadorSpooler::TextIcona(const QString& parText, const QString& parPrograma)
{
    // The cut falls at the end, so an overlong text loses the program code first.
    return (parText + u' ' + parPrograma).left(127);
}

void TM72CorrespondenciaFinestraProcessadorSpooler::MostraIcona(bool parMostra)
{
    if (parMostra && !fIcona) {
        fIcona = new QSystemTrayIcon(this);
        QIcon icona = QApplication::windowIcon();
        // An application without a window icon falls back to a standard one, as a tray icon needs
        // a picture to be seen.
        if (icona.isNull())
            icona = style()->standardIcon(QStyle::SP_DriveNetIcon);
        fIcona->setIcon(icona);
        fIcona->setToolTip(TextIcona(TextPrograma(982), GLOB() ? GLOB()->Programa() : QString()));
        fIcona->show();
    } else if (!parMostra && fIcona) {
        fIcona->hide();
        delete fIcona;
        // Back to null, so that a later call can create a new icon and none is deleted twice.
        fIcona = nullptr;
    }
}

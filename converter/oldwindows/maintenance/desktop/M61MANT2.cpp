// TM61MANT2F: the enlarged record picture.

#include "M61MANT2.h"

#include "M61MANTB.Regles.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

TM61MANT2F::TM61MANT2F(QWidget* parPare) : QDialog(parPare, Qt::FramelessWindowHint | Qt::WindowSystemMenuHint)
{
    setObjectName(QStringLiteral("TM61MANT2F"));
    setWindowTitle(QStringLiteral("M61MANT2F"));
    setStyleSheet(QStringLiteral("TM61MANT2F { background: black; }"));
    setAutoFillBackground(true);
    QPalette negre = palette();
    negre.setColor(QPalette::Window, Qt::black);
    setPalette(negre);
    Imatge = new QLabel(this);
    Imatge->setObjectName(QStringLiteral("Imatge"));
    // The label stretches its pixmap to its own rectangle, so setting the geometry is enough to
    // scale the picture.
    Imatge->setScaledContents(true);
    // Clicks on the picture come through the filter; clicks on the black around it reach
    // mousePressEvent.
    Imatge->installEventFilter(this);
    setGeometry(QGuiApplication::primaryScreen()->geometry());
    setWindowState(Qt::WindowMaximized);
}

void TM61MANT2F::MostraImatge(const QPixmap& parImatge)
{
    // The screen is measured again for each picture, and the label takes the rectangle computed
    // from both sizes.
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    Imatge->setPixmap(parImatge);
    Imatge->setGeometry(AjustaImatgePantallaM61(pantalla.width(), pantalla.height(), parImatge.width(), parImatge.height()));
}

// The base class is not called, so Escape also ends with Accepted here and not with Rejected.
void TM61MANT2F::keyPressEvent(QKeyEvent*)
{
    accept();
}

void TM61MANT2F::mousePressEvent(QMouseEvent*)
{
    accept();
}

bool TM61MANT2F::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (parObjecte == Imatge && event->type() == QEvent::MouseButtonPress) {
        accept();
        // Returning true stops the press from going on to the label after the window was accepted.
        return true;
    }
    return QDialog::eventFilter(parObjecte, event);
}

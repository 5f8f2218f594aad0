#include "Splash.h"

#include "M72.Defs.Constants.Colors.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include <memory>

namespace {

std::unique_ptr<TM72FinestraSplash> splash;

QString nomPrograma()
{
    const QString programa = GLOB() ? GLOB()->Programa() : QString();
    return programa.isEmpty() ? QCoreApplication::applicationName() : programa;
}

}  // namespace

TM72FinestraSplash::TM72FinestraSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TM72FinestraSplash"));
    setFixedSize(391, 130);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    setAutoFillBackground(true);
    auto* marc = new tM72Marc(this);
    marc->setGeometry(0, 0, 391, 130);
    marc->PosaColorMarc(DonaColorPrograma(nomPrograma()));
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

TM72FinestraSplash* TM72FinestraSplash::Actual()
{
    return splash.get();
}

void TM72FinestraSplash::MostraFinestra(bool Mostra)
{
    const bool modeSenseFinestres =
        GLOB() && (GLOB()->Opcions.testFlag(ModeIntegratComptabilitat) || GLOB()->Opcions.testFlag(ModeCopiaDirecta));
    if (Mostra && !modeSenseFinestres) {
        if (!splash)
            splash = std::make_unique<TM72FinestraSplash>();
        QCoreApplication::processEvents();
        splash->show();
        QCoreApplication::processEvents();
        return;
    }
    splash.reset();
    QCoreApplication::processEvents();
}

void TM72FinestraSplash::paintEvent(QPaintEvent*)
{
    // The artwork: the product's name in its colour over a band that pales towards it.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = DonaColorPrograma(nomPrograma());
    QLinearGradient banda(0, 0, 390, 0);
    banda.setColorAt(0, Qt::white);
    banda.setColorAt(1, color.lighter(180));
    p.fillRect(QRect(0, 0, 390, 129), banda);
    QFont titol(QStringLiteral("Liberation Sans"));
    titol.setPixelSize(44);
    titol.setBold(true);
    p.setFont(titol);
    p.setPen(color);
    p.drawText(QRect(24, 18, 340, 60), Qt::AlignLeft | Qt::AlignVCenter, nomPrograma());
}

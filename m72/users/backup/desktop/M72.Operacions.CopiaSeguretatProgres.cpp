/*
 * Builds the progress window and runs the derived class's Executa once inside it. The first
 * showEvent queues MessageInicia, which starts the clock, calls Executa and closes the window with
 * its result. Executa holds the thread, so it has to call PosaProgres or ProcessaMissatges
 * regularly for the clock, the painting and the escape button to work. Cancelling merely sets
 * CancelarProces; the work has to look at it and return.
 */
#include "M72.Operacions.CopiaSeguretatProgres.h"

#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QProgressBar>
#include <QStyle>
#include <QTimer>

namespace {

const QColor cColorTitol(0x00, 0x75, 0xEA);

tM72Label* Linia(QWidget* parPare, const QString& parNom, const QRect& parLloc)
{
    auto* etiqueta = new tM72Label(parPare);
    etiqueta->setObjectName(parNom);
    etiqueta->setGeometry(parLloc);
    return etiqueta;
}

}  // namespace

TM72FinestraProgresCopia::TM72FinestraProgresCopia(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions,
                                                   int parTextCancel)
    : TM72FinestraAmbBotonsF(aOwner, parOperacio, parOpcions), fTextCancel(parTextCancel)
{
    resize(526, 250);
    setMinimumSize(526, 250);
    Titol = Linia(this, QStringLiteral("Titol"), {16, 10, 494, 24});
    Titol->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, cColorTitol);
    Titol->setPalette(paleta);
    Marc = new tM72Marc(this);
    Marc->setObjectName(QStringLiteral("Marc"));
    Marc->setGeometry(16, 42, 494, 150);
    Marc->PosaColorMarc(cColorTitol);
    LEmpresa = Linia(this, QStringLiteral("LEmpresa"), {32, 56, 420, 20});
    LTabla = Linia(this, QStringLiteral("LTabla"), {32, 82, 420, 20});
    ImageCandau = Linia(this, QStringLiteral("ImageCandau"), {466, 56, 32, 32});
    ImageCandau->setPixmap(style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(24, 24));
    ImageCandau->setVisible(false);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setGeometry(32, 114, 462, 20);
    ProgressBar->setRange(0, 1000);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    LTiempo = Linia(this, QStringLiteral("LTiempo"), {32, 146, 462, 20});
    Timer = new QTimer(this);
    Timer->setInterval(1000);
    connect(Timer, &QTimer::timeout, this, &TM72FinestraProgresCopia::TimerTimer);
    connect(BotoESC, &QAbstractButton::clicked, this, &TM72FinestraProgresCopia::BotoESCClick);
}

void TM72FinestraProgresCopia::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72FinestraAmbBotonsF::fPreparaSetPosicio(parModificacions);
    // The loop stops before tBotoESC, so it relies on the escape button coming after the others in
    // the enumeration.
    for (int i = tBotoConfig; i < tBotoESC; ++i)
        parModificacions[i].pVisible = false;
    parModificacions[tBotoESC].pVisible = !Directe;
    parModificacions[tBotoESC].pEnabled = !Directe && !CancelarProces && BotoESCEnabled;
}

void TM72FinestraProgresCopia::showEvent(QShowEvent* event)
{
    TM72FinestraAmbBotonsF::showEvent(event);
    // The window is moved far below the screen and not hidden, because the work starts from this
    // event.
    if (Directe)
        move(x(), 100000);
    RefrescaBotonsSegonsPosicio();
    // A later show of the same window must not start the work again. The zero timer delays the
    // start until the event loop runs, so that done() has an exec() to end.
    if (!fIniciat) {
        fIniciat = true;
        QTimer::singleShot(0, this, &TM72FinestraProgresCopia::MessageInicia);
    }
}

void TM72FinestraProgresCopia::MessageInicia()
{
    fHoraInicial = QDateTime::currentDateTime();
    TimerTimer();
    Timer->start();
    fExecutant = true;
    int resultat = 2;
    try {
        resultat = Executa();
    } catch (...) {
        // Cleared before done(), since closeEvent refuses to close while it is true.
        fExecutant = false;
        Timer->stop();
        done(2);
        throw;
    }
    fExecutant = false;
    Timer->stop();
    done(resultat);
}

void TM72FinestraProgresCopia::PosaProgres(int parMilesimes)
{
    // 1200 becomes 1000 and -5 becomes 0. Messages run even when the bar does not move, so
    // CancelarProces may have changed when this returns.
    const int valor = qBound(0, parMilesimes, 1000);
    if (valor != ProgressBar->value())
        ProgressBar->setValue(valor);
    ProcessaMissatges();
}

void TM72FinestraProgresCopia::ProcessaMissatges()
{
    QCoreApplication::processEvents();
}

void TM72FinestraProgresCopia::TimerTimer()
{
    const qint64 segons = fHoraInicial.isValid() ? fHoraInicial.secsTo(QDateTime::currentDateTime()) : 0;
    // 3725 seconds give "01:02:05".
    const QString temps = QStringLiteral("%1:%2:%3")
                              .arg(segons / 3600, 2, 10, QLatin1Char('0'))
                              .arg(segons / 60 % 60, 2, 10, QLatin1Char('0'))
                              .arg(segons % 60, 2, 10, QLatin1Char('0'));
    LTiempo->setText(TextPrograma(3315).arg(temps));
}

void TM72FinestraProgresCopia::BotoESCClick()
{
    // closeEvent calls this directly, so the button's disabled state alone would not prevent a
    // second question.
    if (CancelarProces || !BotoESCEnabled)
        return;
    Timer->stop();
    const QDateTime abans = QDateTime::currentDateTime();
    if (MissatgeDlgNum(fTextCancel, mtConfirmation, mbYes | mbNo, 0, 0, mbdNo) == mr::Yes)
        CancelarProces = true;
    RefrescaBotonsSegonsPosicio();
    // The time the question was open is left out of the elapsed time.
    fHoraInicial = fHoraInicial.addMSecs(abans.msecsTo(QDateTime::currentDateTime()));
    if (fExecutant)
        Timer->start();
}

bool TM72FinestraProgresCopia::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (parTecla == VK::Escapada && parModificadors == Qt::NoModifier) {
        if (BotoESC->isVisible() && BotoESC->isEnabled())
            BotoESCClick();
        // Escape is consumed even when the button is disabled, so the base class does not act on
        // it.
        return true;
    }
    return TM72FinestraAmbBotonsF::FormKeyDown(parTecla, parModificadors);
}

void TM72FinestraProgresCopia::closeEvent(QCloseEvent* event)
{
    // The window ends with its work; closing it asks to cancel.
    if (fExecutant) {
        // A Yes does not close the window at once: it closes when Executa returns.
        event->ignore();
        BotoESCClick();
        return;
    }
    TM72FinestraAmbBotonsF::closeEvent(event);
}

#include "OperationProgressWindow.h"

#include "Buttons.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.FuncionsEscriptori.h"
#include "M72.Defs.Constants.Escriptori.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int topFora = -10000;

QList<TM72OENPRF*>& pila()
{
    static QList<TM72OENPRF*> finestres;
    return finestres;
}

std::function<void()> avisOperacio;

void avisa()
{
    if (avisOperacio)
        avisOperacio();
    else
        AvisSonor(AvisInformacio);
}

// The turning arc that stands for the work going on.
class Animacio : public QWidget {
public:
    explicit Animacio(QWidget* parent) : QWidget(parent)
    {
        connect(&fTemporitzador, &QTimer::timeout, this, [this] {
            fAngle = (fAngle + 30) % 360;
            update();
        });
        fTemporitzador.start(100);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter canvas(this);
        canvas.setRenderHint(QPainter::Antialiasing);
        const QRectF cercle = QRectF(rect()).adjusted(4, 4, -4, -4);
        canvas.setPen(QPen(QColor(200, 200, 200), 4));
        canvas.drawEllipse(cercle);
        canvas.setPen(QPen(QColor(0, 64, 128), 4, Qt::SolidLine, Qt::RoundCap));
        canvas.drawArc(cercle, -fAngle * 16, 90 * 16);
    }

private:
    QTimer fTemporitzador;
    int fAngle = 0;
};

bool enPantalla(const TM72OENPRF* parFinestra)
{
    return parFinestra->isVisible() && !parFinestra->EsForaDePantalla();
}

// A string is shown as it is; a number names a language text.
void posaTextOTag(QWidget* parControl, const QVariant& parValor, bool parTitol)
{
    if (parValor.typeId() == QMetaType::QString) {
        if (parTitol)
            parControl->setWindowTitle(parValor.toString());
        else
            static_cast<QLabel*>(parControl)->setText(parValor.toString());
        return;
    }
    bool esNumero = false;
    const int numero = parValor.toInt(&esNumero);
    if (esNumero)
        parControl->setProperty(tM72Idioma::PropietatTag, numero);
}

}  // namespace

TM72OENPRF::TM72OENPRF(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("M72OENPRF"));
    setFont(QFont(QStringLiteral("VeltronaPR9"), 9));
    setFixedSize(378, 135);
    Panell = new QFrame(this);
    Panell->setObjectName(QStringLiteral("Panell"));
    Panell->setGeometry(17, 10, 344, 68);
    Texto = new tM72Label(Panell);
    Texto->setObjectName(QStringLiteral("Texto"));
    Texto->setGeometry(58, 28, 286, 16);
    Texto->setWordWrap(true);
    Texto->setText(QStringLiteral("Operación en proceso"));
    Animate = new Animacio(Panell);
    Animate->setObjectName(QStringLiteral("Animate"));
    Animate->setGeometry(0, 18, 32, 32);
    fArrencada.setSingleShot(true);
    fArrencada.setInterval(0);
    connect(&fArrencada, &QTimer::timeout, this, &TM72OENPRF::ExecutaCallBack);
    Cancelar = new tM72BotoLlarg(this);
    Cancelar->setObjectName(QStringLiteral("Cancelar"));
    Cancelar->PosaTipusBoto(tM72TSBLL_Cancelar);
    // The window closes when its work returns, never from the button.
    Cancelar->ModalResult = 0;
    Cancelar->move(259, 84);
    Cancelar->hide();
    connect(Cancelar, &QAbstractButton::clicked, this, &TM72OENPRF::ClickCancelar);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setGeometry(75, 60, 286, 17);
    ProgressBar->setTextVisible(false);
    ProgressBar->hide();

    QScreen* monitor = QGuiApplication::primaryScreen();
    if (monitor && monitor->geometry().width() < width()) {
        setFixedWidth(240);
        Texto->resize(201, Texto->height());
    } else if (monitor && monitor->geometry().width() < 640) {
        setFont(QFont(QStringLiteral("VeltronaPR10"), 10));
    }
}

TM72OENPRF::~TM72OENPRF() = default;

void TM72OENPRF::PosaForaDePantalla(bool parFora)
{
    fForaDePantalla = parFora;
    if (parFora) {
        move(x(), topFora);
        return;
    }
    QScreen* monitor = DonaMonitorFinestraActiva();
    const int alcada = monitor ? monitor->geometry().height() : 768;
    move(x(), (alcada - height()) / 2);
}

void TM72OENPRF::MostraProgressBar()
{
    Texto->move(Texto->x(), 13);
    ProgressBar->move(ProgressBar->x(), 45);
    ProgressBar->show();
}

void TM72OENPRF::ProcessaMissatges(int& parComptador, int parInterval)
{
    if (TocaProcessarMissatges(parComptador, parInterval))
        QCoreApplication::processEvents();
}

void TM72OENPRF::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The work starts once the modal loop runs, so the window is painted first. From a timer, not
    // a queued call: the events posted while a queued call runs (a widget's repaint among them)
    // wait for it to return, so the pending messages the work lets through would never paint.
    if (!fIniciat) {
        fIniciat = true;
        fArrencada.start();
    }
}

void TM72OENPRF::ExecutaCallBack()
{
    DtInicial = RellotgeOperacioEnProces()();
    QCoreApplication::processEvents();
    try {
        if (fCallBack)
            fCallBack(this);
    } catch (...) {
        // Carried across the event loop and raised again by ExecutaAmbOperacioEnProces.
        fError = std::current_exception();
    }
    if (!fError) {
        if (enPantalla(this))
            BeepSiHaPassatTemps();
        Texto->clear();
    }
    done(QDialog::Accepted);
}

void TM72OENPRF::ClickCancelar()
{
    Cancelar->setEnabled(false);
    QCoreApplication::processEvents();
    PolsatCancelar = true;
}

void TM72OENPRF::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (!Cancelar->isHidden() || EscCancela)
            Cancelar->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ExecutaAmbOperacioEnProces(const QVariant& parTitol, const QVariant& parText, bool parPermetCancelar,
                                const std::function<void(TM72OENPRF*)>& parCallBack)
{
    return ExecutaAmbOperacioEnProces(parTitol, parText, parPermetCancelar, tM72Opcions{}, parCallBack);
}

bool ExecutaAmbOperacioEnProces(const QVariant& parTitol, const QVariant& parText, bool parPermetCancelar,
                                const tM72Opcions& parOpcions, const std::function<void(TM72OENPRF*)>& parCallBack)
{
    QWidget* principal = FinestraPrincipalPantalla();
    const bool ambPrincipal = principal && principal->isVisible();
    auto finestra = std::make_unique<TM72OENPRF>(ambPrincipal ? principal : nullptr);
    pila().append(finestra.get());
    // Popped and freed on every path, the next window out current again.
    struct Allibera {
        std::unique_ptr<TM72OENPRF>& Finestra;
        ~Allibera()
        {
            pila().removeAll(Finestra.get());
            Finestra.reset();
        }
    };
    std::exception_ptr error;
    bool resultat = false;
    {
        Allibera allibera{finestra};

        finestra->Opcions = parOpcions;
        posaTextOTag(finestra.get(), parTitol, true);
        posaTextOTag(finestra->Texto, parText, false);
        if (parPermetCancelar)
            finestra->Cancelar->show();
        else
            finestra->setFixedHeight(127);
        if (GLOB() && GLOB()->Idioma)
            GLOB()->Idioma->PosaIdioma(finestra.get());
        finestra->fCallBack = parCallBack;
        const QRect area = ambPrincipal ? principal->frameGeometry()
                                        : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                                            : QRect(0, 0, 1024, 768));
        finestra->move(area.center() - finestra->rect().center());
        finestra->exec();
        QCoreApplication::processEvents();
        resultat = !finestra->PolsatCancelar;
        error = finestra->fError;
    }
    if (error)
        std::rethrow_exception(error);
    return resultat;
}

TM72OENPRF* OperacioEnProcesActual()
{
    return pila().isEmpty() ? nullptr : pila().last();
}

void AmagaOperacioEnProces()
{
    TM72OENPRF* finestra = OperacioEnProcesActual();
    if (!finestra)
        return;
    if (enPantalla(finestra))
        BeepSiHaPassatTemps();
    finestra->PosaForaDePantalla(true);
}

void MostraOperacioEnProces()
{
    TM72OENPRF* finestra = OperacioEnProcesActual();
    if (finestra && finestra->EsForaDePantalla())
        finestra->PosaForaDePantalla(false);
}

bool EsVisibleOperacioEnProces()
{
    TM72OENPRF* finestra = OperacioEnProcesActual();
    return finestra && enPantalla(finestra);
}

void BeepSiHaPassatTemps()
{
    TM72OENPRF* finestra = OperacioEnProcesActual();
    if (finestra && HaPassatTempsBeep(finestra->DtInicial, RellotgeOperacioEnProces()()))
        avisa();
}

void PosaOnAvisOperacioEnProces(std::function<void()> parAvis)
{
    avisOperacio = std::move(parAvis);
}

void InstallaProgresOperacioEnProces()
{
    OnProgresBD = [](int parPosicio, int parMaxim) {
        TM72OENPRF* finestra = OperacioEnProcesActual();
        if (!finestra || !enPantalla(finestra))
            return;
        if (parPosicio == 0) {
            finestra->ProgressBar->setRange(0, parMaxim);
            finestra->ProgressBar->setValue(0);
            finestra->MostraProgressBar();
        }
        finestra->ProgressBar->setValue(parPosicio);
        QCoreApplication::processEvents();
    };
    // A company's database reports no progress on Firebird: each of its steps lets the window paint.
    OnPasCreacioEmpresa = [](int) {
        if (TM72OENPRF* finestra = OperacioEnProcesActual(); finestra && enPantalla(finestra))
            QCoreApplication::processEvents();
    };
}

#include "M72.Correspondencia.Detall.h"

#include "M72.Defs.Errors.h"
#include "M72.Defs.Missatges.h"
#include "MessagePreview.h"
#include "PainterCanvas.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The pane to itself: render the message stored by Mostra.
constexpr int cMissatgeMostraDetall = 1124;

tM72Opcions opcionsFila(qint64 parID)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("S_ID"), parID);
    opcions.fPosaValorOpcio(QStringLiteral("EsCRM"), false);
    return opcions;
}

}  // namespace

TM72DetallCorrespondencia::TM72DetallCorrespondencia(QWidget* parParent)
    : QFrame(parParent)
{
    setObjectName(QStringLiteral("DetallCorrespondencia"));
    auto* disposicio = new QVBoxLayout(this);
    disposicio->setContentsMargins(0, 0, 0, 0);
    PreviewEnvioContenedor = new QScrollArea(this);
    PreviewEnvioContenedor->setObjectName(QStringLiteral("PreviewEnvioContenedor"));
    PreviewEnvioContenedor->setWidgetResizable(false);
    PreviewEnvioContenedor->setBackgroundRole(QPalette::Dark);
    PreviewEnvioContenedor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PreviewEnvioConteImatge = new QWidget;
    PreviewEnvioConteImatge->setObjectName(QStringLiteral("PreviewEnvioConteImatge"));
    PreviewEnvioImatge = new QLabel(PreviewEnvioConteImatge);
    PreviewEnvioImatge->setObjectName(QStringLiteral("PreviewEnvioImatge"));
    PreviewEnvioImatge->setAutoFillBackground(true);
    PreviewEnvioImatge->setCursor(Qt::PointingHandCursor);
    PreviewEnvioImatge->installEventFilter(this);
    PreviewEnvioContenedor->setWidget(PreviewEnvioConteImatge);
    EtiquetaMotiu = new QLabel(this);
    EtiquetaMotiu->setObjectName(QStringLiteral("MotivoError"));
    EtiquetaMotiu->setWordWrap(true);
    EtiquetaMotiu->setTextInteractionFlags(Qt::TextSelectableByMouse);
    EtiquetaMotiu->setContentsMargins(6, 3, 6, 3);
    EtiquetaMotiu->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
    EtiquetaMotiu->hide();
    disposicio->addWidget(EtiquetaMotiu);
    disposicio->addWidget(PreviewEnvioContenedor);
    fTamanyPlana = detallenviament::cMidaPlana;
    fBitmapDetallEnvio = QImage(fTamanyPlana, QImage::Format_RGB32);
    fBitmapDetallEnvio.fill(Qt::white);
}

void TM72DetallCorrespondencia::Mostra(qint64 parID)
{
    if (parID < 0)
        return;
    ID = parID;
    EsCRM = false;
    QCoreApplication::postEvent(this, new tM72Missatge(cMissatgeMostraDetall));
}

void TM72DetallCorrespondencia::MostraMotiu(const QString& parMotiu)
{
    EtiquetaMotiu->setText(parMotiu);
    EtiquetaMotiu->setVisible(!parMotiu.isEmpty());
}

void TM72DetallCorrespondencia::FerGran()
{
    fZoomDetallEnvio = detallenviament::ZoomMesGran(fZoomDetallEnvio);
    distribueix(true);
}

void TM72DetallCorrespondencia::FerPetit()
{
    fZoomDetallEnvio = detallenviament::ZoomMesPetit(fZoomDetallEnvio);
    distribueix(true);
}

void TM72DetallCorrespondencia::PreviewEnvioImatgeClick()
{
    if (ID < 0)
        return;
    try {
        ExecutaLlistatEnviament(opcionsFila(ID), tM72DestiLlistaPantalla);
    } catch (const EM72Error& error) {
        qWarning().noquote() << "Vista previa del mensaje:" << error.Missatge();
    }
}

void TM72DetallCorrespondencia::customEvent(QEvent* parEvent)
{
    if (parEvent->type() == tM72Missatge::Tipus()
        && static_cast<tM72Missatge*>(parEvent)->Numero() == cMissatgeMostraDetall) {
        carregaDetall();
        return;
    }
    QFrame::customEvent(parEvent);
}

void TM72DetallCorrespondencia::resizeEvent(QResizeEvent* parEvent)
{
    QFrame::resizeEvent(parEvent);
    distribueix(false);
}

bool TM72DetallCorrespondencia::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parObjecte == PreviewEnvioImatge && parEvent->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(parEvent)->button() == Qt::LeftButton) {
        PreviewEnvioImatgeClick();
        return true;
    }
    return QFrame::eventFilter(parObjecte, parEvent);
}

void TM72DetallCorrespondencia::carregaDetall()
{
    if (ID == fUltimIDCarregataDetallEnvio)
        return;
    fMetaDetallEnvio.clear();
    fTamanyPlana = detallenviament::cMidaPlana;
    distribueix(false);
    fUltimIDCarregataDetallEnvio = ID;
    tLLCanvasGravador canvas(96, MesuraTexteReal);
    ++fRenderitzacions;
    try {
        ExecutaLlistatEnviament(opcionsFila(ID), tM72DestiLlistaPrimeraPlanaACanvas, &canvas);
        fMetaDetallEnvio = canvas.PrenRegistres();
    } catch (const EM72Error& error) {
        qWarning().noquote() << "Detalle del mensaje:" << error.Missatge();
    }
    distribueix(true);
}

void TM72DetallCorrespondencia::distribueix(bool parRedibuixa)
{
    const QSize mida = detallenviament::MidaPlana(fTamanyPlana, fZoomDetallEnvio);
    QWidget* caixa = PreviewEnvioContenedor->viewport();
    const bool barra = detallenviament::CalBarraHoritzontal(mida.width(), caixa->width());
    PreviewEnvioContenedor->setHorizontalScrollBarPolicy(barra ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const int x = detallenviament::DesplacamentCentrat(caixa->width(), mida.width());
    const int y = detallenviament::DesplacamentCentrat(caixa->height(), mida.height());
    PreviewEnvioConteImatge->resize(std::max(caixa->width(), x + mida.width()), std::max(caixa->height(), y + mida.height()));
    PreviewEnvioContenedor->horizontalScrollBar()->setValue(0);
    PreviewEnvioContenedor->verticalScrollBar()->setValue(0);
    const bool canviada = PreviewEnvioImatge->size() != mida;
    PreviewEnvioImatge->setGeometry(x, y, mida.width(), mida.height());
    if (!parRedibuixa && !canviada)
        return;
    fBitmapDetallEnvio = QImage(mida, QImage::Format_RGB32);
    fBitmapDetallEnvio.fill(Qt::white);
    if (!fMetaDetallEnvio.empty()) {
        QPainter pintor(&fBitmapDetallEnvio);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setRenderHint(QPainter::TextAntialiasing);
        if (fZoomDetallEnvio != 100)
            pintor.scale(fZoomDetallEnvio / 100, fZoomDetallEnvio / 100);
        ReprodueixPagina(fMetaDetallEnvio, 96, pintor);
    }
    PreviewEnvioImatge->setPixmap(QPixmap::fromImage(fBitmapDetallEnvio));
}

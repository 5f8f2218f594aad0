#include "M61BOTO.h"

#include "CurrentFrameworkBridge.h"

#include <QApplication>
#include <QBitmap>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTimer>

#include <array>

tM61AspecteBotons M61AspecteBotons;
std::function<bool(QWidget*, QKeyEvent*)> OnTractaTeclaControl;
std::function<void(int)> OnMostraAjudaContext;
std::function<bool(QWidget*, TM61BotoINS*)> TM61BotoINS::OnInsercioControl;

namespace {

constexpr int kPrimeraRepeticioMs = 500;
constexpr int kRepeticioMs = 100;

struct TaulaImatges {
    std::array<QPixmap, kNombreImatgesM61> Imatges;
    QHash<QString, QPixmap> Grid;
    std::array<QPixmap, 2> TPV;
};

TaulaImatges& Taula()
{
    static TaulaImatges taula;
    return taula;
}

// The picture drawn transparently: without alpha, its bottom-left pixel's colour is transparent.
QPixmap AmbTransparencia(const QPixmap& parImatge)
{
    if (parImatge.isNull() || parImatge.hasAlphaChannel())
        return parImatge;
    QPixmap imatge = parImatge;
    const QImage pixels = parImatge.toImage();
    imatge.setMask(QBitmap::fromImage(pixels.createMaskFromColor(pixels.pixel(0, pixels.height() - 1))));
    return imatge;
}

// The key picture's corner: (6, 5), (7, 5) with the themed look, one pixel right pressed.
QPoint PosicioTecla(bool parPremut)
{
    return QPoint((M61AspecteBotons.TemesActius ? 7 : 6) + (parPremut ? 1 : 0), 5);
}

void DibuixaImatge(QPainter& parCanvas, tImatgeaPosar parImatge, const QPoint& parPosicio)
{
    if (parImatge != tCap)
        parCanvas.drawPixmap(parPosicio, AmbTransparencia(ImatgeM61(parImatge)));
}

void DibuixaTeclaA(QPainter& parCanvas, const QAbstractButton& parBoto, tImatgeaPosar parTecla)
{
    if (parTecla == tCap || M61AspecteBotons.Color16)
        return;
    const tImatgeaPosar tecla = parBoto.isEnabled() ? parTecla : ImatgeDesactivadaM61(parTecla);
    DibuixaImatge(parCanvas, tecla, PosicioTecla(parBoto.isDown()));
}

void PosaTag(QObject* parBoto, int parTag)
{
    if (parTag != 0)
        parBoto->setProperty("Tag", parTag);
}

// A button with a result closes its dialog with it.
void TancaAmbResultat(QWidget* parBoto, int parResultat)
{
    if (parResultat == 0)
        return;
    if (auto* dialeg = qobject_cast<QDialog*>(parBoto->window()))
        dialeg->done(parResultat);
}

bool EsFletxa(int parTecla)
{
    return parTecla == Qt::Key_Left || parTecla == Qt::Key_Right || parTecla == Qt::Key_Up || parTecla == Qt::Key_Down;
}

// The family's key handling: the framework's routing first; arrow keys stay with the button
// only when it asks for them, else they move the focus.
bool TractaTecla(QWidget* parBoto, QKeyEvent* parTecla, bool parAcceptaFletxes)
{
    if (OnTractaTeclaControl && OnTractaTeclaControl(parBoto, parTecla))
        return true;
    if (EsFletxa(parTecla->key()) && !parAcceptaFletxes) {
        const bool endavant = parTecla->key() == Qt::Key_Right || parTecla->key() == Qt::Key_Down;
        if (QWidget* finestra = parBoto->window()) {
            QWidget* seguent = endavant ? parBoto->nextInFocusChain() : parBoto->previousInFocusChain();
            while (seguent && seguent != parBoto
                   && !(seguent->isVisible() && seguent->isEnabled() && (seguent->focusPolicy() & Qt::TabFocus)
                        && seguent->window() == finestra))
                seguent = endavant ? seguent->nextInFocusChain() : seguent->previousInFocusChain();
            if (seguent && seguent != parBoto)
                seguent->setFocus(endavant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        return true;
    }
    return false;
}

tM61DefinicioBoto Definicio(tImatgeaPosar parImatge, tImatgeaPosar parTecla, const char* parEtiqueta, int parTag,
                            bool parRepeticio = false)
{
    tM61DefinicioBoto d;
    d.TipusImatge = parImatge;
    d.ImatgeTecla = parTecla;
    d.Etiqueta = QString::fromLatin1(parEtiqueta);
    d.Tag = parTag;
    d.RepeticioAutomatica = parRepeticio;
    return d;
}

tM61DefinicioBoto DefinicioLlarg(tImatgeaPosar parImatge, int parTag)
{
    tM61DefinicioBoto d;
    d.TipusImatge = parImatge;
    d.Tag = parTag;
    d.Amplada = 102;
    return d;
}

}  // namespace

// ---- Picture table

QStringList CarregaImatgesM61(bool parColor16)
{
    TaulaImatges& taula = Taula();
    QStringList falten;
    for (int i = 0; i < kNombreImatgesM61; ++i) {
        const QString nom = NomRecursImatgeM61(tImatgeaPosar(i));
        taula.Imatges[size_t(i)] = nom.isEmpty() ? QPixmap() : CarregaImatgeBotoEstandard(nom, parColor16);
        if (!nom.isEmpty() && taula.Imatges[size_t(i)].isNull() && !falten.contains(nom))
            falten.append(nom);
    }
    taula.Grid.clear();
    for (const QString& nom : NomsImatgesGridM61()) {
        const QPixmap imatge = AmbTransparencia(CarregaImatgeBotoEstandard(nom, true));
        if (imatge.isNull())
            falten.append(nom);
        taula.Grid.insert(nom, imatge);
    }
    return falten;
}

void AlliberaImatgesM61()
{
    TaulaImatges& taula = Taula();
    taula.Imatges.fill(QPixmap());
    taula.Grid.clear();
    taula.TPV.fill(QPixmap());
}

QPixmap ImatgeM61(tImatgeaPosar parImatge)
{
    return parImatge < kNombreImatgesM61 ? Taula().Imatges[parImatge] : QPixmap();
}

QPixmap ImatgeGridM61(const QString& parNom) { return Taula().Grid.value(parNom); }
QPixmap& ImatgeTPVM61(int parIndex) { return Taula().TPV.at(size_t(parIndex)); }

int ContextAjuda(const QObject* parControl)
{
    return parControl ? parControl->property("HelpContext").toInt() : 0;
}

// ---- Repetition

tM61RepeticioBoto::tM61RepeticioBoto(QAbstractButton* parBoto) : QObject(parBoto), fBoto(parBoto) {}

void tM61RepeticioBoto::Comenca()
{
    fTemporitzador = std::make_unique<QTimer>();
    fTemporitzador->setInterval(kPrimeraRepeticioMs);
    connect(fTemporitzador.get(), &QTimer::timeout, this, &tM61RepeticioBoto::Tic);
    fTemporitzador->start();
}

void tM61RepeticioBoto::Atura() { fTemporitzador.reset(); }

void tM61RepeticioBoto::Tic()
{
    if (!fTemporitzador)
        return;
    if (!fBoto->isEnabled()) {
        Atura();
        return;
    }
    fTemporitzador->setInterval(kRepeticioMs);
    if (TeGestorClic && TeGestorClic() && (!CondicioAddicional || CondicioAddicional()))
        emit fBoto->clicked(false);
}

// ---- Wide buttons

TM61BotoQ9Llarg::TM61BotoQ9Llarg(QWidget* parPare) : TM61BotoQ9Llarg(DefinicioLlarg(tCap, 0), parPare) {}

TM61BotoQ9Llarg::TM61BotoQ9Llarg(const tM61DefinicioBoto& parDefinicio, QWidget* parPare)
    : QPushButton(parPare), fDefinicio(parDefinicio)
{
    Inicialitza();
}

void TM61BotoQ9Llarg::Inicialitza()
{
    resize(fDefinicio.Amplada, fDefinicio.Alcada);
    PosaTag(this, fDefinicio.Tag);
    MostraGlyph(true);
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] { TancaAmbResultat(this, ModalResult); });
}

void TM61BotoQ9Llarg::MostraGlyph(bool parMostra)
{
    const QPixmap imatge = parMostra ? AmbTransparencia(ImatgeM61(fDefinicio.TipusImatge)) : QPixmap();
    setIcon(imatge.isNull() ? QIcon() : QIcon(imatge));
    setIconSize(imatge.isNull() ? QSize() : imatge.size());
}

void TM61BotoQ9Llarg::keyPressEvent(QKeyEvent* event)
{
    if (!TractaTecla(this, event, AcceptaFletxes))
        QPushButton::keyPressEvent(event);
}

bool TM61BotoQ9Llarg::event(QEvent* event)
{
    // Enter presses the focused button, whatever the dialog's default.
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && tecla->modifiers() == Qt::NoModifier) {
            click();
            return true;
        }
    }
    return QPushButton::event(event);
}

TM61BotoOkLlarg::TM61BotoOkLlarg(QWidget* parPare) : TM61BotoQ9Llarg(DefinicioLlarg(tBotoLlarg_Aceptar, 241), parPare)
{
    setText(QStringLiteral("Aceptar"));
}
TM61BotoCancelLlarg::TM61BotoCancelLlarg(QWidget* parPare)
    : TM61BotoQ9Llarg(DefinicioLlarg(tBotoLlarg_Cancelar, 242), parPare)
{
    setText(QStringLiteral("Cancelar"));
}
TM61BotoRetryLlarg::TM61BotoRetryLlarg(QWidget* parPare)
    : TM61BotoQ9Llarg(DefinicioLlarg(tBotoLlarg_Reintentar, 112), parPare)
{
    setText(QStringLiteral("Reintentar"));
}
TM61BotoPRNLlarg::TM61BotoPRNLlarg(QWidget* parPare) : TM61BotoQ9Llarg(DefinicioLlarg(tBotoLlarg_Imprimir, 104), parPare)
{
    setText(QStringLiteral("Imprimir"));
}

// ---- Square picture buttons

TM61BotoQ9::TM61BotoQ9(QWidget* parPare) : TM61BotoQ9(tM61DefinicioBoto(), parPare) {}

TM61BotoQ9::TM61BotoQ9(const tM61DefinicioBoto& parDefinicio, QWidget* parPare)
    : QPushButton(parPare), fDefinicio(parDefinicio), fRepeticio(std::make_unique<tM61RepeticioBoto>(this))
{
    fRepeticio->TeGestorClic = [this] { return receivers(SIGNAL(clicked(bool))) > ConnexionsPropies; };
    Inicialitza();
}

TM61BotoQ9::~TM61BotoQ9() = default;

void TM61BotoQ9::Inicialitza()
{
    resize(fDefinicio.Amplada, fDefinicio.Alcada);
    PosaTag(this, fDefinicio.Tag);
    setAutoDefault(false);
    setToolTip(QString());
    Mostra(fDefinicio.TipusImatge);
    connect(this, &QPushButton::clicked, this, [this] { TancaAmbResultat(this, ModalResult); });
    ConnexionsPropies = 1;
}

void TM61BotoQ9::Mostra(tImatgeaPosar parImatge)
{
    fMostrada = parImatge;
    update();
}

tImatgeaPosar TM61BotoQ9::ImatgeEnfocat() const
{
    if (M61AspecteBotons.TemesActius)
        return fDibuixEnfocat != tCap ? ImatgePlanaM61(fDibuixEnfocat) : fDefinicio.TipusImatge;
    return fDibuixEnfocat != tCap ? fDibuixEnfocat : ImatgeEnfocadaM61(fDefinicio.TipusImatge);
}

tImatgeaPosar TM61BotoQ9::ImatgeDesenfocat() const
{
    return fDibuixDesEnfocat != tCap ? fDibuixDesEnfocat : fDefinicio.TipusImatge;
}

void TM61BotoQ9::SetDibuixEnfocat(tImatgeaPosar parValor)
{
    if (parValor == fDibuixEnfocat)
        return;
    fDibuixEnfocat = parValor;
    if (hasFocus())
        Mostra(ImatgeEnfocat());
}

void TM61BotoQ9::SetDibuixDesEnfocat(tImatgeaPosar parValor)
{
    if (parValor == fDibuixDesEnfocat)
        return;
    fDibuixDesEnfocat = parValor;
    if (!hasFocus())
        Mostra(ImatgeDesenfocat());
}

void TM61BotoQ9::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    Mostra(ImatgeEnfocat());
}

void TM61BotoQ9::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    Mostra(ImatgeDesenfocat());
}

void TM61BotoQ9::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    const bool premut = isDown();
    if (!M61AspecteBotons.TemesActius && isEnabled() && hasFocus()) {
        // Own focused face: 3D edges, two border-coloured frame lines, the picture clipped.
        const int w = width(), h = height();
        const QColor clar = premut ? palette().color(QPalette::Shadow) : Qt::white;
        const QColor fosc = premut ? Qt::white : palette().color(QPalette::Shadow);
        canvas.fillRect(rect(), palette().color(QPalette::Button));
        canvas.setPen(clar);
        canvas.drawLine(0, 0, w - 1, 0);
        canvas.drawLine(0, 0, 0, h - 1);
        canvas.setPen(fosc);
        canvas.drawLine(w - 1, 0, w - 1, h - 1);
        canvas.drawLine(0, h - 1, w - 1, h - 1);
        canvas.setPen(palette().color(QPalette::Dark));
        canvas.drawLine(w - 2, 1, w - 2, h - 2);
        canvas.drawLine(1, h - 2, w - 2, h - 2);
        canvas.setPen(palette().color(QPalette::Highlight));
        canvas.drawRect(QRect(1, 1, w - 3, h - 3));
        canvas.drawRect(QRect(2, 2, w - 5, h - 5));
        canvas.save();
        canvas.setClipRect(premut ? QRect(2, 2, 29, 29) : QRect(2, 2, 28, 28));
        DibuixaImatge(canvas, fMostrada, premut ? QPoint(8, 8) : QPoint(7, 7));
        canvas.restore();
    } else {
        QStyleOptionButton opcio;
        initStyleOption(&opcio);
        opcio.text.clear();
        opcio.icon = QIcon();
        style()->drawControl(QStyle::CE_PushButton, &opcio, &canvas, this);
        const QPixmap imatge = AmbTransparencia(ImatgeM61(fMostrada));
        if (!imatge.isNull()) {
            const bool teTecla = fDefinicio.ImatgeTecla != tCap && !M61AspecteBotons.Color16;
            const int x = (width() - imatge.width()) / 2 + (premut ? 1 : 0);
            const int y = (teTecla ? height() - imatge.height() - 4 : (height() - imatge.height()) / 2) + (premut ? 1 : 0);
            canvas.drawPixmap(x, y, imatge);
        }
    }
    DibuixaTeclaA(canvas, *this, fDefinicio.ImatgeTecla);
}

void TM61BotoQ9::keyPressEvent(QKeyEvent* event)
{
    if (!TractaTecla(this, event, AcceptaFletxes))
        QPushButton::keyPressEvent(event);
}

void TM61BotoQ9::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && fDefinicio.RepeticioAutomatica)
        fRepeticio->Comenca();
}

void TM61BotoQ9::mouseReleaseEvent(QMouseEvent* event)
{
    fRepeticio->Atura();
    QPushButton::mouseReleaseEvent(event);
}

TM61BotoSalir::TM61BotoSalir(QWidget* parPare) : TM61BotoQ9(Definicio(tBoto_ESC_Salir, tTecla_ESC, "SAL", 166), parPare)
{
    ModalResult = 2;
}
tImatgeaPosar TM61BotoSalir::ImatgeEnfocat() const
{
    return M61AspecteBotons.TemesActius ? ImatgeMostrada() : tBoto_ESC_SalirEnfocat;
}
tImatgeaPosar TM61BotoSalir::ImatgeDesenfocat() const
{
    return M61AspecteBotons.TemesActius ? ImatgeMostrada() : tBoto_ESC_Salir;
}

TM61BotoAceptar::TM61BotoAceptar(QWidget* parPare) : TM61BotoQ9(Definicio(tBoto_INT_Aceptar, tTecla_INT, "OK", 0), parPare) {}
tImatgeaPosar TM61BotoAceptar::ImatgeEnfocat() const
{
    if (DibuixEnfocat() == tCap)
        return M61AspecteBotons.TemesActius ? tBoto_INT_Aceptar : tBoto_INT_AceptarEnfocat;
    return M61AspecteBotons.TemesActius ? ImatgePlanaM61(DibuixEnfocat()) : DibuixEnfocat();
}
tImatgeaPosar TM61BotoAceptar::ImatgeDesenfocat() const
{
    return DibuixDesEnfocat() != tCap ? DibuixDesEnfocat() : tBoto_INT_Aceptar;
}

TM61BotoPantalla::TM61BotoPantalla(QWidget* parPare)
    : TM61BotoQ9(Definicio(tBoto_INT_Aceptar, tTecla_INT, "PAN", 105), parPare)
{
    SetDibuixEnfocat(tBoto_INT_PantallaEnfocat);
    SetDibuixDesEnfocat(tBoto_INT_Pantalla);
}
tImatgeaPosar TM61BotoPantalla::ImatgeEnfocat() const
{
    return M61AspecteBotons.TemesActius ? ImatgePlanaM61(DibuixEnfocat()) : DibuixEnfocat();
}
tImatgeaPosar TM61BotoPantalla::ImatgeDesenfocat() const { return DibuixDesEnfocat(); }

TM61BotoAnterior::TM61BotoAnterior(QWidget* parPare) : TM61BotoQ9(Definicio(tBotoAnterior, tCap, "ANT", 160), parPare)
{
    Repeticio().CondicioAddicional = [this] { return hasFocus(); };
}

// ---- Function-key buttons

TM61SpeedBotoQ9::TM61SpeedBotoQ9(QWidget* parPare) : TM61SpeedBotoQ9(tM61DefinicioBoto(), parPare) {}

TM61SpeedBotoQ9::TM61SpeedBotoQ9(const tM61DefinicioBoto& parDefinicio, QWidget* parPare)
    : QToolButton(parPare), fDefinicio(parDefinicio), fRepeticio(std::make_unique<tM61RepeticioBoto>(this))
{
    fRepeticio->TeGestorClic = [this] { return receivers(SIGNAL(clicked(bool))) > ConnexionsPropies; };
    Inicialitza();
}

TM61SpeedBotoQ9::~TM61SpeedBotoQ9() = default;

void TM61SpeedBotoQ9::Inicialitza()
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    resize(fDefinicio.Amplada, fDefinicio.Alcada);
    PosaTag(this, fDefinicio.Tag);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void TM61SpeedBotoQ9::PosaTipusImatge(tImatgeaPosar parImatge)
{
    fDefinicio.TipusImatge = parImatge;
    update();
}

void TM61SpeedBotoQ9::DibuixaTecla(QPainter& parCanvas, tImatgeaPosar parTecla)
{
    DibuixaTeclaA(parCanvas, *this, parTecla);
}

void TM61SpeedBotoQ9::paintEvent(QPaintEvent*)
{
    QStylePainter canvas(this);
    QStyleOptionToolButton opcio;
    initStyleOption(&opcio);
    opcio.text.clear();
    opcio.icon = QIcon();
    canvas.drawComplexControl(QStyle::CC_ToolButton, opcio);
    QPixmap imatge = AmbTransparencia(ImatgeM61(fDefinicio.TipusImatge));
    if (!imatge.isNull()) {
        if (!isEnabled())
            imatge = QIcon(imatge).pixmap(imatge.size(), QIcon::Disabled);
        const bool premut = isDown();
        // With a key picture the picture sits at the bottom, under the key's corner.
        const bool teTecla = fDefinicio.ImatgeTecla != tCap && !M61AspecteBotons.Color16;
        const int x = (width() - imatge.width()) / 2 + (premut ? 1 : 0);
        const int y = (teTecla ? height() - imatge.height() - 4 : (height() - imatge.height()) / 2) + (premut ? 1 : 0);
        canvas.drawPixmap(x, y, imatge);
    }
    DibuixaTecla(canvas, fDefinicio.ImatgeTecla);
}

void TM61SpeedBotoQ9::keyPressEvent(QKeyEvent* event)
{
    if (!TractaTecla(this, event, AcceptaFletxes))
        QToolButton::keyPressEvent(event);
}

void TM61SpeedBotoQ9::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && fDefinicio.RepeticioAutomatica)
        fRepeticio->Comenca();
}

void TM61SpeedBotoQ9::mouseReleaseEvent(QMouseEvent* event)
{
    fRepeticio->Atura();
    QToolButton::mouseReleaseEvent(event);
}

TM61BotoConfig::TM61BotoConfig(QWidget* p) : TM61SpeedBotoQ9(Definicio(tBoto_Config, tCap, "CFG", 165), p) {}
TM61BotoF3::TM61BotoF3(QWidget* p) : TM61SpeedBotoQ9(Definicio(tBoto_F3, tTecla_F3, "F3", 162), p) {}
TM61BotoF4::TM61BotoF4(QWidget* p) : TM61SpeedBotoQ9(Definicio(tBoto_F4, tTecla_F4, "F4", 151), p) {}
TM61BotoAnteriorReg::TM61BotoAnteriorReg(QWidget* p) : TM61SpeedBotoQ9(Definicio(tBotoAnterior, tCap, "F1", 160, true), p) {}
TM61BotoSeguentReg::TM61BotoSeguentReg(QWidget* p) : TM61SpeedBotoQ9(Definicio(tBotoSiguiente, tCap, "F1", 161, true), p) {}
TM61BotoDEL::TM61BotoDEL(QWidget* p) : TM61SpeedBotoQ9(Definicio(tBoto_DEL, tTecla_SUP, "BOR", 163), p) {}
TM61BotoINI::TM61BotoINI(QWidget* p) : TM61SpeedBotoQ9(Definicio(tBoto_INI_Rectificar, tTecla_INI, "INI", 169), p) {}
TM61BotoFIN::TM61BotoFIN(QWidget* p) : TM61SpeedBotoQ9(Definicio(tBoto_FIN_Final, tTecla_FIN, "FIN", 132), p) {}
TM61BotoImprimir::TM61BotoImprimir(QWidget* p) : TM61SpeedBotoQ9(Definicio(tBoto_FIN_Impres, tTecla_FIN, "PRN", 104), p) {}

TM61BotoF1::TM61BotoF1(QWidget* p) : TM61SpeedBotoQ9(Definicio(tBoto_F1, tTecla_F1, "F1", 157), p)
{
    ConnexionsPropies = 1;
    // The help comes after the normal click: the window's own handlers connect later, so the
    // request waits for the event loop.
    connect(this, &QToolButton::clicked, this, [] {
        QMetaObject::invokeMethod(qApp, [] {
            const int context = ContextActiu();
            if (OnMostraAjudaContext)
                OnMostraAjudaContext(context == 0 ? 1 : context);
        }, Qt::QueuedConnection);
    });
}

int TM61BotoF1::ContextActiu()
{
    QWidget* control = QApplication::focusWidget();
    if (!control)
        return 0;
    const int propi = ContextAjuda(control);
    return propi != 0 ? propi : ContextAjuda(control->window());
}

TM61BotoF2::TM61BotoF2(QWidget* p) : TM61SpeedBotoQ9(Definicio(tBoto_F2_EMailFax, tCap, "F2", 159), p) {}

void TM61BotoF2::paintEvent(QPaintEvent* event)
{
    TM61SpeedBotoQ9::paintEvent(event);
    QPainter canvas(this);
    const tImatgeaPosar tecla = isEnabled() ? tTecla_F2 : tTecla_F2_Desactivat;
    const QPixmap imatge = AmbTransparencia(ImatgeM61(tecla));
    if (imatge.isNull())
        return;
    const QPixmap propia = ImatgeM61(TipusImatge());
    int x = (width() - imatge.width()) / 2;
    int y = (height() - propia.height()) / 2 + (M61AspecteBotons.Color16 ? 1 : -1);
    if (isDown()) {
        x += 1;
        if (!M61AspecteBotons.TemesActius)
            y += 1;
    }
    canvas.drawPixmap(x, y, imatge);
}

TM61BotoINS::TM61BotoINS(QWidget* p) : TM61SpeedBotoQ9(Definicio(tBoto_INS_Rectificar, tTecla_INS, "INS", 164), p)
{
    ConnexionsPropies = 1;
    connect(this, &QToolButton::clicked, this, [this] {
        // Only this connection: nobody else handles the click.
        if (receivers(SIGNAL(clicked(bool))) <= ConnexionsPropies)
            InsercioPropia();
    });
}

void TM61BotoINS::InsercioPropia()
{
    QWidget* control = QApplication::focusWidget();
    if (control && OnInsercioControl && OnInsercioControl(control, this))
        setEnabled(false);
}

// ---- Button of a chosen picture

TM61BotoFn::TM61BotoFn(QWidget* parPare) : QToolButton(parPare)
{
    setFocusPolicy(Qt::NoFocus);
    resize(34, 34);
}

void TM61BotoFn::PosaImatge(tImatgeaPosar parValor)
{
    fImatge = parValor;
    update();
}

void TM61BotoFn::paintEvent(QPaintEvent*)
{
    QStylePainter canvas(this);
    QStyleOptionToolButton opcio;
    initStyleOption(&opcio);
    opcio.icon = QIcon();
    canvas.drawComplexControl(QStyle::CC_ToolButton, opcio);
    QPixmap imatge = AmbTransparencia(ImatgeM61(fImatge));
    if (imatge.isNull())
        return;
    if (!isEnabled())
        imatge = QIcon(imatge).pixmap(imatge.size(), QIcon::Disabled);
    const QPoint lloc = (M61AspecteBotons.Color16 && M61AspecteBotons.TemesActius) ? QPoint(6, 6) : PosicioTecla(isDown());
    canvas.drawPixmap(lloc, imatge);
}

// ---- Two-line button

TM61Boto2Lin::TM61Boto2Lin(QWidget* parPare) : QToolButton(parPare), fColorVora(palette().color(QPalette::Highlight))
{
    setFocusPolicy(Qt::NoFocus);
    resize(102, 34);
}

void TM61Boto2Lin::PosaCaption2Lin(const QString& parValor) { fCaption2Lin = parValor; update(); }
void TM61Boto2Lin::PosaCaptionLlGran(const QString& parValor) { fCaptionLlGran = NormalitzaLletraGran(parValor); update(); }
void TM61Boto2Lin::PosaTresPuntsSotaCaptionLlGran(bool parValor) { fTresPunts = parValor; update(); }
void TM61Boto2Lin::PosaMostraNoAccessible(bool parValor) { fNoAccessible = parValor; update(); }
void TM61Boto2Lin::PosaMargin(int parValor) { fMargin = parValor; update(); }

void TM61Boto2Lin::PosaGlyphEspecial(tW16Boto2LinGlyphEspecial parValor)
{
    if (parValor == fGlyph)
        return;
    fGlyph = parValor;
    update();
}

void TM61Boto2Lin::paintEvent(QPaintEvent*)
{
    QStylePainter canvas(this);
    QStyleOptionToolButton opcio;
    initStyleOption(&opcio);
    opcio.text.clear();
    opcio.icon = QIcon();
    canvas.drawComplexControl(QStyle::CC_ToolButton, opcio);
    QRect client = rect();
    if (M61AspecteBotons.TemesActius)
        client.translate(1, 1);
    if (isDown())
        client.translate(1, 1);
    const QPixmap glyph = AmbTransparencia(ImatgeM61(ImatgeGlyphEspecialM61(fGlyph)));
    int inici = fMargin;
    if (!glyph.isNull()) {
        canvas.drawPixmap(client.left() + fMargin, client.top() + (height() - glyph.height()) / 2, glyph);
        inici += glyph.width() + 4 + 1;
    }
    DibuixaLletraGran(canvas, client, inici);
    DibuixaLinies(canvas, client, inici - 1 + (fCaptionLlGran.isEmpty() ? 0 : 4 + 14));
}

void TM61Boto2Lin::DibuixaLletraGran(QPainter& parCanvas, const QRect& parClient, int parInici)
{
    if (fCaptionLlGran.isEmpty())
        return;
    const int hash = int(fCaptionLlGran.indexOf(u'#'));
    QFont font(QStringLiteral("Arial"));
    font.setBold(hash >= 0);
    font.setPointSize(hash >= 0 ? 9 : 15);
    parCanvas.setFont(font);
    QRect caixa(parClient.left() + parInici, parClient.top() + (hash >= 0 ? 1 : 4), 13 + (hash >= 0 ? 0 : 5), parClient.height());
    const QString lletra = hash >= 0 ? fCaptionLlGran.left(hash) : fCaptionLlGran;
    const QString sota = hash >= 0 ? fCaptionLlGran.mid(hash + 1).trimmed() : QString();
    auto dibuixa = [&](const QColor& parColor, int parDesp) {
        parCanvas.setPen(parColor);
        parCanvas.drawText(caixa.translated(parDesp, parDesp), Qt::AlignLeft | Qt::AlignTop, lletra);
        if (!sota.isEmpty())
            parCanvas.drawText(caixa.translated(parDesp, parDesp + 14), Qt::AlignLeft | Qt::AlignTop, sota);
    };
    if (isEnabled()) {
        dibuixa(Qt::white, 1);
        dibuixa(fColorVora, 0);
    } else {
        dibuixa(palette().color(QPalette::Light), 1);
        dibuixa(fNoAccessible ? QColor(128, 0, 128) : palette().color(QPalette::Dark), 0);
    }
    if (fTresPunts)
        parCanvas.drawText(caixa.translated(0, 4 + 7), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("..."));
}

void TM61Boto2Lin::DibuixaLinies(QPainter& parCanvas, QRect parClient, int parInici)
{
    parClient.setTop(parClient.top() + 1);
    parClient.setBottom(parClient.bottom() - 4);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    parCanvas.setFont(font);
    QRect caixa(parClient.left() + parInici, parClient.top(), parClient.width() - parInici - fMargin, parClient.height());
    if (caixa.width() % 2 == 0)
        caixa.setWidth(caixa.width() - 1);
    const QColor color = fNoAccessible ? QColor(128, 0, 128) : palette().color(QPalette::WindowText);
    auto dibuixa = [&](const QRect& parCaixa, const QString& parText) {
        // A caption wider than its box is cut at the box, never drawn over the glyph.
        parCanvas.setClipRect(parCaixa.adjusted(0, -2, 1, 2));
        if (isEnabled()) {
            parCanvas.setPen(color);
            parCanvas.drawText(parCaixa, Qt::AlignCenter, parText);
            return;
        }
        parCanvas.setPen(palette().color(QPalette::Light));
        parCanvas.drawText(parCaixa.translated(1, 1), Qt::AlignCenter, parText);
        parCanvas.setPen(fNoAccessible ? QColor(128, 0, 128) : palette().color(QPalette::Dark));
        parCanvas.drawText(parCaixa, Qt::AlignCenter, parText);
    };
    const int hash = int(fCaption2Lin.indexOf(u'#'));
    if (hash < 0) {
        const QString text = fCaption2Lin.trimmed();
        if (!text.isEmpty())
            dibuixa(caixa.translated(0, 4), text);
        return;
    }
    QRect dalt = caixa, baix = caixa;
    dalt.setHeight(caixa.height() / 2);
    baix.setTop(caixa.top() + caixa.height() / 2);
    dibuixa(dalt, fCaption2Lin.left(hash));
    dibuixa(baix, fCaption2Lin.mid(hash + 1, 1000));
}

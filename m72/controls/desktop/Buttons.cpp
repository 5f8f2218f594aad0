#include "Buttons.h"

#include "ButtonImageTable.h"
#include "ControlTag.h"
#include "HelpHooks.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int midaBoto = 34;

// The key cap sits in the top left corner of the face.
QPoint posicioTecla()
{
    return EstilVisualActiu() ? QPoint(7, 5) : QPoint(6, 5);
}

// The picture drawn transparently: a picture without alpha takes its bottom-left pixel's
// colour as transparent.
QPixmap ambTransparencia(const QPixmap& parImatge)
{
    if (parImatge.isNull() || parImatge.hasAlphaChannel())
        return parImatge;
    QPixmap imatge = parImatge;
    const QImage pixels = parImatge.toImage();
    imatge.setMask(QBitmap::fromImage(pixels.createMaskFromColor(pixels.pixel(0, pixels.height() - 1))));
    return imatge;
}

void dibuixaTecla(QPainter& parCanvas, tM72TipusImatge parTecla, const QPoint& parPosicio)
{
    if (parTecla == tCap)
        return;
    parCanvas.drawPixmap(parPosicio, ambTransparencia(ImatgeBoto(parTecla)));
}

int contextAjuda(const QObject* parControl)
{
    return parControl ? parControl->property(PropietatHelpContext).toInt() : 0;
}

// A button with a result closes its dialog with it, as a form's button does.
void tancaAmbResultat(QWidget* parBoto, int parResultat)
{
    if (parResultat == 0)
        return;
    if (auto* dialeg = qobject_cast<QDialog*>(parBoto->window()))
        dialeg->done(parResultat);
}

// Drawn embossed when disabled: highlight one pixel right and down, then shadow.
void dibuixaTextEstat(QPainter& parCanvas, const QRect& parCaixa, int parFlags, const QString& parText,
                      bool parActiu, const QColor& parColor, const QPalette& parPaleta, bool parOmbraBlanca)
{
    if (parActiu) {
        if (parOmbraBlanca) {
            parCanvas.setPen(Qt::white);
            parCanvas.drawText(parCaixa.translated(1, 1), parFlags, parText);
        }
        parCanvas.setPen(parColor);
        parCanvas.drawText(parCaixa, parFlags, parText);
        return;
    }
    parCanvas.setPen(parPaleta.color(QPalette::Highlight));
    parCanvas.drawText(parCaixa.translated(1, 1), parFlags, parText);
    parCanvas.setPen(parPaleta.color(QPalette::Dark));
    parCanvas.drawText(parCaixa, parFlags, parText);
}

QRect rectWin(int l, int t, int r, int b)
{
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

}  // namespace

qintptr EnviaAFinestraPrincipal(int parMissatge, qintptr parWParam, qintptr parLParam)
{
    QObject* principal = GLOB() ? GLOB()->FormulariPrincipal() : nullptr;
    if (!principal)
        return 0;
    tM72Missatge missatge(parMissatge, parWParam, parLParam);
    QCoreApplication::sendEvent(principal, &missatge);
    return missatge.Resultat();
}

// ---- Speed button

tM72SpeedButton::tM72SpeedButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(midaBoto, midaBoto);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(18, 18));
    connect(this, &QToolButton::clicked, this, [this] {
        if (OnClickPrestat) {
            OnClickPrestat();
            return;
        }
        emit OnClick();
        ExecutaAccio();
    });
}

void tM72SpeedButton::PosaTipusBoto(tM72SpeedButtonTipusBoto parTipus)
{
    if (fTipusBoto == parTipus)
        return;
    fTipusBoto = parTipus;
    update();
}

void tM72SpeedButton::PosaTipusImatge(tM72TipusImatge parTipus)
{
    if (fTipusImatge == parTipus)
        return;
    fTipusImatge = parTipus;
    setIcon(QIcon(ImatgeBoto(parTipus)));
    update();
}

void tM72SpeedButton::PosaPotPendreMidaEspecial(bool parPot)
{
    fPotPendreMidaEspecial = parPot;
    if (parPot) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(midaBoto, midaBoto);
    }
}

void tM72SpeedButton::SetBounds(int parLeft, int parTop, int parWidth, int parHeight)
{
    if (fPotPendreMidaEspecial)
        setGeometry(parLeft, parTop, parWidth, parHeight);
    else
        setGeometry(parLeft, parTop, midaBoto, midaBoto);
}

int tM72SpeedButton::VK_TeclaAcceleradora() const
{
    return TenirEnComptaAccelerador ? VKDeTipusBoto(fTipusBoto) : 0;
}

bool tM72SpeedButton::FerCerca()
{
    if (F3BuscarATaula == 0)
        return false;
    return EnviaAFinestraPrincipal(M72MSG_Busca, F3BuscarATaula, MostrarF2aFinestraCerca ? 1 : 0) == 1;
}

void tM72SpeedButton::ExecutaAccio()
{
    if (F3BuscarATaula != 0) {
        if (FerCerca())
            if (QWidget* focus = QApplication::focusWidget())
                QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        return;
    }
    int comanda = 0;
    if (fTipusBoto == tM72TSB_F2 && TagNumEnllac != 0)
        comanda = TagNumEnllac;
    else if (fTipusBoto == tM72TSB_F2 && tagDe(this) != 0)
        comanda = tagDe(this);
    else if (fTipusBoto == tM72TSB_F4 && TagNumEnllac != 0)
        comanda = TagNumEnllac;
    if (comanda != 0) {
        EnviaAFinestraPrincipal(M72MSG_ExecutaComanda, comanda);
        return;
    }
    if (fTipusBoto == tM72TSB_F1 && ConfiguracioAjuda().MostraContext) {
        QWidget* focus = QApplication::focusWidget();
        int context = contextAjuda(focus);
        if (context == 0 && focus)
            context = contextAjuda(QApplication::activeWindow());
        ConfiguracioAjuda().MostraContext(context);
    }
}

tM72TipusImatge tM72SpeedButton::TeclaPintada() const
{
    return TeclaDeTipusBoto(fTipusBoto, !isEnabled());
}

int tM72SpeedButton::Marge() const
{
    return fPotPendreMidaEspecial ? 4 : MargeSpeedButton(fTipusBoto);
}

bool tM72SpeedButton::CaptionCap(const QStyleOptionToolButton& parOpcio) const
{
    const QRect cara = style()->subControlRect(QStyle::CC_ToolButton, &parOpcio, QStyle::SC_ToolButton, this);
    const QString text = QString(parOpcio.text).remove(u'&');
    return parOpcio.fontMetrics.horizontalAdvance(text) <= cara.width() - 4;
}

void tM72SpeedButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionToolButton opcio;
    initStyleOption(&opcio);
    opcio.icon = QIcon();
    const QPixmap glyph = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    // Picture and key cap fill the face: the translated caption stays the button's text and
    // hint, and is drawn only on a button without a picture whose face holds it whole (a
    // clipped piece of it would read as another word).
    if (!glyph.isNull() || !CaptionCap(opcio))
        opcio.text.clear();
    p.drawComplexControl(QStyle::CC_ToolButton, opcio);
    const tM72TipusImatge tecla = TeclaPintada();
    if (!glyph.isNull()) {
        const int x = (width() - glyph.width()) / 2 + (isDown() ? 1 : 0);
        const int y = tecla == tCap ? (height() - glyph.height()) / 2 : height() - glyph.height() - Marge() + 2;
        p.drawPixmap(x, y + (isDown() ? 1 : 0), glyph);
    }
    dibuixaTecla(p, tecla, posicioTecla());
}

// ---- Push button

tM72Button::tM72Button(QWidget* parent) : QPushButton(parent)
{
    setFixedSize(midaBoto, midaBoto);
    setIconSize(QSize(18, 18));
    connect(this, &QPushButton::clicked, this, [this] { tancaAmbResultat(this, ModalResult); });
}

void tM72Button::PosaTipusBoto(tM72ButtonTipusBoto parTipus)
{
    if (fTipusBoto == parTipus)
        return;
    fTipusBoto = parTipus;
    update();
}

void tM72Button::PosaTipusImatge(tM72TipusImatge parTipus)
{
    if (fTipusImatge == parTipus)
        return;
    fTipusImatge = parTipus;
    setIcon(QIcon(ImatgeBoto(parTipus)));
}

void tM72Button::SetBounds(int parLeft, int parTop, int, int)
{
    setGeometry(parLeft, parTop, midaBoto, midaBoto);
}

void tM72Button::SetFocus()
{
    if (isVisible() && isEnabled())
        setFocus(Qt::OtherFocusReason);
}

tM72TipusImatge tM72Button::TeclaPintada() const
{
    return TeclaDeTipusButton(fTipusBoto, !isEnabled());
}

void tM72Button::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opcio;
    initStyleOption(&opcio);
    opcio.icon = QIcon();
    opcio.text.clear();
    p.drawControl(QStyle::CE_PushButton, opcio);
    const QPixmap glyph = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const int desplacament = isDown() ? 1 : 0;
    if (!glyph.isNull())
        p.drawPixmap((width() - glyph.width()) / 2 + desplacament, height() - glyph.height() - 4 + desplacament,
                     glyph);
    dibuixaTecla(p, TeclaPintada(), posicioTecla() + QPoint(desplacament, 0));
}

// ---- Long button

tM72BotoLlarg::tM72BotoLlarg(QWidget* parent) : QPushButton(parent)
{
    setFixedSize(102, 34);
    setIconSize(QSize(16, 16));
    setToolTip(QString());
    fTipusBoto = tM72TSBLL_Imprimir;  // so that the first write takes effect
    PosaTipusBoto(tM72TSBLL_Cancelar);
    connect(this, &QPushButton::clicked, this, [this] { tancaAmbResultat(this, ModalResult); });
}

void tM72BotoLlarg::PosaTipusBoto(tM72ButtonTipusBotoLlarg parTipus)
{
    if (fTipusBoto == parTipus)
        return;
    fTipusBoto = parTipus;
    const tM72DefinicioBotoLlarg definicio = DefinicioBotoLlarg(parTipus);
    ModalResult = definicio.ModalResult;
    setProperty(tM72Idioma::PropietatTag, definicio.TagText);
    setText(definicio.Caption);
    setIcon(QIcon(ImatgeBoto(definicio.Glyph)));
}

// ---- Two-line button

tM72Boto2Lin::tM72Boto2Lin(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(102, 34);
    fColorLlGran = DonaColorSeleccio();
    connect(this, &QAbstractButton::clicked, this, &tM72Boto2Lin::OnClick);
}

void tM72Boto2Lin::PosaCaption2Lin(const QString& parCaption)
{
    if (fCaption2Lin == parCaption)
        return;
    fCaption2Lin = parCaption;
    update();
}

void tM72Boto2Lin::PosaCaptionLlGran(const QString& parValor)
{
    const QString valor = NormalitzaCaptionLlGran(parValor);
    if (fCaptionLlGran == valor)
        return;
    fCaptionLlGran = valor;
    update();
}

void tM72Boto2Lin::PosaColorLlGran(const QColor& parColor)
{
    if (fColorLlGran == parColor)
        return;
    fColorLlGran = parColor;
    update();
}

void tM72Boto2Lin::PosaMostrarLletraGran(bool parMostrar)
{
    if (fMostrarLletraGran == parMostrar)
        return;
    fMostrarLletraGran = parMostrar;
    update();
}

void tM72Boto2Lin::PosaTresPuntsSotaCaptionLlGran(bool parTresPunts)
{
    if (fTresPunts == parTresPunts)
        return;
    fTresPunts = parTresPunts;
    update();
}

void tM72Boto2Lin::PosaGlyphEspecial(tM72Boto2LinGlyphEspecial parGlyph)
{
    if (fGlyphEspecial == parGlyph)
        return;
    fGlyphEspecial = parGlyph;
    const tM72TipusImatge imatge = ImatgeGlyphEspecial(parGlyph);
    setIcon(imatge == tCap ? QIcon() : QIcon(ImatgeBoto(imatge)));
    update();
}

void tM72Boto2Lin::PosaEnabledAmbAcces(bool parEnabled)
{
    const int operacio = tagDe(this);
    if (!parEnabled || operacio == 0) {
        setEnabled(parEnabled);
        return;
    }
    // Without an answer from the rights registry the button is not enabled.
    bool permes = false;
    if (GLOB() && GLOB()->DretsAcces) {
        try {
            permes = GLOB()->DretsAcces->QuinAccesHiHa(operacio, false) != AcNingun;
        } catch (const EM72Error&) {
            permes = false;
        }
    }
    setEnabled(permes);
}

void tM72Boto2Lin::AdaptaCaptioniGlyphSegonsLang(const QString& parText)
{
    const tM72Caption2Lin parts = ::AdaptaCaptioniGlyphSegonsLang(parText);
    if (parts.CanviaGlyph)
        PosaGlyphEspecial(parts.Glyph);
    PosaCaptionLlGran(parts.LletraGran);
    PosaCaption2Lin(parts.Text);
}

int tM72Boto2Lin::AmpladaGlyph() const
{
    return icon().isNull() ? 0 : 16;
}

void tM72Boto2Lin::paintEvent(QPaintEvent*)
{
    if (OnPaint) {
        OnPaint(this);
        return;
    }
    QPainter p(this);
    QStyleOptionButton opcio;
    opcio.initFrom(this);
    opcio.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &opcio, &p, this);
    QRect client = rect();
    if (EstilVisualActiu())
        client.translate(1, 1);
    if (isDown())
        client.translate(1, 1);
    if (!icon().isNull()) {
        const QPixmap glyph = icon().pixmap(QSize(16, 16), isEnabled() ? QIcon::Normal : QIcon::Disabled);
        p.drawPixmap(client.left() + Margin, client.top() + (client.height() - glyph.height()) / 2, glyph);
    }
    if (fMostrarLletraGran && fGlyphEspecial == tb2lg_Cap)
        DibuixaLletraGran(p, client);
    DibuixaTexte2Lin(p, client);
}

void tM72Boto2Lin::DibuixaLletraGran(QPainter& parCanvas, const QRect& parClient)
{
    const int coixinet = int(fCaptionLlGran.indexOf(u'#'));
    const QString primera = coixinet < 0 ? fCaptionLlGran : fCaptionLlGran.left(coixinet);
    const QString segona = coixinet < 0 ? QString() : fCaptionLlGran.mid(coixinet + 1).trimmed();
    int left = parClient.left() + Margin;
    if (AmpladaGlyph() > 0)
        left += AmpladaGlyph() + Spacing + 1;
    QFont font(QStringLiteral("Tahoma"));
    QRect caixa;
    if (!segona.isEmpty()) {
        caixa = rectWin(left, parClient.top() + 1, left + 13, parClient.bottom() + 1);
        font.setPointSize(9);
        font.setBold(true);
    } else {
        caixa = rectWin(left, parClient.top() + 4, left + 18, parClient.bottom() + 1);
        font.setPointSize(15);
    }
    parCanvas.setFont(font);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
    dibuixaTextEstat(parCanvas, caixa, flags, primera, isEnabled(), fColorLlGran, palette(), true);
    if (!segona.isEmpty())
        dibuixaTextEstat(parCanvas, caixa.translated(0, 14), flags, segona, isEnabled(), fColorLlGran, palette(), true);
    if (fTresPunts) {
        QRect punts = caixa;
        if (AmpladaGlyph() > 0)
            punts.moveTo(punts.left() - 15, 7);
        dibuixaTextEstat(parCanvas, punts.translated(0, 4), flags, QStringLiteral("..."), isEnabled(), fColorLlGran,
                         palette(), true);
    }
}

void tM72Boto2Lin::DibuixaTexte2Lin(QPainter& parCanvas, const QRect& parClient)
{
    int left = Margin;
    if (AmpladaGlyph() > 0)
        left += AmpladaGlyph() + Spacing;
    else if (fMostrarLletraGran && !fCaptionLlGran.trimmed().isEmpty())
        left += Spacing + 14;
    int top = parClient.top() + 1;
    int bottom = parClient.bottom() + 1 - 4;
    int right = parClient.right() + 1 - Margin;
    parCanvas.setFont(QFont(QStringLiteral("Arial"), 9));
    const QColor color = palette().color(QPalette::WindowText);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
    auto dibuixa = [&](const QString& parText) {
        if ((right - left) % 2 == 0)
            --right;
        dibuixaTextEstat(parCanvas, rectWin(left, top, right, bottom), flags, parText, isEnabled(), color, palette(),
                         false);
    };
    const int coixinet = int(fCaption2Lin.indexOf(u'#'));
    if (coixinet < 0) {
        top += 7;
        right += 2;
        if (!fCaption2Lin.trimmed().isEmpty())
            dibuixa(fCaption2Lin.trimmed());
        return;
    }
    dibuixa(fCaption2Lin.left(coixinet));
    top += (bottom - top) / 2;
    bottom += 1;
    right += 2;
    dibuixa(fCaption2Lin.mid(coixinet + 1));
}

// ---- No-return button

tM72BotoNoReturn::tM72BotoNoReturn(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
}

void tM72BotoNoReturn::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (QWidget* seguent = DonaSeguentControl(window(), this, true))
        seguent->setFocus(Qt::TabFocusReason);
    event->accept();
}

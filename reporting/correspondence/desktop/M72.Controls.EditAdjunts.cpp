#include "M72.Controls.EditAdjunts.h"

#include "M72.Defs.Constants.Colors.h"
#include "M72.GLOB.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPainter>

namespace {

QColor ColorGlobal(tM72Color tM72GLOB::*parCamp, QColor parDefecte)
{
    return GLOB() ? QColor::fromRgba(GLOB()->*parCamp) : parDefecte;
}

// The icon of the name taken as a file name; the file need not exist.
QIcon IconaFitxer(const QString& parNom)
{
    const QString nom = parNom.section(QChar(2), 0, 0);
    const QMimeType tipus = QMimeDatabase().mimeTypeForFile(nom, QMimeDatabase::MatchExtension);
    QIcon icona = QIcon::fromTheme(tipus.iconName());
    if (icona.isNull())
        icona = QIcon::fromTheme(tipus.genericIconName());
    if (icona.isNull())
        icona = QFileIconProvider().icon(QFileIconProvider::File);
    return icona;
}

}  // namespace

tM72EditAdjunts::tM72EditAdjunts(QWidget* parParent) : QWidget(parParent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (GLOB() && !GLOB()->EdicioFontName.isEmpty()) {
        QFont lletra(GLOB()->EdicioFontName, GLOB()->EdicioFontSize);
        setFont(lletra);
    }
    fAdjunts.OnCanvi = [this] {
        update();
        AjustaAlcada();
    };
    fAdjunts.OnSelectedChanged = [this] {
        if (OnSelectedChanged)
            OnSelectedChanged();
    };
    if (parParent)
        AjustaAlcada();
}

tM72EditAdjunts::~tM72EditAdjunts()
{
    fAdjunts.OnCanvi = nullptr;
    fAdjunts.OnSelectedChanged = nullptr;
    fAdjunts.Clear();
}

int tM72EditAdjunts::AltLinia() const
{
    return fontMetrics().boundingRect(QStringLiteral("X")).height();
}

QList<QRect> tM72EditAdjunts::Disposicio() const
{
    QList<int> amplades;
    for (int i = 0; i < fAdjunts.Count(); ++i)
        amplades << fontMetrics().horizontalAdvance(fAdjunts.GetAdjunt(i).Nom);
    if (!parentWidget())
        return QList<QRect>(amplades.size(), QRect(QPoint(0, 0), QPoint(10, 10)));
    return tM72LlistaAdjunts::Disposicio(amplades, width(), AltLinia());
}

QRect tM72EditAdjunts::RectangleEntrada(int parIndex) const
{
    return Disposicio().value(parIndex);
}

void tM72EditAdjunts::AjustaAlcada()
{
    if (!parentWidget())
        return;
    const int alcada = tM72LlistaAdjunts::AlcadaAjustada(Disposicio(), AltLinia());
    if (alcada == height())
        return;
    resize(width(), alcada);
    if (OnResize)
        OnResize();
}

void tM72EditAdjunts::SetEnabled(bool parEnabled)
{
    setEnabled(parEnabled);
    update();
}

void tM72EditAdjunts::paintEvent(QPaintEvent*)
{
    if (!parentWidget())
        return;
    QPainter pintor(this);
    const QColor fons = isEnabled() ? ColorGlobal(&tM72GLOB::EdicioFonsColor, Qt::white)
                                    : ColorGlobal(&tM72GLOB::InactiuFonsColor, QColor(0xf0, 0xf0, 0xf0));
    pintor.fillRect(rect(), fons);
    if (hasFocus())
        pintor.setPen(QPen(DonaColorSeleccio(), 2));
    else
        pintor.setPen(Qt::gray);
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
    const QList<QRect> rects = Disposicio();
    QFont subratllada = font();
    subratllada.setUnderline(true);
    pintor.setFont(subratllada);
    for (int i = 0; i < rects.size(); ++i) {
        const tM72Adjunt adjunt = fAdjunts.GetAdjunt(i);
        const QRect r = rects[i];
        const QRect text(r.left() + 20, r.top(), r.width() - 20, r.height() + 1);
        if (adjunt.fSeleccionat) {
            pintor.fillRect(text, palette().color(QPalette::Highlight));
            pintor.setPen(Qt::white);
        } else {
            pintor.fillRect(text, fons);
            pintor.setPen(Qt::black);
        }
        pintor.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, adjunt.Nom);
        const int costat = qMin(16, r.height() + 1);
        IconaFitxer(adjunt.Nom).paint(&pintor, QRect(r.left(), r.top(), costat, costat));
    }
}

void tM72EditAdjunts::mousePressEvent(QMouseEvent* parEvent)
{
    // Qt gives a click's focus before the press reaches the control.
    const bool teniaFocus = hasFocus() && !fFocusPerClic;
    fFocusPerClic = false;
    if (!teniaFocus)
        setFocus(Qt::MouseFocusReason);
    const QList<QRect> rects = Disposicio();
    for (int i = 0; i < rects.size(); ++i) {
        if (!rects[i].contains(parEvent->position().toPoint()))
            continue;
        // Focus entry selected the first entry already: the click does not undo that.
        if (!(i == 0 && !teniaFocus))
            fAdjunts.SetSelected(i, !fAdjunts.GetSelected(i));
        for (int j = 0; j < fAdjunts.Count(); ++j)
            if (j != i)
                fAdjunts.SetSelected(j, false);
        break;
    }
    update();
}

void tM72EditAdjunts::keyPressEvent(QKeyEvent* parEvent)
{
    int tecla = parEvent->key();
    if (OnKeyDown)
        OnKeyDown(tecla, parEvent->modifiers());
    switch (tecla) {
    case Qt::Key_Right:
        fAdjunts.TeclaDreta();
        return;
    case Qt::Key_Left:
        fAdjunts.TeclaEsquerra();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        return;
    case Qt::Key_Delete:
        fAdjunts.TeclaSuprimir();
        update();
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(parEvent);
}

void tM72EditAdjunts::focusInEvent(QFocusEvent* parEvent)
{
    fFocusPerClic = parEvent->reason() == Qt::MouseFocusReason;
    fAdjunts.DeseleccionaTots();
    if (fAdjunts.Count() > 0)
        fAdjunts.SetSelected(0, true);
    update();
    QWidget::focusInEvent(parEvent);
    if (OnEnter)
        OnEnter();
}

void tM72EditAdjunts::focusOutEvent(QFocusEvent* parEvent)
{
    fAdjunts.DeseleccionaTots();
    update();
    QWidget::focusOutEvent(parEvent);
    if (OnExit)
        OnExit();
}

void tM72EditAdjunts::resizeEvent(QResizeEvent* parEvent)
{
    QWidget::resizeEvent(parEvent);
    update();
}

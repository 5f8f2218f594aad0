/*
 * Keeps a list of entries with a parallel list of selection flags, and lays out, paints and
 * selects them. A change to the entries ends in Redistribueix, which brings the flags to the same
 * length, sees that something is selected and fits the height to the rows. Painting and clicks
 * both take their places from RectangleElement, so that a name is hit exactly where it is drawn.
 * Focus, arrow keys and clicks then move the flags, and the owner learns of it through the
 * signals.
 */
#include "M61ADJ.h"

#include "M61Edit.h"
#include "M61VGLOB.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

constexpr QChar kSeparadorDadesAdjunt = QChar(4);
constexpr QChar kSeparadorTipusAdjunt = QChar(2);
constexpr int kMargeAdjunts = 4;
constexpr int kEspaiIconaAdjunt = 20;
constexpr int kEspaiEntreAdjunts = 30;

// The shell's small icon of a file type, by its name alone (the file need not exist).
QIcon IconaTipusAdjunt(const QString& parNom)
{
    // One database for all icons, as it is asked again for each entry on each repaint.
    static QMimeDatabase tipus;
    const QMimeType mime = tipus.mimeTypeForFile(parNom, QMimeDatabase::MatchExtension);
    // Three attempts: the theme's icon for the exact type, the one for its general family, and
    // last the plain file icon.
    QIcon icona = QIcon::fromTheme(mime.iconName());
    if (icona.isNull())
        icona = QIcon::fromTheme(mime.genericIconName());
    if (icona.isNull())
        icona = QFileIconProvider().icon(QFileIconProvider::File);
    return icona;
}

}  // namespace

tM61EditAdjunts::tM61EditAdjunts(QWidget* parPropietari)
    : QFrame(parPropietari)
{
    setFrameShape(QFrame::NoFrame);
    // A tab stop; a click takes the focus itself, so that it knows whether it gave it.
    setFocusPolicy(Qt::TabFocus);
    setAutoFillBackground(false);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    if (M61GLOB && !M61GLOB->FontEdicio.isEmpty())
        setFont(FontEdicioM61());
    if (parPropietari)
        Redistribueix();
}

void tM61EditAdjunts::PosaElements(const QStringList& parElements)
{
    fElements = parElements;
    Redistribueix();
}

void tM61EditAdjunts::AfegeixElement(const QString& parElement)
{
    fElements.append(parElement);
    Redistribueix();
}

// The flag goes with its entry, so that the later ones keep theirs: with the third of three
// selected, removing the first leaves the new second selected. If the selected entry itself goes,
// Redistribueix selects the first.
void tM61EditAdjunts::TreuElement(int parIndex)
{
    if (parIndex < 0 || parIndex >= fElements.size())
        return;
    fElements.removeAt(parIndex);
    if (parIndex < fSeleccio.size())
        fSeleccio.removeAt(parIndex);
    Redistribueix();
}

QString tM61EditAdjunts::DonaNomAdjunt(int parIndex) const
{
    if (parIndex < 0 || parIndex >= fElements.size())
        return {};
    return fElements.at(parIndex).section(kSeparadorDadesAdjunt, 0, 0);
}

bool tM61EditAdjunts::TeObjecte(int parIndex) const
{
    return parIndex >= 0 && parIndex < fSeleccio.size() && fSeleccio.at(parIndex);
}

bool tM61EditAdjunts::TeAlgunObjecte() const
{
    return fSeleccio.contains(true);
}

// Leaves the other flags alone, so a caller that wants a single selection clears them first. The
// signal goes out even when the value doesn't change, and repainting is left to the caller.
void tM61EditAdjunts::PosaSeleccionat(int parIndex, bool parSeleccionat)
{
    if (parIndex < 0 || parIndex >= fSeleccio.size())
        return;
    fSeleccio[parIndex] = parSeleccionat;
    emit OnSelectedChanged(this);
}

int tM61EditAdjunts::AlcadaTextAdjunts() const
{
    return fontMetrics().height();
}

int tM61EditAdjunts::AmpladaNomAdjunt(int parIndex) const
{
    return fontMetrics().horizontalAdvance(DonaNomAdjunt(parIndex));
}

// Walks the entries from the first, deciding before each step whether the next one still fits. In
// a control 200 wide with names of 60, entry 1 fits (60 + 4 + 60 + 50 = 174, under 196) and starts
// at 94; entry 2 would need 264, so it goes back to x = 4 one row below. A name wider than the
// control is not cut, it just gets a row of its own.
QRect tM61EditAdjunts::RectangleElement(int parIndex) const
{
    const int alcada = AlcadaTextAdjunts();
    int x = kMargeAdjunts;
    int y = kMargeAdjunts;
    for (int i = 0; i < parIndex; ++i) {
        if (width() - kMargeAdjunts < AmpladaNomAdjunt(i + 1) + x + AmpladaNomAdjunt(i) + 50) {
            x = kMargeAdjunts;
            y += alcada + kMargeAdjunts;
        } else {
            x += AmpladaNomAdjunt(i) + kEspaiEntreAdjunts;
        }
    }
    // Old rectangle: right and bottom outside it.
    return QRect(QPoint(x, y), QPoint(x + AmpladaNomAdjunt(parIndex) + kEspaiIconaAdjunt - 1, y + alcada - 1));
}

// Gives -1 when nothing is selected, which the arrow keys count on.
int tM61EditAdjunts::PrimerSeleccionatAdjunts() const
{
    return int(fSeleccio.indexOf(true));
}

void tM61EditAdjunts::DesseleccionaTotsAdjunts()
{
    for (bool& seleccionat : fSeleccio)
        seleccionat = false;
}

void tM61EditAdjunts::Redistribueix()
{
    // The flags must match the entries one to one before anything below reads or writes them by
    // index.
    while (fSeleccio.size() < fElements.size())
        fSeleccio.append(false);
    fSeleccio.resize(fElements.size());
    // While the control has the focus, at most one entry stays selected: the first of those that
    // were.
    if (hasFocus()) {
        const int primer = PrimerSeleccionatAdjunts();
        DesseleccionaTotsAdjunts();
        if (primer >= 0)
            fSeleccio[primer] = true;
    }
    if (!TeAlgunObjecte() && !fElements.isEmpty())
        fSeleccio[0] = true;
    update();
    // The rectangle's bottom is its last pixel row, hence the 1 added. With a text height of 15,
    // one row ends at 4 + 15 = 19, and an empty list gives 15 + 4 = 19 too, so both get the same
    // height.
    const int baix = fElements.isEmpty() ? AlcadaTextAdjunts() + kMargeAdjunts
                                         : RectangleElement(int(fElements.size()) - 1).bottom() + 1;
    // The owner refreshes its own controls on this signal, which in practice every change sends.
    if (height() + kMargeAdjunts != baix) {
        resize(width(), baix + kMargeAdjunts);
        emit OnResize(this);
    }
}

void tM61EditAdjunts::SetEnabled(bool parActiu)
{
    setEnabled(parActiu);
    update();
}

void tM61EditAdjunts::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    // Until the first focus the background is the editing colour; after that it is the white set
    // in the constructor. Being disabled overrides both.
    const QColor fons = !isEnabled() ? ColorFonsDesactivatM61()
                        : fPrimerDibuix ? ColorFonsEdicioM61()
                                        : palette().color(QPalette::Window);
    canvas.fillRect(rect(), fons);
    if (QApplication::focusWidget() == this) {
        PintaMarcFocusM61(canvas, rect());
    } else {
        canvas.setPen(Qt::gray);
        // A one pixel outline is drawn just beyond the rectangle's right and bottom edges, so it
        // is shrunk by one to stay inside the control.
        canvas.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    QFont subratllada = font();
    subratllada.setUnderline(true);
    canvas.setFont(subratllada);
    const QColor seleccio = palette().color(QPalette::Highlight);
    for (int i = 0; i < fElements.size(); ++i) {
        const QRect area = RectangleElement(i);
        const QString nom = DonaNomAdjunt(i);
        // The highlight covers the name only; the icon to its left keeps the plain background.
        const QRect areaText(area.left() + kEspaiIconaAdjunt, area.top(), AmpladaNomAdjunt(i), area.height());
        canvas.fillRect(areaText, TeObjecte(i) ? seleccio : fons);
        canvas.setPen(TeObjecte(i) ? Qt::white : Qt::black);
        canvas.drawText(areaText, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, nom);
        const QString nomTipus = nom.section(kSeparadorTipusAdjunt, 0, 0);
        IconaTipusAdjunt(nomTipus).paint(&canvas, QRect(area.left(), area.top(), 16, qMin(16, area.height())));
    }
}

void tM61EditAdjunts::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    // Must be read before setFocus, because focusInEvent selects entry 0 by itself. A first click
    // on entry 2 then switches 2 on and 0 off below, while a click on an entry already selected
    // leaves none selected.
    const bool teniaFocus = hasFocus();
    if (!teniaFocus) {
        setFocus(Qt::MouseFocusReason);
        update();
    }
    const QPoint punt = event->position().toPoint();
    for (int i = 0; i < fElements.size(); ++i) {
        if (!RectangleElement(i).contains(punt))
            continue;
        // The focus entry has just selected item 0: the click that gave it leaves it so.
        if (!(i == 0 && !teniaFocus))
            fSeleccio[i] = !fSeleccio[i];
        for (int j = 0; j < fSeleccio.size(); ++j)
            if (j != i)
                fSeleccio[j] = false;
        emit OnSelectedChanged(this);
        break;
    }
    update();
}

void tM61EditAdjunts::keyPressEvent(QKeyEvent* event)
{
    // Sent before anything else, so that the owner also hears of the arrows consumed here.
    emit OnKeyDown(this, event->key(), event->modifiers());
    // Counted after the signal, as the owner may have changed the entries in answer to it.
    const int darrer = int(fElements.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Right: {
        // With nothing selected, -1 + 1 gives the first entry; on the last one it stays there;
        // with no entries it gives -1 and nothing is touched.
        const int seguent = qMin(PrimerSeleccionatAdjunts() + 1, darrer);
        if (seguent >= 0) {
            DesseleccionaTotsAdjunts();
            PosaSeleccionat(seguent, true);
        }
        update();
        return;
    }
    case Qt::Key_Left: {
        const int anterior = qMax(PrimerSeleccionatAdjunts() - 1, 0);
        // False for an empty list and for a single entry, so no flag is written when there is
        // nowhere to go.
        if (anterior < darrer) {
            DesseleccionaTotsAdjunts();
            PosaSeleccionat(anterior, true);
        }
        update();
        return;
    }
    case Qt::Key_Up:
    // Swallowed, so that the parent doesn't take them for its own navigation.
    case Qt::Key_Down:
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

// The selection is reset to the first entry before OnEnter goes out, so the owner finds it in
// place. OnSelectedChanged is not sent for this.
void tM61EditAdjunts::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    fPrimerDibuix = false;
    DesseleccionaTotsAdjunts();
    if (!fSeleccio.isEmpty())
        fSeleccio[0] = true;
    update();
    emit OnEnter(this);
}

void tM61EditAdjunts::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    // A control without the focus shows no selection until its entries change again.
    DesseleccionaTotsAdjunts();
    update();
    emit OnExit(this);
}

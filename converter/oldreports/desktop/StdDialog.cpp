/*
 * Shows modal message and question boxes whose size follows their text. A dialog is built with its
 * four buttons hidden; the two Mostra functions then set the language, lay out the text, place and
 * show the wanted buttons, centre the window, sound the alert and run it. The text's measured
 * height drives the panel, the window and the button row, so layout has to precede placing and
 * centring. The answer is the modal result of the button used, with Escape and the close box
 * mapped onto those same numbers.
 */
#include "StdDialog.h"

#include "FormTranslation.h"
#include "M61BOTO.h"
#include "M61VGLOB.h"
#include "TM61FDLG.h"
#include "WindowPlacement.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace {

// Buttons start hidden and the caller shows the ones it needs; the key handling later reads which
// are shown to decide what Escape means. The dialog filters their events because the focused
// button receives a key before the dialog does.
template <class Boto>
Boto* CreaBotoStd(TStdDialog* parDialeg, const char* parNom, int parText, const char* parCaption, int parResultat)
{
    auto* boto = new Boto(parDialeg);
    boto->setObjectName(QString::fromLatin1(parNom));
    boto->setProperty("Tag", parText);
    boto->setText(QString::fromUtf8(parCaption));
    boto->ModalResult = parResultat;
    boto->AcceptaFletxes = false;
    boto->hide();
    boto->installEventFilter(parDialeg);
    return boto;
}

// Centred on the main form's monitor: the converter's main form itself lies off the screen.
void CentraStdDialog(QWidget& parDialeg)
{
    // Falls back to the primary screen when there is no active monitor; with no screen at all the
    // dialog stays where it is.
    const QScreen* pantalla = DonaMonitorActiu() ? DonaMonitorActiu() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    const QRect area = pantalla->availableGeometry();
    // Uses the current size, so it must follow the layout. On an area of 1920 x 1040 at 0, 0 the
    // centre is 959, 519 and a 410 x 183 dialog goes to 754, 428.
    parDialeg.move(area.center() - QPoint(parDialeg.width() / 2, parDialeg.height() / 2));
}

}  // namespace

TStdDialog::TStdDialog(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("TStdDialog"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    QFont font(QStringLiteral("VeltronaPR9"));
    font.setPixelSize(12);
    setFont(font);
    setFixedSize(410, 183);

    bAceptar = CreaBotoStd<TM61BotoOkLlarg>(this, "bAceptar", 241, "Aceptar", 1);
    bSi = CreaBotoStd<TM61BotoOkLlarg>(this, "bSi", 243, "Si", 6);
    bCancelar = CreaBotoStd<TM61BotoCancelLlarg>(this, "bCancelar", 242, "Cancelar", 2);
    bNo = CreaBotoStd<TM61BotoCancelLlarg>(this, "bNo", 244, "No", 7);
    // OK shares its place with Yes, and Cancel with No. These are starting positions, moved later
    // to suit the text.
    bAceptar->move(172, 132);
    bSi->move(172, 132);
    bCancelar->move(289, 132);
    bNo->move(289, 132);
    setTabOrder(bSi, bCancelar);
    setTabOrder(bCancelar, bAceptar);
    setTabOrder(bAceptar, bNo);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::NoFrame);
    Panel1->setGeometry(19, 2, 372, 124);
    // A disabled panel keeps the icon and text out of the input, leaving the focus to the buttons.
    Panel1->setEnabled(false);
    ImageIcona = new QLabel(Panel1);
    ImageIcona->setObjectName(QStringLiteral("ImageIcona"));
    ImageIcona->setGeometry(0, 22, 32, 34);
    ImageIcona->setAlignment(Qt::AlignCenter);
    Texto = new QTextEdit(Panel1);
    Texto->setObjectName(QStringLiteral("Texto"));
    Texto->setFrameShape(QFrame::NoFrame);
    Texto->setReadOnly(true);
    Texto->setFocusPolicy(Qt::NoFocus);
    Texto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without scroll bars, text beyond the widget's height could not be reached, which is why
    // PosaText sizes it by the counted lines.
    Texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Texto->viewport()->setAutoFillBackground(false);
    Texto->setStyleSheet(QStringLiteral("QTextEdit { background: transparent; color: palette(window-text); }"));
    Texto->document()->setDocumentMargin(0);
    Texto->setGeometry(49, 32, 323, 80);

    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
}

// Wraps the text at parAmplada and returns the height it needs, 16 pixels a line plus one spare
// line: 3 lines give 64. The widget also moves up by parAmunt on each call, so a second call on
// the same dialog would shift it again.
int TStdDialog::PosaText(const QString& parText, int parAmplada, int parAmunt)
{
    Texto->setPlainText(parText);
    AplicaFormatMissatge(Texto, parAmplada);
    Texto->setLineWrapMode(QTextEdit::FixedPixelWidth);
    Texto->setLineWrapColumnOrWidth(parAmplada);
    Texto->resize(parAmplada, Texto->height());
    // The width must be set before LiniesText counts, since wrapping decides the number of lines.
    Texto->document()->setTextWidth(parAmplada);
    const int alcada = (LiniesText() + 1) * 16;
    Texto->setGeometry(Texto->x(), Texto->y() - parAmunt, parAmplada, alcada);
    return alcada;
}

int TStdDialog::LiniesText() const
{
    QTextDocument* document = Texto->document();
    document->documentLayout();  // lays the blocks out
    int linies = 0;
    // Counts wrapped lines, not paragraphs, and gives an empty paragraph one line: two short lines
    // with a blank between them make 3.
    for (QTextBlock bloc = document->begin(); bloc.isValid(); bloc = bloc.next())
        linies += bloc.layout() ? std::max(1, bloc.layout()->lineCount()) : 1;
    return linies;
}

// Escape answers 1 when OK is the sole choice. With Cancel shown it returns false, and
// keyPressEvent picks the answer.
bool TStdDialog::BotonsKeyDown(int parTecla)
{
    if (parTecla != Qt::Key_Escape)
        return false;
    const bool nomesAcceptar = (!bCancelar->isVisibleTo(this) && !bSi->isVisibleTo(this) && !bNo->isVisibleTo(this))
                               || (bAceptar->isVisibleTo(this) && !bCancelar->isVisibleTo(this));
    if (nomesAcceptar)
        done(1);
    return nomesAcceptar;
}

bool TStdDialog::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parEvent->type() == QEvent::KeyPress && BotonsKeyDown(static_cast<QKeyEvent*>(parEvent)->key()))
        return true;
    return QDialog::eventFilter(parObjecte, parEvent);
}

// Escape is not passed on to QDialog, which would close with 0 instead of one of the button
// results. Cancel is tried before No, and if neither is shown nor OK applies, the key does
// nothing.
void TStdDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Esc with Cancel or No in use is their answer; with only OK, BotonsKeyDown's.
        if (!BotonsKeyDown(event->key())) {
            if (bCancelar->isVisibleTo(this))
                done(2);
            else if (bNo->isVisibleTo(this))
                done(7);
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

// For 3 lines the text is 64 high, the panel 103, the window 194 and the buttons sit at 111. Call
// it once for each dialog, because PosaText shifts the text every time. Horizontal button
// positions are left to the caller.
void DisposaStdDialog(TStdDialog& parDialeg, const QString& parText)
{
    const int alcada = parDialeg.PosaText(parText, 323, 5);
    parDialeg.Panel1->resize(parDialeg.Panel1->width(), alcada + 39);
    parDialeg.setFixedSize(parDialeg.width(), parDialeg.Panel1->height() + 91);
    for (QWidget* boto : {static_cast<QWidget*>(parDialeg.bAceptar), static_cast<QWidget*>(parDialeg.bSi),
                          static_cast<QWidget*>(parDialeg.bCancelar), static_cast<QWidget*>(parDialeg.bNo)})
        boto->move(boto->x(), alcada + 47);
}

namespace {

// The added 1 makes up for QRect::right() naming the last pixel: 19 + 371 + 1 = 391 with the
// standard geometry.
int DretaTextStd(const TStdDialog& parDialeg)
{
    // Texto's right edge in the dialog's coordinates.
    return parDialeg.Panel1->x() + parDialeg.Texto->geometry().right() + 1;
}

void PosaIconaStd(TStdDialog& parDialeg, QStyle::StandardPixmap parIcona)
{
    parDialeg.ImageIcona->setPixmap(parDialeg.style()->standardIcon(parIcona).pixmap(32, 32));
}

}  // namespace

void MostraMissatgeStd(const QString& parTitol, const QString& parMissatge, const TFitxerDLL* parFitxer)
{
    TStdDialog dialeg(QApplication::activeWindow());
    dialeg.SetFitxerIdioma(parFitxer);
    dialeg.setWindowTitle(parTitol);
    DisposaStdDialog(dialeg, parMissatge);
    dialeg.bAceptar->move(DretaTextStd(dialeg) - dialeg.bAceptar->width() + 2, dialeg.bAceptar->y());
    dialeg.bAceptar->show();
    dialeg.bAceptar->setDefault(true);
    CentraStdDialog(dialeg);
    SoAvis(48);
    PosaIconaStd(dialeg, QStyle::SP_MessageBoxWarning);
    dialeg.exec();
}

int MostraPreguntaStd(const QString& parTitol, const QString& parPregunta, int parBotons, const TFitxerDLL* parFitxer)
{
    TStdDialog dialeg(QApplication::activeWindow());
    dialeg.SetFitxerIdioma(parFitxer);
    dialeg.setWindowTitle(parTitol);
    DisposaStdDialog(dialeg, parPregunta);
    const int dreta = DretaTextStd(dialeg);
    const int y = dialeg.bAceptar->y();
    // Leaves 16 pixels between the two: this button ends at dreta - width - 14 and Cancel starts
    // at dreta - width + 2, width being that of Cancel.
    dialeg.bAceptar->move(dreta - dialeg.bCancelar->width() - dialeg.bAceptar->width() - 14, y);
    dialeg.bAceptar->setVisible(parBotons & bsAceptar);
    dialeg.bCancelar->move(dreta - dialeg.bCancelar->width() + 2, y);
    // No takes precedence, as both occupy the same place.
    dialeg.bCancelar->setVisible((parBotons & bsCancelar) && !(parBotons & bsNo));
    dialeg.bSi->move(dialeg.bAceptar->pos());
    dialeg.bSi->setVisible(parBotons & bsSi);
    dialeg.bNo->move(dialeg.bCancelar->pos());
    dialeg.bNo->setVisible(parBotons & bsNo);
    // The first one shown, Yes before OK, answers Enter. isVisibleTo is needed because the dialog
    // is not on screen yet and isVisible would be false.
    for (TM61BotoQ9Llarg* boto : {static_cast<TM61BotoQ9Llarg*>(dialeg.bSi), static_cast<TM61BotoQ9Llarg*>(dialeg.bAceptar)})
        if (boto->isVisibleTo(&dialeg)) {
            boto->setDefault(true);
            boto->setFocus();
            break;
        }
    CentraStdDialog(dialeg);
    SoAvis(64);
    PosaIconaStd(dialeg, QStyle::SP_MessageBoxInformation);
    const int resultat = dialeg.exec();
    // The window's close box ends with Rejected, which is 0, and is reported as Cancel. In a
    // Yes/No question it therefore gives 2, whereas Escape gives 7.
    return resultat == QDialog::Rejected ? 2 : resultat;
}

// TM61EMPBF: the confirmation of a company's deletion offering its duplicate too.

#include "M61EMPB.h"

#include "FormTranslation.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61VGLOB.h"
#include "TM61FDLG.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace {

constexpr int kTextFinestraEMPB = 24600;

}  // namespace

// Builds the dialog at a fixed 420 by 150 with hand-placed controls, which the Qt parents own. The
// Tag properties are set before PosaIdioma is called. The buttons end the dialog with m61r codes,
// so the caller compares exec() with m61r::Ok and reads BorrarDup for the duplicate.
TM61EMPBF::TM61EMPBF(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("M61EMPBF"));
    setProperty("Tag", kTextFinestraEMPB);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    setFixedSize(420, 150);
    Panell = new QFrame(this);
    Panell->setObjectName(QStringLiteral("Panell"));
    Panell->setFrameShape(QFrame::StyledPanel);
    Panell->setGeometry(8, 8, 404, 94);
    ImageIcona = new QLabel(Panell);
    ImageIcona->setObjectName(QStringLiteral("ImageIcona"));
    ImageIcona->setGeometry(14, 14, 32, 32);
    ImageIcona->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    Texto = new QLabel(QStringLiteral("Se va a proceder a borrar el ejercicio -......"), Panell);
    Texto->setObjectName(QStringLiteral("Texto"));
    Texto->setGeometry(60, 18, 336, 20);
    BorrarDup = new TM61CheckBox(Panell);
    BorrarDup->setObjectName(QStringLiteral("BorrarDup"));
    BorrarDup->setText(QStringLiteral("Borrar también el duplicado"));
    BorrarDup->setProperty("Tag", 591);
    BorrarDup->setGeometry(60, 56, 300, 20);
    Ok = new TM61BotoOkLlarg(this);
    Ok->setObjectName(QStringLiteral("Ok"));
    Ok->setProperty("Tag", 241);
    Ok->setGeometry(212, 112, 96, 28);
    Cancel = new TM61BotoCancelLlarg(this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setProperty("Tag", 242);
    Cancel->setGeometry(316, 112, 96, 28);
    connect(Ok, &QAbstractButton::clicked, this, [this] { done(m61r::Ok); });
    connect(Cancel, &QAbstractButton::clicked, this, [this] { done(m61r::Cancel); });
    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    // eventFilter sees the keys of these three controls only; a control added later needs
    // installing here too.
    const QList<QWidget*> controls {BorrarDup, Ok, Cancel};
    for (QWidget* control : controls)
        control->installEventFilter(this);
    Ok->setFocus(Qt::OtherFocusReason);
}

void TM61EMPBF::showEvent(QShowEvent* parEvent)
{
    QDialog::showEvent(parEvent);
    // The screen's geometry carries its own origin, so this also holds on a second monitor. On a
    // 1920x1080 screen at the origin, the centre (959, 539) less the dialog's (209, 74) puts the
    // corner at (750, 465).
    if (QScreen* pantalla = screen())
        move(pantalla->geometry().center() - rect().center());
    // Focus goes back to Ok at each show, so a dialog shown again does not start where it was
    // left.
    Ok->setFocus(Qt::OtherFocusReason);
    SoAvis(48);
}

bool TM61EMPBF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parEvent->type() != QEvent::KeyPress)
        return QDialog::eventFilter(parObjecte, parEvent);
    const int tecla = static_cast<QKeyEvent*>(parEvent)->key();
    // Enter on the box only moves on to Ok. Returning true stops the key here; passed on, it could
    // reach the dialog's own Enter handling and answer the question at once.
    if (parObjecte == BorrarDup && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
        Ok->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Backspace is the way back from either button to the box.
    if ((parObjecte == Ok || parObjecte == Cancel) && tecla == Qt::Key_Backspace) {
        BorrarDup->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QDialog::eventFilter(parObjecte, parEvent);
}

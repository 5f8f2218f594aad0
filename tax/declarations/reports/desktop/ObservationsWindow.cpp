/*
 * Runs the modal editor of a return's observations. The constructor builds the controls,
 * FormCreate fills them from fLogica, and accepting replaces Opcions with the set fLogica returns.
 * fMemoActiu tells whether the user is in the memo or on the accept button; the handlers that
 * change it call RefrescaBotonsSegonsPosicio afterwards, so that the button bar follows the
 * position.
 */
#include "ObservationsWindow.h"

#include "M72.GLOB.h"
#include "Memo.h"
#include "PassiveControls.h"

#include <QEvent>

namespace {

// Red is the low byte, the reverse of Qt's own packed order: 0xEA7500 gives red 0, green 117 and
// blue 234. The top byte is ignored.
QColor ColorOpcio(quint32 parColor)
{
    // Stored as $00BBGGRR.
    return QColor(int(parColor & 0xFF), int((parColor >> 8) & 0xFF), int((parColor >> 16) & 0xFF));
}

}  // namespace

TTXDeclaracionsObs::TTXDeclaracionsObs(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72FinestraAmbBotonsF(aOwner, parNumFinestra, parOpcions), fLogica(parOpcions)
{
    setObjectName(QStringLiteral("TTXDeclaracionsObs"));
    resize(560, 360);
    Titol = new tM72Label(this);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setText(QStringLiteral("Observaciones"));
    Titol->setFont(QFont(QStringLiteral("Tahoma"), 10, QFont::Bold));
    Titol->setGeometry(12, 8, 400, 20);
    Memo = new tM72Memo(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setGeometry(12, 32, 536, 260);
    // Watching both controls keeps fMemoActiu right when focus moves by mouse or Tab and not
    // through the bar's buttons.
    Memo->installEventFilter(this);
    BotoINT->installEventFilter(this);
    connect(BotoINT, &QAbstractButton::clicked, this, &TTXDeclaracionsObs::BotoINTClick);
    connect(BotoESC, &QAbstractButton::clicked, this, &TTXDeclaracionsObs::BotoESCClick);
    connect(BotoFIN, &QAbstractButton::clicked, this, &TTXDeclaracionsObs::BotoFINClick);
    connect(BotoINI, &QAbstractButton::clicked, this, &TTXDeclaracionsObs::BotoINIClick);
}

void TTXDeclaracionsObs::FormCreate()
{
    TM72FinestraAmbBotonsF::FormCreate();
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, ColorOpcio(fLogica.ColorTitol()));
    Titol->setPalette(paleta);
    setWindowTitle(fLogica.Caption(TextPrograma(25700)));
    Memo->setPlainText(fLogica.Observacio());
    Memo->setFocus();
    // Set here directly because Qt sends FocusIn only once the window is active.
    fMemoActiu = true;
    RefrescaBotonsSegonsPosicio();
}

void TTXDeclaracionsObs::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72FinestraAmbBotonsF::fPreparaSetPosicio(parModificacions);
    tTXDeclaracionsObs_B::PreparaBotons(parModificacions, fMemoActiu, Acces());
}

bool TTXDeclaracionsObs::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (parObjecte == Memo || parObjecte == BotoINT)) {
        fMemoActiu = parObjecte == Memo;
        RefrescaBotonsSegonsPosicio();
    }
    // The event is only observed; passing it on lets the control still handle its focus.
    return TM72FinestraAmbBotonsF::eventFilter(parObjecte, event);
}

void TTXDeclaracionsObs::BotoINTClick()
{
    // The options must be replaced before done() ends the modal run, as the caller reads them
    // afterwards.
    Opcions = fLogica.Accepta(Memo->toPlainText());
    done(mr::Ok);
}

void TTXDeclaracionsObs::BotoESCClick()
{
    done(mr::Cancel);
}

void TTXDeclaracionsObs::BotoFINClick()
{
    // Enabled first, because Qt gives no focus to a disabled widget.
    BotoINT->setEnabled(true);
    fMemoActiu = false;
    BotoINT->setFocus();
    RefrescaBotonsSegonsPosicio();
}

void TTXDeclaracionsObs::BotoINIClick()
{
    // The access level is checked here too, so a direct call cannot put a read-only user back in
    // the memo.
    if (!tTXDeclaracionsObs_B::PotRectificar(Acces()))
        return;
    fMemoActiu = true;
    Memo->setFocus();
    Memo->selectAll();
    RefrescaBotonsSegonsPosicio();
}

bool TTXDeclaracionsObs::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (TM72FinestraAmbBotonsF::FormKeyDown(parTecla, parModificadors))
        return true;
    // Backspace goes back only from outside the memo, where it has to keep deleting text. With
    // BotoINI disabled the key is reported as not handled.
    if (parTecla == VK::Retroces && !fMemoActiu && BotoINI->isEnabled()) {
        BotoINI->click();
        return true;
    }
    return false;
}

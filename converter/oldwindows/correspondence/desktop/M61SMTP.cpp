// The progress window of the old framework's SMTP sender.
#include "M61SMTP.h"

#include "M61BOTO.h"
#include "M61VGLOB.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace {

constexpr int kTextCaptionSMTP = 1450;
constexpr int kTextEstatSMTP = 1451;
constexpr int kTextEnProcesSMTP = 1452;
constexpr int kTextNoEnviatSMTP = 1453;
constexpr int kTextEnviatSMTP = 1454;
constexpr int kTextSenseDetallsSMTP = 1455;
constexpr int kTextMostraDetallsSMTP = 1456;
constexpr int kTextDetallsSMTP = 1458;
constexpr int kTextNoEnviatSenseDadesSMTP = 1459;
constexpr int kTextHintAcceptarSMTP = 366;
constexpr int kAlcadaSenseDetallsSMTP = 172;
constexpr int kAlcadaAmbDetallsSMTP = 314;
constexpr int kAmpladaSMTP = 520;

// Gives the caption stored under a number, or the Spanish text passed in when the globals object
// does not exist yet or the stored caption is empty. The window can therefore be built before
// M61GLOB is set, and no label is left blank.
QString TexteSMTP(int parNumero, const QString& parDefecte)
{
    const QString text = M61GLOB ? TexteSenseHintM61(parNumero) : QString();
    return text.isEmpty() ? parDefecte : text;
}

QString HintSMTP(int parNumero, const QString& parDefecte)
{
    const QString text = M61GLOB ? HintM61(parNumero) : QString();
    return text.isEmpty() ? parDefecte : text;
}

QLabel* EtiquetaSMTP(QWidget* parPare, const char* parNom, const QString& parText, const QRect& parLloc)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(QString::fromLatin1(parNom));
    etiqueta->setGeometry(parLloc);
    return etiqueta;
}

}  // namespace

TM61SMTPF::TM61SMTPF(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("M61SMTPF"));
    // CustomizeWindowHint turns off the default title bar buttons, so only the title is left and
    // the frame offers no close button. Other ways of closing are caught by closeEvent and
    // keyPressEvent.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    QFont font(QStringLiteral("VeltronaPR9"));
    font.setPixelSize(12);
    setFont(font);
    const QString caption = TexteSMTP(kTextCaptionSMTP, QStringLiteral("Envío de Correo Electrónico"));
    setWindowTitle(caption);

    Titol = EtiquetaSMTP(this, "Titol", caption, QRect(19, 8, 482, 26));
    QFont fontTitol = font;
    fontTitol.setPixelSize(19);
    fontTitol.setBold(true);
    Titol->setFont(fontTitol);
    QPalette paleta = Titol->palette();
    // $EA7500 ($BBGGRR).
    paleta.setColor(QPalette::WindowText, QColor(0x00, 0x75, 0xEA));
    Titol->setPalette(paleta);

    LEstado = EtiquetaSMTP(this, "LEstado", TexteSMTP(kTextEstatSMTP, QStringLiteral("Estado")) + u':',
                           QRect(19, 46, 80, 18));
    LblInfo = EtiquetaSMTP(this, "LblInfo", TexteSMTP(kTextEnProcesSMTP, QStringLiteral("Operación en proceso")),
                           QRect(100, 38, 401, 34));
    // An outcome of two lines has room.
    LblInfo->setWordWrap(true);
    LblInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label2 = EtiquetaSMTP(this, "Label2", QStringLiteral("Procesado:"), QRect(19, 82, 80, 18));
    BarraProgres = new QProgressBar(this);
    BarraProgres->setObjectName(QStringLiteral("BarraProgres"));
    BarraProgres->setGeometry(100, 82, 401, 18);
    BarraProgres->setRange(0, 100);
    BarraProgres->setValue(0);
    LabelDet = EtiquetaSMTP(this, "LabelDet", TexteSMTP(kTextDetallsSMTP, QStringLiteral("Detalles")) + u':',
                            QRect(19, 124, 200, 18));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, kAmpladaSMTP, kAlcadaAmbDetallsSMTP);
    // The panel covers the whole expanded window and is created after the labels and the bar, so
    // it would be stacked over them. Lowering it keeps them visible.
    Panel1->lower();
    Detalls = new QPlainTextEdit(Panel1);
    Detalls->setObjectName(QStringLiteral("Detalls"));
    Detalls->setReadOnly(true);
    Detalls->setGeometry(19, 143, 482, 111);
    Detalls->setLineWrapMode(QPlainTextEdit::NoWrap);

    BtnDetalles = new TM61Boto2Lin(this);
    BtnDetalles->setObjectName(QStringLiteral("BtnDetalles"));
    BtnDetalles->PosaCaptionLlGran(QStringLiteral("D"));
    BtnDetalles->PosaCaption2Lin(QStringLiteral("Mostrar#Detalles"));
    // The size has to be settled here, because BtnDetallesClick places both buttons from their
    // heights and is called at the end of the constructor.
    BtnDetalles->resize(BtnDetalles->sizeHint());
    connect(BtnDetalles, &QAbstractButton::clicked, this, &TM61SMTPF::BtnDetallesClick);

    BtnFi = new TM61BotoAceptar(this);
    BtnFi->setObjectName(QStringLiteral("BtnFi"));
    BtnFi->setText(QStringLiteral("OK"));
    BtnFi->setToolTip(HintSMTP(kTextHintAcceptarSMTP, TexteSMTP(kTextHintAcceptarSMTP, QStringLiteral("Aceptar"))));
    // The enabled state of this button is the window's only record that the send has ended:
    // Acabat, closeEvent and keyPressEvent all read it, and EnviamentAcabat sets it. Enabling it
    // anywhere else would let the window close in the middle of a send.
    BtnFi->setEnabled(false);
    connect(BtnFi, &QAbstractButton::clicked, this, &TM61SMTPF::BtnFiClick);

    setFixedWidth(kAmpladaSMTP);
    // Toggled once from "shown": the details start hidden.
    DetallsVisibles = true;
    BtnDetallesClick();
}

TM61SMTPF::~TM61SMTPF() = default;

// Flips the details and then derives everything from the new state: captions, visibility, window
// height and button positions. In the captions '#' marks the break between the button's two lines,
// so it becomes a blank for the plain text and the hint.
void TM61SMTPF::BtnDetallesClick()
{
    DetallsVisibles = !DetallsVisibles;
    const int text = DetallsVisibles ? kTextSenseDetallsSMTP : kTextMostraDetallsSMTP;
    const QString caption = TexteSMTP(text, DetallsVisibles ? QStringLiteral("Sin#Detalles") : QStringLiteral("Mostrar#Detalles"));
    BtnDetalles->setText(QString(caption).replace(u'#', u' '));
    BtnDetalles->PosaCaption2Lin(caption);
    BtnDetalles->setToolTip(HintSMTP(text, QString(caption).replace(u'#', u' ')));
    LabelDet->setVisible(DetallsVisibles);
    Detalls->setVisible(DetallsVisibles);
    const int alcada = DetallsVisibles ? kAlcadaAmbDetallsSMTP : kAlcadaSenseDetallsSMTP;
    setFixedHeight(alcada);
    // The buttons stay at the bottom of the window.
    const int dalt = alcada - 8 - qMax(BtnDetalles->height(), BtnFi->height());
    BtnDetalles->move(19, dalt);
    // Half the difference in height centres OK on the details button. With a details button 40
    // high and an OK 30 high, OK lies 5 pixels lower.
    BtnFi->move(kAmpladaSMTP - 19 - BtnFi->width(), dalt + (BtnDetalles->height() - BtnFi->height()) / 2);
}

void TM61SMTPF::BtnFiClick()
{
    accept();
}

void TM61SMTPF::NetejaDetalls()
{
    Detalls->clear();
}

void TM61SMTPF::AfegeixDetall(const QString& parLinia)
{
    Detalls->appendPlainText(parLinia);
}

// Only mode 1 with a positive total changes the bar. A total of 0 must not reach setRange, since a
// range of 0 to 0 turns a QProgressBar into a busy indicator. Totals beyond the int range are cut:
// 3000000000 becomes 2147483647.
void TM61SMTPF::IniciProgres(int parMode, qint64 parTotal)
{
    if (parMode == 1 && parTotal > 0) {
        BarraProgres->setRange(0, int(qMin<qint64>(parTotal, INT_MAX)));
        BarraProgres->setValue(0);
    }
}

// The position is held at the maximum because QProgressBar ignores a value outside its range,
// which would leave the bar standing short of its end.
void TM61SMTPF::AvancaProgres(int parMode, qint64 parPosicio)
{
    if (parMode == 1)
        BarraProgres->setValue(int(qMin<qint64>(parPosicio, BarraProgres->maximum())));
}

void TM61SMTPF::FiProgres(int)
{
    BarraProgres->setValue(BarraProgres->maximum());
}

// The state number is not used; the text joins the exchange's lines in the details.
void TM61SMTPF::AfegeixEstat(int, const QString& parText)
{
    Detalls->appendPlainText(parText);
}

// Fills the bar whatever the outcome, shows the result and unlocks OK. OK is enabled before done()
// so that MostraModal, if it is called afterwards, finds both the finished state and the Accepted
// result. A send from the queue closes by itself on success, and also on failure when the window
// is not meant to be shown.
void TM61SMTPF::EnviamentAcabat(bool parCorrecte, bool parDadesCompletes)
{
    FiProgres(1);
    if (parCorrecte)
        LblInfo->setText(TexteSMTP(kTextEnviatSMTP, QStringLiteral("Mensaje enviado correctamente.")));
    else if (parDadesCompletes)
        LblInfo->setText(TexteSMTP(kTextNoEnviatSMTP, QStringLiteral("No se ha podido enviar el mensaje.")));
    else
        LblInfo->setText(TexteSMTP(kTextNoEnviatSenseDadesSMTP, QStringLiteral("No se ha podido enviar el mensaje.")));
    BtnFi->setEnabled(true);
    if (isVisible())
        BtnFi->setFocus();
    if (EnviamentDesDeCua && (parCorrecte || !MostraFinestraEnviament))
        done(QDialog::Accepted);
}

void TM61SMTPF::MostraModal()
{
    // A send that ended before the window came up and closes by itself is not shown at all.
    if (Acabat() && EnviamentDesDeCua && result() == QDialog::Accepted)
        return;
    // exec() shows the window again and resets the result, so calling it after an automatic close
    // would make the user confirm a send that is already over.
    exec();
}

bool TM61SMTPF::Acabat() const
{
    return BtnFi->isEnabled();
}

void TM61SMTPF::closeEvent(QCloseEvent* parEvent)
{
    if (!BtnFi->isEnabled()) {
        parEvent->ignore();
        return;
    }
    QDialog::closeEvent(parEvent);
}

// Enter and Escape are consumed even while the send runs. Passed on to QDialog, Escape would
// reject the dialog; here it clicks OK instead, so both keys end in accept().
void TM61SMTPF::keyPressEvent(QKeyEvent* parEvent)
{
    if (parEvent->key() == Qt::Key_Return || parEvent->key() == Qt::Key_Enter) {
        if (BtnFi->isEnabled())
            BtnFi->click();
        return;
    }
    // The window closes only through its OK button, once the send has ended.
    if (parEvent->key() == Qt::Key_Escape) {
        if (BtnFi->isEnabled())
            BtnFi->click();
        return;
    }
    QDialog::keyPressEvent(parEvent);
}

// The hook builds a new window at each call and hands its ownership to the caller, so no progress
// or details carry over from one message to the next.
void InstallaFinestraEnviamentSMTP()
{
    OnCreaFinestraEnviamentSMTP = [] { return std::make_unique<TM61SMTPF>(); };
}

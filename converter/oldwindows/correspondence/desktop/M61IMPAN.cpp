#include "M61IMPAN.h"

#include "FormTranslation.h"
#include "M61BOTO.h"
#include "M61HELP3F.h"
#include "M61VGLOB.h"
#include "TM61FDLG.h"
#include "WindowOpening.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

// The current framework's capture and print of the screen (m72/finestres/desktop): its header
// brings the current button pictures, whose names the old ones share, so only these two are named.
QImage CapturaPantalla();
QRect ImprimeixCaptura(const QImage& parCaptura, QPrinter& parImpressora, const QString& parTitol);

TM61ImpPanF* FinestraImpressioPantalla = nullptr;

namespace {

constexpr int kTextTitolImpressioPantalla = 1130;
constexpr int kTextExplicacioImpressioPantalla = 1131;
constexpr int kAmpladaTextImpPan = 323;

int LiniesTextImpPan(QTextEdit& parText)
{
    int linies = 0;
    for (QTextBlock bloc = parText.document()->begin(); bloc.isValid(); bloc = bloc.next())
        linies += bloc.layout() ? qMax(1, bloc.layout()->lineCount()) : 1;
    return qMax(1, linies);
}

}  // namespace

TM61ImpPanF::TM61ImpPanF(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("M61IMPANF"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    setWindowTitle(TexteSenseHintM61(kTextTitolImpressioPantalla));
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    ImageIcona = new QLabel(Panel1);
    ImageIcona->setObjectName(QStringLiteral("ImageIcona"));
    Texto = new QTextEdit(Panel1);
    Texto->setObjectName(QStringLiteral("Texto"));
    Texto->setReadOnly(true);
    Texto->setFrameShape(QFrame::NoFrame);
    Texto->setFocusPolicy(Qt::NoFocus);
    Texto->viewport()->setAutoFillBackground(false);
    Texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Texto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Ok = new TM61BotoOkLlarg(this);
    Ok->setObjectName(QStringLiteral("Ok"));
    Ok->setText(QStringLiteral("Aceptar"));
    Ok->setProperty("Tag", 241);
    Cancel = new TM61BotoCancelLlarg(this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setText(QStringLiteral("Cancelar"));
    Cancel->setProperty("Tag", 242);
    // The arrow keys stay with the dialog.
    Ok->AcceptaFletxes = false;
    Cancel->AcceptaFletxes = false;
    connect(Ok, &QAbstractButton::clicked, this, [this] { OkClick(); });
    connect(Cancel, &QAbstractButton::clicked, this, [this] { done(m61r::Cancel); });
    FormCreate();
}

TM61ImpPanF::~TM61ImpPanF() = default;

QPrinter& TM61ImpPanF::Impressora()
{
    if (!fImpressora)
        fImpressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *fImpressora;
}

void TM61ImpPanF::FormCreate()
{
    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    BuidaReferenciesFinestres();
    Texto->setPlainText(TexteSenseHintM61(kTextExplicacioImpressioPantalla));
    AplicaFormatMissatge(Texto, kAmpladaTextImpPan);
    Texto->document()->setTextWidth(kAmpladaTextImpPan);
    const int alcadaText = 16 * (LiniesTextImpPan(*Texto) + 1);
    Texto->setGeometry(64, 12 - 5, kAmpladaTextImpPan, alcadaText);
    ImageIcona->setGeometry(16, 12, 32, 32);
    ImageIcona->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    Panel1->setGeometry(8, 8, 394, alcadaText + 39);
    const int filaBotons = alcadaText + 47;
    Ok->setGeometry(410 - 2 * 110 - 16, filaBotons, 110, 30);
    Cancel->setGeometry(410 - 110 - 8, filaBotons, 110, 30);
    // The old form was 91 pixels higher than the panel, its caption and borders included; here the
    // frame is the window system's, so the client area ends 12 pixels below the buttons.
    setFixedSize(410, filaBotons + 30 + 12);
    // The monitor as it was before the panel shows.
    CapturaPantalla = ::CapturaPantalla();
    if (QScreen* monitor = DonaMonitorActiu()) {
        if (!CapturaPantalla.isNull() && CapturaPantalla.size() != monitor->geometry().size())
            CapturaPantalla = CapturaPantalla.scaled(monitor->geometry().size());
    }
    // Its own size, placed when it shows (the opening places windows by the framework's rules).
    setProperty("Position", M61GLOB && M61GLOB->NomPrograma.isEmpty() ? int(poMainFormCenter) : int(poDesigned));
    if (AjudaPrincipal && AjudaPrincipal->isVisible()) {
        setWindowFlag(Qt::WindowStaysOnTopHint);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }
    Ok->setFocus(Qt::OtherFocusReason);
}

void TM61ImpPanF::showEvent(QShowEvent* parEvent)
{
    QDialog::showEvent(parEvent);
    if (AjudaPrincipal && AjudaPrincipal->isVisible()) {
        move(0, 0);
    } else if (M61GLOB && M61GLOB->NomPrograma.isEmpty() && FinestraPrincipalM61()) {
        move(FinestraPrincipalM61()->geometry().center() - rect().center());
    } else if (QScreen* monitor = DonaMonitorActiu()) {
        move(monitor->availableGeometry().center() - rect().center());
    }
    Ok->setFocus(Qt::OtherFocusReason);
}

void TM61ImpPanF::OkClick()
{
    Ok->setEnabled(false);
    Cancel->setEnabled(false);
    QCoreApplication::processEvents();
    // The whole printable width at 640 by 480, whatever the monitor's proportion; the document
    // ends also when drawing fails.
    UltimDesti = ImprimeixCaptura(CapturaPantalla, Impressora(), TexteSenseHintM61(kTextTitolImpressioPantalla));
    done(m61r::Ok);
}

void ImprimeixPantallaM61()
{
    if (FinestraImpressioPantalla)
        return;
    ExecutaFinestraModal(FinestraImpressioPantalla, 0);
    FinestraImpressioPantalla = nullptr;
}

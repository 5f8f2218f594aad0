/*
 * Builds a modal message box around a text and answers which button closed it. The constructor
 * creates the buttons hidden and disabled, except the help one, which is made on demand; Prepara
 * then fills in the text, takes the geometry from DisposicioFDLG and reveals the buttons it lists.
 * When the dialog appears, showEvent places it and sets the focus from the button mask Prepara
 * kept, so Prepara has to run before the dialog is shown. MostraMissatge goes through these steps
 * in order, and both the numbered-text variant and the installed hook end in it.
 */
#include "TM61FDLG.h"

#include "FormTranslation.h"
#include "LanguageTexts.h"
#include "M61VGLOB.h"
#include "M72.Defs.FuncionsEscriptori.h"
#include "OldMessages.h"
#include "WindowPlacement.h"
#include "CurrentFrameworkBridge.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace {

// The box itself is made far wider than Panel1, which clips it. What remains visible is the
// panel's width less the box's left offset: 372 - 49 = 323, the wrapping width below.
constexpr int kAmpladaTextSenseTall = 3000;
// The part of the text box the window shows: where a long line wraps.
constexpr int kAmpladaTextVisible = 323;

// The lines the text takes once wrapped at the shown width.
int LiniesVisibles(QTextEdit& parTexto)
{
    QTextDocument& document = *parTexto.document();
    // Setting the width makes the document lay itself out again, so the line counts read below
    // belong to this width and not to an earlier one.
    document.setTextWidth(kAmpladaTextVisible);
    int linies = 0;
    // A block counts as one line at least, so an empty line keeps its height: blocks laid out in
    // 1, 0 and 2 lines add up to 4.
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next())
        linies += bloc.layout() ? std::max(1, bloc.layout()->lineCount()) : 1;
    return linies;
}

// icCap would fall into the default and come back as the warning picture, so Prepara tests for it
// before calling.
QStyle::StandardPixmap PixmapIcona(tM61IconaFDLG parIcona)
{
    switch (parIcona) {
    case icError: return QStyle::SP_MessageBoxCritical;
    case icInformacio: return QStyle::SP_MessageBoxInformation;
    default: return QStyle::SP_MessageBoxWarning;
    }
}

// Works for a button class that has ModalResult and AcceptaFletxes. The parent owns the button,
// which can be neither seen nor focused until Prepara enables and shows it.
template <class Boto>
Boto* CreaBoto(QWidget* parPare, const char* parNom, int parResultat)
{
    auto* boto = new Boto(parPare);
    boto->setObjectName(QString::fromLatin1(parNom));
    boto->ModalResult = parResultat;
    boto->AcceptaFletxes = false;  // the arrow keys move the focus between the buttons
    boto->hide();
    boto->setEnabled(false);
    return boto;
}

// With no screen at all the answer is 1024, wide enough that the constructor chooses neither of
// its narrow layouts.
int AmpladaPantalla(const QWidget* parFinestra)
{
    const QScreen* pantalla = parFinestra->screen() ? parFinestra->screen() : QGuiApplication::primaryScreen();
    return pantalla ? pantalla->geometry().width() : 1024;
}

}  // namespace

TM61FDLG::TM61FDLG(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("TM61FDLG"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("VeltronaPR9"));
    font.setPixelSize(12);
    setFont(font);
    setFixedSize(410, 183);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::NoFrame);
    Panel1->setGeometry(19, 0, 372, 124);
    ImageIcona = new QLabel(Panel1);
    ImageIcona->setObjectName(QStringLiteral("ImageIcona"));
    ImageIcona->setGeometry(0, 22, 32, 34);
    ImageIcona->setAlignment(Qt::AlignCenter);
    Texto = new QTextEdit(Panel1);
    Texto->setObjectName(QStringLiteral("Texto"));
    Texto->setFrameShape(QFrame::NoFrame);
    Texto->setReadOnly(true);
    // The text never takes the focus, so the keyboard stays with the buttons.
    Texto->setFocusPolicy(Qt::NoFocus);
    // Texts carry their own line breaks; a line longer than the box wraps at its width rather than
    // being cut off at the right edge.
    Texto->setLineWrapMode(QTextEdit::FixedPixelWidth);
    Texto->setLineWrapColumnOrWidth(kAmpladaTextVisible);
    Texto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Texto->viewport()->setAutoFillBackground(false);
    Texto->setStyleSheet(QStringLiteral("QTextEdit { background: transparent; }"));
    Texto->document()->setDocumentMargin(0);
    Texto->setGeometry(49, 32, 323, 80);

    // Tab order: Retry, OK, Cancel, Yes, No, go back.
    Retry = CreaBoto<TM61BotoRetryLlarg>(this, "Retry", m61r::Reintentar);
    Ok = CreaBoto<TM61BotoOkLlarg>(this, "Ok", m61r::Ok);
    Cancel = CreaBoto<TM61BotoCancelLlarg>(this, "Cancel", m61r::Cancel);
    Yes = CreaBoto<TM61BotoOkLlarg>(this, "Yes", m61r::Si);
    Yes->setProperty("Tag", 243);
    // These fixed texts are in place before PosaIdioma runs below, so the button still has a
    // caption when there is no language to translate with.
    Yes->setText(QStringLiteral("Si"));
    No = CreaBoto<TM61BotoCancelLlarg>(this, "No", m61r::No);
    No->setProperty("Tag", 244);
    No->setText(QStringLiteral("No"));
    // Gives the same result as Retry, so a caller cannot tell the two buttons apart by the answer.
    Ignore = CreaBoto<TM61BotoRetryLlarg>(this, "Ignore", m61r::Reintentar);
    Ignore->setProperty("Tag", 240);
    Ignore->setText(QStringLiteral("Regresar"));
    setTabOrder(Retry, Ok);
    setTabOrder(Ok, Cancel);
    setTabOrder(Cancel, Yes);
    setTabOrder(Yes, No);
    setTabOrder(No, Ignore);

    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    // The comparison needs the full width of 410 and so comes before the form shrinks to 240. A
    // screen 320 wide gives the compact form; one 480 wide keeps the full layout and only changes
    // the font.
    Compacte = AmpladaPantalla(this) < width();
    if (Compacte) {
        QFont compacta(QStringLiteral("Tahoma"));
        compacta.setPointSize(10);
        setFont(compacta);
        setFixedSize(240, 156);
        Panel1->resize(298, 83);
        ImageIcona->move(0, 11);
        Texto->setGeometry(46, 19, Texto->width(), 70);
    } else if (AmpladaPantalla(this) < 640) {
        QFont petita(QStringLiteral("VeltronaPR10"));
        petita.setPointSize(10);
        setFont(petita);
    }
}

// Asking for fdAjuda creates the button the first time, so the pointer returned is never null. A
// value outside the cases falls back to OK.
TM61BotoQ9Llarg* TM61FDLG::BotoDe(tM61BotoFDLG parBoto)
{
    switch (parBoto) {
    case fdAjuda: CreaAjuda(); return Help;
    case fdOk: return Ok;
    case fdSi: return Yes;
    case fdNo: return No;
    case fdCancel: return Cancel;
    case fdReintentar: return Retry;
    case fdRegresar: return Ignore;
    }
    return Ok;
}

void TM61FDLG::CreaAjuda()
{
    if (Help)
        return;
    Help = new TM61BotoQ9Llarg(this);
    Help->setObjectName(QStringLiteral("Help"));
    Help->AcceptaFletxes = false;
    Help->setProperty("Tag", 367);
    Help->setText(M61GLOB ? M61GLOB->Texte(367) : QString());
    if (Help->text().isEmpty())
        Help->setText(QStringLiteral("Ayuda"));
    // The context is read at the click and not when the button is made, which lets MostraMissatge
    // set ContextAjuda after Prepara. Help only calls the hook and does not close the dialog here.
    connect(Help, &QPushButton::clicked, this, [this] {
        if (OnMostraAjudaContext)
            OnMostraAjudaContext(ContextAjuda);
    });
    setTabOrder(Ignore, Help);
}

void TM61FDLG::Prepara(const QString& parText, tM61TipusMissatge parTipus, quint16 parBotons)
{
    // Kept because showEvent and keyPressEvent later choose the focused button and the Escape
    // answer from the same mask.
    fBotons = parBotons;
    Texto->clear();
    Texto->append(parText);
    Texto->resize(kAmpladaTextSenseTall, Texto->height());
    AplicaFormatMissatge(Texto, kAmpladaTextSenseTall);
    // Measured after the markup is applied, so the formatted text is what counts. The larger of
    // the two line counts wins: a long line that wraps into three needs the height of three, even
    // if the text has no break of its own.
    fDisposicio = DisposicioFDLG(parTipus, parBotons,
                                 std::max(NombreLiniesFDLG(Texto->toPlainText().replace(u'\n', u'\r')), LiniesVisibles(*Texto)),
                                 Compacte);
    // The compact form keeps the heights and the text position the constructor gave it; only the
    // buttons below follow the computed layout.
    if (!Compacte) {
        Texto->setGeometry(Texto->x(), fDisposicio.TopText, kAmpladaTextSenseTall, fDisposicio.AlcadaText);
        Panel1->resize(Panel1->width(), fDisposicio.AlcadaPanell);
        setFixedSize(width(), fDisposicio.AlcadaFinestra);
    } else {
        Texto->setFixedWidth(kAmpladaTextSenseTall);
    }
    for (const tM61PosicioBotoFDLG& posicio : fDisposicio.Botons) {
        TM61BotoQ9Llarg* boto = BotoDe(posicio.Boto);
        boto->setGeometry(posicio.Left, fDisposicio.TopBotons, fDisposicio.AmpladaBoto, fDisposicio.AlcadaBoto);
        boto->setEnabled(true);
        boto->show();
    }
    // With Cancel shown, Escape is Cancel's and No is a plain button; with No, Cancel has no glyph.
    if (parBotons & m61b::No)
        Cancel->MostraGlyph(false);
    // The label is set even for icCap, with an empty pixmap, so that no earlier icon stays on it.
    fIcona = IconaFDLG(parTipus, parBotons);
    ImageIcona->setPixmap(fIcona == icCap ? QPixmap() : style()->standardIcon(PixmapIcona(fIcona)).pixmap(32, 32));
    // A zero code means the kind has no sound. The sound starts here, before the dialog is on the
    // screen.
    if (const int so = SoFDLG(parTipus))
        SoAvis(so);
}

void TM61FDLG::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the main window outside a complementary program, else on the screen.
    QWidget* principal = FinestraPrincipalM61();
    QRect sobre;
    // A main window is used only when all the conditions hold. If there is no screen either, the
    // rectangle stays invalid and the dialog is left where it is.
    if (!Compacte && principal && principal != this && M61GLOB && M61GLOB->CodiComplement.isEmpty())
        sobre = principal->frameGeometry();
    else if (screen())
        sobre = screen()->availableGeometry();
    // For a 410 by 183 form on an area of 1024 by 768 starting at 0, 0, the centre is 511, 383 and
    // the form goes to 306, 292.
    if (sobre.isValid())
        move(sobre.center() - QPoint(width() / 2, height() / 2));
    BotoDe(BotoEnfocatFDLG(fBotons))->setFocus(Qt::OtherFocusReason);
}

void TM61FDLG::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Plain Escape never reaches QDialog, which would reject the dialog and so answer Cancel
        // whatever the buttons are. A result of 0 means Escape does nothing.
        if (const int resultat = ResultatEscapadaFDLG(fBotons))
            done(resultat);
        return;
    }
    QDialog::keyPressEvent(event);
}

quint16 MostraMissatge(const QString& parText, tM61TipusMissatge parTipus, quint16 parBotons, int parContextAjuda,
                       const QString& parTitol)
{
    TM61FDLG dialeg(QApplication::activeWindow());
    dialeg.Prepara(parText, parTipus, parBotons);
    dialeg.ContextAjuda = parContextAjuda;
    dialeg.setProperty("HelpContext", parContextAjuda);
    dialeg.setWindowTitle(parTitol);
    // Closed by its close box, the dialog answers Cancel.
    const int resultat = dialeg.exec();
    // QDialog::Rejected is 0, a value no button should use as its result. So 0 becomes
    // m61r::Cancel, while a button's own result passes through unchanged.
    return quint16(resultat == QDialog::Rejected ? m61r::Cancel : resultat);
}

quint16 MostraMissatgeIdioma(int parText, tM61TipusMissatge parTipus, quint16 parBotons, int parContextAjuda, int parTitol)
{
    // Without M61GLOB both strings are empty, yet the dialog still opens and waits for an answer.
    const QString titol = M61GLOB ? M61GLOB->Texte(parTitol) : QString();
    const QString text = M61GLOB ? M61GLOB->Texte(parText) : QString();
    return MostraMissatge(text, parTipus, parBotons, parContextAjuda, titol);
}

void AplicaFormatMissatge(QTextEdit* parCaixa, int parAmplada)
{
    FormataTextMarques(parCaixa, parAmplada);
}

void SoAvis(int parCodi)
{
    AvisSonor(parCodi);
}

void InstallaDialegMissatges()
{
    // The hook carries plain integers, so the kind and the mask are cast back here; the mask keeps
    // its low 16 bits.
    OnMostraMissatge = [](const QString& parText, int parTipus, int parBotons, int parAjuda, const QString& parTitol) {
        return int(MostraMissatge(parText, tM61TipusMissatge(parTipus), quint16(parBotons), parAjuda, parTitol));
    };
}

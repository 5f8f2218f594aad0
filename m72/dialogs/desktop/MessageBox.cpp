#include "MessageBox.h"

#include "Buttons.h"
#include "HelpHooks.h"
#include "M72.Defs.FuncionsEscriptori.h"
#include "M72.GLOB.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace {

QString llegeixText(int parNumero)
{
    return GLOB() && GLOB()->Idioma ? GLOB()->Idioma->LlegeixText(parNumero) : QString();
}

QStyle::StandardPixmap pixmapIcona(tM72IconaDlg parIcona)
{
    switch (parIcona) {
    case idError: return QStyle::SP_MessageBoxCritical;
    case idInformation: return QStyle::SP_MessageBoxInformation;
    case idQuestion: return QStyle::SP_MessageBoxQuestion;
    case idWarning:
    default: return QStyle::SP_MessageBoxWarning;
    }
}

int avisDeTipus(tM72TipusMissatge parTipus)
{
    return parTipus == mtError ? AvisError : AvisAlerta;
}

}  // namespace

TM72DLGF::TM72DLGF(QWidget* parent) : TM72FinestraF(parent, 0, tM72Opcions())
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("VeltronaPR9"));
    font.setPixelSize(12);
    setFont(font);

    Panell = new QWidget(this);
    Panell->setObjectName(QStringLiteral("Panell"));
    Panell->setGeometry(19, 0, 398, 100);
    // Neither the text nor the icon takes the focus.
    Panell->setEnabled(false);
    ImageIcona = new QLabel(Panell);
    ImageIcona->setObjectName(QStringLiteral("ImageIcona"));
    ImageIcona->setGeometry(0, 22, 32, 34);
    ImageIcona->setAlignment(Qt::AlignCenter);
    Texto = new QTextEdit(Panell);
    Texto->setObjectName(QStringLiteral("Texto"));
    Texto->setGeometry(49, 32, AmpladaTextDlg, 32);
    Texto->setFrameShape(QFrame::NoFrame);
    Texto->setReadOnly(true);
    Texto->setFocusPolicy(Qt::NoFocus);
    Texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Texto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Texto->document()->setDocumentMargin(0);
    Texto->setFont(font);
    QPalette paleta = Texto->palette();
    paleta.setColor(QPalette::Base, palette().color(QPalette::Button));
    paleta.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    paleta.setColor(QPalette::Disabled, QPalette::Text, palette().color(QPalette::WindowText));
    Texto->setPalette(paleta);

    auto creaBoto = [this](const char* parNom, tM72ButtonTipusBotoLlarg parTipus) {
        auto* boto = new tM72BotoLlarg(this);
        boto->setObjectName(QLatin1String(parNom));
        boto->PosaTipusBoto(parTipus);
        boto->hide();
        boto->setFocusPolicy(Qt::NoFocus);
        return boto;
    };
    // Tab order Cancelar, Aceptar, No, Si, Reintentar, Ignorar.
    Cancelar = creaBoto("Cancelar", tM72TSBLL_Cancelar);
    Aceptar = creaBoto("Aceptar", tM72TSBLL_Aceptar);
    No = creaBoto("No", tM72TSBLL_No);
    Si = creaBoto("Si", tM72TSBLL_Si);
    Reintentar = creaBoto("Reintentar", tM72TSBLL_Reintentar);
    Ignorar = creaBoto("Ignorar", tM72TSBLL_Ignorar);
    setTabOrder(Cancelar, Aceptar);
    setTabOrder(Aceptar, No);
    setTabOrder(No, Si);
    setTabOrder(Si, Reintentar);
    setTabOrder(Reintentar, Ignorar);
}

tM72BotoLlarg* TM72DLGF::BotoForm(tM72BotoFormDlg parBoto) const
{
    switch (parBoto) {
    case bfAceptar: return Aceptar;
    case bfSi: return Si;
    case bfNo: return No;
    case bfCancelar: return Cancelar;
    case bfReintentar: return Reintentar;
    case bfIgnorar:
    default: return Ignorar;
    }
}

void TM72DLGF::Prepara(const QString& parText, tM72TipusMissatge parTipus, tM72BotonsDlg parBotons,
                       int parHelpContext, const QString& parCaption, tM72BotoDefecteDlg parDefecte)
{
    Texto->setPlainText(parText);
    FormataTextDlg(Texto, AmpladaTextDlg);
    fDisposicio = DisposicioDlg(parTipus, parBotons, LiniesVisiblesText(Texto));
    Texto->setGeometry(49, fDisposicio.TopText, AmpladaTextDlg, fDisposicio.AlcadaText);
    Panell->resize(398, fDisposicio.AlcadaPanell);

    for (const tM72PosicioBotoDlg& posicio : fDisposicio.Botons) {
        tM72BotoLlarg* boto = BotoForm(posicio.Boto);
        boto->move(posicio.Left, fDisposicio.TopBotons);
        boto->setFocusPolicy(Qt::StrongFocus);
        boto->setEnabled(true);
        boto->show();
    }
    if (parBotons & mbNo)
        Cancelar->setIcon(QIcon());
    if (fDisposicio.Abortar) {
        Reintentar->setProperty(tM72Idioma::PropietatTag, 171);
        Reintentar->setText(QStringLiteral("Anular"));
        if (GLOB() && GLOB()->Idioma)
            GLOB()->Idioma->PosaIdioma(Reintentar);
        Reintentar->ModalResult = mr::Abort;
    }
    fBotoEnfocat = BotoForm(BotoEnfocatDlg(fDisposicio, parDefecte));

    fIcona = IconaDlg(parTipus, parBotons);
    ImageIcona->setPixmap(style()->standardIcon(pixmapIcona(fIcona)).pixmap(32, 32));
    AvisSonor(avisDeTipus(parTipus));

    setProperty(PropietatHelpContext, parHelpContext);
    setWindowTitle(parCaption);
    setFixedSize(AmpladaFinestraDlg, fDisposicio.AlcadaFinestra);
}

void TM72DLGF::showEvent(QShowEvent* event)
{
    TM72FinestraF::showEvent(event);
    if (fBotoEnfocat)
        fBotoEnfocat->setFocus(Qt::OtherFocusReason);
}

bool TM72DLGF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (parTecla == VK::Escapada) {
        tM72BotoFormDlg boto;
        if (BotoEscapadaDlg(fDisposicio, boto) && BotoForm(boto)->isEnabled())
            BotoForm(boto)->click();
        return true;
    }
    if (parTecla == VK::Esquerra || parTecla == VK::Dreta) {
        const QWidget* focus = QApplication::focusWidget();
        tM72BotoLlarg* millor = nullptr;
        for (const tM72PosicioBotoDlg& posicio : fDisposicio.Botons) {
            tM72BotoLlarg* boto = BotoForm(posicio.Boto);
            if (!focus || boto == focus || !focus->inherits("tM72BotoLlarg") || focus->parentWidget() != this)
                continue;
            const bool candidat = parTecla == VK::Esquerra ? boto->x() < focus->x() : boto->x() > focus->x();
            if (candidat && (!millor || qAbs(boto->x() - focus->x()) < qAbs(millor->x() - focus->x())))
                millor = boto;
        }
        if (millor)
            millor->setFocus(Qt::TabFocusReason);
        return true;
    }
    return TM72FinestraF::FormKeyDown(parTecla, parModificadors);
}

void TM72DLGF::reject()
{
    // Closed from the title bar or with the system keys: Cancel, whatever it showed.
    done(mr::Cancel);
}

void FormataTextDlg(QTextEdit* parControl, int parAmplada)
{
    const tM72TextDlg text = FormataMarquesDlg(parControl->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
    parControl->setFixedWidth(parAmplada);
    parControl->document()->setTextWidth(parAmplada);
    QString pla = text.Text;
    pla.replace(u'\r', u'\n');
    parControl->setPlainText(pla);
    QTextCursor cursor(parControl->document());
    for (const tM72TramDlg& tram : text.Trams) {
        cursor.setPosition(tram.Inici);
        cursor.setPosition(tram.Inici + tram.Longitud, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        if (tram.Negreta)
            format.setFontWeight(QFont::Bold);
        else
            format.setFontUnderline(true);
        cursor.mergeCharFormat(format);
        cursor.setPosition(0);
    }
}

int LiniesVisiblesText(QTextEdit* parControl)
{
    QTextDocument* document = parControl->document();
    document->setTextWidth(parControl->width());
    document->documentLayout()->documentSize();  // lays the text out
    int linies = 0;
    for (QTextBlock bloc = document->begin(); bloc.isValid(); bloc = bloc.next())
        linies += bloc.layout() ? std::max(1, bloc.layout()->lineCount()) : 1;
    return linies;
}

int MissatgeDlg(const QString& Text, tM72TipusMissatge Kind, tM72BotonsDlg Buttons, int HelpContext,
                const QString& Caption, tM72BotoDefecteDlg Default)
{
    auto* principal = GLOB() ? qobject_cast<QWidget*>(GLOB()->FormulariPrincipal()) : nullptr;
    TM72DLGF caixa(principal && principal->isVisible() ? principal : nullptr);
    caixa.Prepara(Text, Kind, Buttons, HelpContext, Caption, Default);
    const QRect sobre = principal && principal->isVisible()
                            ? principal->frameGeometry()
                            : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect());
    if (sobre.isValid())
        caixa.move(sobre.x() + (sobre.width() - caixa.width()) / 2, sobre.y() + (sobre.height() - caixa.height()) / 2);
    return caixa.exec();
}

int MissatgeDlgNum(int TextNumber, tM72TipusMissatge Kind, tM72BotonsDlg Buttons, int HelpContext,
                   int CaptionNumber, tM72BotoDefecteDlg Default)
{
    return MissatgeDlg(llegeixText(TextNumber), Kind, Buttons, HelpContext, llegeixText(CaptionNumber), Default);
}

int MissatgeDlgText(const QString& Text, tM72TipusMissatge Kind, tM72BotonsDlg Buttons, int HelpContext,
                    int CaptionNumber, tM72BotoDefecteDlg Default)
{
    return MissatgeDlg(Text, Kind, Buttons, HelpContext, llegeixText(CaptionNumber), Default);
}

int MissatgeDlgTitol(int TextNumber, tM72TipusMissatge Kind, tM72BotonsDlg Buttons, int HelpContext,
                     const QString& Caption, tM72BotoDefecteDlg Default)
{
    return MissatgeDlg(llegeixText(TextNumber), Kind, Buttons, HelpContext, Caption, Default);
}

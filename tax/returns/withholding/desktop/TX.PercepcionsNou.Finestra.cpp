/*
 * Shows one payee's entry of the return in a frame built for the model, saves it, and closes with
 * mr::Ok. The caller's options bring everything in: the perceptions grid, the model, the title,
 * the error text numbers and the "R_" key values. The first show loads the frame from the grid and
 * those key values, and BotoFINClick writes it back with the same pair. fPosicio tells editing
 * from confirming and decides which buttons work; it changes after a save and whenever the focus
 * moves between the frame and BotoINT.
 */
#include "TX.PercepcionsNou.Finestra.h"

#include "ButtonImages.h"
#include "DeclarationDetailFrame.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "StringGrid.h"
#include "TX.Perceptors.Claus.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

const QColor cColorPerceptor(0, 117, 234);

}  // namespace

TTXPERNF::TTXPERNF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("TTXPERNF"));
    fReixa = qobject_cast<tM72StringGrid*>(Opcions.fBuscaValorOpcio(QStringLiteral("Rejilla")).value<QObject*>());
    fModel = Opcions.fBuscaValorOpcio(QStringLiteral("Modelo")).toString().trimmed();
    // Any model other than 190 or 193, an empty one included, works on TX180A.
    fTaula = fModel == QLatin1String("190")   ? QStringLiteral("TX190A")
             : fModel == QLatin1String("193") ? QStringLiteral("TX193A")
                                              : QStringLiteral("TX180A");
    const QString titol = Opcions.fBuscaValorOpcio(QStringLiteral("Titulo")).toString();
    Titol->setText(titol);
    setWindowTitle(titol);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, cColorPerceptor);
    Titol->setPalette(paleta);
    // Only the "R_" options, in upper or lower case, go into fOpcionsClau, the set that the frame
    // loads and saves with.
    for (int i = 0; i < Opcions.Count(); ++i) {
        const tM72Opcio opcio = Opcions.fGetOpcio(i);
        if (opcio.Clau.startsWith(QLatin1String("R_"), Qt::CaseInsensitive))
            fOpcionsClau.fPosaValorOpcio(opcio.Clau, opcio.Valor);
    }

    fMarc = CreaMarcPerceptor(fModel, this);
    if (fMarc.Marc && fMarc.MarcPerceptors) {
        // The payee box stands 61 pixels down and 17 right of the frame's left edge; the dialog
        // is sized to it.
        const QPoint caixa = fMarc.MarcPerceptors->mapTo(fMarc.Marc, QPoint(0, 0));
        fMarc.Marc->adjustSize();
        // Subtracting the box's offset inside the frame puts the box, not the frame, at the wanted
        // spot. With Requadre at x 8 and the box at (10, 40), the frame moves to (15, 21) and the
        // box lands at (25, 61).
        fMarc.Marc->move(Requadre->x() + 17 - caixa.x(), 61 - caixa.y());
        // With Requadre at x 8, a box 600 wide gives 600 + 50 + 16 + 2 = 668; narrower results
        // stop at 520.
        const int amplada = fMarc.MarcPerceptors->width() + 2 * (Requadre->x() + 17) + 2 * Requadre->x() + 2;
        resize(qMax(amplada, 520), fMarc.MarcPerceptors->height() + 118 + BotoESC->height());
        Titol->setGeometry(12, 10, width() - 24, 26);
        if (fMarc.NifPerceptor)
            fMarc.NifPerceptor->setEnabled(false);
        // Qt sends focus and key events to the control concerned, not to the frame, so each
        // descendant needs the filter. Controls created after this loop would not be watched.
        for (QWidget* control : fMarc.Marc->findChildren<QWidget*>())
            control->installEventFilter(this);
        // The frame's group frames in the dialog's colour.
        for (tM72Marc* marc : fMarc.Marc->findChildren<tM72Marc*>(Qt::FindDirectChildrenOnly))
            marc->PosaColorMarc(cColorPerceptor);
        fMarc.Marc->show();
    }
    BotoINT->installEventFilter(this);
    connect(BotoFIN, &QAbstractButton::clicked, this, [this] { BotoFINClick(); });
    connect(BotoINI, &QAbstractButton::clicked, this, [this] { BotoINIClick(); });
    connect(BotoINT, &QAbstractButton::clicked, this, [this] { BotoINTClick(); });
}

TTXPERNF::~TTXPERNF() = default;

// Gives -1 when there is no main thread context to look the table up in.
int TTXPERNF::NumTaula() const
{
    tM72DadesDeThread* context = ThreadPrincipal();
    return context ? context->QuinaTaulaEs(fTaula) : -1;
}

void TTXPERNF::EnfocaPerceptor()
{
    if (fMarc.Perceptor && fMarc.Perceptor->isEnabled())
        fMarc.Perceptor->setFocus();
}

void TTXPERNF::showEvent(QShowEvent* event)
{
    TM72TRAREspecialF::showEvent(event);
    if (fCarregat)
        return;
    // A dialog can receive several show events; loading again would overwrite what has been typed.
    fCarregat = true;
    if (fMarc.Marc && fReixa) {
        fMarc.Marc->CarregaCamps(NumTaula(), fReixa, fOpcionsClau);
        // Amounts shown formatted, as the frame's own window shows them (years and counts stay plain).
        for (tM72Edit* edit : fMarc.Marc->findChildren<tM72Edit*>())
            if (!qobject_cast<tM72Preg*>(edit->parentWidget()) && edit->Tipus() == tMoneda)
                edit->PosaTextSenseFormat(edit->TextSenseFormat());
    }
    // The focus request does nothing when the payee control is missing or disabled, so the
    // position is also set explicitly.
    EnfocaPerceptor();
    PosaPosicio(poCampsPerceptor);
}

void TTXPERNF::PosaPosicio(tTXPERNPosicio parPosicio)
{
    fPosicio = parPosicio;
    RefrescaBotonsSegonsPosicio();
}

// The base class fills the modifications first, so the values set here prevail. BotoFIN and
// BotoINT are never enabled together: the first belongs to the fields, the second to the
// confirmation.
void TTXPERNF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72TRAREspecialF::fPreparaSetPosicio(parModificacions);
    for (tControlsAModificar boto : {tBotoConfig, tBoto2LinA, tBoto2LinB, tBoto2LinC, tBoto2LinD, tBotoF2, tBotoF4,
                                     tBotoANT, tBotoSIG, tBotoINS, tBotoSUP})
        parModificacions[boto].pVisible = false;
    const bool botons = fPosicio == poBotonsPerceptor;
    parModificacions[tBotoF3].pEnabled = !botons;
    parModificacions[tBotoINI].pEnabled = true;
    parModificacions[tBotoINI].pTipusImatge = botons ? tBoto_INI_Rectificar : tBoto_INI_Cancelar;
    parModificacions[tBotoFIN].pTipusImatge = tBoto_FIN_Final;
    parModificacions[tBotoFIN].pEnabled = !botons;
    parModificacions[tBotoINT].pEnabled = botons;
}

// Any open declaration number but 0 refuses the save before the frame is asked to write: with 1,
// GravaCamps is not called.
void TTXPERNF::BotoFINClick()
{
    const int empresa = fOpcionsClau.fBuscaValorOpcio(QStringLiteral("R_EMPRESA")).toInt();
    int error = 0;
    QString motiu;
    if (DonaNumeroDeclaracioOberta(fModel, empresa) != 0)
        error = Opcions.fBuscaValorOpcio(QStringLiteral("ErrorDeclaracionCerrada")).toInt();
    else {
        // Forces the key to declaration 0 whatever number the caller passed; fOpcionsClau keeps
        // that 0 afterwards.
        fOpcionsClau.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 0);
        if (!fMarc.Marc || !fReixa || !fMarc.Marc->GravaCamps(NumTaula(), fReixa, fOpcionsClau)) {
            error = Opcions.fBuscaValorOpcio(QStringLiteral("Error")).toInt();
            motiu = fMarc.Marc ? fMarc.Marc->DarrerError() : QString();
        }
    }
    if (error != 0) {
        // A refusal of the engine says why, in its words, under the caller's text.
        const QString text = motiu.isEmpty() ? TextPrograma(error) : TextPrograma(error) + QStringLiteral("\n") + motiu;
        MissatgeDlg(text, mtError, mbOK, 0, Titol->text(), mbdOK);
        EnfocaPerceptor();
        return;
    }
    // The position comes first because it enables BotoINT, and a disabled button cannot take the
    // focus.
    PosaPosicio(poBotonsPerceptor);
    BotoINT->setFocus();
}

// Moves the focus only; the FocusIn seen by eventFilter brings the position back to the fields.
void TTXPERNF::BotoINIClick()
{
    EnfocaPerceptor();
}

void TTXPERNF::BotoINTClick()
{
    done(mr::Ok);
}

bool TTXPERNF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (parObjecte == BotoINT)
            PosaPosicio(poBotonsPerceptor);
        else if (fMarc.Marc && fMarc.Marc->isAncestorOf(qobject_cast<QWidget*>(parObjecte)))
            PosaPosicio(poCampsPerceptor);
    }
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (parObjecte == BotoINT && tecla == Qt::Key_Backspace && fMarc.UltimControl) {
            fMarc.UltimControl->setFocus();
            return true;
        }
        auto* control = qobject_cast<QWidget*>(parObjecte);
        // The last control may be a composite whose inner editor receives the key, so its
        // descendants count as well.
        const bool ultim = fMarc.UltimControl && control
                           && (control == fMarc.UltimControl || fMarc.UltimControl->isAncestorOf(control));
        // Enter in the last field acts as a click on BotoFIN and is consumed here; while that
        // button is disabled the key follows its normal course.
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && ultim && BotoFIN->isEnabled()) {
            BotoFIN->click();
            return true;
        }
    }
    return TM72TRAREspecialF::eventFilter(parObjecte, event);
}

// The company agenda window.

#include "M61AGE.h"

#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "FormTranslation.h"
#include "InformeImpressio.h"
#include "M72.Defs.Constants.Colors.h"
#include "OperationAccess.h"
#include "TimingWindows.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTimer>

// Set from outside to print the agenda. While it is empty, Imprimeix returns without making the
// table.
std::function<void(TM61Taula&, int)> TM61FAGE::OnExecutaLlistatAgenda;

namespace {

constexpr int kOperacioAgenda = 10199;
// Used together with the 27 added back in resizeEvent: 39 - 27 leaves 12 pixels, 6 above the memo
// and 6 below.
constexpr int kMargeMemoAgenda = 39;

// With the file modules JH and JW the company's name is read from the main window's NomEmp widget,
// otherwise from the company table if it is active. If neither gives one, the title is the text
// followed by a space.
QString TitolAgenda()
{
    TM61GLOB& glob = *M61GLOB;
    const QString text = TexteSenseHintM61(5000);
    QString nom;
    if (glob.CodiModulFitxers == u"JH" || glob.CodiModulFitxers == u"JW") {
        if (QWidget* principal = FinestraPrincipalM61())
            if (auto* etiqueta = principal->findChild<QWidget*>(QStringLiteral("NomEmp")))
                nom = etiqueta->property("text").toString();
    } else if (glob.TaulaEmpresa().Active()) {
        nom = glob.TaulaEmpresa().FieldByName(QStringLiteral("I_EMPRESA")).AsString().trimmed();
    }
    return (text.isEmpty() ? QStringLiteral(" Agenda de la Empresa") : text) + u' ' + nom;
}

}  // namespace

TM61FAGE::TM61FAGE(QWidget* parPare) : TM61MantGF(parPare)
{
    setObjectName(QStringLiteral("TM61FAGE"));
    setWindowTitle(QStringLiteral(" Agenda de la Empresa"));
    Requadre = new QFrame(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Requadre->setFrameShape(QFrame::Box);
    Texte = new TM61Memo(Requadre);
    Texte->setObjectName(QStringLiteral("Texte"));
    Rectificar = new TM61BotoQ9(this);
    Rectificar->setObjectName(QStringLiteral("Rectificar"));
    Rectificar->SetDibuixEnfocat(tBoto_INS_Rectificar);
    Rectificar->SetDibuixDesEnfocat(tBoto_INS_Rectificar);
    Finalitzar = new TM61BotoQ9(this);
    Finalitzar->setObjectName(QStringLiteral("Finalitzar"));
    Finalitzar->setText(QStringLiteral("PRN"));
    Aceptar = new TM61BotoAceptar(this);
    Aceptar->setObjectName(QStringLiteral("Aceptar"));
    Cancelar = new TM61BotoSalir(this);
    Cancelar->setObjectName(QStringLiteral("Cancelar"));
    BotoF1 = new TM61BotoF1(this);
    BotoF2 = new TM61BotoF2(this);
    BotoF3 = new TM61BotoF3(this);
    connect(Rectificar, &QPushButton::clicked, this, &TM61FAGE::RectificarClick);
    connect(Finalitzar, &QPushButton::clicked, this, &TM61FAGE::FinalitzarClick);
    connect(Aceptar, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(Cancelar, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    for (QWidget* control : {static_cast<QWidget*>(Texte), static_cast<QWidget*>(Aceptar), static_cast<QWidget*>(Cancelar),
                             static_cast<QWidget*>(Finalitzar)})
        control->installEventFilter(this);

    FormCreate();
    if (DonaNivellAccesOperacio(kOperacioAgenda) < 3) {
        Rectificar->setEnabled(false);
        Texte->setReadOnly(true);
    }
    // These colours have blue in the high byte: 0xEA7500 is red 0x00, green 0x75, blue 0xEA.
    Texte->ColorVora = ColorDeBGR(0xEA7500);
    Texte->ColorVoraInterior = ColorDeBGR(0xFFE9D5);
    if (M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    // Set after the translation of the window, so that the title with the company's name is the
    // one that stays.
    setWindowTitle(TitolAgenda());
    setFixedWidth(TemesActius() ? 724 : 716);
    setMinimumHeight(390);
    resize(width(), 420);
    PosicionaFinestra(this);
    PosaIconaFinestraMenu(this, kOperacioAgenda);
    // The first button state is worked out here because the focus set below sends no FocusIn until
    // the window is shown.
    fEstat = EstatBotonsAgenda(fEstat, TM61EventAgenda::EntraBoto, DonaNivellAccesOperacio(kOperacioAgenda), M61GLOB->CodiModulFitxers);
    MostraEstat();
    Aceptar->setFocus();
}

void TM61FAGE::resizeEvent(QResizeEvent* parEvent)
{
    TM61MantGF::resizeEvent(parEvent);
    const int baseBotons = height() - 46;
    Requadre->setGeometry(8, 8, width() - 16, baseBotons - 14);
    // At a window height of 420 the buttons start at 374, the frame is 360 high and the memo 360 -
    // 39 + 27 = 348.
    Texte->setGeometry(6, 6, Requadre->width() - 12, Requadre->height() - kMargeMemoAgenda + 27);
    int x = width() - 8;
    for (QWidget* boto : {static_cast<QWidget*>(Cancelar), static_cast<QWidget*>(Aceptar), static_cast<QWidget*>(Finalitzar),
                          static_cast<QWidget*>(Rectificar)}) {
        // This group runs from the right edge leftwards, so each width is subtracted before the
        // move: in a window 716 wide, a 60-pixel Cancelar goes at 648 and the next button ends at
        // 644.
        x -= boto->width();
        boto->move(x, baseBotons);
        x -= 4;
    }
    x = 8;
    for (QWidget* boto : {static_cast<QWidget*>(BotoF1), static_cast<QWidget*>(BotoF2), static_cast<QWidget*>(BotoF3)}) {
        boto->move(x, baseBotons);
        x += boto->width() + 4;
    }
}

// The next state depends on the present one as well as on the event, so events must be applied in
// the order they happen. The access level is asked for again each time.
void TM61FAGE::Aplica(TM61EventAgenda parEvent)
{
    fEstat = EstatBotonsAgenda(fEstat, parEvent, DonaNivellAccesOperacio(kOperacioAgenda), M61GLOB->CodiModulFitxers);
    MostraEstat();
}

// Enabling Rectificar does more than change its look: FinalitzarClick reads it to choose between
// printing and finishing.
void TM61FAGE::MostraEstat()
{
    Aceptar->setEnabled(fEstat.OkSal);
    Cancelar->setEnabled(fEstat.OkSal);
    Rectificar->setEnabled(fEstat.Rectificar);
    Finalitzar->setEnabled(fEstat.Prn);
    const tImatgeaPosar imatge = fEstat.PrnFinalitza ? tBoto_FIN_Final : tBoto_FIN_Impres;
    Finalitzar->SetDibuixEnfocat(imatge);
    Finalitzar->SetDibuixDesEnfocat(imatge);
    PosaHintIdioma(Finalitzar, fEstat.PrnFinalitza ? 132 : 104);
}

bool TM61FAGE::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parEvent->type() == QEvent::FocusIn) {
        if (parObjecte == Texte)
            Aplica(TM61EventAgenda::EntraMemo);
        else if (parObjecte == Aceptar || parObjecte == Cancelar)
            Aplica(TM61EventAgenda::EntraBoto);
    } else if (parEvent->type() == QEvent::KeyPress && parObjecte == Texte &&
               static_cast<QKeyEvent*>(parEvent)->key() == Qt::Key_End &&
               static_cast<QKeyEvent*>(parEvent)->modifiers() == Qt::NoModifier) {
        // End in the memo acts as the Finalitzar button instead of moving the cursor. On a
        // disabled button click() does nothing, but the key is still consumed.
        Finalitzar->click();
        return true;
    } else if (parEvent->type() == QEvent::MouseButtonPress && parObjecte == Finalitzar &&
               (QApplication::keyboardModifiers() & Qt::ControlModifier)) {
        // click() runs the whole printing before it returns, so the flag is up just for that time.
        // Returning true keeps the press from the button, whose release then can't click a second
        // time.
        DemanaDialegImpressio = true;
        Finalitzar->click();
        DemanaDialegImpressio = false;
        return true;
    }
    return TM61MantGF::eventFilter(parObjecte, parEvent);
}

// Gets the End presses that no child has consumed. Ctrl+End asks for the print dialog; the memo's
// filter lets that combination through to the memo first.
void TM61FAGE::keyPressEvent(QKeyEvent* parEvent)
{
    if (parEvent->key() == Qt::Key_End) {
        DemanaDialegImpressio = parEvent->modifiers() == Qt::ControlModifier;
        Finalitzar->click();
        DemanaDialegImpressio = false;
        return;
    }
    TM61MantGF::keyPressEvent(parEvent);
}

void TM61FAGE::RectificarClick()
{
    // The state changes before the focus moves, so that the memo's FocusIn (EntraMemo) is applied
    // on top of Rectifica.
    Aplica(TM61EventAgenda::Rectifica);
    Texte->setFocus();
}

void TM61FAGE::FinalitzarClick()
{
    if (!Finalitzar->isEnabled())
        return;
    // Rectificar enabled means that no edit is under way, so the button prints. Otherwise it ends
    // the edit and moves to Aceptar; the text is not stored here but in MostraAgendaEmpresa, once
    // the window is accepted.
    if (Rectificar->isEnabled()) {
        Imprimeix();
        return;
    }
    m61::ProcessaMissatgesPendents();
    Aplica(TM61EventAgenda::Finalitza);
    if (Aceptar->isEnabled())
        Aceptar->setFocus();
}

void TM61FAGE::Imprimeix()
{
    if (!OnExecutaLlistatAgenda)
        return;
    TM61Taula taula;
    QString nom = M61GLOB->CodiModulFitxers + QStringLiteral("TEM");
    // A text field (kind 1) of the print lines; the table goes once printed, also on failure.
    taula.CreaTaulaTemporal({{QStringLiteral("AGENDA"), 1, kLongitudLiniaAgenda, 0}}, nom, 0);
    // Declared after the table, so it runs before the table object is destroyed, also when a line
    // below throws.
    const auto esborra = qScopeGuard([&taula] { EsborraFitxersTaula(taula); });
    // Prints what the memo holds now, one record a line, even if it has not been saved.
    for (const QString& linia : LiniesImpressioAgenda(Texte->toPlainText())) {
        taula.Append();
        taula.FieldByName(QStringLiteral("AGENDA")).SetAsString(linia);
        taula.Post();
    }
    // The hook must be done with the table when it returns, because the guard erases its files
    // right after.
    OnExecutaLlistatAgenda(taula, 5001);
}

// Shows nothing when there is a complement code, when the company table is not active, or when
// parNomesNoBuida is set and AgendaEsMostraDespresObrir refuses the text.
void MostraAgendaEmpresa(bool parEditable, bool parNomesNoBuida)
{
    TM61GLOB& glob = *M61GLOB;
    if (!glob.CodiComplement.trimmed().isEmpty())
        return;
    TM61Taula& empresa = glob.TaulaEmpresa();
    if (!empresa.Active())
        return;
    const QString agenda = empresa.FieldByName(QStringLiteral("I_AGENDA")).AsString();
    if (parNomesNoBuida && !AgendaEsMostraDespresObrir(agenda, glob.EmpresaNomesLectura))
        return;
    const bool editable = AgendaEditable(parEditable, glob.EmpresaNomesLectura, EsUsuariSupervisor());
    {
        TM61FAGE finestra(FinestraPrincipalM61());
        // Can only take the right to write away: a memo the constructor made read-only for a low
        // access level stays so.
        if (!finestra.Texte->isReadOnly())
            finestra.Texte->setReadOnly(!editable);
        finestra.Texte->setPlainText(agenda);
        // The order matters: the record is put in edit mode only after an accepted window that was
        // editable, and the field is written only if that succeeds.
        if (finestra.exec() == QDialog::Accepted && editable && PosaEnEdicio(empresa, 0)) {
            empresa.FieldByName(QStringLiteral("I_AGENDA")).SetAsString(finestra.Texte->toPlainText());
            empresa.Post();
        }
    }
    // The inner block has destroyed the window by now, so the pending messages are processed
    // without it.
    m61::ProcessaMissatgesPendents();
}

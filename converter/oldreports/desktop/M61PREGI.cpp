/*
 * Builds a dialog with one row per prompt of a TM61PregInterrogant and turns the answers into a
 * finished condition. AvaluaCondicioPregunta test-evaluates the rewritten condition and then calls
 * Pregunta, which runs the dialog modally and copies Composta out after OK. A prompt's index is
 * also its index in Controls, and RespostaPregunta, done and the refusal exception rely on that.
 * The prompts are held by reference, so they have to outlive the dialog.
 */
#include "M61PREGI.h"

#include "Avaluador.h"
#include "M61DTPCK.h"
#include "M61Edit.h"
#include "M61VGLOB.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>

namespace {

constexpr int kAlcadaFilaPregunta = 32;
constexpr int kTopPreguntes = 27;
constexpr int kLeftControlPregunta = 110;
constexpr int kAmpladaMaximaControl = 195;
constexpr int kSeparacioBotonsPreguntes = 6;
constexpr quint8 kTipusDataPregunta = 14;

// Where the dialog's No button stands when Yes and No are shown.
int LeftBotoNoPreguntes()
{
    // Asks for the layout of a Yes/No dialog that is never shown, just to read one position from
    // it; 0 when that layout has no No button.
    for (const tM61PosicioBotoFDLG& posicio : DisposicioFDLG(m61Personalitzat, m61b::Si | m61b::No, 1, false).Botons)
        if (posicio.Boto == fdNo)
            return posicio.Left;
    return 0;
}

}  // namespace

TM61PreguntesF::TM61PreguntesF(const TM61PregInterrogant& parPreguntes, QWidget* parPare)
    : TM61FDLG(parPare), fPreguntes(parPreguntes)
{
    setObjectName(QStringLiteral("TM61PreguntesF"));
    const int nombre = int(parPreguntes.Preguntes().size());
    Prepara(QString(), m61Confirmacio, m61b::Ok | m61b::Cancel);
    ImageIcona->hide();
    Texto->hide();
    ContextAjuda = 3220;
    setProperty("HelpContext", 3220);
    setWindowTitle(M61GLOB ? M61GLOB->Texte(3043) : QString());
    // Panel and window grow by 32 pixels per prompt: two prompts give a panel of 105 and a window
    // of 183.
    Panel1->resize(Panel1->width(), nombre * kAlcadaFilaPregunta + 41);
    setFixedSize(width(), nombre * kAlcadaFilaPregunta + 119);

    QWidget* anterior = nullptr;
    for (int i = 0; i < nombre; ++i) {
        const TMatPreg& p = parPreguntes.Preguntes()[size_t(i)];
        // Rows start at 27, 59, 91 and so on; the label sits 3 pixels lower to line up with the
        // text of its control.
        const int top = i * kAlcadaFilaPregunta + kTopPreguntes;
        auto* etiqueta = new QLabel(parPreguntes.Etiqueta(i), Panel1);
        etiqueta->setObjectName(QStringLiteral("Etiqueta%1").arg(i));
        etiqueta->setGeometry(8, top + 3, kLeftControlPregunta - 12, 18);
        Etiquetes << etiqueta;
        QWidget* control;
        if (p.EditTipus == kTipusDataPregunta) {
            auto* picker = new TM61DatePicker(Panel1);
            picker->DeixaBuida = true;
            picker->setGeometry(kLeftControlPregunta, top, 100, 22);
            control = picker;
        } else {
            auto* edit = new TM61Edit(Panel1);
            edit->PosaEditTipus(TM61TipusEdit(p.EditTipus));
            if (p.Longitud > 0)
                edit->setMaxLength(p.Longitud);
            edit->PosaDecimals(p.Decimals);
            // The width follows the field length up to a cap: length 10 gives 85 pixels, length 24
            // would give 197 and is cut to 195.
            edit->setGeometry(kLeftControlPregunta, top, std::min(p.Longitud * 8 + 5, kAmpladaMaximaControl), 22);
            control = edit;
        }
        control->setObjectName(QStringLiteral("Pregunta%1").arg(i));
        // Chains the tab order in prompt order; the chain is closed with OK and Cancel after the
        // loop.
        if (anterior)
            setTabOrder(anterior, control);
        anterior = control;
        Controls << control;
    }
    if (anterior) {
        setTabOrder(anterior, Ok);
        setTabOrder(Ok, Cancel);
        // A date picker's keys arrive at its inner edit, so the filter has to sit there for Enter
        // in the last prompt to reach eventFilter.
        QWidget* darrer = qobject_cast<TM61DatePicker*>(anterior) ? qobject_cast<TM61DatePicker*>(anterior)->Edit() : anterior;
        darrer->installEventFilter(this);
    }
    // Cancel where the No button stands, OK to its left; both 59 pixels above the bottom.
    const int topBotons = height() - 59;
    // Cancel is placed first because the position of OK is computed from it.
    Cancel->move(LeftBotoNoPreguntes(), topBotons);
    Ok->move(Cancel->x() - kSeparacioBotonsPreguntes - Ok->width(), topBotons);
    Ok->installEventFilter(this);
    Cancel->installEventFilter(this);
}

QString TM61PreguntesF::RespostaPregunta(int parPregunta) const
{
    // value() gives null for an index out of range, which ends in an empty answer.
    QWidget* control = Controls.value(parPregunta);
    if (auto* picker = qobject_cast<TM61DatePicker*>(control)) {
        const QDate data = picker->Date();
        return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    }
    if (auto* edit = qobject_cast<TM61Edit*>(control))
        return edit->Valor();
    return QString();
}

// Acceptance passes through here, so this is where the answers are checked. A refused answer
// returns before the base call and so leaves the dialog running, with the focus on the prompt at
// fault; other results skip the composing.
void TM61PreguntesF::done(int parResultat)
{
    if (parResultat == m61r::Ok) {
        QStringList respostes;
        for (int i = 0; i < Controls.size(); ++i)
            respostes << RespostaPregunta(i);
        try {
            Composta = fPreguntes.Composa(respostes);
        } catch (const EM61RespostaRefusada& e) {
            MostraMissatge(e.Missatge(), m61Avis, m61b::Ok, 0, windowTitle());
            if (QWidget* control = Controls.value(e.Pregunta))
                control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    TM61FDLG::done(parResultat);
}

bool TM61PreguntesF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        // Backspace on a button steps back to the last prompt. Returning true swallows the key.
        if ((parObjecte == Ok || parObjecte == Cancel) && tecla == Qt::Key_Backspace && !Controls.isEmpty()) {
            Controls.last()->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        // Besides the two buttons only the last prompt's control is filtered, so Enter there moves
        // to OK instead of accepting at once.
        if (parObjecte != Ok && parObjecte != Cancel && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            Ok->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return TM61FDLG::eventFilter(parObjecte, event);
}

bool Pregunta(const TM61PregInterrogant& parPreguntes, QString& parCondicio)
{
    if (parPreguntes.Preguntes().empty())
        return true;
    // The dialog lives on the stack and exec() blocks, so the reference to parPreguntes stays
    // valid for as long as it is used.
    TM61PreguntesF dialeg(parPreguntes, QApplication::activeWindow());
    if (dialeg.exec() != m61r::Ok)
        return false;
    parCondicio = dialeg.Composta;
    return true;
}

bool AvaluaCondicioPregunta(QString& parCondicio, const TLlistaAliases* parAlias, TAvaluadorBasic& parAvaluador)
{
    if (parCondicio.isEmpty())
        return true;
    // Works on a copy, so that the caller's condition is still the original when there are no
    // prompts, the test fails or the user cancels.
    QString reescrita = parCondicio;
    const TM61PregInterrogant preguntes(reescrita, parAlias);
    if (preguntes.Preguntes().empty())
        return true;
    // The rest of the condition must be sound before anything is asked.
    try {
        parAvaluador.SetFormula(reescrita);
        parAvaluador.Avalua();
    } catch (const EM72Error&) {
        return false;
    }
    // A formula that evaluates but gives, say, a number cannot serve as a filter and is refused
    // before the user is asked.
    if (parAvaluador.Resultat().Tipus() != TTipusVariant::Boolean)
        return false;
    return Pregunta(preguntes, parCondicio);
}

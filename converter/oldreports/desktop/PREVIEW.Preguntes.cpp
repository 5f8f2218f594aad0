// The old preview's formula questions (a split of the PREVIEW unit): an edit over each marker of
// the page shown, in the field's font, typed by its format, scaled with the zoom; Enter and
// Backspace move from question to question across pages.

#include "PREVIEW.Widgets.h"

#include "Formula.h"
#include "Informe.h"
#include "M61BOTO.h"
#include "OldUtilities.h"
#include "PinturaItemsDisseny.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>

// Being a direct child of ConteImatge is what lets Preguntes() and EsborraPreguntes() find the
// edit. Until colocaPregunta has filled in Informe and IDPreg, canvi must cope with a question
// tied to no answer.
tPreguntaFormulaAntiga::tPreguntaFormulaAntiga(TFPreview* parPreview) : TM61Edit(parPreview->ConteImatge), Preview(parPreview)
{
    // Its own colours, not the framework's edit colours; Enter and Backspace are its own.
    ColorsPropis = true;
    ManualIntroRetro = true;
    setFrame(false);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& parText) { canvi(parText); });
}

// Runs on each change of the text, typed or set by code, so the report's answer is up to date
// before the focus leaves.
void tPreguntaFormulaAntiga::canvi(const QString& parText)
{
    if (Informe && IDPreg >= 0 && IDPreg < Informe->RespostesPreguntes.size())
        Informe->RespostesPreguntes[IDPreg] = parText;
}

void tPreguntaFormulaAntiga::focusInEvent(QFocusEvent* event)
{
    TM61Edit::focusInEvent(event);
    // Kept to tell on leaving whether the answer changed.
    AntTextValor = text();
    // Delayed to the next turn of the event loop, because the mouse click that gives the focus
    // would otherwise undo the selection. With this as context, the call is dropped if the edit is
    // deleted first.
    QTimer::singleShot(0, this, [this] { selectAll(); });
    // The print button shows that the answer is taken first.
    if (!Preview->Imprimir->property("ImatgeSensePregunta").isValid())
        Preview->Imprimir->setProperty("ImatgeSensePregunta", int(Preview->Imprimir->TipusImatge()));
    Preview->Imprimir->PosaTipusImatge(tBoto_FIN_Final);
}

void tPreguntaFormulaAntiga::focusOutEvent(QFocusEvent* event)
{
    TM61Edit::focusOutEvent(event);
    const QVariant imatge = Preview->Imprimir->property("ImatgeSensePregunta");
    if (imatge.isValid()) {
        Preview->Imprimir->PosaTipusImatge(tImatgeaPosar(imatge.toInt()));
        // An invalid QVariant removes the property, so the next question to take the focus stores
        // the button's real image again and not the temporary one.
        Preview->Imprimir->setProperty("ImatgeSensePregunta", QVariant());
    }
    // An unchanged answer needs neither date completion nor new thumbnails.
    if (text() == AntTextValor)
        return;
    if (EditTipus() == TM61TipusEdit::tData && !text().trimmed().isEmpty()) {
        // The typed date completed against the stored default (today without one); cleared
        // when it is no date.
        const QDate defecte = DataDefecte != 0 ? m61::DiesAData(DataDefecte) : QDate::currentDate();
        const QString completa = CompletaData(text(), defecte.toString(QStringLiteral("dd/MM/yy")));
        bool valida = false;
        try {
            m61::TexteAData(completa);
            valida = true;
        } catch (const EM72Error&) {
        }
        // Setting the text fires textChanged, so canvi stores the completed or emptied date too,
        // before the thumbnails are drawn.
        setText(valida ? completa : QString());
    }
    if (Preview->ThumbsDibuixa && Preview->ThumbsPanel->isVisible()) {
        Preview->SincronitzaMiniatures();
        Preview->DibuixaMiniatures(true);
    }
}

// True means that the key was taken, false leaves it to the edit. A fully selected text counts as
// being at either end: focusing selects everything, so Backspace just after arriving steps back
// instead of deleting the answer.
bool tPreguntaFormulaAntiga::ProcessaTecla(QKeyEvent* parTecla)
{
    const int tecla = parTecla->key();
    const bool totSeleccionat = !text().isEmpty() && selectedText() == text();
    if (tecla == Qt::Key_End && (cursorPosition() == text().size() || totSeleccionat)) {
        Preview->Edit1->setFocus();
        Preview->Edit1->selectAll();
        return true;
    }
    // Up and Down move between lines in a memo only; elsewhere they are swallowed.
    if ((tecla == Qt::Key_Up || tecla == Qt::Key_Down) && !EsMemo)
        return true;
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        QList<tPreguntaFormulaAntiga*> preguntes = Preview->Preguntes();
        const qsizetype index = preguntes.indexOf(this);
        if (index >= 0 && index + 1 < preguntes.size()) {
            preguntes.at(index + 1)->setFocus();
            return true;
        }
        // On to the next page with questions, and its lowest-numbered one.
        while (Preview->SegPlana->isEnabled()) {
            Preview->SegPlanaClick();
            if (!Preview->Preguntes().isEmpty()) {
                Preview->EnfocaPrimeraPregunta();
                return true;
            }
        }
        Preview->Edit1->setFocus();
        return true;
    }
    if (tecla == Qt::Key_Backspace && (cursorPosition() == 0 || totSeleccionat)) {
        QList<tPreguntaFormulaAntiga*> preguntes = Preview->Preguntes();
        const qsizetype index = preguntes.indexOf(this);
        if (index > 0) {
            preguntes.at(index - 1)->setFocus();
            return true;
        }
        // Question 0 has none before it, so no pages are turned and the key is just swallowed.
        if (IDPreg == 0)
            return true;
        while (Preview->AntPlana->isEnabled()) {
            Preview->AntPlanaClick();
            if (!Preview->Preguntes().isEmpty()) {
                Preview->EnfocaUltimaPregunta();
                return true;
            }
        }
        return true;
    }
    return false;
}

// Works from the stored Real values, not from the current geometry, so repeated zooming adds up no
// rounding errors. The font is set first because sizeHint depends on it.
void tPreguntaFormulaAntiga::Reescala(double parZoom)
{
    QFont f = font();
    f.setPointSize(MidaFontPreguntaZoom(RealFontSize, parZoom));
    setFont(f);
    // The height of its font, less 2.
    const int alcadaFont = sizeHint().height() - 2;
    const int alcada = EsMemo ? EscalaPreguntaZoom(RealHeight, parZoom) : alcadaFont;
    setGeometry(EscalaPreguntaZoom(RealLeft, parZoom), EscalaPreguntaZoom(RealTop, parZoom),
                EscalaPreguntaZoom(RealWidth, parZoom), alcada);
    show();
}

// ---- The window's questions

QList<tPreguntaFormulaAntiga*> TFPreview::Preguntes() const
{
    QList<tPreguntaFormulaAntiga*> preguntes = ConteImatge->findChildren<tPreguntaFormulaAntiga*>(Qt::FindDirectChildrenOnly);
    // Questions marked as deleted remain children until the event loop destroys them, so they are
    // left out here.
    preguntes.removeIf([](tPreguntaFormulaAntiga* p) { return p->property("Esborrada").toBool(); });
    // Child order is only the order of creation; Enter and Backspace rely on ascending question
    // numbers.
    std::stable_sort(preguntes.begin(), preguntes.end(),
                     [](tPreguntaFormulaAntiga* a, tPreguntaFormulaAntiga* b) { return a->IDPreg < b->IDPreg; });
    return preguntes;
}

void TFPreview::EsborraPreguntes()
{
    for (tPreguntaFormulaAntiga* p : ConteImatge->findChildren<tPreguntaFormulaAntiga*>(Qt::FindDirectChildrenOnly)) {
        if (p->property("Esborrada").toBool())
            continue;
        // The mark takes the question out of Preguntes() at once, and keeps a second call from
        // handling it again.
        p->setProperty("Esborrada", true);
        p->hide();
        // Deferred, as a page can be turned from within a question's own key handler, which must
        // still finish on a live object.
        p->deleteLater();
    }
}

void TFPreview::EnfocaPrimeraPregunta()
{
    const QList<tPreguntaFormulaAntiga*> preguntes = Preguntes();
    if (!preguntes.isEmpty())
        preguntes.first()->setFocus();
}

void TFPreview::EnfocaUltimaPregunta()
{
    const QList<tPreguntaFormulaAntiga*> preguntes = Preguntes();
    if (!preguntes.isEmpty())
        preguntes.last()->setFocus();
}

// The number indexes both the answers and the control names; if it is out of range for either, or
// the name leads to no TFormula, no edit is made.
void TFPreview::colocaPregunta(int parNumero, const QRect& parRect)
{
    if (!fInforme || parNumero < 0 || parNumero >= fInforme->RespostesPreguntes.size() ||
        parNumero >= fInforme->NomsPreguntes.size())
        return;
    auto* formula = dynamic_cast<TFormula*>(fInforme->BuscaControlPerNom(fInforme->NomsPreguntes.at(parNumero)));
    if (!formula)
        return;
    auto* pregunta = new tPreguntaFormulaAntiga(this);
    pregunta->setObjectName(QStringLiteral("Pregunta%1").arg(parNumero));
    pregunta->IDPreg = parNumero;
    pregunta->Informe = fInforme;
    pregunta->EsMemo = formula->Multilinea();
    pregunta->setFont(FontPantallaDisseny(formula->Font));
    QPalette paleta = pregunta->palette();
    paleta.setColor(QPalette::Base, QColor(234, 237, 251));
    pregunta->setPalette(paleta);
    pregunta->setAutoFillBackground(true);
    const tTipusPregunta tipus = TipusPreguntaPerFormato(formula->Formato());
    pregunta->PosaEditTipus(tipus.Tipus);
    // A negative count means that the format gives no decimals, and the edit keeps its own
    // setting.
    if (tipus.Decimals >= 0)
        pregunta->PosaDecimals(quint8(tipus.Decimals));
    {
        // Signals are blocked so that loading the stored answer does not come back through canvi
        // as if it had been typed.
        const QSignalBlocker bloqueig(pregunta);
        pregunta->setText(fInforme->RespostesPreguntes.at(parNumero));
    }
    // Unscaled coordinates, the base for Reescala. The width comes from the formula and not from
    // the marker: a formula 100 wide gives 103, and a marker at top 50 gives 49.
    pregunta->RealLeft = parRect.left();
    pregunta->RealTop = parRect.top() - 1;
    pregunta->RealWidth = formula->Width() + 3;
    pregunta->RealHeight = pregunta->EsMemo ? AlcadaPreguntaMemo(formula->Height(), pregunta->RealWidth, formula->Width())
                                            : parRect.height();
    // At least 1, since QFont accepts no point size of 0 or less.
    pregunta->RealFontSize = std::max(1, formula->Font.Size());
    // Stays hidden until Reescala places and shows it, so reescalaPreguntes has to follow.
    pregunta->hide();
}

// Goes through Preguntes(), as Reescala ends with show() and would bring deleted questions back
// into view.
void TFPreview::reescalaPreguntes()
{
    for (tPreguntaFormulaAntiga* p : Preguntes())
        p->Reescala(Zoom);
}

// Split unit of Llistats.Preview: the print-time question fields placed over their markers.

#include "Llistats.Preview.h"

#include "EditRules.h"
#include "Llistats.Motor.Banda.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "TextItems.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollArea>
#include <QToolButton>

#include <cmath>

// Finds a formula by an identifier given as text. Returns null without a report, for text that is
// not an integer (empty included) and when no formula has that number.
tLLFormula* BuscaFormulaPerIdentificador(tLLInforme* parInforme, const QString& parIdentificador)
{
    bool ok = false;
    const int id = parIdentificador.toInt(&ok);
    if (!parInforme || !ok)
        return nullptr;
    tLLFormula* trobada = nullptr;
    for (tLLBanda* banda : parInforme->Bandas()->Llista())
        for (tLLFormula* formula : banda->Components<tLLFormula>())
            if (formula->PREGF_IdFormula == id) {
                trobada = formula;
                // Leaves only this band's loop: if two bands hold the number, the later band's
                // formula is returned.
                break;
            }
    return trobada;
}

namespace {

// The fields' thin caret is 2 pixels wide whatever the application's style draws.
class tEstilCaretPregunta : public QProxyStyle {
public:
    int pixelMetric(PixelMetric parMetrica, const QStyleOption* parOpcio, const QWidget* parWidget) const override
    {
        if (parMetrica == PM_TextCursorWidth)
            return 2;
        return QProxyStyle::pixelMetric(parMetrica, parOpcio, parWidget);
    }
};

}  // namespace

tPreguntaFormula::tPreguntaFormula(TLLPreviewF* parPreview, QWidget* parPare) : QLineEdit(parPare), Preview(parPreview)
{
    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, QColor(183, 190, 242));
    setPalette(paleta);
    setFrame(false);
    auto* estil = new tEstilCaretPregunta;
    // setStyle does not take ownership of a style, so the field is made its parent and deletes it.
    estil->setParent(this);
    setStyle(estil);
    // textEdited comes only from the user's typing, not from setText, so filling a field from its
    // list does not write back to the list.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& parText) { desaValor(parText); });
    // The wide caret follows the caret and the selection.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { update(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { update(); });
}

// The maximum length is passed only for character fields; the other types get 0 and so follow the
// end of their text.
bool tPreguntaFormula::CaretAmple() const
{
    return hasFocus() && CaretAmplePregunta(Tipus, ModeSobreescriure, cursorPosition(), int(text().size()),
                                            Tipus == tCaracter ? maxLength() : 0, hasSelectedText());
}

void tPreguntaFormula::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!CaretAmple())
        return;
    // Over the character under the caret ("M" at the end), inverted.
    const QRect cursor = cursorRect();
    const int posicio = cursorPosition();
    const QString sota = posicio < text().size() ? text().mid(posicio, 1) : QStringLiteral("M");
    const int amplada = std::max(2, fontMetrics().horizontalAdvance(sota));
    QPainter canvas(this);
    // Exclusive-or with white turns each colour into its inverse, so the character drawn just
    // before stays readable under the caret. The base class must therefore paint first.
    canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    canvas.fillRect(QRect(cursor.center().x() - 1, cursor.top(), amplada, cursor.height()), Qt::white);
}

// Stores the answer in the list shared with the marker. colocaPregunta reads the same entry, so a
// field created again for this question shows what was typed. Without a list, or with an index
// outside it, nothing is stored.
void tPreguntaFormula::desaValor(const QString& parText)
{
    if (!Llista)
        return;
    QList<PreguntesList>& llista = *Llista;
    if (IDPreg >= 0 && IDPreg < llista.size())
        llista[IDPreg].Valor = parText;
}

// Places and shows the field at a zoom. The Real values stay at 100 %, and each call starts from
// them, so rounding does not build up over zoom changes: at 150 a left of 101 becomes 152 and a
// font of 10 becomes 15. Except for a memo, the height follows the scaled font and not RealHeight.
void tPreguntaFormula::PosaAZoom(double parZoom)
{
    QFont f = font();
    f.setPointSize(std::max(1, int(std::lround(RealFontSize * parZoom / 100))));
    setFont(f);
    const int alcada = std::max(1, QFontMetrics(f).height() + 4 - 2);
    setGeometry(int(std::lround(RealLeft * parZoom / 100)), int(std::lround(RealTop * parZoom / 100)),
                std::max(1, int(std::lround(RealWidth * parZoom / 100))),
                EsMemo ? std::max(1, int(std::lround(RealHeight * parZoom / 100))) : alcada);
    show();
}

void tPreguntaFormula::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    AntTextValor = text();
    // Queued, because the mouse press that gives the focus is handled afterwards and would clear a
    // selection made now.
    QMetaObject::invokeMethod(this, [this] { selectAll(); }, Qt::QueuedConnection);
}

// Acts only if the text changed since the focus came in. A partial date is completed, and one that
// cannot be read becomes empty.
void tPreguntaFormula::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (text() == AntTextValor)
        return;
    if (EsData) {
        QString nou;
        try {
            const QString completa = CompletaDataParcial(text());
            nou = TexteAData(completa).isValid() ? completa : QString();
        } catch (const EM72Error&) {
            // Not a date: the answer is left empty.
        }
        setText(nou);
        // setText does not emit textEdited, so the corrected date must be stored here.
        desaValor(nou);
    }
    AntTextValor = text();
    // The thumbnail is refreshed only after a change, so that it shows the new answer.
    if (Preview && Preview->ThumbsDibuixa)
        Preview->MostraThumbActual(true);
}

void tPreguntaFormula::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Preview->PreguntaSeguent(this);
        return;
    }
    // Gaining the focus selects the whole text, so a Backspace pressed on arrival goes on to the
    // previous question instead of deleting the answer. It deletes as usual once the selection is
    // gone and the caret is past the start.
    const bool totSeleccionat = hasSelectedText() && selectedText() == text();
    if (event->key() == Qt::Key_Backspace && ((cursorPosition() == 0 && !hasSelectedText()) || totSeleccionat)) {
        event->accept();
        Preview->PreguntaAnterior(this);
        return;
    }
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && !EsMemo) {
        // An ignored key event passes to the parent widget, so the arrows remain usable outside
        // the field.
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// --- The window's side

QList<tPreguntaFormula*> TLLPreviewF::Preguntes() const
{
    QList<tPreguntaFormula*> preguntes = ConteImatge->findChildren<tPreguntaFormula*>(QString(), Qt::FindDirectChildrenOnly);
    // The creation number defines the order of the questions, on which moving to the next,
    // previous, first and last field relies.
    std::sort(preguntes.begin(), preguntes.end(),
              [](const tPreguntaFormula* a, const tPreguntaFormula* b) { return a->Comptador < b->Comptador; });
    return preguntes;
}

void TLLPreviewF::EsborraPreguntesFormula()
{
    for (tPreguntaFormula* p : ConteImatge->findChildren<tPreguntaFormula*>(QString(), Qt::FindDirectChildrenOnly)) {
        p->hide();
        // Detaching takes the field out of Preguntes() at once, while deleteLater keeps the object
        // alive until control returns to the event loop, as it may still be handling a key.
        p->setParent(nullptr);
        p->deleteLater();
    }
}

tM72TipusDada TipusDadaPregunta(tLLTipoCampoFormula parTipoCampo)
{
    switch (parTipoCampo) {
    case tLLtcpNumerico: return tNumeric;
    case tLLtcpMonedaPrograma: return tMoneda;
    case tLLtcpFecha: return tData;
    case tLLtcpHora: return tHora;
    case tLLtcpMemorandum: return tMemorandum;
    default: return tCaracter;
    }
}

// Creates the field for a question marker and records its place at 100 %. It is neither positioned
// nor shown here: PosaAZoom does both. A number beyond the list, or a formula that the report does
// not have, creates no field.
void TLLPreviewF::colocaPregunta(const tLLMarcaPregunta& parMarca, const QRect& parRect)
{
    const QList<PreguntesList>& llista = *parMarca.Llista;
    if (parMarca.NumPregunta >= llista.size())
        return;
    const PreguntesList& entrada = llista.at(parMarca.NumPregunta);
    if (parMarca.RTF) {
        // A merge text's field: as wide as its marker, in the text's size.
        auto* camp = new tPreguntaFormula(this, ConteImatge);
        camp->setObjectName(QStringLiteral("Pregunta%1").arg(fComptadorPreguntes + 1));
        camp->Comptador = ++fComptadorPreguntes;
        camp->IDPreg = parMarca.NumPregunta;
        camp->EsPreguntaGLOBAL = parMarca.Global;
        camp->Llista = parMarca.Llista;
        camp->setText(entrada.Valor);
        camp->RealFontSize = 10;
        camp->setFont(QFont(QStringLiteral("Arial"), camp->RealFontSize));
        camp->RealLeft = parRect.left();
        camp->RealTop = parRect.top() - 1;
        // Wide enough for the marker and for the present answer with 8 pixels to spare.
        camp->RealWidth = std::max(parRect.width(), QFontMetrics(camp->font()).horizontalAdvance(entrada.Valor) + 8);
        camp->RealHeight = parRect.height();
        return;
    }
    tLLFormula* formula = BuscaFormulaPerIdentificador(parMarca.Informe, entrada.PREGF_IdFormula);
    if (!formula)
        return;
    auto* camp = new tPreguntaFormula(this, ConteImatge);
    camp->setObjectName(QStringLiteral("Pregunta%1").arg(fComptadorPreguntes + 1));
    camp->Comptador = ++fComptadorPreguntes;
    camp->IDPreg = parMarca.NumPregunta;
    camp->setText(entrada.Valor);
    camp->Informe = parMarca.Informe;
    camp->Llista = parMarca.Llista;
    QFont f(formula->Fuente.Name, formula->Fuente.Size);
    f.setBold(formula->Fuente.Bold);
    f.setItalic(formula->Fuente.Italic);
    camp->setFont(f);
    camp->EsMemo = formula->TipoCampo == tLLtcpMemorandum;
    camp->EsData = formula->TipoCampo == tLLtcpFecha;
    camp->Tipus = TipusDadaPregunta(formula->TipoCampo);
    // A length of 0 would let nothing be typed, so at least one character is allowed.
    camp->setMaxLength(std::max(1, formula->Longitud));
    const QPoint mida = CmAPixelsPantalla(formula->WidthCm, formula->HeightCm, DpiPreview(), DpiPreview());
    camp->RealLeft = parRect.left();
    camp->RealTop = parRect.top() - 1;
    camp->RealWidth = mida.x() + 3;
    // A memo keeps the formula's proportions: 200 by 50 pixels gives a width of 203 and a height
    // of 203 * 50 / 200, about 50. The test for a zero width avoids dividing by it.
    camp->RealHeight = camp->EsMemo && mida.x() ? camp->RealWidth * mida.y() / mida.x() : parRect.height();
    camp->RealFontSize = formula->Fuente.Size;
}

void TLLPreviewF::EnfocaPrimeraPregunta()
{
    const QList<tPreguntaFormula*> preguntes = Preguntes();
    if (!preguntes.isEmpty())
        preguntes.first()->setFocus();
}

void TLLPreviewF::EnfocaDarreraPregunta()
{
    const QList<tPreguntaFormula*> preguntes = Preguntes();
    if (!preguntes.isEmpty())
        preguntes.last()->setFocus();
}

void TLLPreviewF::EnfocaNumPagina()
{
    // A question that already has the focus keeps it.
    if (!qobject_cast<tPreguntaFormula*>(QApplication::focusWidget()))
        EditNumPag->setFocus();
}

// Goes to the next field of the page, or else to the first one of the next page that has any. On
// the last page the focus goes to the page number.
void TLLPreviewF::PreguntaSeguent(tPreguntaFormula* parDesde)
{
    const QList<tPreguntaFormula*> preguntes = Preguntes();
    const qsizetype i = preguntes.indexOf(parDesde);
    if (i >= 0 && i + 1 < preguntes.size()) {
        preguntes.at(i + 1)->setFocus();
        return;
    }
    if (!SegPlana->isEnabled()) {
        EditNumPag->setFocus();
        return;
    }
    while (SegPlana->isEnabled()) {
        const int abans = FPlanaActual;
        VesAPlana(FPlanaActual + 1);
        // An unchanged page number means the move failed; without this return the loop would not
        // end while the button stays enabled.
        if (FPlanaActual == abans)
            return;
        if (!Preguntes().isEmpty()) {
            EnfocaPrimeraPregunta();
            return;
        }
    }
}

// The counterpart of PreguntaSeguent: from a page's first field it goes back to the last field of
// the nearest earlier page that has any.
void TLLPreviewF::PreguntaAnterior(tPreguntaFormula* parDesde)
{
    const QList<tPreguntaFormula*> preguntes = Preguntes();
    const qsizetype i = preguntes.indexOf(parDesde);
    if (i > 0) {
        preguntes.at(i - 1)->setFocus();
        return;
    }
    // Question 0 is the first of its list, so the earlier pages are not searched.
    if (parDesde->IDPreg == 0)
        return;
    while (AntPlana->isEnabled()) {
        const int abans = FPlanaActual;
        VesAPlana(FPlanaActual - 1);
        if (FPlanaActual == abans)
            return;
        if (!Preguntes().isEmpty()) {
            EnfocaDarreraPregunta();
            return;
        }
    }
}

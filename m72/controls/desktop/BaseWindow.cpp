#include "BaseWindow.h"

#include "AbstractGrid.h"
#include "Buttons.h"
#include "EditRules.h"
#include "HelpHooks.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWheelEvent>

namespace {

tM72DonaIconaOperacio donaIconaOperacio;

TM72FinestraF* finestraDe(QObject* parReceptor)
{
    for (QObject* objecte = parReceptor; objecte; objecte = objecte->parent()) {
        if (auto* finestra = qobject_cast<TM72FinestraF*>(objecte))
            return finestra;
        // A window of another kind owned by a form (the operation-in-progress window, a
        // pop-up) keeps its keys: they are not the form's.
        if (objecte->isWidgetType() && static_cast<QWidget*>(objecte)->isWindow())
            return nullptr;
    }
    return nullptr;
}

// Hands keys and wheel turns to the window of the receiver before the receiver sees them.
class FiltreTeclesFinestres : public QObject {
public:
    bool eventFilter(QObject* parReceptor, QEvent* event) override
    {
        if (!parReceptor->isWidgetType())
            return false;
        auto* receptor = static_cast<QWidget*>(parReceptor);
        if (event->type() == QEvent::KeyPress) {
            // A key that the focused control left goes up to its parents: the window saw it
            // already, when it reached the focused control.
            const QWidget* focus = QApplication::focusWidget();
            if (focus && focus != receptor && receptor->isAncestorOf(focus))
                return false;
            TM72FinestraF* finestra = finestraDe(receptor);
            auto* tecla = static_cast<QKeyEvent*>(event);
            return finestra && finestra->FormKeyDown(teclaVirtual(tecla), modificadors(tecla));
        }
        if (event->type() == QEvent::Wheel) {
            TM72FinestraF* finestra = finestraDe(receptor);
            auto* roda = static_cast<QWheelEvent*>(event);
            return finestra && finestra->FormMouseWheel(roda->angleDelta().y(), roda->modifiers());
        }
        return false;
    }

    static int teclaVirtual(const QKeyEvent* parTecla)
    {
        // The asterisk, plus and minus keys are told apart by their Qt key, as on the pad.
        switch (parTecla->key()) {
        case Qt::Key_Asterisk: return cTeclaAsterisc;
        case Qt::Key_Plus: return cTeclaMes;
        case Qt::Key_Minus: return cTeclaMenys;
        default: return VKDeTeclaQt(parTecla->key() == Qt::Key_Backtab ? Qt::Key_Tab : parTecla->key());
        }
    }

    static Qt::KeyboardModifiers modificadors(const QKeyEvent* parTecla)
    {
        Qt::KeyboardModifiers modificadors = parTecla->modifiers() & ~Qt::KeypadModifier;
        if (parTecla->key() == Qt::Key_Backtab)
            modificadors |= Qt::ShiftModifier;
        if (parTecla->key() == Qt::Key_Asterisk)
            modificadors &= ~Qt::ShiftModifier;
        return modificadors;
    }

    static constexpr int cTeclaAsterisc = 0x6A;  // the pad's multiply key
    static constexpr int cTeclaMes = 0x6B;       // add
    static constexpr int cTeclaMenys = 0x6D;     // subtract
};

FiltreTeclesFinestres* filtre = nullptr;
int finestresObertes = 0;

void instalaFiltre()
{
    if (finestresObertes++ == 0 && QCoreApplication::instance()) {
        filtre = new FiltreTeclesFinestres;
        QCoreApplication::instance()->installEventFilter(filtre);
    }
}

void treuFiltre()
{
    if (--finestresObertes == 0 && filtre) {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(filtre);
        delete filtre;
        filtre = nullptr;
    }
}

bool teFocus(const QWidget* parControl)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == parControl || parControl->isAncestorOf(focus));
}

// Whether a key that a button of the window could take belongs to the focused editor instead.
bool teclaPerAlEditor(int parTecla)
{
    QWidget* focus = QApplication::focusWidget();
    // The framework's memo decides End, Home and F2 itself (its FIN and F2 buttons); Delete edits
    // its text while it has one, as in a line edit.
    const auto memoAmbText = [](QWidget* parFocus) {
        auto* memo = qobject_cast<QPlainTextEdit*>(parFocus);
        return memo && !memo->toPlainText().trimmed().isEmpty();
    };
    if (focus && focus->inherits("tM72Memo"))
        return parTecla == VK::Fi || parTecla == VK::Inici || parTecla == VK::F2
               || (parTecla == VK::Suprimeix && memoAmbText(focus));
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        const bool totSeleccionat = edit->hasSelectedText() && edit->selectedText() == edit->text();
        if (parTecla == VK::Fi) {
            // In overwrite mode the block caret on the last character stands at the end.
            const qsizetype fi = edit->text().size() - (ModeSobreescriure && edit->inherits("tM72Edit") ? 1 : 0);
            return edit->cursorPosition() < fi && !totSeleccionat;
        }
        if (parTecla == VK::Inici)
            return edit->cursorPosition() > 0;
        if (parTecla == VK::Suprimeix)
            return !edit->text().trimmed().isEmpty();
        return false;
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(focus)) {
        const QTextCursor cursor = memo->textCursor();
        if (parTecla == VK::Fi)
            return !cursor.atEnd() && cursor.selectedText().size() != memo->toPlainText().size();
        if (parTecla == VK::Inici)
            return !cursor.atStart();
        return parTecla == VK::Suprimeix && memoAmbText(focus);
    }
    if (auto* rtf = qobject_cast<QTextEdit*>(focus); rtf && !rtf->isReadOnly())
        return parTecla == VK::Inici && !rtf->textCursor().atStart();
    return false;
}

bool modificadorsAdmesos(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    const Qt::KeyboardModifiers tots = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const Qt::KeyboardModifiers premuts = parModificadors & tots;
    if (premuts == Qt::NoModifier)
        return true;
    if (parTecla == VK::F2 && (premuts == Qt::ShiftModifier || premuts == Qt::ControlModifier))
        return true;
    if (parTecla == VK::Fi && premuts == Qt::ControlModifier)
        return true;
    return parTecla == VK::Suprimeix && premuts == Qt::ControlModifier
           && qobject_cast<tM72Button*>(QApplication::focusWidget());
}

}  // namespace

void PosaOnDonaIconaOperacio(tM72DonaIconaOperacio parHook)
{
    donaIconaOperacio = std::move(parHook);
}

int ContextAjudaDeHint(const QString& parHint, int parContextFinestra, int parContextControl)
{
    const QString hint = parHint.trimmed();
    const int posicio = int(hint.indexOf(QStringLiteral("+h=")));
    if (hint.isEmpty() || posicio < 0)
        return parContextControl;
    QString valor = hint.mid(posicio + 3);
    const bool relatiu = valor.startsWith(u'+');
    if (relatiu)
        valor = valor.mid(1);
    // Tolerant reading: a value that is not a number leaves the control's own context.
    const QString senseBlancs = valor.trimmed();
    const bool esNumero = !senseBlancs.isEmpty()
                          && (senseBlancs.at(0).isDigit()
                              || (senseBlancs.size() > 1 && (senseBlancs.at(0) == u'-' || senseBlancs.at(0) == u'+')
                                  && senseBlancs.at(1).isDigit()));
    if (!esNumero)
        return parContextControl;
    const int numero = TexteAEnter(valor);
    return relatiu ? numero + parContextFinestra : numero;
}

TM72FinestraF::TM72FinestraF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : QDialog(aOwner), TagDretAccesFinestra(parNumFinestra)
{
    Opcions.Clear();
    for (int i = 0; i < parOpcions.Count(); ++i)
        Opcions.fPosaValorOpcio(parOpcions.fGetOpcio(i).Clau, parOpcions.fGetOpcio(i).Valor);
    if (donaIconaOperacio) {
        const QIcon icona = donaIconaOperacio(parNumFinestra);
        if (!icona.isNull())
            setWindowIcon(icona);
    }
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    instalaFiltre();
}

TM72FinestraF::~TM72FinestraF()
{
    treuFiltre();
}

tM72GridAbstracte* TM72FinestraF::DonaReixaPrincipal() const
{
    for (tM72GridAbstracte* reixa : findChildren<tM72GridAbstracte*>())
        if (reixa->RebreKeyDownsDeBotonera && reixa->isVisible())
            return reixa;
    return nullptr;
}

void TM72FinestraF::CarregaIdioma()
{
    if (GLOB() && GLOB()->Idioma)
        GLOB()->Idioma->PosaIdioma(this);
}

tM72Acces TM72FinestraF::DonaAccesFinestra() const
{
    if (!GLOB() || !GLOB()->DretsAcces)
        return AcTotal;
    return GLOB()->DretsAcces->QuinAccesHiHa(TagDretAccesFinestra, false);
}

bool TM72FinestraF::TeDretLectura() const
{
    const tM72Acces acces = DonaAccesFinestra();
    return acces == AcLectura || acces == AcNomesAlta || acces == AcTotal;
}

bool TM72FinestraF::TeDretAlta() const
{
    const tM72Acces acces = DonaAccesFinestra();
    return acces == AcNomesAlta || acces == AcTotal;
}

bool TM72FinestraF::TeDretModificar() const
{
    return DonaAccesFinestra() == AcTotal;
}

void TM72FinestraF::FormCreate()
{
    CarregaIdioma();
}

bool TM72FinestraF::event(QEvent* event)
{
    if (event->type() == QEvent::Polish && !fCreat) {
        fCreat = true;
        FormCreate();
    }
    if (event->type() == tM72Missatge::Tipus()
        && static_cast<tM72Missatge*>(event)->Numero() == M72MSG_CarregaIdioma) {
        CarregaIdioma();
        return true;
    }
    return QDialog::event(event);
}

void TM72FinestraF::keyPressEvent(QKeyEvent* event)
{
    // Escape closes nothing by itself: the ESC button of the window does.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TM72FinestraF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (parTecla == 0)
        return false;
    switch (ProcessaBotons(parTecla, parModificadors)) {
    case tDecisioBoto::Consumida:
        // The F1 button is not clicked, but the key still asks for help.
        if (parTecla == VK::F1)
            MostraAjudaContext(QApplication::focusWidget());
        return true;
    case tDecisioBoto::DeixadaAlControl: return false;
    case tDecisioBoto::Cap: break;
    }
    if (parTecla == VK::Escapada) {
        for (tM72SpeedButton* boto : findChildren<tM72SpeedButton*>())
            if (boto->TipusBoto() == tM72TSB_ESC && boto->isEnabled()) {
                boto->click();
                return true;
            }
        return false;
    }
    if (parTecla == VK::Tab
        && !(parModificadors & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        ProcessaTab(parModificadors & Qt::ShiftModifier);
        return true;
    }
    if (ProcessaNavegacio(parTecla, parModificadors))
        return true;
    if (parTecla == VK::F1) {
        MostraAjudaContext(QApplication::focusWidget());
        return true;
    }
    return false;
}

// The window's own buttons come first; the first button that matches decides.
TM72FinestraF::tDecisioBoto TM72FinestraF::ProcessaBotons(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    using Filtre = FiltreTeclesFinestres;
    for (QObject* fill : children()) {
        if (auto* boto = qobject_cast<tM72SpeedButton*>(fill)) {
            if (boto->VK_TeclaAcceleradora() != parTecla || !boto->isEnabled() || !boto->isVisible())
                continue;
            if (teclaPerAlEditor(parTecla) || !modificadorsAdmesos(parTecla, parModificadors))
                return tDecisioBoto::DeixadaAlControl;
            // F1 is consumed without clicking the button.
            if (parTecla != VK::F1)
                boto->click();
            return tDecisioBoto::Consumida;
        }
        if (auto* boto = qobject_cast<tM72Boto2Lin*>(fill)) {
            if (!boto->isVisible() || !boto->isEnabled())
                continue;
            const tM72Boto2LinGlyphEspecial glyph = boto->GlyphEspecial();
            const bool coincideix =
                (glyph == tb2lg_RePag && parTecla == VK::RePag) || (glyph == tb2lg_AvPag && parTecla == VK::AvPag)
                || (glyph == tb2lg_Espai && parTecla == VK::Espai)
                || (glyph == tb2lg_Asterisc && parTecla == Filtre::cTeclaAsterisc)
                || (glyph == tb2lg_Mes && parTecla == Filtre::cTeclaMes)
                || (glyph == tb2lg_Menys && parTecla == Filtre::cTeclaMenys)
                || (boto->MostrarLletraGran() && boto->CaptionLlGran().toUpper() == QString(QChar(parTecla)));
            if (coincideix) {
                boto->click();
                return tDecisioBoto::Consumida;
            }
        }
    }
    return tDecisioBoto::Cap;
}

bool TM72FinestraF::ProcessaNavegacio(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    const Qt::KeyboardModifiers premuts =
        parModificadors & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool esNavegacio = ((parTecla == VK::Amunt || parTecla == VK::Avall) && premuts == Qt::NoModifier)
                             || parTecla == VK::Inici || parTecla == VK::Fi
                             || ((parTecla == VK::RePag || parTecla == VK::AvPag) && !(premuts & Qt::ControlModifier));
    if (!esNavegacio)
        return false;
    tM72GridAbstracte* reixa = DonaReixaPrincipal();
    if (!reixa || teFocus(reixa) || !reixa->isVisible() || !reixa->isEnabled())
        return false;
    if (!reixa->EsReixaBaseDades()) {
        if (!qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
            return false;
        if ((parTecla == VK::Amunt || parTecla == VK::Avall) && reixa->ComboInPlaceVisible())
            return false;
        reixa->SimulaKeyDown(parTecla, parModificadors);
        return true;
    }
    if (reixa->EditorInPlaceVisible())
        return false;
    reixa->SimulaKeyDown(parTecla, parModificadors);
    return true;
}

bool TM72FinestraF::FormMouseWheel(int parDelta, Qt::KeyboardModifiers)
{
    tM72GridAbstracte* reixa = DonaReixaPrincipal();
    if (!reixa || teFocus(reixa) || !reixa->isVisible())
        return false;
    const bool avall = parDelta < 0;
    if (!reixa->EsReixaBaseDades()) {
        if (!reixa->EditorInPlaceVisible() && !reixa->ComboInPlaceVisible())
            reixa->DesplacaUnaLinia(avall);
    } else if (!reixa->EditorInPlaceVisible()
               && (qobject_cast<tM72Button*>(QApplication::focusWidget())
                   || qobject_cast<tM72BotoLlarg*>(QApplication::focusWidget()))) {
        reixa->DesplacaUnaLinia(avall);
    }
    return true;
}

void TM72FinestraF::ProcessaTab(bool parEnrere)
{
    QWidget* focus = QApplication::focusWidget();
    // The grids' in-place editors move between cells with their own keys.
    if (focus && focus->inherits("tM72InplaceEdit")) {
        if (parEnrere) {
            if (auto* edit = qobject_cast<QLineEdit*>(focus))
                edit->selectAll();
            QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier));
        } else {
            QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        }
        return;
    }
    if (focus && focus->inherits("tQ9GridSite")) {
        QCoreApplication::postEvent(
            focus, new QKeyEvent(QEvent::KeyPress, parEnrere ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier));
        return;
    }
    QWidget* seguent = DonaSeguentControl(this, focus, !parEnrere);
    if (seguent)
        seguent->setFocus(parEnrere ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

void TM72FinestraF::MostraAjudaContext(QWidget* parControl)
{
    // The first control from parControl up that has help gives it.
    QWidget* ambAjuda = nullptr;
    for (QWidget* control = parControl ? parControl : this; control; control = control->parentWidget()) {
        if (control->property(PropietatHelpContext).toInt() != 0
            || !control->property(PropietatHelpKeyword).toString().isEmpty()) {
            ambAjuda = control;
            break;
        }
        if (control == this)
            break;
    }
    if (!ambAjuda)
        return;
    const tM72ConfiguracioAjuda& ajuda = ConfiguracioAjuda();
    const int context = ambAjuda->property(PropietatHelpContext).toInt();
    if (context == 0) {
        if (ajuda.MostraParaula)
            ajuda.MostraParaula(ambAjuda->property(PropietatHelpKeyword).toString());
        return;
    }
    if (windowFlags() & Qt::WindowContextHelpButtonHint) {
        if (ajuda.MostraContextPopup)
            ajuda.MostraContextPopup(context, ambAjuda->mapToGlobal(QPoint(0, 0)));
        return;
    }
    if (ajuda.MostraContext)
        ajuda.MostraContext(ContextAjudaDeHint(HintAplicacio(), property(PropietatHelpContext).toInt(), context));
}

/*
 * Joins the devices layer to the Qt interface. InstallaEntradaDispositius fills the hooks of
 * EntradaDispositius(), through which the devices type text, select an edit's content and run work
 * under the progress window. In the other direction, the key hook passes its keys to
 * TeclaPesBascula, which starts a weight reading.
 */
#include "DeviceInput.h"

#include "OperationProgressWindow.h"
#include "PointOfSaleDevices.h"
#include "Scales.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Set by Ctrl+1 and cleared when Ctrl is released, so the auto-repeat of a held 1 asks no more.
bool gPesDemanat = false;

void EnviaTecla(QWidget* parControl, int parTecla, const QString& parText)
{
    QKeyEvent premuda(QEvent::KeyPress, parTecla, Qt::NoModifier, parText);
    QCoreApplication::sendEvent(parControl, &premuda);
    QKeyEvent deixada(QEvent::KeyRelease, parTecla, Qt::NoModifier, parText);
    QCoreApplication::sendEvent(parControl, &deixada);
}

// Printable ASCII has the same code as its Qt key: "a" becomes 0x41, Key_A. For other characters
// only the event's text tells what was typed.
int TeclaDelCaracter(QChar parCaracter)
{
    const char16_t codi = parCaracter.toUpper().unicode();
    return codi >= 0x20 && codi < 0x7F ? int(codi) : int(Qt::Key_unknown);
}

}  // namespace

void TeclejaTextAlControlActiu(const QString& parText)
{
    for (qsizetype i = 0; i < parText.size(); ++i) {
        // Looked up again for each character, since an Enter may have moved the focus.
        QWidget* control = QApplication::focusWidget();
        if (!control)
            return;
        const QChar c = parText[i];
        // In "\r\n" the line feed matches neither branch, so the pair gives one Enter.
        if (c == u'\r' || (c == u'\n' && (i == 0 || parText[i - 1] != u'\r')))
            EnviaTecla(control, Qt::Key_Return, QStringLiteral("\r"));
        else if (c != u'\n')
            EnviaTecla(control, TeclaDelCaracter(c), QString(c));
    }
}

void InstallaEntradaDispositius()
{
    tM72EntradaDispositius& entrada = EntradaDispositius();
    entrada.TeclejaText = &TeclejaTextAlControlActiu;
    entrada.SeleccionaEditActiu = [] {
        if (auto* edit = qobject_cast<tM72Edit*>(QApplication::focusWidget()))
            edit->selectAll();
    };
    entrada.AmbOperacioEnProces = [](int parTitol, int parText, const std::function<void()>& parFeina) {
        ExecutaAmbOperacioEnProces(parTitol, parText, false, [&parFeina](TM72OENPRF*) { parFeina(); });
    };
}

bool TeclaPesBascula(const QKeyEvent& parEvent, bool parPremuda)
{
    if (parEvent.key() == Qt::Key_Control && !parPremuda) {
        gPesDemanat = false;
        return false;
    }
    const Qt::KeyboardModifiers mods = parEvent.modifiers();
    if (!parPremuda || parEvent.key() != Qt::Key_1 || !(mods & Qt::ControlModifier) || (mods & Qt::AltModifier)
        || gPesDemanat || !EstructuraEscapes())
        return false;
    // Set before the reading starts, so a repeated key handled meanwhile is refused.
    gPesDemanat = true;
    tM72Bascula::LecturaPesABascula(QString(), Money());
    return true;
}

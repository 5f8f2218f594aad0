/*
 * Fills the callbacks of M61FinestresEmpresa, through which the company routines reach the desktop
 * windows. An event filter on the application records each window as it is shown, and
 * ObreTancaFinestres walks that record to open or close the forms' tables or run their form event.
 * The label, button and message callbacks work on the main form and do nothing while there is
 * none. InstallaFinestresEmpresa needs the application object, and windows shown before it runs
 * are recorded only when shown again.
 */
#include "CompanyWindows.h"

#include "CompanyOpening.h"
#include "M61VGLOB.h"
#include "M72.Defs.Missatges.h"
#include "M61CTTAU.h"
#include "M61TAULA.h"
#include "UserToolButtons.h"
#include "WindowPlacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

namespace {

// The forms in the order they were first shown: the company routines visit them so.
class RegistreFormularis : public QObject {
public:
    using QObject::QObject;
    QList<QPointer<QWidget>> Formularis;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        if (parEvent->type() == QEvent::Show && parObjecte->isWidgetType()) {
            auto* finestra = static_cast<QWidget*>(parObjecte);
            // Show also comes for child widgets, so only windows count; one hidden and shown again
            // keeps its first place.
            if (finestra->isWindow() && !Formularis.contains(finestra))
                Formularis.append(finestra);
        }
        return false;
    }
};

QPointer<RegistreFormularis> registre;

QList<QWidget*> FormularisEnOrdre()
{
    QList<QWidget*> formularis;
    if (registre) {
        // A window destroyed since it was recorded has left a null pointer here.
        registre->Formularis.removeAll(nullptr);
        for (const QPointer<QWidget>& form : std::as_const(registre->Formularis))
            formularis.append(form);
    }
    return formularis;
}

// Mode 0 opens the tables, 1 and 2 close them, and 3 runs the form event, where the first form to
// refuse gets the focus and ends the walk with false.
bool ObreTancaFinestres(int parMode)
{
    for (QWidget* form : FormularisEnOrdre()) {
        auto* controlador = form->findChild<M61CtrlTaules*>(QStringLiteral("M61CtrlTaules"));
        if (!controlador)
            continue;
        if (parMode == 0) {
            controlador->ObreTaulesFormulari();
        } else if (parMode == 1 || parMode == 2) {
            try {
                controlador->TancaTaulesFormulari();
            } catch (const EM72Error&) {
                // The new error carries the form's name in place of the original text.
                throw EM72Error(QStringLiteral("VENTANA=") + form->objectName());
            }
        } else if (parMode == 3 && !controlador->ExecutaEventFormulari()) {
            form->activateWindow();
            form->setFocus();
            return false;
        }
    }
    return true;
}

void MostraEtiquetes(const QMap<QString, QString>& parEtiquetes)
{
    QWidget* principal = FinestraPrincipalM61();
    if (!principal)
        return;
    for (auto etiqueta = parEtiquetes.cbegin(); etiqueta != parEtiquetes.cend(); ++etiqueta)
        if (QObject* control = principal->findChild<QObject*>(etiqueta.key()))
            control->setProperty("text", etiqueta.value());
}

void BuidaFinestraPrincipal()
{
    QWidget* principal = FinestraPrincipalM61();
    if (!principal)
        return;
    // A button without a Tag reads as 0, so the 0 here keeps untagged buttons enabled.
    static const QList<int> kBotonsSempreActius{0, 157, 158, 1122};
    for (QToolButton* boto : principal->findChildren<QToolButton*>())
        if (!kBotonsSempreActius.contains(boto->property("Tag").toInt()))
            boto->setEnabled(false);
    MostraEtiquetes({{QStringLiteral("NomEmp"), QString()}, {QStringLiteral("NumEmp"), QString()}});
    QCoreApplication::processEvents();
}

void MissatgeFinestraPrincipal(int parMissatge)
{
    if (QWidget* principal = FinestraPrincipalM61())
        QCoreApplication::postEvent(principal, new tM72Missatge(parMissatge));
}

}  // namespace

void InstallaFinestresEmpresa()
{
    // A second call must not install another filter; the registry belongs to the application and
    // dies with it.
    if (!registre && qApp) {
        registre = new RegistreFormularis(qApp);
        qApp->installEventFilter(registre);
    }
    M61FinestresEmpresa.ObreTancaFinestres = ObreTancaFinestres;
    M61FinestresEmpresa.MostraEtiquetes = MostraEtiquetes;
    M61FinestresEmpresa.BuidaFinestraPrincipal = BuidaFinestraPrincipal;
    M61FinestresEmpresa.MissatgeFinestraPrincipal = MissatgeFinestraPrincipal;
    M61FinestresEmpresa.ActualitzaFinestraPrincipal = [] {
        ActualitzaMenuRevisions();
        CarregaIconesMainUsuari();
    };
}

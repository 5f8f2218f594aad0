/*
 * Keeps a service's controls in two lists of weak pointers and runs the spelling check of one
 * control. A control sits in one list at most, since adding looks in both first. A destroyed
 * control leaves a null entry: the readers filter it out and the next removal purges it. The check
 * works on the control's own text, read and written through the accessors of the live marks.
 */
#include "SpellingControls.h"

namespace {

QList<QWidget*> Vius(const QList<QPointer<QWidget>>& parLlista)
{
    QList<QWidget*> controls;
    for (QWidget* control : parLlista)
        if (control)
            controls << control;
    return controls;
}

void TreuDeLlista(QList<QPointer<QWidget>>& parLlista, QWidget* parControl)
{
    // Backwards, so that a removal doesn't shift the entries still to visit.
    for (qsizetype i = parLlista.size() - 1; i >= 0; --i)
        if (parLlista.at(i) == parControl || !parLlista.at(i))
            parLlista.removeAt(i);
}

}  // namespace

bool tM72ControlsOrtografics::Conte(QWidget* parControl) const
{
    return fRegistrats.contains(parControl) || fSempreActius.contains(parControl);
}

bool tM72ControlsOrtografics::Afegeix(QWidget* parControl, bool parSempreActiu)
{
    if (!parControl || Conte(parControl))
        return false;
    (parSempreActiu ? fSempreActius : fRegistrats).append(parControl);
    return true;
}

bool tM72ControlsOrtografics::Treu(QWidget* parControl)
{
    // Asked before the removals, after which the answer would be false.
    const bool hiEra = Conte(parControl);
    TreuDeLlista(fRegistrats, parControl);
    TreuDeLlista(fSempreActius, parControl);
    return hiEra;
}

QList<QWidget*> tM72ControlsOrtografics::Registrats() const
{
    return Vius(fRegistrats);
}

QList<QWidget*> tM72ControlsOrtografics::SempreActius() const
{
    return Vius(fSempreActius);
}

QList<QWidget*> tM72ControlsOrtografics::Tots() const
{
    return Registrats() + SempreActius();
}

void tM72ControlsOrtografics::RefrescaMarques() const
{
    for (const auto& llista : {fRegistrats, fSempreActius})
        for (QWidget* control : llista)
            RefrescaMarquesOrtografiques(control);
}

void tM72ControlsOrtografics::Desconnecta(QObject* parServei) const
{
    for (QWidget* control : Tots())
        QObject::disconnect(control, nullptr, parServei, nullptr);
}

void RevisaControlOrtografic(tM72MotorOrtografic& parMotor, QWidget* parControl,
                             const std::function<bool(tM72ControladorCorreccio&)>& parDialeg,
                             const std::function<void()>& parFinal)
{
    std::function<QString()> text;
    std::function<void(int, int, const QString&)> substitueix;
    AccessosTextOrtografic(parControl, text, substitueix);
    tM72ControladorCorreccio controlador(parMotor, text, substitueix);
    const QPointer<QWidget> enfocat(parControl);
    // With no word to stop on, Seguent is false, the dialog is skipped and parFinal still runs; a
    // dialog that answers false skips both parFinal and the focus.
    if (controlador.Seguent() && !parDialeg(controlador))
        return;
    parFinal();
    if (enfocat)
        enfocat->setFocus();
}

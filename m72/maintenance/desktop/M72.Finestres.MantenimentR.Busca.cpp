// M72.Finestres.MantenimentR, split: the search button (the search window or a sequential
// search by the values typed into the empty window) and the configuration button (the table's
// predefined values).

#include "ChoiceFields.h"
#include "M72.BD.h"
#include "M72.Finestres.Busca.h"
#include "M72.Finestres.MantenimentR.h"
#include "MessageBox.h"
#include "QuestionControl.h"
#include "StoredValueCombo.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

bool TeclaMajusculesOControl()
{
    const Qt::KeyboardModifiers m = QApplication::queryKeyboardModifiers() | QApplication::keyboardModifiers();
    return m.testFlag(Qt::ShiftModifier) || m.testFlag(Qt::ControlModifier);
}

}  // namespace

void TM72MANTRF::OrdenaPerCampActiu()
{
    TM72MANTRF_B* logica = BackEnd();
    if (!logica || !logica->Taula.Active())
        return;
    QWidget* actiu = focusWidget();
    QString camp;
    if (auto* edit = qobject_cast<tM72Edit*>(actiu)) {
        camp = edit->CampTaula;
        if (auto* preg = qobject_cast<tM72Preg*>(edit->parentWidget()))
            camp = preg->CampTaula();
    }
    if (!camp.trimmed().isEmpty() && logica->Taula.FindField(camp))
        logica->OrdenaPer(camp);
}

void TM72MANTRF::PreparaFinestraBuscar(TM72FinestraBuscar* parFinestra)
{
    if (BackEnd())
        parFinestra->Taules = QStringList{BackEnd()->Taula.TableName};
}

void TM72MANTRF::CancelaBuscaSequencial()
{
    for (tM72Edit* edit : findChildren<tM72Edit*>())
        if (!edit->vBusca.isEmpty()) {
            edit->vBusca.clear();
            edit->update();
        }
    for (tM72ComboBox* combo : findChildren<tM72ComboBox*>())
        if (combo->vBusca != -1) {
            combo->vBusca = -1;
            combo->update();
        }
    for (tM72ControlEnllacat* control : vLlistaObj) {
        control->vBusca.clear();
        control->IndexBusca = -1;
    }
}

void TM72MANTRF::BotoF3Click()
{
    if (PageControl->currentWidget() == EdGlo) {
        tM72MantMDIF::BotoF3Click();
        return;
    }
    if (BuscantSequencial) {
        CancelaBuscaSequencial();
        PosaEstat(etMostra);
        BuscantSequencial = false;
        if (MouRegistre(t40MRM_CancelaBuscar))
            NotificacioLecturaRegistre();
        RefrescaBotonsSegonsPosicio();
        return;
    }
    if (Estat() != etBuit) {
        tM72MantMDIF::BotoF3Click();
        return;
    }
    bool hiHaCriteri = false;
    for (tM72ControlEnllacat* control : vLlistaObj) {
        QWidget* w = WidgetDeControl(control);
        if (!w || w == Codi)
            continue;
        if (auto* edit = qobject_cast<tM72Edit*>(w))
            hiHaCriteri = edit == Descrip ? edit->text().contains(u'*') : !edit->text().trimmed().isEmpty();
        else if (auto* preg = qobject_cast<tM72Preg*>(w))
            hiHaCriteri = !preg->TextSenseFormat().trimmed().isEmpty();
        else if (auto* combo = qobject_cast<tM72ComboBox*>(w))
            hiHaCriteri = combo->currentIndex() >= 0;
        if (hiHaCriteri)
            break;
    }
    if (hiHaCriteri)
        IniciaBuscaSequencial();
    else
        ObreFinestraBuscar();
}

void TM72MANTRF::ObreFinestraBuscar()
{
    TM72FinestraBuscar* finestra = CreaFinestraBuscar();
    PreparaFinestraBuscar(finestra);
    QWidget* actiu = focusWidget();
    QString camp;
    QString valor;
    if (auto* edit = qobject_cast<tM72Edit*>(actiu)) {
        camp = edit->CampTaula;
        valor = edit->text();
        if (auto* preg = qobject_cast<tM72Preg*>(edit->parentWidget()))
            camp = preg->CampTaula();
    } else if (auto* combo = qobject_cast<tM72ComboBox*>(actiu); combo && combo->currentIndex() >= 0) {
        camp = combo->CampTaula;
        valor = combo->currentText();
    }
    if (finestra->MostraFinestra(camp, valor, QString()) == 1) {
        QWidget* receptor = actiu;
        if (Estat() == etBuit && Codi->isEnabled()) {
            if (auto* edit = qobject_cast<tM72Edit*>(actiu); edit && edit != Codi)
                edit->clear();
            receptor = Codi;
            Codi->setFocus();
        }
        if (auto* edit = qobject_cast<tM72Edit*>(receptor)) {
            edit->PosaTextSenseFormat(finestra->ValorResultat());
            QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(edit, &intro);
            PosaPosicio(Posicio());
        }
        TM72MANTRF_B* logica = BackEnd();
        tM72DadesDeThread* context = ThreadPrincipal();
        const QString campCerca = finestra->CampActiuCerca;
        if (logica && context && !campCerca.isEmpty() && !campCerca.contains(u'*')
            && context->QuinaTaulaEs(finestra->TaulaActual) == context->QuinaTaulaEs(logica->Taula.TableName)
            && logica->Taula.FindField(campCerca)) {
            // Moving on follows the order the user searched by; the record stays.
            logica->OrdenaPer(campCerca);
        }
    }
    finestra->TancaFinestra();
}

void TM72MANTRF::IniciaBuscaSequencial()
{
    for (tM72ControlEnllacat* control : vLlistaObj) {
        QWidget* w = WidgetDeControl(control);
        if (auto* edit = qobject_cast<tM72Edit*>(w))
            edit->vBusca = edit->TextSenseFormat();
        else if (auto* preg = qobject_cast<tM72Preg*>(w))
            control->vBusca = preg->TextSenseFormat();
        else if (auto* combo = qobject_cast<tM72ComboBox*>(w))
            combo->vBusca = combo->currentIndex();
        else if (auto* check = qobject_cast<tM72CheckBox*>(w))
            check->vBusca = check->Checked();
    }
    OrdenaPerCampActiu();
    TM72MANTRF_B* logica = BackEnd();
    if (!logica)
        return;
    // The table moves by the filter: an edit typed as a criterion is not a change.
    ControlsALlista();
    for (tM72ControlEnllacat* control : vLlistaObj)
        if (auto* preg = qobject_cast<tM72Preg*>(WidgetDeControl(control)))
            control->vBusca = preg->TextSenseFormat();
    const bool mostrat = logica->Moure(t40MRM_IniciaBuscar, vLlistaObj);
    if (mostrat && !logica->Taula.IsEmpty()) {
        LlistaAControls();
        NotificacioLecturaRegistre();
    }
    if (logica->Taula.IsEmpty()) {
        MissatgeDlgTitol(1551, mtInformation, mbOK, 0, QString(), mbdOK);
        CancelaBuscaSequencial();
        MouRegistre(t40MRM_CancelaBuscar);
        PosaTotEnBlanc();
        TornaACodi();
        return;
    }
    PosaEstat(etMostra);
    BuscantSequencial = true;
    PosaPosicio(poMRBotons);
    FocusA(BotoINT);
    RefrescaBotonsSegonsPosicio();
}

void TM72MANTRF::BotoConfigClick()
{
    TM72MANTRF_B* logica = BackEnd();
    if (EsPestanyaManteniment() && logica && TeclaMajusculesOControl()) {
        if (MissatgeDlgTitol(1556, mtConfirmation, mbYes | mbNo, 0, windowTitle(), mbdOK) == 6)
            logica->EsborraValorsPredefinits();
        return;
    }
    if (EsPestanyaManteniment() && logica && Estat() == etMostra) {
        if (MissatgeDlgTitol(1555, mtConfirmation, mbYes | mbNo, 0, windowTitle(), mbdOK) == 6)
            logica->GravaValorsPredefinits();
        return;
    }
    tM72MantMDIF::BotoConfigClick();
}

// tM72MantMDIF and TM72MANTRF just opened from a control or a link: the code field takes the
// calling control's code (or the code the link forces) and Enter shows that record.

#include "M72.Finestres.Busca.h"
#include "M72.Finestres.MantenimentR.h"
#include "M72.GLOB.h"
#include "MaintenanceWindow.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "StringGrid.h"
#include "TypedEdit.h"
#include "WindowOpeningRules.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

void processaMissatgesSiNoMacro()
{
    if (!(GLOB() && GLOB()->MacrosEstat == tme_Reprodint))
        QCoreApplication::processEvents();
}

void postaIntro(QWidget* parControl)
{
    QCoreApplication::postEvent(parControl, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
}

// The first form above a control: its window, or the MDI child it sits in.
QWidget* formulariDe(QObject* parControl)
{
    for (QObject* o = parControl ? parControl->parent() : nullptr; o; o = o->parent()) {
        auto* widget = qobject_cast<QWidget*>(o);
        if (!widget)
            continue;
        if (qobject_cast<tM72FillaMDIF*>(widget) || qobject_cast<TM72FinestraF*>(widget) || widget->isWindow())
            return widget;
    }
    return nullptr;
}

}  // namespace

void tM72MantMDIF::ObertaDesDe(QObject*, const QString& parCodiForcat)
{
    if (parCodiForcat.isEmpty())
        return;
    processaMissatgesSiNoMacro();
    if (Estat() == etMostra)
        PosaTotEnBlanc();
    if (Estat() != etBuit)
        return;
    if (PageControl->currentWidget() != Mant)
        CanviaPestanya(PageControl->indexOf(Mant));
    NomFormMDIOrigen.clear();
    Codi->setText(parCodiForcat);
    postaIntro(Codi);
}

void TM72MANTRF::ObertaDesDe(QObject* parCridador, const QString& parCodiForcat)
{
    auto* edit = qobject_cast<tM72Edit*>(parCridador);
    auto* pregunta = qobject_cast<tM72Preg*>(parCridador);
    auto* site = qobject_cast<tQ9GridSite*>(parCridador);
    if (!(edit || pregunta || site) || Estat() != etBuit || !Codi->isEnabled()) {
        tM72MantMDIF::ObertaDesDe(parCridador, parCodiForcat);
        return;
    }
    processaMissatgesSiNoMacro();
    // The window the user came from gets the chosen code back.
    QWidget* origen = formulariDe(site ? static_cast<QObject*>(site->Reixa()) : parCridador);
    if (qobject_cast<tM72FillaMDIF*>(origen))
        NomFormMDIOrigen = origen->objectName();
    else if (auto* buscar = qobject_cast<TM72FinestraBuscar*>(origen); buscar && !site
             && buscar->Opcions.ExisteixOpcio(QStringLiteral("NomFormMDIOrigen")))
        NomFormMDIOrigen = buscar->Opcions.fBuscaValorOpcio(QStringLiteral("NomFormMDIOrigen")).toString();
    else if (!site)
        NomFormMDIOrigen.clear();

    tM72CampCridador cridador;
    if (edit) {
        cridador = {tM72CridadorObertura::Edit, edit->Tipus(), edit->TextSenseFormat()};
    } else if (pregunta) {
        cridador = {tM72CridadorObertura::Pregunta, pregunta->TipusEditor(), pregunta->TextSenseFormat()};
    } else {
        tM72StringGrid* reixa = site->Reixa();
        const tM72GridPropietatsCelda propietats = reixa->ObtePropietatsCelda(reixa->Col(), reixa->Row());
        cridador = {tM72CridadorObertura::CellaReixa, propietats.Tipus, reixa->Cells(reixa->Col(), reixa->Row())};
    }
    // A cell whose type the code takes shows the record page, with a code or without one.
    if (site && CodiAdmetCella(cridador.TipusDada, Codi->Tipus()) && PageControl->currentWidget() != Mant) {
        CanviaPestanya(PageControl->indexOf(Mant));
        if (PageControl->currentWidget() != Mant)
            return;
    }
    const std::optional<QString> codi = DonaCodiObertura(cridador, Codi->Tipus(), Codi->maxLength(), parCodiForcat);
    if (!codi)
        return;
    Codi->PosaTextSenseFormat(*codi);
    if (!Codi->TextSenseFormat().trimmed().isEmpty())
        postaIntro(Codi);
}

// tM72MantMDIF, the extra fields: the tabs built from the table's layout, the description of
// the active tab and the design cycle (designer open, result validated, table altered, layout
// stored, tabs rebuilt).

#include "ExtraFieldStructure.h"
#include "ExtraFieldTabs.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "MaintenanceWindow.h"
#include "Memo.h"
#include "MessageBox.h"
#include "PassiveControls.h"

#include <QResizeEvent>
#include <QScrollArea>

namespace {

// An extra-fields tab: description, frame and scroll box follow its size.
class tPestanyaCampsExtra : public QWidget {
public:
    // The description's object name is the one MissatgeDescripcioExtra searches for, and its
    // absence is how that method skips other tabs. Its background keeps a fifth of the frame
    // colour's distance to white, the same tone PosaColorMarcPestanyesExtra sets later.
    tPestanyaCampsExtra(const QColor& parColor)
    {
        setAttribute(Qt::WA_StaticContents);
        Descripcio = new tM72Descripcio(this);
        Descripcio->setObjectName(QStringLiteral("codigodescrip_campos_extra"));
        Descripcio->CampTaula = QStringLiteral("codigodescrip_campos_extra");
        Descripcio->UsarColorsIndicats = true;
        Descripcio->Color = QColor(255 - (255 - parColor.red()) / 5, 255 - (255 - parColor.green()) / 5,
                                   255 - (255 - parColor.blue()) / 5);
        Descripcio->PosaColorMarc(parColor);
        Descripcio->Alignment = Qt::AlignCenter;
        QFont lletra(QStringLiteral("VeltronaFX8B"), 10);
        Descripcio->setFont(lletra);
        Marc = new tM72Marc(this);
        Marc->PosaColorMarc(parColor);
        ScrollBox = new QScrollArea(this);
        ScrollBox->setObjectName(QStringLiteral("scrollbox"));
        ScrollBox->setFrameShape(QFrame::NoFrame);
        ContenidorScrollBox(ScrollBox);
    }
    tM72Descripcio* Descripcio;
    tM72Marc* Marc;
    QScrollArea* ScrollBox;

protected:
    // The scroll box must stay inside the frame: in a tab of 600 by 400 the frame spans 13 to 585
    // across and 50 to 380 down, the scroll box 15 to 582 and 60 to 377.
    void resizeEvent(QResizeEvent*) override
    {
        Descripcio->setGeometry(13, 20, width() - 28, 22);
        Marc->setGeometry(13, 50, width() - 28, height() - 70);
        ScrollBox->setGeometry(15, 60, width() - 33, height() - 83);
    }
};

// LGASS shares the layout stored for LGASC. Opening, building and storing all go through this
// function, so they work on the same layout.
QString nomTaulaCampsExtra(const QString& parTaula)
{
    return parTaula.compare(QLatin1String("LGASS"), Qt::CaseInsensitive) == 0 ? QStringLiteral("LGASC") : parTaula;
}

}  // namespace

// Can be called again at any time to rebuild: old extra tabs are deleted and new ones inserted
// after the first page. Once the object list has been emptied, each way out refills it through
// OmpleLlistaObjectes.
void tM72MantMDIF::ConstrueixPestanyesCampsExtra()
{
    tM72MantMDI_B* logica = BackEndMant();
    if (!logica)
        return;
    // Emptied before the old tabs are deleted, so the list keeps no entry for controls that are
    // about to go.
    vLlistaObj.clear();
    fEnllacos.clear();
    if (NoMostrarPestanyesCampsExtra) {
        OmpleLlistaObjectes();
        return;
    }
    try {
        QList<int> visibles;
        bool hiHaExtra = false;
        for (int i = 0; i < PageControl->count(); ++i)
            hiHaExtra = hiHaExtra || PageControl->widget(i)->objectName().toUpper().startsWith(QLatin1String("EXTRA_"));
        if (hiHaExtra) {
            // Remembers which other pages were visible, so that they can be shown again after the
            // removals.
            QList<QWidget*> altres;
            for (int i = 1; i < PageControl->count(); ++i) {
                QWidget* pestanya = PageControl->widget(i);
                if (!pestanya->objectName().toUpper().startsWith(QLatin1String("EXTRA_")) && PageControl->isTabVisible(i))
                    altres << pestanya;
            }
            // Backwards, since removing a tab shifts those after it. removeTab only detaches the
            // page, hence the delete.
            for (int i = PageControl->count() - 1; i >= 1; --i) {
                QWidget* pestanya = PageControl->widget(i);
                if (pestanya->objectName().toUpper().startsWith(QLatin1String("EXTRA_"))) {
                    PageControl->removeTab(i);
                    delete pestanya;
                }
            }
            for (QWidget* pestanya : altres)
                PageControl->setTabVisible(PageControl->indexOf(pestanya), true);
        }
        tM72DadesDeThread* context = ThreadPrincipal();
        // Without a context or a known table there is no layout: no extra tab is built, but the
        // observation memos are still arranged below.
        const int numTaula = context ? context->QuinaTaulaEs(nomTaulaCampsExtra(logica->Taula.TableName)) : -1;
        tM72cExtraControls* controls = numTaula >= 0 ? context->Taules.at(numTaula).cExtraControls.get() : nullptr;
        if (controls) {
            int n = 0;
            for (int i = 0; i < controls->PestanyaCount(); ++i) {
                tM72cExtraControlScrollbox& entrada = controls->Pestanya(i);
                // Entries without controls get no tab and use up no number: entries with 0, 3 and
                // 2 controls give Extra_1 and Extra_2 at positions 1 and 2.
                if (entrada.ControlCount() == 0)
                    continue;
                ++n;
                auto* pestanya = new tPestanyaCampsExtra(ColorMarcs);
                pestanya->setObjectName(QStringLiteral("Extra_") + QString::number(n));
                PageControl->insertTab(n, pestanya, QStringLiteral("Camps Extra ") + QString::number(n));
                pestanya->resize(Mant->size());
                // The entry must know its scroll box before the build call, which does nothing
                // without it.
                entrada.fPtrControl = pestanya->ScrollBox;
                // Packs the colour with red in the lowest byte, as the build unpacks it for the
                // frames: 128, 64, 0 becomes 16512.
                entrada.ColorMarcs = unsigned(ColorMarcs.red()) | unsigned(ColorMarcs.green()) << 8
                                     | unsigned(ColorMarcs.blue()) << 16;
                ConstrueixControlsCampsExtra(false, entrada, controls->EstructuraBD, *controls);
            }
        }
        const tM72DefTaula& def = logica->Taula.Definicio();
        const bool teObservacio = def.DefCamps && def.DefCamps->IndexOf(QStringLiteral("OBSERVACIO")) >= 0;
        // The second memo is for the SEGUIMIENT column of table VQCIP alone; for other tables an
        // empty name is passed and the memo stays hidden or uncreated.
        const bool teSeguiment = logica->Taula.TableName.compare(QLatin1String("VQCIP"), Qt::CaseInsensitive) == 0
                                 && def.DefCamps && def.DefCamps->IndexOf(QStringLiteral("SEGUIMIENT")) >= 0;
        PosicionaCampsMemoOBSERVACIOaPanelPrimeraPestanya(
            controls, PanelOBSERVACIO, teObservacio ? QStringLiteral("OBSERVACIO") : QString(), LOBSERVACIO,
            MemoEditOBSERVACIO, teSeguiment ? QStringLiteral("SEGUIMIENT") : QString(), LOBSERVACIO2,
            MemoEditOBSERVACIO2);
        // Repeated after each rebuild without harm: Qt does not call a filter twice when the same
        // object is installed again.
        if (MemoEditOBSERVACIO2)
            MemoEditOBSERVACIO2->installEventFilter(this);
    } catch (...) {
        // A failure halfway still leaves a filled object list before the exception goes on to the
        // caller.
        OmpleLlistaObjectes();
        throw;
    }
    OmpleLlistaObjectes();
}

// Shows the current record's first two columns, joined by a space: values 7 and Paper give "7
// Paper". Does nothing without a record, with fewer than two columns or on a tab that has no such
// description.
void tM72MantMDIF::MissatgeDescripcioExtra()
{
    tM72MantMDI_B* logica = BackEndMant();
    QWidget* activa = PageControl->currentWidget();
    if (!logica || !activa || !logica->Taula.Active() || logica->Taula.IsEmpty())
        return;
    auto* descripcio = activa->findChild<tM72Descripcio*>(QStringLiteral("codigodescrip_campos_extra"));
    const tM72DefTaula& def = logica->Taula.Definicio();
    if (!descripcio || !def.DefCamps || def.DefCamps->Count() < 2)
        return;
    descripcio->PosaCaption(logica->Taula.FieldByName(def.DefCamps->Items(0)->NomCamp).toString() + u' '
                            + logica->Taula.FieldByName(def.DefCamps->Items(1)->NomCamp).toString());
}

// Does nothing while a designer is already open. cExtraControls stays set for as long as the
// designer works on that layout and is cleared again if the window could not be created.
void tM72MantMDIF::ObreDissenyCampsExtra()
{
    tM72MantMDI_B* logica = BackEndMant();
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!logica || !context || !OnObreDissenyCampsExtra || fCExtraFrameDisseny)
        return;
    const int numTaula = context->QuinaTaulaEs(nomTaulaCampsExtra(logica->Taula.TableName));
    cExtraControls = numTaula >= 0 ? context->Taules.at(numTaula).cExtraControls.get() : nullptr;
    if (!cExtraControls)
        return;
    // Copied before the designer receives the layout itself, because the store needs the earlier
    // structure to set against the edited one.
    cExtraEstructuraBDPreviACanvi = cExtraControls->EstructuraBD;
    fCExtraFrameDisseny = OnObreDissenyCampsExtra(this, *cExtraControls, ColorMarcs);
    if (!fCExtraFrameDisseny)
        cExtraControls = nullptr;
}

// Stores only when the designer's result is 1; with another value it just closes. A failed store
// shows a warning and the designer closes as well. The flags are reset at the end, so the next
// design session starts without changes noted.
void tM72MantMDIF::fGravaEstructuraiPosicionamentCampsExtraSiCaliTancaFinestraDefinicio()
{
    if (!fCExtraFrameDisseny)
        return;
    tM72MantMDI_B* logica = BackEndMant();
    tM72DadesDeThread* context = ThreadPrincipal();
    if (logica && context && cExtraControls && fCExtraFrameDisseny->cExtraResultat == 1) {
        // Which database holds the table is decided by comparing the connection's address with the
        // common one.
        const bool comu = logica->Taula.Connection == &context->ConnexioComu();
        const QString taula = nomTaulaCampsExtra(logica->Taula.TableName);
        if (!GravaEstructuraCampsExtra(taula, comu, *cExtraControls, cExtraEstructuraBDPreviACanvi,
                                       HaCanviatPredefinitsCampsExtra, HaCanviatEstructuraCampsExtra))
            MissatgeDlgNum(3732, mtWarning, mbOK, 0, 3700, mbdOK);
    }
    cExtraControls = nullptr;
    delete fCExtraFrameDisseny.data();
    HaCanviatEstructuraCampsExtra = false;
    HaCanviatPredefinitsCampsExtra = false;
}

void tM72MantMDIF::TancaDissenyCampsExtra()
{
    if (!fCExtraFrameDisseny)
        return;
    tM72DadesDeThread* context = ThreadPrincipal();
    if (context && context->ConnexioComu().Connected() && context->GetConnexioEmpresa().Connected()) {
        // Set to 2 before the question, so that an answer other than Yes closes the designer
        // without storing.
        fCExtraFrameDisseny->cExtraResultat = 2;
        if (MissatgeDlgTitol(1656, mtWarning, mbYes | mbNo, 0, windowTitle(), mbdNo) == mr::Yes)
            fCExtraFrameDisseny->cExtraResultat = 1;
        fGravaEstructuraiPosicionamentCampsExtraSiCaliTancaFinestraDefinicio();
        return;
    }
    // With either connection closed nothing could be stored, so the designer is closed without
    // asking.
    cExtraControls = nullptr;
    delete fCExtraFrameDisseny.data();
}

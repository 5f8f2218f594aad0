// TM61MAILEF, keys and button actions (a split of unit M61MAILE): the window sees every key
// before its controls (page keys, the "Estado" page's letters, the mail window's keys on
// "Envío"), and each bottom button does what its page asks of it.

#include "M61MAILE.h"

#include "CorrespondencePreview.h"
#include "M61MAILT.h"
#include "MailSpool.h"
#include "RichTextControl.h"

#include "M61BOTO.h"
#include "M61DBGrid.h"
#include "M61Edit.h"
#include "M61PagCt.h"
#include "M61TAULA.h"

#include "M72.Defs.Missatges.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QToolButton>

namespace {

bool PremSiActiuMAILE(QAbstractButton* parBoto)
{
    if (parBoto->isHidden() || !parBoto->isEnabled())
        return false;
    parBoto->click();
    return true;
}

}  // namespace

// ---- Buttons by page

namespace {

bool AccioArchivosMAILE(TM61MAILEF& parFinestra, TPaginaArchivosCorreu::TAccio parAccio)
{
    if (parFinestra.PaginaActiva() != TM61MAILEF::kPaginaArchivos || !parFinestra.PanellArchivos)
        return false;
    parFinestra.PanellArchivos->Accio(parAccio);
    return true;
}

}  // namespace

void TM61MAILEF::BotoPRGClick()
{
    AccioArchivosMAILE(*this, TPaginaArchivosCorreu::kAccioPRG);
}

void TM61MAILEF::AceptarClick()
{
    if (AccioArchivosMAILE(*this, TPaginaArchivosCorreu::kAccioOK))
        return;
    switch (PaginaActiva()) {
    case kPaginaEnvio:
        FinestraCorreu->AceptarClick();
        break;
    case kPaginaEstado:
        VeureRegistre();
        break;
    default:
        break;
    }
}

void TM61MAILEF::SortirClick()
{
    if (PaginaActiva() == kPaginaEnvio)
        FinestraCorreu->SortirClick();
    else
        close();
}

void TM61MAILEF::BotoINIClick()
{
    if (AccioArchivosMAILE(*this, TPaginaArchivosCorreu::kAccioINI))
        return;
    if (PaginaActiva() == kPaginaEnvio)
        FinestraCorreu->BotoINIClick();
}

void TM61MAILEF::BotoFINClick()
{
    if (AccioArchivosMAILE(*this, TPaginaArchivosCorreu::kAccioFIN))
        return;
    if (PaginaActiva() == kPaginaEnvio)
        FinestraCorreu->BotoFINClick();
    else if (PaginaActiva() == kPaginaEstado)
        ImprimeixRegistre();
}

void TM61MAILEF::BotoINSClick()
{
    if (AccioArchivosMAILE(*this, TPaginaArchivosCorreu::kAccioINS))
        return;
    if (PaginaActiva() == kPaginaEstado)
        EditaFax();
}

void TM61MAILEF::BotoDELClick()
{
    if (AccioArchivosMAILE(*this, TPaginaArchivosCorreu::kAccioDEL))
        return;
    if (PaginaActiva() == kPaginaEnvio)
        FinestraCorreu->M61BotoDELClick();
}

void TM61MAILEF::BotoF2Click()
{
    if (AccioArchivosMAILE(*this, TPaginaArchivosCorreu::kAccioF2))
        return;
    // The sending page's F2 checks the spelling of the message now.
    if (PaginaActiva() == kPaginaEnvio)
        PostaMissatgePrincipalM61(M72MSG_CorrectorActiu, -3);
}

void TM61MAILEF::BotoF3Click()
{
    if (AccioArchivosMAILE(*this, TPaginaArchivosCorreu::kAccioF3))
        return;
    if (PaginaActiva() == kPaginaEnvio)
        FinestraCorreu->BotoF3Click();
    else if (PaginaActiva() == kPaginaEstado)
        CercaColumnaSpool();
}

void TM61MAILEF::BotoF4Click()
{
    if (AccioArchivosMAILE(*this, TPaginaArchivosCorreu::kAccioF4))
        return;
    if (PaginaActiva() == kPaginaEstado)
        LlistatSpoolClick();
}

// ---- Keys

bool TM61MAILEF::TractaTeclaFormulari(QKeyEvent* parTecla)
{
    const int tecla = parTecla->key();
    const Qt::KeyboardModifiers mods = parTecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const TPaginaCorreu pagina = PaginaActiva();
    // Page keys: with Ctrl, or alone while "Envío" is shown.
    if ((tecla == Qt::Key_PageDown || tecla == Qt::Key_PageUp) && (mods == Qt::ControlModifier || (mods == Qt::NoModifier && pagina == kPaginaEnvio))) {
        TPaginaCorreu nova = pagina;
        if (tecla == Qt::Key_PageDown) {
            if (pagina == kPaginaArchivos)
                nova = kPaginaEnvio;
            else if (pagina == kPaginaEnvio && M61Pagecontrol->isTabEnabled(kPaginaEstado))
                nova = kPaginaEstado;
        } else {
            if (pagina == kPaginaEstado)
                nova = kPaginaEnvio;
            else if (pagina == kPaginaEnvio && M61Pagecontrol->isTabEnabled(kPaginaArchivos))
                nova = kPaginaArchivos;
        }
        if (nova != pagina) {
            MostraPagina(nova);
            if (nova == kPaginaEstado && Aceptar->isEnabled())
                Aceptar->setFocus();
            return true;
        }
    }
    switch (pagina) {
    case kPaginaEnvio:
        return FinestraCorreu->FormKeyDown(parTecla);
    case kPaginaEstado:
        return TractaTeclaEstat(parTecla);
    default:
        if (PanellArchivos && PanellArchivos->TractaTecla(parTecla))
            return true;
        if (mods == Qt::NoModifier && tecla == Qt::Key_D)
            return PremSiActiuMAILE(Detalle);
        if (mods == Qt::NoModifier && tecla == Qt::Key_Escape) {
            SortirClick();
            return true;
        }
        return false;
    }
}

bool TM61MAILEF::TractaTeclaEstat(QKeyEvent* parTecla)
{
    const int tecla = parTecla->key();
    const Qt::KeyboardModifiers mods = parTecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // The fax-number edit takes its own keys (an address has letters).
    if (EditFax->hasFocus()) {
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            fDesaFax = true;
            ActivaBotonsPagina(kModeBotonsPagina);
            Aceptar->setEnabled(true);
            Aceptar->setFocus();
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            AcabaEdicioFax(false);
            ActivaBotonsPagina(kModeBotonsPagina);
            GridEstat->setFocus();
            return true;
        }
        return false;
    }
    // The message preview: Shift+Up and Shift+Down move it by its horizontal step, Ctrl+G saves
    // the attachment its pointer chose.
    auto* preview = PanellPreviewSpool->isVisible() ? qobject_cast<tW20PreviewCorrespondencia*>(fPreview) : nullptr;
    if (preview && mods == Qt::ShiftModifier && (tecla == Qt::Key_Up || tecla == Qt::Key_Down)) {
        QScrollBar* barra = preview->verticalScrollBar();
        barra->setValue(barra->value() + (tecla == Qt::Key_Up ? -8 : 8));
        return true;
    }
    if (preview && mods == Qt::ControlModifier && tecla == Qt::Key_G) {
        preview->GuardaAdjunt();
        return true;
    }
    if (mods == Qt::NoModifier || mods == Qt::ShiftModifier) {
        switch (tecla) {
        case Qt::Key_Escape:
            if (mods != Qt::NoModifier)
                return false;
            SortirClick();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (mods != Qt::NoModifier)
                return false;
            AceptarClick();
            return true;
        case Qt::Key_End:
            if (mods != Qt::NoModifier)
                return false;
            // Printed whatever the button shows.
            ImprimeixRegistre();
            return true;
        case Qt::Key_F3:
            return mods == Qt::NoModifier && PremSiActiuMAILE(BotoF3);
        case Qt::Key_F4:
            return PremSiActiuMAILE(BotoF4);
        case Qt::Key_Insert:
            if (mods != Qt::NoModifier || ModeBotons == kModeBotonsFax)
                return false;
            EditaFax();
            return true;
        case Qt::Key_E:
            return PremSiActiuMAILE(RectificaryEnviar);
        case Qt::Key_R:
            return PremSiActiuMAILE(Reenviar);
        case Qt::Key_I:
        case Qt::Key_S: {
            const QString lletra = tecla == Qt::Key_I ? QStringLiteral("I") : QStringLiteral("S");
            if (EnviosSerie->CaptionLlGran().left(1).compare(lletra, Qt::CaseInsensitive) != 0)
                return false;
            return PremSiActiuMAILE(EnviosSerie);
        }
        case Qt::Key_C:
            return PremSiActiuMAILE(Cancelar);
        case Qt::Key_T:
            return PremSiActiuMAILE(TotsMissatges);
        case Qt::Key_D:
            return PremSiActiuMAILE(Detalle);
        default:
            break;
        }
    }
    return false;
}

// Keys on OK and exit: the list keys go to the spool grid; Backspace on "Envío" to the editor.
bool TM61MAILEF::TractaTeclaBotoOK(QWidget*, QKeyEvent* parTecla)
{
    const int tecla = parTecla->key();
    const TPaginaCorreu pagina = PaginaActiva();
    if (tecla == Qt::Key_Backspace && pagina == kPaginaEnvio && FinestraCorreu->RTFEdit) {
        FinestraCorreu->RTFEdit->setFocus();
        return true;
    }
    // On "Archivos" the list keys go to the document list, Backspace gives it the focus.
    if (pagina == kPaginaArchivos && PanellArchivos) {
        if (tecla == Qt::Key_Backspace) {
            PanellArchivos->LlistaDocuments()->setFocus();
            return true;
        }
        if (tecla == Qt::Key_Up || tecla == Qt::Key_Down || tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown
            || tecla == Qt::Key_Home || tecla == Qt::Key_End) {
            QKeyEvent copia(QEvent::KeyPress, tecla, parTecla->modifiers());
            QApplication::sendEvent(PanellArchivos->LlistaDocuments(), &copia);
            return true;
        }
    }
    if (pagina == kPaginaEstado
        && (tecla == Qt::Key_Up || tecla == Qt::Key_Down || tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown
            || tecla == Qt::Key_Home || tecla == Qt::Key_End)) {
        QKeyEvent copia(QEvent::KeyPress, tecla, parTecla->modifiers());
        QApplication::sendEvent(GridEstat, &copia);
        return true;
    }
    return false;
}

void TM61MAILEF::keyPressEvent(QKeyEvent* event)
{
    if (TractaTeclaFormulari(event))
        return;
    TM61MantGF::keyPressEvent(event);
}

bool TM61MAILEF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parEvent->type() == QEvent::KeyPress && parObjecte->isWidgetType()) {
        auto* tecla = static_cast<QKeyEvent*>(parEvent);
        if ((parObjecte == Aceptar || parObjecte == Sortir) && TractaTeclaBotoOK(static_cast<QWidget*>(parObjecte), tecla))
            return true;
        if (TractaTeclaFormulari(tecla))
            return true;
    } else if (parEvent->type() == QEvent::FocusIn) {
        if (parObjecte == GridEstat)
            ActivaBotonsPagina(kModeBotonsSpool);
        else if (parObjecte == Aceptar || parObjecte == Sortir) {
            ActivaBotonsPagina(kModeBotonsPagina);
            if (parObjecte == Aceptar && PaginaActiva() == kPaginaEnvio)
                FinestraCorreu->ActivaControls(21);
        }
    } else if (parEvent->type() == QEvent::FocusOut && parObjecte == EditFax && EditFax->isVisible()) {
        // Leaving towards OK writes the number; anywhere else drops it.
        QWidget* nou = QApplication::focusWidget();
        const bool desa = fDesaFax || nou == Aceptar;
        AcabaEdicioFax(desa);
        ActivaBotonsPagina(kModeBotonsPagina);
        if (nou != Aceptar && Aceptar->isEnabled())
            Aceptar->setFocus();
    }
    return TM61MantGF::eventFilter(parObjecte, parEvent);
}

void TM61MAILEF::wheelEvent(QWheelEvent* event)
{
    // With Shift the wheel scrolls the shown message preview by its vertical step.
    auto* preview = PanellPreviewSpool->isVisible() ? qobject_cast<tW20PreviewCorrespondencia*>(fPreview) : nullptr;
    if (PaginaActiva() == kPaginaEstado && (event->modifiers() & Qt::ShiftModifier) && preview) {
        QScrollBar* barra = preview->verticalScrollBar();
        barra->setValue(barra->value() + (event->angleDelta().y() > 0 ? -barra->singleStep() : barra->singleStep()));
        event->accept();
        return;
    }
    // Without Shift the wheel first gives the spool grid the focus.
    if (PaginaActiva() == kPaginaEstado && !(event->modifiers() & Qt::ShiftModifier) && !GridEstat->hasFocus())
        GridEstat->setFocus();
    TM61MantGF::wheelEvent(event);
}

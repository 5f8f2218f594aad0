/*
 * Gives the designer's text dialogs their shared controls, editing modes and OK handling, and adds
 * the three dialogs that edit one caption. The base constructor creates and wires the controls;
 * the three caption dialogs then call ColocaBotonsText, which sizes the panel and enters mode 0.
 * Focus entering Texto starts mode 1 and leaving it normally returns to mode 0, with
 * PosaModeEdicio setting the buttons to match. Element stays untouched until OK calls
 * AcceptaDialeg.
 */
#include <QToolButton>  // M61Edit.h keeps a guarded pointer to one

#include "M61MANTX2.h"

#include "M61BOTO.h"
#include "M61Edit.h"
#include "W22CExtra.h"
#include "WindowRoutines.h"

#include <QEvent>
#include <QLabel>

tM61DialegTextCExtra::tM61DialegTextCExtra(QWidget* parPare, const QString& parTitol, int parTag, int parAjuda,
                                           const QColor& parColorTitol)
    : TTM61TRAR(parPare)
{
    setProperty("Tag", 389);
    setProperty("HelpContext", parAjuda);
    setWindowTitle(QStringLiteral("Propiedades"));
    Titol->setText(parTitol);
    Titol->setProperty("Tag", parTag);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, parColorTitol);
    Titol->setPalette(paleta);
    LTexto = new QLabel(QStringLiteral("Texto"), Panell);
    LTexto->setObjectName(QStringLiteral("LTexto"));
    LTexto->setProperty("Tag", 498);
    LTexto->setGeometry(40, 64, 60, 18);
    Texto = new TM61Edit(Panell);
    Texto->setObjectName(QStringLiteral("Texto"));
    Texto->setGeometry(100, 62, 375, 21);
    Texto->setMaxLength(46);
    LTexto->setBuddy(Texto);
    M61BotoINI = new TM61BotoINI(this);
    M61BotoINI->setObjectName(QStringLiteral("M61BotoINI"));
    M61BotoFIN = new TM61BotoFIN(this);
    M61BotoFIN->setObjectName(QStringLiteral("M61BotoFIN"));
    // OK closes through the handler below, which calls done only when AcceptaDialeg agrees; a
    // refusal keeps the dialog open with its input.
    Aceptar->ModalResult = 0;
    connect(Aceptar, &QAbstractButton::clicked, this, [this] {
        // Editing is ended first, because the field dialog's BotoFINClick validates the open grid
        // cell before AcceptaDialeg reads the grid.
        if (fMode != 0)
            BotoFINClick();
        if (AcceptaDialeg())
            done(QDialog::Accepted);
    });
    connect(M61BotoINI, &QAbstractButton::clicked, this, [this] { BotoINIClick(); });
    connect(M61BotoFIN, &QAbstractButton::clicked, this, [this] { BotoFINClick(); });
    Texto->installEventFilter(this);
}

void tM61DialegTextCExtra::ColocaBotonsText()
{
    Panell->resize(Panell->width(), 100);
    AjustaFinestraText();
    FormCreate();
    PosaModeEdicio(0);
}

void tM61DialegTextCExtra::AjustaFinestraText()
{
    AjustaFinestra({Cancelar, Aceptar, M61BotoFIN, M61BotoINI, nullptr, M61BotoF3, M61BotoF1});
}

// INI has two roles: in mode 0 it offers to start editing, in the other modes to cancel it.
void tM61DialegTextCExtra::PosaModeEdicio(quint8 parMode)
{
    M61BotoF1->setEnabled(true);
    M61BotoF3->setEnabled(false);
    M61BotoINI->setEnabled(true);
    const bool editant = parMode != 0;
    M61BotoINI->PosaTipusImatge(editant ? tBoto_INI_Cancelar : tBoto_INI_Rectificar);
    PosaHintIdioma(M61BotoINI, editant ? 101 : 169);
    M61BotoFIN->setEnabled(editant);
    Aceptar->setEnabled(true);
    Cancelar->setEnabled(true);
    fMode = parMode;
}

void tM61DialegTextCExtra::BotoFINClick()
{
    if (fMode == 0)
        return;
    // The mode drops to 0 before the focus moves, so the FocusOut branch of eventFilter, which
    // asks for mode 1, does not run again.
    PosaModeEdicio(0);
    Aceptar->setFocus();
}

void tM61DialegTextCExtra::BotoINIClick()
{
    // In mode 0 only the focus moves; eventFilter then saves the text and enters mode 1. In mode 1
    // the saved text comes back and editing goes on.
    if (fMode == 0)
        Texto->setFocus();
    else if (fMode == 1)
        Texto->setText(fTextEntrada);
}

bool tM61DialegTextCExtra::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (parObjecte == Texto) {
        if (event->type() == QEvent::FocusIn) {
            // Saved at each focus entry: if "AB" became "ABC" and the focus left and returned, INI
            // restores "ABC".
            fTextEntrada = Texto->text();
            PosaModeEdicio(1);
        } else if (event->type() == QEvent::FocusOut && fMode == 1 && !qobject_cast<TM61BotoINI*>(focusWidget())) {
            // Skipped when the focus went to INI, which needs mode 1 to restore the text.
            PosaModeEdicio(0);
        }
    }
    return TTM61TRAR::eventFilter(parObjecte, event);
}

TM61MANTXF2::TM61MANTXF2(QWidget* parPare, const QColor& parColorTitol)
    : tM61DialegTextCExtra(parPare, QStringLiteral("Propiedades Pestaña"), 492, 23057, parColorTitol)
{
    setObjectName(QStringLiteral("M61MANTXF2"));
    ColocaBotonsText();
}

// An Element that is null or of another type is left alone and the dialog still closes. The two
// dialogs below follow the same rule.
bool TM61MANTXF2::AcceptaDialeg()
{
    if (auto* fulla = dynamic_cast<tCExtra_ScrollBox*>(Element))
        fulla->FNombre = Texto->text();
    return true;
}

TM61MANTXF3::TM61MANTXF3(QWidget* parPare, const QColor& parColorTitol)
    : tM61DialegTextCExtra(parPare, QStringLiteral("Propiedades Etiqueta"), 490, 23058, parColorTitol)
{
    setObjectName(QStringLiteral("M61MANTXF3"));
    ColocaBotonsText();
}

bool TM61MANTXF3::AcceptaDialeg()
{
    if (auto* etiqueta = dynamic_cast<tCExtra_EtiquetaSola*>(Element))
        etiqueta->FTexto = Texto->text();
    return true;
}

TM61MANTXF5::TM61MANTXF5(QWidget* parPare, const QColor& parColorTitol)
    : tM61DialegTextCExtra(parPare, QStringLiteral("Propiedades Etiqueta"), 493, 23059, parColorTitol)
{
    setObjectName(QStringLiteral("M61MANTXF5"));
    ColocaBotonsText();
}

bool TM61MANTXF5::AcceptaDialeg()
{
    if (auto* marc = dynamic_cast<tCExtra_Marc*>(Element))
        marc->FTexto = Texto->text();
    return true;
}

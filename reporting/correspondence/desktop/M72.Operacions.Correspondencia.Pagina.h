#pragma once

// tM72PaginaCorrespondencia: one page of the correspondence window's page control (texts,
// sending, state). The window owns the button bar, the keys it shares and the page changes; each
// page fills its own column of the button table, answers the bar's buttons and keys pressed on
// it, and opens, translates and closes what it shows. The window's detail pane, logic half and
// printer panel exist before any page is constructed.

#include "ButtonBarRules.h"

#include <QWidget>

class TM72Correspondencia;

class tM72PaginaCorrespondencia : public QWidget {
    Q_OBJECT
public:
    tM72PaginaCorrespondencia(TM72Correspondencia& parFinestra, QWidget* parPare)
        : QWidget(parPare), fFinestra(parFinestra)
    {
    }

    // The page-change handling for this page (it just became the active page).
    virtual void Activada() = 0;
    // This page's column of the button table; the window has filled the shared records first.
    virtual void PreparaBotons(tModificacionsAFerAControls& parModificacions) = 0;
    // Lays the page out after the records are applied.
    virtual void ExecutaPropietats() {}
    // A bar button pressed while this page is active; true when handled.
    virtual bool BotoPremut(tControlsAModificar parBoto) = 0;
    // A key (virtual-key code) on this page after the window's own keys; true when consumed.
    virtual bool TeclaPremuda(int parTecla, Qt::KeyboardModifiers parMods)
    {
        Q_UNUSED(parTecla);
        Q_UNUSED(parMods);
        return false;
    }
    virtual void ObraTaules() {}
    virtual void CarregaIdioma() {}
    // The window is closing.
    virtual void Tanca() {}

protected:
    TM72Correspondencia& Finestra() const { return fFinestra; }

private:
    TM72Correspondencia& fFinestra;
};

#pragma once

// TM61FREV: the window of the latest versions' notes, " Últimas Versiones". It shows the rich-text
// notes file the program is delivered with (data folder + module code + "REV.RTF"), opens its web
// links (http and https) in the desktop's browser with one click, and prints it (PRN; Ctrl+End or
// Ctrl+click through the print dialog). Not modal: one instance, freed when it closes.

#include "M61MantG.h"

class QFrame;
class TM61BotoAceptar;
class TM61BotoF1;
class TM61BotoF3;
class TM61BotoINI;
class TM61BotoImprimir;
class TM61BotoSalir;
class TM61WPRichText;

class TM61FREV : public TM61MantGF {
    Q_OBJECT
public:
    explicit TM61FREV(QWidget* parPare = nullptr);
    ~TM61FREV() override;

    QFrame* Requadre;
    TM61WPRichText* Texte;
    TM61BotoImprimir* Imprimir;
    TM61BotoINI* Inici;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Cancelar;
    TM61BotoF1* BotoF1;
    TM61BotoF3* BotoF3;

    // The notes file of the running module.
    static QString FitxerNotes();

    void ImprimirClick();
    // A clicked link: true when it was handed to the browser (only http and https addresses).
    bool TexteHyperLinkEvent(const QString& parEnllac);

protected:
    void keyPressEvent(QKeyEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;
    void closeEvent(QCloseEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
};

// The open notes window; null when none.
extern TM61FREV* FinestraRevisions;
// Opens the notes window (or brings the open one forward).
void ObreFinestraRevisions();

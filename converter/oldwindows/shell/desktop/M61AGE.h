#pragma once

// TM61FAGE: the company agenda window. It shows the free text of the open company's settings
// (I_AGENDA); a user with full rights on the agenda rectifies it, and PRN prints it as a
// one-column listing. MostraAgendaEmpresa opens it after a company opens and from the menu.

#include "M61AGE.Regles.h"
#include "M61MantG.h"

#include <functional>

class QFrame;
class TM61BotoAceptar;
class TM61BotoF1;
class TM61BotoF2;
class TM61BotoF3;
class TM61BotoQ9;
class TM61BotoSalir;
class TM61Memo;
class TM61Taula;

class TM61FAGE : public TM61MantGF {
    Q_OBJECT
public:
    explicit TM61FAGE(QWidget* parPare = nullptr);

    QFrame* Requadre;
    TM61Memo* Texte;
    TM61BotoQ9* Rectificar;
    TM61BotoQ9* Finalitzar;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Cancelar;
    TM61BotoF1* BotoF1;
    TM61BotoF2* BotoF2;
    TM61BotoF3* BotoF3;
    const TM61EstatBotonsAgenda& Estat() const { return fEstat; }

    void RectificarClick();
    void FinalitzarClick();

    // Runs the listing "M61AGE" over the print table (one field AGENDA); set by the old report
    // library's listing runner.
    static std::function<void(TM61Taula& TaulaImpressio, int TextTitol)> OnExecutaLlistatAgenda;

protected:
    void keyPressEvent(QKeyEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void Aplica(TM61EventAgenda parEvent);
    void MostraEstat();
    void Imprimeix();
    TM61EstatBotonsAgenda fEstat;
};

// Shows the open company's agenda (nothing in hosted-module mode); with parNomesNoBuida only
// when it holds something. Written back on OK when editable.
void MostraAgendaEmpresa(bool parEditable, bool parNomesNoBuida);

#pragma once

// TM61ACCUSF, the modal window " Configurar Empresa" in which a supervisor gives every user an
// access level for the open company: the grid of users (code, name, level) whose level cell
// opens the list of levels, INI to drop the changes, FIN to save (or print the list once
// saved). Opened from the old main window's "Acceso de los Usuarios". The rules are in
// ../M61ACCUS.Regles.h.

#include "M61ACCUS.Regles.h"
#include "M61MantG.h"
#include "M61TAULA.h"

#include <QPixmap>

class QLabel;
class QListWidget;
class TM61Bevel;
class TM61BotoAceptar;
class TM61BotoF1;
class TM61BotoF3;
class TM61BotoFIN;
class TM61BotoINI;
class TM61BotoSalir;
class TM61SGrid;

class TM61ACCUSF : public TM61MantGF {
    Q_OBJECT
public:
    explicit TM61ACCUSF(QWidget* parPare = nullptr);
    ~TM61ACCUSF() override;

    TM61Bevel* Requadre;
    TM61BotoF1* M61BotoF1;
    TM61BotoF3* M61BotoF3;
    TM61BotoINI* BotoINI;
    TM61BotoFIN* BotoFIN;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Cancelar;
    QLabel* Titol;
    QLabel* Titol2;
    TM61SGrid* Grid;
    QListWidget* LlistaNivells;

    // The tables: level names, the company's user levels (slot 19), users (slot 0).
    TM61Taula NomsNivells;
    TM61Taula NivellsUsuaris;
    TM61Taula Usuaris;

    tMatriuDades MatriuDades;
    int FilaSupervisor = 0;
    int Estat = 0;

    void PosaEstat(int parEstat);
    void CarregaGraella();
    void GravaNivells();
    void MostraLlistaNivells();
    bool ExisteixNivell(const QString& parNivell) const;

    void M61CtrlTaulesObraTaules();
    void M61CtrlTaulesTancaTaules();
    void BotoINIClick();
    void BotoFINClick();
    void CancelarClick();
    // The level chosen in the open list written into the current row's cell.
    void EscriuNivellLlista();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
public:
    void reject() override;
    void done(int parResultat) override;

private:
    void CreaComponents();
    void ColocaLlista();
    void TancaLlista();
    void ImprimeixNivells();
    // Stored levels of the list, for ExisteixNivell.
    QStringList fNivellsIntern;
    int fAmpladaFixa = 0;
    QPixmap fGlif;
};

struct DadesTreball;
// The preparation of the report "M61ACCUS": its table "ACCUSTEM" made and filled from the open
// company. True (nothing printed) when a step fails.
bool PreparaLlistatNivellsUsuaris(DadesTreball& parTreball);

// The window, modal, as the old main window's "Acceso de los Usuarios" opens it (operation 9701).
int MostraAccesUsuaris();

#pragma once

// TM61MANTAF: the small fixed window that shows the added fields of one table on a single sheet
// under a title, with OK and exit, and moves between the fields with Enter and Backspace. It
// owns its extra-field definition; the layout designer lays itself out differently on it.

#include <QDialog>

#include <memory>

class QLabel;
class TM61Bevel;
class TM61BotoAceptar;
class TM61BotoF1;
class TM61BotoF3;
class TM61BotoFIN;
class TM61BotoINI;
class TM61BotoSalir;
class TM61CaixaCampsExtra;
class tW22CExtra_Definicio;

constexpr int kMissatgeFocusAcceptar = 1124;

class TM61MANTAF : public QDialog {
    Q_OBJECT
public:
    explicit TM61MANTAF(QWidget* parPare = nullptr);
    ~TM61MANTAF() override;

    TM61Bevel* Requadre;
    QLabel* Titol;
    TM61BotoFIN* BotoFIN;
    TM61BotoINI* BotoINI;
    TM61BotoF3* BotoF3;
    TM61BotoF1* BotoF1;
    TM61BotoSalir* BotoSortir;
    TM61BotoAceptar* BotoAceptar;
    // The sheet's scroll box, when the window was given one.
    TM61CaixaCampsExtra* Caixa = nullptr;
    std::unique_ptr<tW22CExtra_Definicio> Definicio;
    bool Navegant = false;

    // The fields of the slot's table on the window's sheet (from its stored layout or the
    // default one), in a scroll box inside the frame.
    void MostraCampsTaula(int parFitxer);
    // Enter: the control after the given one in its parent's tab order takes the focus.
    virtual void PassaControlSeguent(QWidget* parControl, int parTecla);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void ColocaBotons();
    void BotoINIClick();
    void BotoFINClick();
    void EntraBotoFinal();
    bool TeclaFinestra(QKeyEvent* parTecla);
    void TornaEnrere(QWidget* parActiu);
    void VesAlDarrerCamp();
    void PostaFocusAcceptar();
};

// The added fields of the slot's table in the auxiliary window, shown modally under the title;
// its modal result (OK or Cancel).
int MostraCampsExtraAuxiliars(int parFitxer, const QString& parTitol);

#pragma once

// TM61PRWHCF: the window that chooses which fields the preview hints of one table show, kept in
// the table's hint file. The preview creates it, sets Taula, FitxerHint, CampsInicials and
// ColorFons, calls Prepara and shows it modally; OK writes (or deletes) the hint file.
// AfegeixCampHint adds one field of the table's current record to a hint.

#include "M61MantG.h"
#include "M61PRWHC.Regles.h"

#include <QColor>

class QLabel;
class TM61Bevel;
class TM61Boto2Lin;
class TM61BotoAceptar;
class TM61BotoDEL;
class TM61BotoF1;
class TM61BotoF3;
class TM61BotoFIN;
class TM61BotoINI;
class TM61BotoINS;
class TM61BotoSalir;
class TM61SGrid;

class TM61PRWHCF : public TM61MantGF {
    Q_OBJECT
public:
    explicit TM61PRWHCF(QWidget* parPare = nullptr);
    ~TM61PRWHCF() override;

    QWidget* Requadre;
    QLabel* Titol;
    QLabel *LDisponibles, *LPresentados;
    TM61SGrid *Disponibles, *Presentados;
    TM61BotoF1* BotoF1;
    TM61BotoF3* BotoF3;
    TM61BotoINS* BotoINS;
    TM61BotoDEL* BotoDEL;
    TM61BotoINI* BotoINI;
    TM61BotoFIN* BotoFIN;
    TM61Boto2Lin* BotoCampsIni;
    TM61BotoAceptar* BotoOK;
    TM61BotoSalir* BotoESC;

    int Taula = 0;
    QString FitxerHint;
    QString CampsInicials;
    QColor ColorFons;
    QString CampsLlegits;
    int ModeBotons = 0;
    bool Inserint = false;
    int AlcadaReserva = 17;

    void Prepara();
    // The names of Presentados before the end row, in order.
    QStringList CampsPresentats() const;
    void MostraCamps(const QString& parCamps);
    void CarregaCamps();
    void BotoINSClick();
    void BotoDELClick();
    void BotoINIClick();
    void BotoFINClick();
    void BotoOKClick();
    void BotoESCClick();
    void BotoCampsIniClick();
    void AfegeixCampsSeleccionats();
    // Rows parDe..parFins of Disponibles inserted at row parFila of Presentados, in their order
    // (a drop).
    void InsereixCampsA(int parFila, int parDe, int parFins);
    void PosaModeBotons(int parMode);
    void EstatBotonsFila();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void omplDisponibles();
    void posaFilaFinal();
    void distribueix();
    QColor fColorTitol;
};

// Adds field parNomCamp of the current record of table slot parTaula to a hint's captions and
// values (parValors may be null); false, adding nothing, when the table has no such field.
bool AfegeixCampHint(const QString& parNomCamp, int parTaula, QStringList& parTitols, QStringList* parValors);

#pragma once

// TTM61MANTC: the extra-field configuration of one old table ("Configuración Campos Extra"). Its
// grid lists the added fields (name, type letter, type, length, decimals); INI starts editing,
// FIN ends it, DEL removes every added field, F3 on the type column offers the type letters,
// and OK rebuilds the table's DBF for the new list and brings its stored layout in line.
// Modal; 6 when no added field remains, 1 after another rebuild.

#include "M61MANTC.Regles.h"
#include "M61MantG.h"

class QLabel;
class TM61Bevel;
class TM61BotoAceptar;
class TM61BotoDEL;
class TM61BotoF1;
class TM61BotoF3;
class TM61BotoFIN;
class TM61BotoINI;
class TM61BotoINS;
class TM61BotoSalir;
class TM61SGrid;

class TTM61MANTC : public TM61MantGF {
    Q_OBJECT
public:
    explicit TTM61MANTC(QWidget* parPare = nullptr);

    int Fitxer = 0;
    int SegonFitxer = -1;
    bool TitolSegonFitxer = false;
    bool PermetMemos = true;
    // 5 browsing; 0, 1, 3, 4 editing that column.
    int Estat = 5;
    QList<TM61CampCarregat> Carregats;

    TM61Bevel* Requadre;
    QLabel* Titol;
    TM61SGrid* Camps;
    TM61BotoF1* BotoF1;
    TM61BotoF3* BotoF3;
    TM61BotoINS* BotoINS;
    TM61BotoDEL* BotoDEL;
    TM61BotoINI* BotoINI;
    TM61BotoFIN* BotoFIN;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Sortir;

    void OmpleCamps();
    void PosaEstatBotons(int parEstat);
    QList<TM61FilaCampExtra> Files() const;
    void BotoINIClick();
    void BotoFINClick();
    void BotoF3Click();
    void BotoDELClick();
    void AceptarClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreateMANTC();
    void PosaFila(int parFila, const TM61FilaCampExtra& parCamp);
    TM61FilaCampExtra Fila(int parFila) const;
    int Avisa(int parText, int parTipus, int parBotons);
    int fAmpladaFixa = 0;
};

// The configuration of the slot's added fields, opened modally as the maintenance bar opens it
// (parameters: the second slot as a number, "S" when the caption names it); its result.
int ObreConfiguracioCampsExtra(int parFitxer, const QStringList& parParametres = {});

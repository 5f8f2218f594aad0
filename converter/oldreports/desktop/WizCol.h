#pragma once

// TWizColF: the old designer's column wizard. On the field list's file list and grid (compact
// layout) the user marks fields; each becomes a column of the report at once (a formula in the
// column page, a bold heading and its line in the page header), in the general font chosen;
// the delete button removes the rightmost column again.

#include "FLLCAMPS.h"
#include "WizCol.Regles.h"

class QPushButton;
class TFInforme;
class TM61BotoDEL;
class TM61BotoFIN;
class TM61BotoINI;
class TM61BotoINS;
class TM61Descripcio;
class TM61Marc;
class TM61RadioGroup;

class TWizColF : public TFLlistaCamps {
    Q_OBJECT
public:
    explicit TWizColF(TFInforme& parDissenyador, QWidget* parPare = nullptr);
    ~TWizColF() override;

    TM61Marc* MarcFuente = nullptr;
    TM61RadioGroup* Fuente = nullptr;
    QPushButton* BFuente = nullptr;
    TM61Descripcio *DescFontN = nullptr, *DescFontC = nullptr, *DescFontE = nullptr, *DescFontO = nullptr;
    TM61BotoINS* M61BotoINS = nullptr;
    TM61BotoDEL* M61BotoDEL = nullptr;
    TM61BotoINI* BotoINI = nullptr;
    TM61BotoFIN* BotoFIN = nullptr;

    bool FocusLlista = false;
    TFontInforme FontPropia;
    int ModeFocus = 0;
    TFInforme* Dissenyador = nullptr;

    void Inicialitza() override;
    // The rows taken (selected with the grid's focus, or marked) become columns.
    void AceptarClick() override;
    void SortirClick() override;
    void BotoEsborrarColumnaClick();
    void BFuenteClick();
    void BotoINIClick();
    void BotoFINClick();
    void ActivaBotons();
    void PosaModeFocus(int parMode);

protected:
    void FormResize() override;
    bool FormKeyDown(QKeyEvent* parEvent) override;
    QColor LlistaObteColor(int parCol, int parRow) override;
};

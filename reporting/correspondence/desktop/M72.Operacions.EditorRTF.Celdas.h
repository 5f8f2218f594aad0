#pragma once

// TM72EditorRTFCeldas: the borders and shading of a table cell of the RTF editor, with a sample
// of the cell drawn as the options stand. Reads and writes the same sixteen keys.

#include "M72.Operacions.EditorRTF.Dialegs.h"
#include "M72.Operacions.EditorRTF.Dialegs.Logica.h"

#include <array>

class QComboBox;
class QToolButton;
class tM72CheckBox;
class tM72Edit;
class tM72Marc;

// The sample cell: "  Test  " in its box, the sides that are on drawn along it.
class tM72MostraCeldaRTF : public QWidget {
    Q_OBJECT
public:
    explicit tM72MostraCeldaRTF(QWidget* parent = nullptr);
    // The drawing for these values and the "Dibujar Marco" state.
    tMostraCeldaRTF Dibuix() const;
    std::function<tValorsCeldaRTF()> Valors;
    std::function<bool()> Marc;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TM72EditorRTFCeldas : public TM72EditorRTFDialeg {
    Q_OBJECT
public:
    TM72EditorRTFCeldas(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    tM72Marc* MarcEstilo;
    tM72CheckBox* CheckPunteado;
    tM72CheckBox* CheckDoble;
    tM72Label* LAncho;
    tM72Edit* EAncho;
    tM72Label* LAnchoPt;
    tM72Edit* EEspacio;
    tM72Marc* MarcSombra;
    QComboBox* ComboSombra;
    tM72Edit* EPorcentaje;
    tM72Marc* MarcBordes;
    tM72MostraCeldaRTF* Mostra;
    QToolButton* btnAll;
    QToolButton* btnTop;
    QToolButton* btnBottom;
    QToolButton* btnLeft;
    QToolButton* btnRight;
    QToolButton* btnAllColor;
    QToolButton* btnTopColor;
    QToolButton* btnBottomColor;
    QToolButton* btnLeftColor;
    QToolButton* btnRightColor;
    QToolButton* BotoMarco;

    // What the controls show now.
    tValorsCeldaRTF Valors() const;
    void MostraValors(const tValorsCeldaRTF& parValors);
protected:
    QWidget* PrimerCamp() const override;
    void Accepta() override;

private:
    QToolButton* BotoCostat(const QString& parNom, const QRect& parLloc);
    QToolButton* BotoColor(const QString& parNom, const QRect& parLloc);
    int TriaColor(QToolButton* parBoto) const;
    void PunteadoClick();
    void DobleClick();
    void SombraChange();
    void CostatClick(QToolButton* parBoto);
    void ColorClick(QToolButton* parBoto);
    // Repaints the sample and puts the focus on the accept button.
    void Refresca(bool parAlAcceptar);
    void PosaColorBoto(QToolButton* parBoto, int parIndex);
    std::array<QToolButton*, 4> fCostats{};
    std::array<QToolButton*, 4> fColors{};
    bool fMostrant = false;
};

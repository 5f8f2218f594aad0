#pragma once

// TTXFORMF: the forms window. Two models grids over TXFOR (one line per return model, one for
// the SII) in which the adviser marks the periodicities, presentations and payments each model
// offers; the companies window then chooses among them.

#include "M72.Operacions.MantenimentDadesInicials.h"

#include <QPointer>

class QLabel;
class tM72StringGrid;
class TTXFORMF_B;

class TTXFORMF : public tM72DatosInicialesMFF {
    Q_OBJECT
public:
    TTXFORMF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXFORMF() override;

    tM72StringGrid* Formularis = nullptr;
    tM72StringGrid* FormularisSII = nullptr;
    QWidget* TitolFormularis = nullptr;
    QLabel* LPeriodo = nullptr;
    QLabel* LPresentacion = nullptr;
    QLabel* LFormaPago = nullptr;

    bool PotModificarFormularis() const;
    // The check handed to the grid rules: may the focused grid's current cell be unmarked.
    bool ComprovaDesmarcatgeFormulari();
    // The grid holding the focus; none outside them.
    tM72StringGrid* ReixaActiva() const;

    int GravaSiCal(bool parPreguntar, bool parForzarGravacio) override;
    void BotoINIClick() override;
    void CarregaIdioma() override;

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void DistribueixMant() override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    tM72StringGrid* CreaReixa(const QString& parNom, bool parEsSII);
    void Boto2LinAClickFormularis();
    void EntraAReixa();
    void PosaEtiquetesGrups();
    TTXFORMF_B* Logica() const;
    bool fMarquesCanviades = false;
};

extern QPointer<TTXFORMF> TXFORMF;

// Opens (or brings forward) the forms window.
QWidget* ObreFinestraFormularis();

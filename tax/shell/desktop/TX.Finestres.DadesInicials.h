#pragma once

// The tax program's configuration windows over the single TXINI row: the initial data with the
// office's data that the returns print as presenter (TTXMantenimentINI), and "Definir
// Operaciones" with the languages and pictures switches (TTXEMCOF), opened modally; when it
// saved, the main window closes and reopens the company.

#include "M72.Operacions.MantenimentDadesInicials.h"

#include <QPointer>

class QFrame;
class tM72CheckBox;
class tM72Preg;

class TTXMantenimentINI : public tM72DatosInicialesMFF {
    Q_OBJECT
public:
    TTXMantenimentINI(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    QFrame* MarcDespacho = nullptr;
    tM72Edit* Empresa = nullptr;
    tM72Edit* Representate = nullptr;
    tM72Edit* Domicilio = nullptr;
    tM72Preg* Localidad = nullptr;
    tM72Edit* Telefono = nullptr;
    tM72Edit* Fax = nullptr;
    tM72Edit* EMail = nullptr;
    tM72Edit* Nif = nullptr;
    tM72Edit* IBAN = nullptr;
    bool fTancaiObraEmpresa = false;

    int GravaSiCal(bool parPreguntar, bool parForzarGravacio) override;
    void BotoFINClick() override;
    void NifPulsaBusca();
    bool NifValida(QString& parText);
    // The account's check, on leaving the field (false: the user goes back to mend it) and with
    // its button.
    bool IBANValida(QString& parText);
    void IBANPulsaBusca();

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void DistribueixMant() override;

private:
    tM72Edit* Camp(const QString& parNom, const QString& parCamp, int parLongitud, int parText, const QString& parEtiqueta);
    void Etiqueta(QWidget* parControl, int parText, const QString& parEtiqueta);
    // Each label with its control and the characters it is wide for.
    struct tCamp {
        QWidget* Etiqueta;
        QWidget* Control;
        int Longitud;
    };
    QList<tCamp> fCamps;
    bool fPreguntantTancar = false;
};

class TTXEMCOF : public tM72DatosInicialesMFF {
    Q_OBJECT
public:
    TTXEMCOF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    tM72CheckBox* Idiomas = nullptr;
    tM72CheckBox* Imagenes = nullptr;
    bool fTancaiObraEmpresa = false;
    // Called as the window closes, with its options ("DatosModificados").
    std::function<void(const tM72Opcions&)> OnTancada;

    int GravaSiCal(bool parPreguntar, bool parForzarGravacio) override;
    void BotoINIClick() override;
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void DistribueixMant() override;
    void closeEvent(QCloseEvent* event) override;
};

extern QPointer<TTXMantenimentINI> TXMantenimentINI;

QWidget* ObreFinestraDadesInicials();
// Opens "Definir Operaciones" modally; true when it saved ("DatosModificados" "S").
bool ObreFinestraDefinirOperacions();

#pragma once

// Opening the old framework's windows: the operation they stand for is recorded, the window
// created into its reference (the address of the variable that holds it), given the number
// menu, its tables opened by its table controller and placed by the layout rules. In complement
// mode every modal dialog first places the hidden main form from the geometry switches.

#include "M61VGLOB.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QWidget;

// Designed position of a dialog (dynamic property "Position"; 0 when none).
enum tM61PosicioForm { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
                       poMainFormCenter, poOwnerFormCenter };

// Places the main form for a complement program: the switches "/LEFT:", "/TOP:" (minus 10,000),
// "/CLIENTWIDTH:", "/CLIENTHEIGHT:" and "/HELPDOCKED"; without a geometry switch it covers the
// active monitor's work area, 10,000 pixels higher.
void ColocaFinestraPrincipalComplement();

// Readies a new child window once it is shown and its tables are open; set by the start-up of
// the windows that need it (a maintenance window's button bar enables nothing until then).
extern std::function<void(QWidget*)> OnFinestraMostrada;

// Steps of the openings around the window's own creation.
void PreparaFinestraModal(int parOperacio);
int ExecutaFinestraCreada(QDialog* parDialeg);
void PreparaFinestraMDI(int parOperacio);
void MostraFinestraCreada(QWidget* parFinestra, bool parNova);

// Creates the dialog of class T into the reference, runs it modally and releases it; answers
// its modal result. The reference is flushed by the next opening.
template <class T>
int ExecutaFinestraModal(T*& parReferencia, int parOperacio)
{
    PreparaFinestraModal(parOperacio);
    parReferencia = new T();
    const int resultat = ExecutaFinestraCreada(parReferencia);
    RegistraReferenciaFinestra(parReferencia);
    return resultat;
}

template <class T>
int ExecutaFinestraModalAmbParametres(T*& parReferencia, int parOperacio, const QStringList& parParametres)
{
    M61GLOB->ParametresFinestra = parParametres;
    const int resultat = ExecutaFinestraModal(parReferencia, parOperacio);
    M61GLOB->ParametresFinestra.clear();
    return resultat;
}

// Shows the child window of class T, creating it when the reference holds none.
template <class T>
void MostraFinestraMDI(T*& parReferencia, int parOperacio)
{
    PreparaFinestraMDI(parOperacio);
    const bool nova = parReferencia == nullptr;
    if (nova)
        parReferencia = new T();
    MostraFinestraCreada(parReferencia, nova);
}

// Tag of a component (dynamic property "Tag"), made positive or negative.
void MarcaTagNegatiu(QObject* parComponent, bool parNegatiu);
bool TeTagNegatiu(const QObject* parComponent);

#pragma once

// TDetallADeclaracio180: the editors of one landlord and property of a model 180 return, hosted
// by the model's window and by the perceptions window's new-payee dialog.

#include "DeclarationDetailFrame.h"

class tM72Edit;
class tM72Marc;
class tM72Preg;

class TDetallADeclaracio180 : public tDetallDeclaracioABS {
    Q_OBJECT
public:
    explicit TDetallADeclaracio180(QWidget* parent = nullptr);

    tM72Marc* MarcPerceptors;
    tM72Marc* MarcAdrecaImm;
    tM72Marc* MarcDAddicionals;
    tM72Edit* NifPerceptor;
    tM72Edit* Perceptor;
    tM72Preg* Provincia;
    tM72Preg* Modalidad;
    tM72Edit* Exercici;
    tM72Preg* Situacio;
    tM72Edit* RefCadastral;
    tM72Edit* TipVia;
    tM72Edit* NomVia;
    tM72Edit* TipNum;
    tM72Edit* NumCasa;
    tM72Edit* CalifN;
    tM72Edit* Bloc;
    tM72Edit* Portal;
    tM72Edit* Escala;
    tM72Edit* Pis;
    tM72Edit* Porta;
    tM72Edit* ComplDom;
    tM72Edit* Localitat;
    tM72Edit* Municipi;
    tM72Edit* CodMun;
    tM72Preg* ProviImm;
    tM72Edit* CPostal;
    tM72Edit* NifRepresentant;

    // The search code F3 offers for the focused question (0: none).
    int CodiCercaFocus() const;
};

// Registers the frame for the new-payee dialog; the program's start-up calls it.
void InstallaMarcPerceptor180();

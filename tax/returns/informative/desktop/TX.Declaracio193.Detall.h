#pragma once

// TDetallADeclaracio193: the editors of one payee row of a model 193 return (identity, key, nature,
// perception type, accrual year, representative and province), hosted by the model's window and
// by the perceptions window's new-payee dialog.

#include "DeclarationDetailFrame.h"

class tM72Edit;
class tM72Label;
class tM72Marc;
class tM72Preg;

class TDetallADeclaracio193 : public tDetallDeclaracioABS {
    Q_OBJECT
public:
    explicit TDetallADeclaracio193(QWidget* parent = nullptr);

    tM72Marc* MarcPerceptors;
    tM72Label* LNifPerceptor;
    tM72Edit* NifPerceptor;
    tM72Edit* Perceptor;
    tM72Edit* Clau;
    tM72Edit* Naturalesa;
    tM72Preg* TipusPercepcio;
    tM72Edit* Exercici;
    tM72Edit* NifRepresentant;
    tM72Preg* Provincia;

    int CodiCercaFocus() const;
};

void InstallaMarcPerceptor193();

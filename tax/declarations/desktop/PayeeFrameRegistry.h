#pragma once

// The payee frames of the informative returns (180, 190, 193) by model: each model registers
// how its payee frame is made, so that the perceptions window's new-payee dialog can host the
// very frame in which the model window edits its payees.

#include <QString>

#include <functional>

class QWidget;
class tDetallDeclaracioABS;

struct tTXMarcPerceptor {
    tDetallDeclaracioABS* Marc = nullptr;  // owned by the parent given to the maker
    QWidget* MarcPerceptors = nullptr;     // the payee box the hosting dialog is sized to
    QWidget* NifPerceptor = nullptr;       // the payee's NIF editor
    QWidget* Perceptor = nullptr;          // the payee's name editor (R_NOMBRE)
    QWidget* UltimControl = nullptr;       // the frame's last control in the tab order
};

using tTXCreaMarcPerceptor = std::function<tTXMarcPerceptor(QWidget* parPare)>;

void RegistraMarcPerceptor(const QString& parModel, const tTXCreaMarcPerceptor& parCrea);
bool TeMarcPerceptor(const QString& parModel);
// A frame with no Marc when the model registered none.
tTXMarcPerceptor CreaMarcPerceptor(const QString& parModel, QWidget* parPare);

#pragma once

// TFLlistaCampsB: the field list's search dialog: a column of the grid and the value sought.

#include "M61TRAR.h"

class QLabel;
class TFLlistaCamps;
class TM61ComboBox;
class TM61Edit;

class TFLlistaCampsB : public TTM61TRAR {
    Q_OBJECT
public:
    explicit TFLlistaCampsB(TFLlistaCamps& parLlista, QWidget* parPare = nullptr);
    TFLlistaCamps* LlistaCamps = nullptr;
    QLabel* LColumna = nullptr;
    TM61ComboBox* ComboColumna = nullptr;
    QLabel* LValor = nullptr;
    TM61Edit* Valor = nullptr;
    // OK closes only with a value; else the value takes the focus.
    void AceptarClick();
    void ComboColumnaChange();
};

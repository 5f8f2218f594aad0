#pragma once

// The tool dialogs (search, global change, backup, ...) without widgets: the buttons their bar
// shows and the base of their logic halves.

#include "ButtonBarRules.h"

#include <QObject>

// Hides every standard button but F1 to F4 and INS, SUP, INI, FIN, INT and ESC.
void PreparaBotonsDialegEina(tModificacionsAFerAControls& parModificacions);

// The logic half of a tool dialog; those that hold tables open and close them here.
class TM72TRAREspecial_B : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void ObraTaules() {}
    virtual void TancaTaules() {}
};

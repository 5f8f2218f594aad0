#pragma once

// TRCFG: the choice of the common tables transferred again (TTRCFGF), opened from the company
// selection with Shift, Alt and Ctrl held on accept. A ticked box removes the table's marker, so
// that the next company transfers the table again; an unticked one leaves an empty marker.

#include "M61TRAR.h"
#include "TREMPL.Regles.h"

#include <QList>

class TM61CheckBox;
class TM61Marc;

class TTRCFGF : public TTM61TRAR {
    Q_OBJECT
public:
    explicit TTRCFGF(QWidget* parPare = nullptr);

    TM61Marc* Grup;
    QList<TM61CheckBox*> Caselles;  // in the order of MarcadorsRetraspas
    QList<tTRMarcadorRetraspas> Marcadors;

    void AceptarClick();
};

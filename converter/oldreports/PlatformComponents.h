#pragma once

// The platform classes a definition stream may also name (the designer's rulers, title bars,
// sizing frames and panels, memos, pop-up menus, data sources): read and written with the
// platform's common properties only.

#include "NouControls.h"

// A visual platform control of one of those classes.
class TControlPlataforma : public TControlInforme {
public:
    TControlPlataforma(TComponentInforme* parOwner, const TClasseInforme& parClasse);
    const TClasseInforme& Classe() const override { return fClasse; }

private:
    const TClasseInforme& fClasse;
};

// A non-visual platform component (its design position only).
class TComponentPlataforma : public TComponentInforme {
public:
    TComponentPlataforma(TComponentInforme* parOwner, const TClasseInforme& parClasse);
    const TClasseInforme& Classe() const override { return fClasse; }

private:
    const TClasseInforme& fClasse;
};

// The classes "TMemo", "TRegla", "TCambiaTamany", "TPanel", "TPopupMenu", "TDataSource" and
// "TM61Taula".
QList<const TClasseInforme*> ClassesPlataformaInforme();

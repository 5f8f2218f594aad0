#pragma once

// TM72EditorRTFHyperLinks: the target of a hyperlink of the RTF editor. The option "Link" in, and
// on accept the trimmed text back (empty: the caller removes the hyperlink).

#include "M72.Operacions.EditorRTF.Dialegs.h"

class tM72Edit;

class TM72EditorRTFHyperLinks : public TM72EditorRTFDialeg {
    Q_OBJECT
public:
    TM72EditorRTFHyperLinks(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    tM72Edit* Link;
    tM72Label* LAjuda;

protected:
    QWidget* PrimerCamp() const override;
    void Accepta() override;
};

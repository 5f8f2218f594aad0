#pragma once

// TM72MantTerminal_EscollirIconesMFF: the tile chooser. It lists the commands a tile can hold
// (glyph and caption) and answers the chosen picture number. Options: "numtecla" (the tile's
// key, 5 to 12) and "valor" (the picture selected when it opens; the chosen one on OK, -1 when
// no row was selected).

#include "BaseWindow.h"
#include "TileChooserRules.h"

class QTableWidget;
class tM72Button;

class TM72MantTerminal_EscollirIconesMFF : public TM72FinestraF {
    Q_OBJECT
public:
    TM72MantTerminal_EscollirIconesMFF(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);

    QTableWidget* Reixa;
    tM72Button* BotoINT;
    tM72Button* BotoESC;
    QList<tM72FilaEscollirIcones> Files;

    // Opens the chooser modally for tile parTecla; true on OK with parValor the chosen picture.
    static bool ParConfiguraTeclaAccesDirecte(int parTecla, int& parValor);

    void Accepta();
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

private:
    void OmpleFiles();
};

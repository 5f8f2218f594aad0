#pragma once

// tM72CUSMFF_B: the logic half of the terminal window: the working set-up kept in a user's own
// USUARIOS row (language, working date, tiles, programmable keys, field colours, printer). No
// row is inserted or deleted here. Beside it, the rules of the window's tiles and colours.

#include "M72.MantUsuari_B.h"

#include <QColor>

class tM72CUSMFF_B : public tM72NUSMFF_B {
    Q_OBJECT
public:
    using tM72NUSMFF_B::tM72NUSMFF_B;

    // Edits the current record, writes the initial values of the group and posts it.
    void PosaValorsInicialsaRegistreActual(TipusPestanyes parTipus);
    // After the move a combo box whose stored value matches no item shows its first item.
    bool Moure(tM72MantenimentMoviment parMoviment, const tM72LlistaObj& parLlistaObj) override;
};

// The tile string after choosing picture parIcona for key parTecla (5 to 12): an empty string
// starts from the program's default, padded with blanks to 18 characters.
QString CanviaIconaTerminal(const QString& parCadena, const QString& parDefecte, int parTecla, int parIcona);
// The tile string after pressing tile parTecla: it becomes the pressed tile ("01" for F5), or
// none ("00") when it was pressed already.
QString PremTileTerminal(const QString& parCadena, const QString& parDefecte, int parTecla);

// A colour as the users table keeps it: the platform value (blue in the high byte) in
// hexadecimal, eight characters, right-aligned with blanks.
QString FormataColorTerminal(const QColor& parColor);
// The colour of such a text; parDefecte when it does not convert.
QColor LlegeixColorTerminal(const QString& parText, const QColor& parDefecte);

// The tray list of a printer: "0." and text 1432 (stored "0"), then each bin n (from 1) as n,
// "." and its trimmed name (stored n).
struct tM72ItemSafata {
    QString Text;
    QString Valor;
};
QList<tM72ItemSafata> DonaItemsSafata(const QStringList& parSafates, const QString& parText1432);
// The item whose number is the stored tray; the first when none is.
int DonaIndexSafata(const QList<tM72ItemSafata>& parItems, const QString& parGuardada);

// The window's title line: text 1433, three blanks, the code, a blank and the name.
QString TitolTerminal(const QString& parText1433, const QString& parCodi, const QString& parNom);

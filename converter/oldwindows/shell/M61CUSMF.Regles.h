#pragma once

// M61CUSMF, a user's terminal settings (the rules without widgets of the user configuration
// window): icon orders stored from the buttons, the values the restore writes, the printer
// fonts' shown names and the font style texts. Qt Core only.

#include <QList>
#include <QString>

#include <array>

// The icon order the buttons of F5 to F12 store: the pressed button (1 to 8, 0 for none) and
// the icon index of each, two digits each ("00" + eight indexes with none pressed).
QString CodificaOrdreIcones(int parPremut, const std::array<int, 8>& parIcones);

// The field the program keeps its icon order in (PLEXORA7 "U_ICONOS_M", else "U_ICONOS").
QString CampIconesPrograma(const QString& parPrograma);

// The icon order a restore writes and its field; an empty field for programs with none
// (LEDGA7 writes only "U_ICONOS", PLEXORA7 only "U_ICONOS_M").
struct TIconesRestaurar {
    QString Camp;
    QString Valor;
};
TIconesRestaurar IconesRestaurar(const QString& parPrograma, const QString& parEdicio);

// A printer font's shown name: trimmed; a name ending in "CPI" (any case) loses it, the
// blanks and the trailing digits before it ("Courier 10 CPI" gives "Courier").
QString NetejaNomFontImpressora(const QString& parNom);

// The style suffix of a list font's description: nothing for "00", " - " and the text of
// 11089 ("10"), 11090 ("01") or 11091 ("11").
QString DescripcioEstilFont(const QString& parCodi);

// A centring offset limited to the up-downs' range, -20 to 20 millimetres.
int LimitaMargeCentrat(int parValor);

#pragma once

// The user's tool buttons: eight positions ("SpeedButton5" to "SpeedButton12") of the main
// form, each showing a tool-button record of BotonsOperacio, and the function keys F5 to F12
// (Ctrl+F5 to Ctrl+F12) given to the menu items of those records' operations. The order is the
// users table's "U_ICONOS": the initial position, then eight record numbers, two digits each.

#include <QString>

class QWidget;
class TM61Taula;

// Applies the user's order (the table stands on the user) to the main form or another window.
void CarregaIconesUsuari(QWidget* parFinestra, TM61Taula& parUsuaris);
// Applies the current user's order to the main form.
void CarregaIconesMainUsuari();
// "BOTO" and the record number in two digits.
QString DonaNomGlifBoto(int parRegistre);
QString DonaOrdreBotonsGeneric();

#pragma once

// The rules of the company agenda (the settings table's memo I_AGENDA) that need no window:
// when it shows after a company opens, whether it may be rectified, the button states of its
// window and the lines of its printed listing.

#include <QString>
#include <QStringList>

// After opening a company: nothing for an empty agenda, nor for the lone lock mark of a locked
// company.
bool AgendaEsMostraDespresObrir(const QString& parAgenda, bool parEmpresaBloquejada);
// A locked company's agenda is read-only for whoever is not a supervisor.
bool AgendaEditable(bool parEditable, bool parEmpresaBloquejada, bool parSupervisor);
// One line of the print table per memo line, cut at the field's 80 characters.
QStringList LiniesImpressioAgenda(const QString& parAgenda);
constexpr int kLongitudLiniaAgenda = 80;

// The states of the agenda window's buttons.
struct TM61EstatBotonsAgenda {
    bool OkSal = true;
    bool Rectificar = false;
    bool Prn = true;
    bool PrnFinalitza = false;  // the print button shows "finish" (hint 132), else print (104)
    bool Editant = false;
};
enum class TM61EventAgenda { EntraBoto, EntraMemo, Rectifica, Finalitza };
// The states after an event; parNivell is the access level of operation 10199, parModul the
// module code (no printing for "JH" and "JW").
TM61EstatBotonsAgenda EstatBotonsAgenda(TM61EstatBotonsAgenda parEstat, TM61EventAgenda parEvent, int parNivell,
                                        const QString& parModul);

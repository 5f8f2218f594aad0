#include "CalendarInstall.h"

#include "M72.Agenda.h"
#include "M72.Finestres.Calendari.h"
#include "M72.Finestres.Main.h"
#include "MainWindowMessages.h"

#include <QApplication>

namespace {

constexpr int cComandaAgenda = 1020;

}  // namespace

void InstallaCalendariIAgenda(TM72MainF& parPrincipal)
{
    // The message carries the edit as a number: an edit closed before it arrived is no longer
    // among the application's widgets and gets no picker.
    OnObreCalendariPerEdit = [](QObject* parEdit) {
        const QWidgetList controls = QApplication::allWidgets();
        for (QWidget* control : controls)
            if (control == parEdit) {
                ObreCalendariPerEdit(control);
                return;
            }
    };
    parPrincipal.PosaAccioComanda(cComandaAgenda, [](QObject*) { ObreAgenda(); });
}

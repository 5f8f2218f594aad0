// Part of M72.Finestres.Main: the header's year (click and pop-up), the logo's click and the
// application-wide message hook the window installs.

#include "ApplicationMessageHook.h"
#include "Buttons.h"
#include "M72.Finestres.Main.h"
#include "MainWindowYear.h"
#include "WindowOpeningRules.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>

namespace {

constexpr int cComandaServeisiEines = 1062;

}  // namespace

void TM72MainF::DExerciciClick()
{
    if (GLOB())
        CanviaExerciciVei(*GLOB());
}

void TM72MainF::PopupMenuExerciciPopup()
{
    if (!PopupMenuExercici) {
        PopupMenuExercici = new QMenu(this);
        PopupMenuExercici->setObjectName(QStringLiteral("PopupMenuExercici"));
    }
    // Refilled at each opening, as the years depend on the open company. Without the global object
    // it stays empty, and eventFilter does not show an empty menu.
    PopupMenuExercici->clear();
    if (!GLOB())
        return;
    for (const QString& exercici : DonaExercicisEmpresa(*GLOB())) {
        QAction* item = PopupMenuExercici->addAction(exercici);
        connect(item, &QAction::triggered, this, [this, item] { ExerciciMenuClick(item->text()); });
    }
}

void TM72MainF::ExerciciMenuClick(const QString& parExercici)
{
    // Menu texts may carry the mnemonic mark, so "20&24" becomes "2024" before it is used as a
    // year.
    if (GLOB())
        ObreExerciciEmpresa(*GLOB(), QString(parExercici).remove(QLatin1Char('&')));
}

// The remote assistance (right button) is not reachable from the logo.
void TM72MainF::ImageLogoClick(Qt::KeyboardModifiers parModificadors)
{
    const Qt::KeyboardModifiers consola = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;
    const bool empresaConnectada = GLOB() && GLOB()->ThreadPrincipal && GLOB()->EmpresaOberta();
    // All three keys must be held; Shift and Ctrl alone still run the services command. With the
    // three keys and an open company the click ends here, even when no hook is installed.
    if ((parModificadors & consola) == consola && empresaConnectada) {
        if (OnObreSuportSQL)
            OnObreSuportSQL();
        return;
    }
    ExecutaComandaMenu(cComandaServeisiEines, ImageLogo);
}

void TM72MainF::InstallaHookAplicacio()
{
    tM72ServeisHook serveis;
    serveis.AnullaPuntersRegistrats = [] { AnullaPuntersRegistrats(); };
    // F10 counts for the programmed keys just while its tile can be clicked and holds that
    // command. The tag is read at each call, because loading the user's icons changes it.
    serveis.TileF10TeclesProgramades = [this] {
        tM72SpeedButton* tile = Tile(10);
        return tile && tile->isVisible() && tile->isEnabled()
               && tile->property(tM72Idioma::PropietatTag).toInt() == cComandaTeclesProgramades;
    };
    serveis.TeclaFuncio = [this](Qt::Key parTecla) { TeclaFuncio(parTecla); };
    fHookAplicacio = new tM72HookAplicacio(serveis, this);
}

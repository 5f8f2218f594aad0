#pragma once

// How windows and buttons show help: the help viewer installs these at start-up; until then a
// help request does nothing. Main thread only.

#include <QPoint>
#include <QString>

#include <functional>

struct tM72ConfiguracioAjuda {
    std::function<void(int parContext)> MostraContext;
    // A context shown as a pop-up at a point of the screen.
    std::function<void(int parContext, const QPoint& parPosicio)> MostraContextPopup;
    std::function<void(const QString& parParaula)> MostraParaula;
};
tM72ConfiguracioAjuda& ConfiguracioAjuda();

// The application's current hint, as the hint hook of the main window leaves it; a hint may
// name a help context with "+h=".
QString HintAplicacio();
void PosaHintAplicacio(const QString& parHint);

// Help contexts and keywords of controls are their dynamic properties of these names.
constexpr const char* PropietatHelpContext = "HelpContext";
constexpr const char* PropietatHelpKeyword = "HelpKeyword";
// The help context of the menu item whose command is running, on the main window; a window the
// command opens without a context of its own takes it.
constexpr const char* PropietatContextAjudaComanda = "ContextAjudaComanda";

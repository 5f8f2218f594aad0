#include "OldMacrosInstall.h"

#include "M61MACRO.Motor.h"
#include "M61MACRO.Tecles.h"
#include "M61MACRO.Textos.h"
#include "OperationAccess.h"

#include <QGuiApplication>

void InstallaMacrosAntics()
{
    // The engine watches the application's events: it needs the application object.
    if (!MotorMacrosM61() && QCoreApplication::instance())
        PosaMotorMacrosM61(new TM61MotorMacros(QCoreApplication::instance()));
    OnMacroEnCurs = [] { return MacroGravant() || MacroReproduint(); };
    // The physical Shift keys cannot be told apart here: a held Shift counts as the left one.
    OnEsdevenimentsTexteMacro = [](const QString& parText) {
        const bool shift = QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
        return EsdevenimentsTexteMacroM61(parText, shift, false);
    };
}

void TreuMacrosAntics()
{
    AturaMacros();
    DesactivaTeclesMacro();
    OnEsdevenimentsTexteMacro = nullptr;
    OnMacroEnCurs = nullptr;
    delete MotorMacrosM61();
    PosaMotorMacrosM61(nullptr);
}

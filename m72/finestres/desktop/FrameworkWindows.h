#pragma once

// The framework's own windows behind the main window's commands and messages, installed by the
// program's start-up: working date (1019), the company list (1033), window macros (1040), the
// latest improvements (1061), services and tools (1062) and program information (1063); the print-queue refresh (1068), hiding the help hint (2150) and
// the controls that live spelling will check (1895/1896); the macro engine with its keys, Print
// Screen and Shift+F1.

#include <QList>
#include <QPointer>

class TM72MainF;
class QObject;

void InstallaFinestresFramework(TM72MainF& parPrincipal);

// The controls registered for live spelling (1896) and not unregistered (1895) yet.
QList<QPointer<QObject>> ControlsCorrectorRegistrats();

#pragma once

// The next-year rollover as the main window's menu item runs it: the question with what will
// happen, then the first closing or the switch to the existing year under the progress window.

#include <QString>

#include <functional>

class tM72DadesDeThread;

// parObreEmpresa opens the company in a year as the current company; its second argument is
// whether the new database is to be converted without a question (a first closing).
void ExecutaExerciciSeguent(tM72DadesDeThread& parContext,
                            const std::function<void(const QString& parExercici, bool parSenseAvisar)>& parObreEmpresa);

#include "MainWindowReports.h"

std::function<void()> OnContinuaPreviewAnterior;

#pragma once

// What the search dispatcher needs of the running program, read from the application: its
// texts and language, the main context's definitions and connections, a new search window and
// the focused control (a typed edit, the question it belongs to, the form around it). The
// company-and-year selection belongs to the main window, which adds it.

#include "SearchDispatcher.h"

tM72ServeisBusca ServeisBuscaAplicacio();

// The focused control as the dispatcher sees it; an empty description when nothing is focused.
tM72ControlBusca ControlActiuBusca();

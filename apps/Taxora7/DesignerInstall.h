#pragma once

// The report designer as the program opens it: from a report run (the design button of the
// reports window and the preview's "Definir") and from the letterhead menu, with the expression
// builder its property dialog offers. Once at start-up, on the main thread.

void InstallaGeneradorLlistats();

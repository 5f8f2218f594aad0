#pragma once

// The preview's place in the program: its services, the main window's 1131 (open the record
// behind the kept preview's hint) and the window the report run path creates.

#include "Llistats.Preview.h"

// Once at start-up: the services every preview takes and the 1131 handler.
void InstallaFinestraPreview(const tLLServeisPreview& parServeis = {});
// Whether the start-up installed it.
bool FinestraPreviewInstallada();

// The run path's preview: creates the window for a document whose printing started for the
// preview (printer characteristics copied), prepares and shows it; the result as
// ShowModalInicial's. After 12 the window is kept (parFinestra) for the user's return.
TLLPreviewF* CreaFinestraPreview(QWidget* parPare, tLLDocument* parDocument, const tM72Printer* parImpressora,
                                 tLMostrarPautat parPautat);

// What 1131 does with the registered window.
void ObreRegistreLlistaCongelada(QObject* parFinestraPreview);

#pragma once

// Report printing in the program: the print queue made at start-up with its windows (print
// dialog, operation-in-progress window, failed jobs shown) and the main window's message,
// the barcode and metafile encoders of the picture items.

class tM72GLOB;
class tM72CuaImpressio;

// Once at start-up, on the main thread; the queue is destroyed when the application ends.
void InstallaImpressioInformes(tM72GLOB& parGlob);
// The queue installed, or none.
tM72CuaImpressio* CuaImpressio();
// The engine's export dialogs (file choice with the page range, overwrite question, file not
// deleted, opening the exported file); once at start-up.
void InstallaDialegsExportacioInformes();

#pragma once

// The NRC request and reception from the main window's menu: their process windows, with the
// runs' messages in the framework's message box and their lists shown at once in the preview.

// The runs' message box and list opener where none is set (the openers below install them too).
void InstallaServeisNRC();
// The process windows of operations 10141 and 10142; their modal results.
int ObreSolicitudNRC();
int ObreRecepcioNRC();

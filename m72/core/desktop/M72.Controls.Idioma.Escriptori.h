#pragma once

// How the platform's widgets take their language texts. The start-up installs these rules once,
// before the first form is translated; the framework's own controls add theirs.

// Forms are top-level windows and dialogs, and the widgets of MDI sub-windows; the application
// owns its top-level forms.
void InstallaTraduccioEscriptori();

// An action's own captions by language (a QStringList: Spanish, then Catalan), kept instead of
// the language text of its tag.
inline constexpr const char* PropietatCaptionsPropies = "CaptionsPropies";

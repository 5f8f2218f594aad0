#pragma once

// How the framework's own controls take their language texts. Each registers with the text
// loader the rule of its class; the platform's widgets keep theirs (the nearest class of a
// control's chain wins), so the start-up calls this and InstallaTraduccioEscriptori, in any order,
// before the first form is translated.
void InstallaTraduccioControls();

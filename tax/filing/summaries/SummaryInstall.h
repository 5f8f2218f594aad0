#pragma once

class tM72GLOB;

// Makes the four summaries the classes of their rows in the summaries' report group, and sets
// the correspondence hooks of the global object.
void InstallaResumsDeclaracions(tM72GLOB& parGlob);

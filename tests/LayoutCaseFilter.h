#pragma once

// On a second screen configuration the test command runs only the cases whose checks depend on
// the screen, named in TAXORA_LAYOUT_CASES (GoogleTest patterns, ':' between them). Call after
// InitGoogleTest: it narrows the filter; false when a pattern names no case of the binary.
bool NomesCasosDePantalla();

#pragma once

// The questions of merged texts as the program asks them: a report's RTF merge (message 1906,
// from the print worker a blocking call to the main thread) and the correspondence's mailings
// open the questions window over the merged letter. Once at start-up, on the main thread.

void InstallaPreguntesFusio();

#pragma once

// The sending run of the correspondence window: the mailing of the sending page built and
// handed to the spooler, or previewed.

class TM72Correspondencia;

// Sends (or previews) the mailing of the window's sending page; the builder's result after its
// own handling.
int ExecutaEnviamentCorrespondencia(TM72Correspondencia& parFinestra, bool parPreview);

#pragma once

// The old framework's CD burner: the current framework's TCDBurner (files staged in the
// recorder's folder, then written to the disc on a thread of its own, OnBurnDone -1 when
// nothing could start) and the two values the old drive combo and backup window ask for.

#include "M72.Defs.CDRW.h"

// The CD writer's drive letter, a blank when there is none; found once per run.
inline QChar DonaLletraGravadora()
{
    return cdrw::DonaUnitatGravadorCD();
}
// The staging folder; empty when there is no usable writer.
inline QString DonaTextGlobalCachejat()
{
    return cdrw::DonaCarpetaGravacioCD();
}

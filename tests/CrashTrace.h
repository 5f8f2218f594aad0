#pragma once

// A test binary that crashes prints where, before the signal ends it: the CI log is all there is
// of a crash that does not come again on a developer's machine. Frames are "binary(+offset)",
// for addr2line on a build of the same commit.
void InstallaTracaDeFallada();

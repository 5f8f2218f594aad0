#pragma once
// The start-up of the old correspondence units: the print queue and its window, the listing
// runs and the hooks the framework, the reports and the maintenance windows call into them.

void InstallaCorrespondenciaAntiga();
void TreuCorrespondenciaAntiga();

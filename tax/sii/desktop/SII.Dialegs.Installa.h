#pragma once

// Sets the SII dialogs' entry points (DialegsSII) to the windows of this folder.
void InstallaDialegsSII();

// The export dialog of the issued (parEmeses) or received invoice book of the company.
int ExecutaDialegExportacioSII(int parEmpresa, bool parEmeses);

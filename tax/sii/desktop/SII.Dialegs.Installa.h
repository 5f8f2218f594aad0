#pragma once

// Sets the SII dialogs' entry points (DialegsSII) to the windows of this folder.
void InstallaDialegsSII();

// The export dialog of the issued (parEmeses) or received invoice book of the company.
int ExecutaDialegExportacioSII(int parEmpresa, bool parEmeses);

// The delete dialog of the company's book table parTaula, titled by the page's text; its modal
// result (mr::Ok once records were deleted). Ctrl held when it runs deletes every state.
int ExecutaDialegEsborrarSII(const QString& parTaula, int parTagPestanya, int parEmpresa);

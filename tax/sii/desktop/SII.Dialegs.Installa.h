#pragma once

// Sets the SII dialogs' entry points (DialegsSII) to the windows of this folder.
void InstallaDialegsSII();

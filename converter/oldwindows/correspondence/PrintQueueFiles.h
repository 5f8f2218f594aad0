#pragma once

// The print queue's per-user temporary files: one base name (folder, the program's own module
// code, "EML" and the user letter) under which the listing runs, the spool message writer and
// the correspondence windows put exported documents (the base name itself), fax and cover
// pages (".C01" to ".C99") and report page files (".001", ".002" ...), and the mail
// attachment pages under the "EMLC" name. Deletions work on the local disk.

#include <QString>

// The local temporary folder when the data are on a data server, else the data folder, then
// the program's own module code, "EML" and the trimmed user letter.
QString DonaNomTemporalCua();
// The same folder with the module code, "EMLC" and the user letter (mail attachment pages).
QString DonaNomTemporalCorreu();
// Every file named the base name with any extension, and the one without.
void EsborraTemporalsCua();
// Every file named the base name followed by the mask (".C??", ".0*" ...).
void EsborraTemporalsCuaExt(const QString& parMascara);
// The page files ".C??".
void EsborraTemporalsCuaC();
// Every file of the mail attachment pages' name, with any extension.
void EsborraTemporalsCorreu();

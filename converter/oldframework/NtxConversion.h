#pragma once

// The conversion of the old Clipper-layout tables (DBF, DBT memos, NTX indexes ".NT1" to
// ".NT9") into the layout the framework works with (DBF, FPT memos, CDX index), in place and
// record by record, with the texts carried from the DOS (OEM) character set to the Windows
// one; and the reading of an old company's name and year from a settings table still in the
// Clipper layout. The reading goes through the Clipper build of the engine ("M61CB03.DLL"),
// the writing through the binding of the connection "Q9DBCS1". Main thread only.

#include <QByteArray>
#include <QString>

// Prepares both engine contexts (done by the two routines below on first use). A missing
// writing context ends the program with "TRANSF CDX: ERROR INICIALIZANDO DBFCDX", a missing
// Clipper build with "TRANSF CDX: ERROR INICIALIZANDO DBNTX", both with exit code 1.
void InicialitzaConversioNTX();
// Releases the contexts (the writing one only when it is the conversion's own).
void FinalitzaConversioNTX();

// Converts the table (any extension: ".DBF" is used). Problems are shown as plain messages
// and leave the table's files as they were; the routine itself never raises. The new table
// has no index: the caller builds it.
void TransformaTaulaNTXaCDX(const QString& parNomTaula);

// The name ("(NTX) " + the trimmed first field, in the Windows character set) and year (the
// first four characters of "I_INI_EJER" or else "I_EJERCIC"; "-" without either) of an old
// company's settings table. Raises EM72Error "Imposible abrir archivo NTX : <name>" when the
// table cannot be opened.
void LlegeixEmpresaNTX(const QString& parNomTaula, QString& parNom, QString& parAny);

// Tables whose memos are kept byte for byte: file name (no folder, any case) with "INC",
// "LRU", "LRD", "LFD" or "LRM" as its characters 3 to 5, or beginning with "HTMAP".
bool EsTaulaMemoCru(const QString& parNomTaula);

// DOS text to Windows text, byte for byte, through the system's converter of code page 850
// to Windows-1252. False (the text left alone) when a byte has no Windows character.
bool ConverteixOemAAnsi(char* parText, size_t parLongitud);

#pragma once

// A company's old letterhead (two old reports, first and following pages) and e-mail footer (RTF),
// kept in the first record of its old settings table (module + "INC" + company), into the
// letterhead document I_MEMBRETE and the footer document I_PIEEMAIL of its new settings table.

#include "M72.BD.Estruc.h"

#include <QIODevice>
#include <QString>

class DbConnection;
class tLLInforme;

// I_LOC_IMP, I_DOM_PRES and I_LOC_PRES by the fields of the current settings table.
QString RenombraCampsINI(const QString& parText);
// The same over every item's print condition and every formula of the part's bands.
void RenombraCampsMembrete(tLLInforme& parInforme);
// The letterhead document of the two old reports, written into parSortida.
void ConverteixMembrete(const QByteArray& parPrimera, const QByteArray& parSeguents, QIODevice& parSortida,
                        const tM72DefTaules& parTaules);
// The e-mail footer document: one RTF merge part with the RTF text "Pié eMail".
QByteArray DocumentPeuEMail(const QByteArray& parRtf);

// The step; any fault leaves the company's letterhead and footer as they were, silently.
void TraspassaMembretesINI(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                           const tM72DefTaules& parTaules, DbConnection& parConnexio);

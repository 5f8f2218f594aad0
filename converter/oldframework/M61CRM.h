#pragma once

// Numbering of the CRM table's rows by branch: each branch of a company numbers its rows inside
// its own block of one million, so that the rows of several branches brought together by the
// transfer stay unique. The branch comes from the transfer definition file "TRGEN*.CMU" of the
// program folder or, failing that, from the branch file "TRCRMCMU.CNF" of the data root.

#include <QString>
#include <QTime>
#include <QtGlobal>

class TM61Taula;

// The worked-out branch; -1 until it has been worked out.
extern qint32 SucursalCRM;
// The one-byte key of the definition files' scrambling, the same as their writer uses.
extern quint8 ClauFitxersCMU;

// The branch number (0 to 99), worked out on the first call and then kept.
qint32 DonaSucursalCRM();
// The next free number of the branch's block in the open CRM table; false when the block's top
// is already used.
bool DonaSeguentNumeroCRM(TM61Taula& parTaula, qint64& parNumero);
// Stamps the registration date and time (hours and minutes, "HHMM") of the row being edited.
void PosaDataHoraRegistre(TM61Taula& parTaula);
// The registration time text of a moment: hours and minutes, two digits each.
QString HoraRegistreCRM(const QTime& parHora);

// The steps, for the callers that need one alone.
// The first "TRGEN*.CMU" entry of the program folder (name only), or empty text.
QString BuscaFitxerTRGEN();
// The descrambled text of a definition file of the program folder; empty without the marker.
QString LlegeixFitxerCMU(const QString& parNom);
// The text before the first separator (the text keeps the rest, trimmed), or the whole text.
QString TallaLinia(QString& parText, const QString& parSeparador);
qint32 CalculaSucursalCRM();
bool LlegeixSucursalCRM(qint32& parSucursal);
void GravaSucursalCRM(qint32 parSucursal);

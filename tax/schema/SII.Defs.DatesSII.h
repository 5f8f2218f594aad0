#pragma once

// Fixed dates of the start of the immediate supply of VAT records (SII). The sender and the
// record windows compare whole days against them; "today" is a parameter so that callers
// and tests can fix the day, and defaults to the system date.

#include <QDate>
#include <QDateTime>

// Last day on which the sender asks the earlier of its two confirmations.
QDate DataAbansVigiliaIniciSII();
// The day before the start: nothing is sent to the state agency's production service.
QDate DataVigiliaIniciSII();
// Start of the SII at the state agency.
QDate DataIniciSII();
// Last day on which the provincial treasuries' test services are used.
QDate DataFiProvesSIIForal();

// Whether the day lies before the start; the time of day does not count.
bool EsDataAnteriorIniciSII(const QDate& parData);
bool EsDataAnteriorIniciSII(const QDateTime& parData);

bool EsAvuiAbansVigiliaIniciSII(const QDate& parAvui = QDate::currentDate());
bool EsAvuiVigiliaIniciSII(const QDate& parAvui = QDate::currentDate());
bool EsDataIniciSIIAssolida(const QDate& parAvui = QDate::currentDate());
bool EsPeriodeProvesSIIForal(const QDate& parAvui = QDate::currentDate());

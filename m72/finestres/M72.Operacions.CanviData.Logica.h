#pragma once

// The working-date window's rules: the date as the edit takes it, and accepting the calendar's
// date as the user's working date.

#include <QDate>
#include <QString>

class tM72GLOB;

// "dd/MM/yyyy"; empty for no date.
QString FormataDataDDMMAAAA(const QDate& parData);
// The text of the typed edit read as the calendar's date: today while it is empty or not a date.
QDate DataDeTextEscrit(const QString& parText, const QDate& parAvui = QDate::currentDate());
// The month caption: "<month name> de <year>" in the active language (2: Catalan).
QString TitolMes(const QDate& parData, int parIdioma);
// The calendar's date, cut to the whole day, becomes the working date; the program's hook is
// told.
void AcceptaDataTreball(tM72GLOB& parGlob, const QDate& parData);

#pragma once

// The work date dialog's rules (TM61CVIDTF, desktop/M61CVIDT.h): a typed date completed with
// today's and read safely, and the texts the dialog shows.

#include <QDate>
#include <QString>
#include <QStringList>

// The typed text completed with today's day, month and year where they are missing ("5" day 5 of
// this month, "5/3" 5 March of this year); a text that is no date after completion is today.
QDate DataTeclejadaCVIDT(const QString& parText, const QDate& parAvui);
// The edit's text of a date: dd/MM/yy.
QString TexteEditCVIDT(const QDate& parData);
// The month title: the month's name + " de " + the year.
QString TitolMesCVIDT(const QDate& parData, const QStringList& parNomsMesos);

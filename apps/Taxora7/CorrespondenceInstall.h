#pragma once

// The outgoing mail spooler as the program runs it: the pending-mail check behind the main
// window's mail timer and message 1147, the spooler made on the main window at its first
// queued message (with the sending thread's context, the user's account, the SMTP log of
// "/LOGSMTP" and the notification-area icon), and its refreshes posted as message 1069; and
// the messages the program's other windows hand the correspondence window's form: a report's
// PDF (the options window, the reports window and the preview), a backup archive, and a mail
// to the maker's support from the information and services windows.
// Once at start-up, on the main thread.

#include <QStringList>

class TM72MainF;

void InstallaSpoolerCorrespondencia(TM72MainF& parPrincipal, const QStringList& parArguments);

// While it lives (around the start-up's log-in), the pending-mail check that the log-in asks for
// (it opens the mail database) waits: it runs once, after the main window's first paint, so that
// the user sees the window without waiting for it. A check asked at any other time, or in an
// unattended backup's log-in, runs at once.
class tCorrespondenciaArrencada {
public:
    explicit tCorrespondenciaArrencada(TM72MainF& parPrincipal);
    ~tCorrespondenciaArrencada();
    tCorrespondenciaArrencada(const tCorrespondenciaArrencada&) = delete;
    tCorrespondenciaArrencada& operator=(const tCorrespondenciaArrencada&) = delete;
};

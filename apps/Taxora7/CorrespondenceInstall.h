#pragma once

// The outgoing mail spooler as the program runs it: the pending-mail check behind the main
// window's mail timer and message 1147, the spooler made on the main window at its first
// queued message (with the sending thread's context, the user's account, the SMTP log of
// "/LOGSMTP" and the notification-area icon), and its refreshes posted as message 1069.
// Once at start-up, on the main thread.

#include <QStringList>

class TM72MainF;

void InstallaSpoolerCorrespondencia(TM72MainF& parPrincipal, const QStringList& parArguments);

#pragma once

// The sending run of the correspondence window: the mailing of the sending page built and
// handed to the spooler, or previewed. The recipients come from a query (a serial mailing's
// selection with the user's conditions, or one recipient by number) that reads only; the
// subject of a backup archive is built; the mailing builder makes the messages; a mailed backup
// leaves its operations-log entry; the result is then handled on the window.

class TM72Correspondencia;

// Sends (parPreview false) or previews the mailing of the window's sending page, after the
// page's checks: the caller has made them. Sending runs under an operation-in-progress window of
// its own (caption the window's, text 972) that cannot be cancelled. Then: 3 (the selection or
// the conditions do not run) shows 974 and puts the focus on the conditions; 7 (nothing built)
// shows 979; 14 (sending asked from an e-mail preview) presses the end button; an e-mail mailing
// sent empties the form and shows the state page; letters and previews leave the form as it is.
// Returns the builder's result, or 0 when a serial mailing has no source of recipients (the
// program gives none): nothing is done then. Raises what the builder raises (an attachment that
// cannot be read) and the database errors of the spooler table.
int ExecutaEnviamentCorrespondencia(TM72Correspondencia& parFinestra, bool parPreview);

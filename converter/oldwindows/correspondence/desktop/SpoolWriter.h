#pragma once

// The spool message writer: one outgoing e-mail, fax or letter, described by its request and by
// the piece files already prepared under the print queue's base name, becomes a spool message
// file and a spool record. A fax or a letter gets its cover sheet printed first; the message may
// be previewed and spooled only on the preview's send button; without the mail and fax product
// a new e-mail entry is sent at once (a fax waits pending, as no fax can be sent here). The
// file and record rules are SpoolWriter.Regles.h.

#include "SpoolWriter.Regles.h"

#include <QString>

class TM61Taula;

// Writes the message file (unless parFitxer already names one: the later members of a group
// mailing share the first member's file) and appends the spool record. True when the entry was
// spooled (a letter: when its file was written). parFitxer gives back the message file's name
// (a letter's full path) for the next member of the group. A refused preview, or an immediate
// send that fails while its window is shown (the running mailing is then cancelled), leaves
// neither file nor record and answers false; a failed send with the window hidden leaves the
// entry in error ("O") and answers true.
bool GravaMissatgeSpool(TM61Taula& parSpool, const tM61EnvDadesSpooler& parDades, QString& parFitxer);

// The RTF the rich-text control writes for a new, empty document.
QString DonaRTFBuit();

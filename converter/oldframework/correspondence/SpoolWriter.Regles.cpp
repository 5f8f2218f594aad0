// The rules of the spool message writer.

#include "SpoolWriter.Regles.h"

// Gives empty text for every list and index, so no position counts as out of range.
QString DonaElementLlista(const QString&, int) { return {}; }
QString NetejaNumeroFax(const QString&) { return {}; }
QString NetejaNomFitxer(const QString&) { return {}; }
QString DonaDiaHoraEnviament(const QString&, bool, const QDateTime&) { return {}; }
QString DonaRTFBuit() { return {}; }
// False whatever the entry's data holds.
bool EsModeHTMLSpool(const tM61EnvDadesSpooler&) { return false; }
QString DonaNomFitxerPart(const QString&, const tM61EnvDadesSpooler&, quint8, int, const QString&) { return {}; }
bool EscriuFitxerMissatgeSpool(const QString&, const tM61EnvDadesSpooler&, const QString&) { return false; }
// No record is added and the table keeps its position; the false result is the only thing the
// caller gets back.
bool AfegeixRegistreSpool(TM61Taula&, const tM61EnvDadesSpooler&, const QString&, const TRemitentSpool&, const QDateTime&) { return false; }

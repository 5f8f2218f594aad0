#pragma once

// What the spooler state page shows of a SPOOLER row and how it changes one: the state in words
// and as a row colour, the send time and the subject as texts, the rows a user sees, the
// buttons a state allows, the subject a reused message takes, and the writes of sending again
// and of cancelling.

#include "CorrespondenceTypes.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

class DbConnection;

// A language text by its number.
using tM72TextNumerat = std::function<QString(int parNumero)>;

// Texts of the state page.
inline constexpr int cTextSenseDiaHoraSpooler = 932;

// The text number of a state's name on the page (933 to 937, 957, 958); 0 for any other value.
int TextEstatFilaSpooler(const QString& parEstat);

// The background of a row: pale green sent, pale red failed, pale orange cancelled, parPendent
// (the pale inactive colour) pending or being sent, white any other value; invalid (the grid's
// own) for a null state.
QColor ColorFilaSpooler(const QVariant& parEstat, const QColor& parPendent);

// "yyyymmddhhnnss" as "dd/mm/yy hh:nn:ss"; parSenseData when it is not a number other than 0.
QString TextDiaHoraSpooler(const QString& parS_DIAHORA, const QString& parSenseData);

// The subject as the grid shows it: a backup archive's (by its six-character marker) as the
// kind's text, a blank and the trimmed rest; "@T@40@" as its text alone; any other unchanged.
QString TextAssumpteSpooler(const QString& parAssumpte, const tM72TextNumerat& parText);

// The subject, the attachment kind and whether subject and attachments are locked when a
// message is reused in a new one.
struct tM72AssumpteReutilitzat {
    QString Assumpte;
    tM72TipusEnviamentAdjunts Tipus = teaNormal;
    bool Bloquejat = false;
};
tM72AssumpteReutilitzat AssumpteReutilitzat(const QString& parAssumpte, const tM72TextNumerat& parText);

// The rows of the page: the serial or the single messages, and for a user who is not a
// supervisor only those of his code, which travels as the value of the one "?".
struct tM72FiltreSpooler {
    QString Condicio;
    QVariantList Valors;
};
tM72FiltreSpooler FiltreEstatSpooler(bool parEnSerie, bool parSupervisor, const QString& parCodiUsuari);

// Send again and reuse: a row with a state that is neither pending nor being sent.
bool EstatPermetReenviar(const QVariant& parEstat);
// Cancel: a row being sent, pending or failed.
bool EstatPermetCancelar(const QVariant& parEstat);

// The values a cancelled row takes at that moment: "Z", the time and its order key.
struct tM72CancelacioSpooler {
    QString S_ESTADO;
    QString S_DIAHORA;
    QString S_DIAHORAO;
};
tM72CancelacioSpooler CancelacioSpooler(const QDateTime& parAra);

// A row sent again takes the user's current outgoing server and user; it keeps no password (the
// sending thread uses the logged-in user's own for his account). Committed; raises what the
// engine raises.
void ActualitzaCompteFilaSpooler(DbConnection& parConnexio, qint64 parID, const QString& parServidor,
                                 const QString& parUsuari);

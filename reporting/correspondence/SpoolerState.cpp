/*
 * Turns stored SPOOLER values into what a user sees and may do, and writes the account of a row to
 * be sent again. Most functions are pure: they take the state, time or subject and return a
 * number, colour, text or flag, with language texts fetched through the function the caller passes
 * in. Subjects are recognised by six-character markers held in two tables, one for the grid and
 * one for reuse. Only ActualitzaCompteFilaSpooler touches the database; CancelacioSpooler and
 * FiltreEstatSpooler just prepare values for the caller's own statements.
 */
#include "SpoolerState.h"

#include "DbConnection.h"
#include "Spooler.h"

namespace {

// Null and empty both come out as an empty string, so callers that must tell them apart also test
// isNull.
QString Estat(const QVariant& parEstat)
{
    return parEstat.isNull() ? QString() : parEstat.toString().trimmed();
}

// AmbResta tells whether what follows the marker in the subject is shown after the text.
struct MarcaCopia {
    const char* Marca;
    int Text;
    bool AmbResta;
};
// The backup archives' subject markers and the texts the grid shows for them.
constexpr MarcaCopia cMarquesGrid[] = {
    {"@O@40@", 3339, true}, {"@C@40@", 3321, true}, {"@@@40@", 3320, true}, {"@I@40@", 3340, true},
    {"@T@40@", 3341, false}, {"@D@40@", 3342, true}, {"@U@40@", 3343, true},
};

// Kept apart from the grid's table because the two differ: "@C@40@" shows text 3321 in the grid,
// but a reused message takes the rest of its subject.
struct MarcaReutilitzada {
    const char* Marca;
    int Text;  // 0: the subject's rest
    tM72TipusEnviamentAdjunts Tipus;
};
// In this order: the kinds of the common archives first, the company's last.
constexpr MarcaReutilitzada cMarquesReutilitzades[] = {
    {"@O@40@", 3339, teaComptabilitzacio},
    {"@C@40@", 0, teaComunicacions},
    {"@U@40@", 3343, teaCopiaSeguretat_Terminals},
    {"@D@40@", 3342, teaCopiaSeguretat_Informes},
    {"@T@40@", 3341, teaCopiaSeguretat_Textos},
    {"@I@40@", 3340, teaCopiaSeguretat_Imatges},
    {"@@@40@", 0, teaCopiaSeguretat},
};

// Six is the length of each marker: "@C@40@ Offer" gives "Offer", and a bare marker gives an empty
// string.
QString RestaAssumpte(const QString& parAssumpte)
{
    return parAssumpte.mid(6).trimmed();
}

}  // namespace

// The letter is expected without padding: "A" gives 936, while "A " has two characters and gives
// 0. The size test also protects the access to the first character.
int TextEstatFilaSpooler(const QString& parEstat)
{
    if (parEstat.size() != 1)
        return 0;
    switch (parEstat[0].unicode()) {
    case cEstatPendent: return 936;
    case cEstatEnviant: return 937;
    case cEstatEnviat: return 934;
    case cEstatError: return 935;
    case cEstatNoContesta: return 958;
    case cEstatComunica: return 957;
    case cEstatCancelat: return 933;
    default: return 0;
    }
}

QColor ColorFilaSpooler(const QVariant& parEstat, const QColor& parPendent)
{
    if (parEstat.isNull())
        return {};
    const QString estat = Estat(parEstat);
    // An empty state that is not null skips the switch and ends up white.
    if (estat.size() == 1) {
        switch (estat[0].unicode()) {
        case cEstatPendent:
        case cEstatEnviant: return parPendent;
        case cEstatEnviat: return QColor(213, 255, 213);
        case cEstatError:
        case cEstatNoContesta:
        case cEstatComunica: return QColor(255, 213, 213);
        case cEstatCancelat: return QColor(255, 228, 202);
        default: break;
        }
    }
    return QColor(Qt::white);
}

QString TextDiaHoraSpooler(const QString& parS_DIAHORA, const QString& parSenseData)
{
    const QString d = parS_DIAHORA.trimmed();
    // toLongLong yields 0 for empty or non-numeric text as well as for zeros, so one test covers
    // them all.
    if (d.toLongLong() == 0)
        return parSenseData;
    // Cut by position, with the century left out: "20310204050607" becomes "04/02/31 05:06:07".
    return d.mid(6, 2) + u'/' + d.mid(4, 2) + u'/' + d.mid(2, 2) + u' ' + d.mid(8, 2) + u':' + d.mid(10, 2) + u':'
           + d.mid(12, 2);
}

QString TextAssumpteSpooler(const QString& parAssumpte, const tM72TextNumerat& parText)
{
    const QString marca = parAssumpte.left(6);
    for (const MarcaCopia& m : cMarquesGrid) {
        if (marca != QLatin1String(m.Marca))
            continue;
        // With nothing after the marker, the result still ends in the separating blank.
        return m.AmbResta ? parText(m.Text) + u' ' + RestaAssumpte(parAssumpte) : parText(m.Text);
    }
    return parAssumpte;
}

// Any marker locks the subject: "@C@40@ Offer" gives "Offer" with teaComunicacions, while "@O@40@
// Offer" gives text 3339 alone and drops "Offer".
tM72AssumpteReutilitzat AssumpteReutilitzat(const QString& parAssumpte, const tM72TextNumerat& parText)
{
    for (const MarcaReutilitzada& m : cMarquesReutilitzades) {
        if (!parAssumpte.startsWith(QLatin1String(m.Marca)))
            continue;
        return {m.Text ? parText(m.Text) : RestaAssumpte(parAssumpte), m.Tipus, true};
    }
    return {parAssumpte, teaNormal, false};
}

tM72FiltreSpooler FiltreEstatSpooler(bool parEnSerie, bool parSupervisor, const QString& parCodiUsuari)
{
    tM72FiltreSpooler filtre;
    // In SQL a null S_SERIE meets neither condition, so such a row appears in neither list.
    filtre.Condicio = parEnSerie ? QStringLiteral("(S_SERIE='S')") : QStringLiteral("(S_SERIE<>'S')");
    if (!parSupervisor) {
        // The placeholder and its value are added together; a caller adding conditions of its own
        // must keep Valors in the order of the question marks.
        filtre.Condicio += QStringLiteral(" AND (S_CODUSU=?)");
        filtre.Valors << parCodiUsuari;
    }
    return filtre;
}

bool EstatPermetReenviar(const QVariant& parEstat)
{
    const QString estat = Estat(parEstat);
    // The null test is needed: a null state reads as an empty string, which differs from both
    // letters and would otherwise be allowed.
    return !parEstat.isNull() && estat != QChar(cEstatPendent) && estat != QChar(cEstatEnviant);
}

bool EstatPermetCancelar(const QVariant& parEstat)
{
    const QString estat = Estat(parEstat);
    // A failed row can be both cancelled and sent again; the no-answer and busy states can only be
    // sent again.
    return !parEstat.isNull()
           && (estat == QChar(cEstatEnviant) || estat == QChar(cEstatPendent)
               || estat == QChar(cEstatError));
}

tM72CancelacioSpooler CancelacioSpooler(const QDateTime& parAra)
{
    const QString estat{QChar(cEstatCancelat)};
    const QString diaHora = tM72CorrespondenciaProcessadorSpooler::DonaDiaHoraEnvio(parAra);
    // The order key is computed from the same time text and state that are returned, so the three
    // values must be written together.
    return {estat, diaHora, tM72CorrespondenciaProcessadorSpooler::CalculaValorS_DIAHORAO(diaHora, estat)};
}

void ActualitzaCompteFilaSpooler(DbConnection& parConnexio, qint64 parID, const QString& parServidor,
                                 const QString& parUsuari)
{
    parConnexio.ExecSQL(QStringLiteral("UPDATE SPOOLER SET S_SMTP_S=:P1,S_SMTP_U=:P2,S_SMTP_C=:P3 WHERE S_ID=:P4"),
                        DbParams({{QStringLiteral("P1"), parServidor},
                                  {QStringLiteral("P2"), parUsuari},
                                  {QStringLiteral("P3"), QString()},
                                  {QStringLiteral("P4"), parID}}));
    // This commits whatever is open on the connection, including earlier work of a caller that had
    // already begun a transaction.
    if (parConnexio.InTransaction())
        parConnexio.Commit();
}

/*
 * Walks up to three old tables of a data module record by record, passes each report through the
 * module's transformation hook and stores what comes out as a row of DOCUMENTOS, keyed by group
 * and name. TraspassaDocuments runs the three steps on one connection. No transaction is opened
 * here, so commit and rollback belong to the caller. A record the transformation refuses is passed
 * over and the loop goes on. A database error while storing goes up to the caller in the first two
 * steps and costs only its own record in the third.
 */
#include "TRDocuments.h"

#include "ConverterHooks.h"
#include "DataServer.h"
#include "DbConnection.h"
#include "InformeStreaming.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "StoredRtf.h"
#include "TRCopiaTaula.h"
#include "TRDadesComunes.h"
#include "TRTRAR.Regles.h"

#include <QBuffer>

namespace {

// The module's lists and table definitions for the steps that transform with them.
struct tTRContextDocuments {
    // Looked up case-sensitively with upper-cased names: the whole report name in the LRD step,
    // module plus four letters in the LFD step. An entry in lower case would never match.
    QStringList Especials;
    tM72DefTaules Taules;
};

// Built once per step, before its loop. Either hook may be unset: without the first the list stays
// empty and every report takes the ordinary path.
tTRContextDocuments ContextDocuments(const QString& parModul)
{
    tTRContextDocuments context;
    if (ProcedureInformesEspecials)
        ProcedureInformesEspecials(parModul, context.Especials);
    if (ProcedureDefinicioTaules)
        ProcedureDefinicioTaules(context.Taules, QString());
    return context;
}

// The comparison is exact and in capitals. It serves both for a data module and for the first two
// letters of a report name.
bool EsModulComercial(const QString& parModul)
{
    return parModul == QLatin1String("KV") || parModul == QLatin1String("DU") || parModul == QLatin1String("SV");
}

// The old report through the module's transformation; a fault in it is no document.
bool TransformaDocument(const QString& parModul, const QByteArray& parStream, QByteArray& parDocument,
                        const QString& parPlantilla, QString& parNom, const tM72DefTaules& parTaules,
                        const QString& parFiltre, const QByteArray& parPartida = {})
{
    // Without a hook every record is refused, so the steps read their tables and store nothing.
    if (!ProcedureTransformaInforme)
        return false;
    QBuffer origen;
    origen.setData(parStream);
    origen.open(QIODevice::ReadOnly);
    QBuffer desti;
    // The data must go in before the buffer is opened, as setData does nothing on an open QBuffer.
    // Opening it ReadWrite keeps these bytes and leaves the position at 0, so the hook can read
    // the earlier document there before it writes.
    desti.setData(parPartida);
    desti.open(QIODevice::ReadWrite);
    try {
        if (!ProcedureTransformaInforme(parModul, origen, desti, parPlantilla, parNom, parTaules, parFiltre))
            return false;
    } catch (const std::exception&) {
        return false;
    }
    // Assigned only on success: after a false the caller's document still holds what it had
    // before, so callers must not store it then.
    parDocument = desti.data();
    return true;
}

// Gives an empty array both for a missing row and for an empty document, so a special report with
// nothing stored before starts from nothing. The bytes are UTF-8, the encoding GravaDocument
// decodes from.
QByteArray DocumentGuardat(DbConnection& parConnexio, const QString& parGrup, const QString& parNom)
{
    const auto fila = parConnexio.Open(QStringLiteral("SELECT D_DOCUMENTO FROM DOCUMENTOS WHERE (D_GRUPO=:G) AND (D_NOMBRE=:N)"),
                                       DbParams({{QStringLiteral("G"), parGrup}, {QStringLiteral("N"), parNom}}));
    return fila->Next() ? fila->Value(0).toString().toUtf8() : QByteArray();
}

// The old document table of the root, opened from its first record; false when it is not there.
bool ObreTaulaDocuments(TM61Taula& parTaula, const QString& parModul, const QString& parSufix)
{
    const QString nom = parModul + parSufix;
    // For module TX and suffix LRD this looks for TXLRD.DBF in the root. The test comes first
    // because a module need not have all three tables, and a missing one just ends its step.
    if (!ExisteixFitxer(M61GLOB->CarpetaArrel + nom + QStringLiteral(".DBF"), false))
        return false;
    ObreTaulaAntigaSenseIndex(parTaula, M61GLOB->CarpetaArrel, nom);
    return true;
}

// The old report of the current record, inflated; empty when it cannot be read.
QByteArray InformeAntic(TM61Taula& parTaula)
{
    // The exception stops here so that one damaged report does not end the whole table. The empty
    // array still goes to the transformation, which decides whether it is a document.
    try {
        return DescomprimeixZlib(LlegeixBlobCamp(parTaula, QStringLiteral("INFORME")));
    } catch (const std::exception&) {
        return QByteArray();
    }
}

// The special report of the current record, its compressed RTF read; empty when it cannot be
// read whole (as an ordinary report that cannot be read, it becomes no document).
QByteArray InformeEspecialAntic(TM61Taula& parTaula)
{
    QBuffer rtf;
    rtf.open(QIODevice::ReadWrite);
    try {
        // A false result may leave part of the text in the buffer, so the buffer is dropped rather
        // than returned.
        if (!CarregaRTFDeCamp(rtf, parTaula, QStringLiteral("INFORME")))
            return QByteArray();
    } catch (const std::exception&) {
        return QByteArray();
    }
    return rtf.data();
}

// A column the old table does not have reads as empty text, so a table without CONDICION or ACCESO
// can still be transferred.
QString CampText(TM61Taula& parTaula, const QString& parCamp)
{
    return parTaula.DonaCampMotor(parCamp) ? parTaula.FieldByName(parCamp).AsString() : QString();
}

// A document's group and name from the name its transformation gave (the names the reports read).
void GrupINomDocument(const QString& parModul, const QString& parNomRetornat, QString& parGrup, QString& parNom)
{
    // The group is taken from the full name before any renaming, and the PY conversion comes last
    // because it can replace both. For PY, "PYC_ABC01" first gives group "PYC_ABC" and ends as
    // name "ABC01" in group "PYTRCR".
    parNom = parNomRetornat;
    parGrup = GrupInformeDocument(parNomRetornat);
    if (EsModulComercial(parModul))
        parGrup = ConverteixGrupFormatKV(parGrup);
    if (parModul == QLatin1String("PY"))
        ConverteixNomInformePY(parNom, parGrup);
}

}  // namespace

QString LletraAccesDocument(QChar parDigit)
{
    return parDigit == u'1' ? QStringLiteral("R") : parDigit == u'2' ? QStringLiteral("V") : QStringLiteral("U");
}

// Matches whole names, case included; a group not in the list comes back unchanged. Each pair of
// old groups falls into one new group, so documents of the same name from both share one key and
// the one stored later replaces the other. Converting a group twice gives the same result: a new
// name is either absent from the old ones or maps to itself. A new entry should keep that.
QString ConverteixGrupFormatKV(const QString& parGrup)
{
    static const QList<std::pair<QStringList, QString>> canvis{
        {{QStringLiteral("KV_FMT_VETK"), QStringLiteral("KV_FMT_VETG")}, QStringLiteral("KV_FMT_VETK")},
        {{QStringLiteral("KV_FMT_VEAT"), QStringLiteral("KV_FMT_VEAG")}, QStringLiteral("KV_FMT_VTCA")},
        {{QStringLiteral("KV_FMT_VEFT"), QStringLiteral("KV_FMT_VEFG")}, QStringLiteral("KV_FMT_VTCF")},
        {{QStringLiteral("KV_FMT_TPMC"), QStringLiteral("KV_FMT_TPMG")}, QStringLiteral("KV_FMT_TPMC")},
        {{QStringLiteral("KV_FMT_TCXK"), QStringLiteral("KV_FMT_TCXG")}, QStringLiteral("KV_FMT_TPVX")},
        {{QStringLiteral("KV_FMT_TCZK"), QStringLiteral("KV_FMT_TCZG")}, QStringLiteral("KV_FMT_TPVZ")},
        {{QStringLiteral("KV_FMT_VETD"), QStringLiteral("KV_FMT_VETC")}, QStringLiteral("KV_FMT_ELA1")},
        {{QStringLiteral("KV_FMT_VETB"), QStringLiteral("KV_FMT_VETA")}, QStringLiteral("KV_FMT_ELA2")},
        {{QStringLiteral("KV_FMT_VET4"), QStringLiteral("KV_FMT_VET3")}, QStringLiteral("KV_FMT_ELA3")}};
    for (const auto& [antics, nou] : canvis)
        if (antics.contains(parGrup))
            return nou;
    return parGrup;
}

// The groups are tested before the names: a record matched by its group keeps its name, and the
// name rules apply only when no group rule did. Both arguments are changed in place.
void ConverteixNomInformePY(QString& parNom, QString& parGrup)
{
    if (parGrup == QLatin1String("PY_FMT_RERN")) {
        parGrup = QStringLiteral("PY_FMT_RECR");
    } else if (parGrup == QLatin1String("PY_FMT_RECN")) {
        parGrup = QStringLiteral("PY_FMT_RECC");
    } else if (parGrup == QLatin1String("PY_FMT_FLCO")) {
        parGrup = QStringLiteral("PY_FMT_CFLC");
    } else if (parNom == QLatin1String("PYEP_CDI") || parNom == QLatin1String("PYCP_CDI")) {
        parGrup = QStringLiteral("PYTRIR");
        parNom = QStringLiteral("PYTRIR01");
    } else if (parNom == QLatin1String("PYET_PAT")) {
        parGrup = QStringLiteral("PYCPAT");
        parNom = QStringLiteral("PYCPAT01");
    } else if (parNom.startsWith(QLatin1String("PYE_")) || parNom.startsWith(QLatin1String("PYC_"))) {
        // Drops the four-character prefix, so "PYE_0115" becomes "0115" and the prefix no longer
        // tells the two kinds apart within PYTRCR.
        parNom = parNom.mid(4);
        parGrup = QStringLiteral("PYTRCR");
    }
}

QString GrupInformeDocument(const QString& parNom)
{
    QString grup = parNom;
    // Stops after two digits or at the first character that is not one: "KVCBAN7" gives "KVCBAN".
    // The isEmpty test must stay before back(), which may not be called on an empty string; a name
    // of two digits gives an empty group.
    for (int i = 0; i < 2 && !grup.isEmpty() && grup.back().isDigit(); ++i)
        grup.chop(1);
    return grup;
}

// Looks for the key first and then updates or inserts; the two statements are one unit only inside
// the caller's transaction. An update also overwrites the access letter and the user, with empty
// values if those are passed.
void GravaDocument(DbConnection& parConnexio, const QString& parGrup, const QString& parNom, const QString& parAcces,
                   const QString& parUsuari, const QByteArray& parDocument)
{
    // One parameter set serves both statements, so they must go on using the same five names.
    const tM72Opcions params = DbParams({{QStringLiteral("G"), parGrup},
                                         {QStringLiteral("N"), parNom},
                                         {QStringLiteral("A"), parAcces},
                                         {QStringLiteral("U"), parUsuari},
                                         {QStringLiteral("D"), QString::fromUtf8(parDocument)}});
    const auto fila = parConnexio.Open(QStringLiteral("SELECT COUNT(*) FROM DOCUMENTOS WHERE (D_GRUPO=:G) AND (D_NOMBRE=:N)"),
                                       DbParams({{QStringLiteral("G"), parGrup}, {QStringLiteral("N"), parNom}}));
    const bool existeix = fila->Next() && fila->Value(0).toInt() > 0;
    parConnexio.ExecSQL(existeix ? QStringLiteral("UPDATE DOCUMENTOS SET D_ACCESO=:A, D_USUARIO=:U, D_DOCUMENTO=:D "
                                                  "WHERE (D_GRUPO=:G) AND (D_NOMBRE=:N)")
                                 : QStringLiteral("INSERT INTO DOCUMENTOS (D_GRUPO, D_NOMBRE, D_ACCESO, D_USUARIO, D_DOCUMENTO) "
                                                  "VALUES (:G, :N, :A, :U, :D)"),
                        params);
}

void TraspassaDocuments(tTRFinestraTraspas& parFinestra, const QString& parModulDades, const QString& parExercici,
                        DbConnection& parConnexio)
{
    Q_UNUSED(parFinestra);
    // The order counts when two steps produce the same group and name, since the later one
    // replaces the row.
    TraspassaDocumentsLRD(parModulDades, parConnexio);
    TraspassaDocumentsLRU(parModulDades, parExercici, parConnexio);
    TraspassaDocumentsLFD(parModulDades, parConnexio);
}

// Each record is filtered by module, transformed as an ordinary or a special report, stored under
// the name the transformation leaves, and in two cases stored again under a second name.
void TraspassaDocumentsLRD(const QString& parModulDades, DbConnection& parConnexio)
{
    TM61Taula antiga;
    if (!ObreTaulaDocuments(antiga, parModulDades, QStringLiteral("LRD")))
        return;
    const tTRContextDocuments context = ContextDocuments(parModulDades);
    for (; !antiga.Eof(); antiga.Next()) {
        const QString nomAntic = CampText(antiga, QStringLiteral("NOMBRE")).trimmed();
        const QString modul = nomAntic.left(2);
        // The KV table keeps the reports of the three commercial modules, so a name beginning with
        // "DU" passes there; in the table of TX only names beginning with "TX" do.
        const bool delModul = parModulDades == QLatin1String("KV") ? EsModulComercial(modul) : modul == parModulDades;
        if (!delModul)
            continue;
        QByteArray document;
        // Goes into the transformation as the old name and may come back changed; the key of the
        // row is worked out from it afterwards.
        QString nom = nomAntic;
        if (!context.Especials.contains(nomAntic.toUpper())) {
            if (!TransformaDocument(parModulDades, InformeAntic(antiga), document,
                                    QString(), nom, context.Taules, QString()))
                continue;
        } else {
            // A special report is kept as compressed RTF and starts from the document stored before.
            const QByteArray rtf = InformeEspecialAntic(antiga);
            // Unlike an ordinary report, an unreadable special one never reaches the
            // transformation, which would otherwise be run on the stored document with nothing to
            // add.
            if (rtf.isEmpty())
                continue;
            // This inner pair is the key of the document stored before, so it is worked out from
            // the old name; the pair after the branch uses the name the transformation returned.
            QString grup, nomGuardat;
            GrupINomDocument(parModulDades, nomAntic, grup, nomGuardat);
            if (!TransformaDocument(parModulDades, rtf, document, QString(), nom, context.Taules, QString(),
                                    DocumentGuardat(parConnexio, grup, nomGuardat)))
                continue;
        }
        QString grup, nomGuardat;
        GrupINomDocument(parModulDades, nom, grup, nomGuardat);
        GravaDocument(parConnexio, grup, nomGuardat, QString(), QString(), document);
        // The commercial program's copies of two reports under the names they have now.
        const QString nou = nom.toUpper();
        // "KVCBAN03" is stored again as "KVPAAN03", with the two characters after the prefix
        // carried over, and "KVCBMS01" as "KVCBMS02".
        QString copia;
        if (nou.startsWith(QLatin1String("KVCBAN")))
            copia = QStringLiteral("KVPAAN") + nou.mid(6, 2);
        else if (nou.startsWith(QLatin1String("KVCBMS01")))
            copia = QStringLiteral("KVCBMS02");
        // The copy is transformed afresh from the old record instead of reusing the finished
        // document, because the transformation receives the name. A refused copy leaves the first
        // document stored.
        if (!copia.isEmpty()
            && TransformaDocument(parModulDades, InformeAntic(antiga), document,
                                  QString(), copia, context.Taules, QString())) {
            GrupINomDocument(parModulDades, copia, grup, nomGuardat);
            GravaDocument(parConnexio, grup, nomGuardat, QString(), QString(), document);
        }
    }
}

// NOMBRE holds a four-character prefix that starts with L, followed by the list's own name. The
// prefix picks the group, and ACCESO gives both the user and the access letter.
void TraspassaDocumentsLRU(const QString& parModulDades, const QString& parExercici, DbConnection& parConnexio)
{
    TM61Taula antiga;
    if (!ObreTaulaDocuments(antiga, parModulDades, QStringLiteral("LRU")))
        return;
    // Only the text given to the transformation changes: for TX with exercise "2024" it is
    // "NN2024\TX". The group below still uses the plain module code.
    const QString modulText = parModulDades == QLatin1String("TX")
                                  ? QStringLiteral("NN") + parExercici + u'\\' + parModulDades
                                  : parModulDades;
    for (; !antiga.Eof(); antiga.Next()) {
        const QString nomComplet = CampText(antiga, QStringLiteral("NOMBRE")).trimmed();
        if (!nomComplet.startsWith(u'L'))
            continue;
        const QString prefix = nomComplet.left(4);
        QString grup;
        if (parModulDades == QLatin1String("NX")) {
            grup = QStringLiteral("KV_PROG_") + prefix;
        } else if (parModulDades == QLatin1String("KV")) {
            // The three renamed prefixes are recognised in any case, while the others keep their
            // own spelling. "LCOMVentas" gives group "KV_PROG_LDCO" and name "Ventas".
            const QString p = prefix.toUpper();
            grup = p == QLatin1String("LCOM")   ? QStringLiteral("KV_PROG_LDCO")
                   : p == QLatin1String("LLIN") ? QStringLiteral("KV_PROG_LALM")
                   : p == QLatin1String("LREB") ? QStringLiteral("KV_PROG_LCOB")
                                                : QStringLiteral("KV_PROG_") + prefix;
        } else {
            grup = parModulDades + QStringLiteral("_PROG_") + prefix;
        }
        if (EsModulComercial(parModulDades))
            grup = ConverteixGrupFormatKV(grup);
        const QString nom = nomComplet.mid(4, 100);
        const QString condicio = ConverteixCondicioM61(CampText(antiga, QStringLiteral("CONDICION")));
        // Padded and cut to exactly two characters so that at(1) below is within the text. "A2"
        // gives user "A" and letter "V"; an empty ACCESO gives no user and letter "U".
        const QString acces = CampText(antiga, QStringLiteral("ACCESO")).leftJustified(2, u' ', true);
        // A copy for the transformation to change: the row is stored under the list's own name,
        // whatever name comes back.
        QString nomTransformat = nom;
        QByteArray document;
        if (!TransformaDocument(modulText, InformeAntic(antiga), document, grup,
                                nomTransformat, {}, condicio))
            continue;
        GravaDocument(parConnexio, grup, nom, LletraAccesDocument(acces.at(1)), acces.left(1).trimmed(), document);
    }
}

void TraspassaDocumentsLFD(const QString& parModulDades, DbConnection& parConnexio)
{
    TM61Taula antiga;
    if (!ObreTaulaDocuments(antiga, parModulDades, QStringLiteral("LFD")))
        return;
    const tTRContextDocuments context = ContextDocuments(parModulDades);
    for (; !antiga.Eof(); antiga.Next()) {
        // Not trimmed before it is split, because the first four positions are the prefix even
        // when they hold blanks; only the rest is trimmed.
        const QString nomComplet = CampText(antiga, QStringLiteral("NOMBRE"));
        QString grup = parModulDades + QStringLiteral("_FMT_") + nomComplet.left(4);
        if (EsModulComercial(parModulDades))
            grup = ConverteixGrupFormatKV(grup);
        QString nom = nomComplet.mid(4).trimmed();
        // For PY the group built above is what the group rules match: a prefix "RERN" makes
        // "PY_FMT_RERN", which becomes "PY_FMT_RECR".
        if (parModulDades == QLatin1String("PY"))
            ConverteixNomInformePY(nom, grup);
        const QString clau = (parModulDades + nomComplet.left(4)).toUpper();
        // "VETK" in module KV gives the key "KVVETK". A format on the special list is left out of
        // this step altogether.
        if (context.Especials.contains(clau))
            continue;
        // Tells the transformation which report this is; any name it returns is ignored, and the
        // row keeps the group and name worked out above.
        QString nomInforme = clau;
        QByteArray document;
        if (!TransformaDocument(parModulDades, InformeAntic(antiga), document,
                                QString(), nomInforme, context.Taules, QString()))
            continue;
        try {
            GravaDocument(parConnexio, grup, nom, QString(), QString(), document);
        } catch (const std::exception&) {
            // A format that cannot be stored is left out; the others go on.
        }
    }
}

/*
 * Fills merge fields, adapts letterheads and footers to the recipient, counts recipients and turns
 * messages into SPOOLER rows. ValorsDestinatari and RemitentSpooler copy the recipient's and the
 * sender's data into plain values; together they form a tM72MissatgeSpooler, from which
 * ColumnesFilaSpooler derives the columns for both the database table and its in-memory copy. For
 * the in-memory path the table must be created first, then given a row, and its address then
 * travels in the report options until FilaSpoolerTemporal reads the row back. For a series, a
 * report run per recipient can replace the file of the first attachment. TexteValorFusio is the
 * formatting shared by fields, recipient values and the report's identifier.
 */
#include "MailMerge.h"

#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "M72.Defs.TaulaTemporal.h"
#include "M72.FinestresDef.Llista.h"
#include "M72.GLOB.h"
#include "MailingSelection.h"
#include "Money.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace fusioCorrespondencia {

// Option under which the report leaves the name of the file it produced;
// ExecutaLlistatDestinatariSerie reads it after the run.
const QString cFitxerCorrespondencia = QStringLiteral("{NombreFicheroTemporalCorrespondencia}");
// Option that carries the address of the in-memory table; PosaFilaSpoolerTemporal writes it and
// FilaSpoolerTemporal reads it, so both must use this one name.
const QString cTaulaTemporal = QStringLiteral("PTR_TMP_SPOOLER");

// Reads a column of the current row by name. An empty name means the recipient table has no such
// field; that and a column missing from the row both give an empty text instead of an error.
QString textCamp(const DbQuery& parQuery, const QString& parCamp)
{
    if (parCamp.isEmpty())
        return QString();
    const int index = parQuery.FieldIndex(parCamp);
    return index < 0 ? QString() : TexteValorFusio(parQuery.Value(index));
}

// A row's text cut to its column's width (the in-memory table's widths are the same).
QString tallat(const QString& parText, int parAmplada)
{
    return parText.left(parAmplada);
}

// Hands each column to the caller's setter in list order, so the same list can fill two table
// classes whose setters have different names.
void posaColumnes(const QList<QPair<QString, QVariant>>& parColumnes,
                  const std::function<void(const QString&, const QVariant&)>& parPosa)
{
    for (const auto& [columna, valor] : parColumnes)
        parPosa(columna, valor);
}

}  // namespace fusioCorrespondencia
namespace fusioCorr = fusioCorrespondencia;

// ---- Merge fields

tM72NomCampFusio NomCampFusio(const QString& parNomCamp)
{
    tM72NomCampFusio nom;
    nom.Nom = parNomCamp.mid(4).trimmed();
    nom.PreguntaGlobal = nom.Nom.endsWith(QLatin1String("??"));
    nom.Nom.remove(u'?');
    return nom;
}

// Chooses the text form by the type the variant really holds, so a date stored as text passes
// through unchanged. An invalid or null value gives an empty text, and a date with time loses its
// time.
QString TexteValorFusio(const QVariant& parValor)
{
    if (!parValor.isValid() || parValor.isNull())
        return QString();
    // Money is a custom type with no case of its own in the switch below, so it has to be caught
    // before it. The separator must hold at least one character, because its first one is taken.
    if (parValor.metaType() == QMetaType::fromType<Money>())
        return parValor.value<Money>().toString(SeparadorDecimal().at(0));
    switch (parValor.typeId()) {
    case QMetaType::QDate:
        return parValor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return parValor.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3, with the
        // program's separator in place of the point. Trailing zeros are dropped, and from 1e15
        // upwards the text turns to exponent form.
        return QString::number(parValor.toDouble(), 'g', 15).replace(u'.', SeparadorDecimal());
    default:
        return parValor.toString();
    }
}

QString ValorCampFusioCorrespondencia(const QString& parNomCamp, const tM72FontsFusio& parFonts,
                                      int& parIndexPregunta)
{
    // The sources are tried in turn: a value in the initial data returns at once, while the row's
    // field and then an answer each overwrite what was found before them. An EM72Error from any of
    // them ends in a single space, so one unreadable field does not stop the whole message; other
    // exceptions pass through.
    try {
        const tM72NomCampFusio camp = NomCampFusio(parNomCamp);
        QString valor;
        if (camp.Nom.compare(QLatin1String("FECHPROG"), Qt::CaseInsensitive) == 0)
            valor = DataATexteDDMMAA(parFonts.DataUsuari);
        // The company's own data wins over the recipient's field of the same name.
        if (parFonts.ValorINI && !camp.Nom.isEmpty()) {
            const QVariant inicial = parFonts.ValorINI(camp.Nom);
            if (inicial.isValid() && !inicial.isNull())
                return TexteValorFusio(inicial);
        }
        if (parFonts.Query && !camp.Nom.isEmpty()) {
            const int index = parFonts.Query->FieldIndex(camp.Nom);
            if (index >= 0)
                valor = TexteValorFusio(parFonts.Query->Value(index));
        }
        if (camp.PreguntaGlobal && parFonts.Respostes && parIndexPregunta >= 0
            && parIndexPregunta < parFonts.Respostes->size())
            valor = parFonts.Respostes->at(parIndexPregunta++).Valor;
        return valor.trimmed().isEmpty() ? QStringLiteral(" ") : valor;
    } catch (const EM72Error&) {
        return QStringLiteral(" ");
    }
}

QString ValorCampFusioMembrete(const QString& parNomCamp, const QString& parContingut,
                               const std::function<QVariant(const QString& parCamp)>& parValorINI)
{
    const tM72NomCampFusio camp = NomCampFusio(parNomCamp);
    if (!parValorINI || camp.Nom.isEmpty())
        return parContingut;
    // A failed read counts as no value: the catch block is empty and control falls through to the
    // field's present content. A value that is not null but blank does replace that content.
    try {
        const QVariant inicial = parValorINI(camp.Nom);
        if (inicial.isValid() && !inicial.isNull())
            return TexteValorFusio(inicial);
    } catch (const EM72Error&) {
    }
    return parContingut;
}

// ---- Footers and letterheads

bool IdiomaTexteEncaixa(int parIdiomaTexte, int parIdiomaDestinatari)
{
    if (parIdiomaTexte == 0)
        return true;
    // The sign picks the rule: a text marked 2 serves only recipients with language 2, while one
    // marked -2 serves 1 and 3 but not 2.
    if (parIdiomaTexte > 0)
        return parIdiomaTexte == parIdiomaDestinatari;
    return -parIdiomaTexte != parIdiomaDestinatari;
}

tLLRTF* TexteSegonsIdioma(const tLLFusionRTF& parFusio, int parIdiomaDestinatari)
{
    // The order of the texts decides: a text marked 0 placed first hides the ones for a specific
    // language after it, so specific texts must come earlier. The pointer returned still belongs
    // to the merge part, and callers must expect null.
    for (tLLRTF* texte : parFusio.Textos())
        if (IdiomaTexteEncaixa(texte->IdiomaMembrete, parIdiomaDestinatari))
            return texte;
    return nullptr;
}

void BuidaTextosMembrete(tLLFusionRTF& parFusio)
{
    // The documents are changed in place, so the part cannot give back its letterhead text
    // afterwards. Texts without a body are passed over.
    for (tLLRTF* texte : parFusio.Textos())
        if (texte->RTF.Body)
            BuidaLinies(*texte->RTF.Body);
}

void BuidaLinies(QTextDocument& parDocument)
{
    // The selection stops at the end of the block and leaves out the separator that joins it to
    // the next one. Blocks are therefore never merged or deleted, which keeps the number of lines
    // and lets the loop go on to the next block after the removal.
    for (QTextBlock bloc = parDocument.begin(); bloc.isValid(); bloc = bloc.next()) {
        QTextCursor cursor(bloc);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

void BuidaLiniesCapcaleres(rtf::RichText& parText)
{
    // Only blocks of kind Header are touched; footers keep their text, and a header without a
    // document is skipped.
    for (rtf::HeaderFooter& bloc : parText.HeadersFooters)
        if (bloc.Kind == rtf::HeaderFooterKind::Header && bloc.Text)
            BuidaLinies(*bloc.Text);
}

void TreuPeuUltimaPagina(QList<rtf::HeaderFooter>& parBlocs)
{
    // Both conditions must hold, so footers for other page ranges and a header for the last page
    // stay in the list.
    parBlocs.removeIf([](const rtf::HeaderFooter& parBloc) {
        return parBloc.Kind == rtf::HeaderFooterKind::Footer && parBloc.Range == rtf::PageRange::LastPage;
    });
}

// ---- Recipients

QString SQLCompteDestinataris(const QString& parSQL)
{
    // "SELECT A, B FROM T WHERE C=1 ORDER BY B" becomes "SELECT COUNT(*) FROM T WHERE C=1". The
    // order is cut off first because it has no use in a count and could name columns that are no
    // longer selected. Both searches ignore case, but " FROM " needs a plain space on each side: a
    // line break there makes the result empty.
    QString sql = parSQL;
    const qsizetype ordre = sql.indexOf(QLatin1String("ORDER BY"), 0, Qt::CaseInsensitive);
    if (ordre >= 0)
        sql.truncate(ordre);
    const qsizetype from = sql.indexOf(QLatin1String(" FROM "), 0, Qt::CaseInsensitive);
    if (from < 0)
        return QString();
    return QStringLiteral("SELECT COUNT(*) ") + sql.mid(from + 1).trimmed();
}

qint64 CompteDestinataris(tM72ConsultaDestinataris& parConsulta)
{
    const QString sql = SQLCompteDestinataris(parConsulta.SQL());
    if (sql.isEmpty())
        throw EM72Error(QStringLiteral("La consulta de destinatarios no tiene FROM: %1").arg(parConsulta.SQL()));
    // The count keeps the query's conditions, so it needs the same parameters. It goes through
    // PrimeraFila, which leaves rows already opened with Obre alone.
    const tM72ArrayOfVariant valors = parConsulta.PrimeraFila(sql, parConsulta.Parametres());
    if (valors.isEmpty())
        throw EM72Error(QStringLiteral("La consulta de destinatarios no devuelve el número de filas"));
    return valors.first().toLongLong();
}

QString TextProgresEnviament(const QString& parPlantilla, qint64 parNumero, qint64 parCompte)
{
    QString text = parPlantilla;
    // Each pass replaces the first "%d" still present, and since the inserted digits cannot form a
    // new mark, the second pass finds the second one. "Carta %d de %d" with 3 and 120 gives "Carta
    // 3 de 120"; with a single mark only the number is shown, and with none the text stays as it
    // is.
    for (const qint64 valor : {parNumero, parCompte}) {
        const qsizetype marca = text.indexOf(QLatin1String("%d"));
        if (marca < 0)
            break;
        text.replace(marca, 2, QString::number(valor));
    }
    return text;
}

tM72DestinatariMissatge ValorsDestinatari(const DbQuery& parQuery, const tM72CampsDestinatari& parCamps,
                                          int parIdiomaUsuari)
{
    tM72DestinatariMissatge valors;
    valors.Empresa = fusioCorr::textCamp(parQuery, parCamps.Nom);
    valors.Persona = fusioCorr::textCamp(parQuery, parCamps.Persona);
    valors.EMail = fusioCorr::textCamp(parQuery, parCamps.EMail);
    valors.Fax = fusioCorr::textCamp(parQuery, parCamps.Fax);
    valors.Domicili = fusioCorr::textCamp(parQuery, parCamps.Domicili);
    valors.Localitat = fusioCorr::textCamp(parQuery, parCamps.Localitat);
    valors.Pais = fusioCorr::textCamp(parQuery, parCamps.Pais);
    if (!parCamps.Idioma.isEmpty()) {
        const int index = parQuery.FieldIndex(parCamps.Idioma);
        if (index >= 0)
            valors.Idioma = TexteAEnter(parQuery.Value(index).toString());
    }
    // Idioma starts at 0, so the user's language also covers a language field that is not named or
    // not in the row.
    if (valors.Idioma == 0)
        valors.Idioma = parIdiomaUsuari;
    return valors;
}

// ---- The SPOOLER row of a message

tM72RemitentSpooler RemitentSpooler(tM72DadesDeThread& parContext)
{
    tM72RemitentSpooler remitent;
    remitent.NumEmpresa = parContext.NumEmpresa();
    remitent.Exercici = parContext.Exercici();
    // Reading the initial data raises when no company is open, and a sender without a company name
    // is still valid. The user's values below have no such guard, so an error reading them reaches
    // the caller.
    try {
        remitent.NomEmpresa = parContext.ValorINI(QStringLiteral("I_EMPRESA")).toString().trimmed();
    } catch (const EM72Error&) {
        remitent.NomEmpresa.clear();  // no company open
    }
    remitent.CodiUsuari = parContext.LUsuari();
    const auto usuari = [&](const char* parCamp) {
        return parContext.ValorUSU(QString::fromLatin1(parCamp)).toString().trimmed();
    };
    remitent.NomUsuari = usuari("U_NOMBRE");
    // The row then shows at least the user's code as sender when the user has no name.
    if (remitent.NomUsuari.isEmpty())
        remitent.NomUsuari = remitent.CodiUsuari;
    remitent.EMail = usuari("U_E_MAIL");
    remitent.SmtpServidor = usuari("U_SMTP_S");
    remitent.SmtpUsuari = usuari("U_SMTP_U");
    return remitent;
}

QString LletraMedi(tM72CorrespondenciaTipusEnviament parTipus)
{
    // Without a default case, any value other than e-mail and fax leaves the switch and counts as
    // a letter. AdrecaMedi follows the same pattern, so letter and address agree.
    switch (parTipus) {
    case teEMail:
        return QStringLiteral("E");
    case teFax:
        return QStringLiteral("F");
    case teCarta:
        break;
    }
    return QStringLiteral("C");
}

QString AdrecaMedi(tM72CorrespondenciaTipusEnviament parTipus, const tM72DestinatariMissatge& parDestinatari)
{
    switch (parTipus) {
    case teEMail:
        return parDestinatari.EMail;
    case teFax:
        return parDestinatari.Fax;
    case teCarta:
        break;
    }
    return QString();
}

// One list feeds both kinds of table, so a column added here must exist in SPOOLER itself, from
// which the in-memory copy takes its fields. S_ID and S_MENSAJE are left out because each
// AfegeixFilaSpooler handles them in its own way.
QList<QPair<QString, QVariant>> ColumnesFilaSpooler(const tM72MissatgeSpooler& parMissatge, bool parAmbColumnesTemporals)
{
    const tM72RemitentSpooler& r = parMissatge.Remitent;
    const tM72DestinatariMissatge& d = parMissatge.Destinatari;
    // S_ESTADO and S_DIAHORAO are both derived from cEstatPendent; if the initial state changes,
    // the two must change together.
    QList<QPair<QString, QVariant>> columnes = {
        {QStringLiteral("S_ESTADO"), QString(cEstatPendent)},
        {QStringLiteral("S_DIAHORA"), parMissatge.DiaHora},
        {QStringLiteral("S_DIAHORAO"),
         tM72CorrespondenciaProcessadorSpooler::CalculaValorS_DIAHORAO(parMissatge.DiaHora, QString(cEstatPendent))},
        {QStringLiteral("S_SERIE"), parMissatge.EnSerie ? QStringLiteral("S") : QStringLiteral("N")},
        {QStringLiteral("S_REINT"), 1},
        {QStringLiteral("S_EMPRESA"), fusioCorr::tallat(r.NumEmpresa, 6)},
        {QStringLiteral("S_EJERCICIO"), fusioCorr::tallat(r.Exercici, 4)},
        {QStringLiteral("S_REMPRESA"), fusioCorr::tallat(r.NomEmpresa, 40)},
        {QStringLiteral("S_RPERSONA"), fusioCorr::tallat(r.NomUsuari, 30)},
        {QStringLiteral("S_CODUSU"), fusioCorr::tallat(r.CodiUsuari, 10)},
        {QStringLiteral("S_E_MAIL"), fusioCorr::tallat(r.EMail, 60)},
        {QStringLiteral("S_SMTP_S"), fusioCorr::tallat(r.SmtpServidor, 60)},
        {QStringLiteral("S_SMTP_U"), fusioCorr::tallat(r.SmtpUsuari, 60)},
        // The password stays in the user's row: the sending thread takes it from there.
        {QStringLiteral("S_SMTP_C"), QString()},
        {QStringLiteral("S_DEMPRESA"), fusioCorr::tallat(d.Empresa, 30)},
        {QStringLiteral("S_DPERSONA"), fusioCorr::tallat(d.Persona, 40)},
        {QStringLiteral("S_DTIPO"), LletraMedi(parMissatge.Tipus)},
        {QStringLiteral("S_DADDR"), AdrecaMedi(parMissatge.Tipus, d)},
        // A longer subject would make the engine refuse the whole row.
        {QStringLiteral("S_ASUNTO"), fusioCorr::tallat(parMissatge.Asunto, 60)},
    };
    // These two columns exist only in the table made by CreaTaulaSpoolerTemporal; writing them to
    // the database table would name fields it does not define.
    if (parAmbColumnesTemporals) {
        columnes.append({QStringLiteral("S_DDOMICILIO"), fusioCorr::tallat(d.Domicili, 60)});
        columnes.append({QStringLiteral("S_DLOCALIDAD"), fusioCorr::tallat(d.Localitat, 60)});
    }
    return columnes;
}

void AfegeixFilaSpooler(tM72Taula& parTaula, const tM72MissatgeSpooler& parMissatge)
{
    // Append opens a new row that Post or Cancel must close. If setting a column or posting fails,
    // the row is cancelled only while the table is still inserting, and the exception goes on to
    // the caller, so the table is not left with a half-filled row.
    parTaula.Append();
    try {
        fusioCorr::posaColumnes(ColumnesFilaSpooler(parMissatge, false),
                     [&](const QString& parColumna, const QVariant& parValor) { parTaula.SetFieldByName(parColumna, parValor); });
        // Here the package goes in as raw bytes; the in-memory overload has to turn it into text
        // first.
        parTaula.SetFieldByName(QStringLiteral("S_MENSAJE"), parMissatge.Paquet);
        parTaula.Post();
    } catch (...) {
        if (parTaula.State() == dsInsert)
            parTaula.Cancel();
        throw;
    }
}

void AfegeixFilaSpooler(tM72TaulaMemoria& parTaula, const tM72MissatgeSpooler& parMissatge)
{
    parTaula.Append();
    try {
        // No key is generated for this table, so -1 marks the row as one that is not in the
        // database; PosaFilaSpoolerTemporal puts the same number in the options.
        parTaula.SetFieldValue(QStringLiteral("S_ID"), -1);
        fusioCorr::posaColumnes(ColumnesFilaSpooler(parMissatge, true),
                     [&](const QString& parColumna, const QVariant& parValor) { parTaula.SetFieldValue(parColumna, parValor); });
        // The memory table keeps memos as text: one character per byte keeps the package whole.
        parTaula.SetFieldValue(QStringLiteral("S_MENSAJE"), QString::fromLatin1(parMissatge.Paquet));
        parTaula.Post();
    } catch (...) {
        if (parTaula.Modifying())
            parTaula.Cancel();
        throw;
    }
}

// Copies the field definitions of SPOOLER one by one, so a column added there appears here without
// further work, and then adds the four that only previews and letters need. The definition passed
// in must have its DefCamps set. The reference returned depends on the connection in parConnexio,
// so the holder must outlive its use.
tM72TaulaMemoria& CreaTaulaSpoolerTemporal(std::unique_ptr<tM72ConnexioTemporal>& parConnexio,
                                           const tM72DefTaula& parSpooler)
{
    tM72DefTaula definicio;
    definicio.Nom = QStringLiteral("TMP_SPOOLER");
    definicio.TipusBaseDades = parSpooler.TipusBaseDades;
    definicio.DefCamps = std::make_shared<tM72DefinicioCamps>();
    tM72DefinicioCamps& camps = *definicio.DefCamps;
    for (int i = 0; i < parSpooler.DefCamps->Count(); ++i) {
        const tM72DefinicioCamp& camp = *(*parSpooler.DefCamps)[i];
        // The in-memory row is named by the options, not by a generated key.
        const tM72Constraints restriccio = camp.Constraints == tcPrimaryKeyGenerator ? tcNormal : camp.Constraints;
        camps.Add(camp.NomCamp, camp.Tipus, restriccio, camp.Longitud, camp.Decimals, camp.Acces);
    }
    AfegeixCamps(camps, {QStringLiteral("S_DDOMICILIO"), QStringLiteral("S_DLOCALIDAD")}, tCaracter, 60, 0, d_Total);
    camps.Add(QStringLiteral("S_FECHA"), tCaracter, tcNormal, 8, 0, d_Total);
    camps.Add(QStringLiteral("S_REFERENCIA"), tCaracter, tcNormal, 60, 0, d_Total);
    return CreaTaulaTemporal(parConnexio, definicio, false);
}

void PosaFilaSpoolerTemporal(tM72Opcions& parOpcions, tM72TaulaMemoria& parTaula)
{
    parOpcions.fPosaValorOpcio(QStringLiteral("S_ID"), -1);
    // Only the address is stored, as a number: the options do not own the table or keep it alive.
    // The table must stay in place, with the wanted row current, until the last reader of these
    // options has finished.
    parOpcions.fPosaValorOpcio(fusioCorr::cTaulaTemporal, QVariant::fromValue(reinterpret_cast<quintptr>(&parTaula)));
}

std::optional<tM72FilaSpooler> FilaSpoolerTemporal(const tM72Opcions& parOpcions)
{
    if (!parOpcions.ExisteixOpcio(fusioCorr::cTaulaTemporal))
        return std::nullopt;
    const QVariant valor = parOpcions.fBuscaValorOpcio(fusioCorr::cTaulaTemporal);
    // The number is turned back into a pointer, so only a value of exactly the stored type is
    // accepted. A text or another integer type under this name is treated as no table.
    if (valor.metaType() != QMetaType::fromType<quintptr>())
        return std::nullopt;
    auto* taula = reinterpret_cast<tM72TaulaMemoria*>(valor.value<quintptr>());
    if (!taula || !taula->HasCurrent())
        return std::nullopt;
    // Columns are looked up by name, and one the table lacks reads as empty, so a missing column
    // does not stop the preview.
    const auto text = [&](const char* parCamp) {
        const int index = taula->FieldIndex(QString::fromLatin1(parCamp));
        return index < 0 ? QString() : taula->FieldValue(index).toString();
    };
    tM72FilaSpooler fila;
    fila.S_ID = -1;
    fila.S_ESTADO = text("S_ESTADO");
    fila.S_DIAHORA = text("S_DIAHORA");
    fila.S_DIAHORAO = text("S_DIAHORAO");
    fila.S_SERIE = text("S_SERIE");
    fila.S_EMPRESA = text("S_EMPRESA");
    fila.S_EJERCICIO = text("S_EJERCICIO");
    fila.S_REMPRESA = text("S_REMPRESA");
    fila.S_RPERSONA = text("S_RPERSONA");
    fila.S_CODUSU = text("S_CODUSU");
    fila.S_E_MAIL = text("S_E_MAIL");
    fila.S_SMTP_S = text("S_SMTP_S");
    fila.S_SMTP_U = text("S_SMTP_U");
    fila.S_DEMPRESA = text("S_DEMPRESA");
    fila.S_DPERSONA = text("S_DPERSONA");
    fila.S_DTIPO = text("S_DTIPO");
    fila.S_DADDR = text("S_DADDR");
    fila.S_ASUNTO = text("S_ASUNTO");
    // Reverses the fromLatin1 of AfegeixFilaSpooler: byte 0xE9 was kept as character U+00E9 and
    // becomes 0xE9 again. Another encoding, such as UTF-8, would turn it into two bytes and damage
    // the package.
    fila.S_MENSAJE = text("S_MENSAJE").toLatin1();
    return fila;
}

// ---- Per-recipient report of a series

bool ExecutaLlistatDestinatariSerie(int parNumEnviamentSerie, const DbQuery& parFila, int parIdioma,
                                    DbConnection* parConnexio, tM72LlistaAdjunts& parAdjunts)
{
    // A missing GLOB, a missing handler and a handler that gives no class all mean that this kind
    // of series has no report, and the message goes out with its attachments as they were.
    tM72GLOB* glob = GLOB();
    const QMetaObject* classe =
        glob && glob->OnCorrespondencia_DonaClasseLlistatMerge ? glob->OnCorrespondencia_DonaClasseLlistatMerge(parNumEnviamentSerie)
                                                               : nullptr;
    if (!classe)
        return true;
    // newInstance gives null unless the class has an invokable constructor taking a QObject
    // pointer; the cast then gives null too and ends in the error below. The object has no parent,
    // so the unique_ptr is its sole owner.
    std::unique_ptr<QObject> objecte(classe->newInstance(Q_ARG(QObject*, nullptr)));
    auto* definicio = dynamic_cast<tM72LISRDef*>(objecte.get());
    if (!definicio)
        throw EM72Error(QStringLiteral("El informe de la serie %1 no es una definición de listado").arg(classe->className()));
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("{EnvioEnSerieIDValor}"),
                            parFila.FieldCount() > 0 ? TexteValorFusio(parFila.Value(0)) : QString());
    // The definition gets its turn once the row's identifier is in the options and before the
    // fixed options, so it can use the first, while the later ones are set whatever it has done.
    definicio->PreparaOpcionsPerEnvioSerie(parNumEnviamentSerie, opcions);
    opcions.fPosaValorOpcio(QStringLiteral("{NoBorrarTablaTemporal}"), QStringLiteral("S"));
    opcions.fPosaValorOpcio(QStringLiteral("{MostrarOperacionEnProceso}"), QStringLiteral("N"));
    opcions.fPosaValorOpcio(QStringLiteral("{NumeroIdioma}"), parIdioma);
    tM72DestiLlista desti = tM72DestiLlistaCorrespondencia;
    tM72ConnexioLlistat connexio;
    connexio.Connexio = parConnexio;
    definicio->ExecutaDocument(desti, opcions, nullptr, nullptr, &connexio);
    // The name is read back from the same options object that was given to the run, so it must be
    // read after ExecutaDocument.
    const QString fitxer = opcions.fBuscaValorOpcio(fusioCorr::cFitxerCorrespondencia).toString();
    if (parAdjunts.Count() == 0) {
        // Nothing to carry it: the report's file is not left behind.
        if (!fitxer.isEmpty())
            QFile::remove(fitxer);
        return true;
    }
    // There is an attachment to fill but no file to put in it; the list is left untouched and the
    // caller learns that this recipient gets no message.
    if (fitxer.isEmpty())
        return false;
    // The attachment is edited as a local copy, so nothing reaches the list until SetAdjunt stores
    // it again.
    tM72Adjunt adjunt = parAdjunts.GetAdjunt(0);
    if (adjunt.FitxersAdjunts.isEmpty())
        adjunt.FitxersAdjunts.append(tM72FitxerAdjunt());
    tM72FitxerAdjunt& primer = adjunt.FitxersAdjunts.first();
    // Only a file marked temporary is deleted; one the user picked from disk stays. Since the new
    // file is marked temporary too, a later call with the same list removes this recipient's PDF
    // before putting in the next one.
    if (!primer.NomDisc.trimmed().isEmpty() && primer.NomDiscEsTemporal)
        QFile::remove(primer.NomDisc);
    primer.NomDisc = fitxer;
    primer.NomDiscEsTemporal = true;
    parAdjunts.SetAdjunt(0, adjunt);
    return true;
}

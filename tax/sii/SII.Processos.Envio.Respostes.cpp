// Split of the unit SII.Processos.Envio: answers and record states.

#include "SII.Processos.Envio.Respostes.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "SII.Defs.Varini.h"

#include <QDomDocument>
#include <QDomElement>
#include <QXmlStreamReader>

namespace {

// Number of statements tLotsSII runs before it commits.
constexpr int cFilesPerLot = 500;
// The agency's answers nest a dozen elements deep; the document reader takes minutes over a
// hostile or broken one nested hundreds of thousands deep, so such an answer is refused first.
constexpr int cProfunditatMaximaResposta = 256;

// Walks the answer token by token without building a tree, so the cost stays low however deep it
// nests. The 256th open element is still accepted and the 257th ends the walk with false.
// Malformed XML also ends the loop, because the reader is at its end after an error, and gives
// true: this function judges depth only, not whether the text is well formed.
bool ProfunditatAcceptable(const QByteArray& parStream)
{
    QXmlStreamReader lector(parStream);
    int profunditat = 0;
    while (!lector.atEnd()) {
        const QXmlStreamReader::TokenType token = lector.readNext();
        // The counter goes up only for start tags, since && skips the increment for other tokens,
        // and comes down at each end tag. It therefore holds the elements open at this point, not
        // the elements seen: a long flat answer with thousands of lines stays at a small depth.
        if (token == QXmlStreamReader::StartElement && ++profunditat > cProfunditatMaximaResposta)
            return false;
        if (token == QXmlStreamReader::EndElement)
            --profunditat;
    }
    return true;
}

// The answer as a document; false, with the user's message through parInteraccio, when it nests
// deeper than any answer of the agency.
bool CarregaResposta(const QByteArray& parStream, QDomDocument& parDocument, tSIIInteraccio* parInteraccio)
{
    if (!ProfunditatAcceptable(parStream)) {
        if (parInteraccio)
            parInteraccio->MostraError(62000, TexteSII(62069).arg(cProfunditatMaximaResposta));
        return false;
    }
    // The true turns on namespace processing, which gives elements a local name without prefix.
    // Fill and NomLocal compare those names, so the prefixes the agency chooses do not matter.
    parDocument.setContent(parStream, true);
    return true;
}

// Looks only at direct children and returns the first match, or a null element when there is none.
// A null parent has no children, so calls can be chained without checking each step.
QDomElement Fill(const QDomElement& parPare, const QString& parNom)
{
    for (QDomNode node = parPare.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (!element.isNull() && (element.localName().isEmpty() ? element.tagName() : element.localName()) == parNom)
            return element;
    }
    return QDomElement();
}

// The local name or, when the element has none, the tag name after its last colon: "env:Body"
// gives "Body", and a name without colon comes back whole.
QString NomLocal(const QDomElement& parElement)
{
    return parElement.localName().isEmpty() ? parElement.tagName().section(u':', -1) : parElement.localName();
}

// A missing child and an empty one both give an empty string, because the text of a null element
// is empty.
QString TextFill(const QDomElement& parPare, const QString& parNom)
{
    return Fill(parPare, parNom).text().trimmed();
}

// Fills either NIF or the three fields of the foreign identifier, never both, with NIF taking
// precedence. The two forms match the two branches of the SQL conditions below. With neither
// element present the entry keeps its initial values.
void LlegeixIdentificacio(const QDomElement& parBloc, tSII_RespostaFactura& parEntrada)
{
    const QDomElement nif = Fill(parBloc, QStringLiteral("NIF"));
    if (!nif.isNull()) {
        parEntrada.NIF = nif.text().trimmed();
        return;
    }
    const QDomElement altre = Fill(parBloc, QStringLiteral("IDOtro"));
    if (altre.isNull())
        return;
    parEntrada.CodigoPais = TextFill(altre, QStringLiteral("CodigoPais"));
    parEntrada.IDType = TextFill(altre, QStringLiteral("IDType"));
    parEntrada.ID = TextFill(altre, QStringLiteral("ID"));
}

// Reads day, month and year by position: "05-03-2024" gives day 05, month 03, year 2024. The
// separators are not checked and text after the tenth character is ignored. Shorter text gives a
// null date, and parts that are not numbers become 0, which makes the date invalid.
QDate LlegeixData(const QString& parText)
{
    if (parText.size() < 10)
        return QDate();
    return QDate(parText.mid(6, 4).toInt(), parText.mid(3, 2).toInt(), parText.left(2).toInt());
}

// Takes the children in any order. Nodes that are not elements have an empty name here and match
// nothing, so white space between tags does no harm.
void LlegeixIDFactura(const QDomElement& parIDFactura, tSII_RespostaFactura& parEntrada)
{
    for (QDomNode node = parIDFactura.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        const QString nom = NomLocal(element);
        if (nom == QLatin1String("IDEmisorFactura"))
            LlegeixIdentificacio(element, parEntrada);
        else if (nom == QLatin1String("NumSerieFacturaEmisor"))
            parEntrada.NumSerieFacturaEmisor = element.text().trimmed();
        else if (nom == QLatin1String("FechaExpedicionFacturaEmisor"))
            parEntrada.FechaFacturaEmisor = LlegeixData(element.text().trimmed());
    }
}

// The kinds whose answer lines carry a counterpart instead of an invoice. The list has to agree
// with CondicioTipus: these are the kinds matched there on the R_CON_ columns, and a kind present
// in only one of the two would be searched by fields its entry never filled.
bool IdentificaPerContrapart(tSIITipusMissatge parTipus)
{
    switch (parTipus) {
    case tmSuministroLRCobrosMetalico:
    case tmBajaLRCobrosMetalico:
    case tmSuministroLROperacionesSeguros:
    case tmBajaLROperacionesSeguros:
    case tmSuministroLRAgenciasViajes:
    case tmBajaLRAgenciasViajes:
        return true;
    default:
        return false;
    }
}

// The answer element: the first child of the body; null without envelope or body.
QDomElement ElementResposta(const QDomDocument& parDocument, QDomElement* parCos = nullptr)
{
    const QDomElement sobre = parDocument.documentElement();
    if (sobre.isNull() || NomLocal(sobre) != QLatin1String("Envelope"))
        return QDomElement();
    const QDomElement cos = Fill(sobre, QStringLiteral("Body"));
    if (parCos)
        *parCos = cos;
    // Without a body cos is null, and so is its first child, which covers that case without a
    // separate test.
    return cos.firstChildElement();
}

// Matches on tax number and invoice number. The COALESCE tests keep rows with an empty key out, so
// an entry that came without a number cannot hit every row that lacks one.
const char* CondicioFacturaPropia = "COALESCE(R_EF_NIF,'')<>'' AND R_EF_NIF=:NIF AND COALESCE(R_NUM_FAC,'')<>'' AND R_NUM_FAC=:NUM";
// The issuer may be identified in two ways. A row with a tax number is compared on it alone; the
// country, type and identifier count only for rows whose tax number is empty. A row holding both
// is thus never found through its foreign identifier. The invoice number is required either way.
const char* CondicioEmissorFactura =
    "((COALESCE(R_EF_NIF,'')<>'' AND R_EF_NIF=:NIF) OR (COALESCE(R_EF_NIF,'')='' AND COALESCE(R_EF_PA,'')=:PA AND "
    "COALESCE(R_EF_PA_T,'')=:PA_T AND COALESCE(R_EF_PA_ID,'')=:PA_ID)) AND COALESCE(R_NUM_FAC,'')<>'' AND R_NUM_FAC=:NUM";
const char* CondicioContrapart =
    "((COALESCE(R_CON_NIF,'')<>'' AND R_CON_NIF=:NIF) OR (COALESCE(R_CON_NIF,'')='' AND COALESCE(R_CON_PA,'')=:PA AND "
    "COALESCE(R_CON_PA_T,'')=:PA_T AND COALESCE(R_CON_PA_ID,'')=:PA_ID))";

// How an entry finds its row, by kind.
QString CondicioTipus(tSIITipusMissatge parTipus)
{
    switch (parTipus) {
    case tmSuministroLRFacturasEmitidas:
    case tmBajaLRFacturasEmitidas:
    case tmConsultaLRFacturasEmitidas:
        return QString::fromLatin1(CondicioFacturaPropia);
    case tmSuministroLRCobrosEmitidas:
        // The invoice date is added, so two rows with the same issuer and number but different
        // dates are told apart.
        return QString::fromLatin1(CondicioFacturaPropia) + QStringLiteral(" AND R_FECH_FAC=:FECHA");
    case tmSuministroLRBienesInversion:
        // Several assets may come from one invoice; the asset's identifier limits the change to
        // the one the line speaks of.
        return QString::fromLatin1(CondicioEmissorFactura) + QStringLiteral(" AND COALESCE(R_BIEN,'')=:BIEN");
    case tmSuministroLRCobrosMetalico:
    case tmBajaLRCobrosMetalico:
    case tmSuministroLRAgenciasViajes:
    case tmBajaLRAgenciasViajes:
        return QString::fromLatin1(CondicioContrapart);
    case tmSuministroLROperacionesSeguros:
    case tmBajaLROperacionesSeguros:
        // One counterpart can have several rows in this book, one for each operation key, so the
        // key is part of the match.
        return QString::fromLatin1(CondicioContrapart) + QStringLiteral(" AND COALESCE(R_CLV_OPE,'')=:CLV");
    default:
        return QString::fromLatin1(CondicioEmissorFactura);
    }
}

// Only the parameters the statement names.
tM72Opcions ParametresEntrada(const QString& parSQL, const tSII_RespostaFactura& parEntrada, int parEmpresa)
{
    // The values an entry can supply. ESTADO, ERROR and CONTRASTE are not here: they depend on the
    // process, and each caller adds its own after this function returns.
    const std::pair<const char*, QVariant> valors[] = {
        {"EMPRESA", parEmpresa},
        {"NIF", parEntrada.NIF},
        {"PA", parEntrada.CodigoPais},
        {"PA_T", parEntrada.IDType},
        {"PA_ID", parEntrada.ID},
        {"NUM", parEntrada.NumSerieFacturaEmisor},
        {"FECHA", parEntrada.FechaFacturaEmisor},
        {"BIEN", parEntrada.IdentificacionBien},
        {"CLV", parEntrada.ClaveOperacion},
    };
    QStringList noms;
    // Called only to collect the parameter names into noms; the converted statement is not used.
    // For a counterpart condition, NUM, FECHA and BIEN are missing from the list and so are left
    // out. Names are compared whole, so PA is not taken for present just because PA_T is.
    ToPositionalParameters(parSQL, noms);
    tM72Opcions params;
    for (const auto& valor : valors)
        if (noms.contains(QLatin1String(valor.first), Qt::CaseInsensitive))
            params.fPosaValorOpcio(QString::fromLatin1(valor.first), valor.second);
    return params;
}

// Runs statements in transactions of up to 500 rows each; a failure rolls the open batch back.
class tLotsSII {
public:
    explicit tLotsSII(DbConnection& parConnexio) : fConnexio(parConnexio) {}
    // A transaction still open here means that Acaba was not reached, usually because a statement
    // threw. The user of the class must call Acaba at the end, or the last incomplete batch is
    // undone.
    ~tLotsSII()
    {
        if (fConnexio.InTransaction())
            fConnexio.Rollback();
    }
    void Executa(const QString& parSQL, const tM72Opcions& parParams)
    {
        // The transaction starts with the first statement, so an answer without entries opens
        // none. One already open on the connection is joined, and then committed with the batch.
        if (!fConnexio.InTransaction())
            fConnexio.StartTransaction();
        fConnexio.ExecSQL(parSQL, parParams);
        // Counts statements that have succeeded. With 1200 entries the commits come after 500 and
        // 1000, and Acaba commits the last 200; a failure at entry 1100 undoes only what followed
        // entry 1000.
        if (++fPendents == cFilesPerLot)
            Acaba();
    }
    // May be called with nothing pending, as happens when the count is an exact multiple of the
    // batch size.
    void Acaba()
    {
        if (fConnexio.InTransaction())
            fConnexio.Commit();
        fPendents = 0;
    }

private:
    DbConnection& fConnexio;
    int fPendents = 0;
};

// Tells which tables get R_CONTRASTE set along with a supply's answer. It goes by the end of the
// name, because a prefix comes before it, and it is case-sensitive.
bool TeCampContrast(const QString& parTaula)
{
    return parTaula.endsWith(QLatin1String("SIIA")) || parTaula.endsWith(QLatin1String("SIIB"));
}

}  // namespace

// Turns the answer to a supply or a cancellation into one entry per line. False means there is
// nothing to apply, and the user has already been told if parInteraccio is given; callers just
// return. True may still come with an empty list.
bool LlegeixRespostaRegistres(tSIITipusMissatge parTipus, const QByteArray& parStream, tSII_RespostesFactura& parLlista,
                              tSIIInteraccio* parInteraccio)
{
    parLlista.clear();
    QDomDocument document;
    if (!CarregaResposta(parStream, document, parInteraccio))
        return false;
    QDomElement cos;
    const QDomElement resposta = ElementResposta(document, &cos);
    // A real answer has EstadoEnvio directly under its root element. Anything else is an error: a
    // SOAP Fault shows its own faultstring, and the rest, including a document without envelope or
    // body, gets the general message.
    if (resposta.isNull() || Fill(resposta, QStringLiteral("EstadoEnvio")).isNull()) {
        QString missatge = QStringLiteral("Error al procesar respuesta ");
        if (!resposta.isNull() && NomLocal(resposta) == QLatin1String("Fault"))
            missatge = TextFill(resposta, QStringLiteral("faultstring"));
        if (parInteraccio)
            parInteraccio->MostraError(62000, missatge);
        return false;
    }
    for (QDomNode node = resposta.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement linia = node.toElement();
        if (NomLocal(linia) != QLatin1String("RespuestaLinea"))
            continue;
        tSII_RespostaFactura entrada;
        // How the line is identified depends on the kind of message, and it fills just the fields
        // that CondicioTipus will compare for that kind.
        if (IdentificaPerContrapart(parTipus)) {
            const QDomElement contrapart = Fill(linia, QStringLiteral("Contraparte"));
            if (!contrapart.isNull())
                LlegeixIdentificacio(contrapart, entrada);
            entrada.ClaveOperacion = TextFill(linia, QStringLiteral("ClaveOperacion"));
        } else {
            LlegeixIDFactura(Fill(linia, QStringLiteral("IDFactura")), entrada);
        }
        entrada.IdentificacionBien = TextFill(linia, QStringLiteral("IdentificacionBien"));
        const QString estat = TextFill(linia, QStringLiteral("EstadoRegistro")).toUpper();
        // Compared in upper case, so the agency's casing does not matter: "AceptadoConErrores"
        // gives "E". A missing or unknown state falls to "I", so a line that is not understood
        // counts as rejected and never as correct.
        entrada.EstadoRegistro = estat == QLatin1String("CORRECTO")             ? QStringLiteral("C")
                                 : estat == QLatin1String("ACEPTADOCONERRORES") ? QStringLiteral("E")
                                                                                : QStringLiteral("I");
        entrada.CodigoErrorRegistro = TextFill(linia, QStringLiteral("CodigoErrorRegistro"));
        entrada.DescripcionErrorRegistro = TextFill(linia, QStringLiteral("DescripcionErrorRegistro"));
        parLlista.append(entrada);
    }
    return true;
}

// Reads the answer to a query. Unlike LlegeixRespostaRegistres, an answer without envelope or body
// gives true with an empty list and no message, so the caller simply updates nothing.
bool LlegeixRespostaConsulta(tSIITipusMissatge parTipus, const QByteArray& parStream, tSII_RespostesFactura& parLlista,
                             tSIIInteraccio* parInteraccio)
{
    parLlista.clear();
    QDomDocument document;
    if (!CarregaResposta(parStream, document, parInteraccio))
        return false;
    const QDomElement resposta = ElementResposta(document);
    if (resposta.isNull())
        return true;
    // Only two record names are known: any kind other than the query of issued invoices is read as
    // received invoices.
    const QString nomRegistre = parTipus == tmConsultaLRFacturasEmitidas
                                    ? QStringLiteral("RegistroRespuestaConsultaLRFacturasEmitidas")
                                    : QStringLiteral("RegistroRespuestaConsultaLRFacturasRecibidas");
    for (QDomNode node = resposta.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement registre = node.toElement();
        if (NomLocal(registre) != nomRegistre)
            continue;
        tSII_RespostaFactura entrada;
        LlegeixIDFactura(Fill(registre, QStringLiteral("IDFactura")), entrada);
        entrada.IdentificacionBien = TextFill(registre, QStringLiteral("IdentificacionBien"));
        const QDomElement estat = Fill(registre, QStringLiteral("EstadoFactura"));
        const QDomElement quadre = estat.isNull() ? QDomElement() : Fill(estat, QStringLiteral("EstadoCuadre"));
        // A record without a matching state has nothing to store, so it is left out and its row
        // keeps the value it had.
        if (quadre.isNull())
            continue;
        entrada.EstadoCuadre = quadre.text().trimmed();
        parLlista.append(entrada);
    }
    return true;
}

// Finds the column that an error description speaks of. The last word of the description is looked
// up among the field texts of the table; where a text equals it, the hint that goes with that text
// is returned. When nothing matches, or the program's context or language is not available, the
// word itself comes back, so the user still sees something.
QString CampErrorSII(const QString& parTaula, const QString& parDescripcio)
{
    const QString paraula = parDescripcio.trimmed().section(u' ', -1);
    // Answered before the search, so this element gives its column even without context or
    // language.
    if (paraula == QLatin1String("TipoNoExenta"))
        return QStringLiteral("R_TIPO_NOEX");
    tM72DadesDeThread* context = ThreadPrincipal();
    tM72GLOB* glob = GLOB();
    if (context && glob && glob->Idioma) {
        for (const tM72DefTaula& taula : context->DefTaules()) {
            if (taula.Nom.compare(parTaula, Qt::CaseInsensitive) != 0 || !taula.DefCamps)
                continue;
            // The count without extra fields is preferred when the table has one; otherwise all
            // its fields are searched.
            const int camps = taula.DefCamps->NumCampsNoExtra > 0 ? taula.DefCamps->NumCampsNoExtra
                                                                  : taula.DefCamps->Count();
            for (int i = 0; i < camps && taula.TitolFitxeriCamps; ++i) {
                // The texts follow the table's title number in field order, starting one after it:
                // with title 100, the first field has text 101. A table whose title number is 0
                // has no such texts, and the loop condition skips it.
                const tM72TextiHint text = glob->Idioma->LlegeixTextiHintSeparats(taula.TitolFitxeriCamps + i + 1);
                if (!text.Text.isEmpty() && text.Text == paraula)
                    return text.Hint;
            }
        }
    }
    return paraula;
}

void TractaRespostaSubministrament(const QByteArray& parStream, const QString& parTaula, tSIITipusMissatge parTipus,
                                   int parEmpresa, DbConnection& parConnexio, tSIIInteraccio* parInteraccio,
                                   const QDateTime& parAra)
{
    tSII_RespostesFactura entrades;
    if (!LlegeixRespostaRegistres(parTipus, parStream, entrades, parInteraccio))
        return;
    // Only rows still in state 'P' are touched, so a row whose state changed in the meantime keeps
    // it, and applying the same answer twice changes nothing the second time. R_CONTRASTE goes
    // back to 'P' in the tables that have it. The statement is the same for all entries; only the
    // parameters change.
    const QString sql = QStringLiteral("UPDATE ") + parTaula + QStringLiteral(" SET R_ESTADO=:ESTADO, R_ERROR=:ERROR")
                        + (TeCampContrast(parTaula) ? QStringLiteral(", R_CONTRASTE='P'") : QString())
                        + QStringLiteral(" WHERE R_EMPRESA=:EMPRESA AND R_ESTADO='P' AND ") + CondicioTipus(parTipus);
    int noCorrectes = 0;
    tLotsSII lots(parConnexio);
    for (const tSII_RespostaFactura& entrada : entrades) {
        QString error = entrada.CodigoErrorRegistro;
        // 1100: a field with a wrong value; the description ends with the element's name.
        if (error == QLatin1String("1100"))
            error = (u'*' + CampErrorSII(parTaula, entrada.DescripcionErrorRegistro)).left(12);
        tM72Opcions params = ParametresEntrada(sql, entrada, parEmpresa);
        params.fPosaValorOpcio(QStringLiteral("ESTADO"), entrada.EstadoRegistro);
        params.fPosaValorOpcio(QStringLiteral("ERROR"), error.left(12));
        lots.Executa(sql, params);
        // Records accepted with errors ("E") count here as well as rejected ones, so the user is
        // warned about both.
        if (entrada.EstadoRegistro != QLatin1String("C"))
            ++noCorrectes;
    }
    // Commits the last batch before the message is shown, so no transaction stays open while the
    // user reads it.
    lots.Acaba();
    if (noCorrectes > 0 && parInteraccio)
        parInteraccio->MostraError(62000, TexteSII(62017).arg(DonaTexteLlibreSII(parTipus)));
    const QChar llibre = parTaula.back();
    if (llibre == u'I')
        return;
    // Runs after the batches are committed, so a database error here cannot undo the records'
    // states. Other kinds of exception still reach the caller.
    try {
        parConnexio.ExecSQL(QStringLiteral("UPDATE ") + DonaPrefixTaulesSII() + QStringLiteral("SII SET D_FECHP_") + llibre
                                + QStringLiteral("=:ARA WHERE D_EMPRESA=:EMPRESA"),
                            DbParams({{QStringLiteral("ARA"), parAra}, {QStringLiteral("EMPRESA"), parEmpresa}}));
    } catch (const DbEngineError&) {
        // The date is only shown; the records' states are what counts.
    }
}

// Applies the answer to a cancellation to rows in state 'B'. A confirmed one goes to 'X' with its
// error cleared, one unknown to the agency is deleted, and any other stays in 'B' with its error
// code, still waiting for a later answer.
void TractaRespostaBaixa(const QByteArray& parStream, const QString& parTaula, tSIITipusMissatge parTipus,
                         int parEmpresa, DbConnection& parConnexio, tSIIInteraccio* parInteraccio)
{
    tSII_RespostesFactura entrades;
    if (!LlegeixRespostaRegistres(parTipus, parStream, entrades, parInteraccio))
        return;
    // Shared by the update and the delete, so both reach the same rows, and neither can touch a
    // row that is not waiting for cancellation.
    const QString condicio = QStringLiteral(" WHERE R_EMPRESA=:EMPRESA AND R_ESTADO='B' AND ") + CondicioTipus(parTipus);
    const QString actualitza = QStringLiteral("UPDATE ") + parTaula + QStringLiteral(" SET R_ESTADO=:ESTADO, R_ERROR=:ERROR") + condicio;
    const QString esborra = QStringLiteral("DELETE FROM ") + parTaula + condicio;
    int noCorrectes = 0;
    tLotsSII lots(parConnexio);
    for (const tSII_RespostaFactura& entrada : entrades) {
        const bool rebutjada = entrada.EstadoRegistro == QLatin1String("I");
        // Not added to noCorrectes: a row removed this way gives the user no warning.
        if (rebutjada && entrada.CodigoErrorRegistro == QLatin1String("3002")) {
            // The agency never had it: nothing left to cancel.
            lots.Executa(esborra, ParametresEntrada(esborra, entrada, parEmpresa));
            continue;
        }
        tM72Opcions params = ParametresEntrada(actualitza, entrada, parEmpresa);
        // A rejection with code 3001 is handled like a confirmed cancellation. "E" does not enter
        // here: it keeps the row in 'B' and counts as not correct.
        if (entrada.EstadoRegistro == QLatin1String("C") || (rebutjada && entrada.CodigoErrorRegistro == QLatin1String("3001"))) {
            params.fPosaValorOpcio(QStringLiteral("ESTADO"), QStringLiteral("X"));
            params.fPosaValorOpcio(QStringLiteral("ERROR"), QString());
        } else {
            params.fPosaValorOpcio(QStringLiteral("ESTADO"), QStringLiteral("B"));
            params.fPosaValorOpcio(QStringLiteral("ERROR"), entrada.CodigoErrorRegistro.left(12));
            ++noCorrectes;
        }
        lots.Executa(actualitza, params);
    }
    lots.Acaba();
    if (noCorrectes > 0 && parInteraccio)
        parInteraccio->MostraError(62000, TexteSII(62017).arg(DonaTexteLlibreSII(parTipus)));
}

void TractaRespostaConsulta(const QByteArray& parStream, const QString& parTaula, tSIITipusMissatge parTipus,
                            int parEmpresa, DbConnection& parConnexio, tSIIInteraccio* parInteraccio)
{
    tSII_RespostesFactura entrades;
    if (!LlegeixRespostaConsulta(parTipus, parStream, entrades, parInteraccio))
        return;
    // There is no condition on R_ESTADO, unlike in the other two processes: the result of the
    // comparison is stored whatever state the row is in.
    const QString sql = QStringLiteral("UPDATE ") + parTaula
                        + QStringLiteral(" SET R_CONTRASTE=:CONTRASTE WHERE R_EMPRESA=:EMPRESA AND ") + CondicioTipus(parTipus);
    tLotsSII lots(parConnexio);
    for (const tSII_RespostaFactura& entrada : entrades) {
        // An empty state gives the null character, which is below '1', so the same range test
        // discards it. Only values beginning with 1 to 5 go on, and just that first digit is
        // stored.
        const QChar digit = entrada.EstadoCuadre.isEmpty() ? QChar() : entrada.EstadoCuadre.front();
        if (digit < u'1' || digit > u'5')
            continue;
        tM72Opcions params = ParametresEntrada(sql, entrada, parEmpresa);
        params.fPosaValorOpcio(QStringLiteral("CONTRASTE"), entrada.EstadoCuadre.left(1));
        lots.Executa(sql, params);
    }
    lots.Acaba();
}

// Picks the table and the process by kind of message. Whatever is neither a query nor a
// cancellation is handled as a supply, so a new kind must be known to EsConsultaSII or EsBaixaSII
// if it is one of those; otherwise its answer would be applied to rows in 'P'.
void TractaRespostaSII(tSIITipusMissatge parTipus, const QByteArray& parStream, int parEmpresa,
                       DbConnection& parConnexio, tSIIInteraccio* parInteraccio)
{
    const QString taula = DonaTaulaSII(parTipus);
    if (EsConsultaSII(parTipus))
        TractaRespostaConsulta(parStream, taula, parTipus, parEmpresa, parConnexio, parInteraccio);
    else if (EsBaixaSII(parTipus))
        TractaRespostaBaixa(parStream, taula, parTipus, parEmpresa, parConnexio, parInteraccio);
    else
        TractaRespostaSubministrament(parStream, taula, parTipus, parEmpresa, parConnexio, parInteraccio);
}

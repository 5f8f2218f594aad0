/*
 * Builds the SOAP message that supplies, cancels or consults one kind of tax record for a company.
 * GravaSobreSII drives it: the message kind gives the table, the operation element and the record
 * state to select, then a header and one block per record are appended to a single byte buffer.
 * Records are read through forward-moving tSIICursor objects, with detail cursors kept in the same
 * R_ID order as the main one. Elements go out through tSIIEscriptor, which also carries the
 * environment with the schema version. The buffer stays empty when a supply or cancellation finds
 * no record to send.
 */
#include "SII.Processos.Envio.h"

#include "DbConnection.h"
#include "M72.GLOB.h"
#include "SII.Defs.Varini.h"

namespace {

// What a message kind needs: its root element, the suffix of its table and the number of its
// book's descriptive text, where 0 means there is none.
struct tDefinicioTipus {
    const char* Operacio;
    const char* Sufix;
    int TexteLlibre;
};

// Indexed directly by tSIITipusMissatge, so the rows must stay in the order of that enumeration. A
// row too few would still compile and leave null pointers at the end. Supply, cancellation and
// consultation of one book share a suffix, because they work on the same table.
const tDefinicioTipus cTipus[cNumTipusMissatgeSII] = {
    {"siiLR:SuministroLRFacturasEmitidas", "SIIA", 62018},
    {"siiLR:BajaLRFacturasEmitidas", "SIIA", 62018},
    {"siiLRC:ConsultaLRFacturasEmitidas", "SIIA", 0},
    {"siiLR:SuministroLRFacturasRecibidas", "SIIB", 62019},
    {"siiLR:BajaLRFacturasRecibidas", "SIIB", 62019},
    {"siiLRC:ConsultaLRFacturasRecibidas", "SIIB", 0},
    {"siiLR:SuministroLRCobrosEmitidas", "SIIC", 62020},
    {"siiLR:SuministroLRCobrosMetalico", "SIID", 62021},
    {"siiLR:BajaLRCobrosMetalico", "SIID", 62021},
    {"siiLR:SuministroLRPagosRecibidas", "SIIE", 62022},
    {"siiLR:SuministroLRBienesInversion", "SIIF", 62023},
    {"siiLR:BajaLRBienesInversion", "SIIF", 62023},
    {"siiLR:SuministroLRDetOperacionIntracomunitaria", "SIIG", 62024},
    {"siiLR:BajaLRDetOperacionIntracomunitaria", "SIIG", 62024},
    {"siiLR:SuministroLROperacionesSeguros", "SIIH", 62025},
    {"siiLR:BajaLROperacionesSeguros", "SIIH", 62025},
    {"siiLR:SuministroLRAgenciasViajes", "SIII", 62030},
    {"siiLR:BajaLRAgenciasViajes", "SIII", 62030},
};

const char* cSoapEnv = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr int cMaxBytesTexteSII = 254;

// Takes a whole code point rather than a UTF-16 unit, so a character outside the basic plane
// becomes one complete UTF-8 sequence.
QByteArray EscapaCaracter(char32_t parCodi)
{
    switch (parCodi) {
    case U'&': return QByteArrayLiteral("&amp;");
    case U'<': return QByteArrayLiteral("&lt;");
    case U'>': return QByteArrayLiteral("&gt;");
    case U'"': return QByteArrayLiteral("&quot;");
    case U'\'': return QByteArrayLiteral("&apos;");
    default: return QString::fromUcs4(&parCodi, 1).toUtf8();
    }
}

// Builds a fragment that starts with AND, so it can only follow an existing WHERE condition. The
// alias is needed in the detail queries, where R_MODIF is to be taken from the book table M.
QString CondicioMode(tSIIModeEnvio parMode, const QString& parAlias)
{
    const QString camp = parAlias.isEmpty() ? QStringLiteral("R_MODIF") : parAlias + QStringLiteral(".R_MODIF");
    switch (parMode) {
    // In SQL a comparison with NULL is not true, so without the IS NULL test the records whose
    // mark was never filled in would be left out of a first send.
    case smPrimerEnvio: return QStringLiteral(" AND (") + camp + QStringLiteral(" IS NULL OR ") + camp + QStringLiteral("<>'S')");
    case smModificacions: return QStringLiteral(" AND ") + camp + QStringLiteral("='S'");
    default: return QString();
    }
}

// Rows of a detail table of the selected book records, in the order the writers walk them.
std::unique_ptr<DbQuery> ObreDetall(DbConnection& parConnexio, const QString& parTaula, const QString& parDetall,
                                    const QString& parOrdre, const QString& parCondicio, const tM72Opcions& parParams)
{
    // The company, state and mode conditions repeat those of the main query, and R_ID comes first
    // in the order. Detail rows therefore run in step with the records: with records 7 and 9
    // selected, the rows of 7 all come before those of 9. Changing the filter or order in one
    // query means changing it in the other.
    const QString sql = QStringLiteral("SELECT D.* FROM ") + parDetall + QStringLiteral(" D JOIN ") + parTaula
                        + QStringLiteral(" M ON M.R_ID=D.R_ID WHERE M.R_EMPRESA=:EMPRESA AND M.R_ESTADO=:ESTADO")
                        + parCondicio + QStringLiteral(" ORDER BY M.R_ID, ") + parOrdre;
    return parConnexio.Open(sql, parParams);
}

}  // namespace

// Gives an empty string while the global object or its language is not available, so callers get a
// blank message instead of following a null pointer.
QString TexteSII(int parNumero)
{
    tM72GLOB* glob = GLOB();
    if (!glob || !glob->Idioma)
        return QString();
    return glob->Idioma->LlegeixText(parNumero);
}

QString DonaTaulaSII(tSIITipusMissatge parTipus)
{
    return DonaPrefixTaulesSII() + QString::fromLatin1(cTipus[parTipus].Sufix);
}

QString DonaOperacioSII(tSIITipusMissatge parTipus)
{
    return QString::fromLatin1(cTipus[parTipus].Operacio);
}

// Consultations take a separate path in GravaSobreSII: they read no book records and open with the
// siiLRC namespace.
bool EsConsultaSII(tSIITipusMissatge parTipus)
{
    return parTipus == tmConsultaLRFacturasEmitidas || parTipus == tmConsultaLRFacturasRecibidas;
}

// Decides whether GravaSobreSII selects state B or P, and whether the record writers are told they
// are cancelling. A new cancellation kind left out of this list would be handled as a supply.
bool EsBaixaSII(tSIITipusMissatge parTipus)
{
    switch (parTipus) {
    case tmBajaLRFacturasEmitidas:
    case tmBajaLRFacturasRecibidas:
    case tmBajaLRCobrosMetalico:
    case tmBajaLRBienesInversion:
    case tmBajaLRDetOperacionIntracomunitaria:
    case tmBajaLROperacionesSeguros:
    case tmBajaLRAgenciasViajes:
        return true;
    default:
        return false;
    }
}

// Kinds whose header carries TipoComunicacion, A0 or A1. For collections, payments and
// cancellations the element is left out altogether.
bool TeSeparacioA0A1(tSIITipusMissatge parTipus)
{
    switch (parTipus) {
    case tmSuministroLRFacturasEmitidas:
    case tmSuministroLRFacturasRecibidas:
    case tmSuministroLRCobrosMetalico:
    case tmSuministroLRBienesInversion:
    case tmSuministroLRDetOperacionIntracomunitaria:
    case tmSuministroLROperacionesSeguros:
    case tmSuministroLRAgenciasViajes:
        return true;
    default:
        return false;
    }
}

QString DonaTexteLlibreSII(tSIITipusMissatge parTipus)
{
    const int numero = cTipus[parTipus].TexteLlibre;
    return numero ? TexteSII(numero) : QString();
}

// The first recognised argument wins and overrides the date. Without one, the version changes at
// midnight on 1 July 2018: a parAra of 30 June 2018 23:59 gives 1.0, and 1 July 00:00 gives 1.1.
QString DonaVersioSII(const QStringList& parArguments, const QDateTime& parAra)
{
    for (const QString& argument : parArguments) {
        if (argument.compare(QLatin1String("/SII1.1"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("1.1");
        if (argument.compare(QLatin1String("/SII1.0"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("1.0");
    }
    return parAra >= QDateTime(QDate(2018, 7, 1), QTime(0, 0)) ? QStringLiteral("1.1") : QStringLiteral("1.0");
}

// As in the next two methods, the older name is used only for exactly "1.0"; any other version
// string gets the newer one.
QString DonaEtiquetaPeriodeSII(const QString& parVersio)
{
    return parVersio == QLatin1String("1.0") ? QStringLiteral("PeriodoImpositivo") : QStringLiteral("PeriodoLiquidacion");
}

QString DonaEtiquetaEmitidaPerTercers(const QString& parVersio)
{
    return parVersio == QLatin1String("1.0") ? QStringLiteral("EmitidaPorTerceros")
                                             : QStringLiteral("EmitidaPorTercerosODestinatario");
}

QString DonaEtiquetaImportTransmissio(const QString& parVersio)
{
    return parVersio == QLatin1String("1.0") ? QStringLiteral("ImporteTransmisionSujetoAIVA")
                                             : QStringLiteral("ImporteTransmisionInmueblesSujetoAIVA");
}

// The limit counts escaped UTF-8 bytes, not characters. A text of 60 ampersands keeps 50 of them:
// each takes 5 bytes, 50 make 250, and one more would reach 255.
QByteArray EscapaTexteXML(const QString& parText)
{
    QByteArray resultat;
    for (char32_t codi : parText.toUcs4()) {
        const QByteArray tros = EscapaCaracter(codi);
        // Tested before appending, so the cut falls between characters and never inside an entity
        // or a UTF-8 sequence, either of which would spoil the XML.
        if (resultat.size() + tros.size() > cMaxBytesTexteSII)
            break;
        resultat += tros;
    }
    return resultat;
}

QString FormataImportSII(const Money& parImport)
{
    return parImport.toString(u'.');
}

// Day and month are padded to two digits, so 1 July 2018 gives 01-07-2018. A null date is not
// rejected: its parts are all zero and it comes out as 00-00-0.
QString FormataDataSII(const QDate& parData)
{
    return QStringLiteral("%1-%2-%3")
        .arg(parData.day(), 2, 10, QLatin1Char('0'))
        .arg(parData.month(), 2, 10, QLatin1Char('0'))
        .arg(parData.year());
}

tSIIEmpresa tSIIEmpresa::Llegeix(DbConnection& parConnexio, int parNumero)
{
    auto query = parConnexio.Open(
        QStringLiteral("SELECT E_NOMBRE, E_NOM_FIS, E_NIF, E_NIF_REP, E_ADM_FIS FROM TXEMP WHERE E_NUMERO=:NUMERO"),
        DbParams({{QStringLiteral("NUMERO"), parNumero}}));
    // An unknown company raises an exception instead of returning an empty one, so callers never
    // go on with a blank NIF from a missing row.
    if (!query->Next())
        throw EM72Error(TexteSII(62060).arg(parNumero));
    tSIIEmpresa empresa;
    empresa.Numero = parNumero;
    // Values are read by position, so these indexes must follow the column order of the SELECT
    // above.
    empresa.Nombre = query->Value(0).toString();
    empresa.NomFiscal = query->Value(1).toString();
    empresa.NIF = query->Value(2).toString();
    empresa.NIFRep = query->Value(3).toString();
    empresa.AdmFiscal = query->Value(4).toString();
    return empresa;
}

// The fiscal name is preferred, and the plain name stands in when the fiscal one is blank or just
// spaces. The representative's NIF may end up empty, in which case the header leaves its element
// out.
tSIITitular DonaTitularSII(const tSIIEmpresa& parEmpresa)
{
    tSIITitular titular;
    titular.Nom = parEmpresa.NomFiscal.trimmed();
    if (titular.Nom.isEmpty())
        titular.Nom = parEmpresa.Nombre;
    titular.NIF = parEmpresa.NIF.trimmed();
    titular.NIFRepresentant = parEmpresa.NIFRep.trimmed();
    return titular;
}

// The first two digits of a five-character code choose a provincial administration: 48001 gives
// saBizkaia and 28001 gives saAEAT. A code of any other length, such as 4800 or an empty one, also
// falls to saAEAT.
tSIIAdministracio DonaAdministracioSII(const QString& parCodiAdmFiscal)
{
    const QString codi = parCodiAdmFiscal.trimmed();
    if (codi.size() != 5)
        return saAEAT;
    if (codi.startsWith(QLatin1String("01")))
        return saAraba;
    if (codi.startsWith(QLatin1String("48")))
        return saBizkaia;
    if (codi.startsWith(QLatin1String("20")))
        return saGipuzkoa;
    if (codi.startsWith(QLatin1String("31")))
        return saNavarra;
    return saAEAT;
}

// ---- Writer

tSIIEscriptor::tSIIEscriptor(QByteArray& parSortida, const tSIIEntorn& parEntorn)
    : fSortida(parSortida), fEntorn(parEntorn)
{
}

void tSIIEscriptor::Obre(const QString& parElement)
{
    fSortida += '<' + parElement.toLatin1() + ">\r\n";
}

void tSIIEscriptor::Tanca(const QString& parElement)
{
    fSortida += "</" + parElement.toLatin1() + ">\r\n";
}

// For free text: the value is escaped and cut to the byte limit. An empty value still produces the
// element, so callers test for blanks first when an element is optional.
void tSIIEscriptor::Text(const QString& parElement, const QString& parValor)
{
    const QByteArray element = parElement.toLatin1();
    fSortida += '<' + element + '>' + EscapaTexteXML(parValor) + "</" + element + ">\r\n";
}

// Writes the value as it comes, neither escaped nor cut. It suits amounts, dates, numbers and
// fixed codes; text that may hold an ampersand or an angle bracket belongs in Text.
void tSIIEscriptor::Valor(const QString& parElement, const QString& parValor)
{
    const QByteArray element = parElement.toLatin1();
    fSortida += '<' + element + '>' + parValor.toUtf8() + "</" + element + ">\r\n";
}

void tSIIEscriptor::Import(const QString& parElement, const Money& parImport)
{
    Valor(parElement, FormataImportSII(parImport));
}

void tSIIEscriptor::Data(const QString& parElement, const QDate& parData)
{
    Valor(parElement, FormataDataSII(parData));
}

void tSIIEscriptor::Cru(const QByteArray& parText)
{
    fSortida += parText;
}

// ---- Cursor

tSIICursor::tSIICursor(std::unique_ptr<DbQuery> parQuery) : fQuery(std::move(parQuery))
{
    // The query is moved to its first row at once, so a new cursor is either on a record or
    // already finished, and callers test Actiu before reading instead of advancing first.
    fActiu = fQuery->Next();
}

tSIICursor::~tSIICursor() = default;
tSIICursor::tSIICursor(tSIICursor&&) noexcept = default;

// Does nothing once the rows have run out, so an extra call does not touch the finished query.
void tSIICursor::Seguent()
{
    if (fActiu)
        fActiu = fQuery->Next();
}

// Lets the shared blocks serve tables with different columns: they ask here before reading a
// column that some books lack.
bool tSIICursor::TeCamp(const QString& parCamp) const
{
    return fQuery->FieldIndex(parCamp) >= 0;
}

QVariant tSIICursor::Valor(const QString& parCamp) const
{
    return fQuery->Value(parCamp);
}

QString tSIICursor::Text(const QString& parCamp) const
{
    return Valor(parCamp).toString();
}

QString tSIICursor::Retallat(const QString& parCamp) const
{
    return Text(parCamp).trimmed();
}

Money tSIICursor::Import(const QString& parCamp) const
{
    return Money::fromVariant(Valor(parCamp));
}

QDate tSIICursor::Data(const QString& parCamp) const
{
    const QVariant valor = Valor(parCamp);
    // A column that comes back as date and time is reduced to its day. A null value ends as an
    // invalid QDate.
    if (valor.typeId() == QMetaType::QDateTime)
        return valor.toDateTime().date();
    return valor.toDate();
}

qint64 tSIICursor::Enter(const QString& parCamp) const
{
    return Valor(parCamp).toLongLong();
}

// Exact comparison: a lower-case s, a padded value or a null counts as not set.
bool tSIICursor::EsS(const QString& parCamp) const
{
    return Text(parCamp) == QLatin1String("S");
}

// ---- Shared blocks

QString PeriodeDosCaracters(const QString& parPeriode)
{
    // Pads to two characters: 3 becomes 03, while 1T and 12 stay as they are. A blank period
    // becomes 00, and longer text is not cut.
    return parPeriode.trimmed().rightJustified(2, u'0');
}

// Opens and closes the block with the same version-dependent name. The period is written as given,
// so any padding must have been done by the caller.
void GravaPeriodeSII(tSIIEscriptor& parSortida, int parExercici, const QString& parPeriode)
{
    const QString bloc = QStringLiteral("sii:") + DonaEtiquetaPeriodeSII(parSortida.Entorn().Versio);
    parSortida.Obre(bloc);
    parSortida.Valor(QStringLiteral("sii:Ejercicio"), QString::number(parExercici));
    parSortida.Text(QStringLiteral("sii:Periodo"), parPeriode);
    parSortida.Tanca(bloc);
}

// With parAmbNom the name comes from the counterparty column; otherwise R_EF_NOM is used if the
// table has it, and without that column no name is written.
void GravaIDEmisorFactura(const tSIICursor& parRegistre, tSIIEscriptor& parSortida, bool parAmbNom)
{
    parSortida.Obre(QStringLiteral("sii:IDEmisorFactura"));
    if (parAmbNom)
        parSortida.Text(QStringLiteral("sii:NombreRazon"), parRegistre.Retallat(QStringLiteral("R_CON_NOM")));
    else if (parRegistre.TeCamp(QStringLiteral("R_EF_NOM")))
        parSortida.Text(QStringLiteral("sii:NombreRazon"), parRegistre.Retallat(QStringLiteral("R_EF_NOM")));
    const QString nif = parRegistre.Retallat(QStringLiteral("R_EF_NIF"));
    // The NIF is used when there is one, and also, even if blank, when the table has no column for
    // a foreign identification. So an empty R_EF_NIF leads to IDOtro only in tables with R_EF_PA.
    if (!nif.isEmpty() || !parRegistre.TeCamp(QStringLiteral("R_EF_PA"))) {
        parSortida.Text(QStringLiteral("sii:NIF"), nif);
    } else {
        parSortida.Obre(QStringLiteral("sii:IDOtro"));
        const QString pais = parRegistre.Retallat(QStringLiteral("R_EF_PA"));
        if (!pais.isEmpty())
            parSortida.Text(QStringLiteral("sii:CodigoPais"), pais);
        parSortida.Text(QStringLiteral("sii:IDType"), parRegistre.Retallat(QStringLiteral("R_EF_PA_T")));
        parSortida.Text(QStringLiteral("sii:ID"), parRegistre.Retallat(QStringLiteral("R_EF_PA_ID")));
        parSortida.Tanca(QStringLiteral("sii:IDOtro"));
    }
    parSortida.Tanca(QStringLiteral("sii:IDEmisorFactura"));
}

void GravaIDFactura(const tSIICursor& parRegistre, tSIIEscriptor& parSortida, bool parRebuda, bool parBaixa)
{
    parSortida.Obre(QStringLiteral("siiLR:IDFactura"));
    // The issuer's name is requested only when a received invoice is being cancelled.
    GravaIDEmisorFactura(parRegistre, parSortida, parRebuda && parBaixa);
    parSortida.Text(QStringLiteral("sii:NumSerieFacturaEmisor"), parRegistre.Retallat(QStringLiteral("R_NUM_FAC")));
    // The last number of a summary range goes out only on a supply, from tables that have the
    // column and when it is filled in.
    if (!parBaixa && parRegistre.TeCamp(QStringLiteral("R_NUM_FACF"))) {
        const QString numFinal = parRegistre.Retallat(QStringLiteral("R_NUM_FACF"));
        if (!numFinal.isEmpty())
            parSortida.Text(QStringLiteral("sii:NumSerieFacturaEmisorResumenFin"), numFinal);
    }
    parSortida.Data(QStringLiteral("sii:FechaExpedicionFacturaEmisor"), parRegistre.Data(QStringLiteral("R_FECH_FAC")));
    parSortida.Tanca(QStringLiteral("siiLR:IDFactura"));
}

void GravaContraparte(const tSIICursor& parRegistre, const QString& parPrefix, tSIIEscriptor& parSortida)
{
    const QString nom = parRegistre.Retallat(QStringLiteral("R_CON_NOM"));
    const QString nifRep = parRegistre.Retallat(QStringLiteral("R_CON_NIFR"));
    const QString nif = parRegistre.Retallat(QStringLiteral("R_CON_NIF"));
    const QString pais = parRegistre.Retallat(QStringLiteral("R_CON_PA"));
    const QString tipus = parRegistre.Retallat(QStringLiteral("R_CON_PA_T"));
    const QString id = parRegistre.Retallat(QStringLiteral("R_CON_PA_ID"));
    // A record with no counterparty data at all gets no block. One filled field is enough to write
    // it, and then the name and an identification are present even if blank.
    if (nom.isEmpty() && nifRep.isEmpty() && nif.isEmpty() && pais.isEmpty() && tipus.isEmpty() && id.isEmpty())
        return;
    const QString bloc = parPrefix + QStringLiteral(":Contraparte");
    parSortida.Obre(bloc);
    parSortida.Text(QStringLiteral("sii:NombreRazon"), nom);
    if (!nifRep.isEmpty())
        parSortida.Text(QStringLiteral("sii:NIFRepresentante"), nifRep);
    // A NIF takes precedence over the foreign identification, so a record with both sends only the
    // NIF. In IDOtro the country may be missing, but the type and the identifier are always
    // written.
    if (!nif.isEmpty()) {
        parSortida.Text(QStringLiteral("sii:NIF"), nif);
    } else {
        parSortida.Obre(QStringLiteral("sii:IDOtro"));
        if (!pais.isEmpty())
            parSortida.Text(QStringLiteral("sii:CodigoPais"), pais);
        parSortida.Text(QStringLiteral("sii:IDType"), tipus);
        parSortida.Text(QStringLiteral("sii:ID"), id);
        parSortida.Tanca(QStringLiteral("sii:IDOtro"));
    }
    parSortida.Tanca(bloc);
}

// An empty parTipoComunicacion omits that element, which is how consultations, cancellations,
// collections and payments call it.
void tSIIXML_Cabecera::Grava(const tSIIEmpresa& parTXEMP, const QString& parTipoComunicacion,
                             tSIIEscriptor& parSortida)
{
    const tSIITitular titular = DonaTitularSII(parTXEMP);
    parSortida.Obre(QStringLiteral("sii:Cabecera"));
    parSortida.Valor(QStringLiteral("sii:IDVersionSii"), parSortida.Entorn().Versio);
    parSortida.Obre(QStringLiteral("sii:Titular"));
    parSortida.Text(QStringLiteral("sii:NombreRazon"), titular.Nom);
    if (!titular.NIFRepresentant.isEmpty())
        parSortida.Text(QStringLiteral("sii:NIFRepresentante"), titular.NIFRepresentant);
    parSortida.Text(QStringLiteral("sii:NIF"), titular.NIF);
    parSortida.Tanca(QStringLiteral("sii:Titular"));
    if (!parTipoComunicacion.isEmpty())
        parSortida.Valor(QStringLiteral("sii:TipoComunicacion"), parTipoComunicacion);
    parSortida.Tanca(QStringLiteral("sii:Cabecera"));
}

// ---- The message

namespace {

// Records rejected as unknown to the agency go back in the queue; a failure here only
// means they wait for the next send.
void ReencuaRebutjats3002(DbConnection& parConnexio, const QString& parTaula, int parEmpresa)
{
    try {
        parConnexio.ExecSQL(QStringLiteral("UPDATE ") + parTaula
                                + QStringLiteral(" SET R_ESTADO='P', R_ERROR='' WHERE R_EMPRESA=:EMPRESA AND "
                                                 "R_ESTADO='I' AND (R_MODIF IS NULL OR R_MODIF<>'S') AND R_ERROR='3002'"),
                            DbParams({{QStringLiteral("EMPRESA"), parEmpresa}}));
    } catch (const DbEngineError&) {
    }
}

// The namespace prefix must match the one in the operation names of cTipus: siiLRC for
// consultations, siiLR for the rest. File names are joined straight onto CarpetaEsquemes, so it
// has to end with its own separator.
void GravaObertura(tSIIEscriptor& parSortida, bool parConsulta)
{
    const QByteArray carpeta = parSortida.Entorn().CarpetaEsquemes.toUtf8();
    QByteArray text = QByteArrayLiteral("<soapenv:Envelope xmlns:soapenv=\"") + cSoapEnv + '"';
    if (parConsulta)
        text += " xmlns:siiLRC=\"" + carpeta + "ConsultaLR.xsd\"";
    else
        text += " xmlns:siiLR=\"" + carpeta + "SuministroLR.xsd\"";
    text += " xmlns:sii=\"" + carpeta + "SuministroInformacion.xsd\">\r\n<soapenv:Header/>\r\n<soapenv:Body>\r\n";
    parSortida.Cru(text);
}

}  // namespace

// Replaces whatever parSortida held. For supplies and cancellations an empty result means there
// was nothing to send; a consultation always yields a message, built from parMesContrast without
// using parMode.
void GravaSobreSII(const tSIIEmpresa& parTXEMP, int parEmpresa, tSIIModeEnvio parMode, int parMesContrast,
                   QByteArray& parSortida, tSIITipusMissatge parTipus, DbConnection& parConnexio,
                   const tSIIEntorn& parEntorn)
{
    parSortida.clear();
    const QString taula = DonaTaulaSII(parTipus);
    const bool baixa = EsBaixaSII(parTipus);
    const bool consulta = EsConsultaSII(parTipus);
    const QString estat = baixa ? QStringLiteral("B") : QStringLiteral("P");
    // Has to run before the records are selected, so that the requeued ones enter this same
    // message. Cancellations select state B, which the requeue never sets.
    if (!baixa)
        ReencuaRebutjats3002(parConnexio, taula, parEmpresa);

    tSIIEscriptor sortida(parSortida, parEntorn);
    const QString operacio = DonaOperacioSII(parTipus);
    if (consulta) {
        GravaObertura(sortida, true);
        sortida.Obre(operacio);
        tSIIXML_Cabecera::Grava(parTXEMP, QString(), sortida);
        if (parTipus == tmConsultaLRFacturasEmitidas)
            tSIIXML_RegistroLRFacturasEmitidas::GravaConsulta(parMesContrast, sortida);
        else
            tSIIXML_RegistroLRFacturasRecibidas::GravaConsulta(parMesContrast, sortida);
        sortida.Tanca(operacio);
        sortida.Cru("</soapenv:Body>\r\n</soapenv:Envelope>\r\n");
        return;
    }

    const tM72Opcions params =
        DbParams({{QStringLiteral("EMPRESA"), parEmpresa}, {QStringLiteral("ESTADO"), estat}});
    tSIICursor registres(parConnexio.Open(QStringLiteral("SELECT * FROM ") + taula
                                              + QStringLiteral(" WHERE R_EMPRESA=:EMPRESA AND R_ESTADO=:ESTADO")
                                              + CondicioMode(parMode, QString()) + QStringLiteral(" ORDER BY R_ID"),
                                          params));
    // Leaves before the envelope is opened, so the caller gets an empty buffer and not a message
    // without records.
    if (!registres.Actiu())
        return;

    const bool emeses = parTipus == tmSuministroLRFacturasEmitidas || parTipus == tmBajaLRFacturasEmitidas;
    const bool rebudes = parTipus == tmSuministroLRFacturasRecibidas || parTipus == tmBajaLRFacturasRecibidas;
    // Opened only for invoices, and immobles only for issued ones. They stay null for the other
    // kinds, so a branch of the switch below may dereference them only if its kind is covered
    // here.
    std::unique_ptr<tSIICursor> linies, relacionades, immobles;
    const QString condicioM = CondicioMode(parMode, QStringLiteral("M"));
    if (emeses || rebudes) {
        linies = std::make_unique<tSIICursor>(ObreDetall(
            parConnexio, taula, taula + u'A',
            emeses ? QStringLiteral("D.R_TIPO, D.R_LINEA") : QStringLiteral("D.R_TIPO DESC, D.R_LINEA"), condicioM,
            params));
        relacionades = std::make_unique<tSIICursor>(
            ObreDetall(parConnexio, taula, taula + u'B', QStringLiteral("D.R_TIPO"), condicioM, params));
        if (emeses)
            immobles = std::make_unique<tSIICursor>(
                ObreDetall(parConnexio, taula, taula + u'C', QStringLiteral("D.R_SIT_IM"), condicioM, params));
    }

    QString tipoComunicacion;
    // The header has one communication code for the whole message, so it is taken from the first
    // record. In the smPrimerEnvio and smModificacions modes the query has already kept a single
    // kind of record, and the first one speaks for the rest.
    if (TeSeparacioA0A1(parTipus))
        tipoComunicacion =
            registres.Text(QStringLiteral("R_MODIF")).compare(QLatin1String("S"), Qt::CaseInsensitive) == 0
                ? QStringLiteral("A1")
                : QStringLiteral("A0");

    GravaObertura(sortida, false);
    sortida.Obre(operacio);
    tSIIXML_Cabecera::Grava(parTXEMP, tipoComunicacion, sortida);
    // The agency's schema takes at most 10,000 records a message, payments included: the rest
    // stay pending for the next message.
    int escrits = 0;
    // With 10,003 records selected, 10,000 are written and 3 are left. The state of the written
    // records is not changed here, so a second call before the answer is processed would select
    // the same ones again.
    for (; registres.Actiu() && escrits < cMaxRegistresMissatgeSII; registres.Seguent(), ++escrits) {
        switch (parTipus) {
        case tmSuministroLRFacturasEmitidas:
        case tmBajaLRFacturasEmitidas:
            // The same detail cursors are passed for each record and are not reopened, so their
            // position carries over from one record to the next. This depends on the shared R_ID
            // order of the queries.
            tSIIXML_RegistroLRFacturasEmitidas::Grava(registres, *linies, *relacionades, *immobles, baixa, sortida);
            break;
        case tmSuministroLRFacturasRecibidas:
        case tmBajaLRFacturasRecibidas:
            tSIIXML_RegistroLRFacturasRecibidas::Grava(registres, *linies, *relacionades, baixa, sortida);
            break;
        case tmSuministroLRCobrosEmitidas:
            tSIIXML_RegistroLRCobros::Grava(registres, sortida);
            break;
        case tmSuministroLRCobrosMetalico:
        case tmBajaLRCobrosMetalico:
            tSIIte_RegistroLRCobrosMetalico::Grava(registres, baixa, sortida);
            break;
        case tmSuministroLRPagosRecibidas:
            tSIIXML_RegistroLRPagos::Grava(registres, sortida);
            break;
        case tmSuministroLRBienesInversion:
        case tmBajaLRBienesInversion:
            tSIIXML_RegistroLRBienesInversion::Grava(registres, baixa, sortida);
            break;
        case tmSuministroLRDetOperacionIntracomunitaria:
        case tmBajaLRDetOperacionIntracomunitaria:
            tSIIXML_RegistroLROpIntracomunitaria::Grava(registres, baixa, sortida);
            break;
        case tmSuministroLROperacionesSeguros:
        case tmBajaLROperacionesSeguros:
            tSIIXML_RegistroLROperacionesSeguros::Grava(registres, baixa, sortida);
            break;
        case tmSuministroLRAgenciasViajes:
        case tmBajaLRAgenciasViajes:
            tSIIXML_RegistroLRAgenciasViajes::Grava(registres, baixa, sortida);
            break;
        default:
            break;
        }
    }
    sortida.Tanca(operacio);
    sortida.Cru("</soapenv:Body>\r\n</soapenv:Envelope>\r\n");

    // Reaching the limit means more records may be waiting, so the user is told which book is
    // affected. Without an Interaccio the message is still complete, but no notice is shown.
    if (escrits == cMaxRegistresMissatgeSII && parEntorn.Interaccio)
        parEntorn.Interaccio->MostraInformacio(
            100, TexteSII(62026).arg(QStringLiteral("10000"), DonaTexteLlibreSII(parTipus)));
}

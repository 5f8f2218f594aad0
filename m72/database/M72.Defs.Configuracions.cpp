#include "M72.Defs.Configuracions.h"

#include "DbConnection.h"
#include "M72.BD.Programa.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QStringEncoder>

namespace {

constexpr int cIndentacioDocument = 8;

tM72Opcions ParametresFila(tM72TipusConfiguracio parTipus, const QString& parIdent, const QString& parUsuari)
{
    tM72Opcions params;
    params.fPosaValorOpcio(QStringLiteral("p0"), parIdent);
    params.fPosaValorOpcio(QStringLiteral("p1"), EsConfiguracioPerUsuari(parTipus) ? parUsuari : QString());
    return params;
}

QString CondicioFila()
{
    return QStringLiteral(" WHERE (C_IDENT=:p0) AND (C_USUARIO=:p1)");
}

// The connection and table of a kind, or none when it has no storage.
DbConnection* DonaConnexio(tM72TipusConfiguracio parTipus, QString& parTaula, tM72DadesDeThread* parContext)
{
    DbConnection* connexio = nullptr;
    parTaula.clear();
    DonaConnexioiTaulaConfiguracio(parTipus, connexio, parTaula, parContext);
    return connexio;
}

QByteArray BytesDeValor(const QVariant& parValor)
{
    if (parValor.metaType().id() == QMetaType::QByteArray)
        return parValor.toByteArray();
    return parValor.toString().toUtf8();
}

// The stored bytes; empty when the row is missing or holds nothing.
QByteArray LlegeixDades(DbConnection& parConnexio, const QString& parTaula, const tM72Opcions& parParams)
{
    auto query = parConnexio.Open(QStringLiteral("SELECT C_DATOS FROM ") + parTaula + CondicioFila(), parParams);
    return query->Next() ? BytesDeValor(query->Value(0)) : QByteArray();
}

void GravaDades(DbConnection& parConnexio, const QString& parTaula, tM72Opcions parParams,
                const QByteArray& parDades)
{
    bool existeix = false;
    {
        auto query = parConnexio.Open(QStringLiteral("SELECT C_IDENT FROM ") + parTaula + CondicioFila(), parParams);
        existeix = query->Next();
    }
    parParams.fPosaValorOpcio(QStringLiteral("dades"), parDades);
    if (existeix)
        parConnexio.ExecSQL(QStringLiteral("UPDATE ") + parTaula + QStringLiteral(" SET C_DATOS=:dades") + CondicioFila(),
                            parParams);
    else
        parConnexio.ExecSQL(QStringLiteral("INSERT INTO ") + parTaula
                                + QStringLiteral(" (C_IDENT,C_USUARIO,C_DATOS) VALUES (:p0,:p1,:dades)"),
                            parParams);
}

QString CodificacioDeclarada(const QDomDocument& parDocument)
{
    static const QRegularExpression patro(QStringLiteral(R"(encoding\s*=\s*['"]([^'"]+)['"])"));
    const QDomNode primer = parDocument.firstChild();
    if (primer.isProcessingInstruction() && primer.nodeName() == QLatin1String("xml")) {
        const QRegularExpressionMatch coincidencia = patro.match(primer.toProcessingInstruction().data());
        if (coincidencia.hasMatch())
            return coincidencia.captured(1);
    }
    return QStringLiteral("UTF-8");
}

QString TextFill(const QDomElement& parPare, const QString& parNom)
{
    return parPare.firstChildElement(parNom).text();
}

}  // namespace

const QString cM72VersioConfiguracio = QStringLiteral("40.A");

bool EsConfiguracioPerUsuari(tM72TipusConfiguracio parTipus)
{
    return parTipus == tM72tc_Si_Comu_Usuari || parTipus == tM72tc_Si_Empresa_Usuari;
}

void DonaConnexioiTaulaConfiguracio(tM72TipusConfiguracio parTipus, DbConnection*& parConnexio,
                                    QString& parTaula, tM72DadesDeThread* parContext)
{
    tM72DadesDeThread* context = parContext ? parContext : ThreadPrincipal();
    switch (parTipus) {
    case tM72tc_No:
        parConnexio = nullptr;
        parTaula.clear();
        break;
    case tM72tc_Si_Comu:
    case tM72tc_Si_Comu_Usuari:
        parConnexio = context ? &context->ConnexioComu() : nullptr;
        parTaula = QStringLiteral("CONFIG");
        break;
    case tM72tc_Si_Empresa:
    case tM72tc_Si_Empresa_Usuari:
        parConnexio = context ? &context->GetConnexioEmpresa() : nullptr;
        parTaula = programa::Programa2() + QStringLiteral("CNF");
        break;
    case tM72tc_Si_MemoriaVolatilPREG_PYEMP:
    case tM72tc_Si_MemoriaVolatilPREG_PYTRA:
    case tM72tc_Si_MemoriaVolatilCHECK_PYEMP_PYTRA:
        break;
    }
}

bool CarregaStreamConfiguracio(tM72TipusConfiguracio parTipus, const QString& parIdent,
                               const QString& parUsuari, tM72DadesDeThread* parContext,
                               QByteArray& parStream)
{
    parStream.clear();
    QString taula;
    DbConnection* connexio = DonaConnexio(parTipus, taula, parContext);
    if (!connexio || !connexio->Connected())
        return false;
    try {
        parStream = LlegeixDades(*connexio, taula, ParametresFila(parTipus, parIdent, parUsuari));
    } catch (const DbEngineError&) {
        parStream.clear();
        return false;
    }
    return !parStream.isEmpty();
}

bool CarregaDocumentConfiguracio(tM72TipusConfiguracio parTipus, const QString& parIdent,
                                 const QString& parUsuari, tM72DadesDeThread* parContext,
                                 QDomDocument& parDocument)
{
    parDocument = QDomDocument();
    QByteArray dades;
    if (!CarregaStreamConfiguracio(parTipus, parIdent, parUsuari, parContext, dades))
        return false;
    // The parser takes the encoding from the document's own declaration.
    QDomDocument document;
    if (!document.setContent(dades))
        return false;
    parDocument = document;
    return true;
}

void GravaStreamConfiguracio(tM72TipusConfiguracio parTipus, const QString& parIdent,
                             const QString& parUsuari, tM72DadesDeThread* parContext,
                             const QByteArray& parStream)
{
    QString taula;
    DbConnection* connexio = DonaConnexio(parTipus, taula, parContext);
    if (!connexio)
        return;
    GravaDades(*connexio, taula, ParametresFila(parTipus, parIdent, parUsuari), parStream);
}

void GravaDocumentConfiguracio(tM72TipusConfiguracio parTipus, const QString& parIdent,
                               const QString& parUsuari, tM72DadesDeThread* parContext,
                               const QDomDocument& parDocument)
{
    QString taula;
    DbConnection* connexio = DonaConnexio(parTipus, taula, parContext);
    if (!connexio || !connexio->Connected())
        return;
    // Serialised before touching the row: a document that cannot be saved must not
    // replace the one stored.
    const QByteArray dades = DocumentXMLABytes(parDocument);
    GravaDades(*connexio, taula, ParametresFila(parTipus, parIdent, parUsuari), dades);
}

void EsborraDocumentConfiguracio(tM72TipusConfiguracio parTipus, const QString& parIdent,
                                 const QString& parUsuari, tM72DadesDeThread* parContext)
{
    QString taula;
    DbConnection* connexio = DonaConnexio(parTipus, taula, parContext);
    if (!connexio)
        return;
    connexio->ExecSQL(QStringLiteral("DELETE FROM ") + taula + CondicioFila(),
                      ParametresFila(parTipus, parIdent, parUsuari));
}

void InicialitzaDocumentXML(QDomDocument& parDocument)
{
    parDocument = QDomDocument();
    parDocument.appendChild(parDocument.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"ISO-8859-1\"")));
}

QByteArray DocumentXMLABytes(const QDomDocument& parDocument)
{
    if (parDocument.documentElement().isNull())
        throw EM72Configuracio(QStringLiteral("El documento de configuración está vacío"));
    const QString text = parDocument.toString(cIndentacioDocument);
    const QString codificacio = CodificacioDeclarada(parDocument);
    const std::optional<QStringConverter::Encoding> encoding =
        QStringConverter::encodingForName(codificacio.toLatin1().constData());
    if (!encoding)
        throw EM72Configuracio(
            QStringLiteral("Codificación %1 del documento de configuración no soportada").arg(codificacio));
    const QString noAdmes =
        QStringLiteral("El documento de configuración tiene caracteres que la codificación %1 no admite")
            .arg(codificacio);
    if (*encoding == QStringConverter::Latin1) {
        // The Latin-1 encoder replaces what it cannot hold without saying so.
        for (const QChar c : text)
            if (c.unicode() > 0xFF)
                throw EM72Configuracio(noAdmes);
        return text.toLatin1();
    }
    QStringEncoder encoder(*encoding);
    const QByteArray bytes = encoder(text);
    if (encoder.hasError())
        throw EM72Configuracio(noAdmes);
    return bytes;
}

void DonaIdiVersioDocument(const QDomDocument& parDocument, QString& parIdent, QString& parVersio)
{
    const QDomElement arrel = parDocument.documentElement();
    parIdent = arrel.tagName();
    parVersio = TextFill(arrel, QStringLiteral("VERSION"));
}

void PosaVersioDocumentConfiguracio(QDomDocument& parDocument)
{
    QDomElement arrel = parDocument.documentElement();
    QDomElement versio = arrel.firstChildElement(QStringLiteral("version"));
    if (versio.isNull())
        versio = arrel.appendChild(parDocument.createElement(QStringLiteral("version"))).toElement();
    while (versio.hasChildNodes())
        versio.removeChild(versio.firstChild());
    versio.appendChild(parDocument.createTextNode(cM72VersioConfiguracio));
}

bool EsDocumentConfiguracioLlegible(const QDomDocument& parDocument)
{
    const QString versio = TextFill(parDocument.documentElement(), QStringLiteral("version"));
    // Ordinal comparison, as the documents were always compared.
    return !versio.isEmpty() && QString::compare(versio, cM72VersioConfiguracio, Qt::CaseSensitive) <= 0;
}

/*
 * Each operation opens the configuration table through a short-lived guard object that seeks the
 * identifier's record in its constructor and closes the table in its destructor. Loading parses
 * the stored bytes into a document, storing adds or edits the record, and deleting removes it. No
 * table stays open between calls, so nothing is shared from one operation to the next.
 */
#include "ConfigurationDocuments.h"

#include "M61TAULA.h"

#include <QBuffer>
#include <QTextStream>

namespace {

constexpr int kTaulaConfiguracio = 20;
constexpr int kLongitudIdentificador = 20;
constexpr int kIndentacio = 8;

// The configuration table opened for one operation, positioned on the identifier's record when
// there is one. The table closes with the object, also on an exception.
class TTaulaConfiguracio {
public:
    explicit TTaulaConfiguracio(const QString& parIdentificador)
    {
        ObreTaula(fTaula, kTaulaConfiguracio);
        // The key is padded to the full 20 characters, so a 9-character identifier is sought with
        // 11 trailing spaces. Longer identifiers are cut, so two that share their first 20
        // characters address the same record.
        const QString clau = parIdentificador.left(kLongitudIdentificador).leftJustified(kLongitudIdentificador);
        // The seek matches a prefix: only the record of exactly this identifier counts.
        fTrobat = BuscaRegistre(fTaula, QStringLiteral("TAG1"), {QStringLiteral("C_IDENT")}, {clau})
                  && fTaula.FieldByName(QStringLiteral("C_IDENT")).AsString() == parIdentificador.left(kLongitudIdentificador).trimmed();
    }
    ~TTaulaConfiguracio()
    {
        // Cancel drops an edit that was never posted, as when an exception interrupts the storing.
        // Table errors stop here because an exception leaving a destructor would end the program.
        try {
            fTaula.Cancel();
            fTaula.Close();
        } catch (const EM72Error&) {
        }
    }
    TM61Taula& Taula() { return fTaula; }
    bool Trobat() const { return fTrobat; }

private:
    TM61Taula fTaula;
    bool fTrobat = false;
};

QByteArray BytesDocument(const QDomDocument& parDocument)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextStream stream(&buffer);
    // The declaration's encoding (ISO-8859-1) decides the bytes.
    parDocument.save(stream, kIndentacio, QDomNode::EncodingFromDocument);
    stream.flush();
    return bytes;
}

}  // namespace

bool CarregaDocumentXML(const QString& parIdentificador, QDomDocument& parDocument)
{
    TTaulaConfiguracio configuracio(parIdentificador);
    if (!configuracio.Trobat())
        return false;
    const QByteArray dades = configuracio.Taula().FieldByName(QStringLiteral("C_DATOS")).AsBytes();
    QDomDocument document;
    if (!document.setContent(dades))
        throw EM61TaulaError(QStringLiteral("El documento de configuración %1 no es un XML válido").arg(parIdentificador));
    // Assigned only after the parse succeeded, so the caller's document also survives the
    // exception above.
    parDocument = document;
    return true;
}

void GravaDocumentXML(const QString& parIdentificador, const QDomDocument& parDocument)
{
    TTaulaConfiguracio configuracio(parIdentificador);
    TM61Taula& taula = configuracio.Taula();
    if (!configuracio.Trobat())
        taula.Insert();
    // Reached with either a new record or the one found; on refusal the guard's destructor cancels
    // and closes.
    if (!PosaEnEdicio(taula, 0))
        return;
    taula.FieldByName(QStringLiteral("C_IDENT")).SetAsString(parIdentificador.left(kLongitudIdentificador));
    taula.FieldByName(QStringLiteral("C_DATOS")).SetAsBytes(BytesDocument(parDocument));
    taula.Post();
}

void EsborraDocumentXML(const QString& parIdentificador)
{
    TTaulaConfiguracio configuracio(parIdentificador);
    if (configuracio.Trobat())
        configuracio.Taula().Delete();
}

bool EsDocumentConfiguracio(const QDomDocument& parDocument, const QString& parIdentificador)
{
    const QDomElement arrel = parDocument.documentElement();
    // The version is compared as text, so "1" does not pass for "000001".
    return !arrel.isNull() && arrel.tagName() == parIdentificador
           && arrel.firstChildElement().tagName() == QLatin1String("VERSION")
           && arrel.firstChildElement().text() == QLatin1String("000001");
}

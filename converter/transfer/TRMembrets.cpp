/*
 * Carries a company's letterhead and e-mail footer from its old settings table into two document
 * columns of the new one. TraspassaMembretesINI reads and decompresses the three old blobs, has
 * the two reports joined into one document and the RTF wrapped in another, and stores both with a
 * single update. Old field names are replaced on the way, so that the formulas refer to the
 * current settings table.
 */
#include "TRMembrets.h"

#include "DbConnection.h"
#include "DocumentStorage.h"
#include "InformeStreaming.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.LlegirIfrM61.h"
#include "Llistats.Motor.Rtf.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "TextItems.h"

#include <QBuffer>

namespace {

void PartMembrete(tLLDocument& parDocument, const QByteArray& parStream, const tM72DefTaules& parTaules,
                  const QString& parCondicio)
{
    // Being created with the document as its parent is what puts the part in it; nothing else
    // hands it over.
    auto* part = new tLLInforme(&parDocument);
    static const tLLTransformaIFRM61 generica;
    generica.LLlegirIfrM61(*part, parStream, parTaules, QStringLiteral("MEMBRETE"));
    // Only an unnamed first band becomes the page header that carries the page condition; a named
    // one stays as the reader left it.
    if (tLLBanda* primera = part->Bandas()->fGetBanda(0); primera && primera->objectName().isEmpty()) {
        primera->FormulaCondicionImpresion = parCondicio;
        primera->TipoBanda = tLLTB_CabeceraPagina;
    }
    RenombraCampsMembrete(*part);
    // The old query is dropped once the report has been read, leaving the layout and its formulas.
    part->SQL.clear();
}

}  // namespace

// Two old town fields end in the same new one: "I_DOM_PRES+I_LOC_PRES" becomes
// "I_DOMICIL+I_LOCALID". No replacement contains a name searched for later, so the order of the
// lines doesn't matter.
QString RenombraCampsINI(const QString& parText)
{
    QString text = parText;
    text.replace(QLatin1String("I_LOC_IMP"), QLatin1String("I_LOCALID"));
    text.replace(QLatin1String("I_DOM_PRES"), QLatin1String("I_DOMICIL"));
    text.replace(QLatin1String("I_LOC_PRES"), QLatin1String("I_LOCALID"));
    return text;
}

void RenombraCampsMembrete(tLLInforme& parInforme)
{
    for (tLLBanda* banda : parInforme.Bandas()->Llista())
        for (tLLfItem* item : banda->Items()) {
            item->FormulaCondicionImpresion = RenombraCampsINI(item->FormulaCondicionImpresion);
            // Only formula items have a formula to rename; for the others the print condition is
            // enough.
            if (auto* formula = dynamic_cast<tLLFormula*>(item))
                formula->Formula = RenombraCampsINI(formula->Formula);
        }
}

void ConverteixMembrete(const QByteArray& parPrimera, const QByteArray& parSeguents, QIODevice& parSortida,
                        const tM72DefTaules& parTaules)
{
    tLLDocument document;
    // The two conditions exclude each other and together cover every page from 1 on, so a page
    // prints one of the two letterheads.
    PartMembrete(document, parPrimera, parTaules, QStringLiteral("(PAGINA=1)"));
    PartMembrete(document, parSeguents, parTaules, QStringLiteral("(PAGINA>1)"));
    GuardaDocumentDefinicio(document, parSortida);
}

QByteArray DocumentPeuEMail(const QByteArray& parRtf)
{
    tLLDocument document;
    auto* fusio = new tLLFusionRTF(&document);
    auto* text = new tLLRTF(fusio);
    text->Titulo = QStringLiteral("Pié eMail");
    text->CarregaTexte(parRtf);
    return TexteDocumentDefinicio(document);
}

void TraspassaMembretesINI(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                           const tM72DefTaules& parTaules, DbConnection& parConnexio)
{
    Q_UNUSED(parModul);  // the tables are named by the old framework's program code
    try {
        const QString codi = M61GLOB->CodiModul;
        TM61Taula antiga;
        antiga.SetSubdir(parCarpeta);
        // With program code "TX" and company "5" this opens "TXINC05".
        antiga.SetTableName(codi + QStringLiteral("INC") + m61::NormalitzaCodiEmpresa(parEmpresa));
        antiga.SetReadOnly(true);
        antiga.SetFilter(QStringLiteral("RECNO()=1"));
        antiga.SetFiltered(true);
        antiga.Obre();
        antiga.First();
        // An old table without records ends the step before the update, so the new columns aren't
        // overwritten with empty documents.
        if (antiga.Eof())
            return;
        QBuffer membrete;
        membrete.open(QIODevice::ReadWrite);
        ConverteixMembrete(DescomprimeixZlib(LlegeixBlobCamp(antiga, QStringLiteral("I_CINFORME"))),
                           DescomprimeixZlib(LlegeixBlobCamp(antiga, QStringLiteral("I_CPAGINA"))), membrete, parTaules);
        // Both documents are complete before the update runs; a blob that raises in either
        // conversion therefore leaves both columns untouched.
        const QByteArray peu = DocumentPeuEMail(DescomprimeixZlib(LlegeixBlobCamp(antiga, QStringLiteral("I_PPEMAIL"))));
        // There is no WHERE: the statement writes to every row of the settings table in the
        // database parConnexio is on, which must be the new company's.
        parConnexio.ExecSQL(QStringLiteral("UPDATE ") + codi + QStringLiteral("INI SET I_MEMBRETE=:M, I_PIEEMAIL=:P"),
                            DbParams({{QStringLiteral("M"), QString::fromUtf8(membrete.data())},
                                      {QStringLiteral("P"), QString::fromUtf8(peu)}}));
    } catch (const std::exception&) {
        // The company keeps its letterhead and footer; the transfer goes on.
    }
}

/*
 * Prepares the preview of a correspondence text: after the base preparation, it loads the text
 * named in the document's options into an RTF part, empties its header if asked, and gives the
 * document a query and a connection to run on.
 */
#include "M72.Operacions.Correspondencia.PreviewRTF.h"

#include "DbConnection.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.BD.h"
#include "TextLibrary.h"

#include <QTextBlock>
#include <QTextCursor>

namespace {

// Every line of every header block emptied, the lines themselves kept.
void buidaMembrete(rtf::RichText& parText)
{
    for (rtf::HeaderFooter& bloc : parText.HeadersFooters) {
        if (bloc.Kind != rtf::HeaderFooterKind::Header || !bloc.Text)
            continue;
        for (QTextBlock b = bloc.Text->begin(); b.isValid(); b = b.next()) {
            QTextCursor c(b);
            // The selection stops before the paragraph mark, so removing it keeps the block and
            // the header its height in lines.
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        }
    }
}

}  // namespace

bool tM72PreviewRTF::Previ(QObject* parPart) const
{
    if (!tM72LISRDef::Previ(parPart))
        return false;
    auto* document = dynamic_cast<tLLDocument*>(parPart);
    // Any other kind of part needs only the base preparation.
    if (!document)
        return true;
    const tM72Opcions& o = document->Opcions;
    auto* fusio = new tLLFusionRTF(document);
    auto* texte = new tLLRTF(fusio);
    tM72CarpetaTextos carpeta;
    for (int i = 0; i < 5; ++i)
        carpeta[size_t(i)] = o.fBuscaValorOpcio(QStringLiteral("carpeta%1").arg(i + 1)).toString();
    const QByteArray contingut =
        tM72Correspondencia_B::DonaContingutTexte(o.fBuscaValorOpcio(QStringLiteral("documento")).toString(), carpeta);
    if (!contingut.trimmed().isEmpty())
        texte->CarregaTexte(contingut);
    // This has to follow the loading, which brings the header blocks to be emptied.
    if (o.ExisteixOpcio(QStringLiteral("{MembreteEnBlanco}"))
        && o.fBuscaValorOpcio(QStringLiteral("{MembreteEnBlanco}")).toString() == QLatin1String("S"))
        buidaMembrete(texte->RTF);
    // An aggregate without grouping returns exactly one row, even from an empty table.
    fusio->SQL = QStringLiteral("SELECT MAX(U_CODIGO) FROM USUARIOS");
    if (tM72DadesDeThread* context = document->ThreadM72Ptr ? document->ThreadM72Ptr : ThreadPrincipal()) {
        // The shared connection must be open before the document receives its address.
        if (!context->ConnexioComu().Connected())
            context->ObraBDComu();
        document->ConnexioSQL = &context->ConnexioComu();
    }
    return true;
}

/*
 * Builds the preview of one library text: the run's options locate its content, a mail-merge part
 * carries it, and the common connection supplies the row that makes it print. The letterhead is
 * blanked after loading, because it edits the lines already in the text part.
 */
#include "M72.Operacions.Correspondencia.PreviewRTF.h"

#include "DbConnection.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.BD.h"
#include "MailMerge.h"
#include "TextLibrary.h"

bool tM72PreviewRTF::Previ(QObject* parPart) const
{
    if (!tM72LISRDef::Previ(parPart))
        return false;
    auto* document = dynamic_cast<tLLDocument*>(parPart);
    // A part that is not a document needs nothing beyond the base class's work.
    if (!document)
        return true;
    const tM72Opcions& o = document->Opcions;
    auto* fusio = new tLLFusionRTF(document);
    auto* texte = new tLLRTF(fusio);
    tM72CarpetaTextos carpeta;
    // Options carpeta1 to carpeta5 fill slots 0 to 4.
    for (int i = 0; i < 5; ++i)
        carpeta[size_t(i)] = o.fBuscaValorOpcio(QStringLiteral("carpeta%1").arg(i + 1)).toString();
    const QByteArray contingut =
        tM72Correspondencia_B::DonaContingutTexte(o.fBuscaValorOpcio(QStringLiteral("documento")).toString(), carpeta);
    if (!contingut.trimmed().isEmpty())
        texte->CarregaTexte(contingut);
    if (o.ExisteixOpcio(QStringLiteral("{MembreteEnBlanco}"))
        && o.fBuscaValorOpcio(QStringLiteral("{MembreteEnBlanco}")).toString() == QLatin1String("S"))
        BuidaLiniesCapcaleres(texte->RTF);
    // An aggregate without GROUP BY returns one row even from an empty table.
    fusio->SQL = QStringLiteral("SELECT MAX(U_CODIGO) FROM USUARIOS");
    // The document's own thread context takes precedence over the main one.
    if (tM72DadesDeThread* context = document->ThreadM72Ptr ? document->ThreadM72Ptr : ThreadPrincipal()) {
        if (!context->ConnexioComu().Connected())
            context->ObraBDComu();
        document->ConnexioSQL = &context->ConnexioComu();
    }
    return true;
}

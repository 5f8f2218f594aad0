#include "ReportDocumentName.h"

#include "M72.Defs.Funcions.h"

namespace {

constexpr int kLongitudGrup = 15;
constexpr int kLongitudNom = 50;
constexpr int kLongitudNomLlegit = 100;

bool esSi(const QVariant& parValor)
{
    return EsValorS(parValor.toString());
}

}  // namespace

tM72NomDocumentLlista AnalitzaNomDocument(const QString& parNomDocument, const QString& parPrograma2,
                                          const tM72Opcions& parOpcions)
{
    tM72NomDocumentLlista result;
    result.NomMaster = parNomDocument;
    if (parNomDocument.left(8) == parPrograma2 + QStringLiteral("_PROG_")) {
        result.Forma = tM72FormaNomDocument::LlistaUsuari;
        const qsizetype underscore = parNomDocument.indexOf(u'_', 8);
        result.Grup = underscore < 0 ? parNomDocument : parNomDocument.left(underscore);
        result.Nom = parNomDocument.mid(13, kLongitudNomLlegit);
        result.NomMaster = parNomDocument.left(12);
        result.LlistaSenseNom = result.Nom.isEmpty();
        result.BuscaVariant = true;
    } else if (parNomDocument.left(7) == parPrograma2 + QStringLiteral("_FMT_")) {
        result.Forma = tM72FormaNomDocument::FormatGuardat;
        result.Grup = parNomDocument.left(11);
        result.Nom = parNomDocument.mid(11, kLongitudNomLlegit);
        result.BuscaVariant = true;
    } else {
        const QString grupDonat = parOpcions.fBuscaValorOpcio(QStringLiteral("{NombreGrupoAlQuePerteneceElListado}")).toString();
        if (parOpcions.ExisteixOpcio(QStringLiteral("{NombreGrupoAlQuePerteneceElListado}"))
            && !grupDonat.trimmed().isEmpty()) {
            result.Grup = grupDonat;
            result.Nom = parNomDocument.mid(grupDonat.size()).trimmed().left(kLongitudNomLlegit);
        } else {
            QString grup = parNomDocument;
            for (int i = 0; i < 2 && !grup.isEmpty() && grup.back().isDigit(); ++i)
                grup.chop(1);
            result.Grup = grup;
            result.Nom = parNomDocument;
        }
        result.BuscaVariant = !esSi(parOpcions.fBuscaValorOpcio(QStringLiteral("{NoUsarFormatoModificado}")));
    }
    if (result.Grup.size() > kLongitudGrup || result.Nom.size() > kLongitudNom)
        result.BuscaVariant = false;
    return result;
}

/*
 * Holds the decisions of a series mailing as functions without state: which records the condition
 * selects, which attachments are merged, how the text travels, and which table holds the
 * documents. Table names are judged by the characters at fixed positions of the base name, in any
 * case. Attachment lists come out in entry order, and their size and extension can then decide the
 * form of the text.
 */
#include "SeriesSending.Regles.h"

#include "ColumnSearchRules.h"
#include "M61TAULA.h"
#include "MailSending.Regles.h"
#include "OldUtilities.h"

#include <QFileInfo>

QString CodiGrupTaulaPropia(const QString& parNomTaula)
{
    // Characters 3 to 5 of the base name: "ablru01.dbf" gives "LRU". A shorter name gives fewer
    // characters or none.
    return QFileInfo(parNomTaula).completeBaseName().mid(2, 3).toUpper();
}

QString FormulaFiltreSerie(const QString& parCondicio)
{
    const QString condicio = parCondicio.trimmed();
    if (condicio.isEmpty())
        return QString();
    // Dates are converted first and the connectors are translated on that result; a blank
    // condition reaches neither step.
    return m61::TradueixConnectorsCondicio(ConverteixDatesCondicio(condicio));
}

bool CondicioSeriePerDefecte(const QString& parCondicio)
{
    const QString condicio = parCondicio.trimmed();
    // "CIERTO", in any case and with blanks around it, counts as no condition, just like an empty
    // text.
    return !condicio.isEmpty() && condicio.toUpper() != QLatin1String("CIERTO");
}

QStringList AdjuntsFusioSerie(const QStringList& parEntrades, bool parPrimeraEsPlantilla)
{
    QStringList adjunts;
    for (int i = parPrimeraEsPlantilla ? 1 : 0; i < parEntrades.size(); ++i) {
        const QString& entrada = parEntrades.at(i);
        // The entry's own name decides, not the files': an entry without extension has its RTF
        // files wrapped in the merge mark, while an RTF file under an entry named with an
        // extension goes out as a plain path.
        const bool fusionat = QFileInfo(NomEntradaAdjunt(entrada)).suffix().isEmpty();
        for (const QString& fitxer : FitxersEntradaAdjunt(entrada)) {
            const QString ruta = RutaDeFitxerAdjunt(fitxer);
            if (ruta.isEmpty())
                continue;
            if (fusionat && EsRutaRTF(ruta))
                adjunts << kAdjuntFusio + ruta + kAdjuntFusio;
            else
                adjunts << ruta;
        }
    }
    return adjunts;
}

TM61TexteFusioSerie TexteFusioSerie(bool parEditorBuit, quint8 parMedi, const QStringList& parRutesAdjunts)
{
    if (parEditorBuit)
        return TM61TexteFusioSerie::Buit;
    // Plain text needs e-mail and exactly one attachment, an HTML one; a second attachment, even
    // if also HTML, brings back RTF.
    if (parMedi != kMitjaEMail || parRutesAdjunts.size() != 1)
        return TM61TexteFusioSerie::RTF;
    const QString ruta = parRutesAdjunts.constFirst().toLower();
    return ruta.endsWith(QLatin1String(".htm")) || ruta.endsWith(QLatin1String(".html")) ? TM61TexteFusioSerie::TextPla
                                                                                         : TM61TexteFusioSerie::RTF;
}

quint8 ModeFusioSerie(bool parPrevisualitza, bool parRespostesGuardades, quint8 parOpcio)
{
    // Saved answers with a non-zero option win over the preview; with option 0 the preview flag
    // alone chooses between 2 and 0.
    if (parRespostesGuardades && parOpcio != 0)
        return 1;
    return parPrevisualitza ? 2 : 0;
}

quint8 PreferenciaSerie(bool parCartaVisible, int parItemCarta, bool parFaxVisible, int parItemFax)
{
    if (parCartaVisible)
        return quint8(qMax(0, parItemCarta));
    if (parFaxVisible)
        return quint8(qMax(0, parItemFax));
    return 0;
}

TM61DocumentSerie DocumentSerie(const QString& parTaula, const QString& parCodiPrograma)
{
    TM61DocumentSerie document;
    const QString nom = QFileInfo(parTaula).completeBaseName().toUpper();
    if (nom.left(5) == QLatin1String("VQDOC")) {
        document.Valid = true;
        document.PerTipus = true;
        document.CampDocument = QStringLiteral("C_DOCUM");
    } else if (nom.mid(2, 3) == QLatin1String("LRU")) {
        document.Valid = true;
        document.CampDocument = QStringLiteral("INFORME");
        // The file name is rebuilt from the program code, not taken from the table: with code
        // "AB", "XXLRUNN" gives "ABLRUNN.DBF" and "XXLRU" gives "ABLRU.DBF".
        document.Fitxer = parCodiPrograma + QStringLiteral("LRU")
            + (nom.mid(2, 5) == QLatin1String("LRUNN") ? QStringLiteral("NN.DBF") : QStringLiteral(".DBF"));
    }
    return document;
}

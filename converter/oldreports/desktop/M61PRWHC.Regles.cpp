/*
 * Reads and writes the small XML files that hold the chosen hint fields, and works out the caption
 * and value lines one field adds to a hint. A field list travels as one text with the names
 * separated by semicolons: GravaCampsHint stores it through DocumentCampsHint, LlegeixCampsHint
 * returns it and NomsLlistaCamps splits it. AfegeixLiniesHint combines the rules for hidden fields
 * and memos and keeps the caption and value lists the same length. Nothing here keeps state
 * between calls.
 */
#include "M61PRWHC.Regles.h"

#include "DataServer.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QTextStream>

QString NomFitxerHint(const QString& parCarpetaDades, const QString& parFitxerTaula, int parImatge,
                      const QString& parLletraUsuari)
{
    // No separator is added, so the folder has to end with one: "C:/D/", "TABLA", 3 and "A" give
    // "C:/D/TABLA3A.CNH".
    return parCarpetaDades + parFitxerTaula + QString::number(parImatge) + parLletraUsuari + QStringLiteral(".CNH");
}

bool LlegeixCampsHint(const QString& parFitxerHint, QString& parCamps)
{
    if (!ComprovaXMLDisponible(false))
        return false;
    QByteArray dades;
    if (!CarregaFitxerAStream(parFitxerHint, dades))
        return false;
    try {
        // Root and version are checked before the whole document is parsed; content they cannot be
        // read from throws and counts as not a hint file.
        QString arrel, versio;
        m61::LlegeixArrelIVersioXML(dades, arrel, versio);
        if (arrel != QLatin1String(cArrelHint) || versio != QLatin1String(cVersioHint))
            return false;
    } catch (const EM72Error&) {
        return false;
    }
    QDomDocument document;
    if (!document.setContent(dades))
        return false;
    const QDomElement camps = document.documentElement().firstChildElement(QStringLiteral("CAMPOS"));
    if (camps.isNull())
        return false;
    // Assigned only after every check has passed, so a failure leaves the caller's text alone. An
    // empty CAMPOS element still succeeds, with an empty list.
    parCamps = camps.text();
    return true;
}

QByteArray DocumentCampsHint(const QString& parCamps)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"ISO-8859-1\"")));
    QDomElement arrel = document.createElement(QLatin1String(cArrelHint));
    document.appendChild(arrel);
    QDomElement versio = document.createElement(QStringLiteral("VERSION"));
    versio.appendChild(document.createTextNode(QLatin1String(cVersioHint)));
    arrel.appendChild(versio);
    QDomElement camps = document.createElement(QStringLiteral("CAMPOS"));
    camps.appendChild(document.createTextNode(parCamps));
    arrel.appendChild(camps);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextStream stream(&buffer);
    // The declaration's encoding decides the bytes.
    document.save(stream, 1, QDomNode::EncodingFromDocument);
    // The stream buffers its output; without the flush the returned bytes could be cut short.
    stream.flush();
    return bytes;
}

bool GravaCampsHint(const QString& parFitxerHint, const QString& parCamps, const QString& parCampsInicials)
{
    // The folder names of the old framework ("C:\\...") are the installation's.
    EsborraFitxer(parFitxerHint, false);
    // Trimming serves the comparison only, and the text is written as given. The comparison is
    // textual, so the default fields in another order count as a change and are saved. With no
    // file left, the chooser falls back to the default list at its next load.
    const QString llista = parCamps.trimmed();
    if (llista.isEmpty() || llista == parCampsInicials.trimmed() || !ComprovaXMLDisponible(false))
        return true;
    return GravaStreamAFitxer(parFitxerHint, DocumentCampsHint(parCamps));
}

QStringList NomsLlistaCamps(const QString& parCamps)
{
    QStringList noms;
    // "A; ;B;" gives A and B.
    for (const QString& nom : parCamps.split(u';'))
        if (!nom.trimmed().isEmpty())
            noms << nom.trimmed();
    return noms;
}

QString TitolPrimerCamp(const QString& parTitol)
{
    // "Nombre fiscal" becomes "Nombre ", with its blank.
    const qsizetype blanc = parTitol.indexOf(u' ');
    return blanc < 0 ? parTitol : parTitol.left(blanc + 1);
}

bool EsCampOcultHint(const QString& parNomCamp)
{
    static const QStringList claus{QStringLiteral("U_CLAVE"),   QStringLiteral("U_CL_POP3"),
                                   QStringLiteral("U_CL_SMTP"), QStringLiteral("V_CL_FTP"),
                                   QStringLiteral("V_CL_LOCAL"), QStringLiteral("V_PSW_TPV")};
    const QString nom = parNomCamp.toUpper();
    // PSW and CLAVE match anywhere in the name, while the listed names have to match whole; letter
    // case is ignored in both.
    return nom.contains(QLatin1String("PSW")) || nom.contains(QLatin1String("CLAVE")) ||
           claus.contains(nom.trimmed());
}

QStringList LiniesMemoHint(const QString& parText)
{
    QStringList linies;
    QString text = parText;
    // The CR LF pairs go first; otherwise each would turn into two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    if (!parText.isEmpty())
        for (const QString& linia : text.split(u'\n')) {
            QString resta = linia;
            // A line of 200 characters gives pieces of 80, 80 and 40. A blank line gives none, so
            // empty lines inside a memo disappear.
            while (!resta.trimmed().isEmpty()) {
                linies << resta.left(80).trimmed();
                resta = resta.mid(80);
            }
        }
    if (linies.isEmpty())
        linies << QString();
    return linies;
}

void AfegeixLiniesHint(const QString& parNomCamp, const QString& parTitol, const QString& parValor, bool parEsMemo,
                       QStringList& parTitols, QStringList* parValors)
{
    parTitols << parTitol;
    if (!parValors)
        return;
    // Tested before the memo case, so a hidden memo shows a single "..." and not its number of
    // lines.
    if (EsCampOcultHint(parNomCamp)) {
        *parValors << QStringLiteral("...");
        return;
    }
    if (parEsMemo) {
        const QStringList linies = LiniesMemoHint(parValor);
        *parValors << linies.first();
        for (qsizetype i = 1; i < linies.size(); ++i) {
            // The empty caption keeps both lists in step, so that index i is the same line in
            // each.
            parTitols << QString();
            *parValors << linies.at(i);
        }
        return;
    }
    static const QString inicisBuits = QStringLiteral("L!P@RTO");
    // The emptiness test has to come before front(), which needs at least one character. The
    // caption stays, with an empty value beside it.
    if (parNomCamp.compare(QLatin1String("L_SNUM_FAC"), Qt::CaseInsensitive) == 0 && !parValor.isEmpty() &&
        inicisBuits.contains(parValor.front())) {
        *parValors << QString();
        return;
    }
    *parValors << parValor;
}

/*
 * Reads the pick list's first line twice, once for the layout and once to decide how the remaining
 * lines get their descriptions.
 */
#include "M61LSCF.Regles.h"

namespace {

constexpr QChar kDescripcionsLiterals = QChar(1);
constexpr QChar kSeparadorDescripcio = QChar(2);

bool EsNumeroTextLSCF(const QString& parText, int& parNumero)
{
    bool ok = false;
    parNumero = parText.trimmed().toInt(&ok);
    return ok;
}

}  // namespace

tM61DisposicioLSCF DisposicioLlistaCamps(const QString& parCapcalera)
{
    tM61DisposicioLSCF d;
    if (parCapcalera.trimmed() == u"314") {
        d.AlcadaFinestra = 216;
        d.AmpladaGrid = 200;
        d.AlcadaGrid = 103;
        d.AmpladaColumna0 = 33;
        d.TextCaption = 330;
        d.TextTitol0 = 311;
    } else if (parCapcalera.contains(kDescripcionsLiterals)) {
        d.AmpladaGrid = 225;
        d.AmpladaColumna0 = 94;
        d.TextTitol1 = 311;
    }
    return d;
}

QList<tM61FilaLSCF> FilesLlistaCamps(const QStringList& parLlista, const std::function<QString(int)>& parText)
{
    QList<tM61FilaLSCF> files;
    if (parLlista.isEmpty())
        return files;
    const QString capcalera = parLlista.first();
    const bool literals = capcalera.contains(kDescripcionsLiterals);
    int base = 0;
    const bool numerica = !literals && EsNumeroTextLSCF(capcalera, base);
    // Entries count from 1, so base 313 gives the first one text 314; any other header n starts at
    // text n + 1.
    if (numerica && base == 314)
        base = 313;
    for (int b = 1; b < parLlista.size(); ++b) {
        const QString& entrada = parLlista.at(b);
        tM61FilaLSCF fila;
        const qsizetype separador = entrada.indexOf(kSeparadorDescripcio);
        if (separador >= 0) {
            fila.Nom = entrada.left(separador);
            fila.Descripcio = entrada.mid(separador + 1, 100);
            int numero = 0;
            // Unless the header holds char 1, a description that is itself a number from 1 up
            // names a text: "5" fetches text 6. Zero, negatives and words stay as written.
            if (!literals && EsNumeroTextLSCF(fila.Descripcio, numero) && numero >= 1)
                fila.Descripcio = parText(numero + 1);
        } else {
            fila.Nom = entrada;
            // Without a numeric header the description stays empty.
            if (numerica)
                fila.Descripcio = parText(base + b);
        }
        files.append(fila);
    }
    return files;
}

int AmpladaFinestraLlistaCamps(int parAmpladaGrid, bool parTemes)
{
    // A grid of 360 gives 413 with themes and 415 without.
    return parAmpladaGrid + 53 + (parTemes ? 0 : 2);
}

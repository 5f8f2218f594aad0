/*
 * Works out texts, sizes and file names for the record search from plain values, so that the
 * results depend on the arguments alone. Working entries are strings packed with control
 * characters: one function builds an index definition, another unpacks it, and the tag lookup
 * relies on the unpacking. Typed values are brought to the form of the stored ones before a seek
 * or a scan compares them. The remembered heights are the one piece of shared state that changes,
 * and they are handed out by reference.
 */
#include "M61BUSCA.Regles.h"

#include "OldUtilities.h"
#include "PatternMatch.h"

#include <QDate>

bool EsTextPatroCerca(const QString& parText)
{
    // "*AB" and "A?B" are patterns, while "AB*" and "*" are not: a star counts at the front and
    // with something after it.
    return (parText.startsWith(u'*') && parText != QLatin1String("*")) || parText.contains(u'?') ||
           parText == QLatin1String("_");
}

QString CampDeEntradaCerca(const QString& parEntrada)
{
    return parEntrada.section(kSeparadorClau, 0, 0);
}

QList<QPair<QString, QString>> PartsClauEntradaCerca(const QString& parEntrada)
{
    QList<QPair<QString, QString>> parts;
    const QStringList trossos = parEntrada.split(kSeparadorClau);
    // Piece 0 is the field, so pairs start at 1. An unpaired last piece is dropped: field, key,
    // value, key yields one pair. Empty pieces are kept by split, so an empty value does not shift
    // the pairs after it.
    for (int i = 1; i + 1 < trossos.size() && parts.size() < 6; i += 2)
        parts.append({trossos.at(i), trossos.at(i + 1)});
    return parts;
}

TDefinicioIndexTemporal LlegeixEntradaTag(const QString& parEntrada)
{
    TDefinicioIndexTemporal definicio;
    if (!parEntrada.startsWith(kMarcaIndexTemporal))
        return definicio;
    // The built tag is cut off first, so that the number is read without it. The body starts with
    // the mark, which makes piece 0 empty, piece 1 the expression and piece 2 the number; a
    // missing piece reads as empty text or 0.
    const QString cos = parEntrada.section(kSeparadorTagTemporal, 0, 0);
    const QStringList parts = cos.split(kMarcaIndexTemporal);
    definicio.EsDefinicio = true;
    definicio.Expressio = parts.value(1);
    definicio.NumeroClau = parts.value(2).trimmed().toInt();
    if (parEntrada.contains(kSeparadorTagTemporal))
        definicio.TagConstruit = parEntrada.section(kSeparadorTagTemporal, 1);
    return definicio;
}

QString EntradaIndexTemporal(const QString& parExpressio, int parNumeroClau, const QString& parTag)
{
    // Must stay the mirror image of LlegeixEntradaTag. Without a tag the last separator is left
    // out, which reads back as a definition not yet built.
    QString entrada = kMarcaIndexTemporal + parExpressio + kMarcaIndexTemporal + QString::number(parNumeroClau);
    if (!parTag.isEmpty())
        entrada += kSeparadorTagTemporal + parTag;
    return entrada;
}

QString TagDeEntrada(const QString& parEntrada)
{
    const TDefinicioIndexTemporal definicio = LlegeixEntradaTag(parEntrada);
    // A definition whose index is not built yet gives an empty tag, not the packed entry.
    return definicio.EsDefinicio ? definicio.TagConstruit : parEntrada;
}

bool ExpressioComencaPerCamp(const QString& parExpressio, const QString& parCamp)
{
    const QString expressio = parExpressio.toUpper();
    const QString camp = parCamp.toUpper();
    // An empty name would otherwise match an expression such as "UPPER(" followed by a closing
    // parenthesis.
    if (camp.isEmpty())
        return false;
    for (const char* prefix : {"", "UPPER(", "STR(", "LEFT(", "DTOS("}) {
        const QString inici = QLatin1String(prefix) + camp;
        if (!expressio.startsWith(inici))
            continue;
        if (expressio.size() == inici.size())
            return true;
        // The character after the name must end it; otherwise field COD would be found in an
        // expression on CODIGO.
        const QChar seguent = expressio.at(inici.size());
        if (seguent == u' ' || seguent == u')' || seguent == u'+' || seguent == u',')
            return true;
    }
    return false;
}

QString ValorCercaTeclejat(QChar parTipusCamp, const QString& parText, const QDate& parAvui)
{
    if (parTipusCamp == u'C')
        return m61::TreuAccents(parText);
    if (parTipusCamp == u'D') {
        // The fallback 0 marks a text that gives no date, and the test for more than 0 then
        // chooses parAvui. Year, month, day order makes the text sort like the dates.
        const m61::TDateTime data = m61::TexteADataDef(parText, 0);
        const QDate dia = data > 0 ? m61::DiesAData(data) : parAvui;
        return dia.toString(QStringLiteral("yyyyMMdd"));
    }
    return parText;
}

QString FormaComparacioPatro(const QString& parText)
{
    return m61::TreuAccents(parText).trimmed();
}

bool RegistreCoincidentPatro(QChar parTipusCamp, const QString& parValorCamp, const QString& parPatro,
                             bool* parPatroNoNumeric)
{
    // Reset on entry, so a caller may pass the same flag for record after record.
    if (parPatroNoNumeric)
        *parPatroNoNumeric = false;
    if (parTipusCamp == u'D')
        return parValorCamp == parPatro;
    if (parTipusCamp == u'N' || parTipusCamp == u'F' || parTipusCamp == u'I' || parTipusCamp == u'Y' ||
        parTipusCamp == u'B') {
        bool esNumero = false;
        // A comma is accepted in the pattern but not in parValorCamp, which must come with a point
        // as its decimal sign. The values are compared as numbers, so "12,50" matches "12.5".
        const double patro = QString(parPatro).replace(u',', u'.').trimmed().toDouble(&esNumero);
        if (!esNumero) {
            if (parPatroNoNumeric)
                *parPatroNoNumeric = true;
            return false;
        }
        return parValorCamp.trimmed().toDouble() == patro;
    }
    return CoincideixPatro(parPatro, parValorCamp);
}

QString TitolDeNomCamp(const QString& parNom)
{
    QString nom = parNom;
    auto digit = [&](int parI) { return parI < nom.size() && nom.at(parI).isDigit(); };
    // Both cuts need digits at indexes 8 and 9. IMPORTE_01 has its underscore at 7, is cut to
    // "IMPORTE_" and ends as "Importe", because the kept underscore becomes a blank that trimmed
    // removes.
    if (nom.size() >= 10 && digit(8) && digit(9)) {
        if (nom.at(6) == u'_')
            nom = nom.left(7);
        else if (nom.at(7) == u'_')
            nom = nom.left(8);
    }
    nom.replace(u'_', u' ');
    nom = nom.trimmed();
    if (nom.isEmpty())
        return nom;
    return nom.left(1) + nom.mid(1).toLower();
}

bool TitolAlineatDreta(TM61TipusEdit parTipus)
{
    // Relies on the numeric order of TM61TipusEdit: a value inserted among the first 13 changes
    // which titles stand right.
    const int tipus = int(parTipus);
    return tipus >= 1 && tipus <= 13;
}

int PixelsCaracterLlista(int parPasFont)
{
    return parPasFont == 2 ? 8 : parPasFont == 1 ? 7 : 6;
}

int AmpladaEditCodi(int parLongitud, int parPixelsCaracter)
{
    return parLongitud < 5 ? 7 * parPixelsCaracter : parPixelsCaracter * (parLongitud + 1);
}

int AmpladaEditCerca(int parLongitud)
{
    return parLongitud >= 100 ? 6 * parLongitud : 8 * parLongitud + 7;
}

TM61TipusEdit TipusEditCodi(TM61TipusEdit parTipus)
{
    return parTipus == TM61TipusEdit::tSubcompte ? TM61TipusEdit::tNumericPositiu : parTipus;
}

TAmpladaLlistaCerca CalculaAmpladaLlista(const QList<int>& parAmplades, int parAmpladaBarra, int parAmpladaPrincipal,
                                         int parEsquerraLlista, bool parPantallaPetita,
                                         const QList<bool>& parColumnesPetites)
{
    TAmpladaLlistaCerca resultat;
    // With a main width of 400, a left of 10 and a bar of 16, the limit is 358 and the sum starts
    // at 18. Columns of 100, 200 and 300 take it to 120 and 322; the third would reach 624, so
    // index 2 is reported and the width is 318, or 358 on a small screen.
    const int limit = parAmpladaPrincipal - 2 * parEsquerraLlista - 22;
    int suma = parAmpladaBarra + 2;
    for (int i = 0; i < parAmplades.size(); ++i) {
        const int amb = suma + parAmplades.at(i) + 2;
        if (amb + 1 >= limit) {
            resultat.PrimeraQueNoHiCap = i;
            // HiCap may be true although PrimeraQueNoHiCap is set, so the two must be read
            // separately. A flag list shorter than the columns counts as false.
            resultat.HiCap = parColumnesPetites.value(i, false);
            resultat.Amplada = parPantallaPetita ? parAmpladaPrincipal - 2 * (parEsquerraLlista + 11) : suma - 4;
            return resultat;
        }
        suma = amb;
    }
    resultat.Amplada = suma;
    return resultat;
}

int AlcadaLlistaCerca(int parTopAceptar, int parAltObservacions)
{
    // The integer division must come before the multiplication, as it drops the part of a row that
    // does not fit: a top of 500 without observations gives 375, 18 rows and a height of 384.
    return (parTopAceptar - parAltObservacions - 125) / 20 * 20 + 24;
}

int AlcadaVistaImatges(int parTopAceptar, int parTopVista, int parAltObservacions, int parAlcadaFila)
{
    // parAlcadaFila must not be -1, since r is a divisor.
    const int r = parAlcadaFila + 1;
    return r * ((parTopAceptar - parTopVista - parAltObservacions - 19) / r) + 3;
}

int AmpladaFinestraCerca(int parAmpladaRequadre, bool parTemesPrograma, bool parTemes)
{
    return parAmpladaRequadre + (parTemesPrograma ? 22 : parTemes ? 14 : 16);
}

int AlcadaMinimaFinestraCerca(int parAltObservacions, bool parTemesPrograma)
{
    return 404 + parAltObservacions - (parTemesPrograma ? 0 : 2);
}

TAlturesCerca& AlturesFinestraCerca()
{
    // One object lives until the program ends; writing through the returned reference is how a
    // height is remembered.
    static TAlturesCerca altures;
    return altures;
}

QString CampImatgeTaula(const QString& parPrimerCamp)
{
    return parPrimerCamp.left(2) + QStringLiteral("IMAGEN");
}

bool TaulaTeCampImatge(const QStringList& parCamps)
{
    // Characters after the eighth are not looked at, so "A_IMAGEN2" counts as well.
    for (const QString& camp : parCamps)
        if (camp.mid(1, 7).compare(QLatin1String("_IMAGEN"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList FitxersImatgeCandidats(const QString& parCarpetaImatges, const QString& parTaula, const QString& parNom,
                                   const QString& parCodiEmpresa)
{
    if (parNom.trimmed().isEmpty())
        return {};
    // The company part goes in after the coding: its "$" are the old program's own.
    const QString taula = parTaula.left(5);
    const QString partEmpresa = QStringLiteral("$Z") + parCodiEmpresa.trimmed().rightJustified(3, u'0') + QStringLiteral("$$");
    const QString codificat = m61::CodificaNomFitxer(taula + parNom.trimmed());
    QString propi = codificat;
    QString comu = codificat;
    // The code takes the coding to leave the table part in place, since taula.size() is used as
    // the position of the company part. With code 7 that part is "$Z007$$"; it is either removed
    // to get the shared name or inserted to get the company's own.
    if (codificat.mid(taula.size()).startsWith(partEmpresa))
        comu.remove(taula.size(), partEmpresa.size());
    else
        propi.insert(taula.size(), partEmpresa);
    QStringList fitxers;
    for (const QString& nom : {propi, comu})
        for (const char* extensio : {".JPG", ".BMP"})
            fitxers << parCarpetaImatges + nom + QLatin1String(extensio);
    return fitxers;
}

QRect RectangleImatgeCella(int parW, int parH, int parw, int parh)
{
    // Both sizes are divisors below, so an empty picture gives an empty rectangle.
    if (parw <= 0 || parh <= 0)
        return {};
    double factor = double(parH) / parh;
    // A 200 × 100 picture in a 100 × 100 cell would be 200 wide at factor 1, so the factor becomes
    // 0.5 and the rectangle starts at (0, 25) with size 99 × 49.
    if (double(parw) * parH / parh > parW)
        factor = double(parW) / parw;
    const int ample = int(parw * factor);
    const int alt = int(parh * factor);
    return QRect((parW - ample + 1) / 2, (parH - alt + 1) / 2, ample - 1, alt - 1);
}

/*
 * Works out, from plain numbers, rectangles and strings, how a layout designer places, aligns,
 * selects and describes extra fields. Except for the last function, which writes a layout to
 * storage and reads it back, the results depend on the arguments alone. The value-list functions
 * form a round trip: one splits the encoded text into grid rows, three check the rows and one
 * joins them again. The checks return 0 or a text number, and two of them also hand back the row
 * concerned.
 */
#include "M61MANTX.Regles.h"

#include "M72.Defs.Errors.h"
#include "W22CExtra.Elements.h"
#include "W22CExtra.h"

#include <QDomDocument>
#include <QTextStream>

#include <algorithm>

int AjustaAlcadaMemoLinies(int parAlcada, int parAlcadaLinia)
{
    // A line height of zero would break the division below, so the memo keeps its height.
    if (parAlcadaLinia <= 0)
        return parAlcada;
    // The 8 pixels stay out of the division and are added back at the end. With lines of 13, a
    // height of 60 leaves 52, exactly 4 lines, and stays 60; 67 leaves 59, whose rest of 7 passes
    // 6, so it grows to 5 lines, 73.
    const int h = parAlcada - 8;
    int n = h / parAlcadaLinia;
    if (n < 1)
        n = 1;
    else if (h % parAlcadaLinia > parAlcadaLinia / 2)
        ++n;
    return n * parAlcadaLinia + 8;
}

QPoint PosicioEtiquetaNovaCampExtra(int parFX, int parFY)
{
    // A field at (200, 50) gets its label at (111, 52). At (0, 50) there is no room on the left,
    // so the label goes above, to y 34. At (0, 0) the place above is cut to 0 and meets the field,
    // so it ends at y 25.
    const int x = std::max(parFX - 89, 0);
    int y = std::max(x == parFX ? parFY - 16 : parFY + 2, 0);
    if (x == parFX && y == parFY)
        y = parFY + 25;
    return {x, y};
}

bool EtiquetaSensePosicioCampExtra(int parEtiX, int parEtiY)
{
    return (parEtiX == 0 && parEtiY == 0) || (parEtiX == -999 && parEtiY == -999);
}

quint32 ColorFonsMarcTitolCExtra(quint32 parColorLinia)
{
    switch (parColorLinia) {
    case 0x004080:
        return 0xCAE4FF;
    case 0x057A05:
        return 0xD5FFD5;
    case 0x0000EA:
        return 0xD5D5FF;
    case 0x800080:
        return 0xFFDFFF;
    case 0xEA7500:
        return 0xFFEAD5;
    case 0x000000:
        return 0xDDDDDD;
    // A colour outside the table gets the same background as 0x057A05.
    default:
        return 0xD5FFD5;
    }
}

tM61TipusCampDisseny DescripcioTipusCampDisseny(bool parEsCampAfegit, int parTipus, int parLongitud, int parDecimals)
{
    if (!parEsCampAfegit)
        return {};
    switch (parTipus) {
    case 0:
        return {QStringLiteral("A"), QString::number(parLongitud)};
    case 14:
        return {QStringLiteral("F"), QString::number(parLongitud)};
    case 16:
        return {QStringLiteral("M"), QString()};
    default:
        return {QStringLiteral("N"), QStringLiteral("%1.%2").arg(parLongitud).arg(parDecimals)};
    }
}

QList<tM61ValorCampExtra> LlegeixValorsCampExtraDisseny(const QString& parValors, bool parNumeric)
{
    // One row exists from the start so that last() is valid at the first character. The encoding
    // opens with character 2, which meets an empty pendent and adds no row.
    QList<tM61ValorCampExtra> files(1);
    QString pendent;
    for (const QChar c : parValors) {
        if (c == kSeparadorValorCExtra) {
            if (!pendent.isEmpty())
                files.last().Valor = parNumeric && pendent.trimmed().isEmpty() ? QStringLiteral("0") : pendent;
            pendent.clear();
        } else if (c == kSeparadorEntradaCExtra) {
            // Only a non-empty description closes a row; after an entry without one, the next
            // value goes into the same row.
            if (!pendent.isEmpty()) {
                files.last().Descripcio = pendent;
                files.append(tM61ValorCampExtra{});
            }
            pendent.clear();
        } else {
            pendent += c;
        }
    }
    // The closing character 2 leaves an empty row behind. The size test keeps one row for an empty
    // list, so the result has at least one.
    if (files.size() > 1 && files.last() == tM61ValorCampExtra{})
        files.removeLast();
    return files;
}

QString EscriuValorsCampExtraDisseny(const QList<tM61ValorCampExtra>& parFiles, bool parNumeric)
{
    QString resultat;
    for (const tM61ValorCampExtra& fila : parFiles) {
        // An empty row of the grid stands for nothing.
        if (fila.Valor.trimmed().isEmpty() && fila.Descripcio.trimmed().isEmpty() && parFiles.size() > 1)
            continue;
        QString valor = fila.Valor;
        // Zero ends up stored as one blank, which LlegeixValorsCampExtraDisseny turns back into
        // "0" for a number field.
        if (parNumeric && valor.trimmed() == QLatin1String("0"))
            valor.clear();
        if (valor.trimmed().isEmpty())
            valor = QStringLiteral(" ");
        resultat += kSeparadorEntradaCExtra + valor + kSeparadorValorCExtra + fila.Descripcio;
    }
    if (!resultat.endsWith(kSeparadorEntradaCExtra))
        resultat += kSeparadorEntradaCExtra;
    // No rows give a lone character 2, and a single empty row gives a blank entry, since the loop
    // does not skip it; both become an empty string here.
    const QString buida = QString(kSeparadorEntradaCExtra) + kSeparadorValorCExtra + kSeparadorEntradaCExtra;
    const QString blanc = QString(kSeparadorEntradaCExtra) + u' ' + kSeparadorValorCExtra + kSeparadorEntradaCExtra;
    if (resultat == buida || resultat == blanc || resultat == QString(kSeparadorEntradaCExtra))
        return {};
    return resultat;
}

int ValidaValorCampExtraDisseny(const QList<tM61ValorCampExtra>& parFiles, int parFila, const QString& parValor,
                                bool parNumeric)
{
    // Blank values are left to ComprovaValorsBuitsCampExtra, which accepts one of them.
    if (parValor.trimmed().isEmpty())
        return 0;
    for (int i = 0; i < parFiles.size(); ++i) {
        // The edited row is skipped, or an unchanged value would count as its own duplicate.
        if (i == parFila)
            continue;
        const QString altre = parFiles.at(i).Valor;
        if (altre == parValor)
            return 396;
        // "1" and "1.0" are different texts but the same number. A text that does not parse as a
        // number is compared only as text.
        if (parNumeric && !altre.trimmed().isEmpty()) {
            bool ok1 = false;
            bool ok2 = false;
            const double a = altre.trimmed().toDouble(&ok1);
            const double b = parValor.trimmed().toDouble(&ok2);
            if (ok1 && ok2 && a == b)
                return 396;
        }
    }
    return 0;
}

int ComprovaValorsBuitsCampExtra(const QList<tM61ValorCampExtra>& parFiles, int& parFila)
{
    int nombre = 0;
    for (int i = 0; i < parFiles.size(); ++i)
        if (parFiles.at(i).Valor.trimmed().isEmpty() && !parFiles.at(i).Descripcio.trimmed().isEmpty()) {
            ++nombre;
            // This is set even for a single such row, where the result is still 0, so the result
            // must be tested before parFila is used.
            parFila = i;
        }
    return nombre > 1 ? 396 : 0;
}

int ComprovaDescripcionsCampExtra(const QList<tM61ValorCampExtra>& parFiles, int& parFila, QString& parValor)
{
    // Missing descriptions are looked for in all rows first, so 465 wins over 466 when both apply.
    // parValor is set only for 465.
    for (int i = 0; i < parFiles.size(); ++i)
        if (!parFiles.at(i).Valor.trimmed().isEmpty() && parFiles.at(i).Descripcio.trimmed().isEmpty()) {
            parFila = i;
            parValor = parFiles.at(i).Valor;
            return 465;
        }
    for (int i = 1; i < parFiles.size(); ++i) {
        const QString& descripcio = parFiles.at(i).Descripcio;
        if (descripcio.trimmed().isEmpty())
            continue;
        // Descriptions are compared exactly, so "Alfa" and "ALFA" differ. If rows 1 and 4 are
        // equal, parFila becomes 4.
        for (int j = 0; j < i; ++j)
            if (parFiles.at(j).Descripcio == descripcio) {
                parFila = i;
                return 466;
            }
    }
    return 0;
}

int DonaMaxDescripcioDisseny(int parAmpladaClient, int parEsquerra, int parAmpladaFletxa)
{
    // This inverts AmpladaLlistaValorsCampExtra: a client width of 400, left 100 and arrow 17
    // leave 273, so 34 characters, whose box of 299 fits in the 300 available.
    return (parAmpladaClient - parEsquerra - parAmpladaFletxa - 10) / 8;
}

QString EtiquetaCampDeixat(const QString& parCamp)
{
    return parCamp.left(1) + parCamp.mid(1).toLower();
}

bool EsCampObservacionsCExtra(const QString& parCamp)
{
    return parCamp == QLatin1String("OBSERVACIO") || parCamp == QLatin1String("OBSERVAC");
}

tM61CampDeixat ColocaEditorDeixat(QPoint parPunt, int parScroll, int parLongitud, int parAmpladaClient)
{
    tM61CampDeixat camp;
    camp.FX = parPunt.x() + 88;
    camp.FY = parPunt.y() + parScroll - 2;
    camp.FEtiX = parPunt.x();
    camp.FEtiY = parPunt.y() + parScroll;
    camp.Amplada = AmpladaEditCampExtra(parLongitud);
    // Field and label move by the same amount, which keeps their distance of 88. Dropped at x 300
    // with length 30 and client width 600, the edit starts at 388, is 247 wide and passes the edge
    // by 35, so it goes to 353 and its label to 265.
    const int sobra = camp.FX + camp.Amplada - parAmpladaClient;
    if (sobra > 0) {
        camp.FX -= sobra;
        camp.FEtiX -= sobra;
    }
    return camp;
}

tM61CampDeixat ColocaMemoDeixat(QPoint parPunt, int parScroll, int parAmpladaFulla, int parAlcadaFulla,
                                int parAmpladaBarra)
{
    tM61CampDeixat memo;
    memo.FX = parPunt.x() + 88;
    memo.FY = parPunt.y() + parScroll;
    memo.FEtiX = parPunt.x();
    memo.FEtiY = memo.FY;
    // The first argument 0 asks for a computed width: a drop at x 50 on a sheet 600 wide starts at
    // 138 and gets 445, when its top is not below the sheet.
    memo.Amplada = AmpladaMemoCampExtra(0, memo.FX, memo.FY, parAmpladaFulla, parAlcadaFulla, parAmpladaBarra);
    memo.Alcada = parAlcadaFulla - memo.FY - 12;
    return memo;
}

int NombreItemsSeleccio(const QList<tM61NodeSeleccio>& parNodes)
{
    int items = 0;
    const void* anterior = nullptr;
    for (const tM61NodeSeleccio& node : parNodes) {
        if (node.EsMarc)
            return 0;
        // Only neighbouring handles are compared, so items A, A, B, A count as 3. The test for
        // zero counts the first handle even when its item is null.
        if (items == 0 || node.Item != anterior)
            ++items;
        anterior = node.Item;
    }
    return items;
}

QList<QPoint> AlineaControlsDisseny(const QList<tM61ControlAlineat>& parControls, bool parHoritzontal)
{
    const auto coordenada = [parHoritzontal](const QRect& parRect) { return parHoritzontal ? parRect.x() : parRect.y(); };
    int referenciaEtiquetes = 0;
    int referenciaControls = 0;
    bool hiHaEtiqueta = false;
    bool hiHaControl = false;
    QList<QPoint> posicions;
    for (const tM61ControlAlineat& control : parControls) {
        QPoint posicio = control.Rect.topLeft();
        // Labels and other controls keep separate references, each set by the first of its kind in
        // the list, so the selection order decides which controls stay put.
        bool& hiHa = control.EsEtiqueta ? hiHaEtiqueta : hiHaControl;
        int& referencia = control.EsEtiqueta ? referenciaEtiquetes : referenciaControls;
        if (!hiHa) {
            hiHa = true;
            referencia = coordenada(control.Rect);
        } else if (parHoritzontal) {
            // With the reference at 350 on a sheet of 600, a control 300 wide would end at 650 and
            // so keeps its own left. Vertical alignment has no such limit.
            if (referencia + control.Rect.width() <= control.AmpladaFulla)
                posicio.setX(referencia);
        } else {
            posicio.setY(referencia);
        }
        posicions.append(posicio);
    }
    return posicions;
}

QList<int> SeleccioBandaDisseny(const QList<tM61ControlBanda>& parControls, const QRect& parBanda)
{
    const QRect banda = parBanda.normalized();
    QList<int> tocats;
    for (int i = 0; i < parControls.size(); ++i)
        if (parControls.at(i).Rect.intersects(banda))
            tocats.append(i);
    if (tocats.isEmpty())
        return {};
    int referencia = tocats.first();
    // The strict comparison leaves the earlier child as reference when two share the same left.
    for (int i : tocats)
        if (parControls.at(i).Rect.x() < parControls.at(referencia).Rect.x())
            referencia = i;
    QList<int> ordre;
    // If the band touches 0, 1 and 2, and 1 is the leftmost and a label for 2, the order is 2, 1,
    // 0. A field outside the band is not pulled in by its label.
    const int focus = parControls.at(referencia).Focus;
    if (focus >= 0 && tocats.contains(focus))
        ordre.append(focus);
    ordre.append(referencia);
    for (int i : tocats)
        if (!ordre.contains(i))
            ordre.append(i);
    return ordre;
}

int PaginaSeguentDisseny(const QList<bool>& parVisibles, const QList<bool>& parActives, int parActual,
                         bool parEndavant)
{
    const int n = int(parVisibles.size());
    if (n == 0 || !parVisibles.contains(true))
        return parActual;
    const auto pas = [&](int parDes) {
        int pagina = parDes;
        for (int i = 0; i < n; ++i) {
            // Adding n - 1 steps back without a negative remainder: from page 0 of 4 it reaches 3.
            // After n steps the search is back at its start, so a single visible page finds
            // itself.
            pagina = (pagina + (parEndavant ? 1 : n - 1)) % n;
            if (parVisibles.at(pagina))
                break;
        }
        return pagina;
    };
    int pagina = pas(parActual);
    // The limit ends the loop when every visible page is disabled. value() gives false past the
    // end of parActives, so a page without an entry counts as disabled.
    for (int intents = 0; intents < 10 && !parActives.value(pagina); ++intents)
        pagina = pas(pagina);
    return pagina;
}

int AlcadaReixetaPaleta(int parAlcadaClient, int parAlcadaFila, int parGruixLinia)
{
    const int fila = parAlcadaFila + parGruixLinia;
    // Rows of 18 with a line of 1 in a client height of 200 give 10 whole rows, 194 with the 4
    // added. A row height of zero or less skips the division.
    return fila > 0 ? (parAlcadaClient / fila) * fila + 4 : parAlcadaClient;
}

namespace {

// A document's root as this parser reads it back, so that a written and a stored document compare
// alike whatever blanks their indentation left.
QString ArrelLlegidaMANTX(const QDomDocument& parDocument)
{
    QString text;
    QTextStream stream(&text);
    parDocument.documentElement().save(stream, 0);
    return text;
}

}  // namespace

bool GravaDefinicioDissenyCampsExtra(const QString& parClau, const tW22CExtra_Definicio& parDefinicio)
{
    // The layout is also written to a document in memory, which serves below as the expected
    // content.
    QDomDocument escrit;
    const bool ambElements = EscriuDefinicioCampsExtra(escrit, parClau, parDefinicio);
    try {
        GravaDefinicioCampsExtra(parClau, parDefinicio);
    } catch (const EM72Error&) {
        return false;
    }
    QDomDocument guardat;
    const bool trobat = CarregaXMLCampsExtra(parClau, guardat);
    // With no elements written, success means that nothing is found under the key afterwards.
    if (!ambElements)
        return !trobat;
    QDomDocument esperat;
    // The written document goes through text and the parser before the comparison, because blanks
    // in a tree built in memory can differ from those in a parsed one.
    if (!trobat || !esperat.setContent(escrit.toString(8)))
        return false;
    return ArrelLlegidaMANTX(esperat) == ArrelLlegidaMANTX(guardat);
}

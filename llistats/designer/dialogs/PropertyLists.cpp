/*
 * Builds the choices of the property dialog's lists and maps between a stored value, an entry's
 * position and the value that entry carries. EntradesCombo makes the entries from the texts, group
 * names and table lookups of the context; SeleccioCombo then takes that same list and finds the
 * position for a stored value. Fonts have their own pair, SeleccioFont and FontDeEntrada, which
 * have to agree on the same presets. No list is remembered between calls, so one built before the
 * groups or tables change must be built again.
 */
#include "PropertyLists.h"

namespace {

// The values are the positions from 0 upwards: {4289, 4290, 4291} gives 0, 1 and 2. Reordering the
// numbers in a call therefore changes what a stored value means.
QList<tLLEntradaCombo> perTextos(const tLLContextLlistes& parContext, std::initializer_list<int> parTextos)
{
    QList<tLLEntradaCombo> entrades;
    int valor = 0;
    for (int text : parTextos)
        entrades.append({parContext.Text(text), valor++});
    return entrades;
}

// The image tables of each product (none for the tax program).
QStringList taulesImatge(const QString& parPrograma2)
{
    if (parPrograma2 == QLatin1String("KV"))
        return {"KVSEC", "KVART", "KVPRO", "KVCLI", "KVVEN", "KVMCB", "KVPCL"};
    if (parPrograma2 == QLatin1String("LG"))
        return {"LGSBC"};
    if (parPrograma2 == QLatin1String("PY"))
        return {"PYEMP", "PYTRA"};
    if (parPrograma2 == QLatin1String("LM"))
        return {"LMCLI", "LMMCB"};
    return {};
}

// With duplicate values the first entry wins: 0x808080 stands at positions 3 and 5 of the colour
// list and selects 3. parSiNo is the answer when nothing matches.
int primerValor(const QList<tLLEntradaCombo>& parEntrades, int parValor, int parSiNo)
{
    for (int i = 0; i < parEntrades.size(); ++i)
        if (parEntrades.at(i).Valor == parValor)
            return i;
    return parSiNo;
}

// For lists whose values equal their positions. The value is only checked against the size: 4 in a
// list of four entries gives -1.
int perIndex(const QList<tLLEntradaCombo>& parEntrades, int parValor)
{
    return parValor >= 0 && parValor < parEntrades.size() ? parValor : -1;
}

}  // namespace

const QList<quint32>& ColorsCombo()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The repeated colours count as entries of their own; removing one would shift the positions
    // after it.
    static const QList<quint32> colors = {0xFFFF00, 0x000000, 0xFF0000, 0x808080, 0xFF00FF, 0x808080,
                                          0x008000, 0x00FF00, 0xC0C0C0, 0x000080, 0x800000, 0x008080,
                                          0x800080, 0x0000FF, 0xC0C0C0, 0x808000, 0xFFFFFF, 0x00FFFF};
    return colors;
}

QList<tLLEntradaCombo> EntradesCombo(tLLTipusCombo parTipus, const tLLContextLlistes& parContext)
{
    QList<tLLEntradaCombo> entrades;
    switch (parTipus) {
    case tLLtcTipoDatos:
        return {{parContext.Text(4260), 0}, {parContext.Text(4261), 1}, {parContext.Text(4262), 2},
                {parContext.Text(4265), 3}, {parContext.Text(4266), 4}, {parContext.Text(4267), 5}};
    case tLLtcColor:
        for (quint32 color : ColorsCombo())
            entrades.append({QString(), int(color)});
        return entrades;
    case tLLtcRotacio:
        return perTextos(parContext, {4285, 4286, 4287, 4288});
    case parLLtcRecortar:
        return perTextos(parContext, {4289, 4290, 4291});
    case tLLtcAlineacio:
        return perTextos(parContext, {4295, 4296, 4297, 4298});
    case tLLtcFont:
        return {{parContext.Text(4305), 0},
                {parContext.Text(4306), 1},
                {parContext.Text(4306) + QStringLiteral(" Negrita"), 2},
                {parContext.Text(4307), 3},
                {parContext.Text(4307) + QStringLiteral(" Negrita"), 4},
                {parContext.Text(4308), 5}};
    case tLLtcOrientacionLinea:
        return perTextos(parContext, {4315, 4316, 4317, 4318});
    case tLLtcEstiloLinea:
        for (int i = 0; i < 5; ++i)
            entrades.append({QString(), i});
        return entrades;
    case tLLtcRelleno:
        for (int i = 0; i < 8; ++i)
            entrades.append({QString(), i});
        return entrades;
    case tLLtcForma:
        return perTextos(parContext, {4325, 4326, 4327});
    case tLLtcTipoSumaFormula:
        entrades = perTextos(parContext, {4275, 4276, 4277});
        // All group entries carry the value 3, so only the position tells which group is meant.
        // AplicaEntradaAObjecte subtracts the three fixed entries: position 4 is group 1.
        for (const QString& grup : parContext.Grups)
            entrades.append({parContext.Text(4278) + QStringLiteral(": ") + grup, 3});
        return entrades;
    case tLLtcDecimales:
        // Values and positions differ here: value 2 stands at position 3, and -3 at position 6 or
        // 7 depending on whether the unit-price entry is present. That is why SeleccioCombo
        // searches this list by value.
        entrades = {{parContext.Text(4410), -1}, {parContext.Text(4411), 0}, {parContext.Text(4412), 1},
                    {parContext.Text(4413), 2},  {parContext.Text(4414), 3}, {parContext.Text(4415), 4}};
        if (parContext.TeDecimalsPreuUnitari)
            entrades.append({parContext.Text(4416), -2});
        if (parContext.TeDecimalsQuantitat)
            entrades.append({parContext.Text(4417), -3});
        return entrades;
    case tLLtcPapelTipo:
        return perTextos(parContext, {4335, 4336, 4337, 4338});
    case tLLtcPapelOrientacion:
        return perTextos(parContext, {4350, 4351, 4352});
    case tLLtcNombreGrupo:
        for (int i = 0; i < parContext.Grups.size(); ++i)
            entrades.append({parContext.Grups.at(i), i});
        return entrades;
    case tLLtcGrupoTipoCambio:
        return perTextos(parContext, {4360, 4361});
    case tLLtcEtiquetasOrdenImpression:
        return perTextos(parContext, {4315, 4316});
    case tLLtcMembreteRTFNumPag:
        return perTextos(parContext, {4371, 4372, 4373});
    case tLLtcMembreteRTFIdioma:
        for (int i = 0; i < 10; ++i)
            entrades.append({parContext.Text(4381 + i), i});
        // Positions 10 to 18 hold the values -1 to -9. SeleccioCombo and IdiomaMembreteDeEntrada
        // compute with this layout, so the three must change together.
        for (int i = 1; i <= 9; ++i)
            entrades.append({parContext.Text(4390 + i), -i});
        return entrades;
    case tLLtcTablasImagen:
        // The blank entry stands for no table. It has to stay first, because SeleccioCombo starts
        // its search at position 1 and falls back to 0.
        entrades.append({QString(), 0});
        for (const QString& taula : taulesImatge(parContext.Programa2)) {
            const int index = parContext.IndexTaula ? parContext.IndexTaula(taula) : -1;
            // Tables the context does not hold are left out, so an entry's position says nothing
            // about its table; the table's index travels as the value.
            if (index < 0)
                continue;
            entrades.append({parContext.Text(parContext.TitolTaula ? parContext.TitolTaula(index) : 0), index});
        }
        return entrades;
    case tLLtcTipusCodiBarres:
        for (int i = 0;; ++i) {
            const QString text = parContext.Text(4600 + i);
            // The first number without a text ends the list, so a gap in the numbering would hide
            // the types after it. Without a text reader the list is empty at once.
            if (text.isEmpty())
                break;
            entrades.append({text, i});
        }
        return entrades;
    case tLLtcTipusGrafica:
        return {{parContext.Text(4219), 0}, {parContext.Text(4223), 1}, {parContext.Text(4220), 2},
                {parContext.Text(4224), 3}};
    }
    return entrades;
}

// parEntrades must come from EntradesCombo for the same kind and context: most cases compute a
// position from the value and check it only against the size of the list.
int SeleccioCombo(tLLTipusCombo parTipus, const QList<tLLEntradaCombo>& parEntrades, const QVariant& parValor,
                  const tLLContextLlistes& parContext)
{
    const int valor = parValor.toInt();
    switch (parTipus) {
    case tLLtcColor:
        return primerValor(parEntrades, int(parValor.toUInt()), parEntrades.isEmpty() ? -1 : 0);
    case parLLtcRecortar:
    case tLLtcDecimales:
        return primerValor(parEntrades, valor, parEntrades.isEmpty() ? -1 : 0);
    case tLLtcFont:
        // A font cannot be matched by one number; its entry comes from SeleccioFont.
        return -1;
    case tLLtcNombreGrupo: {
        const QString nom = parValor.toString();
        for (int i = 0; i < parContext.Grups.size(); ++i)
            if (parContext.Grups.at(i).compare(nom, Qt::CaseInsensitive) == 0)
                return perIndex(parEntrades, i);
        return -1;
    }
    case tLLtcGrupoTipoCambio:
        // The two boolean lists run in opposite directions: true selects position 0 here, but
        // position 1 in the label order below.
        return perIndex(parEntrades, parValor.toBool() ? 0 : 1);
    case tLLtcEtiquetasOrdenImpression:
        return perIndex(parEntrades, parValor.toBool() ? 1 : 0);
    case tLLtcMembreteRTFNumPag:
        return perIndex(parEntrades, valor == 1 || valor == 2 ? valor : 0);
    case tLLtcMembreteRTFIdioma:
        if (valor >= 0 && valor <= 9)
            return perIndex(parEntrades, valor);
        // The negative languages follow the ten others: -1 gives position 10 and -9 gives 18.
        if (valor >= -9 && valor <= -1)
            return perIndex(parEntrades, 9 - valor);
        return perIndex(parEntrades, 0);
    case tLLtcTablasImagen: {
        const QString nom = parValor.toString();
        for (int i = 1; i < parEntrades.size(); ++i)
            if (parContext.NomTaula && parContext.NomTaula(parEntrades.at(i).Valor).compare(nom, Qt::CaseInsensitive) == 0)
                return i;
        return parEntrades.isEmpty() ? -1 : 0;
    }
    default:
        return perIndex(parEntrades, valor);
    }
}

// Name, size and all four style flags must match, so Arial 9 in italics is entry 5 and not entry
// 0. The output text is written only for entry 5 and may be null.
int SeleccioFont(const tLLFont& parFont, const tLLContextLlistes& parContext, QString* parTexteEntrada5)
{
    const bool sense = !parFont.Bold && !parFont.Italic && !parFont.Underline && !parFont.StrikeOut;
    const bool negreta = parFont.Bold && !parFont.Italic && !parFont.Underline && !parFont.StrikeOut;
    if (parFont.Name == QLatin1String("Arial") && parFont.Size == 9 && sense)
        return 0;
    if (parFont.Name == QLatin1String("AbadiMT") && parFont.Size == 10 && sense)
        return 1;
    if (parFont.Name == QLatin1String("AbadiMT") && parFont.Size == 10 && negreta)
        return 2;
    if (parFont.Name == QLatin1String("Arial Narrow") && parFont.Size == 7 && sense)
        return 3;
    if (parFont.Name == QLatin1String("Arial Narrow") && parFont.Size == 7 && negreta)
        return 4;
    if (parTexteEntrada5)
        *parTexteEntrada5 = parContext.Text(4309) + QStringLiteral(": ") + parFont.Name;
    return 5;
}

// The reverse of SeleccioFont, so both must list the same presets. A preset replaces name, size
// and styles and clears italic, underline and strike-out, while other fields of the font stay as
// they were in parActual.
tLLFont FontDeEntrada(int parEntrada, const tLLFont& parActual)
{
    tLLFont font = parActual;
    auto preset = [&](const char* parNom, int parMida, bool parNegreta) {
        font.Name = QString::fromLatin1(parNom);
        font.Size = parMida;
        font.Bold = parNegreta;
        font.Italic = font.Underline = font.StrikeOut = false;
    };
    switch (parEntrada) {
    case 0: preset("Arial", 9, false); break;
    case 1: preset("AbadiMT", 10, false); break;
    case 2: preset("AbadiMT", 10, true); break;
    case 3: preset("Arial Narrow", 7, false); break;
    case 4: preset("Arial Narrow", 7, true); break;
    default: break;
    }
    return font;
}

int IdiomaMembreteDeEntrada(int parEntrada)
{
    // Position 9 gives 9, position 10 gives -1 and position 12 gives -3, undoing the sum in
    // SeleccioCombo.
    return parEntrada <= 9 ? parEntrada : 9 - parEntrada;
}

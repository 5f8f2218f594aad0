/*
 * Turns the order stored in an alias into a list of entries with one selected, and a chosen entry
 * back into the alias. An entry's position carries its meaning, so the order in which
 * PreparaOrdreFitxer appends entries and the number conversions in EntradaDeIndexName and
 * AplicaEntradaOrdre must change together. AplicaEntradaOrdre needs the TOrdreFitxer built for the
 * same alias, because it takes the key gap and the index count from it.
 */
#include "DCONFIG2.Regles.h"

#include "AliasDef.h"
#include "LanguageTexts.h"
#include "M61VGLOB.h"
#include "Noutable.h"
#include "TableList.h"

namespace {

// The file's slot in the framework's table list; 1001 outside it (also the module's display
// table, whose number has no slot).
int SlotOrdre(const QString& parAlias)
{
    if (!M61GLOB)
        return 1001;
    try {
        const int slot = DonaIndexFitxer(parAlias.toUpper());
        return slot >= 0 && slot < kNombreFitxers ? slot : 1001;
    } catch (const EM72Error&) {
        return 1001;
    }
}

QString TextOrdre(int parNumero)
{
    return M61GLOB && M61GLOB->Idioma ? M61GLOB->Idioma->LlegeixSenseHint(parNumero) : QString();
}

// The indexes the main file carries: the slot's shared table with a company open, else the
// table the report's alias opened; none when neither is open.
QList<TIndexDef> IndexosFitxerOrdre(const TAliasDef& parAlias, int parSlot)
{
    // An EM72Error from the shared table is swallowed so that the alias's own open table is still
    // tried.
    try {
        if (M61GLOB && !M61GLOB->CodiEmpresa.trimmed().isEmpty() && parSlot >= 0 && parSlot < kNombreFitxers)
            return DonaTaulaFitxer(parSlot).IndexDefs();
    } catch (const EM72Error&) {
    }
    if (auto* taula = dynamic_cast<NouTTableInforme*>(parAlias.Taula()); taula && taula->Oberta() && taula->Taula())
        return taula->Taula()->IndexDefs();
    return {};
}

// The caption of the framework field an index expression names (the field or UPPER(field)).
QString DescripcioIndexOrdre(int parSlot, const QString& parExpressio)
{
    const QString expressio = parExpressio.toUpper().trimmed();
    // M61GLOB is set here: SlotOrdre returns a slot other than 1001 only when it is.
    const M61DefFitx& def = M61GLOB->Fitxers[parSlot];
    if (def.Camps)
        for (int j = 0; j < def.Camps->Nombre(); ++j) {
            const QString nom = def.Camps->DonaCampIndex(j).Nom.toUpper();
            if (expressio == nom || expressio == QStringLiteral("UPPER(") + nom + QLatin1Char(')'))
                return DonaTitolCamp(parSlot, j);
        }
    return expressio;
}

}  // namespace

TOrdreFitxer PreparaOrdreFitxer(const TAliasDef& parAlias, const QString& parSenseOrdre, const QString& parExpressio)
{
    TOrdreFitxer ordre;
    ordre.Entrades.append({parSenseOrdre, QString()});
    ordre.Slot = SlotOrdre(parAlias.Alias);
    if (ordre.Slot == 1001) {
        ordre.Entrades.append({parExpressio, QString()});
        if (!parAlias.OrdreTemporal.isEmpty()) {
            ordre.Seleccio = 1;
            ordre.Expressio = parAlias.OrdreTemporal;
        }
        return ordre;
    }
    const M61DefFitx& def = M61GLOB->Fitxers[ordre.Slot];
    const bool ql = M61GLOB->CodiModul == QLatin1String("QL");
    ordre.SenseCinquena = def.Nom.toUpper() == QLatin1String("KVART");
    const int claus = ComptaExpressions(def.Claus);
    for (int i = 0; i < claus; ++i) {
        // Leaving out TAG5 shifts the entries after it: entry 5 is TAG6, entry 6 is TAG7.
        if (ordre.SenseCinquena && i == 4)
            continue;
        const QString text = ql ? QStringLiteral("TAG%1").arg(i + 1) : TextOrdre(def.TextOrdres + i);
        ordre.Entrades.append({text, DonaExpressio(def.Claus, i + 1)});
    }
    const QList<TIndexDef> indexos = IndexosFitxerOrdre(parAlias, ordre.Slot);
    ordre.IndexosFitxer = int(indexos.size());
    const int primeraAltra = int(ordre.Entrades.size());
    // Indexes are matched to keys by position, not by expression: with 3 keys and 5 indexes, only
    // indexes 3 and 4 are added, as entries 4 and 5.
    for (int i = claus; i < indexos.size(); ++i)
        ordre.Entrades.append({DescripcioIndexOrdre(ordre.Slot, indexos[i].Expression), indexos[i].Expression});
    // This entry has to stay last, since EsExpressio and the search below find it by position.
    ordre.Entrades.append({parExpressio, QString()});

    // A TAG name wins over OrdreTemporal; a number past the list falls back to entry 0.
    if (parAlias.IndexName.startsWith(QLatin1String("TAG"), Qt::CaseInsensitive)) {
        ordre.Seleccio = EntradaDeIndexName(parAlias.IndexName, ordre.SenseCinquena);
        if (ordre.Seleccio >= ordre.Entrades.size())
            ordre.Seleccio = 0;
    } else if (!parAlias.OrdreTemporal.isEmpty()) {
        ordre.Seleccio = int(ordre.Entrades.size()) - 1;
        ordre.Expressio = parAlias.OrdreTemporal;
        // Only the further indexes are searched, so an expression equal to a framework key's stays
        // on the free expression entry.
        for (int i = primeraAltra; i < ordre.Entrades.size() - 1; ++i)
            if (ordre.Entrades[i].Expressio == parAlias.OrdreTemporal) {
                ordre.Seleccio = i;
                ordre.Expressio.clear();
                break;
            }
    }
    return ordre;
}

int EntradaDeIndexName(const QString& parIndexName, bool parSenseCinquena)
{
    bool ok = false;
    const int n = parIndexName.mid(3).trimmed().toInt(&ok);
    // "TAG", "TAGx" and "TAG-1" all give entry 0, no order.
    if (!ok || n < 0)
        return 0;
    return parSenseCinquena && n > 5 ? n - 1 : n;
}

void AplicaEntradaOrdre(TAliasDef& parAlias, const TOrdreFitxer& parOrdre, int parEntrada)
{
    if (parEntrada <= 0 || parEntrada >= parOrdre.Entrades.size()) {
        parAlias.IndexName.clear();
        parAlias.OrdreTemporal.clear();
        return;
    }
    // Reverses EntradaDeIndexName: without the fifth key, entry 5 becomes 6 and is stored as TAG6.
    const int n = parOrdre.SenseCinquena && parEntrada > 4 ? parEntrada + 1 : parEntrada;
    // A tag is stored only if the file had that many indexes; with none open the count is 0, so
    // even a framework key is stored as its expression. Each branch clears the other field, so the
    // two are never both set.
    if (n > parOrdre.IndexosFitxer) {
        parAlias.IndexName.clear();
        parAlias.OrdreTemporal = parOrdre.Entrades[parEntrada].Expressio;
    } else {
        parAlias.IndexName = QStringLiteral("TAG%1").arg(n);
        parAlias.OrdreTemporal.clear();
    }
}

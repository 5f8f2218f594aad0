// The payroll program's second receipt designs, made from the first ones.

#include "PayrollReceipts.h"

#include "AliasDef.h"
#include "Etiqueta.h"
#include "Formula.h"
#include "Informe.h"
#include "InformeStreaming.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"

#include <utility>

namespace {

// The names of the transactions table and their salary table counterparts, in the order they
// are replaced: the table prefix first, so that PYTRX.A_RETCC ends as RETCC.
const QList<std::pair<QString, QString>>& ReemplacamentsNomina()
{
    // Each pair works on the result of the earlier ones. "PYTRX.A_MESNORM" first becomes
    // "PYSAL.S_MESNORM" and then "PYSAL.S_PERIODO", which is why the renamed fields are listed
    // with both "A_" and "S_": the "A_" entry serves names written without the table. The last
    // entries take the table prefix off again, so "PYTRX.A_TIPO_CC" ends as "S_TIPO_CC". A new
    // entry must be placed with this chain in mind.
    static const QList<std::pair<QString, QString>> llista {
        {QStringLiteral("PYTRX.A_"), QStringLiteral("PYSAL.S_")},
        {QStringLiteral("A_MESNORM"), QStringLiteral("S_PERIODO")},
        {QStringLiteral("S_MESNORM"), QStringLiteral("S_PERIODO")},
        {QStringLiteral("A_FINVA_VU"), QStringLiteral("S_FINVACFI")},
        {QStringLiteral("S_FINVA_VU"), QStringLiteral("S_FINVACFI")},
        {QStringLiteral("A_FINPE_VU"), QStringLiteral("S_FINPEXFI")},
        {QStringLiteral("S_FINPE_VU"), QStringLiteral("S_FINPEXFI")},
        {QStringLiteral("A_BCCFIJA"), QStringLiteral("S_BASECCFI")},
        {QStringLiteral("S_BCCFIJA"), QStringLiteral("S_BASECCFI")},
        {QStringLiteral("A_BATFIJA"), QStringLiteral("S_BASEATFI")},
        {QStringLiteral("S_BATFIJA"), QStringLiteral("S_BASEATFI")},
        {QStringLiteral("A_PRPE_FIX"), QStringLiteral("S_PRORPEFI")},
        {QStringLiteral("S_PRPE_FIX"), QStringLiteral("S_PRORPEFI")},
        {QStringLiteral("A_DIAS_VND"), QStringLiteral("S_DIASVAFI")},
        {QStringLiteral("S_DIAS_VND"), QStringLiteral("S_DIASVAFI")},
        {QStringLiteral("A_DEVFIJO"), QStringLiteral("S_DEVENGFI")},
        {QStringLiteral("S_DEVFIJO"), QStringLiteral("S_DEVENGFI")},
        {QStringLiteral("A_LIQFIJO"), QStringLiteral("S_LIQUIDFI")},
        {QStringLiteral("S_LIQFIJO"), QStringLiteral("S_LIQUIDFI")},
        {QStringLiteral("A_IMP_CSRJ"), QStringLiteral("S_IMP_ODED")},
        {QStringLiteral("S_IMP_CSRJ"), QStringLiteral("S_IMP_ODED")},
        {QStringLiteral("A_INI_FIN"), QStringLiteral("S_MES_ATR")},
        {QStringLiteral("S_INI_FIN"), QStringLiteral("S_MES_ATR")},
        {QStringLiteral("PYSAL.S_RETCC"), QStringLiteral("RETCC")},
        {QStringLiteral("PYSAL.S_RETDES"), QStringLiteral("RETDES")},
        {QStringLiteral("PYSAL.S_RETFP"), QStringLiteral("RETFP")},
        {QStringLiteral("PYSAL.S_RETHE"), QStringLiteral("RETHE")},
        {QStringLiteral("PYSAL.S_RETHN"), QStringLiteral("RETHN")},
        {QStringLiteral("PYSAL.S_TIPO_CC"), QStringLiteral("S_TIPO_CC")},
        {QStringLiteral("PYSAL.S_TIPO_DES"), QStringLiteral("S_TIPO_DES")},
        {QStringLiteral("PYSAL.S_TIPO_FP"), QStringLiteral("S_TIPO_FP")},
        {QStringLiteral("PYSAL.S_TIPO_HE"), QStringLiteral("S_TIPO_HE")},
        {QStringLiteral("PYSAL.S_TIPO_HN"), QStringLiteral("S_TIPO_HN")},
        {QStringLiteral("PYSAL.S_APE"), QStringLiteral("S_APE")},
        {QStringLiteral("PYSAL.S_TIE"), QStringLiteral("S_TIE")},
    };
    return llista;
}

// Every item of the report, in component order (the pages' items after their page).
void RecorreComponentsRebut(TComponentInforme& parComponent, QList<TComponentInforme*>& parItems)
{
    // Walks depth first, each parent before its children. The pointers still belong to the report,
    // so the list is valid only while the report lives and its components are not removed.
    for (TComponentInforme* fill : parComponent.Components()) {
        parItems << fill;
        RecorreComponentsRebut(*fill, parItems);
    }
}

}  // namespace

QString TransformaExpressioNomina(const QString& parExpressio)
{
    // The upper-case copy serves only to recognise the three names in any case; the replacements
    // further down work on the original text and match case exactly.
    const QString majuscules = parExpressio.toUpper();
    const bool retrae = majuscules.contains(QLatin1String("A_RETRAE"));
    const bool tipusRae = majuscules.contains(QLatin1String("A_TIPO_RAE"));
    const bool excDsmp = majuscules.contains(QLatin1String("T_EXC_DSMP"));
    // When one of these tests holds, the whole expression is discarded for a fixed one. The pairs
    // must be tested before A_RETRAE alone, or an expression with A_RETRAE and T_EXC_DSMP would
    // become "RETCC <> 0" instead of "RETCC". T_EXC_DSMP or A_TIPO_RAE alone falls through to the
    // replacements.
    if (tipusRae && retrae)
        return QStringLiteral("(S_TIPO_CC<>0 AND RETCC<>0)");
    if (excDsmp && retrae)
        return QStringLiteral("RETCC");
    if (excDsmp && tipusRae)
        return QStringLiteral("S_TIPO_CC");
    if (retrae)
        return QStringLiteral("RETCC <> 0");
    QString resultat = parExpressio;
    for (const auto& [antic, nou] : ReemplacamentsNomina())
        resultat.replace(antic, nou, Qt::CaseSensitive);
    return resultat;
}

void TransformaLlistaExpressio(QStringList& parLinies)
{
    QString text;
    // Joining the lines lets TransformaExpressioNomina recognise a pair of names that stand on
    // different lines. A single line is taken as it is, while "X" and "Y" become " X Y", with the
    // leading space kept in the result.
    if (parLinies.size() == 1)
        text = parLinies.first();
    else
        for (const QString& linia : std::as_const(parLinies))
            text += u' ' + linia;
    const QString resultat = TransformaExpressioNomina(text);
    parLinies.clear();
    if (!resultat.trimmed().isEmpty())
        parLinies << resultat;
}

void TransformaInformeRebut(const QString& parNom, TInforme& parInforme)
{
    if (parInforme.NomTaulaPrincipal == QLatin1String("PYTRX"))
        parInforme.NomTaulaPrincipal = QStringLiteral("PYSAL");
    // Only the RECC designs have A_LIQUIDO rewritten; in a RECR design that step is skipped.
    const bool liquid = parNom.startsWith(QLatin1String("RECC"));
    QList<TComponentInforme*> items;
    // The items are gathered first and changed afterwards. Those of none of the four types below
    // are left as they are.
    RecorreComponentsRebut(parInforme, items);
    for (TComponentInforme* item : items) {
        if (auto* formula = dynamic_cast<TFormula*>(item)) {
            // Needed because the replacement list has no entry for a bare A_LIQUIDO. It is applied
            // to Text, before the general rewriting.
            if (liquid && formula->Text.toUpper().contains(QLatin1String("A_LIQUIDO")))
                formula->Text.replace(QStringLiteral("A_LIQUIDO"), QStringLiteral("S_LIQUIDO"), Qt::CaseInsensitive);
            formula->Text = TransformaExpressioNomina(formula->Text);
            TransformaLlistaExpressio(formula->Lines);
            formula->HintAPreviewExpressio = TransformaExpressioNomina(formula->HintAPreviewExpressio);
        } else if (auto* etiqueta = dynamic_cast<TETiqueta*>(item)) {
            TransformaLlistaExpressio(etiqueta->Cadenes);
            // The label shows its language's entry; the only one left now.
            etiqueta->Text = etiqueta->Cadenes.value(0);
        } else if (auto* taula = dynamic_cast<NouTTableInforme*>(item)) {
            // Replaces the letters wherever they stand, so "PYTRX" becomes "PYSAL" and anything
            // before or after them in the name is kept.
            taula->TableName.replace(QStringLiteral("TRX"), QStringLiteral("SAL"));
            taula->FileAlias.replace(QStringLiteral("TRX"), QStringLiteral("SAL"));
        } else if (auto* alias = dynamic_cast<TAliasDef*>(item)) {
            alias->Alias.replace(QStringLiteral("TRX"), QStringLiteral("SAL"));
            // Relations do not go through the replacement list: table and field prefixes are
            // changed directly, so "PYTRX.A_X" becomes "PYSAL.S_X".
            for (QString& relacio : alias->Relacio) {
                relacio.replace(QStringLiteral("TRX"), QStringLiteral("SAL"));
                relacio.replace(QStringLiteral("A_"), QStringLiteral("S_"));
            }
        }
    }
}

QString NomCopiaRebut(const QString& parNom)
{
    // "RECR01" gives "RERN01" and "RECC01" gives "RECN01". Any other beginning also gives "RECN",
    // so the caller must filter the names first.
    return (parNom.startsWith(QLatin1String("RECR")) ? QStringLiteral("RERN") : QStringLiteral("RECN")) + parNom.mid(4);
}

// Walks the library once; for each receipt design it unpacks the stored report, rewrites it in
// memory, and appends it packed again under the copy's name. The original record is not modified.
void DuplicaFormatsRebut()
{
    if (!M61GLOB)
        return;
    TM61Taula& llibreria = M61GLOB->TaulaFormats();
    if (!llibreria.Active())
        return;
    llibreria.First();
    while (!llibreria.Eof()) {
        const QString nom = llibreria.FieldByName(QStringLiteral("NOMBRE")).AsString().trimmed();
        // Kept because Append leaves the current record. Without the return to it at the end of
        // the step, Next would go on from the new record and skip the designs in between.
        const long registre = DonaRecNo(llibreria);
        const QString prefix = nom.left(4);
        // The copies begin with "RERN" or "RECN", so they fail this test when the walk reaches
        // them and are not copied in turn.
        if (prefix == QLatin1String("RECR") || prefix == QLatin1String("RECC")) {
            TInforme informe;
            informe.LlegeixDeStreamTolerant(DescomprimeixZlib(llibreria.FieldByName(QStringLiteral("INFORME")).AsBytes()),
                                            QStringLiteral("f") + nom);
            TransformaInformeRebut(nom, informe);
            // The design is complete before Append, so an error while reading or rewriting it
            // leaves no half-filled record behind.
            const QByteArray disseny = ComprimeixZlib(informe.GuardaEnStream());
            llibreria.Append();
            try {
                llibreria.FieldByName(QStringLiteral("NOMBRE")).SetAsString(NomCopiaRebut(nom));
                llibreria.FieldByName(QStringLiteral("INFORME")).SetAsBytes(disseny);
                llibreria.Post();
            } catch (const EM72Error&) {
                // Drops the pending record, so that the move back to the original starts without
                // an unfinished append.
                llibreria.Cancel();
            }
            VesARegistre(llibreria, registre);
        }
        llibreria.Next();
    }
}

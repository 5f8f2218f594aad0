/*
 * Decides which tax model fields may be edited and checks yes/no answers, as plain functions that
 * the field lists reach by name through two registries. The activation routines get the edited row
 * as a table pointer, and those that depend on the model also look it up in the shared TXFOR
 * table. RegistraEventsCampsTX fills the registries, wrapping the model routines so that each
 * entry carries its own model code.
 */
#include "TXVAR.Events.h"

#include "FieldLists.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "TableList.h"

namespace {

constexpr int kTextSi = 115;
constexpr int kTextNo = 116;
constexpr int kTextRespostaSiNo = 36001;
constexpr int kTextTitolAvis = 36019;
// Has to match the slot number that kSlotsTX in TXVAR.cpp gives to TXFOR.
constexpr int kSlotTXFOR = 21;

const QString kSubstitucioGlobal = QStringLiteral("*SUSTITUCIONEDGLO");

// Upper case of the plain letters only, as the old program compared its answers.
QString MajusculesAZ(const QString& parText)
{
    // Accented letters stay as typed: "sí" becomes "Sí" with a small í, so it matches only a
    // language text spelled that way.
    QString resultat = parText;
    for (QChar& c : resultat)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return resultat;
}

QString TextCamp(TM61Taula& parTaula, const QString& parCamp)
{
    return parTaula.FieldByName(parCamp).AsString();
}

}  // namespace

const QStringList& ModelsEmpresaTX()
{
    static const QStringList models = {
        QStringLiteral("110"), QStringLiteral("115"), QStringLiteral("123"), QStringLiteral("130"),
        QStringLiteral("131"), QStringLiteral("202"), QStringLiteral("303"), QStringLiteral("180"),
        QStringLiteral("184"), QStringLiteral("190"), QStringLiteral("193"), QStringLiteral("200"),
        QStringLiteral("340"), QStringLiteral("347"), QStringLiteral("349"), QStringLiteral("390")};
    return models;
}

bool ValidaSiNoModel(const QString& parSender, QString& parText)
{
    // The caller's text is replaced even when the answer is then refused.
    parText = MajusculesAZ(parText.trimmed());
    // The test for empty comes first, so a blank answer is refused even if a language text were
    // empty too.
    const bool valid = !parText.isEmpty() && (parText == M61GLOB->Texte(kTextSi) || parText == M61GLOB->Texte(kTextNo));
    if (!valid && parSender != kSubstitucioGlobal)
        MostraMissatgeM61(M61GLOB->Texte(kTextRespostaSiNo), m61Avis, m61b::Ok, 0,
                          M61GLOB->Texte(kTextTitolAvis) + M61GLOB->NomPrograma);
    return valid;
}

bool ModelTePeriodes(const QString& parModel)
{
    TM61Taula& formularis = DonaTaulaFitxer(kSlotTXFOR);
    // The period fields below are read from the row this search finds, so it has to run first.
    if (!BuscaRegistre(formularis, QStringLiteral("TAG1"), {QStringLiteral("F_CODIGO")}, {parModel}))
        return false;
    for (const char* periode : {"F_PER_A", "F_PER_T", "F_PER_M"})
        if (TextCamp(formularis, QLatin1String(periode)) == QLatin1String("S"))
            return true;
    return false;
}

bool ActivaModel(const QString& parModel, TM61Taula* parTaula)
{
    // Without a table the test stops here and TXFOR is not consulted.
    return !parTaula || ModelTePeriodes(parModel);
}

bool ActivaOpcionsModel(const QString& parModel, TM61Taula* parTaula)
{
    return !parTaula || (ModelTePeriodes(parModel) && EsSi(TextCamp(*parTaula, QStringLiteral("E_") + parModel)));
}

bool NoActivaPagament(const QString&, TM61Taula*)
{
    // False even without a table, unlike the other activation routines.
    return false;
}

bool ActivaNomesComplementaria(const QString&, TM61Taula* parTaula)
{
    return !parTaula || parTaula->FieldByName(QStringLiteral("D_NUM_DEC")).AsInteger() == 1;
}

bool ActivaDarrerPeriode(const QString&, TM61Taula* parTaula)
{
    if (!parTaula)
        return true;
    const QString periode = TextCamp(*parTaula, QStringLiteral("D_PERIODO"));
    return periode == QLatin1String("4T") || periode == QLatin1String("12");
}

void RegistraEventsCampsTX()
{
    auto& validacions = RutinesValidacioCamps();
    auto& activacions = RutinesActivacioCamps();
    validacions[QStringLiteral("ValidaSiNoModel")] = ValidaSiNoModel;
    for (const QString& model : ModelsEmpresaTX()) {
        // The model is captured by value because the registry keeps the routine after the loop
        // ends; the first argument it is called with is ignored.
        activacions[QStringLiteral("ActivaModel") + model] = [model](const QString&, TM61Taula* parTaula) {
            return ActivaModel(model, parTaula);
        };
        activacions[QStringLiteral("ActivaOpcionsModel") + model] = [model](const QString&, TM61Taula* parTaula) {
            return ActivaOpcionsModel(model, parTaula);
        };
    }
    activacions[QStringLiteral("NoActivaPagament")] = NoActivaPagament;
    activacions[QStringLiteral("ActivaNomesComplementaria")] = ActivaNomesComplementaria;
    activacions[QStringLiteral("ActivaDarrerPeriode")] = ActivaDarrerPeriode;
}

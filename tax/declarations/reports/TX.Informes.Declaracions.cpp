/*
 * Keeps the fixed table of report groups, one per model plus two that belong to no model, and
 * finds them by model or by menu tag. The table is built once, and each lookup hands out a new
 * tTXInformesDEFF made from the entry. Row class names become factories only when
 * DefineixArrayLlistesFixes asks ClasseInforme, so a class registered after that call is missing
 * from the list already returned.
 */
#include "TX.Informes.Declaracions.h"

#include "DraftReportBase.h"
#include "FilingReports.h"
#include "TX.Informes.PercepcionsIRPF.Llista.h"

#include <QHash>


namespace {

constexpr quint32 cBlau = 15365376;
constexpr quint32 cMarro = 16512;
constexpr quint32 cVerd = 358917;
constexpr int cAjudaDeclaracio = 5006;

// model, menu, caption, colour, first report, window, rows (class suffix before the model: tag).
struct tGrupModel {
    const char* Model;
    int Menu, Caption;
    quint32 Color;
    // In the table below, Predefinida equals the tag of the group's first row (10186 for "111"),
    // so reordering rows means changing it too. Finestra is the window whose access
    // PotMarcarPresentades checks.
    int Predefinida, Finestra;
    QList<std::pair<const char*, int>> Files;
};

// For "111" this gives the class name "TTXInformesDeclaracio111DEFF", menu 10161, caption 10350
// and window 10131. All rows of a model share one help context.
tTXDefGrupInforms GrupModel(const tGrupModel& parGrup)
{
    tTXDefGrupInforms grup;
    grup.Model = QLatin1String(parGrup.Model);
    grup.NomClasse = QStringLiteral("TTXInformesDeclaracio%1DEFF").arg(grup.Model);
    grup.Propietats.NumTagMenu = parGrup.Menu;
    grup.Propietats.NumTagCaption = parGrup.Caption;
    grup.Propietats.Color = parGrup.Color;
    grup.Propietats.TagLlistaPredefinida = parGrup.Predefinida;
    grup.Propietats.TagMantenimentAssociat = parGrup.Finestra;
    // The row names are string literals, which live as long as the program, so a row may keep the
    // pointer after the local table is gone.
    for (const auto& [classe, tag] : parGrup.Files)
        grup.Files << tTXDefGrupInforms::Fila{classe, tag, cAjudaDeclaracio};
    return grup;
}

// Models don't all offer the same rows: "123" has no printed form and "340" no "tTXL" or "tTXLE"
// row. The order here is the order ModelsAmbGrupInforms returns, which isn't numeric ("303" comes
// before "180").
QList<tTXDefGrupInforms> Grups()
{
    // The class of a row is its prefix + the model (+ "F" for drafts and certificates).
    const tGrupModel models[] = {
        {"111", 10161, 10350, cBlau, 10186, 10131,
         {{"tTXB111F", 10186}, {"tTXI111", 10188}, {"tTXT111", 10190}, {"tTXTE111", 10187}, {"tTXL111", 10191}, {"tTXLE111", 10070}}},
        {"115", 10150, 10351, cBlau, 10040, 10120,
         {{"tTXB115F", 10040}, {"tTXI115", 10042}, {"tTXT115", 10044}, {"tTXTE115", 10041}, {"tTXL115", 10045}, {"tTXLE115", 10071}}},
        {"123", 10162, 10352, cBlau, 10192, 10132,
         {{"tTXB123F", 10192}, {"tTXT123", 10196}, {"tTXTE123", 10043}, {"tTXL123", 10197}, {"tTXLE123", 10072}}},
        {"130", 10151, 10353, cBlau, 10046, 10121,
         {{"tTXB130F", 10046}, {"tTXI130", 10194}, {"tTXT130", 10050}, {"tTXTE130", 10047}, {"tTXL130", 10051}, {"tTXLE130", 10073}}},
        {"131", 10152, 10354, cBlau, 10052, 10122,
         {{"tTXB131F", 10052}, {"tTXI131", 10054}, {"tTXT131", 10056}, {"tTXTE131", 10049}, {"tTXL131", 10057}, {"tTXLE131", 10074}}},
        {"202", 10153, 10355, cMarro, 10058, 10123,
         {{"tTXB202F", 10058}, {"tTXT202", 10062}, {"tTXTE202", 10053}, {"tTXL202", 10063}, {"tTXLE202", 10075}}},
        {"303", 10167, 10356, cVerd, 10064, 10147,
         {{"tTXB303F", 10064}, {"tTXI303", 10067}, {"tTXT303", 10068}, {"tTXTE303", 10055}, {"tTXL303", 10069}, {"tTXLE303", 10076}}},
        {"180", 10157, 10357, cBlau, 10082, 10127,
         {{"tTXB180F", 10082}, {"tTXT180", 10086}, {"tTXTE180", 10083}, {"tTXL180", 10087}, {"tTXLE180", 10077}, {"tTXCR180F", 10094}}},
        {"184", 10168, 10358, cBlau, 10095, 10138,
         {{"tTXB184F", 10095}, {"tTXT184", 10098}, {"tTXTE184", 10096}, {"tTXL184", 10099}, {"tTXLE184", 10078}, {"tTXCR184F", 10225}}},
        {"190", 10163, 10359, cBlau, 10206, 10133,
         {{"tTXB190F", 10206}, {"tTXT190", 10210}, {"tTXTE190", 10085}, {"tTXL190", 10211}, {"tTXLE190", 10079}, {"tTXCR190F", 10228}}},
        {"193", 10164, 10360, cBlau, 10212, 10134,
         {{"tTXB193F", 10212}, {"tTXT193", 10216}, {"tTXTE193", 10089}, {"tTXL193", 10217}, {"tTXLE193", 10080}, {"tTXCR193F", 10224}}},
        {"200", 10171, 10361, cMarro, 10088, 10148,
         {{"tTXB200F", 10088}, {"tTXT200", 10092}, {"tTXTE200", 10100}, {"tTXL200", 10093}, {"tTXLE200", 10081}}},
        {"340", 10144, 10362, cMarro, 10145, 10143,
         {{"tTXB340F", 10145}, {"tTXI340", 10149}, {"tTXT340", 10146}, {"tTXTE340", 10059}}},
        {"347", 10159, 10363, cMarro, 10170, 10129,
         {{"tTXB347F", 10170}, {"tTXI347", 10172}, {"tTXT347", 10174}, {"tTXTE347", 10090}, {"tTXL347", 10175}, {"tTXLE347", 10061}}},
        {"349", 10165, 10364, cVerd, 10218, 10135,
         {{"tTXB349F", 10218}, {"tTXT349", 10222}, {"tTXTE349", 10226}, {"tTXL349", 10223}, {"tTXLE349", 10065}}},
        {"390", 10160, 10365, cVerd, 10180, 10130,
         {{"tTXB390F", 10180}, {"tTXI390", 10182}, {"tTXT390", 10184}, {"tTXTE390", 10189}, {"tTXL390", 10185}, {"tTXLE390", 10066}}},
    };
    QList<tTXDefGrupInforms> grups;
    for (const tGrupModel& model : models)
        grups << GrupModel(model);

    // Model stays empty in this group and the next, which keeps them out of the searches by model;
    // they are reached by menu tag.
    tTXDefGrupInforms percepcions;
    percepcions.NomClasse = QStringLiteral("TTXInformesPercepcionsIRPFDEFF");
    // The values are positional, so they must follow the order Propietats expects.
    percepcions.Propietats = {cTagGrupPercepcions, 10367, 0, cBlau, 10193, 10136};
    percepcions.Files << tTXDefGrupInforms::Fila{"tTXPERIF", 10193, 5310};
    grups << percepcions;

    tTXDefGrupInforms resums;
    resums.NomClasse = QStringLiteral("TTXInformesResumsDEFF");
    resums.Propietats = {cTagGrupResums, 10366, 0, cVerd, 10177, 0};
    resums.Files << tTXDefGrupInforms::Fila{"TTXRAEMF", 10177, 5110} << tTXDefGrupInforms::Fila{"TTXRAPEF", 10178, 5120}
                 << tTXDefGrupInforms::Fila{"tTXRSNEF", 10183, 5130} << tTXDefGrupInforms::Fila{"tTXRSIPF", 10227, 5140};
    grups << resums;
    return grups;
}


}  // namespace

// "tTXB111F" gives an entry with tag 10186, help 5006 and the factory of the draft. A name without
// a factory is still listed, with an empty Classe.
tM72ArrayDefLlistesFixes tTXInformesDEFF::DefineixArrayLlistesFixes() const
{
    tM72ArrayDefLlistesFixes files;
    for (const tTXDefGrupInforms::Fila& fila : fDefinicio.Files) {
        tM72DefLlistaFixa entrada;
        entrada.NomClasse = QLatin1String(fila.Classe);
        entrada.Classe = ClasseInforme(entrada.NomClasse);
        entrada.NumTag = fila.Tag;
        entrada.HelpContext = fila.HelpContext;
        files << entrada;
    }
    return files;
}

const QList<tTXDefGrupInforms>& GrupsInformsDeclaracions()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<tTXDefGrupInforms> grups = Grups();
    return grups;
}

QStringList ModelsAmbGrupInforms()
{
    QStringList models;
    for (const tTXDefGrupInforms& grup : GrupsInformsDeclaracions())
        if (!grup.Model.isEmpty())
            models << grup.Model;
    return models;
}

std::unique_ptr<tTXInformesDEFF> CreaGrupInformsDeclaracio(const QString& parModel)
{
    // The empty test matters: without it an empty parModel would match the groups that have no
    // model. Blanks around the model are ignored.
    for (const tTXDefGrupInforms& grup : GrupsInformsDeclaracions())
        if (!grup.Model.isEmpty() && grup.Model == parModel.trimmed())
            return std::make_unique<tTXInformesDEFF>(grup);
    return nullptr;
}

// Covers all groups, including those without a model; null when no group has the tag.
std::unique_ptr<tTXInformesDEFF> CreaGrupInformsPerTag(int parTagMenu)
{
    for (const tTXDefGrupInforms& grup : GrupsInformsDeclaracions())
        if (grup.Propietats.NumTagMenu == parTagMenu)
            return std::make_unique<tTXInformesDEFF>(grup);
    return nullptr;
}

// "111" gives 10161; a model without a group gives 0.
int TagMenuGrupInforms(const QString& parModel)
{
    const auto grup = CreaGrupInformsDeclaracio(parModel);
    return grup ? grup->DefineixPropietatsGrupLlistes().NumTagMenu : 0;
}

namespace {

// A static inside the function exists from its first use, so a class can be registered during
// static initialisation in whatever order the units start.
QHash<QString, tM72ClasseLlista>& ClassesRegistrades()
{
    static QHash<QString, tM72ClasseLlista> classes;
    return classes;
}

}  // namespace

void RegistraClasseInforme(const QString& parNomClasse, tM72ClasseLlista parClasse)
{
    // A second registration under the same name replaces the first.
    ClassesRegistrades().insert(parNomClasse, std::move(parClasse));
}

// Registered classes are looked up first, so a registration overrides the built-in choices below.
// An unknown name yields an empty factory, which tests false and falls through.
tM72ClasseLlista ClasseInforme(const QString& parNomClasse)
{
    if (const auto classe = ClassesRegistrades().value(parNomClasse))
        return classe;
    // A model's draft: the one the model registered, else the draft base on its own document.
    if (parNomClasse.startsWith(QLatin1String("tTXB")) && parNomClasse.endsWith(u'F') && parNomClasse.size() == 8) {
        // "tTXB111F" has eight characters, and the three from position 4 are "111".
        const QString model = parNomClasse.mid(4, 3);
        // The model is captured by value because the factory outlives this call. The return type
        // is spelled out since CreaEsborranyModel returns a pointer to the derived class.
        return [model]() -> std::unique_ptr<tM72LISRDef> { return CreaEsborranyModel(model); };
    }
    if (parNomClasse == QLatin1String("tTXPERIF"))
        return []() -> std::unique_ptr<tM72LISRDef> { return std::make_unique<tTXPERIF>(); };
    // The filing kinds and the printed form of the models whose writers exist.
    if (TeLlistatTelematic(parNomClasse))
        return [parNomClasse]() { return CreaLlistatTelematic(parNomClasse); };
    // An empty factory means that nothing makes this class; callers must test it before calling
    // it.
    return {};
}

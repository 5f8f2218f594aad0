/*
 * Maps class names to factories of filing writers, and models to the agency's form identifiers,
 * and uses both to print an official form. Both maps are function-local statics filled on first
 * use, so an edition's registration lands on top of the current entries and replaces what it
 * names. ImprimeixFormulariOficial takes a model's printing identifier and plain writer, has
 * ExecutaTelematic write the file, and opens the agency's page only if that file was written in
 * this run.
 */
#include "FilingKinds.h"

#include "FilingRecordHelpers.h"
#include "M72.Defs.Funcions.h"
#include "InstalmentWriters.h"
#include "Model180Writer.h"
#include "Model184Writer.h"
#include "Model190Writer.h"
#include "Model193Writer.h"
#include "Model202Writer.h"
#include "Model340Writer.h"
#include "Model347Writer.h"
#include "Model349Writer.h"
#include "WithholdingWriters.h"
#include "TX.Informes.Declaracio303.Telematic.h"
#include "TX.Informes.Declaracio390.Telematic.h"
#include "TX.Valida.Comu.h"
#include "WinPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <functional>

namespace {

// The two form identifiers of a model; an empty Impressio makes ImprimeixFormulariOficial return
// at once with an empty result.
struct IdentificadorsModel {
    QString Directe;
    QString Impressio;
};

// Handed out by reference so that PosaIdentificadorsModel changes the one table the lookups read.
// Model 200 has a direct identifier here although Fabriques enters no writer for it, so an
// identifier alone does not mean that a writer exists.
QHash<QString, IdentificadorsModel>& Identificadors()
{
    static QHash<QString, IdentificadorsModel> taula = {
        {QStringLiteral("111"), {"d111_2017", "i111_2017"}}, {QStringLiteral("115"), {"d115_2017", "i115_2017"}},
        {QStringLiteral("123"), {"d123_2016", ""}},          {QStringLiteral("130"), {"d130_2016", "i130_2016"}},
        {QStringLiteral("131"), {"d131_2018", "i131_2018"}}, {QStringLiteral("180"), {"d180_2018", ""}},
        {QStringLiteral("184"), {"d184_2018", ""}},          {QStringLiteral("190"), {"d190_2018", ""}},
        {QStringLiteral("193"), {"d193_2018", ""}},          {QStringLiteral("200"), {"d200_2017", ""}},
        {QStringLiteral("202"), {"d202_2018", ""}},          {QStringLiteral("303"), {"d303_2018", "i303_2018"}},
        {QStringLiteral("340"), {"d340_2017", "i340_2017"}}, {QStringLiteral("347"), {"d347_2018", "i347_2018"}},
        {QStringLiteral("349"), {"d349_2018", ""}},          {QStringLiteral("390"), {"d390_2018", "i390_2018"}}};
    return taula;
}

// Enters one writer under its four class names, with the model taken from cModel: for "303" these
// are tTXT303, tTXTE303, tTXL303 and tTXLE303. The factories make a new object on every call,
// which the caller owns.
template <class tEscriptor>
void RegistraFamilia(QHash<QString, std::function<std::unique_ptr<tTXABSTF>()>>& parFabriques)
{
    const QString model = QLatin1String(tEscriptor::cModel);
    parFabriques.insert(QStringLiteral("tTXT") + model, [] { return std::make_unique<tEscriptor>(); });
    parFabriques.insert(QStringLiteral("tTXTE") + model, [] { return std::make_unique<tTXTE<tEscriptor>>(); });
    parFabriques.insert(QStringLiteral("tTXL") + model, [] { return std::make_unique<tTXL<tEscriptor>>(); });
    parFabriques.insert(QStringLiteral("tTXLE") + model, [] { return std::make_unique<tTXLE<tEscriptor>>(); });
}

// The lambda fills the table once, before the first caller gets it, so RegistraClasseTelematic
// finds the current writers already present. A new model needs its line here and in
// ModelsAmbEscriptor, which is a separate fixed list.
QHash<QString, std::function<std::unique_ptr<tTXABSTF>()>>& Fabriques()
{
    static auto fabriques = [] {
        QHash<QString, std::function<std::unique_ptr<tTXABSTF>()>> f;
        RegistraFamilia<tTXT111>(f);
        RegistraFamilia<tTXT115>(f);
        RegistraFamilia<tTXT123>(f);
        RegistraFamilia<tTXT130>(f);
        RegistraFamilia<tTXT131>(f);
        RegistraFamilia<tTXT180>(f);
        RegistraFamilia<tTXT184>(f);
        RegistraFamilia<tTXT190>(f);
        RegistraFamilia<tTXT193>(f);
        RegistraFamilia<tTXT202>(f);
        RegistraFamilia<tTXT303>(f);
        RegistraFamilia<tTXT340>(f);
        RegistraFamilia<tTXT347>(f);
        RegistraFamilia<tTXT349>(f);
        RegistraFamilia<tTXT390>(f);
        return f;
    }();
    return fabriques;
}

constexpr int cTextAtencio = 100;
constexpr int cTextTitolModel = 40061;
constexpr int cTextFitxerCreat = 40101;
constexpr int cTextFaltaEmpresa = 40201;

}  // namespace

QString IdentificadorDirecteModel(const QString& parModel)
{
    return Identificadors().value(parModel).Directe;
}

QString IdentificadorImpressioModel(const QString& parModel)
{
    return Identificadors().value(parModel).Impressio;
}

// Replaces the model's whole entry, so both identifiers must be given: an empty parImpressio takes
// the printed form away.
void PosaIdentificadorsModel(const QString& parModel, const QString& parDirecte, const QString& parImpressio)
{
    Identificadors().insert(parModel, {parDirecte, parImpressio});
}

// Changes one name only: an edition that replaces tTXT303 leaves tTXTE303, tTXL303 and tTXLE303 as
// they were. parFabrica must hold a callable, since DonaClasseTelematic calls whatever it finds.
void RegistraClasseTelematic(const QString& parNomClasse, std::function<std::unique_ptr<tTXABSTF>()> parFabrica)
{
    Fabriques().insert(parNomClasse, std::move(parFabrica));
}

std::unique_ptr<tTXABSTF> DonaClasseTelematic(const QString& parNomClasse)
{
    const auto fabrica = Fabriques().constFind(parNomClasse);
    return fabrica == Fabriques().cend() ? nullptr : (*fabrica)();
}

bool TeClasseTelematic(const QString& parNomClasse)
{
    return Fabriques().contains(parNomClasse);
}

const QStringList& ModelsAmbEscriptor()
{
    static const QStringList models = {QStringLiteral("111"), QStringLiteral("115"), QStringLiteral("123"),
                                       QStringLiteral("130"), QStringLiteral("131"), QStringLiteral("180"),
                                       QStringLiteral("184"), QStringLiteral("190"), QStringLiteral("193"),
                                       QStringLiteral("202"),
                                       QStringLiteral("303"), QStringLiteral("340"),
                                       QStringLiteral("347"), QStringLiteral("349"),
                                       QStringLiteral("390")};
    return models;
}

tTXResultatTelematic ImprimeixFormulariOficial(const QString& parModel, tTXOpcionsTelematic parOpcions)
{
    const QString identificador = IdentificadorImpressioModel(parModel);
    const std::unique_ptr<tTXABSTF> escriptor = DonaClasseTelematic(QStringLiteral("tTXT") + parModel);
    // Either one missing ends the call before a message is shown or a file written.
    if (identificador.isEmpty() || !escriptor)
        return {};
    if (parOpcions.NumeroEmpresa.trimmed().isEmpty()) {
        PreguntaValidacio(EntornTelematic().Pregunta,
                          {TexteValidacio(cTextFaltaEmpresa), TexteValidacio(cTextAtencio), cTextFaltaEmpresa, 2, 4, 2});
        return {};
    }
    // Left zeros bring the company number to four digits: model 303 and company 12 give
    // 3030012.TXT.
    parOpcions.NombreArchivoDestino =
        parModel + OmpleEsquerra(parOpcions.NumeroEmpresa.trimmed(), 4, QStringLiteral("0")) + QStringLiteral(".TXT");
    parOpcions.CarpetaDestino = DonaCarpetaAEAT();
    parOpcions.ParaImprimirPreDeclaracio = true;
    parOpcions.EsImpressioViaWebAEAT = true;
    // Folder and name are joined as they stand, so the folder must bring its own closing
    // separator.
    const QString ruta = parOpcions.CarpetaDestino + parOpcions.NombreArchivoDestino;
    // Only a file this run wrote is printed: an older one of the same name is left as it was.
    tTXResultatTelematic resultat = ExecutaTelematic(*escriptor, parOpcions);
    // A run that wrote no such file still returns its result, but tells no place and opens no
    // page.
    if (resultat.Fitxers.contains(winpaths::toLocal(ruta))) {
        PreguntaValidacio(EntornTelematic().Pregunta, {TexteValidacio(cTextFitxerCreat, {ruta}),
                                                       TexteValidacio(cTextTitolModel, {parModel}), cTextFitxerCreat,
                                                       0, 4, 2});
        const QString adreca = ObrePaginaPresentacioAEAT(identificador, parOpcions.NombreArchivoDestino);
        if (!adreca.isEmpty()) {
            ObreDocumentAmbShell(adreca);
            resultat.AdrecaOberta = adreca;
        }
    }
    return resultat;
}

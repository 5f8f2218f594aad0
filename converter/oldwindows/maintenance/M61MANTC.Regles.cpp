#include "M61MANTC.Regles.h"

#include "BlobStreams.h"
#include "CompanyOpening.h"
#include "DataServer.h"
#include "FieldDictionary.h"
#include "M61FIDX.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMaintenanceGlobal.h"
#include "OldMessages.h"
#include "TableList.h"
#include "TimingWindows.h"
#include "W22CExtra.h"

#include <QHash>

namespace {

constexpr int kFitxerEmpresaMANTC = 17;
constexpr int kMaximCampsMANTC = 600;
constexpr int kMaximMemosMANTC = 5;
const QString kCaractersNomMANTC = QStringLiteral("01234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ_");

QString TexteMANTC(int parNumero)
{
    return GlobManteniment().Texte(parNumero);
}

int EnterMANTC(const QString& parText)
{
    return m61::TexteAEnter(parText);
}

void PosaTipusMANTC(TM61FilaCampExtra& parFila, const char* parTipus, const char* parIntern, int parText)
{
    parFila.Tipus = QLatin1String(parTipus);
    parFila.TipusIntern = QLatin1String(parIntern);
    parFila.Descripcio = TexteMANTC(parText);
}

bool EsTipusNumericMANTC(QChar parTipus)
{
    return parTipus == u'N' || parTipus == u'F' || parTipus == u'I' || parTipus == u'Y' || parTipus == u'B';
}

quint8 CodiTipusLletraMANTC(QChar parTipus, int parDecimals)
{
    switch (parTipus.toUpper().unicode()) {
    case 'C': return 1;
    case 'D': return 9;
    case 'M': return 16;
    default: return parDecimals > 0 ? 6 : 3;
    }
}

QString FitxerAnticMANTC(const TM61GLOB& parGlob, const QString& parNomTaula)
{
    if (parNomTaula == QLatin1String("M61US"))
        return parGlob.NomPrograma + QStringLiteral(".DBF");
    if (parGlob.NomPrograma == QLatin1String("QUELDA7"))
        return parNomTaula + QStringLiteral(".DBF");
    return parNomTaula + parGlob.CodiEmpresa + QStringLiteral(".DBF");
}

QString CarpetaAnticaMANTC(const TM61GLOB& parGlob, const QString& parNomTaula, const QString& parCarpeta)
{
    return parGlob.NomPrograma == QLatin1String("BORKA7") && parNomTaula == QLatin1String("VQICP") ? parGlob.CarpetaArrel
                                                                                                   : parCarpeta;
}

// The standard fields of the new structure: the program's template table, or the users
// table's dictionary.
QList<M61EstrucCamp> CampsEstandardMANTC(const TM61GLOB& parGlob, const QString& parNomTaula, int parCampsEstandard,
                                         const QString& parModulLlista)
{
    QList<M61EstrucCamp> camps;
    if (parGlob.NomPrograma == QLatin1String("QUELDA7") || parCampsEstandard <= 0)
        return camps;
    if (parNomTaula == QLatin1String("M61US")) {
        const TCampoDefs* diccionari = parGlob.Fitxers[0].Camps.get();
        for (int n = 0; diccionari && n < parCampsEstandard && n < diccionari->Nombre(); ++n) {
            const TCampoDef& camp = diccionari->DonaCampIndex(n);
            const quint8 tipus = camp.EditTipus == 0 ? 1 : camp.EditTipus == 14 ? 9 : camp.Decimals > 0 ? 6 : 3;
            camps.append({camp.Nom, tipus, camp.Longitud, camp.Decimals});
        }
        return camps;
    }
    TM61Taula plantilla;
    plantilla.SetSubdir(parGlob.DonaCarpetaDades());
    plantilla.SetTableName(parModulLlista + parNomTaula.mid(2, 3) + QStringLiteral("NN.DBF"));
    plantilla.OpenMode = TOpenMode::omReadOnly;
    plantilla.Obre();
    const QStringList noms = plantilla.FieldNames();
    for (int n = 0; n < parCampsEstandard && n < noms.size(); ++n) {
        const TM61Camp camp = plantilla.FieldByName(noms[n]);
        camps.append({noms[n], CodiTipusLletraMANTC(camp.DataType(), camp.Decimals()), camp.Size(), quint8(camp.Decimals())});
    }
    plantilla.Close();
    return camps;
}

QList<M61EstrucCamp> EstructuraNovaMANTC(QList<M61EstrucCamp> parCamps, const QList<TM61FilaCampExtra>& parFiles)
{
    for (const TM61FilaCampExtra& fila : parFiles) {
        if (fila.Nom.trimmed().isEmpty())
            continue;
        const quint8 tipus = CodiTipusCampExtra(fila.TipusIntern);
        const int decimals = EnterMANTC(fila.Decimals);
        parCamps.append({fila.Nom.trimmed().toUpper(), quint8(tipus == 6 && decimals == 0 ? 3 : tipus),
                         tipus == 16 ? 10 : EnterMANTC(fila.Longitud), quint8(decimals)});
    }
    if (parCamps.size() > kMaximCampsMANTC)
        throw EM72Error(QStringLiteral("La tabla no admite más de 600 campos"));
    return parCamps;
}

// One field of the old record into the new one; a value the new field refuses is left out.
void CopiaCampMANTC(TM61Camp parOrigen, TM61Camp parDesti)
{
    try {
        const QChar tipus = parOrigen.DataType();
        if (parOrigen.IsMemo()) {
            if (parDesti.IsMemo())
                CopiaCampBlob(parOrigen, parDesti);
            else
                parDesti.SetAsString(parOrigen.AsString());
        } else if (EsTipusNumericMANTC(tipus)) {
            if (parOrigen.AsString().trimmed().isEmpty())
                parDesti.Clear();
            else if (EsTipusNumericMANTC(parDesti.DataType()))
                parDesti.SetAsFloat(parOrigen.AsFloat());
            else
                parDesti.SetAsString(parOrigen.AsString().trimmed());
        } else if (tipus == u'D' && parDesti.DataType() == u'D') {
            parDesti.SetAsDate(parOrigen.AsDate());
        } else {
            parDesti.SetAsString(parOrigen.AsString());
        }
    } catch (const EM72Error&) {
        // The old framework skipped a field it could not copy.
    }
}

// For each old field, the new field it goes to (-1: none): the same name, or with the same
// layout the same position.
QList<int> CorrespondenciesMANTC(const QStringList& parVells, const QStringList& parNous, bool parMateixaDisposicio)
{
    QList<int> destins;
    for (int n = 0; n < parVells.size(); ++n) {
        int desti = parNous.indexOf(parVells[n]);
        if (desti < 0 && parMateixaDisposicio && n < parNous.size())
            desti = n;
        destins.append(desti);
    }
    return destins;
}

void CopiaRegistresMANTC(TM61Taula& parVella, TM61Taula& parNova, bool parMateixaDisposicio,
                         const TM61ProgresReestructuracio& parProgres)
{
    const QStringList vells = parVella.FieldNames();
    const QStringList nous = parNova.FieldNames();
    const QList<int> destins = CorrespondenciesMANTC(vells, nous, parMateixaDisposicio);
    const int total = qMax(parVella.RecordCount(), 1);
    parVella.PosaMostraEsborrats(1);
    int numero = 0;
    for (parVella.First(); !parVella.Eof(); parVella.Next()) {
        ++numero;
        if (parProgres)
            parProgres(numero * 100 / total);
        if (numero % 100 == 0)
            m61::ProcessaMissatgesPendents();
        parNova.Insert();
        for (int n = 0; n < vells.size(); ++n)
            if (destins[n] >= 0)
                CopiaCampMANTC(parVella.FieldByName(vells[n]), parNova.FieldByName(nous[destins[n]]));
        parNova.Post();
    }
}

}  // namespace

bool TM61FilaCampExtra::Buida() const
{
    return Nom.trimmed().isEmpty() && Tipus.trimmed().isEmpty() && Longitud.trimmed().isEmpty()
           && Decimals.trimmed().isEmpty();
}

QList<TM61FilaCampExtra> FilesCampsExtra(int parFitxer, QList<TM61CampCarregat>& parCarregats)
{
    QList<TM61FilaCampExtra> files;
    parCarregats.clear();
    const TCampoDefs* camps = DiccionariCamps(parFitxer);
    if (!camps)
        return files;
    for (int n = PrimerCampAfegit(parFitxer); n < camps->Nombre(); ++n) {
        const TCampoDef& camp = camps->DonaCampIndex(n);
        TM61FilaCampExtra fila;
        fila.Nom = camp.Nom;
        switch (camp.EditTipus) {
        case 0: PosaTipusMANTC(fila, "A", "A", 314); break;
        case 14: PosaTipusMANTC(fila, "F", "D", 316); break;
        case 16: PosaTipusMANTC(fila, "M", "M", 317); break;
        default: PosaTipusMANTC(fila, "N", "N", 315); break;
        }
        if (fila.TipusIntern != QLatin1String("M"))
            fila.Longitud = QString::number(camp.Longitud);
        if (fila.TipusIntern == QLatin1String("N"))
            fila.Decimals = QString::number(camp.Decimals);
        files.append(fila);
        if (parCarregats.size() < kMaximCampsCarregats)
            parCarregats.append({fila.Nom, CodiTipusCampExtra(fila.TipusIntern),
                                 fila.TipusIntern == QLatin1String("M") ? 10 : int(camp.Longitud),
                                 int(camp.Decimals)});
    }
    return files;
}

quint8 CodiTipusCampExtra(const QString& parTipusIntern)
{
    if (parTipusIntern == QLatin1String("A"))
        return 1;
    if (parTipusIntern == QLatin1String("D"))
        return 9;
    if (parTipusIntern == QLatin1String("M"))
        return 16;
    return 6;
}

int ValidaCeldaCampExtra(int parColumna, QString& parText, TM61FilaCampExtra& parFila, bool parPermetMemos)
{
    switch (parColumna) {
    case 0: {
        parText = parText.toUpper();
        const int n = int(parText.trimmed().size());
        for (int i = 0; i < n; ++i)
            if (!kCaractersNomMANTC.contains(parText[i]))
                return 321;
        return 0;
    }
    case 1: {
        if (parText.trimmed().isEmpty())
            return -1;
        parText = parText.trimmed().toUpper();
        if (parText == QLatin1String("A")) {
            PosaTipusMANTC(parFila, "A", "A", 314);
            parFila.Decimals.clear();
        } else if (parText == QLatin1String("F")) {
            PosaTipusMANTC(parFila, "F", "D", 316);
            parFila.Longitud = QStringLiteral("8");
            parFila.Decimals.clear();
        } else if (parText == QLatin1String("N")) {
            PosaTipusMANTC(parFila, "N", "N", 315);
        } else if (parText == QLatin1String("M") && parPermetMemos) {
            PosaTipusMANTC(parFila, "M", "M", 317);
            parFila.Longitud.clear();
            parFila.Decimals.clear();
        } else {
            return parPermetMemos ? 328 : 334;
        }
        return 0;
    }
    case 3: {
        const int longitud = EnterMANTC(parText);
        const bool acceptada = longitud > 0 && (parFila.TipusIntern != QLatin1String("N") || longitud <= 15)
                               && (parFila.TipusIntern != QLatin1String("A") || longitud < 61);
        if (acceptada)
            parFila.Longitud = parText.trimmed();
        return acceptada ? 0 : 322;
    }
    case 4: {
        const QString text = parText.trimmed();
        if (text.isEmpty() || text == QLatin1String("0"))
            return 0;
        const int decimals = EnterMANTC(text);
        return decimals >= 0 && decimals <= EnterMANTC(parFila.Longitud) - 2 ? 0 : 329;
    }
    default:
        return 0;
    }
}

int ValidaLiniaCampExtra(const TM61FilaCampExtra& parFila, int& parColumna)
{
    if (parFila.Buida())
        return 0;
    const bool nom = !parFila.Nom.trimmed().isEmpty();
    const bool tipus = !parFila.Tipus.trimmed().isEmpty();
    const bool longitud = !parFila.Longitud.trimmed().isEmpty();
    const bool decimals = !parFila.Decimals.trimmed().isEmpty();
    if (!nom && (tipus || longitud || decimals)) {
        parColumna = 0;
        return 320;
    }
    if (!tipus && (nom || longitud || decimals)) {
        parColumna = 1;
        return 323;
    }
    if (parFila.TipusIntern != QLatin1String("M") && EnterMANTC(parFila.Longitud) <= 0) {
        parColumna = 3;
        return 322;
    }
    // The same bound as the cell check: the decimals leave two positions of the length.
    if (parFila.TipusIntern == QLatin1String("N") && EnterMANTC(parFila.Decimals) > EnterMANTC(parFila.Longitud) - 2) {
        parColumna = 4;
        return 319;
    }
    return 0;
}

int ValidaFinalEdicioCampsExtra(int parFitxer, const QList<TM61FilaCampExtra>& parFiles, int& parFila)
{
    const TCampoDefs* camps = DiccionariCamps(parFitxer);
    const int estandard = PrimerCampAfegit(parFitxer);
    QStringList nomsEstandard;
    int memos = 0;
    for (int n = 0; camps && n < estandard && n < camps->Nombre(); ++n) {
        nomsEstandard.append(camps->DonaCampIndex(n).Nom.toUpper());
        if (camps->DonaCampIndex(n).EditTipus == 16)
            ++memos;
    }
    for (int n = 0; n < parFiles.size(); ++n) {
        parFila = n;
        const QString nom = parFiles[n].Nom.trimmed().toUpper();
        if (parFiles[n].TipusIntern == QLatin1String("M"))
            ++memos;
        if (nom.isEmpty())
            continue;
        if (nomsEstandard.contains(nom))
            return 327;
        if (memos > kMaximMemosMANTC)
            return 326;
        for (int m = 0; m < parFiles.size(); ++m)
            if (m != n && parFiles[m].Nom.trimmed().toUpper() == nom)
                return 327;
    }
    return 0;
}

QList<TM61FilaCampExtra> FilesAmbNom(const QList<TM61FilaCampExtra>& parFiles)
{
    qsizetype darrera = parFiles.size();
    while (darrera > 0 && parFiles[darrera - 1].Nom.trimmed().isEmpty())
        --darrera;
    return parFiles.mid(0, darrera);
}

TCanviCampsExtra ComparaCampsExtra(const QList<TM61FilaCampExtra>& parFiles, const QList<TM61CampCarregat>& parCarregats)
{
    if (parFiles.size() != parCarregats.size())
        return TCanviCampsExtra::Estructura;
    TCanviCampsExtra canvi = TCanviCampsExtra::Cap;
    for (qsizetype n = 0; n < parFiles.size(); ++n) {
        const TM61FilaCampExtra& fila = parFiles[n];
        const TM61CampCarregat& carregat = parCarregats[n];
        const quint8 tipus = CodiTipusCampExtra(fila.TipusIntern);
        const int longitud = tipus == 16 ? 10 : EnterMANTC(fila.Longitud);
        if (tipus != carregat.Tipus || longitud != carregat.Longitud || EnterMANTC(fila.Decimals) != carregat.Decimals)
            return TCanviCampsExtra::Estructura;
        if (fila.Nom.trimmed().toUpper() != carregat.Nom.toUpper())
            canvi = TCanviCampsExtra::Noms;
    }
    return canvi;
}

void SubstitueixFitxersTaula(const QString& parBaseNova, const QString& parBaseVella, bool parServidor)
{
    const QString dbf = QStringLiteral(".DBF"), memo = DonaExtensioMemo();
    const bool memoNou = ExisteixFitxer(parBaseNova + memo, parServidor);
    const bool memoVell = ExisteixFitxer(parBaseVella + memo, parServidor);
    // The old files step aside under names of their own, so that a failure puts them back.
    const QString carpeta = parBaseVella.left(parBaseVella.lastIndexOf(u'\\') + 1);
    const QString reserva = TreuExtensio(DonaNomFitxerTemporal(carpeta, parServidor));
    if (reserva.isEmpty())
        throw EM72Error(QStringLiteral("No se puede crear un fichero temporal en ") + carpeta);
    EsborraFitxer(reserva + QStringLiteral(".TMP"), parServidor);
    if (!MouFitxer(parBaseVella + dbf, reserva + dbf, parServidor))
        throw EM72Error(QStringLiteral("No se puede apartar ") + parBaseVella + dbf);
    if (memoVell && !MouFitxer(parBaseVella + memo, reserva + memo, parServidor)) {
        MouFitxer(reserva + dbf, parBaseVella + dbf, parServidor);
        throw EM72Error(QStringLiteral("No se puede apartar ") + parBaseVella + memo);
    }
    const bool copiat = CopiaFitxer(parBaseNova + dbf, parServidor, parBaseVella + dbf, parServidor)
                        && (!memoNou || CopiaFitxer(parBaseNova + memo, parServidor, parBaseVella + memo, parServidor));
    if (!copiat) {
        EsborraFitxer(parBaseVella + dbf, parServidor);
        EsborraFitxer(parBaseVella + memo, parServidor);
        MouFitxer(reserva + dbf, parBaseVella + dbf, parServidor);
        if (memoVell)
            MouFitxer(reserva + memo, parBaseVella + memo, parServidor);
        throw EM72Error(QStringLiteral("No se puede copiar la tabla nueva sobre ") + parBaseVella + dbf);
    }
    EsborraFitxer(reserva + dbf, parServidor);
    EsborraFitxer(reserva + memo, parServidor);
}

void ReestructuraTaula(const QString& parNomTaula, const QString& parCarpeta, int parFitxer, bool parMateixaDisposicio,
                       const QList<TM61FilaCampExtra>& parFiles, int parCampsEstandard, const QString& parModulLlista,
                       const TM61ProgresReestructuracio& parProgres)
{
    const TM61GLOB& glob = GlobManteniment();
    TM61Taula vella;
    vella.SetSubdir(CarpetaAnticaMANTC(glob, parNomTaula, parCarpeta));
    vella.SetTableName(FitxerAnticMANTC(glob, parNomTaula));
    vella.Exclusive = true;
    vella.Obre();
    const QString baseVella = TreuExtensio(vella.DonaNomComplet());
    const QList<M61EstrucCamp> estructura =
        EstructuraNovaMANTC(CampsEstandardMANTC(glob, parNomTaula, parCampsEstandard, parModulLlista), parFiles);
    TM61Taula nova;
    nova.Exclusive = true;
    QString nomNova;
    nova.CreaTaulaTemporal(estructura, nomNova, 0);
    const QString baseNova = TreuExtensio(nova.DonaNomComplet());
    try {
        CopiaRegistresMANTC(vella, nova, parMateixaDisposicio, parProgres);
        vella.Close();
        nova.Close();
        SubstitueixFitxersTaula(baseNova, baseVella, true);
    } catch (const EM72Error&) {
        EsborraFitxersTaula(nova);
        throw;
    }
    EsborraFitxersTaula(nova);
    EsborraIndexsTaula(baseVella, true);
    if (parFitxer >= 0 && parFitxer < kNombreFitxers && !CarpetaFitxerDades(glob.Fitxers[size_t(parFitxer)], false))
        throw EM72Error(QStringLiteral("No se pueden regenerar los índices de ") + parNomTaula);
}

namespace {

// One table taken for this process alone, rebuilt and let go.
bool ReestructuraFitxerMANTC(int parFitxer, bool parMateixaDisposicio, const QList<TM61FilaCampExtra>& parFiles,
                             const TM61ProgresReestructuracio& parProgres)
{
    TM61GLOB& glob = GlobManteniment();
    const QString nom = glob.Fitxers[size_t(parFitxer)].Nom;
    TM61Taula taula;
    taula.Name = nom;
    AssignaTaula(taula, parFitxer);
    QList<TM61Taula*> taules;
    if (parFitxer != kFitxerEmpresaMANTC)
        taules.append(&taula);
    if (!ObreTaulesExclusiu(taules))
        return false;
    taula.Close();
    taula.Exclusive = false;
    TM61Taula& empresa = glob.TaulaEmpresa();
    if (parFitxer == kFitxerEmpresaMANTC) {
        empresa.Close();
        empresa.Exclusive = false;
    }
    bool correcte = true;
    try {
        const bool usuaris = nom == QLatin1String("M61US");
        ReestructuraTaula(nom, usuaris ? glob.CarpetaArrel : glob.CarpetaEmpresa, usuaris ? 0 : parFitxer,
                          parMateixaDisposicio, parFiles, PrimerCampAfegit(parFitxer), glob.CodiModulFitxers, parProgres);
    } catch (const EM72Error& error) {
        MostraMissatgeM61(QStringLiteral("No se ha podido cambiar la estructura del fichero %1: %2").arg(nom, error.Missatge()),
                          m61Error, m61b::Ok, 0, glob.Texte(170));
        correcte = false;
    }
    if (parFitxer != kFitxerEmpresaMANTC) {
        empresa.Close();
        empresa.Exclusive = false;
    }
    return correcte;
}

}  // namespace

bool ExecutaReestructuracio(int parFitxer, bool parMateixaDisposicio, const QList<TM61FilaCampExtra>& parFiles,
                            const TM61ProgresReestructuracio& parProgres, int parSegonFitxer)
{
    if (!ReestructuraFitxerMANTC(parFitxer, parMateixaDisposicio, parFiles, parProgres))
        return false;
    return parSegonFitxer < 0 || parSegonFitxer >= kNombreFitxers
           || ReestructuraFitxerMANTC(parSegonFitxer, parMateixaDisposicio, parFiles, parProgres);
}

int AcceptaCampsExtra(int parFitxer, const QList<TM61FilaCampExtra>& parFiles, const QList<TM61CampCarregat>& parCarregats,
                      const std::function<bool(int Text)>& parConfirma, int parSegonFitxer)
{
    const QString clau = QStringLiteral("C_EXTRA_") + GlobManteniment().Fitxers[size_t(parFitxer)].Nom;
    const QList<TM61FilaCampExtra> files = FilesAmbNom(parFiles);
    const auto reestructura = [&](bool parMateixaDisposicio) {
        bool correcte = false;
        ExecutaSotaFinestraProces(309, 109, false, [&] {
            correcte = ExecutaReestructuracio(parFitxer, parMateixaDisposicio, files, {}, parSegonFitxer);
        });
        return correcte;
    };
    if (parCarregats.isEmpty() || files.isEmpty()) {
        if (files.isEmpty() && parCarregats.isEmpty())
            return 6;  // nothing was there and nothing is asked for
        if (!reestructura(false))
            return 0;
        if (!parCarregats.isEmpty())
            EsborraXMLCampsExtra(clau);
        return files.isEmpty() ? 6 : 1;
    }
    const TCanviCampsExtra canvi = ComparaCampsExtra(files, parCarregats);
    if (canvi == TCanviCampsExtra::Cap)
        return 0;
    if (!parConfirma || !parConfirma(canvi == TCanviCampsExtra::Noms ? 324 : 325))
        return 0;
    if (!reestructura(canvi == TCanviCampsExtra::Noms))
        return 0;
    NetejaDefinicioCampsExtra(clau);
    return 1;
}

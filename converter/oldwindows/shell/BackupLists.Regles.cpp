#include "BackupLists.Regles.h"

#include "BackupArchive.h"
#include "BackupDestinations.h"
#include "BackupRestore.Regles.h"
#include "CodePages.h"
#include "DataServer.h"
#include "M61SGRID.Regles.h"
#include "M61TESTE.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"

#include <QDate>
#include <QFile>

#include <algorithm>

namespace {

constexpr int kTextImatgesLlista = 572;
constexpr int kTextDissenysLlista = 559;
constexpr int kTextTerminalsLlista = 575;
constexpr int kTextIncidenciesLlista = 592;
constexpr int kTextFitxerQueldaLlista = 579;
const QString kProgramaQueldaLlista = QStringLiteral("QUELDA7");

QString TexteLlista(int parNumero)
{
    return M61GLOB ? M61GLOB->Texte(parNumero) : QString();
}

bool TotDigitsLlista(const QString& parText)
{
    return !parText.isEmpty() && std::all_of(parText.begin(), parText.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// "dd/MM/yyyy" as the list shows it, "dd/MM/yy".
QString DataCurtaLlista(const QString& parData)
{
    const QStringList parts = parData.split(u'/');
    if (parts.size() == 3 && parts.at(2).size() == 4)
        return parts.at(0) + u'/' + parts.at(1) + u'/' + parts.at(2).right(2);
    return parData.left(8);
}

QDate DataDeLlista(const QString& parData)
{
    return QDate::fromString(m61sgrid::AmbSegle(parData), QStringLiteral("dd/MM/yyyy"));
}

QString DataOrdreLlista(const QString& parData)
{
    const QDate data = DataDeLlista(parData);
    return data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")) : QStringLiteral("        ");
}

QString CampOrdreLlista(const QString& parText, int parN)
{
    return m61::OmpleDreta(m61::TreuAccents(parText), parN);
}

QString LiniaOrdreLlista(const QStringList& parFila, const QStringList& parCamps)
{
    return m61sgrid::LiniaOrdenacio(parCamps.join(QString()), parFila);
}

}  // namespace

int TipusDeNomCopia(const QString& parFitxer)
{
    const QString etiqueta = parFitxer.mid(5, 2).toUpper();
    if (etiqueta == QLatin1String("II"))
        return kCopiaImatges;
    if (etiqueta == QLatin1String("IE"))
        return kCopiaImatgesEmpresa;
    if (etiqueta == QLatin1String("LL"))
        return kCopiaDissenys;
    if (etiqueta == QLatin1String("TT"))
        return kCopiaTerminals;
    if (etiqueta == QLatin1String("FF"))
        return kCopiaIncidencies;
    return parFitxer.endsWith(QLatin1String(".DIC"), Qt::CaseInsensitive) ? kCopiaComunicacions : kCopiaDades;
}

TGrupDades LlegeixCapcaleraCopia(const QString& parCarpeta, const QString& parFitxer)
{
    TGrupDades grup;
    QFile fitxer(CamiLocalExistent(parCarpeta + parFitxer));
    if (fitxer.fileName().isEmpty() || !fitxer.open(QIODevice::ReadOnly))
        return grup;
    const QString text = DescodificaCodePage(fitxer.readAll(), CodePage::Windows1252);
    const qsizetype punt = parFitxer.lastIndexOf(u'.');
    const QString base = punt < 0 ? parFitxer : parFitxer.left(punt);
    const QString etiqueta = base.mid(5, 2).toUpper();
    const QString empresaNom = etiqueta == QLatin1String("IE") ? base.right(3) : base.mid(5, 3);
    if (!empresaNom.trimmed().isEmpty())
        grup.Empresa = m61::OmpleEsquerra(empresaNom.trimmed(), 3, QStringLiteral("0"));

    QString empresa;
    QString fitxerQuelda;
    bool ambFitxerQuelda = false;
    qint64 total = 0;
    bool llistaFitxers = false;
    int posicio = 1;
    QString clau;
    QString valor;
    while (posicio < text.size()) {
        const int abans = posicio;
        LlegeixLiniaDescripcio(text, posicio, clau, valor);
        if (posicio <= abans)
            break;
        if (!llistaFitxers) {
            if (clau == QLatin1String("FICHEROS"))
                llistaFitxers = true;
            else if (clau == QLatin1String("EMPRESA"))
                empresa = valor;
            else if (clau == QLatin1String("FICHERO")) {
                fitxerQuelda = valor;
                ambFitxerQuelda = true;
            } else if (clau == QLatin1String("EJERCICIO"))
                grup.Exercici = valor.left(4);
            else if (clau == QLatin1String("FECHA"))
                grup.Data = DataCurtaLlista(valor);
            else if (clau == QLatin1String("HORA"))
                grup.Hora = QString(valor).replace(u'-', u':').left(8);
            else if (clau == QLatin1String("SUSTITUIRDOCUMENTOS"))
                grup.SubstitueixDocuments = grup.Reconstruccio = true;
            else if (clau == QLatin1String("RECONSTRUCCION"))
                grup.Reconstruccio = true;
            continue;
        }
        if (clau.isEmpty() || !TotDigitsLlista(valor))
            continue;
        if (total == 0 && grup.PrefixFitxer.isEmpty() && clau.size() > 1 && (clau.at(1) == u'_' || clau.at(1) == u'!'))
            grup.PrefixFitxer = clau.left(2);
        total += valor.toLongLong();
    }
    if (ambFitxerQuelda) {
        grup.Programa = kProgramaQueldaLlista;
        grup.EmpresaQuelda = empresa;
        grup.NomEmpresa = fitxerQuelda + (empresa.isEmpty() ? QString() : QStringLiteral(" (") + empresa + u')');
    } else {
        grup.Programa = DonaProgramaDeFitxer(parFitxer);
        grup.NomEmpresa = empresa;
        grup.PrefixFitxer.clear();
    }
    grup.Tipus = TipusDeNomCopia(parFitxer);
    switch (grup.Tipus) {
    case kCopiaDades:
        grup.Descripcio = ambFitxerQuelda ? TexteLlista(kTextFitxerQueldaLlista) + grup.NomEmpresa
                                          : grup.Empresa + u' ' + grup.NomEmpresa;
        break;
    case kCopiaImatges:
        grup.Descripcio = TexteLlista(kTextImatgesLlista);
        break;
    case kCopiaImatgesEmpresa:
        grup.Descripcio = grup.Empresa + u' ' + grup.NomEmpresa + u' ' + TexteLlista(kTextImatgesLlista);
        break;
    case kCopiaDissenys:
        grup.Descripcio = TexteLlista(kTextDissenysLlista);
        break;
    case kCopiaTerminals:
        grup.Descripcio = TexteLlista(kTextTerminalsLlista);
        break;
    case kCopiaComunicacions:
        grup.Descripcio = grup.Empresa + u' ' + grup.NomEmpresa;
        break;
    default:
        grup.Descripcio = TexteLlista(kTextIncidenciesLlista);
        break;
    }
    grup.Mida = FormataMida(total).rightJustified(7, u' ');
    return grup;
}

QStringList FilaCopia(const TGrupDades& parGrup, const QString& parFitxer)
{
    QStringList fila;
    fila << parGrup.Programa << parGrup.Descripcio.trimmed() << parGrup.Exercici << parGrup.Data << parGrup.Hora.left(5)
         << parGrup.Mida << parFitxer << QString::number(parGrup.Tipus) << parGrup.Empresa << parGrup.PrefixFitxer
         << QStringLiteral("0") << QStringLiteral("0");
    return fila;
}

bool EsCopiaMesRecent(const QList<QStringList>& parFiles, int parFila)
{
    if (parFila < 0 || parFila >= parFiles.size())
        return false;
    const QStringList& copia = parFiles.at(parFila);
    const QDate data = DataDeLlista(copia.at(kColData));
    for (int i = 0; i < parFiles.size(); ++i) {
        if (i == parFila)
            continue;
        const QStringList& altra = parFiles.at(i);
        if (altra.at(kColTipus) != copia.at(kColTipus) || altra.at(kColPrograma) != copia.at(kColPrograma)
            || altra.at(kColEmpresa) != copia.at(kColEmpresa) || altra.at(kColExercici) != copia.at(kColExercici))
            continue;
        const QDate dataAltra = DataDeLlista(altra.at(kColData));
        if (dataAltra > data || (dataAltra == data && altra.at(kColHora) > copia.at(kColHora)))
            return false;
    }
    return true;
}

void MarcaCopiesMesRecents(QList<QStringList>& parFiles)
{
    QStringList mesRecents;
    for (int i = 0; i < parFiles.size(); ++i)
        mesRecents << (EsCopiaMesRecent(parFiles, i) ? QStringLiteral("1") : QStringLiteral("0"));
    for (int i = 0; i < parFiles.size(); ++i)
        parFiles[i][kColMesRecent] = mesRecents.at(i);
}

QStringList CapcaleresDeCarpeta(const QString& parCarpeta, const QString& parExtensio)
{
    QStringList noms;
    TSearchRec registre;
    if (BuscaPrimerFitxer(parCarpeta + QStringLiteral("*.") + parExtensio, faAnyFile, registre, false) == 0) {
        do {
            if (!(registre.Attr & faDirectory))
                noms << registre.Name;
        } while (BuscaSeguentFitxer(registre, false) == 0);
    }
    TancaBuscaFitxers(registre, false);
    std::sort(noms.begin(), noms.end());
    return noms;
}

bool EsFitxerUsuari(const QString& parPrefix, const QString& parPrograma, bool parSupervisor, QChar parLletraUsuari)
{
    if (parPrograma != kProgramaQueldaLlista || parSupervisor || parPrefix.isEmpty())
        return true;
    return parPrefix.at(0).toUpper() == parLletraUsuari.toUpper();
}

bool PotRecuperarCopia(const QStringList& parFila, const QString& parCodiModul, const QString& parCodiModul2,
                       const QString& parPrograma, bool parFitxerUsuari)
{
    const QString modul = parFila.at(kColFitxer).left(2).toUpper();
    switch (parFila.at(kColTipus).toInt()) {
    case kCopiaDissenys:
        return modul == (parPrograma == QLatin1String("ZENTA7") ? parCodiModul2 : parCodiModul).toUpper();
    case kCopiaTerminals:
        return modul == parCodiModul2.toUpper();
    case kCopiaComunicacions:
        return true;
    case kCopiaIncidencies:
        return parPrograma == QLatin1String("BORKA7");
    default:
        return modul == parCodiModul.toUpper() && parFitxerUsuari;
    }
}

bool CopiaMarcable(const QStringList& parFila, const QString& parCodiModul, bool parFitxerUsuari)
{
    return parFila.at(kColTipus) == QString::number(kCopiaDades)
           && parFila.at(kColFitxer).startsWith(parCodiModul, Qt::CaseInsensitive) && parFitxerUsuari
           && parFila.at(kColMesRecent) == QLatin1String("1");
}

QString LiniaOrdreCopia(const QStringList& parFila, int parColumna)
{
    const QString programa = CampOrdreLlista(parFila.at(kColPrograma), 8);
    const QString descripcio = CampOrdreLlista(parFila.at(kColDescripcio), 53);
    const QString exercici = m61::OmpleDreta(parFila.at(kColExercici), 4, QStringLiteral("0"));
    const QString data = DataOrdreLlista(parFila.at(kColData));
    const QString hora = m61::OmpleDreta(parFila.at(kColHora), 5);
    const QString mida = m61::OmpleDreta(parFila.at(kColMida), 7);
    switch (parColumna) {
    case 1:
        return LiniaOrdreLlista(parFila, {descripcio, programa, exercici, data, hora, mida});
    case 2:
        return LiniaOrdreLlista(parFila, {exercici, data, hora, programa, descripcio, mida});
    case 3:
        return LiniaOrdreLlista(parFila, {data, hora, programa, descripcio, exercici, mida});
    case 4:
        return LiniaOrdreLlista(parFila, {hora, data, programa, descripcio, exercici, mida});
    case 5:
        return LiniaOrdreLlista(parFila, {mida, programa, descripcio, exercici, data, hora});
    default:
        return LiniaOrdreLlista(parFila, {programa, descripcio, exercici, data, hora, mida});
    }
}

QString LiniaOrdreDuplicat(const QStringList& parFila, int parColumna)
{
    const QString empresa = CampOrdreLlista(parFila.value(0), 3);
    const QString nom = CampOrdreLlista(parFila.value(1), 40);
    const QString exercici = m61::OmpleDreta(parFila.value(2), 4, QStringLiteral("0"));
    const QString data = DataOrdreLlista(parFila.value(3));
    const QString hora = m61::OmpleDreta(parFila.value(4), 5);
    const QString mida = m61::OmpleDreta(parFila.value(5), 7);
    switch (parColumna) {
    case 1:
        return LiniaOrdreLlista(parFila, {nom, empresa, exercici, data, hora, mida});
    case 2:
        return LiniaOrdreLlista(parFila, {exercici, data, hora, empresa, nom, mida});
    case 3:
        return LiniaOrdreLlista(parFila, {data, hora, empresa, nom, exercici, mida});
    case 4:
        return LiniaOrdreLlista(parFila, {hora, data, empresa, nom, exercici, mida});
    case 5:
        return LiniaOrdreLlista(parFila, {mida, empresa, nom, exercici, data, hora});
    default:
        return LiniaOrdreLlista(parFila, {empresa, nom, exercici, data, hora, mida});
    }
}

void OrdenaFiles(QList<QStringList>& parFiles, int parColumna, bool parDescendent, bool parDuplicats)
{
    QStringList linies;
    for (const QStringList& fila : parFiles)
        linies << (parDuplicats ? LiniaOrdreDuplicat(fila, parColumna) : LiniaOrdreCopia(fila, parColumna));
    m61sgrid::OrdenaLinies(linies);
    if (parDescendent)
        std::reverse(linies.begin(), linies.end());
    parFiles.clear();
    for (const QString& linia : linies)
        parFiles << m61sgrid::CellesDeLinia(linia);
}

bool EsNomDuplicat(const QString& parFitxer, const QString& parCodiModul)
{
    const QString prefix = parCodiModul.toUpper() + QStringLiteral("DUP");
    if ((parFitxer.size() != 11 && parFitxer.size() != 12) || !parFitxer.startsWith(prefix, Qt::CaseInsensitive)
        || !parFitxer.endsWith(QLatin1String(".DIR"), Qt::CaseInsensitive))
        return false;
    return TotDigitsLlista(parFitxer.mid(prefix.size(), parFitxer.size() - prefix.size() - 4));
}

QList<QStringList> FilesDuplicats(const QString& parCarpeta, const QString& parCodiModul)
{
    QStringList linies;
    for (const QString& fitxer : CapcaleresDeCarpeta(parCarpeta)) {
        if (!EsNomDuplicat(fitxer, parCodiModul))
            continue;
        const TGrupDades grup = LlegeixCapcaleraCopia(parCarpeta, fitxer);
        if (grup.Empresa.isEmpty())
            continue;
        linies << QStringList {m61::OmpleEsquerra(grup.Empresa, 3), grup.NomEmpresa, grup.Exercici, grup.Data,
                               grup.Hora.left(5), grup.Mida, grup.PrefixFitxer}
                      .join(QChar(0));
    }
    std::sort(linies.begin(), linies.end());
    QList<QStringList> files;
    for (const QString& linia : linies)
        files << linia.split(QChar(0));
    return files;
}

int FilaEmpresaActual(const QList<QStringList>& parFiles, const QString& parEmpresa)
{
    if (parEmpresa.trimmed().isEmpty())
        return -1;
    const int actual = m61::TexteAEnter(parEmpresa.trimmed());
    for (int i = 0; i < parFiles.size(); ++i)
        if (!parFiles.at(i).value(0).trimmed().isEmpty() && m61::TexteAEnter(parFiles.at(i).value(0).trimmed()) == actual)
            return i;
    return -1;
}

void EsborraFitxersCopia(const QString& parCarpeta, const QString& parNom)
{
    if (parNom.isEmpty())
        return;
    EsborraFitxersMascara(parCarpeta + parNom + QStringLiteral(".*"), false);
}

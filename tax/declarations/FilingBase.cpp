#include "FilingBase.h"

#include "CodePages.h"
#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "FilingDataValidator.h"
#include "FilingRecordHelpers.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "TX.Defs.VarTX.h"
#include "TX.Valida.Comu.h"
#include "WholeFile.h"
#include "WinPaths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int cTextAtencio = 100;
constexpr int cTextSenseDeclaracionsData = 40058;
constexpr int cTextSenseDeclaracions = 40059;
constexpr int cTextNoEscrites = 40060;
constexpr int cTextTitolModel = 40061;
constexpr int cTextFaltaEmpresa = 40062;
constexpr int cTextFitxerCreat = 40101;
constexpr int cMissatgeAvis = 0;

void Avisa(const QString& parText, const QString& parTitol, int parNumTexte)
{
    PreguntaValidacio(EntornTelematic().Pregunta, {parText, parTitol, parNumTexte, cMissatgeAvis, 4, 2});
}

QString Empresa4(int parNumero)
{
    return QStringLiteral("%1").arg(parNumero, 4, 10, QLatin1Char('0'));
}

tM72DadesDeThread& Context()
{
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context)
        throw ETXDades(QStringLiteral("No hay ninguna empresa abierta para generar el archivo de la Agencia Tributaria."));
    return *context;
}

bool TaulaTeCamp(const QString& parTaula, const QString& parCamp)
{
    tM72DadesDeThread& context = Context();
    const int index = context.QuinaTaulaEs(parTaula);
    return index >= 0 && context.Taules.at(index).DefCamps
           && context.Taules.at(index).DefCamps->IndexOf(parCamp) >= 0;
}

// The folder a Windows folder path lies in, with its trailing "\": "C:\Aeat\Lotes\Enviar\" gives "C:\Aeat\Lotes\".
QString CarpetaSuperior(const QString& parCarpeta)
{
    QString carpeta = parCarpeta;
    if (carpeta.endsWith(u'\\'))
        carpeta.chop(1);
    return carpeta.left(carpeta.lastIndexOf(u'\\') + 1);
}

// The path up to and including its second backslash: "C:\Aeat\Lotes\Enviar" gives "C:\Aeat\".
QString CarpetaArrel(const QString& parCarpeta)
{
    const qsizetype primera = parCarpeta.indexOf(u'\\');
    const qsizetype segona = primera < 0 ? -1 : parCarpeta.indexOf(u'\\', primera + 1);
    return segona < 0 ? parCarpeta : parCarpeta.left(segona + 1);
}

QString AmbBarra(const QString& parCarpeta)
{
    return parCarpeta.endsWith(u'\\') ? parCarpeta : parCarpeta + u'\\';
}

QString DDMMAA(const QDate& parData)
{
    return parData.isValid() ? parData.toString(QStringLiteral("ddMMyy")) : QStringLiteral("000000");
}

// One line of "NRC.TXT": the payment by reference number of a return of the batch.
QString LiniaNRC(const QString& parModel, const QString& parPeriode, const tTXFilaTelematic& parFila)
{
    const int exercici = ExerciciTelematic().toInt();
    const Money resultat = parFila.Import(QStringLiteral("RESULTADO"));
    const QString import = FormataImportTelematic(12, true, resultat);
    const QDate data = parFila.Data(QStringLiteral("D_FECHA"));
    return parModel + QString::number(parPeriode == QLatin1String("AN") ? exercici - 1 : exercici)
           + (parPeriode == QLatin1String("AN") ? QStringLiteral("0A") : OmpleEsquerra(parPeriode, 2, QStringLiteral("0")))
           + u'E' + (resultat.units() > 0 ? u'I' : u'D')
           + OmpleDreta(NormalitzaLletresTelematic(parFila.Text(QStringLiteral("E_NIF"))), 9)
           + OmpleDreta(parFila.Text(QStringLiteral("E_LETRAS")), 4) + OmpleDreta(parFila.Text(QStringLiteral("E_ADM_FIS")), 5)
           + import + import + u'0' + OmpleDreta(NormalitzaLletresTelematic(parFila.Text(QStringLiteral("E_IBAN_BCO"))), 20)
           + import + QStringLiteral("%1").arg(data.isValid() ? data.year() : 0, 4, 10, QLatin1Char('0'))
           + QStringLiteral("%1").arg(data.isValid() ? data.month() : 0, 2, 10, QLatin1Char('0'))
           + QStringLiteral("%1").arg(data.isValid() ? data.day() : 0, 2, 10, QLatin1Char('0'))
           + OmpleDreta(parFila.Text(QStringLiteral("D_NRC")), 22) + QString(27, u' ') + QStringLiteral("\r\n");
}

// The files of one run, built in memory and written once each when the walk is over, whole
// (written aside and moved into place): a killed run leaves every file as it was before the run
// or as the run made it, never a part of either. Each piece of a file belongs to the company
// whose return it carries (0 for the batch's own lines): the returns of a file that cannot be
// written are taken out of the other files too, and are not marked as presented.
class FitxersDeLaPassada {
public:
    explicit FitxersDeLaPassada(tTXResultatTelematic& parResultat) : fResultat(parResultat) {}

    // The return of parEmpresa, as its writer built it.
    void Afegeix(const QString& parRutaWindows, int parEmpresa, const QByteArray& parBytes)
    {
        AfegeixPeca(parRutaWindows, {parEmpresa, parBytes, true});
    }

    // A text of the batch's own files in the agency's code page, about the return of parEmpresa
    // (0: about the batch); characters it cannot hold are refused, so such a file is left
    // unwritten rather than altered.
    bool AfegeixText(const QString& parRutaWindows, int parEmpresa, const QString& parText)
    {
        try {
            AfegeixPeca(parRutaWindows, {parEmpresa, CodificaCodePage(parText, CodePage::Windows1252), false});
            return true;
        } catch (const ECodePageError& e) {
            fResultat.Motius << QStringLiteral("%1: %2").arg(QFileInfo(winpaths::toLocal(parRutaWindows)).fileName(),
                                                              e.Missatge());
            return false;
        }
    }

    // Writes the files of the returns first, then those about them (payment lines, control
    // file) without the lines of returns whose file failed; a file about returns that all
    // failed is not written. Answers the companies whose returns are in no written file.
    QSet<int> Desa()
    {
        QSet<int> fallides;
        for (const bool deDeclaracions : {true, false})
            for (const Fitxer& fitxer : fFitxers)
                if (fitxer.DeDeclaracions() == deDeclaracions)
                    DesaFitxer(fitxer, fallides);
        return fallides;
    }

private:
    struct Peca {
        int Empresa = 0;
        QByteArray Bytes;
        bool EsDeclaracio = false;
    };
    struct Fitxer {
        QString Local;
        QList<Peca> Peces;
        bool DeDeclaracions() const
        {
            return std::any_of(Peces.begin(), Peces.end(), [](const Peca& p) { return p.EsDeclaracio; });
        }
    };

    void AfegeixPeca(const QString& parRutaWindows, Peca parPeca)
    {
        // A Windows path's local one is looked up on the disk: once for each path of the run,
        // not for each return of a batch in one file.
        auto coneguda = fIndexRutes.constFind(parRutaWindows);
        if (coneguda == fIndexRutes.cend()) {
            const QString local = winpaths::toLocal(parRutaWindows);
            const auto fitxer =
                std::find_if(fFitxers.begin(), fFitxers.end(), [&](const Fitxer& f) { return f.Local == local; });
            const std::size_t index = std::size_t(fitxer - fFitxers.begin());
            if (fitxer == fFitxers.end())
                fFitxers.push_back(Fitxer{local, {}});
            coneguda = fIndexRutes.insert(parRutaWindows, index);
        }
        fFitxers[*coneguda].Peces.append(std::move(parPeca));
    }

    void DesaFitxer(const Fitxer& parFitxer, QSet<int>& parFallides)
    {
        QByteArray bytes;
        QList<int> empreses;
        bool deFallides = false;
        for (const Peca& peca : parFitxer.Peces) {
            if (peca.Empresa != 0 && parFallides.contains(peca.Empresa)) {
                deFallides = true;
                continue;
            }
            bytes += peca.Bytes;
            if (peca.Empresa != 0)
                empreses << peca.Empresa;
        }
        if (deFallides && empreses.isEmpty())
            return;
        QString error;
        QDir().mkpath(QFileInfo(parFitxer.Local).absolutePath());
        if (ReplaceWholeFile(parFitxer.Local, bytes, &error)) {
            fResultat.Fitxers << parFitxer.Local;
            return;
        }
        if (!parFitxer.DeDeclaracions()) {
            fResultat.Motius << QStringLiteral("%1: %2").arg(QFileInfo(parFitxer.Local).fileName(), error);
            return;
        }
        for (int empresa : empreses) {
            if (parFallides.contains(empresa))
                continue;
            parFallides << empresa;
            fResultat.Motius << QStringLiteral("Empresa %1: %2.").arg(Empresa4(empresa), error);
        }
    }

    tTXResultatTelematic& fResultat;
    std::vector<Fitxer> fFitxers;
    QHash<QString, std::size_t> fIndexRutes;  // Windows path, its file in fFitxers
};

// The company columns the run itself reads (the data check, the payment lines); the writers
// read their whole rows again, a batch at a time.
QStringList ColumnesEmpresaDeLaPassada()
{
    QStringList columnes;
    for (const char* camp : {"E_NUMERO", "E_NIF", "E_NOMBRE", "E_TELEFONO", "E_NIF_REP", "E_REPNOMBR", "E_ADM_FIS",
                             "E_DOM_FIS", "E_LOC_FIS", "E_LETRAS", "E_IBAN_BCO"})
        if (TaulaTeCamp(QStringLiteral("TXEMP"), QLatin1String(camp)))
            columnes << QLatin1String(camp);
    return columnes;
}

QString SQLSeleccio(const QString& parModel, const tTXOpcionsTelematic& parOpcions, bool parTeData, bool parEsLots,
                    bool parTeEmpresa, bool parTePag)
{
    const QString taula = QStringLiteral("TX") + parModel;
    QString sql = QStringLiteral("SELECT ") + ColumnesEmpresaDeLaPassada().join(u',') + QStringLiteral(",D_FECHA,D_NUM_DEC");
    if (parTePag)
        sql += QStringLiteral(",D_IBAN,D_NRC,D_PAG");
    if (parEsLots) {
        QString tipus;
        QString caselles;
        DonaCasellaResultatModel(parModel, tipus, caselles);
        sql += u',' + (caselles.isEmpty() ? QStringLiteral("0") : caselles) + QStringLiteral(" AS RESULTADO ");
    }
    sql += QStringLiteral(" FROM TXEMP JOIN ") + taula + QStringLiteral(" ON (E_NUMERO=D_EMPRESA) AND (D_PERIODO=:PERIODO) AND ");
    if (parOpcions.Declaraciones != QLatin1String("C"))
        sql += QStringLiteral("(D_NUM_DEC=0)");
    else if (parTeData)
        sql += QStringLiteral("(D_NUM_DEC>0)");
    else
        sql += QStringLiteral("(D_NUM_DEC>0) AND (D_NUM_DEC=(SELECT MAX(D_NUM_DEC) FROM ") + taula
               + QStringLiteral(" TXCOP WHERE (TXCOP.D_EMPRESA=") + taula
               + QStringLiteral(".D_EMPRESA) AND (TXCOP.D_PERIODO=:PERIODO) AND (TXCOP.D_FECHA IS NOT NULL))) ");
    sql += QStringLiteral(" WHERE ") + (parTeEmpresa ? QStringLiteral("(E_NUMERO=:EMPRESA)") : QStringLiteral("(1=1)"));
    sql += parTeData ? QStringLiteral(" AND (NOT (D_FECHA IS NULL)) AND (D_FECHA=:FECHA)")
                     : QStringLiteral(" AND (NOT (D_FECHA IS NULL))");
    if (parEsLots && parTePag)
        sql += parOpcions.FormaPago == QLatin1String("N") ? QStringLiteral(" AND (D_PAG='N') ")
                                                          : QStringLiteral(" AND (D_PAG='C') ");
    const QString presentacio = QStringLiteral("E_") + parModel + QStringLiteral("_PRE");
    if (parOpcions.EsImpressioViaWebAEAT) {
        if (parModel != QLatin1String("340"))
            sql += QStringLiteral(" AND ((") + presentacio + QStringLiteral("='P') OR (") + presentacio + QStringLiteral("='X')) ");
    } else {
        // A NULL presentation mode is no "P": such companies file as usual.
        sql += QStringLiteral(" AND ((") + presentacio + QStringLiteral(" IS NULL) OR (") + presentacio
               + QStringLiteral("<>'P')) ");
    }
    return sql + QStringLiteral(" ORDER BY E_NUMERO");
}

QList<tTXFilaTelematic> LlegeixFiles(DbConnection& parConnexio, const QString& parSQL, const tM72Opcions& parParams)
{
    QList<tTXFilaTelematic> files;
    auto query = parConnexio.Open(parSQL, parParams);
    std::shared_ptr<tTXFilaTelematic::Noms> noms;
    while (query->Next()) {
        if (!noms)
            noms = tTXFilaTelematic::NomsDeQuery(*query);
        files << tTXFilaTelematic(noms, query->Values());
    }
    return files;
}

// The writers' rows of the run's returns, read for a batch of companies at a time (those of
// the selection from a return on): a few statements for a run of many companies instead of
// one each. For a writer that asks its columns by name, the batches after the first read only
// the columns asked so far; a row asked another one reads the rest of its batch whole once.
class DeclaracionsDeLaPassada {
public:
    DeclaracionsDeLaPassada(DbConnection& parConnexio, const QString& parModel, const QString& parPeriode,
                            bool parComplementaries, const QList<tTXFilaTelematic>& parSeleccio,
                            bool parColumnesPreguntades)
        : fConnexio(parConnexio), fModel(parModel), fPeriode(parPeriode), fComplementaries(parComplementaries),
          fSeleccio(parSeleccio), fColumnesPreguntades(parColumnesPreguntades)
    {
    }

    // The row of the selection's return at parIndex; null when its declaration is not there.
    const tTXFilaTelematic* Fila(qsizetype parIndex)
    {
        const int empresa = Empresa(parIndex);
        if (parIndex < fInici || parIndex >= fFi)
            LlegeixLot(parIndex);
        const std::pair<int, int> clau{empresa, Numero(parIndex)};
        if (const auto sencera = fSenceres.constFind(clau); sencera != fSenceres.cend())
            return &*sencera;
        const auto fila = fFiles.constFind(clau);
        return fila == fFiles.cend() ? nullptr : &*fila;
    }

private:
    // Enough for few statements in a large run, few enough rows in memory at once.
    static constexpr qsizetype cLot = 250;
    // The first companies, read whole, tell which columns the writer asks.
    static constexpr qsizetype cPrimerLot = 50;

    int Empresa(qsizetype parIndex) const { return int(fSeleccio.at(parIndex).Enter(QStringLiteral("E_NUMERO"))); }
    int Numero(qsizetype parIndex) const
    {
        return fComplementaries ? int(fSeleccio.at(parIndex).Enter(QStringLiteral("D_NUM_DEC"))) : 0;
    }

    void LlegeixLot(qsizetype parIndex)
    {
        AprenPreguntades();
        fInici = parIndex;
        fFi = std::min(parIndex + (fColumnesPreguntades && !fTots ? cPrimerLot : cLot), fSeleccio.size());
        fSenceres.clear();
        if (!fTots || !fColumnesPreguntades) {
            fFiles = LlegeixSenceres();
            if (fColumnesPreguntades && !fFiles.isEmpty()) {
                const tTXNomsFila& noms = *fFiles.cbegin()->IndexNoms();
                QSet<QString> tots;
                for (const QString& nom : noms.Tots())
                    tots.insert(nom);
                fTots = std::make_shared<const QSet<QString>>(std::move(tots));
                fRepetits.clear();
                for (const QString& nom : noms.Tots())
                    if (noms.Repetit(nom))
                        fRepetits.insert(nom);
            }
            return;
        }
        // A name of both tables reads as the return's, the last of the whole statement.
        QStringList columnes;
        for (const QString& nom : std::as_const(fPreguntades))
            columnes << (fRepetits.contains(nom) ? QStringLiteral("TX") + fModel + u'.' + nom : nom);
        columnes.sort();
        fFiles = LlegeixDeclaracionsTelematic(fConnexio, fModel, fPeriode, fComplementaries, Empresa(fInici),
                                              Empresa(fFi - 1), columnes);
        for (auto i = fFiles.begin(); i != fFiles.end(); ++i)
            i->PosaCompleta(fTots, [this, clau = i.key()] { return Sencera(clau); });
    }

    QHash<std::pair<int, int>, tTXFilaTelematic> LlegeixSenceres()
    {
        QHash<std::pair<int, int>, tTXFilaTelematic> files = LlegeixDeclaracionsTelematic(
            fConnexio, fModel, fPeriode, fComplementaries, Empresa(fInici), Empresa(fFi - 1));
        if (fColumnesPreguntades && !files.isEmpty())
            files.cbegin()->IndexNoms()->NotaPreguntats();
        return files;
    }

    // The whole row of a narrower one of this batch: the batch's rows read whole once.
    std::optional<tTXFilaTelematic> Sencera(const std::pair<int, int>& parClau)
    {
        if (fSenceres.isEmpty())
            fSenceres = LlegeixSenceres();
        const auto fila = fSenceres.constFind(parClau);
        return fila == fSenceres.cend() ? std::nullopt : std::optional<tTXFilaTelematic>(*fila);
    }

    // The columns the writer asked of the rows read whole so far.
    void AprenPreguntades()
    {
        if (!fColumnesPreguntades)
            return;
        for (const auto* files : {&fFiles, &fSenceres})
            if (!files->isEmpty() && files->cbegin()->IndexNoms())
                for (const QString& nom : files->cbegin()->IndexNoms()->Preguntats())
                    fPreguntades.insert(nom);
    }

    DbConnection& fConnexio;
    QString fModel;
    QString fPeriode;
    bool fComplementaries;
    const QList<tTXFilaTelematic>& fSeleccio;
    const bool fColumnesPreguntades;
    qsizetype fInici = 0;
    qsizetype fFi = 0;
    QHash<std::pair<int, int>, tTXFilaTelematic> fFiles;
    // The rows of the batch read whole for a row that asked a column not read.
    QHash<std::pair<int, int>, tTXFilaTelematic> fSenceres;
    std::shared_ptr<const QSet<QString>> fTots;  // every column of the whole statement
    QSet<QString> fRepetits;
    QSet<QString> fPreguntades;
};

// A caller's buffer taken back to the size it had.
void TornaAMida(QBuffer& parBuffer, qint64 parMida)
{
    parBuffer.buffer().truncate(parMida);
    parBuffer.seek(parMida);
}

// The records written by parEscriu reach the caller's device whole or not at all. A buffer the
// caller appends to takes them as they come, and is cut back to where it stood when they are
// refused; any other device gets them in one write once they are complete, as a file of the
// caller's must never hold half a declaration.
bool EscriuSencera(QIODevice& parDesti, const std::function<bool(QIODevice&)>& parEscriu)
{
    auto* buffer = qobject_cast<QBuffer*>(&parDesti);
    if (buffer && buffer->isWritable() && buffer->pos() == buffer->size()) {
        const qint64 mida = buffer->size();
        bool escrita = false;
        try {
            escrita = parEscriu(*buffer);
        } catch (...) {
            TornaAMida(*buffer, mida);
            throw;
        }
        if (!escrita)
            TornaAMida(*buffer, mida);
        return escrita;
    }
    QBuffer propi;
    propi.open(QIODevice::WriteOnly);
    return parEscriu(propi) && EscriuTotTelematic(parDesti, propi.data());
}

}  // namespace

tTXTipusDefinicio TipusProcesDeNomClasse(const QString& parNomClasse)
{
    const QString tipus = parNomClasse.mid(3, 2).toUpper();
    if (tipus == QLatin1String("TE"))
        return tfDec_TelematicDirecte;
    if (tipus == QLatin1String("LE"))
        return tfDec_TelematicLotsDirecte;
    if (tipus.startsWith(u'L'))
        return tfDec_TelematicLots;
    return tfDec_Telematic;
}

QString tTXABSTF::Model() const
{
    return CaractersDreta(NomClasse(), 3);
}

QString tTXABSTF::DonaIdentificadorFormulari(const QString&) const
{
    return QString();
}

bool tTXABSTF::GravaTelematic(const QString& parPeriode, bool parEsComplementariaoSustitutiva, int parNumeroDeclaracio,
                              bool parEsPerPredeclaracio, int parNumEmpresaOrigen, QIODevice& parStreamDesti,
                              QString* parMotiu) const
{
    std::optional<tTXFilaTelematic> fila;
    try {
        fila = LlegeixDeclaracioTelematic(Context().ConnexioEmpresa(), Model(), parPeriode,
                                          parEsComplementariaoSustitutiva, parNumeroDeclaracio, parNumEmpresaOrigen);
    } catch (const DbEngineError&) {
        throw;
    } catch (const EM72Error& e) {
        if (parMotiu)
            *parMotiu = e.Missatge();
        return false;
    }
    return fila && GravaFilaTelematic(*fila, parPeriode, parEsPerPredeclaracio, parNumEmpresaOrigen, parStreamDesti,
                                      parMotiu);
}

bool tTXABSTF::GravaFilaTelematic(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                  bool parEsPerPredeclaracio, int parNumEmpresaOrigen, QIODevice& parStreamDesti,
                                  QString* parMotiu) const
{
    try {
        if (EscriuSencera(parStreamDesti, [&](QIODevice& parDesti) {
                return EscriuDeclaracio(parFila, parPeriode, parEsPerPredeclaracio, parDesti);
            }))
            return true;
        if (parMotiu)
            *parMotiu = QStringLiteral("Empresa %1: no se ha podido escribir el archivo (%2).")
                            .arg(Empresa4(parNumEmpresaOrigen), parStreamDesti.errorString());
    } catch (const DbEngineError&) {
        // The database failing under the run ends it: a batch without the returns it could not
        // read would replace the earlier whole one.
        throw;
    } catch (const EM72Error& e) {
        // The writer answers false and the run lists the company; the reason goes with it.
        if (parMotiu)
            *parMotiu = e.Missatge();
    }
    return false;
}

bool tTXABSTF::EscriuDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode, bool parEsPerPredeclaracio,
                                QIODevice& parDesti) const
{
    return EscriuTotTelematic(parDesti, ConstrueixDeclaracio(parFila, parPeriode, parEsPerPredeclaracio));
}

void tTXABSTF::DonaNomDeclarant(const tTXFilaTelematic& parFila, QString& parCognoms, QString& parNom)
{
    const QString nomFiscal = parFila.Text(QStringLiteral("E_NOM_FIS"));
    const QString nom = NormalitzaLletresTelematic(nomFiscal.trimmed().isEmpty() ? parFila.Text(QStringLiteral("E_NOMBRE"))
                                                                                 : nomFiscal);
    if (EsNIFPersonaFisica(parFila.Text(QStringLiteral("E_NIF")))) {
        const qsizetype coma = nom.indexOf(u',');
        parCognoms = coma < 0 ? QString() : NetejaTexteTelematic(nom.left(coma), 0);
        parNom = NetejaTexteTelematic(coma < 0 ? nom.trimmed() : nom.mid(coma + 1).trimmed(), 1);
    } else {
        parCognoms = NetejaTexteTelematic(nom, 1);
        parNom.clear();
    }
}

QString tTXABSTF::DonaNomRepresentant(const tTXFilaTelematic& parFila)
{
    QString nom = parFila.Text(QStringLiteral("E_REPNOMBR"));
    if (nom.trimmed().isEmpty()) {
        nom = parFila.Text(QStringLiteral("E_PERSONA"));
        if (nom.startsWith(u'-'))
            nom = nom.mid(1, 39);
    }
    return NormalitzaLletresTelematic(nom);
}

QString ExerciciTelematic()
{
    return Context().ValorINI(QStringLiteral("I_EJERCIC")).toString().trimmed();
}

QString NomFitxerTelematic(const tTXABSTF& parEscriptor, const tTXOpcionsTelematic& parOpcions)
{
    const QString model = parEscriptor.Model();
    const tTXTipusDefinicio tipus = parEscriptor.TipusProces();
    if (tipus == tfDec_TelematicLots || tipus == tfDec_TelematicLotsDirecte)
        return model + (parOpcions.FormatoGrabacion == QLatin1String("M") ? QString() : QStringLiteral("eeee"))
               + QStringLiteral(".TXT");
    const QString empresa = parOpcions.NumeroEmpresa.trimmed();
    return model + (empresa.isEmpty() ? QStringLiteral("eeee") : OmpleEsquerra(empresa, 4, QStringLiteral("0")))
           + QStringLiteral(".TXT");
}

QString AdrecaPresentacioLots(const QString& parModel, bool parModeTest)
{
    const char* variable = parModeTest ? "TAXORA_HOST_LOTS_AEAT_TEST" : "TAXORA_HOST_LOTS_AEAT";
    QString host = qEnvironmentVariable(variable).trimmed();
    if (host.isEmpty())
        host = parModeTest ? QStringLiteral("prewww2.aeat.es") : QStringLiteral("www2.agenciatributaria.gob.es");
    return QStringLiteral("https://") + host
           + QStringLiteral("/static_files/common/internet/dep/aplicaciones/ov/porlotif.html?mod=") + parModel;
}

tTXResultatTelematic ExecutaTelematic(const tTXABSTF& parEscriptor, tTXOpcionsTelematic parOpcions,
                                      const std::function<QDateTime()>& parAra)
{
    tTXResultatTelematic resultat;
    const QString model = parEscriptor.Model();
    const tTXTipusDefinicio tipus = parEscriptor.TipusProces();
    const bool esLots = tipus == tfDec_TelematicLots || tipus == tfDec_TelematicLotsDirecte;
    const QString titolModel = TexteValidacio(cTextTitolModel, {model});

    if (tipus == tfDec_TelematicDirecte) {
        if (parOpcions.NumeroEmpresa.trimmed().isEmpty()) {
            Avisa(TexteValidacio(cTextFaltaEmpresa), TexteValidacio(cTextAtencio), cTextFaltaEmpresa);
            return resultat;
        }
        parOpcions.NombreArchivoDestino = NomFitxerTelematic(parEscriptor, parOpcions);
        parOpcions.CarpetaDestino = DonaCarpetaAEAT();
    }
    if (esLots) {
        for (const char* carpeta : {"C:\\Aeat\\", "C:\\Aeat\\Lotes\\", "C:\\Aeat\\Lotes\\Enviar\\"})
            QDir().mkpath(winpaths::toLocal(QString::fromLatin1(carpeta)));
        if (parOpcions.CarpetaDestino.trimmed().isEmpty())
            parOpcions.CarpetaDestino = QStringLiteral("C:\\Aeat\\Lotes\\Enviar");
    } else if (parOpcions.CarpetaDestino.trimmed().isEmpty()) {
        parOpcions.CarpetaDestino = QStringLiteral("C:\\AEAT\\");
    }
    const QString carpeta = AmbBarra(parOpcions.CarpetaDestino);

    const QString periode = OmpleEsquerra(parOpcions.Periodo.trimmed(), 2, QStringLiteral("0"));
    const QString empresa = parOpcions.NumeroEmpresa.trimmed();
    const QDate data = parOpcions.Fecha.trimmed().isEmpty() ? QDate() : TexteADataSegur(parOpcions.Fecha).date();
    const bool complementaries = parOpcions.Declaraciones == QLatin1String("C");
    const QString taula = QStringLiteral("TX") + model;
    const bool tePag = TaulaTeCamp(taula, QStringLiteral("D_PAG"));
    const bool teNRC = TaulaTeCamp(taula, QStringLiteral("D_NRC"));
    const bool teIBAN = TaulaTeCamp(taula, QStringLiteral("D_IBAN"));
    // Printing the official form only writes the file: nothing has been presented yet.
    const bool nomesImprimeix = parOpcions.EsImpressioViaWebAEAT || parOpcions.ParaImprimirPreDeclaracio;

    tM72Opcions params;
    params.fPosaValorOpcio(QStringLiteral("PERIODO"), periode);
    if (!empresa.isEmpty())
        params.fPosaValorOpcio(QStringLiteral("EMPRESA"), TexteAEnter(empresa));
    if (data.isValid())
        params.fPosaValorOpcio(QStringLiteral("FECHA"), data);
    DbConnection& connexio = Context().ConnexioEmpresa();
    const QList<tTXFilaTelematic> files =
        LlegeixFiles(connexio, SQLSeleccio(model, parOpcions, data.isValid(), esLots, !empresa.isEmpty(), tePag), params);
    if (files.isEmpty()) {
        const int text = data.isValid() ? cTextSenseDeclaracionsData : cTextSenseDeclaracions;
        Avisa(TexteValidacio(text), TexteValidacio(cTextAtencio), text);
        return resultat;
    }

    tM72DadesTelematic validador;
    validador.CalMostrarEmpresa = true;
    // No file can carry a declarant without a NIF: its warning ends the run whatever the answer.
    bool senseNIF = false;
    for (const tTXFilaTelematic& fila : files) {
        senseNIF = senseNIF || fila.Text(QStringLiteral("E_NIF")).trimmed().isEmpty();
        validador.NumEmpresa = fila.Text(QStringLiteral("E_NUMERO"));
        validador.NifEmpresa = fila.Text(QStringLiteral("E_NIF"));
        validador.NomEmpresa = fila.Text(QStringLiteral("E_NOMBRE"));
        validador.TelefonEmpresa = fila.Text(QStringLiteral("E_TELEFONO"));
        validador.NifRepresentant = fila.Text(QStringLiteral("E_NIF_REP"));
        validador.NomRepresentant = fila.Text(QStringLiteral("E_REPNOMBR"));
        validador.AdmHisenda = fila.Text(QStringLiteral("E_ADM_FIS"));
        validador.DomiciliFiscal = fila.Text(QStringLiteral("E_DOM_FIS"));
        validador.CPiLocalitatFiscal = fila.Text(QStringLiteral("E_LOC_FIS"));
        validador.ValidaDadesBasiques();
    }
    if (validador.MostraAvisos(0) || senseNIF) {
        resultat.Cancellat = true;
        return resultat;
    }

    const QDateTime ara = parAra ? parAra() : QDateTime::currentDateTime();
    const int posicioTaula = Context().QuinaTaulaEs(taula);
    const bool perNRC = esLots && tePag && parOpcions.FormaPago == QLatin1String("N");
    FitxersDeLaPassada fitxers(resultat);
    QString nomLot;
    bool algunaEscrita = false;
    auto noEscrita = [&](int parEmpresa) { resultat.EmpresesNoEscrites << Empresa4(parEmpresa); };
    // The returns built, to be marked as presented once their files are in place.
    QList<std::pair<int, int>> escrites;  // company, declaration number

    DeclaracionsDeLaPassada declaracions(connexio, model, periode, complementaries, files,
                                         parEscriptor.LlegeixColumnesPreguntades());
    for (qsizetype index = 0; index < files.size(); ++index) {
        const tTXFilaTelematic& fila = files.at(index);
        const int numEmpresa = int(fila.Enter(QStringLiteral("E_NUMERO")));
        const int numDeclaracio = int(fila.Enter(QStringLiteral("D_NUM_DEC")));
        if (esLots && tePag) {
            const bool passa = perNRC ? (!teNRC || !fila.Text(QStringLiteral("D_NRC")).trimmed().isEmpty())
                                      : (fila.Text(QStringLiteral("D_PAG")) == QLatin1String("C")
                                         && (!teIBAN || (!fila.Text(QStringLiteral("D_IBAN")).trimmed().isEmpty()
                                                         && fila.Text(QStringLiteral("D_IBAN")).trimmed() != QLatin1String("0"))));
            if (!passa) {
                noEscrita(numEmpresa);
                continue;
            }
        }

        QString ruta;
        const bool perLot = esLots && parOpcions.FormatoGrabacion != QLatin1String("M");
        if (esLots && !perLot) {
            ruta = carpeta + model + QStringLiteral(".TXT");
        } else if (perLot) {
            nomLot = model + u'-' + DDMMAA(data) + u'-' + DDMMAA(ara.date()) + u'-'
                     + ara.time().toString(QStringLiteral("H:mm:ss")).left(5).remove(u':') + u'\\';
            ruta = carpeta + nomLot + model + Empresa4(numEmpresa) + QStringLiteral(".TXT");
        } else {
            ruta = carpeta + model + Empresa4(numEmpresa) + QStringLiteral(".TXT");
        }

        // The declaration is built whole before its file is touched: a refused one leaves the
        // file as it was.
        QBuffer declaracio;
        declaracio.open(QIODevice::WriteOnly);
        QString motiu;
        const tTXFilaTelematic* filaDeclaracio = declaracions.Fila(index);
        const bool escrita = filaDeclaracio
                             && parEscriptor.GravaFilaTelematic(*filaDeclaracio, periode,
                                                                parOpcions.ParaImprimirPreDeclaracio, numEmpresa,
                                                                declaracio, &motiu);
        if (escrita) {
            fitxers.Afegeix(ruta, numEmpresa, declaracio.data());
            escrites.append({numEmpresa, numDeclaracio});
        } else {
            noEscrita(numEmpresa);
            if (!motiu.isEmpty())
                resultat.Motius << motiu;
        }
        if (esLots) {
            algunaEscrita = true;
            // A payment line only for a return that is in the batch.
            if (perNRC && escrita)
                fitxers.AfegeixText(CarpetaArrel(carpeta) + QStringLiteral("NRC.TXT"), numEmpresa,
                                    LiniaNRC(model, periode, fila));
        }
    }

    if (esLots && parOpcions.FormatoGrabacion != QLatin1String("M") && !nomLot.isEmpty()) {
        const QString superior = CarpetaSuperior(carpeta);
        QStringList linies = {NormalitzaLletresTelematic(Context().ValorINI(QStringLiteral("I_NIF_PRES")).toString().trimmed()),
                              carpeta + nomLot,
                              perNRC ? CarpetaArrel(carpeta) + QStringLiteral("NRC.TXT") : QString()};
        for (const char* sub : {"ACEPTADAS\\", "RECHAZADAS\\", "RESUMEN\\", "ACEPTADOS\\", "RECHAZADOS\\"})
            linies << superior + QString::fromLatin1(sub) + nomLot;
        linies << superior + QStringLiteral("NOTRATABLES\\") << superior + QStringLiteral("LOG\\") + nomLot;
        fitxers.AfegeixText(superior + QStringLiteral("lotes") + model + QStringLiteral(".TXT"), 0,
                            linies.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }

    // The files replace the older ones once, whole; the returns they carry are marked as
    // presented in one commit right after, so that a run killed before it leaves them to be
    // filed again and never marks a return whose file is not there.
    const QSet<int> fallides = fitxers.Desa();
    {
        // By declaration number, each number's companies marked a batch at a time.
        QMap<int, QList<int>> presentades;
        for (const auto& [numEmpresa, numDeclaracio] : escrites) {
            if (fallides.contains(numEmpresa)) {
                noEscrita(numEmpresa);
                continue;
            }
            ++resultat.Escrites;
            presentades[numDeclaracio] << numEmpresa;
        }
        if (!nomesImprimeix && parOpcions.MarcaPresentades && !presentades.isEmpty()) {
            DbTransactionScope transaccio(connexio);
            for (auto i = presentades.cbegin(); i != presentades.cend(); ++i)
                MarcaDeclaracionsPresentades(posicioTaula, periode, i.key(), i.value());
            transaccio.Commit();
        }
    }
    std::sort(resultat.EmpresesNoEscrites.begin(), resultat.EmpresesNoEscrites.end());

    if (!resultat.EmpresesNoEscrites.isEmpty()) {
        QString text = TexteValidacio(cTextNoEscrites, {resultat.EmpresesNoEscrites.join(u',')});
        if (!resultat.Motius.isEmpty())
            text += QStringLiteral("\r\n") + resultat.Motius.join(QStringLiteral("\r\n"));
        Avisa(text, titolModel, cTextNoEscrites);
    }

    if (tipus == tfDec_TelematicDirecte) {
        const QString ruta = parOpcions.CarpetaDestino + parOpcions.NombreArchivoDestino;
        // Only a file this run wrote goes to the agency: an older one of the same name is left as
        // it was, never submitted in its place.
        if (resultat.Fitxers.contains(winpaths::toLocal(ruta))) {
            Avisa(TexteValidacio(cTextFitxerCreat, {ruta}), titolModel, cTextFitxerCreat);
            const QString adreca =
                ObrePaginaPresentacioAEAT(parEscriptor.DonaIdentificadorFormulari(ruta), parOpcions.NombreArchivoDestino);
            if (!adreca.isEmpty()) {
                ObreDocumentAmbShell(adreca);
                resultat.AdrecaOberta = adreca;
            }
        }
    } else if (tipus == tfDec_TelematicLotsDirecte && algunaEscrita) {
        resultat.AdrecaOberta = AdrecaPresentacioLots(model, EsModeTest());
        ObreDocumentAmbShell(resultat.AdrecaOberta);
    }
    return resultat;
}

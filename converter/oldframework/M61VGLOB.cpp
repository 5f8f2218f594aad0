/*
 * Holds the framework's one global object and the helpers that work on it: start-up switches,
 * shared tables, language sets, folder paths, user data, record locking and conversion of a
 * company's tables. CreaM61GLOB has to run first, because many helpers read M61GLOB without
 * testing it, and AlliberaM61GLOB ends its life. Folders, module and company codes are set on the
 * object and later read by the path and table helpers. Windows are reached through callbacks
 * stored in the object, and an operation runs directly when no process window is hooked in.
 */
#include "M61VGLOB.h"

#include "DataServer.h"
#include "NtxConversion.h"
#include "OldMessages.h"
#include "LanguageTexts.h"
#include "M61TAULA.h"
#include "OldUtilities.h"
#include "OperationAccess.h"
#include "OperationsLog.h"
#include "TableList.h"
#include "TimingWindows.h"

#include <QCoreApplication>
#include <QDomImplementation>
#include <QFileInfo>

// Does not own the object: moduleGlobal does. It is null until CreaM61GLOB and again from
// AlliberaM61GLOB on.
TM61GLOB* M61GLOB = nullptr;

namespace {

std::unique_ptr<TM61GLOB>& moduleGlobal()
{
    static std::unique_ptr<TM61GLOB> modul;
    return modul;
}

QChar UnitatDe(const QString& parCami)
{
    // A null character means that the path has no drive, that is, no colon in second place. Upper
    // case lets callers compare drives directly.
    return parCami.size() > 1 && parCami.at(1) == ':' ? parCami.at(0).toUpper() : QChar();
}

QString AmbBarraFinal(QString parCami)
{
    // Blanks are ignored only for the test and stay in the path. An empty path would become "\",
    // which is why the two route converters return early on one.
    if (!parCami.trimmed().endsWith('\\'))
        parCami += '\\';
    return parCami;
}

}  // namespace

// Switches are compared in upper case and unknown ones are ignored. This runs before CreaM61GLOB
// sets M61GLOB, so nothing called from here may count on finding the new object there.
TM61GLOB::TM61GLOB(const QStringList& parArguments, int parAmpladaPantalla, int parAlcadaPantalla)
    : Arguments(parArguments)
{
    for (const QString& argument : parArguments) {
        const QString text = argument.toUpper();
        if (text == QLatin1String("/NOTHREADS"))
            Indicadors |= kIndSenseFils;
        else if (text == QLatin1String("/AUDIOVISUAL"))
            Indicadors |= kIndAudiovisual;
        else if (text == QLatin1String("/1024")) {
            // Both sizes must be strictly larger: 1280 x 1024 sets the flag, while 1024 x 768 and
            // 1280 x 768 do not.
            if (parAmpladaPantalla > 1024 && parAlcadaPantalla > 768)
                Indicadors |= kInd1024;
        } else if (text == QLatin1String("/NOTESTMODULOS"))
            Indicadors |= kIndSenseTestModuls;
        else if (text.left(8) == QLatin1String("/CONTAB:"))
            Indicadors |= kIndContab;
        else if (text == QLatin1String("/PDA480"))
            Indicadors |= kIndPDA480;
        else if (text == QLatin1String("/COLOR16"))
            Indicadors |= kIndColor16;
        else if (text.left(11) == QLatin1String("/IMPRENOXP:"))
            ImpressoraSenseFormulari = text.mid(11);
        else if (text.left(13) == QLatin1String("/MODOTEXTOOEM"))
            ModeTextOEM = true;
    }
    CarpetaEmpresa = DonaCarpetaInstallacio();
    DataTreball = QDateTime(QDate::currentDate(), QTime());
    CarpetaDadesComunes = DonaCarpetaInstallacio() + QStringLiteral("DATOS\\");
    CodisIdioma = {QStringLiteral("ES"), QStringLiteral("CA"), QString(), QString(), QString(), QString()};
    Idioma = std::make_unique<TM61Idioma>();
    IdiomaSegon = std::make_unique<TM61Idioma>();
    for (auto& idioma : fIdiomesInforme)
        idioma = std::make_unique<TM61Idioma>();
    Alias = {{QStringLiteral("INI"), true}, {QStringLiteral("INW"), false}};
    // Idioma is looked up at each call, so a language set that replaces it later is used at once.
    OnLlegeixTexte = [this](int parNumero) { return Idioma->LlegeixText(parNumero); };
}

// An index outside 1 to 3 falls back to the first language, and so does 3 unless the file module
// is "KV", "LG" or "VQ". The reference is valid until PosaIdiomaIndex replaces that slot.
TM61Idioma& TM61GLOB::DonaIdiomaIndex(int parIndex)
{
    if (parIndex < 1 || parIndex > 3)
        parIndex = 1;
    if (parIndex == 3 && CodiModulFitxers != u"KV" && CodiModulFitxers != u"LG" && CodiModulFitxers != u"VQ")
        parIndex = 1;
    return *fIdiomesInforme[size_t(parIndex - 1)];
}

// Unlike DonaIdiomaIndex, this stores into slot 3 whatever the module is. A null pointer is
// ignored, so the slots filled by the constructor stay usable; an index out of range replaces the
// first language.
void TM61GLOB::PosaIdiomaIndex(int parIndex, std::unique_ptr<TM61Idioma> parIdioma)
{
    if (parIndex < 1 || parIndex > 3)
        parIndex = 1;
    if (parIdioma)
        fIdiomesInforme[size_t(parIndex - 1)] = std::move(parIdioma);
}

TM61GLOB::~TM61GLOB()
{
    // Tables close before the module's data they read goes away.
    for (auto& taula : fTaulesCompartides)
        taula.reset();
    fTaulesFitxers.clear();
}

// The table is created and named on first use and then kept until the object is destroyed. It is
// not opened here, so callers have to open it or test Active.
TM61Taula& TM61GLOB::TaulaCompartida(std::unique_ptr<TM61Taula>& parTaula, const char* parNom)
{
    if (!parTaula) {
        parTaula = std::make_unique<TM61Taula>();
        parTaula->Name = QString::fromLatin1(parNom);
    }
    return *parTaula;
}

TM61Taula& TM61GLOB::TaulaLlibreriaDissenys() { return TaulaCompartida(fTaulesCompartides[0], "TaulaLlibreriaDissenys"); }
TM61Taula& TM61GLOB::TaulaLlibreriaInformes() { return TaulaCompartida(fTaulesCompartides[1], "TaulaLlibreriaInformes"); }
TM61Taula& TM61GLOB::TaulaFormats() { return TaulaCompartida(fTaulesCompartides[2], "TaulaFormats"); }
TM61Taula& TM61GLOB::TaulaUsuarisInforme() { return TaulaCompartida(fTaulesCompartides[3], "TaulaUsuarisInforme"); }
TM61Taula& TM61GLOB::TaulaUsuarisInformeComuna() { return TaulaCompartida(fTaulesCompartides[4], "TaulaUsuarisInformeComuna"); }
TM61Taula& TM61GLOB::TaulaEmpresa() { return TaulaCompartida(fTaulesCompartides[5], "TaulaEmpresa"); }
TM61Taula& TM61GLOB::TaulaEmpresaW() { return TaulaCompartida(fTaulesCompartides[6], "TaulaEmpresaW"); }

void TM61GLOB::PosaModul(const QString& parModul)
{
    // An empty CodiModul marks the first call, the only one that puts the module before the alias
    // name. CodiModul is therefore assigned last; a later call changes it but leaves the alias and
    // an already set CodiModulFitxers alone.
    if (CodiModul.isEmpty()) {
        NomAliasINI = parModul + NomAliasINI;
        Alias.front().Nom = NomAliasINI;
    }
    if (CodiModulFitxers.isEmpty())
        CodiModulFitxers = parModul;
    CodiModul = parModul;
}

void TM61GLOB::PosaCarpetaArrel(const QString& parCarpeta)
{
    CarpetaArrel = parCarpeta;
}

void TM61GLOB::GravaDataUsuari(const QDateTime& parData)
{
    // The working date changes even when the user's record is not found. The inner block ends the
    // users table's life before the two callbacks run, in this order, so they do not meet it still
    // open.
    DataTreball = parData;
    {
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        if (BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QString(LletraUsuari)})) {
            usuaris.Edit();
            usuaris.FieldByName(QStringLiteral("U_FECHA")).SetAsDate(parData.date());
            usuaris.Post();
        }
        usuaris.Close();
    }
    if (OnCanviData1)
        OnCanviData1();
    if (OnCanviData2)
        OnCanviData2();
}

void CreaM61GLOB(const QStringList& parArguments, int parAmpladaPantalla, int parAlcadaPantalla)
{
    moduleGlobal() = std::make_unique<TM61GLOB>(parArguments, parAmpladaPantalla, parAlcadaPantalla);
    M61GLOB = moduleGlobal().get();
    OnDonaTitolCamp = DonaTitolCamp;
    DefineixAccessosPerDefecte();
    InstallaRegistreOperacions();
}

void AlliberaM61GLOB()
{
    // The log hook goes first and the pointer next, so that tables closing in the destructor
    // neither log through that hook nor find a half-destroyed object in M61GLOB.
    OnRegistraOperacio = nullptr;
    M61GLOB = nullptr;
    moduleGlobal().reset();
}

QString DonaCarpetaInstallacio(const QString& parCarpetaExecutable)
{
    // The comparison ignores case but needs the final backslash; any other folder gives the
    // default one.
    const QString propia = parCarpetaExecutable.toUpper();
    return propia == QLatin1String("C:\\VELTRSUPORT\\") ? QStringLiteral("C:\\VELTRSUPORT\\") : QStringLiteral("C:\\VELTR\\");
}

void CalculaCarpetaPrograma()
{
    M61GLOB->CarpetaPrograma = AmbBarraFinal(DonaCarpetaInstallacio());
}

QString DonaCarpetaDadesEmpresaNova()
{
    return DonaCarpetaInstallacio() + QStringLiteral("DATOS\\");
}

// Only drive letters are compared. With the root on C: and the company on D:, "C:\DADES" becomes
// "\DADES\" and "D:\EMP" becomes "@:\EMP\"; any other drive is kept. When both are on the same
// drive the root's form wins, and parNomesArrel rules out the "@" form.
QString RelativitzaRuta(const QString& parRuta, bool parNomesArrel)
{
    if (parRuta.isEmpty())
        return parRuta;
    QString resultat = parRuta;
    const QChar unitat = UnitatDe(parRuta);
    if (!unitat.isNull() && unitat == UnitatDe(M61GLOB->CarpetaArrel))
        resultat = parRuta.mid(2);
    else if (!parNomesArrel && !unitat.isNull() && unitat == UnitatDe(M61GLOB->CarpetaEmpresa))
        resultat = '@' + parRuta.mid(1);
    return AmbBarraFinal(resultat);
}

QString AbsolutitzaRuta(const QString& parRuta)
{
    if (parRuta.isEmpty())
        return parRuta;
    QString resultat;
    // This has to come before the drive test, since UnitatDe would take "@" for a drive letter.
    // With the company on D:, "@:\EMP\" gives "D:\EMP\"; with the root on C:, "\DADES\" gives
    // "C:\DADES\". Both folders must therefore carry a drive.
    if (parRuta.startsWith(QLatin1String("@:"))) {
        const QString resta = parRuta.mid(2);
        resultat = QString(UnitatDe(M61GLOB->CarpetaEmpresa)) + ':' + (resta.startsWith('\\') ? resta : '\\' + resta);
    } else if (UnitatDe(parRuta).isNull()) {
        resultat = QString(UnitatDe(M61GLOB->CarpetaArrel)) + ':' + (parRuta.startsWith('\\') ? parRuta : '\\' + parRuta);
    } else {
        resultat = parRuta;
    }
    return AmbBarraFinal(resultat);
}

// True when the folder ends in the two-digit year of the company's own record: "C:\EMP24\" matches
// 2024 and "C:\EMP05\" matches 2005. The company table must already be open; a closed table,
// another module or a table error gives false.
bool CarpetaAmbAnyEmpresa()
{
    const QString carpeta = M61GLOB->CarpetaEmpresa;
    if (carpeta.size() < 3 || !carpeta.endsWith('\\'))
        return false;
    const QString digits = carpeta.mid(carpeta.size() - 3, 2);
    if (!digits.at(0).isDigit() || !digits.at(1).isDigit())
        return false;
    const QString modul = M61GLOB->CodiModul;
    int any = 0;
    try {
        TM61Taula& empresa = M61GLOB->TaulaEmpresa();
        if (!empresa.Active())
            return false;
        if (modul == QLatin1String("KV") || modul == QLatin1String("PY") || modul == QLatin1String("TX") || modul == QLatin1String("LM"))
            any = int(empresa.FieldByName(QStringLiteral("I_EJERCIC")).AsInteger());
        else if (modul == QLatin1String("LG") || modul == QLatin1String("VQ"))
            any = empresa.FieldByName(QStringLiteral("I_INI_EJER")).AsDate().year();
        else
            return false;
    } catch (const EM72Error&) {
        return false;
    }
    return digits == QStringLiteral("%1").arg(any % 100, 2, 10, QChar('0'));
}

QString DonaCarpetaExerciciSeguent()
{
    const QString carpeta = M61GLOB->CarpetaEmpresa;
    if (!CarpetaAmbAnyEmpresa())
        return carpeta;
    // "EMP24\" leads to "EMP25\", and "EMP99\" wraps round to "EMP00\". A folder without a
    // matching year was returned unchanged above.
    const int seguent = (carpeta.mid(carpeta.size() - 3, 2).toInt() + 1) % 100;
    return carpeta.left(carpeta.size() - 3) + QStringLiteral("%1").arg(seguent, 2, 10, QChar('0')) + '\\';
}

QString DonaNomUsuari(QChar parLletra)
{
    // The current user's name comes from memory; any other letter costs an opening of the users
    // table, and an unknown one gives an empty name.
    if (parLletra == M61GLOB->LletraUsuari)
        return M61GLOB->NomUsuari;
    TM61Taula usuaris;
    ObreTaula(usuaris, 0);
    if (!BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QString(parLletra)}))
        return QString();
    return usuaris.FieldByName(QStringLiteral("U_NOMBRE")).AsString();
}

bool EsUsuariSupervisor()
{
    return M61GLOB->UsuariSupervisor || M61GLOB->NivellUsuari == QLatin1String("Supervisor");
}

QString DonaProgramaDades()
{
    if (!M61GLOB)
        return QString();
    // PLEXORA7 uses the common data of LEDGA7.
    return M61GLOB->NomPrograma == QLatin1String("PLEXORA7") ? QStringLiteral("LEDGA7") : M61GLOB->NomPrograma;
}

bool EsSi(const QString& parText)
{
    // The whole text must match. The words of the current language are tried before "S" and "Y",
    // so a language whose word for no is one of those letters still gets false.
    const QString text = parText.toUpper();
    if (text == M61GLOB->Texte(115).toUpper())
        return true;
    if (text == M61GLOB->Texte(116).toUpper())
        return false;
    return text == QLatin1String("S") || text == QLatin1String("Y");
}

qint64 ArrodoneixImport(qint64 parImport)
{
    return m61::ArrodoneixMoneda(M61GLOB->Euros ? 2 : 0, parImport);
}

// "10" gives 1, "01" gives 2 and "11" gives 3. The text should have two characters, because a lone
// "1" both starts and ends with "1" and gives 3.
int DescodificaIndicadorsUsuari(const QString& parText)
{
    int valor = 0;
    if (parText.startsWith('1'))
        valor |= 1;
    if (parText.endsWith('1'))
        valor |= 2;
    return valor;
}

// Writes two characters whatever the value, dropping higher bits, so that
// DescodificaIndicadorsUsuari reads the same two flags back.
QString CodificaIndicadorsUsuari(int parIndicadors)
{
    return QString((parIndicadors & 1) ? '1' : '0') + ((parIndicadors & 2) ? '1' : '0');
}

QString DonaTextIndicadors(const QString& parText)
{
    if (parText == QLatin1String("10"))
        return QStringLiteral(" - ") + M61GLOB->Texte(11089);
    if (parText == QLatin1String("01"))
        return QStringLiteral(" - ") + M61GLOB->Texte(11090);
    if (parText == QLatin1String("11"))
        return QStringLiteral(" - ") + M61GLOB->Texte(11091);
    return QString();
}

QString TexteSenseHintM61(int parNumero)
{
    return M61GLOB && M61GLOB->Idioma ? M61GLOB->Idioma->LlegeixSenseHint(parNumero) : QString();
}

QString HintM61(int parNumero)
{
    return M61GLOB && M61GLOB->Idioma ? M61GLOB->Idioma->LlegeixHint(parNumero) : QString();
}

void InicialitzaCodisIdioma()
{
    M61GLOB->NombreIdiomes = 3;
    M61GLOB->CodisIdioma = {QStringLiteral("ES"), QStringLiteral("CA"), QString(), QString(), QString(), QString()};
}

namespace {

void IntentaEdicio(TM61Taula& parTaula)
{
    try {
        parTaula.Edit();
    } catch (const EM72Error&) {
        // A locked record: the caller tries again.
    }
}

}  // namespace

namespace {

// The process window's caption while a locked record is retried, and its usual message.
constexpr int kTextOperacioEnProces = 109;
constexpr int kTextAccedintRegistre = 223;
// The message of a record still locked, under the program's title.
constexpr int kTextRegistreBloquejat = 224;
constexpr int kTextTitolPrograma = 517;

}  // namespace

// The window counts from parInici, in days, and so includes the caller's first attempt; if it has
// already passed, no attempt is made. No messages are processed meanwhile.
void ReintentaEdicio(TM61Taula& parTaula, double parInici)
{
    while (parTaula.State() != TDataSetState::dsEdit && m61::DiesTranscorreguts() - parInici < m61::kFinestraBloqueig)
        IntentaEdicio(parTaula);
}

// The sign of parNumeroTexte chooses which message is replaced. With 300 the process window shows
// the usual text and a failure shows 300; with -300 the window shows 300 and a failure the usual
// text; 1 keeps both usual texts. With 0 the retry runs without a window, but a failure is still
// reported.
bool PosaEnEdicio(TM61Taula& parTaula, int parNumeroTexte)
{
    // A record being inserted already accepts changes, and Edit is not called on it.
    if (parTaula.State() == TDataSetState::dsInsert)
        return true;
    const double inici = m61::DiesTranscorreguts();
    IntentaEdicio(parTaula);
    if (parTaula.State() == TDataSetState::dsEdit)
        return true;
    if (parNumeroTexte == 0) {
        ReintentaEdicio(parTaula, inici);
    } else {
        // The same retry as an operation under the process window, letting messages through
        // between attempts.
        M61GLOB->TaulaEnEdicio = &parTaula;
        const int missatge = parNumeroTexte > 0 ? kTextAccedintRegistre : -parNumeroTexte;
        ExecutaSotaFinestraProces(kTextOperacioEnProces, missatge, false, [&parTaula, inici] {
            while (parTaula.State() != TDataSetState::dsEdit && m61::DiesTranscorreguts() - inici < m61::kFinestraBloqueig) {
                m61::ProcessaMissatgesPendents();
                IntentaEdicio(parTaula);
            }
        });
        M61GLOB->TaulaEnEdicio = nullptr;
    }
    // The table's state decides, not what the process window returned, so a lock won on the last
    // attempt counts.
    const bool enEdicio = parTaula.State() == TDataSetState::dsEdit;
    if (!enEdicio) {
        const QString titol = M61GLOB->Texte(kTextTitolPrograma) + QCoreApplication::applicationName();
        MostraMissatgeM61(M61GLOB->Texte(parNumeroTexte <= 1 ? kTextRegistreBloquejat : parNumeroTexte), m61Informacio,
                          m61b::Ok, 0, titol);
    }
    return enEdicio;
}

bool ExecutaSotaFinestraProces(int parTextTitol, int parTextMissatge, bool parAmbCancelar,
                               const std::function<void()>& parOperacio)
{
    if (M61GLOB && M61GLOB->OnExecutaAmbFinestraProces)
        return M61GLOB->OnExecutaAmbFinestraProces(parTextTitol, parTextMissatge, parAmbCancelar, parOperacio);
    // Without the global object or its hook there is no window and nothing to cancel, so the
    // result is true.
    parOperacio();
    return true;
}

void ProcessaMissatgesCada(quint8& parComptador, quint8 parLimit)
{
    // The test comes before the increment: with a limit of 10 and a counter at 0, the 12th call is
    // the first to process messages, and then every 11th. The limit must stay below 255, which a
    // quint8 counter can never exceed.
    if (parComptador > parLimit) {
        m61::ProcessaMissatgesPendents();
        parComptador = 0;
    }
    ++parComptador;
}

bool CalVerificarTaules()
{
    // The marker file in the program folder switches the check off; CalVerificarPujada does the
    // same with its own marker in the root folder.
    return !ExisteixFitxer(M61GLOB->CarpetaPrograma + QStringLiteral("M61NVERI.M61"), false);
}

bool CalVerificarPujada()
{
    return !ExisteixFitxer(M61GLOB->CarpetaArrel + QStringLiteral("M61NVEPU.M61"), true);
}

void BuidaReferenciesFinestres()
{
    auto& referencies = M61GLOB->ReferenciesFinestres;
    // The last reference registered is called first, and the list is emptied only after all have
    // run.
    for (auto referencia = referencies.rbegin(); referencia != referencies.rend(); ++referencia)
        (*referencia)();
    referencies.clear();
}

bool ComprovaXMLDisponible(bool parAvisa)
{
    bool disponible = false;
    try {
        disponible = QDomImplementation().hasFeature(QStringLiteral("XML"), QStringLiteral("1.0"));
    } catch (...) {
        // Whatever the DOM does wrong counts as not available.
        disponible = false;
    }
    if (!disponible && parAvisa)
        MostraMissatgeIdiomaM61(5151, m61Error, m61b::Ok, 0, 5150);
    return disponible;
}

void ConverteixTaulesEmpresa()
{
    TM61GLOB& glob = *M61GLOB;
    const QString mascara = glob.CarpetaEmpresa + glob.CodiModul + QStringLiteral("???") + glob.CodiEmpresa + QStringLiteral(".DBF");
    QStringList taules;
    TSearchRec registre;
    for (int trobat = BuscaPrimerFitxer(mascara, faAnyFile, registre, true); trobat == 0;
         trobat = BuscaSeguentFitxer(registre, true))
        if (!(registre.Attr & faDirectory))
            taules.append(registre.Name);
    // The names are gathered and the search closed before any file is touched, because deleting
    // and converting change the folder being listed.
    TancaBuscaFitxers(registre, true);
    for (const QString& nom : std::as_const(taules)) {
        const QString cami = glob.CarpetaEmpresa + nom;
        // "INW" tables are deleted, not converted, whether or not they have old indexes.
        if (nom.mid(glob.CodiModul.size(), 3).toUpper() == u"INW")
            EsborraFitxer(cami, true);
        else if (TeIndexsNTX(cami))
            // A table already in the current layout has no ".NT" index left: converting it
            // again would read its texts as DOS ones a second time.
            TransformaTaulaNTXaCDX(cami);
    }
}

bool TeIndexsNTX(const QString& parTaula)
{
    const QString base = TreuExtensio(parTaula);
    // Any one index from ".NT1" to ".NT9" is enough, so gaps in the numbering do not matter.
    for (int digit = 1; digit <= 9; ++digit)
        if (ExisteixFitxer(base + QStringLiteral(".NT") + QString::number(digit), true))
            return true;
    return false;
}

int DonaFormatAjuda(const QStringList& parArguments)
{
    // 2 stands when no help switch is given; with several, the last one wins.
    int format = 2;
    for (const QString& argument : parArguments) {
        const QString text = argument.toUpper();
        if (text == u"/AYUDA:CHM")
            format = 1;
        else if (text == u"/AYUDA:HLP")
            format = 0;
    }
    return format;
}

int DonaFormatAjuda()
{
    // The first argument is the program itself and is dropped. Without an application object there
    // are no arguments to ask for, and the result is 2.
    return DonaFormatAjuda(QCoreApplication::instance() ? QCoreApplication::arguments().mid(1) : QStringList());
}

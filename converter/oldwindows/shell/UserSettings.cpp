// The logged-in user's settings applied to the global module, and the user's company opened.

#include "UserSettings.h"

#include "CompanyOpening.h"
#include "DataServer.h"
#include "LanguageTexts.h"
#include "M61TAULA.h"
#include "M61TPV.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "OperationAccess.h"

#include <QDir>

TM61FinestraUsuari M61FinestraUsuari;
std::function<bool(const QString&, const QString&, int, const QString&)> OnCreaEmpresaACarpeta;

namespace {

const QString kSenseEmpresaUsuari = QStringLiteral("  ");

QString TextUsuari(TM61Taula& parUsuaris, const QString& parCamp)
{
    return parUsuaris.FieldByName(parCamp).AsString();
}

bool TeCampUsuari(const TM61Taula& parUsuaris, const QString& parCamp)
{
    return parUsuaris.DonaCampMotor(parCamp) != nullptr;
}

void AplicaDataUsuari(TM61Taula& parUsuaris)
{
    TM61GLOB& glob = *M61GLOB;
    QDate data;
    if (glob.CodiComplement.trimmed().isEmpty() && TextUsuari(parUsuaris, QStringLiteral("U_CAM_FE")).toUpper() == u"S")
        data = QDate::currentDate();
    else
        data = parUsuaris.FieldByName(QStringLiteral("U_FECHA")).AsDate();
    if (!data.isValid())
        data = QDate::currentDate();
    glob.GravaDataUsuari(QDateTime(data, QTime()));
}

void AplicaCarpetesUsuari(TM61Taula& parUsuaris)
{
    TM61GLOB& glob = *M61GLOB;
    glob.CarpetaEmpresa = AbsolutitzaRuta(TextUsuari(parUsuaris, QStringLiteral("U_SUBDAT")).trimmed());
    const QString duplicats = TextUsuari(parUsuaris, QStringLiteral("U_SUBDUP")).trimmed();
    glob.CarpetaDuplicats = duplicats.isEmpty() ? QString() : AbsolutitzaRuta(duplicats);
    QString spooler = TextUsuari(parUsuaris, QStringLiteral("U_FAX_SUB")).trimmed();
    glob.SpoolerUsuari = !spooler.isEmpty();
    if (spooler.isEmpty()) {
        spooler = glob.CarpetaArrel + QStringLiteral("SPOOLER\\");
        QDir().mkpath(CamiLocal(spooler));
    } else if (!spooler.endsWith(QLatin1Char('\\'))) {
        spooler += QLatin1Char('\\');
    }
    glob.CarpetaSpooler = spooler;
    if (glob.CarpetaEmpresa.trimmed().isEmpty())
        glob.CarpetaEmpresa = glob.CarpetaArrel;
}

// The module's library in the converter: "TR", the module code, "NG" (the report texts' set
// "NL") and the language in two digits.
QString NomLlibreriaModul(bool parJocAlternatiu, int parIdioma)
{
    return QStringLiteral("TR") + M61GLOB->CodiModulFitxers + (parJocAlternatiu ? QStringLiteral("NL") : QStringLiteral("NG")) +
           QStringLiteral("%1.DLL").arg(parIdioma, 2, 10, QLatin1Char('0'));
}

void CarregaIdiomaSenseErrors(TM61Idioma& parObjecte, bool parJocAlternatiu, int parIdioma)
{
    try {
        parObjecte.Fitxer.setFitxer(NomLlibreriaModul(parJocAlternatiu, parIdioma));
    } catch (const EM72Error&) {
        // The program goes on with that language's texts empty.
    }
}

void AplicaIdiomaUsuari(TM61Taula& parUsuaris)
{
    CanviaIdiomaPrograma(DonaIdiomaUsuari(TextUsuari(parUsuaris, QStringLiteral("U_IDPROG"))));
}

void AplicaColorsUsuari(TM61Taula& parUsuaris)
{
    TM61GLOB& glob = *M61GLOB;
    auto color = [&](const char* parCamp, qint32 parDefecte) {
        return DescodificaColorUsuari(TextUsuari(parUsuaris, QLatin1String(parCamp))).value_or(parDefecte);
    };
    glob.ColorTextCampActiu = color("U_CACOL_TX", kColorTextFinestra);
    glob.ColorFonsCampActiu = color("U_CACOL_FO", kColorFinestra);
    glob.ColorTextCamp = color("U_CICOL_TX", kColorTextFinestra);
    glob.ColorFonsCamp = color("U_CICOL_FO", 0xE1FFFF);
}

void AplicaLlibreriesInforme()
{
    TM61GLOB& glob = *M61GLOB;
    const int darrer = (glob.CodiModulFitxers == u"KV" || glob.CodiModulFitxers == u"LG" || glob.CodiModulFitxers == u"VQ") ? 3 : 2;
    for (int n = 1; n <= darrer; ++n) {
        auto idioma = std::make_unique<TM61Idioma>();
        CarregaIdiomaSenseErrors(*idioma, true, n);
        glob.PosaIdiomaIndex(n, std::move(idioma));
    }
}

void AplicaFontUsuari(TM61Taula& parUsuaris, const QString& parPrefix, TM61Font& parFont)
{
    try {
        TM61Font font;
        font.Nom = TextUsuari(parUsuaris, parPrefix + QStringLiteral("NOMB")).trimmed();
        font.Estil = DescodificaIndicadorsUsuari(TextUsuari(parUsuaris, parPrefix + QStringLiteral("ESTI")).trimmed());
        font.Mida = int(parUsuaris.FieldByName(parPrefix + QStringLiteral("TAMA")).AsInteger());
        if (!font.Nom.isEmpty() && font.Mida > 0)
            parFont = font;
    } catch (const EM72Error&) {
        // A font the record lacks keeps its previous settings.
    }
}

std::array<qint32, 5> LlegeixPosicioAjuda(TM61Taula& parUsuaris, const QStringList& parCamps)
{
    std::array<qint32, 5> posicio {};
    for (int i = 0; i < 5; ++i)
        posicio[size_t(i)] = qint32(parUsuaris.FieldByName(parCamps[i]).AsInteger());
    return posicio;
}

void AplicaAjudaUsuari(TM61Taula& parUsuaris, int parMonitors)
{
    TM61GLOB& glob = *M61GLOB;
    glob.PosicioAjuda.fill(0);
    glob.AjudaAcoblada = false;
    if (!TeCampUsuari(parUsuaris, QStringLiteral("U_HELPT")))
        return;
    glob.AjudaAcoblada = TextUsuari(parUsuaris, QStringLiteral("U_HELPT")).toUpper() == u"D" && DonaFormatAjuda() == 2;
    const auto normal = PosicioAjudaSegura(
        LlegeixPosicioAjuda(parUsuaris, {QStringLiteral("U_HELPM"), QStringLiteral("U_HELPX"), QStringLiteral("U_HELPY"),
                                         QStringLiteral("U_HELPW"), QStringLiteral("U_HELPH")}),
        parMonitors);
    const auto gran = PosicioAjudaSegura(
        LlegeixPosicioAjuda(parUsuaris, {QStringLiteral("U_HELPMG"), QStringLiteral("U_HELPXG"), QStringLiteral("U_HELPYG"),
                                         QStringLiteral("U_HELPWG"), QStringLiteral("U_HELPHG")}),
        parMonitors);
    std::copy(normal.begin(), normal.end(), glob.PosicioAjuda.begin());
    std::copy(gran.begin(), gran.end(), glob.PosicioAjuda.begin() + 5);
}

bool EsPrimerUsuari(TM61Taula& parUsuaris)
{
    const long registre = DonaRecNo(parUsuaris);
    TM61Taula primer;
    ObreTaula(primer, 0);
    primer.SetIndexName(QString());
    primer.First();
    const bool es = !primer.Eof() && DonaRecNo(primer) == registre;
    primer.Close();
    return es;
}

QString FitxerIniEmpresa(const QString& parEmpresa)
{
    TM61GLOB& glob = *M61GLOB;
    return glob.CarpetaEmpresa + glob.CodiModulFitxers + QStringLiteral("INI") + parEmpresa + QStringLiteral(".DBF");
}

bool EsPrefixJ(const QString& parPrefix)
{
    return parPrefix == u"JH" || parPrefix == u"JW";
}

int AnyEmpresaOberta()
{
    TM61Taula& empresa = M61GLOB->TaulaEmpresa();
    try {
        return empresa.Active() ? int(empresa.FieldByName(QStringLiteral("I_EJERCIC")).AsInteger()) : 0;
    } catch (const EM72Error&) {
        return 0;
    }
}

void MostraAmbEmpresa(int parTag, bool parIconaInicial)
{
    TM61GLOB& glob = *M61GLOB;
    const bool ledgab = !glob.Arguments.filter(QStringLiteral("/LEDGAB:"), Qt::CaseInsensitive).isEmpty();
    if (M61FinestraUsuari.MostraFinestraPrincipal)
        M61FinestraUsuari.MostraFinestraPrincipal(!glob.CodiComplement.trimmed().isEmpty() || ledgab, !ledgab);
    if (glob.NomPrograma == u"TAXORA7" && parTag != 0) {
        if (M61FinestraUsuari.ClicaMenu)
            M61FinestraUsuari.ClicaMenu(TagFinestraPerAny(parTag, AnyEmpresaOberta()));
        return;
    }
    if (parIconaInicial && !ledgab && M61FinestraUsuari.ExecutaIconaInicial)
        M61FinestraUsuari.ExecutaIconaInicial();
    if (M61FinestraUsuari.MostraAgenda)
        M61FinestraUsuari.MostraAgenda(DonaNivellAccesOperacio(10199) == 3, true);
}

void CreaExerciciDemanat(TM61Taula& parUsuaris)
{
    TM61GLOB& glob = *M61GLOB;
    const int any = DonaExerciciACrear(glob.Arguments);
    const QString empresa = m61::NormalitzaCodiEmpresa(TextUsuari(parUsuaris, QStringLiteral("U_EMPRESA")));
    if (any == 0 || !glob.ProgramaPotGestionarExercici() || empresa.isEmpty() || !OnCreaEmpresaACarpeta)
        return;
    if (!OnCreaEmpresaACarpeta(glob.CarpetaEmpresa, empresa, any, QString()))
        return;
    CanviaEmpresaActiva(empresa);
    if (glob.CodiEmpresa.trimmed().isEmpty() || !ObreTancaEmpresa(0))
        return;
    TM61Taula& ini = glob.TaulaEmpresa();
    if (ini.Active() && PosaEnEdicio(ini, 0)) {
        ini.FieldByName(QStringLiteral("I_EJERCIC")).SetAsInteger(any);
        ini.Post();
    }
    if (M61FinestraUsuari.MostraAny)
        M61FinestraUsuari.MostraAny(any);
    if (glob.OnCanviData1)
        glob.OnCanviData1();
}

}  // namespace

int DonaIdiomaUsuari(const QString& parIdProg)
{
    bool ok = false;
    const int idioma = parIdProg.trimmed().toInt(&ok);
    return ok && idioma > 0 ? idioma : 1;
}

std::optional<qint32> DescodificaColorUsuari(const QString& parText)
{
    bool ok = false;
    const QString text = parText.trimmed();
    const quint32 valor = text.toUInt(&ok, 16);
    if (!ok || text.isEmpty())
        return std::nullopt;
    if (valor & 0x80000000u)
        return -qint32(valor & 0x7FFFFFFFu);
    return qint32(valor);
}

std::array<qint32, 5> PosicioAjudaSegura(std::array<qint32, 5> p, int parMonitors)
{
    if (p[0] > parMonitors)
        p[0] = 0;
    if (p[3] < 0 || p[1] + p[3] < 500)
        p[3] = 0;
    if (p[4] < 0 || p[2] + p[4] < 500)
        p[4] = 0;
    if (p[3] == 0 || p[4] == 0)
        p[1] = p[2] = p[3] = p[4] = 0;
    return p;
}

QString DonaEmpresaUsuari(const QString& parEmpresa)
{
    const QString empresa = parEmpresa.trimmed();
    if (empresa.isEmpty())
        return kSenseEmpresaUsuari;
    return empresa.size() == 1 ? QLatin1Char('0') + empresa : empresa;
}

int DonaTagFinestraInicial(const QStringList& parArguments)
{
    for (const QString& argument : parArguments)
        if (argument.startsWith(QLatin1String("/VENTANA:"), Qt::CaseInsensitive))
            return argument.mid(9).trimmed().toInt();
    return 0;
}

int TagFinestraPerAny(int parTag, int parAny)
{
    if (parAny == 2009 && (parTag == 10147 || parTag == 10148))
        return parTag == 10147 ? 10124 : 10128;
    if (parAny == 2010 && (parTag == 10124 || parTag == 10128))
        return parTag == 10124 ? 10147 : 10148;
    return parTag;
}

int DonaExerciciACrear(const QStringList& parArguments)
{
    for (const QString& argument : parArguments)
        if (argument.startsWith(QLatin1String("/CREAREJERCICIO:"), Qt::CaseInsensitive)) {
            bool ok = false;
            const int any = argument.mid(16, 4).toInt(&ok);
            return ok && argument.mid(16, 4).size() == 4 ? any : 0;
        }
    return 0;
}

void AplicaConfiguracioUsuari(TM61Taula& parUsuaris)
{
    TM61GLOB& glob = *M61GLOB;
    const QString codi = TextUsuari(parUsuaris, QStringLiteral("U_CODIGO")).trimmed().toUpper();
    glob.LletraUsuari = codi.isEmpty() ? QLatin1Char(' ') : codi.at(0);
    glob.NomUsuari = TextUsuari(parUsuaris, QStringLiteral("U_NOMBRE")).trimmed();
    AplicaDataUsuari(parUsuaris);
    AplicaCarpetesUsuari(parUsuaris);
    AplicaIdiomaUsuari(parUsuaris);
    AplicaColorsUsuari(parUsuaris);
    if (M61FinestraUsuari.CarregaImpressores)
        M61FinestraUsuari.CarregaImpressores(parUsuaris);
    TancaPortsDispositius();
    ObrePortsDispositius();
    AplicaLlibreriesInforme();
    AplicaFontUsuari(parUsuaris, QStringLiteral("U_FIN_"), glob.FontInformeNormal);
    AplicaFontUsuari(parUsuaris, QStringLiteral("U_FIC_"), glob.FontInformeComprimida);
    AplicaFontUsuari(parUsuaris, QStringLiteral("U_FIE_"), glob.FontInformeExpandida);
    AplicaAjudaUsuari(parUsuaris, M61FinestraUsuari.NombreMonitors ? M61FinestraUsuari.NombreMonitors() : 1);
}

void AplicaFontsIColorsUsuari(TM61Taula& parUsuaris)
{
    TM61GLOB& glob = *M61GLOB;
    AplicaColorsUsuari(parUsuaris);
    AplicaFontUsuari(parUsuaris, QStringLiteral("U_FIN_"), glob.FontInformeNormal);
    AplicaFontUsuari(parUsuaris, QStringLiteral("U_FIC_"), glob.FontInformeComprimida);
    AplicaFontUsuari(parUsuaris, QStringLiteral("U_FIE_"), glob.FontInformeExpandida);
}

void CanviaIdiomaPrograma(int parIdioma)
{
    TM61GLOB& glob = *M61GLOB;
    glob.CodiIdioma = quint8(parIdioma);
    CarregaIdiomaSenseErrors(*glob.Idioma, false, parIdioma);
    if (!glob.IdiomaSegon)
        glob.IdiomaSegon = std::make_unique<TM61Idioma>();
    CarregaIdiomaSenseErrors(*glob.IdiomaSegon, false, parIdioma == 1 ? 2 : 1);
    if (OnPosaIdiomaAPrograma)
        OnPosaIdiomaAPrograma();
}

void ObreEmpresaUsuari(TM61Taula& parUsuaris)
{
    TM61GLOB& glob = *M61GLOB;
    // Only the first user of the file is the supervisor: a switch on the command line makes
    // nobody one.
    glob.UsuariSupervisor = EsPrimerUsuari(parUsuaris);
    QString empresa = DonaEmpresaUsuari(TextUsuari(parUsuaris, QStringLiteral("U_EMPRESA")));
    if (!empresa.trimmed().isEmpty() && !ExisteixFitxer(FitxerIniEmpresa(empresa), true))
        empresa = kSenseEmpresaUsuari;
    int tag = 0;
    const QString prefix = glob.CodiModulFitxers;
    if (empresa.trimmed().isEmpty()) {
        glob.CodiEmpresa = kSenseEmpresaUsuari;
        CarregaNivellUsuari(true);
    } else if (!EsPrefixJ(prefix)) {
        if (glob.NomPrograma == u"TAXORA7")
            tag = DonaTagFinestraInicial(glob.Arguments);
        CanviaEmpresaActiva(empresa);
        if (!glob.CodiEmpresa.trimmed().isEmpty())
            ObreTancaEmpresa(0);
    } else {
        glob.CodiEmpresa = empresa;
        if (glob.OnEmpresaOberta)
            glob.OnEmpresaOberta();
        ActualitzaDadesSessio();
    }
    if (M61FinestraUsuari.MostraNomUsuari)
        M61FinestraUsuari.MostraNomUsuari(TextUsuari(parUsuaris, QStringLiteral("U_NOMBRE")).trimmed());
    const bool iconaInicial = M61FinestraUsuari.CarregaIcones && M61FinestraUsuari.CarregaIcones(parUsuaris);
    if (glob.CodiComplement.trimmed().isEmpty() && glob.AjudaAcoblada && M61FinestraUsuari.MostraAjuda)
        M61FinestraUsuari.MostraAjuda(19000);
    if (!glob.CodiEmpresa.trimmed().isEmpty()) {
        MostraAmbEmpresa(tag, iconaInicial);
        return;
    }
    if (glob.NomPrograma != u"TAXORA7") {
        ActualitzaDadesSessio();
        return;
    }
    CreaExerciciDemanat(parUsuaris);
    if (glob.CodiEmpresa.trimmed().isEmpty())
        ActualitzaDadesSessio();
}

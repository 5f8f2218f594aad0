#include "LetterheadMenu.h"

#include "DbConnection.h"
#include "DocumentStorage.h"
#include "Llistats.Motor.Document.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.ConstructorExpressions.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.Finestres.ConstructorExpressions.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "RecordSource.h"
#include "ReportRunHooks.h"
#include "WindowOpening.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include <optional>

namespace {

// The designer's letterhead modes (0 a report document).
enum tModeGenerador { cModeDocument = 0, cModeMembreteLlistats = 1, cModeMembreteTextes = 2, cModeMembreteCartes = 3,
                      cModePeuEmail = 4 };

struct tMembrete {
    int Comanda;
    const char* Camp;    // column of the company's initial data
    const char* Master;  // the installation's master letterhead
    int Mode;
};

constexpr tMembrete kMembretes[] = {
    {1027, "I_MEMBRETE", "M72MembreteMasterLis", cModeMembreteLlistats},
    {1029, "I_MEMBRTXT", "M72MembreteMasterTxt", cModeMembreteTextes},
    {1036, "I_MEMBRFAX", "M72MembreteMasterFax", cModeDocument},
    {1037, "I_MEMBRCAR", "M72MembreteMasterCar", cModeMembreteCartes},
    {1038, "I_PIEEMAIL", "M72MembretePieEmail", cModePeuEmail},
};

// The items whose documents the designer edits: the letterheads of reports, texts and letters,
// and the footer of e-mails (the fax letterhead waits for a fax product).
constexpr int kComandesInstallades[] = {1027, 1029, 1037, 1038};

const tMembrete* membrete(int parComanda)
{
    for (const tMembrete& m : kMembretes)
        if (m.Comanda == parComanda)
            return &m;
    return nullptr;
}

QString taulaINI()
{
    return (GLOB() ? GLOB()->Programa2() : QStringLiteral("TX")) + QStringLiteral("INI");
}

void avisa(const QString& parText)
{
    MissatgeDlg(parText, mtError, mbOK, 0, QString(), mbdOK);
}

// The expression builder of the letterhead's formulas, on the fields of the initial data.
int constructorExpressionsMembrete(tM72Opcions& parOpcions)
{
    tM72DadesDeThread* context = ThreadPrincipal();
    std::unique_ptr<tLLCursor> cursor;
    tM72QueryConstructor query;
    DbConnection* connexio = context ? &context->GetConnexioEmpresa() : nullptr;
    if (connexio && connexio->Connected()) {
        query.SQL = ExpandeixEscapesSQL(QStringLiteral("SELECT * FROM ") + taulaINI() + QStringLiteral(" {LIMIT(1)}"),
                                        SqlDialectOf(*connexio));
        cursor = std::make_unique<tLLCursor>(LectorDeQuery(connexio->Open(query.SQL)));
        query.Cursor = cursor.get();
        parOpcions.fPosaValorOpcio(cCEQuerySQL, qintptr(&query));
    }
    parOpcions.fPosaValorOpcio(cCETablas, taulaINI());
    const int resultat = ObreFinestraModal<TM72ConstructorExpressionsF>(0, parOpcions);
    // The query lives no longer than this call.
    parOpcions.fPosaValorOpcio(cCEQuerySQL, QVariant());
    return resultat;
}

// Writes the letterhead into its column of the initial data; false, with the engine's reason
// shown, when the database refused it.
bool desaMembrete(tM72DadesDeThread& parContext, const tMembrete& parMembrete, const tLLDocument& parDocument)
{
    const QString text = QString::fromUtf8(TexteDocumentDefinicio(parDocument));
    try {
        // The column is one of the table above, never a value typed by the user.
        parContext.GetConnexioEmpresa().ExecSQL(QStringLiteral("UPDATE ") + taulaINI() + QStringLiteral(" SET ")
                                                    + QString::fromLatin1(parMembrete.Camp) + QStringLiteral("=:D"),
                                                DbParams({{QStringLiteral("D"), text}}));
    } catch (const DbEngineError& error) {
        avisa(error.Missatge());
        return false;
    }
    parContext.RefrescaValorsTaulaINI();
    return true;
}

// The spooler's fields as the fax, letter and e-mail footer letterheads merge them.
tM72DefTaula definicioSpoolerMembrete()
{
    tM72DefTaules taules;
    tM72DefTaula& t = AfegeixDefTaula(taules, QStringLiteral("SPOOLER"), tM72BD_Correspondencia, 5539);
    tM72DefinicioCamps& c = *t.DefCamps;
    c.Add("S_ID", tNumeric, tcPrimaryKeyGenerator, 10, 0, d_No);
    c.Add("S_ESTADO", tCaracter, tcNormal, 1, 0, d_No);
    c.Add("S_DIAHORA", tCaracter, tcNormal, 14, 0, d_No);
    c.Add("S_DIAHORAO", tCaracter, tcNormal, 14, 0, d_No);
    c.Add("S_SERIE", tCaracter, tcNormal, 1, 0, d_No);
    c.Add("S_REINT", tNumeric, tcNormal, 1, 0, d_No);
    c.Add("S_EMPRESA", tCaracter, tcNormal, 6, 0, d_No);
    c.Add("S_EJERCICIO", tCaracter, tcNormal, 4, 0, d_No);
    c.Add("S_REMPRESA", tCaracter, tcNormal, 40, 0, d_Total);
    c.Add("S_RPERSONA", tCaracter, tcNormal, 30, 0, d_Total);
    c.Add("S_CODUSU", tCaracter, tcNormal, 10, 0, d_Total);
    AfegeixCamps(c, {"S_E_MAIL", "S_SMTP_S", "S_SMTP_U", "S_SMTP_C"}, tCaracter, 60, 0, d_No);
    c.Add("S_DEMPRESA", tCaracter, tcNormal, 30, 0, d_Total);
    c.Add("S_DPERSONA", tCaracter, tcNormal, 40, 0, d_Total);
    AfegeixCamps(c, {"S_DDOMICILIO", "S_DLOCALIDAD"}, tCaracter, 60, 0, d_Total);
    c.Add("S_DTIPO", tCaracter, tcNormal, 1, 0, d_No);
    c.Add("S_DADDR", tCaracter, tcNormal, 60, 0, d_No);
    c.Add("S_ASUNTO", tCaracter, tcNormal, 60, 0, d_Total);
    c.Add("S_MENSAJE", tMemorandum, tcNormal, 10, 0, d_No);
    c.Add("S_ID_PS7", tNumeric, tcNormal, 6, 0, d_No, QVariant(0));
    c.Add("S_FECHA", tCaracter, tcNormal, 8, 0, d_Total);
    c.Add("S_REFERENCIA", tCaracter, tcNormal, 60, 0, d_Total);
    return t;
}

// While a fax, letter or e-mail footer letterhead is edited the context's tables carry the
// spooler's fields for the merge: its own spooler entry is stood in for at the same position
// (positions of tables are held elsewhere), or the definition is appended; both undone on leaving.
class tSpoolerMentreEdita {
public:
    explicit tSpoolerMentreEdita(tM72DadesDeThread& parContext) : fContext(parContext)
    {
        fPosicio = fContext.QuinaTaulaEs(QStringLiteral("SPOOLER"));
        if (fPosicio >= 0) {
            fOriginal = fContext.Taules.at(fPosicio);
            fContext.Taules[fPosicio] = definicioSpoolerMembrete();
        } else {
            fContext.Taules.append(definicioSpoolerMembrete());
        }
    }
    ~tSpoolerMentreEdita()
    {
        if (fPosicio >= 0)
            fContext.Taules[fPosicio] = fOriginal;
        else if (!fContext.Taules.isEmpty())
            fContext.Taules.removeLast();
    }
    tSpoolerMentreEdita(const tSpoolerMentreEdita&) = delete;
    tSpoolerMentreEdita& operator=(const tSpoolerMentreEdita&) = delete;

private:
    tM72DadesDeThread& fContext;
    int fPosicio = -1;
    tM72DefTaula fOriginal;
};

bool ambSpooler(int parComanda)
{
    return parComanda == 1036 || parComanda == 1037 || parComanda == 1038;
}

// Whether the user's level lets him edit that letterhead.
bool permes(int parComanda)
{
    return !GLOB() || !GLOB()->DretsAcces || GLOB()->DretsAcces->QuinAccesHiHa(parComanda, true) != AcNingun;
}

}  // namespace

void MenuCabecerasClick(int parComanda)
{
    const tMembrete* m = membrete(parComanda);
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!m || !context || !HooksLlista().ObreGenerador || !permes(parComanda))
        return;
    QString master = QString::fromLatin1(m->Master);
    if (parComanda == 1027 && GLOB() && GLOB()->Programa2() == QLatin1String("PY"))
        master = QStringLiteral("PYMembreteMasterLis");
    QByteArray text = context->ValorINI(QString::fromLatin1(m->Camp)).toString().toUtf8();
    try {
        if (text.trimmed().isEmpty())
            text = DonaLlistatMaster(master);
    } catch (const EM72Error& error) {
        avisa(error.Missatge());
        return;
    }
    tLLDocument document;
    QString error;
    // A stored letterhead that cannot be read is not replaced by an empty one.
    if (!CarregaDocumentDefinicio(document, text, nullptr, true, &error)) {
        avisa(QStringLiteral("No se puede leer el membrete guardado: %1").arg(error));
        return;
    }
    document.ThreadM72Ptr = context;
    document.ConnexioSQL = &context->GetConnexioEmpresa();
    document.Opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), master);

    tM72EntradaGenerador entrada;
    entrada.Document = &document;
    entrada.Opcions = &document.Opcions;
    entrada.EditantMembrete = m->Mode;
    entrada.NomDocumentEditant = master;
    entrada.DesactivaPreview = m->Mode != cModeDocument;
    entrada.ObreConstructorExpressions = constructorExpressionsMembrete;
    std::optional<tSpoolerMentreEdita> spooler;
    if (ambSpooler(parComanda))
        spooler.emplace(*context);
    // A letterhead that could not be stored is not lost: the designer opens again on it.
    while (HooksLlista().ObreGenerador(entrada) && !desaMembrete(*context, *m, document)) {
    }
}

void InstallaMenuCabeceras(TM72MainF& parPrincipal)
{
    for (int comanda : kComandesInstallades)
        parPrincipal.PosaAccioComanda(comanda, [comanda](QObject*) { MenuCabecerasClick(comanda); });
    // The items lie one level below the menus whose entries the access levels switch: each
    // follows the user's level whenever "Membretes y Piés" opens.
    QMenu* menu = parPrincipal.MenuDeTag(1026);
    if (!menu)
        return;
    QPointer<TM72MainF> principal(&parPrincipal);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [principal] {
        if (!principal)
            return;
        for (int comanda : kComandesInstallades)
            if (QAction* accio = principal->AccioMenu(comanda))
                accio->setEnabled(permes(comanda));
    });
}

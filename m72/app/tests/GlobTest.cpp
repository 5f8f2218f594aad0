/*
 * Drives the global object from outside and checks what it leaves in the database, the thread
 * context and the windows. The company cases run on a real engine with two plain QObjects standing
 * for the main window and an MDI child, which record the messages they get. Part of the main
 * window's messages are queued, so a case calls sendPostedEvents before it reads them, while the
 * child's are read right after the call. The remaining cases need no company database and build a
 * global object of their own where they need one; only one may exist at a time, so it must be gone
 * before the next is made.
 */
#include "GlobProva.h"
#include "M72.Defs.Configuracions.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.Defs.Regional.h"
#include "M72.GLOB.h"

#include "TempInstallRoot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QIODevice>
#include <QPointer>

#include <zip.h>

#include <tuple>

namespace {

// The main window: records every framework message with both parameters.
class FormulariProva : public QObject {
public:
    // Message number, WParam and LParam in order of arrival. Nothing clears it between steps of a
    // case, so counts add up until the case clears it.
    QList<std::tuple<int, qintptr, qintptr>> Rebuts;

    // Drops the parameters but keeps order and repeats, so a case can count how often one message
    // came.
    QList<int> Numeros() const
    {
        QList<int> numeros;
        for (const auto& rebut : Rebuts)
            numeros.append(std::get<0>(rebut));
        return numeros;
    }

    // Overriding the virtual event() is enough to catch posted and sent messages alike, so this
    // class needs neither slots nor Q_OBJECT.
    bool event(QEvent* parEvent) override
    {
        if (parEvent->type() != tM72Missatge::Tipus())
            return QObject::event(parEvent);
        // The cast holds because the event type was checked above. The values are copied out
        // because Qt deletes a posted event once it is delivered.
        const auto* missatge = static_cast<tM72Missatge*>(parEvent);
        Rebuts.append({missatge->Numero(), missatge->WParam(), missatge->LParam()});
        return true;
    }
};

}  // namespace

// An MDI child: records the framework messages; may keep its tables or itself from closing.
class FillaProva : public QObject {
    Q_OBJECT
public:
    // When false, event() refuses WM_PotTancarTaules, which stops a change of company.
    bool PermetTancarTaules = true;
    // The answer close() gives; false stands for a window that will not go away.
    bool PermetTancar = true;
    // Outcome of the last close(), not a record of any past one: a refused call sets it back to
    // false.
    bool Tancada = false;
    int VegadesAlDavant = 0;
    QList<int> Missatges;

public slots:
    // A slot like raise(), so it can be invoked by name on a plain QObject and no real widget is
    // needed. The return value tells the caller whether the window agreed.
    bool close()
    {
        Tancada = PermetTancar;
        return PermetTancar;
    }
    void raise() { ++VegadesAlDavant; }

protected:
    // Records the number before deciding on a refusal, so a refused question still shows up in
    // Missatges.
    bool event(QEvent* parEvent) override
    {
        if (parEvent->type() != tM72Missatge::Tipus())
            return QObject::event(parEvent);
        const int numero = static_cast<tM72Missatge*>(parEvent)->Numero();
        Missatges.append(numero);
        // The refusal travels in the event's accepted flag, not in the return value, which stays
        // true because the message was handled.
        if (numero == WM_PotTancarTaules && !PermetTancarTaules)
            parEvent->ignore();
        return true;
    }
};

namespace {

// Filling hook that fails through its return value, without an exception.
bool FallaOmplirTaules(tM72DefTaules&, DbConnection&, int)
{
    return false;
}

// Filling hook that fails by raising. It throws a standard exception and not one of the program's
// own, so a case can see that the very same error reaches the caller.
bool ErrorOmplintTaules(tM72DefTaules&, DbConnection&, int)
{
    throw std::runtime_error("TXFOR");
}

// First column of the first row. With no row it gives an invalid QVariant, which reads as "" or 0,
// so a missing row and an empty value look the same to the caller.
QVariant Valor(DbConnection& parConnexio, const QString& parSQL)
{
    auto query = parConnexio.Open(parSQL);
    return query->Next() ? query->Value(0) : QVariant();
}

// Access group given to the creator. It serves both as the text stored in A_GRUPO and as the group
// name expected in the loaded rights.
const QString kNomesLectura = QString::fromUtf8("Sólo Lectura");

// ---- Company operations on a real database, once per engine

class GlobEmpresaTest : public GlobComuTest {
protected:
    void SetUp() override
    {
        ObraGlobAmbAna();
        // A skip or a failed ASSERT inside the call above only leaves that function. Without this
        // check the next lines could use a global object that was never built.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Both windows are members of the fixture and are registered by address. TearDown destroys
        // the global object before they go, so it does not outlive them.
        glob->PosaFormulariPrincipal(&formulari);
        glob->RegistraFillaMDI(&filla);
    }

    // Creates and opens a company of 2018, then forgets what the windows were told.
    void CreaEmpresa(const QString& parNumEmpresa, const QString& parGrup = kNomesLectura)
    {
        glob->CreaEmpresa(QStringLiteral("2018"), parNumEmpresa, parGrup);
        ASSERT_TRUE(glob->EmpresaOberta());
        // Deliver what is still queued before clearing; otherwise creation messages would turn up
        // later among those of the case itself.
        QCoreApplication::sendPostedEvents(&formulari);
        formulari.Rebuts.clear();
        filla.Missatges.clear();
    }

    // Tries the company on a connection of its own, so the company open in the context stays as it
    // is and the answer comes from the database.
    bool ExisteixEmpresa(const QString& parNumEmpresa)
    {
        DbConnection connexio;
        context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2018"), parNumEmpresa, connexio);
        return connexio.Connected();
    }

    FormulariProva formulari;
    FillaProva filla;
};

// The creator's access row is written with the company's initial rows: a creation whose row
// the engine refuses (a group name longer than its column) leaves no company behind, and the
// next creation of that number makes it whole.
TEST_P(GlobEmpresaTest, TheCreatorsAccessRowIsCommittedWithTheCompany)
{
    // Forty letters against the 30 of A_GRUPO, so the insert of the access row is what fails.
    EXPECT_THROW(glob->CreaEmpresa(QStringLiteral("2018"), QStringLiteral("8"), QString(40, u'G')), EM72Error);
    EXPECT_FALSE(glob->EmpresaOberta());
    EXPECT_FALSE(ExisteixEmpresa(QStringLiteral("8")));
    // The list is searched for "0008" because company numbers are padded to four digits.
    EXPECT_TRUE(context->DonaCopiaLlistaEmpreses(QStringLiteral("TX"), QStringLiteral("2018"))
                    .filter(QStringLiteral("0008"))
                    .isEmpty());
    glob->CreaEmpresa(QStringLiteral("2018"), QStringLiteral("8"), kNomesLectura);
    ASSERT_TRUE(glob->EmpresaOberta());
    // trimmed() removes the padding a fixed-width character column may return.
    EXPECT_EQ(Valor(context->GetConnexioEmpresa(), QStringLiteral("SELECT A_GRUPO FROM TXACU WHERE A_CODIGO='ANA'"))
                  .toString()
                  .trimmed(),
              kNomesLectura);
}

// Follows one creation through all it touches: context, access row, rights, the user's last
// company and the messages to both windows. Number "7" is "0007" in the context but compares as
// the number 7 in the users table.
TEST_P(GlobEmpresaTest, CreatingACompanyOpensItForItsCreator)
{
    // Called directly and not through the fixture's CreaEmpresa, which would clear the messages
    // checked below.
    glob->CreaEmpresa(QStringLiteral("2018"), QStringLiteral("7"), kNomesLectura);

    ASSERT_TRUE(glob->EmpresaOberta());
    EXPECT_EQ(context->Exercici(), QStringLiteral("2018"));
    EXPECT_EQ(context->NumEmpresa(), QStringLiteral("0007"));
    EXPECT_EQ(context->NomEmpresa(), QStringLiteral("ACME, S.L."));
    DbConnection& empresa = context->GetConnexioEmpresa();
    EXPECT_EQ(Valor(empresa, QStringLiteral("SELECT A_GRUPO FROM TXACU WHERE A_CODIGO='ANA'")).toString().trimmed(),
              kNomesLectura);
    EXPECT_EQ(glob->DretsAcces->NomGrupAcces, kNomesLectura);
    EXPECT_EQ(ValorUsuari(QStringLiteral("U_U_EJERCICIO")).toInt(), 2018);
    EXPECT_EQ(ValorUsuari(QStringLiteral("U_U_EMPRESA")).toInt(), 7);
    EXPECT_EQ(filla.Missatges, QList<int>{WM_ObraTaules});
    QCoreApplication::sendPostedEvents(&formulari);
    // Compared as a whole list, so an extra message or another order fails too.
    const QList<std::tuple<int, qintptr, qintptr>> esperats = {
        {M72MSG_RefrescaCapcalera, 0, 0}, {M72MSG_Correspondencia, 0, 0}, {M72MSG_ExecutaComanda, 1013, 0}};
    EXPECT_EQ(formulari.Rebuts, esperats);

    // A real supervisor is not recorded as the company's user.
    context->PosaEsSupervisorReal(true);
    glob->CreaEmpresa(QStringLiteral("2018"), QStringLiteral("8"), QStringLiteral("Supervisor"));
    ASSERT_TRUE(glob->EmpresaOberta());
    EXPECT_EQ(context->NumEmpresa(), QStringLiteral("0008"));
    // No row at all, although a group name was passed: for a real supervisor the rights come from
    // the context mark and not from the table.
    EXPECT_EQ(Valor(context->GetConnexioEmpresa(), QStringLiteral("SELECT COUNT(*) FROM TXACU")).toInt(), 0);
    EXPECT_TRUE(glob->EsSupervisor());
}

TEST_P(GlobEmpresaTest, ClosingAndOpeningTellTheWindowsAndReloadTheRights)
{
    CreaEmpresa(QStringLiteral("7"));
    // No one else frees this object. The QPointer turns null when TancaEmpresa deletes it, which
    // is how the case sees the deletion.
    QPointer<QObject> preview(new QObject);
    glob->PosaFinestraPreview(preview.data());

    glob->TancaEmpresa(true);
    EXPECT_FALSE(glob->EmpresaOberta());
    EXPECT_TRUE(context->NumEmpresa().isEmpty());
    EXPECT_TRUE(preview.isNull());
    EXPECT_EQ(glob->FinestraPreview(), nullptr);
    EXPECT_EQ(filla.Missatges, QList<int>{WM_TancaTaules});
    // With no company open the rights fall back to this default group, not to "Sin Acceso".
    EXPECT_EQ(glob->DretsAcces->NomGrupAcces, QStringLiteral("Predeterminado"));

    filla.Missatges.clear();
    glob->ObraEmpresa(QStringLiteral("2018"), QStringLiteral("7"), false, true);
    ASSERT_TRUE(glob->EmpresaOberta());
    EXPECT_EQ(context->NumEmpresa(), QStringLiteral("0007"));
    // The child is asked whether its tables may close even though no company is open at this
    // point.
    EXPECT_EQ((QList<int>{WM_PotTancarTaules, WM_ObraTaules}), filla.Missatges);
    // The user's group in the company, read from its access-users table.
    EXPECT_EQ(glob->DretsAcces->NomGrupAcces, kNomesLectura);
    QCoreApplication::sendPostedEvents(&formulari);
    // Both openings in this case pass true as the last argument. Here a child is still registered,
    // so no default window is requested.
    EXPECT_FALSE(formulari.Numeros().contains(M72MSG_ObreFinestraPredefinida));

    // Without any window the user's default window is asked for.
    glob->TreuFillaMDI(&filla);
    formulari.Rebuts.clear();
    glob->ObraEmpresa(QStringLiteral("2018"), QStringLiteral("7"), false, true);
    QCoreApplication::sendPostedEvents(&formulari);
    EXPECT_TRUE(formulari.Numeros().contains(M72MSG_ObreFinestraPredefinida));
}

// The refusal must come before the open company is touched: company 8 does not exist, yet 0007
// stays open and no failure follows.
TEST_P(GlobEmpresaTest, AWindowThatKeepsItsTablesStopsTheChangeOfCompany)
{
    CreaEmpresa(QStringLiteral("7"));
    filla.PermetTancarTaules = false;

    EXPECT_FALSE(glob->PotTancarEmpresa());
    glob->ObraEmpresa(QStringLiteral("2018"), QStringLiteral("8"), false, false);

    EXPECT_TRUE(glob->EmpresaOberta());
    EXPECT_EQ(context->NumEmpresa(), QStringLiteral("0007"));
    // One raise for PotTancarEmpresa and one for ObraEmpresa, which asks the windows again by
    // itself. The blocking window is brought to the front each time.
    EXPECT_EQ(filla.VegadesAlDavant, 2);
    EXPECT_EQ((QList<int>{WM_PotTancarTaules, WM_PotTancarTaules}), filla.Missatges);
}

// Company 99 was never created. By the time the opening fails the previous company is already
// closed, so the windows are closed and unregistered and the rights drop to "Sin Acceso".
TEST_P(GlobEmpresaTest, ACompanyThatCannotBeOpenedLeavesNoneOpenAndClosesTheWindows)
{
    CreaEmpresa(QStringLiteral("7"));

    glob->ObraEmpresa(QStringLiteral("2018"), QStringLiteral("99"), false, false);

    EXPECT_FALSE(glob->EmpresaOberta());
    EXPECT_TRUE(filla.Tancada);
    EXPECT_TRUE(glob->FillesMDI().isEmpty());
    EXPECT_EQ(glob->DretsAcces->NomGrupAcces, QStringLiteral("Sin Acceso"));
}

// The fixture's edition is 2018 and does not handle 2017. The year and company are still written
// to the user's row, the open company is closed, and the child window is left alone.
TEST_P(GlobEmpresaTest, AYearOfAnotherEditionIsHandedToTheMainWindow)
{
    CreaEmpresa(QStringLiteral("7"));

    glob->ObraEmpresa(QStringLiteral("2017"), QStringLiteral("7"), false, false);

    // Found without sendPostedEvents, so this message reaches the main window during the call.
    const std::tuple<int, qintptr, qintptr> esperat{M72MSG_ObreEdicioExercici, 2017, -1};
    EXPECT_TRUE(formulari.Rebuts.contains(esperat));
    EXPECT_EQ(ValorUsuari(QStringLiteral("U_U_EJERCICIO")).toInt(), 2017);
    EXPECT_EQ(ValorUsuari(QStringLiteral("U_U_EMPRESA")).toInt(), 7);
    EXPECT_FALSE(filla.Tancada);
    EXPECT_FALSE(glob->EmpresaOberta());
}

// Three situations in a row: a company that is not open, the open one with a window that refuses,
// and the open one with a window that agrees.
TEST_P(GlobEmpresaTest, DeletingACompany)
{
    CreaEmpresa(QStringLiteral("7"));
    // Creating the second company leaves it as the open one, so 7 can be deleted as a closed
    // company.
    CreaEmpresa(QStringLiteral("8"));

    // Not the open one: the windows and the rights stay as they are.
    ASSERT_TRUE(glob->EsborraEmpresa(QStringLiteral("2018"), QStringLiteral("7")));
    EXPECT_FALSE(ExisteixEmpresa(QStringLiteral("7")));
    EXPECT_EQ(context->NumEmpresa(), QStringLiteral("0008"));
    EXPECT_TRUE(filla.Missatges.isEmpty());
    EXPECT_FALSE(filla.Tancada);
    EXPECT_EQ(glob->DretsAcces->NomGrupAcces, kNomesLectura);

    // The open one while a window refuses to close: nothing is deleted.
    filla.PermetTancar = false;
    // The refusal comes from close(), and it must be known before the database is dropped.
    EXPECT_FALSE(glob->EsborraEmpresa(QStringLiteral("2018"), QStringLiteral("8")));
    EXPECT_TRUE(glob->EmpresaOberta());
    EXPECT_TRUE(ExisteixEmpresa(QStringLiteral("8")));

    filla.PermetTancar = true;
    // The padded form "0008" names the same company as "8" above.
    EXPECT_TRUE(glob->EsborraEmpresa(QStringLiteral("2018"), QStringLiteral("0008")));
    EXPECT_TRUE(filla.Tancada);
    EXPECT_FALSE(glob->EmpresaOberta());
    EXPECT_FALSE(ExisteixEmpresa(QStringLiteral("8")));
    EXPECT_EQ(glob->DretsAcces->NomGrupAcces, QStringLiteral("Predeterminado"));
}

TEST_P(GlobEmpresaTest, AFailedCreationLeavesNoCompany)
{
    CreaEmpresa(QStringLiteral("7"));
    // Replaced only after company 7 exists, since the helper needs the normal filling hook.
    glob->PosaOnInicialitzaTaulesEmpresa(&FallaOmplirTaules);

    glob->CreaEmpresa(QStringLiteral("2018"), QStringLiteral("9"), kNomesLectura);

    EXPECT_FALSE(glob->EmpresaOberta());
    EXPECT_FALSE(ExisteixEmpresa(QStringLiteral("9")));
    // The failure is told by this message and not by an exception, because the hook only returned
    // false.
    EXPECT_EQ(formulari.Numeros().count(M72MSG_ErrorCreantEmpresa), 1);
    EXPECT_TRUE(filla.Tancada);
    EXPECT_EQ(glob->DretsAcces->NomGrupAcces, QStringLiteral("Predeterminado"));

    // A hook that raises fails the same way, and its error goes on to the caller.
    glob->PosaOnInicialitzaTaulesEmpresa(&ErrorOmplintTaules);
    EXPECT_THROW(glob->CreaEmpresa(QStringLiteral("2018"), QStringLiteral("9"), kNomesLectura), std::runtime_error);
    EXPECT_FALSE(glob->EmpresaOberta());
    EXPECT_FALSE(ExisteixEmpresa(QStringLiteral("9")));
    // Two in total, one for each failed creation, as the list was not cleared between them.
    EXPECT_EQ(formulari.Numeros().count(M72MSG_ErrorCreantEmpresa), 2);
}

// The date and the active mark go to the user's row in the common database, so no company is
// opened here.
TEST_P(GlobEmpresaTest, WorkingDateAndActiveMarkInTheUsersRow)
{
    glob->PosaDataUsuari(QDateTime(QDate(2018, 5, 31), QTime(10, 30)));
    glob->GravaDataUsuari();
    EXPECT_EQ(ValorUsuari(QStringLiteral("U_U_FECHA")).toDate(), QDate(2018, 5, 31));

    glob->MarcaUsuariActiu(QStringLiteral("ANA"), true);
    const QString ordinador = DonaNomOrdinador().trimmed();
    // The mark is the computer's name cut to 20 characters, or "*" when the name is empty: a
    // 25-letter name is stored as its first 20 letters.
    EXPECT_EQ(ValorUsuari(QStringLiteral("U_A_ACTIVO")).toString().trimmed(),
              ordinador.isEmpty() ? QStringLiteral("*") : ordinador.left(20));
    glob->MarcaUsuariActiu(QStringLiteral("ANA"), false);
    // Releasing the mark stores NULL, not an empty text.
    EXPECT_TRUE(ValorUsuari(QStringLiteral("U_A_ACTIVO")).isNull());

    // The unattended backup leaves the user's row alone.
    glob->Opcions |= ModeCopiaDirecta;
    // A date other than the stored one, so an unwanted write would show.
    glob->PosaDataUsuari(QDateTime(QDate(2019, 1, 2), QTime()));
    glob->GravaDataUsuari();
    glob->MarcaUsuariActiu(QStringLiteral("ANA"), true);
    EXPECT_EQ(ValorUsuari(QStringLiteral("U_U_FECHA")).toDate(), QDate(2018, 5, 31));
    EXPECT_TRUE(ValorUsuari(QStringLiteral("U_A_ACTIVO")).isNull());
}

// Checks that a structure kept as a settings document ends up in the table definition in memory
// when the company is opened.
TEST_P(GlobEmpresaTest, OpeningACompanyAppliesTheStoredExtraFieldStructure)
{
    CreaEmpresa(QStringLiteral("7"));
    // The column is created with 15 characters while the document below says 25, so the length
    // read at the end can only come from the document.
    context->GetConnexioEmpresa().ExecSQL(QStringLiteral("ALTER TABLE TXMOV ADD M_EXTRA VARCHAR(15)"));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QStringLiteral(
        "<c_extra><VERSION>000001</VERSION><nombre_tabla>TXMOV</nombre_tabla><estructuraBD>"
        "<defcampo><nombre>M_Extra</nombre><tipo>A</tipo><longitud>25</longitud><predefinido/></defcampo>"
        "</estructuraBD></c_extra>")));
    // Stored at company level with no user, under "CEXTRA_" plus the table name.
    GravaDocumentConfiguracio(tM72tc_Si_Empresa, QStringLiteral("CEXTRA_TXMOV"), QString(), context, document);

    // The company was already open when the document was saved; it has to be opened again for the
    // definition to take it in.
    glob->ObraEmpresa(QStringLiteral("2018"), QStringLiteral("7"), false, false);

    ASSERT_TRUE(glob->EmpresaOberta());
    const tM72DefTaula& taula = context->Taules.at(context->QuinaTaulaEs(QStringLiteral("TXMOV")));
    ASSERT_NE(taula.cExtraControls, nullptr);
    EXPECT_TRUE(taula.DefCamps->VerificadaEstructuraCampsExtra);
    const int index = taula.DefCamps->IndexOf(QStringLiteral("M_EXTRA"));
    // Must be an ASSERT: a field not found would make the lines below index with a negative
    // number.
    ASSERT_GE(index, 0);
    // The field is found as "M_EXTRA" but keeps the spelling of the document.
    EXPECT_EQ((*taula.DefCamps)[index]->NomCamp, QStringLiteral("M_Extra"));
    EXPECT_EQ((*taula.DefCamps)[index]->Longitud, 25);
    // Compares addresses: the table must be served by the context's own company connection, not by
    // another one to the same database.
    EXPECT_EQ(glob->DonaConnexio(context->QuinaTaulaEs(QStringLiteral("TXMOV"))), &context->GetConnexioEmpresa());
}

INSTANTIATE_TEST_SUITE_P(Glob, GlobEmpresaTest, TAXORA_ENGINES);

// ---- Creation and identity

TEST(GlobCreacio, StartUpModesFromTheCommandLine)
{
    struct Cas {
        QStringList arguments;
        tM72OpcionsPrograma esperades;
    };
    // A switch counts only at the very start of an argument and with its colon, in upper or lower
    // case, and its value may be empty. The last row breaks this in four ways: no colon twice, a
    // letter in front, and a space in front.
    const Cas casos[] = {
        {{}, {}},
        {{"/LEDGAB:C:\\LG"}, ModeIntegratComptabilitat},
        {{"/ledgab:x"}, ModeIntegratComptabilitat},
        {{"/Copia:C:\\COPIAS"}, ModeCopiaDirecta},
        {{"/COPIA:", "/LEDGAB:"}, ModeIntegratComptabilitat | ModeCopiaDirecta},
        {{"/LEDGAB", "/COPIA", "X/COPIA:", " /COPIA:"}, {}},
    };
    for (const Cas& cas : casos) {
        // Built inside the loop so that each object is destroyed before the next one is
        // constructed.
        tM72GLOB glob(cas.arguments);
        EXPECT_EQ(glob.Opcions, cas.esperades) << cas.arguments.join(u' ').toStdString();
    }
}

TEST(GlobCreacio, OneInstanceThatOwnsTheMainContextAndTheIdentity)
{
    {
        tM72GLOB glob(QStringList{});
        EXPECT_EQ(GLOB(), &glob);
        EXPECT_EQ(ThreadPrincipal(), glob.ThreadPrincipal.get());
        // A second object is refused while the first lives, and the checks below show that the
        // first stays in use.
        EXPECT_THROW(tM72GLOB(QStringList{}), std::logic_error);

        glob.PosaPrograma2(QStringLiteral("TX"));
        glob.PosaProgramaComple(QStringLiteral("AB"));
        glob.PosaVerDat(QStringLiteral("17.B18B"));
        glob.PosaOnInicialitzaDefinicioTaulesEmpresa(&DefineixTaulesAmbUsuarisAcces);
        glob.PosaOnDonaDretAccesDepenentEmpresa([](int, tM72Acces& parAcces) {
            parAcces = AcLectura;
            return true;
        });
        // The setters above also write to the registries that other modules read without going
        // through the global object.
        EXPECT_EQ(tM72Idioma::IdentitatPrograma().Programa2, QStringLiteral("TX"));
        EXPECT_EQ(tM72Idioma::IdentitatPrograma().ProgramaComple, QStringLiteral("AB"));
        EXPECT_EQ(ConfiguracioContext().VerDat, QStringLiteral("17.B18B"));
        EXPECT_EQ(ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa, &DefineixTaulesAmbUsuarisAcces);
        ASSERT_TRUE(ConfiguracioDretsAcces().OnDonaDretAccesDepenentEmpresa);

        // The rights registry asks the global object who is a supervisor.
        ASSERT_TRUE(ConfiguracioDretsAcces().EsSupervisor);
        EXPECT_FALSE(ConfiguracioDretsAcces().EsSupervisor());
        glob.ThreadPrincipal->PosaEsSupervisorReal(true);
        EXPECT_TRUE(ConfiguracioDretsAcces().EsSupervisor());
    }
    // The inner block has ended, so these lines check that the destructor clears what the object
    // had registered.
    EXPECT_EQ(GLOB(), nullptr);
    EXPECT_EQ(ThreadPrincipal(), nullptr);
    EXPECT_TRUE(tM72Idioma::IdentitatPrograma().Programa2.isEmpty());
    EXPECT_TRUE(ConfiguracioContext().VerDat.isEmpty());
    // The callback has to be emptied as well, since it asks an object that no longer exists.
    EXPECT_FALSE(ConfiguracioDretsAcces().EsSupervisor);
}

// ---- Edition rules

TEST(GlobEdicio, RevisionFromTheBuildDate)
{
    // Day/month/year turned round, with leading zeros dropped from each part: "01/10/05" gives
    // "5.10.1". A four-digit year is kept whole.
    const std::pair<const char*, const char*> casos[] = {
        {"03/01/19", "19.1.3"}, {"31/12/18", "18.12.31"}, {"01/10/05", "5.10.1"}, {"10/10/2020", "2020.10.10"}};
    for (const auto& [data, revisio] : casos)
        EXPECT_EQ(tM72GLOB::RevisioProgramaDeData(QString::fromLatin1(data)), QString::fromLatin1(revisio)) << data;
    // A date with a part missing and one with letters both raise; neither gives a partial
    // revision.
    EXPECT_THROW(tM72GLOB::RevisioProgramaDeData(QStringLiteral("03/01")), EConvertError);
    EXPECT_THROW(tM72GLOB::RevisioProgramaDeData(QStringLiteral("xx/01/19")), EConvertError);

    tM72GLOB glob(QStringList{});
    glob.DataCompilacioPrograma = QStringLiteral("03/01/19");
    EXPECT_EQ(glob.RevisioPrograma(), QStringLiteral("19.1.3"));
}

TEST(GlobEdicio, WhichYearsAnEditionHandles)
{
    struct Cas {
        const char* programa;
        bool historic;
        const char* any;
        int exercici;
        bool esperat;
    };
    // For TAXORA7 the normal 2018 edition takes 2018 and later, the historic 2017 edition takes
    // 2017 alone, and the historic 2016 edition takes 2016 and earlier. Year 0 is accepted by both
    // kinds of edition tried. LEDGA7 takes years that these rules would refuse.
    const Cas casos[] = {
        {"TAXORA7", false, "2018", 0, true},    {"TAXORA7", false, "2018", 2017, false},
        {"TAXORA7", false, "2018", 2018, true}, {"TAXORA7", false, "2018", 2019, true},
        {"TAXORA7", true, "2017", 0, true},     {"TAXORA7", true, "2017", 2017, true},
        {"TAXORA7", true, "2017", 2016, false}, {"TAXORA7", true, "2017", 2018, false},
        {"TAXORA7", true, "2016", 2016, true},  {"TAXORA7", true, "2016", 2015, true},
        {"TAXORA7", true, "2016", 2009, true},  {"TAXORA7", true, "2016", 2017, false},
        {"LEDGA7", false, "2018", 2001, true},  {"LEDGA7", true, "2017", 2018, true},
    };
    tM72GLOB glob(QStringList{});
    for (const Cas& cas : casos) {
        glob.PosaPrograma(QString::fromLatin1(cas.programa));
        glob.EsProgramaHistoric = cas.historic;
        glob.PosaRevisioProgramaAny(QString::fromLatin1(cas.any));
        EXPECT_EQ(glob.ProgramaPotGestionarExercici(cas.exercici), cas.esperat)
            << cas.programa << " " << cas.historic << " " << cas.any << " " << cas.exercici;
        // The edition's own year for a historic program and 0 for a normal one.
        EXPECT_EQ(glob.ExerciciHistoricCorrecte(), cas.historic ? QString::fromLatin1(cas.any).toInt() : 0);
    }
    // The last row of the table left the object historic, so the year is really converted here; a
    // normal edition would give 0.
    glob.PosaRevisioProgramaAny(QStringLiteral("20X7"));
    EXPECT_THROW(glob.ExerciciHistoricCorrecte(), EConvertError);
}

// ---- The master report archive

void EscriuZip(const QString& parFitxer, const QList<std::pair<const char*, QByteArray>>& parEntrades)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(parFitxer).path()));
    int error = 0;
    // ZIP_TRUNCATE drops any earlier content, so the archive holds just the entries passed in.
    zip_t* arxiu = zip_open(QFile::encodeName(parFitxer).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(arxiu, nullptr);
    for (const auto& [nom, dades] : parEntrades) {
        // The final 0 leaves the buffer with the caller, and libzip reads it only in zip_close.
        // The entries must therefore stay alive until then, which the reference parameter ensures.
        zip_source_t* font = zip_source_buffer(arxiu, dades.constData(), zip_uint64_t(dades.size()), 0);
        ASSERT_GE(zip_file_add(arxiu, nom, font, ZIP_FL_OVERWRITE), 0);
    }
    // Nothing is written to disk before this call.
    ASSERT_EQ(zip_close(arxiu), 0);
}

// Takes the stream over and destroys it on return, so a case holds no archive entry open while it
// writes the next archive.
QByteArray Llegeix(std::unique_ptr<QIODevice> parStream)
{
    return parStream->readAll();
}

TEST(GlobArxiuMaster, LayoutsAndPicturesComeFromTheProductsArchive)
{
    // Declared before the global object, so the temporary folder is removed after that object is
    // gone.
    TempInstallRoot root;
    tM72GLOB glob(QStringList{});
    glob.PosaPrograma2(QStringLiteral("TX"));
    glob.PosaPrograma2B(QStringLiteral("TX"));
    glob.PosaRevisioProgramaAny(QStringLiteral("2018"));
    const QByteArray disseny("object Informe: tLLDocument\r\nend\r\n");
    const QByteArray dibuix("\x01\x00\x00\x00EMF", 7);
    EscriuZip(root.file(QStringLiteral("NN2018/TXlrm.zip")), {{"factura.docifr", disseny}, {"logo.emf", dibuix}});

    // Names are asked for without extension and in any case: "FACTURA" finds "factura.docifr" and
    // "Logo" finds "logo.emf".
    EXPECT_EQ(Llegeix(glob.DonaStreamLlistatMaster(QStringLiteral("FACTURA"))), disseny);
    EXPECT_EQ(Llegeix(glob.DonaStreamEMFMaster(QStringLiteral("Logo"))), dibuix);
    EXPECT_THROW(glob.DonaStreamLlistatMaster(QStringLiteral("ALBARAN")), EM72ArxiuMaster);

    // An add-on uses its own layouts archive when it has one, and always its own pictures.
    glob.PosaProgramaComple(QStringLiteral("AB"));
    // "TXABlrm.zip" does not exist yet, so the layout falls back to the product's archive, while
    // the picture on the next line has no such fallback.
    EXPECT_EQ(Llegeix(glob.DonaStreamLlistatMaster(QStringLiteral("factura"))), disseny);
    EXPECT_THROW(glob.DonaStreamEMFMaster(QStringLiteral("logo")), EM72ArxiuMaster);
    const QByteArray propi("propi");
    EscriuZip(root.file(QStringLiteral("TXABlrm.zip")), {{"factura.docifr", propi}});
    // The archive written a moment ago is already used, so the choice is made at each request and
    // not once per program.
    EXPECT_EQ(Llegeix(glob.DonaStreamLlistatMaster(QStringLiteral("factura"))), propi);

    // Other modules keep theirs in the installation folder.
    glob.PosaProgramaComple(QString());
    glob.PosaPrograma2(QStringLiteral("LG"));
    glob.PosaPrograma2B(QStringLiteral("LG"));
    // LG does not look in the year folder and does not borrow TX's archive; with no file of its
    // own it raises.
    EXPECT_THROW(glob.DonaStreamLlistatMaster(QStringLiteral("factura")), EM72ArxiuMaster);
    EscriuZip(root.file(QStringLiteral("LGlrm.zip")), {{"factura.docifr", propi}});
    EXPECT_EQ(Llegeix(glob.DonaStreamLlistatMaster(QStringLiteral("factura"))), propi);
}

// ---- Routines of the unit

TEST(GlobRutines, CompletaSubcompte)
{
    // The part before the dot stays left, the rest goes right, and zeros fill up to eight digits:
    // "43.1" is 43, 00000, 1. Without a dot, "4301" is split after its third digit. Spaces,
    // underscores and leading zeros are dropped, and a value of nothing but zeros gives an empty
    // text. "1234567.89" is cut to eight digits, while "123456789" has no dot and stays as it is.
    const std::pair<const char*, const char*> casos[] = {
        {"43.1", "43000001"},    {"430.12", "43000012"},  {"0430.5", "43000005"},  {"4301", "43000001"},
        {"43", "43000000"},      {"4", "40000000"},       {" 4_3.1 ", "43000001"}, {"4.1.2", "40000102"},
        {"1234567.89", "12345678"}, {"123456789", "123456789"}, {"43000001", "43000001"},
        {"", ""},                {"0", ""},               {"0.0", ""},             {".", ""},
    };
    for (const auto& [text, esperat] : casos)
        EXPECT_EQ(CompletaSubcompte(QString::fromLatin1(text)), QString::fromLatin1(esperat)) << text;

    // The table above ran with no global object. With BORKA7 as the program the length is six
    // digits, so "43.1" becomes 430001.
    tM72GLOB glob(QStringList{});
    glob.PosaPrograma(QStringLiteral("BORKA7"));
    EXPECT_EQ(CompletaSubcompte(QStringLiteral("43.1")), QStringLiteral("430001"));
    EXPECT_EQ(CompletaSubcompte(QStringLiteral("4301")), QStringLiteral("430001"));
    EXPECT_EQ(CompletaSubcompte(QStringLiteral("0.")), QString());
}

TEST(GlobRutines, FormataImportMoneda)
{
    // The regional format is shared by the whole process, so it is put back at the end. The checks
    // in between are EXPECTs, which never leave the function early.
    const tM72FormatRegional anterior = FormatRegionalActual();
    PosaFormatRegionalActual(FormatRegionalEspanyol());
    struct Cas {
        bool forca;
        const char* import;
        const char* esperat;
    };
    // Zero is left blank unless forced, but 0.0001 is not zero and prints "0,00". Halves round
    // away from zero: -0.005 gives "-0,01", and 999.995 carries over into a thousands separator.
    const Cas casos[] = {
        {false, "0", ""},
        {true, "0", "0,00"},
        {false, "12", "12,00"},
        {false, "1234567.891", "1.234.567,89"},
        {false, "999.995", "1.000,00"},
        {false, "-0.005", "-0,01"},
        {false, "-123456.5", "-123.456,50"},
        {false, "0.0001", "0,00"},
    };
    for (const Cas& cas : casos)
        EXPECT_EQ(FormataImportMoneda(cas.forca, Money::fromString(QString::fromLatin1(cas.import))),
                  QString::fromLatin1(cas.esperat))
            << cas.import;
    PosaFormatRegionalActual(anterior);
}

TEST(GlobRutines, NomMes)
{
    tM72GLOB glob(QStringList{});
    ASSERT_TRUE(glob.Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
    struct Cas {
        int mes;
        bool comGuardat;
        bool partHint;
        const char* esperat;
    };
    // comGuardat gives capitals and partHint the three-letter form; the two combine, as in "SEP".
    const Cas casos[] = {
        {1, false, false, "Enero"}, {1, true, false, "ENERO"}, {12, false, true, "Dic"}, {9, true, true, "SEP"},
    };
    for (const Cas& cas : casos)
        EXPECT_EQ(NomMes(cas.mes, cas.comGuardat, cas.partHint), QString::fromLatin1(cas.esperat)) << cas.mes;
    // Opening the library again on the same object changes its language, here from 1, Spanish, to
    // 2, Catalan.
    ASSERT_TRUE(glob.Idioma->ObraLlibreria(QStringLiteral("TX"), false, 2, QStringLiteral(TAXORA_TEXTS_DIR)));
    EXPECT_EQ(NomMes(3, false, false), QString::fromUtf8("Març"));
}

}  // namespace

#include "GlobTest.moc"

namespace {

TEST(GlobRutines, ImportEnLletresIdiomaTakesTheLanguageOfTheIndex)
{
    // Before any global object exists the result is empty, with no filling to the width.
    EXPECT_EQ(ImportEnLletresIdioma(1, 55, 1, Money::fromString(u"21")), QString());
    tM72GLOB glob(QStringList{});
    // Index n of the routine uses IdiomaLlistats[n - 1], so index 1 reads this Spanish object and
    // index 2 the Catalan one below.
    ASSERT_TRUE(glob.IdiomaLlistats[0]->ObraLlibreria(QStringLiteral("TX"), true, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
    ASSERT_TRUE(glob.IdiomaLlistats[1]->ObraLlibreria(QStringLiteral("TX"), true, 2, QStringLiteral(TAXORA_TEXTS_DIR)));
    const Money import = Money::fromString(u"21");
    const QString castella = QStringLiteral("VEINTIUN EUROS");
    const QString catala = QStringLiteral("VINT-I-UN EUROS");
    // The line is filled with "=" to the width asked for: 14 letters of text and 41 signs make 55.
    EXPECT_EQ(ImportEnLletresIdioma(1, 55, 1, import), castella + QString(55 - castella.size(), u'='));
    EXPECT_EQ(ImportEnLletresIdioma(1, 55, 2, import), catala + QString(55 - catala.size(), u'='));
    EXPECT_EQ(ImportEnLletresIdioma(2, 55, 2, import), QString(55, u'='));
    // Index 0 is the program's language object, which holds no amount words.
    EXPECT_FALSE(ImportEnLletresIdioma(1, 55, 0, import).contains(QStringLiteral("EUROS")));
}

}  // namespace

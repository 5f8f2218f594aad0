// What the mailing builder decides without a window: merge-field names and values, the footer
// text of the recipient's language, the recipient count (read only, on Firebird and MariaDB), and
// the SPOOLER row of a message written through the table and read back by the spooler, and its
// in-memory copy read back by the message preview.

#include "MailMerge.h"

#include "DbConnection.h"
#include "FirebirdFixture.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.BD.h"
#include "M72.Defs.Taula.h"
#include "M72.Defs.TaulaTemporal.h"
#include "MailingSelection.h"
#include "MariaDbFixture.h"
#include "MessagePackage.h"
#include "Spooler.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// A recipient row of an in-memory database.
struct FilaProva {
    // Declared before the query because members are destroyed in reverse order: the query must go
    // while its connection still exists.
    DbConnection connexio;
    std::unique_ptr<DbQuery> query;
    explicit FilaProva(const char* parSelect)
    {
        connexio.Params() = {QStringLiteral("DriverID=SQLite")};
        connexio.Connect();
        query = connexio.Open(QString::fromLatin1(parSelect));
        // Steps onto the first row, since a query just opened has no current row to read fields
        // from.
        query->Next();
    }
};

}  // namespace

TEST(FusioCorrespondencia, NomDelCampDesDelCinqueCaracter)
{
    struct Cas {
        const char* Camp;
        const char* Nom;
        bool Global;
    };
    for (const Cas& cas : {Cas{"0030E_NOMBRE", "E_NOMBRE", false}, Cas{"0030 E_NOMBRE  ", "E_NOMBRE", false},
                           Cas{"0012IMPORTE??", "IMPORTE", true}, Cas{"0012IMPORTE?", "IMPORTE", false},
                           Cas{"0012IMP?ORTE?? ", "IMPORTE", true}, Cas{"00", "", false}}) {
        const tM72NomCampFusio nom = NomCampFusio(QString::fromLatin1(cas.Camp));
        EXPECT_EQ(nom.Nom, QString::fromLatin1(cas.Nom)) << cas.Camp;
        EXPECT_EQ(nom.PreguntaGlobal, cas.Global) << cas.Camp;
    }
}

TEST(FusioCorrespondencia, DataDadesInicialsFilaIRespostes)
{
    // I_EMPRESA and IMPORTE exist here as well as in another source, to show which one wins;
    // E_BUIT holds blanks only, to show that they count as no value.
    FilaProva fila("SELECT 'ACME' AS E_NOMBRE, 'Soler' AS I_EMPRESA, '  ' AS E_BUIT, 'Fila' AS IMPORTE");
    const QList<PreguntesList> respostes = {{0, 0, QString(), QStringLiteral("125,50")},
                                            {0, 0, QString(), QStringLiteral("Lunes")}};
    tM72FontsFusio fonts;
    fonts.DataUsuari = QDate(2018, 3, 14);
    // An invalid QVariant means that the company has no such field, and the search goes on to the
    // row.
    fonts.ValorINI = [](const QString& parCamp) -> QVariant {
        if (parCamp == QLatin1String("I_EMPRESA"))
            return QStringLiteral("Asesoría Pérez");
        if (parCamp == QLatin1String("I_FECHA"))
            return QDate(2018, 1, 2);
        return QVariant();
    };
    fonts.Query = fila.query.get();
    // Only the address is kept, so the list must live as long as the sources are used.
    fonts.Respostes = &respostes;
    struct Cas {
        const char* Camp;
        const char* Valor;
    };
    int index = 0;
    // The user's date comes out with a two-digit year and a date of the company's data with four.
    // Field names of the row are found in either case.
    for (const Cas& cas : {Cas{"0008FECHPROG", "14/03/18"},
                           // The company's data wins over the row's field of the same name.
                           Cas{"0040I_EMPRESA", "Asesoría Pérez"}, Cas{"0010I_FECHA", "02/01/2018"},
                           Cas{"0030E_NOMBRE", "ACME"}, Cas{"0030e_nombre", "ACME"},
                           // Blank, or a field nobody has: one space.
                           Cas{"0010E_BUIT", " "}, Cas{"0010E_NINGU", " "},
                           // "??" fields take the answers in order, over the row's field too.
                           Cas{"0012IMPORTE??", "125,50"}, Cas{"0012DIA??", "Lunes"},
                           // No answer left: one space; a single "?" takes no answer.
                           Cas{"0012OTRO??", " "}, Cas{"0012IMPORTE?", "Fila"}}) {
        EXPECT_EQ(ValorCampFusioCorrespondencia(QString::fromUtf8(cas.Camp), fonts, index), QString::fromUtf8(cas.Valor))
            << cas.Camp;
    }
    EXPECT_EQ(index, 2);

    // An error while reading gives one space; the letterhead keeps the field's text instead.
    fonts.ValorINI = [](const QString&) -> QVariant { throw EM72Error(QStringLiteral("Sin empresa")); };
    // The row does have E_NOMBRE, but the company's data is asked first and its error ends the
    // search: the answer is one space, and the exception doesn't reach the merge.
    EXPECT_EQ(ValorCampFusioCorrespondencia(QStringLiteral("0030E_NOMBRE"), fonts, index), QStringLiteral(" "));
    EXPECT_EQ(ValorCampFusioMembrete(QStringLiteral("0040I_EMPRESA"), QStringLiteral("«I_EMPRESA»"), fonts.ValorINI),
              QStringLiteral("«I_EMPRESA»"));
    const auto ini = [](const QString& parCamp) -> QVariant {
        return parCamp == QLatin1String("I_EMPRESA") ? QVariant(QStringLiteral("Asesoría Pérez")) : QVariant();
    };
    EXPECT_EQ(ValorCampFusioMembrete(QStringLiteral("0040I_EMPRESA"), QStringLiteral("x"), ini), QStringLiteral("Asesoría Pérez"));
    // A field the company doesn't know also keeps the text it had, so recipient fields in a
    // letterhead stay as they are.
    EXPECT_EQ(ValorCampFusioMembrete(QStringLiteral("0040E_NOMBRE"), QStringLiteral("x"), ini), QStringLiteral("x"));
}

TEST(FusioCorrespondencia, TexteDelPeuSegonsLIdioma)
{
    struct Cas {
        int Texte;
        int Destinatari;
        bool Encaixa;
    };
    // 0 suits every recipient, a positive number only its own language, and a negative one every
    // language but that: -2 accepts 1 and refuses 2.
    for (const Cas& cas : {Cas{0, 1, true}, Cas{0, 2, true}, Cas{2, 2, true}, Cas{2, 1, false}, Cas{-2, 1, true},
                           Cas{-2, 2, false}, Cas{-1, 3, true}})
        EXPECT_EQ(IdiomaTexteEncaixa(cas.Texte, cas.Destinatari), cas.Encaixa) << cas.Texte << ' ' << cas.Destinatari;

    tLLFusionRTF fusio;
    // Passing the merge as parent is what puts the text in it; TexteSegonsIdioma finds both texts
    // with no further registration.
    auto* catala = new tLLRTF(&fusio);
    catala->IdiomaMembrete = 2;
    auto* altres = new tLLRTF(&fusio);
    altres->IdiomaMembrete = -2;
    EXPECT_EQ(TexteSegonsIdioma(fusio, 2), catala);
    EXPECT_EQ(TexteSegonsIdioma(fusio, 1), altres);
    // Now the texts are for languages 2 and 3, so a recipient of language 1 has none. There is no
    // fallback to another language: callers must be ready for a null pointer.
    altres->IdiomaMembrete = 3;
    EXPECT_EQ(TexteSegonsIdioma(fusio, 1), nullptr);

    // Paper with a printed letterhead: the lines stay, empty.
    ASSERT_TRUE(catala->CarregaTexte("{\\rtf1\\ansi Asesoria Perez\\par Calle Mayor 1\\par}"));
    // Counted before blanking, as the number of lines is what keeps the space of the printed
    // letterhead on the paper.
    const int blocs = catala->RTF.Body->blockCount();
    BuidaTextosMembrete(fusio);
    EXPECT_EQ(catala->RTF.Body->blockCount(), blocs);
    EXPECT_TRUE(catala->RTF.Body->toPlainText().trimmed().isEmpty());
}

// A mail's text: its letterhead printed blank keeps its lines, only its body's footer goes with
// the mail's last-page footer, and the other headers and footers stay as they are.
TEST(FusioCorrespondencia, CapcaleresBuidesIPeuDeLaDarreraPagina)
{
    tLLRTF texte(nullptr);
    ASSERT_TRUE(texte.CarregaTexte("{\\rtf1\\ansi{\\header Asesoria Perez\\par Calle Mayor 1\\par}"
                                   "{\\footer Pagina\\par}{\\*\\footerlast Pie del correo\\par}Estimado cliente\\par}"));
    // Searches the list anew on each call and gives null when there is no such block. The pointer
    // leads into the list itself, so one taken before TreuPeuUltimaPagina removes an entry must
    // not be used after it; the checks that follow the removal look the block up again.
    const auto bloc = [&](rtf::HeaderFooterKind parTipus, rtf::PageRange parPagines) -> const rtf::HeaderFooter* {
        for (const rtf::HeaderFooter& b : texte.RTF.HeadersFooters)
            if (b.Kind == parTipus && b.Range == parPagines)
                return &b;
        return nullptr;
    };
    const rtf::HeaderFooter* capcalera = bloc(rtf::HeaderFooterKind::Header, rtf::PageRange::AllPages);
    ASSERT_NE(capcalera, nullptr);
    ASSERT_NE(bloc(rtf::HeaderFooterKind::Footer, rtf::PageRange::LastPage), nullptr);
    const int linies = capcalera->Text->blockCount();

    // Blanks the lines of the header but leaves the last-page footer with its text, which is why
    // that footer needs a step of its own.
    BuidaLiniesCapcaleres(texte.RTF);
    EXPECT_EQ(capcalera->Text->blockCount(), linies);
    EXPECT_TRUE(capcalera->Text->toPlainText().trimmed().isEmpty());
    EXPECT_TRUE(bloc(rtf::HeaderFooterKind::Footer, rtf::PageRange::LastPage)->Text->toPlainText().contains(u"Pie del correo"));

    // Takes the block out of the list instead of blanking it. Kind and range must both match: the
    // footer for all pages and the header stay.
    TreuPeuUltimaPagina(texte.RTF.HeadersFooters);
    EXPECT_EQ(bloc(rtf::HeaderFooterKind::Footer, rtf::PageRange::LastPage), nullptr);
    ASSERT_NE(bloc(rtf::HeaderFooterKind::Footer, rtf::PageRange::AllPages), nullptr);
    EXPECT_TRUE(bloc(rtf::HeaderFooterKind::Footer, rtf::PageRange::AllPages)->Text->toPlainText().contains(u"Pagina"));
    EXPECT_NE(bloc(rtf::HeaderFooterKind::Header, rtf::PageRange::AllPages), nullptr);
    EXPECT_TRUE(texte.RTF.Body->toPlainText().contains(u"Estimado cliente"));
}

TEST(FusioCorrespondencia, SentenciaDelRecompteIProgres)
{
    struct Cas {
        const char* SQL;
        const char* Compte;
    };
    // All from SELECT up to FROM gives way to COUNT(*), line breaks included, and ORDER BY goes;
    // the rest keeps its own case and aliases. The WHERE keeps its parameters, so the count needs
    // the same values bound as the full query. Without a FROM the answer is empty, which callers
    // must take as not countable.
    for (const Cas& cas :
         {Cas{"SELECT E_CODIGO, E_NOMBRE FROM TXEMP WHERE E_CODIGO > :N ORDER BY E_NOMBRE",
              "SELECT COUNT(*) FROM TXEMP WHERE E_CODIGO > :N"},
          Cas{"select e.E_CODIGO from TXEMP e order by 1", "SELECT COUNT(*) from TXEMP e"},
          Cas{"SELECT *\r\n FROM TXEMP", "SELECT COUNT(*) FROM TXEMP"}, Cas{"TXEMP", ""}})
        EXPECT_EQ(SQLCompteDestinataris(QString::fromLatin1(cas.SQL)), QString::fromLatin1(cas.Compte)) << cas.SQL;
    // Each %d takes the next number in turn, first the current message and then the total; a text
    // with a single %d just leaves the total out.
    EXPECT_EQ(TextProgresEnviament(QStringLiteral("Preparando el envío %d de %d..."), 3, 50),
              QStringLiteral("Preparando el envío 3 de 50..."));
    EXPECT_EQ(TextProgresEnviament(QStringLiteral("Envío %d"), 3, 50), QStringLiteral("Envío 3"));
}

// ---- On the engines

namespace {

enum class Motor { FireBird, MySql };

// Gives each run the engine's name, so a failure shows the engine and not the parameter's index.
std::string NomMotor(const ::testing::TestParamInfo<Motor>& parInfo)
{
    return parInfo.param == Motor::FireBird ? "FireBird" : "MySql";
}

// Runs each test against a real SPOOLER table, once per engine. SetUp picks the engine, loads the
// table definitions and then opens the correspondence database, in that order, because opening it
// depends on the engine chosen in the context. Tests write with AfegeixFilaSpooler and read back
// through Darrera, thus by the spooler's own reader.
class FilaSpoolerTest : public FirebirdTest, public ::testing::WithParamInterface<Motor> {
protected:
    void SetUp() override
    {
        if (GetParam() == Motor::MySql) {
            TAXORA_REQUIRE_MARIADB();
            context.Engine = te_MySql;
            context.IPServidor = mysql.ServerString();
        } else {
            context.Engine = te_FireBird;
        }
        context.InicialitzaDefinicioTaules(QString(), false);
        context.ObraBDCorrespondencia();
        ASSERT_TRUE(context.ConnexioCorrespondencia().Connected());
    }

    // Fills e-mail, fax and street address whatever the medium, so the tests can tell which of
    // them ends up in the row. The company name is longer than its column on purpose.
    tM72MissatgeSpooler Missatge(tM72CorrespondenciaTipusEnviament parTipus)
    {
        tM72MissatgeSpooler m;
        m.Remitent = {QStringLiteral("0001"), QStringLiteral("2018"), QStringLiteral("Asesoría Pérez"), QStringLiteral("ANA"),
                      QStringLiteral("Ana"), QStringLiteral("ana@despacho.es"), QStringLiteral("smtp.despacho.es:587"),
                      QStringLiteral("ana")};
        m.Destinatari.Empresa = QStringLiteral("Construcciones Mediterráneas del Levante SL");
        m.Destinatari.Persona = QStringLiteral("Bea");
        m.Destinatari.EMail = QStringLiteral("bea@acme.es");
        m.Destinatari.Fax = QStringLiteral("963000000");
        m.Destinatari.Domicili = QStringLiteral("Calle Mayor 1");
        m.Tipus = parTipus;
        m.EnSerie = true;
        m.Asunto = QStringLiteral("Resumen del trimestre");
        m.Paquet = EscriuPaquetMissatge("{\\rtf1 Hola \\'e1}", {});
        return m;
    }

    // The last row of SPOOLER as the spooler reads it.
    tM72FilaSpooler Darrera()
    {
        tM72ArrayOfVariant valors;
        // The highest S_ID stands for the row just added, so call this right after the insert,
        // before anything else writes to the table.
        auto q = context.ConnexioCorrespondencia().Open(QStringLiteral("SELECT MAX(S_ID) FROM SPOOLER"));
        EXPECT_TRUE(q->Next());
        const qint64 id = q->Value(0).toLongLong();
        // The number is already copied out, so the query can be released before the same
        // connection is used to read the row.
        q.reset();
        return *LlegeixFilaSpooler(context.ConnexioCorrespondencia(), id);
    }

    // Declared before the context so that it is destroyed after it: the connections held by the
    // context close first.
    MariaDbCaseDatabases mysql;
    tM72DadesDeThread context;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Motors, FilaSpoolerTest, ::testing::Values(Motor::FireBird, Motor::MySql), NomMotor);

TEST_P(FilaSpoolerTest, LaFilaPendentSenseContrasenyaITallada)
{
    tM72Taula spooler(&context);
    spooler.Connection = &context.ConnexioCorrespondencia();
    spooler.TableName = QStringLiteral("SPOOLER");
    // A condition that is never true opens the table with its columns but no rows, which is enough
    // for appending and doesn't load the existing messages.
    spooler.Q9CustomWhere = QStringLiteral("1=0");
    spooler.Open();

    const tM72MissatgeSpooler email = Missatge(teEMail);
    AfegeixFilaSpooler(spooler, email);
    const tM72FilaSpooler fila = Darrera();
    // A new row waits in state A; with no DiaHora in the message both time columns stay empty.
    EXPECT_EQ(fila.S_ESTADO, QStringLiteral("A"));
    EXPECT_EQ(fila.S_DIAHORA, QString());
    EXPECT_EQ(fila.S_DIAHORAO, QString());
    EXPECT_EQ(fila.S_SERIE, QStringLiteral("S"));
    EXPECT_EQ(fila.S_EMPRESA, QStringLiteral("0001"));
    EXPECT_EQ(fila.S_EJERCICIO, QStringLiteral("2018"));
    EXPECT_EQ(fila.S_REMPRESA, QStringLiteral("Asesoría Pérez"));
    EXPECT_EQ(fila.S_RPERSONA, QStringLiteral("Ana"));
    EXPECT_EQ(fila.S_CODUSU, QStringLiteral("ANA"));
    EXPECT_EQ(fila.S_SMTP_S, QStringLiteral("smtp.despacho.es:587"));
    EXPECT_EQ(fila.S_SMTP_U, QStringLiteral("ana"));
    // The user is stored but no password goes with it, so whatever sends the message can't expect
    // one in the row.
    EXPECT_EQ(fila.S_SMTP_C, QString());
    // Cut to 30 characters: 14 of the first word, a blank, 13 of the second, a blank and the d.
    // Without the cut the value would be longer than what the row keeps.
    EXPECT_EQ(fila.S_DEMPRESA, QStringLiteral("Construcciones Mediterráneas d"));
    EXPECT_EQ(fila.S_DTIPO, QStringLiteral("E"));
    EXPECT_EQ(fila.S_DADDR, QStringLiteral("bea@acme.es"));
    EXPECT_EQ(fila.S_MENSAJE, email.Paquet);

    // A fax keeps its number empty here (the builder drops it); a letter no address at all.
    tM72MissatgeSpooler fax = Missatge(teFax);
    fax.Destinatari.Fax.clear();
    fax.EnSerie = false;
    // One value fills two columns, S_DIAHORA and S_DIAHORAO, and both must start out equal.
    fax.DiaHora = QStringLiteral("20180314093000");
    AfegeixFilaSpooler(spooler, fax);
    const tM72FilaSpooler filaFax = Darrera();
    EXPECT_EQ(filaFax.S_DTIPO, QStringLiteral("F"));
    EXPECT_EQ(filaFax.S_DADDR, QString());
    EXPECT_EQ(filaFax.S_SERIE, QStringLiteral("N"));
    EXPECT_EQ(filaFax.S_DIAHORA, QStringLiteral("20180314093000"));
    EXPECT_EQ(filaFax.S_DIAHORAO, QStringLiteral("20180314093000"));
    // Empty although this recipient has an e-mail and a fax number: the medium decides, not what
    // happens to be filled in.
    EXPECT_EQ(AdrecaMedi(teCarta, email.Destinatari), QString());
    EXPECT_EQ(LletraMedi(teCarta), QStringLiteral("C"));
}

TEST_P(FilaSpoolerTest, LaCopiaEnMemoriaLaLlegeixLaVistaPrevia)
{
    // Receives the temporary connection behind the table, so it must outlive the reference
    // returned below. The columns come from the definition of the real SPOOLER, which lets
    // AfegeixFilaSpooler write to either table alike.
    std::unique_ptr<tM72ConnexioTemporal> holder;
    tM72TaulaMemoria& taula =
        CreaTaulaSpoolerTemporal(holder, context.Taules.at(context.QuinaTaulaEs(QStringLiteral("SPOOLER"))));
    tM72MissatgeSpooler carta = Missatge(teCarta);
    // Every byte value of the package survives the memory table's text column.
    for (int i = 0; i < 256; ++i)
        carta.Paquet.append(char(i));
    AfegeixFilaSpooler(taula, carta);
    tM72Opcions opcions;
    // Options that carry no row give an empty result, which is how a caller tells a preview of
    // this kind from one without it.
    EXPECT_FALSE(FilaSpoolerTemporal(opcions));
    PosaFilaSpoolerTemporal(opcions, taula);
    // The row was never in the spooler and has no number there; -1 marks that.
    EXPECT_EQ(opcions.fBuscaValorOpcio(QStringLiteral("S_ID")).toInt(), -1);
    const std::optional<tM72FilaSpooler> fila = FilaSpoolerTemporal(opcions);
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->S_DTIPO, QStringLiteral("C"));
    EXPECT_EQ(fila->S_DADDR, QString());
    EXPECT_EQ(fila->S_ASUNTO, QStringLiteral("Resumen del trimestre"));
    EXPECT_EQ(fila->S_MENSAJE, carta.Paquet);
    EXPECT_EQ(taula.FieldValue(QStringLiteral("S_DDOMICILIO")).toString(), QStringLiteral("Calle Mayor 1"));
}

TEST_P(FilaSpoolerTest, ElRecompteNoPotCanviarDades)
{
    DbConnection& c = context.ConnexioCorrespondencia();
    // The count below filters by this user, so rows that other tests may have left in the table
    // can't alter the 3.
    for (int i = 0; i < 3; ++i)
        c.ExecSQL(QStringLiteral("INSERT INTO SPOOLER (S_ESTADO, S_CODUSU) VALUES ('Z', 'COMPTE')"));
    tM72Opcions parametres;
    parametres.fPosaValorOpcio(QStringLiteral("U"), QStringLiteral("COMPTE"));
    // The parameter's value is bound for the count too, though the column list and the ORDER BY
    // don't take part in it.
    tM72ConsultaDestinataris consulta(c, QStringLiteral("SELECT S_ID, S_ASUNTO FROM SPOOLER WHERE S_CODUSU = :U ORDER BY S_ID"),
                                      parametres);
    EXPECT_EQ(CompteDestinataris(consulta), 3);
    // A statement the engine refuses reaches the caller (the builder's result 3).
    tM72ConsultaDestinataris dolenta(c, QStringLiteral("SELECT S_ID FROM SPOOLER WHERE NO_COLUMN = 1"));
    // Building the query object raises nothing; the error comes only when the count runs, so that
    // is the call to guard.
    EXPECT_THROW(CompteDestinataris(dolenta), DbEngineError);
    // The engine could run this statement, but with no FROM there is nothing to count over, and
    // the count fails with an error of its own instead of giving 0 or 1.
    tM72ConsultaDestinataris senseFrom(c, QStringLiteral("SELECT 1"));
    EXPECT_THROW(CompteDestinataris(senseFrom), EM72Error);
}

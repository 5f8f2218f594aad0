// The company reports on the shared tax company database of each engine: the sheet, the
// lists and the labels run through the report path on the layouts the installation ships
// (exported to CSV and read back), and the report functions on a document of the test's own.
// A binary of its own: the report texts need the global object.

#include "DocumentsMaster.h"
#include "EmpresaTXFixture.h"
#include "Llistats.Motor.Document.h"
#include "M72.Defs.Errors.h"
#include "M72.GLOB.h"
#include "ReportRender.h"
#include "TX.Llistats.Empreses.h"
#include "TX.Processos.NRC.h"
#include "TX.Processos.NRC_B.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The object is built on the first call and that one instance serves every later call, so the text
// libraries opened in one test's SetUp stay with it for the tests that follow. It gets an empty
// argument list because nothing here comes from a command line.
tM72GLOB& Glob()
{
    static tM72GLOB glob{QStringList{}};
    return glob;
}

// ---- Without a database

QString textDeProva(int parNum)
{
    // Takes the place of the text reader: 27403 gives "T27403". The expected values then show
    // which text number was asked for, and no text library has to be open.
    return QStringLiteral("T%1").arg(parNum);
}

// The cases fix the rules for the stored codes: blanks around a code are ignored (" P " reads as
// "P"), case counts ("x" is not "X"), and a code outside the function's set gives an empty text
// rather than an error. "X" joins two texts, 27403 and 27405, with " + ".
TEST(FuncionsEmpreses, CodedValuesReadTheirTextsAndAnythingElseIsEmpty)
{
    // The four functions share one signature, so a function pointer lets a single loop run them
    // all. The same letter can mean different things: "T" is text 27405 for TextPresentacio and
    // 27401 for TextPeriodicitat.
    struct Cas {
        QString (*Funcio)(const QString&, const tTXLectorText&);
        const char* Codi;
        const char* Esperat;
    };
    const Cas casos[] = {
        {TextPresentacio, "X", "T27403 + T27405"}, {TextPresentacio, " P ", "T27403"}, {TextPresentacio, "D", "T27404"},
        {TextPresentacio, "T", "T27405"},          {TextPresentacio, "", ""},          {TextPresentacio, "x", ""},
        {TextPagament, "E", "T27406"},             {TextPagament, "C", "T27407"},      {TextPagament, "N", "T27408"},
        {TextPagament, "", ""},                    {TextPeriodicitat, "A", "T27400"},  {TextPeriodicitat, "T", "T27401"},
        {TextPeriodicitat, "M", "T27402"},         {TextPeriodicitat, " ", ""},        {TextActivat, "S", "T27409"},
        {TextActivat, "D", ""},                    {TextActivat, "N", ""},
    };
    for (const Cas& c : casos)
        EXPECT_EQ(c.Funcio(QString::fromLatin1(c.Codi), textDeProva), QString::fromLatin1(c.Esperat)) << c.Codi;
}

TEST(FuncionsEmpreses, DeclarationKindAddressAndPostalCode)
{
    for (const char* m : {"180", "184", "190", "193", "347", "349"})
        EXPECT_EQ(TipusDeclaracioModel(QString::fromLatin1(m)), "CS") << m;
    for (const char* m : {"340", "390"})
        EXPECT_EQ(TipusDeclaracioModel(QString::fromLatin1(m)), "S") << m;
    // "C" is also the answer for an empty model, so a report without a declaration still gets a
    // kind.
    for (const char* m : {"303", "111", "200", ""})
        EXPECT_EQ(TipusDeclaracioModel(QString::fromLatin1(m)), "C") << m;
    // An address of blanks counts as missing and the second one is used; otherwise the first one
    // wins.
    EXPECT_EQ(DomiciliEmpresa(QStringLiteral("  "), QStringLiteral("C/ MAYOR 1")), "C/ MAYOR 1");
    EXPECT_EQ(DomiciliEmpresa(QStringLiteral("AV. DIAGONAL 2"), QStringLiteral("C/ MAYOR 1")), "AV. DIAGONAL 2");
    // A letter among the first five characters: the four digits and a blank.
    EXPECT_EQ(CodiPostalEmpresa(QStringLiteral("08A01 BARCELONA")), "0801 ");
    // The result is five places wide in each of these cases, even for a null text, which gives
    // five blanks. A column that relies on that width must not trim it.
    EXPECT_EQ(CodiPostalEmpresa(QStringLiteral("08001 BARCELONA")), "08001");
    EXPECT_EQ(CodiPostalEmpresa(QString()), "     ");
    // The postal code is taken off and the town comes back in capitals.
    EXPECT_EQ(LocalitatEmpresa(QStringLiteral("25001 Lleida")), "LLEIDA");
    // Just the first nine characters are compared, so the rest of the bank's registered name may
    // change without breaking the test.
    EXPECT_EQ(NomBancCompte(QStringLiteral("ES7921000813610123456789")).left(9), "CAIXABANK");
    EXPECT_EQ(NomBancCompte(QString()), "");
    tLLInforme informe;
    // An unknown function name must stop with an exception when it is registered, not pass
    // silently until a formula uses it.
    EXPECT_THROW(AfegeixFuncionsEmpresesInforme(informe, {QStringLiteral("NO_EXISTE")}), EM72Error);
}

TEST(FuncionsEmpreses, OrderingByNameOrdersByNameAndLeavesTheNumberRangeOpen)
{
    // Both ranges are filled at the start to show that the one not used by the chosen order is
    // emptied. The same options then go through a second time with order "0", so the name range
    // that survived the first pass has to be cleared by the second.
    tM72Opcions opcions;
    opcions.fPosaValorOpcio("Orden", "1");
    opcions.fPosaValorOpcio("Primer_Numero_Empresa", 5);
    opcions.fPosaValorOpcio("Ultimo_Numero_Empresa", 7);
    opcions.fPosaValorOpcio("Primer_Nombre_Empresa", "A");
    opcions.fPosaValorOpcio("Ultimo_Nombre_Empresa", "B");
    opcions.fPosaValorOpcio("Expresion_Condiciones", "  ");
    PreparaOpcionsLlistatEmpreses(opcions, true);
    EXPECT_EQ(opcions.fBuscaValorOpcio("Expresion_Orden").toString(), "E_NOMBRE");
    // A condition made of blanks becomes "1=1", which holds for every row, so the expression can
    // be placed in a WHERE clause without a special case.
    EXPECT_EQ(opcions.fBuscaValorOpcio("Expresion_Condiciones").toString(), "1=1");
    EXPECT_TRUE(opcions.fBuscaValorOpcio("Primer_Numero_Empresa").isNull());
    EXPECT_EQ(opcions.fBuscaValorOpcio("Primer_Nombre_Empresa").toString(), "A");
    opcions.fPosaValorOpcio("Orden", "0");
    PreparaOpcionsLlistatEmpreses(opcions, false);
    EXPECT_EQ(opcions.fBuscaValorOpcio("Expresion_Orden").toString(), "E_NUMERO");
    EXPECT_TRUE(opcions.fBuscaValorOpcio("Primer_Nombre_Empresa").isNull());
}

TEST(FuncionsEmpreses, TheGroupHasItsFourReportsAndTheUsersListsAndLetters)
{
    tTXLlistesEmpresesDEFF grup;
    const tM72PropietatsGrupLlistes p = grup.DefineixPropietatsGrupLlistes();
    EXPECT_EQ(p.NumTagMenu, 10106);
    EXPECT_EQ(p.TagMantenimentAssociat, 10102);
    EXPECT_EQ(p.Color, 0x00057A05u);
    QStringList documents;
    // Each report is written as number=document and the whole list is compared at once, which
    // checks the numbers, the class behind each one and their order in the group.
    for (const tM72DefLlistaFixa& f : grup.DefineixArrayLlistesFixes())
        documents << QString::number(f.NumTag) + u'=' + f.Classe()->NomLlistatPerDefecte();
    EXPECT_EQ(documents, (QStringList{"10032=TXEMLG01", "10033=TXEMFF01", "10034=TXEMFT01", "10035=TXEMET01"}));
    const auto usuari = grup.DefineixArrayLlistesUsuari();
    // An ASSERT, because the lines below index both elements.
    ASSERT_EQ(usuari.size(), 2);
    EXPECT_FALSE(usuari[0].EsRTFenllocInforme);
    EXPECT_TRUE(usuari[1].EsRTFenllocInforme);
    EXPECT_EQ(usuari[1].GrupLlistes, "EMP");
}

// ---- On each engine

// A test document: the functions of the computed periods over one company's row.
const char* cDocumentFuncions = R"(object tLLDocument
  object tLLInforme
    SQL = 'SELECT * FROM TXEMP WHERE E_NUMERO=8203'
    object tLLFondo
    end
    object tLLBandas
      object tLLBanda
        HeightCm = 0.5
        object tLLFormula
          Formula = 'TIPODECLARACION'
          AnchuraAlExportar = 5
        end
        object tLLFormula
          Formula = 'DOMICILIO'
          AnchuraAlExportar = 40
          LeftCm = 1.0
        end
        object tLLFormula
          Formula = 'C_POSTAL'
          AnchuraAlExportar = 5
          LeftCm = 5.0
        end
        object tLLFormula
          Formula = 'LOCALIDAD'
          AnchuraAlExportar = 40
          LeftCm = 6.0
        end
        object tLLFormula
          Formula = 'PROVINCIA(8)'
          AnchuraAlExportar = 20
          LeftCm = 10.0
        end
      end
    end
    object tLLGrupos
    end
  end
end
)";

// A definition that registers the computed periods' functions, as that list does.
class FuncionsPeriodesDef : public tM72LISRDef {
public:
    // Gives a new object of this same type, so that a copy made through the base class keeps the
    // Previ below.
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override { return std::make_unique<FuncionsPeriodesDef>(); }
    // The part handed in may be of another class; only a tLLInforme receives the functions, and
    // for the rest it answers true without doing anything. The formulas of cDocumentFuncions, such
    // as TIPODECLARACION, find their functions through this registration.
    bool Previ(QObject* parPart) const override
    {
        if (auto* informe = dynamic_cast<tLLInforme*>(parPart))
            AfegeixFuncionsEmpresesInforme(*informe, FuncionsPeriodesCalculats());
        return true;
    }
};

// The fixture joins the company database of the base class with a report path that asks nothing on
// screen. googletest builds a new object for each test, so errors, carpeta and numFitxer start
// afresh, whereas the companies stay in the shared database from one test to the next.
class LlistatsEmpresesTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        tM72GLOB& glob = Glob();
        // Languages are numbered from 1 and the array from 0: language 1 opens in place 0 and
        // language 2 in place 1.
        for (int idioma : {1, 2})
            ASSERT_TRUE(glob.IdiomaLlistats[idioma - 1]->ObraLlibreria(QStringLiteral("TX"), true, idioma,
                                                                      QStringLiteral(TAXORA_TEXTS_DIR)));
        EmpresaTXTest::SetUp();
        // A skip or a fatal failure in the base SetUp only leaves that function, so it has to be
        // looked at here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        RegistraExportacionsRender();
        // Kept before the replacement so that TearDown can put the earlier hooks back.
        abans = HooksLlista();
        tM72HooksLlista hooks;
        hooks.DonaLlistatMaster = [](const QString& parNom) -> QByteArray {
            // The test's own document is served from memory under this name, in upper or lower
            // case; any other name is read from the shipped documents.
            if (parNom.compare(QStringLiteral("TXPRUEBAFN01"), Qt::CaseInsensitive) == 0)
                return QByteArray(cDocumentFuncions);
            return LlegeixDocumentMaster(parNom);
        };
        // Messages are collected instead of shown, information messages by their text number. The
        // tests expect this list to be empty after a run, so even a plain notice makes them fail.
        hooks.MissatgeInformacio = [this](int parText) { errors << QString::number(parText); };
        hooks.MissatgeError = [this](const QString& parText) { errors << parText; };
        PosaHooksLlista(hooks);
        // The companies are created only when none of the three is there, since an earlier test on
        // the same engine may have left them. If one existed alone, the other two would not be
        // added.
        if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO BETWEEN 8201 AND 8203") == 0) {
            // Form 303 carries T, X and C here, which the sheet must print as quarterly, paper
            // plus telematic and direct debit.
            CreaEmpresa(8201, DbParams({{"E_NOMBRE", "ZAPATERIA LUNA SL"}, {"E_DOMICIL", "C/ MAYOR 1"},
                                        {"E_LOCALID", "08001 BARCELONA"}, {"E_IBAN_BCO", "ES7921000813610123456789"},
                                        {"E_303", "S"}, {"E_303_PER", "T"}, {"E_303_PRE", "X"}, {"E_303_PAG", "C"}}));
            CreaEmpresa(8202, DbParams({{"E_NOMBRE", "ACEITES DEL SUR SA"}, {"E_111", "S"}, {"E_111_PER", "M"}}));
            // This company has both addresses and a postal code with a letter in it, to reach the
            // choice of address and the splitting of code and town.
            CreaEmpresa(8203, DbParams({{"E_NOMBRE", "MODAS RUBI SL"}, {"E_DOMICIL", "C/ NUEVA 3"},
                                        {"E_DOM_FIS", "AV. DIAGONAL 2"}, {"E_LOCALID", "28001 MADRID"},
                                        {"E_LOC_FIS", "08A01 Sant Boi"}}));
        }
    }
    // The hooks set in SetUp capture this fixture, so they must be withdrawn before it is
    // destroyed.
    void TearDown() override { PosaHooksLlista(abans); }

    // The constants a definition gives for these options (as the report window collects them).
    static tM72Opcions Constants(tM72LISRDef& parDefinicio, const tM72Opcions& parConstants)
    {
        // Two kinds of entry are taken: a computed list name, stored as NombreDocumento, and a
        // constant, stored under its own name. Questions meant for the user are passed over.
        tM72Opcions opcions;
        for (const tM72DialegDefObjecteFormulari& o : parDefinicio.CarregaDefinicioPreguntes(parConstants)) {
            if (o.Tipus == tM72DialegDefTipusObjecteCalculNomLlistat)
                opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), o.CalculNomInforme);
            else if (o.Tipus == tM72DialegDefTipusObjecteValorConstant)
                opcions.fPosaValorOpcio(o.Name, o.ValorPredefinit);
        }
        return opcions;
    }

    // Runs the definition to CSV and gives the file's lines.
    QStringList Executa(const tM72LISRDef& parDefinicio, tM72Opcions parOpcions)
    {
        // Each run writes to a new file, llista1.csv, llista2.csv and so on, so a test that prints
        // twice cannot read the first result as the second.
        const QString fitxer = carpeta.filePath(QStringLiteral("llista%1.csv").arg(++numFitxer));
        parOpcions.fPosaValorOpcio("{NombreFicheroExportacion}", fitxer);
        parOpcions.fPosaValorOpcio("{TipoExportacion}", int(tLLTDIExportCSV));
        parOpcions.fPosaValorOpcio("{CaracterSeparadorCSV}", ";");
        parOpcions.fPosaValorOpcio("{MembreteEnBlanco}", "S");
        parOpcions.fPosaValorOpcio("{NoMostrarMensajeNoHayDatos}", "S");
        parOpcions.fPosaValorOpcio("{NumeroIdioma}", 1);
        // The document's name as the options window answers it: without its marks.
        QString nom = parOpcions.fBuscaValorOpcio("NombreDocumento").toString();
        // Options made by Rang carry no document name, and the definition's default is taken for
        // them.
        if (nom.isEmpty())
            nom = parDefinicio.NomLlistatPerDefecte();
        // "TXEMFT01{NoPautado}" becomes "TXEMFT01". The options are a copy, so the caller still
        // sees the name with its marks.
        parOpcions.fPosaValorOpcio("NombreDocumento", nom.remove(QRegularExpression(QStringLiteral("\\{[^}]*\\}"))));
        tM72DestiLlista desti = tM72DestiLlistaExporta;
        parDefinicio.ExecutaDocumentSenseOpEnPro(desti, parOpcions, nullptr, nullptr, nullptr, nullptr);
        QFile csv(fitxer);
        // When no file was written the result is an empty list, which the callers' comparisons
        // then report.
        if (!csv.open(QIODevice::ReadOnly))
            return {};
        // Latin-1 turns each byte into one character, so an accented letter may come out as
        // another one but no position shifts. Blank lines are dropped, and the quotes are removed
        // below so that columns can be cut at the semicolon.
        QStringList linies = QString::fromLatin1(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (QString& l : linies)
            l.remove(u'"');
        return linies;
    }

    // Builds the options for one order and its limits. The limits of the other order are present
    // but null, which leaves that range open.
    static tM72Opcions Rang(const QString& parOrden, const QVariant& parPrimer, const QVariant& parUltim)
    {
        tM72Opcions o;
        o.fPosaValorOpcio("Orden", parOrden);
        // Any order other than "0" is taken as ordering by name.
        const bool perNom = parOrden != QLatin1String("0");
        o.fPosaValorOpcio(perNom ? "Primer_Nombre_Empresa" : "Primer_Numero_Empresa", parPrimer);
        o.fPosaValorOpcio(perNom ? "Ultimo_Nombre_Empresa" : "Ultimo_Numero_Empresa", parUltim);
        o.fPosaValorOpcio(perNom ? "Primer_Numero_Empresa" : "Primer_Nombre_Empresa", QVariant());
        o.fPosaValorOpcio(perNom ? "Ultimo_Numero_Empresa" : "Ultimo_Nombre_Empresa", QVariant());
        return o;
    }

    tM72HooksLlista abans;
    QStringList errors;
    QTemporaryDir carpeta;
    int numFitxer = 0;
};

TEST_P(LlistatsEmpresesTest, TheSheetFromTheCompaniesWindowPrintsThatCompanyOnlyWithItsModelsInWords)
{
    TTXEMFTF definicio;
    tM72Opcions finestra;
    finestra.fPosaValorOpcio("CridatDesdeMantenimentEMP", "S");
    finestra.fPosaValorOpcio("Numero", 8201);
    finestra.fPosaValorOpcio("Nombre", "ZAPATERIA LUNA SL");
    tM72Opcions opcions = Constants(definicio, finestra);
    // The mark in braces is still part of the name at this point; Executa takes it off before
    // running.
    EXPECT_EQ(opcions.fBuscaValorOpcio("NombreDocumento").toString(), "TXEMFT01{NoPautado}");
    EXPECT_EQ(opcions.fBuscaValorOpcio("{PreviewBotonDefinirListaDesactivado}").toString(), "S");
    const QString tot = Executa(definicio, opcions).join(u'\n');
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(tot.contains("ZAPATERIA LUNA SL")) << tot.toStdString();
    // The other two companies are in the same table, so their absence shows that the sheet was
    // limited to number 8201.
    EXPECT_FALSE(tot.contains("ACEITES")) << tot.toStdString();
    EXPECT_FALSE(tot.contains("MODAS")) << tot.toStdString();
    // The addresses, the bank of the account, 303 in words.
    EXPECT_TRUE(tot.contains("C/ MAYOR 1")) << tot.toStdString();
    EXPECT_TRUE(tot.contains("08001 BARCELONA")) << tot.toStdString();
    EXPECT_TRUE(tot.contains("CAIXABANK")) << tot.toStdString();
    // (The export writes the OEM code page: accented letters are left out of the checks.)
    EXPECT_TRUE(tot.contains("Papel + Telem")) << tot.toStdString();
    EXPECT_TRUE(tot.contains("Trimestral")) << tot.toStdString();
    EXPECT_TRUE(tot.contains("Domiciliaci")) << tot.toStdString();
}

// The NRC lists read the records handed in their memory table, in the file's order.
TEST_P(LlistatsEmpresesTest, TheNrcListsPrintTheRecordsOfTheirTable)
{
    // Ten characters padded to 150, plus the five of "FINAL", make 155: longer than the 140 that
    // fit on a line of the request list.
    const QString detall = QStringLiteral("0500001303").leftJustified(150, u'X') + QStringLiteral("FINAL");
    const QStringList registres{QStringLiteral("021B99999999-001"), detall, QStringLiteral("0800003000010000001234")};
    for (int amplada : {cAmpladaLlistaSolicitudNRC, cAmpladaLlistaRecepcioNRC}) {
        // Declared outside the call that fills it, so that the connection lasts until the list has
        // read the table.
        std::unique_ptr<tM72ConnexioTemporal> connexio;
        tM72TaulaMemoria& taula = CreaTaulaLlistaNRC(connexio, registres, amplada);
        const bool solicitud = amplada == cAmpladaLlistaSolicitudNRC;
        TTXNRSLF_Llistat llistaSolicitud;
        TTXNRRCF_Llistat llistaRecepcio;
        // The two lists are different types, and the cast to their common base lets one reference
        // stand for either.
        tM72LISRDef& definicio = solicitud ? static_cast<tM72LISRDef&>(llistaSolicitud) : llistaRecepcio;
        tM72Opcions opcions = Constants(definicio, OpcionsLlistaNRC(solicitud ? 34100 : 34200, taula));
        EXPECT_EQ(opcions.fBuscaValorOpcio("NombreDocumento").toString(),
                  solicitud ? QStringLiteral("TXNRSL01{NoRectificable}") : QStringLiteral("TXNRRC01{NoRectificable}"));
        const QStringList linies = Executa(definicio, opcions);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        // The request list cuts the long record at 140 and carries the other 15 characters to a
        // second line after "...", giving "...XXXXXXXXXXFINAL". The reception list prints the
        // record whole.
        const QStringList esperades = solicitud
                                          ? QStringList{registres[0], detall.left(140), QStringLiteral("...") + detall.mid(140),
                                                        registres[2]}
                                          : registres;
        EXPECT_EQ(linies, esperades) << amplada;
    }
}

TEST_P(LlistatsEmpresesTest, ListsFollowTheChosenOrderAndRange)
{
    // By name from "A" to "N": the two companies of that range, in the names' order.
    tM72Opcions perNom = Rang("1", "A", "N");
    const QStringList nom = Executa(TTXEMLGF(), perNom);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    QStringList empreses;
    // Headings are passed over by looking for the names. ZAPATERIA is looked for too, although it
    // lies beyond "N", so that a range that was not applied shows up as an extra entry.
    for (const QString& l : nom)
        if (l.contains("ACEITES DEL SUR") || l.contains("MODAS RUBI") || l.contains("ZAPATERIA"))
            empreses << l.section(u';', 1, 1).trimmed();
    EXPECT_EQ(empreses, (QStringList{"ACEITES DEL SUR SA", "MODAS RUBI SL"})) << nom.join(u'\n').toStdString();

    // By number 8201 to 8203 on the second layout, the three in number order.
    const QStringList numero = Executa(TTXEMFFF(), Rang("0", 8201, 8203));
    QStringList numeros;
    for (const QString& l : numero) {
        // The number may be exported with a thousands point: "8.201" is read as "8201".
        const QString n = l.section(u';', 0, 0).remove(u'.').trimmed();
        if (n.startsWith("820"))
            numeros << n;
    }
    EXPECT_EQ(numeros, (QStringList{"8201", "8202", "8203"})) << numero.join(u'\n').toStdString();
}

TEST_P(LlistatsEmpresesTest, LabelsWithABlankConditionPrintEveryCompanyOfTheRangeTheirQuantityTimes)
{
    tM72Opcions opcions = Rang("0", 8201, 8203);
    // Passed explicitly as a null text: an empty condition must not leave any company out.
    opcions.fPosaValorOpcio("Expresion_Condiciones", QString());
    opcions.fPosaValorOpcio("Etiquetas_Cantidad", 2);
    const QString tot = Executa(TTXEMETF(), opcions).join(u'\n');
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // Quantity 2 for three companies: each name must appear exactly twice in the whole output.
    for (const char* nom : {"ZAPATERIA LUNA SL", "ACEITES DEL SUR SA", "MODAS RUBI SL"})
        EXPECT_EQ(tot.count(QLatin1String(nom)), 2) << nom << '\n' << tot.toStdString();
}

TEST_P(LlistatsEmpresesTest, TheComputedPeriodsFunctionsReadTheReportsRowAndOptions)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio("NombreDocumento", "TXPRUEBAFN01");
    // The kind of declaration depends on this option, not on the company's row: 347 must give
    // "CS".
    opcions.fPosaValorOpcio("Declaracion", "347");
    const QStringList linies = Executa(FuncionsPeriodesDef(), opcions);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // One company and one band give a single line, and the next step reads it by index.
    ASSERT_EQ(linies.size(), 1) << linies.join(u'\n').toStdString();
    const QStringList c = linies[0].split(u';');
    ASSERT_GE(c.size(), 5);
    EXPECT_EQ(c[0].trimmed(), "CS");
    EXPECT_EQ(c[1].trimmed(), "AV. DIAGONAL 2");
    // Compared without trimming, because the blank in the fifth place is part of the expected
    // value.
    EXPECT_EQ(c[2], "0801 ");
    // The letter among the postal code's places goes with the town, as the splitter leaves it.
    EXPECT_EQ(c[3].trimmed(), "A SANT BOI");
    // The formula passes the constant 8, the province code of Barcelona, so this column does not
    // depend on the postal code of the row.
    EXPECT_EQ(c[4].trimmed(), "BARCELONA");
}

// Runs each TEST_P once on Firebird and once on MySQL; the plain TEST cases above run once.
INSTANTIATE_TEST_SUITE_P(Motors, LlistatsEmpresesTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace

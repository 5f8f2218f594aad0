// The import base: the origins a return offers, the question and its confirmations, and the
// copies between periods and return numbers on the tax tables of each engine. Each case keeps
// to company numbers and periods of its own.

#include "DocumentsMaster.h"
#include "ImportFixture.h"
#include "Llistats.Motor.Canvas.h"
#include "M72.Defs.Errors.h"
#include "M72.GLOB.h"
#include "Printers.h"
#include "ReportRunHooks.h"
#include "TX.ImportacioGermans.h"
#include "TX.LlistatErrorImportacio.h"
#include "TX.ProcesImportacio.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using Camps = QList<std::pair<QString, QVariant>>;

// Gives one importer per model, built on first use and kept until the program ends. The importer
// sits behind a unique_ptr in a static map, so the references handed out stay valid when other
// models are added.
tTXProcessosImportacio& Base(const QString& parModel)
{
    static std::map<QString, std::unique_ptr<tTXProcessosImportacio>> importadors;
    // operator[] inserts an empty pointer for a model not seen before, which the next test fills.
    auto& importador = importadors[parModel];
    if (!importador)
        importador = std::make_unique<tTXProcessosImportacio>(QStringLiteral("tTX72ProcessosImportacio") + parModel);
    return *importador;
}

// A model 349 importer whose copy of the second detail table writes a column that does not
// exist: the statement fails after the header and the first table were written.
class tTX72ProcessosImportacio349 : public tTXProcessosImportacio {
public:
    tTX72ProcessosImportacio349() : tTXProcessosImportacio(QStringLiteral("tTX72ProcessosImportacio349")) {}
    void CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula, const tTXRegistre& parOrigen,
                              tTXRegistre& parDesti) const override
    {
        // The base copy runs first, so the extra column is the only thing that makes the TX349B
        // statement invalid.
        tTXProcessosImportacio::CopiaCampsDeclaracio(parThread, parNomTaula, parOrigen, parDesti);
        if (parNomTaula == QLatin1String("TX349B"))
            parDesti.Posa(QStringLiteral("R_NO_EXISTE"), 1);
    }
};

// ---- Without a database

TEST(ImportacioOrigens, ItemsOncePerAnswerAndThePreselectedOne)
{
    // Oferts is the set an importer may offer, Items the radio items expected from it in that
    // order, and Preseleccionat an index into Items, not into Oferts.
    struct Cas {
        tTXConjuntTipusImportacionsDisponibles Oferts;
        QList<tTXTipusImportacionsDisponibles> Items;
        int Preseleccionat;
    };
    // Offers that share an answer collapse into one item. In the second case LEDGA7 and
    // LEDGA7_200_PatrimoniNet1 become the single LEDGA7 item, so four offers give three items and
    // index 1 is pre-selected. In the third case KORVA7 is listed before Moduls, and Moduls at
    // index 2 is still the one pre-selected.
    const QList<Cas> casos = {
        {{tTXImportacio_Original}, {tTXImportacio_Original}, 0},
        {{tTXImportacio_PeriodeAnterior, tTXImportacio_LEDGA7, tTXImportacio_LEDGA7_200_PatrimoniNet1, tTXImportacio_KORVA7},
         {tTXImportacio_PeriodeAnterior, tTXImportacio_LEDGA7, tTXImportacio_KORVA7},
         1},
        {{tTXImportacio_PeriodeAnterior, tTXImportacio_Moduls, tTXImportacio_KORVA7},
         {tTXImportacio_PeriodeAnterior, tTXImportacio_KORVA7, tTXImportacio_Moduls},
         2},
        {{tTXImportacio_PLEXORA7_200_PatrimoniNet1, tTXImportacio_PLEXORA7_200_PatrimoniNet2,
          tTXImportacio_200_PagamentsFraccionats202},
         {tTXImportacio_PLEXORA7_200_PatrimoniNet1, tTXImportacio_200_PagamentsFraccionats202},
         0},
        // The payroll product is not among the preferred ones: the first item is taken.
        {{tTXImportacio_SALARO7}, {tTXImportacio_SALARO7}, 0},
        {{tTXImportacio_SALARO7, tTXImportacio_PeriodeAnterior},
         {tTXImportacio_PeriodeAnterior, tTXImportacio_SALARO7},
         0},
        {{tTXImportacio_SALARO7, tTXImportacio_Acumula303}, {tTXImportacio_SALARO7, tTXImportacio_Acumula303}, 1},
    };
    for (const Cas& cas : casos) {
        const auto items = ItemsOrigen(cas.Oferts);
        EXPECT_EQ(items, cas.Items);
        EXPECT_EQ(ItemPreseleccionat(items), cas.Preseleccionat);
    }
    // The same origin is worded by period: the second instalment has a text of its own, while the
    // third uses 25801, the text that a quarterly return also shows.
    EXPECT_EQ(TextOrigenImportacio(tTXImportacio_PeriodeAnterior, peP2), 25816);
    EXPECT_EQ(TextOrigenImportacio(tTXImportacio_PeriodeAnterior, peP3), 25801);
}

// Works on a table definition built by hand, so the result depends only on the definition, the
// origin record and the user name passed to CopiaCampsSegonsDefinicio.
TEST(ImportacioCopia, KeysPresentationPaymentAndBooleansAreNeverCopied)
{
    tM72DefTaula taula;
    taula.Nom = QStringLiteral("TX999");
    taula.DefCamps = std::make_shared<tM72DefinicioCamps>();
    // These fields get the same type, size and flags as D_TEXT below, which is copied. Only their
    // names can keep them out of the destination.
    const QStringList mai = {"D_EMPRESA", "D_PERIODO", "D_NUM_DEC", "D_FECHA", "D_REF_COMP", "D_IND_PRE",
                             "D_IBAN",    "D_SOL_NRC", "D_NRC",     "D_PAG",   "D_COM_SUS"};
    AfegeixCamps(*taula.DefCamps, mai, tCaracter, 10, 0, d_Total);
    AfegeixCamps(*taula.DefCamps, {"D_ID"}, tNumeric, 16, 0, d_No, tcPrimaryKeyGenerator);
    AfegeixCamps(*taula.DefCamps, {"D_SI"}, tBoolea, 1, 0, d_Total);
    AfegeixCamps(*taula.DefCamps, {"D_001", "D_002"}, tNumeric, 12, 2, d_Total);
    AfegeixCamps(*taula.DefCamps, {"D_003"}, tNumeric, 6, 0, d_Total);
    AfegeixCamps(*taula.DefCamps, {"D_TEXT", "D_BUIT", "D_USUARIO"}, tCaracter, 10, 0, d_Total);
    AfegeixCamps(*taula.DefCamps, {"D_DIA"}, tData, 10, 0, d_Total);
    tTXRegistre origen;
    for (const QString& camp : mai)
        origen.Posa(camp, QStringLiteral("X"));
    // D_ID and D_SI do have values in the origin, so their absence from the copy comes from the
    // copying rules and not from missing data.
    origen.Posa("D_ID", 77);
    origen.Posa("D_SI", true);
    origen.Posa("D_001", Money::fromString(u"12.34").toVariant());
    // A field set to null is not the same as one never set: D_002 is written as null, whereas
    // D_BUIT, which the origin lacks, is not written at all.
    origen.Posa("D_002", QVariant());
    origen.Posa("D_003", 42);
    origen.Posa("D_TEXT", QStringLiteral("abc"));
    origen.Posa("D_DIA", QDate(2018, 5, 6));
    origen.Posa("D_USUARIO", QStringLiteral("ALTRE"));
    tTXRegistre desti;
    // The last argument is the user making the copy; D_USUARIO takes it in place of the origin's
    // ALTRE.
    CopiaCampsSegonsDefinicio(taula, origen, desti, QStringLiteral("PROVES"));
    // The list is compared in order, and the fields come out in the order of the definition:
    // D_USUARIO precedes D_DIA although the origin was filled the other way round.
    EXPECT_EQ(desti.Escrits(), (QStringList{"D_001", "D_002", "D_003", "D_TEXT", "D_USUARIO", "D_DIA"}))
        << "D_BUIT is not in the origin, D_ID is the engine's";
    EXPECT_EQ(Money::fromVariant(desti.Valor("D_001")), Money::fromString(u"12.34"));
    EXPECT_TRUE(desti.Valor("D_002").isNull()) << "a NULL origin clears the field";
    EXPECT_EQ(desti.Valor("D_003").toLongLong(), 42);
    EXPECT_EQ(desti.Valor("D_USUARIO").toString(), "PROVES");
    EXPECT_EQ(desti.Valor("D_DIA").toDate(), QDate(2018, 5, 6));
}

// D_FINI_PIM moves on a year only when the table is TX202 and the origin's period is 3P; either
// condition failing leaves the date as it is.
TEST(ImportacioCopia, TheThirdInstalmentsStartMovesAYearOn)
{
    tM72DefTaula taula;
    taula.Nom = QStringLiteral("TX202");
    taula.DefCamps = std::make_shared<tM72DefinicioCamps>();
    AfegeixCamps(*taula.DefCamps, {"D_FINI_PIM"}, tData, 10, 0, d_Total);
    struct Cas {
        const char* Periode;
        QDate Origen;
        QDate Desti;
    };
    // 1 April 2018 becomes 1 April 2019 in 3P. From 29 February 2016 a year on there is no such
    // day, so 28 February 2017 is expected, the same clamping that QDate::addYears does. The 2P
    // and AN cases keep their dates, the leap day included.
    for (const Cas& cas : {Cas{"3P", QDate(2018, 4, 1), QDate(2019, 4, 1)}, Cas{"3P", QDate(2016, 2, 29), QDate(2017, 2, 28)},
                           Cas{"2P", QDate(2016, 2, 29), QDate(2016, 2, 29)}, Cas{"AN", QDate(2018, 1, 1), QDate(2018, 1, 1)}}) {
        tTXRegistre origen;
        // The definition has no D_PERIODO, so the period that decides the shift can only come from
        // the origin record.
        origen.Posa("D_PERIODO", QString::fromLatin1(cas.Periode));
        origen.Posa("D_FINI_PIM", cas.Origen);
        tTXRegistre desti;
        CopiaCampsSegonsDefinicio(taula, origen, desti, QString());
        EXPECT_EQ(desti.Valor("D_FINI_PIM").toDate(), cas.Desti) << cas.Periode << cas.Origen.toString().toStdString();
    }
    // Only the table name changes here: the 3P date that became 2019 above has to stay in 2018.
    taula.Nom = QStringLiteral("TX200");
    tTXRegistre origen;
    origen.Posa("D_PERIODO", QStringLiteral("3P"));
    origen.Posa("D_FINI_PIM", QDate(2018, 4, 1));
    tTXRegistre desti;
    CopiaCampsSegonsDefinicio(taula, origen, desti, QString());
    EXPECT_EQ(desti.Valor("D_FINI_PIM").toDate(), QDate(2018, 4, 1)) << "only model 202's";
}

TEST(ImportacioCopia, AModelCodeThatIsNoPlainCodeIsRefused)
{
    // The code after the prefix becomes part of table names, as 303 becomes TX303. The constructor
    // itself throws, so no importer with the semicolon in its table name can come into being.
    EXPECT_THROW(tTXProcessosImportacio(QStringLiteral("tTX72ProcessosImportacio1;1")), EM72Error);
    EXPECT_EQ(tTXProcessosImportacio(QStringLiteral("tTX72ProcessosImportacio303")).TaulaCapcalera(), "TX303");
}

TEST(ImportacioErrors, NoneWhenEmptyAndRowsReadBack)
{
    tTXErrorsImportacio errors;
    // Creates the TEMPORAL table first, because the rows added below are stored there and read
    // back over the list's own connection.
    CreaTaulaTemporalErrors(errors);
    EXPECT_TRUE(errors.Buida());
    errors.Afegeix(12, QStringLiteral("Falta la subcuenta 4730"));
    // 100 characters go into a column of 80: the text is expected to be cut, not refused, so a
    // long message cannot stop an import.
    errors.Afegeix(7, QString(100, u'x'));
    ASSERT_FALSE(errors.Buida());
    auto query = errors.Connexio->Open(QStringLiteral("SELECT NUMERO,ERRORES FROM TEMPORAL"));
    ASSERT_TRUE(query->Next());
    EXPECT_EQ(query->Value(0).toInt(), 12);
    EXPECT_EQ(query->Value(1).toString(), "Falta la subcuenta 4730");
    ASSERT_TRUE(query->Next());
    EXPECT_EQ(query->Value(1).toString().size(), 80) << "ERRORES holds 80 characters";
    EXPECT_FALSE(query->Next());
}

// ---- On the tax tables

class ImportacioBaseTest : public ImportacioTest {};

// The order of the steps matters: the calls before ObreAnyAnterior check what is offered without a
// previous exercise, and the ones after it what last year's company records allow.
TEST_P(ImportacioBaseTest, OriginsByReturnPeriodAndPreviousExercise)
{
    tTXProcessosImportacio& i115 = Base("115");
    const QString p = QStringLiteral("pestanya1");
    // The fourth argument says whether the shown return is a later one. If so only the original is
    // offered; otherwise the period before is.
    EXPECT_EQ(i115.DonaTipusImportacionsDisponibles(*context, 501, peTrimestre3, true, p),
              tTXConjuntTipusImportacionsDisponibles{tTXImportacio_Original});
    EXPECT_EQ(i115.DonaTipusImportacionsDisponibles(*context, 501, peTrimestre3, false, p),
              tTXConjuntTipusImportacionsDisponibles{tTXImportacio_PeriodeAnterior});
    // Without the previous exercise the first periods offer nothing; the third instalment is no first.
    for (tPeriode periode : {peTrimestre1, peMes01, peAnual, peP1, peP2})
        EXPECT_TRUE(i115.DonaTipusImportacionsDisponibles(*context, -1, periode, false, p).empty()) << periode;
    EXPECT_EQ(Base("202").DonaTipusImportacionsDisponibles(*context, -1, peP3, false, p),
              tTXConjuntTipusImportacionsDisponibles{tTXImportacio_PeriodeAnterior});

    DbConnection& anterior = ObreAnyAnterior();
    // E_115 in last year's company record decides for the first period: 501 has S and is offered
    // the previous period, 502 has N and 503 has no record, and both are offered nothing.
    Empresa(anterior, 501, {{"E_115", "S"}});
    Empresa(anterior, 502, {{"E_115", "N"}});
    EXPECT_EQ(i115.DonaTipusImportacionsDisponibles(*context, 501, peTrimestre1, false, p),
              tTXConjuntTipusImportacionsDisponibles{tTXImportacio_PeriodeAnterior});
    EXPECT_TRUE(i115.DonaTipusImportacionsDisponibles(*context, 502, peTrimestre1, false, p).empty())
        << "the company did not file the model last year";
    EXPECT_TRUE(i115.DonaTipusImportacionsDisponibles(*context, 503, peTrimestre1, false, p).empty());
    // Company -1 stands for all companies. The origin is offered although 502 did not file, since
    // one company's flag does not decide for the rest.
    EXPECT_EQ(i115.DonaTipusImportacionsDisponibles(*context, -1, peTrimestre1, false, p),
              tTXConjuntTipusImportacionsDisponibles{tTXImportacio_PeriodeAnterior});

    // The question lists the offered origin, pre-selected.
    tTXProcesImportacio proces(i115);
    // The second quarter has an earlier quarter in the same exercise, so ANTERIOR is the offer
    // whatever last year's records say. The positions in the list are part of the check: the
    // origin is the third object and the perceptor key, empty by default, the fourth.
    const auto objectes = proces.DefineixPreguntes(context, Opcions(501, peTrimestre2));
    ASSERT_EQ(objectes.size(), 4);
    EXPECT_EQ(objectes.at(0).Tag, 25800);
    EXPECT_EQ(objectes.at(2).Name, "Origen");
    EXPECT_EQ(objectes.at(2).ValorsResultatRadiooCombo, "ANTERIOR");
    EXPECT_EQ(objectes.at(2).TexteLabelSenseTag, u'$' + TextImportacio(25801));
    EXPECT_EQ(objectes.at(3).Name, "ValorClauPerceptor");
    EXPECT_EQ(objectes.at(3).ValorPredefinit.toString(), "");
}

// Copies return 0 over return 1 of the same company and period, then reads both returns and
// another company's rows to see that nothing else was changed.
TEST_P(ImportacioBaseTest, OriginalCopiesReturnZeroAndItsDetailsIntoTheShownNumber)
{
    DbConnection& c = Connexio();
    Empresa(c, 510);
    Empresa(c, 511);
    // D_COM_SUS and D_REF_COMP differ between the two returns on purpose: they belong to each
    // return, so C and REF0 must not replace S and 3490000000001.
    Declaracio(c, "349", 510, "3T", 0,
               {{"D_001", 2}, {"D_002", Money::fromString(u"1500.25").toVariant()}, {"D_COM_SUS", "C"},
                {"D_REF_COMP", "REF0"}, {"D_OBSERVAC", "nota"}});
    Declaracio(c, "349", 510, "3T", 1,
               {{"D_001", 9}, {"D_002", Money(1).toVariant()}, {"D_COM_SUS", "S"}, {"D_REF_COMP", "3490000000001"}});
    // Company 511 has the same period and return number as the destination, so a statement that
    // left out the company would change this return and its OTRA row as well.
    Declaracio(c, "349", 511, "3T", 1, {{"D_001", 5}});
    for (const auto& [nif, import] : {std::pair{"DE111", "1000.00"}, {"FR222", "500.25"}})
        Fila(c, "TX349A", {{"R_EMPRESA", 510}, {"R_PERIODO", "3T"}, {"R_NUM_DEC", 0}, {"R_PAIS", "DE"},
                           {"R_NIF_COM", nif}, {"R_CLAVE", "E"}, {"R_IMPORTE", Money::fromString(QString::fromLatin1(import)).toVariant()}});
    // VIEJA is in the destination beforehand and must be gone afterwards: the detail rows are
    // replaced, not added to.
    Fila(c, "TX349A", {{"R_EMPRESA", 510}, {"R_PERIODO", "3T"}, {"R_NUM_DEC", 1}, {"R_NIF_COM", "VIEJA"}});
    Fila(c, "TX349A", {{"R_EMPRESA", 511}, {"R_PERIODO", "3T"}, {"R_NUM_DEC", 1}, {"R_NIF_COM", "OTRA"}});

    tTXProcesImportacio proces(Base("349"));
    EXPECT_EQ(Executa(proces, Opcions(510, peTrimestre3, true, 1), "ORIGINAL"), mrOk);
    EXPECT_TRUE(Confirmacions.isEmpty()) << "one company asks nothing";
    // Return 1 takes 2, 1500.25 and the note from return 0 in place of its 9 and 1, keeps its own
    // S and reference, and gets PROVES as its user. Return 0 comes out as it went in, with its
    // empty user.
    EXPECT_EQ(Files("SELECT D_NUM_DEC,D_001,D_002,D_COM_SUS,D_REF_COMP,D_OBSERVAC,D_USUARIO FROM TX349 WHERE D_EMPRESA=510 "
                    "AND D_PERIODO='3T' ORDER BY D_NUM_DEC"),
              (QStringList{"0|2|1500.25|C|REF0|nota|", "1|2|1500.25|S|3490000000001|nota|PROVES"}));
    EXPECT_EQ(Files("SELECT R_NUM_DEC,R_NIF_COM,R_IMPORTE FROM TX349A WHERE R_EMPRESA=510 AND R_PERIODO='3T' "
                    "ORDER BY R_NUM_DEC,R_NIF_COM"),
              (QStringList{"0|DE111|1000", "0|FR222|500.25", "1|DE111|1000", "1|FR222|500.25"}));
    EXPECT_EQ(Files("SELECT R_NIF_COM FROM TX349A WHERE R_EMPRESA=511"), QStringList{"OTRA"});
    EXPECT_EQ(Files("SELECT D_001 FROM TX349 WHERE D_EMPRESA=511"), QStringList{"5"});
}

// Puts three situations side by side in period 02: 520 has an origin in 01, 521 has one too but
// its return is already presented, and 522 has none.
TEST_P(ImportacioBaseTest, EveryCompanyCopyKeepsToEachReturnsCompanyAndNamesTheMissing)
{
    DbConnection& c = Connexio();
    for (int e : {520, 521, 522})
        Empresa(c, e);
    Declaracio(c, "349", 520, "01", 0, {{"D_001", 1}});
    Declaracio(c, "349", 521, "01", 0, {{"D_001", 2}});
    Declaracio(c, "349", 520, "02", 0);
    // A filled D_FECHA marks the return as presented, so 521 keeps its 7 although its return of 01
    // holds 2.
    Declaracio(c, "349", 521, "02", 0, {{"D_001", 7}, {"D_FECHA", QDate(2018, 3, 20)}});
    Declaracio(c, "349", 522, "02", 0, {{"D_001", 8}});
    Fila(c, "TX349A", {{"R_EMPRESA", 520}, {"R_PERIODO", "01"}, {"R_NUM_DEC", 0}, {"R_NIF_COM", "A520"}});
    Fila(c, "TX349A", {{"R_EMPRESA", 521}, {"R_PERIODO", "01"}, {"R_NUM_DEC", 0}, {"R_NIF_COM", "A521"}});
    Fila(c, "TX349A", {{"R_EMPRESA", 521}, {"R_PERIODO", "02"}, {"R_NUM_DEC", 0}, {"R_NIF_COM", "PRESENTADA"}});
    Fila(c, "TX349A", {{"R_EMPRESA", 522}, {"R_PERIODO", "02"}, {"R_NUM_DEC", 0}, {"R_NIF_COM", "PROPIA522"}});

    tTXProcesImportacio proces(Base("349"));
    // Refusing the confirmation gives 0, not mrCancel, which the process returns when it has run
    // but a company had no origin.
    EXPECT_EQ(Executa(proces, Opcions(-1, peMes02), "ANTERIOR", mrCancel), 0);
    EXPECT_EQ(Confirmacions, QStringList{"100:" + TextImportacio(25733, {"02"})});
    // The return of 520 was made without a D_001 and reads 0 while untouched; a copy would have
    // turned it into 1.
    EXPECT_EQ(Files("SELECT D_001 FROM TX349 WHERE D_EMPRESA=520 AND D_PERIODO='02'"), QStringList{"0"})
        << "cancelled: nothing copied";

    // mrCancel undoes nothing here: 520 has been copied, as the queries below show. The warning
    // names 522 alone, because a presented return such as that of 521 does not count as lacking an
    // origin.
    EXPECT_EQ(Executa(proces, Opcions(-1, peMes02), "ANTERIOR"), mrCancel) << "a company had no origin";
    EXPECT_EQ(Avisos, QStringList{TextImportacio(25734, {"522"})});
    EXPECT_EQ(Files("SELECT D_EMPRESA,D_001 FROM TX349 WHERE D_PERIODO='02' AND D_EMPRESA BETWEEN 520 AND 522 "
                    "ORDER BY D_EMPRESA"),
              (QStringList{"520|1", "521|7", "522|8"}));
    EXPECT_EQ(Files("SELECT R_EMPRESA,R_NIF_COM FROM TX349A WHERE R_PERIODO='02' AND R_EMPRESA BETWEEN 520 AND 522 "
                    "ORDER BY R_EMPRESA"),
              (QStringList{"520|A520", "521|PRESENTADA", "522|PROPIA522"}))
        << "a presented return and a company without origin keep their rows";
}

// The second instalment does not read 1P but last year's annual return, and of several returns the
// one with the highest number, on both the origin and the destination side.
TEST_P(ImportacioBaseTest, SecondInstalmentReadsLastYearsAnnualIntoTheLatestReturnOnly)
{
    DbConnection& anterior = ObreAnyAnterior();
    DbConnection& c = Connexio();
    for (int e : {530, 531}) {
        Empresa(c, e);
        Empresa(anterior, e);
    }
    // Three returns of last year compete for 530: AN 0 with 100.00, AN 1 with 250.50 and 1P with
    // 9.00. The 250.50 expected below singles out AN 1.
    Declaracio(anterior, "202", 530, "AN", 0, {{"D_008", Money::fromString(u"100.00").toVariant()}});
    Declaracio(anterior, "202", 530, "AN", 1,
               {{"D_008", Money::fromString(u"250.50").toVariant()}, {"D_FINI_PIM", QDate(2017, 1, 1)}});
    Declaracio(anterior, "202", 530, "1P", 0, {{"D_008", Money::fromString(u"9.00").toVariant()}});
    Declaracio(anterior, "202", 531, "AN", 0, {{"D_008", Money::fromString(u"1.00").toVariant()}});
    // Return 0 must keep its 5.00, since the copy goes to return 1. That one has its own D_NRC and
    // D_IBAN, which have to survive the copy.
    Declaracio(c, "202", 530, "2P", 0, {{"D_008", Money::fromString(u"5.00").toVariant()}});
    Declaracio(c, "202", 530, "2P", 1, {{"D_NRC", "NRC530"}, {"D_IBAN", "ES001"}});
    // 531 does have an origin, with 1.00, so only the presentation date can explain that its 3.00
    // stays.
    Declaracio(c, "202", 531, "2P", 0, {{"D_FECHA", QDate(2018, 10, 2)}, {"D_008", Money::fromString(u"3.00").toVariant()}});

    tTXProcesImportacio proces(Base("202"));
    EXPECT_EQ(Executa(proces, Opcions(530, peP2), "ANTERIOR"), mrOk);
    // D_FINI_PIM arrives as 2017-01-01, without the extra year, because the origin's period is AN
    // and not 3P.
    EXPECT_EQ(Files("SELECT D_NUM_DEC,D_008,D_FINI_PIM,D_NRC,D_IBAN FROM TX202 WHERE D_EMPRESA=530 ORDER BY D_NUM_DEC"),
              (QStringList{"0|5|NULL||", "1|250.5|2017-01-01|NRC530|ES001"}));
    // Skipping a presented return is no failure: the process ends with mrOk and warns of nothing,
    // unlike a missing origin.
    EXPECT_EQ(Executa(proces, Opcions(531, peP2), "ANTERIOR"), mrOk);
    EXPECT_EQ(Files("SELECT D_008 FROM TX202 WHERE D_EMPRESA=531"), QStringList{"3"}) << "presented: untouched";
    EXPECT_TRUE(Avisos.isEmpty());
}

TEST_P(ImportacioBaseTest, OneCompanyWithoutOriginIsNamedAndNotOk)
{
    DbConnection& c = Connexio();
    Empresa(c, 540);
    // Only the fourth quarter exists, so there is no third quarter to read. The one company is
    // named with the same text as in a run over all of them, and its own amount of 4 stays.
    Declaracio(c, "115", 540, "4T", 0, {{"D_002", Money(4).toVariant()}});
    tTXProcesImportacio proces(Base("115"));
    EXPECT_EQ(Executa(proces, Opcions(540, peTrimestre4), "ANTERIOR"), mrCancel);
    EXPECT_EQ(Avisos, QStringList{TextImportacio(25734, {"540"})});
    EXPECT_EQ(Files("SELECT D_002 FROM TX115 WHERE D_EMPRESA=540"), QStringList{"4"});
}

// The destination starts with a value in the header and a row in each detail table, so a partial
// copy would show in whichever of the three tables it had reached.
TEST_P(ImportacioBaseTest, AFailedDetailCopyLeavesTheDestinationAsItWas)
{
    DbConnection& c = Connexio();
    Empresa(c, 550);
    Declaracio(c, "349", 550, "4T", 0, {{"D_001", 1}});
    Declaracio(c, "349", 550, "4T", 1, {{"D_001", 2}});
    Fila(c, "TX349A", {{"R_EMPRESA", 550}, {"R_PERIODO", "4T"}, {"R_NUM_DEC", 0}, {"R_NIF_COM", "NOVA"}});
    Fila(c, "TX349B", {{"R_EMPRESA", 550}, {"R_PERIODO", "4T"}, {"R_NUM_DEC", 0}, {"R_NIF_COM", "NOVB"}});
    Fila(c, "TX349A", {{"R_EMPRESA", 550}, {"R_PERIODO", "4T"}, {"R_NUM_DEC", 1}, {"R_NIF_COM", "VELLA"}});
    Fila(c, "TX349B", {{"R_EMPRESA", 550}, {"R_PERIODO", "4T"}, {"R_NUM_DEC", 1}, {"R_NIF_COM", "VELLB"}});
    const tTX72ProcessosImportacio349 importador;
    // Calls the importer directly and not through the process, so that the exception itself can be
    // checked. Origin and destination share the connection and the period 4T; only the return
    // number differs, 0 to 1.
    EXPECT_THROW(importador.ImportaDePeriode(*context, 550, peTrimestre4, tdi_Normal, c, peTrimestre4,
                                             tdi_ComplementariaoSustitutiva, 0, 1),
                 EM72Error);
    // The transaction has to be closed by the time the exception arrives. Had the earlier steps
    // been kept, the header would read 1 and TX349A would hold NOVA.
    EXPECT_FALSE(c.InTransaction());
    EXPECT_EQ(Files("SELECT D_001 FROM TX349 WHERE D_EMPRESA=550 AND D_NUM_DEC=1"), QStringList{"2"});
    EXPECT_EQ(Files("SELECT R_NIF_COM FROM TX349A WHERE R_EMPRESA=550 AND R_NUM_DEC=1"), QStringList{"VELLA"});
    EXPECT_EQ(Files("SELECT R_NIF_COM FROM TX349B WHERE R_EMPRESA=550 AND R_NUM_DEC=1"), QStringList{"VELLB"});
}

// Each run stops at the question: the answer mrCancel gives 0, and no progress text may have
// appeared by then. The question is filled with the product and the period, here LEDGA7 or SALARO7
// and 2T.
TEST_P(ImportacioBaseTest, EveryCompanyImportOfASiblingProductAsksFirst)
{
    tTXProcesImportacio proces(Base("303"));
    EXPECT_EQ(Executa(proces, Opcions(-1, peTrimestre2), "LEDGA7", mrCancel), 0);
    EXPECT_EQ(Executa(proces, Opcions(-1, peTrimestre2), "SALARO7", mrCancel), 0);
    EXPECT_EQ(Confirmacions, (QStringList{"100:" + TextImportacio(25754, {"LEDGA7", "2T"}),
                                          "100:" + TextImportacio(25754, {"SALARO7", "2T"})}));
    EXPECT_TRUE(Progressos.isEmpty());
}

TEST_P(ImportacioBaseTest, TheErrorListRendersItsRowsFromTheImportsOwnConnection)
{
    // The shared report database is opened only if the context does not have it yet.
    if (!context->ConnexioComuLlistats())
        context->ObraBDComu();
    // The hooks are shared state, so the previous set is kept and put back after both lists have
    // been rendered. Up to that point only EXPECT checks are used: a failing ASSERT would leave
    // the function with the changed hooks still in place.
    const tM72HooksLlista abans = HooksLlista();
    tM72HooksLlista hooks = abans;
    // The installation's master documents, as the program ships them.
    hooks.DonaLlistatMaster = &LlegeixDocumentMaster;
    PosaHooksLlista(hooks);
    tTXErrorsImportacio errors;
    CreaTaulaTemporalErrors(errors);
    tLLCanvasGravador buit;
    tTXLlistatErrorImportacioDeclaracio::MostraLlistaErrors("303", errors, tM72DestiLlistaPrimeraPlanaACanvas, &buit);
    EXPECT_TRUE(buit.Textos().isEmpty()) << "an empty table is not shown";
    // The rows go in as 12 and then 3, so showing 3 first has to come from sorting. The sort must
    // be by number too, since as texts 12 would come before 3.
    errors.Afegeix(12, QStringLiteral("Falta la subcuenta 4730"));
    errors.Afegeix(3, QStringLiteral("Sin datos del trimestre"));
    tLLCanvasGravador canvas;
    tTXLlistatErrorImportacioDeclaracio::MostraLlistaErrors("303", errors, tM72DestiLlistaPrimeraPlanaACanvas, &canvas);
    PosaHooksLlista(abans);
    const QStringList textos = canvas.Textos();
    // indexOf compares whole texts, so a 3 inside a longer text is not taken for the number. A
    // text that is missing gives -1, which fails the checks below for either number.
    const qsizetype tres = textos.indexOf(QStringLiteral("3"));
    const qsizetype dotze = textos.indexOf(QStringLiteral("12"));
    ASSERT_GE(tres, 0) << textos.join(u'|').toStdString();
    EXPECT_GT(dotze, tres) << "in the order of NUMERO";
    // Each number must be followed directly by its own message, which shows that the two columns
    // of a row stay together.
    EXPECT_EQ(textos.value(tres + 1), "Sin datos del trimestre");
    EXPECT_EQ(textos.value(dotze + 1), "Falta la subcuenta 4730");
}

// Runs each case above once per engine, so the expected texts have to be the same for both.
INSTANTIATE_TEST_SUITE_P(Engines, ImportacioBaseTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

TEST(ImportacioGermans, ConverterSwitchesNeverCarryThePassword)
{
    tM72DadesDeThread context;
    // IPServidor packs host, user and password into one text, separated by character 1. Only the
    // first two may reach the converter's switches.
    const QString separador(QChar(1));
    context.IPServidor = QStringLiteral("db.local") + separador + QStringLiteral("gestor") + separador + QStringLiteral("secreta");
    context.PosaDiscEmpresesFireBird(QStringLiteral("E"));
    context.Engine = te_MySql;
    // Both -ssl and /SSL are passed on as /SSL, while another argument such as taxora7 leaves no
    // trace. The blanks count in the comparison: without /SSL or a drive their separators remain,
    // hence two and then three blanks at the end. The drive switch -dE appears for Firebird only.
    EXPECT_EQ(DonaParametresConnexioTransformacio(context, {"taxora7", "-ssl"}), "-sdb.local -ugestor -emysql /SSL  ");
    EXPECT_EQ(DonaParametresConnexioTransformacio(context, {"taxora7"}), "-sdb.local -ugestor -emysql   ");
    context.Engine = te_FireBird;
    EXPECT_EQ(DonaParametresConnexioTransformacio(context, {"/SSL"}), "-sdb.local -ugestor -efirebird /SSL -dE ");
    EXPECT_FALSE(DonaParametresConnexioTransformacio(context, {}).contains("secreta"));
}

}  // namespace

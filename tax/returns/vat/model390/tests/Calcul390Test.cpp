// Model 390's box computation on rows without a database (a map of fields that counts its edits
// and posts) and on TX390 rows of each engine, and the checks of typed boxes.

#include "EmpresaTXFixture.h"
#include "M72.Defs.Taula.h"
#include "TX.Processos.Declaracio390.Calcul.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

// Runs the box computation on an in-memory row and then on a stored TX390 row, through the same
// CalculaCaselles390. The in-memory row counts edits and posts, so the tests can tell whether a
// row was touched as well as which values it ends with. Tests seed it behind those counters, while
// the computation has to write through Posa, which expects an open edit. The quota, box name and
// typed text functions are called directly, without any row.
Money M(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}

// A row in memory: missing fields are NULL.
class FilaMemoria : public tTXFila390 {
public:
    QVariant Valor(const QString& parCamp) const override { return fCamps.value(parCamp); }
    // The expectation is not fatal: a write outside an edit is reported and still stored, so the
    // test goes on and shows its other effects.
    void Posa(const QString& parCamp, const QVariant& parValor) override
    {
        EXPECT_TRUE(fEditant) << "written outside edit: " << parCamp.toStdString();
        fCamps.insert(parCamp, parValor);
    }
    bool Editant() const override { return fEditant; }
    // Counts calls and not changes of state, so reopening a row already in edit would show up.
    void Edita() override
    {
        fEditant = true;
        ++Edicions;
    }
    void Grava() override
    {
        fEditant = false;
        ++Gravacions;
    }
    // Seeds the map directly, with no edit and no count, in the form Money itself gives to a
    // field.
    void Caixa(int parCasella, const char* parValor) { fCamps.insert(CampCasella390(parCasella), M(parValor).toVariant()); }
    void Text(const char* parCamp, const char* parValor) { fCamps.insert(QLatin1String(parCamp), QLatin1String(parValor)); }
    // A box never set reads as zero, so comparing with Money() does not tell a cleared box from a
    // missing one.
    Money operator[](int parCasella) const { return Money::fromVariant(fCamps.value(CampCasella390(parCasella))); }
    // Plays a caller that has already opened its edit; Edicions stays at 0, so any later count
    // comes from the computation.
    void ComencaEditant() { fEditant = true; }

    int Edicions = 0;
    int Gravacions = 0;

private:
    QHash<QString, QVariant> fCamps;
    bool fEditant = false;
};

}  // namespace

TEST(Calcul390, TheAnnualResultGoesToTheCommonTerritoryShareOrToTheSettlement)
{
    struct Cas {
        const char* Nom;
        const char* Percentatge87;
        // 50 % of 1,000.01 is 500.005, which rounds up to 500.01; the odd cent is there to
        // exercise the rounding.
        const char* Esperat92;
        const char* Esperat94;
        // Without a share the settlement gives [84] - [85] + [659]: 1000.01 - 10 + 1 = 991.01.
        // With one, [86] is zero.
        const char* Esperat86;
    };
    // [84] 1,000.01 is [65]: [01]/[02] of 1,000.01 quota and nothing deductible.
    for (const Cas& c : {Cas{"half common territory", "50", "500.01", "500.01", "0"},
                         Cas{"all common territory", "100", "1000.01", "1000.01", "0"},
                         Cas{"no share: settlement", "0", "0", "0", "991.01"}}) {
        FilaMemoria f;
        f.Caixa(2, "1000.01");
        f.Caixa(87, c.Percentatge87);
        f.Caixa(88, "50");
        f.Caixa(85, "10");
        f.Caixa(659, "1");
        f.Caixa(93, "1");
        EXPECT_TRUE(CalculaCaselles390(f, {})) << c.Nom;
        EXPECT_EQ(f[84], M("1000.01")) << c.Nom;
        EXPECT_EQ(f[92], M(c.Esperat92)) << c.Nom;
        EXPECT_EQ(f[86], M(c.Esperat86)) << c.Nom;
        // With [87] at zero the whole block up to [94] has to go, including the 50 seeded in [88]
        // and the 1 in [93].
        if (M(c.Percentatge87).isZero()) {
            for (int casella : {87, 88, 89, 90, 91, 92, 93, 94})
                EXPECT_EQ(f[casella], Money()) << c.Nom << " [" << casella << "]";
            EXPECT_EQ(f[85], M("10")) << "kept while no share is attributed";
        } else {
            EXPECT_EQ(f[85], Money()) << c.Nom;
            EXPECT_EQ(f[88], M("50")) << c.Nom;
            // [94] = 659 + 92 - 93
            EXPECT_EQ(f[94], M(c.Esperat92)) << c.Nom;
        }
        // However many boxes change, the row is opened and posted once.
        EXPECT_EQ(f.Edicions, 1);
        EXPECT_EQ(f.Gravacions, 1);
    }
}

TEST(Calcul390, WithoutTheCashBasisRegimeItsBoxesAreClearedBeforeTheTotals)
{
    // An empty flag counts as no, and a lower case "s" as yes.
    for (const char* flag : {"", "N", "s"}) {
        FilaMemoria f;
        f.Text("D_IVA_CAJ", flag);
        for (int c : {643, 644, 645, 646, 647, 648, 653, 654, 655, 656, 657})
            f.Caixa(c, "100");
        f.Caixa(1, "1000");
        f.Caixa(2, "40");
        f.Caixa(99, "1000");
        CalculaCaselles390(f, {});
        const bool caixa = QLatin1String(flag) == QLatin1String("s");
        const Money cent = caixa ? Money(100) : Money();
        for (int c : {643, 644, 645, 646, 647, 648, 653, 654, 655, 656, 657})
            EXPECT_EQ(f[c], cent) << flag << " [" << c << "]";
        // Three of the regime's boxes feed [33] and three feed [34], so with the flag they come to
        // 1300 and 340. Had the clearing come after the sums, the totals would still carry 300
        // from boxes that are now zero.
        EXPECT_EQ(f[33], Money(1000) + cent * 3) << flag;
        EXPECT_EQ(f[34], Money(40) + cent * 3) << flag;
        EXPECT_EQ(f[108], Money(1000) + cent) << flag;
    }
    // The recipient's flag alone keeps the acquisitions.
    FilaMemoria f;
    f.Text("D_DIVA_CAJ", "S");
    f.Caixa(656, "5");
    f.Caixa(657, "1");
    // Not covered by the recipient's flag, so it must be cleared while [656] and [657] stay.
    f.Caixa(643, "7");
    CalculaCaselles390(f, {});
    EXPECT_EQ(f[656], M("5"));
    EXPECT_EQ(f[657], M("1"));
    EXPECT_EQ(f[643], Money());
}

TEST(Calcul390, ResultsOfEachRegimeAndGroup)
{
    FilaMemoria f;
    f.Caixa(6, "210");
    f.Caixa(36, "5");
    f.Caixa(44, "1");
    f.Caixa(35, "999");  // surcharge bases take no part
    f.Caixa(49, "60");
    f.Caixa(61, "10");
    f.Caixa(60, "999");  // nor deductible bases
    // Enters the deductible total with its own sign: 60 + 10 - 3 = 67. The accrued side is 210 + 5
    // + 1 = 216, and 216 - 67 = 149 runs on to [86].
    f.Caixa(522, "-3");
    CalculaCaselles390(f, {});
    EXPECT_EQ(f[47], M("216"));
    EXPECT_EQ(f[64], M("67"));
    EXPECT_EQ(f[65], M("149"));
    EXPECT_EQ(f[86], M("149"));

    FilaMemoria s;
    s.Caixa(76, "3");
    s.Caixa(80, "1");
    s.Caixa(81, "1");
    s.Caixa(140, "2");
    s.Caixa(154, "1");
    s.Caixa(171, "4");
    s.Caixa(188, "5");
    s.Caixa(106, "7");
    s.Text("D_2J_00", "");
    CalculaCaselles390(s, {});
    // [79] takes the 3 of [76], and [83] is 3 - 1 - 1 = 1, which goes on to [84].
    EXPECT_EQ(s[79], M("3"));
    EXPECT_EQ(s[83], M("1"));
    EXPECT_EQ(s[84], M("1"));
    // 2 + 1 from [140] and [154]. This total and those in [172] and [189] stay out of [84], which
    // holds just the 1 of [83].
    EXPECT_EQ(s[155], M("3"));
    EXPECT_EQ(s[172], M("4"));
    EXPECT_EQ(s[189], M("5"));
    // [106] is subtracted, so the volume goes negative when nothing else is filled.
    EXPECT_EQ(s[108], M("-7"));
}

TEST(Calcul390, AMatchingRowIsLeftUntouchedAndAnEditingCallerKeepsItsEdit)
{
    FilaMemoria f;
    f.Caixa(2, "100");
    ASSERT_TRUE(CalculaCaselles390(f, {}));
    EXPECT_EQ(f.Edicions, 1);
    // The result tells whether any box changed. The second run finds its own values in place and
    // must not open the row.
    EXPECT_FALSE(CalculaCaselles390(f, {}));
    EXPECT_EQ(f.Edicions, 1) << "no edit when nothing changes";
    EXPECT_EQ(f.Gravacions, 1);

    FilaMemoria e;
    // With the edit already open, the computation writes into it and leaves both opening and
    // posting to the caller.
    e.ComencaEditant();
    e.Caixa(2, "100");
    EXPECT_TRUE(CalculaCaselles390(e, {}));
    EXPECT_TRUE(e.Editant()) << "the caller posts";
    EXPECT_EQ(e.Gravacions, 0);
    EXPECT_EQ(e.Edicions, 0);
    EXPECT_EQ(e[86], M("100"));
}

TEST(Calcul390, SubtotalsAreRebuiltOnlyWhenAsked)
{
    FilaMemoria f;
    f.Caixa(190, "1");
    f.Caixa(603, "2");
    f.Caixa(605, "4");
    f.Caixa(48, "99");  // imported, does not add up
    f.Caixa(587, "1");
    f.Caixa(598, "8");
    CalculaCaselles390(f, {});
    EXPECT_EQ(f[48], M("99")) << "the plain computation keeps a stale subtotal";
    EXPECT_EQ(f[597], Money());
    CalculaCaselles390(f, {ts390_048, ts390_049});
    // 1 + 2 + 4 from [190], [603] and [605]. [49] was asked for as well and comes to zero, as no
    // quota of its block is filled.
    EXPECT_EQ(f[48], M("7"));
    EXPECT_EQ(f[49], Money());
    EXPECT_EQ(f[598], M("8")) << "other blocks untouched";
    // A line's box names the base and quota subtotals of its block, which are then passed to
    // CalculaCaselles390; a subtotal itself belongs to none.
    EXPECT_EQ(SubtotalsDeCasella390(605), (tTX390Subtotals{ts390_048, ts390_049}));
    EXPECT_EQ(SubtotalsDeCasella390(638), (tTX390Subtotals{ts390_597, ts390_598}));
    EXPECT_TRUE(SubtotalsDeCasella390(48).empty());
}

TEST(Calcul390, BoxNumbersAreToldFromTheirFieldNames)
{
    // A box name is D_ in either case plus exactly three digits. 0 means no box, so D_000 is not
    // told apart from a malformed name.
    const std::pair<const char*, int> casos[] = {{"D_605", 605}, {"d_033", 33}, {"D_000", 0}, {"D_60", 0},
                                                 {"D_0605", 0}, {"D_6O5", 0}, {"DX605", 0}, {"E_605", 0}};
    for (const auto& [camp, numero] : casos)
        EXPECT_EQ(NumeroCasella390(QString::fromLatin1(camp)), numero) << camp;
    // Unicode counts this character as a digit, so a test by character class alone would let it
    // through.
    EXPECT_EQ(NumeroCasella390(QStringLiteral("D_6\u0665""5")), 0) << "a digit outside ASCII";
    EXPECT_EQ(NumeroCasella390(CampCasella390(47)), 47);
}

TEST(Calcul390, AutomaticQuotasAndTypedChecks)
{
    // Fatal, because the next lines dereference the pointer.
    ASSERT_NE(ParellaDeBase390(1), nullptr);
    EXPECT_EQ(ParellaDeBase390(1)->Quota, 2);
    EXPECT_EQ(QuotaAutomatica390(M("2000"), ParellaDeBase390(1)->Tipus), M("80"));
    // 1.4 % of 100.1 is 1.4014, cut back to 1.40.
    EXPECT_EQ(QuotaAutomatica390(M("100.1"), ParellaDeBase390(599)->Tipus), M("1.4"));
    EXPECT_EQ(QuotaAutomatica390(M("0.3"), ParellaDeBase390(41)->Tipus), M("0.01")) << "0.00525 to cents";
    // [2] is a quota and not a base, so it starts no pair.
    EXPECT_EQ(ParellaDeBase390(2), nullptr);
    EXPECT_EQ(ParellesQuota390().size(), 50);

    // The accepted values form a list, not a range: 1,2 lies between 1 and 1,25 and is still
    // refused. A trailing zero makes no difference.
    for (const char* bo : {"0", "1", "1,25", "1,35", "1,5", "1,50"})
        EXPECT_TRUE(ValidaIndexCorrector390(QLatin1String(bo))) << bo;
    for (const char* dolent : {"1,2", "1,20", "2", "-1"})
        EXPECT_FALSE(ValidaIndexCorrector390(QLatin1String(dolent))) << dolent;
    EXPECT_TRUE(ValidaIndexAgricola390("0,999", "1"));
    EXPECT_FALSE(ValidaIndexAgricola390("1", "1"));
    EXPECT_TRUE(ValidaIndexAgricola390("", ""));
    EXPECT_FALSE(ValidaIndexAgricola390("", "2")) << "empty only while the code is empty";
    EXPECT_FALSE(ValidaIndexAgricola390("0", ""));
    // Keys run from 0 to 6; blanks around them are ignored and an empty key passes.
    for (const char* bo : {"0", "6", "", "  3"})
        EXPECT_TRUE(EsClau390Valida(QLatin1String(bo))) << bo;
    EXPECT_FALSE(EsClau390Valida("7"));
    EXPECT_FALSE(EsClau390Valida("-1"));
    EXPECT_TRUE(EsImport390Positiu(""));
    // Only a negative amount is refused here; text that is not a number passes.
    EXPECT_TRUE(EsImport390Positiu("abc"));
    EXPECT_FALSE(EsImport390Positiu("-0,01"));

    QString nom, cognoms;
    // The part before the comma is the surnames. Both parts come out in upper case, without
    // accents or outer blanks.
    SeparaNomCognoms390("García López, Juan ", nom, cognoms);
    EXPECT_EQ(nom, "JUAN");
    EXPECT_EQ(cognoms, "GARCIA LOPEZ");
    // Without a comma the whole text is the name, and the surnames left in the variable by the
    // previous call must be emptied.
    SeparaNomCognoms390("Juan", nom, cognoms);
    EXPECT_EQ(nom, "JUAN");
    EXPECT_TRUE(cognoms.isEmpty());
}

// The same computation over a TX390 row of each engine, as imports run it.
class Calcul390Taula : public EmpresaTXTest {};

TEST_P(Calcul390Taula, RecalculaOnAStoredRow)
{
    Connexio().ExecSQL("DELETE FROM TX390 WHERE D_EMPRESA=390");
    // The company is created only when absent, so the test can run again on the same database.
    if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=390") == 0)
        CreaEmpresa(390);
    // [48] is stored as 99 although its only filled line, [190], holds 5.
    Connexio().ExecSQL("INSERT INTO TX390 (D_EMPRESA, D_PERIODO, D_NUM_DEC, D_002, D_087, D_048, D_190) "
                       "VALUES (390, 'AN', 0, 1000.01, 50, 99, 5)");
    tM72Taula taula(context);
    taula.Connection = &Connexio();
    taula.TableName = QStringLiteral("TX390");
    taula.SetFilter(QStringLiteral("D_EMPRESA=390"));
    taula.SetFiltered(true);
    taula.Open();
    ASSERT_FALSE(taula.IsEmpty());
    EXPECT_TRUE(Recalcula390(taula));
    // The row was not in edit, so the computation opened and posted it by itself.
    EXPECT_EQ(taula.State(), dsBrowse);
    // Holds only if the amounts come back from the engine equal to the computed ones, so this also
    // checks the column's decimals.
    EXPECT_FALSE(Recalcula390(taula));
    // A separate query shows that the values reached the table and not just the open dataset.
    auto q = Connexio().Open("SELECT D_092, D_048 FROM TX390 WHERE D_EMPRESA=390");
    ASSERT_TRUE(q->Next());
    EXPECT_EQ(Money::fromVariant(q->Value(0)), M("500.01"));
    EXPECT_EQ(Money::fromVariant(q->Value(1)), M("99")) << "a stale [48] stays";
    EXPECT_TRUE(CalculaCaselles390(taula, {ts390_048}));
    q = Connexio().Open("SELECT D_048 FROM TX390 WHERE D_EMPRESA=390");
    ASSERT_TRUE(q->Next());
    EXPECT_EQ(Money::fromVariant(q->Value(0)), M("5"));
}

INSTANTIATE_TEST_SUITE_P(Motors, Calcul390Taula, ::testing::Values(te_FireBird, te_MySql), NomEngine);

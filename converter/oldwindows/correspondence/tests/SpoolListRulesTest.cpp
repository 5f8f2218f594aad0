// The spool list's rules: its 14 parameters from the state boxes, the tag, range and filter they
// select on a PSSPOOL2 written by python3-dbf, and the report functions ESTADO and DIA_HORA.

#include "CorrespondenceFixture.h"
#include "ProcesPython.h"

#include "DataServer.h"
#include "M61MAILL.Regles.h"
#include "MailSpool.h"

namespace {

// Tests the spool list in two stages: ticked boxes, a user code and a group become 14 parameters,
// and those parameters become a tag, a range and a filter. The first two tests compare plain
// values. The SpoolListTable tests run the same two calls in the same order, apply the result to a
// real table and read the rows it leaves, so a selection that looks right as text must also pick
// the right entries.
QList<bool> CaixesSpoolList(std::initializer_list<int> parMarcades)
{
    // Sized before the loop, because operator[] does not grow a QList; a marked index has to lie
    // between 0 and 8.
    QList<bool> caixes(9, false);
    for (int i : parMarcades)
        caixes[i] = true;
    return caixes;
}

TEST(SpoolListParameters, TheTickedCodesFollowTheFiveFirst)
{
    // Counting from 0, box n writes its code at position 5 + n: box 1 puts "A" at 6 and box 4 puts
    // "O" at 9. An unticked box leaves its own place empty instead of closing the gap, so the
    // length stays at 14.
    EXPECT_EQ(ParametresLlistaEnviaments(QStringLiteral("A"), QStringLiteral("0"), false, CaixesSpoolList({1, 4})),
              (QStringList{"A", "0", "", "", "0", "", "A", "", "", "O", "", "", "", ""}));
    // "Todos", or all nine boxes ticked: parameter 4 is "1" and no code follows.
    const QStringList tots = {"", "1", "", "", "1", "", "", "", "", "", "", "", "", ""};
    EXPECT_EQ(ParametresLlistaEnviaments(QString(), QStringLiteral("1"), true, CaixesSpoolList({})), tots);
    EXPECT_EQ(ParametresLlistaEnviaments(QString(), QStringLiteral("1"), false, CaixesSpoolList({0, 1, 2, 3, 4, 5, 6, 7, 8})), tots);
}

TEST(SpoolListParameters, TheSelectionOfTagRangeAndFilter)
{
    // An empty list of marks sets the "all" flag, so {} in the cases below means every state, not
    // none.
    const auto parametres = [](const QString& parUsuari, std::initializer_list<int> parMarcades) {
        return ParametresLlistaEnviaments(parUsuari, QStringLiteral("0"), parMarcades.size() == 0, CaixesSpoolList(parMarcades));
    };
    // Appended to a prefix, this character makes an upper bound above the keys that start with it:
    // "0" to "0ÿ" takes in "0A..." and "0S..." of group 0.
    const QString alt(QChar(0xFF));
    // TeEmailC says whether the filter may name S_EMAILC, a field the older spool layout lacks.
    // With false, boxes 6 and 8 both come down to S_ESTADO = 'S', and the repeated condition is
    // expected as it stands.
    const struct {
        QStringList Parametres;
        bool TeEmailC;
        TSeleccioLlistaEnviaments Esperada;
    } casos[] = {
        {parametres(QString(), {}), true, {"TAG1", "0", "0" + alt, ""}},
        {parametres("B", {}), true, {"TAG2", "0B", "0B" + alt, ""}},
        // One code: its state as the range, the receipt mark by filter.
        {parametres(QString(), {7}), true, {"TAG1", "0S", "0S", "(S_ESTADO = 'S') and (S_EMAILC = 'R')"}},
        {parametres(QString(), {7}), false, {"TAG1", "0S", "0S", "(S_ESTADO = 'S')"}},
        {parametres("A", {1}), true, {"TAG2", "0AA", "0AA", "(S_ESTADO = 'A')"}},
        // Several: the group's range and one condition each.
        {parametres(QString(), {1, 4}), true, {"TAG1", "0", "0" + alt, "(S_ESTADO = 'A') or (S_ESTADO = 'O')"}},
        {parametres(QString(), {6, 8}), true,
         {"TAG1", "0", "0" + alt, "((S_ESTADO = 'S') and (S_EMAILC = 'N')) or ((S_ESTADO = 'S') and (S_EMAILC = 'E'))"}},
        {parametres(QString(), {6, 8}), false, {"TAG1", "0", "0" + alt, "(S_ESTADO = 'S') or (S_ESTADO = 'S')"}},
    };
    for (const auto& c : casos) {
        // The four parts are compared one by one, so a failure names the part that differs, and
        // the joined parameters tell which case it was.
        const TSeleccioLlistaEnviaments s = SeleccioLlistaEnviaments(c.Parametres, c.TeEmailC);
        EXPECT_EQ(s.Tag, c.Esperada.Tag) << c.Parametres.join(u',').toStdString();
        EXPECT_EQ(s.RangBaix, c.Esperada.RangBaix) << c.Parametres.join(u',').toStdString();
        EXPECT_EQ(s.RangAlt, c.Esperada.RangAlt) << c.Parametres.join(u',').toStdString();
        EXPECT_EQ(s.Filtre, c.Esperada.Filtre) << c.Parametres.join(u',').toStdString();
    }
}

class SpoolListTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        carpeta_ = OldDataFixture::Carpeta() + QStringLiteral("SPOOL\\");
        QDir().mkpath(CamiLocal(carpeta_));
        // Each test writes the table anew under the same name, while an index built for an earlier
        // one stays in memory and would not match the new rows.
        OblidaIndexEnMemoria(carpeta_ + QStringLiteral("PSSPOOL2.CDX"));
        ProcesPython python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QDir(QStringLiteral(CORRESPONDENCE_FIXTURES)).filePath(QStringLiteral("make_spool_page.py")),
                      QStringLiteral("entries"), CamiLocal(carpeta_), QStringLiteral("A"), QStringLiteral("0")});
        // The exit code means something only once the process has ended, so the wait comes first.
        // A fatal failure in SetUp also keeps the test body from running with a null taula_.
        ASSERT_TRUE(python.waitForFinished(60000) && python.exitCode() == 0) << python.readAllStandardError().toStdString();
        taula_ = ObreTaulaSpool(carpeta_, false, false);
        ASSERT_NE(taula_, nullptr);
    }
    // The subjects the selection lists, and the function values of each row.
    QStringList Llista(const QString& parUsuari, std::initializer_list<int> parMarcades)
    {
        QList<bool> caixes(9, false);
        for (int i : parMarcades)
            caixes[i] = true;
        const QStringList parametres =
            ParametresLlistaEnviaments(parUsuari, QStringLiteral("0"), parMarcades.size() == 0, caixes);
        // The loop below does not call First(), so it counts on the selection leaving the table on
        // its first row.
        AplicaSeleccioLlistaEnviaments(*taula_, SeleccioLlistaEnviaments(parametres, true));
        // Stands in for the language texts: number 1358 comes out as "T1358", so the expected rows
        // hold in any language.
        const auto textos = [](int parNumero) { return QStringLiteral("T%1").arg(parNumero); };
        // Both objects are built once and work out their value from the row the table stands on at
        // each DonaValor.
        TIdenMyFuncEst estat(taula_.get(), textos);
        TIdenMyFuncDiaHora diaHora(taula_.get(), textos);
        QStringList files;
        for (; !taula_->Eof(); taula_->Next()) {
            TValorAval e, d;
            estat.DonaValor(e);
            diaHora.DonaValor(d);
            files << taula_->FieldByName(QStringLiteral("S_ASUNTO")).AsString().trimmed() + u'|' + e.ComText() + u'|' + d.ComText();
        }
        return files;
    }
    OldDataFixture fixture_;
    QString carpeta_;
    std::unique_ptr<TM61Taula> taula_;
};

TEST_F(SpoolListTable, SentAndReadListsOnlyTheReadEntries)
{
    // The range 0S takes in sent entries whatever their receipt mark; the filter on S_EMAILC = 'R'
    // then leaves this one.
    EXPECT_EQ(Llista(QString(), {7}), (QStringList{QString::fromUtf8("Enviado leído|T1358|07/05-15:30")}));
}

TEST_F(SpoolListTable, PendingAndErrorGoThroughAFilterOverTheGroup)
{
    // States A and O are not neighbours in the index, so the range is the whole group and the
    // filter picks. T1367 appears in place of a time, as the text for an entry to be sent at once.
    EXPECT_EQ(Llista(QString(), {1, 4}), (QStringList{QStringLiteral("Fax pendiente|T1361|T1367"),
                                                       QStringLiteral("Con error|T1366|05/05-12:00")}));
}

TEST_F(SpoolListTable, AUserCodeKeepsToHisEntriesOfTheGroup)
{
    // B has four entries in group 0. His "Envío en serie" belongs to the series group, so a range
    // without the group in its key would give five.
    const QStringList tots = Llista(QStringLiteral("B"), {});
    EXPECT_EQ(tots.size(), 4) << tots.join(u'\n').toStdString();
    for (const QString& fila : tots)
        EXPECT_FALSE(fila.startsWith(QLatin1String("Envío en serie"))) << fila.toStdString();
    // The cancelled entry is B's: with the user in the key the same box finds it for B and nothing
    // for A.
    EXPECT_EQ(Llista(QStringLiteral("B"), {5}), (QStringList{QStringLiteral("Cancelado|T1363|01/05-12:00")}));
    EXPECT_TRUE(Llista(QStringLiteral("A"), {5}).isEmpty());
}

}  // namespace

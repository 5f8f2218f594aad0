// What the spooler state page shows of a row: state names and row colours, the send time, the
// backup subjects, the rows a user sees, the buttons a state allows, a reused message's subject
// and a cancellation's values.

#include "Spooler.h"
#include "SpoolerState.h"

#include <gtest/gtest.h>

namespace {

// Turns a text number into "<n>" for the two subject functions below, which take it as their
// lookup. An expected "<3320>" thus shows exactly which number was asked for, whatever the
// language.
QString Text(int parNumero)
{
    return QStringLiteral("<%1>").arg(parNumero);
}

// The pending colour is the caller's choice: ColorFilaSpooler gets it as an argument and must hand
// it back for "A" and "@". The other rows of the table get the same argument and must ignore it.
const QColor cPendent(255, 255, 240);

}  // namespace

TEST(SpoolerState, EachStateHasItsNameAndRowColour)
{
    struct Cas {
        // A QVariant because a null state and an empty one differ: the empty string gives a white
        // row, the null an invalid colour.
        QVariant Estat;
        int Text;
        QColor Color;
    };
    // A name of 0 means that the state has no text. The unknown "X" gets 0 and white, so a letter
    // outside the list still paints a valid row.
    const Cas casos[] = {
        {QStringLiteral("A"), 936, cPendent},
        {QStringLiteral("@"), 937, cPendent},
        {QStringLiteral("S"), 934, QColor(213, 255, 213)},
        {QStringLiteral("O"), 935, QColor(255, 213, 213)},
        {QStringLiteral("N"), 958, QColor(255, 213, 213)},
        {QStringLiteral("M"), 957, QColor(255, 213, 213)},
        {QStringLiteral("Z"), 933, QColor(255, 228, 202)},
        {QStringLiteral("X"), 0, QColor(Qt::white)},
        {QString(), 0, QColor(Qt::white)},
        // A CHAR(1) as the engine pads it.
        {QStringLiteral("S "), 0, QColor(213, 255, 213)},
        {QVariant(), 0, QColor()},
    };
    for (const Cas& c : casos) {
        const QString nom = c.Estat.isNull() ? QStringLiteral("null") : c.Estat.toString();
        // Keeps the padded "S " out of the name check, so the 0 in its row is never compared; only
        // its colour is. The null passes the test, as its text is empty, and must give 0.
        if (c.Estat.toString().size() <= 1) {
            EXPECT_EQ(TextEstatFilaSpooler(c.Estat.toString()), c.Text) << nom.toStdString();
        }
        EXPECT_EQ(ColorFilaSpooler(c.Estat, cPendent), c.Color) << nom.toStdString();
    }
    EXPECT_FALSE(ColorFilaSpooler(QVariant(), cPendent).isValid()) << "a null state keeps the grid's background";
}

TEST(SpoolerState, TheSendTimeInWordsOrTheTextOfNoDate)
{
    // The caller supplies the words for a missing date, and they must come back unchanged.
    const QString sense = QStringLiteral("sin fecha");
    EXPECT_EQ(TextDiaHoraSpooler(QStringLiteral("20180314093000"), sense), QStringLiteral("14/03/18 09:30:00"));
    // The stored form is yyyyMMddhhmmss, fourteen digits, and a trailing blank does not spoil it.
    // The year is shown with two digits: 20181231235958 gives 31/12/18 23:59:58.
    EXPECT_EQ(TextDiaHoraSpooler(QStringLiteral("20181231235958 "), sense), QStringLiteral("31/12/18 23:59:58"));
    // Blank, zero and non-numeric values all count as no date.
    for (const char* buit : {"", "   ", "0", "00000000000000", "ABC"})
        EXPECT_EQ(TextDiaHoraSpooler(QString::fromLatin1(buit), sense), sense) << '"' << buit << '"';
}

TEST(SpoolerState, BackupSubjectsShowTheirKind)
{
    struct Cas {
        const char* Assumpte;
        const char* Mostrat;
    };
    // A mark is "@", a kind character and "@40@", six characters at the very start. It is replaced
    // by the kind's text, and the rest follows after one blank with its outer blanks trimmed. Kind
    // "T" drops the rest even when there is one. A mark further inside the subject, or an unknown
    // kind such as "X", leaves the subject as it is.
    for (const Cas& c : {Cas{"@@@40@TAXORA7 1 ACME (2018)  ", "<3320> TAXORA7 1 ACME (2018)"},
                         Cas{"@O@40@TAXORA7 1 ACME", "<3339> TAXORA7 1 ACME"},
                         Cas{"@C@40@ TAXORA7", "<3321> TAXORA7"},
                         Cas{"@I@40@TAXORA7", "<3340> TAXORA7"},
                         Cas{"@T@40@", "<3341>"},
                         Cas{"@T@40@TAXORA7", "<3341>"},
                         Cas{"@D@40@TAXORA7", "<3342> TAXORA7"},
                         Cas{"@U@40@TAXORA7", "<3343> TAXORA7"},
                         Cas{"Modelo 303 @@@40@", "Modelo 303 @@@40@"},
                         Cas{"@X@40@Otro", "@X@40@Otro"},
                         Cas{"", ""}})
        EXPECT_EQ(TextAssumpteSpooler(QString::fromUtf8(c.Assumpte), Text), QString::fromUtf8(c.Mostrat)) << c.Assumpte;
}

TEST(SpoolerState, AReusedBackupMessageLocksItsSubjectAndAttachments)
{
    struct Cas {
        const char* Assumpte;
        const char* Nou;
        tM72TipusEnviamentAdjunts Tipus;
    };
    // Here the mark is not shown as in the list. Kinds "@" and "C" give the trimmed rest without
    // any text number, while the others give only their text and drop the rest. Tipus keeps the
    // kind, which the new subject alone no longer tells.
    for (const Cas& c : {Cas{"@@@40@TAXORA7 1 ACME (2018) ", "TAXORA7 1 ACME (2018)", teaCopiaSeguretat},
                         Cas{"@O@40@TAXORA7", "<3339>", teaComptabilitzacio},
                         Cas{"@C@40@ Comunicaciones ", "Comunicaciones", teaComunicacions},
                         Cas{"@U@40@TAXORA7", "<3343>", teaCopiaSeguretat_Terminals},
                         Cas{"@D@40@TAXORA7", "<3342>", teaCopiaSeguretat_Informes},
                         Cas{"@T@40@", "<3341>", teaCopiaSeguretat_Textos},
                         Cas{"@I@40@TAXORA7", "<3340>", teaCopiaSeguretat_Imatges}}) {
        const tM72AssumpteReutilitzat r = AssumpteReutilitzat(QString::fromUtf8(c.Assumpte), Text);
        EXPECT_EQ(r.Assumpte, QString::fromUtf8(c.Nou)) << c.Assumpte;
        EXPECT_EQ(r.Tipus, c.Tipus) << c.Assumpte;
        EXPECT_TRUE(r.Bloquejat) << c.Assumpte;
    }
    // Without a mark nothing is trimmed: both outer blanks survive, and the subject stays open to
    // editing.
    const tM72AssumpteReutilitzat normal = AssumpteReutilitzat(QStringLiteral(" Modelo 303 "), Text);
    EXPECT_EQ(normal.Assumpte, QStringLiteral(" Modelo 303 "));
    EXPECT_EQ(normal.Tipus, teaNormal);
    EXPECT_FALSE(normal.Bloquejat);
}

TEST(SpoolerState, AUserWhoIsNotASupervisorSeesHisCodeAsAValue)
{
    // The number of values must equal the number of "?" in the condition, so a supervisor, who has
    // no user condition, gets an empty list.
    const tM72FiltreSpooler supervisor = FiltreEstatSpooler(true, true, QStringLiteral("ANA"));
    EXPECT_EQ(supervisor.Condicio, QStringLiteral("(S_SERIE='S')"));
    EXPECT_TRUE(supervisor.Valors.isEmpty());
    // The quote in the code is the point: it travels as a bound value and never enters the SQL
    // text, where it would end the literal early.
    const tM72FiltreSpooler usuari = FiltreEstatSpooler(false, false, QStringLiteral("O'NEIL"));
    EXPECT_EQ(usuari.Condicio, QStringLiteral("(S_SERIE<>'S') AND (S_CODUSU=?)"));
    EXPECT_EQ(usuari.Valors, QVariantList{QStringLiteral("O'NEIL")});
}

TEST(SpoolerState, WhichStatesMaySendAgainOrCancel)
{
    struct Cas {
        QVariant Estat;
        bool Reenvia;
        bool Cancela;
    };
    // The pending states "A" and "@" can be cancelled but not sent again; "S", "Z", "N" and "M"
    // the other way round; "O" allows both and a null neither. The padded "@ " must behave like
    // "@".
    for (const Cas& c : {Cas{QStringLiteral("A"), false, true}, Cas{QStringLiteral("@"), false, true},
                         Cas{QStringLiteral("O"), true, true}, Cas{QStringLiteral("S"), true, false},
                         Cas{QStringLiteral("Z"), true, false}, Cas{QStringLiteral("N"), true, false},
                         Cas{QStringLiteral("M"), true, false}, Cas{QStringLiteral("@ "), false, true},
                         Cas{QVariant(), false, false}}) {
        EXPECT_EQ(EstatPermetReenviar(c.Estat), c.Reenvia) << c.Estat.toString().toStdString();
        EXPECT_EQ(EstatPermetCancelar(c.Estat), c.Cancela) << c.Estat.toString().toStdString();
    }
}

TEST(SpoolerState, ACancelledMessageSortsAmongTheFinishedOnesByItsTime)
{
    const tM72CancelacioSpooler c = CancelacioSpooler(QDateTime(QDate(2018, 3, 4), QTime(9, 3, 7)));
    EXPECT_EQ(c.S_ESTADO, QStringLiteral("Z"));
    EXPECT_EQ(c.S_DIAHORA, QStringLiteral("20180304090307"));
    // The order key is the complement of the time: 99999999999999 - 20180304090307 =
    // 79819695909692. It falls as time advances, so an ascending sort puts the latest first.
    EXPECT_EQ(c.S_DIAHORAO, QString::number(99999999999999LL - 20180304090307LL));
    // One second later gives a key ending in 691 instead of 692. Comparing them as text works
    // because both have fourteen digits.
    EXPECT_LT(CancelacioSpooler(QDateTime(QDate(2018, 3, 4), QTime(9, 3, 8))).S_DIAHORAO, c.S_DIAHORAO);
}

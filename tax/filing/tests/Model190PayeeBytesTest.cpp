// The model 190 payee record written as bytes straight from the payee table's row against the
// record the builder writes from the layout's fields for the same row, on both engines: every
// row it writes must be byte for byte the builder's, and every row the builder refuses or
// must encode in the code page must be left to the builder. The bytes are written both from the
// row's values and from the query's row view, which must write the same rows the same way.

#include "DbConnection.h"
#include "DbRowView.h"
#include "FilingFixture.h"
#include "InformativeReturnHead.h"
#include "Model190PayeeBytes.h"
#include "Model190PayeeTableRow.h"
#include "PY.Calcul190.h"

#include <array>

namespace {

using Model190PayeeBytesTest = FilingBDTest;

const QString cLletres = QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE");

QString NIF(int parNumero)
{
    return QStringLiteral("%1").arg(parNumero, 8, 10, QLatin1Char('0')) + cLletres.at(parNumero % 23);
}

QString NIE(int parNumero)
{
    return QStringLiteral("X%1").arg(parNumero, 7, 10, QLatin1Char('0')) + cLletres.at(parNumero % 23);
}

QVariant Import(qint64 parUnitats)
{
    return Money::fromUnits(parUnitats).toVariant();
}

tM72Opcions Fila(int parEmpresa, const QString& parNif, const QString& parClau, int parSubclau)
{
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("R_EMPRESA"), parEmpresa);
    o.fPosaValorOpcio(QStringLiteral("R_PERIODO"), QStringLiteral("AN"));
    o.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 0);
    o.fPosaValorOpcio(QStringLiteral("R_NIF_DEC"), parNif);
    o.fPosaValorOpcio(QStringLiteral("R_CLAVE"), parClau);
    o.fPosaValorOpcio(QStringLiteral("R_SUBCLAVE"), parSubclau);
    o.fPosaValorOpcio(QStringLiteral("R_EJER_DEV"), 2018);
    return o;
}

// A payee of every kind by its number: each key (one in small letters) and subkey, minors
// filed by their representative's NIF, NIEs and a company's NIF, names with accents, small
// letters, commas, underscores and runs of blanks, NULL and given years and codes, negative,
// zero, half-cent and wide amounts.
tM72Opcions Perceptor(int parEmpresa, int i)
{
    const QString claus = QStringLiteral("ABCDEFGHIJKL");
    QString clau = claus.at(i % 12);
    if (i % 25 == 3)
        clau = clau.toLower();
    QString nif = i % 7 == 2 ? NIE(1000000 + i) : NIF(10000000 + i);
    if (i % 23 == 9)
        nif = nif.toLower();
    if (i == 40)
        nif = QStringLiteral("B87654323");
    if (i % 17 == 5)
        nif.clear();
    tM72Opcions o = Fila(parEmpresa, nif, clau, (i / 12) % 4 + (i % 37 == 1 ? 1 : 0));
    if (nif.isEmpty() || i % 13 == 7)
        o.fPosaValorOpcio(QStringLiteral("R_NIF_REP"), NIF(20000000 + i));
    QString nom = QStringLiteral("Perceptor %1, Nombre").arg(i);
    if (i % 10 == 0)
        nom = QString::fromUtf8("Núñez Ibáñez, José %1").arg(i);
    else if (i % 11 == 1)
        nom = QStringLiteral("o'brien__jr.,   pat & co. %1").arg(i);
    else if (i % 31 == 2)
        nom = QStringLiteral("APELLIDO MUY LARGO DE CUARENTA LETRAS %1").arg(i).left(40);
    o.fPosaValorOpcio(QStringLiteral("R_NOMBRE"), nom);
    if (i % 9 != 0)
        o.fPosaValorOpcio(QStringLiteral("R_PROVIN"), QList<int>{8, 51, 52, 3, 28, 7, 43, 1}.at(i % 8));
    const qint64 signe = i % 6 == 0 ? -1 : 1;
    o.fPosaValorOpcio(QStringLiteral("R_PER_DIN"), Import(i % 8 == 0 ? 0 : signe * (i * 13712300 + 50)));
    o.fPosaValorOpcio(QStringLiteral("R_RET_PRAC"), Import(i * 2057800 + (i % 4 == 0 ? 50 : 49)));
    o.fPosaValorOpcio(QStringLiteral("R_PER_ESP"), Import(i % 5 == 0 ? -i * 100 - 40 : i * 3000));
    o.fPosaValorOpcio(QStringLiteral("R_ING_CTA1"), Import(i * 450));
    if (i % 3 == 0)
        o.fPosaValorOpcio(QStringLiteral("R_ING_CTA2"), Import(i * 99999));
    o.fPosaValorOpcio(QStringLiteral("R_PREST_IL"), Import(i % 4 == 1 ? -i * 10000 : i * 25000));
    o.fPosaValorOpcio(QStringLiteral("R_RPICE_IL"), Import(i * 2500));
    o.fPosaValorOpcio(QStringLiteral("R_PESP_IL"), Import(i % 3 == 2 ? -5000 : 7000));
    o.fPosaValorOpcio(QStringLiteral("R_I_CTE_IL"), Import(i * 150));
    o.fPosaValorOpcio(QStringLiteral("R_I_CTR_IL"), Import(i * 75));
    if (i % 6 != 4)
        o.fPosaValorOpcio(QStringLiteral("R_ANO_NAC"), 1940 + i % 70);
    if (i % 5 != 1)
        o.fPosaValorOpcio(QStringLiteral("R_SIT_FAM"), 1 + i % 3);
    if (i % 4 == 2)
        o.fPosaValorOpcio(QStringLiteral("R_NIF_CONY"), NIF(30000000 + i));
    if (i % 3 != 0)
        o.fPosaValorOpcio(QStringLiteral("R_MINUSV"), i % 4);
    o.fPosaValorOpcio(QStringLiteral("R_REL_LAB"), i % 5);
    o.fPosaValorOpcio(QStringLiteral("R_MOVILI"), QStringList{"S", "s", "N", ""}.at(i % 4));
    o.fPosaValorOpcio(QStringLiteral("R_PRESVIV"), QStringList{"N", "S", "s", ""}.at(i % 4));
    o.fPosaValorOpcio(QStringLiteral("R_REDUCC"), Import(i * 10050));
    o.fPosaValorOpcio(QStringLiteral("R_GAS_DED"), Import(i * 12751 + 49));
    o.fPosaValorOpcio(QStringLiteral("R_PEN_COM"), Import(i % 7 * 30000));
    o.fPosaValorOpcio(QStringLiteral("R_ANU_ALI"), Import(i % 11 * 15075));
    o.fPosaValorOpcio(QStringLiteral("R_HM3A"), i % 3);
    o.fPosaValorOpcio(QStringLiteral("R_HM3AENT"), i % 2);
    o.fPosaValorOpcio(QStringLiteral("R_HRES"), i % 12);
    o.fPosaValorOpcio(QStringLiteral("R_HRESENT"), i % 7);
    int n = 0;
    for (const char* camp : {"R_COMPHIJ1", "R_COMPHIJ2", "R_COMPHIJ3", "R_AM75A", "R_AM75AENT", "R_A75MA",
                             "R_A75MAENT", "R_A3365", "R_A3365ENT"})
        o.fPosaValorOpcio(QLatin1String(camp), (i + ++n) % 3);
    for (const char* camp : {"R_H3365", "R_H3365ENT", "R_HMOVR", "R_HMOVRENT", "R_H65M", "R_H65MENT", "R_AMOVR",
                             "R_AMOVRENT", "R_A65M", "R_A65MENT"})
        o.fPosaValorOpcio(QLatin1String(camp), (i * ++n) % (QByteArray(camp).startsWith("R_A") ? 10 : 15));
    return o;
}

struct Comparacio {
    int rapids = 0;     // written as bytes, the builder's record
    int generals = 0;   // left to the builder, which wrote them
    int refusats = 0;   // left to the builder, which refused them
    int deVista = 0;    // written as bytes from the row view
    QStringList diferencies;
};

// Each filed payee row of the company's return written both ways.
Comparacio Compara(DbConnection& parConnexio, int parEmpresa)
{
    const std::optional<tTXFilaTelematic> declaracio =
        LlegeixDeclaracioTelematic(parConnexio, QStringLiteral("190"), QStringLiteral("AN"), false, 0, parEmpresa);
    EXPECT_TRUE(declaracio.has_value());
    tPYTipusCampsFitxerEmpresa declarant;
    declarant.E_NIF = declaracio->Text(QStringLiteral("E_NIF"));
    declarant.E_NOMBRE = declaracio->Text(QStringLiteral("E_NOMBRE"));
    const tTXFilaTelematic capsa({{QStringLiteral("L_NUMPERC"), 1}});
    Comparacio c;
    std::unique_ptr<PerceptorDeTaula190> camps;
    std::unique_ptr<Model190PayeeBytes> bytes;
    const auto consulta = ObreLiniesInformativa(QStringLiteral("TX190A"), *declaracio, QStringLiteral("AN"),
                                                QStringLiteral("R_NIF_DEC,R_CLAVE,R_SUBCLAVE,R_EJER_DEV"));
    const auto noms = tTXFilaTelematic::NomsDeQuery(*consulta);
    const auto vista = DbRowView::Of(*consulta);
    while (vista->Next()) {
        QVariantList valors;
        for (int i = 0; i < vista->Count(); ++i)
            valors << vista->Value(i);
        const tTXFilaTelematic fila(noms, valors);
        Model190RecordBuilder general(declarant);
        general.Declarant(capsa);
        const qsizetype inici = general.Bytes().size();
        if (!camps) {
            camps = PerceptorDeTaula190::Crea(fila.IndexNoms(), declarant.E_NIF);
            bytes = std::make_unique<Model190PayeeBytes>(fila.IndexNoms(), general.CapcaleraPerceptor());
        }
        const std::optional<bool> zeroVista = bytes->TotZero(*vista);
        if (!zeroVista || *zeroVista != camps->TotZero(fila))
            c.diferencies << fila.Text(QStringLiteral("R_NIF_DEC")) + QStringLiteral(": all zero told otherwise");
        if (camps->TotZero(fila))
            continue;
        camps->Posa(fila);
        QByteArray esperat;
        bool refusat = false;
        try {
            general.Perceptor(*camps);
            esperat = general.Bytes().mid(inici);
        } catch (const ETXTelematic&) {
            refusat = true;
        }
        std::array<char, Model190PayeeBytes::cMida> registre{};
        const bool escritDeVista = bytes->Escriu(*vista, registre.data());
        const QByteArray deVista(registre.data(), registre.size());
        if (!bytes->Escriu(fila, registre.data())) {
            ++(refusat ? c.refusats : c.generals);
            if (escritDeVista)
                c.diferencies << fila.Text(QStringLiteral("R_NIF_DEC")) + QStringLiteral(": written from the view only");
            continue;
        }
        ++c.rapids;
        const QByteArray escrit(registre.data(), registre.size());
        if (refusat || escrit != esperat)
            c.diferencies << fila.Text(QStringLiteral("R_NIF_DEC")) + u' '
                                 + QString::fromLatin1(refusat ? QByteArray("(refused)") : esperat) + QStringLiteral(" <> ")
                                 + QString::fromLatin1(escrit);
        if (escritDeVista) {
            ++c.deVista;
            if (deVista != escrit)
                c.diferencies << fila.Text(QStringLiteral("R_NIF_DEC")) + QStringLiteral(" from the view: ")
                                     + QString::fromLatin1(deVista);
        }
    }
    return c;
}

TEST_P(Model190PayeeBytesTest, EveryKindOfPayeeAsTheBuilderWritesIt)
{
    constexpr int cEmpresa = 1920;
    constexpr int cPerceptors = 300;
    Empresa(cEmpresa, {{"E_NIF", "B12345674"}, {"E_NOMBRE", "TALLERES SL"}});
    Declaracio("190", cEmpresa, "AN", 0, {{"D_001", cPerceptors}});
    for (int i = 1; i <= cPerceptors; ++i)
        Insereix("TX190A", Perceptor(cEmpresa, i));
    // Rows the builder refuses: no NIF at all, a NIF failing the check, a spouse's NIF of ten,
    // an amount wider than its field, a name of nothing the record keeps.
    const auto refusada = [&](const QString& parNif, std::initializer_list<std::pair<QString, QVariant>> parCamps) {
        tM72Opcions o = Fila(cEmpresa, parNif, QStringLiteral("A"), 1);
        o.fPosaValorOpcio(QStringLiteral("R_NOMBRE"), QStringLiteral("Refusado, Uno"));
        o.fPosaValorOpcio(QStringLiteral("R_PER_DIN"), Import(10000));
        for (const auto& [camp, valor] : parCamps)
            o.fPosaValorOpcio(camp, valor);
        Insereix("TX190A", o);
    };
    refusada(QString(), {});
    refusada(QStringLiteral("12345678A"), {});
    refusada(NIF(40000001), {{QStringLiteral("R_PER_DIN"), Imp("100000000000")}});
    refusada(NIF(40000002), {{QStringLiteral("R_RET_PRAC"), Imp("-1")}});
    refusada(NIF(40000003), {{QStringLiteral("R_NOMBRE"), QStringLiteral("1234 ,,, 5678")}});

    const Comparacio c = Compara(Connexio(), cEmpresa);
    EXPECT_TRUE(c.diferencies.isEmpty()) << c.diferencies.join(u'\n').toStdString();
    // Every generated payee has an amount paid; those with accented names (one in ten) are left
    // to the builder, and so are the refused rows.
    EXPECT_EQ(c.rapids, cPerceptors - cPerceptors / 10);
    EXPECT_EQ(c.deVista, c.rapids);
    EXPECT_EQ(c.generals, cPerceptors / 10);
    EXPECT_EQ(c.refusats, 5);
}

// The records written as bytes count among the type-2 records a later refusal names.
TEST_P(Model190PayeeBytesTest, ARefusalAfterPlainRecordsNamesItsRecord)
{
    constexpr int cEmpresa = 1921;
    Empresa(cEmpresa, {{"E_NIF", "B12345674"}, {"E_NOMBRE", "TALLERES SL"}});
    Declaracio("190", cEmpresa, "AN", 0, {{"D_001", 4}});
    for (int i = 1; i <= 4; ++i) {
        tM72Opcions o = Fila(cEmpresa, i == 4 ? QStringLiteral("99999999A") : NIF(10000000 + i), QStringLiteral("G"), 1);
        o.fPosaValorOpcio(QStringLiteral("R_NOMBRE"), QStringLiteral("Perceptor %1").arg(i));
        o.fPosaValorOpcio(QStringLiteral("R_PER_DIN"), Import(1000000));
        Insereix("TX190A", o);
    }
    bool ok = true;
    QString motiu;
    EXPECT_TRUE(Escriu("tTXT190", "AN", cEmpresa, false, 0, false, &ok, &motiu).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_EQ(motiu, QString::fromUtf8("Empresa 1921: el campo R_NIF_DEC del registro de tipo 2 n.º 4 tiene el NIF "
                                       "«99999999A», que no es correcto."));
}

INSTANTIATE_TEST_SUITE_P(Engines, Model190PayeeBytesTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace

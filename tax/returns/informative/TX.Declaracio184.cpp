#include "TX.Declaracio184.h"

#include "M72.Defs.Funcions.h"

namespace {

QString Clau3(const QString& parClau)
{
    return parClau.toUpper().leftJustified(3, u' ', true);
}

struct tRegistre {
    const char* Editor;
    int Texte;
};

void Registra(tTXMatriuClaus184& m, const QStringList& parClaus, std::initializer_list<tRegistre> parEditors)
{
    for (const QString& clau : parClaus)
        for (const tRegistre& r : parEditors)
            m.Afegeix(clau, QLatin1String(r.Editor), r.Texte);
}

QStringList Serie(const char* parLletra, int parFins)
{
    QStringList claus;
    for (int i = 1; i <= parFins; ++i)
        claus << QLatin1String(parLletra) + QStringLiteral("%1").arg(i, 2, 10, QChar(u'0'));
    return claus;
}

QString V(const QVariantMap& v, const char* parEditor)
{
    return v.value(QLatin1String(parEditor)).toString().trimmed();
}

Money Import(const QVariantMap& v, const char* parEditor)
{
    return TexteAMoneda(V(v, parEditor));
}

}  // namespace

void tTXMatriuClaus184::Afegeix(const QString& parClau, const QString& parEditor, int parTexte)
{
    const QString clau = Clau3(parClau);
    int fila = -1;
    for (int i = 0; i < cFiles && fila < 0; ++i)
        if (fClaus[std::size_t(i)].compare(clau, Qt::CaseInsensitive) == 0 || fClaus[std::size_t(i)].isEmpty())
            fila = i;
    if (fila < 0)
        return;
    fClaus[std::size_t(fila)] = clau;
    auto& editors = fEditors[std::size_t(fila)];
    for (int c = 0; c < cEditors; ++c)
        if (editors[std::size_t(c)].isEmpty() || editors[std::size_t(c)].compare(parEditor, Qt::CaseInsensitive) == 0) {
            editors[std::size_t(c)] = parEditor.toUpper();
            fTextos[std::size_t(fila)][std::size_t(c)] = parTexte;
            return;
        }
}

int tTXMatriuClaus184::Fila(const QString& parClau) const
{
    const QString clau = parClau.leftJustified(3, u' ', true);
    for (int i = 0; i < cFiles; ++i) {
        if (fClaus[std::size_t(i)].isEmpty())
            return -1;
        if (fClaus[std::size_t(i)] == clau)
            return i;
    }
    return -1;
}

int tTXMatriuClaus184::TexteEditor(int parFila, const QString& parEditor) const
{
    if (parFila < 0 || parFila >= cFiles)
        return 0;
    const QString editor = parEditor.toUpper();
    for (int c = 0; c < cEditors; ++c)
        if (fEditors[std::size_t(parFila)][std::size_t(c)] == editor)
            return fTextos[std::size_t(parFila)][std::size_t(c)];
    return 0;
}

int tTXMatriuClaus184::NombreClaus() const
{
    int n = 0;
    while (n < cFiles && !fClaus[std::size_t(n)].isEmpty())
        ++n;
    return n;
}

const tTXMatriuClaus184& MatriuRendes184()
{
    static const tTXMatriuClaus184 m = [] {
        tTXMatriuClaus184 r;
        const tRegistre ordre{"S_ORDEN", 37723}, pais{"S_PAIS", 37726}, r09{"S_09", 37743}, r10{"S_10", 37744},
            r12{"S_12", 37746}, r13{"S_13", 37747}, sit{"S_SITUACIO", 37737}, ref{"S_REF_CAT", 37738},
            reg{"S_REGRTOS", 37727}, act{"S_TIPO_ACT", 37728}, epi{"S_EPIGRAFE", 37729}, nif{"S_NIF", 37730},
            den{"S_DENOMINA", 37731}, gp{"S_G_PERS", 37873}, gb{"S_G_AT_BYS", 37874}, gt{"S_G_TRFDED", 37875},
            go{"S_G_OTROS", 37876};
        Registra(r, {"A01"}, {r09, r10});
        Registra(r, {"A02"}, {ordre, pais, r09, r10});
        Registra(r, {"A03"}, {r12, r13});
        Registra(r, {"B"}, {ordre, pais, nif, den, {"S_09", 37751}});
        Registra(r, {"C01"}, {ordre, r09, r10, sit, ref});
        Registra(r, {"C02"}, {ordre, pais, r09, r10, sit, ref});
        Registra(r, {"C03"}, {ordre, r12, r13, sit, ref});
        Registra(r, {"D01"}, {ordre, reg, act, epi, r09, r10, {"S_11", 37753}, gp, gb, gt, go});
        Registra(r, {"D02"}, {ordre, pais, reg, act, epi, r09, r10, gp, gb, gt, go});
        Registra(r, {"D03"}, {ordre, reg, act, epi, r13});
        Registra(r, {"E"}, {ordre, nif, den, {"S_FECHA", 37732}, {"S_VALORL", 37733}, {"S_VALORA", 37734}});
        Registra(r, {"F01", "G01", "G05", "G07"}, {{"S_14", 37748}});
        Registra(r, {"F02", "G02"}, {{"S_14", 37754}});
        Registra(r, {"F03", "G03", "G06", "G08"}, {ordre, pais, {"S_14", 37748}});
        Registra(r, {"F04", "G04"}, {ordre, pais, {"S_14", 37754}});
        Registra(r, {"H"}, {{"S_VALORL", 37735}, {"S_VALORA", 37736}, {"S_09", 37756}});
        Registra(r, Serie("I", 6) + Serie("J", 4), {{"S_15", 37749}});
        Registra(r, Serie("K", 5), {{"S_16", 37750}});
        Registra(r, {"LA", "LC", "LD", "LE", "LF", "LG"}, {ordre, pais, {"S_10", 37752}});
        for (int i = 0; i < r.NombreClaus(); ++i)
            r.Afegeix(r.Clau(i), QStringLiteral("S_ICR_CBPG"), 37985);
        return r;
    }();
    return m;
}

const tTXMatriuClaus184& MatriuMembres184()
{
    static const tTXMatriuClaus184 m = [] {
        tTXMatriuClaus184 r;
        const tRegistre imp{"M_IMPORTE", 37763}, red{"M_REDUCCIO", 37764}, ded{"M_PROV_DED", 37978};
        Registra(r, QStringList{"A01", "E"} + Serie("K", 5), {imp});
        Registra(r, {"A02"}, {imp, red});
        Registra(r, {"C"},
                 {{"M_ORDEN", 37984}, imp, red, ded, {"M_NATURAL", 37979}, {"M_SITUACIO", 37980},
                  {"M_REF_CAT", 37981}, {"M_CLV_DEC", 37982}, {"M_TPC_TIT", 37983}});
        Registra(r, {"D"}, {imp, red, ded});
        Registra(r, {"F01", "G01"}, {{"M_IMPORTE", 37774}});
        Registra(r, {"F02", "G02"}, {{"M_IMPORTE", 37773}});
        Registra(r, Serie("I", 6) + Serie("J", 4), {{"M_IMPORTE", 37775}});
        for (int i = 0; i < r.NombreClaus(); ++i)
            for (const tRegistre& a : {tRegistre{"M_NIFREP", 37765}, {"M_CODPROV", 37766}, {"M_PAIS", 37767},
                                       {"M_TIPOPART", 37768}, {"M_DOMIFIS", 37769}, {"M_MIEM3112", 37770},
                                       {"M_MIEMDIAS", 37771}, {"M_PORPART", 37772}})
                r.Afegeix(r.Clau(i), QLatin1String(a.Editor), a.Texte);
        return r;
    }();
    return m;
}

bool HabilitaControlRendes184(const QString& parClau, const QString& parEditor, const QString& parRegim, int* parTexte)
{
    const tTXMatriuClaus184& m = MatriuRendes184();
    const int fila = m.Fila(parClau);
    if (fila < 0)
        return false;
    const int texte = m.TexteEditor(fila, parEditor);
    if (parTexte && texte > 0)
        *parTexte = texte;
    bool actiu = texte > 0;
    const QString clau = parClau.trimmed().toUpper();
    const QString editor = parEditor.toUpper();
    const bool regim3 = parRegim.trimmed() == QLatin1String("3");
    if (clau == QLatin1String("D01") && regim3 && (editor == QLatin1String("S_09") || editor == QLatin1String("S_10")))
        actiu = false;
    if (editor == QLatin1String("S_11")) {
        static const QStringList calculades = {"A01", "A02", "C01", "C02", "D02", "E", "H"};
        if (calculades.contains(clau) || (clau == QLatin1String("D01") && !regim3))
            actiu = false;
    }
    return actiu;
}

bool HabilitaControlMembres184(const QString& parClau, const QString& parEditor, int* parTexte)
{
    const tTXMatriuClaus184& m = MatriuMembres184();
    const int fila = m.Fila(parClau);
    if (fila < 0)
        return false;
    const int texte = m.TexteEditor(fila, parEditor);
    if (parTexte && texte > 0)
        *parTexte = texte;
    return texte > 0;
}

std::optional<Money> RendimentNet184(const QString& parClau, const QString& parRegim, const QVariantMap& parValors)
{
    const QString clau = parClau.trimmed().toUpper();
    const QString regim = parRegim.trimmed();
    static const QStringList diferencia = {"A01", "A02", "C01", "C02", "D02"};
    if (diferencia.contains(clau) || (clau == QLatin1String("D01") && (regim == QLatin1String("1") || regim == QLatin1String("2"))))
        return Import(parValors, "S_09") - Import(parValors, "S_10");
    if (clau == QLatin1String("E"))
        return Import(parValors, "S_VALORL") - Import(parValors, "S_VALORA");
    if (clau == QLatin1String("H"))
        return Import(parValors, "S_09") + Import(parValors, "S_VALORL") - Import(parValors, "S_VALORA");
    return std::nullopt;
}

tTXRefus184 ValidaRendes184(const QVariantMap& v, const QSet<QString>& parActius)
{
    const auto refus = [](int parTexte, const char* parEditor) {
        return tTXRefus184{true, parTexte, QLatin1String(parEditor)};
    };
    const auto actiu = [&](const char* parEditor) { return parActius.contains(QLatin1String(parEditor)); };
    const auto buit = [&](const char* parEditor) { return V(v, parEditor).isEmpty(); };
    const auto primer = [&](const char* parEditor) {
        const QString t = v.value(QLatin1String(parEditor)).toString();
        return t.isEmpty() ? QChar(u' ') : t[0];
    };
    const QString k = V(v, "S_CLVSCA").toUpper();
    if (k.isEmpty())
        return refus(0, "S_CLVSCA");
    static const QStringList ambPais = {"A02", "C02", "D02", "F03", "F04", "G03", "G04", "G06", "G08"};
    static const QStringList paisL = {"LA", "LC", "LD", "LE", "LF", "LG"};
    if ((ambPais.contains(k) || k.startsWith(u'B') || paisL.contains(k.left(2))) && actiu("S_PAIS") && buit("S_PAIS"))
        return refus(37942, "S_PAIS");
    if (k.startsWith(u'D') && actiu("S_REGRTOS") && buit("S_REGRTOS"))
        return refus(37943, "S_REGRTOS");
    if (actiu("S_REGRTOS") && !QStringLiteral("123").contains(primer("S_REGRTOS")))
        return refus(0, "S_REGRTOS");
    if (k.startsWith(u'D') && actiu("S_TIPO_ACT") && buit("S_TIPO_ACT"))
        return refus(37944, "S_TIPO_ACT");
    if (actiu("S_TIPO_ACT") && !QStringLiteral("12345").contains(primer("S_TIPO_ACT")))
        return refus(0, "S_TIPO_ACT");
    if (k.startsWith(u'D') && actiu("S_EPIGRAFE") && buit("S_EPIGRAFE"))
        return refus(37945, "S_EPIGRAFE");
    if ((k.startsWith(u'B') || k.startsWith(u'E')) && actiu("S_NIF") && buit("S_NIF"))
        return refus(37946, "S_NIF");
    if ((k.startsWith(u'B') || k.startsWith(u'E')) && actiu("S_DENOMINA") && buit("S_DENOMINA"))
        return refus(37947, "S_DENOMINA");
    if (k.startsWith(u'E') && actiu("S_FECHA") && buit("S_FECHA"))
        return refus(37948, "S_FECHA");
    const QString regim = V(v, "S_REGRTOS");
    if (k == QLatin1String("D01") && actiu("S_REGRTOS") && regim == QLatin1String("3")) {
        if (actiu("S_09") && !Import(v, "S_09").isZero())
            return refus(37949, "S_09");
        if (actiu("S_10") && !Import(v, "S_10").isZero())
            return refus(37950, "S_10");
    }
    const bool d01Calculat = k == QLatin1String("D01") && actiu("S_REGRTOS")
                             && (regim == QLatin1String("1") || regim == QLatin1String("2"));
    if ((d01Calculat || k == QLatin1String("D02")) && Import(v, "S_09") - Import(v, "S_10") != Import(v, "S_11"))
        return refus(37951, "S_11");
    if (actiu("S_SITUACIO") && !QStringLiteral("12345").contains(primer("S_SITUACIO")))
        return refus(0, "S_SITUACIO");
    return {};
}

tTXRefus184 ValidaMembres184(const QVariantMap& v, const QSet<QString>& parActius)
{
    const auto refus = [](int parTexte, const char* parEditor) {
        return tTXRefus184{true, parTexte, QLatin1String(parEditor)};
    };
    const auto actiu = [&](const char* parEditor) { return parActius.contains(QLatin1String(parEditor)); };
    const auto buit = [&](const char* parEditor) { return V(v, parEditor).isEmpty(); };
    const auto primer = [&](const char* parEditor) {
        const QString t = v.value(QLatin1String(parEditor)).toString();
        return t.isEmpty() ? QChar(u' ') : t[0];
    };
    if (buit("M_NIF"))
        return refus(0, "M_NIF");
    if (actiu("M_NOMBRE") && buit("M_NOMBRE"))
        return refus(37947, "M_NOMBRE");
    if (buit("M_CLVSCA"))
        return refus(0, "M_CLVSCA");
    if (actiu("M_CODPROV") && buit("M_CODPROV"))
        return refus(37955, "M_CODPROV");
    if (actiu("M_TIPOPART") && buit("M_TIPOPART"))
        return refus(37954, "M_TIPOPART");
    if (actiu("M_TIPOPART") && !QStringLiteral("123").contains(primer("M_TIPOPART")))
        return refus(0, "M_TIPOPART");
    const QString tipus = V(v, "M_TIPOPART");
    if (actiu("M_TIPOPART") && tipus == QLatin1String("2") && actiu("M_CODPROV") && V(v, "M_CODPROV") != QLatin1String("99"))
        return refus(37956, "M_CODPROV");
    if (actiu("M_TIPOPART") && tipus == QLatin1String("1") && actiu("M_NIFREP") && !buit("M_NIFREP"))
        return refus(37953, "M_NIFREP");
    if (actiu("M_TIPOPART") && tipus == QLatin1String("2") && actiu("M_PAIS") && buit("M_PAIS"))
        return refus(37952, "M_PAIS");
    if (actiu("M_TIPOPART") && tipus != QLatin1String("2") && actiu("M_PAIS") && !buit("M_PAIS"))
        return refus(37952, "M_PAIS");
    if (actiu("M_NATURAL") && !QStringLiteral("12").contains(primer("M_NATURAL")))
        return refus(0, "M_NATURAL");
    if (actiu("M_SITUACIO") && !QStringLiteral("12345").contains(primer("M_SITUACIO")))
        return refus(0, "M_SITUACIO");
    if (actiu("M_CLV_DEC") && !QStringLiteral("NOTU").contains(primer("M_CLV_DEC")))
        return refus(0, "M_CLV_DEC");
    return {};
}

bool ValidaPercentatge184(const QString& parText)
{
    const QString text = parText.trimmed();
    if (text.isEmpty())
        return true;
    // The whole value: 100,75 and -50 are not percentages of a member or of residents.
    const Money valor = TexteAMoneda(text);
    return !(valor < Money()) && !(Money(100) < valor);
}

bool ValidaDiesMembre184(const QString& parText, int parExercici)
{
    const QString text = parText.trimmed();
    if (text.isEmpty())
        return true;
    const int dies = TexteAEnter(text);
    const bool bixest = parExercici % 4 == 0 && (parExercici % 100 != 0 || parExercici % 400 == 0);
    return dies >= 0 && dies <= (bixest ? 366 : 365);
}

namespace {

struct tClauEsborrany {
    const char* Clau;
    std::array<const char*, 3> Etiquetes;
    std::array<const char*, 3> Camps;
};
const std::array<tClauEsborrany, 15> cClausEsborrany = {{
    {"A", {"[09]", "[10]", "[11]"}, {"R_09", "R_10", "R_11"}},
    {"A03", {"", "", "[13]"}, {"", "", "R_13"}},
    {"B", {"", "", "[09]"}, {"", "", "R_09"}},
    {"C", {"[09]", "[10]", "[11]"}, {"R_09", "R_10", "R_11"}},
    {"C03", {"", "", "[13]"}, {"", "", "R_13"}},
    {"D", {"[09]", "[10]", "[11]"}, {"R_09", "R_10", "R_11"}},
    {"D03", {"", "", "[13]"}, {"", "", "R_13"}},
    {"E", {"[07]", "[08]", "[11]"}, {"R_VALORL", "R_VALORA", "R_11"}},
    {"F", {"", "", "[14]"}, {"", "", "R_14"}},
    {"G", {"", "", "[14]"}, {"", "", "R_14"}},
    {"H", {"", "[09]", "[11]"}, {"", "R_09", "R_11"}},
    {"I", {"", "", "[15]"}, {"", "", "R_15"}},
    {"J", {"", "", "[15]"}, {"", "", "R_15"}},
    {"K", {"", "", "[16]"}, {"", "", "R_16"}},
    {"L", {"", "", "[10]"}, {"", "", "R_10"}},
}};

}  // namespace

int FilaClauEsborrany184(const QString& parClau)
{
    for (int i = 0; i < int(cClausEsborrany.size()); ++i)
        if (parClau == QLatin1String(cClausEsborrany[std::size_t(i)].Clau))
            return i;
    const QString primer = parClau.left(1);
    for (int i = 0; i < int(cClausEsborrany.size()); ++i)
        if (primer == QLatin1String(cClausEsborrany[std::size_t(i)].Clau))
            return i;
    return -1;
}

QString EtiquetaClau184(const QString& parClau, int parPosicio)
{
    const int fila = FilaClauEsborrany184(parClau);
    if (fila < 0 || parPosicio < 1 || parPosicio > 3)
        return QString();
    return QLatin1String(cClausEsborrany[std::size_t(fila)].Etiquetes[std::size_t(parPosicio - 1)]);
}

QString CampClau184(const QString& parClau, int parPosicio)
{
    const int fila = FilaClauEsborrany184(parClau);
    if (fila < 0 || parPosicio < 1 || parPosicio > 3)
        return QString();
    return QLatin1String(cClausEsborrany[std::size_t(fila)].Camps[std::size_t(parPosicio - 1)]);
}

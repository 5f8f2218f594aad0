/*
 * Turns a search request, identified by the code in a message's WParam, into a company selector, a
 * file dialog, the focused edit's own editor or a search window, and puts the outcome in that edit
 * and in the message's result. DespatxaBusqueda drives it: codes with their own handler leave
 * early, the others get a window that the program's hook or the built-in rules set up. Rules may
 * append a temporary definition and fill a memory table, both tied to one search and freed by
 * tRecursosBusca. The start text is adapted to the code before the window opens, and the chosen
 * value is reshaped after it.
 */
#include "SearchDispatcher.h"

#include "M72.Defs.Funcions.Bancs.h"
#include "M72.Defs.Funcions.Llistes.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Regional.h"

#include <QHash>
#include <QSet>

#include <cstdlib>

// Global hook, which may be empty. When set it is asked before the built-in rules, and returning
// true means that it has configured the window itself, so aplicaRegla does not run for that code.
tM72OnConfiguraBuscarPrograma OnConfiguraBuscarPrograma;

namespace {

// These codes open the company and year selector instead of a search window. They are tested first
// in DespatxaBusqueda, so a code added here no longer reaches the hook or aplicaRegla.
const QSet<int> cCodisSeleccioEmpresa{10002, 10003, 10004, 10005, 10009, 10033, 10035,
                                      10069, 10198, 10199, 10200, 10201, 10202};
// Sources still to come (expression builder, payment-terms assistant): nothing can be offered.
// Codes answered by the focused edit's own editor (expression builder, payment-terms assistant).
const QSet<int> cCodisEditorDelControl{10006, 10140, 10029, 10030, 10054};
// For these codes the value handed back is the second column of the chosen row instead of its
// usual result value. The built-in rules that start the search in a name field have their codes
// here, so what is searched by name also comes back as a name.
const QSet<int> cCodisColumna2{10023, 10024, 10025, 10026, 10027, 10056, 10101,
                               10218, 10221, 10222, 10223, 10291, 10293, 10331};

QString text(const tM72ServeisBusca& s, int parNumero)
{
    // The text service is optional. Without it every text is empty, which the list builders rely
    // on: blank texts are skipped, and the loop of 10041 stops at its first one.
    return s.Text ? s.Text(parNumero) : QString();
}

// Lists read from the tables of the commercial and support products, by code, and the table each
// one needs. This program builds none of them: they come with those products.
const QHash<int, const char*> cLlistesGermanes{
    {10028, "KVSEC"}, {10031, "KVREV"}, {10032, "KVREC"}, {10071, "KVMCB"}, {10138, "KVMCB"},
    {10042, "KVNFA"}, {10047, "KVNFA"}, {10048, "KVNFA"}, {10043, "KVPAR"}, {10216, "KVPAR"},
    {10051, "KVPAR"}, {10064, "NXIND"}, {10065, "NXMIL"}, {10331, "KVCLI"}, {10049, "KVINI"},
    {10055, "KVART"}, {10125, "KVART"}, {10132, "USUARIOS"},
    // Tables of the commercial product whose conditions read its questions and initial data.
    {10036, "KVART"}, {10037, "KVART"}, {10136, "KVART"}, {10038, "KVCLI"}, {10039, "KVCLI"},
    {10045, "KVCLI"}, {10046, "KVCLI"}, {10050, "KVCLI"}};

// The text number of the product whose tables begin so; 0 for this program's own tables.
int textProducteGerma(const QString& parTaula)
{
    // Only the first two letters decide, so KVCLI gives 46501 and PYEMP 46502, while LGSBC or
    // USUARIOS give 0. refusaSiEsDunAltreProducte takes 0 to mean that there is no product to
    // name.
    if (parTaula.startsWith(QLatin1String("KV")))
        return 46501;
    if (parTaula.startsWith(QLatin1String("PY")))
        return 46502;
    if (parTaula.startsWith(QLatin1String("LM")))
        return 46503;
    if (parTaula.startsWith(QLatin1String("NX")))
        return 46504;
    return 0;
}

bool estaDefinida(const tM72DefTaules* parDefs, const QString& parTaula)
{
    // Without a definitions list no table counts as defined, so a search over another product's
    // table is then refused.
    if (!parDefs)
        return false;
    for (const tM72DefTaula& d : *parDefs)
        if (d.Nom == parTaula)
            return true;
    return false;
}

// A search over another product's table that this installation does not define, or over a list
// that product builds: the user is told which product it needs, and nothing is shown.
bool refusaSiEsDunAltreProducte(int parCodi, const QStringList& parTaules, const tM72ServeisBusca& s)
{
    QString taula;
    // A code in cLlistesGermanes is refused whether or not its table is defined; the definition
    // changes only the message. That is why DespatxaBusqueda can make this check with an empty
    // table list, before creating a window.
    if (cLlistesGermanes.contains(parCodi)) {
        taula = QLatin1String(cLlistesGermanes.value(parCodi));
    } else {
        // There is no break, so with several undefined tables of other products the last one is
        // named in the message. Empty names are passed over because the window starts with a
        // single blank entry.
        for (const QString& t : parTaules)
            if (!t.isEmpty() && textProducteGerma(t) != 0 && !estaDefinida(s.DefTaules, t))
                taula = t;
        if (taula.isEmpty())
            return false;
    }
    // The general text 46505 is used when the table is defined or has no product prefix, as with
    // 10132 and USUARIOS. Otherwise 46500 is filled in: for KVCLI, undefined, %1 becomes text
    // 46501 and %2 becomes KVCLI. The refusal stands even if there is no service to show the
    // message.
    if (s.Avisa) {
        const int producte = textProducteGerma(taula);
        const QString missatge = estaDefinida(s.DefTaules, taula) || producte == 0
                                     ? text(s, 46505)
                                     : text(s, 46500).replace(QLatin1String("%1"), text(s, producte))
                                           .replace(QLatin1String("%2"), taula);
        s.Avisa(missatge);
    }
    return true;
}

// The definitions appended, the memory table and the connection made for one search: freed when
// the search ends, however it ends, so that a later search of the same name finds no stale list.
class tRecursosBusca {
public:
    // Remembers how many definitions existed before the search. It must be built before a rule or
    // the hook appends one, because the destructor removes whatever lies beyond this count.
    tRecursosBusca(tM72DefTaules* parDefs) : fDefs(parDefs), fNumDefs(parDefs ? parDefs->size() : 0) {}
    ~tRecursosBusca()
    {
        if (fDefs && fDefs->size() > fNumDefs)
            fDefs->erase(fDefs->begin() + fNumDefs, fDefs->end());
        // The table is given back through its connection, so this has to happen before the
        // connection itself goes.
        if (Taula && Connexio)
            Connexio->AlliberaTaula(*Taula);
        // When the flag is false the connection belongs to somebody else. The pointer is then
        // released without deleting, since the unique_ptr would otherwise destroy it on leaving.
        if (AlliberaConnexio)
            Connexio.reset();
        else
            (void)Connexio.release();
    }
    tM72TaulaMemoria* Taula = nullptr;
    bool AlliberaConnexio = true;
    std::unique_ptr<tM72ConnexioTemporal> Connexio;

private:
    tM72DefTaules* fDefs;
    qsizetype fNumDefs;
};

// ---- Fixed conditions

tM72ConficioFiltreBusca condicio(const QString& parCamp, tM72CondicioFiltre parCondicio, const QVariant& parValor,
                                 tM72OperadorBooleaCondicioFiltre parOperador = tobcf_and)
{
    return CondicioBusca(parCamp, parCondicio, parValor, parOperador);
}

void noEntre(tM72FinestraBuscarB& parFinestra, const QList<QPair<QString, QString>>& parParells)
{
    // Each pair is a range of accounts to leave out, and the conditions are joined with "and", so
    // what remains is the gaps between the ranges. For 10007 the pairs end at 59999999 and start
    // again at 80000000, which leaves the accounts beginning with 6 or 7.
    for (const auto& p : parParells)
        parFinestra.FiltresExterns.append(
            condicio(QStringLiteral("S_NUMERO"), tcf_NoEntre, QVariantList{p.first, p.second}));
}

// ---- Temporary lists

struct tLlistaTextos {
    QString Nom;
    quint16 Titol;
    unsigned int Color;
    QString Camp1;
    quint16 Longitud1;
    QString Camp2;
    quint16 Longitud2;
    int Primer;
    int Ultim;
    QString Separador = QStringLiteral("#");
};

void llistaDeTextos(tM72ContextBusca& c, const tLlistaTextos& parLlista, int parMaxDescripcio = 0,
                    const QString& parPrimersAdmesos = {}, const QString& parSufix = {}, int parSufixDes = 0)
{
    // Builds a two-column list from consecutive program texts. A text such as "AB#Some name" gives
    // the code AB and the description "Some name"; without the separator the whole text is the
    // code and the description is empty.
    tM72DefTaula& def = AfegeixDefTemporal(*c.Serveis.DefTaules, parLlista.Nom, parLlista.Titol, parLlista.Color, 2);
    AfegeixCampText(def, parLlista.Camp1, parLlista.Longitud1);
    AfegeixCampText(def, parLlista.Camp2, parLlista.Longitud2);
    QList<QVariantList> files;
    for (int n = parLlista.Primer; n <= parLlista.Ultim; ++n) {
        const QString t = text(c.Serveis, n);
        // Blank numbers inside the interval are skipped and do not end the list. This test also
        // guarantees a first character for the t.at(0) below.
        if (t.trimmed().isEmpty())
            continue;
        // The admitted letters are compared with the first character of the raw text, before
        // trimming, so a text that starts with a space is dropped unless the space is admitted.
        if (!parPrimersAdmesos.isEmpty() && !parPrimersAdmesos.contains(t.at(0)))
            continue;
        const int pos = t.indexOf(parLlista.Separador);
        QString codi = pos < 0 ? t : t.left(pos);
        QString descripcio = pos < 0 ? QString() : t.mid(pos + parLlista.Separador.size());
        if (codi.trimmed().isEmpty())
            continue;
        // The cut comes before the suffix, so that a suffix is added whole and not trimmed away by
        // the length limit.
        if (parMaxDescripcio > 0)
            descripcio = descripcio.left(parMaxDescripcio);
        // The suffix depends on the text number and not on the row. For 10058 it is added from
        // 54000 on, so texts 53000 to 53999 keep their plain description.
        if (parSufixDes > 0 && n >= parSufixDes)
            descripcio += parSufix;
        files.append({codi.trimmed(), descripcio.trimmed()});
    }
    c.Taula = &OmpleTaulaTemporal(c, files);
}

// A reference list of "code<1>name" entries.
void llistaDeReferencia(tM72ContextBusca& c, const QString& parNom, quint16 parTitol, unsigned int parColor,
                        const QString& parCamp1, quint16 parLong1, const QString& parCamp2, quint16 parLong2,
                        const QList<QVariantList>& parFiles)
{
    // The definition and both fields must exist before OmpleTaulaTemporal runs, since that builds
    // the table from the last definition in the list. Rows hold their values in field order: the
    // code, then the description.
    tM72DefTaula& def = AfegeixDefTemporal(*c.Serveis.DefTaules, parNom, parTitol, parColor, 2);
    AfegeixCampText(def, parCamp1, parLong1);
    AfegeixCampText(def, parCamp2, parLong2);
    c.Taula = &OmpleTaulaTemporal(c, parFiles);
}

QList<QVariantList> parells(const tM72ArrayOfString& parEntrades, int parMaxNom = 0)
{
    QList<QVariantList> files;
    for (const QString& e : parEntrades) {
        // Entries are split at character 1. A missing name gives an empty one, because value()
        // returns an empty string past the end, while an entry with a blank code is dropped, as
        // the code is the key.
        const QStringList parts = e.split(QChar(1));
        if (parts.value(0).trimmed().isEmpty())
            continue;
        QString nom = parts.value(1).trimmed();
        if (parMaxNom > 0)
            nom = nom.left(parMaxNom);
        files.append({parts.value(0).trimmed(), nom});
    }
    return files;
}

// The accounts list of 10041, also the definition 10008 shows the accounting database's table with.
void defineixComptes(tM72DefTaules& parDefs)
{
    // It carries the same name as the accounting table, LGSBC, so that 10041 and 10008 share the
    // rules for that name, such as starting in S_NUMERO. It is appended for the current search and
    // removed with it by tRecursosBusca.
    tM72DefTaula& def = AfegeixDefTemporal(parDefs, QStringLiteral("LGSBC"), 9130, cColorMarro, 2);
    AfegeixCampText(def, QStringLiteral("S_NUMERO"), 8, d_Lectura);
    AfegeixCampText(def, QStringLiteral("S_CONCEPTO"), 30);
}

void llistaPeriodes(tM72ContextBusca& c, int parCodi)
{
    tM72DefTaula& def = AfegeixDefTemporal(*c.Serveis.DefTaules, QStringLiteral("PERIODOS"), 9160, cColorVerd, 2);
    AfegeixCampText(def, QStringLiteral("PERIODO"), 2);
    AfegeixCampText(def, QStringLiteral("DESCRIPCION"), 20);
    const tM72ServeisBusca& s = c.Serveis;
    QList<QVariantList> trimestres, mesos, any, pagaments;
    // Quarters get the codes 1T to 4T with texts 155 to 158; the year, AN, uses text 159, and the
    // payments 1P to 3P use texts 160 to 162.
    for (int t = 1; t <= 4; ++t)
        trimestres.append({QString::number(t) + u'T', text(s, 154 + t)});
    // The twelve month names come in one text separated by "$". If there are fewer, value() leaves
    // the remaining names empty and the codes 01 to 12 are still listed.
    const QStringList nomsMesos = text(s, 150).split(u'$');
    for (int m = 1; m <= 12; ++m)
        mesos.append({QStringLiteral("%1").arg(m, 2, 10, QChar(u'0')), nomsMesos.value(m - 1)});
    any.append({QStringLiteral("AN"), text(s, 159)});
    for (int p = 1; p <= 3; ++p)
        pagaments.append({QString::number(p) + u'P', text(s, 159 + p)});
    QList<QVariantList> files;
    switch (parCodi) {
    // Only this code offers AUTO, as a first row with an empty code, so choosing it yields an
    // empty value instead of a period.
    case 10130: files << QVariantList{QString(), QStringLiteral("AUTO")} << trimestres << mesos << any; break;
    case 10052: files << trimestres << mesos << any; break;
    case 10093: files << trimestres << mesos; break;
    case 10094: files << trimestres << any; break;
    case 10095: files << mesos << any; break;
    case 10096: files << trimestres; break;
    case 10097: files << mesos; break;
    case 10098: files << any; break;
    case 10099: files << pagaments; break;
    }
    c.Taula = &OmpleTaulaTemporal(c, files);
}

// The position counts: entry i takes its name from text 4802 + i, so DE uses 4802 and SE, the
// last, 4828. Inserting or reordering prefixes without doing the same to the texts would shift the
// names. Greece appears as EL, its VAT prefix, and not as the ISO code GR.
const QStringList cPrefixosUE{
    QStringLiteral("DE"), QStringLiteral("AT"), QStringLiteral("BE"), QStringLiteral("BG"), QStringLiteral("CY"),
    QStringLiteral("HR"), QStringLiteral("DK"), QStringLiteral("SI"), QStringLiteral("EE"), QStringLiteral("FI"),
    QStringLiteral("FR"), QStringLiteral("EL"), QStringLiteral("GB"), QStringLiteral("NL"), QStringLiteral("HU"),
    QStringLiteral("IT"), QStringLiteral("IE"), QStringLiteral("LV"), QStringLiteral("LT"), QStringLiteral("LU"),
    QStringLiteral("MT"), QStringLiteral("PL"), QStringLiteral("PT"), QStringLiteral("CZ"), QStringLiteral("SK"),
    QStringLiteral("RO"), QStringLiteral("SE")};

// The temporary lists that need neither a company nor the program; false for other codes.
bool llistaTemporal(int parCodi, tM72ContextBusca& c)
{
    const tM72ServeisBusca& s = c.Serveis;
    // Each case that returns true has appended exactly one definition and filled its table.
    // aplicaRegla depends on this, as it reads the new definition at the position where the list
    // ended before the call.
    switch (parCodi) {
    case 10011:
    case 10012:
    case 10253: {
        // The three codes share one list and differ in the column asked of DonaLlistaPaisos: 0, 2
        // or 4.
        const int columna = parCodi == 10011 ? 0 : parCodi == 10012 ? 2 : 4;
        tM72DefTaula& def = AfegeixDefTemporal(*s.DefTaules, QStringLiteral("PAISOS"), 9450, cColorBlau, 2);
        // For 10253 the code is a number, so the field is added by hand, key constraint included.
        // The name added afterwards finds one field already present and so becomes a normal one.
        if (parCodi == 10253)
            def.DefCamps->Add(QStringLiteral("CODPAIS"), tNumericPositiu, tcPrimarykey, 3, 0, d_Total, QVariant());
        else
            AfegeixCampText(def, QStringLiteral("CODPAIS"), 3);
        AfegeixCampText(def, QStringLiteral("PAIS"), 20);
        c.Taula = &OmpleTaulaTemporal(c, parells(DonaLlistaPaisos(columna), 20));
        return true;
    }
    case 10150: {
        QList<QVariantList> files;
        for (int i = 0; i < cPrefixosUE.size(); ++i)
            files.append({cPrefixosUE.at(i), text(s, 4802 + i)});
        llistaDeReferencia(c, QStringLiteral("PAISUE"), 4800, cColorMarro, QStringLiteral("CODIGO"), 2,
                           QStringLiteral("NOMBRE"), 20, files);
        return true;
    }
    case 10021:
    case 10141: {
        QList<QVariantList> files;
        for (const QString& e : DonaLlistaBancs()) {
            const QStringList p = e.split(QChar(1));
            // Both codes read the same bank entries with the parts in another order. 10021 gives
            // BIC, name and numeric code, matching its three fields below; 10141 puts the third
            // part first as the key and cuts the name to 20.
            if (parCodi == 10021)
                files.append({p.value(0), p.value(1), p.value(2).toInt()});
            else
                files.append({p.value(2), p.value(1).left(20)});
        }
        if (parCodi == 10141) {
            llistaDeReferencia(c, QStringLiteral("BAN"), 9235, cColorBlau, QStringLiteral("CLAVE"), 4,
                               QStringLiteral("DESCRIPCION"), 20, files);
            return true;
        }
        tM72DefTaula& def = AfegeixDefTemporal(*s.DefTaules, QStringLiteral("BIC"), 9470, cColorBlau, 3);
        AfegeixCampText(def, QStringLiteral("BIC"), 11);
        AfegeixCampText(def, QStringLiteral("DESCRIP"), 80);
        def.DefCamps->Add(QStringLiteral("COD"), tNumericPositiu, tcNormal, 4, 0, d_Total, QVariant());
        c.Taula = &OmpleTaulaTemporal(c, files);
        return true;
    }
    case 10073:
    case 10215: {
        QList<QVariantList> files;
        for (int p = 1; p <= 52; ++p)
            files.append({QStringLiteral("%1").arg(p, 2, 10, QChar(u'0')), NomProvincia(p)});
        // 10215 adds one more row after the 52 provinces. In text 9195 the first two characters
        // are the code, the next three are skipped, and the description starts at the sixth.
        if (parCodi == 10215) {
            const QString t = text(s, 9195);
            files.append({t.left(2), t.mid(5, 40).trimmed()});
        }
        llistaDeReferencia(c, QStringLiteral("PROV"), 9190, cColorBlau, QStringLiteral("CODIGO"), 2,
                           QStringLiteral("DESCRIPCION"), 40, files);
        return true;
    }
    case 10020:
        llistaDeReferencia(c, QStringLiteral("ADH"), 9175, cColorBlau, QStringLiteral("CLAVE"), 5,
                           QStringLiteral("DESCRIPCION"), 25, parells(DonaLlistaADH(), 25));
        return true;
    case 10072:
        llistaDeReferencia(c, QStringLiteral("CODRM"), 9180, cColorBlau, QStringLiteral("CODIGO"), 5,
                           QStringLiteral("DESCRIPCION"), 40, parells(DonaLlistaCODRM(), 40));
        return true;
    case 10074:
        llistaDeReferencia(c, QStringLiteral("CNAE"), 9200, cColorBlau, QStringLiteral("CODIGO"), 4,
                           QStringLiteral("DESCRIPCION"), 80, parells(DonaLlistaCNAE(), 80));
        return true;
    case 10244:
        llistaDeReferencia(c, QStringLiteral("TXINE"), 0, cColorMarro, QStringLiteral("CODIGO"), 5,
                           QStringLiteral("POBLACION"), 50, parells(DonaLlistaMunicipis(), 50));
        return true;
    case 10013: {
        QList<QVariantList> files;
        for (const QString& e : DonaTipusActivitatIAE()) {
            const QStringList p = e.split(QChar(1));
            // Each entry carries its description twice, and the language chooses: the second part
            // for language 1, the third for the others.
            files.append({p.value(0), (s.Idioma == 1 ? p.value(1) : p.value(2)).left(80)});
        }
        llistaDeReferencia(c, QStringLiteral("CLAVES_IAE"), 9455, cColorBlau, QStringLiteral("CLAVE"), 1,
                           QStringLiteral("DESCRIPCION"), 80, files);
        return true;
    }
    // The section is worked out from the code, so 10014 asks for "1" and 10019 for "6". The six
    // codes must stay consecutive for this to hold.
    case 10014: case 10015: case 10016: case 10017: case 10018: case 10019:
        llistaDeReferencia(c, QStringLiteral("EPIGRAFES_IAE"), 9460, cColorBlau, QStringLiteral("EPIGRAFE"), 5,
                           QStringLiteral("DESCRIPCION"), 80,
                           parells(DonaEpigrafsIAE(QString::number(parCodi - 10013)), 80));
        return true;
    case 10052: case 10093: case 10094: case 10095: case 10096: case 10097: case 10098: case 10099: case 10130:
        llistaPeriodes(c, parCodi);
        return true;
    case 10057:
        llistaDeTextos(c, {QStringLiteral("PROGRAMES"), 57810, cColorLila, QStringLiteral("PROGRAMA"), 4,
                           QStringLiteral("DESCRIPCIO"), 25, 55500, 55549});
        return true;
    case 10070:
        llistaDeTextos(c, {QStringLiteral("PROGRAMES"), 57810, cColorLila, QStringLiteral("PROGRAMA"), 4,
                           QStringLiteral("DESCRIPCIO"), 25, 57950, 57999});
        return true;
    case 10058:
        llistaDeTextos(c, {QStringLiteral("OPERACIONS"), 57820, cColorVerd, QStringLiteral("OPERACIO"), 6,
                           QStringLiteral("DESCRIPCIO"), 70, 53000, 54999},
                       0, {}, QStringLiteral(" ZLINE 72"), 54000);
        return true;
    case 10060:
        llistaDeTextos(c, {QStringLiteral("PROGRAMADORS"), 57800, cColorVerd, QStringLiteral("PROGRAMADOR"), 8,
                           QStringLiteral("NOM"), 25, 55576, 55584});
        return true;
    case 10061:
        llistaDeTextos(c, {QStringLiteral("OPERADORS"), 57805, cColorVerd, QStringLiteral("OPERADOR"), 8,
                           QStringLiteral("NOM"), 25, 55586, 55594});
        return true;
    case 10068:
        llistaDeTextos(c, {QStringLiteral("SERVEIS"), 57815, cColorLila, QStringLiteral("SERVEI"), 3,
                           QStringLiteral("DESCRIPCIO"), 25, 57861, 57866});
        return true;
    // These texts are split at the first space, not at "#". 10062 and 10066 read the same
    // interval, and the first letter of each text decides whether it is offered.
    case 10062:
    case 10066:
        llistaDeTextos(c, {QStringLiteral("TASQUES"), 57830, cColorBlau, QStringLiteral("CODI"), 1,
                           QStringLiteral("DESCRIPCIO"), 25, 57672, 57676, QStringLiteral(" ")},
                       25, parCodi == 10062 ? QStringLiteral("ANPTS") : QStringLiteral("APT"));
        return true;
    case 10063:
        llistaDeTextos(c, {QStringLiteral("TIPUS_SEGUIMENT"), 57830, cColorBlau, QStringLiteral("CODI"), 1,
                           QStringLiteral("DESCRIPCIO"), 25, 55550, 55552}, 25);
        return true;
    case 10075:
        llistaDeTextos(c, {QStringLiteral("MECOA"), 32589, cColorBlau, QStringLiteral("CONCEPTO"), 2,
                           QStringLiteral("DESCRIPCION"), 80, 32592, 32602});
        return true;
    case 10324:
        llistaDeTextos(c, {QStringLiteral("SIIFEEXC"), 60204, cColorBlau, QStringLiteral("CAUSA"), 2,
                           QStringLiteral("DESCRIPCION"), 15, 60208, 60214});
        return true;
    // These texts have fixed positions: the first character is the code, the second is skipped and
    // the rest is the description. There is no blank test here, so each of the four numbers gives
    // a row.
    case 102016: {
        QList<QVariantList> files;
        for (int n = 62414; n <= 62417; ++n) {
            const QString t = text(s, n);
            files.append({t.left(1), t.mid(2)});
        }
        llistaDeReferencia(c, s.Programa2 + QStringLiteral("SIISI"), 62418, cColorMarro, QStringLiteral("SITUACION"),
                           1, QStringLiteral("CONCEPTO"), 80, files);
        return true;
    }
    case 10041: {
        // Without the accounting database: the chart of accounts kept in texts.
        QList<QVariantList> files;
        // The loop has no upper number: the first empty text ends it. The texts must therefore
        // follow each other from 1830 without a gap, or the accounts after the gap are lost. Each
        // is split at its first space into the account and a concept of at most 30 characters.
        for (int n = 1830;; ++n) {
            const QString t = text(s, n);
            if (t.isEmpty())
                break;
            const int pos = t.indexOf(u' ');
            files.append({pos < 0 ? t : t.left(pos), pos < 0 ? QString() : t.mid(pos + 1).left(30)});
        }
        defineixComptes(*s.DefTaules);
        c.Taula = &OmpleTaulaTemporal(c, files);
        return true;
    }
    default:
        return false;
    }
}

// Finestra means the window is configured and can open. NoDisponible means the code is known but
// something it needs is absent, so the search ends as cancelled. NoReclamat means that no rule
// knows the code, and the message is then left without a result.
enum class tRegla { Finestra, NoDisponible, NoReclamat };

// The built-in rule of a code for the search window.
tRegla aplicaRegla(int parCodi, tM72ContextBusca& c, QString& parCampOnBuscar, quint16& parBotons)
{
    tM72FinestraBuscarB& f = c.Finestra;
    // Writes to the first entry of the list, which must already exist; DespatxaBusqueda puts a
    // blank name there before calling.
    auto taula = [&](const QString& parNom) { f.Taules[0] = parNom; };
    switch (parCodi) {
    case 10000:
        taula(QStringLiteral("LGSBC"));
        f.FiltresExterns << condicio(QStringLiteral("S_NUMERO"), tcf_major_o_igual, QStringLiteral("52000000"))
                         << condicio(QStringLiteral("S_NUMERO"), tcf_menor_o_igual, QStringLiteral("57999999"));
        return tRegla::Finestra;
    case 10001:
        taula(QStringLiteral("LGSBC"));
        noEntre(f, {{"00000000", "17299999"}, {"17400000", "39999999"}, {"40100000", "40999999"},
                    {"41099999", "52299999"}, {"52399999", "99999999"}});
        return tRegla::Finestra;
    case 10007:
        taula(QStringLiteral("LGSBC"));
        noEntre(f, {{"00000000", "59999999"}, {"80000000", "99999999"}});
        return tRegla::Finestra;
    case 10143:
        taula(QStringLiteral("LGSBC"));
        noEntre(f, {{"00000000", "17299999"}, {"17400000", "40000000"}, {"42000000", "43000000"},
                    {"45000000", "52299999"}, {"52400000", "99999999"}});
        return tRegla::Finestra;
    case 10008: {
        // Both the connection and the definitions list are needed: the table lives in the one, and
        // the definition that describes it is appended to the other. No memory table is made, so
        // DespatxaBusqueda leaves this connection in place.
        DbConnection* comptabilitat = c.Serveis.ConnexioComptabilitat ? c.Serveis.ConnexioComptabilitat() : nullptr;
        if (!comptabilitat || !c.Serveis.DefTaules)
            return tRegla::NoDisponible;
        // The window must know the table: the definition of the accounts list, over the
        // accounting database's own table (its connection is not ours to free).
        defineixComptes(*c.Serveis.DefTaules);
        taula(QStringLiteral("LGSBC"));
        f.ConnexioEspecial = comptabilitat;
        return tRegla::Finestra;
    }
    case 10022: {
        DbConnection* textes = c.Serveis.ConnexioTextes ? c.Serveis.ConnexioTextes() : nullptr;
        if (!textes)
            return tRegla::NoDisponible;
        taula(QStringLiteral("CODPOST"));
        f.ConnexioEspecial = textes;
        parCampOnBuscar = QStringLiteral("C_CODPOSTA");
        // Replaces the value taken from the message: the low byte turns on the deletion of records
        // and the high byte becomes 0, so F2 is off here even if the message asked for it.
        parBotons = 1;
        return tRegla::Finestra;
    }
    case 10101:
        taula(QStringLiteral("TXEMP"));
        parCampOnBuscar = QStringLiteral("E_NOMBRE");
        return tRegla::Finestra;
    // The commercial and payroll products' tables, shown where they are defined.
    case 10023: taula(QStringLiteral("KVPRO")); parCampOnBuscar = QStringLiteral("P_EMPRESA"); return tRegla::Finestra;
    case 10024: taula(QStringLiteral("KVVEN")); parCampOnBuscar = QStringLiteral("V_NOMBRE"); return tRegla::Finestra;
    case 10025: taula(QStringLiteral("KVPCL")); parCampOnBuscar = QStringLiteral("C_EMPRESA"); return tRegla::Finestra;
    case 10026: taula(QStringLiteral("KVCLI")); parCampOnBuscar = QStringLiteral("C_EMPRESA"); return tRegla::Finestra;
    case 10027: taula(QStringLiteral("KVSEC")); parCampOnBuscar = QStringLiteral("S_NOMBRE"); return tRegla::Finestra;
    case 10056: taula(QStringLiteral("KVART")); parCampOnBuscar = QStringLiteral("S_NOMBRE"); return tRegla::Finestra;
    case 10291: taula(QStringLiteral("PYEMP")); parCampOnBuscar = QStringLiteral("E_NOMBRE"); return tRegla::Finestra;
    case 10293: taula(QStringLiteral("PYTRA")); parCampOnBuscar = QStringLiteral("T_NOMBRE"); return tRegla::Finestra;
    case 10034:
        taula(QStringLiteral("KVART"));
        f.FiltresExterns << condicio(QStringLiteral("A_ESCAND"), tcf_Igual, QStringLiteral("S"));
        return tRegla::Finestra;
    case 10135:
        taula(QStringLiteral("KVART"));
        f.FiltresExterns << condicio(QStringLiteral("A_SECCION"), tcf_major_o_igual, 100);
        return tRegla::Finestra;
    case 10040:
        taula(QStringLiteral("KVPRO"));
        f.FiltresExterns << condicio(QStringLiteral("P_NUMERO"), tcf_major_o_igual, 1);
        return tRegla::Finestra;
    case 10067:
        taula(QStringLiteral("KVVEN"));
        // The conditions are joined with "or" because one number cannot equal 2, 4, 5 and 6 at
        // once; with the default "and" the list would be empty.
        for (int v : {2, 4, 5, 6})
            f.FiltresExterns << condicio(QStringLiteral("V_NUMERO"), tcf_Igual, v, tobcf_or);
        return tRegla::Finestra;
    case 10059:
        taula(QStringLiteral("KVCLI"));
        f.FiltresExterns << condicio(QStringLiteral("C_NUMERO"), tcf_Igual, 0, tobcf_or);
        f.MostrarClientsDeVenedor = QStringLiteral("4,5,6");
        return tRegla::Finestra;
    default:
        break;
    }
    // Taken before llistaTemporal runs: the size of the list is the position that the appended
    // definition will get.
    const qsizetype abans = c.Serveis.DefTaules ? c.Serveis.DefTaules->size() : 0;
    if (c.Serveis.DefTaules && llistaTemporal(parCodi, c)) {
        const tM72DefTaula& def = c.Serveis.DefTaules->at(abans);
        taula(def.Nom);
        // The IAE and period lists turn off both buttons, including the F2 that a non-zero LParam
        // would have turned on.
        if ((parCodi >= 10013 && parCodi <= 10019) || parCodi == 10052 || (parCodi >= 10093 && parCodi <= 10099)
            || parCodi == 10130)
            parBotons = 0;
        if (def.Nom == QLatin1String("PERIODOS"))
            parCampOnBuscar = QStringLiteral("PERIODO");
        return tRegla::Finestra;
    }
    // A code that nothing above has claimed is taken as a position in the definitions list, so
    // code 3 searches the fourth table. Callers passing such a number depend on the order of that
    // list.
    if (parCodi >= 0 && c.Serveis.DefTaules && parCodi < c.Serveis.DefTaules->size()) {
        taula(c.Serveis.DefTaules->at(parCodi).Nom);
        // Restricts this table to the rows whose P_LINEA is "1".
        if (f.Taules[0] == QLatin1String("LGASP"))
            f.FiltresExterns << condicio(QStringLiteral("P_LINEA"), tcf_Igual, QStringLiteral("1"));
        return tRegla::Finestra;
    }
    return tRegla::NoReclamat;
}

// Codes 10133, 10142 and 10323: a file of the installation, or of the folder the window's tree
// shows, into the focused edit.
int triaFitxer(int parCodi, const tM72ControlBusca& parControl, const tM72ServeisBusca& s)
{
    if (!s.ObreFitxer)
        return cBuscaCancelat;
    tM72DialegObrirFitxer d;
    const QString instal_lacio = RutaFitxerInstallacio(QString());
    // 10133 starts in the installation folder in every case; the other two start in the folder of
    // the window's tree and fall back to the installation when there is none.
    d.CarpetaInicial = parCodi == 10133 || parControl.CarpetaVeina.isEmpty() ? instal_lacio : parControl.CarpetaVeina;
    switch (parCodi) {
    case 10133: d.Extensio = QStringLiteral("PDF"); d.Titol = text(s, 9220); d.Filtre = text(s, 9221); break;
    case 10142: d.Extensio = QStringLiteral("TXT"); d.Titol = text(s, 9222); d.Filtre = text(s, 9223); break;
    default: d.Extensio = QStringLiteral("XML"); d.Titol = text(s, 9224); d.Filtre = text(s, 9225); break;
    }
    d.NomFitxer = QStringLiteral("*.") + d.Extensio;
    const QString fitxer = s.ObreFitxer(d);
    if (fitxer.isEmpty())
        return cBuscaCancelat;
    // The path is divided between the edit and the tree: "C:\DATA\A.XML" writes "A.XML" and moves
    // the tree to "DESKTOP\DRIVES\C:\DATA\".
    if (parCodi == 10323) {
        // Either kind of slash is accepted and the later one wins. Without a slash the position is
        // -1, so the whole text counts as the name and the folder part is empty.
        const int barra = int(qMax(fitxer.lastIndexOf(u'/'), fitxer.lastIndexOf(u'\\')));
        if (parControl.Escriu)
            parControl.Escriu(fitxer.mid(barra + 1));
        if (parControl.MouCarpetaVeina)
            parControl.MouCarpetaVeina(QStringLiteral("DESKTOP\\DRIVES\\") + fitxer.left(barra + 1));
    } else if (parControl.Escriu) {
        // The other two codes write the full path, in upper case.
        parControl.Escriu(fitxer.toUpper());
    }
    return cBuscaTriat;
}

tM72ParamsSeleccioEmpresa paramsSeleccio(int parCodi, const tM72ControlBusca& parControl, const QString& parPrograma2)
{
    // Several codes differ only in these switches. For example, 10199 fixes the module to LG and
    // does not let the year change, while 10035 keeps the current program's module, shows NNNN and
    // hides the open company.
    tM72ParamsSeleccioEmpresa p;
    p.MostrarNNNN = parCodi == 10005 || parCodi == 10035;
    p.PotCanviarExercici = !QSet<int>{10004, 10069, 10199, 10200, 10201}.contains(parCodi);
    // The year counts only when the control is inside a question; elsewhere 0 is passed.
    p.Any = parControl.DinsPregunta ? parControl.Any : 0;
    switch (parCodi) {
    case 10009: case 10199: p.Modul = QStringLiteral("LG"); break;
    case 10033: case 10200: p.Modul = QStringLiteral("KV"); break;
    case 10069: case 10202: p.Modul = QStringLiteral("LM"); break;
    case 10198: case 10201: p.Modul = QStringLiteral("TX"); break;
    default: p.Modul = parPrograma2; break;
    }
    p.AmagaEmpresaOberta = parCodi == 10003 || parCodi == 10035;
    return p;
}

int seleccionaEmpresa(int parCodi, const tM72ControlBusca& parControl, const tM72ServeisBusca& s)
{
    if (!s.SeleccionaEmpresaExercici)
        return cBuscaCancelat;
    QString empresa;
    int any = 0;
    const int resultat = s.SeleccionaEmpresaExercici(paramsSeleccio(parCodi, parControl, s.Programa2), empresa, any);
    // The choice is written back only for a control inside a question. In the other cases the
    // caller gets just the result code, which DespatxaBusqueda puts in the message.
    if (resultat == cBuscaTriat && parControl.DinsPregunta && parControl.EscriuEmpresa)
        parControl.EscriuEmpresa(empresa, any);
    return resultat;
}

void escriuResultat(int parCodi, int& parResultat, const tM72ControlBusca& parControl, const QString& parValor,
                    bool parTeLinia, const QString& parLinia)
{
    // With an edit in focus the value goes into it, and only if a row was chosen, so cancelling
    // leaves its text untouched. Without an edit nothing is written, and 10234 alone returns its
    // value through the result.
    if (parControl.EsEdit) {
        if (parResultat != cBuscaTriat)
            return;
        if (parCodi == 10250) {
            if (parControl.Escriu)
                parControl.Escriu(CombinaLletres(parControl.Text, parControl.TextSenseFormat, parValor));
        } else if (parCodi == 10325) {
            if (parControl.EscriuClient)
                parControl.EscriuClient(parValor);
        } else {
            if (parControl.Escriu)
                parControl.Escriu(parValor);
            if (parTeLinia && parControl.PosaTag)
                parControl.PosaTag(TexteAEnter(parLinia));
        }
    } else if (parCodi == 10234) {
        // Here the result stops being a state and becomes the chosen number itself: -1 when
        // cancelled and 0 for other outcomes. The parameter is a reference so that
        // DespatxaBusqueda puts this number in the message.
        parResultat = parResultat == cBuscaTriat ? TexteAEnter(parValor) : parResultat == cBuscaCancelat ? -1 : 0;
    }
}

}  // namespace

tM72ConficioFiltreBusca CondicioBusca(const QString& parCamp, tM72CondicioFiltre parCondicio, const QVariant& parValor,
                                      tM72OperadorBooleaCondicioFiltre parOperador)
{
    tM72ConficioFiltreBusca c;
    c.Camp = parCamp;
    c.Valor = parValor;
    c.Condicio = parCondicio;
    c.OperadorBoolea = parOperador;
    return c;
}

tM72DefTaula& AfegeixDefTemporal(tM72DefTaules& parDefs, const QString& parNom, quint16 parTitol,
                                 unsigned int parColorRGB, int parColumnesFixes)
{
    // The definition goes at the end of the list, where OmpleTaulaTemporal looks for it. The list
    // is marked as not configurable, so its fields are shown as defined here.
    tM72DefTaula& def = AfegeixDefTaula(parDefs, parNom, tM72BD_Temporal, parTitol);
    def.Color = parColorRGB;
    def.BusquedaNoConfigurable = true;
    def.BusquedaNumColumnesFixes = parColumnesFixes;
    return def;
}

void AfegeixCampText(tM72DefTaula& parDef, const QString& parNom, quint16 parLongitud, tM72AccesCampEdGlo parAcces)
{
    // The first field added becomes the primary key and the later ones are normal, so the code has
    // to be added before the description.
    const tM72Constraints clau = parDef.DefCamps->Count() == 0 ? tcPrimarykey : tcNormal;
    parDef.DefCamps->Add(parNom, tCaracter, clau, parLongitud, 0, parAcces, QVariant());
}

tM72TaulaMemoria& OmpleTaulaTemporal(tM72ContextBusca& parContext, const QList<QVariantList>& parFiles)
{
    // Uses the last definition in the list, so it must be called right after that definition is
    // complete and before another is appended.
    tM72TaulaMemoria& taula =
        CreaTaulaTemporal(parContext.Connexio, parContext.Serveis.DefTaules->constLast(), false);
    // A non-null table in the context tells DespatxaBusqueda to search the memory table over the
    // temporary connection.
    parContext.Taula = &taula;
    for (const QVariantList& fila : parFiles) {
        taula.Append();
        // Values beyond the number of fields are ignored, and a shorter row leaves its last fields
        // unset.
        for (int i = 0; i < fila.size() && i < taula.FieldCount(); ++i)
            taula.SetFieldValue(i, fila.at(i));
        taula.Post();
    }
    return taula;
}

QString ValorPredefinit(int parCodi, const QString& parText)
{
    switch (parCodi) {
    case 10022: {
        // A postal code is searched only if the text begins with five digits: "08001 X" gives
        // "08001", while "0800" or "08A01" give an empty start value.
        const QString cinc = parText.left(5);
        if (cinc.size() < 5)
            return {};
        for (QChar ch : cinc)
            if (!ch.isDigit())
                return {};
        return cinc;
    }
    case 10050:
        // The sign is dropped because it is not part of the number searched: DespatxaBusqueda puts
        // "-" before a result that comes from KVPRO.
        return QString::number(std::abs(TexteAEnter(parText)));
    case 10269:
    case 10285:
    case 10287:
        // Pads with zeros to the width of the code: "7" becomes "0007" for 10269, "007" for 10285
        // and "07" for 10287. Longer texts are not cut, and an empty one stays empty so that it is
        // not searched as zeros.
        return parText.isEmpty() ? parText : parText.rightJustified(parCodi == 10269 ? 4 : parCodi == 10285 ? 3 : 2, u'0');
    case 10270:
        // The result for 10270 is the code, a space and the second column, so a text already
        // filled in that way is reduced to its first two characters.
        return parText.left(2);
    case 10305:
        return parText.trimmed().isEmpty() ? parText : parText.trimmed().rightJustified(4, u'0');
    default:
        return parText;
    }
}

void SeparaPrefix(const QString& parText, QChar parSeparadorDecimal, QString& parPrefix, QString& parValor)
{
    const QString t = parText.trimmed();
    // Looks for the first character that cannot belong to a number and takes two characters from
    // there. With a decimal comma, "12,5KG" gives the prefix "12,5" and the value "KG". The loop
    // stops before the last character, so a single letter at the end, as in "12K", is not split
    // and the whole text becomes the prefix.
    for (int i = 0; i + 1 < t.size(); ++i) {
        const QChar ch = t.at(i);
        if (!ch.isDigit() && ch != parSeparadorDecimal && ch != u'-') {
            parPrefix = t.left(i).trimmed();
            parValor = t.mid(i, 2).trimmed();
            return;
        }
    }
    parPrefix = t;
    parValor.clear();
}

QString CombinaLletres(const QString& parText, const QString& parTextSenseFormat, const QString& parValor)
{
    QString lletres;
    // Keeps the letters E, M, A, H and S of the current text in their order and drops the rest,
    // then adds the chosen one unless the unformatted text already has it: "EM" with "A" gives
    // "EMA", and with "M" stays "EM".
    for (QChar ch : parText)
        if (QStringLiteral("EMAHS").contains(ch))
            lletres += ch;
    if (!parTextSenseFormat.contains(parValor))
        lletres += parValor;
    return lletres;
}

namespace {

int obreEditorDelControl(int parCodi, const tM72ControlBusca& parControl, const tM72ServeisBusca& s)
{
    if (!parControl.EsEdit || !s.ObreEditorDelControl)
        return cBuscaCancelat;
    const std::optional<QString> text = s.ObreEditorDelControl(parCodi);
    // No value means that the editor was cancelled. An empty string is a real answer and is
    // written, which clears the edit.
    if (!text)
        return cBuscaCancelat;
    if (parControl.Escriu)
        parControl.Escriu(*text);
    return cBuscaTriat;
}

}  // namespace

void DespatxaBusqueda(tM72Missatge& parMissatge, const tM72ServeisBusca& parServeis)
{
    const tM72ServeisBusca& s = parServeis;
    const int codi = int(parMissatge.WParam());
    // Taken before a window or dialog opens, so the result goes back to the control that was
    // active when the search was asked for. Without the service a default control is used.
    const tM72ControlBusca control = s.ControlActiu ? s.ControlActiu() : tM72ControlBusca{};

    if (cCodisSeleccioEmpresa.contains(codi)) {
        parMissatge.PosaResultat(seleccionaEmpresa(codi, control, s));
        return;
    }
    if (codi == 10044) {
        // The focused field's bank account is checked by the main window.
        if (s.EnviaAPrincipal)
            s.EnviaAPrincipal(M72MSG_ValidaCompteBancari, 0, 0);
        return;
    }
    if (codi == 10133 || codi == 10142 || codi == 10323) {
        parMissatge.PosaResultat(control.EsEdit ? triaFitxer(codi, control, s) : cBuscaCancelat);
        return;
    }
    if (cCodisEditorDelControl.contains(codi)) {
        parMissatge.PosaResultat(obreEditorDelControl(codi, control, s));
        return;
    }
    // This check comes before the hook, so a code in cLlistesGermanes ends as cancelled without
    // the hook being asked.
    if (!s.CreaFinestraBuscar || (cLlistesGermanes.contains(codi) && refusaSiEsDunAltreProducte(codi, {}, s))) {
        parMissatge.PosaResultat(cBuscaCancelat);
        return;
    }

    // Declared before the window: the window may read the list until it is closed.
    tRecursosBusca recursos(s.DefTaules);
    std::unique_ptr<tM72FinestraBuscarB> finestra = s.CreaFinestraBuscar();
    // Closes the window on the early returns and on an exception. The pointer is released first,
    // so the unique_ptr does not delete a window that has been told to close. On the normal path
    // the window has already been released and there is nothing left to do.
    struct Tancament {
        std::unique_ptr<tM72FinestraBuscarB>& f;
        ~Tancament()
        {
            if (f)
                f.release()->TancaFinestra();
        }
    } tancament{finestra};

    finestra->Taules = QStringList{QString()};
    QString campOnBuscar;
    QString prefix;
    // Two flags in one number: the high byte shows F2 and the low byte allows deleting records. A
    // non-zero LParam asks for the first, and the rules may replace the value.
    quint16 botons = parMissatge.LParam() != 0 ? 256 : 0;
    // The connection is the one held by recursos, passed by reference, so what a rule creates
    // there is already owned. The table and the release flag are separate values that recull has
    // to copy back.
    tM72ContextBusca context{s, *finestra, nullptr, true, recursos.Connexio};

    const auto recull = [&] {
        recursos.Taula = context.Taula;
        recursos.AlliberaConnexio = context.AlliberaConnexio;
    };
    // When the hook takes the code, the buttons come from what it set on the window and LParam no
    // longer counts. The check for other products' tables below is also skipped.
    if (OnConfiguraBuscarPrograma && OnConfiguraBuscarPrograma(codi, context)) {
        recull();
        botons = quint16((finestra->MostrarF2() ? 256 : 0) | (finestra->MostrarEsborrarRegistre() ? 1 : 0));
    } else {
        const tRegla regla = aplicaRegla(codi, context, campOnBuscar, botons);
        // Must run before the returns that follow, because recursos can free only what it has been
        // told about.
        recull();
        if (regla == tRegla::NoReclamat)
            return;
        // The second check is possible only now that the rule has named its table: 10024, for
        // instance, is refused here if KVVEN is not defined.
        if (regla == tRegla::NoDisponible || refusaSiEsDunAltreProducte(codi, finestra->Taules, s)) {
            parMissatge.PosaResultat(cBuscaCancelat);
            return;
        }
    }

    // Applies when neither the rule nor the hook's path gave a field: the two accounts tables open
    // on their number.
    if (campOnBuscar.isEmpty() && finestra->Taules[0] == QLatin1String("LGSBC"))
        campOnBuscar = QStringLiteral("S_NUMERO");
    else if (campOnBuscar.isEmpty() && finestra->Taules[0] == QLatin1String("LGGSC"))
        campOnBuscar = QStringLiteral("G_NUMERO");

    // For 10250 the edit holds a set of letters, not one value to look for, so the window opens
    // without a start text; CombinaLletres merges the choice afterwards.
    QString valor = codi == 10250 ? QString() : control.Text;
    if (codi == 10138 || codi == 10243) {
        QString cerca;
        // The number before the letters is kept in prefix and only the letters are searched. The
        // prefix is put back before the chosen value, so "12,5KG" searches "KG" and can return
        // "12,5" followed by another value.
        SeparaPrefix(valor, FormatRegionalActual().SeparadorDecimal, prefix, cerca);
        valor = cerca;
    } else {
        valor = ValorPredefinit(codi, valor);
    }

    // A memory table replaces whatever table name and connection the window had, since its rows
    // exist only in the temporary connection.
    if (context.Taula) {
        finestra->Taules[0] = context.Taula->Nom();
        finestra->ConnexioEspecial = recursos.Connexio.get();
    }
    finestra->PosaMostrarF2((botons >> 8) != 0);
    finestra->PosaMostrarEsborrarRegistre((botons & 0xFF) != 0);
    int resultat = finestra->MostraFinestra(campOnBuscar, valor, QString());

    QString triat;
    // The value is read even after a cancelled search; escriuResultat decides from the result
    // whether it is used.
    if (cCodisColumna2.contains(codi))
        triat = finestra->ValorResultatColumna2();
    else if (codi == 10050)
        triat = (finestra->ValorResultatTaula() == QLatin1String("KVPRO") ? QStringLiteral("-") : QString())
                + finestra->ValorResultat();
    else if (codi == 10138 || codi == 10243)
        triat = prefix + finestra->ValorResultat();
    else if (codi == 10270)
        triat = finestra->ValorResultat() + u' ' + finestra->ValorResultatColumna2();
    else
        triat = finestra->ValorResultat();
    // Rows of PYCTR also carry a line number, which goes to the edit's tag. It has to be read
    // here, while the window still exists.
    const bool teLinia = finestra->ValorResultatTaula() == QLatin1String("PYCTR");
    const QString linia = teLinia ? finestra->ValorResultatColumnaPYCTR_C_LINEA() : QString();

    // The window is closed before the control is written to, and what is needed from it has been
    // copied above. Its table and connection last until recursos is destroyed at the end of the
    // function.
    finestra.release()->TancaFinestra();
    escriuResultat(codi, resultat, control, triat, teLinia, linia);
    // Comes after escriuResultat, which for 10234 replaces the result with the chosen number.
    parMissatge.PosaResultat(resultat);
}

/*
 * Answers search codes of the tax program by setting up the search window. Codes for companies
 * only point the window at TXEMP and add conditions, so they are tried first and need no table
 * definitions. The other codes register a temporary two-column table in the shared DefTaules list
 * and then fill it with rows cut from language texts, read from a sheet or queried from the
 * company database. Each request builds its definition and rows again, which lets several codes
 * use the same table name with different contents. A false result means that the code was not
 * claimed and the window was left as it came.
 */
#include "LookupLists.h"

#include "M72.Defs.Funcions.Llistes.h"
#include "M72.Defs.Funcions.h"
#include "SpreadsheetReader.h"

#include <QDate>
#include <QFileInfo>

namespace {

// In cMarro, 0x004080 reads as blue 0x00, green 0x40 and red 0x80.
constexpr unsigned int cBlau = 0xEA7500;   // stored blue-green-red
constexpr unsigned int cMarro = 0x004080;

// The models of the three company ranges, in identifier order.
const QStringList cModels{"111", "115", "123", "130", "131", "202", "303", "180",
                          "184", "190", "193", "200", "340", "347", "349", "390"};

// With no Text service every text is empty: the "#" lists then have no rows, while the
// fixed-column lists can still give blank ones.
QString text(const tM72ContextBusca& c, int parNumero)
{
    return c.Serveis.Text ? c.Serveis.Text(parNumero) : QString();
}

// Equality joined with AND is only the default: callers also pass tcf_Noigual or tobcf_or.
tM72ConficioFiltreBusca igual(const QString& parCamp, const QString& parValor,
                              tM72CondicioFiltre parCondicio = tcf_Igual,
                              tM72OperadorBooleaCondicioFiltre parOperador = tobcf_and)
{
    return CondicioBusca(parCamp, parCondicio, parValor, parOperador);
}

// Handles the codes that list companies straight from TXEMP. The window is touched only inside a
// matching branch, so after a false result the same window can go on to the temporary lists.
bool empreses(int parCodi, tM72ContextBusca& c)
{
    tM72FinestraBuscarB& f = c.Finestra;
    const auto txemp = [&] { f.Taules[0] = QStringLiteral("TXEMP"); };
    if (parCodi == 10100) {
        txemp();
        return true;
    }
    // The model comes from the window class of the active control: "TTX111MF" filters on
    // E_111='S'. A class name that gives no model adds no condition and leaves the list of
    // companies unfiltered.
    if (parCodi == 10076) {
        txemp();
        const tM72ControlBusca control = c.Serveis.ControlActiu ? c.Serveis.ControlActiu() : tM72ControlBusca{};
        const QString model = ModelDeClasseFinestra(control.ClasseFormulari);
        if (!model.isEmpty())
            f.FiltresExterns << igual(QStringLiteral("E_") + model, QStringLiteral("S"));
        return true;
    }
    if (parCodi == 10129) {
        txemp();
        // The conditions are joined with OR, so a company with just one of the three flags is
        // listed. The default AND would ask for all three.
        for (const char* camp : {"E_180", "E_190", "E_193"})
            f.FiltresExterns << igual(QString::fromLatin1(camp), QStringLiteral("S"), tcf_Igual, tobcf_or);
        return true;
    }
    if (parCodi == 10134) {
        txemp();
        f.SQLEspecial = QStringLiteral("SELECT * FROM TXEMP WHERE ((E_131='S') OR (E_303='S') OR (E_390='S'))");
        return true;
    }
    // Each range holds 16 consecutive codes, one for each entry of cModels, and the offset in the
    // range is the index: 10172 - 10166 = 6 gives "303". The order and size of cModels are
    // therefore part of the meaning of the codes, and inserting a model in the middle would shift
    // those after it.
    for (int inici : {10077, 10166, 10182}) {
        if (parCodi < inici || parCodi >= inici + 16)
            continue;
        const QString model = cModels.at(parCodi - inici);
        txemp();
        // The first range asks only for the model's flag. The second also leaves out companies
        // whose presentation field is T, and the third those with P: 10188 gives E_303='S' and
        // E_303_PRE different from 'P'.
        f.FiltresExterns << igual(QStringLiteral("E_") + model, QStringLiteral("S"));
        // Model 340 is filed whatever its presentation field says.
        if (inici != 10077 && model != QLatin1String("340"))
            f.FiltresExterns << igual(QStringLiteral("E_") + model + QStringLiteral("_PRE"),
                                      inici == 10166 ? QStringLiteral("T") : QStringLiteral("P"), tcf_Noigual);
        return true;
    }
    return false;
}

// Registers the definition of a temporary table with its key field first and its description
// second, the order in which all the row builders give their values. DefTaules must not be null,
// which OnConfiguraBuscar checks beforehand. The definition is returned so that the caller can go
// on setting it, as perceptors does.
tM72DefTaula& defineix(tM72ContextBusca& c, const QString& parNom, quint16 parTitol, unsigned int parColor,
                       const QString& parClau, quint16 parLongClau, const QString& parDescr, quint16 parLongDescr)
{
    tM72DefTaula& def = AfegeixDefTaula(*c.Serveis.DefTaules, parNom, tM72BD_Temporal, parTitol);
    def.Color = parColor;
    def.BusquedaNoConfigurable = true;
    def.BusquedaNumColumnesFixes = 2;
    AfegeixCampText(def, parClau, parLongClau);
    AfegeixCampText(def, parDescr, parLongDescr);
    return def;
}

// K1: code "#" description; blank texts and texts without a code are skipped.
QList<QVariantList> filesK1(const tM72ContextBusca& c, int parPrimer, int parUltim)
{
    QList<QVariantList> files;
    for (int n = parPrimer; n <= parUltim; ++n) {
        const QString t = text(c, n);
        // Only the first "#" separates: "A#Text" gives A and Text, and a later "#" stays in the
        // description. A text without "#" is all key, with an empty description, and "#Text" has
        // no key and is skipped.
        const int pos = t.indexOf(u'#');
        const QString clau = pos < 0 ? t : t.left(pos);
        if (t.trimmed().isEmpty() || clau.isEmpty())
            continue;
        // The cut at 1000 is only a first limit; llistaTemporal cuts again to the length of the
        // description field.
        files.append({clau, pos < 0 ? QString() : t.mid(pos + 1).left(1000)});
    }
    return files;
}

// K2: fixed columns; every text gives a row unless its first character is not allowed.
QList<QVariantList> filesK2(const tM72ContextBusca& c, int parPrimer, int parUltim, int parLongClau,
                            int parDesDe, int parLongDescr, const QString& parPermesos = {})
{
    QList<QVariantList> files;
    for (int n = parPrimer; n <= parUltim; ++n) {
        const QString t = text(c, n);
        // An empty text counts as a blank, so it is kept when parPermesos contains a space and
        // dropped when it has other characters only. An empty parPermesos lets every text through.
        if (!parPermesos.isEmpty() && !parPermesos.contains(t.isEmpty() ? QChar(u' ') : t.at(0)))
            continue;
        // parDesDe counts from 1, while mid counts from 0. With a key of 1 and a description from
        // 3, "A-Text" gives A and Text, and the second character is lost as a separator.
        files.append({t.left(parLongClau), t.mid(parDesDe - 1, parLongDescr)});
    }
    return files;
}

// K3: the keys given with the texts in order.
QList<QVariantList> filesK3(const tM72ContextBusca& c, const QStringList& parClaus, int parPrimer)
{
    QList<QVariantList> files;
    for (int i = 0; i < parClaus.size(); ++i)
        files.append({parClaus.at(i), text(c, parPrimer + i)});
    return files;
}

// One list of "#" texts: the search code, the temporary table with its two fields, and the range
// of text numbers, both ends included. llistaTemporal finds the entry by codi, so a new list of
// this kind needs only a new row, provided that no other branch claims its code earlier.
struct tK1 {
    int codi;
    const char* taula;
    quint16 titol;
    const char* clau;
    quint16 longClau;
    const char* descr;
    quint16 longDescr;  // 0: fitted to the texts
    int primer, ultim;
};

// The three MODALITATS190 entries start at the same text and differ in the last one: 10121 offers
// three modalities, 10242 four and 10241 six.
const tK1 cLlistesK1[] = {
    {10102, "MODELSIRPF", 10400, "MODELO", 3, "DESCRIP", 30, 10403, 10405},
    {10120, "MODALITATS180", 10546, "CLAVE", 1, "DESCRIP", 0, 10549, 10550},
    {10121, "MODALITATS190", 10581, "CLAVE", 1, "DESCRIP", 0, 10584, 10586},
    {10242, "MODALITATS190", 10581, "CLAVE", 1, "DESCRIP", 0, 10584, 10587},
    {10241, "MODALITATS190", 10581, "CLAVE", 1, "DESCRIP", 0, 10584, 10589},
    {10122, "MODALITATS193", 10554, "CLAVE", 1, "DESCRIP", 0, 10557, 10558},
    {10107, "CLAUS190", 10415, "CLAVE", 1, "DESCRIP", 0, 10418, 10429},
    {10108, "CLAUS193", 10430, "CLAVE", 1, "DESCRIP", 0, 10433, 10436},
    {10110, "SUBCLAUS190_B", 10442, "SUBCLAVE", 2, "DESCRIP", 30, 10445, 10447},
    {10109, "SUBCLAUS190_E", 10574, "SUBCLAVE", 2, "DESCRIP", 30, 10577, 10580},
    {10111, "SUBCLAUS190_F", 10449, "SUBCLAVE", 2, "DESCRIP", 30, 10452, 10453},
    {10112, "SUBCLAUS190_G", 10454, "SUBCLAVE", 2, "DESCRIP", 30, 10457, 10459},
    {10113, "SUBCLAUS190_H", 10461, "SUBCLAVE", 2, "DESCRIP", 30, 10464, 10467},
    {10114, "SUBCLAUS190_I", 10468, "SUBCLAVE", 2, "DESCRIP", 30, 10471, 10472},
    {10115, "SUBCLAUS190_K", 10473, "SUBCLAVE", 2, "DESCRIP", 30, 10476, 10478},
    {10116, "SUBCLAUS190_L", 10479, "SUBCLAVE", 2, "DESCRIP", 30, 10482, 10509},
    {10117, "SUBCLAUS193_A", 10510, "SUBCLAVE", 2, "DESCRIP", 30, 10513, 10520},
    {10118, "SUBCLAUS193_B_D", 10521, "SUBCLAVE", 2, "DESCRIP", 30, 10524, 10530},
    {10119, "SUBCLAUS193_C", 10531, "SUBCLAVE", 2, "DESCRIP", 30, 10534, 10545},
    {10123, "MODELO180_SITUACION", 10559, "SITUACIO", 1, "DESCRIP", 70, 10562, 10564},
    {10124, "COMPUTFILLS190", 10565, "CLAVE", 1, "DESCRIP", 0, 10568, 10570},
};

// One list of fixed-column texts. longClau and longDescr size the fields of the table, while
// longClauText, desDe and longText say where to cut the text. The two sets may differ: 10159 has a
// key field of 3 characters but takes 1 from the text.
struct tK2 {
    int codi;
    const char* taula;
    quint16 titol;
    unsigned int color;
    const char* clau;
    quint16 longClau;
    const char* descr;
    quint16 longDescr;
    int primer, ultim;
    int longClauText, desDe, longText;
    const char* permesos;
};

// The entries 10154 to 10156 read the same run of texts from 36331 and are told apart by their
// allowed first characters, the last one also by a shorter range. The space that ends each set
// keeps the blank choice in the list.
const tK2 cLlistesK2[] = {
    {10144, "TXCL200", 0, cBlau, "CLAVE", 5, "DESCRIPCION", 80, 39095, 39152, 5, 7, 100, ""},
    {10152, "TXPER349", 35807, cMarro, "CLAVE", 2, "PERIODO", 20, 35810, 35826, 2, 3, 20, ""},
    {10154, "TXOPE340", 36328, cMarro, "CLAVE", 1, "OPERACION", 40, 36331, 36364, 1, 3, 40,
     "ABCDEGHIJKMNOQRSTUVWXZ12345678 "},
    {10155, "TXOPE340", 36328, cMarro, "CLAVE", 1, "OPERACION", 40, 36331, 36364, 1, 3, 40,
     "ABCDFGHIJKLPQRSWXZ12345678 "},
    {10156, "TXOPE340", 36328, cMarro, "CLAVE", 1, "OPERACION", 40, 36331, 36348, 1, 3, 40, "ABCDGHIK "},
    {10157, "TXOPE340", 36260, cMarro, "TIPO", 1, "CONCEPTO", 40, 36263, 36264, 1, 3, 40, ""},
    {10158, "TXSIM340", 36252, cMarro, "SITUACION", 1, "CONCEPTO", 40, 36255, 36258, 1, 3, 40, ""},
    {10159, "TXDOI340", 36265, cMarro, "CLAVE", 3, "CONCEPTO", 20, 36268, 36269, 1, 3, 40, ""},
    {10203, "TXTIPO184", 37901, cBlau, "CLAVE", 1, "DESCRIPCION", 60, 37904, 37908, 1, 3, 60, ""},
    {10204, "TXACTIVIDAD184", 37909, cBlau, "CLAVE", 1, "DESCRIPCION", 60, 37912, 37916, 1, 3, 60, ""},
    {10205, "TXTIPOEX184", 37917, cBlau, "CLAVE", 1, "DESCRIPCION", 60, 37920, 37923, 1, 3, 60, ""},
    {10206, "TXOBJETO184", 37924, cBlau, "CLAVE", 1, "DESCRIPCION", 60, 37927, 37928, 1, 3, 60, ""},
    {10207, "TXCLSB184", 38007, cMarro, "CLAVE", 3, "DESCRIPCION", 57, 38010, 38054, 3, 5, 57, ""},
    {10208, "TXRENDIMIENTOS184", 37986, cMarro, "CLAVE", 1, "DESCRIPCION", 60, 37989, 37991, 1, 3, 60, ""},
    {10209, "TXACTIVIDAD184", 38081, cMarro, "CLAVE", 1, "DESCRIPCION", 60, 38084, 38088, 1, 3, 60, ""},
    {10210, "TXCLSB184", 37824, cMarro, "CLAVE", 3, "DESCRIPCION", 57, 37827, 37850, 3, 5, 57, ""},
    {10211, "TXPAR184", 37786, cMarro, "CLAVE", 1, "TIPUS", 50, 37789, 37791, 1, 3, 57, ""},
    {10212, "TXNATURALEZA184", 38100, cMarro, "CLAVE", 1, "DESCRIPCION", 60, 38103, 38104, 1, 3, 60, ""},
    {10213, "TXCLAVEDECLARADO84", 38110, cMarro, "CLAVE", 1, "DESCRIPCION", 60, 38113, 38116, 1, 3, 60, ""},
};

struct tK3 {
    int codi;
    const char* taula;
    quint16 titol;
    unsigned int color;
    const char* clau;
    const char* descr;
    quint16 longDescr;
    const char* claus;
    int primer;
};

const tK3 cLlistesK3[] = {
    {10151, "TXCL349", 35827, cMarro, "CLAVE", "DESCRIPCION", 60, "EMHATSI", 35830},
    {10153, "TXNIF340", 36318, cMarro, "ID", "DESCRIPCION", 40, "123456", 36321},
    {10164, "TXCLA347", 31938, cMarro, "CLAVE", "DESCRICION", 70, "ABCDEFG", 31941},
    {10165, "TXSIT347", 31875, cMarro, "CLAVE", "DESCRICION", 70, "1234", 31878},
    {10214, "TXSI184", 37778, cMarro, "SITUACION", "DESCRIPCION", 50, "12345", 37781},
};

// The declaration of the company to read: the first one not presented, else the last; 0 none.
int declaracioAVeure(DbConnection& parConnexio, const QString& parCapcalera, int parEmpresa)
{
    tM72Opcions params;
    params.fPosaValorOpcio(QStringLiteral("pD_EMPRESA"), parEmpresa);
    // The order by D_NUM_DEC is what gives "first" and "last" their meaning in the loop below, and
    // the columns are read there by position: 0 is the date, 1 the number.
    auto q = parConnexio.Open(QStringLiteral("SELECT D_FECHA, D_NUM_DEC, D_EMPRESA FROM ") + parCapcalera
                                  + QStringLiteral(" WHERE (D_EMPRESA=:pD_EMPRESA) AND (D_PERIODO='AN') ORDER BY D_NUM_DEC"),
                              params);
    int declaracio = 0;
    while (q->Next()) {
        // The number is stored before the date is tested, so the last one remains when the loop
        // runs out. Declarations 1 with a date, 2 without and 3 with one give 2; if all three have
        // dates the result is 3.
        declaracio = q->Value(1).toInt();
        if (q->Value(0).isNull() || !q->Value(0).toDate().isValid())
            break;
    }
    return declaracio;
}

// Lists the payees of the annual declarations of one return. The code picks the header table and
// any condition on the payee's key; the active form may narrow the list to one company. A known
// code is claimed even when there is no connection or nothing to read, and the window then gets an
// empty table.
bool perceptors(int parCodi, tM72ContextBusca& c)
{
    QString capcalera, classePregunta, extra;
    int titol = 10409;
    switch (parCodi) {
    case 10103: capcalera = QStringLiteral("TX180"); titol = 10406; classePregunta = QStringLiteral("tM72PregTXEmpresa180"); break;
    case 10104: capcalera = QStringLiteral("TX190"); classePregunta = QStringLiteral("tM72PregTXEmpresa190"); break;
    case 10105: capcalera = QStringLiteral("TX193"); titol = 10412; classePregunta = QStringLiteral("tM72PregTXEmpresa193"); break;
    case 10126: capcalera = QStringLiteral("TX184"); titol = 10571; break;
    case 10127: capcalera = QStringLiteral("TX190"); extra = QStringLiteral("(R_CLAVE>='F') AND (R_CLAVE<='K')"); break;
    case 10128:
        capcalera = QStringLiteral("TX190");
        extra = QStringLiteral("((R_CLAVE='A') OR (R_CLAVE='E') OR (R_CLAVE='K') OR (R_CLAVE='L'))");
        break;
    default: return false;
    }
    // Zero stands for no particular company. It stays so for the codes without a question class,
    // and also when the active form is not TTXPERCF.
    int empresa = 0;
    if (!classePregunta.isEmpty() && c.Serveis.ControlActiu) {
        const tM72ControlBusca control = c.Serveis.ControlActiu();
        if (control.ClasseFormulariActiu.compare(QLatin1String("TTXPERCF"), Qt::CaseInsensitive) == 0
            && control.TextPreguntaFormulariActiu)
            empresa = TexteAEnter(control.TextPreguntaFormulariActiu(classePregunta));
    }
    tM72DefTaula& def = defineix(c, QStringLiteral("NIFS_PERCEPTORS"), quint16(titol), cBlau, QStringLiteral("NIF"), 9,
                                 QStringLiteral("NOMBRE"), 40);
    // The temporary table takes the TagManteniment of the return's header table. If no definition
    // has that name, the tag stays as defineix left it.
    for (const tM72DefTaula& d : *c.Serveis.DefTaules)
        if (d.Nom == capcalera)
            def.TagManteniment = d.TagManteniment;
    c.Finestra.PosaMostrarF2(false);

    QList<QVariantList> files;
    DbConnection* connexio = c.Serveis.ConnexioEmpresa ? c.Serveis.ConnexioEmpresa() : nullptr;
    // A zero here means either that no company was asked for or that the company has no annual
    // declaration. The next condition separates the two: the first case reads all companies, the
    // second reads nothing.
    const int declaracio = connexio && empresa != 0 ? declaracioAVeure(*connexio, capcalera, empresa) : 0;
    if (connexio && (empresa == 0 || declaracio != 0)) {
        // The detail table is the header name plus "A", as TX190 and TX190A, with the payee in
        // R_NIF_DEC. TX184 is the exception, with TX184B and R_NIF.
        const bool es184 = capcalera == QLatin1String("TX184");
        const QString nif = es184 ? QStringLiteral("R_NIF") : QStringLiteral("R_NIF_DEC");
        const QString detall = es184 ? QStringLiteral("TX184B") : capcalera + u'A';
        tM72Opcions params;
        QString part;
        if (empresa != 0) {
            part = QStringLiteral("(D_EMPRESA=:pD_EMPRESA) AND (D_NUM_DEC=:pD_NUMDEC) AND ");
            params.fPosaValorOpcio(QStringLiteral("pD_EMPRESA"), empresa);
            params.fPosaValorOpcio(QStringLiteral("pD_NUMDEC"), declaracio);
        }
        // The condition on D_PERIODO also drops detail rows that have no header, in spite of the
        // LEFT JOIN. It is always present, which is why part can end in AND and extra can begin
        // with it.
        auto q = connexio->Open(QStringLiteral("SELECT ") + nif + QStringLiteral(", R_NOMBRE, D_FECHA, D_NUM_DEC, D_EMPRESA FROM ")
                                    + detall + QStringLiteral(" LEFT JOIN ") + capcalera
                                    + QStringLiteral(" ON (D_EMPRESA=R_EMPRESA) AND (D_PERIODO=R_PERIODO) AND (D_NUM_DEC=R_NUM_DEC) WHERE ")
                                    + part + QStringLiteral("(D_PERIODO='AN') ")
                                    + (extra.isEmpty() ? QString() : QStringLiteral("AND ") + extra + u' ')
                                    + QStringLiteral("ORDER BY D_NUM_DEC, ") + nif,
                                params);
        QString anterior;
        bool primer = true;
        while (q->Next()) {
            const QString n = q->Value(0).toString();
            // Rows are sorted by declaration and then by NIF, so comparing with the previous row
            // is enough to drop repeats within a declaration. The primer flag lets the first row
            // in even if its NIF is empty, since anterior starts out empty too.
            if (primer || n != anterior)
                files.append({n, q->Value(1).toString().left(40)});
            primer = false;
            anterior = n;
        }
    }
    OmpleTaulaTemporal(c, files);
    return true;
}

// Looks the code up in the three tables, then among the single cases, and leaves the rest to
// perceptors, whose answer is final. No code appears in two places, so the order of the searches
// does not affect the result.
bool llistaTemporal(int parCodi, tM72ContextBusca& c)
{
    for (const tK1& k : cLlistesK1) {
        if (k.codi != parCodi)
            continue;
        quint16 longitud = k.longDescr;
        // The field length must be known before the table is defined, so the texts are read once
        // here just to measure them.
        if (longitud == 0) {
            QStringList textos;
            for (int n = k.primer; n <= k.ultim; ++n)
                textos << text(c, n);
            longitud = quint16(AmpladaAjustada(textos));
        }
        defineix(c, QString::fromLatin1(k.taula), k.titol, cBlau, QString::fromLatin1(k.clau), k.longClau,
                 QString::fromLatin1(k.descr), longitud);
        QList<QVariantList> files = filesK1(c, k.primer, k.ultim);
        // Descriptions are cut to the field's length, which a fitted list limits to 100 even if a
        // text is longer.
        for (QVariantList& f : files)
            f[1] = f[1].toString().left(longitud);
        OmpleTaulaTemporal(c, files);
        return true;
    }
    for (const tK2& k : cLlistesK2) {
        if (k.codi != parCodi)
            continue;
        defineix(c, QString::fromLatin1(k.taula), k.titol, k.color, QString::fromLatin1(k.clau), k.longClau,
                 QString::fromLatin1(k.descr), k.longDescr);
        // The shorter of the two lengths wins: 10144 could take 100 characters from the text, but
        // its field holds 80.
        QList<QVariantList> files = filesK2(c, k.primer, k.ultim, k.longClauText, k.desDe,
                                            qMin<int>(k.longText, k.longDescr), QString::fromLatin1(k.permesos));
        OmpleTaulaTemporal(c, files);
        return true;
    }
    for (const tK3& k : cLlistesK3) {
        if (k.codi != parCodi)
            continue;
        const QString claus = QString::fromLatin1(k.claus);
        defineix(c, QString::fromLatin1(k.taula), k.titol, k.color, QString::fromLatin1(k.clau), 1,
                 QString::fromLatin1(k.descr), k.longDescr);
        QStringList llista;
        for (QChar ch : claus)
            llista << QString(ch);
        OmpleTaulaTemporal(c, filesK3(c, llista, k.primer));
        return true;
    }
    if (parCodi == 10131) {
        // The modules' epigraphs (TXEPI.xls) come with the modules regime: the list is empty.
        c.Finestra.PosaMostrarF2(false);
        defineix(c, QStringLiteral("EPIGRAFES_MODULOS"), 10000, cBlau, QStringLiteral("EPIGRAFE"), 6,
                 QStringLiteral("DESCRIPCION"), 80);
        OmpleTaulaTemporal(c, {});
        return true;
    }
    if (parCodi == 10145) {
        defineix(c, QStringLiteral("TXCL200"), 0, cBlau, QStringLiteral("CLAVE"), 5, QStringLiteral("DESCRIPCION"), 100);
        // The sheet depends on the exercise: year 2023 looks for NN2023/TXAAE.xls. Without a year
        // in the active control the current one is used.
        const int any = c.Serveis.ControlActiu ? c.Serveis.ControlActiu().Any : 0;
        const QString fitxer =
            RutaFitxerInstallacio(DonaSubcarpetaExercici(any > 0 ? any : QDate::currentDate().year()) + QStringLiteral("TXAAE.xls"));
        OmpleTaulaTemporal(c, CarregaActivitatsXLS(fitxer));
        return true;
    }
    return perceptors(parCodi, c);
}

}  // namespace

// The "TSII" test goes first because those names do not carry the model at a fixed distance from
// the end. An empty result tells the caller to set no condition.
QString ModelDeClasseFinestra(const QString& parClasse)
{
    if (parClasse.startsWith(QLatin1String("TSII"), Qt::CaseInsensitive))
        return QStringLiteral("SII");
    if (parClasse.size() < 5)
        return {};
    return parClasse.right(5).left(3);
}

int AmpladaAjustada(const QStringList& parTextos)
{
    int maxim = 0;
    for (const QString& t : parTextos) {
        const int pos = t.indexOf(u'#');
        // Only what follows the "#" is measured: "A#Renta" counts 5, and a text without "#" counts
        // 0. A longest description of 12 gives 20, one of 45 gives 45 and one of 130 gives 100.
        maxim = qMax(maxim, int(pos < 0 ? 0 : t.size() - pos - 1));
    }
    return qBound(20, maxim, 100);
}

QString DonaSubcarpetaExercici(int parAny)
{
    return QStringLiteral("NN%1/").arg(parAny);
}

QList<QVariantList> CarregaActivitatsXLS(const QString& parFitxer)
{
    QList<QVariantList> files;
    if (parFitxer.isEmpty() || !QFileInfo::exists(parFitxer))
        return files;
    tM72FullaLlegida fulla;
    // The whole sheet is read before the first row is added, so a failed read leaves the list
    // empty and not half filled. Only EM72Error is absorbed; other exceptions reach the caller.
    try {
        fulla = LlegeixPrimeraFulla(parFitxer);
    } catch (const EM72Error&) {
        // An unreadable activities sheet is an empty list, as a missing one.
        return files;
    }
    for (int f = 0; f < fulla.Files(); ++f) {
        const QString clau = fulla.Cella(f, 0).trimmed();
        if (!clau.isEmpty())
            files.append({clau, fulla.Cella(f, 1).trimmed()});
    }
    return files;
}

bool OnConfiguraBuscar(int parCodi, tM72ContextBusca& parContext)
{
    if (empreses(parCodi, parContext))
        return true;
    // The temporary lists dereference DefTaules without looking, so this test has to come before
    // them. Company codes have already been answered and do not depend on it.
    if (!parContext.Serveis.DefTaules)
        return false;
    return llistaTemporal(parCodi, parContext);
}

void InstallaOnConfiguraBuscar()
{
    OnConfiguraBuscarPrograma = OnConfiguraBuscar;
}

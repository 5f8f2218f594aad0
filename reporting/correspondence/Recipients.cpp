/*
 * Works out who a message goes to and whether it can be sent. A fixed map turns a table name into
 * its nine column names, from which a query is built and the record read back by position, so the
 * map, the column list and the reading share one order. Free text and the fields of a definition
 * are searched for e-mail addresses to offer as candidates. Named groups of recipients are loaded
 * from and saved to CORRESPGES, and the rest are small rules on the message: its checks, titles,
 * server port and page. The functions keep no state between calls; what they need comes in as
 * parameters.
 */
#include "Recipients.h"

#include "DbConnection.h"
#include "M72.BD.Estruc.h"
#include "M72.BD.SQL.h"

#include <QRegularExpression>

#include <array>

namespace destinataris {

// One table and its columns, by position. An empty name marks a column the table lacks and must
// stay in its place: a row written with a name left out still compiles, but each later column then
// moves one place forward and is read as the wrong field.
struct FilaMapa {
    const char* Taula;
    std::array<const char*, 9> Camps;
};

// number, name, person, e-mail, fax, address, town, country, language
constexpr FilaMapa cMapaCamps[] = {
    {"TXEMP", {"E_NUMERO", "E_NOMBRE", "E_PERSONA", "E_E_MAIL", "E_TELEFAX", "E_DOMICIL", "E_LOCALID", "E_NOM_PAIS", "E_IDIOMA"}},
    {"PYEMP", {"E_NUMERO", "E_NOMBRE", "E_REPNOMBR", "E_E_MAIL", "E_TELEFAX", "E_DOM_LAB", "E_LOC_LAB", "", "E_IDIOMA"}},
    {"PYTRA", {"T_NUMERO", "T_NOMBRE", "", "T_E_MAIL", "", "T_DOMICILI", "T_LOCALIDA", "", "T_IDIOMA"}},
    {"PYPER", {"P_NUMERO", "P_NOMBRE", "", "P_E_MAIL", "P_TELEFAX", "P_DOMICIL", "P_LOCALIDA", "", "P_IDIOMA"}},
    {"LGSBC", {"S_NUMERO", "S_CONCEPTO", "S_PERSONA", "S_E_MAIL", "S_TELEFAX", "S_DOMICIL", "S_LOCALID", "S_PAIS", "S_IDIOMA"}},
    {"KVCLI", {"C_NUMERO", "C_EMPRESA", "C_PERSONA", "C_E_MAIL", "C_TELEFAX", "C_DOMICIL", "C_LOCALID", "C_PAIS", "C_IDIOMA"}},
    {"KVPCL", {"C_NUMERO", "C_EMPRESA", "C_PERSONA", "C_E_MAIL", "C_TELEFAX", "C_DOMICIL", "C_LOCALID", "C_PAIS", "C_IDIOMA"}},
    {"LMCLI", {"C_NUMERO", "C_NOMBRE", "", "C_E_MAIL", "C_TELEFAX", "C_DOMICIL", "C_LOCALID", "C_PAIS", "C_IDIOMA"}},
    {"KVPRO", {"P_NUMERO", "P_EMPRESA", "P_PERSONA", "P_E_MAIL", "P_TELEFAX", "P_DOMICIL", "P_LOCALID", "P_PAIS", "P_IDIOMA"}},
    {"KVVEN", {"V_NUMERO", "V_NOMBRE", "", "V_E_MAIL", "V_TELEFAX", "V_DOMICIL", "V_LOCALID", "V_PAIS", "V_IDIOMA"}},
    {"LMVEN", {"V_NUMERO", "V_NOMBRE", "V_PERSONA", "V_E_MAIL", "V_TELEFAX", "V_DOMICIL", "V_LOCALID", "V_PAIS", "V_IDIOMA"}},
    {"LMAGE", {"A_NUMERO", "A_NOMBRE", "A_PERSONA", "A_E_MAIL", "A_TELEFAX", "A_DOMICIL", "A_LOCALID", "A_PAIS", "A_IDIOMA"}},
};

// Puts the named fields back into the order of the map. The query's columns and the reading of its
// values both go through this list, so a change of order here must be matched by the indexes in
// LlegeixDestinatari.
QStringList llistaCamps(const tM72CampsDestinatari& parCamps)
{
    return {parCamps.Numero, parCamps.Nom,      parCamps.Persona,   parCamps.EMail, parCamps.Fax,
            parCamps.Domicili, parCamps.Localitat, parCamps.Pais, parCamps.Idioma};
}

// The address around the piece's first "@": bounded by a blank, a ":" or the piece's ends.
QString adrecaDeTros(const QString& parTros)
{
    // The caller passes only pieces that contain a "@". The first one decides: "a@b c@d" gives
    // "a@b" and the second address is left out.
    const qsizetype arroba = parTros.indexOf(u'@');
    qsizetype inici = arroba;
    while (inici > 0 && parTros.at(inici - 1) != u' ' && parTros.at(inici - 1) != u':')
        --inici;
    // The end also stops at ";", which the start need not look for, as the caller has already
    // split the text there. "Mail:a@b home" gives "a@b".
    qsizetype fi = arroba + 1;
    while (fi < parTros.size() && parTros.at(fi) != u' ' && parTros.at(fi) != u':' && parTros.at(fi) != u';')
        ++fi;
    return parTros.mid(inici, fi - inici);
}

QStringList partsDeLlista(const QString& parText)
{
    return parText.split(u'|');
}

}  // namespace destinataris
using namespace destinataris;

QString NomTaulaDestinatari(const QString& parTaules)
{
    // A "|" is looked for first and a "," only when there is none, so "KVCLI|KVPRO" and "KVCLI,x"
    // both give "KVCLI". Text with neither is the name itself, trimmed.
    qsizetype fi = parTaules.indexOf(u'|');
    if (fi < 0)
        fi = parTaules.indexOf(u',');
    return (fi < 0 ? parTaules : parTaules.left(fi)).trimmed();
}

tM72CampsDestinatari CampsDestinatari(const QString& parTaula)
{
    const QString taula = NomTaulaDestinatari(parTaula);
    // The match ignores case. A table outside the map falls through to a record of empty names,
    // and callers recognise it by its empty Numero or EMail.
    for (const FilaMapa& fila : cMapaCamps) {
        if (taula.compare(QLatin1String(fila.Taula), Qt::CaseInsensitive) != 0)
            continue;
        const auto camp = [&](int i) { return QString::fromLatin1(fila.Camps[size_t(i)]); };
        return {camp(0), camp(1), camp(2), camp(3), camp(4), camp(5), camp(6), camp(7), camp(8)};
    }
    return {};
}

QString SQLBuscaDestinatari(const QString& parTaula, int parNumIdioma)
{
    const tM72CampsDestinatari camps = CampsDestinatari(parTaula);
    if (camps.Numero.isEmpty())
        return {};
    QStringList columnes = llistaCamps(camps);
    // A missing column is selected as a quoted blank so that the row still has nine values at
    // fixed positions. PYTRA, for example, reads T_NUMERO,T_NOMBRE,' ',T_E_MAIL,'
    // ',T_DOMICILI,T_LOCALIDA,' ',T_IDIOMA. The loop stops before the language, whose substitute
    // is a number.
    for (qsizetype i = 0; i < columnes.size() - 1; ++i)
        if (columnes.at(i).isEmpty())
            columnes[i] = QStringLiteral("' '");
    if (columnes.last().isEmpty())
        columnes.last() = QString::number(parNumIdioma);
    // The table name is joined into the text as received, but only after it has matched the map.
    // The recipient's number travels as the parameter par1, which the caller must bind.
    return QStringLiteral("SELECT ") + columnes.join(u',') + QStringLiteral(" FROM ") + NomTaulaDestinatari(parTaula)
           + QStringLiteral(" WHERE ") + camps.Numero + QStringLiteral("=:par1");
}

std::optional<tM72DadesDestinatari> LlegeixDestinatari(DbConnection& parConnexio, const QString& parTaula,
                                                     const QString& parNumero, int parNumIdioma)
{
    // A number that does not parse, or a table outside the map, ends with no record before any
    // query is opened.
    bool esNumero = false;
    const qlonglong numero = parNumero.trimmed().toLongLong(&esNumero);
    const QString sql = SQLBuscaDestinatari(parTaula, parNumIdioma);
    if (!esNumero || sql.isEmpty())
        return std::nullopt;
    auto query = parConnexio.Open(sql, DbParams({{QStringLiteral("par1"), numero}}));
    if (!query->Next())
        return std::nullopt;
    // A field the table lacks was read as a quoted blank, and stays one.
    const QStringList camps = llistaCamps(CampsDestinatari(parTaula));
    const auto text = [&](int i) {
        return camps.at(i).isEmpty() ? QStringLiteral(" ") : WithoutTrailingBlanks(query->Value(i).toString());
    };
    // The language is the one numeric field, so it starts at 0 and is filled in separately. A
    // blank or non-numeric value leaves it at 0.
    tM72DadesDestinatari dades{text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(7), 0};
    dades.Idioma = query->Value(8).toString().trimmed().toInt();
    return dades;
}

// Languages 1 and 2 have their own text and higher ones share a single text. Zero or a negative
// language gives -1, meaning no text.
int TexteIdiomaDestinatari(int parIdioma)
{
    if (parIdioma == 1)
        return 976;
    if (parIdioma == 2)
        return 977;
    if (parIdioma > 2)
        return 975;
    return -1;
}

// Any address that is not blank selects e-mail; its form is not looked at here. ComprovaMissatge
// is where a missing "@" is refused.
tM72CorrespondenciaTipusEnviament MediDestinatari(const QString& parEMail)
{
    return parEMail.trimmed().isEmpty() ? teCarta : teEMail;
}

QString ExtreuAdrecesEMail(const QString& parText)
{
    QString text = parText;
    // Blanks before a line break do not belong to the address before them.
    static const QRegularExpression blancsAbansDeSalt(QStringLiteral(" +(?=\r|\n)"));
    text.remove(blancsAbansDeSalt);
    QString adreces;
    // Pieces without a "@" are dropped and the others reduced to their address. " a@b; tel 5;
    // c@d." becomes "a@b;c@d.;" here, and "a@b;c@d" after the two cuts below.
    for (const QString& tros : (text + u';').split(u';')) {
        if (tros.contains(u'@'))
            adreces += adrecaDeTros(tros) + u';';
    }
    if (adreces.endsWith(u';'))
        adreces.chop(1);
    // The separator has to go first, or the full stop that closes a sentence would not be the last
    // character. Only the last address loses its full stop.
    if (adreces.endsWith(u'.'))
        adreces.chop(1);
    return adreces;
}

QList<tM72CandidatEMail> CandidatsEMail(const tM72DefinicioCamps& parCamps, const QString& parCampEMail,
                                        const QString& parTitolCampEMail,
                                        const std::function<QString(const QString&)>& parValor)
{
    QList<tM72CandidatEMail> candidats;
    QStringList oferts;
    // Offers a text's addresses as one candidate, which may hold several joined by ";". Repeats
    // are found by comparing that whole string, case included, so "a@b" and "a@b;c@d" are both
    // kept.
    const auto afegeix = [&](const QString& parCamp, const QString& parText, bool parComprovaRepetit) {
        const QString adreces = ExtreuAdrecesEMail(parText);
        if (!adreces.contains(u'@') || (parComprovaRepetit && oferts.contains(adreces)))
            return;
        candidats.append({parCamp, adreces});
        oferts.append(adreces);
    };
    // The known mail field goes first, under its title instead of its field name. If the loop
    // below meets the same field again, its addresses are dropped as a repeat.
    if (!parCampEMail.isEmpty() && parCamps.IndexOf(parCampEMail) >= 0)
        afegeix(parTitolCampEMail, parValor(parCampEMail), false);
    // Character fields count only from NumCampsNoExtra on and when longer than 9, while memo
    // fields count at any position. A memo is taken line by line, so each line with an address
    // becomes a candidate of its own.
    for (int i = 0; i < parCamps.Count(); ++i) {
        const tM72DefinicioCamp& camp = *parCamps[i];
        if (i >= parCamps.NumCampsNoExtra && camp.Tipus == tCaracter && camp.Longitud > 9)
            afegeix(camp.NomCamp, parValor(camp.NomCamp), true);
        else if (camp.Tipus == tMemorandum)
            for (const QString& linia : parValor(camp.NomCamp).split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
                afegeix(camp.NomCamp, linia, true);
    }
    return candidats;
}

QList<tM72CampEMailSerie> CampsEMailSerie(const QString& parTaula, const tM72DefinicioCamps* parCamps,
                                          const QString& parTitolCampEMail)
{
    QList<tM72CampEMailSerie> camps;
    const QString campMapa = CampsDestinatari(parTaula).EMail;
    if (!campMapa.isEmpty())
        camps.append({parTitolCampEMail, campMapa});
    // Without a field definition, only the mapped mail column can be offered.
    if (!parCamps)
        return camps;
    for (int i = parCamps->NumCampsNoExtra; i < parCamps->Count(); ++i) {
        const tM72DefinicioCamp& camp = *(*parCamps)[i];
        if (camp.Tipus == tCaracter && camp.Longitud > 10)
            camps.append({camp.NomCamp, camp.NomCamp});
    }
    return camps;
}

QString tM72TipusDestinatariSerie::Taula() const
{
    const qsizetype coma = Valor.indexOf(u',');
    return (coma < 0 ? Valor : Valor.left(coma)).trimmed();
}

QList<tM72TipusDestinatariSerie> TipusDestinatarisSerie(const QString& parTitols, const QString& parValors,
                                                        const QString& parAssumptes, const QString& parInformes)
{
    // Splitting an empty text gives one empty part, so without this exit a blank setting would
    // produce one untitled type.
    QList<tM72TipusDestinatariSerie> tipus;
    if (parTitols.isEmpty())
        return tipus;
    const QStringList valors = partsDeLlista(parValors);
    const QStringList assumptes = partsDeLlista(parAssumptes);
    const QStringList informes = partsDeLlista(parInformes);
    const QStringList titols = partsDeLlista(parTitols);
    // The titles set how many types there are. value() gives an empty text past the end of a
    // shorter list: titles "A|B|C" with values "x|y" leave the third type without a value. Extra
    // values are ignored.
    for (qsizetype i = 0; i < titols.size(); ++i)
        tipus.append({titols.at(i), valors.value(i), assumptes.value(i).trimmed(), informes.value(i).trimmed()});
    return tipus;
}

int IndexTipusDestinatari(const QList<tM72TipusDestinatariSerie>& parTipus, const QString& parValor)
{
    // Compares the whole Valor exactly, including what follows its comma, and not just the table.
    // The first of several equal values wins.
    for (qsizetype i = 0; i < parTipus.size(); ++i)
        if (parTipus.at(i).Valor == parValor)
            return int(i);
    return -1;
}

std::optional<tM72GrupCorrespondencia> CarregaGrupCorrespondencia(DbConnection& parConnexio, const QString& parUsuari,
                                                                  int parGrup)
{
    auto query = parConnexio.Open(QStringLiteral("SELECT G_NOMBRE,G_DESTINO,G_CONDIC,G_ASUNTO,G_CAMPO\r\n"
                                                 "FROM CORRESPGES\r\n"
                                                 "WHERE (G_USUARIO=:G_USUARIO) AND (G_GRUPO=:G_GRUPO)"),
                                  DbParams({{QStringLiteral("G_USUARIO"), parUsuari}, {QStringLiteral("G_GRUPO"), parGrup}}));
    if (!query->Next())
        return std::nullopt;
    const auto text = [&](int i) { return WithoutTrailingBlanks(query->Value(i).toString()); };
    return tM72GrupCorrespondencia{parUsuari, parGrup, text(0), text(1), text(2), text(3), text(4)};
}

void DesaGrupCorrespondencia(DbConnection& parConnexio, const tM72GrupCorrespondencia& parGrup)
{
    const tM72Opcions valors = DbParams({{QStringLiteral("G_USUARIO"), parGrup.Usuari},
                                         {QStringLiteral("G_GRUPO"), parGrup.Grup},
                                         {QStringLiteral("G_NOMBRE"), parGrup.Nom},
                                         {QStringLiteral("G_DESTINO"), parGrup.Desti},
                                         {QStringLiteral("G_CONDIC"), ConverteixDatesSQL(parGrup.Condicions)},
                                         {QStringLiteral("G_ASUNTO"), parGrup.Assumpte},
                                         {QStringLiteral("G_CAMPO"), parGrup.Camp}});
    // Inserts first and updates only when the engine refuses. This relies on the table rejecting a
    // second row for the same user and group; otherwise each save would add another. Both
    // statements share the same values, and the bare throw passes on the insertion's error.
    try {
        parConnexio.ExecSQL(QStringLiteral("INSERT INTO CORRESPGES \r\n"
                                           "(G_USUARIO,G_GRUPO,G_NOMBRE,G_DESTINO,G_CONDIC,G_ASUNTO,G_CAMPO)\r\n"
                                           "VALUES (:G_USUARIO,:G_GRUPO,:G_NOMBRE,:G_DESTINO,:G_CONDIC,:G_ASUNTO,:G_CAMPO)"),
                            valors);
    } catch (const DbEngineError&) {
        const qint64 files = parConnexio.ExecSQL(
            QStringLiteral("UPDATE CORRESPGES \r\n"
                           "SET G_NOMBRE=:G_NOMBRE,G_DESTINO=:G_DESTINO,G_CONDIC=:G_CONDIC,G_ASUNTO=:G_ASUNTO,G_CAMPO=:G_CAMPO \r\n"
                           "WHERE (G_USUARIO=:G_USUARIO) AND (G_GRUPO=:G_GRUPO)"),
            valors);
        // No row to update: the insertion failed for another reason (an unknown user, a value
        // too long), which the user must see.
        if (files == 0)
            throw;
    }
}

tM72ResultatComprovacio ComprovaMissatge(const tM72MissatgeAComprovar& parMissatge)
{
    // The tests run in order and the first failure is the one reported, with its text number and
    // the control concerned. Attachments alone are enough of a message, but an e-mail still needs
    // a subject.
    if (!parMissatge.TeAdjunts && parMissatge.MissatgeBuit)
        return {963, ccMissatge};
    if (parMissatge.Medi == teEMail && parMissatge.Assumpte.trimmed().isEmpty())
        return {964, ccAssumpte};
    // A serial mailing is exempt because its addresses come from the recipients, not from this
    // field.
    if (!parMissatge.EnvioEnSerie && parMissatge.Medi == teEMail && !parMissatge.EMail.contains(u'@'))
        return {966, ccEMail};
    return {};
}

bool TeCompteSMTP(const QString& parServidor, const QString& parUsuari, const QString& parClau)
{
    return !parServidor.trimmed().isEmpty() && !parUsuari.trimmed().isEmpty() && !parClau.trimmed().isEmpty();
}

bool ServidorSMTPSegur(const QString& parServidor)
{
    // Takes the text between the first and second colon, so "host:465" gives "465". A server
    // written without a port gives an empty text and the answer is false.
    const QString port = parServidor.section(u':', 1, 1).trimmed();
    return port == QStringLiteral("465") || port == QStringLiteral("587");
}

int TitolPaginaEnvios(bool parEnvioEnSerie, tM72CorrespondenciaTipusEnviament parMedi)
{
    if (parEnvioEnSerie)
        return parMedi == teEMail ? 970 : 968;
    return parMedi == teEMail ? 949 : 951;
}

rtf::PageSetup PaginaMissatge(tM72CorrespondenciaTipusEnviament parMedi, int parPuntsPerPolzada)
{
    rtf::PageSetup pagina;
    // A resolution of zero or less falls back to 96, which also keeps the division below from
    // dividing by zero.
    const int ppp = parPuntsPerPolzada > 0 ? parPuntsPerPolzada : 96;
    // Converts the mail's width from pixels to 1440ths of an inch; adding half of ppp rounds to
    // the nearest unit. At 96 dots per inch, 600 pixels give 9000. Other media take the fixed
    // width.
    pagina.PaperWidth = parMedi == teEMail ? (DonaAmpladaMissatgeHTML() * 1440 + ppp / 2) / ppp : 11906;
    pagina.PaperHeight = 16838;
    pagina.MarginLeft = pagina.MarginRight = pagina.MarginTop = pagina.MarginBottom = 0;
    pagina.MarginHeader = pagina.MarginFooter = 0;
    return pagina;
}

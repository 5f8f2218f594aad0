// The widget-free rules of the old mail, fax and letter window.

#include "M61MAILT.Regles.h"

#include <QRegularExpression>

// Empty until a program assigns it. Calling an empty std::function throws, so a caller has to test
// it first.
std::function<void(TM61FitxersExtra&)> OnFitxersDestinataris;

namespace {

// One row pairs a table name with the names of its recipient fields.
struct M61MailtFilaCamps {
    const char* Taula;
    TM61CampsDestinatari Camps;
};

const QList<M61MailtFilaCamps>& M61MailtTaulaCamps()
{
    // The arguments follow the member order of TM61CampsDestinatari: number, name, person, e-mail,
    // fax, address, town, country, language. All are strings, so reordering the struct would shift
    // the names without a compile error. An empty text means that the table lacks the field.
    auto fila = [](const char* t, const char* n, const char* nom, const char* p, const char* e, const char* f,
                   const char* d, const char* l, const char* pa, const char* i) {
        return M61MailtFilaCamps { t, { QString::fromLatin1(n), QString::fromLatin1(nom), QString::fromLatin1(p),
                                        QString::fromLatin1(e), QString::fromLatin1(f), QString::fromLatin1(d),
                                        QString::fromLatin1(l), QString::fromLatin1(pa), QString::fromLatin1(i) } };
    };
    static const QList<M61MailtFilaCamps> taula {
        fila("KVCLI", "C_NUMERO", "C_EMPRESA", "C_PERSONA", "C_E_MAIL", "C_TELEFAX", "C_DOMICIL", "C_LOCALID", "C_PAIS", "C_IDIOMA"),
        fila("KVPCL", "C_NUMERO", "C_EMPRESA", "C_PERSONA", "C_E_MAIL", "C_TELEFAX", "C_DOMICIL", "C_LOCALID", "C_PAIS", "C_IDIOMA"),
        fila("KVPRO", "P_NUMERO", "P_EMPRESA", "P_PERSONA", "P_E_MAIL", "P_TELEFAX", "P_DOMICIL", "P_LOCALID", "", "P_IDIOMA"),
        fila("KVVEN", "V_NUMERO", "V_NOMBRE", "", "V_E_MAIL", "V_TELEFAX", "V_DOMICIL", "V_LOCALID", "V_PAIS", "V_IDIOMA"),
        fila("KV347", "F_NUMERO", "F_EMPRESA", "F_PERSONA", "F_E_MAIL", "F_TELEFAX", "F_DOMICIL", "F_LOCALID", "F_PAIS", "F_IDIOMA"),
        fila("LMCLI", "C_NUMERO", "C_NOMBRE", "", "C_E_MAIL", "C_TELEFAX", "C_DOMICIL", "C_LOCALID", "C_PAIS", "C_IDIOMA"),
        fila("LMAGE", "A_NUMERO", "A_NOMBRE", "A_PERSONA", "A_E_MAIL", "A_TELEFAX", "A_DOMICIL", "A_LOCALID", "A_PAIS", "A_IDIOMA"),
        fila("LMVEN", "V_NUMERO", "V_NOMBRE", "V_PERSONA", "V_E_MAIL", "V_TELEFAX", "V_DOMICIL", "V_LOCALID", "V_PAIS", "V_IDIOMA"),
        fila("VQCOP", "P_NUMERO", "P_NOMBRE", "P_NOM_ENV", "P_E_MAIL", "", "P_DOM_ENV", "P_LOC_ENV", "P_PAIS", "P_IDIOMA"),
        fila("VQSBC", "S_NUMERO", "S_CONCEPTO", "S_PERSONA", "S_E_MAIL", "S_TELEFAX", "S_DOMICIL", "S_LOCALID", "S_PAIS", "S_IDIOMA"),
        fila("PYEMP", "E_NUMERO", "E_NOMBRE", "E_REPNOMBR", "E_E_MAIL", "E_TELEFAX", "E_DOM_LAB", "E_LOC_LAB", "", "E_IDIOMA"),
        fila("PYTRA", "T_NUMERO", "T_NOMBRE", "", "T_E_MAIL", "", "T_DOMICILI", "T_LOCALIDA", "", "T_IDIOMA"),
        fila("PYPER", "P_NUMERO", "P_NOMBRE", "", "P_E_MAIL", "P_TELEFAX", "P_DOMICIL", "P_LOCALIDA", "", "P_IDIOMA"),
        fila("PY145", "F_NUMERO", "F_EMPRESA", "F_PERSONA", "F_E_MAIL", "F_TELEFAX", "F_DOMICIL", "F_LOCALID", "", "F_IDIOMA"),
        fila("LGSBC", "S_NUMERO", "S_CONCEPTO", "S_PERSONA", "S_E_MAIL", "S_TELEFAX", "S_DOMICIL", "S_LOCALID", "S_PAIS", "S_IDIOMA"),
        fila("TXEMP", "E_NUMERO", "E_NOMBRE", "E_PERSONA", "E_E_MAIL", "E_TELEFAX", "E_DOMICIL", "E_LOCALID", "E_NOM_PAIS", "E_IDIOMA"),
        fila("NXUSP", "NUM_USUAR", "EMP_USUAR", "NOM_USUAR", "E_M_USUAR", "FAX_USUAR", "DOM_USUAR", "LOC_USUAR", "", "IDI_USUAR"),
    };
    return taula;
}

// True when the name holds one of the parts anywhere. Case counts, so callers pass upper-case
// names.
bool M61MailtConteAlgun(const QString& parNom, std::initializer_list<const char*> parParts)
{
    for (const char* part : parParts)
        if (parNom.contains(QLatin1String(part)))
            return true;
    return false;
}

// Compares whole names, for short words such as "FAX" or "MAIL" that would match too many fields
// as parts.
bool M61MailtEsAlgun(const QString& parNom, std::initializer_list<const char*> parNoms)
{
    for (const char* nom : parNoms)
        if (parNom == QLatin1String(nom))
            return true;
    return false;
}

}  // namespace

int DonaFamiliaPrograma(const QString& parPrograma)
{
    // Blanks and case are levelled first, so " korva7 " also gives 0.
    const QString p = parPrograma.trimmed().toUpper();
    if (p == u"KORVA7")
        return 0;
    if (p == u"SILVEX7")
        return 1;
    if (p == u"LEDGA7" || p == u"PLEXORA7")
        return 3;
    if (p == u"BORKA7")
        return 4;
    if (p == u"SALARO7")
        return 5;
    if (p == u"LUMIA7" || p == u"ZENTA7")
        return 6;
    if (p == u"TAXORA7")
        return 7;
    if (p == u"NORDIX7")
        return 8;
    if (p == u"QUELDA7")
        return 9;
    // An unknown program is no error: family 2 gets the same tables as family 1.
    return 2;
}

QStringList TaulesDestinatarisFamilia(int parFamilia, bool parClientsPotencials, const QString& parTaulaPrograma)
{
    // The order of each list matters, because FontPerNumero answers with a position in it counted
    // from 1. KVPCL is therefore appended last, where it moves no other table: in family 0 it
    // becomes source 4.
    QStringList taules;
    switch (parFamilia) {
    case 0:
        taules = { QStringLiteral("KVCLI"), QStringLiteral("KVPRO"), QStringLiteral("KVVEN") };
        if (parClientsPotencials)
            taules << QStringLiteral("KVPCL");
        break;
    case 1:
    case 2:
        taules = { QStringLiteral("KVCLI"), QStringLiteral("KVVEN") };
        if (parClientsPotencials)
            taules << QStringLiteral("KVPCL");
        break;
    case 3: taules = { QStringLiteral("LGSBC") }; break;
    case 4: taules = { QStringLiteral("VQCOP"), QStringLiteral("VQSBC") }; break;
    case 5: taules = { QStringLiteral("PYEMP"), QStringLiteral("PYTRA"), QStringLiteral("PYPER") }; break;
    case 6: taules = { QStringLiteral("LMCLI"), QStringLiteral("LMAGE"), QStringLiteral("LMVEN") }; break;
    case 7: taules = { QStringLiteral("TXEMP") }; break;
    // This family holds KVPCL whatever parClientsPotencials says, as its third source.
    case 8: taules = { QStringLiteral("KVCLI"), QStringLiteral("NXUSP"), QStringLiteral("KVPCL") }; break;
    case 9:
        // Without a program table the list stays empty, as it does for an unknown family.
        if (!parTaulaPrograma.isEmpty())
            taules = { parTaulaPrograma };
        break;
    default: break;
    }
    return taules;
}

TM61CampsDestinatari CampsDestinatariTaula(const QString& parTaula)
{
    // The name must match a row exactly once trimmed and in upper case; otherwise all the field
    // names come back empty.
    const QString taula = parTaula.trimmed().toUpper();
    for (const M61MailtFilaCamps& fila : M61MailtTaulaCamps())
        if (taula == QLatin1String(fila.Taula))
            return fila.Camps;
    return {};
}

TM61CampsDestinatari CampsDestinatariPerNom(const QList<TM61CampTaula>& parCamps)
{
    TM61CampsDestinatari camps;
    for (int i = 0; i < parCamps.size(); ++i) {
        const QString nom = parCamps[i].Nom.trimmed().toUpper();
        // The first two fields are taken by position and never tested by name, so a table must
        // start with its number and its name.
        if (i == 0) {
            camps.Numero = nom;
            continue;
        }
        if (i == 1) {
            camps.Nom = nom;
            continue;
        }
        // The first branch that matches takes the field, and a later field of the same kind
        // replaces an earlier one. The parts are cut short to cover variants: "_LOCALID" also
        // finds T_LOCALIDA. A PAIS field counts only when longer than 14, so one of size 3 is
        // passed over.
        if (M61MailtConteAlgun(nom, { "_PERSONA", "_NOM_ENV", "_REPNOMBR", "NOM_USUAR" }))
            camps.Persona = nom;
        else if (M61MailtConteAlgun(nom, { "_DOMICIL", "_DOM_ENV", "_DOM_LAB", "DOM_USUAR" }))
            camps.Domicili = nom;
        else if (M61MailtConteAlgun(nom, { "_LOCALID", "_LOC_ENV", "_LOC_LAB", "LOC_USUAR" }))
            camps.Localitat = nom;
        else if (nom.contains(u"PAIS") && parCamps[i].Mida > 14)
            camps.Pais = nom;
        else if (M61MailtConteAlgun(nom, { "_TELEFAX", "FAX_USUAR" }) || M61MailtEsAlgun(nom, { "FAX", "TELEFAX" }))
            camps.Fax = nom;
        else if (M61MailtConteAlgun(nom, { "_E_MAIL", "E_M_USUAR" }) || M61MailtEsAlgun(nom, { "MAIL", "EMAIL", "E_MAIL" }))
            camps.EMail = nom;
        else if (M61MailtConteAlgun(nom, { "_IDIOMA", "IDI_USUAR" }))
            camps.Idioma = nom;
    }
    // This is checked after the loop because the e-mail field may come after the others.
    if (camps.EMail.isEmpty()) {
        camps.Persona.clear();
        camps.Domicili.clear();
        camps.Localitat.clear();
        camps.Pais.clear();
        camps.Fax.clear();
        camps.Idioma.clear();
    }
    return camps;
}

QString CampObservacionsTaula(const QString& parTaula, bool parVersioPosterior03C)
{
    static const QList<QPair<const char*, const char*>> taula {
        { "KVCLI", "C_OBSERVAC" }, { "KVPRO", "P_OBSERVAC" }, { "KVVEN", "V_OBSERVAC" },
        { "KVCLI_D", "C_COMENTAR" }, { "KVPCL_D", "C_COMENTAR" }, { "KVPRO_D", "P_COMENTAR" },
        { "KVVEN_D", "V_COMENTAR" }, { "LMCLI", "C_OBSERVAC" }, { "LMAGE", "A_OBSERVAC" },
        { "LMVEN", "V_OBSERVAC" }, { "VQCOP", "P_OBSERVAC" }, { "VQSBC", "S_OBSERVAC" },
        { "PYEMP", "E_COMENTAR" }, { "PYTRA", "T_COMENTAR" }, { "PYPER", "P_COMENTAR" },
        { "LGSBC", "S_COMENTAR" }, { "TXEMP", "E_COMENTAR" }, { "NXUSP", "" }, { "OBSERVAC", "COMENTAR" },
    };
    QString nom = parTaula.trimmed().toUpper();
    // The suffix selects another row: KVCLI gives C_OBSERVAC without the flag and, as KVCLI_D,
    // C_COMENTAR with it. KVPCL has only a "_D" row, so without the flag it gives an empty name.
    if (nom.startsWith(u"KV") && parVersioPosterior03C)
        nom += QStringLiteral("_D");
    for (const auto& fila : taula)
        if (nom == QLatin1String(fila.first))
            return QString::fromLatin1(fila.second);
    return {};
}

// Module and table must both match, so KVCLI under another module has no link. In each definition
// the key field belongs to the linked table and the master field to the recipient table: a KVCLI
// row finds its KVVEN row by C_NUM_VEN against V_NUMERO.
TM61EnllacTaula EnllacTaulaDestinataris(const QString& parModul, const QString& parTaula)
{
    const QString modul = parModul.toUpper();
    const QString taula = parTaula.trimmed().toUpper();
    auto enllac = [](const char* t, const char* tag, const char* clau, const char* mestre) {
        return TM61EnllacTaula { QString::fromLatin1(t), QString::fromLatin1(tag), QString::fromLatin1(clau),
                                 QString::fromLatin1(mestre) };
    };
    if (modul == u"KV" && (taula == u"KVCLI" || taula == u"KVPCL"))
        return enllac("KVVEN", "TAG1", "V_NUMERO", "C_NUM_VEN");
    if (modul == u"LM" && taula == u"LMCLI")
        return enllac("LMVEN", "TAG1", "V_NUMERO", "C_NUM_VEN");
    if (modul == u"LM" && taula == u"LMAGE")
        return enllac("LMVEN", "TAG1", "V_NUMERO", "A_NUM_VEN");
    if (modul == u"PY" && taula == u"PYTRA")
        return enllac("PYEMP", "TAG1", "E_NUMERO", "T_NUMEMP");
    if (modul == u"PY" && taula == u"PYPER")
        return enllac("PYEMP", "TAG1", "E_NUMERO", "P_NUMEMP");
    // These two tables link to each other over the same pair of fields, with key and master
    // exchanged and a different tag for each direction.
    if (modul == u"VQ" && taula == u"VQSBC")
        return enllac("VQCOP", "TAG1", "P_NUMERO", "S_PROPIET");
    if (modul == u"VQ" && taula == u"VQCOP")
        return enllac("VQSBC", "TAG3", "S_PROPIET", "P_NUMERO");
    return {};
}

TM61EnllacTaula LlegeixDefinicioEnllac(const QString& parDefinicio)
{
    // Missing parts leave their members empty and parts after the fourth are ignored. An empty
    // text gives an empty table name, for which Buit() is true.
    const QStringList parts = parDefinicio.split(QChar(0));
    TM61EnllacTaula enllac;
    if (parts.size() > 0)
        enllac.Taula = parts[0].trimmed();
    if (parts.size() > 1)
        enllac.Tag = parts[1].trimmed();
    if (parts.size() > 2)
        enllac.CampClau = parts[2].trimmed();
    if (parts.size() > 3)
        enllac.CampMestre = parts[3].trimmed();
    return enllac;
}

QString ExtreuAdrecesEMailM61(const QString& parText)
{
    QString text = parText;
    text.replace(QRegularExpression(QStringLiteral("[ \\t]+(\\r?\\n)")), QStringLiteral("\\1"));
    // Each piece between semicolons gives one address at most, the one around its first "@";
    // pieces without "@" are dropped.
    const QStringList peces = (text + QLatin1Char(';')).split(QLatin1Char(';'));
    QStringList adreces;
    // Only blanks, colons and semicolons delimit an address.
    auto esDelimitadorInici = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char(':'); };
    auto esDelimitadorFinal = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char(':') || c == QLatin1Char(';');
    };
    for (const QString& peca : peces) {
        const int arroba = peca.indexOf(QLatin1Char('@'));
        if (arroba < 0)
            continue;
        // Both ends grow outwards from the "@". In "Mail:a@b" the "@" is at 6, the start stops at
        // 5 after the colon, the end reaches 8, and the result is "a@b".
        int inici = arroba;
        while (inici > 0 && !esDelimitadorInici(peca[inici - 1]))
            --inici;
        int final = arroba + 1;
        while (final < peca.size() && !esDelimitadorFinal(peca[final]))
            ++final;
        adreces << peca.mid(inici, final - inici);
    }
    QString resultat = adreces.join(QLatin1Char(';'));
    while (resultat.endsWith(QLatin1Char(';')))
        resultat.chop(1);
    // This works on the joined text, so a full stop closing a sentence is removed from the last
    // address only.
    if (resultat.endsWith(QLatin1Char('.')))
        resultat.chop(1);
    return resultat;
}

QString NomesDigitsIComes(const QString& parText)
{
    QString digits;
    // The range is written out because QChar::isDigit also accepts the digits of other scripts.
    // "(12) 3-4,5" gives "1234,5".
    for (QChar c : parText)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(','))
            digits += c;
    return digits;
}

bool EsEMailRefusat(const QString& parEMail)
{
    return parEMail.trimmed().startsWith(QLatin1Char('-'));
}

// The result is 0 for e-mail, 1 for fax and 2 for letter, the codes that EstatControlsMail and
// TitolsMitja read. With nothing filled in, it is 0.
quint8 DonaMitjaPerDefecte(const TM61DadesMitja& parDades)
{
    const bool email = !parDades.EMail.trimmed().isEmpty();
    const bool fax = !parDades.Fax.trimmed().isEmpty();
    const bool adreca = !parDades.Domicili.trimmed().isEmpty() || !parDades.Localitat.trimmed().isEmpty();
    // Fax can be proposed only when all four flags hold. A recipient with "-" before the e-mail
    // then gets fax if there is a number, and 0 if there is none.
    if (parDades.Incrustada && parDades.SpoolFax && parDades.CarpetaSpool && parDades.SpoolDisponible) {
        if (!fax && !email && adreca)
            return 2;
        if (email && !EsEMailRefusat(parDades.EMail))
            return 0;
        if (fax)
            return 1;
        return 0;
    }
    // Without the fax route a filled e-mail field is enough for 0, and the postal address counts
    // only when that field is blank.
    if (email)
        return 0;
    if (adreca)
        return 2;
    return 0;
}

// The cycle is 0, 1, 2 and back to 0, or 0, 2, 0 when fax is not possible. A value above 2 moves
// on as 0 does.
quint8 SeguentMitjaCorreuFax(quint8 parMedi, const TM61DadesMitja& parDades)
{
    if (parMedi == 1)
        return 2;
    if (parMedi == 2)
        return 0;
    const bool faxPossible = parDades.Incrustada && parDades.SpoolFax && parDades.CarpetaSpool && parDades.SpoolDisponible;
    return faxPossible ? 1 : 2;
}

quint8 FontPerNumero(const QString& parNumero, const TM61DadesFontNumero& parDades)
{
    bool esNumero = false;
    const qint64 numero = parNumero.trimmed().toLongLong(&esNumero);
    // A text that is not a whole number, an empty one included, keeps the current source.
    if (!esNumero)
        return parDades.Font;
    const qint64 absolut = numero < 0 ? -numero : numero;
    const QString programa = parDades.Programa.trimmed().toUpper();
    if (programa == u"NORDIX7") {
        // The signed number is compared here, so every negative one gives source 1. With
        // prospective clients starting at 50000, 9999 gives 1, 10000 gives 2 and 50000 gives 3.
        if (numero <= 9999)
            return 1;
        if (!parDades.ClientsPotencials)
            return 2;
        // A first prospective number below 10000 would fall in the range of source 1, so it is
        // ignored and source 2 stays.
        if (parDades.PrimerClientPotencial < 10000)
            return 2;
        return absolut < parDades.PrimerClientPotencial ? 2 : 3;
    }
    // Only sources 1 and 4 replace each other here; suppliers and sellers, 2 and 3, keep theirs.
    // The sign is dropped: with a first prospective number of 50000, -60000 typed in source 1
    // moves to source 4.
    if (programa == u"KORVA7" && parDades.ClientsPotencials && parDades.PrimerClientPotencial > 9999) {
        if (parDades.Font == 1 && absolut >= parDades.PrimerClientPotencial)
            return 4;
        if (parDades.Font == 4 && absolut < parDades.PrimerClientPotencial)
            return 1;
    }
    return parDades.Font;
}

int TextEtiquetaEmpresa(const QString& parTaula)
{
    const QString taula = parTaula.trimmed().toUpper();
    return (taula == u"LMCLI" || taula == u"VQCOP") ? 1301 : 1302;
}

QString NomEtiquetaTaula(const QString& parTextTaula)
{
    // "KVCLI Clientes|x" gives "Clientes": the part before "|" loses its first word. A caption
    // without a blank gives an empty label. Trimming comes before the cut, so extra blanks use
    // none of the 25 characters.
    QString caption = parTextTaula.section(QLatin1Char('|'), 0, 0);
    const int blanc = caption.indexOf(QLatin1Char(' '));
    caption = blanc < 0 ? QString() : caption.mid(blanc).trimmed();
    return caption.left(25);
}

QString TaulaFitxerExtra(const QString& parCodi, const QString& parModul)
{
    const QString codi = parCodi.trimmed();
    // With module "KV", "05CLI" gives "KVCLI": the two digits make way for the module code and
    // three letters follow. Any other code is already a table name.
    if (codi.size() >= 2 && codi[0].isDigit() && codi[1].isDigit())
        return parModul + codi.mid(2, 3);
    return codi;
}

QString CodiGrupFitxerExtra(const QString& parCodi)
{
    const QString codi = parCodi.trimmed();
    // The counterpart of TaulaFitxerExtra: "05CLI" is stored as "05", while a plain "KVCLI" loses
    // its first two letters and is stored as "CLI".
    if (codi.size() >= 2 && codi[0].isDigit() && codi[1].isDigit())
        return codi.left(2);
    return codi.mid(2, 3);
}

QStringList TaulesEnllacadesFitxerExtra(const QString& parLlista, int parMaxim)
{
    QStringList taules;
    for (const QString& nom : parLlista.split(QChar(0))) {
        const QString net = nom.trimmed();
        // Stopping at the first empty name, rather than skipping it, means that names after a gap
        // are not read.
        if (net.isEmpty() || taules.size() >= parMaxim)
            break;
        taules << net;
    }
    return taules;
}

QStringList DefinicionsEnllacosFitxerExtra(const QStringList& parTaules, const QString& parDefinicions)
{
    // One empty entry is made per table, so definition i stays beside table i even when another
    // table has no definition.
    QStringList definicions(parTaules.size());
    QString resta = parDefinicions;
    // Going backwards lets each definition end where the next one starts. For KVVEN and KVCLI, the
    // text from the last "KVCLI" on goes to slot 1 and is cut off, and KVVEN is then sought in
    // what is left. A table that is not found cuts nothing.
    for (int i = parTaules.size() - 1; i >= 0; --i) {
        const int pos = resta.lastIndexOf(parTaules[i].left(5));
        if (pos < 0)
            continue;
        definicions[i] = resta.mid(pos).trimmed();
        resta = resta.left(pos);
    }
    return definicions;
}

bool EsTipusPaquetMail(quint8 parTipus)
{
    return (parTipus >= 2 && parTipus <= 6) || (parTipus >= 8 && parTipus <= 10);
}

// Works only from the data passed in and touches no control. The order of the steps matters, since
// later flags use earlier ones: BotoAdjunt needs EditAdjunts, CRMOcult needs CRMActiu, Confirmacio
// needs Enviament and F3 needs BotoAdjunt.
TM61EstatControlsMail EstatControlsMail(const TM61DadesControlsMail& d)
{
    TM61EstatControlsMail e;
    const bool paquet = EsTipusPaquetMail(d.Tipus);
    const quint8 a = d.CodiFocus;
    // A medium above 2 sets none of the three, unlike in TitolsMitja, where it counts as 0.
    const bool email = d.Medi == 0, fax = d.Medi == 1, carta = d.Medi == 2;
    e.EditAdjunts = !paquet;
    // E-mail allows adding to existing attachments; fax and letter offer the button only while
    // there are none.
    e.BotoAdjunt = e.EditAdjunts && d.CaixaAdjuntsBaixa && (email || d.AdjuntsBuits);
    e.SeleccioCarta = d.Serie && carta;
    e.SeleccioFax = d.Serie && fax;
    e.Enviament = d.Incrustada;
    e.CRMVisible = d.ProgramaCRM && !paquet;
    // The CRM control can be visible without being active: visibility asks only for the program
    // and a kind that is not a package, while activity also needs a number, an available CRM and
    // no company agenda.
    e.CRMActiu = d.ProgramaCRM && !d.AgendaEmpresa && !paquet && d.NumeroAmbValor && d.CRMDisponible;
    e.CRMOcult = !e.CRMActiu;
    e.Confirmacio = e.Enviament && d.SpoolAmbConfirmacio && email;
    e.ControlsSerie = d.Serie;
    e.CampEMailSerie = d.Serie && email;
    e.ControlsDestinatari = !d.Serie;
    // Off only for the first source of families 5 and 6, which are PYEMP and LMCLI.
    e.PersonaActiva = !(d.FontDestinataris == 1 && (d.FamiliaPrograma == 6 || d.FamiliaPrograma == 5));
    e.ControlsAdreca = carta && !d.Serie;
    e.ControlsCorreuFax = !d.Serie && !carta;
    // An extra recipient file removes the subject in a series only; for a single recipient that
    // flag is not looked at.
    e.Assumpte = d.Serie ? (!paquet && !d.FitxerExtra) : !paquet;
    e.NomGrup = d.GrupAmbNumero;
    e.F2 = a == 15;
    // Each bracket belongs to one focus code or pair, and 0 and 4 need nothing more. Code 9, for
    // example, needs e-mail as the medium and a number filled in.
    e.F3 = ((a == 5 || a == 6) && d.EmpresaOberta) || (a == 13 && e.BotoAdjunt && (email || d.AdjuntsBuits))
        || (a == 15 && e.BotoAdjunt) || (a == 21 && d.Tipus == 0 && e.BotoAdjunt) || a == 0 || a == 4
        || (a == 9 && email && !d.NumeroBuit);
    // At code 21 the spool folder decides: with one, every kind except a package may finish;
    // without one, only a letter may. At code 5 the number matters only when the window is
    // embedded.
    if (a == 21)
        e.FIN = (d.CarpetaSpool && !paquet) || (!d.CarpetaSpool && carta);
    else if (a == 5 && d.Incrustada)
        e.FIN = !d.NumeroBuit;
    else
        e.FIN = true;
    e.INI = true;
    // Code 21 accepts even while Fresc is set; elsewhere Fresc must be false, and code 15 never
    // accepts.
    e.Aceptar = a == 21 || (!d.Fresc && a != 15);
    const bool codiBotons = a == 0 || a == 5 || a == 13 || a == 21;
    e.CorreuFax = !paquet && codiBotons;
    // Needs both the folder and an available spool, besides an open company and one of the four
    // focus codes above.
    e.EnviosSerie = d.CarpetaSpool && d.SpoolDisponible && !paquet && d.EmpresaOberta && codiBotons;
    e.AddrEMail = email;
    e.Fax = fax;
    e.NomPais = carta;
    e.BotoConfigurar = carta;
    e.EinesIncrustada = d.Incrustada;
    e.DEL = a == 21 || (a == 13 && d.AdjuntSeleccionat);
    // Only code 21 changes the hints of INI, Aceptar and FIN; the other codes keep the struct's
    // defaults 101, 100 and 132. At 21 a fax series with a spool folder gets FIN hint 268, and a
    // single letter that is not a package gets 266.
    if (a == 21) {
        e.HintINI = 169;
        e.HintAceptar = (!paquet && (d.CarpetaSpool || !email)) ? 105 : 246;
        if (paquet)
            e.HintFIN = 132;
        else if (d.Serie && d.CarpetaSpool)
            e.HintFIN = email ? 267 : (fax ? 268 : 269);
        else
            e.HintFIN = (!d.Serie && carta) ? 266 : 246;
        e.HintF3 = 1490;
    } else {
        e.HintF3 = a == 13 ? 1490 : 94;
    }
    return e;
}

TM61TitolsMitja TitolsMitja(quint8 parMedi, bool parSerie, bool parPropietariFora)
{
    TM61TitolsMitja t;
    // A medium above 2 counts as 0, which keeps the sums below within three consecutive texts.
    const int medi = parMedi > 2 ? 0 : parMedi;
    if (parSerie) {
        t.Context = 16650;
        t.Titol1 = 1318;
        // In a series the medium moves to the second title: a letter gives 1318 and 1317. For a
        // single recipient it is in the first, so a fax gives 1313 and no second title.
        t.Titol2 = 1315 + medi;
        t.TextSerie = parPropietariFora ? 1489 : 1371;
        t.LletraSerie = QLatin1Char('I');
    } else {
        t.Context = 16600;
        t.Titol1 = 1312 + medi;
        t.Titol2 = 0;
        t.TextSerie = parPropietariFora ? 1488 : 1370;
        t.LletraSerie = QLatin1Char('S');
    }
    return t;
}

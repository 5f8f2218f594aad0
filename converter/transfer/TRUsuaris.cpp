/*
 * Fills USUARIOS from the old users table, one new row per distinct user code, through an INSERT
 * executed in batches. The columns are chosen first: same-named fields, then the rows of a static
 * table that fit the program code, then a fixed tail worked out here. Each value is written by
 * parameter number, so the code that fills a record must walk these three groups in the order in
 * which the statement was built. The conversion functions are pure text rules that know nothing of
 * the database; the anonymous helpers join them to the open record. Progress and a request to stop
 * are looked at between batches, while window messages also run after each password.
 */
#include "TRUsuaris.h"

#include "DbConnection.h"
#include "DbMetadata.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "PasswordHash.h"
#include "TRCopiaTaula.h"
#include "TRDadesComunes.h"
#include "TREMPL.Regles.h"
#include "TRTRAR.Regles.h"

#include <optional>

namespace {

// How a column of USUARIOS is worked out from its old field.
enum class tTRValorUsuari {
    // Goes by the old field's own type and the shared conversion. The other rules read the field
    // as text, except Copies when it keeps the old number.
    Igual,        // the table copy's conversion of the old field
    Clau,         // the password's stored form
    Icones,       // the tiles with the program code's pairs
    IconesZP,     // the tiles with the pairs of module ZP
    Color,        // ConverteixColor with the row's default
    FormatPARX,
    FormatPARP,
    FormatVendes,
    Copies,       // the old copies when the format's fifth character is "G", else 3
    Port,         // a four-character COM or LPT port is no printer name: empty
    PortAmbCodi,  // empty without the label printer's code, else the port rule
    FormatEtiquetes,
    FormatNomina,
};

// The modules a column is meant for. It is compared with the program code in ColumnaDelModul, so a
// new value here needs its case there, or its columns are left out of the statement.
enum class tTRModulsUsuari { Tots, LG, SegonaImpressora, KV, SVDU, DU, PY };

// One rule of the static table: which new column is filled, from which old field, for which
// modules and how. Columna and CampAntic may be the same name, and the field still belongs here
// when its value changes or when it is meant for some modules alone. The last two members serve a
// few rules and keep their defaults otherwise.
struct tTRColumnaUsuari {
    const char* Columna;
    const char* CampAntic;
    tTRModulsUsuari Moduls;
    tTRValorUsuari Valor;
    quint32 Color = 0;           // Color: the default
    const char* Referencia = "";  // Copies: the format field; PortAmbCodi: the code field
};

// In the order of the statement; for SV and DU each format is followed by its copies.
constexpr tTRColumnaUsuari kColumnesUsuari[] = {
    {"U_CLAVE", "U_CLAVE", tTRModulsUsuari::Tots, tTRValorUsuari::Clau},
    {"U_U_FECHA", "U_FECHA", tTRModulsUsuari::Tots, tTRValorUsuari::Igual},
    {"U_CAM_FECHA", "U_CAM_FE", tTRModulsUsuari::Tots, tTRValorUsuari::Igual},
    {"U_ICONOS", "U_ICONOS", tTRModulsUsuari::Tots, tTRValorUsuari::Icones},
    {"U_ICONOS_M", "U_ICONOS_M", tTRModulsUsuari::LG, tTRValorUsuari::IconesZP},
    {"U_CACOL_TX", "U_CACOL_TX", tTRModulsUsuari::Tots, tTRValorUsuari::Color, 0xFF000008u},
    {"U_CACOL_FO", "U_CACOL_FO", tTRModulsUsuari::Tots, tTRValorUsuari::Color, 0xFF000005u},
    {"U_CICOL_TX", "U_CICOL_TX", tTRModulsUsuari::Tots, tTRValorUsuari::Color, 0xFF000008u},
    {"U_CICOL_FO", "U_CICOL_FO", tTRModulsUsuari::Tots, tTRValorUsuari::Color, 0x00E1FFFFu},
    {"U_SMTP_S", "U_S_SMTP", tTRModulsUsuari::Tots, tTRValorUsuari::Igual},
    {"U_SMTP_U", "U_U_SMTP", tTRModulsUsuari::Tots, tTRValorUsuari::Igual},
    {"U_SMTP_C", "U_CL_SMTP", tTRModulsUsuari::Tots, tTRValorUsuari::Igual},
    {"U_POP3_S", "U_S_POP3", tTRModulsUsuari::Tots, tTRValorUsuari::Igual},
    {"U_POP3_U", "U_U_POP3", tTRModulsUsuari::Tots, tTRValorUsuari::Igual},
    {"U_POP3_C", "U_CL_POP3", tTRModulsUsuari::Tots, tTRValorUsuari::Igual},
    {"U_I_NOMBRE", "U_NOMIMP", tTRModulsUsuari::Tots, tTRValorUsuari::Igual},
    {"U_I_COLOR", "U_IM_COL", tTRModulsUsuari::Tots, tTRValorUsuari::Igual},
    {"U_I_IDIOMA", "U_IDLIS", tTRModulsUsuari::Tots, tTRValorUsuari::Igual},
    {"U_I_MEMBR", "U_MEMBR", tTRModulsUsuari::Tots, tTRValorUsuari::Igual},
    {"U_I_PAUTA", "U_PAUTA", tTRModulsUsuari::Tots, tTRValorUsuari::Igual},
    {"U_I_NOMBRE_2", "U_NOMIMP_2", tTRModulsUsuari::SegonaImpressora, tTRValorUsuari::Igual},
    {"U_I_COLOR_2", "U_IM_COL_2", tTRModulsUsuari::SegonaImpressora, tTRValorUsuari::Igual},
    {"U_I_IDIOMA_2", "U_IDLIS_2", tTRModulsUsuari::SegonaImpressora, tTRValorUsuari::Igual},
    {"U_I_MEMBR_2", "U_MEMBR_2", tTRModulsUsuari::SegonaImpressora, tTRValorUsuari::Igual},
    {"U_I_PAUTA_2", "U_PAUTA_2", tTRModulsUsuari::SegonaImpressora, tTRValorUsuari::Igual},
    {"U_FMTPARX", "U_FMTPARX", tTRModulsUsuari::KV, tTRValorUsuari::FormatPARX},
    {"U_FMTPARP", "U_FMTPARP", tTRModulsUsuari::KV, tTRValorUsuari::FormatPARP},
    {"U_FMTVETK", "U_FMTVETK", tTRModulsUsuari::SVDU, tTRValorUsuari::FormatVendes},
    {"U_FVETK_I", "U_FVETK_I", tTRModulsUsuari::SVDU, tTRValorUsuari::Copies, 0, "U_FMTVETK"},
    {"U_FMTVTCA", "U_FMTVTCA", tTRModulsUsuari::SVDU, tTRValorUsuari::FormatVendes},
    {"U_FVTCA_I", "U_FVTCA_I", tTRModulsUsuari::SVDU, tTRValorUsuari::Copies, 0, "U_FMTVTCA"},
    {"U_FMTVTCF", "U_FMTVTCF", tTRModulsUsuari::SVDU, tTRValorUsuari::FormatVendes},
    {"U_FVTCF_I", "U_FVTCF_I", tTRModulsUsuari::SVDU, tTRValorUsuari::Copies, 0, "U_FMTVTCF"},
    {"U_FMTTPMC", "U_FMTTPMC", tTRModulsUsuari::SVDU, tTRValorUsuari::FormatVendes},
    {"U_FTPMC_I", "U_FTPMC_I", tTRModulsUsuari::SVDU, tTRValorUsuari::Copies, 0, "U_FMTTPMC"},
    {"U_FMTTPVX", "U_FMTTPVX", tTRModulsUsuari::SVDU, tTRValorUsuari::FormatVendes},
    {"U_FTPVX_I", "U_FTPVX_I", tTRModulsUsuari::SVDU, tTRValorUsuari::Copies, 0, "U_FMTTPVX"},
    {"U_FMTTPVZ", "U_FMTTPVZ", tTRModulsUsuari::SVDU, tTRValorUsuari::FormatVendes},
    {"U_FTPVZ_I", "U_FTPVZ_I", tTRModulsUsuari::SVDU, tTRValorUsuari::Copies, 0, "U_FMTTPVZ"},
    {"U_I_NOMBRE_3", "U_IMT_POR", tTRModulsUsuari::SVDU, tTRValorUsuari::Port},
    {"U_I_ELA1", "U_IM1_POR", tTRModulsUsuari::DU, tTRValorUsuari::PortAmbCodi, 0, "U_IM1_COD"},
    {"U_I_ELA2", "U_IM2_POR", tTRModulsUsuari::DU, tTRValorUsuari::PortAmbCodi, 0, "U_IM2_COD"},
    {"U_I_ELA3", "U_IM3_POR", tTRModulsUsuari::DU, tTRValorUsuari::PortAmbCodi, 0, "U_IM3_COD"},
    {"U_FMTELA1", "U_FMTIM1", tTRModulsUsuari::DU, tTRValorUsuari::FormatEtiquetes},
    {"U_FMTELA2", "U_FMTIM2", tTRModulsUsuari::DU, tTRValorUsuari::FormatEtiquetes},
    {"U_FMTELA3", "U_FMTIM3", tTRModulsUsuari::DU, tTRValorUsuari::FormatEtiquetes},
    {"U_FMTRECR", "U_FMTRERN", tTRModulsUsuari::PY, tTRValorUsuari::FormatNomina},
    {"U_FMTRECC", "U_FMTCHQN", tTRModulsUsuari::PY, tTRValorUsuari::FormatNomina},
    {"U_FRECC_I", "U_FCHEQ_I", tTRModulsUsuari::PY, tTRValorUsuari::Igual},
    {"U_FRECC_B", "U_FCHEQ_B", tTRModulsUsuari::PY, tTRValorUsuari::Igual},
    {"U_FMTCFLC", "U_FMTCFLC", tTRModulsUsuari::PY, tTRValorUsuari::FormatNomina},
};

// The columns the step completes itself, after the others.
const QStringList& ColumnesCompletades()
{
    // The order is a contract with PosaColumnesCompletades, which writes by position.
    // U_I_BANDEJA_2 must stay last, because ColumnesUsuari removes the last entry for modules
    // without a second printer. These names are not checked against the new table, so USUARIOS
    // must have them.
    static const QStringList columnes{QStringLiteral("U_SUPER"),     QStringLiteral("U_IDIOMA"),
                                      QStringLiteral("U_DISCEMP"),   QStringLiteral("U_DISCDUP"),
                                      QStringLiteral("U_U_EMPRESA"), QStringLiteral("U_U_EJERCICIO"),
                                      QStringLiteral("U_I_BANDEJA"), QStringLiteral("U_I_BANDEJA_2")};
    return columnes;
}

// Decides by module alone; ColumnesUsuari also asks that both the new column and the old field
// exist.
bool ColumnaDelModul(tTRModulsUsuari parModuls, const QString& parModul)
{
    switch (parModuls) {
    case tTRModulsUsuari::Tots: return true;
    case tTRModulsUsuari::LG: return parModul == QLatin1String("LG");
    case tTRModulsUsuari::SegonaImpressora: return TeSegonaImpressora(parModul);
    case tTRModulsUsuari::KV: return parModul == QLatin1String("KV");
    case tTRModulsUsuari::SVDU: return parModul == QLatin1String("SV") || parModul == QLatin1String("DU");
    case tTRModulsUsuari::DU: return parModul == QLatin1String("DU");
    case tTRModulsUsuari::PY: return parModul == QLatin1String("PY");
    }
    // Reached for a value outside the cases above; the column is then left out.
    return false;
}

// The four characters at positions 2 to 5 replaced by their new form, the rest from position 6
// kept up to parMida characters in all.
QString ConverteixCodiFormat(const QString& parCodi, const QList<std::pair<QStringList, QString>>& parCanvis, int parMida)
{
    // Position 2 is index 1: in "MVETG01" the key is "VETG", and the result is "M" + "VETK" + "01"
    // = "MVETK01".
    const QString clau = parCodi.mid(1, 4);
    for (const auto& [antics, nou] : parCanvis)
        if (antics.contains(clau))
            return (parCodi.left(1) + nou + parCodi.mid(5)).left(parMida);
    // A code without a matching key comes back whole: the cut to parMida applies to replaced codes
    // alone.
    return parCodi;
}

// Expects text already trimmed, since the length counts. "COM1" and "LPT2" match, while a
// printer's name such as "COMEDOR" does not, as it has more than four characters.
bool EsPortImpressora(const QString& parValor)
{
    return parValor.size() == 4 && (parValor.startsWith(QLatin1String("COM")) || parValor.startsWith(QLatin1String("LPT")));
}

// One old user's record as the statement reads it.
class tTRFilaUsuari {
public:
    // The field names are read once here, so the table must already be open. Table and statement
    // are held by reference and must outlive this object, which always shows the record the table
    // stands on.
    tTRFilaUsuari(TM61Taula& parTaula, tTRConsultaLot& parConsulta)
        : fTaula(parTaula), fConsulta(parConsulta), fCamps(parTaula.FieldNames())
    {
    }

    // A field the old table lacks reads as empty text instead of raising, so callers can ask for
    // fields that some old tables do not have.
    QString Text(const char* parCamp) const
    {
        const int camp = fCamps.indexOf(QLatin1String(parCamp), 0);
        return camp >= 0 ? fTaula.FieldByName(fCamps.at(camp)).AsString() : QString();
    }
    bool Te(const char* parCamp) const { return fCamps.contains(QLatin1String(parCamp)); }
    // The old field through the table copy's conversion; NULL when the old table lacks it.
    void Igual(const QString& parCamp, int parParametre, int parFila)
    {
        // The position in the name list doubles as the field's index in the table, which is what
        // AssignaParametreCamp takes.
        const int camp = fCamps.indexOf(parCamp);
        if (camp < 0)
            fConsulta.PosaValor(parParametre, parFila, QVariant());
        else
            AssignaParametreCamp(fTaula, camp, fConsulta, parParametre, parFila);
    }
    void Posa(int parParametre, int parFila, const QVariant& parValor) { fConsulta.PosaValor(parParametre, parFila, parValor); }

private:
    TM61Taula& fTaula;
    tTRConsultaLot& fConsulta;
    QStringList fCamps;
};

// The year of the user's last company from its module's settings table; none on any error.
std::optional<int> ExerciciDarreraEmpresa(const QString& parPrograma, const QString& parSubdirectori,
                                         const QString& parEmpresa)
{
    // The settings of a user's last company may be gone or unreadable. That must not stop the
    // transfer of the user, so a failure here becomes "no year" and the caller writes zeros.
    try {
        // These three programs read the settings of KV: for SV the table name is "KVINI" followed
        // by the normalized company code, not "SVINI".
        const bool ambKV = parPrograma == QLatin1String("NX") || parPrograma == QLatin1String("DU")
                           || parPrograma == QLatin1String("SV");
        TM61Taula ini;
        ObreTaulaAntigaSenseIndex(ini, AbsolutitzaRuta(parSubdirectori),
                                  (ambKV ? QStringLiteral("KV") : parPrograma) + QStringLiteral("INI")
                                      + m61::NormalitzaCodiEmpresa(parEmpresa));
        // An opened table with no record has no year to give.
        if (ini.Eof())
            return std::nullopt;
        // LG takes the year from a start date, the others from a field that already holds the year
        // as a number.
        if (parPrograma == QLatin1String("LG"))
            return ini.FieldByName(QStringLiteral("I_INI_EJER")).AsDate().year();
        return static_cast<int>(ini.FieldByName(QStringLiteral("I_EJERCIC")).AsInteger());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// Decides two things that must agree: whether the second printer's converted columns enter the
// statement, and whether its tray column stays among the completed ones.
bool TeSegonaImpressora(const QString& parModul)
{
    static const QStringList moduls{QStringLiteral("KV"), QStringLiteral("SV"), QStringLiteral("DU"),
                                    QStringLiteral("NX"), QStringLiteral("PY"), QStringLiteral("LM")};
    return moduls.contains(parModul);
}

// The text is read as two leading characters followed by two-character option numbers. With the
// pair 5 to 7, "AB0512" becomes "AB0712": "05" is replaced, and "12", having no pair, stays.
QString ConverteixIconesUsuari(const QList<tTRParellaOpcio>& parParelles, const QString& parText)
{
    // Without pairs the whole layout is dropped, not kept, so a module with no conversion gives
    // its users an empty value.
    if (parParelles.isEmpty())
        return QString();
    QString resultat = parText.left(2);
    // Steps over whole groups; a single character left at the end is not copied.
    for (qsizetype posicio = 2; posicio + 2 <= parText.size(); posicio += 2) {
        const QString grup = parText.mid(posicio, 2);
        bool esNumero = false;
        const int opcio = grup.toInt(&esNumero);
        QString nou = grup;
        // The old number is compared, never the new one, and the first matching pair ends the
        // search. With pairs 5 to 7 and 7 to 9, "05" therefore gives "07" and is not carried on to
        // "09". Groups that are no number stay as they are.
        if (esNumero)
            for (const tTRParellaOpcio& parella : parParelles)
                if (parella.Antiga == opcio) {
                    // Padded to two digits so that later groups keep their positions; new option
                    // numbers must stay below 100 for this to hold.
                    nou = QStringLiteral("%1").arg(parella.Nova, 2, 10, QLatin1Char('0'));
                    break;
                }
        resultat += nou;
    }
    return resultat;
}

// Empty stands for the default colour, both for a blank field and for one equal to the column's
// default. Any other value loses its first two characters: "00C0DCC0" gives "C0DCC0".
QString ConverteixColor(const QString& parText, quint32 parColorPerDefecte)
{
    if (parText.trimmed().isEmpty())
        return QString();
    // The default is written as the eight upper-case hexadecimal digits the old text is compared
    // with. The zero padding matters: 0x00E1FFFF must read "00E1FFFF", as "E1FFFF" would never
    // match.
    const QString perDefecte = QStringLiteral("%1").arg(parColorPerDefecte, 8, 16, QLatin1Char('0')).toUpper();
    if (parText == perDefecte)
        return QString();
    return parText.mid(2, 6);
}

// The whole code must match, unlike the rules that replace four characters inside it, so any other
// code passes unchanged.
QString ConverteixFormatPARX(const QString& parCodi)
{
    return parCodi == QLatin1String("MPACC01") ? QStringLiteral("MPARX01") : parCodi;
}

QString ConverteixFormatPARP(const QString& parCodi)
{
    return parCodi == QLatin1String("MPACC02") ? QStringLiteral("MPARP01") : parCodi;
}

// Several old keys may lead to one new key: "MTCXK01" and "MTCXG01" both become "MTPVX01". A
// replaced code is cut to 21 characters. The new keys are not old keys of another entry, so
// converting a converted code changes nothing.
QString ConverteixFormatVendes(const QString& parCodi)
{
    static const QList<std::pair<QStringList, QString>> canvis{
        {{QStringLiteral("VETG")}, QStringLiteral("VETK")},
        {{QStringLiteral("VEAG"), QStringLiteral("VEAT")}, QStringLiteral("VTCA")},
        {{QStringLiteral("VEFG"), QStringLiteral("VEFT")}, QStringLiteral("VTCF")},
        {{QStringLiteral("TPMG")}, QStringLiteral("TPMC")},
        {{QStringLiteral("TCXK"), QStringLiteral("TCXG")}, QStringLiteral("TPVX")},
        {{QStringLiteral("TCZK"), QStringLiteral("TCZG")}, QStringLiteral("TPVZ")}};
    return ConverteixCodiFormat(parCodi, canvis, 21);
}

// The key's last letter or digit picks the label format: "XVETD05" becomes "XELA105". A replaced
// code may be up to 100 characters long, against 21 for the sales and payroll codes.
QString ConverteixFormatEtiquetes(const QString& parCodi)
{
    static const QList<std::pair<QStringList, QString>> canvis{
        {{QStringLiteral("VETC"), QStringLiteral("VETD")}, QStringLiteral("ELA1")},
        {{QStringLiteral("VETB"), QStringLiteral("VETA")}, QStringLiteral("ELA2")},
        {{QStringLiteral("VET3"), QStringLiteral("VET4")}, QStringLiteral("ELA3")}};
    return ConverteixCodiFormat(parCodi, canvis, 100);
}

// Serves the three payroll format columns with one list, since the key inside the code tells them
// apart: "MRERN01" becomes "MRECR01".
QString ConverteixFormatNomina(const QString& parCodi)
{
    static const QList<std::pair<QStringList, QString>> canvis{{{QStringLiteral("RERN")}, QStringLiteral("RECR")},
                                                               {{QStringLiteral("RECN")}, QStringLiteral("RECC")},
                                                               {{QStringLiteral("FLCO")}, QStringLiteral("CFLC")}};
    return ConverteixCodiFormat(parCodi, canvis, 21);
}

// Takes the enciphered text exactly as stored and trims after deciphering, because trimming first
// could remove part of the cipher text. The hash is made of the trimmed, lower-case password, so a
// check against it has to prepare the typed text in the same way.
QString ClauUsuariTraspassada(const QString& parClauAntiga)
{
    const QString clau = m61::DesxifraClau(parClauAntiga).trimmed().toLower();
    // A user without a password gets an empty value, not the hash of an empty text.
    return clau.isEmpty() ? QString() : DonaHashClauUsuari(clau);
}

namespace {

// The tile pairs of the program code's module and, for LG, those of module ZP.
struct tTRParellesUsuari {
    // Either list may be empty, and ConverteixIconesUsuari then returns empty text for its column.
    QList<tTRParellaOpcio> Programa, ZP;
};

// Asked once per run, not per user, as the pairs depend on the program code alone. ZP is filled
// for LG only, the one module whose statement has the column that uses it. With no conversion
// procedure set, both lists stay empty.
tTRParellesUsuari ParellesUsuari(const QString& parPrograma)
{
    tTRParellesUsuari parelles;
    if (ProcedureConversioIcones) {
        ProcedureConversioIcones(parPrograma, parelles.Programa);
        if (parPrograma == QLatin1String("LG"))
            ProcedureConversioIcones(QStringLiteral("ZP"), parelles.ZP);
    }
    return parelles;
}

// The statement's columns: first the old fields whose names stayed, in the old table's order
// (the user code first); then those named otherwise or converted, for the program code's
// module (a field the old table lacks leaves its column to the column's default); last the
// completed ones.
struct tTRColumnesUsuari {
    // Totes gives the parameter numbers: with 10 names in CampsIguals and 30 in Convertides, the
    // converted columns are parameters 10 to 39 and the completed ones start at 40. Convertides
    // points into the static table, so its pointers stay valid.
    QStringList Totes, CampsIguals;
    QList<const tTRColumnaUsuari*> Convertides;
};

tTRColumnesUsuari ColumnesUsuari(TM61Taula& parAntiga, DbConnection& parConnexio, const QString& parPrograma)
{
    // The new names are put in upper case and then compared exactly, so an old field matches when
    // its own name is in upper case.
    QStringList columnesNoves;
    for (const DbColumnInfo& columna : DbTableColumns(parConnexio, QStringLiteral("USUARIOS")))
        columnesNoves << columna.Name.toUpper();
    // U_FMTRECR is a new column filled from U_FMTRERN. An old field already called U_FMTRECR must
    // not be copied by name, or the column could appear twice in the INSERT.
    QStringList campsNomenats{QStringLiteral("U_FMTRECR")};
    // Old fields are excluded for every module, not just the ones the rule is meant for.
    // U_FMTPARX, for instance, is converted for KV and is not copied raw for the others.
    for (const tTRColumnaUsuari& columna : kColumnesUsuari)
        campsNomenats << QLatin1String(columna.CampAntic);
    tTRColumnesUsuari columnes;
    const QStringList campsAntics = parAntiga.FieldNames();
    // A field present in both tables, with no rule and not completed later, is copied under its
    // own name.
    for (const QString& camp : campsAntics)
        if (!campsNomenats.contains(camp) && !ColumnesCompletades().contains(camp) && columnesNoves.contains(camp)) {
            columnes.Totes << camp;
            columnes.CampsIguals << camp;
        }
    // The order of the static table is kept here, and TraspassaUsuaris later walks Convertides in
    // that same order.
    for (const tTRColumnaUsuari& columna : kColumnesUsuari)
        if (ColumnaDelModul(columna.Moduls, parPrograma) && columnesNoves.contains(QLatin1String(columna.Columna))
            && campsAntics.contains(QLatin1String(columna.CampAntic))) {
            columnes.Totes << QLatin1String(columna.Columna);
            columnes.Convertides << &columna;
        }
    QStringList completades = ColumnesCompletades();
    // Drops U_I_BANDEJA_2. PosaColumnesCompletades needs no such test, because it fills trays up
    // to the number of parameters.
    if (!TeSegonaImpressora(parPrograma))
        completades.removeLast();
    columnes.Totes << completades;
    return columnes;
}

// The converted column's value for the record, into row parLinia of parameter parParametre.
void PosaColumnaConvertida(tTRFilaUsuari& parFila, const tTRColumnaUsuari& parColumna, const tTRParellesUsuari& parParelles,
                           int parParametre, int parLinia)
{
    // The trimmed text suits codes and colours. Rules that need the field as stored, such as the
    // password and a kept printer name, read it again.
    const QString antic = parFila.Text(parColumna.CampAntic).trimmed();
    switch (parColumna.Valor) {
    case tTRValorUsuari::Igual: parFila.Igual(QLatin1String(parColumna.CampAntic), parParametre, parLinia); break;
    case tTRValorUsuari::Clau:
        parFila.Posa(parParametre, parLinia, ClauUsuariTraspassada(parFila.Text(parColumna.CampAntic)));
        break;
    case tTRValorUsuari::Icones: parFila.Posa(parParametre, parLinia, ConverteixIconesUsuari(parParelles.Programa, antic)); break;
    case tTRValorUsuari::IconesZP: parFila.Posa(parParametre, parLinia, ConverteixIconesUsuari(parParelles.ZP, antic)); break;
    case tTRValorUsuari::Color: parFila.Posa(parParametre, parLinia, ConverteixColor(antic, parColumna.Color)); break;
    case tTRValorUsuari::FormatPARX: parFila.Posa(parParametre, parLinia, ConverteixFormatPARX(antic)); break;
    case tTRValorUsuari::FormatPARP: parFila.Posa(parParametre, parLinia, ConverteixFormatPARP(antic)); break;
    case tTRValorUsuari::FormatVendes: parFila.Posa(parParametre, parLinia, ConverteixFormatVendes(antic)); break;
    case tTRValorUsuari::FormatEtiquetes: parFila.Posa(parParametre, parLinia, ConverteixFormatEtiquetes(antic)); break;
    case tTRValorUsuari::FormatNomina: parFila.Posa(parParametre, parLinia, ConverteixFormatNomina(antic)); break;
    case tTRValorUsuari::Copies:
        // Looks at the old format code, not the converted one, where the "G" is already gone:
        // "MVETG01" keeps the user's copies, while "MVETK01" gives 3. A missing format field reads
        // as empty and also gives 3.
        if (parFila.Text(parColumna.Referencia).mid(4, 1) == QLatin1String("G"))
            parFila.Igual(QLatin1String(parColumna.CampAntic), parParametre, parLinia);
        else
            parFila.Posa(parParametre, parLinia, 3);
        break;
    case tTRValorUsuari::Port:
        // The test uses the trimmed text, but a real printer name is written as it was stored.
        parFila.Posa(parParametre, parLinia, EsPortImpressora(antic) ? QString() : parFila.Text(parColumna.CampAntic));
        break;
    case tTRValorUsuari::PortAmbCodi:
        // Without a code in the reference field the label printer counts as not set up, whatever
        // its port field holds.
        parFila.Posa(parParametre, parLinia,
                     parFila.Text(parColumna.Referencia).trimmed().isEmpty() || EsPortImpressora(antic)
                         ? QString()
                         : parFila.Text(parColumna.CampAntic));
        break;
    }
}

// The completed columns of the user parCodi from parametre on: supervisor, language, the two
// discs, the last company and its year (when its settings are read), the trays.
void PosaColumnesCompletades(tTRFilaUsuari& parFila, const QString& parPrograma, const QString& parCodi, int parParametre,
                             int parTotalParametres, int parLinia)
{
    const QString empresa = parFila.Text("U_EMPRESA").trimmed();
    // A user with no last company skips the settings table altogether, since there is no code to
    // build its name from.
    const std::optional<int> exercici =
        empresa.isEmpty() ? std::nullopt : ExerciciDarreraEmpresa(parPrograma, parFila.Text("U_SUBDAT").trimmed(), empresa);
    int parametre = parParametre;
    // The user whose code is exactly "X" becomes supervisor; everyone else gets NULL. From here
    // on, each line writes the next name of ColumnesCompletades, so lines and names must be moved
    // together.
    parFila.Posa(parametre++, parLinia, parCodi == QLatin1String("X") ? QVariant(QStringLiteral("S")) : QVariant());
    // Text that is no number, or a field the old table lacks, gives language 0.
    parFila.Posa(parametre++, parLinia, parFila.Text("U_IDPROG").trimmed().toInt());
    parFila.Posa(parametre++, parLinia, QStringLiteral("C"));
    parFila.Posa(parametre++, parLinia, QStringLiteral("C"));
    // Company and year go together: when the year could not be read the company is also 0, so a
    // user is not left pointing at a company whose settings were not found.
    parFila.Posa(parametre++, parLinia, exercici ? empresa.toInt() : 0);
    parFila.Posa(parametre++, parLinia, exercici.value_or(0));
    // One or two trays remain here, depending on the second printer, and each gets 0.
    while (parametre < parTotalParametres)
        parFila.Posa(parametre++, parLinia, 0);
}

}  // namespace

// Reads the old table once from start to end. Of several records with the same code the first
// wins, and skipped records still count as read for the progress. The caller's connection must
// already have USUARIOS, whose columns decide the statement.
void TraspassaUsuaris(tTRFinestraTraspas& parFinestra, const QString& parPrograma, DbConnection& parConnexio)
{
    const tTRParellesUsuari parelles = ParellesUsuari(parPrograma);
    TM61Taula antiga;
    ObreTaulaAntigaSenseIndex(antiga, M61GLOB->CarpetaArrel, DonaNomTaulaUsuaris(parPrograma));
    const int total = TotalRegistresPas(antiga);
    const tTRColumnesUsuari columnes = ColumnesUsuari(antiga, parConnexio, parPrograma);
    const int totalParametres = static_cast<int>(columnes.Totes.size());
    // One parameter per name in Totes, in that order; every row must fill them all before the
    // batch is executed.
    tTRConsultaLot consulta(parConnexio, SentenciaInsercio(QStringLiteral("USUARIOS"), columnes.Totes), totalParametres);
    tTRFilaUsuari fila(antiga, consulta);
    QStringList escrits;
    int pendents = 0, llegits = 0;
    while (!antiga.Eof()) {
        ++llegits;
        // Trimming and upper case come before the duplicate test, so " ana" and "ANA" are one
        // user.
        const QString codi = fila.Text("U_CODIGO").trimmed().toUpper();
        // Records with the code "Ç" or none are passed over, as are codes already taken in this
        // run.
        if (codi != QStringLiteral("Ç") && !codi.isEmpty() && !escrits.contains(codi)) {
            escrits << codi;
            int parametre = 0;
            for (const QString& camp : columnes.CampsIguals) {
                // The normalized code is stored in place of the raw field, so that the new row
                // holds the same text the duplicate test used. This relies on U_CODIGO being the
                // first copied field.
                if (parametre == 0 && camp == QLatin1String("U_CODIGO"))
                    fila.Posa(parametre, pendents, codi);
                else
                    fila.Igual(camp, parametre, pendents);
                ++parametre;
            }
            for (const tTRColumnaUsuari* columna : columnes.Convertides) {
                PosaColumnaConvertida(fila, *columna, parelles, parametre++, pendents);
                // A password's hash takes a while: the window keeps answering meanwhile.
                if (columna->Valor == tTRValorUsuari::Clau)
                    parFinestra.ProcessaMissatges();
            }
            PosaColumnesCompletades(fila, parPrograma, codi, parametre, totalParametres, pendents);
            // Counted once the row is complete; until then pendents is the index of the row being
            // filled.
            ++pendents;
        }
        // Moves on before the batch test, so that Eof below already tells whether the record just
        // handled was the last.
        antiga.Next();
        // Stands outside the test for accepted records: when the last ones are skipped, the rows
        // still waiting are written all the same. A table with no accepted user executes nothing.
        if (pendents == consulta.MidaLot() || (antiga.Eof() && pendents > 0)) {
            consulta.Executa(pendents);
            // Row numbers restart at 0 and the same statement is filled again, which is why each
            // row sets every parameter, NULL included.
            pendents = 0;
            // A true result ends the step here; the batches executed so far are not undone by this
            // function.
            if (MostraProgresPas(parFinestra, kTextUsuaris, llegits, total))
                return;
        }
    }
}

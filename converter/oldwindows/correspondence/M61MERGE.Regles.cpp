/*
 * Fills the merge fields of a rich text with data from the current record and holds the small
 * rules that a merge run needs. A field name is first split into width, identifier and kind, and
 * its value is then sought in the record table, the company table, the module's related table and
 * the secondary tables. A first pass proposes values and collects the questions with their
 * answers; a final pass writes the values and reads those answers back by position. The two passes
 * are therefore tied together by PreguntesFusio, RespostesFusio and IndexResposta, and both must
 * meet the fields in the same order. Before a record is merged, ValidaFiltre places the secondary
 * tables on it and evaluates the filter formula over separate copies of the tables.
 */
#include "M61MERGE.Regles.h"

#include "AliasDef.h"
#include "Avaluador.h"
#include "M72.Defs.Errors.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "Noutable.h"
#include "OldUtilities.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdlib>

QStringList PreguntesFusio;
QStringList RespostesFusio;
bool PreguntesUnicaVegada = false;
bool ImpressioPerPagines = false;
bool ImpressioDialegPrimer = false;
bool ObreDespresExportar = false;
bool DesDePrevisualitzacio = false;
int EstatFinestraEditor = 0;

namespace {

const QString kInicEnllacMerge = QStringLiteral("<a href=");
const QString kFiEnllacMerge = QStringLiteral("</a>");

// Cuts at the first dot: "CLIENTES.C_NOMBRE" gives "C_NOMBRE", and a name without a dot comes back
// whole.
QString SenseprefixTaulaMerge(const QString& parIdentificador)
{
    const qsizetype punt = parIdentificador.indexOf(u'.');
    return punt < 0 ? parIdentificador : parIdentificador.mid(punt + 1);
}

QString NomFitxerMerge(const QString& parRuta)
{
    // Both separators count. With neither present the maximum is -1, so the whole string is taken
    // as the file name.
    const qsizetype barra = std::max(parRuta.lastIndexOf(u'/'), parRuta.lastIndexOf(u'\\'));
    return parRuta.mid(barra + 1);
}

// Upper case, since the callers compare the result with upper-case prefixes such as "VQDOC".
QString NomTaulaMerge(const TM61Taula& parTaula)
{
    return NomFitxerMerge(parTaula.TableName()).toUpper();
}

// Accepts a null or closed table and an empty name, so callers can ask before FieldByName without
// testing these themselves.
bool TeCampMerge(const TM61Taula* parTaula, const QString& parCamp)
{
    return parTaula && parTaula->Active() && !parCamp.isEmpty() && parTaula->DonaCampMotor(parCamp);
}

// Null stands both for missing global data and for a closed company table; TeCampMerge then
// answers false for it.
TM61Taula* TaulaEmpresaMerge()
{
    if (!M61GLOB)
        return nullptr;
    TM61Taula& taula = M61GLOB->TaulaEmpresa();
    return taula.Active() ? &taula : nullptr;
}

QString ProgramaMerge()
{
    return M61GLOB ? M61GLOB->NomPrograma : QString();
}

// A pass's result for one field: its text and, for a hyperlink field, its target.
struct TResultatCampMerge {
    QString Text;
    QString Enllac;
};

}  // namespace

// --- Field names.

TCampMerge AnalitzaCampMerge(const QString& parNomCamp)
{
    TCampMerge camp;
    // The anchor form is tested first because it has no width characters: read as an ordinary
    // field, its first four letters would be taken for the width.
    if (parNomCamp.startsWith(kInicEnllacMerge) && parNomCamp.endsWith(kFiEnllacMerge)) {
        camp.Tipus = TTipusCampMerge::Enllac;
        // For <a href="mail#C_ID#">text</a> the link taken is "mail#C_ID#" with its quotes, and
        // the visible text is what stands between this ">" and the closing tag.
        const qsizetype tancament = parNomCamp.indexOf(u'>', kInicEnllacMerge.size());
        const qsizetype fi = parNomCamp.size() - kFiEnllacMerge.size();
        if (tancament >= 0 && tancament <= fi) {
            camp.Enllac = parNomCamp.mid(kInicEnllacMerge.size(), tancament - kInicEnllacMerge.size());
            camp.TextVisible = parNomCamp.mid(tancament + 1, fi - tancament - 1);
        }
        // A field made from a literal anchor keeps the quotes around its link; the target has none.
        if (camp.Enllac.size() >= 2 && camp.Enllac.startsWith(u'"') && camp.Enllac.endsWith(u'"'))
            camp.Enllac = camp.Enllac.mid(1, camp.Enllac.size() - 2);
        const qsizetype primer = camp.Enllac.indexOf(u'#');
        const qsizetype segon = primer < 0 ? -1 : camp.Enllac.indexOf(u'#', primer + 1);
        // True just when two "#" were found: with none both positions are -1, and with one the
        // second is -1. In mail#C_ID# they are at 4 and 9, which gives C_ID.
        if (segon > primer)
            camp.Identificador = camp.Enllac.mid(primer + 1, segon - primer - 1);
        return camp;
    }
    camp.Amplada = m61::TexteAEnter(parNomCamp.left(4));
    const QString resta = parNomCamp.mid(4).trimmed();
    if (parNomCamp.endsWith(u'?')) {
        camp.Tipus = TTipusCampMerge::Pregunta;
        camp.PreguntaUnica = resta.startsWith(QLatin1String("??"));
        // A question keeps its table prefix here, unlike a normal field. DonaValorCamp drops it
        // later, but ValorFixMerge compares the name with the prefix still on.
        camp.Identificador = QString(resta).remove(u'?').trimmed();
        return camp;
    }
    camp.Identificador = SenseprefixTaulaMerge(resta);
    return camp;
}

int AmpladaPreguntaMerge(const QString& parNomCamp)
{
    // "0012" gives 12 * 105 = 1260.
    return m61::TexteAEnter(parNomCamp.left(4)) * 105;
}

QString DestiEnllacMerge(const TCampMerge& parCamp, const QString& parValor)
{
    QString desti = parCamp.Enllac;
    // The value goes to the end of the link, not to the place of the marker: mail#C_ID# with value
    // 42 gives mail42.
    if (!parCamp.Identificador.isEmpty())
        desti.remove(u'#' + parCamp.Identificador + u'#');
    return desti + parValor;
}

// Builds a text as wide as the field, with its question marks moved to the end. "0010?NOMBRE" has
// one mark and six letters; a blank and two X bring it to nine, and the mark makes ten: "NOMBRE
// XX?".
QString MarcaCampMerge(const QString& parNomCamp)
{
    const int amplada = m61::TexteAEnter(parNomCamp.left(4));
    QString resta = parNomCamp.mid(4).trimmed();
    int marques = 0;
    // At most two leading marks are taken off; they count towards the width in the sums below.
    while (marques < 2 && resta.startsWith(u'?')) {
        resta.remove(0, 1);
        ++marques;
    }
    // The blank separates the name from the filling, so it is added just when there is a name and
    // room for it. Without a name, "0005" gives "XXXXX".
    if (marques + resta.size() < amplada && !resta.trimmed().isEmpty())
        resta += u' ';
    if (marques + resta.size() < amplada)
        resta = resta.leftJustified(amplada - marques, u'X');
    else if (marques + resta.size() > amplada)
        resta.truncate(std::max(0, amplada - marques));
    // The marks are not cut: "0004?NOMBRE" is shortened to "NOM" and ends as "NOM?". A width below
    // the number of marks still gives all the marks.
    return resta + QString(marques, u'?');
}

bool ValorFixMerge(const QStringList& parValorsFixos, const QString& parIdentificador, QString& parValor)
{
    // The first entry with the name wins, and the comparison is exact, case included. parValor is
    // left untouched when nothing matches, so the caller must then supply the value itself.
    for (const QString& entrada : parValorsFixos) {
        const qsizetype separador = entrada.indexOf(QChar(2));
        if (separador >= 0 && entrada.left(separador) == parIdentificador) {
            parValor = entrada.mid(separador + 1, 30);
            return true;
        }
    }
    return false;
}

bool EsLocalitatAmbCodiPostal(const QString& parValor)
{
    // The length test comes first so that at(5) stays within the string. "08001 " with nothing
    // after the blank is refused; "08001 B" passes.
    if (parValor.size() <= 6 || parValor.at(5) != u' ')
        return false;
    for (int i = 0; i < 5; ++i)
        if (!parValor.at(i).isDigit())
            return false;
    return true;
}

QString AjustaValorLocalitat(const QString& parPrograma, const QString& parTaulaDocuments,
                             const QString& parIdentificador, const QString& parValor)
{
    static const QStringList kCampsLocalitat = {QStringLiteral("I_LOCALID"), QStringLiteral("I_LOC_ADMI"),
                                                QStringLiteral("I_LOC_PRES"), QStringLiteral("P_LOCALID"),
                                                QStringLiteral("P_LOC_ENV"),  QStringLiteral("S_LOCALID")};
    // All four conditions must hold, or the value returns unchanged. The field name is compared
    // exactly, so it must come without table prefix and in upper case.
    if (parPrograma != u"BORKA7" || !parTaulaDocuments.toUpper().startsWith(QLatin1String("VQDOC"))
        || !kCampsLocalitat.contains(parIdentificador) || !EsLocalitatAmbCodiPostal(parValor))
        return parValor;
    // Starts at the blank after the five digits: "08001 BARCELONA" gives "BARCELONA", from at most
    // 40 characters before trimming.
    return parValor.mid(5, 40).trimmed();
}

TTaulaRelacionadaMerge DonaTaulaRelacionadaMerge(const QString& parModul, const QString& parNomTaulaRegistres)
{
    const QString nom = parNomTaulaRegistres.toUpper();
    const auto comenca = [&nom](const char* parPrefix) { return nom.startsWith(QLatin1String(parPrefix)); };
    if (parModul == u"KV" && (comenca("KVCLI") || comenca("KVPCL")))
        return {QStringLiteral("KVVEN"), QStringLiteral("C_NUM_VEN"), QStringLiteral("V_NUMERO"), QStringLiteral("TAG1")};
    if (parModul == u"LM" && (comenca("LMCLI") || comenca("LMAGE")))
        return {QStringLiteral("LMVEN"), nom.left(1) + QStringLiteral("_NUM_VEN"), QStringLiteral("V_NUMERO"),
                QStringLiteral("TAG1")};
    if (parModul == u"PY" && (comenca("PYTRA") || comenca("PYPER")))
        return {QStringLiteral("PYEMP"), nom.mid(2, 1) + QStringLiteral("_NUMEMP"), QStringLiteral("E_NUMERO"),
                QStringLiteral("TAG1")};
    if (parModul == u"VQ" && comenca("VQSBC"))
        return {QStringLiteral("VQCOP"), QStringLiteral("S_PROPIET"), QStringLiteral("P_NUMERO"), QStringLiteral("TAG1")};
    // Takes every other table of the module, so it must stay after the VQSBC case. The two
    // relations are the inverse of each other, with key and sought field exchanged.
    if (parModul == u"VQ")
        return {QStringLiteral("VQSBC"), QStringLiteral("P_NUMERO"), QStringLiteral("S_PROPIET"), QStringLiteral("TAG3")};
    return {};
}

TRelacioMerge AnalitzaRelacioMerge(const QString& parRelacio)
{
    TRelacioMerge relacio;
    const QStringList parts = parRelacio.split(QChar(0));
    // Too few parts return an empty relation with Valida false. The first part is not used.
    if (parts.size() < 4)
        return relacio;
    relacio.Tag = parts.at(1);
    relacio.CampClau = parts.at(2);
    // The remaining parts are joined again with character 0, so a source that holds that character
    // arrives whole.
    QString font = parts.mid(3).join(QChar(0)).trimmed();
    if (font.toUpper().startsWith(QLatin1String("ABS(")) && font.endsWith(u')')) {
        relacio.Absolut = true;
        // Removes the four characters of "ABS(" and the closing bracket: "ABS(S_PROPIET)" has 14
        // characters, and the 9 from position 4 are S_PROPIET.
        font = font.mid(4, font.size() - 5).trimmed();
    }
    relacio.Font = font;
    relacio.Valida = !relacio.Tag.isEmpty() && !relacio.CampClau.isEmpty() && !relacio.Font.isEmpty();
    return relacio;
}

// --- Channels, progress and outputs.

bool TeEMailMerge(const QString& parEMail)
{
    // A leading "-" marks an address as not to be used. The fax number is tested by this same
    // rule.
    return !parEMail.isEmpty() && !parEMail.startsWith(u'-');
}

bool TeDomiciliMerge(const QString& parDomicili)
{
    // An empty address counts as present here, unlike an empty e-mail or fax.
    return !parDomicili.startsWith(u'-');
}

bool CanalAdmetMerge(quint8 parCanal, quint8 parPreferencia, const QString& parEMail, const QString& parFax,
                     const QString& parDomicili)
{
    // The preference blocks a channel when a preferred one is available. With preference 1 and an
    // e-mail, fax and letter are both refused. With preference 2, an e-mail or a fax refuses the
    // letter, but the fax is still admitted beside the e-mail.
    const bool email = TeEMailMerge(parEMail);
    const bool fax = TeEMailMerge(parFax);
    switch (parCanal) {
    case 0: return email;
    case 1: return fax && !(parPreferencia == 1 && email);
    case 2:
        return TeDomiciliMerge(parDomicili) && !(parPreferencia == 1 && email)
               && !(parPreferencia == 2 && (email || fax));
    default: return false;
    }
}

int DonaTexteProgresMerge(quint8 parMode, bool parEnviaCorrespondencia, quint8 parCanal, bool parIndicadorGlobal)
{
    if (parMode == 3)
        return 42008;
    // Text 42009 needs channel 0 with the global indicator off, outside modes 3 and 4. Modes 0 and
    // 2 reach this line's result just when correspondence is being sent; otherwise they give
    // 42007.
    if (parEnviaCorrespondencia || (parMode != 0 && parMode != 2))
        return parMode != 4 && parCanal == 0 && !parIndicadorGlobal ? 42009 : 42008;
    return 42007;
}

int TipusExportacioMerge(const QString& parNom)
{
    // Cutting the folders first keeps a dot in a folder name from being read as the start of an
    // extension.
    const QFileInfo info(NomFitxerMerge(parNom));
    const QString extensio = info.suffix().isEmpty() ? QString() : u'.' + info.suffix().toUpper();
    if (extensio == u".RTF" || extensio == u".C01")
        return 1;
    if (extensio == u".TXT")
        return 2;
    if (extensio == u".HTML" || extensio == u".HTM")
        return 3;
    return 4;
}

QString NomFitxerPDFMerge(const QString& parNom)
{
    // Another extension is kept: "carta.pdf" gives "carta.PDF", but "carta.rtf" gives
    // "carta.rtf.PDF". A caller that wants it replaced must remove it first, as
    // EntradaAdjuntPDFMerge does.
    QString nom = parNom;
    if (nom.endsWith(QLatin1String(".PDF"), Qt::CaseInsensitive))
        nom.chop(4);
    return nom + QStringLiteral(".PDF");
}

QString NomFitxerExportacioMerge(const QString& parNom, const QString& parExtensio)
{
    // Any suffix counts as an extension, so "carta.v2" stays as it is. parExtensio is appended as
    // given and must bring its own dot.
    return QFileInfo(NomFitxerMerge(parNom)).suffix().isEmpty() ? parNom + parExtensio : parNom;
}

QString NomBaseMissatgeMerge(const QString& parPlantilla, const QString& parNomDocument, bool parPerSeleccio)
{
    // The text ".RTF" is accepted anywhere in the template's name and in any case.
    if (!parPlantilla.trimmed().isEmpty() && parPlantilla.toUpper().contains(QLatin1String(".RTF")))
        return TreuExtensio(parPlantilla);
    return parPerSeleccio ? parNomDocument : QString();
}

bool AnalitzaAdjuntFusioMerge(const QString& parEntrada, TAdjuntFusioMerge& parAdjunt)
{
    // The minimum of two characters stops a single character 7 from serving as both opening and
    // closing mark. On false, parAdjunt keeps what it had.
    if (parEntrada.size() < 2 || parEntrada.front() != QChar(7) || parEntrada.back() != QChar(7))
        return false;
    QString fitxer = parEntrada.mid(1, parEntrada.size() - 2);
    parAdjunt.AlServidor = fitxer.startsWith(u'*');
    if (parAdjunt.AlServidor)
        fitxer = fitxer.mid(1).trimmed();
    parAdjunt.Fitxer = fitxer;
    return true;
}

QString EntradaAdjuntPDFMerge(const QString& parPDF, const QString& parPlantilla)
{
    return parPDF + QChar(2) + NomFitxerPDFMerge(TreuExtensio(NomFitxerMerge(parPlantilla)));
}

void ConverteixEnllacos(QTextDocument& parDocument, const std::function<bool(const QString&)>& parTeCamp)
{
    // The opening quote is part of the search text, so an anchor whose link is unquoted is not
    // converted.
    const QString inici = kInicEnllacMerge + u'"';
    // Each anchor found is replaced by text without one, so the search ends; the bound guards
    // against a visible text that holds an anchor of its own.
    for (int volta = 0; volta < 10000; ++volta) {
        QTextCursor cursor = parDocument.find(inici);
        if (cursor.isNull())
            return;
        // The end is sought after the opening found. An anchor without an end, or without the
        // closing quote and bracket, ends the whole conversion and leaves the following anchors as
        // text.
        const QTextCursor fi = parDocument.find(kFiEnllacMerge, cursor.selectionEnd());
        if (fi.isNull())
            return;
        // The first move drops the selection and sets the anchor at the start; the second extends
        // it to the end, so the cursor covers the whole literal.
        cursor.setPosition(cursor.selectionStart());
        cursor.setPosition(fi.selectionEnd(), QTextCursor::KeepAnchor);
        const QString ancora = cursor.selectedText();
        const qsizetype tancament = ancora.indexOf(QLatin1String("\">"));
        if (tancament < 0)
            return;
        // The 2 stands for the quote and bracket that close the opening tag. In <a
        // href="x">text</a>, 20 characters long, they begin at 10, so the text starts at 12 and
        // has 20 - 4 - 10 - 2 = 4 characters.
        const QString visible = ancora.mid(tancament + 2, ancora.size() - kFiEnllacMerge.size() - tancament - 2);
        const QString enllac = ancora.mid(inici.size(), tancament - inici.size());
        const qsizetype primer = enllac.indexOf(u'#');
        const qsizetype segon = primer < 0 ? -1 : enllac.indexOf(u'#', primer + 1);
        const QString identificador = segon > primer ? enllac.mid(primer + 1, segon - primer - 1) : QString();
        QTextCursor format(&parDocument);
        // charFormat gives the format of the character before the cursor, so one position past the
        // start reads the format of the anchor's first character.
        format.setPosition(cursor.selectionStart() + 1);
        QTextCharFormat caracter = format.charFormat();
        if (!identificador.isEmpty() && parTeCamp(identificador)) {
            // A hyperlink field: named by the whole anchor.
            caracter.setProperty(rtf::MergeFieldProperty, ancora);
        } else if (identificador.isEmpty()) {
            caracter.setAnchor(true);
            caracter.setAnchorHref(enllac);
            caracter.setForeground(Qt::blue);
            caracter.setFontUnderline(true);
        }
        // Inserting replaces the selected literal. An empty visible text becomes a blank, since
        // the field name or link is carried by the format of a character and needs one to exist.
        cursor.insertText(visible.isEmpty() ? QStringLiteral(" ") : visible, caracter);
    }
}

// --- The merge object's data.

tRTFMergeDades::tRTFMergeDades() = default;
// Defined here because the unique_ptr members need the complete types, which the header just
// declares. The order matters too: the evaluator was given the address of the alias list, and the
// default destruction, in reverse order of declaration, would free the list first.
tRTFMergeDades::~tRTFMergeDades()
{
    fCopiesFiltre.clear();
    AvaluadorFiltre.reset();
    AliasosFiltre.reset();
}

bool tRTFMergeDades::RespostesReutilitzades() const
{
    return DesDePrevisualitzacio || ModeFusio == 1;
}

void tRTFMergeDades::IniciaPreguntes()
{
    if (!RespostesReutilitzades())
        PreguntesFusio.clear();
}

void tRTFMergeDades::IniciaRespostes()
{
    if (!RespostesReutilitzades())
        RespostesFusio.clear();
}

QString tRTFMergeDades::ValorDeTaula(TM61Taula& parTaula, const QString& parIdentificador) const
{
    // Without a document table the name passed is empty, so no postal code is removed. Errors from
    // reading the field go to the caller.
    return AjustaValorLocalitat(ProgramaMerge(), TaulaDocuments ? NomTaulaMerge(*TaulaDocuments) : QString(),
                                parIdentificador, parTaula.FieldByName(parIdentificador).AsString());
}

// Returns null in two different cases. With parBuit true the related table has the field but no
// record belongs to the current one, so the value is blank; with parBuit false the search may go
// on elsewhere. TaulaRegistres must not be null.
TM61Taula* tRTFMergeDades::TaulaConsultada(const QString& parIdentificador, bool& parBuit)
{
    parBuit = false;
    if (!M61GLOB)
        return nullptr;
    const TTaulaRelacionadaMerge relacio = DonaTaulaRelacionadaMerge(M61GLOB->CodiModul, NomTaulaMerge(*TaulaRegistres));
    if (relacio.Prefix.isEmpty())
        return nullptr;
    if (!TaulaRelacionada) {
        // Opened once and kept for later fields and records. The member is set after opening, so
        // an exception from ObreTaula leaves it null and the next call tries again.
        auto taula = std::make_unique<TM61Taula>();
        taula->SetSubdir(M61GLOB->CarpetaEmpresa);
        taula->SetTableName(relacio.Prefix + M61GLOB->CodiEmpresa + QStringLiteral(".DBF"));
        ObreTaula(*taula, 1001);
        TaulaRelacionada = std::move(taula);
    }
    if (!TeCampMerge(TaulaRelacionada.get(), parIdentificador) || !TeCampMerge(TaulaRegistres, relacio.CampClau))
        return nullptr;
    const QString clau = TaulaRegistres->FieldByName(relacio.CampClau).AsString();
    // In this module a blank key means there is no related record, so no search is made.
    if (M61GLOB->CodiModul == u"KV" && clau.trimmed().isEmpty()) {
        parBuit = true;
        return nullptr;
    }
    if (!BuscaRegistre(*TaulaRelacionada, relacio.Tag, {relacio.CampBuscat}, {clau})) {
        parBuit = true;
        return nullptr;
    }
    return TaulaRelacionada.get();
}

// The order of the sources decides which value a name held by several tables gets: record table,
// company table, related table, then the secondary tables by number. An empty string is returned
// when none has the field.
QString tRTFMergeDades::DonaValorCamp(const QString& parNomCamp)
{
    const TCampMerge camp = AnalitzaCampMerge(parNomCamp);
    // Question and link identifiers still carry their table prefix at this point.
    const QString identificador = SenseprefixTaulaMerge(camp.Identificador);
    if (identificador.isEmpty())
        return {};
    TM61Taula* empresa = TaulaEmpresaMerge();
    // The company table answers just for fields that the record table lacks, also when there is no
    // record table at all.
    if (!TeCampMerge(TaulaRegistres, identificador) && TeCampMerge(empresa, identificador)) {
        try {
            return ValorDeTaula(*empresa, identificador);
        } catch (const EM72Error&) {
            return {};
        }
    }
    if (TaulaRegistres && TaulaRegistres->Active()) {
        TM61Taula* consultada = TaulaRegistres;
        if (!TeCampMerge(TaulaRegistres, identificador)) {
            bool buit = false;
            // Called outside a try block: an EM72Error raised while opening or searching leaves
            // this method and is caught by the callers of the passes, which give the field an
            // empty text.
            TM61Taula* relacionada = TaulaConsultada(identificador, buit);
            if (buit)
                return {};
            if (relacionada)
                consultada = relacionada;
        }
        if (TeCampMerge(consultada, identificador)) {
            try {
                return ValorDeTaula(*consultada, identificador);
            } catch (const EM72Error&) {
                return {};
            }
        }
    }
    // Stops at the first null entry, so the tables must be stored from 1 upwards without gaps;
    // entry 0 is not used.
    for (int i = 1; i <= kNombreTaulesSecundariesMerge && TaulesSecundaries[size_t(i)]; ++i) {
        TM61Taula* secundaria = TaulesSecundaries[size_t(i)];
        if (!TeCampMerge(secundaria, identificador))
            continue;
        // A failed read here moves on to the next table, whereas in the tables above it ends the
        // search with an empty value.
        try {
            return ValorDeTaula(*secundaria, identificador);
        } catch (const EM72Error&) {
        }
    }
    return {};
}

// Tells whether a field keeps its present text instead of the value found. The tests are ordered,
// and the first that applies decides.
bool tRTFMergeDades::TextConservat(const TCampMerge& parCamp, const QString& parTextActual, bool parPassadaFinal) const
{
    if (ProgramaMerge() == u"PLEXORA7" && !TaulaRegistres && !CampDocument.isEmpty() && CampDocument != u"INFORME")
        return true;
    // Placed before the CampsConservats test, so in the final pass these company fields are filled
    // again even when they are listed there.
    if (parPassadaFinal && ProgramaMerge() == u"BORKA7" && TaulaDocuments
        && NomTaulaMerge(*TaulaDocuments).startsWith(QLatin1String("VQDOC"))
        && TeCampMerge(TaulaEmpresaMerge(), parCamp.Identificador))
        return false;
    if (!parCamp.Identificador.isEmpty() && CampsConservats.contains(parCamp.Identificador))
        return true;
    // With no record table and no answers asked for, a text already present stays; a blank one is
    // still filled.
    return !TaulaRegistres && !DemanaRespostes && !parTextActual.trimmed().isEmpty();
}

namespace {

// The first pass over one field (tRTFMergeDades::OmpleCampPrevi's body, with the link).
TResultatCampMerge PassadaPreviaMerge(tRTFMergeDades& parFusio, const QString& parNom, const QString& parText,
                                      const std::function<bool(const TCampMerge&, const QString&)>& parConservat)
{
    const TCampMerge camp = AnalitzaCampMerge(parNom);
    const bool unica = camp.Tipus == TTipusCampMerge::Pregunta && (camp.PreguntaUnica || PreguntesUnicaVegada);
    if (camp.Tipus != TTipusCampMerge::Pregunta || !unica)
        parFusio.HiHaCampsRegistre = true;
    if (camp.Tipus == TTipusCampMerge::Pregunta && !unica)
        parFusio.NomesPreguntesFixes = false;

    QString valor;
    // The explicit values are not consulted for a question asked once; its proposal comes from the
    // tables. ValorFixMerge writes valor just when it finds an entry, which skips the table
    // lookup.
    if (camp.Identificador.isEmpty() || unica || parFusio.ValorsFixos.isEmpty()
        || !ValorFixMerge(parFusio.ValorsFixos, camp.Identificador, valor))
        valor = parFusio.DonaValorCamp(parNom);
    if (parConservat(camp, parText))
        valor = parText;

    TResultatCampMerge resultat {parText, {}};
    if (camp.Tipus == TTipusCampMerge::Enllac) {
        resultat = {camp.TextVisible, DestiEnllacMerge(camp, valor)};
    } else if (parNom.trimmed().endsWith(u'?')) {
        // The number of questions met so far is the index of this one, and its answer has the same
        // index in RespostesFusio.
        const qsizetype n = PreguntesFusio.size();
        if (RespostesFusio.size() < n + 1) {
            RespostesFusio.append(u'-' + valor);
        } else if (unica) {
            // The answer already present wins over the value just read, and its mark becomes "*":
            // "-BARCELONA" turns into "*BARCELONA". mid(1) drops the mark.
            valor = RespostesFusio.at(n).mid(1).trimmed();
            RespostesFusio[n] = u'*' + valor;
        } else if (!DesDePrevisualitzacio && parFusio.ModeFusio != 1) {
            RespostesFusio[n] = u'-' + valor;
        }
        // The question is added after its answer, which keeps the two lists in step.
        if (RespostesFusio.size() >= PreguntesFusio.size()) {
            resultat.Text = valor;
            PreguntesFusio.append(parNom);
        }
    } else {
        resultat.Text = valor;
    }
    // Changes the text shown, not the answer stored above, which keeps its zero.
    if (parFusio.BlancSiZero && resultat.Text.trimmed() == u"0")
        resultat.Text = QStringLiteral(" ");
    return resultat;
}

TResultatCampMerge PassadaFinalMerge(tRTFMergeDades& parFusio, const QString& parNom, const QString& parText,
                                     const std::function<bool(const TCampMerge&, const QString&)>& parConservat)
{
    const TCampMerge camp = AnalitzaCampMerge(parNom);
    TResultatCampMerge resultat {parText, {}};
    // When storing a document, a marked field gets its placeholder instead of a value, unless it
    // is also among the fields to keep.
    if (ProgramaMerge() == u"BORKA7" && parFusio.ModeFusio == 3 && parFusio.CampsMarcats.contains(camp.Identificador)
        && !parFusio.CampsConservats.contains(camp.Identificador)) {
        resultat.Text = MarcaCampMerge(parNom);
        return resultat;
    }
    QString valor;
    if (camp.Identificador.isEmpty() || !ValorFixMerge(parFusio.ValorsFixos, camp.Identificador, valor))
        valor = parFusio.DonaValorCamp(parNom);
    if (parConservat(camp, parText))
        valor = parText;
    if (camp.Tipus == TTipusCampMerge::Enllac) {
        resultat = {camp.TextVisible, DestiEnllacMerge(camp, valor)};
    } else if (parNom.trimmed().endsWith(u'?')) {
        // Answers are taken by position, so IndexResposta must be 0 when the pass starts and the
        // fields must come in the order of the first pass. The value worked out above is not used
        // for a question. An index without an answer gives an empty text.
        const int index = parFusio.IndexResposta++;
        resultat.Text = index >= 0 && index < RespostesFusio.size() ? RespostesFusio.at(index).mid(1).trimmed() : QString();
    } else {
        resultat.Text = valor;
    }
    // An empty result becomes one blank here; the first pass does this just for a zero under
    // BlancSiZero.
    if (resultat.Text.trimmed().isEmpty() || (parFusio.BlancSiZero && resultat.Text.trimmed() == u"0"))
        resultat.Text = QStringLiteral(" ");
    return resultat;
}

// Turns the fields that got a target into links (the RTF layer keeps a field's format).
void PosaEnllacosMerge(QTextDocument& parDocument, const QHash<int, QString>& parEnllacos)
{
    if (parEnllacos.isEmpty())
        return;
    // Read after the replacement, because the new texts have moved the positions. The keys are the
    // indexes that ReplaceMergeFields handed out.
    const QList<rtf::MergeFieldRef> camps = rtf::MergeFields(parDocument);
    for (auto it = parEnllacos.cbegin(); it != parEnllacos.cend(); ++it) {
        if (it.key() >= camps.size())
            continue;
        const rtf::MergeFieldRef& camp = camps.at(it.key());
        QTextCursor cursor(&parDocument);
        cursor.setPosition(camp.Position);
        cursor.setPosition(camp.Position + camp.Length, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorHref(it.value());
        format.setForeground(Qt::blue);
        format.setFontUnderline(true);
        // Merging sets these properties alone and leaves the font and the rest of the format as
        // they were.
        cursor.mergeCharFormat(format);
    }
}

}  // namespace

// Returns the text alone; the target of a hyperlink field is dropped. A call for a question still
// adds to the question and answer lists.
QString tRTFMergeDades::OmpleCampPrevi(const QString& parNomCamp, const QString& parTextActual)
{
    try {
        return PassadaPreviaMerge(*this, parNomCamp, parTextActual,
                                  [this](const TCampMerge& c, const QString& t) { return TextConservat(c, t, false); })
            .Text;
    } catch (const EM72Error&) {
        return {};
    }
}

// A call for a question uses up one answer, so calling it twice for the same field shifts the
// answers of the following ones.
QString tRTFMergeDades::OmpleCamp(const QString& parNomCamp, const QString& parTextActual)
{
    try {
        return PassadaFinalMerge(*this, parNomCamp, parTextActual,
                                 [this](const TCampMerge& c, const QString& t) { return TextConservat(c, t, true); })
            .Text;
    } catch (const EM72Error&) {
        return {};
    }
}

void tRTFMergeDades::ExecutaPassada(rtf::RichText& parText, bool parFinal)
{
    const auto conservat = [this, parFinal](const TCampMerge& c, const QString& t) { return TextConservat(c, t, parFinal); };
    const auto passa = [&](QTextDocument& parDocument) {
        // A new map for each document, since the indexes belong to the fields of that document.
        QHash<int, QString> enllacos;
        rtf::ReplaceMergeFields(parDocument, [&](int parIndex, const QString& parNom, const QString& parActual) {
            TResultatCampMerge resultat;
            try {
                resultat = parFinal ? PassadaFinalMerge(*this, parNom, parActual, conservat)
                                    : PassadaPreviaMerge(*this, parNom, parActual, conservat);
            } catch (const EM72Error&) {
                resultat = {};
            }
            if (!resultat.Enllac.isEmpty())
                enllacos.insert(parIndex, resultat.Enllac);
            return resultat.Text;
        });
        PosaEnllacosMerge(parDocument, enllacos);
    };
    // Body first, then headers and footers, in both passes. The answers are paired by position, so
    // changing this order in one pass alone would give questions the answers of others.
    if (parText.Body)
        passa(*parText.Body);
    for (rtf::HeaderFooter& bloc : parText.HeadersFooters)
        if (bloc.Text)
            passa(*bloc.Text);
}

void tRTFMergeDades::ExecutaPassadaPrevia(rtf::RichText& parText)
{
    ExecutaPassada(parText, false);
}

void tRTFMergeDades::ExecutaPassadaFinal(rtf::RichText& parText)
{
    ExecutaPassada(parText, true);
}

// --- Filter and secondary tables.

void tRTFMergeDades::PosicionaTaulesSecundaries()
{
    if (!TaulaRegistres)
        return;
    for (int i = 1; i <= kNombreTaulesSecundariesMerge && TaulesSecundaries[size_t(i)]; ++i) {
        // A table without a relation stays on the record where it is.
        if (RelacionsTaules[size_t(i)].trimmed().isEmpty())
            continue;
        const TRelacioMerge relacio = AnalitzaRelacioMerge(RelacionsTaules[size_t(i)]);
        QString valor = TaulaRegistres->FieldByName(relacio.Font).AsString();
        // For a source that may hold negative numbers: -15 is sought as "15".
        if (relacio.Absolut)
            valor = QString::number(std::llabs(TaulaRegistres->FieldByName(relacio.Font).AsInteger()));
        BuscaRegistreAproximat(*TaulesSecundaries[size_t(i)], relacio.Tag, {relacio.CampClau}, {valor});
    }
}

void tRTFMergeDades::PreparaFiltre()
{
    if (FormulaFiltre.trimmed().isEmpty())
        return;
    // These are plain pointers to datasets created for the old alias list, so they go before that
    // list is replaced.
    fCopiesFiltre.clear();
    AliasosFiltre = std::make_unique<TLlistaAliases>(nullptr);
    const auto afegeix = [this](const QString& parAlias, TM61Taula* parTaula) {
        if (!parTaula || !parTaula->Active())
            return;
        // A separate dataset on the same file, created with the alias list as its parent.
        // Evaluating the formula can thus move it without disturbing the table that the merge is
        // reading.
        auto* dataset = new NouTTableInforme(AliasosFiltre.get());
        dataset->Name = parAlias;
        dataset->Subdir = parTaula->Subdir();
        dataset->TableName = parTaula->TableName();
        AliasosFiltre->AfegeixAlias(parAlias, dataset, true);
        fCopiesFiltre.emplace_back(dataset, parTaula);
    };
    // The alias is the first five letters of the file name: "VQSBC01.DBF" is known to the formula
    // as VQSBC.
    if (TaulaRegistres)
        afegeix(NomTaulaMerge(*TaulaRegistres).left(5), TaulaRegistres);
    for (int i = 1; i <= kNombreTaulesSecundariesMerge && TaulesSecundaries[size_t(i)]; ++i)
        afegeix(NomTaulaMerge(*TaulesSecundaries[size_t(i)]).left(5), TaulesSecundaries[size_t(i)]);
    if (M61GLOB)
        afegeix(M61GLOB->NomAliasINI, TaulaEmpresaMerge());
    AvaluadorFiltre = std::make_unique<TAval3>();
    AvaluadorFiltre->SetLlistaAliases(AliasosFiltre.get());
    AvaluadorFiltre->SetFormula(FormulaFiltre);
}

bool tRTFMergeDades::ValidaFiltre(bool parSalta)
{
    // Done even without a formula, because DonaValorCamp reads its values from the secondary
    // tables too.
    PosicionaTaulesSecundaries();
    if (FormulaFiltre.trimmed().isEmpty())
        return true;
    // The filter is built at the first record tested and reused for the next ones until
    // TancaFiltre.
    if (!AvaluadorFiltre)
        PreparaFiltre();
    // The evaluator reads its own copies of the tables: they go to the record of the table each
    // mirrors.
    for (auto& [dataset, taula] : fCopiesFiltre) {
        if (!dataset->Oberta())
            dataset->Obre();
        // A table at its end has no record to copy, so its mirror stays where it was.
        if (dataset->Taula() && taula->Active() && !taula->Eof())
            VesARegistre(*dataset->Taula(), DonaRecNo(*taula));
    }
    AvaluadorFiltre->Avalua();
    if (AvaluadorFiltre->Resultat().ComBoolea())
        return true;
    // With parSalta a refused record is already left behind on return, so the caller must not
    // advance again. An accepted record is never skipped.
    if (parSalta)
        SeguentRegistre();
    return false;
}

void tRTFMergeDades::TancaFiltre()
{
    // FormulaFiltre must still hold the formula at this call; if it was emptied before, the
    // objects remain until the destructor.
    if (FormulaFiltre.trimmed().isEmpty())
        return;
    // Same order as in the destructor: the evaluator and the plain pointers go before the alias
    // list they depend on.
    AvaluadorFiltre.reset();
    fCopiesFiltre.clear();
    AliasosFiltre.reset();
}

void tRTFMergeDades::SeguentRegistre()
{
    if (TaulaRegistres)
        TaulaRegistres->Next();
    // Called after the move, so the handler sees the new record or the end of the table. It is
    // called without a record table as well.
    if (OnRegistre)
        OnRegistre(*this);
}

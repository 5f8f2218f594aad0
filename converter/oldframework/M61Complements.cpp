/*
 * Lists the module's add-on programs, prepares what an old add-on receives at its start, and
 * resolves associated programs and article codes. The add-on list is gathered from the tables in
 * the program folder, and an entry is kept only if its program path passes DonaProgramaComplement.
 * An old add-on gets its session as arguments and a window number through a temporary file named
 * after the user's letter. The article search goes from the article's own code to its supplier
 * reference and last to the partner's references, and it leaves the tables' index and current row
 * changed.
 */
#include "M61Complements.h"

#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OldUtilities.h"
// After the old framework's own helpers, whose names it shares.
#include "M72.Defs.FuncionsSistema.h"

#include <QDir>

namespace {

QStringList TaulesComplements()
{
    QStringList noms;
    TSearchRec registre;
    const QString mascara = M61GLOB->CarpetaPrograma + M61GLOB->CodiModulFitxers + QStringLiteral("??_CMP.DBF");
    // The loop runs while the search answers 0; folders that match the mask are passed over.
    for (int r = BuscaPrimerFitxer(mascara, faAnyFile, registre, false); r == 0; r = BuscaSeguentFitxer(registre, false))
        if (!(registre.Attr & faDirectory))
            noms.append(registre.Name);
    TancaBuscaFitxers(registre, false);
    return noms;
}

void LlegeixTaulaComplements(TM61Taula& parTaula, QList<TM61Complement>& parComplements)
{
    QString campDescripcio = QStringLiteral("DESCRI_") + QString::number(M61GLOB->CodiIdioma);
    if (!parTaula.DonaCampMotor(campDescripcio))
        campDescripcio = QStringLiteral("DESCRI_1");
    // A table without a description or module column adds nothing and raises no error. EXCLUSIVO
    // may be missing, and then no entry is exclusive.
    if (!parTaula.DonaCampMotor(campDescripcio) || !parTaula.DonaCampMotor(QStringLiteral("MODULO")))
        return;
    const bool ambExclusiu = parTaula.DonaCampMotor(QStringLiteral("EXCLUSIVO")) != nullptr;
    // Each entry needs a menu tag of its own, so the list stops at last - first + 1 entries,
    // counted over all the tables together.
    for (parTaula.First(); !parTaula.Eof() && parComplements.size() <= kDarrerTagComplement - kPrimerTagComplement; parTaula.Next()) {
        TM61Complement complement;
        complement.Descripcio = parTaula.FieldByName(campDescripcio).AsString().trimmed();
        complement.Modul = parTaula.FieldByName(QStringLiteral("MODULO")).AsString().trimmed();
        complement.Exclusiu = ambExclusiu && parTaula.FieldByName(QStringLiteral("EXCLUSIVO")).AsString().trimmed().toUpper() == u"S";
        if (!DonaProgramaComplement(complement.Modul).isEmpty())
            parComplements.append(complement);
    }
}

}  // namespace

QString DonaProgramaComplement(const QString& parModul)
{
    QString modul = parModul.trimmed();
    // One leading asterisk is dropped before the path is built; the entry's Modul still has it.
    if (modul.startsWith(QLatin1Char('*')))
        modul.remove(0, 1);
    // The module must be relative to the program folder: a drive or a leading separator is
    // refused.
    if (modul.isEmpty() || modul.contains(QLatin1Char(':')) || modul.startsWith(QLatin1Char('\\')) || modul.startsWith(QLatin1Char('/')))
        return QString();
    const QString carpeta = CamiLocal(M61GLOB->CarpetaPrograma);
    const QString programa = CamiLocal(M61GLOB->CarpetaPrograma + modul);
    // The slash added after the folder matters: without it a sibling such as /app2 would pass for
    // /app.
    if (carpeta.isEmpty() || programa.isEmpty() || !programa.startsWith(QDir::cleanPath(carpeta) + QLatin1Char('/')))
        return QString();
    // Returns the path in the old notation; the local forms serve only for the check.
    return M61GLOB->CarpetaPrograma + modul;
}

QList<TM61Complement> LlegeixComplements()
{
    QList<TM61Complement> complements;
    for (const QString& nom : TaulesComplements()) {
        // Once the tags are used up, the remaining tables are not opened.
        if (complements.size() > kDarrerTagComplement - kPrimerTagComplement)
            break;
        TM61Taula taula;
        taula.SetSubdir(M61GLOB->CarpetaPrograma);
        taula.SetTableName(nom);
        taula.SetReadOnly(true);
        taula.Obre();
        LlegeixTaulaComplements(taula, complements);
        taula.Close();
    }
    return complements;
}

QStringList ArgumentsComplementAntic(const TM61SessioComplement& parSessio)
{
    // The user's letter and the company come first, without a switch; the rest are named switches,
    // and the three below are added only when they apply.
    QStringList arguments {QString(M61GLOB->LletraUsuari), M61GLOB->CodiEmpresa,
                           QStringLiteral("/LEFT:%1").arg(parSessio.Left), QStringLiteral("/TOP:%1").arg(parSessio.Top),
                           QStringLiteral("/CLIENTWIDTH:%1").arg(parSessio.ClientWidth),
                           QStringLiteral("/CLIENTHEIGHT:%1").arg(parSessio.ClientHeight)};
    if (M61GLOB->AjudaAcoblada)
        arguments << QStringLiteral("/HELPDOCKED");
    if (parSessio.Restaurada)
        arguments << QStringLiteral("/RESTAURADA");
    if (parSessio.Pantalla2)
        arguments << QStringLiteral("/PANTALLA2");
    return arguments;
}

QString NomFitxerTraspasComplement()
{
    // The letter gives each user a separate file; a blank letter is trimmed away and leaves the
    // name ending in CMP.TMP.
    return M61GLOB->CarpetaPrograma + M61GLOB->CodiModulFitxers + QStringLiteral("CMP") + QString(M61GLOB->LletraUsuari).trimmed()
         + QStringLiteral(".TMP");
}

bool GravaFitxerTraspasComplement(quint64 parFinestra)
{
    // The largest 64-bit number has 20 digits, so the padded text is 20 bytes long whatever the
    // number.
    return GravaStreamAFitxer(NomFitxerTraspasComplement(), QString::number(parFinestra).leftJustified(20, QLatin1Char(' ')).toLatin1());
}

void EsborraFitxerTraspasComplement()
{
    // The name is worked out again, so the user's letter must still be the one the file was
    // written with.
    EsborraFitxer(NomFitxerTraspasComplement(), false);
}

QString DonaProgramaAssociat(const QString& parExtensio, bool parAvisa)
{
    const QString programa = DonaAplicacioAssociada(parExtensio);
    if (programa.isEmpty() && parAvisa) {
        // The extension is compared without a dot. PDF has a message of its own, and the others
        // put the extension into text 597. The result is empty with or without a warning.
        if (parExtensio.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
            MostraMissatgeIdiomaM61(5140, 0, 4, 0, 170);
        else
            MostraMissatgeM61(M61GLOB->Texte(597).replace(QStringLiteral("%s"), parExtensio), 0, 4, 0, M61GLOB->Texte(170));
    }
    return programa;
}

namespace {

// The article of that code, sought by its own tag; true when found with the same code.
bool ArticleDeCodi(TM61Taula& parArticles, const QString& parCodi)
{
    parArticles.SetIndexName(QStringLiteral("TAG1"));
    // The key search alone is not taken as proof: the code of the row reached must also match. The
    // table stays on TAG1 afterwards.
    return BuscaClau(parArticles, parCodi.trimmed())
        && parArticles.FieldByName(QStringLiteral("A_CODIGO")).AsString().trimmed() == parCodi.trimmed();
}

bool ArticleDeReferenciaSoci(QString& parCodi, TM61Taula& parArticles, TM61Taula& parReferencies, qint32 parSoci)
{
    // Partner 123 becomes "P" and the number padded with blanks to six places. Widening before
    // qAbs avoids overflow for the lowest 32-bit value.
    const QString simbol = QStringLiteral("P") + QString::number(qAbs(qint64(parSoci))).rightJustified(6, QLatin1Char(' '));
    parReferencies.SetIndexName(QStringLiteral("TAG4"));
    BuscaClauAproximada(parReferencies, QStringLiteral("P") + simbol);
    for (; !parReferencies.Eof(); parReferencies.Next()) {
        // The rows of one partner are expected together in TAG4, so the first row of another ends
        // the search.
        if (parReferencies.FieldByName(QStringLiteral("E_IDENT")).AsString().trimmed() != u"P"
            || parReferencies.FieldByName(QStringLiteral("E_COD_SIM")).AsString() != simbol)
            break;
        if (parReferencies.FieldByName(QStringLiteral("E_REF_PROV")).AsString().trimmed() != parCodi.trimmed())
            continue;
        const QString codi = parReferencies.FieldByName(QStringLiteral("E_COD_COM")).AsString().trimmed();
        // A reference whose article no longer exists is skipped and the search goes on; parCodi
        // changes only on success.
        if (ArticleDeCodi(parArticles, codi)) {
            parCodi = codi;
            return true;
        }
    }
    return false;
}

}  // namespace

bool BuscaCodiArticle(QString& parCodi, TM61Taula& parArticles, TM61Taula&, TM61Taula* parReferencies, qint32 parSoci)
{
    const QString codi = parCodi.trimmed();
    // Codes longer than 13 characters go straight to the references. A direct hit leaves parCodi
    // as the caller gave it.
    if (codi.size() <= 13 && ArticleDeCodi(parArticles, codi))
        return true;
    parArticles.SetIndexName(QStringLiteral("TAG4"));
    // Case is ignored here, unlike in the search by own code. On a hit parCodi becomes the
    // article's code and the table stays on TAG4.
    if (BuscaClau(parArticles, codi)
        && parArticles.FieldByName(QStringLiteral("A_REF_PROV")).AsString().trimmed().toUpper() == codi.toUpper()) {
        parCodi = parArticles.FieldByName(QStringLiteral("A_CODIGO")).AsString().trimmed();
        return true;
    }
    // The partner's references are optional: with no table, or a closed one, the answer is false.
    return parReferencies && parReferencies->Active() && ArticleDeReferenciaSoci(parCodi, parArticles, *parReferencies, parSoci);
}

/*
 * Loads the files of the IMG folder into attachment rows, the code and title of each being read
 * from its file name. A company's files go to the attachment table of its module, and those shared
 * by all companies go to ANEXOS in a common database. For each table the files are listed and
 * sorted, parsed, and queued in matching delete and insert lots inside one transaction. A marker
 * file per table keeps the shared files from being loaded again for the next company.
 */
#include "TRImatges.h"

#include "DataServer.h"
#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "InformeStreaming.h"
#include "M61VGLOB.h"
#include "M72.BD.Driver.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "TRCopiaTaula.h"
#include "TRMAIN.h"
#include "TRTRAR.Regles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

constexpr int kTextImatgesEmpresa = 19052;
constexpr int kTextImatgesComunes = 19053;
constexpr int kTextTitolConvertidor = 19000;
// Longest record code accepted, counted after decoding; a file with a longer one is passed over.
constexpr int kLlargadaCodiAnnex = 13;

// Cuts at the last dot only, so "A.B.JPG" gives "A.B".
QString SenseExtensioAnnex(const QString& parNom)
{
    const qsizetype punt = parNom.lastIndexOf(u'.');
    return punt < 0 ? parNom : parNom.left(punt);
}

QString ExtensioAnnex(const QString& parNom)
{
    const qsizetype punt = parNom.lastIndexOf(u'.');
    return punt < 0 ? QString() : parNom.mid(punt + 1).left(7);
}

// A field past the end reads as empty text, which is how a file without a title is recognised. In
// "$Z001$$ABC$$Photo", field 0 is "$Z001", field 1 "ABC" and field 2 "Photo".
QString CampDolars(const QString& parText, int parCamp)
{
    return parText.split(QStringLiteral("$$")).value(parCamp);
}

// Table TXART and company 7 give "TXART$Z007$$"; the common files have just "TXART". It is
// upper-cased because the file names are compared that way.
QString PrefixImatges(const QString& parTaula, int parEmpresa, tTRFitxersImatge parTipus)
{
    const QString prefix = parTipus == tTRFitxersImatge::Empresa
                               ? parTaula + QStringLiteral("$Z") + QString::number(parEmpresa).rightJustified(3, u'0') + QStringLiteral("$$")
                               : parTaula;
    return prefix.toUpper();
}

QString TexteProgresImatges(int parText, const QString& parTaula, int parNumero, int parTotal)
{
    QString texte = M61GLOB->Texte(parText);
    // Each value takes the first "%s" still left, so the order of the list is the order in the
    // text, and values beyond the last mark are dropped.
    for (const QString& valor : {parTaula, QString::number(parNumero), QString::number(parTotal)})
        if (const qsizetype marca = texte.indexOf(QLatin1String("%s")); marca >= 0)
            texte.replace(marca, 2, valor);
    return texte;
}

// The files taken for the table, sorted by name ignoring case; false when the window was
// cancelled while they were listed.
bool LlistaFitxersImatge(const QString& parCarpetaImatges, const QString& parTaula, const QString& parPrefix,
                         tTRFitxersImatge parTipus, QFileInfoList& parFitxers)
{
    // Null when no transfer window is active; the listing then runs without messages or
    // cancelling.
    tTRFinestraTraspas* finestra = FinestraTraspasActiva();
    const QString marcador = parTaula.toUpper() + QStringLiteral(".M72");
    const QFileInfoList entrades =
        QDir(CamiLocal(parCarpetaImatges)).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    int vistes = 0;
    for (const QFileInfo& entrada : entrades) {
        if (finestra && (++vistes % 256) == 0)
            finestra->ProcessaMissatges();
        if (finestra && finestra->ModalResult() == cTRModalCancellat)
            return false;
        const QString nom = entrada.fileName().toUpper();
        // The table's own marker, such as "TXART.M72", also begins with the common prefix and must
        // not be loaded as an attachment.
        if (!nom.startsWith(parPrefix) || nom == marcador)
            continue;
        // The common prefix is the bare table name, which company files share; what sets them
        // apart is the "$Z" right after it.
        if (parTipus == tTRFitxersImatge::Comuns && nom.mid(parPrefix.size(), 2) == QLatin1String("$Z"))
            continue;
        parFitxers.append(entrada);
    }
    // Puts names that differ only in their extension side by side, as the repeat test in
    // TraspassaFitxersImatge compares each file with the one before it.
    std::sort(parFitxers.begin(), parFitxers.end(), [](const QFileInfo& parA, const QFileInfo& parB) {
        return parA.fileName().compare(parB.fileName(), Qt::CaseInsensitive) < 0;
    });
    return true;
}

// The delete and insert of the attachment rows, run together: the deletes first.
class TConsultesAnnexos {
public:
    TConsultesAnnexos(DbConnection& parConnexio, const QString& parDesti, int parMidaLot)
        : Esborra(parConnexio,
                  QStringLiteral("DELETE FROM ") + parDesti + QStringLiteral(" WHERE (X_TABLA=:pX_TABLA) AND ")
                      + QStringLiteral("(X_CODIGO=:pX_CODIGO) AND (X_NOMBRE=:pX_NOMBRE)"),
                  3, parMidaLot),
          Insereix(parConnexio,
                   QStringLiteral("INSERT INTO ") + parDesti
                       + QStringLiteral(" (X_TABLA,X_CODIGO,X_NOMBRE,X_EXTENSION,X_AFICHA,X_FECHA,X_ANEXO) VALUES ")
                       + QStringLiteral("(:pX_TABLA,:pX_CODIGO,:pX_NOMBRE,:pX_EXTENSION,:pX_AFICHA,:pX_FECHA,:pX_ANEXO)"),
                   7, parMidaLot)
    {
    }
    // Fills row fFiles of both lots, so the delete and the insert of a file stay at the same
    // index. The caller must call Executa once parMidaLot rows are in, before adding another.
    void Afegeix(const QString& parTaula, const tTRFitxerAnnex& parAnnex, const QFileInfo& parFitxer)
    {
        tTRFitxerAnnex annex = parAnnex;
        QVariant dades;
        if (annex.Fitxa == QLatin1String("S") && annex.Extensio.compare(QLatin1String("BMP"), Qt::CaseInsensitive) == 0) {
            // A BMP without a title that is one pixel wide and two high stands for two colours: it
            // becomes kind "C", the colour pair becomes its name, and no file contents are stored.
            if (const QString colors = ParellColorsImatge(parFitxer.filePath()); !colors.isEmpty()) {
                annex.Fitxa = QStringLiteral("C");
                annex.Nom = colors;
            }
        }
        if (annex.Fitxa != QLatin1String("C")) {
            QFile fitxer(parFitxer.filePath());
            if (fitxer.open(QIODevice::ReadOnly)) {
                try {
                    // If the file cannot be opened or compressed, the value stays null and the row
                    // is still queued.
                    dades = ComprimeixZlib(fitxer.readAll());
                } catch (const std::exception&) {
                }
            }
        }
        const QString taula = parTaula.left(5);
        // The three key values are set only now, after the colour case may have changed the name,
        // so that the delete looks for the same key the insert writes.
        Esborra.PosaValor(0, fFiles, taula);
        Esborra.PosaValor(1, fFiles, annex.Codi);
        Esborra.PosaValor(2, fFiles, annex.Nom);
        const QVariant valors[] = {taula, annex.Codi, annex.Nom, annex.Extensio, annex.Fitxa, parFitxer.lastModified(), dades};
        for (int i = 0; i < 7; ++i)
            Insereix.PosaValor(i, fFiles, valors[i]);
        ++fFiles;
    }
    int Files() const { return fFiles; }
    // Runs the rows added; with rows one by one a failing statement asks whether to go on.
    void Executa(const QString& parProces, bool parPregunta)
    {
        // The deletes must run before the inserts, or they would remove the rows just added. This
        // is what lets a table be transferred again without doubling its attachments.
        for (tTRConsultaLot* consulta : {&Esborra, &Insereix}) {
            try {
                consulta->Executa(fFiles);
            } catch (const std::exception&) {
                // With larger lots the error goes straight up. One by one, OK drops only the
                // failed statement and goes on, so after a failed delete the insert is still
                // tried; any other answer raises the error again.
                if (!parPregunta)
                    throw;
                const int resposta = MostraMissatgeM61(QStringLiteral("Error traspaso una imagen ") + parProces
                                                           + QStringLiteral(" Pulsar ACEPTAR para continuar con el traspaso."),
                                                       m61Error, m61b::Ok | m61b::Cancel, 0, M61GLOB->Texte(kTextTitolConvertidor));
                if (resposta != m61r::Ok)
                    throw;
            }
        }
        // The next lot starts again from row 0; an exception that leaves the loop skips this.
        fFiles = 0;
    }
    tTRConsultaLot Esborra;
    tTRConsultaLot Insereix;

private:
    int fFiles = 0;
};

void TraspassaFitxersImatge(const QString& parCarpeta, const QString& parTaula, int parEmpresa, const QString& parDesti,
                            DbConnection& parConnexio, tTRFitxersImatge parTipus, int parMidaLot)
{
    const QString carpetaImatges = parCarpeta + QStringLiteral("IMG\\");
    QFileInfoList fitxers;
    if (!LlistaFitxersImatge(carpetaImatges, parTaula, PrefixImatges(parTaula, parEmpresa, parTipus), parTipus, fitxers)
        || fitxers.isEmpty())
        return;
    tTRFinestraTraspas* finestra = FinestraTraspasActiva();
    TConsultesAnnexos consultes(parConnexio, parDesti, parMidaLot);
    QString anterior;
    QString proces;
    for (int i = 0; i < fitxers.size(); ++i) {
        const QString nom = fitxers.at(i).fileName();
        // One by one, the bare file name is used, so that the error question can say which file
        // failed; otherwise it is a progress text with position and total.
        proces = parMidaLot == 1 ? nom
                                 : TexteProgresImatges(parTipus == tTRFitxersImatge::Empresa ? kTextImatgesEmpresa : kTextImatgesComunes,
                                                       parTaula, i + 1, int(fitxers.size()));
        if (finestra) {
            finestra->PosaProcesActiu(proces);
            finestra->ProcessaMissatges();
        }
        const QString base = SenseExtensioAnnex(nom);
        // Of "A.BMP" and "A.JPG" only the first in the sorted order is taken. The name is
        // remembered even when the file is then refused, so its twin is passed over too.
        const bool repetit = i > 0 && base.compare(anterior, Qt::CaseInsensitive) == 0;
        anterior = base;
        tTRFitxerAnnex annex;
        if (repetit || !LlegeixNomFitxerAnnex(nom, parTaula, parTipus, annex))
            continue;
        consultes.Afegeix(parTaula, annex, fitxers.at(i));
        if (consultes.Files() >= parMidaLot)
            consultes.Executa(proces, parMidaLot == 1);
    }
    // Runs the last, partly filled lot. When the rows are an exact multiple of the lot size, this
    // call comes with zero rows.
    consultes.Executa(proces, parMidaLot == 1);
}


}  // namespace

// A size of 1 also switches on the question after a failed statement and the plain file names as
// progress.
int DonaMidaLotImatges()
{
    return ValorsModeConvertidor().ImatgesUnaAUna ? 1 : 100;
}

// For table TXART, the company file "TXART$Z001$$ABC$$Photo.JPG" has code field "ABC", title
// "Photo" and extension "JPG". The common file "TXARTABC.JPG" has code field "ABC" and no title,
// so it becomes the record's own image, named "IMG" with kind "S".
bool LlegeixNomFitxerAnnex(const QString& parFitxer, const QString& parTaula, tTRFitxersImatge parTipus,
                           tTRFitxerAnnex& parAnnex)
{
    // The extension goes before the split because the code is the last field when there is no
    // title.
    const QString senseTaula = SenseExtensioAnnex(parFitxer.mid(parTaula.size()));
    QString codi, titol;
    if (parTipus == tTRFitxersImatge::Empresa) {
        codi = CampDolars(senseTaula, 1);
        titol = CampDolars(parFitxer, 2);
    } else {
        codi = CampDolars(senseTaula, 0);
        titol = CampDolars(parFitxer, 1);
    }
    parAnnex.Codi = m61::DescodificaNomFitxer(codi);
    // False tells the caller to pass the file over; by then only Codi has been filled in.
    if (parAnnex.Codi.isEmpty() || parAnnex.Codi.size() > kLlargadaCodiAnnex)
        return false;
    const QString nom = m61::DescodificaNomFitxer(SenseExtensioAnnex(titol));
    const bool fitxa = nom.trimmed().isEmpty();
    parAnnex.Nom = fitxa ? QStringLiteral("IMG") : nom.left(70);
    parAnnex.Fitxa = fitxa ? QStringLiteral("S") : QString();
    parAnnex.Extensio = ExtensioAnnex(parFitxer);
    return true;
}

QString ParellColorsImatge(const QString& parFitxer)
{
    const QImage imatge(parFitxer);
    // An image that cannot be read has size 0 by 0, so it fails this test too and gives an empty
    // text.
    if (imatge.width() != 1 || imatge.height() != 2)
        return {};
    const auto color = [&imatge](int parY) {
        const QRgb rgb = imatge.pixel(0, parY);
        // Blue goes in the high byte and red in the low one, the reverse of QRgb. A red pixel
        // above a white one gives "$000000FF|$00FFFFFF".
        const quint32 valor = quint32(qBlue(rgb)) << 16 | quint32(qGreen(rgb)) << 8 | quint32(qRed(rgb));
        return QStringLiteral("$") + QString::number(valor, 16).toUpper().rightJustified(8, u'0');
    };
    return color(0) + u'|' + color(1);
}

// All the lots of one table share this transaction, and Commit is reached only when none of them
// raised an error.
void TraspassaImatgesTaula(const QString& parCarpeta, const QString& parTaula, int parEmpresa, const QString& parDesti,
                           DbConnection& parConnexio, tTRFitxersImatge parTipus)
{
    const int midaLot = DonaMidaLotImatges();
    DbTransactionScope transaccio(parConnexio);
    TraspassaFitxersImatge(parCarpeta, parTaula, parEmpresa, parDesti, parConnexio, parTipus, midaLot);
    transaccio.Commit();
}

void TraspassaImatgesIAnnexos(const QStringList& parTaules, const QString& parCarpeta, DbConnection& parConnexio,
                              int parEmpresa)
{
    if (parTaules.isEmpty())
        return;
    if (tTRFinestraTraspas* finestra = FinestraTraspasActiva())
        finestra->ProcessaMissatges();
    const tTRConfiguracioInici& configuracio = ConfiguracioConvertidor();
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(configuracio.MySql ? te_MySql : te_FireBird);
    DbConnection comuna;
    driver->Driver_ObraBDTextesiAnnexes(configuracio.Servidor(), comuna);
    // Taken from the first table alone, so all the tables of a call must belong to the same
    // module: "TXART" gives "TXANX".
    const QString desti = parTaules.first().left(2) + QStringLiteral("ANX");
    for (const QString& taula : parTaules) {
        // The company's own files are loaded on every call; the marker below concerns only the
        // common ones.
        TraspassaImatgesTaula(parCarpeta, taula, parEmpresa, desti, parConnexio, tTRFitxersImatge::Empresa);
        const QString marcador = parCarpeta + QStringLiteral("IMG\\") + taula + QStringLiteral(".M72");
        if (ExisteixFitxer(marcador, false))
            continue;
        // The marker only once the common files are in: a failed step leaves them for the next company.
        TraspassaImatgesTaula(parCarpeta, taula, parEmpresa, QStringLiteral("ANEXOS"), comuna, tTRFitxersImatge::Comuns);
        CreaMarcadorTraspas(marcador);
    }
    comuna.Disconnect();
}

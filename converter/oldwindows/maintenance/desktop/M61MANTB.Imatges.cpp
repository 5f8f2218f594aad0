// TM61MantBotons: the record's picture in the window's image panel, the attachments mark, the
// removal and the enlarged picture, and the predefined-values document of the table.

#include "M61MANTB.h"

#include "ConfigurationDocuments.h"
#include "DataServer.h"
#include "M61ANEX.Fitxers.h"
#include "M61BOTO.h"
#include "M61MANT2.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "TableList.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace {

// The picture file of a base: ".JPG" when there is one, else ".BMP"; empty when neither is.
QString FitxerImatgeMantb(const QString& parBase)
{
    for (const char* extensio : {".JPG", ".BMP"})
        if (ExisteixFitxer(parBase + QLatin1String(extensio), true))
            return parBase + QLatin1String(extensio);
    return QString();
}

// Loads a picture through a local temporary copy in client/server mode (the copy goes after).
QPixmap CarregaImatgeMantb(const QString& parFitxer)
{
    // CamiLocal is asked for a path just when CamiLocalExistent gives none, so a copy already at
    // hand is read instead of a new one.
    const QString local = CamiLocalExistent(parFitxer);
    QImageReader lector(local.isEmpty() ? CamiLocal(parFitxer) : local);
    // The bytes decide the format, not the extension, so a JPEG stored under a .BMP name still
    // loads.
    lector.setDecideFormatFromContent(true);
    // A failed read gives a null pixmap rather than an error; both callers test isNull before they
    // use it.
    return QPixmap::fromImage(lector.read());
}


// The dataset's name as the document knows it (the component name, else the file's).
QString NomDatasetMantb(TM61Taula& parTaula)
{
    // Saving and deleting the predefined values both build the document's identifier from this
    // name, so a change here would leave saved documents out of reach.
    return parTaula.Name.isEmpty() ? NomSenseCarpetaNiExtensio(parTaula.TableName()) : parTaula.Name;
}

}  // namespace

bool TM61MantBotons::TeImatgesActivades(const TM61MantBotons* parBotons)
{
    // A null bar is accepted and counts as pictures off.
    if (!parBotons || !parBotons->ImatgesActives || !M61GLOB)
        return false;
    try {
        TM61Taula& installacio = M61GLOB->TaulaEmpresa();
        // The field is looked up with DonaCampMotor first, so a company table without I_IMAGENES
        // falls through to the window test below. Spaces and case do not matter: " s" counts as
        // "S".
        if (installacio.Active() && installacio.DonaCampMotor(QStringLiteral("I_IMAGENES"))
            && installacio.FieldByName(QStringLiteral("I_IMAGENES")).AsString().trimmed().toUpper() == QLatin1String("S"))
            return true;
        const QWidget* pare = parBotons->parentWidget();
        // In this one program and window the pictures are on whatever the company's record says.
        return M61GLOB->NomPrograma == QLatin1String("BORKA7") && pare && pare->objectName() == QLatin1String("VQICMFF");
    } catch (const EM72Error&) {
        // A table error while asking means no pictures, so drawing and marking can call this
        // without a handler of their own.
        return false;
    }
}

// Joins the annex folder, the first five characters of the table's name, the company mark if asked
// for, and the record's key. The result has no extension; FitxerImatgeMantb tries those. The table
// must exist and hold the picture field, which DibuixaImatge checks before calling.
QString TM61MantBotons::BaseImatge(bool parAmbEmpresa) const
{
    TM61Taula* taula = DataSet();
    const QString campImatge = NomCampImatge(taula->FieldNames().value(0));
    const QString clau = ClauAnnexRegistre(taula->FieldByName(campImatge).AsString());
    return DonaCarpetaAnnexos() + taula->TableName().left(5) + (parAmbEmpresa ? DonaMarcaEmpresa() : QString()) + clau;
}

void TM61MantBotons::AmagaPanellImatge()
{
    // With the base forgotten, the next DibuixaImatge looks on disk again, and the enlarged view
    // has nothing to show.
    ImatgeActual.clear();
    if (QWidget* panell = parentWidget() ? parentWidget()->findChild<QWidget*>(QStringLiteral("PanellImatge")) : nullptr)
        panell->hide();
}

void TM61MantBotons::DibuixaImatge()
{
    TM61Taula* taula = DataSet();
    if (!taula || !taula->Active() || Ocupat || !ImatgesActives || !TeImatgesActivades(this))
        return;
    // A handler that returns true has taken over the drawing, and the panel is left alone.
    if (OnDibuixaImatge && OnDibuixaImatge())
        return;
    QWidget* pare = parentWidget();
    QWidget* panell = pare ? pare->findChild<QWidget*>(QStringLiteral("PanellImatge")) : nullptr;
    auto* imatge = panell ? panell->findChild<QLabel*>(QStringLiteral("Imatge")) : nullptr;
    if (!imatge)
        return;
    const QString campImatge = NomCampImatge(taula->FieldNames().value(0));
    if (!taula->DonaCampMotor(campImatge) || taula->Eof() || taula->FieldByName(campImatge).AsString().trimmed().isEmpty()) {
        AmagaPanellImatge();
        return;
    }
    QString base = BaseImatge(true);
    // The same base as last time skips the disk and goes straight to the placing below, so a
    // repeated draw just fits the picture again.
    if (base != ImatgeActual) {
        // The company's picture hides the one every company shares under the same key.
        QString fitxer = FitxerImatgeMantb(base);
        if (fitxer.isEmpty()) {
            base = BaseImatge(false);
            fitxer = FitxerImatgeMantb(base);
        }
        // Keeps the base that was finally tried, which may be the shared one, because the enlarged
        // view and the removal work from it.
        ImatgeActual = base;
        if (fitxer.isEmpty()) {
            AmagaPanellImatge();
            return;
        }
        const QPixmap imatgeLlegida = CarregaImatgeMantb(fitxer);
        if (imatgeLlegida.isNull()) {
            AmagaPanellImatge();
            return;
        }
        imatge->setPixmap(imatgeLlegida);
        // The picture's own size is kept apart from the label's, as each later fit must start from
        // the original proportions.
        imatge->setProperty("MidaImatge", imatgeLlegida.size());
        // In this program a picture of 1 by 2 pixels hides the panel. ImatgeActual stays set,
        // unlike in AmagaPanellImatge.
        if (M61GLOB->NomPrograma == QLatin1String("KORVA7") && imatgeLlegida.size() == QSize(1, 2)) {
            panell->hide();
            return;
        }
        panell->show();
    }
    // A handler that leaves -1 in a coordinate keeps the panel where it is on that axis: with 10
    // and -1 the panel moves to x 10 and keeps its y. Width and height start from the present
    // size.
    int esquerra = -1, dalt = -1, amplada = panell->width(), alcada = panell->height();
    if (OnPosicionaImatge) {
        OnPosicionaImatge(esquerra, dalt, amplada, alcada);
        panell->setGeometry(esquerra != -1 ? esquerra : panell->x(), dalt != -1 ? dalt : panell->y(), amplada, alcada);
    }
    // isVisibleTo ignores whether the window itself is on screen yet, so the picture is also
    // fitted before the first show.
    if (panell->isVisibleTo(pare)) {
        const QSize mida = imatge->property("MidaImatge").toSize();
        const QRect lloc = AjustaImatgePanellM61(amplada, alcada, mida.width(), mida.height());
        imatge->setScaledContents(true);
        imatge->setGeometry(lloc);
    }
}

void TM61MantBotons::MarcaAnnexos()
{
    TM61Taula* taula = DataSet();
    if (!taula || !taula->Active() || !ImatgesActives || !TeImatgesActivades(this) || taula->Eof())
        return;
    const QString clau = ClauAnnexRegistre(taula->FieldByName(taula->FieldNames().value(0)).AsString());
    const QString base = DonaCarpetaAnnexos() + taula->TableName().left(5);
    bool marca = false;
    // The company's attachments are tried first and the shared ones next; the first match ends the
    // search, since the mark needs just one file.
    for (const QString& empresa : {DonaMarcaEmpresa(), QString()}) {
        TSearchRec trobat;
        marca = BuscaPrimerFitxer(base + empresa + clau + QStringLiteral("$$*.*"), faAnyFile, trobat, true) == 0;
        // The search is closed on each turn, found or not, before the loop can leave.
        TancaBuscaFitxers(trobat, true);
        if (marca)
            break;
    }
    BotoImatgeAnnexos->PosaTresPuntsSotaCaptionLlGran(marca);
}

void TM61MantBotons::SuprimeixImatge()
{
    TM61Taula* taula = DataSet();
    if (!taula || !taula->Active() || taula->Eof())
        return;
    const QString campImatge = NomCampImatge(taula->FieldNames().value(0));
    try {
        if (!taula->DonaCampMotor(campImatge) || taula->FieldByName(campImatge).AsString().trimmed().isEmpty())
            return;
        // Any answer but 6 leaves the record and its files untouched.
        if (MostraMissatgeIdiomaM61(231, 2, 3, 0, 175) != 6)
            return;
        // Copied before the record changes, because a redraw with the field emptied clears
        // ImatgeActual.
        const QString base = ImatgeActual;
        taula->Edit();
        taula->FieldByName(campImatge).SetAsString(QString());
        taula->Post();
        // The files go after the record is stored: a refused Post jumps to the handler with the
        // picture still on disk. Both extensions are deleted because the base does not tell which
        // one was loaded.
        if (!base.isEmpty()) {
            EsborraFitxer(base + QStringLiteral(".BMP"), true);
            EsborraFitxer(base + QStringLiteral(".JPG"), true);
        }
        ImatgeActual.clear();
    } catch (const EM72Error&) {
        // A picture that cannot be removed stays as it was: a record whose storing failed does
        // not keep its emptied field for the next move to store.
        if (taula->State() == TDataSetState::dsEdit)
            taula->Cancel();
    }
}

void TM61MantBotons::GravaValorsPredefinits()
{
    TM61Taula* taula = DataSet();
    if (!taula || !taula->Active() || !ComprovaXMLDisponible(false))
        return;
    const QString nom = NomDatasetMantb(*taula);
    const QDomDocument document = DocumentValorsPredefinitsM61(*taula, nom, DefinicioTaulaMantenimentM61(*taula), LlistaCampsDefecte,
                                                               LlistaValorsDefecte);
    GravaDocumentXML(IdentificadorValorsPredefinitsM61(nom), document);
}

void TM61MantBotons::EsborraValorsPredefinits()
{
    TM61Taula* taula = DataSet();
    if (!taula)
        return;
    // The table need not be open here, as its name is enough to find the document.
    EsborraDocumentXML(IdentificadorValorsPredefinitsM61(NomDatasetMantb(*taula)));
}

void TM61MantBotons::MostraImatgeAmpliada()
{
    ::MostraImatgeAmpliada(ImatgeActual);
}

void MostraImatgeAmpliada(const QString& parBase)
{
    // The file is looked up and read again from disk instead of taking the panel's pixmap; an
    // empty base or a missing file opens no window.
    const QString fitxer = parBase.isEmpty() ? QString() : FitxerImatgeMantb(parBase);
    if (fitxer.isEmpty())
        return;
    const QPixmap imatge = CarregaImatgeMantb(fitxer);
    if (imatge.isNull())
        return;
    TM61MANT2F finestra;
    finestra.MostraImatge(imatge);
    finestra.exec();
}

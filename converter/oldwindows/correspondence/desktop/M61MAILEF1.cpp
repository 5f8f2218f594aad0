// TM61MAILEF1, the name, date and access of a correspondence document.

#include "M61MAILEF1.h"

#include "DocumentLocks.h"
#include "M61MAILE.h"
#include "RichTextControl.h"

#include "DataServer.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61DTPCK.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "OldMessages.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>

namespace {

// The note gives the colour with blue first, so its bytes run opposite to the red, green, blue
// arguments: EA 75 00 there is 00, 75, EA here.
const QColor kColorTitolMAILEF1(0x00, 0x75, 0xEA);  // $EA7500

QLabel* EtiquetaMAILEF1(QWidget* parPare, const char* parNom, const QString& parText, const QRect& parLloc)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(QString::fromLatin1(parNom));
    etiqueta->setGeometry(parLloc);
    return etiqueta;
}

// A blank stands in for the user letter while M61GLOB is not set, so a name can still be composed.
QChar LletraUsuariMAILEF1()
{
    return M61GLOB ? M61GLOB->LletraUsuari : QLatin1Char(' ');
}

}  // namespace

TM61MAILEF1::TM61MAILEF1(QWidget* parPare) : TTM61TRAR(parPare)
{
    setObjectName(QStringLiteral("TM61MAILEF1"));
    setWindowTitle(QStringLiteral(" Correspondencia"));
    Titol->setText(QStringLiteral("Nombre y Acceso del Archivo"));
    LNombre = EtiquetaMAILEF1(Panell, "LNombre", QStringLiteral("Nombre"), QRect(24, 58, 80, 21));
    NomDoc = new TM61Edit(Panell);
    NomDoc->setObjectName(QStringLiteral("NomDoc"));
    NomDoc->setMaxLength(60);
    NomDoc->setGeometry(110, 56, 370, 22);
    LNombre->setBuddy(NomDoc);
    LFecha = EtiquetaMAILEF1(Panell, "LFecha", QStringLiteral("Fecha"), QRect(24, 88, 80, 21));
    DataF = new TM61DatePicker(Panell);
    DataF->setObjectName(QStringLiteral("DataF"));
    DataF->setGeometry(110, 86, 110, 22);
    LAcceso = EtiquetaMAILEF1(Panell, "LAcceso", QStringLiteral("Acceso"), QRect(24, 141, 80, 21));
    Acceso = new TM61RadioGroup(Panell);
    Acceso->setObjectName(QStringLiteral("Acceso"));
    // The group's caption stands above its frame, as a label of its own.
    Acceso->setProperty("Caption", QStringLiteral("Acceso otros usuarios"));
    Acceso->MostraTitol = false;
    Acceso->Columns = 3;
    // The position of each item is used as its TAccesDocument value, both when the name is
    // composed and when a rename presets the access, so the order here has to follow that enum.
    Acceso->PosaItems({QStringLiteral("Público"), QStringLiteral("Restringido"), QStringLiteral("Privado")});
    Acceso->layout()->setContentsMargins(8, 2, 8, 2);
    Acceso->setGeometry(110, 136, 370, 32);
    LAccesOtros = EtiquetaMAILEF1(Panell, "LAccesOtros", QStringLiteral("Acceso otros usuarios"), QRect(112, 116, 300, 18));
    Acceso->PosaItemIndex(kAccesPublic);
    FormCreate();
    Panell->resize(508, 180);
    AjustaFinestra();
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, kColorTitolMAILEF1);
    Titol->setPalette(paleta);
    if (M61MAILEF)
        setWindowIcon(M61MAILEF->windowIcon());
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { M61BotoAceptarClick(); });
    NomDoc->setFocus(Qt::OtherFocusReason);
}

QString TM61MAILEF1::DonaNomComplet() const
{
    // With no access chosen the index may be negative; it is raised to 0, the first item, before
    // the cast.
    return DonaNomCompletDocument(NomDoc->text(), TAccesDocument(std::max(0, Acceso->ItemIndex())), LletraUsuariMAILEF1());
}

// This only reports and refocuses; the caller has to return right after it so that accept is not
// reached.
void TM61MAILEF1::RefusaNom(int parText, int parTitol)
{
    MostraMissatgeIdiomaM61(parText, m61Avis, m61b::Ok, 0, parTitol);
    NomDoc->setFocus(Qt::OtherFocusReason);
}

bool TM61MAILEF1::CreaDocumentBuit(const QString& parFitxer)
{
    TM61WPRichText document;
    document.Pagina = PaginaRTFM61();
    return document.GravaFitxer(CamiLocal(parFitxer));
}

// Every check comes before the file is touched, and accept is reached only once the file has been
// renamed or created.
void TM61MAILEF1::M61BotoAceptarClick()
{
    // The trimmed text goes back into the field because DonaNomComplet and the validity check both
    // read it from there.
    NomDoc->setText(NomDoc->text().trimmed());
    if (!NomDocumentValid(NomDoc->text())) {
        RefusaNom(1384);
        return;
    }
    // The full name includes the access prefix, as NomAntic does, so changing only the access also
    // renames the file.
    const QString nou = DonaNomComplet();
    const QString fitxerNou = Carpeta + nou + QStringLiteral(".RTF");
    if (ModeRenombrar) {
        const QString fitxerAntic = Carpeta + NomAntic + QStringLiteral(".RTF");
        // A name equal but for case would find the document's own file, so it skips the existence
        // test: from "Carta" to "CARTA" passes, while another document's name is refused.
        if (nou.compare(NomAntic, Qt::CaseInsensitive) != 0 && ExisteixFitxer(fitxerNou, true)) {
            RefusaNom(1385);
            return;
        }
        if (DocumentBloquejat(NomAntic, Carpeta)) {
            RefusaNom(1442);
            return;
        }
        // A change of case only is a rename too (the data layer's move takes the new name for the
        // file it already is).
        const bool nomesMajuscules = nou != NomAntic && nou.compare(NomAntic, Qt::CaseInsensitive) == 0;
        // An unchanged name counts as moved without any file operation, which lets the user change
        // the date alone.
        const bool mogut = nou == NomAntic
                           || (nomesMajuscules ? QFile::rename(CamiLocalExistent(fitxerAntic), CamiLocal(fitxerNou))
                                               : MouFitxer(fitxerAntic, fitxerNou, true));
        if (!mogut) {
            RefusaNom(1442);
            return;
        }
    } else {
        if (ExisteixFitxer(fitxerNou, true)) {
            RefusaNom(1385);
            return;
        }
        // The folder is checked before writing, so a missing one gets its own message instead of
        // the general creation failure.
        if (CamiLocal(Carpeta).isEmpty() || !QFileInfo(CamiLocal(Carpeta)).isDir()) {
            RefusaNom(1445, 1300);
            return;
        }
        if (!CreaDocumentBuit(fitxerNou)) {
            RefusaNom(1444, 1300);
            return;
        }
    }
    // An empty or invalid date falls back to today.
    const QDate data = DataF->Date().isValid() ? DataF->Date() : QDate::currentDate();
    // The date is set last, on the new path, because creating the file stamps it with the current
    // time. A later rename reads it back from the file's modification time.
    PosaDataFitxer(fitxerNou, 0, true, QDateTime(data, QTime(12, 0)));
    accept();
}

QString DemanaNomDocumentNou(const QString& parCarpeta, QWidget* parPare)
{
    TM61MAILEF1 dialeg(parPare);
    dialeg.Carpeta = parCarpeta;
    // The working date is proposed when there is a valid one, otherwise the calendar date.
    dialeg.DataF->PosaDate(M61GLOB && M61GLOB->DataTreball.isValid() ? M61GLOB->DataTreball.date() : QDate::currentDate());
    if (dialeg.exec() != QDialog::Accepted)
        return QString();
    return dialeg.DonaNomComplet();
}

QString DemanaNomDocumentRenomenat(const QString& parCarpeta, const QString& parFitxer, QWidget* parPare)
{
    TM61MAILEF1 dialeg(parPare);
    dialeg.Carpeta = parCarpeta;
    dialeg.NomAntic = parFitxer;
    dialeg.ModeRenombrar = true;
    // The field shows the name without its prefix; the prefix is turned into the access choice
    // below, and DonaNomComplet puts both together again on accepting.
    dialeg.NomDoc->setText(TreuPrefixDocument(parFitxer));
    const QFileInfo fitxer(CamiLocal(parCarpeta + parFitxer + QStringLiteral(".RTF")));
    dialeg.DataF->PosaDate(fitxer.exists() ? fitxer.lastModified().date() : QDate::currentDate());
    dialeg.Acceso->PosaItemIndex(AccesDocument(parFitxer));
    if (dialeg.exec() != QDialog::Accepted)
        return QString();
    // A change of access cannot be told from this result, since the prefix is left out.
    return dialeg.NomDoc->text().trimmed();
}

// The user configuration window's printing sheet (a split of unit M61CUSMF): the user's two
// printers with their modes, text fonts, listing languages, centring offsets and flags, the
// three list fonts, the centring test page, and what the current user's changes do to the
// running program's printer definitions.

#include "M61CUSMF.h"

#include "AliasDef.h"
#include "INFORME3.h"
#include "Informe.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61DataSource.h"
#include "M61Descr.h"
#include "M61IMTH.h"
#include "M61MAILE.h"
#include "M61MAILT.h"
#include "M61Impressores.h"
#include "M61MANTB.h"
#include "M61PRNDL.Regles.h"
#include "M61PRNDL.h"
#include "M61PagCt.h"
#include "M61VGLOB.h"
#include "M72.Defs.Impressores.h"
#include "PrintQueuePrinters.h"
#include "TemporaryTables.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QToolButton>

namespace {

const QColor kBlauImpressio(0x00, 0x75, 0xEA);
const QColor kRelleuImpressio(0xD5, 0xEA, 0xFF);

QString SufixImpressio(int parImpressora)
{
    return parImpressora == 0 ? QString() : QStringLiteral("_2");
}

QLabel* EtiquetaImpressio(QWidget* parPare, int parText, int parX, int parY)
{
    auto* etiqueta = new QLabel(TexteSenseHintM61(parText), parPare);
    etiqueta->setProperty("Tag", parText);
    etiqueta->move(parX, parY);
    return etiqueta;
}

// The system's printers, through the listing's printer object (tests give theirs).
QStringList ImpressoresInstallades()
{
    std::unique_ptr<tM72Printer> impressora = CreaImpressoraLlistat() ? CreaImpressoraLlistat()() : nullptr;
    return impressora ? impressora->Printers() : QStringList();
}

}  // namespace

void TM61CUSMFF::CreaFullaImpressio()
{
    FullaImpressio = new QWidget;
    FullaImpressio->setObjectName(QStringLiteral("FullaImpressio"));
    FullaImpressio->setProperty("Tag", 11015);
    FullaImpressio->setProperty("HelpContext", 64);
    PageControl->insertTab(PageControl->indexOf(Mant) + 1, FullaImpressio, TexteSenseHintM61(11015));
    PageControl->setTabEnabled(PageControl->indexOf(FullaImpressio), false);
    DescripcioImpressio = new TM61Descripcio(FullaImpressio);
    DescripcioImpressio->setObjectName(QStringLiteral("DescripcioImpressio"));
    DescripcioImpressio->setGeometry(16, 9, 866, 21);
    for (int i = 0; i < 2; ++i) {
        const int x = 16 + i * 440;
        auto* marc = new TM61Marc(FullaImpressio);
        marc->setObjectName(QStringLiteral("MarcImpressora%1").arg(i + 1));
        marc->PosaCaption(TexteSenseHintM61(i == 0 ? 11050 : 11063));
        marc->setProperty("Tag", i == 0 ? 11050 : 11063);
        marc->PosaColorMarc(kBlauImpressio);
        marc->PosaColorRelleu(kRelleuImpressio);
        marc->setGeometry(x, 40, 424, 256);
        MarcImpressora[size_t(i)] = marc;
        EtiquetaImpressio(FullaImpressio, 11051, x + 12, 66);
        auto* nom = new QComboBox(FullaImpressio);
        nom->setObjectName(QStringLiteral("NomImp%1").arg(i + 1));
        nom->setGeometry(x + 110, 62, 300, 22);
        NomImp[size_t(i)] = nom;
        connect(nom, &QComboBox::activated, this, [this, i] { NomImpChange(i); });

        auto* mode = new TM61RadioGroup(FullaImpressio);
        mode->setObjectName(QStringLiteral("ModoImp%1").arg(i + 1));
        mode->setTitle(TexteSenseHintM61(11016));
        mode->PosaItems({TexteSenseHintM61(11056), TexteSenseHintM61(11057)});
        mode->setGeometry(x + 12, 92, 190, 72);
        ModoImp[size_t(i)] = mode;
        auto* idioma = new TM61RadioGroup(FullaImpressio);
        idioma->setObjectName(QStringLiteral("IdiomaLlistesImp%1").arg(i + 1));
        idioma->setTitle(TexteSenseHintM61(11020));
        idioma->PosaItems({TexteSenseHintM61(11060), TexteSenseHintM61(11061)});
        idioma->setGeometry(x + 220, 92, 190, 72);
        IdiomaLlistesImp[size_t(i)] = idioma;
        for (int b = 0; b < 2; ++b) {
            connect(mode->Boto(b), &QRadioButton::clicked, this, [this] { ModoImpClick(); });
            connect(idioma->Boto(b), &QRadioButton::clicked, this, [this] { IdiomaLlistesImpClick(); });
        }
        LFonTxtImp[size_t(i)] = EtiquetaImpressio(FullaImpressio, 11038, x + 12, 180);
        auto* font = new QComboBox(FullaImpressio);
        font->setObjectName(QStringLiteral("FonTxtImp%1").arg(i + 1));
        font->setGeometry(x + 110, 176, 300, 22);
        FonTxtImp[size_t(i)] = font;
        connect(font, &QComboBox::activated, this, [this, i] { FonTxtImpChange(i); });

        auto* centrat = EtiquetaImpressio(FullaImpressio, 11052, x + 12, 212);
        QPalette blau = centrat->palette();
        blau.setColor(QPalette::WindowText, kBlauImpressio);
        centrat->setPalette(blau);
        EtiquetaImpressio(FullaImpressio, 11053, x + 24, 236);
        EtiquetaImpressio(FullaImpressio, 11054, x + 24, 264);
        auto creaMarge = [this, x](const QString& parNom, int parY) {
            auto* marge = new QSpinBox(FullaImpressio);
            marge->setObjectName(parNom);
            marge->setRange(-20, 20);
            marge->setSuffix(QStringLiteral(" mm."));
            marge->setGeometry(x + 110, parY, 80, 22);
            connect(marge, &QSpinBox::valueChanged, this, [this] {
                // Only what the user types or steps is stored, not what the window shows.
                if (!fMostrant)
                    GravaMarges();
            });
            return marge;
        };
        MEsqImp[size_t(i)] = creaMarge(QStringLiteral("MEsqImp%1").arg(i + 1), 232);
        MSupImp[size_t(i)] = creaMarge(QStringLiteral("MSupImp%1").arg(i + 1), 260);
        auto creaCheck = [this, x](const QString& parNom, int parText, int parY) {
            auto* check = new TM61CheckBox(FullaImpressio);
            check->setObjectName(parNom);
            check->setText(TexteSenseHintM61(parText));
            check->setProperty("Tag", parText);
            check->setGeometry(x + 220, parY, 120, 20);
            connect(check, &QCheckBox::clicked, this, [this] { CheckImpClick(); });
            return check;
        };
        CheckColorImp[size_t(i)] = creaCheck(QStringLiteral("CheckColorImp%1").arg(i + 1), 11058, 214);
        CheckMembret[size_t(i)] = creaCheck(QStringLiteral("CheckMembret%1").arg(i + 1), 11062, 238);
        CheckPautado[size_t(i)] = creaCheck(QStringLiteral("CheckPautado%1").arg(i + 1), 11102, 262);
        auto* centra = new TM61BotoImprimir(FullaImpressio);
        centra->setObjectName(QStringLiteral("BtnCentraImpre%1").arg(i + 1));
        PosaHintIdioma(centra, 11092);
        centra->move(x + 370, 236);
        BtnCentraImpre[size_t(i)] = centra;
        connect(centra, &QToolButton::clicked, this, [this, i] { BtnCentraImpreClick(i); });
    }

    auto* marcFonts = new TM61Marc(FullaImpressio);
    marcFonts->setObjectName(QStringLiteral("MarcFonts"));
    marcFonts->PosaCaption(TexteSenseHintM61(11064));
    marcFonts->setProperty("Tag", 11064);
    marcFonts->PosaColorMarc(kBlauImpressio);
    marcFonts->PosaColorRelleu(kRelleuImpressio);
    marcFonts->setGeometry(16, 308, 560, 150);
    EtiquetaImpressio(FullaImpressio, 11051, 160, 328);
    EtiquetaImpressio(FullaImpressio, 11065, 470, 328);
    const char* noms[3] = {"BotoFontsImpN", "BotoFontsImpC", "BotoFontsImpE"};
    for (int f = 0; f < 3; ++f) {
        auto* boto = new TM61Boto2Lin(FullaImpressio);
        boto->setObjectName(QString::fromLatin1(noms[f]));
        boto->PosaCaption2Lin(TexteSenseHintM61(11066 + f));
        boto->setGeometry(28, 348 + f * 34, 120, 30);
        BotoFontsImp[size_t(f)] = boto;
        connect(boto, &QAbstractButton::clicked, this, [this, f] { TriaFontLlistat(f); });
        auto* descripcio = new QLabel(FullaImpressio);
        descripcio->setObjectName(QStringLiteral("DescripcioFont%1").arg(f));
        descripcio->setGeometry(160, 352 + f * 34, 300, 22);
        descripcio->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        DescripcioFont[size_t(f)] = descripcio;
        auto* mida = new QLabel(FullaImpressio);
        mida->setObjectName(QStringLiteral("MidaFont%1").arg(f));
        mida->setGeometry(470, 352 + f * 34, 60, 22);
        mida->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        MidaFont[size_t(f)] = mida;
    }
}

void TM61CUSMFF::CarregaLlistaImpressores()
{
    const QStringList impressores = ImpressoresInstallades();
    for (QComboBox* nom : NomImp) {
        nom->clear();
        nom->addItem(TexteSenseHintM61(11070), QString());
        for (const QString& impressora : impressores)
            nom->addItem(NetejaNomImpressora(impressora), NetejaNomImpressora(impressora));
    }
}

void TM61CUSMFF::CarregaFontsImpressora(int parImpressora)
{
    QComboBox* fonts = FonTxtImp[size_t(parImpressora)];
    fonts->clear();
    if (NomImp[size_t(parImpressora)]->currentIndex() < 0)
        return;
    // The printer's own fixed-pitch fonts are the system's fixed-pitch families here.
    QStringList noms;
    for (const QString& familia : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(familia)) {
            const QString nom = NetejaNomFontImpressora(familia);
            if (!nom.isEmpty() && !noms.contains(nom))
                noms << nom;
        }
    fonts->addItems(noms);
}

void TM61CUSMFF::MostraDadesImpressio()
{
    for (int i = 0; i < 2; ++i) {
        const QString sufix = SufixImpressio(i);
        const QString nom = Camp(QStringLiteral("U_NOMIMP") + sufix).trimmed();
        const int index = NomImp[size_t(i)]->findData(nom);
        NomImp[size_t(i)]->setCurrentIndex(index < 0 ? 0 : index);
        ModoImp[size_t(i)]->PosaItemIndex(Camp(QStringLiteral("U_TXGR") + sufix).trimmed() == QLatin1String("T") ? 1 : 0);
        IdiomaLlistesImp[size_t(i)]->PosaItemIndex(Camp(QStringLiteral("U_IDLIS") + sufix).trimmed() == QLatin1String("02") ? 1 : 0);
        CheckColorImp[size_t(i)]->SetChecked(Camp(QStringLiteral("U_IM_COL") + sufix).trimmed() == QLatin1String("S"));
        CheckMembret[size_t(i)]->SetChecked(Camp(QStringLiteral("U_MEMBR") + sufix).trimmed() == QLatin1String("S"));
        CheckPautado[size_t(i)]->SetChecked(Camp(QStringLiteral("U_PAUTA") + sufix).trimmed() == QLatin1String("S"));
        CarregaFontsImpressora(i);
        const QString font = Camp(QStringLiteral("U_FONTXT") + sufix).trimmed();
        FonTxtImp[size_t(i)]->setCurrentIndex(FonTxtImp[size_t(i)]->findText(font));
    }
    AplicaModeImpressores();
    static const QChar lletres[3] = {u'N', u'C', u'E'};
    for (int f = 0; f < 3; ++f) {
        const QString prefix = QStringLiteral("U_FI") + lletres[f];
        DescripcioFont[size_t(f)]->setText(Camp(prefix + QStringLiteral("_NOMB")).trimmed()
                                           + DescripcioEstilFont(Camp(prefix + QStringLiteral("_ESTI")).trimmed()));
        MidaFont[size_t(f)]->setText(Camp(prefix + QStringLiteral("_TAMA")).trimmed());
    }
    MostraMarges();
}

void TM61CUSMFF::NomImpChange(int parImpressora)
{
    const QString sufix = SufixImpressio(parImpressora);
    // Another printer has other fonts: its text font is emptied.
    if (!GravaCamps({{QStringLiteral("U_NOMIMP") + sufix, NomImp[size_t(parImpressora)]->currentData().toString()},
                     {QStringLiteral("U_FONTXT") + sufix, QString()}}))
        return;
    CarregaFontsImpressora(parImpressora);
    FonTxtImp[size_t(parImpressora)]->setCurrentIndex(-1);
    ImpressoresCanviades = true;
}

void TM61CUSMFF::AplicaModeImpressores()
{
    for (int i = 0; i < 2; ++i) {
        const bool text = ModoImp[size_t(i)]->ItemIndex() == 1;
        FonTxtImp[size_t(i)]->setEnabled(text && ModoImp[size_t(i)]->isEnabled());
        LFonTxtImp[size_t(i)]->setEnabled(FonTxtImp[size_t(i)]->isEnabled());
        if (!FonTxtImp[size_t(i)]->isEnabled())
            FonTxtImp[size_t(i)]->setCurrentIndex(-1);
    }
}

void TM61CUSMFF::ModoImpClick()
{
    if (fMostrant)
        return;
    if (!GravaCamps({{QStringLiteral("U_TXGR"), ModoImp[0]->ItemIndex() == 1 ? QStringLiteral("T") : QStringLiteral("G")},
                     {QStringLiteral("U_TXGR_2"), ModoImp[1]->ItemIndex() == 1 ? QStringLiteral("T") : QStringLiteral("G")}}))
        return;
    if (EsUsuariActual()) {
        std::array<TM61DefImpre, 2>& definicions = ImpressoresM61();
        for (int i = 0; i < 2; ++i)
            if (ModoImp[size_t(i)]->ItemIndex() >= 0)
                definicions[size_t(i)].ModeText = ModoImp[size_t(i)]->ItemIndex() == 1;
        ConfiguracioImpressoraM61().Definicio.ModeText = definicions[0].ModeText;
        ImpressoresCanviades = true;
    }
    AplicaModeImpressores();
}

void TM61CUSMFF::FonTxtImpChange(int parImpressora)
{
    const QString font = FonTxtImp[size_t(parImpressora)]->currentText();
    if (!GravaCamps({{QStringLiteral("U_FONTXT") + SufixImpressio(parImpressora), font}}) || !EsUsuariActual())
        return;
    ImpressoresM61()[size_t(parImpressora)].FontText = font;
    if (parImpressora == 0) {
        ConfiguracioImpressoraM61().Definicio.FontText = font;
        ImpressoresCanviades = true;
    }
}

void TM61CUSMFF::IdiomaLlistesImpClick()
{
    if (fMostrant)
        return;
    if (!GravaCamps({{QStringLiteral("U_IDLIS"), IdiomaLlistesImp[0]->ItemIndex() == 1 ? QStringLiteral("02") : QStringLiteral("01")},
                     {QStringLiteral("U_IDLIS_2"), IdiomaLlistesImp[1]->ItemIndex() == 1 ? QStringLiteral("02") : QStringLiteral("01")}})
        || !EsUsuariActual())
        return;
    std::array<TM61DefImpre, 2>& definicions = ImpressoresM61();
    for (int i = 0; i < 2; ++i)
        if (IdiomaLlistesImp[size_t(i)]->ItemIndex() >= 0)
            definicions[size_t(i)].IdiomaLlistats = IdiomaLlistesImp[size_t(i)]->ItemIndex() + 1;
    ConfiguracioImpressoraM61().Definicio.IdiomaLlistats = IdiomaLlistesImp[0]->ItemIndex() + 1;
    ImpressoresCanviades = true;
}

void TM61CUSMFF::CheckImpClick()
{
    auto sn = [](TM61CheckBox* parCheck) { return parCheck->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); };
    QMap<QString, QString> camps;
    for (int i = 0; i < 2; ++i) {
        const QString sufix = SufixImpressio(i);
        camps.insert(QStringLiteral("U_IM_COL") + sufix, sn(CheckColorImp[size_t(i)]));
        camps.insert(QStringLiteral("U_MEMBR") + sufix, sn(CheckMembret[size_t(i)]));
        camps.insert(QStringLiteral("U_PAUTA") + sufix, sn(CheckPautado[size_t(i)]));
    }
    if (GravaCamps(camps) && EsUsuariActual())
        ImpressoresCanviades = true;
}

void TM61CUSMFF::MostraMarges()
{
    const QScopedValueRollback<bool> mostrant(fMostrant, true);
    for (int i = 0; i < 2; ++i) {
        const QString sufix = SufixImpressio(i);
        MEsqImp[size_t(i)]->setValue(LimitaMargeCentrat(Camp(QStringLiteral("U_MARIZ") + sufix).trimmed().toInt()));
        MSupImp[size_t(i)]->setValue(LimitaMargeCentrat(Camp(QStringLiteral("U_MARSU") + sufix).trimmed().toInt()));
    }
}

void TM61CUSMFF::GravaMarges()
{
    if (!GravaCamps({{QStringLiteral("U_MARIZ"), QString::number(MEsqImp[0]->value())},
                     {QStringLiteral("U_MARSU"), QString::number(MSupImp[0]->value())},
                     {QStringLiteral("U_MARIZ_2"), QString::number(MEsqImp[1]->value())},
                     {QStringLiteral("U_MARSU_2"), QString::number(MSupImp[1]->value())}})
        || !EsUsuariActual())
        return;
    std::array<TM61DefImpre, 2>& definicions = ImpressoresM61();
    for (int i = 0; i < 2; ++i) {
        definicions[size_t(i)].DesplSuperior = MSupImp[size_t(i)]->value();
        definicions[size_t(i)].DesplEsquerre = MEsqImp[size_t(i)]->value();
    }
    ConfiguracioImpressoraM61().Definicio.DesplSuperior = definicions[0].DesplSuperior;
    ConfiguracioImpressoraM61().Definicio.DesplEsquerre = definicions[0].DesplEsquerre;
    ImpressoresCanviades = true;
}

void TM61CUSMFF::TriaFontLlistat(int parFont)
{
    static const QChar lletres[3] = {u'N', u'C', u'E'};
    M61MantBotons->ActivaBotons(bPeu);
    const QString prefix = QStringLiteral("U_FI") + lletres[parFont];
    QFont inicial(Camp(prefix + QStringLiteral("_NOMB")).trimmed());
    inicial.setPointSize(std::max(1, Camp(prefix + QStringLiteral("_TAMA")).trimmed().toInt()));
    const int estil = DescodificaIndicadorsUsuari(Camp(prefix + QStringLiteral("_ESTI")).trimmed());
    inicial.setBold(estil & 1);
    inicial.setItalic(estil & 2);
    QFontDialog dialeg(inicial, this);
    dialeg.setObjectName(QStringLiteral("DialegFont"));
    dialeg.setOption(QFontDialog::DontUseNativeDialog);
    if (dialeg.exec() != QDialog::Accepted)
        return;
    const QFont font = dialeg.selectedFont();
    const QString codi = CodificaIndicadorsUsuari((font.bold() ? 1 : 0) | (font.italic() ? 2 : 0));
    DescripcioFont[size_t(parFont)]->setText(font.family() + DescripcioEstilFont(codi));
    MidaFont[size_t(parFont)]->setText(QString::number(font.pointSize()));
    if (!GravaCamps({{prefix + QStringLiteral("_NOMB"), font.family()},
                     {prefix + QStringLiteral("_ESTI"), codi},
                     {prefix + QStringLiteral("_TAMA"), QString::number(font.pointSize())}}))
        return;
    ActualitzaBotonsUsuari();
    AplicaFontsIColorsUsuari();
}

void TM61CUSMFF::AplicaImpressoresUsuari()
{
    if (!ImpressoresCanviades)
        return;
    ImpressoresCanviades = false;
    TM61Taula* auxiliar = M61MantBotons->DonaTaulaAuxiliar();
    if (!auxiliar || !BuscaRegistre(*auxiliar, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QString(M61GLOB->LletraUsuari)}))
        return;
    const QStringList impressores = ImpressoresInstallades();
    PosaDefImpressora(0, *auxiliar, impressores);
    PosaDefImpressora(1, *auxiliar, impressores);
    TW14ConfiguracioImpressora& configuracio = ConfiguracioImpressoraM61();
    const std::array<TM61DefImpre, 2>& definicions = ImpressoresM61();
    std::unique_ptr<tM72Printer> impressora = CreaImpressoraLlistat() ? CreaImpressoraLlistat()() : nullptr;
    const QString actual = impressora ? impressora->NomImpressora() : QString();
    const QString nomConfig = DonaNomImpressora(configuracio.Definicio.NomImpressora, actual);
    if (nomConfig == DonaNomImpressora(definicions[0].NomImpressora, actual))
        configuracio.Definicio = definicions[0];
    else if (nomConfig == DonaNomImpressora(definicions[1].NomImpressora, actual))
        configuracio.Definicio = definicions[1];
    if (impressora)
        LlegeixDeImpressora(configuracio, configuracio.Definicio.NomImpressora == definicions[1].NomImpressora ? 1 : 0, *impressora);
    BuidaReferenciesFinestres();
    // An open correspondence window prints with the new settings.
    if (M61MAILEF && M61MAILEF->FinestraCorreu) {
        M61MAILEF->FinestraCorreu->ConfiguracioImpressora.Assign(configuracio);
        M61MAILEF->FinestraCorreu->MostraImpressora();
    }
}

void TM61CUSMFF::BtnCentraImpreClick(int parImpressora)
{
    AplicaImpressoresUsuari();
    QApplication::processEvents();
    ConfiguracioImpressoraM61().Definicio = ImpressoresM61()[size_t(parImpressora)];
    const QString separador(QChar(2));
    ExecutaLlistat(false, kLlistatImprimir, QStringLiteral("M61CENTR"), 11099, {TFitxerLlistat(-1)}, {QString()},
                   {QStringLiteral("1"), QStringLiteral("0"),
                    separador + QStringLiteral("OBLIGAIMPRESORA") + QString::number(parImpressora + 1) + separador,
                    separador + QStringLiteral("NO_PAUTADO") + separador},
                   [](DadesTreball& parTreball) {
                       try {
                           TLlistaAliases* aliases = parTreball.Informe->LListaAliases();
                           TM61TaulaAmbTemporal* taula = nullptr;
                           if (CreaTaulaAmbTemporalExclusiva(taula, QStringLiteral("M61CENT"), aliases,
                                                             {{QStringLiteral("CORR_H"), 3, 3, 0}, {QStringLiteral("CORR_V"), 3, 3, 0}})) {
                               const TM61DefImpre& definicio = ConfiguracioImpressoraM61().Definicio;
                               taula->Append();
                               taula->FieldByName(QStringLiteral("CORR_H")).SetAsInteger(definicio.DesplEsquerre);
                               taula->FieldByName(QStringLiteral("CORR_V")).SetAsInteger(definicio.DesplSuperior);
                               taula->Post();
                               taula->First();
                               ObreCompartidaTemporal(taula);
                           }
                       } catch (const std::exception&) {
                           return true;
                       }
                       return false;
                   });
}

void TM61CUSMFF::M61USBeforePost()
{
    for (int i = 0; i < 2; ++i)
        if (!FonTxtImp[size_t(i)]->isEnabled() && M61US.State() != TDataSetState::dsBrowse)
            try {
                M61US.FieldByName(QStringLiteral("U_FONTXT") + SufixImpressio(i)).SetAsString(QString());
            } catch (const EM72Error&) {
            }
}

void TM61CUSMFF::PreparaGravacioImpressio()
{
    auto escriu = [this](const QString& parCamp, const QString& parValor) {
        try {
            M61US.FieldByName(parCamp).SetAsString(parValor);
        } catch (const EM72Error&) {
        }
    };
    auto actiu = [](QWidget* parControl) { return parControl->isVisible() && parControl->isEnabled(); };
    for (int i = 0; i < 2; ++i) {
        const QString sufix = SufixImpressio(i);
        if (actiu(NomImp[size_t(i)]))
            escriu(QStringLiteral("U_NOMIMP") + sufix, QString());
        if (actiu(MEsqImp[size_t(i)]))
            escriu(QStringLiteral("U_MARIZ") + sufix, QStringLiteral("0"));
        if (actiu(MSupImp[size_t(i)]))
            escriu(QStringLiteral("U_MARSU") + sufix, QStringLiteral("0"));
        if (actiu(ModoImp[size_t(i)]))
            escriu(QStringLiteral("U_TXGR") + sufix, QStringLiteral("G"));
        if (Camp(QStringLiteral("U_TXGR") + sufix).trimmed() == QLatin1String("G"))
            escriu(QStringLiteral("U_FONTXT") + sufix, QString());
        if (actiu(IdiomaLlistesImp[size_t(i)]))
            escriu(QStringLiteral("U_IDLIS") + sufix, QStringLiteral("01"));
        if (actiu(CheckMembret[size_t(i)]))
            escriu(QStringLiteral("U_MEMBR") + sufix, QStringLiteral("S"));
        if (actiu(CheckPautado[size_t(i)]))
            escriu(QStringLiteral("U_PAUTA") + sufix, QStringLiteral("N"));
        if (actiu(CheckColorImp[size_t(i)]))
            escriu(QStringLiteral("U_IM_COL") + sufix, QStringLiteral("S"));
    }
    static const char* noms[3] = {"Arial", "AbadiMT", "Arial Narrow"};
    static const char* mides[3] = {"9", "10", "7"};
    static const QChar lletres[3] = {u'N', u'C', u'E'};
    for (int f = 0; f < 3; ++f)
        if (actiu(BotoFontsImp[size_t(f)])) {
            const QString prefix = QStringLiteral("U_FI") + lletres[f];
            escriu(prefix + QStringLiteral("_NOMB"), QString::fromLatin1(noms[f]));
            escriu(prefix + QStringLiteral("_ESTI"), QStringLiteral("00"));
            escriu(prefix + QStringLiteral("_TAMA"), QString::fromLatin1(mides[f]));
        }
}

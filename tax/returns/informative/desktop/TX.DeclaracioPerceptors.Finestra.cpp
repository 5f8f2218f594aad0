/*
 * Runs the annual-return windows that list payees, driven by one constant descriptor per model.
 * The constructor installs the logic object and adds a payee grid. The derived constructor then
 * calls CreaPercepcions, fills that box with editors and calls DisposaDetall, which also tells
 * this class which editors hold the NIF, the name and the field that follows. Button states are
 * set in fPreparaSetPosicio, and whatever depends on the model goes through virtual methods such
 * as CondicionsPerceptor and CodiCercaDetall.
 */
#include "TX.DeclaracioPerceptors.Finestra.h"

#include "DBGrid.h"
#include "M72.Defs.Constants.Colors.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "TX.DeclaracionsInformatives.h"
#include "TX.FinestresInformatives.h"
#include "TypedEdit.h"

#include <QHBoxLayout>

TTXMantenimentDeclaracioPerceptorsMF::TTXMantenimentDeclaracioPerceptorsMF(QWidget* aOwner, int parNumFinestra,
                                                                           const tM72Opcions& parOpcions,
                                                                           const tDeclaracio& parDeclaracio,
                                                                           tTXMantenimentDeclaracioAbsMF_B* parLogica)
    : TTXMantenimentDeclaracioAbsReixa(aOwner, parNumFinestra, parOpcions), fDeclaracio(parDeclaracio)
{
    const QString model = QLatin1String(parDeclaracio.Model);
    setObjectName(QStringLiteral("TTXMantenimentDeclaracio%1MF").arg(model));
    Declaracio = model;
    MarcGeneral->PosaColorMarc(cColorInformatives);
    PosaBackEnd(parLogica);
    PageControl->setTabText(0, QStringLiteral("Resumen"));
    Resum = ResumInformativa(PanellCaselles);

    // The grid, name and detail panel used below at index 0 belong to this page, so it has to be
    // added first.
    fPanellPerceptors = AfegeixReixa(QChar(u'A'), QStringLiteral("Perceptores"), parDeclaracio.Camps());
    // The callback outlives the constructor and holds parDeclaracio by reference, so the
    // descriptor must live as long as the window; the 190 and 193 windows pass namespace
    // constants.
    Reixa[0]->OnObtePropietatsDBCelda = [&parDeclaracio](tM72DBGrid*, tM72GridPropietatsCelda& p, int parCol,
                                                         const QVariantList&, const QVariantList&) {
        p.CampTaula = parDeclaracio.Camps().value(parCol);
        p.Enabled = false;
        p.ColorFons = ColorFonsInactiuDefecte();
        p.Visible = parCol < int(parDeclaracio.Columnes.size());
        // Fields past the last column have no entry in Columnes, so returning here keeps the index
        // in range. In model 193 these are fields 10 to 17 of 18.
        if (!p.Visible)
            return;
        const tColumna& c = parDeclaracio.Columnes[parCol];
        p.TitolNumIdioma = parDeclaracio.TitolPrimeraColumna + parCol;
        p.AmpladaPixelsForcada = c.Amplada;
        p.AmpladaAutomatica = parCol == parDeclaracio.ColumnaAutomatica;
        p.Tipus = c.Tipus;
        // A length of 0 or a negative number of decimals leaves the grid's own setting in place; 0
        // decimals is a real value.
        if (c.Longitud != 0)
            p.Longitud = c.Longitud;
        if (c.Decimals >= 0)
            p.Decimals = c.Decimals;
        p.PintarZero = c.PintarZero;
    };
    NumeroNom[0]->PosaColorMarc(cColorInformatives);
    PanellDetall[0]->setMinimumHeight(parDeclaracio.AlcadaDetall);

    // The earlier handler is removed because BotoINSClickPerceptor calls BotoINSClick itself on
    // the summary page; with both connected it would run twice.
    disconnect(BotoINS, &QAbstractButton::clicked, this, nullptr);
    connect(BotoINS, &QAbstractButton::clicked, this, [this] { BotoINSClickPerceptor(); });
    connect(BotoF2, &QAbstractButton::clicked, this, [this] { BotoF2Click(); });

    TagLlistats = parDeclaracio.TagLlistats;
    TagLlistaFitxa = parDeclaracio.TagLlistaFitxa;
    CampsDetallValorObligatori = QLatin1String(parDeclaracio.CampsObligatoris);
}

TTXMantenimentDeclaracioPerceptorsMF::~TTXMantenimentDeclaracioPerceptorsMF() = default;

QWidget* TTXMantenimentDeclaracioPerceptorsMF::CreaPercepcions(int parAmplada, int parAlcada, int parAlcadaMarc)
{
    auto* percepcions = new QWidget(fPanellPerceptors);
    percepcions->setFixedSize(parAmplada, parAlcada);
    MarcPercepcions = MarcInformativa(percepcions, QStringLiteral("MarcPercepcions"),
                                      QStringLiteral("Percepciones y &Retenciones Anuales"), 0, 0, parAmplada - 2,
                                      parAlcadaMarc);
    return percepcions;
}

void TTXMantenimentDeclaracioPerceptorsMF::DisposaDetall(QWidget* parDetall, QWidget* parPercepcions,
                                                         Qt::Alignment parAlineacio, const tEditorsPerceptor& parEditors)
{
    fEditors = parEditors;
    // The stretch takes the spare width and keeps both boxes at the left. A Qt widget holds a
    // single layout, so this may run only once per window.
    auto* capsa = new QHBoxLayout;
    capsa->setContentsMargins(0, 0, 0, 0);
    capsa->addWidget(parDetall, 0, parAlineacio);
    capsa->addWidget(parPercepcions, 0, parAlineacio);
    capsa->addStretch(1);
    auto* vertical = new QVBoxLayout(fPanellPerceptors);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->addLayout(capsa);
}

void TTXMantenimentDeclaracioPerceptorsMF::MostraResultat()
{
    TTXMantenimentDeclaracioAbsReixa::MostraResultat();
    // Without a loaded return the summary gets a null table rather than one with no valid row.
    MostraResumInformativa(Resum, Carregada() && Logica()->Carregada() ? &Logica()->Taula : nullptr);
}

bool TTXMantenimentDeclaracioPerceptorsMF::PotEsborrarRegistreReixa(int parTipus)
{
    if (parTipus != 0 && parTipus != 1)
        return true;
    tM72Taula& t = Logica()->Taula;
    // Zero means that nothing prevents the deletion; another result is the number of the message
    // that explains the refusal. The conditions come from the derived window, which reads them
    // from its editors.
    const int texte = TexteEsborramentPerceptors(
        *t.Connection, QString::fromLatin1(fDeclaracio.Model).toInt(), EditEmpresa->TextSenseFormat().toInt(),
        t.FieldByName(QStringLiteral("D_NUM_DEC")).toInt(), t.FieldByName(QStringLiteral("D_COM_SUS")).toString(),
        parTipus == 1, CondicionsPerceptor());
    if (texte == 0)
        return true;
    MissatgeDlgNum(texte, mtWarning, mbOK, 0, 175, mbdOK);
    return false;
}

void TTXMantenimentDeclaracioPerceptorsMF::BotoINSClickPerceptor()
{
    if (LletraActiva() < 0) {
        BotoINSClick();
        return;
    }
    if (!Carregada() || DeclaracioPresentada())
        return;
    // Copied before the new row is added, because that changes what the editors show. Putting them
    // back lets the same payee have another row under a different key, and the focus goes to the
    // key for that reason.
    const QString nif = fEditors.Nif->text();
    const QString nom = fEditors.Nom->text();
    Boto2LinBClick();
    fEditors.Nif->setText(nif);
    fEditors.Nom->setText(nom);
    fEditors.Seguent->setFocus();
}

void TTXMantenimentDeclaracioPerceptorsMF::BotoF2Click()
{
    auto* reixa = ReixaActiva();
    // The perceptions window is reached through a hook, and nothing happens while none is set.
    // Column 0 of the row is R_NIF_DEC in the field lists of both models.
    if (!reixa || !reixa->TeDades() || !OnTXMostraPercepcions())
        return;
    OnTXMostraPercepcions()(Declaracio, EditEmpresa->TextSenseFormat().toInt(),
                            reixa->Model().Valor(reixa->Fila(), 0).toString().trimmed());
}

void TTXMantenimentDeclaracioPerceptorsMF::AcabaEdicioA(QWidget* parEditor)
{
    // One editor is followed per window; a second call would replace the first.
    fEditorFinal = parEditor;
    parEditor->installEventFilter(this);
}

void TTXMantenimentDeclaracioPerceptorsMF::EntraEditorFinal()
{
    // The mode in force is saved so that eventFilter can put it back when the focus leaves the
    // editor.
    fModifGrupAnterior = fPolsatModifGrup;
    fPolsatModifGrup = mDesactivat;
}

bool TTXMantenimentDeclaracioPerceptorsMF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (fEditorFinal && parObjecte == fEditorFinal) {
        if (event->type() == QEvent::FocusIn)
            EntraEditorFinal();
        else if (event->type() == QEvent::FocusOut)
            fPolsatModifGrup = fModifGrupAnterior;
    }
    // The focus events are only observed, so they still go on to the base class.
    return TTXMantenimentDeclaracioAbsReixa::eventFilter(parObjecte, event);
}

void TTXMantenimentDeclaracioPerceptorsMF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TTXMantenimentDeclaracioAbsReixa::fPreparaSetPosicio(parModificacions);
    auto* reixa = ReixaActiva();
    if (!reixa) {
        // On the summary page B stays as the base class left it only if the model has a check of
        // totals there, as 190 does and 193 does not.
        if (!fDeclaracio.ComprovaAlResum)
            parModificacions[tBoto2LinB].pEnabled = false;
        return;
    }
    parModificacions[tBotoF2].pEnllac = 10136;
    // F2 needs a row to take the NIF from, while the insert button works on an empty grid but
    // needs the right to modify.
    parModificacions[tBotoF2].pEnabled = Carregada() && !DeclaracioPresentada() && reixa->TeDades();
    parModificacions[tBotoINS].pEnabled = Carregada() && !DeclaracioPresentada() && TeDretModificar();
    parModificacions[tBoto2LinB].pTag = fDeclaracio.TagsBotons[0];
    parModificacions[tBoto2LinC].pTag = fDeclaracio.TagsBotons[1];
    parModificacions[tBoto2LinD].pTag = fDeclaracio.TagsBotons[2];
    parModificacions[tBotoSUP].pTag = fDeclaracio.TagsBotons[3];
    // The code follows the focused editor, so F3 is enabled only where the derived window has a
    // list to offer.
    const int codi = CodiCercaDetall();
    parModificacions[tBotoF3].pEnabled = codi != 0;
    parModificacions[tBotoF3].pF3BuscarATaula = quint16(codi);
}

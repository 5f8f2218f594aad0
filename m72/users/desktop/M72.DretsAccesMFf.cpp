/*
 * Shows the window in which access levels are edited: a list of levels beside a tree of the
 * program's menu operations. One working object, DretsAcces, holds the level on screen; when
 * another level is selected, a changed one is first stored in LlistaDretsAccesModificats, and only
 * GravaCanvis saves that list. Creating and deleting levels goes through fLogica at once, without
 * waiting for the window to be accepted. Rows have fixed meanings: accesses cannot be changed in
 * rows 1 to 3, and only rows from 4 on can be deleted. Closing passes through done, which asks
 * about pending changes.
 */
#include "M72.DretsAccesMFf.h"

#include "Buttons.h"
#include "M72.BD.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "UserWindowColours.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The five pictures: none, read, add only, full, not to be changed.
QIcon ImatgeOperacio(int parImatge)
{
    // The icons are painted on first use and kept, since a QPixmap needs the application to be
    // running already. The index must be 0 to 4; 0 to 3 are also the values of tM72Acces, on which
    // CanviaAccesATreeNode relies when it casts a picture to an access.
    static QIcon imatges[5];
    if (imatges[parImatge].isNull()) {
        static const QColor colors[] = {QColor(0xC0, 0x20, 0x20), QColor(0xE0, 0xA0, 0x00), QColor(0x20, 0x60, 0xC0),
                                        QColor(0x20, 0x90, 0x30), QColor(0x80, 0x80, 0x80)};
        static const char* lletres[] = {"N", "L", "A", "T", "-"};
        QPixmap p(16, 16);
        p.fill(Qt::transparent);
        QPainter pintor(&p);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setBrush(colors[parImatge]);
        pintor.setPen(colors[parImatge].darker());
        // Half a pixel inwards, so that the one pixel outline falls on whole pixels and stays
        // within the 16 by 16 picture.
        pintor.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        pintor.setPen(Qt::white);
        QFont font(QStringLiteral("DejaVu Sans"), 7, QFont::Bold);
        pintor.setFont(font);
        pintor.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromLatin1(lletres[parImatge]));
        imatges[parImatge] = QIcon(p);
    }
    return imatges[parImatge];
}

QString TextBoto(int parNumero)
{
    // A # in the program's texts marks a line break on a button: "One#Two" is shown on two lines.
    return TextPrograma(parNumero).replace(u'#', u'\n');
}

}  // namespace

// Asks for a level's name, starting from parValor. The caller reads NombreNivel after exec
// returns, so the dialog has to be still alive at that point.
tM72DialegDretsAccesNou::tM72DialegDretsAccesNou(const QString& parValor, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("M72DialegDretsAccesNou"));
    setWindowTitle(TextPrograma(1205));
    auto* capa = new QVBoxLayout(this);
    auto* titol = new QLabel(TextPrograma(1205), this);
    QPalette paleta = titol->palette();
    paleta.setColor(QPalette::WindowText, cColorMarcs);
    titol->setPalette(paleta);
    capa->addWidget(titol);
    capa->addWidget(new QLabel(TextPrograma(1204), this));
    NombreNivel = new QLineEdit(parValor, this);
    NombreNivel->setObjectName(QStringLiteral("NombreNivel"));
    NombreNivel->setMaxLength(30);
    capa->addWidget(NombreNivel);
    auto* botons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    capa->addWidget(botons);
}

// Returns a reference to one function kept for the whole program, so assigning to it replaces the
// dialog with another way to answer. The function receives the last name given and returns nothing
// when the user cancels.
std::function<std::optional<QString>(const QString&)>& TM72DretsAccesMFf::PreguntaNomNivell()
{
    static std::function<std::optional<QString>(const QString&)> pregunta =
        [](const QString& parUltim) -> std::optional<QString> {
        tM72DialegDretsAccesNou dialeg(parUltim, QApplication::activeWindow());
        if (dialeg.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialeg.NombreNivel->text();
    };
    return pregunta;
}

// The order matters at the end: the working object is filled before the tree is built from it, and
// the tree exists before the first level is selected, because selecting sets the icons and marks
// on its nodes.
TM72DretsAccesMFf::TM72DretsAccesMFf(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72DretsAccesMFf"));
    setWindowTitle(TextPrograma(1200));
    Titol->setText(TextPrograma(1200));
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, cColorMarcs);
    Titol->setPalette(paleta);
    CreaEtiquetaText(this, QStringLiteral("LabelNivells"), 1201, QRect(12, 34, 200, 18));
    CreaEtiquetaText(this, QStringLiteral("LabelOperacions"), 1202, QRect(232, 34, 300, 18));
    Nivells = new QListWidget(this);
    Nivells->setObjectName(QStringLiteral("Nivells"));
    Operacions = new tM72TreeView2Fonts(this);
    Operacions->setObjectName(QStringLiteral("Operacions"));
    Operacions->setHeaderHidden(true);
    QFont negreta = Operacions->font();
    negreta.setBold(true);
    Operacions->PosaFont1(negreta);
    // Mouse and wheel events of a tree reach its viewport, and keys reach the tree itself, so
    // eventFilter has to watch both.
    Operacions->viewport()->installEventFilter(this);
    Operacions->installEventFilter(this);
    BotoNouNivell = new QPushButton(TextBoto(1208), this);
    BotoNouNivell->setObjectName(QStringLiteral("BotoNouNivell"));
    BotoTipusAcces = new QPushButton(TextBoto(1215), this);
    BotoTipusAcces->setObjectName(QStringLiteral("BotoTipusAcces"));
    BotoOperacioPredefinida = new QPushButton(TextBoto(1214), this);
    BotoOperacioPredefinida->setObjectName(QStringLiteral("BotoOperacioPredefinida"));
    connect(BotoNouNivell, &QPushButton::clicked, this, [this] { NouNivell(); });
    connect(BotoTipusAcces, &QPushButton::clicked, this, [this] { CanviaAccesATreeNode(); });
    connect(BotoOperacioPredefinida, &QPushButton::clicked, this, [this] { FesNodePredefinit(); });
    connect(BotoSUP, &QAbstractButton::clicked, this, [this] { EsborraNivell(); });
    connect(BotoINT, &QAbstractButton::clicked, this, [this] {
        GravaCanvis();
        // With the flag up, PotTancar lets the window close without asking about changes that have
        // just been saved.
        fAcceptat = true;
        done(mr::Ok);
    });
    BotoINT->installEventFilter(this);
    connect(BotoINI, &QAbstractButton::clicked, this, [this] { Operacions->setFocus(); });
    connect(BotoFIN, &QAbstractButton::clicked, this, [this] { BotoINT->setFocus(); });
    // SeleccionaNivell sets fFilaActual before it moves the list's row, so the signal it causes
    // finds the same row here and does not select a second time. A row of -1 means that the list
    // has no current row.
    connect(Nivells, &QListWidget::currentRowChanged, this, [this](int parFila) {
        if (parFila >= 0 && parFila != fFilaActual)
            SeleccionaNivell(parFila);
    });
    connect(Operacions, &QTreeWidget::currentItemChanged, this, [this] { RefrescaBotonsSegonsPosicio(); });
    connect(Operacions, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* parNode) {
        // A node with tag 0 is collapsed again as soon as it is expanded, so its children never
        // stay on view.
        if (parNode->data(0, Qt::UserRole).toInt() == 0)
            parNode->setExpanded(false);
    });

    tM72DadesDeThread* context = ThreadPrincipal();
    fLogica = std::make_unique<tM72dretsaccesmff_b>(context->ConnexioComu());
    // A copy of its own, so that edits do not touch the rights in force in the program until
    // GravaCanvis reloads them.
    DretsAcces = std::make_unique<tM72DretsAcces>();
    if (GLOB() && GLOB()->DretsAcces)
        DretsAcces->Assign(GLOB()->DretsAcces.get());
    fLogica->CarregaLlistaNivells(fLlista);
    Nivells->addItems(fLlista);
    ConstrueixArbre();
    SeleccionaNivell(0);
}

TM72DretsAccesMFf::~TM72DretsAccesMFf() = default;

void TM72DretsAccesMFf::FormCreate()
{
    TM72TRAREspecialF::FormCreate();
    resize(726, 520);
    const int alt = height() - BotoESC->height() - 70;
    Requadre->setGeometry(BotoConfig->x() + 1, 4, width() - 4, height() - 4 - BotoESC->height() - 5);
    // The list is 56 pixels shorter than the tree to leave room for the new level button below it.
    // With a BotoESC 30 high in a window of 520, alt is 420: the list ends at 418, the button runs
    // from 426 to 470 and the tree ends at 474.
    Nivells->setGeometry(12, 54, 210, alt - 56);
    Operacions->setGeometry(232, 54, width() - 244, alt);
    BotoNouNivell->setGeometry(12, 54 + alt - 48, 100, 44);
    BotoTipusAcces->setGeometry(width() - 224, 8, 100, 40);
    BotoOperacioPredefinida->setGeometry(width() - 116, 8, 104, 40);
    RefrescaBotonsSegonsPosicio();
}

void TM72DretsAccesMFf::ConstrueixArbre()
{
    QList<tM72ItemMenu> menu;
    // The menu is read from the running main window when there is one, with its captions, tags and
    // visibility as they are now. Otherwise the framework's own menu description takes its place.
    auto* principal = GLOB() ? qobject_cast<TM72MainF*>(GLOB()->FormulariPrincipal()) : nullptr;
    if (principal) {
        // A std::function and not a plain lambda, because it calls itself for each submenu.
        std::function<QList<tM72ItemMenu>(const QList<QAction*>&)> llegeix = [&](const QList<QAction*>& parAccions) {
            QList<tM72ItemMenu> items;
            for (QAction* accio : parAccions) {
                tM72ItemMenu item;
                item.Caption = accio->text();
                item.Tag = accio->property(tM72Idioma::PropietatTag).toInt();
                item.Separador = accio->isSeparator();
                item.Visible = accio->isVisible();
                if (accio->menu())
                    item.Fills = llegeix(accio->menu()->actions());
                items << item;
            }
            return items;
        };
        menu = llegeix(principal->menuBar()->actions());
    } else {
        menu = DonaMenuPrincipalFramework();
    }
    const QList<tM72NodeOperacio> arbre = DonaArbreOperacions(menu, *DretsAcces, [](int parNumero) {
        return TextPrograma(parNumero);
    });
    std::function<void(QTreeWidgetItem*, const QList<tM72NodeOperacio>&)> afegeix =
        [&](QTreeWidgetItem* parPare, const QList<tM72NodeOperacio>& parNodes) {
            for (const tM72NodeOperacio& node : parNodes) {
                // Creating an item with its parent, or with the tree for the top level, also hands
                // over its ownership; the clear below deletes the items of an earlier build.
                auto* item = parPare ? new QTreeWidgetItem(parPare) : new QTreeWidgetItem(Operacions);
                item->setText(0, node.Text);
                item->setData(0, Qt::UserRole, node.Tag);
                afegeix(item, node.Fills);
            }
        };
    Operacions->clear();
    afegeix(nullptr, arbre);
}

// Walks the tree from the top, parents before children, and stops at the first node with the tag;
// null when there is none.
QTreeWidgetItem* TM72DretsAccesMFf::NodeDeTag(int parTag) const
{
    for (QTreeWidgetItemIterator it(Operacions); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == parTag)
            return *it;
    return nullptr;
}

QString TM72DretsAccesMFf::NomGuardatActual() const
{
    return NomGuardatNivell(fLlista, fFilaActual);
}

// The list keeps ownership: the pointer holds until that copy is erased or the list is cleared,
// and adding other copies does not invalidate it. Null means that the level has no pending
// changes.
tM72DretsAcces* TM72DretsAccesMFf::CopiaModificada(const QString& parNom) const
{
    for (const auto& copia : LlistaDretsAccesModificats)
        if (copia->NomGrupAcces == parNom)
            return copia.get();
    return nullptr;
}

// The level on screen into the list of changed levels ("Sin Acceso" never).
void TM72DretsAccesMFf::GuardaNivellActual()
{
    // A negative row is the state in which NouNivell and EsborraNivell leave the window while they
    // refill the list: the row number no longer matches a level, and nothing may be stored under
    // it.
    if (!NivellModificat || fFilaActual == 3 || fFilaActual < 0)
        return;
    DretsAcces->NomGrupAcces = NomGuardatActual();
    // A level has one entry at most. If it is changed again after a visit to another level, its
    // entry is overwritten, so GravaCanvis saves just the last state.
    if (tM72DretsAcces* copia = CopiaModificada(DretsAcces->NomGrupAcces)) {
        copia->Assign(DretsAcces.get());
    } else {
        auto nova = std::make_unique<tM72DretsAcces>();
        nova->Assign(DretsAcces.get());
        LlistaDretsAccesModificats.push_back(std::move(nova));
    }
    NivellModificat = false;
}

// The level being left is stored first, because its name is looked up through fFilaActual, which
// changes right after. The flag is lowered here as well, since GuardaNivellActual returns early
// for row 3 or a negative row without touching it.
void TM72DretsAccesMFf::SeleccionaNivell(int parFila)
{
    GuardaNivellActual();
    NivellModificat = false;
    fFilaActual = parFila;
    if (Nivells->currentRow() != parFila)
        Nivells->setCurrentRow(parFila);
    CarregaOperacions();
}

void TM72DretsAccesMFf::CarregaOperacions()
{
    const QString nom = NomGuardatActual();
    // Pending changes take precedence over the saved configuration; otherwise leaving a level and
    // coming back would show it without them, and the next edit would overwrite them.
    if (tM72DretsAcces* copia = CopiaModificada(nom))
        DretsAcces->Assign(copia);
    else
        DretsAcces->CarregaConfiguracio(nom, true);
    DretsAcces->NomGrupAcces = nom;
    for (QTreeWidgetItemIterator it(Operacions); *it; ++it)
        RefrescaNode(*it);
    MarcaPredefinits();
    RefrescaBotonsSegonsPosicio();
}

void TM72DretsAccesMFf::RefrescaNode(QTreeWidgetItem* parNode)
{
    parNode->setIcon(0, ImatgeOperacio(DonaImatgeNode(*DretsAcces, parNode->data(0, Qt::UserRole).toInt())));
}

// Goes over the whole tree and not one node, because a node that becomes predefined can take the
// mark from another. Nodes with tag 0 are never marked.
void TM72DretsAccesMFf::MarcaPredefinits()
{
    for (QTreeWidgetItemIterator it(Operacions); *it; ++it) {
        const int tag = (*it)->data(0, Qt::UserRole).toInt();
        (*it)->setData(0, tM72TreeView2Fonts::RolData, tag != 0 && DretsAcces->EsNodePredefinitActual(tag) ? 1 : 0);
    }
    Operacions->viewport()->update();
}

// Moves the current node to its next access among those possible for its tag. Rows 1 to 3 have
// fixed accesses and are left alone, as is a node whose picture is 4, which also keeps the cast
// below within the four accesses.
void TM72DretsAccesMFf::CanviaAccesATreeNode()
{
    QTreeWidgetItem* node = Operacions->currentItem();
    if (!node || (fFilaActual >= 1 && fFilaActual <= 3))
        return;
    const int tag = node->data(0, Qt::UserRole).toInt();
    const int imatge = DonaImatgeNode(*DretsAcces, tag);
    if (imatge == 4)
        return;
    NivellModificat = true;
    const tM72Acces abans = tM72Acces(imatge);
    const tM72Acces ara = SeguentAcces(abans, DretsAcces->BuscaAccessosPossibles(tag));
    DretsAcces->ModificaAcces(tag, ara);
    // A node without access does not show what hangs from it.
    if (ara == AcNingun)
        node->setExpanded(false);
    // The tags of all the nodes under the same parent, this one included. A top-level node has no
    // parent item, so its siblings are read from the tree.
    QList<int> germans;
    QTreeWidgetItem* pare = node->parent();
    const int n = pare ? pare->childCount() : Operacions->topLevelItemCount();
    for (int i = 0; i < n; ++i)
        germans << (pare ? pare->child(i) : Operacions->topLevelItem(i))->data(0, Qt::UserRole).toInt();
    // The change of access can alter which sibling should be the predefined one; 0 means that it
    // stays as it is.
    if (const int predefinit = NouFillPredefinit(*DretsAcces, tag, abans, ara, germans))
        DretsAcces->PosaFillPredefinitActual(predefinit);
    RefrescaNode(node);
    MarcaPredefinits();
    RefrescaBotonsSegonsPosicio();
}

// Makes the current node the predefined one among its siblings, provided its tag allows it and it
// has some access. Rows 1 and 2 are not excluded: their accesses are fixed, but this choice can be
// changed and is stored like other edits.
void TM72DretsAccesMFf::FesNodePredefinit()
{
    QTreeWidgetItem* node = Operacions->currentItem();
    if (!node)
        return;
    const int tag = node->data(0, Qt::UserRole).toInt();
    if (!DretsAcces->EsNodePredefinible(tag) || DonaImatgeNode(*DretsAcces, tag) == 0)
        return;
    NivellModificat = true;
    DretsAcces->PosaFillPredefinitActual(tag);
    MarcaPredefinits();
    RefrescaBotonsSegonsPosicio();
}

// Asks for a name until a level is created, the user cancels or the name is blank. A refused name
// is shown again in the next question, since fUltimNom keeps the answer as typed.
void TM72DretsAccesMFf::NouNivell()
{
    // The edits on screen are stored under their own level before the copy is made, so both the
    // old level and the new one have them.
    GuardaNivellActual();
    for (;;) {
        const std::optional<QString> resposta = PreguntaNomNivell() ? PreguntaNomNivell()(fUltimNom) : std::nullopt;
        if (!resposta)
            return;
        fUltimNom = *resposta;
        const QString nom = resposta->trimmed();
        if (nom.isEmpty())
            return;
        // The new level starts as a copy of the level on screen.
        tM72DretsAcces nou;
        nou.Assign(DretsAcces.get());
        nou.NomGrupAcces = nom;
        if (!fLogica->CreaNivell(nou)) {
            MissatgeDlgNum(1206, mtInformation, mbOK, 0, 100, mbdOK);
            continue;
        }
        NivellModificat = false;
        fLogica->CarregaLlistaNivells(fLlista);
        // Clearing and refilling moves the list's current row. With the signals on, the handler
        // would select levels halfway through, while fFilaActual still refers to the old list.
        Nivells->blockSignals(true);
        Nivells->clear();
        Nivells->addItems(fLlista);
        Nivells->blockSignals(false);
        // The old row number is void after the refill; -1 keeps SeleccionaNivell from storing
        // anything under it. A name not found in the new list falls back to row 0.
        fFilaActual = -1;
        SeleccionaNivell(qMax(0, int(fLlista.indexOf(nou.NomGrupAcces))));
        return;
    }
}

void TM72DretsAccesMFf::EsborraNivell()
{
    if (fFilaActual < 4)
        return;
    const QString nom = NomGuardatActual();
    if (MissatgeDlg(TextPrograma(1216).replace(QLatin1String("%s"), nom), mtConfirmation, mbYes | mbNo, 0,
                    TextPrograma(1200), mbdNo)
        != mr::Yes)
        return;
    fLogica->EsborraNivell(nom);
    // A pending copy of the deleted level would be written back by GravaCanvis, so it goes too.
    // Lowering the flag does the same for the edits on screen.
    std::erase_if(LlistaDretsAccesModificats, [&](const auto& parCopia) { return parCopia->NomGrupAcces == nom; });
    NivellModificat = false;
    const int fila = fFilaActual;
    fLogica->CarregaLlistaNivells(fLlista);
    Nivells->blockSignals(true);
    Nivells->clear();
    Nivells->addItems(fLlista);
    Nivells->blockSignals(false);
    fFilaActual = -1;
    // Keeps the same row, now taken by the following level, or the last one if the end was
    // deleted: with rows 0 to 6, deleting row 6 leaves 6 levels and selects min(6, 5) = 5.
    SeleccionaNivell(qMin(fila, int(fLlista.size()) - 1));
}

// Writes all the changed levels, beginning by adding the one on screen to the list. The list is
// emptied at the end, so a later close finds nothing to ask about.
void TM72DretsAccesMFf::GravaCanvis()
{
    GuardaNivellActual();
    tM72GLOB* glob = GLOB();
    for (const auto& copia : LlistaDretsAccesModificats) {
        copia->GuardaConfiguracio();
        // The level that was saved is the one in force in the program: it is loaded again and then
        // adjusted, so the change applies without starting a new session.
        if (glob && glob->DretsAcces && copia->NomGrupAcces == glob->DretsAcces->NomGrupAcces) {
            glob->DretsAcces->CarregaConfiguracio(copia->NomGrupAcces, true);
            glob->DretsAcces->AjustaConfiguracioCarregada();
        }
    }
    LlistaDretsAccesModificats.clear();
}

bool TM72DretsAccesMFf::PotTancar()
{
    if (fAcceptat)
        return true;
    // The edits on screen have to be in the list before it is tested, or a change to the current
    // level alone would be lost without a question.
    GuardaNivellActual();
    if (LlistaDretsAccesModificats.empty())
        return true;
    const int resposta = MissatgeDlgNum(1207, mtConfirmation, mbYes | mbNo | mbCancel, 0, 1200, mbdYes);
    if (resposta == mr::Cancel)
        return false;
    if (resposta == mr::Yes)
        GravaCanvis();
    // Answering No also comes here: the window may close and the pending list is simply not saved.
    return true;
}

void TM72DretsAccesMFf::done(int parResultat)
{
    // When closing is refused the base is not called, so the window stays open with its edits and
    // pending list intact.
    if (!PotTancar())
        return;
    TM72TRAREspecialF::done(parResultat);
}

// The large letter a button shows: the first of its caption.
static bool EsLletraDelBoto(const QPushButton* parBoto, const QString& parTecla)
{
    // Compares without regard to case and only for keys that give exactly one character, so arrows
    // and function keys never match. A hidden button does not match either, and the letter then
    // goes on to the tree.
    return parBoto->isVisible() && parTecla.size() == 1 && !parBoto->text().isEmpty()
           && parBoto->text().at(0).toUpper() == parTecla.at(0).toUpper();
}

// Over the tree or the accept button the wheel walks the tree's selection while the tree has the
// focus and scrolls it otherwise; with Shift it does nothing.
bool TM72DretsAccesMFf::RodaSobreArbre(QWheelEvent* parRoda)
{
    // Every path returns true, so the tree never handles the wheel itself.
    const int pas = parRoda->angleDelta().y();
    if (parRoda->modifiers().testFlag(Qt::ShiftModifier) || pas == 0)
        return true;
    if (Operacions->hasFocus()) {
        if (QTreeWidgetItem* actual = Operacions->currentItem()) {
            // Above and below refer to the rows on view, passing over the children of collapsed
            // nodes; at either end there is no neighbour and the selection stays.
            QTreeWidgetItem* seguent = pas > 0 ? Operacions->itemAbove(actual) : Operacions->itemBelow(actual);
            if (seguent)
                Operacions->setCurrentItem(seguent);
        }
        return true;
    }
    QScrollBar* barra = Operacions->verticalScrollBar();
    // A wheel notch is 120 units. A delta of 240 with 3 lines per notch and a single step of 20
    // moves the bar 2 * 3 * 20 = 120 upwards.
    barra->setValue(barra->value() - pas / 120 * QApplication::wheelScrollLines() * barra->singleStep());
    return true;
}

// Enter accepts; the large letter of a shown access button presses it instead of searching the tree.
bool TM72DretsAccesMFf::TeclaArbre(QKeyEvent* parTecla)
{
    if (parTecla->key() == Qt::Key_Return || parTecla->key() == Qt::Key_Enter) {
        if (BotoINT->isEnabled())
            BotoINT->click();
        // Enter is consumed even while the accept button is disabled, so the tree never takes it
        // as its own.
        return true;
    }
    for (QPushButton* boto : {BotoTipusAcces, BotoOperacioPredefinida}) {
        if (EsLletraDelBoto(boto, parTecla->text())) {
            if (boto->isEnabled())
                boto->click();
            return true;
        }
    }
    return false;
}

bool TM72DretsAccesMFf::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::Wheel && (parObjecte == Operacions->viewport() || parObjecte == BotoINT))
        return RodaSobreArbre(static_cast<QWheelEvent*>(event));
    if (event->type() == QEvent::KeyPress && parObjecte == Operacions && TeclaArbre(static_cast<QKeyEvent*>(event)))
        return true;
    // A further click on the selected node: on its picture the access changes, on its text it
    // becomes the predefined child.
    if (parObjecte == Operacions->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* ratoli = static_cast<QMouseEvent*>(event);
        QTreeWidgetItem* node = Operacions->itemAt(ratoli->position().toPoint());
        // The filter sees the press before the tree does, so the current item is still the one
        // selected earlier. A first click therefore goes on to the tree and only selects; it takes
        // another click on the same node to change something.
        if (ratoli->button() == Qt::LeftButton && node && node == Operacions->currentItem() && fFilaActual != 3) {
            const QRect fila = Operacions->visualItemRect(node);
            const int x = ratoli->position().toPoint().x();
            // The 17 pixels left of the text are the access badge's: the picture and its margins
            // (the tree keeps the style's icon size, so its own is not set).
            const int marge = Operacions->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Operacions) + 1;
            const int amplada = Operacions->iconSize().isValid()
                                    ? Operacions->iconSize().width()
                                    : Operacions->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, Operacions);
            // With a style margin of 2 and a 16 pixel icon, the text starts 3 + 16 + 3 = 22 pixels
            // from the row's left edge; clicks before that point count as on the picture.
            const int iniciText = fila.left() + marge + amplada + marge;
            const int imatge = DonaImatgeNode(*DretsAcces, node->data(0, Qt::UserRole).toInt());
            // In rows 1 and 2 the picture does not respond, while a click on the text still sets
            // the predefined child.
            if (imatge != 4 && x < iniciText && x >= fila.left() && (fFilaActual < 1 || fFilaActual > 2))
                CanviaAccesATreeNode();
            else if (x >= iniciText)
                FesNodePredefinit();
            return true;
        }
    }
    return TM72TRAREspecialF::eventFilter(parObjecte, event);
}

void TM72DretsAccesMFf::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72TRAREspecialF::fPreparaSetPosicio(parModificacions);
    // The tree is created in this class's constructor, after the base's, so there may be nothing
    // to set yet.
    if (!Operacions)
        return;
    QTreeWidgetItem* node = Operacions->currentItem();
    const bool arbre = Operacions->hasFocus();
    const int tag = node ? node->data(0, Qt::UserRole).toInt() : 0;
    // Without a current node the picture is taken as 4, which hides both access buttons below.
    const int imatge = node ? DonaImatgeNode(*DretsAcces, tag) : 4;
    parModificacions[tBotoINT].pTag = 5024;
    // The same limit that EsborraNivell checks for itself: the first four levels cannot be
    // deleted.
    parModificacions[tBotoSUP].pEnabled = fFilaActual >= 4;
    parModificacions[tBotoINI].pEnabled = !arbre;
    parModificacions[tBotoFIN].pEnabled = !BotoINT->hasFocus();
    const bool tipusVisible = arbre && node && imatge != 4;
    BotoTipusAcces->setVisible(tipusVisible);
    // Outside rows 1 to 3, matching the check in CanviaAccesATreeNode; in those rows the button
    // can be seen but not pressed.
    BotoTipusAcces->setEnabled(fFilaActual < 1 || fFilaActual > 3);
    const bool predefinible = tipusVisible && DretsAcces->EsNodePredefinible(tag) && imatge != 0;
    BotoOperacioPredefinida->setVisible(predefinible);
    // Shown under the same conditions that FesNodePredefinit requires, but disabled when the node
    // is already the predefined one, as pressing it would change nothing.
    BotoOperacioPredefinida->setEnabled(predefinible && !DretsAcces->EsNodePredefinitActual(tag));
}

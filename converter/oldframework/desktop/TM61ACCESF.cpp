/*
 * Shows the access levels in a grid and, for the selected one, a picture per operation in a tree.
 * Selecting another row first saves the level being left, if it changed, then resets the working
 * levels, loads the new level and repaints the tree. The tree nodes and the working levels and
 * marks behind PosaNivellOperacio and PosaMarcaOperacio hold the same state twice, so each edit
 * writes both and sets Modificat. ZonaActiva (0 grid, 1 tree, 2 OK button) decides which buttons
 * and keys work. A small dialog asks for the name of a new level.
 */
#include "TM61ACCESF.h"

#include "AccessLevels.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OperationAccess.h"
#include "TM61ACCESF.Regles.h"
#include "TM61FDLG.Regles.h"
#include "TM61FDLG.h"
#include "TreeView2Fonts.h"
#include "WindowOpening.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kTextNomUsat = 11109;
constexpr int kTextEsborraNivell = 11115;
constexpr int kTextOperacionsGenerals = 11116;
constexpr int kTextDescartaCanvis = 36031;
// One past the highest level, 3, so that for 0 to 3 the picture number is the level itself.
constexpr int kImatgeCapcaleraAccessos = 4;
// The picture number sits in column 0 of a node beside RolTag and RolData, so the three roles must
// stay different.
constexpr int kRolImatge = Qt::UserRole + 3;
const QColor kBlauAccessos(0x00, 0x75, 0xEA);

// Draws the picture instead of loading it. parImatge indexes both tables without a check, so it
// must be 0 to 4: a disc with its digit for a level, a plain square for a heading.
QIcon ImatgeNivellAcces(int parImatge)
{
    // No access, read only, level 2, full access, heading.
    static const QColor colors[5] = {QColor(0xC0, 0x20, 0x20), QColor(0xE0, 0xA0, 0x00), QColor(0x40, 0x80, 0xE0),
                                     QColor(0x20, 0xA0, 0x40), QColor(0x80, 0x80, 0x80)};
    static const char* lletres[5] = {"0", "1", "2", "3", ""};
    QPixmap dibuix(16, 16);
    dibuix.fill(Qt::transparent);
    QPainter pintor(&dibuix);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(colors[parImatge]);
    pintor.setPen(colors[parImatge].darker(140));
    if (parImatge == kImatgeCapcaleraAccessos)
        pintor.drawRect(2, 3, 12, 10);
    else
        pintor.drawEllipse(1, 1, 14, 14);
    pintor.setPen(Qt::white);
    QFont lletra = pintor.font();
    lletra.setPixelSize(10);
    lletra.setBold(true);
    pintor.setFont(lletra);
    pintor.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromLatin1(lletres[parImatge]));
    return QIcon(dibuix);
}

// A menu caption such as "&Ventas " becomes "Ventas". The copy is needed because remove() changes
// the string it works on.
QString TextMenuAccessos(const QString& parText)
{
    return QString(parText).remove(u'&').trimmed();
}

void PintaEtiquetaAccessos(QLabel* parEtiqueta, const QString& parFont, int parMida)
{
    QFont lletra(parFont);
    lletra.setPointSize(parMida);
    parEtiqueta->setFont(lletra);
    QPalette paleta = parEtiqueta->palette();
    paleta.setColor(QPalette::WindowText, kBlauAccessos);
    parEtiqueta->setPalette(paleta);
}

}  // namespace

TM61USCGF::TM61USCGF(QWidget* parPare) : TTM61TRAR(parPare)
{
    setObjectName(QStringLiteral("TM61USCGF"));
    setWindowTitle(QStringLiteral(" Configurar Programa"));
    Titol->setText(QStringLiteral("Crear Nuevo Nivel de Accesos"));
    LNom = new QLabel(QStringLiteral("Nombre Nuevo Nivel de Acceso"), Panell);
    LNom->setObjectName(QStringLiteral("LNom"));
    LNom->setGeometry(24, 62, 200, 21);
    Nom = new TM61Edit(Panell);
    Nom->setObjectName(QStringLiteral("Nom"));
    Nom->setMaxLength(30);
    Nom->setGeometry(230, 60, 254, 22);
    LNom->setBuddy(Nom);
    FormCreate();
    Panell->resize(508, 104);
    AjustaFinestra();
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, kBlauAccessos);
    Titol->setPalette(paleta);
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    Nom->setFocus(Qt::OtherFocusReason);
}

// A blank name only puts the focus back, with no message, and a used one is reported. In both
// cases the dialog stays open, so accept() is reached only with a name that can be added.
void TM61USCGF::AceptarClick()
{
    if (Nom->text().trimmed().isEmpty()) {
        Nom->setFocus(Qt::OtherFocusReason);
        return;
    }
    // NomsNoPermesos has to be filled by the caller before exec(); left empty, there is no list to
    // compare with.
    if (NomNivellUsat(Nom->text(), NomsNoPermesos)) {
        SoAvis(0);
        MostraMissatgeM61(M61GLOB->Texte(kTextNomUsat), m61Avis, m61b::Ok, 0,
                          M61GLOB->Texte(property("Tag").toInt()));
        Nom->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

TM61ACCESF::TM61ACCESF(QWidget* parPare) : TM61MantGF(parPare)
{
    setObjectName(QStringLiteral("TM61ACCESF"));
    setWindowTitle(QStringLiteral(" Configurar Programa"));
    const bool temes = TemesActiusPrograma();
    // Set before any control is placed, since the geometry below is worked out from width() and
    // height().
    setFixedSize(temes ? 716 : 708, temes ? 487 : 485);
    Requadre = new TM61Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Requadre->setGeometry(5, 5, width() - 10, height() - 60);
    Titol = new QLabel(QStringLiteral("Niveles de Acceso a las Operaciones"), this);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setGeometry(10, 12, width() - 20, 28);
    Titol->setAlignment(Qt::AlignCenter);
    PintaEtiquetaAccessos(Titol, QStringLiteral("Arial"), 14);
    LNivells = new QLabel(QStringLiteral("Niveles de &Acceso"), this);
    LNivells->setObjectName(QStringLiteral("LNivells"));
    LNivells->setGeometry(18, 48, 240, 20);
    PintaEtiquetaAccessos(LNivells, QStringLiteral("VeltronaPR10"), 10);
    LOperacions = new QLabel(QStringLiteral("&Operaciones / Opciones"), this);
    LOperacions->setObjectName(QStringLiteral("LOperacions"));
    LOperacions->setGeometry(268, 48, 300, 20);
    PintaEtiquetaAccessos(LOperacions, QStringLiteral("VeltronaPR10"), 10);
    Nivells = new TM61SGrid(this);
    Nivells->setObjectName(QStringLiteral("Nivells"));
    Nivells->setGeometry(18, 72, 240, height() - 140);
    // Column 0 takes the name shown in the program's language and column 1 the stored name, which
    // the rest of the window works with.
    Nivells->PosaColumnes(1, 1);
    Nivells->horizontalHeader()->setStretchLastSection(true);
    Nivells->verticalHeader()->setDefaultSectionSize(19);
    Nivells->OnObteColor = [this](int, int parFila) -> QColor {
        if (parFila == Nivells->Row())
            return QApplication::palette().color(QPalette::Highlight);
        // The module's colours are the old platform's $BBGGRR.
        const qint32 c = M61GLOB->ColorFonsCampActiu;
        // The low byte is red: 0x00C0FF80 gives red 0x80, green 0xFF and blue 0xC0.
        return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    };
    Nivells->OnObteColorFont = [this](int, int parFila) -> QColor {
        return parFila == Nivells->Row() ? QColor(Qt::white) : QColor(Qt::black);
    };
    MarcOperacions = new TM61Bevel(this);
    MarcOperacions->setObjectName(QStringLiteral("MarcOperacions"));
    MarcOperacions->setGeometry(266, 68, width() - 284, height() - 132);
    Operacions = new TM61TreeView2Font(this);
    Operacions->setObjectName(QStringLiteral("Operacions"));
    Operacions->setGeometry(270, 72, width() - 292, height() - 140);
    Operacions->setHeaderHidden(true);
    QFont negreta = Operacions->font();
    negreta.setBold(true);
    Operacions->PosaFont1(negreta);
    // Mouse presses arrive at the viewport, while keys and focus arrive at the tree itself, so
    // both need the filter.
    Operacions->viewport()->installEventFilter(this);
    Operacions->installEventFilter(this);
    Nivells->installEventFilter(this);
    LNivells->setBuddy(Nivells);
    LOperacions->setBuddy(Operacions);

    const int y = height() - 46;
    BotoNOUNIVELL = new TM61Boto2Lin(this);
    BotoNOUNIVELL->setObjectName(QStringLiteral("BotoNOUNIVELL"));
    BotoNOUNIVELL->PosaCaption2Lin(QStringLiteral("Nuevo#Nivel"));
    BotoNOUNIVELL->setGeometry(10, y, 80, 38);
    M61BotoF1 = new TM61BotoF1(this);
    M61BotoF3 = new TM61BotoF3(this);
    BotoINS = new TM61BotoINS(this);
    BotoSUP = new TM61BotoDEL(this);
    BotoINI = new TM61BotoINI(this);
    BotoFIN = new TM61BotoFIN(this);
    Aceptar = new TM61BotoAceptar(this);
    Cancelar = new TM61BotoSalir(this);
    // From the right: Cancel, OK, End, Home, Delete, Insert, a gap, F3, F1.
    int x = width() - 10;
    // x is the left edge of the last button placed. The gap lies between the new button and the
    // one at its right: from x = 698, a button 80 wide with gap 0 goes to 618, and the next,
    // equally wide with gap 4, to 534.
    auto coloca = [&](QWidget* parBoto, const char* parNom, int parBuit) {
        parBoto->setObjectName(QString::fromLatin1(parNom));
        x -= parBoto->width() + parBuit;
        parBoto->move(x, y);
    };
    coloca(Cancelar, "Cancelar", 0);
    coloca(Aceptar, "Aceptar", 4);
    coloca(BotoFIN, "BotoFIN", 12);
    coloca(BotoINI, "BotoINI", 4);
    coloca(BotoSUP, "BotoSUP", 4);
    coloca(BotoINS, "BotoINS", 4);
    coloca(M61BotoF3, "M61BotoF3", 24);
    coloca(M61BotoF1, "M61BotoF1", 4);

    connect(BotoNOUNIVELL, &QAbstractButton::clicked, this, [this] { BotoNOUNIVELLClick(); });
    connect(BotoSUP, &QAbstractButton::clicked, this, [this] { BotoSUPClick(); });
    connect(BotoINI, &QAbstractButton::clicked, this, [this] { BotoINIClick(); });
    connect(BotoFIN, &QAbstractButton::clicked, this, [this] { Aceptar->setFocus(); });
    connect(BotoINS, &QAbstractButton::clicked, this, [this] { CanviaNivellOperacio(); });
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    connect(Cancelar, &QAbstractButton::clicked, this, [this] { reject(); });
    connect(Nivells, &QTableWidget::currentCellChanged, this,
            [this](int parFila, int, int parAnterior, int) {
                // Moving between columns of one row is no change of level. The signal counts rows
                // from 0, while Cells and Row() count the heading as row 0, hence the + 1.
                if (parFila != parAnterior)
                    NivellsSelectCell(parFila + 1);
            });

    FormCreate();
    NivellActual.clear();
    Modificat = false;
    // The table controller's opening.
    ObreTaulaNivells(M61ACC);
    // The table must be open by now, and the tree must be built before the first level is
    // selected, because selecting it paints the nodes that exist.
    CarregaLlistaNivells();
    ConstrueixArbreOperacions();
    Nivells->VesACella(0, 1);
    // Called directly so that the first level is loaded even if VesACella raised no row change. If
    // it did, the name already matches and only the buttons are refreshed.
    NivellsSelectCell(1);
    Nivells->setFocus();
    ActualitzaBotons(0);
}

TM61ACCESF::~TM61ACCESF() = default;

// QDialog ends here for both accept() and reject(), so the clean-up runs whichever way the window
// closes. It saves nothing: changes not yet written by GravaNivell are lost.
void TM61ACCESF::done(int parResultat)
{
    // The table controller closes the tables with the window (it is freed later).
    if (M61ACC.Active())
        M61ACC.Close();
    // The working levels live outside this window and still hold those of the level last shown, so
    // they are reset before leaving.
    DefineixAccessosPerDefecte();
    TM61MantGF::done(parResultat);
}

QString TM61ACCESF::NivellFila() const
{
    return Nivells->Cells(1, Nivells->Row());
}

void TM61ACCESF::CarregaLlistaNivells()
{
    QStringList noms = kNivellsFixos;
    for (M61ACC.First(); !M61ACC.Eof(); M61ACC.Next()) {
        const QString nom = M61ACC.FieldByName(QStringLiteral("A_NOMBRE")).AsString().trimmed();
        // The fixed names are already at the head of the list; a record with one of them would
        // otherwise appear twice.
        if (!EsNivellFix(nom))
            noms << nom;
    }
    // One row more than there are names, for the heading in row 0: four fixed levels and two
    // others give 7 rows, with the names in rows 1 to 6.
    Nivells->PosaRowCount(noms.size() + 1);
    for (int i = 0; i < noms.size(); ++i) {
        Nivells->PosaCells(0, i + 1, NomNivellMostrat(noms.at(i), M61GLOB->CodiIdioma));
        Nivells->PosaCells(1, i + 1, noms.at(i));
    }
    Nivells->setEnabled(true);
    Nivells->Escritura = false;
}

// Adds under parPare the members of the operation, read from strings made of a five-digit
// operation number and then six characters per member: five digits and a sign, where "-" marks an
// option. "1000110002+10003-" gives operation 10001 the member 10002 and the option 10003.
void TM61ACCESF::AfegeixMembres(QTreeWidgetItem* parPare, int parOperacio, int parProfunditat)
{
    for (const QString& grup : std::as_const(M61GLOB->GrupsOperacions)) {
        if (grup.left(5).toInt() != parOperacio)
            continue;
        bool ambOpcions = false;
        // The bound drops an incomplete entry at the end, which also keeps at(inici + 5) inside
        // the string.
        for (int inici = 5; inici + 6 <= grup.size(); inici += 6) {
            const int membre = grup.mid(inici, 5).toInt();
            const QString text = M61GLOB->Texte(membre).remove(u'&').replace(u'#', u' ').trimmed();
            if (text.isEmpty())
                continue;
            auto* node = new QTreeWidgetItem(parPare, {text});
            node->setData(0, tM72TreeView2Fonts::RolTag, membre);
            const bool opcio = grup.at(inici + 5) == u'-';
            // RolData is 0 for a plain operation, 1 for the chosen option of its group and 2 for
            // an option not chosen. Options start as 2 until MostraNivellArbre reads their marks.
            node->setData(0, tM72TreeView2Fonts::RolData, opcio ? 2 : 0);
            ambOpcions = ambOpcions || opcio;
            // The depth limit also ends the recursion if groups name each other. Starting at 3, a
            // menu operation gets two generations below it; starting at 2, the general heading
            // gets three.
            if (parProfunditat < 4)
                AfegeixMembres(node, membre, parProfunditat + 1);
        }
        // A negative number marks a parent whose options lose their level when it has none.
        // Because of this, a node's number has to be read through std::abs to get the operation.
        if (ambOpcions && parProfunditat == 3)
            parPare->setData(0, tM72TreeView2Fonts::RolTag, -parOperacio);
    }
}

// Rebuilding deletes all nodes, so no node pointer may be kept across this call. New nodes have no
// picture until MostraNivellArbre runs.
void TM61ACCESF::ConstrueixArbreOperacions(bool parWeb)
{
    Operacions->clear();
    if (parWeb) {
        // In web mode the tree stays empty and the working levels above 1 are lowered to 1, so the
        // level's rights must be loaded before this call. Index 0 stands for operation 10000 and
        // 309 for 10309.
        for (int index = 0; index < 310; ++index)
            if (DonaNivellOperacio(index) >= 2)
                PosaNivellOperacio(index, 1);
        return;
    }
    auto* generals = new QTreeWidgetItem(Operacions, {M61GLOB->Texte(kTextOperacionsGenerals)});
    generals->setData(0, tM72TreeView2Fonts::RolTag, 0);
    AfegeixMembres(generals, 0, 2);
    // Deleting the item also takes it out of the tree, so no empty heading is left.
    if (generals->childCount() == 0)
        delete generals;
    QWidget* principal = FinestraPrincipalM61();
    QMenuBar* menu = principal ? principal->findChild<QMenuBar*>() : nullptr;
    if (!menu)
        return;
    for (QAction* item : menu->actions()) {
        const QString caption = TextMenuAccessos(item->text());
        if (caption.isEmpty() || !item->menu())
            continue;
        auto* capcalera = new QTreeWidgetItem(Operacions, {caption});
        capcalera->setData(0, tM72TreeView2Fonts::RolTag, 0);
        const int tagItem = item->property("Tag").toInt();
        for (QAction* subitem : item->menu()->actions()) {
            const int tag = subitem->property("Tag").toInt();
            // Under the menu tagged 9606 only the entry 10308 is listed.
            if (tagItem == 9606 && tag != 10308)
                continue;
            const QString text = TextMenuAccessos(subitem->text());
            if (text.isEmpty() || text == u"-" || subitem->isSeparator())
                continue;
            if (tag == 9608 || tag == 9612 || tag == 9614 || tag == 9615 || tag == 9654)
                continue;
            auto* node = new QTreeWidgetItem(capcalera, {text});
            // An entry without a "Tag" property gets 0 and, like any number below 10000, is drawn
            // as a heading and cannot be changed.
            node->setData(0, tM72TreeView2Fonts::RolTag, tag);
            node->setData(0, tM72TreeView2Fonts::RolData, 0);
            AfegeixMembres(node, tag, 3);
        }
    }
    Operacions->expandAll();
}

int TM61ACCESF::ImatgeNode(const QTreeWidgetItem* parNode)
{
    return parNode ? parNode->data(0, kRolImatge).toInt() : 0;
}

// Stores the number along with the icon, since ImatgeNode reads it back as the node's present
// level.
void TM61ACCESF::PosaImatge(QTreeWidgetItem* parNode, int parImatge)
{
    parNode->setData(0, kRolImatge, parImatge);
    parNode->setIcon(0, ImatgeNivellAcces(parImatge));
}

// Compares absolute values, as a parent of options carries its number negated. If an operation
// appears twice, the first in tree order is returned.
QTreeWidgetItem* TM61ACCESF::NodeOperacio(int parOperacio) const
{
    for (QTreeWidgetItemIterator it(Operacions); *it; ++it)
        if (std::abs((*it)->data(0, tM72TreeView2Fonts::RolTag).toInt()) == parOperacio)
            return *it;
    return nullptr;
}

// Paints the tree from the working levels, so CarregaAccessosNivell has to come first. It can also
// change them: options under a parent without access are set to 0, and Modificat is left as it
// was.
void TM61ACCESF::MostraNivellArbre(const QString& parNivell)
{
    const QString plegat = PlegaNomNivell(parNivell);
    const bool web = parNivell.toUpper() == QLatin1String("NARVEX7");
    // The tree is rebuilt only on entering or leaving web mode; between ordinary levels the same
    // nodes are repainted.
    if (web != ModeServidorWeb) {
        ModeServidorWeb = web;
        if (web && M61GLOB->OnNivellServidorWeb)
            M61GLOB->OnNivellServidorWeb();
        ConstrueixArbreOperacions(web);
    }
    for (QTreeWidgetItemIterator it(Operacions); *it; ++it) {
        QTreeWidgetItem* node = *it;
        const int estat = node->data(0, tM72TreeView2Fonts::RolTag).toInt();
        const int index = std::abs(estat) - 10000;
        const QTreeWidgetItem* pare = node->parent();
        const int estatPare = pare ? pare->data(0, tM72TreeView2Fonts::RolTag).toInt() : 0;
        const int dada = node->data(0, tM72TreeView2Fonts::RolData).toInt();
        // A parent numbered -10050 has index 50. If its level is 0, the child loses both level and
        // mark, whatever was loaded for it.
        if (estat > 9999 && estatPare < -9999 && DonaNivellOperacio(-estatPare - 10000) == 0) {
            PosaNivellOperacio(index, 0);
            PosaMarcaOperacio(index, 0);
            PosaImatge(node, 0);
        } else if (std::abs(estat) < 10000) {
            PosaImatge(node, kImatgeCapcaleraAccessos);
        } else {
            // Bit n of the mask allows level n, so 8 stands for level 3 and 2 for level 1. With
            // mask 10 the supervisor shows 3 and read only shows 1; with mask 2 both show 1; with
            // mask 8 they show 3 and 0.
            const int permesos = DonaNivellsPermesos(index);
            int imatge = DonaNivellOperacio(index);
            if (plegat == QLatin1String("SUPERVISOR"))
                imatge = permesos & 8 ? 3 : 1;
            else if (plegat == QLatin1String("SOLO LECTURA"))
                imatge = permesos & 2 ? 1 : 0;
            else if (plegat == QLatin1String("SIN ACCESO"))
                imatge = 0;
            PosaImatge(node, imatge);
        }
        if (dada == 1 || dada == 2)
            node->setData(0, tM72TreeView2Fonts::RolData, DonaMarcaOperacio(index) ? 1 : 2);
    }
    Operacions->viewport()->update();
}

// Writes the working levels under the given name, so it must run while they still belong to that
// level. Without changes it does nothing, which lets callers use it freely.
void TM61ACCESF::GravaNivell(const QString& parNivell)
{
    if (!Modificat)
        return;
    Modificat = false;
    GravaNivellTaula(M61ACC, parNivell, [this](int parOperacio) { return NodeOperacio(parOperacio) != nullptr; });
}

// Moves the current operation to its next permitted level and keeps its option group in step: an
// option without a level cannot stay the chosen one.
void TM61ACCESF::CanviaNivellOperacio()
{
    QTreeWidgetItem* node = Operacions->currentItem();
    const int estat = node ? std::abs(node->data(0, tM72TreeView2Fonts::RolTag).toInt()) : 0;
    if (estat < 10000)
        return;
    const int index = estat - 10000;
    const int abans = ImatgeNode(node);
    const int nou = SeguentNivellPermes(abans, DonaNivellsPermesos(index));
    PosaImatge(node, nou);
    PosaNivellOperacio(index, nou);
    const int dada = node->data(0, tM72TreeView2Fonts::RolData).toInt();
    QTreeWidgetItem* pare = node->parent();
    if (pare && nou == 0 && dada == 1) {
        node->setData(0, tM72TreeView2Fonts::RolData, 2);
        PosaMarcaOperacio(index, 0);
        // The chosen option has just lost its level, so the first sibling that has one takes its
        // place. If none has, the group is left with no choice.
        for (int i = 0; i < pare->childCount(); ++i) {
            QTreeWidgetItem* germa = pare->child(i);
            if (germa != node && ImatgeNode(germa) != 0 && germa->data(0, tM72TreeView2Fonts::RolData).toInt() == 2) {
                germa->setData(0, tM72TreeView2Fonts::RolData, 1);
                PosaMarcaOperacio(germa->data(0, tM72TreeView2Fonts::RolTag).toInt() - 10000, 1);
                break;
            }
        }
    } else if (pare && nou != 0 && abans == 0 && dada == 2) {
        // An option that gains a level becomes the chosen one only if its group has none yet; an
        // existing choice is kept.
        bool triat = false;
        for (int i = 0; i < pare->childCount(); ++i)
            triat = triat || pare->child(i)->data(0, tM72TreeView2Fonts::RolData).toInt() == 1;
        if (!triat) {
            node->setData(0, tM72TreeView2Fonts::RolData, 1);
            PosaMarcaOperacio(index, 1);
        }
    }
    Operacions->viewport()->update();
    Modificat = true;
    BotoINI->setEnabled(true);
}

// Sets the buttons for the zone and then records it. Run it again after anything that alters
// Modificat or the selected row, as both are read here.
void TM61ACCESF::ActualitzaBotons(int parZona)
{
    M61BotoF1->setEnabled(true);
    M61BotoF3->setEnabled(false);
    BotoINS->setEnabled(parZona == 1);
    BotoINI->setEnabled((parZona == 1 && Modificat) || parZona == 2);
    // Home goes back to the levels from OK, and drops the changes in the tree.
    if (parZona == 2)
        PosaHintIdioma(BotoINI, 169);
    else if (parZona == 1)
        PosaHintIdioma(BotoINI, 101);
    BotoFIN->setEnabled(parZona == 0 || parZona == 1);
    Aceptar->setEnabled(true);
    Cancelar->setEnabled(true);
    BotoSUP->setEnabled(!EsNivellFix(NivellFila()));
    // Reads the state just given to BotoSUP, so the order matters. A new level copies the rights
    // shown, and may start from a level of the user's own or from the first fixed one.
    BotoNOUNIVELL->setEnabled(BotoSUP->isEnabled() || NivellFila() == kNivellsFixos.first());
    ZonaActiva = parZona;
}

// The order is essential: the old level is saved while the working levels are still its own, and
// only then are they reset and loaded again. Selecting the same name again refreshes the buttons
// and reloads nothing.
void TM61ACCESF::NivellsSelectCell(int parFila)
{
    const QString nom = Nivells->Cells(1, parFila);
    if (nom != NivellActual) {
        GravaNivell(NivellActual);
        DefineixAccessosPerDefecte();
        NivellActual = nom;
        CarregaAccessosNivell(nom);
        MostraNivellArbre(nom);
    }
    ActualitzaBotons(ZonaActiva);
}

// Saves the selected level only. Levels left earlier were saved on the change of row, so Cancel
// does not undo those.
void TM61ACCESF::AceptarClick()
{
    GravaNivell(NivellFila());
}

void TM61ACCESF::BotoNOUNIVELLClick()
{
    TM61USCGF dialeg(this);
    QStringList mostrats;
    // Starts at 1 to pass over the heading row, and takes the names as shown, not as stored.
    for (int fila = 1; fila < Nivells->RowCount(); ++fila)
        mostrats << Nivells->Cells(0, fila);
    dialeg.NomsNoPermesos = NomsNivellsNoPermesos(mostrats, M61GLOB->CodiIdioma);
    // The dialog lives on the stack, so the pointer is valid only during exec() and is cleared
    // right after it.
    DialegNouNivell = &dialeg;
    const int resultat = dialeg.exec();
    DialegNouNivell = nullptr;
    if (resultat == QDialog::Accepted) {
        const QString nom = dialeg.Nom->text().trimmed();
        // Rows count from 0 with the heading, so the old count is the number of the new last row:
        // with 6 rows the new level goes to row 6.
        const int fila = Nivells->RowCount();
        Nivells->PosaRowCount(fila + 1);
        Nivells->PosaCells(0, fila, nom);
        Nivells->PosaCells(1, fila, nom);
        M61ACC.Append();
        M61ACC.FieldByName(QStringLiteral("A_NOMBRE")).SetAsString(nom);
        M61ACC.Post();
        // The new level starts with the rights shown.
        const bool abans = Modificat;
        // GravaNivell writes only when Modificat is set, and clears it. The earlier value is put
        // back so that pending changes of the level being left are still saved when VesACella
        // selects the new row.
        Modificat = true;
        GravaNivell(nom);
        Modificat = abans;
        Nivells->VesACella(0, fila);
    }
    if (Aceptar->isEnabled())
        Aceptar->setFocus();
}

// Only a clear Yes deletes. The tests run from left to right, so the question appears only for a
// level that is not fixed and has a record, and Delete then acts on the record just found.
void TM61ACCESF::BotoSUPClick()
{
    const QString nom = NivellFila();
    if (!EsNivellFix(nom) && BuscaNivellAcces(M61ACC, nom)
        && MostraMissatgeM61(M61GLOB->Texte(kTextEsborraNivell), m61Avis, m61b::Si | m61b::No, 0, Titol->text())
               == m61r::Si) {
        M61ACC.Delete();
        // Cleared before the row goes, because the change of row would otherwise save the deleted
        // level again.
        Modificat = false;
        const int fila = Nivells->Row();
        Nivells->removeRow(fila - 1);
        // An empty name makes NivellsSelectCell treat the row now current as new and load it.
        NivellActual.clear();
        NivellsSelectCell(Nivells->Row());
        return;
    }
    Aceptar->setFocus();
}

void TM61ACCESF::BotoINIClick()
{
    if (ZonaActiva == 2) {
        Nivells->setFocus();
        Nivells->VesACella(0, Nivells->Row());
        ActualitzaBotons(0);
        return;
    }
    // Any answer but No drops the changes.
    if (ZonaActiva == 1 && Modificat
        && MostraMissatgeM61(M61GLOB->Texte(kTextDescartaCanvis), m61Informacio, m61b::Si | m61b::No, 0, windowTitle())
               != m61r::No) {
        Modificat = false;
        BotoINI->setEnabled(false);
        // Reloads by hand, since NivellsSelectCell does nothing for a level that is already the
        // current one.
        DefineixAccessosPerDefecte();
        CarregaAccessosNivell(NivellFila());
        MostraNivellArbre(NivellFila());
    }
}

bool TM61ACCESF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (parObjecte == Nivells)
            ActualitzaBotons(0);
        else if (parObjecte == Operacions)
            ActualitzaBotons(1);
    }
    if (parObjecte == Operacions && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // The keys reach the tree only while it is the zone worked in.
        if (ZonaActiva != 1)
            ActualitzaBotons(1);
        // click() has no effect on a disabled button, so the key follows the same rules as the
        // mouse. The key is consumed either way and does not move the tree's selection.
        if (tecla->key() == Qt::Key_Insert) {
            BotoINS->click();
            return true;
        }
        if (tecla->key() == Qt::Key_End) {
            BotoFIN->click();
            return true;
        }
        if (tecla->key() == Qt::Key_Home) {
            BotoINI->click();
            return true;
        }
        if (tecla->key() == Qt::Key_Space) {
            TriaOpcio(Operacions->currentItem());
            return true;
        }
        // Backspace and Enter do not move through the tree.
        if (tecla->key() == Qt::Key_Backspace)
            return true;
    }
    if (parObjecte == Operacions->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* ratoli = static_cast<QMouseEvent*>(event);
        QTreeWidgetItem* node = Operacions->itemAt(ratoli->position().toPoint());
        const QString plegat = PlegaNomNivell(NivellActual);
        // The node must already be current, so a first click only selects it. The three fixed
        // levels named here ignore these clicks, as their pictures come from the permitted levels.
        if (node && node == Operacions->currentItem() && ratoli->button() == Qt::LeftButton
            && plegat != QLatin1String("SIN ACCESO") && plegat != QLatin1String("SUPERVISOR")
            && plegat != QLatin1String("SOLO LECTURA")) {
            const QRect rect = Operacions->visualItemRect(node);
            const int iniciText = rect.left() + Operacions->iconSize().width() + 4;
            // The picture takes the 21 pixels before the text. With rect.left() at 40 and icons 16
            // wide, the text starts at 60, so x from 39 up to 60 changes the level and x from 60
            // on chooses the option.
            if (ratoli->position().x() < iniciText && ratoli->position().x() >= iniciText - 21) {
                CanviaNivellOperacio();
                return true;
            }
            if (ratoli->position().x() >= iniciText) {
                TriaOpcio(node);
                // Unlike a click on the picture, this one goes on to the tree for its usual
                // handling.
                return false;
            }
        }
    }
    return TM61MantGF::eventFilter(parObjecte, event);
}

// Acts only on an option not yet chosen that has a level. Siblings chosen until now are released
// first, in the node and in the working marks, so that one choice remains.
void TM61ACCESF::TriaOpcio(QTreeWidgetItem* parNode)
{
    if (!parNode || parNode->data(0, tM72TreeView2Fonts::RolData).toInt() != 2 || ImatgeNode(parNode) == 0)
        return;
    QTreeWidgetItem* pare = parNode->parent();
    for (int i = 0; pare && i < pare->childCount(); ++i) {
        QTreeWidgetItem* germa = pare->child(i);
        if (germa != parNode && germa->data(0, tM72TreeView2Fonts::RolData).toInt() == 1) {
            germa->setData(0, tM72TreeView2Fonts::RolData, 2);
            PosaMarcaOperacio(std::abs(germa->data(0, tM72TreeView2Fonts::RolTag).toInt()) - 10000, 0);
        }
    }
    parNode->setData(0, tM72TreeView2Fonts::RolData, 1);
    PosaMarcaOperacio(std::abs(parNode->data(0, tM72TreeView2Fonts::RolTag).toInt()) - 10000, 1);
    Operacions->viewport()->update();
    Modificat = true;
    BotoINI->setEnabled(true);
}

void TM61ACCESF::keyPressEvent(QKeyEvent* event)
{
    const int tecla = event->key();
    // With the focus on OK the arrows still walk through the levels, and each step saves and loads
    // as a click would. Row 0 is the heading, so with 7 rows the range is 1 to 6; at either end
    // the key is swallowed.
    if ((tecla == Qt::Key_Up || tecla == Qt::Key_Down) && ZonaActiva == 2) {
        const int fila = Nivells->Row() + (tecla == Qt::Key_Up ? -1 : 1);
        if (fila >= 1 && fila < Nivells->RowCount())
            Nivells->VesACella(0, fila);
        return;
    }
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && ZonaActiva != 2) {
        Aceptar->setEnabled(true);
        // A disabled widget cannot take the focus, so the button is enabled first. The event
        // filter does not watch it, so zone 2 is set by hand; a second Enter then goes to the base
        // class.
        Aceptar->setFocus();
        ActualitzaBotons(2);
        return;
    }
    if (tecla == Qt::Key_N && BotoNOUNIVELL->isEnabled()) {
        BotoNOUNIVELL->click();
        return;
    }
    // Not in the tree's zone, where Delete could be mistaken for removing an operation's right.
    if (tecla == Qt::Key_Delete && (ZonaActiva == 0 || ZonaActiva == 2) && BotoSUP->isEnabled()) {
        BotoSUP->click();
        return;
    }
    if (tecla == Qt::Key_A) {
        Nivells->setFocus();
        return;
    }
    TM61MantGF::keyPressEvent(event);
}

int MostraNivellsAcces()
{
    // Static, so the pointer keeps its value from one opening to the next.
    static TM61ACCESF* finestra = nullptr;
    return ExecutaFinestraModal(finestra, 0);
}

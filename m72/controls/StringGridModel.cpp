#include "StringGridModel.h"

#include "EditRules.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Regional.h"
#include "Money.h"

#include <QDate>

#include <algorithm>
#include <numeric>

namespace {

constexpr QChar cMarcaNoSeleccionable = QChar(2);
constexpr int cGlyphsDeValorMarca[16] = {-1, -1, 5, 6, 7, 8, 9, 10, 10, 11, 12, 13, 14, 15, 16, 17};

bool EsTipusImport(tM72TipusDada parTipus)
{
    return parTipus == tNumeric || parTipus == tNumericPositiu || parTipus == tMoneda;
}

}  // namespace

tM72StringGridOpcions::tM72StringGridOpcions(std::initializer_list<tM72StringGridOpcio> parOpcions)
{
    for (const tM72StringGridOpcio opcio : parOpcions)
        Posa(opcio);
}

void tM72StringGridOpcions::Posa(tM72StringGridOpcio parOpcio, bool parValor)
{
    if (parValor)
        fBits |= 1u << parOpcio;
    else
        fBits &= ~(1u << parOpcio);
}

tM72StringGridOpcions tM72StringGridOpcions::PerDefecte()
{
    return {toGrid_PermetEsborrar, toGrid_MostraLiniesV, toGrid_MostraLiniesH, toGrid_ClickCeldaActivaEntraAEditor};
}

tM72StringGridModel::tM72StringGridModel(QObject* parent) : QAbstractTableModel(parent) {}

// ---- Cell properties

tM72GridPropietatsCelda tM72StringGridModel::ObtePropietatsCelda(int parCol, int parRow) const
{
    tM72GridPropietatsCelda propietats;
    propietats.Inicialitza(fOpcions.Te(toGrid_CursorLineaEntera));
    if (OnObtePropietatsCelda)
        OnObtePropietatsCelda(parCol, parRow, propietats);
    if (!propietats.FontColor.isValid() && propietats.Tipus == tMoneda
        && Cells(parCol, parRow).trimmed().startsWith(u'-'))
        propietats.FontColor = QColor(255, 0, 0);
    propietats.CalculaValors(DecimalsMoneda);
    return propietats;
}

bool tM72StringGridModel::TeSegonaLinia(int parColumna) const
{
    if (parColumna < 0)
        return false;
    const tM72GridPropietatsCelda propietats = ObtePropietatsCelda(parColumna, 0);
    return propietats.ComparteixCeldaAmbColumna != -1 && !propietats.Visible;
}

// ---- Structure

void tM72StringGridModel::PosaRowCount(int parRows)
{
    parRows = std::max(parRows, 0);
    beginResetModel();
    while (fFiles.size() < parRows)
        fFiles.append({QStringList(fColumnes), false});
    fFiles.resize(parRows);
    endResetModel();
    if (fRow >= parRows)
        fRow = parRows - 1;
    emit CursorCanviat();
}

void tM72StringGridModel::PosaColCount(int parCols)
{
    parCols = std::max(parCols, 0);
    beginResetModel();
    fColumnes = parCols;
    for (Fila& fila : fFiles)
        fila.Valors.resize(parCols);
    fOrdenacio.removeIf([parCols](const auto& ordre) { return ordre.first >= parCols; });
    endResetModel();
    if (fCol >= parCols)
        fCol = parCols - 1;
    PosaFixedCols(fFixedCols);
}

QString tM72StringGridModel::Cells(int parCol, int parRow) const
{
    if (parCol < 0 || parCol >= fColumnes || parRow < 0 || parRow >= RowCount())
        return {};
    return fFiles.at(parRow).Valors.at(parCol);
}

void tM72StringGridModel::PosaCells(int parCol, int parRow, const QString& parText)
{
    if (parCol < 0 || parCol >= fColumnes || parRow < 0 || parRow >= RowCount())
        return;
    fFiles[parRow].Valors[parCol] = parText;
    emit dataChanged(index(parRow, parCol), index(parRow, parCol));
}

void tM72StringGridModel::PosaFixedCols(int parFixedCols)
{
    fFixedCols = std::clamp(parFixedCols, 0, std::max(fColumnes - 1, 0));
}

void tM72StringGridModel::PosaOpcions(const tM72StringGridOpcions& parOpcions)
{
    fOpcions = parOpcions;
    ReiniciaModeSeleccio();
}

QList<tM72StringGridColumna> tM72StringGridModel::AplicaColWidthsiTitols(int parAmpladaClient,
                                                                         int parAmpladaScrollBar) const
{
    QList<tM72StringGridColumna> columnes;
    int suma = 0;
    int automatica = -1;
    for (int c = 0; c < fColumnes; ++c) {
        const tM72GridPropietatsCelda propietats = ObtePropietatsCelda(c, 0);
        tM72StringGridColumna columna;
        columna.Visible = propietats.Visible;
        if (columna.Visible) {
            columna.Ordenable = propietats.Ordenable != tM72Co_No;
            columna.Titol = propietats.TitolNumIdioma > 0 && TextIdioma ? TextIdioma(propietats.TitolNumIdioma)
                                                                         : propietats.TitolText;
            if (propietats.AmpladaAutomatica) {
                automatica = c;
            } else {
                columna.Amplada = propietats.CalculaWidth();
                suma += columna.Amplada;
            }
        }
        columnes.append(columna);
    }
    if (automatica >= 0)
        columnes[automatica].Amplada = std::max(parAmpladaClient - parAmpladaScrollBar - suma, 0);
    return columnes;
}

// ---- Rows

void tM72StringGridModel::InsertaFila(int parRow)
{
    const int posicio = std::clamp(parRow, 0, RowCount());
    beginResetModel();
    fFiles.insert(posicio, {QStringList(fColumnes), false});
    endResetModel();
    if (fRow >= posicio)
        ++fRow;
    fEditantNovaFilaInsertada = true;
    UsuariHaModificat = true;
    if (!fOrdenacio.isEmpty())
        Reordena();
}

void tM72StringGridModel::EsborraUnaFila(int parRow)
{
    beginResetModel();
    fFiles.removeAt(parRow);
    endResetModel();
    UsuariHaModificat = true;
}

void tM72StringGridModel::EsborraFiles(int parFila1, int parFila2)
{
    for (int i = parFila1; i <= parFila2 && parFila1 >= 0 && parFila1 < RowCount(); ++i)
        EsborraUnaFila(parFila1);
    fRow = RowCount() == 0 ? -1 : std::min(std::max(parFila1, 0), RowCount() - 1);
    emit CursorCanviat();
}

void tM72StringGridModel::EsborraFilesSeleccionades()
{
    QList<int> posicions;
    for (int r = 0; r < RowCount(); ++r)
        if (fFiles.at(r).Seleccionada)
            posicions.append(r - int(posicions.size()));
    const int primera = posicions.isEmpty() ? fRow : posicions.first();
    for (const int posicio : posicions)
        EsborraFiles(posicio);
    if (RowCount() == 0)
        PosaRowCount(1);
    fRow = std::min(std::max(primera, 0), RowCount() - 1);
    for (Fila& fila : fFiles)
        fila.Seleccionada = false;
    ReiniciaModeSeleccio();
}

bool tM72StringGridModel::EstaFilaBuida(int parRow) const
{
    for (int c = 0; c < fColumnes; ++c) {
        const tM72GridPropietatsCelda propietats = ObtePropietatsCelda(c, parRow);
        if (propietats.Visible && propietats.ValorsColumnaMarca.isEmpty() && !Cells(c, parRow).isEmpty())
            return false;
    }
    return !(parRow == fRow && Editors && Editors->EditMostrat() && !Editors->TextEdit().isEmpty());
}

bool tM72StringGridModel::EstaReixaBuida() const
{
    for (int r = 0; r < RowCount(); ++r)
        if (!EstaFilaBuida(r))
            return false;
    return true;
}

// ---- Focus and selection

bool tM72StringGridModel::FilaTeCeldaEnfocable(int parRow) const
{
    if (fNoVerificaCeldaCorrecta)
        return true;
    auto enfocable = [&](int c) {
        const tM72GridPropietatsCelda propietats = ObtePropietatsCelda(c, parRow);
        return propietats.Enabled && propietats.Visible;
    };
    if (fCol >= 0 && enfocable(fCol))
        return true;
    for (int c = 0; c < fColumnes; ++c)
        if (enfocable(c))
            return true;
    return false;
}

bool tM72StringGridModel::CanviaFila(int parRow, Qt::KeyboardModifiers parModificadors)
{
    if (parRow == fRow) {
        if (Editors && (Editors->EditMostrat() || Editors->ComboMostrat()))
            Editors->AmagaEditor(true);
        return true;
    }
    if (parRow < 0 || parRow >= RowCount() || !FilaTeCeldaEnfocable(parRow))
        return false;
    if (!ValidaLineaActual(true))
        return false;
    const int anterior = fRow;
    fRow = parRow;
    if (fCol < 0)
        fCol = std::min(fFixedCols, fColumnes - 1);
    if (anterior >= 0)
        fEditantNovaFilaInsertada = false;
    if (fOpcions.Te(toGrid_PermetInsertar) && !(parModificadors & (Qt::ControlModifier | Qt::ShiftModifier)))
        ReiniciaModeSeleccio();
    if (!fOpcions.Te(toGrid_PermetFilesEnBlanc) && anterior >= 0 && anterior < RowCount() && EstaFilaBuida(anterior)) {
        EsborraUnaFila(anterior);
        if (fRow > anterior)
            --fRow;
        if (RowCount() == 0) {
            PosaRowCount(1);
            fRow = 0;
        }
    }
    if (fSeleccionant)
        for (int r = 0; r < RowCount(); ++r)
            fFiles[r].Seleccionada = r == fRow || (fOpcions.Te(toGrid_MultiSelect)
                                                    && (parModificadors & Qt::ShiftModifier) && fFiles[r].Seleccionada);
    emit CursorCanviat();
    if (OnCellSelect)
        OnCellSelect(fCol, anterior);
    return true;
}

bool tM72StringGridModel::CanviaColumna(int parCol)
{
    if (parCol < fFixedCols || parCol >= fColumnes || fRow < 0)
        return false;
    if (!fNoVerificaCeldaCorrecta && !ObtePropietatsCelda(parCol, fRow).Enabled)
        return false;
    if (parCol == fCol)
        return true;
    fCol = parCol;
    emit CursorCanviat();
    if (OnCellSelect)
        OnCellSelect(fCol, fRow);
    return true;
}

void tM72StringGridModel::MouCursor(int parCol, int parRow)
{
    const bool abans = fNoVerificaCeldaCorrecta;
    fNoVerificaCeldaCorrecta = true;
    if (parRow != fRow) {
        fCol = parCol;
        CanviaFila(parRow);
    }
    CanviaColumna(parCol);
    fNoVerificaCeldaCorrecta = abans;
}

bool tM72StringGridModel::Posiciona(int parColumna, int parFila)
{
    if (parFila < 0 || parFila >= RowCount() || parColumna < 0 || parColumna >= fColumnes
        || !ObtePropietatsCelda(parColumna, parFila).Enabled)
        return false;
    MouCursor(parColumna, parFila);
    return true;
}

void tM72StringGridModel::EntraModeSeleccio()
{
    fSeleccionant = true;
    for (int r = 0; r < RowCount(); ++r)
        fFiles[r].Seleccionada = r == fRow;
    emit CursorCanviat();
}

void tM72StringGridModel::ReiniciaModeSeleccio()
{
    fSeleccionant = fOpcions.Te(toGrid_CursorLineaEntera);
    emit CursorCanviat();
}

void tM72StringGridModel::SeleccionaFila(int parRow, bool parSeleccionada)
{
    if (parRow < 0 || parRow >= RowCount())
        return;
    fFiles[parRow].Seleccionada = parSeleccionada;
    emit CursorCanviat();
}

int tM72StringGridModel::NumFilesSeleccionades() const
{
    if (!fSeleccionant)
        return 0;
    return int(std::count_if(fFiles.begin(), fFiles.end(), [](const Fila& fila) { return fila.Seleccionada; }));
}

QPair<int, int> tM72StringGridModel::Selection() const
{
    for (int r = 0; r < RowCount(); ++r)
        if (EstaFilaSeleccionada(r))
            return {r, r + NumFilesSeleccionades() - 1};
    return {-1, -2};
}

bool tM72StringGridModel::EstaFilaSeleccionada(int parRow) const
{
    return fSeleccionant && parRow >= 0 && parRow < RowCount() && fFiles.at(parRow).Seleccionada;
}

// ---- Sorting

QString tM72StringGridModel::ColumnesOrdenades() const
{
    QStringList items;
    for (const auto& [columna, descendent] : fOrdenacio)
        items.append((descendent ? QStringLiteral("-") : QString()) + QString::number(columna));
    return items.join(u',');
}

void tM72StringGridModel::PosaColumnesOrdenades(const QString& parText)
{
    fOrdenacio.clear();
    for (const QString& item : parText.split(u',')) {
        bool esEnter = false;
        const int numero = item.trimmed().toInt(&esEnter);
        if (!esEnter)
            continue;
        const int columna = std::abs(numero);
        if (columna >= fColumnes)
            continue;
        fOrdenacio.removeIf([columna](const auto& ordre) { return ordre.first == columna; });
        fOrdenacio.append({columna, item.trimmed().startsWith(u'-')});
    }
    Reordena();
    if (RowCount() > 0) {
        fRow = 0;
        emit CursorCanviat();
    }
}

int tM72StringGridModel::OrdreColumna(int parCol) const
{
    for (const auto& [columna, descendent] : fOrdenacio)
        if (columna == parCol)
            return descendent ? -1 : 1;
    return 0;
}

void tM72StringGridModel::OrdenaPerColumna(int parCol)
{
    const bool descendent = fOrdenacio.size() == 1 && OrdreColumna(parCol) == 1;
    PosaColumnesOrdenades((descendent ? QStringLiteral("-") : QString()) + QString::number(parCol));
}

tM72TipusDada tM72StringGridModel::TipusPerOrdenar(int parCol, int parRow) const
{
    if (!OnObtePropietatsCelda)
        return tCaracter;
    tM72GridPropietatsCelda propietats;
    propietats.Inicialitza(fOpcions.Te(toGrid_CursorLineaEntera));
    OnObtePropietatsCelda(parCol, parRow, propietats);
    return propietats.Tipus;
}

int tM72StringGridModel::ComparaValors(int parCol, int parRow, const QString& parA, const QString& parB) const
{
    const tM72TipusDada tipus = TipusPerOrdenar(parCol, parRow);
    if (tipus == tData) {
        const QDate a = TexteADataSegur(parA).date(), b = TexteADataSegur(parB).date();
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    if (EsTipusImport(tipus)) {
        // By value: 9 before 10. A blank cell goes before every number.
        const bool aBuit = parA.trimmed().isEmpty(), bBuit = parB.trimmed().isEmpty();
        if (aBuit || bBuit)
            return int(bBuit) - int(aBuit);
        const Money a = TexteAMoneda(parA), b = TexteAMoneda(parB);
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    return QString::localeAwareCompare(parA.toLower(), parB.toLower());
}

void tM72StringGridModel::Reordena()
{
    if (fOrdenacio.isEmpty()) {
        emit dataChanged(index(0, 0), index(RowCount() - 1, fColumnes - 1));
        return;
    }
    QList<int> posicions(RowCount());
    std::iota(posicions.begin(), posicions.end(), 0);
    std::stable_sort(posicions.begin(), posicions.end(), [this](int a, int b) {
        for (const auto& [columna, descendent] : fOrdenacio) {
            const int resultat = ComparaValors(columna, a, fFiles.at(a).Valors.at(columna), fFiles.at(b).Valors.at(columna));
            if (resultat != 0)
                return descendent ? resultat > 0 : resultat < 0;
        }
        return false;
    });
    beginResetModel();
    QList<Fila> ordenades;
    for (const int posicio : posicions)
        ordenades.append(fFiles.at(posicio));
    const int enfocada = fRow;
    fFiles = ordenades;
    if (enfocada >= 0)
        fRow = int(posicions.indexOf(enfocada));
    endResetModel();
}

// ---- Navigation

bool tM72StringGridModel::ValidaLineaActual(bool parMostrarMissatges)
{
    if (Editors && (Editors->EditMostrat() || Editors->ComboMostrat()) && !Editors->AmagaEditor(true))
        return false;
    if (fRow < 0 || !OnValidaLinea || EstaFilaBuida(fRow))
        return true;
    return OnValidaLinea(fRow, parMostrarMissatges);
}

bool tM72StringGridModel::EntraAPrimeraCell()
{
    if (RowCount() == 0)
        return false;
    for (int c = fFixedCols; c < fColumnes; ++c) {
        const tM72GridPropietatsCelda propietats = ObtePropietatsCelda(c, 0);
        if (!propietats.Visible || !propietats.Enabled)
            continue;
        MouCursor(c, 0);
        if (propietats.PararEnAutoIncrementa == tpaa_No || propietats.PararEnAutoIncrementa == tpaa_SiNomesRETRO)
            AutoIncrementa(true);
        if (Editors)
            Editors->MostraEditor();
        return true;
    }
    return false;
}

int tM72StringGridModel::AfegeixFilaUsuari()
{
    if (!ValidaLineaActual(true))
        return -1;
    PosaRowCount(RowCount() + 1);
    const int nova = RowCount() - 1;
    UsuariHaModificat = true;
    if (OnUsuariInsertaFila)
        OnUsuariInsertaFila(nova);
    return nova;
}

int tM72StringGridModel::InsertaFilaUsuari()
{
    if (!ValidaLineaActual(true))
        return -1;
    ReiniciaModeSeleccio();
    if (!fOpcions.Te(toGrid_PermetFilesEnBlanc) && fRow >= 0 && EstaFilaBuida(fRow))
        return -1;
    const int posicio = std::max(fRow, 0);
    InsertaFila(posicio);
    fRow = posicio;
    if (OnUsuariInsertaFila)
        OnUsuariInsertaFila(posicio);
    return posicio;
}

bool tM72StringGridModel::EsborraFilesUsuari()
{
    if (Editors && Editors->EditMostrat())
        Editors->AmagaEditor(false);
    if (Editors && Editors->ComboMostrat())
        Editors->AmagaEditor(false);
    if (OnUsuariEsborraFilesSeleccionades && !OnUsuariEsborraFilesSeleccionades())
        return false;
    if (fSeleccionant)
        EsborraFilesSeleccionades();
    else if (fRow >= 0)
        EsborraFiles(fRow);
    if (RowCount() == 0) {
        PosaRowCount(1);
        fRow = 0;
        emit CursorCanviat();
    }
    return true;
}

bool tM72StringGridModel::CeldaAturaAvanc(const tM72GridPropietatsCelda& parPropietats, bool parEndavant) const
{
    if (!parPropietats.Visible || !parPropietats.Editable)
        return false;
    switch (parPropietats.PararEnAutoIncrementa) {
    case tpaa_Si:
    case tpaa_SiForcantEdicio:
        return true;
    case tpaa_SiNomesRETRO:
        return !parEndavant;
    default:
        return false;
    }
}

void tM72StringGridModel::AutoIncrementa(bool parEndavant)
{
    if (fRow < 0 || fCol < 0)
        return;
    int c = fCol, r = fRow;
    const int r0 = r;
    tM72GridPropietatsCelda propietats = ObtePropietatsCelda(c, r);
    bool mantenirEdicio = false;
    if (Editors && (Editors->EditMostrat() || Editors->ComboMostrat())) {
        mantenirEdicio = Editors->EditMostrat();
        if (!Editors->AmagaEditor(true))
            return;
        const bool dalt = propietats.ComparteixCeldaAmbColumna != -1 && !fEditantEditSegonDeCelda;
        mantenirEdicio = mantenirEdicio
                         && (propietats.PararEnAutoIncrementa == tpaa_SiForcantEdicio
                             || (parEndavant && (fEditantNovaFilaInsertada || dalt || r == RowCount() - 1)));
    }
    struct Semafor {
        bool& Flag;
        explicit Semafor(bool& parFlag) : Flag(parFlag) { Flag = true; }
        ~Semafor() { Flag = false; }
    } semafor(fSemaforNoValidaCelda);

    // A grid where no cell stops the advance must not loop for ever.
    int passosRestants = 4 * (RowCount() + 2) * (fColumnes + 1);
    bool haCrescut = false;
    while (true) {
        if (--passosRestants < 0)
            return;
        const int rAbans = r, cAbans = c;
        const bool segonAbans = fEditantEditSegonDeCelda;
        if (c >= 0 && OnExecutaAutoIncrementa)
            OnExecutaAutoIncrementa(parEndavant, c, r);
        if (!parEndavant) {
            if (c > 0) {
                fEditantEditSegonDeCelda = false;
                --c;
            } else if (r > 0) {
                c = UltimaColumna();
                if (!ValidaLineaActual(true))
                    return;
                --r;
            }
        } else if (c < 0) {
            c = 0;
        } else if (c != UltimaColumna()) {
            if (ObtePropietatsCelda(c, r).ComparteixCeldaAmbColumna != -1 && !fEditantEditSegonDeCelda) {
                fEditantEditSegonDeCelda = true;
            } else {
                fEditantEditSegonDeCelda = false;
                ++c;
            }
        } else if (r != RowCount() - 1) {
            c = fFixedCols;
            ++r;
        } else if (fOpcions.Te(toGrid_PermetCreixer) && !haCrescut) {
            c = 0;
            const int nova = AfegeixFilaUsuari();
            if (nova < 0)
                return;
            haCrescut = true;
            r = nova;
            mantenirEdicio = true;
        }
        if (r == rAbans && c == cAbans && fEditantEditSegonDeCelda == segonAbans) {
            if (parEndavant && OnPolsatINTROUltimaCasella)
                OnPolsatINTROUltimaCasella();
            else if (!parEndavant && OnPolsatRetroCol1Fila1)
                OnPolsatRetroCol1Fila1();
            return;
        }
        propietats = ObtePropietatsCelda(c, r);
        if (propietats.PararEnAutoIncrementa == tpaa_Reinicia) {
            if (RowCount() > 1 && EstaFilaBuida(RowCount() - 1)) {
                if (fRow == RowCount() - 1)
                    MouCursor(fCol, 0);
                EsborraFiles(RowCount() - 1);
            }
            c = -1;
            r = 0;
            continue;
        }
        if (propietats.PararEnAutoIncrementa == tpaa_SiForcantEdicio)
            mantenirEdicio = true;
        if (CeldaAturaAvanc(propietats, parEndavant))
            break;
    }
    if (r == fRow) {
        const bool abans = fNoVerificaCeldaCorrecta;
        fNoVerificaCeldaCorrecta = true;
        CanviaColumna(c);
        fNoVerificaCeldaCorrecta = abans;
    } else if (ValidaLineaActual(true)) {
        MouCursor(c, r);
    } else {
        return;
    }
    const bool obrir = propietats.PararEnAutoIncrementa == tpaa_SiForcantEdicio
                       || (propietats.ComparteixCeldaAmbColumna >= 0 && propietats.ComparteixCeldaAmbColumna < c)
                       || r == r0 || (r == RowCount() - 1 && (c == 0 || EstaFilaBuida(r)));
    if (mantenirEdicio && obrir && Editors)
        Editors->MostraEditor();
}

// ---- Mark cells

QString tM72StringGridModel::SeguentValorMarca(const QString& parValors, int parInici)
{
    const QStringList valors = parValors.split(u';');
    int i = parInici;
    for (int pas = 0; pas < valors.size(); ++pas, ++i) {
        if (i > valors.size() || i < 1)
            i = 1;
        if (!valors.at(i - 1).contains(cMarcaNoSeleccionable))
            return valors.at(i - 1).trimmed();
    }
    return {};
}

bool tM72StringGridModel::PasValorMarca()
{
    if (fRow < 0 || fCol < 0)
        return false;
    const tM72GridPropietatsCelda propietats = ObtePropietatsCelda(fCol, fRow);
    if (!propietats.Editable || propietats.ValorsColumnaMarca.isEmpty())
        return false;
    const QStringList valors = propietats.ValorsColumnaMarca.split(u';');
    const QString text = Cells(fCol, fRow).trimmed();
    int inici = 1;
    for (int k = 1; k <= 3 && k <= valors.size(); ++k)
        if (QString(valors.at(k - 1)).remove(cMarcaNoSeleccionable).trimmed() == text) {
            inici = k + 1;
            break;
        }
    const QString seguent = SeguentValorMarca(propietats.ValorsColumnaMarca, inici);
    if (seguent.isNull())
        return false;
    PosaCells(fCol, fRow, seguent);
    UsuariHaModificat = true;
    if (OnCellSelect)
        OnCellSelect(0, fRow);
    return true;
}

int tM72StringGridModel::GlyphMarca(const QString& parValors, const QString& parText)
{
    const QStringList valors = (QString(parValors).remove(cMarcaNoSeleccionable) + QString(14, u';')).split(u';');
    const QString text = parText.trimmed();
    for (int k = 1; k <= 15 && k <= valors.size(); ++k) {
        const QString valor = valors.at(k - 1).trimmed();
        if (!valor.isEmpty() && valor == text)
            return cGlyphsDeValorMarca[k];
    }
    return -1;
}

QStringList tM72StringGridModel::ItemsDeCombo(const QString& parItems)
{
    // Every piece is kept: a long list loses no items.
    QStringList items = parItems.split(u'|');
    if (items.last().isEmpty())
        items.removeLast();
    return items;
}

// ---- Display

QString tM72StringGridModel::FormataTextCelda(const QString& parText, const tM72GridPropietatsCelda& parPropietats)
{
    if (EsTipusImport(parPropietats.Tipus) && !parPropietats.PintarZero
        && (parText.trimmed().isEmpty() || TexteAMoneda(parText) == Money()))
        return {};
    QString text = FormataTextSegonsTipus(parPropietats.Tipus, parText, parPropietats.Longitud.toInt(),
                                          parPropietats.Decimals.toInt(), parPropietats.Formatat, true);
    if (parPropietats.Ordenable == tM72Co_Especial)
        for (QChar& caracter : text)
            if (caracter.unicode() < 32)
                caracter = u' ';
    return text;
}

QString tM72StringGridModel::TextMostrat(int parCol, int parRow) const
{
    return FormataTextCelda(Cells(parCol, parRow), ObtePropietatsCelda(parCol, parRow));
}

int tM72StringGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : RowCount();
}

int tM72StringGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : fColumnes;
}

QVariant tM72StringGridModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return Cells(index.column(), index.row());
    return {};
}

QVariant tM72StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const tM72GridPropietatsCelda propietats = ObtePropietatsCelda(section, 0);
    return propietats.TitolNumIdioma > 0 && TextIdioma ? TextIdioma(propietats.TitolNumIdioma) : propietats.TitolText;
}

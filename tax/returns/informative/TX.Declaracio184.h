#pragma once

// Model 184 (entities under income attribution) without its window: the per-key tables of the rents
// and members details (which editors a key enables and the text that labels each), the net income
// of a rent, the whole-row checks, the single-field rules and the key table of the draft's CLAVE and
// IMPORTE functions.

#include "DeclarationLogic.h"
#include "Money.h"

#include <QVariantMap>

#include <QSet>

#include <array>
#include <optional>

class tTXMantenimentDeclaracio184_B : public tTXMantenimentDeclaracioAbsMF_B {
    Q_OBJECT
public:
    explicit tTXMantenimentDeclaracio184_B(QObject* aOwner, tM72DadesDeThread* parContext = nullptr)
        : tTXMantenimentDeclaracioAbsMF_B(aOwner, QStringLiteral("184"), parContext)
    {
    }
};

// One page's table: up to 101 keys, each with up to 30 editors and their label texts.
class tTXMatriuClaus184 {
public:
    static constexpr int cFiles = 101;
    static constexpr int cEditors = 30;
    // Files the editor under the key (both upper-cased); a registration beyond the limits is ignored.
    void Afegeix(const QString& parClau, const QString& parEditor, int parTexte);
    // The key right-padded with blanks to three characters, compared exactly; -1 when absent.
    int Fila(const QString& parClau) const;
    // The label text of the editor under the key's row; 0 when the key does not enable it.
    int TexteEditor(int parFila, const QString& parEditor) const;
    QString Clau(int parFila) const { return fClaus[std::size_t(parFila)]; }
    int NombreClaus() const;

private:
    std::array<QString, cFiles> fClaus;
    std::array<std::array<QString, cEditors>, cFiles> fEditors;
    std::array<std::array<int, cEditors>, cFiles> fTextos{};
};

// The rents keys (45) and members keys (24), filled once.
const tTXMatriuClaus184& MatriuRendes184();
const tTXMatriuClaus184& MatriuMembres184();

// Whether a rents editor applies under the key, and the text that labels it then (0: unchanged).
// D01 with regime 3 disables S_09 and S_10; S_11 is computed (disabled) under A01, A02, C01, C02,
// D02, E, H and D01 with a regime other than 3.
bool HabilitaControlRendes184(const QString& parClau, const QString& parEditor, const QString& parRegim,
                              int* parTexte = nullptr);
bool HabilitaControlMembres184(const QString& parClau, const QString& parEditor, int* parTexte = nullptr);

// The net income S_11 of the key from the values (editor name -> amount); none when the key does not
// compute it.
std::optional<Money> RendimentNet184(const QString& parClau, const QString& parRegim, const QVariantMap& parValors);

// The first refusal of a rents or members row: the text (0 with none) and the editor at fault; an
// empty editor when the row passes. parActius: the editors enabled now.
struct tTXRefus184 {
    bool Refusat = false;
    int Texte = 0;
    QString Editor;
};
tTXRefus184 ValidaRendes184(const QVariantMap& parValors, const QSet<QString>& parActius);
tTXRefus184 ValidaMembres184(const QVariantMap& parValors, const QSet<QString>& parActius);

// A percentage typed as text: empty, or a whole value from 0 to 100.
bool ValidaPercentatge184(const QString& parText);
// Days as member: empty, or 0 to the days of the exercise (366 in a leap year).
bool ValidaDiesMembre184(const QString& parText, int parExercici);

// The draft's key table: the row of a key (whole first, then its first letter), -1 with none; the box
// label and the TX184A field at position 1 to 3 (empty outside).
int FilaClauEsborrany184(const QString& parClau);
QString EtiquetaClau184(const QString& parClau, int parPosicio);
QString CampClau184(const QString& parClau, int parPosicio);

constexpr int cOperacioFinestra184 = 10138;
constexpr int cTagLlistats184 = 10168;
constexpr int cTagLlistaFitxa184 = 10095;

#pragma once

// The component tree of report documents and the printable item base. Every stored class
// is a tLLComponent (a QObject whose children are its owned components, in order) that
// writes its own properties and reads them back by name. tLLfItem is the base of bands and
// items: a frame in centimetres, a print condition and the print operation; tLLPapel is
// the paper of a banded report.

#include "Llistats.Motor.Canvas.h"
#include "Llistats.Motor.Definicions.h"
#include "PlatformColours.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <memory>

class tLLInforme;
class tLLImpressora;

// One stored property value as the text stream holds it.
struct tLLValorStream {
    enum Tipus { Enter, Real, Identificador, Texte, Conjunt, Llista, Binari };
    Tipus Kind = Enter;
    qint64 Int = 0;
    double Float = 0;
    QString Text;        // identifier or text
    QStringList Items;   // set names or list texts
    QByteArray Bytes;

    // Convenience readers; EConvertError when the kind does not fit.
    qint64 ComEnter() const;
    double ComReal() const;
    bool ComBoolea() const;
    const QString& ComTexte() const;
    const QString& ComIdentificador() const;
    // A colour: a number, or a colour name (clBlack, clWhite...).
    quint32 ComColor() const;
};

// Receives a component's properties in order; values equal to their defaults are skipped
// by the helpers.
class tLLEscriptorPropietats {
public:
    virtual ~tLLEscriptorPropietats() = default;
    virtual void Propietat(const QString& parNom, const tLLValorStream& parValor) = 0;
    // Also the values equal to their defaults (a reader of every published value).
    bool AmbValorsPerDefecte = false;

    void Enter(const QString& parNom, qint64 parValor, qint64 parDefecte);
    void Real(const QString& parNom, double parValor);
    void Boolea(const QString& parNom, bool parValor, bool parDefecte);
    void Texte(const QString& parNom, const QString& parValor);
    void Identificador(const QString& parNom, const QString& parValor, const QString& parDefecte);
    void Llista(const QString& parNom, const QStringList& parValor);
    void Font(const QString& parNom, const tLLFont& parFont);
    // A colour by its name when it has one, else as a number.
    void Color(const QString& parNom, quint32 parValor, quint32 parDefecte);
    void Binari(const QString& parNom, const QByteArray& parValor);
};

// The position of an enumeration value in its table, from its name or from its position
// as an integer; EConvertError when unknown.
int ValorEnumeracio(const QStringList& parNoms, const tLLValorStream& parValor);
class tLLComponent;
// The position of an enumeration property's value: the stored value read back into the
// component (which keeps it), -1 when the property is not an enumeration.
int PosicioEnumeracio(tLLComponent& parComponent, const QString& parNom, const tLLValorStream& parValor);

class tLLComponent : public QObject {
public:
    explicit tLLComponent(QObject* parOwner = nullptr);

    // The class name in stored documents ("tLLInforme").
    virtual QString NomClasse() const = 0;
    int Tag = 0;

    // Published properties, in stream order.
    virtual void EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const;
    // One stored property; false for a name the class does not publish.
    virtual bool LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor);
    // The children written after the properties.
    virtual QList<tLLComponent*> FillsStream() const;

    // The owned components of a class, in order.
    template <class T>
    QList<T*> Components() const
    {
        QList<T*> list;
        for (QObject* child : children())
            if (auto* typed = dynamic_cast<T*>(child))
                list << typed;
        return list;
    }
};

bool LlegeixFont(tLLFont& parFont, const QString& parNom, const tLLValorStream& parValor);

class tLLPapel {
public:
    tLLEnumPapelMedida Tipo = tLLTP_NoForzado;
    double AltoDefUsuarioCm = 0;
    double AnchoDefUsuarioCm = 0;
    tLLEnumPapelOrientacion OrientacionInforme = tLLTO_NoForzado;
    double MargenIzquierdoCm = 0;
    double MargenSuperiorCm = 0;
    double MargenDerechoCm = 0;
    double MargenInferiorCm = 0;

    // Never tLLTO_NoForzado.
    tLLEnumPapelOrientacion Orientacion(const tLLImpressora* parImpressora) const;
    double AltoCm(const tLLImpressora* parImpressora) const;
    double AnchoCm(const tLLImpressora* parImpressora) const;
    tLLMargenesCm MargesFisicsImpressoraCm(const tLLImpressora* parImpressora) const;

    void EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const;
    bool LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor);

private:
    // Height and width of the upright sheet.
    std::pair<double, double> fullaVertical(const tLLImpressora* parImpressora) const;
};

// What the engine needs of a printer (the program's printer object implements it).
class tLLImpressora {
public:
    virtual ~tLLImpressora() = default;
    virtual bool Apaisada() const = 0;
    virtual void PosaApaisada(bool parApaisada) = 0;
    // Paper codes of the device mode: 9 A4, 11 A5, 1 Letter, 256 a user size (in tenths of
    // a millimetre); false when the printer has no such paper.
    virtual bool SeleccionaPaper(int parCodi, bool parApaisat, int parAmpladaMm10, int parAlcadaMm10) = 0;
    // Physical page and printable area in twips, and the printable area's offset.
    virtual QSize MidaFisicaTwips() const = 0;
    virtual QSize MidaImprimibleTwips() const = 0;
    virtual QPoint OrigenImprimibleTwips() const = 0;
    virtual int Copies() const = 0;
    virtual void PosaCopies(int parCopies) = 0;
    virtual bool Imprimint() const = 0;
    // Raises ELLError with the reason when the printer cannot start it.
    virtual void ComencaDocument(const QString& parTitol) = 0;
    virtual void NovaPlana() = 0;
    virtual void AcabaDocument() = 0;
    virtual void AbandonaDocument() = 0;
    virtual tLLCanvas* Canvas() = 0;
    // The colour setting of the device (negative amounts print red only with colour).
    virtual bool Color() const = 0;
};

class tLLfItem : public tLLComponent {
public:
    explicit tLLfItem(QObject* parOwner = nullptr);

    QString FormulaCondicionImpresion;
    int FormulaCondicionImpresion_NumExpressio = -1;
    double LeftCm = 0;
    double TopCm = 0;
    double HeightCm = 0;
    double WidthCm = 0;
    tLLRotacion Rotacion = tLLr0;
    bool AnclajeT = true;
    bool AnclajeL = true;
    bool AnclajeB = false;
    bool AnclajeR = false;
    quint32 ColorFondo = 0;

    // Empty condition: true; any error in adapting, compiling or evaluating it: true.
    bool AvaluaCondicionImpresion(tLLInforme* parInforme);
    // Fills the frame with ColorFondo when a canvas is given.
    virtual void Imprimir(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int parZoom,
                          bool parDisseny);
    // The frame on the device: the area's position plus the item's, in twips then pixels.
    QRect Marc(const tLLCanvas& parCanvas, const tLLTamanyPlana& parArea, int parZoom) const;
    // Compiled numbers back to -1 (a new evaluator).
    virtual void OblidaExpressions();

protected:
    void escriuComuns(tLLEscriptorPropietats& parEscriptor, bool parAmbRotacio) const;
    bool llegeixComuns(const QString& parNom, const tLLValorStream& parValor);
};

// Names of the stored enumerations.
const QStringList& NomsRotacio();
const QStringList& NomsAlineacio();

#pragma once

// The text library of the correspondence window: RTF texts in TEXTOS (texts and attachments
// database), filed in folders up to five levels deep (X_CARPETA1..5, a folder being its own row
// with an empty X_NOMBRE). tM72Correspondencia_B lists folders and texts and reads and writes a
// text's content; the processes of the window's pages are in TextLibraryProcesses.h. Every call
// works on the connections of the main thread's context, whatever context the caller has.

#include "MdiChildLogic.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <memory>

class QBuffer;
class tM72DadesDeThread;

// The access letters of X_ACCESO.
inline constexpr char16_t cAccesTextCompartit = u'U';
inline constexpr char16_t cAccesTextNomesLectura = u'R';
inline constexpr char16_t cAccesTextPrivat = u'V';

// A folder path: the five levels from the top, empty below its depth.
using tM72CarpetaTextos = std::array<QString, 5>;
// The depth of a path: the number of non-empty levels from the top.
int ProfunditatCarpeta(const tM72CarpetaTextos& parCarpeta);

struct tM72Correspondencia_InfoTexte {
    QString X_CARPETA1;
    QString X_CARPETA2;
    QString X_CARPETA3;
    QString X_CARPETA4;
    QString X_CARPETA5;
    QString X_NOMBRE;
    QString X_ACCESO;
    QString X_USUARIO;
    QDateTime X_FECHA;
    tM72CarpetaTextos Carpeta() const { return {X_CARPETA1, X_CARPETA2, X_CARPETA3, X_CARPETA4, X_CARPETA5}; }
};
using tM72Correspondencia_RelacioTextes = QList<tM72Correspondencia_InfoTexte>;

// Whether that user may rename, delete or change the properties of a row of this access and
// owner: supervisors always; a shared row anyone; a read-only one its owner; a private one
// nobody else.
bool PotCanviarFilaTextos(const QString& parAcces, const QString& parPropietari, const QString& parUsuari,
                          bool parSupervisor);

class tM72Correspondencia_B : public tM72FillaMDIF_B {
    Q_OBJECT
public:
    using tM72FillaMDIF_B::tM72FillaMDIF_B;

    // Opens the texts and attachments database and the correspondence database of the main
    // thread's context.
    void ObraTaules() override;
    void TancaTaules() override {}

    // Every folder row, by its five levels. With a user, only rows that are not private or are
    // that user's; whatever the user, a private folder of someone other than the logged-in
    // user (letter case aside) is dropped.
    tM72Correspondencia_RelacioTextes DonaCarpetes(const QString& parUsuari) const;
    // The folders directly below that folder (all five empty: the top-level ones).
    tM72Correspondencia_RelacioTextes DonaCarpetesDeCarpeta(const QString& parUsuari,
                                                            const tM72CarpetaTextos& parCarpeta) const;
    // The texts of exactly that folder, by name; access "R" or "V" as stored, anything else "U".
    // With a user, another owner's private texts are left out (an empty user: a supervisor
    // sees them all).
    tM72Correspondencia_RelacioTextes DonaTextosDeCarpeta(const QString& parUsuari,
                                                          const tM72CarpetaTextos& parCarpeta) const;

    // The RTF content of that text; empty when there is no such text.
    static QByteArray DonaContingutTexte(const QString& parNomTexte, const tM72CarpetaTextos& parCarpeta);
    // Replaces the content of an existing text; false when no text of that name is in that folder
    // (a text is created through its naming process first). Database errors rise.
    static bool GravaContingutTexte(const QString& parNomTexte, const tM72CarpetaTextos& parCarpeta,
                                    const QByteArray& parContingut);

private:
    tM72Correspondencia_RelacioTextes llegeixCarpetes(const QString& parUsuari, const QString& parCondicio,
                                                      const tM72Opcions& parParams) const;
};

// The main thread's texts and attachments connection (opened when it is not); raises EM72Error
// without a main context.
class DbConnection;
DbConnection& ConnexioTextos();

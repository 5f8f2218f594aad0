#pragma once

// A backup archive on disk: a ZIP whose members are encrypted with the traditional PKWARE
// scheme under the archive password. Writing goes to a hidden file (mode 0600, as the archive)
// that takes the archive's name only when it is complete, so an interrupted backup leaves no
// archive.

#include "CopiaSeguretatFormat.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTemporaryFile;

// A member's data as it is written: once past 64 KB, deflated on its way into a temporary file as
// the archive deflates a member (raw deflate, level 1), so that the archive only encrypts it and
// the writer's thread, not the archive's, deflates a large table while it is read. A smaller one
// is kept as it is, for the archive to deflate as any other member.
class tM72DadesMembreCopia : public QIODevice {
public:
    // Open for writing; raises EM72CopiaSeguretat (text 3309) when no temporary file can be made.
    tM72DadesMembreCopia();
    ~tM72DadesMembreCopia() override;

    // Ends the data: the rest of the deflated stream, or the bytes of a small member, into the
    // file. Raises EM72CopiaSeguretat (text 3309) on failure.
    void Acaba();
    bool Comprimides() const { return fComprimides; }
    quint64 MidaOriginal() const { return fMida; }
    quint32 Crc() const { return fCrc; }
    std::unique_ptr<QTemporaryFile> TreuFitxer();

protected:
    qint64 writeData(const char* parDades, qint64 parMida) override;
    qint64 readData(char* parDades, qint64 parMida) override;

private:
    struct tDeflate;
    bool Comprimeix(const char* parDades, qint64 parMida, bool parFi);

    std::unique_ptr<QTemporaryFile> fFitxer;
    std::unique_ptr<tDeflate> fDeflate;
    QByteArray fInici;  // what came before deflating began
    bool fComprimides = false;
    quint64 fMida = 0;
    quint32 fCrc = 0;
};

class tM72ArxiuCopiaEscriptura {
public:
    // Raises EM72CopiaSeguretat (text 3313) when the archive cannot be begun.
    tM72ArxiuCopiaEscriptura(const QString& parFitxer, const QByteArray& parClau);
    ~tM72ArxiuCopiaEscriptura();  // an archive not closed is discarded
    tM72ArxiuCopiaEscriptura(const tM72ArxiuCopiaEscriptura&) = delete;
    tM72ArxiuCopiaEscriptura& operator=(const tM72ArxiuCopiaEscriptura&) = delete;

    // Names every member, in archive order, before any is given, and begins writing the
    // archive on a thread of its own: each member is compressed as soon as it is given (by
    // AfegeixMembre or AfegeixFitxer, under one of these names, each once) while the caller
    // makes the next. Without it, everything is compressed when the archive is closed.
    void AnunciaMembres(const QStringList& parNoms);
    void AfegeixMembre(const QString& parNom, const QByteArray& parDades);
    // The file's bytes are read when the archive is closed (or, once announced, when its turn
    // comes); the archive keeps the file until then.
    void AfegeixFitxer(const QString& parNom, std::unique_ptr<QTemporaryFile> parFitxer);
    // The same for a member's data once ended (tM72DadesMembreCopia::Acaba): deflated data go in
    // as they are, only encrypted.
    void AfegeixDades(const QString& parNom, tM72DadesMembreCopia& parDades);
    // Writes the archive under its name. Raises EM72CopiaSeguretat on failure, and when an
    // announced member was never given.
    void Tanca();
    void Descarta();

private:
    struct tEnCurs;
    void Xifra(qint64 parIndex, const QString& parNom);
    // Hands an announced member to the writing thread; false when the name was not announced.
    bool Lliura(const QString& parNom, QByteArray parDades, std::unique_ptr<QTemporaryFile> parFitxer,
                const tM72DadesMembreCopia* parComprimides = nullptr);
    // Ends the writing thread (abandoning the members not given when parAbandona) and
    // answers whether it wrote the whole archive; parMotiu gets libzip's reason otherwise.
    bool EsperaEscriptura(bool parAbandona, QString& parMotiu);

    QString fFitxer;
    QString fAPart;  // the hidden file the archive is written under until it is whole
    QByteArray fClau;
    void* fZip = nullptr;  // zip_t
    std::vector<std::unique_ptr<QTemporaryFile>> fTemporals;
    std::unique_ptr<tEnCurs> fEnCurs;  // the members announced and the thread writing them
};

class tM72ArxiuCopiaLectura {
public:
    // Raises EM72CopiaSeguretat (text 46390) for a file that is no readable archive.
    tM72ArxiuCopiaLectura(const QString& parFitxer, const QByteArray& parClau);
    ~tM72ArxiuCopiaLectura();
    tM72ArxiuCopiaLectura(const tM72ArxiuCopiaLectura&) = delete;
    tM72ArxiuCopiaLectura& operator=(const tM72ArxiuCopiaLectura&) = delete;

    // Member names in archive order.
    QStringList Membres() const;
    bool TeMembre(const QString& parNom) const;
    quint64 Mida(const QString& parNom) const;
    // The member's bytes, checked against its CRC. Raises EM72CopiaSeguretat (text 46390)
    // for a missing or damaged member, or one the archive password does not open.
    QByteArray Llegeix(const QString& parNom) const;
    // The member's bytes pulled piece by piece, for a member that may be large: its declared
    // size is checked first as by Llegeix, its CRC and size when its end is read. The source
    // raises EM72CopiaSeguretat as Llegeix does; it must not outlive this object.
    tM72LectorDadesCopia::Font FontMembre(const QString& parNom) const;
    // The same source read ahead in a thread of its own, a few pieces at most, so that the
    // member's decryption and inflation run beside the work on its bytes; while it lives the
    // archive reads nothing else.
    tM72LectorDadesCopia::Font FontMembreAnticipada(const QString& parNom) const;

private:
    // The member's declared size, refused (text 46394) when its stored bytes cannot give it.
    quint64 MidaComprovada(const QString& parNom) const;

    QString fFitxer;
    void* fZip = nullptr;  // zip_t
};

// The summary of an archive; empty when the archive cannot be opened or has none.
QMap<QString, QString> DonaInfoResumDeZIP(const QString& parFitxer);

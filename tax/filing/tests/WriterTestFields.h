#pragma once

// What the writers' tests share: a field read back by position from a file of informative
// records (500 characters and CR LF each), the account the self-assessments are paid from, and
// where page 1 of a self-assessment starts (after its 328-byte opening block).

#include <QByteArray>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

// Characters parDe to parA (from 1) of the record parNum (from 0).
inline QByteArray Camp(const QByteArray& parFitxer, int parNum, int parDe, int parA)
{
    return parFitxer.mid(qsizetype(parNum) * 502 + parDe - 1, parA - parDe + 1);
}

const QString cIban = QStringLiteral("ES9121000418450200051332");

constexpr int cPagina1 = 328;

// A record written out by hand from the agency's layout, field after field: each field starts
// where the one before it ended and holds exactly its width, so a slip in the positions typed
// into a test fails that test instead of shifting the record.
class RegistreAMa {
public:
    RegistreAMa& Camp(int parDe, int parA, const char* parNom, const QByteArray& parValor)
    {
        EXPECT_EQ(parDe, fSeguent) << parNom << ": the layout's fields do not follow one another";
        EXPECT_EQ(parValor.size(), parA - parDe + 1) << parNom << " [" << parValor.toStdString() << "]";
        fCamps.append({parDe, parA, parNom, parValor});
        fSeguent = parA + 1;
        return *this;
    }
    // Blanks from parDe to the end of the record.
    RegistreAMa& Blancs(int parDe) { return Camp(parDe, 500, "blanks", QByteArray(501 - parDe, ' ')); }

    // Record parNum (from 0) of the file against this one, field by field.
    void Compara(const QByteArray& parFitxer, int parNum) const
    {
        EXPECT_EQ(fSeguent, 501) << "the record written by hand ends at " << fSeguent - 1;
        ASSERT_GE(parFitxer.size(), qsizetype(parNum + 1) * 502) << "record " << parNum << " is missing";
        for (const tCamp& camp : fCamps)
            EXPECT_EQ(Camp(parFitxer, parNum, camp.De, camp.A), camp.Valor)
                << "record " << parNum << ", " << camp.Nom << " (" << camp.De << "-" << camp.A << ")";
        EXPECT_EQ(parFitxer.mid(qsizetype(parNum) * 502 + 500, 2), QByteArray("\r\n")) << "record " << parNum;
    }

private:
    struct tCamp {
        int De;
        int A;
        const char* Nom;
        QByteArray Valor;
    };
    static QByteArray Camp(const QByteArray& parFitxer, int parNum, int parDe, int parA)
    {
        return ::Camp(parFitxer, parNum, parDe, parA);
    }
    QList<tCamp> fCamps;
    int fSeguent = 1;
};

// A text as a record carries it, in the agency's code page: padded with blanks on the right.
inline QByteArray Dreta(const char* parUtf8, int parAmple)
{
    QByteArray text = QString::fromUtf8(parUtf8).toLatin1();
    return text + QByteArray(parAmple - text.size(), ' ');
}

// Digits padded with "0" on the left.
inline QByteArray Zeros(const char* parDigits, int parAmple)
{
    const QByteArray digits(parDigits);
    return QByteArray(parAmple - digits.size(), '0') + digits;
}

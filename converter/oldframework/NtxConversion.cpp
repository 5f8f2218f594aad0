#include "NtxConversion.h"

#include "CodePages.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M72.Defs.Errors.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include <dlfcn.h>

namespace {

// The entry points of the Clipper build that the conversion reads with.
struct tBindingNTX {
    Fn_code4initP code4initP = nullptr;
    Fn_code4initUndo code4initUndo = nullptr;
    Fn_code4setting code4autoOpen = nullptr;
    Fn_code4setting code4accessMode = nullptr;
    Fn_code4setting code4errOpen = nullptr;
    Fn_code4setting code4errFieldName = nullptr;
    Fn_code4errorCode code4errorCode = nullptr;
    Fn_d4open d4open = nullptr;
    Fn_data d4close = nullptr;
    Fn_data d4top = nullptr;
    Fn_d4skip d4skip = nullptr;
    Fn_data d4eof = nullptr;
    Fn_data d4refreshRecord = nullptr;
    Fn_data d4deleted = nullptr;
    Fn_d4recordLow d4recordLow = nullptr;
    FIELD4INFO* (*d4fieldInfo)(DATA4*) = nullptr;
    Fn_d4fieldJ d4fieldJ = nullptr;
    Fn_d4fieldNumber d4fieldNumber = nullptr;
    Fn_f4text f4str = nullptr;
    Fn_f4text f4memoStr = nullptr;
    Fn_f4memoLen f4memoLen = nullptr;

    // Loads "M61CB03.DLL" and resolves every entry; false when anything is missing.
    bool Carrega()
    {
        void* modul = ::dlopen(DonaCamiLlibreriaCB(QStringLiteral("M61CB03.DLL")).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!modul)
            return false;
        bool complet = true;
        auto resol = [&](auto& parEntrada, const char* parNom) {
            parEntrada = reinterpret_cast<std::remove_reference_t<decltype(parEntrada)>>(::dlsym(modul, parNom));
            complet = complet && parEntrada;
        };
        resol(code4initP, "code4initP");
        resol(code4initUndo, "code4initUndo");
        resol(code4autoOpen, "code4autoOpen");
        resol(code4accessMode, "code4accessMode");
        resol(code4errOpen, "code4errOpen");
        resol(code4errFieldName, "code4errFieldName");
        resol(code4errorCode, "code4errorCode");
        resol(d4open, "d4open");
        resol(d4close, "d4close");
        resol(d4top, "d4top");
        resol(d4skip, "d4skip");
        resol(d4eof, "d4eof");
        resol(d4refreshRecord, "d4refreshRecord");
        resol(d4deleted, "d4deleted");
        resol(d4recordLow, "d4recordLow");
        resol(d4fieldInfo, "d4fieldInfo");
        resol(d4fieldJ, "d4fieldJ");
        resol(d4fieldNumber, "d4fieldNumber");
        resol(f4str, "f4str");
        resol(f4memoStr, "f4memoStr");
        resol(f4memoLen, "f4memoLen");
        return complet;
    }
};

struct tEstatConversio {
    bool Preparat = false;
    tBindingNTX Lectura;
    CODE4* ContextLectura = nullptr;
    TW14PtrCBDLL* Escriptura = nullptr;
    CODE4* ContextEscriptura = nullptr;
    bool ContextEscripturaPropi = false;
};

tEstatConversio& Estat()
{
    static tEstatConversio estat;
    return estat;
}

// Byte table of the DOS to Windows conversion; -1 for a byte with no Windows character.
const std::array<int, 256>& TaulaOemAnsi()
{
    static const std::array<int, 256> taula = [] {
        std::array<int, 256> t {};
        for (int b = 0; b < 256; ++b) {
            const QString caracter = DescodificaCodePage(QByteArray(1, char(b)), CodePage::Cp850);
            t[size_t(b)] = CapEnCodePage(caracter, CodePage::Windows1252)
                ? int(static_cast<unsigned char>(CodificaCodePage(caracter, CodePage::Windows1252).at(0)))
                : -1;
        }
        return t;
    }();
    return taula;
}

void Missatge(const QString& parText)
{
    if (OnMissatgePlataforma)
        OnMissatgePlataforma(parText);
}

bool EsMemo(short parTipus)
{
    return parTipus == 'M' || parTipus == 'B' || parTipus == 'G';
}

QString CarpetaWindows(const QString& parNom)
{
    return parNom.left(parNom.lastIndexOf(u'\\') + 1);
}

QString AmbExtensio(const QString& parNom, const QString& parExtensio)
{
    return TreuExtensio(parNom) + parExtensio;
}

QByteArray CamiMotor(const QString& parNom)
{
    return QFile::encodeName(CamiLocalExistent(parNom));
}

// Puts the new file in the old one's place (replacing it when there is one).
bool SubstitueixFitxer(const QString& parNou, const QString& parVell)
{
    const QString nou = CamiLocalExistent(parNou);
    const QString vell = CamiLocalExistent(parVell);
    if (nou.isEmpty() || vell.isEmpty())
        return false;
    return std::rename(QFile::encodeName(nou).constData(), QFile::encodeName(vell).constData()) == 0;
}

// Field by field: texts and memos from DOS to Windows, the raw-memo tables' memos as they are.
void CopiaCamps(const tBindingNTX& parLectura, DATA4* parOrigen, TW14PtrCBDLL& parEscriptura, DATA4* parDesti,
                const FIELD4INFO* parCamps, bool parMemoCru)
{
    std::string text;
    for (short j = 1; parCamps[j - 1].name; ++j) {
        FIELD4* origen = parLectura.d4fieldJ(parOrigen, j);
        FIELD4* desti = parEscriptura.d4fieldJ(parDesti, j);
        const short tipus = parCamps[j - 1].type;
        if (EsMemo(tipus)) {
            const char* memo = parLectura.f4memoStr(origen);
            const unsigned longitud = memo ? parLectura.f4memoLen(origen) : 0;
            if (parMemoCru) {
                parEscriptura.f4memoAssignN(desti, memo ? memo : "", longitud);
                continue;
            }
            text.assign(memo ? memo : "", memo ? ::strnlen(memo, longitud) : 0);
            ConverteixOemAAnsi(text.data(), text.size());
            parEscriptura.f4memoAssignN(desti, text.data(), unsigned(text.size()));
        } else {
            const char* valor = parLectura.f4str(origen);
            text.assign(valor, std::strlen(valor));
            if (tipus == 'C')
                ConverteixOemAAnsi(text.data(), text.size());
            parEscriptura.f4assignN(desti, text.data(), unsigned(text.size()));
        }
    }
    if (parLectura.d4deleted(parOrigen))
        parEscriptura.d4delete(parDesti);
}

// Copies every record of the source into the new table; false after the append message.
bool CopiaRegistres(const tBindingNTX& parLectura, DATA4* parOrigen, TW14PtrCBDLL& parEscriptura, DATA4* parDesti,
                    const FIELD4INFO* parCamps, bool parMemoCru, unsigned parLongitudRegistre)
{
    bool ambMemos = false;
    for (const FIELD4INFO* camp = parCamps; camp->name; ++camp)
        ambMemos = ambMemos || EsMemo(camp->type);
    for (int rc = parLectura.d4top(parOrigen); rc == r4success && !parLectura.d4eof(parOrigen);) {
        parEscriptura.d4appendStart(parDesti, 0);
        parEscriptura.d4blank(parDesti);
        if (ambMemos) {
            CopiaCamps(parLectura, parOrigen, parEscriptura, parDesti, parCamps, parMemoCru);
        } else {
            // The whole buffer, deletion mark included, in one conversion.
            char* registre = parEscriptura.d4recordLow(parDesti);
            std::memcpy(registre, parLectura.d4recordLow(parOrigen), parLongitudRegistre);
            ConverteixOemAAnsi(registre, parLongitudRegistre);
            parEscriptura.d4changed(parDesti, 1);
        }
        if (parEscriptura.d4append(parDesti) != r4success) {
            Missatge(QStringLiteral("TRANSF CDX : AppendBlank ha fallado"));
            return false;
        }
        rc = parLectura.d4skip(parOrigen, 1);
        if (rc == r4success && !parLectura.d4eof(parOrigen))
            parLectura.d4refreshRecord(parOrigen);
    }
    return true;
}

unsigned LongitudRegistre(const FIELD4INFO* parCamps)
{
    unsigned longitud = 1;
    for (const FIELD4INFO* camp = parCamps; camp->name; ++camp)
        longitud += EsMemo(camp->type) ? 10 : (camp->type == 'D' ? 8 : (camp->type == 'L' ? 1 : camp->len));
    return longitud;
}

// A table whose own files are already in the new layout (a conversion stopped after the new
// files took their names): only the leftovers of the old one remain to be deleted. This
// conversion writes the Windows code page mark, which no Clipper table carries.
bool JaConvertida(const QString& parTaula)
{
    QFile fitxer(CamiLocalExistent(parTaula));
    if (!fitxer.open(QIODevice::ReadOnly))
        return false;
    const QByteArray capcalera = fitxer.read(32);
    if (capcalera.size() < 32)
        return false;
    const auto versio = static_cast<unsigned char>(capcalera.at(0));
    return versio == 0x30 || versio == 0xF5 || versio == 0xFB || static_cast<unsigned char>(capcalera.at(29)) == 0x03;
}

void EsborraRestesClipper(const QString& parTaula)
{
    EsborraFitxer(AmbExtensio(parTaula, QStringLiteral(".DBT")), true);
    for (int n = 1; n <= 9; ++n)
        EsborraFitxer(AmbExtensio(parTaula, QStringLiteral(".NT%1").arg(n)), true);
}

}  // namespace

bool ConverteixOemAAnsi(char* parText, size_t parLongitud)
{
    const std::array<int, 256>& taula = TaulaOemAnsi();
    for (size_t i = 0; i < parLongitud; ++i)
        if (taula[static_cast<unsigned char>(parText[i])] < 0)
            return false;
    for (size_t i = 0; i < parLongitud; ++i)
        parText[i] = char(taula[static_cast<unsigned char>(parText[i])]);
    return true;
}

bool EsTaulaMemoCru(const QString& parNomTaula)
{
    const int barra = int(qMax(parNomTaula.lastIndexOf(u'\\'), parNomTaula.lastIndexOf(u'/')));
    const QString nom = parNomTaula.mid(barra + 1).toUpper();
    if (nom.startsWith(QLatin1String("HTMAP")))
        return true;
    const QString tipus = nom.mid(2, 3);
    for (const char* grup : {"INC", "LRU", "LRD", "LFD", "LRM"})
        if (tipus == QLatin1String(grup))
            return true;
    return false;
}

void InicialitzaConversioNTX()
{
    tEstatConversio& estat = Estat();
    if (estat.Preparat)
        return;
    tConnexioCB* connexio = DonaConnexio(QStringLiteral("Q9DBCS1"));
    if (connexio && DadesClientServidor) {
        estat.Escriptura = &connexio->Binding();
        estat.ContextEscriptura = connexio->Context();
        estat.ContextEscripturaPropi = false;
    } else if (connexio) {
        estat.Escriptura = &connexio->Binding();
        estat.ContextEscriptura = estat.Escriptura->code4initP();
        estat.ContextEscripturaPropi = true;
    }
    if (!estat.ContextEscriptura)
        AturaAmbMissatgePlataforma(QStringLiteral("TRANSF CDX: ERROR INICIALIZANDO DBFCDX"));
    estat.Escriptura->code4codePage(estat.ContextEscriptura, 3);
    estat.Escriptura->code4collatingSequence(estat.ContextEscriptura, 1001);
    if (!estat.Lectura.Carrega() || !(estat.ContextLectura = estat.Lectura.code4initP()))
        AturaAmbMissatgePlataforma(QStringLiteral("TRANSF CDX: ERROR INICIALIZANDO DBNTX"));
    estat.Lectura.code4autoOpen(estat.ContextLectura, 0);
    estat.Lectura.code4errOpen(estat.ContextLectura, 0);
    estat.Escriptura->code4errCreate(estat.ContextEscriptura, 0);
    estat.Preparat = true;
}

void FinalitzaConversioNTX()
{
    tEstatConversio& estat = Estat();
    if (!estat.Preparat)
        return;
    estat.Lectura.code4initUndo(estat.ContextLectura);
    if (estat.ContextEscripturaPropi)
        estat.Escriptura->code4initUndo(estat.ContextEscriptura);
    estat = tEstatConversio();
}

void TransformaTaulaNTXaCDX(const QString& parNomTaula)
{
    InicialitzaConversioNTX();
    tEstatConversio& estat = Estat();
    const tBindingNTX& lectura = estat.Lectura;
    TW14PtrCBDLL& escriptura = *estat.Escriptura;
    const QString taula = AmbExtensio(parNomTaula, QStringLiteral(".DBF"));
    if (JaConvertida(taula) && ExisteixFitxer(taula, true)) {
        EsborraRestesClipper(taula);
        return;
    }
    // Client/server data are read from a copy in the workstation's temporary folder.
    QString origen = taula;
    if (DadesClientServidor) {
        origen = DonaNomFitxerTemporal(QString(), false);
        CopiaFitxer(taula, true, AmbExtensio(origen, QStringLiteral(".DBF")), false);
        CopiaFitxer(AmbExtensio(taula, QStringLiteral(".DBT")), true, AmbExtensio(origen, QStringLiteral(".DBT")), false);
        origen = AmbExtensio(origen, QStringLiteral(".DBF"));
    }
    const QString nou = DonaNomFitxerTemporal(CarpetaWindows(taula), true);
    const QString nouDBF = AmbExtensio(nou, QStringLiteral(".DBF"));
    const QString nouFPT = AmbExtensio(nou, QStringLiteral(".FPT"));
    EsborraFitxer(nouDBF, false);
    EsborraFitxer(nouFPT, false);
    auto esborraCopies = [&] {
        if (DadesClientServidor) {
            EsborraFitxer(origen, false);
            EsborraFitxer(AmbExtensio(origen, QStringLiteral(".DBT")), false);
        }
    };

    lectura.code4errFieldName(estat.ContextLectura, 0);
    lectura.code4accessMode(estat.ContextLectura, OPEN4DENY_NONE);
    DATA4* font = lectura.d4open(estat.ContextLectura, CamiMotor(origen).constData());
    if (!font) {
        lectura.code4errorCode(estat.ContextLectura, 0);
        Missatge(QStringLiteral("TRANSF CDX: ERROR AL ABRIR FICHERO :") + taula);
        EsborraFitxer(nou, true);
        esborraCopies();
        return;
    }
    const FIELD4INFO* camps = lectura.d4fieldInfo(font);
    DATA4* desti = escriptura.d4create(estat.ContextEscriptura, QFile::encodeName(CamiLocal(nouDBF)).constData(), camps, nullptr);
    if (!desti) {
        lectura.d4close(font);
        Missatge(QStringLiteral("TRANSF CDX: ERROR AL CREAR FICHERO :") + nouDBF);
        esborraCopies();
        return;
    }
    const bool copiat = CopiaRegistres(lectura, font, escriptura, desti, camps, EsTaulaMemoCru(taula), LongitudRegistre(camps));
    lectura.d4close(font);
    escriptura.d4close(desti);
    if (!copiat) {
        esborraCopies();
        return;
    }
    // The new files take the old names over the old files; only then the old memo and index
    // files go, so that an interruption never leaves the table without its data.
    // The memo takes the name of the table's own file, in its letters' case.
    const QString memoTaula = CarpetaWindows(taula) + TreuExtensio(QFileInfo(CamiLocalExistent(taula)).fileName()) + QStringLiteral(".FPT");
    if (ExisteixFitxer(nouFPT, true) && !SubstitueixFitxer(nouFPT, memoTaula)) {
        Missatge(QStringLiteral("TRANSF CDX: ERROR AL CREAR FICHERO :") + AmbExtensio(taula, QStringLiteral(".FPT")));
        esborraCopies();
        return;
    }
    if (!SubstitueixFitxer(nouDBF, taula)) {
        Missatge(QStringLiteral("TRANSF CDX: ERROR AL CREAR FICHERO :") + taula);
        esborraCopies();
        return;
    }
    esborraCopies();
    EsborraFitxer(nou, true);
    EsborraRestesClipper(taula);
}

void LlegeixEmpresaNTX(const QString& parNomTaula, QString& parNom, QString& parAny)
{
    InicialitzaConversioNTX();
    tEstatConversio& estat = Estat();
    const tBindingNTX& lectura = estat.Lectura;
    QString origen = parNomTaula;
    if (DadesClientServidor) {
        const QString copia = DonaNomFitxerTemporal(QString(), false);
        origen = AmbExtensio(copia, QStringLiteral(".DBF"));
        CopiaFitxer(parNomTaula, true, origen, false);
        CopiaFitxer(AmbExtensio(parNomTaula, QStringLiteral(".DBT")), true, AmbExtensio(copia, QStringLiteral(".DBT")), false);
        EsborraFitxer(copia, false);
    }
    struct Restaura {
        const tEstatConversio& estat;
        const QString& origen;
        ~Restaura()
        {
            estat.Lectura.code4accessMode(estat.ContextLectura, OPEN4DENY_WRITE);
            if (DadesClientServidor) {
                EsborraFitxer(origen, false);
                EsborraFitxer(AmbExtensio(origen, QStringLiteral(".DBT")), false);
            }
        }
    } restaura {estat, origen};
    lectura.code4errFieldName(estat.ContextLectura, 0);
    lectura.code4accessMode(estat.ContextLectura, OPEN4DENY_NONE);
    DATA4* taula = lectura.d4open(estat.ContextLectura, CamiMotor(origen).constData());
    if (!taula) {
        lectura.code4errorCode(estat.ContextLectura, 0);
        throw EM72Error(QStringLiteral("Imposible abrir archivo NTX : ") + parNomTaula);
    }
    lectura.d4top(taula);
    QByteArray nom = lectura.f4str(lectura.d4fieldJ(taula, 1));
    int numero = lectura.d4fieldNumber(taula, "I_INI_EJER");
    if (numero <= 0)
        numero = lectura.d4fieldNumber(taula, "I_EJERCIC");
    parAny = numero > 0 ? QString::fromLatin1(QByteArray(lectura.f4str(lectura.d4fieldJ(taula, short(numero)))).left(4))
                        : QStringLiteral("-");
    lectura.code4errorCode(estat.ContextLectura, 0);
    lectura.d4close(taula);
    ConverteixOemAAnsi(nom.data(), size_t(nom.size()));
    parNom = QStringLiteral("(NTX) ") + DescodificaCodePage(nom, CodePage::Windows1252).trimmed();
}

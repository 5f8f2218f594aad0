#include "TX.Defs.Paisos.h"

const std::array<tTXPais, 256> TaulaPaisos = {{
    {u"   ", u"BANCO CENTR. EUROPEO", u"XB", u"", u"0"},
    {u"   ", u"INSTITUC. U. EUROPEA", u"XU", u"", u"0"},
    {u"   ", u"LUXEMBURGO (RENTAS) ", u"XG", u"", u"0"},
    {u"   ", u"ORG.INST. NO UN.EUR.", u"XN", u"", u"0"},
    {u"   ", u"APATRIDA            ", u"  ", u"", u"952"},
    {u"   ", u"FRANCIA METROPOLIT. ", u"  ", u"", u"249"},
    {u"   ", u"GUAYANA FRANCESA    ", u"  ", u"", u"254"},
    {u"   ", u"MARTINICA           ", u"  ", u"", u"474"},
    {u"   ", u"PUERTO RICO         ", u"  ", u"", u"630"},
    {u"   ", u"REUNION             ", u"  ", u"", u"638"},
    {u"   ", u"SAHARA OCCIDENTAL   ", u"  ", u"", u"732"},
    {u"   ", u"SVALVARD Y JUAN MAY.", u"  ", u"", u"744"},
    {u"A  ", u"AUSTRIA             ", u"AT", u"AT", u"40"},
    {u"ADN", u"ADEM                ", u"  ", u"", u"0"},
    {u"AFG", u"AFGANISTAN          ", u"AF", u"", u"4"},
    {u"AG ", u"ANTIGUA Y BARBUDA   ", u"AG", u"", u"28"},
    {u"AI ", u"ANGUILA             ", u"AI", u"", u"660"},
    {u"AL ", u"ALBANIA             ", u"AL", u"", u"8"},
    {u"AND", u"ANDORRA             ", u"AD", u"", u"20"},
    {u"ANG", u"ANGOLA              ", u"AO", u"", u"24"},
    {u"AQ ", u"ANTARTIDA           ", u"AQ", u"", u"10"},
    {u"ARM", u"ARMENIA             ", u"AM", u"", u"51"},
    {u"AS ", u"SAMOA AMERICANA     ", u"AS", u"", u"16"},
    {u"AUS", u"AUSTRALIA           ", u"AU", u"", u"36"},
    {u"AW ", u"ARUBA               ", u"AW", u"", u"533"},
    {u"AZ ", u"AZERBAIYAN          ", u"AZ", u"", u"31"},
    {u"B  ", u"BELGICA             ", u"BE", u"BE", u"56"},
    {u"BD ", u"BANGLADESH          ", u"BD", u"", u"50"},
    {u"BDS", u"BARBADOS            ", u"BB", u"", u"52"},
    {u"BES", u"BONAIRE, S.EUSTAQUIO", u"BQ", u"", u"535"},
    {u"BF ", u"BURKINA FASSO       ", u"BF", u"", u"854"},
    {u"BG ", u"BULGARIA            ", u"BG", u"BG", u"100"},
    {u"BH ", u"BELIZE              ", u"BZ", u"", u"84"},
    {u"BHT", u"BHUTAN              ", u"BT", u"", u"64"},
    {u"BIH", u"BOSNIA-HERZEGOVINA  ", u"BA", u"", u"70"},
    {u"BM ", u"BERMUDAS            ", u"BM", u"", u"60"},
    {u"BOL", u"BOLIVIA             ", u"BO", u"", u"68"},
    {u"BR ", u"BRASIL              ", u"BR", u"", u"76"},
    {u"BRN", u"BAHREIN             ", u"BH", u"", u"48"},
    {u"BRU", u"BRUNEI              ", u"BN", u"", u"96"},
    {u"BS ", u"BAHAMAS             ", u"BS", u"", u"44"},
    {u"BU ", u"BURUNDI             ", u"BI", u"", u"108"},
    {u"BV ", u"BOUVET, ISLA        ", u"BV", u"", u"74"},
    {u"BY ", u"BIELORRUSIA         ", u"BY", u"", u"112"},
    {u"C  ", u"CUBA                ", u"CU", u"", u"192"},
    {u"CAM", u"CAMERUN             ", u"CM", u"", u"120"},
    {u"CC ", u"COCOS, ISLA DE      ", u"CC", u"", u"166"},
    {u"CD ", u"CONGO, REP. DEMOC.  ", u"CD", u"", u"80"},
    {u"CDN", u"CANADA              ", u"CA", u"", u"124"},
    {u"CH ", u"SUIZA               ", u"CH", u"", u"756"},
    {u"CI ", u"COSTA DE MARFIL     ", u"CI", u"", u"384"},
    {u"CK ", u"COOK, ISLAS         ", u"CK", u"", u"184"},
    {u"CO ", u"COLOMBIA            ", u"CO", u"", u"170"},
    {u"COM", u"COMORES             ", u"KM", u"", u"174"},
    {u"CP ", u"CHIPRE              ", u"CY", u"CY", u"196"},
    {u"CR ", u"COSTA RICA          ", u"CR", u"", u"188"},
    {u"CUW", u"CURAÇAO             ", u"CW", u"", u"531"},
    {u"CV ", u"CABO VERDE          ", u"CV", u"", u"132"},
    {u"CX ", u"NAVIDAD, ISLA       ", u"CX", u"", u"162"},
    {u"CY ", u"SRI LANKA           ", u"LK", u"", u"144"},
    {u"CZ ", u"CHECA, REPUBLICA    ", u"CZ", u"CZ", u"203"},
    {u"D  ", u"ALEMANIA            ", u"DE", u"DE", u"276"},
    {u"DJI", u"DJIBUTI             ", u"DJ", u"", u"262"},
    {u"DK ", u"DINAMARCA           ", u"DK", u"DK", u"208"},
    {u"DOM", u"DOMINICANA, REPUBL. ", u"DO", u"", u"214"},
    {u"DVR", u"COREA DEL NORTE     ", u"KP", u"", u"408"},
    {u"DY ", u"BENIN               ", u"BJ", u"", u"204"},
    {u"DZ ", u"ARGELIA             ", u"DZ", u"", u"12"},
    {u"E  ", u"ESPAÑA              ", u"ES", u"ES", u"724"},
    {u"EAK", u"KENYA               ", u"KE", u"", u"404"},
    {u"EAT", u"TANZANIA            ", u"TZ", u"", u"834"},
    {u"EAU", u"UGANDA              ", u"UG", u"", u"800"},
    {u"EC ", u"ECUADOR             ", u"EC", u"", u"218"},
    {u"ER ", u"ERITREA             ", u"ER", u"", u"232"},
    {u"ES ", u"SALVADOR, EL        ", u"SV", u"", u"222"},
    {u"EST", u"ESTONIA             ", u"EE", u"EE", u"233"},
    {u"ET ", u"EGIPTO              ", u"EG", u"", u"818"},
    {u"ETH", u"ETIOPIA             ", u"ET", u"", u"231"},
    {u"F  ", u"FRANCIA             ", u"FR", u"FR", u"250"},
    {u"FIN", u"FINLANDIA           ", u"FI", u"FI", u"246"},
    {u"FJI", u"FIDJI               ", u"FJ", u"", u"242"},
    {u"FK ", u"MALVINAS, ISLAS     ", u"FK", u"", u"238"},
    {u"FL ", u"LIECHTENSTEIN       ", u"LI", u"", u"438"},
    {u"FR ", u"FEROE, ISLAS        ", u"FO", u"", u"234"},
    {u"FSM", u"MICRONESIA          ", u"FM", u"", u"583"},
    {u"G  ", u"GABON               ", u"GA", u"", u"266"},
    {u"GB ", u"REINO UNIDO         ", u"GB", u"GB", u"826"},
    {u"GBA", u"ALDERNEY            ", u"  ", u"", u"0"},
    {u"GBG", u"GUERNESEY           ", u"GG", u"", u"0"},
    {u"GBJ", u"JERSEY              ", u"JE", u"", u"0"},
    {u"GBM", u"ISLA DE MAN         ", u"IM", u"", u"0"},
    {u"GBZ", u"GIBRALTAR           ", u"GI", u"", u"292"},
    {u"GCA", u"GUATEMALA           ", u"GT", u"", u"320"},
    {u"GE ", u"GEORGIA             ", u"GE", u"", u"268"},
    {u"GH ", u"GHANA               ", u"GH", u"", u"288"},
    {u"GL ", u"GROENLANDIA         ", u"GL", u"", u"304"},
    {u"GNB", u"GUINEA-BISSAU       ", u"GW", u"", u"624"},
    {u"GQ ", u"GUINEA ECUATORIAL   ", u"GQ", u"", u"226"},
    {u"GR ", u"GRECIA              ", u"GR", u"EL", u"300"},
    {u"GS ", u"G. SUR Y I. SANDWICH", u"GS", u"", u"239"},
    {u"GU ", u"GUAM                ", u"GU", u"", u"316"},
    {u"GUY", u"GUYANA              ", u"GY", u"", u"328"},
    {u"H  ", u"HUNGRIA             ", u"HU", u"HU", u"348"},
    {u"HK ", u"HONG-KONG           ", u"HK", u"", u"344"},
    {u"HM ", u"HEARD&McDONALD, I.  ", u"HM", u"", u"334"},
    {u"HN ", u"HONDURAS            ", u"HN", u"", u"340"},
    {u"HR ", u"CROACIA             ", u"HR", u"HR", u"191"},
    {u"I  ", u"ITALIA              ", u"IT", u"IT", u"380"},
    {u"IL ", u"ISRAEL              ", u"IL", u"", u"376"},
    {u"IND", u"INDIA               ", u"IN", u"", u"356"},
    {u"IO ", u"O.INDICO, TERR.BRIT.", u"IO", u"", u"86"},
    {u"IR ", u"IRAN                ", u"IR", u"", u"364"},
    {u"IRL", u"IRLANDA             ", u"IE", u"IE", u"372"},
    {u"IRQ", u"IRAQ                ", u"IQ", u"", u"368"},
    {u"ISL", u"ISLANDIA            ", u"IS", u"", u"352"},
    {u"J  ", u"JAPON               ", u"JP", u"", u"392"},
    {u"JA ", u"JAMAICA             ", u"JM", u"", u"388"},
    {u"JOR", u"JORDANIA            ", u"JO", u"", u"400"},
    {u"K  ", u"CAMBOYA             ", u"KH", u"", u"116"},
    {u"KIR", u"KIRIBATI            ", u"KI", u"", u"296"},
    {u"KN ", u"SAINT KITTS Y NEVIS ", u"KN", u"", u"659"},
    {u"KS ", u"KYRGYZSTAN          ", u"KG", u"", u"417"},
    {u"KSA", u"ARABIA SAUDITA      ", u"SA", u"", u"682"},
    {u"KWT", u"KUWAIT              ", u"KW", u"", u"414"},
    {u"KY ", u"CAIMAN, ISLAS       ", u"KY", u"", u"136"},
    {u"KZ ", u"KAZAJSTAN           ", u"KZ", u"", u"398"},
    {u"L  ", u"LUXEMBURGO          ", u"LU", u"LU", u"442"},
    {u"LAO", u"LAOS (REPUB. DEMOC.)", u"LA", u"", u"418"},
    {u"LB ", u"LIBERIA             ", u"LR", u"", u"430"},
    {u"LS ", u"LESOTHO             ", u"LS", u"", u"426"},
    {u"LT ", u"LITUANIA            ", u"LT", u"LT", u"440"},
    {u"LV ", u"LETONIA             ", u"LV", u"LV", u"428"},
    {u"LY ", u"LIBIA               ", u"LY", u"", u"434"},
    {u"M  ", u"MALTA               ", u"MT", u"MT", u"470"},
    {u"MA ", u"MARRUECOS           ", u"MA", u"", u"504"},
    {u"MAL", u"MALASIA (FEDERACION)", u"MY", u"", u"458"},
    {u"MC ", u"MONACO              ", u"MC", u"", u"492"},
    {u"MD ", u"MOLDAVIA            ", u"MD", u"", u"498"},
    {u"MEX", u"MEXICO              ", u"MX", u"", u"484"},
    {u"MH ", u"MARSHALL, ISLAS     ", u"MH", u"", u"584"},
    {u"MK ", u"MACEDONIA (REP)     ", u"MK", u"", u"956"},
    {u"MNE", u"MONTENEGRO          ", u"ME", u"", u"499"},
    {u"MNG", u"MONGOLIA            ", u"MN", u"", u"496"},
    {u"MO ", u"MACAO               ", u"MO", u"", u"443"},
    {u"MOC", u"MOZAMBIQUE          ", u"MZ", u"", u"508"},
    {u"MP ", u"MARIANAS DEL N., I. ", u"MP", u"", u"580"},
    {u"MS ", u"MAURICIO            ", u"MU", u"", u"480"},
    {u"MST", u"MONTSERRAT, ISLA    ", u"MS", u"", u"500"},
    {u"MV ", u"MALDIVAS            ", u"MV", u"", u"462"},
    {u"MW ", u"MALAWI              ", u"MW", u"", u"454"},
    {u"MYA", u"MYANMAR             ", u"MM", u"", u"104"},
    {u"N  ", u"NORUEGA             ", u"NO", u"", u"578"},
    {u"NA ", u"ANTILLAS NERLANDESAS", u"AN", u"", u"532"},
    {u"NAM", u"NAMIBIA             ", u"NA", u"", u"516"},
    {u"NAU", u"NAURU               ", u"NR", u"", u"520"},
    {u"NC ", u"NUEVA CALEDONIA     ", u"NC", u"", u"540"},
    {u"NEP", u"NEPAL               ", u"NP", u"", u"524"},
    {u"NF ", u"NORFOLK, ISLA       ", u"NF", u"", u"574"},
    {u"NIC", u"NICARAGUA           ", u"NI", u"", u"558"},
    {u"NL ", u"PAISES BAJOS        ", u"NL", u"NL", u"528"},
    {u"NU ", u"NIUE, ISLA          ", u"NU", u"", u"570"},
    {u"NZ ", u"NUEVA ZELANDA       ", u"NZ", u"", u"554"},
    {u"OM ", u"OMAN                ", u"OM", u"", u"512"},
    {u"P  ", u"PORTUGAL            ", u"PT", u"PT", u"620"},
    {u"PA ", u"PANAMA              ", u"PA", u"", u"591"},
    {u"PAL", u"PALAU               ", u"PW", u"", u"585"},
    {u"PE ", u"PERU                ", u"PE", u"", u"604"},
    {u"PF ", u"POLINESIA FRANCESA  ", u"PF", u"", u"258"},
    {u"PK ", u"PAKISTAN            ", u"PK", u"", u"586"},
    {u"PL ", u"POLONIA             ", u"PL", u"PL", u"616"},
    {u"PM ", u"S.PEDRO Y MIQUELON  ", u"PM", u"", u"666"},
    {u"PN ", u"PITCAIRN            ", u"PN", u"", u"612"},
    {u"PNG", u"PAPUA NUEVA GUINEA  ", u"PG", u"", u"598"},
    {u"PR ", u"PUERTO RICO         ", u"PR", u"", u"0"},
    {u"PS ", u"TERR.PALESTINO OCUP.", u"PS", u"", u"0"},
    {u"PY ", u"PARAGUAY            ", u"PY", u"", u"600"},
    {u"Q  ", u"QUATAR              ", u"QA", u"", u"634"},
    {u"QU ", u"OTROS PAISES        ", u"QU", u"", u"953"},
    {u"RA ", u"ARGENTINA           ", u"AR", u"", u"32"},
    {u"RB ", u"BOTSWANA            ", u"BW", u"", u"72"},
    {u"RC ", u"TAIWAN              ", u"TW", u"", u"158"},
    {u"RCA", u"CENTRO AFRICANA, REP", u"CF", u"", u"140"},
    {u"RCB", u"CONGO               ", u"CG", u"", u"178"},
    {u"RCH", u"CHILE               ", u"CL", u"", u"152"},
    {u"RG ", u"GUINEA              ", u"GN", u"", u"324"},
    {u"RH ", u"HAITI               ", u"HT", u"", u"332"},
    {u"RI ", u"INDONESIA           ", u"ID", u"", u"360"},
    {u"RIM", u"MAURITANIA          ", u"MR", u"", u"478"},
    {u"RL ", u"LIBANO              ", u"LB", u"", u"422"},
    {u"RM ", u"MADAGASCAR          ", u"MG", u"", u"450"},
    {u"RMM", u"MALI                ", u"ML", u"", u"466"},
    {u"RN ", u"NIGER               ", u"NE", u"", u"562"},
    {u"RO ", u"RUMANIA             ", u"RO", u"RO", u"642"},
    {u"ROK", u"COREA DEL SUR       ", u"KR", u"", u"410"},
    {u"ROU", u"URUGUAY             ", u"UY", u"", u"858"},
    {u"RP ", u"FILIPINAS           ", u"PH", u"", u"608"},
    {u"RSM", u"SAN MARINO          ", u"SM", u"", u"674"},
    {u"RUS", u"RUSIA (FEDERACION)  ", u"RU", u"", u"643"},
    {u"RWA", u"RUANDA              ", u"RW", u"", u"646"},
    {u"S  ", u"SUECIA              ", u"SE", u"SE", u"752"},
    {u"SD ", u"SWAZILANDIA         ", u"SZ", u"", u"748"},
    {u"SGP", u"SINGAPUR            ", u"SG", u"", u"702"},
    {u"SH ", u"SANTA HELENA        ", u"SH", u"", u"654"},
    {u"SK ", u"ESLOVAQUIA          ", u"SK", u"SK", u"703"},
    {u"SLO", u"ESLOVENIA           ", u"SI", u"SI", u"705"},
    {u"SME", u"SURINAM             ", u"SR", u"", u"740"},
    {u"SN ", u"SENEGAL             ", u"SN", u"", u"686"},
    {u"SOL", u"SALOMON, ISLAS      ", u"SB", u"", u"90"},
    {u"SP ", u"SOMALIA             ", u"SO", u"", u"706"},
    {u"SRB", u"SERBIA              ", u"RS", u"", u"688"},
    {u"STP", u"SANTO TOME Y PRINCI.", u"ST", u"", u"678"},
    {u"SUD", u"SUDAN               ", u"SD", u"", u"736"},
    {u"SXM", u"SAN MARTIN          ", u"SX", u"", u"534"},
    {u"SY ", u"SEYCHELLES          ", u"SC", u"", u"690"},
    {u"SYR", u"SIRIA (REP. ARABE)  ", u"SY", u"", u"760"},
    {u"TC ", u"TURCAS Y CAICOS, I. ", u"TC", u"", u"796"},
    {u"TCH", u"CHAD                ", u"TD", u"", u"148"},
    {u"TF ", u"TIERR. AUSTRALES FR.", u"TF", u"", u"260"},
    {u"TG ", u"TOGO                ", u"TG", u"", u"768"},
    {u"THA", u"TAILANDIA           ", u"TH", u"", u"764"},
    {u"TJ ", u"TAJIKISTAN          ", u"TJ", u"", u"0"},
    {u"TK ", u"TOKELAU, ISLAS      ", u"TK", u"", u"772"},
    {u"TL ", u"TIMOR ORIENTAL      ", u"TL", u"", u"626"},
    {u"TM ", u"TURKMENISTAN        ", u"TM", u"", u"795"},
    {u"TN ", u"TUNEZ               ", u"TN", u"", u"788"},
    {u"TO ", u"TONGA               ", u"TO", u"", u"776"},
    {u"TR ", u"TURQUIA             ", u"TR", u"", u"792"},
    {u"TT ", u"TRINIDAD Y TOBAGO   ", u"TT", u"", u"780"},
    {u"TUV", u"TUVALU              ", u"TV", u"", u"798"},
    {u"UA ", u"UCRANIA             ", u"UA", u"", u"804"},
    {u"UAE", u"EMIRATOS ARABES UN. ", u"AE", u"", u"784"},
    {u"UM ", u"MENORES EEUU, ISLAS ", u"UM", u"", u"581"},
    {u"USA", u"ESTADOS UNIDOS      ", u"US", u"", u"840"},
    {u"UZ ", u"UZBEKISTAN          ", u"UZ", u"", u"860"},
    {u"V  ", u"VATICANO            ", u"VA", u"", u"336"},
    {u"VG ", u"VIRGENES BRIT., ISL.", u"VG", u"", u"92"},
    {u"VI ", u"VIRGENES EEUU, ISLAS", u"VI", u"", u"850"},
    {u"VN ", u"VIETNAM             ", u"VN", u"", u"704"},
    {u"VRC", u"CHINA               ", u"CN", u"", u"156"},
    {u"VU ", u"VANUATU             ", u"VU", u"", u"548"},
    {u"WAG", u"GAMBIA              ", u"GM", u"", u"270"},
    {u"WAL", u"SIERRA LEONA        ", u"SL", u"", u"694"},
    {u"WAN", u"NIGERIA             ", u"NG", u"", u"566"},
    {u"WD ", u"DOMINICA            ", u"DM", u"", u"212"},
    {u"WF ", u"WALLIS Y FUTUNA, IS.", u"WF", u"", u"876"},
    {u"WG ", u"GRANADA             ", u"GD", u"", u"308"},
    {u"WL ", u"SANTA LUCIA         ", u"LC", u"", u"662"},
    {u"WS ", u"SAMOA OCCIDENTAL    ", u"WS", u"", u"882"},
    {u"WV ", u"SAN VICENTE Y GRAN. ", u"VC", u"", u"670"},
    {u"YE ", u"YEMEN               ", u"YE", u"", u"887"},
    {u"YT ", u"MAYOTTE             ", u"YT", u"", u"175"},
    {u"YU ", u"SERBIA Y MONTENEGRO ", u"CS", u"", u"891"},
    {u"YV ", u"VENEZUELA           ", u"VE", u"", u"862"},
    {u"Z  ", u"ZAMBIA              ", u"ZM", u"", u"894"},
    {u"ZA ", u"SUDAFRICA           ", u"ZA", u"", u"710"},
    {u"ZW ", u"ZIMBABWE            ", u"ZW", u"", u"716"},
}};

namespace {

QString NormalitzaCodi(const QString& parCodi)
{
    return parCodi.trimmed().toUpper();
}

// The first row whose code in that column, trimmed, is the code. An empty code finds
// nothing: the blank codes of some rows are no code at all.
const tTXPais* BuscaPais(QStringView tTXPais::*parColumna, const QString& parCodi)
{
    if (parCodi.isEmpty())
        return nullptr;
    for (const tTXPais& pais : TaulaPaisos)
        if ((pais.*parColumna).trimmed() == parCodi)
            return &pais;
    return nullptr;
}

const tTXPais* BuscaPerISO(const QString& parCodiISO)
{
    return BuscaPais(&tTXPais::ISO, NormalitzaCodi(parCodiISO));
}

} // namespace

QString DonaCodiPaisISO(const QString& parCodiPropi)
{
    const QString codi = NormalitzaCodi(parCodiPropi);
    if (const tTXPais* pais = BuscaPais(&tTXPais::CodiPropi, codi))
        return pais->ISO.trimmed().toString().leftJustified(3, u' ');
    return codi.leftJustified(3, u' ', true);
}

QString DonaNomPaisISO(const QString& parCodiISO)
{
    const tTXPais* pais = BuscaPerISO(parCodiISO);
    return pais ? pais->Nom.trimmed().toString() : NormalitzaCodi(parCodiISO);
}

QString DonaPrefixIVAPais(const QString& parCodiISO)
{
    const tTXPais* pais = BuscaPerISO(parCodiISO);
    return pais ? pais->PrefixIVA.toString() : QString();
}

const tTXPais* DonaPaisPrefixIVA(const QString& parPrefix)
{
    return BuscaPais(&tTXPais::PrefixIVA, parPrefix);
}

bool EsPrefixIVAPaisUE(const QString& parCodi)
{
    return DonaPaisPrefixIVA(NormalitzaCodi(parCodi)) != nullptr;
}

QStringList LlistaPaisosPerCodi(int parTipus)
{
    QStringList llista;
    llista.reserve(int(TaulaPaisos.size()));
    for (const tTXPais& pais : TaulaPaisos) {
        QStringView codi;
        switch (parTipus) {
        case 0: codi = pais.CodiPropi; break;
        case 1: codi = pais.Nom; break;
        case 2: codi = pais.ISO; break;
        case 3: codi = pais.PrefixIVA; break;
        case 4: codi = pais.Numero == u"0" ? QStringView() : pais.Numero; break;
        default: break;
        }
        llista.append(codi.isEmpty() ? QString() : codi.toString() + QChar(1) + pais.Nom.toString());
    }
    return llista;
}

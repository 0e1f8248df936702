/*
 * Offers provider names for a subscription type by merging a fixed list with names the caller
 * adds. The type picks one built-in list, the merge drops blanks and repeats, and the result is
 * sorted by a comparison that does not depend on the machine's locale. Nothing is cached: each
 * call builds its lists anew, so callers own what they get.
 */
#include "features/tenant/office_expenses/domain/turkey_provider_catalog.h"

#include <algorithm>
#include <QSet>

using namespace Qt::StringLiterals;

namespace velmora {

// The type is compared exactly, in upper case, so "water" finds nothing. The names come in the
// order written here, which is not always that of turkishLess: "Aksa Çoruh Elektrik Perakende
// Satış" stands before "Aksa Fırat Elektrik Perakende Satış", but the sort in forSubscription
// swaps them because ç has a higher code unit than f.
QStringList TurkeyProviderCatalog::namesOf(QStringView type)
{
    if (type == u"ELECTRICITY")
        return {u"AKEDAŞ Elektrik Perakende Satış"_s,
                u"Aksa Çoruh Elektrik Perakende Satış"_s,
                u"Aksa Fırat Elektrik Perakende Satış"_s,
                u"Aras Elektrik Perakende Satış"_s,
                u"Aydem Perakende"_s,
                u"CK Akdeniz Elektrik"_s,
                u"CK Boğaziçi Elektrik"_s,
                u"CK Çamlıbel Elektrik"_s,
                u"Dicle Elektrik Perakende Satış"_s,
                u"Enerjisa Başkent Elektrik Perakende Satış"_s,
                u"Enerjisa İstanbul Anadolu Yakası Elektrik Perakende Satış"_s,
                u"Enerjisa Toroslar Elektrik Perakende Satış"_s,
                u"Gediz Elektrik Perakende Satış"_s,
                u"Kayseri ve Civarı Elektrik Türk Perakende Satış"_s,
                u"Meram Elektrik Perakende Satış"_s,
                u"Osmangazi Elektrik Perakende Satış"_s,
                u"Sakarya Elektrik Perakende Satış (SEPAŞ)"_s,
                u"Trakya Elektrik Perakende Satış (TREPAŞ)"_s,
                u"Uludağ Elektrik"_s,
                u"Vangölü Elektrik Perakende Satış"_s,
                u"Yeşilırmak Elektrik Perakende Satış (YEPAŞ)"_s};
    // Several utilities share a short name, as ASKİ in Adana, Ankara and Aydın, so the city in
    // front keeps the entries distinct; without it the merge would keep just one of them.
    if (type == u"WATER")
        return {u"Adana ASKİ"_s,     u"Ankara ASKİ"_s,      u"Antalya ASAT"_s,
                u"Aydın ASKİ"_s,     u"Balıkesir BASKİ"_s,  u"Bursa BUSKİ"_s,
                u"Denizli DESKİ"_s,  u"Diyarbakır DİSKİ"_s, u"Erzurum ESKİ"_s,
                u"Eskişehir ESKİ"_s, u"Gaziantep GASKİ"_s,  u"Hatay HATSU"_s,
                u"İstanbul İSKİ"_s,  u"İzmir İZSU"_s,       u"Kahramanmaraş KASKİ"_s,
                u"Kayseri KASKİ"_s,  u"Kocaeli İSU"_s,      u"Konya KOSKİ"_s,
                u"Malatya MASKİ"_s,  u"Manisa MASKİ"_s,     u"Mardin MARSU"_s,
                u"Mersin MESKİ"_s,   u"Muğla MUSKİ"_s,      u"Ordu OSKİ"_s,
                u"Sakarya SASKİ"_s,  u"Samsun SASKİ"_s,     u"Şanlıurfa ŞUSKİ"_s,
                u"Tekirdağ TESKİ"_s, u"Trabzon TİSKİ"_s,    u"Van VASKİ"_s};
    // One name may be the start of another, as with "Kargaz" and "Kargaz Kars Ardahan". They are
    // separate entries, since repeats are found by comparing whole names.
    if (type == u"NATURAL_GAS")
        return {u"AGDAŞ"_s,
                u"Akmercan Batıkar Gaz"_s,
                u"Akmercan Delta Gaz"_s,
                u"Akmercan Gepa Gaz"_s,
                u"Akmercan Mardin Gaz"_s,
                u"Akmercan Muğla Gaz"_s,
                u"Akmercan Sinop Gaz"_s,
                u"Akmercangaz"_s,
                u"Aksa Afyon Doğalgaz"_s,
                u"Aksa Balıkesir Doğalgaz"_s,
                u"Aksa Bandırma Doğalgaz"_s,
                u"Aksa Bilecik Bolu Doğalgaz"_s,
                u"Aksa Çanakkale Doğalgaz"_s,
                u"Aksa Çoruh Doğalgaz"_s,
                u"Aksa Düzce Ereğli Doğalgaz"_s,
                u"Aksa Elazığ Doğalgaz"_s,
                u"Aksa Gemlik Doğalgaz"_s,
                u"Aksa Gümüşhane Bayburt Doğalgaz"_s,
                u"Aksa Karadeniz Doğalgaz"_s,
                u"Aksa Malatya Doğalgaz"_s,
                u"Aksa Manisa Doğalgaz"_s,
                u"Aksa Mustafakemalpaşa Susurluk Karacabey Doğalgaz"_s,
                u"Aksa Ordu Giresun Doğalgaz"_s,
                u"Aksa Sivas Doğalgaz"_s,
                u"Aksa Şanlıurfa Doğalgaz"_s,
                u"Aksa Tokat Amasya Doğalgaz"_s,
                u"Aksa Trakya Doğalgaz"_s,
                u"Aksa Van Doğalgaz"_s,
                u"Armadaş"_s,
                u"Armagaz"_s,
                u"Bahçeşehir Gaz"_s,
                u"Başkent Doğalgaz"_s,
                u"Bursagaz"_s,
                u"Çinigaz"_s,
                u"Çordaş"_s,
                u"Çorumgaz"_s,
                u"Diyargaz"_s,
                u"Doğugaz"_s,
                u"Enerya Aksaray Gaz"_s,
                u"Enerya Antalya Gaz"_s,
                u"Enerya Aydın Gaz"_s,
                u"Enerya Denizli Gaz"_s,
                u"Enerya Ereğli Gaz"_s,
                u"Enerya Erzincan Gaz"_s,
                u"Enerya Kapadokya Gaz"_s,
                u"Enerya Karaman Gaz"_s,
                u"Enerya Konya Gaz"_s,
                u"Esgaz"_s,
                u"Gazdaş Gaziantep"_s,
                u"İGDAŞ"_s,
                u"İnegöl Gaz (İNGaz)"_s,
                u"İzmirgaz"_s,
                u"İzgaz"_s,
                u"Kargaz"_s,
                u"Kargaz Kars Ardahan"_s,
                u"Kayserigaz"_s,
                u"Kırgaz"_s,
                u"Kızılcahamam Doğalgaz"_s,
                u"Palen Enerji"_s,
                u"Palgaz"_s,
                u"Polgaz"_s,
                u"Samgaz"_s,
                u"Selçuk Gaz"_s,
                u"Serhat Doğalgaz"_s,
                u"Siirt Batman Doğalgaz"_s,
                u"Sürmeligaz"_s,
                u"Torosgaz"_s,
                u"Udaş Uşak Doğalgaz"_s};
    if (type == u"INTERNET")
        return {u"Comnet"_s,       u"D-Smart Net"_s,          u"FixNet"_s,     u"GıbırNet"_s,
                u"KabloNet"_s,     u"Millenicom"_s,           u"Netgalaksi"_s, u"Netspeed"_s,
                u"Oris Telekom"_s, u"Turkcell Superonline"_s, u"TurkNet"_s,    u"Türk Telekom"_s,
                u"Vodafone Net"_s};
    // "Türk Telekom" is listed for INTERNET too. That causes no repeat, as a call reads the list
    // of a single type.
    if (type == u"PHONE")
        return {u"BİMcell"_s,  u"Netgsm"_s,       u"Pttcell"_s,
                u"Turkcell"_s, u"Türk Telekom"_s, u"Vodafone"_s};
    if (type == u"SOFTWARE")
        return {u"Adobe"_s,         u"Amazon Web Services (AWS)"_s,
                u"Atlassian"_s,     u"Autodesk"_s,
                u"Canva"_s,         u"Cloudflare"_s,
                u"DigitalOcean"_s,  u"Dropbox"_s,
                u"Google Cloud"_s,  u"Google Workspace"_s,
                u"Hetzner"_s,       u"Kolay İK"_s,
                u"Logo Yazılım"_s,  u"Luca"_s,
                u"Microsoft 365"_s, u"Microsoft Azure"_s,
                u"Mikro Yazılım"_s, u"Nebim"_s,
                u"Neon"_s,          u"OpenAI"_s,
                u"Paraşüt"_s,       u"Resend"_s,
                u"Slack"_s,         u"Supabase"_s,
                u"Vercel"_s,        u"Zoho"_s,
                u"Zoom"_s};
    // An unknown type is no error: forSubscription then offers the further names alone.
    return {};
}

QStringList TurkeyProviderCatalog::forSubscription(QStringView subscriptionType,
                                                   const QStringList& furtherNames)
{
    QStringList names;
    // The set answers whether a name was already taken, while the list keeps the order of
    // insertion; both must be extended together.
    QSet<QString> seen;
    // Names are compared exactly, so "Slack" and "slack" count as two and both stay.
    const auto add = [&](const QString& name) {
        if (!name.isEmpty() && !seen.contains(name)) {
            seen.insert(name);
            names.append(name);
        }
    };
    // The catalogue goes in first. Where a further name differs from it only in case, the stable
    // sort then leaves the catalogue's spelling ahead.
    for (const QString& name : namesOf(subscriptionType))
        add(name);
    // Trimming happens before the checks in add: " Zoom " becomes "Zoom" and is dropped if already
    // present, and a name made of spaces becomes empty and is left out.
    for (const QString& name : furtherNames)
        add(name.trimmed());
    // Names that are equal once lower-cased keep their order of insertion, which a plain sort
    // would not promise.
    std::stable_sort(names.begin(), names.end(), turkishLess);
    return names;
}

// Has to stay a strict ordering, as std::stable_sort requires: two names that differ only in case
// are neither less than the other, so "Zoom" and "zoom" tie. Replacing < by <= would break that
// rule.
bool TurkeyProviderCatalog::turkishLess(const QString& a, const QString& b)
{
    // QString's operator< compares UTF-16 code units, a prefix first.
    return a.toLower() < b.toLower();
}

} // namespace velmora

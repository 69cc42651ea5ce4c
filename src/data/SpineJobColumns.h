#pragma once

#include <QLatin1StringView>
#include <array>

namespace etiketpost::data {

// The spine job table (plotryg), shared by every station: each column the station reads or writes,
// named once.
namespace spineJobColumn {

inline constexpr QLatin1StringView id("id");
inline constexpr QLatin1StringView dato("dato");
inline constexpr QLatin1StringView serie("serie");
inline constexpr QLatin1StringView antal("antal");
inline constexpr QLatin1StringView faust("faust");
inline constexpr QLatin1StringView farvenavn("farvenavn");
inline constexpr QLatin1StringView rygfarve("rygfarve");
inline constexpr QLatin1StringView skriftfarve("skriftfarve");
inline constexpr QLatin1StringView hojde("hojde");
inline constexpr QLatin1StringView tykkelse("tykkelse");
inline constexpr QLatin1StringView skriftstorelse("skriftstorelse");
inline constexpr QLatin1StringView signatur("signatur");
inline constexpr QLatin1StringView forfatter("forfatter");
inline constexpr QLatin1StringView rygtekst("rygtekst");
inline constexpr QLatin1StringView labeltekst("labeltekst");
inline constexpr QLatin1StringView sortering("sortering");

// Every column, in the table's order.
inline constexpr std::array all{id,        dato,        serie,      antal,    faust,          farvenavn,
                                rygfarve,  skriftfarve, hojde,      tykkelse, skriftstorelse, signatur,
                                forfatter, rygtekst,    labeltekst, sortering};

} // namespace spineJobColumn

} // namespace etiketpost::data

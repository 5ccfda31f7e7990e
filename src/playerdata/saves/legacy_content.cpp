/*
 * Two fixed tables answer which collection an old level belonged to and in which month an old
 * badge was won. Each lookup walks its table from the top and returns the value of the first row
 * that lists the id, or nothing when no row does. The migrations of old saves rely on both: one
 * files level progress under the collection found here, another replaces badge timestamps.
 */
#include "playerdata/saves/legacy_content.h"

#include <algorithm>
#include <vector>

namespace Code::LegacyContent {

namespace {

// The id and the levels are views of string literals, so a returned id stays valid for the whole
// run.
struct Collection {
    std::string_view Id;
    std::vector<std::string_view> Levels;
};

// The vectors are filled during static initialization, so a lookup made from another file's static
// initializer could still find the table empty.
const Collection Collections[] = {
    {"GIBBRwS",
     {"vIaEhze", "DNKjULk", "SkXgutk", "FhEtBld", "CyMcgpJ", "xmcoJDo", "uFlIJJN", "kbXFBRx", "BqAWCLY", "AYNVFcM"}},
    {"tPuMRIC",
     {"yXHvLvV", "VzOrRYp", "bVOucwx", "HzthQny", "VBcCJkI", "wDWxQTy", "GRmIkNu", "LoADwQs", "wfLTjuv", "SzhTDEd"}},
    {"PUKdaLP",
     {"Cykufwq", "tBCuEyq", "urDdAbc", "VxISmEv", "zALNluN", "JvVVHdW", "CfacwdU", "KAdfRwt", "YmwkETQ", "ESnUcXN"}},
    {"AkhrQfk",
     {"VFTAGtb", "tqwltYu", "nMwpxgb", "MrTDfLd", "hHXUSIK", "PHDotrC", "KIPxrMg", "IRayIYf", "RTbvYCK", "zFPSarU"}},
    {"vBAOKuR",
     {"aJFLKIO", "tarRoTG", "fqaSXyf", "XRIQsqb", "LjzpBcA", "lzWuFbo", "gdwymro", "BCaAJHr", "venJsVU", "gsbvVrF"}},
    {"rVubqNY",
     {"dYvUycp", "DuACIgA", "DOJczmW", "LsLcOMj", "xQbVSPY", "ntCbxIw", "Xlzbmzc", "PzNDRCE", "ylaHCvb", "yXcKIXI"}},
    {"FxwJCCh",
     {"sbDkSCx", "JIejKER", "WKGxSKj", "uRkogdQ", "MEsrHeA", "kcwPRFL", "JkGxkWr", "jFJmams", "MnDxBfA", "mGTrylg",
      "ICBTYYG", "RbnkcPm"}},
    {"loBTYbL", {"cWGhpmF", "kXKtnye", "xGzujUB", "MJIFfcF", "vKBeBIE", "zflXCHW", "lNjnqOF", "ReQKGvE"}},
    {"OjzCJaP",
     {"DhBHTED", "mqjSmJQ", "nxSpuTM", "XSGfrXC", "tqrGpyd", "NtccNoT", "gjQeTac", "BkaHELd", "LgJWUHj", "URjqNmu"}},
    {"bccWUax",
     {"KFgDhaC", "cempOab", "nVTsaeK", "JqFYPSo", "kRuqyLQ", "GGshInT", "UPlkEmU", "JTspQsO", "vKXdpIM", "ehfsGgT"}},
    {"tXtKfRb",
     {"XjcAFPe", "xKJdAYG", "AJoNGzv", "xtwjGgM", "JonAyoY", "XrxYCar", "eVthymC", "uQpvqCL", "UjbokjI", "msXtuHL",
      "bWmxtYC", "ECHKTmb"}},
    {"eSYvNFF", {"bNdAKmC", "aPLwlct", "rCucWoY", "CIdpDVd", "ajmvsLb", "asRSnRC", "pvytbcP", "fEnSrSc", "snJuXMt"}},
    {"hEYxuNr",
     {"pqPDvrS", "qwmUhJV", "pSQqFMX", "xKEennm", "PTxWHIK", "QPCuIfj", "uNLXmlU", "HqfcNNR", "BJBOEMo", "gKYXRvd",
      "FYVrvbd", "RjeQdIa"}},
};

struct BadgeMonth {
    // Unix seconds at midnight UTC on the first of the month: 1738368000 is 2025-02-01 00:00.
    int Timestamp;
    std::vector<std::string_view> Badges;
};

// A month without a row, such as 2025-05, has no badges to match.
const BadgeMonth BadgeMonths[] = {
    {1738368000, {"gVyUeeE"}},                                                             // 2025-02
    {1740787200, {"RvkPXNT"}},                                                             // 2025-03
    {1743465600, {"skWbgMuNDw"}},                                                          // 2025-04
    {1748736000, {"fbOxgbAMdO", "QeeYdVTMLn"}},                                            // 2025-06
    {1751328000, {"wLCNyfFkvF", "QgyPgMxmkC"}},                                            // 2025-07
    {1754006400, {"zImXFySpor", "TjvjxDxPaN"}},                                            // 2025-08
    {1756684800, {"OsrMJrLWls", "qmNhjvISLx"}},                                            // 2025-09
    {1759276800, {"vDKGztgKpe", "zflfJsSgzv", "kxsqCBfOqb"}},                              // 2025-10
    {1761955200, {"HtsRYLJXwL", "YDnfbQrrYN", "IKxSEgCQbh", "oybrhjrXBT", "rwfRnqnUhF"}},  // 2025-11
    {1764547200, {"tpKUtuWgCw", "sGPejOaHaO", "yMVxsGHcbK"}},                              // 2025-12
    {1767225600, {"rkFcIQUgmj", "ktwUxzQxph"}},                                            // 2026-01
};

}  // namespace

// "cWGhpmF" gives "loBTYbL". Ids must match exactly; an unknown id, or the empty text that stands
// for an entry of the wrong type, gives nullopt, and the migration then leaves that level out.
std::optional<std::string_view> CollectionOfLevel(std::string_view levelId) {
    for (const auto& [id, levels] : Collections)
        if (std::ranges::count(levels, levelId) > 0) return id;
    return std::nullopt;
}

// "YDnfbQrrYN" gives 1761955200. With nullopt the caller keeps the timestamp that the badge
// already has.
std::optional<int> BadgeTimestamp(std::string_view badgeId) {
    for (const auto& [timestamp, badges] : BadgeMonths)
        if (std::ranges::count(badges, badgeId) > 0) return timestamp;
    return std::nullopt;
}

}  // namespace Code::LegacyContent

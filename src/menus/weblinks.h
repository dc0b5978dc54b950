#pragma once
// Every web and mail address the program opens. The project's pages live on
// its own site; the golden-ratio article is a neutral encyclopaedia entry.

namespace weblinks {

inline constexpr const char* SiteName = "quorvande.example";

inline constexpr const char* HomePage = "https://quorvande.example/";
inline constexpr const char* QuickStart = "https://quorvande.example/quick-start";
inline constexpr const char* HelpAndTutorials = "https://quorvande.example/help";
inline constexpr const char* Community = "https://quorvande.example/community";
inline constexpr const char* News = "https://quorvande.example/news";
inline constexpr const char* Videos = "https://quorvande.example/videos";
inline constexpr const char* Download = "https://quorvande.example/download";
inline constexpr const char* Shop = "https://quorvande.example/shop";
inline constexpr const char* Mailbox = "comments@quorvande.example";
inline constexpr const char* GoldenRatioArticle = "https://en.wikipedia.org/wiki/Golden_ratio";

}  // namespace weblinks

#pragma once
// Every stored key the game reads or writes, named once. Code never spells a key itself:
// it takes the constant here, or one of the builders for the keys made at run time.
#include <string>

namespace keys {

// Progress of the egg game.
inline constexpr const char* NumeroFase = "NumeroFase";                // int
inline constexpr const char* NumeroFaseReal = "NumeroFaseReal";        // int
inline constexpr const char* StartGolden = "STARTGOLDEN";              // int
inline constexpr const char* LastLevelShowed = "LastLevelShowed";      // int
inline constexpr const char* HoraPanel = "HoraPanel";                  // float
inline constexpr const char* TotalCoins = "TOTALCOINS";                // int
inline constexpr const char* LastMinigame = "LASTMINIGAME";            // int
inline constexpr const char* LastWarningStage = "LASTWARNINGSTAGE";    // int
inline constexpr const char* Tutorial = "Tutorial";                    // int
// The name of the breaking tool in hand when a stage ended.
inline constexpr const char* LastItemBreaker = "LASTITEMBREAKER";      // string

// The saved half-played egg stage.
inline constexpr const char* GameplaySaves = "GameplaySaves";          // string "true"
inline constexpr const char* BackgroundSave = "BackgroundSave";        // string, six digits
// "Egg01Visible" ... "Egg10Visible" (string), "Egg01Type" ... (string), "Egg01Zrb" ... (int).
std::string EggVisible(int egg);
std::string EggType(int egg);
std::string EggZrb(int egg);
// "Egg01" ... "Egg10": the small egg's name, which also starts its saved keys.
std::string EggName(int egg);

// Collection records.
std::string Zorblin(int number);             // "25": string "true" once found
std::string QtdZorblin(int number);          // "QTD25": int, times found
std::string QtdGroup(const std::string& group);  // "QTDWater": float, per element group
inline constexpr const char* TotalZrb = "TOTALZRB";                    // int
inline constexpr const char* TotalEggsOpened = "TOTALEGGSOPENED";      // int
inline constexpr const char* LastZrbWinned = "LASTZRBWINNED";          // int
// The rarity level counters (float) are keyed by the level's name itself.
inline constexpr const char* LevelComuns = "Comuns";
inline constexpr const char* LevelMedios = "Médios";
inline constexpr const char* LevelRaros = "Raros";
inline constexpr const char* LevelMuitoRaros = "Muito Raros";
inline constexpr const char* LevelEspeciais = "Especiais";
inline constexpr const char* LevelBabies = "Babies";

// Mini-games.
std::string LastChoosedZrb(int slot);        // "LASTCHOOSEDZRB1" ... "3": int
inline constexpr const char* QtdCardsPlayed = "QTDCARDSPLAYED";        // int
inline constexpr const char* QtdCardsWin = "QTDCARDSWIN";              // int
inline constexpr const char* QtdPuzzlePlayed = "QTDPUZZLEPLAYED";      // int
inline constexpr const char* QtdPuzzleWin = "QTDPUZZLEWIN";            // int
inline constexpr const char* QtdRoletaPlayed = "QTDROLETAPLAYED";      // int
inline constexpr const char* QtdRoletaWin = "QTDROLETAWIN";            // int

// Battle.
inline constexpr const char* QtdBattleLost = "QTDBATTLELOST";          // int
inline constexpr const char* QtdBattleLostAll = "QTDBATTLELOSTALL";    // int
inline constexpr const char* QtdBattlePlayed = "QTDBATTLEPLAYED";      // int
inline constexpr const char* QtdBattleWin = "QTDBATTLEWIN";            // int
inline constexpr const char* QtdBattleSkip = "QTDBATTLESKIP";          // int
inline constexpr const char* VideosWatchedBattle = "VIDEOSWATCHEDBATTLE";            // int
inline constexpr const char* VideosWatchedBattleTotal = "VIDEOSWATCHEDBATTLETOTAL";  // int

// Rewards and reward videos.
inline constexpr const char* VideosWatched = "VIDEOSWATCHED";          // int
inline constexpr const char* VideoEgg = "VIDEOEGG";                    // int
inline constexpr const char* LastVideoEgg = "LASTVIDEOEGG";            // int
inline constexpr const char* VideosWatchedTotal = "VIDEOSWATCHEDTOTAL";        // int
inline constexpr const char* VideosWatchedTrophies = "VIDEOSWATCHEDTROPHIES";  // int
inline constexpr const char* VideosWatchedHammer = "VIDEOSWATCHEDHAMMER";      // int

// Advertising.
inline constexpr const char* QtdInterstitialTotal = "QTDINTERSTITIALTOTAL";  // int
inline constexpr const char* ClicksBanner = "CLICKSBANNER";                  // int
inline constexpr const char* ClicksInterstitial = "CLICKSINTERSTITIAL";      // int
inline constexpr const char* ClicksRewarded = "CLICKSREWARDED";              // int

// Menu, links and scene hand-over.
inline constexpr const char* DateFirst = "DATE_FIRST";                 // string dd/MM/yyyy
inline constexpr const char* DateLast = "DATE_LAST";                   // string dd/MM/yyyy
inline constexpr const char* TimeMusic = "TimeMusic";                  // float
inline constexpr const char* ShowSplash = "ShowSplash";                // string "true"
inline constexpr const char* ShowPanel = "ShowPanel";                  // string "true"
inline constexpr const char* QtdVote = "QTDVOTE";                      // int
inline constexpr const char* PrivacyPolicy = "PRIVACYPOLICY";          // int
inline constexpr const char* ClicksPuzzleLink = "CLICKSPUZZLELINK";    // int
inline constexpr const char* ClicksCardsLink = "CLICKSCARDSLINK";      // int
inline constexpr const char* NumberClosedLinkGames = "NumberClosedLinkGames";  // int
inline constexpr const char* QtdOpenCollection = "QTDOPENCOLLECTION";          // int
inline constexpr const char* QtdOpenItemCollection = "QTDOPENITEMCOLLECTION";  // int
inline constexpr const char* OpenedAlmanix = "OpenedAlmanix";                  // int

// Consent and analytics.
inline constexpr const char* Gdpr = "GDPR";                            // string "0" / "1"
inline constexpr const char* FirebaseUserId = "FIREBASEUSERID";        // string

// Play times in float minutes.
inline constexpr const char* TotalTimeEggs = "TOTALTIMEEGGS";
inline constexpr const char* TotalTimeAlmanix = "TOTALTIMEALMANIX";
inline constexpr const char* TotalTimeTrophies = "TOTALTIMETROPHIES";
inline constexpr const char* TotalTimePuzzle = "TOTALTIMEPUZZLE";
inline constexpr const char* TotalTimeCards = "TOTALTIMECARDS";
inline constexpr const char* TotalTimeRoleta = "TOTALTIMEROLETA";
inline constexpr const char* TotalTimeBattle = "TOTALTIMEBATTLE";

// Read by analytics, written by no scene of this game (the knife mini-game's counters).
inline constexpr const char* VideosWatchedKnife = "VIDEOSWATCHEDKNIFE";  // int
inline constexpr const char* QtdKnifeMiniPlayed = "QTDKNIFEMINIPLAYED";  // int
inline constexpr const char* QtdKnifeWin = "QTDKNIFEWIN";                // int
inline constexpr const char* TotalTimeKnife = "TOTALTIMEKNIFE";          // float

}  // namespace keys

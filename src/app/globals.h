#pragma once

#include <string>

// What the scenes share for the length of a run, with the values at load. Main thread only.

// The folders that resource paths are made of.
inline std::string SYSTEM_LANGUAGE;
inline std::string SYSTEM_UI = "ui/";
inline std::string SYSTEM_COMMON = "kvl/res/common/";

// Filled by the NetworkTool constructor.
inline std::string PROJECT_IP_DATA;
inline std::string PROJECT_IP_RES;
inline std::string PROJECT_NAME;
inline std::string APPLE_ID;
inline std::string APPLE_NAME;
inline std::string EMAIL_ADDRESS;
inline std::string APPLE_BUNDLE_ID;
inline std::string LIBRARY_DAMAIN_NAME;

// The service objects, made at load and never freed.
class NetworkTool;
class ResManager;
class EquipmentTool;
class AndroidEquipmentTool;
class PlayBackgurounMusic;
extern NetworkTool* networkTool;
extern ResManager* resManager;
extern EquipmentTool* equipmentTool;
extern AndroidEquipmentTool* androidEquipmentTool;
extern PlayBackgurounMusic* playBackgurounMusic;

// The start-up scene raises the sizes on tablets.
inline const std::string G_popup_title_fonts = "fonts/georgia.ttf";
inline const std::string G_popup_content_fonts = "fonts/Shonar.ttf";
inline int G_popup_title_fonts_size = 53;
inline int G_popup_content_fonts_size = 48;

// The home menu's modal lock.
inline bool subTouchSign = false;
// The stars lit in the rating popup.
inline int G_rateTagRate = 0;
// The progress of the resource-pack update, in percent.
inline int G_loadingDownload = 0;

// The selection: an index into the characters, and a chapter number (0 the prologue, then chapters, then endings).
inline int currentSelectCharacter = 0;
inline int currentSelectChapter = 0;
// How many chapter records the character has whose strip is about to be built.
inline int currentSelectChapterLength = 0;
// The prologue that the strip opened belongs to a character with a prologue record of their own.
inline bool g_thisChactersHavePro = false;

// How the next reader starts: with the home menu's prologue, at the saved place, at the script's first line, or
// rebuilt for a new background.
inline bool G_isPrologue = false;
inline bool G_isResumeGame = false;
inline bool isFirst = true;
inline bool g_isReplaceBg = false;

enum class ReadMode { Rewind = 1, Normal = 2, FastForward = 3 };

// The reader's state, which outlives each of its scenes.
inline int g_logCount = 0; // The script line to read next.
inline ReadMode g_readSpeedType = ReadMode::Normal;
inline int g_readSpeed = 15;          // Pixels revealed in a frame.
inline int g_wordBgTransparency = 50; // The text boxes' opacity in percent.
inline int g_theSelectBranch = 0;     // 0 none, 1 A, 2 B, 3 C.

// The answers of the pending choice; a single blank for none.
inline std::string g_branchString_A = " ";
inline std::string g_branchString_B = " ";
inline std::string g_branchString_C = " ";

// True while that popup of the reader is closed.
inline bool g_isColoseSettingLayer = true;
inline bool g_isColoseQuitLayer = true;
inline bool g_isColoseMemoriesLayer = true;

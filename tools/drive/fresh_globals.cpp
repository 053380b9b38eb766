/*
 * Copies a fixed list of globals once and writes the copies back on every call, so a global
 * outside the list keeps its value across launches.
 */
#include "drive/fresh_globals.h"

#include "app/globals.h"
#include "net/network_tool.h"
#include "resources/res_manager.h"

#include <tuple>

namespace drive {

void restoreGlobals() {
    auto globals = std::tie(
        *networkTool, *resManager, SYSTEM_LANGUAGE, SYSTEM_UI, G_popup_title_fonts_size, G_popup_content_fonts_size,
        subTouchSign, G_rateTagRate, G_loadingDownload, currentSelectCharacter, currentSelectChapter,
        currentSelectChapterLength, g_thisChactersHavePro, G_isPrologue, G_isResumeGame, isFirst, g_isReplaceBg,
        g_logCount, g_readSpeedType, g_readSpeed, g_wordBgTransparency, g_theSelectBranch, g_branchString_A,
        g_branchString_B, g_branchString_C, g_isColoseSettingLayer, g_isColoseQuitLayer, g_isColoseMemoriesLayer);
    // The tie holds references while this tuple holds copies, so the assignment below writes into
    // the globals themselves.
    static const auto atLoad = std::apply([](const auto&... values) { return std::tuple(values...); }, globals);
    globals = atLoad;
}

} // namespace drive

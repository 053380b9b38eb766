// Hands any bytes to every decoder, and then reads what they left as the scenes do.

#include "app/globals.h"
#include "drive/scratch_session.h"
#include "navigation/chapter_numbering.h"
#include "net/network_tool.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static auto* session = new drive::Session(drive::scratchOptions("decoders"));
    // Copied once, after the launch, so this line must follow the session's. Restoring the copy on
    // every run keeps one input's decoded data out of the next.
    static const NetworkTool launched = *networkTool;
    *networkTool = launched;

    using Tool = NetworkTool;
    // All decoders work on the same tool, so later ones may meet what earlier ones stored.
    for (const auto decode :
         {&Tool::deCodeUpdataUser, &Tool::deCodeChapterPrice, &Tool::deCodeCheckResVersion, &Tool::deCodeSetUserName,
          &Tool::deCodeSetEmail, &Tool::deCodeGetNews, &Tool::deCodeRecordProgress, &Tool::deCodeTransferCode,
          &Tool::deCodeTransferData, &Tool::deCodeGetInvitation, &Tool::deCodeInvitationRecord,
          &Tool::deCodeLibraryData, &Tool::deCodeUnlockData}) {
        (networkTool->*decode)({data, size});
    }
    for (const CharacterRecord& character : networkTool->getUpdataUse_AllCharacters()) {
        orderedChapterList(chaptersOf(character));
        networkTool->endingEntries(textOf(character, "character_id"));
    }
    // The session outlives the run, so its event list would otherwise grow from input to input.
    session->takeEvents();
    return 0;
}

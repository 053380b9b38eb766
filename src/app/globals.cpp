#include "app/globals.h"

#include "net/network_tool.h"
#include "platform/android_equipment_tool.h"
#include "platform/equipment_tool.h"
#include "resources/play_backguroun_music.h"
#include "resources/res_manager.h"

// The strings of the header exist by now, so the NetworkTool constructor can fill them. The engine does not run yet.
NetworkTool* networkTool = new NetworkTool();
ResManager* resManager = new ResManager();
EquipmentTool* equipmentTool = new EquipmentTool();
AndroidEquipmentTool* androidEquipmentTool = new AndroidEquipmentTool();
PlayBackgurounMusic* playBackgurounMusic = new PlayBackgurounMusic();

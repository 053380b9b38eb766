#pragma once

#include "widgets/app_layer.h"

class InviteScene : public AppLayer<InviteScene> {};

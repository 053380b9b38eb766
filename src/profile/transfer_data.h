#pragma once

#include "widgets/app_layer.h"

class TransferData : public AppLayer<TransferData> {};

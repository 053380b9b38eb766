#pragma once

#include "widgets/app_layer.h"

class LoadingDownload : public AppLayer<LoadingDownload> {};

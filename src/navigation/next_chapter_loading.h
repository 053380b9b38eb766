#pragma once

#include "widgets/app_layer.h"

class NextChapterLoading : public AppLayer<NextChapterLoading> {};

#pragma once

#include "engine/table_view.h"

// The cell of the character table and the other-apps list. It draws nothing itself; its table adds tagged children.
class CustomTableViewCell : public engine::TableCell {};
